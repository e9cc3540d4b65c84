// The MIXER page and its controls: the fader, the pan / width drag and the meter, the strips
// (solo, open, move, the pitch sections), the limiter meters and the output history views,
// first as arithmetic, then drawn headless, then over a real instance that rendered a tone.
#include "kavo/editor/mixer/mixer_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/mixer/mixer_state.h"
#include "kavo/editor/mixer/strip_rules.h"
#include "kavo/editor/mixer/strip_widgets.h"
#include "kavo/editor/plots/plot_math.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/page_canvas.h"
#include "tests/support/rendered_editor.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// ---- arithmetic ----

TEST(MixerRules, FaderAndPanSteps) {
  // Up is negative, and the travel is the height less 12 points: one point up of 112 - 12 = 100
  // adds 0.01, or a fifth of that, 0.002, in fine mode.
  EXPECT_NEAR(*fader_drag_value(0.5f, -1.0f, 112.0f, false), 0.51f, 1e-6f);
  EXPECT_NEAR(*fader_drag_value(0.5f, -1.0f, 112.0f, true), 0.502f, 1e-6f);
  EXPECT_FLOAT_EQ(*fader_drag_value(0.99f, -50.0f, 112.0f, false), 1.0f);
  // No travel: the fader ignores drags instead of dividing by zero.
  EXPECT_FALSE(fader_drag_value(0.5f, -1.0f, 12.0f, false));
  EXPECT_FALSE(fader_drag_value(0.5f, -1.0f, 5.0f, false));
  // Dragging across the full width changes the value by half its range: 50 of 100 points add 0.25,
  // and 0.05 in fine mode.
  EXPECT_NEAR(*pan_drag_value(0.5f, 50.0f, 100.0f, false), 0.75f, 1e-6f);
  EXPECT_NEAR(*pan_drag_value(0.5f, 50.0f, 100.0f, true), 0.55f, 1e-6f);
  EXPECT_FALSE(pan_drag_value(0.5f, 50.0f, 0.0f, false));
}

TEST(MixerRules, PanWidthHintsByNameAndSwitch) {
  const struct {
    std::string_view name;
    bool switchable;
    std::string_view starts;
  } cases[] = {
      {"Pan", false, "drag left/right \u00b7 shift = fine"},
      {"Pan", true, "drag left / right (middle = center)"},
      {"EQ Width", false, "drag left = narrower, right = wider \u00b7 shift"},
      {"EQ Width", true, "drag left = narrower, right = wider (middle = 100%, normal)"},
  };
  for (const auto& c : cases) EXPECT_TRUE(pan_width_hint(c.name, c.switchable).starts_with(c.starts)) << c.name;
}

// A history with `frames` frames of one value on one channel.
void fill_history(analysis::SharedAnalysis& a, std::size_t channel, float v, std::uint64_t frames) {
  // The ring holds one frame after another with the channels side by side, so channel c of frame f
  // sits at c + kHistoryChannels * f. The modulo lets longer histories wrap round over the oldest
  // frames.
  for (std::uint64_t f = 0; f < frames; ++f)
    a.history[channel + analysis::kHistoryChannels * (f % analysis::kHistoryFrames)].store(v);
  // Holds the total written, not wrapped, and is stored after the values so that it doesn't count
  // a frame not yet filled.
  a.frames_written.store(frames);
}

TEST(MixerRules, MeterLevelsAndSegments) {
  auto a = analysis::new_shared_analysis();
  EXPECT_FLOAT_EQ(meter_level_db(analysis::main_history(*a), 40), -120.0f);  // nothing written
  fill_history(*a, 40, 1.0f, 20);
  // A value of 1.0 is 0 dB and lights 24 segments; 0.001 is 20 * log10(0.001) = -60 dB and lights
  // none. A history of NaN reads as the -120 floor, the same as an empty one.
  EXPECT_NEAR(meter_level_db(analysis::main_history(*a), 40), 0.0f, 1e-5f);
  EXPECT_EQ(meter_lit_segments(0.0f, 99.0f), 24);
  fill_history(*a, 40, 0.001f, 20);
  EXPECT_NEAR(meter_level_db(analysis::main_history(*a), 40), -60.0f, 1e-3f);
  EXPECT_EQ(meter_lit_segments(-60.0f, 99.0f), 0);
  fill_history(*a, 40, kNaN, 20);
  EXPECT_FLOAT_EQ(meter_level_db(analysis::main_history(*a), 40), -120.0f);
  // The top segments of a 100-point meter are hot, the ones under -12 dB normal.
  EXPECT_EQ(meter_segment_zone(24, 100.0f), MeterZone::hot);
  EXPECT_EQ(meter_segment_zone(21, 100.0f), MeterZone::warm);
  EXPECT_EQ(meter_segment_zone(10, 100.0f), MeterZone::normal);
}

TEST(MixerRules, StripsReadoutsAndPanMeter) {
  // There are two columns besides the sections and gaps of 4 between columns: 14 sections make
  // (860 - 15 * 4) / 16 = 50, and none make (860 - 4) / 2 = 428.
  EXPECT_FLOAT_EQ(strip_geometry({144, 86, 1032, 920}, 14).width, 50.0f);
  EXPECT_FLOAT_EQ(strip_geometry({144, 86, 1032, 920}, 0).width, (860.0f - 4.0f) / 2.0f);
  // The solo mask has one bit per strip, at the position of its code: 1 gives 2 for EQ and 11
  // gives 2048 for HARMONY.
  EXPECT_EQ(solo_bit(strip_row(SectionKind::eq).code), 2u);
  EXPECT_EQ(solo_bit(strip_row(SectionKind::harmony).code), 2048u);
  EXPECT_EQ(drag_label(3), "TUNE + HARMONY");
  EXPECT_EQ(level_text(-90.0f), "-inf");
  // The limit is tested before rounding: -90 itself reads as silence, while -89.96 still prints,
  // rounded to "-90.0".
  EXPECT_EQ(level_text(-89.96f), "-90.0");
  EXPECT_EQ(level_text(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_FLOAT_EQ(pan_meter_position(1e-4f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(pan_meter_position(0.0f, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(pan_meter_position(0.5f, 0.0f), -1.0f);
  EXPECT_FLOAT_EQ(pan_meter_position(0.3f, 0.3f), 0.0f);
  // An empty mask means no solo, so a strip that is on is heard. For code 4 the bit is 16: mask 2
  // mutes it, 2 | 16 lets it through, and solo can't revive a strip that is off.
  EXPECT_TRUE(strip_audible(true, 0, 4));
  EXPECT_FALSE(strip_audible(true, 2, 4));
  EXPECT_TRUE(strip_audible(true, 2 | 16, 4));
  EXPECT_FALSE(strip_audible(false, 16, 4));
}

TEST(MixerRules, LimiterMeterValues) {
  EXPECT_EQ(reduction_text(0.04f), "0.0");
  EXPECT_EQ(reduction_text(3.24f), "-3.2");
  EXPECT_EQ(peak_zone(-0.5f), PeakZone::red);
  EXPECT_EQ(peak_zone(-3.0f), PeakZone::highlight);
  EXPECT_EQ(peak_zone(-10.0f), PeakZone::accent);
  EXPECT_EQ(peak_text(-120.0f), "-inf");
  EXPECT_EQ(meter_lufs_text(-70.0f), "-inf");
  EXPECT_EQ(meter_lufs_text(-14.04f), "-14.0");
  EXPECT_FLOAT_EQ(meter_fraction(-30.0f, -24.0f), 1.0f);  // 30 dB fills LIMIT
  EXPECT_FLOAT_EQ(meter_fraction(-80.0f, -60.0f), 1.0f);  // a ceiling below the floor sits at the bottom
  auto a = analysis::new_shared_analysis();
  EXPECT_FLOAT_EQ(limiter_values(analysis::main_history(*a)).peak_db, -120.0f);
  // This channel holds decibels already, as positive amounts, so 6.0 comes back unchanged instead
  // of being converted from a linear level.
  fill_history(*a, dsp::hist::kLimiterReduction, 6.0f, 30);
  EXPECT_FLOAT_EQ(limiter_values(analysis::main_history(*a)).reduction_db, 6.0f);
}

TEST(MixerRules, HistoryColumns) {
  const std::array<float, 5> silent{0, 0, kNaN, 0, 0};
  // Zeros and NaN leave no total to share the height by, so there is no result instead of a
  // division by zero.
  EXPECT_FALSE(band_split(silent, 100.0f));
  EXPECT_FALSE(column_colour(silent));
  const std::array<float, 5> mids{0, 0, 0.5f, 0, 0};
  EXPECT_FLOAT_EQ((*band_split(mids, 80.0f))[2], 80.0f);
  // The colour follows the centroid of the regions: all low is violet, all high pink.
  EXPECT_EQ(*column_colour(std::array<float, 5>{0.5f, 0, 0, 0, 0}), kRegions[0].colour);
  EXPECT_EQ(*column_colour(std::array<float, 5>{0, 0, 0, 0, 0.5f}), kRegions[4].colour);
  EXPECT_FALSE(reduction_line(0.05f, 200.0f));
  // A reduction of 12 dB already reaches half of the 200 points, and a deeper one stays there. One
  // as small as 0.05 dB gets no line.
  EXPECT_FLOAT_EQ(*reduction_line(12.0f, 200.0f), 100.0f);
  EXPECT_FLOAT_EQ(*reduction_line(24.0f, 200.0f), 100.0f);
  EXPECT_EQ(history_readout(3.2f, -14.0f), "limiter -3.2 dB \u00b7 loudness -14.0 LUFS");
  EXPECT_EQ(history_readout(0.0f, kNaN), "limiter 0.0 dB \u00b7 loudness 0.0 LUFS");
  EXPECT_EQ(shown_out_view(7), 4u);
  EXPECT_EQ(region_of(10.0f), 0u);
  EXPECT_EQ(region_of(1000.0f), 2u);
  EXPECT_EQ(region_of(30000.0f), 4u);
}

TEST(MixerRules, SpectrumHistoryAtMostEvery16msAndFourSeconds) {
  std::vector<SpectrumEntry> h;
  // Counts how often the maker runs, because a refused update must not compute a spectrum. 10.010
  // comes 10 ms after the last entry and is refused; 10.020 comes 20 ms after it and is kept.
  int made = 0;
  auto make = [&made] {
    ++made;
    return std::vector<float>(64, -50.0f);
  };
  EXPECT_TRUE(update_spectrum_history(h, 10.0, make));
  EXPECT_FALSE(update_spectrum_history(h, 10.010, make));
  EXPECT_TRUE(update_spectrum_history(h, 10.020, make));
  EXPECT_EQ(made, 2);
  // At 14.010 the entry of 10.0 is 4.01 s old and goes; the one of 10.020 is 3.99 s old and stays
  // beside the new one.
  update_spectrum_history(h, 14.010, make);
  ASSERT_EQ(h.size(), 2u);  // the first is older than 4 s
  EXPECT_DOUBLE_EQ(h.front().time, 10.020);
}

// ---- drawn ----

struct Mixer : kavo_test::UserFolder {
  std::unique_ptr<kavo_test::EditorInstance> inst = std::make_unique<kavo_test::EditorInstance>();
  std::shared_ptr<EditorState> st;
  // Called anew on each frame, so a test can swap what is drawn after SetUp without building
  // another canvas.
  std::function<void(const PageCall&)> body;
  // Wraps the headless editor so that new can build it in place from page_canvas's return value,
  // with no move.
  struct Canvas {
    ctui::Headless headless;
  };
  // Declared after the members its callback uses, so it is destroyed before them.
  std::unique_ptr<Canvas> canvas;
  ctui::Headless* ed = nullptr;
  static constexpr StoredRect kPage{144, 86, 1032, 920};

  void SetUp() override {
    UserFolder::SetUp();
    st = inst->open();
    st->mixer_open = true;
    body = [](const PageCall& c) { mixer_page(c); };
    canvas.reset(new Canvas{kavo_test::page_canvas(st,
                                                   [this](ctui::Frame& f) {
                                                     body(PageCall{f, inst->setter, *st, kPage});
                                                   },
                                                   {.count_frames = true})});
    ed = &canvas->headless;
    ed->frames(2);
  }
  std::uint64_t mask() const { return st->shared->solo_mask.load(); }
  // The centre x of a section's strip in the order shown.
  float strip_x(SectionKind k) const {
    // Column 0 comes before the sections, hence the i + 1 below. The section must be in the
    // display order, or the index runs on to the column after the last one.
    const auto order = section_display_order(*st);
    const auto g = strip_geometry(kPage, order.size());
    const auto i = static_cast<std::size_t>(std::find(order.begin(), order.end(), k) - order.begin());
    return g.column_left(i + 1) + g.width * 0.5f;
  }
  // Heights that hit the header, the width control and the solo button: 146, 399 and 444. They fit
  // kPage and its layout, so a change there has to be followed here.
  static constexpr float kHeadY = 134 + 12, kWidthY = 458 - 59, kSoloY = 458 - 14;
};

TEST_F(Mixer, SoloAddAndUnsolo) {
  EXPECT_FALSE(ed->shows("UNSOLO"));
  ed->click(strip_x(SectionKind::eq), kSoloY);
  EXPECT_EQ(mask(), 2u);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("UNSOLO"));
  ed->click(strip_x(SectionKind::harmony), kSoloY);
  EXPECT_EQ(mask(), 2048u);  // a plain click solos alone
  // Ctrl stays down until the empty hold lifts it. With it the click adds EQ's bit to HARMONY's,
  // 2048 | 2, instead of replacing it.
  ed->hold({.ctrl = true});
  ed->click(strip_x(SectionKind::eq), kSoloY);
  ed->hold({});
  EXPECT_EQ(mask(), 2048u | 2u);
  const auto g = strip_geometry(kPage, section_display_order(*st).size());
  // With 14 sections column 15 is OUTPUT, and 25 is half of the 50-point strip width.
  ed->click(g.column_left(15) + 25.0f, kSoloY);  // UNSOLO under OUTPUT
  EXPECT_EQ(mask(), 0u);
}

TEST_F(Mixer, HeaderClickOpensTheSectionAndClosesThePage) {
  ed->click(strip_x(SectionKind::reverb), kHeadY);
  EXPECT_EQ(st->section, SectionKind::reverb);
  EXPECT_FALSE(st->mixer_open);
}

TEST_F(Mixer, DraggedHeaderMovesTheSectionWithOneStepButHarmonyNeverMoves) {
  const auto before = section_display_order(*st);
  ed->drag({strip_x(SectionKind::harmony), kHeadY}, {strip_x(SectionKind::cleanup), kHeadY}, 12);
  EXPECT_EQ(section_display_order(*st), before);
  EXPECT_TRUE(st->history.snapshots.empty());

  st->mixer_open = true;
  // Strips are 50 wide, so 20 points left of the centre is still over CLEANUP but in its left
  // half, which means before it.
  ed->drag({strip_x(SectionKind::dynamics), kHeadY}, {strip_x(SectionKind::cleanup) - 20.0f, kHeadY}, 12);
  ASSERT_EQ(st->history.snapshots.size(), 1u);
  EXPECT_EQ(st->history.labels.back(), "Moved DYNAMICS in the chain");
  const auto order = chain_order(*st);
  const auto at = [&](std::uint8_t code) { return std::find(order.begin(), order.end(), code) - order.begin(); };
  EXPECT_LT(at(2), at(1));      // DYNAMICS before EQ
  EXPECT_TRUE(st->mixer_open);  // a drag is no click
}

TEST_F(Mixer, PitchSectionsShowDashesAndTheTapFollowsTheOutput) {
  st->shared->analysis->tap_slot.store(-1);
  ed->move(strip_x(SectionKind::tune), kWidthY);
  EXPECT_EQ(st->help_line,
            "TUNE changes pitch rather than adding a sound, so it has no width or pan. Use HARMONY's to place the "
            "harmonies.");
  EXPECT_EQ(st->shared->analysis->tap_slot.load(), 9);
  // PITCH EDIT has neither a level nor a value: only "-inf" under its strip.
  const auto pe = ed->find("-inf");
  ASSERT_TRUE(pe);
}

TEST_F(Mixer, SpectrumButtonSavesTheView) {
  ed->click(970, 485);
  EXPECT_EQ(st->out_view, 4u);
  const auto text = read_file("settings.json");
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("\"out_view\":4"), std::string::npos) << *text;
  ed->frames(2);
  EXPECT_TRUE(ed->shows("1k Hz"));
}

TEST_F(Mixer, ReadoutsAndOutputViewsDrawOnTheirOwn) {
  // A level below -90 dB reads "-inf"; the views draw in any box, SPECTRUM before any spectrum.
  body = [](const PageCall& c) {
    strip_readouts(window_painter(), std::nullopt, 10, 60, 100, -95.0f);
    output_history_views(c, {20, 200, 600, 500});
  };
  st->out_view = 4;
  ed->frames(3);
  EXPECT_TRUE(ed->shows("-inf"));
  EXPECT_TRUE(ed->shows("OUTPUT \u00b7 last 4 s"));
}

// ---- the controls alone ----

struct Controls : Mixer {
  void SetUp() override {
    Mixer::SetUp();
    body = [this](const PageCall& c) {
      if (ctclap::Param* p = inst->table.index_of("cmix") >= 0 ? &inst->param("cmix") : nullptr)
        dry_wet_fader(c.setter, c.st, *p, {100, 100, 126, 212}, slot_colour(Slot::accent2), "hint");
      // This box is 10 points high, less than the 12 a fader must exceed before it has travel.
      dry_wet_fader(c.setter, c.st, inst->param("eqmix"), {200, 100, 226, 110}, slot_colour(Slot::accent2), "hint");
      pan_width_drag(c.setter, c.st, inst->param("pneq"), {300, 100, 400, 118}, slot_colour(Slot::accent3),
                     kPlacementSwitch, 1);
      pan_width_drag(c.setter, c.st, inst->param("wdeq"), {300, 130, 400, 148}, slot_colour(Slot::accent1),
                     kPlacementSwitch, 1);
      pan_width_drag(c.setter, c.st, inst->param("outpan"), {300, 160, 400, 178}, slot_colour(Slot::accent3), 0, 1);
      meter_db = section_meter(c.st, 40, {500, 100, 510, 200}, meter_on);
    };
    ed->frames(1);
    inst->events();
  }
  float meter_db = 0.0f;
  bool meter_on = true;
  std::uint32_t place_off() const { return *st->read_field<std::uint32_t>("place-off"); }
};

TEST_F(Controls, FaderDragIsOneStepAndOneGestureAndWheelNudges) {
  set_param_normalized(*st, inst->setter, inst->param("cmix"), 0.5f);
  inst->events();
  const double before = inst->param("cmix").normalized();
  // The box is 112 high, so 40 points up is at most 0.4, reached in 20 small moves. They must add
  // up to one undo step and one Begin and End pair, or the host would see many gestures.
  ed->drag({113, 180}, {113, 140}, 20);
  EXPECT_GT(inst->param("cmix").normalized(), before);
  EXPECT_EQ(st->history.snapshots.size(), 1u);
  const auto ev = inst->events();
  ASSERT_FALSE(ev.empty());
  EXPECT_EQ(std::count_if(ev.begin(), ev.end(),
                          [](const auto& e) { return e.type == ctclap::QueuedParamEvent::Type::Begin; }),
            1);
  EXPECT_EQ(ev.back().type, ctclap::QueuedParamEvent::Type::End);

  const double v0 = 0.5;
  // Back to 0.5 through the setter alone, which adds no undo step, so the count of 1 from the drag
  // still holds at the end.
  inst->setter.begin(inst->param("cmix"));
  inst->setter.set_normalized(inst->param("cmix"), v0);
  inst->setter.end(inst->param("cmix"));
  inst->events();
  // A tenth of a line is too little to move the value. Ten lines at once move it by about 0.015.
  ed->wheel(113, 156, 0.1f / kWheelPointsPerLine);
  EXPECT_DOUBLE_EQ(inst->param("cmix").normalized(), v0);
  ed->wheel(113, 156, 10.0f / kWheelPointsPerLine);
  ed->frames(3);
  EXPECT_NEAR(inst->param("cmix").normalized(), v0 + 0.015, 1e-3);
  EXPECT_EQ(st->history.snapshots.size(), 1u);  // no undo step for the wheel

  ed->double_click(113, 156);
  EXPECT_TRUE(st->value_entry);
}

TEST_F(Controls, FaderWithoutTravelIgnoresDrags) {
  const double before = inst->param("eqmix").normalized();
  ed->drag({213, 105}, {213, 60}, 20);
  EXPECT_DOUBLE_EQ(inst->param("eqmix").normalized(), before);
}

TEST_F(Controls, PanDragAndPlacementSwitch) {
  const double before = inst->param("pneq").normalized();
  ed->drag({350, 109}, {390, 109}, 20);
  EXPECT_GT(inst->param("pneq").normalized(), before);
  EXPECT_LT(inst->param("pneq").normalized(), before + 0.2 + 1e-6);  // 40 points of 100: at most 0.2

  const std::size_t steps = st->history.snapshots.size();
  ed->hold({.alt = true});
  ed->double_click(350, 109);
  ed->hold({});
  // Bit 1 is EQ's. Pan and width share it, so both controls read OFF after one switch.
  EXPECT_EQ(place_off(), 2u);
  EXPECT_EQ(st->history.snapshots.size(), steps);
  EXPECT_FALSE(st->value_entry);
  ed->frames(1);
  EXPECT_TRUE(ed->shows("P OFF"));
  EXPECT_TRUE(ed->shows("W OFF"));
  ed->move(350, 109);
  EXPECT_TRUE(st->help_line.find("OFF = this section is not widened or panned") != std::string::npos);

  // Not switchable: the same gesture types a value.
  ed->hold({.alt = true});
  ed->double_click(350, 169);
  ed->hold({});
  EXPECT_TRUE(st->value_entry);
  EXPECT_EQ(place_off(), 2u);
}

TEST_F(Controls, PoisonedPlacementReadsOnAndDoesNotSwitch) {
  // An exception inside an edit poisons the field. From then on the control must take the
  // placement as on and leave it alone.
  st->field("place-off")->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(st->field("place-off")->poisoned());
  ed->hold({.alt = true});
  ed->double_click(350, 109);
  ed->hold({});
  ed->frames(1);
  EXPECT_FALSE(ed->shows("P OFF"));
}

// Vertices of a colour in the last frame.
int vertices(ctui::Headless& ed, ImU32 col) {
  // Matches the exact colour, alpha included, over the draw lists of the whole frame. The draw
  // data stays valid until the next frame starts.
  int n = 0;
  const ImDrawData* d = ed.session().draw_data();
  for (int l = 0; l < d->CmdListsCount; ++l)
    for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer) n += v.col == col ? 1 : 0;
  return n;
}

TEST_F(Controls, MeterLightsFromTheHistoryAndDimsWhenOff) {
  fill_history(*st->shared->analysis, 40, 1.0f, 20);
  ed->frames(1);
  EXPECT_NEAR(meter_db, 0.0f, 1e-5f);
  const ImU32 hot = imgui_colour(Colour{240, 80, 80, 255});
  // The hot colour at 35 %, alpha too: 240 gives 84, 80 gives 28 and 255 gives 89.
  const ImU32 dim_hot = imgui_colour(Colour{84, 28, 28, 89});
  EXPECT_GT(vertices(*ed, hot), 0);
  EXPECT_EQ(vertices(*ed, dim_hot), 0);
  meter_on = false;
  ed->frames(1);
  // Switching off dims the drawing but not the measurement.
  EXPECT_NEAR(meter_db, 0.0f, 1e-5f);
  EXPECT_EQ(vertices(*ed, hot), 0);
  EXPECT_GT(vertices(*ed, dim_hot), 0);
}

TEST_F(Controls, ControlsAllocateNothingWhileNotTouched) {
  fill_history(*st->shared->analysis, 40, 0.5f, 20);
  // Starts at 1 so that the test fails if the body never runs.
  std::size_t allocations = 1;
  body = [&](const PageCall& c) {
    const ct_test::AllocationWindow w;
    dry_wet_fader(c.setter, c.st, inst->param("cmix"), {100, 100, 126, 212}, slot_colour(Slot::accent2), "hint");
    pan_width_drag(c.setter, c.st, inst->param("pneq"), {300, 100, 400, 118}, slot_colour(Slot::accent3),
                   kPlacementSwitch, 1);
    section_meter(c.st, 40, {500, 100, 510, 200}, true);
    allocations = w.count();
  };
  ed->move(700, 500);
  // Each frame overwrites the count, so the last one decides and the earlier ones may still warm
  // up.
  ed->frames(3);
  EXPECT_EQ(allocations, 0u);
}

TEST_F(Controls, LimiterMetersNeedSeventyPoints) {
  body = [](const PageCall& c) { limiter_meters(c.st, {20, 20, 200, 89}); };
  ed->frames(1);
  EXPECT_FALSE(ed->shows("LIMIT"));
  body = [](const PageCall& c) { limiter_meters(c.st, {20, 20, 200, 90}); };
  ed->frames(1);
  EXPECT_TRUE(ed->shows("LIMIT"));
  EXPECT_TRUE(ed->shows("PEAK"));
  EXPECT_TRUE(ed->shows("LUFS"));
}

// ---- rendered, then drawn ----

TEST(MixerRendered, ToneReadsAtItsLevelAndItsBand) {
  kavo_test::RenderedEditor r;
  // Turns these to zero so that the tone leaves the chain at about the level it came in at.
  for (const char* id : {"c_on", "d_on", "ds_on", "t_on", "rev_on", "lon", "lmatch"}) r.set(id, 0.0);
  r.analysis().tap_slot.store(9);
  const auto tone = [](std::uint64_t i) {
    // Amplitude 0.5 is 20 * log10(0.5) = -6.02 dB, which gives the -6.0 expected in column 0 and,
    // within 0.2, in the OUTPUT column.
    return 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 1000.0f * static_cast<float>(i) / 48000.0f);
  };
  r.render(tone, 1.0);
  auto st = r.open();
  st->mixer_open = true;
  st->out_view = 1;
  ctui::Headless ed = kavo_test::page_canvas(st, [&](ctui::Frame& f) {
    mixer_page(PageCall{f, r.setter, *st, {144, 86, 1032, 920}});
  });
  ed.frames(1);
  const auto g = strip_geometry({144, 86, 1032, 920}, section_display_order(*st).size());
  auto readout_at = [&](std::size_t column) {
    // Finds whatever text was painted over the readout's spot; no text there gives an empty
    // string.
    const float cx = g.column_left(column) + g.width * 0.5f, y = g.bottom - 106.0f + 11.0f;
    for (const auto& t : ed.painted())
      if (t.min.x <= cx && t.max.x >= cx && t.min.y <= y && t.max.y >= y) return t.text;
    return std::string();
  };
  EXPECT_EQ(readout_at(0), "-6.0");
  const std::string out = readout_at(15);
  // An empty string would make std::stof throw.
  ASSERT_FALSE(out.empty());
  EXPECT_NEAR(std::stof(out), -6.0f, 0.2f);

  // BANDS: the newest bars are drawn in the MIDS colour.
  const ImU32 mids = imgui_colour(Colour{60, 210, 140, 210});
  int mid_vertices = 0;
  const ImDrawData* d = ed.session().draw_data();
  for (int l = 0; l < d->CmdListsCount; ++l)
    for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer) mid_vertices += v.col == mids ? 1 : 0;
  EXPECT_GT(mid_vertices, 0);

  // SPECTRUM: after half a second of frames the newest column is brightest in the 1 kHz band.
  st->out_view = 4;
  ed.frames(30);
  const auto& columns = page_state<MixerPageState>(*st).spectrum;
  ASSERT_FALSE(columns.empty());
  const auto& bands = columns.back().bands;
  const auto b = static_cast<std::size_t>(std::max_element(bands.begin(), bands.end()) - bands.begin());
  // Band b runs from edge b to edge b + 1, so the edges outnumber the bands by one and b + 1 is in
  // range even for the last band.
  EXPECT_LE(spectrum_edges()[b], 1000.0f);
  EXPECT_GT(spectrum_edges()[b + 1], 1000.0f);
}

}  // namespace
}  // namespace kavo::editor
