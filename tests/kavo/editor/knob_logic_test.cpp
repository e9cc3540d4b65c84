// The knobs' parsers, tempo-sync arithmetic and moves, and drag and wheel steps, without a
// window, on the real parameter set.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <variant>

#include "kavo/core/snapshot.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knob_logic.h"
#include "kavo/editor/tempo_sync.h"
#include "kavo/editor/value_entry.h"
#include "kavo/editor/widget_memory.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"

namespace kavo::editor {
namespace {

// A bare whole number reads as a percent and a number with a decimal point as a fraction, so "1"
// gives 0.01 while "1.0" gives 1.0. Numbers outside the range are clamped; text without a readable
// number gives none.
TEST(PercentEntry, ReadsPercentsFractionsAndClamps) {
  struct Case {
    const char* text;
    std::optional<float> want;
  };
  for (const Case& c : {Case{"50%", 0.5f}, Case{"0.25", 0.25f}, Case{"1", 0.01f}, Case{"1.0", 1.0f}, Case{"150", 1.0f},
                        Case{"-20", 0.0f}, Case{" 75 %% ", 0.75f}, Case{"%%", std::nullopt}, Case{"abc", std::nullopt},
                        Case{"1..2", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    const auto got = parse_percent_entry(c.text);
    // Comparing presence first keeps the dereference below valid, and lets a refused text pass
    // without a value to compare.
    ASSERT_EQ(got.has_value(), c.want.has_value());
    if (got) { EXPECT_FLOAT_EQ(*got, *c.want); }
  }
}

class TypedValue : public ::testing::Test {
 protected:
  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  // The plain value a typed text sets, or none.
  std::optional<double> plain_of(std::string_view id, std::string_view text) {
    // parse_typed_value returns a normalized value, so the helper sets it on the parameter, reads
    // the plain value back and then restores the old position. A case therefore leaves the knob as
    // it found it.
    ctclap::Param& p = param(id);
    const auto n = parse_typed_value(p, text);
    if (!n) return std::nullopt;
    const double before = p.normalized();
    p.set_normalized(*n);
    const double plain = p.plain();
    p.set_normalized(before);
    return plain;
  }
  kavo_test::EditorInstance inst;
};

TEST_F(TypedValue, UnitsSuffixesAndSidesOnRealKnobs) {
  struct Case {
    const char* id;
    const char* text;
    double want;
  };
  // For a pan the letter decides the side and the sign is ignored: "L60" and "L-60" both mean -60.
  // "50" on "tmix" is in the knob's own unit, percent, not a normalized 50.
  for (const Case& c : {Case{"hpf", "4.5k", 4500.0}, Case{"hpf", "1k", 1000.0}, Case{"hpan_1", "L60", -60.0},
                        Case{"hpan_1", "L-60", -60.0}, Case{"hpan_1", "R60", 60.0}, Case{"out", "-12 dB", -12.0},
                        Case{"out", "  -3  ", -3.0}, Case{"tmix", "50", 50.0}}) {
    SCOPED_TRACE(std::string(c.id) + " " + c.text);
    const auto got = plain_of(c.id, c.text);
    ASSERT_TRUE(got);
    // The tolerance is 0.1 % of the size plus 0.05, because the value has passed through a
    // normalized float. 4500 Hz may be off by 4.55, -3 dB by 0.053; fabs keeps the tolerance
    // positive for negative values.
    EXPECT_NEAR(*got, c.want, std::fabs(c.want) * 1e-3 + 0.05);
  }
}

TEST_F(TypedValue, DefaultWordsRangeAndRefusals) {
  ctclap::Param& out = param("out");
  // The parser returns a float, so the default is narrowed first; without that the exact
  // comparison below could fail on rounding alone.
  const float d = static_cast<float>(default_normalized(out));
  for (const char* word : {"d", "DEF", "Reset", "default", " Default "}) {
    EXPECT_EQ(parse_typed_value(out, word), std::optional<float>(d)) << word;
  }
  // A number beyond the knob's range is accepted and stops at the nearer end. Refusal, tested
  // next, is kept for text that holds no number.
  EXPECT_EQ(parse_typed_value(out, "9999"), std::optional<float>(1.0f));
  EXPECT_EQ(parse_typed_value(out, "-9999"), std::optional<float>(0.0f));
  for (const char* bad : {"", "  ", "1..2", "dB", "-", "loud"}) {
    EXPECT_FALSE(parse_typed_value(out, bad)) << '"' << bad << '"';
  }
  // The hint the status line shows while typing.
  EXPECT_EQ(kValueEntryHint.size(), 104u);
  // The middle dot takes two bytes in UTF-8, so the length checked above counts bytes, not
  // characters.
  EXPECT_TRUE(kValueEntryHint.ends_with(" \u00b7 \"d\" = default"));
}

TEST(TempoSync, TempoRuleWithTheNonFiniteMended) {
  struct Case {
    float host;
    double want;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The fallback to 120 includes 1.0 itself, while 1.5 passes unchanged. NaN needs its own
  // handling, since a comparison such as "NaN <= 1" is false. 400 also passes: the limit of 300
  // belongs to division_time_ms.
  for (const Case& c : {Case{0.0f, 120.0}, Case{1.0f, 120.0}, Case{-5.0f, 120.0}, Case{1.5f, 1.5}, Case{93.5f, 93.5},
                        Case{400.0f, 400.0}, Case{std::numeric_limits<float>::quiet_NaN(), 120.0}, Case{inf, 120.0},
                        Case{-inf, 120.0}}) {
    EXPECT_EQ(sync_tempo(c.host), c.want) << c.host;
  }
}

TEST(TempoSync, DivisionTimesAndNearest) {
  // A quarter lasts 60000 / tempo ms, so 120 BPM gives 500. A dotted eighth is three quarters of
  // that: 60000 / 90 * 0.75 = 500. Two bars are eight quarters: 8 * 1000 at 60 BPM.
  EXPECT_FLOAT_EQ(division_time_ms(14, 120.0), 500.0f);  // 1/4
  EXPECT_FLOAT_EQ(division_time_ms(13, 90.0), 500.0f);   // 1/8D
  EXPECT_FLOAT_EQ(division_time_ms(20, 60.0), 8000.0f);  // 2 Bars
  EXPECT_FLOAT_EQ(division_time_ms(14, 400.0), 200.0f);  // computed at 300
  EXPECT_FLOAT_EQ(division_time_ms(14, 10.0), 2000.0f);  // computed at 30
  EXPECT_FLOAT_EQ(division_time_ms(25, 60.0), 8000.0f);  // past the table: 2 Bars
  // This is the chain for a host that reports no tempo: 0 becomes 120 first, then the time is
  // computed. Without sync_tempo, 0 would go into the time computation as it is.
  EXPECT_FLOAT_EQ(division_time_ms(14, sync_tempo(0.0f)), 500.0f);
  EXPECT_EQ(nearest_division(0.0f, 120.0), 0);
  // 1/8D (375 ms) and 1/4 (500 ms) at 120 BPM: the halfway time picks the shorter.
  EXPECT_EQ(nearest_division(437.5f, 120.0), 13);
  // Just above the halfway time (375 + 500) / 2 = 437.5 the longer note value wins, so only the
  // exact tie goes to the lower index.
  EXPECT_EQ(nearest_division(437.6f, 120.0), 14);
  EXPECT_EQ(nearest_division(1.0e6f, 120.0), 20);
  EXPECT_EQ(note_value_name(19), "1 Bar");
  EXPECT_EQ(note_value_name(25), "2 Bars");
  // A stored slot holds a note value index or a negative number for millisecond mode. Indexes past
  // the table read as 20, and negative numbers other than -1 count as no note value too.
  EXPECT_EQ(slot_note_value(25), std::optional<std::int32_t>(20));
  EXPECT_EQ(slot_note_value(-1), std::nullopt);
  EXPECT_EQ(slot_note_value(-7), std::nullopt);
}

TEST(TempoSync, RangesAndShownTimes) {
  // These are slot numbers in the sync table, the same numbers leave_sync and set_sync_mode take,
  // not note values.
  const std::size_t rpre = 0, rel = 12;
  // "rpre" at 1/4, 120 BPM: 500 ms shows as 200 and is too long.
  const float t = division_time_ms(14, 120.0);
  // The range test sees the true time and shown_sync_ms the limited one, so a display can give the
  // 200 ms in effect and still mark that the note value is too long.
  EXPECT_TRUE(above_knob_range(rpre, t));
  EXPECT_FLOAT_EQ(shown_sync_ms(rpre, t), 200.0f);
  // "rel" at 1/128, 200 BPM: 9.4 ms is below its 10 ms floor, shown as 10.
  const float short_t = division_time_ms(0, 200.0);
  EXPECT_TRUE(below_knob_range(rel, short_t));
  EXPECT_FALSE(above_knob_range(rel, short_t));
  EXPECT_FLOAT_EQ(shown_sync_ms(rel, short_t), 10.0f);
  // Within 0.01 ms of a limit counts as inside.
  EXPECT_FALSE(above_knob_range(rpre, 200.009f));
  // The margin keeps a time that lands a rounding error above the limit from being reported as out
  // of range.
  EXPECT_TRUE(above_knob_range(rpre, 200.02f));
}

TEST(TempoSync, TypedTextOnASyncedKnob) {
  struct Case {
    const char* text;
    SyncTextEntry want;
  };
  // A bare number counts as milliseconds, and a repeated "ms" suffix is tolerated. "4 Bars" is
  // refused although it starts with a number: it is not in the note table, and it must not turn
  // into 4 ms.
  for (const Case& c :
       {Case{"1/4t", TypedNoteValue{12}}, Case{" 1/8d ", TypedNoteValue{13}}, Case{"2 BARS", TypedNoteValue{20}},
        Case{"250ms", TypedTime{250.0f}}, Case{"250 MsmS", TypedTime{250.0f}}, Case{"12.5", TypedTime{12.5f}},
        Case{"4 Bars", std::monostate{}}, Case{"slow", std::monostate{}}, Case{"ms", std::monostate{}}}) {
    SCOPED_TRACE(c.text);
    const SyncTextEntry got = sync_text_entry(c.text);
    // The index says which alternative the variant holds. Stopping on a mismatch keeps std::get
    // below from throwing on the wrong alternative; for monostate nothing further is compared.
    ASSERT_EQ(got.index(), c.want.index());
    if (const auto* n = std::get_if<TypedNoteValue>(&got)) { EXPECT_EQ(n->m, std::get<TypedNoteValue>(c.want).m); }
    if (const auto* t = std::get_if<TypedTime>(&got)) { EXPECT_FLOAT_EQ(t->ms, std::get<TypedTime>(c.want).ms); }
  }
}

class SyncMoves : public ::testing::Test {
 protected:
  // sync_slot_of is dereferenced unchecked here and in sync(), so these helpers take only ids that
  // have a slot in the sync table.
  std::int32_t slot(std::string_view id) { return sync_slot(*st, *settings::sync_slot_of(id)); }
  void sync(std::string_view id, std::int32_t m) { set_sync_mode(*st, *settings::sync_slot_of(id), m); }
  kavo_test::EditorInstance inst;
  // Declared after inst because its initializer calls inst.open(); swapping the two members would
  // use inst before it is built.
  std::shared_ptr<EditorState> st = inst.open();
};

TEST_F(SyncMoves, LeaveSyncCarriesTheTimeAndEnterSyncKeepsTheParameter) {
  inst.shared->host_tempo.store(120.0f);
  ctclap::Param& atk = inst.param("atk");
  sync("atk", 19);  // 1 Bar: 2000 ms, above the 100 ms top
  // Reading the events empties the queue, so the count below covers leave_sync alone.
  inst.events();
  leave_sync(*st, inst.setter, 11, atk);
  // The 2000 ms of the note value do not fit the knob, so the parameter stops at 100. The whole
  // move is one gesture and one undo snapshot, and the slot returns to -1.
  EXPECT_NEAR(atk.plain(), 100.0, 1e-3);
  EXPECT_EQ(slot("atk"), -1);
  EXPECT_EQ(st->history.snapshots.size(), 1u);
  const auto ev = inst.events();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].type, ctclap::QueuedParamEvent::Type::Begin);
  EXPECT_EQ(ev[2].type, ctclap::QueuedParamEvent::Type::End);

  // "vibdl" at 1/2, 120 BPM: 1000 ms.
  ctclap::Param& vibdl = inst.param("vibdl");
  sync("vibdl", 17);
  leave_sync(*st, inst.setter, 19, vibdl);
  EXPECT_NEAR(vibdl.plain(), 1000.0, 0.05);

  // Back to note mode at the nearest note value: 1000 ms is 1/2 again, the parameter stays.
  ++st->frame_counter;
  // Unlike leave_sync, entering sync sends no parameter events: it writes the slot and leaves the
  // value alone, which is why the queue still holds just three events below.
  enter_sync(*st, 19, vibdl);
  EXPECT_EQ(slot("vibdl"), 17);
  EXPECT_NEAR(vibdl.plain(), 1000.0, 0.05);
  EXPECT_TRUE(inst.events().size() == 3u);  // only leave_sync's gesture
  // The stored field lists knobs in note mode by id. "atk" has left sync, so "vibdl" is the one
  // entry.
  const auto stored = st->read_field<std::vector<std::tuple<std::string, std::int32_t>>>("ms-sync");
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, (std::vector<std::tuple<std::string, std::int32_t>>{{"vibdl", 17}}));
}

TEST_F(SyncMoves, SlotsAboveTwentyReadAsTwoBarsAndTheCopyTableIsItsOwn) {
  inst.shared->host_tempo.store(60.0f);
  ctclap::Param& rel = inst.param("rel");
  // The 25 is stored straight into the table, past set_sync_mode, as a slot that lies above the
  // last note value.
  inst.shared->settings.sync_maps[0][12].store(25);
  leave_sync(*st, inst.setter, 12, rel);
  EXPECT_NEAR(rel.plain(), 1000.0, 0.05);  // 2 Bars, 8000 ms, stops at the top
  // With copy_slot at 1, reads and writes go to sync_maps[2] instead of sync_maps[0]. The write of
  // 4 below must therefore leave slot 12 of table 0 at the -1 that leave_sync put there.
  st->copy_slot = 1;
  EXPECT_EQ(sync_slot(*st, 12), -1);
  set_sync_mode(*st, 12, 4);
  EXPECT_EQ(inst.shared->settings.sync_maps[2][12].load(), 4);
  EXPECT_EQ(inst.shared->settings.sync_maps[0][12].load(), -1);
}

TEST(KnobSteps, DragAndWheel) {
  // 100 right and 100 up: 0.8, with shift 0.16; right and down cancel.
  EXPECT_NEAR(drag_value(0.1f, 100.0f, -100.0f, kCompactDragStep), 0.9f, 1e-6f);
  // Screen y grows downwards, so -100 is up and adds to the 100 to the right. 200 points at the
  // fine step make 0.16, a fifth of the compact step's 0.8.
  EXPECT_NEAR(drag_value(0.1f, 100.0f, -100.0f, kFineDragStep), 0.26f, 1e-6f);
  EXPECT_FLOAT_EQ(drag_value(0.3f, 100.0f, 100.0f, kCompactDragStep), 0.3f);
  EXPECT_FLOAT_EQ(drag_value(0.9f, 500.0f, 0.0f, kRotaryDragStep), 1.0f);
  // A start value that is NaN becomes 0 instead of spreading through the sum and the clamp.
  EXPECT_FLOAT_EQ(drag_value(std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f, kRotaryDragStep), 0.0f);
  // Inside the dead zone the result is none rather than the unchanged value, so a caller can tell
  // that there is nothing to set.
  EXPECT_EQ(wheel_value(0.5f, 0.1f), std::nullopt);
  EXPECT_EQ(wheel_value(0.5f, -0.1f), std::nullopt);
  // The wheel moves 0.0015 per point: 20 points add 0.03. The same turn from 0.999 stops at 1.
  EXPECT_NEAR(*wheel_value(0.5f, 20.0f), 0.53f, 1e-6f);
  EXPECT_FLOAT_EQ(*wheel_value(0.999f, 20.0f), 1.0f);
  // Note mode: about 17 points per note value, halves away from zero, 0..20.
  EXPECT_FLOAT_EQ(note_drag_position(8.0f, 10.0f, 0.0f), 8.6f);
  // The dragged position stays a fraction, 8 + 10 * 0.06 = 8.6 above, so slow movement adds up;
  // rounding happens only when a note value is picked from it.
  EXPECT_EQ(nearest_note(8.5f), 9);
  EXPECT_EQ(nearest_note(8.49f), 8);
  EXPECT_FLOAT_EQ(note_drag_position(19.0f, 100.0f, -100.0f), 20.0f);
  EXPECT_FLOAT_EQ(note_drag_position(1.0f, -100.0f, 0.0f), 0.0f);
  // 20 points of wheel: 0.6 of a step kept; 20 more: one step and 0.2 kept.
  const NoteWheel first = note_wheel(std::nullopt, 20.0f);
  EXPECT_EQ(first.steps, 0);
  EXPECT_NEAR(first.accumulated, 0.6f, 1e-6f);
  // accumulated still contains the whole steps just taken, so the caller must subtract them before
  // passing the rest on. Here 0.6 - 0 + 0.6 = 1.2 gives one step and leaves 0.2; without the
  // subtraction a step would count twice.
  const NoteWheel second = note_wheel(first.accumulated - static_cast<float>(first.steps), 20.0f);
  EXPECT_EQ(second.steps, 1);
  EXPECT_NEAR(second.accumulated - static_cast<float>(second.steps), 0.2f, 1e-6f);
  // -40 points are -1.2 steps, and the fraction is cut towards zero: one step down, not two.
  EXPECT_EQ(note_wheel(std::nullopt, -40.0f).steps, -1);
}

TEST(KnobSteps, WheelSmoothingDeliversEveryPointOnce) {
  for (const float points : {20.0f, 0.1f, -33.0f, 250.0f}) {
    WheelSmoothing w;
    float total = 0.0f;
    // advance takes wheel lines and returns points, hence the division. What it does not return at
    // once comes out in later frames.
    float first = w.advance(1, points / kWheelPointsPerLine);
    total += first;
    // A second call with the same frame number repeats the first answer and drops its own input.
    // If the 5 lines were taken in, the total below would be too large.
    EXPECT_FLOAT_EQ(w.advance(1, 5.0f), first);  // once per frame
    for (std::int64_t f = 2; f < 40; ++f) {
      const float step = w.advance(f, 0.0f);
      // Nothing but the whole of a small turn comes in pieces under the dead zone.
      if (step != 0.0f && std::fabs(points) > kWheelDeadZone) { EXPECT_GT(std::fabs(step), kWheelDeadZone); }
      total += step;
    }
    EXPECT_NEAR(total, points, 1e-3f) << points;
  }
  WheelSmoothing w;
  // A NaN turn must be dropped on entry; kept in the remainder, it would make later steps NaN as
  // well.
  w.advance(1, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(w.advance(2, 0.0f), 0.0f);
}

TEST(KnobSteps, RotaryLayoutAndValueArc) {
  const RotaryLayout small = rotary_layout(0.7f);
  // Width and height shrink differently: at 0.7 the height is 0.7 * 104 = 72.8, but the width is
  // 0.8 * 82 = 65.6.
  EXPECT_NEAR(small.width, 65.6f, 1e-4f);
  EXPECT_NEAR(small.height, 72.8f, 1e-4f);
  const RotaryLayout standard = rotary_layout(1.0f);
  EXPECT_FLOAT_EQ(standard.width, 82.0f);
  EXPECT_FLOAT_EQ(standard.height, 104.0f);
  EXPECT_TRUE(bipolar_default(0.5));
  // A default close to the middle still counts as bipolar: 0.495 does, 0.48 does not.
  EXPECT_TRUE(bipolar_default(0.495));
  EXPECT_FALSE(bipolar_default(0.48));
  // The span runs from the smaller to the larger end, so a value below a middle default becomes
  // the start. At the default itself the span is empty, and with a default of 0 it starts at 0.
  const ArcSpan from_middle = value_arc_span(0.2f, 0.5);
  EXPECT_FLOAT_EQ(from_middle.from, 0.2f);
  EXPECT_FLOAT_EQ(from_middle.to, 0.5f);
  const ArcSpan none = value_arc_span(0.5f, 0.5);
  EXPECT_FLOAT_EQ(none.to - none.from, 0.0f);
  EXPECT_FLOAT_EQ(value_arc_span(0.7f, 0.0).from, 0.0f);
  EXPECT_FLOAT_EQ(knob_angle_deg(0.0f), 135.0f);
  // The end angle is 405 rather than 45, so the angle grows steadily over the 270 degree sweep.
  EXPECT_FLOAT_EQ(knob_angle_deg(1.0f), 405.0f);
  EXPECT_EQ(arc_segments(135.0f, 405.0f, 33.0f), 51);
  // Even an empty arc gets two segments, so code that divides by the count does not meet zero.
  EXPECT_EQ(arc_segments(135.0f, 135.0f, 33.0f), 2);
  EXPECT_FLOAT_EQ(small_text_factor(0.7f, 1.2f), 1.0f / 1.2f);
  EXPECT_FLOAT_EQ(small_text_factor(1.0f, 1.2f), 1.0f);
}

TEST(KnobSteps, MixParametersOfTheSectionPages) {
  const kavo_test::EditorInstance inst;
  // The loop relies on the enum order: kinds 0 to 12 have a mix parameter. A kind without one
  // placed among them would stop the test at the ASSERT.
  for (std::uint8_t k = 0; k < 13; ++k) {
    const auto id = section_mix_param(static_cast<SectionKind>(k));
    ASSERT_TRUE(id);
    ctclap::Param& p = inst.param(*id);
    EXPECT_EQ(p.default_plain(), *id == "arpmix" ? 75.0 : 100.0) << *id;
  }
  EXPECT_EQ(section_mix_param(SectionKind::tune), std::optional<std::string_view>("tmix"));
  EXPECT_EQ(section_mix_param(SectionKind::pitch_edit), std::nullopt);
  EXPECT_FLOAT_EQ(fader_position(50.0f, 100.0f, 200.0f), 0.0f);
  EXPECT_FLOAT_EQ(fader_position(150.0f, 100.0f, 200.0f), 0.5f);
  EXPECT_FLOAT_EQ(fader_position(900.0f, 100.0f, 200.0f), 1.0f);
  // A track without width gives 0 instead of dividing by zero.
  EXPECT_FLOAT_EQ(fader_position(150.0f, 100.0f, 100.0f), 0.0f);
}

TEST(KnobMemoryTest, TypedEntriesByDerivedIdentity) {
  KnobMemory m;
  EXPECT_EQ(acc_value(m, 7), std::nullopt);
  set_acc_value(m, 7, 3.5f);
  // The last argument is the whole steps already used; what is stored is the rest, 1.6 - 1.0 =
  // 0.6.
  set_sacc_value(m, 7, 1.6f, 1.0f);
  EXPECT_EQ(acc_value(m, 7), std::optional<float>(3.5f));
  EXPECT_NEAR(*sacc_value(m, 7), 0.6f, 1e-6f);
  EXPECT_EQ(acc_value(m, 8), std::nullopt);
  EXPECT_FALSE(scrolled_flag(m, 7));
  set_scrolled_flag(m, 7);
  EXPECT_TRUE(scrolled_flag(m, 7));
  clear_scrolled_flag(m, 7);
  EXPECT_FALSE(scrolled_flag(m, 7));
  // Ids depend on both the widget and the field name, so the two remainders of one knob, or the
  // same one of two knobs, do not overwrite each other.
  EXPECT_NE(derive_id(7, "acc"), derive_id(7, "sacc"));
  EXPECT_NE(derive_id(7, "acc"), derive_id(8, "acc"));
  // A full store makes room by dropping its oldest entries.
  for (std::uint32_t i = 0; i < 5000; ++i) m.values.set_value(1000 + i, static_cast<float>(i));
  // 5000 entries are more than the store keeps, and the newest must survive the trimming.
  EXPECT_EQ(m.values.value(1000 + 4999), std::optional<float>(4999.0f));
}

TEST(KnobSteps, ArithmeticAllocatesNothing) {
  KnobMemory m;
  // The window counts from its construction. KnobMemory is built before it, so storage it sets up
  // then is not counted.
  const ct_test::AllocationWindow count;
  float v = 0.3f;
  for (int i = 0; i < 100; ++i) {
    v = drag_value(v, 1.0f, -1.0f, kCompactDragStep);
    v = wheel_value(v, m.wheel.advance(i, 0.2f)).value_or(v);
    set_acc_value(m, 3, note_drag_position(acc_value(m, 3).value_or(0.0f), 2.0f, 0.0f));
    const NoteWheel w = note_wheel(sacc_value(m, 3), 20.0f);
    set_sacc_value(m, 3, w.accumulated, static_cast<float>(w.steps));
    // Multiplying by zero runs the tempo arithmetic without moving v. An infinite or NaN time
    // would still turn v into NaN and fail the last check.
    v += division_time_ms(nearest_division(static_cast<float>(i) * 10.0f, sync_tempo(128.0f)), 128.0) * 0.0f;
  }
  EXPECT_EQ(count.count(), 0u);
  EXPECT_GE(v, 0.0f);
}

}  // namespace
}  // namespace kavo::editor
