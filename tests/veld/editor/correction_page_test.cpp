// The CT VELD page driven headless with scripted pointer and keys, against its own parameter
// objects and the framework's real setter, whose queued events show every gesture.
#include "veld/editor/correction_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "ui/headless.h"

namespace {

using Type = ctclap::QueuedParamEvent::Type;

// A queued event with the parameter's id in place of its table index, so that expected gestures
// can be written out and compared whole.
struct Event {
  Type type;
  std::string id;
  double value;
  friend bool operator==(const Event&, const Event&) = default;
};

// Lets a failed comparison print readable events instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Event& e) {
  const char* t = e.type == Type::Begin ? "begin" : e.type == Type::End ? "end" : "set";
  return os << t << " " << e.id << " " << e.value;
}

// Owns everything the page needs: the parameters, the table and queue behind the setter, the cells
// the audio side would write, and the editor state. The headless window is separate from that
// state, so a test can close and reopen it. Tests act through the pointer and keys or set
// parameters and cells directly, then run a frame before looking at what was painted.
class VeldPage : public ::testing::Test {
 protected:
  VeldPage()
      : table_(ctclap::ParamMap{
            {"on", &on_, ""}, {"hp", &hp_, ""}, {"amount", &amount_, ""}, {"tilt", &tilt_, ""}, {"out", &out_, ""}}),
        setter_(table_, queue_, {}) {
    // The state is made without a parameter record, so the controls are connected by hand. This
    // must happen before open(), because a page without controls paints an empty panel.
    state_ = veld::new_correction_editor_state(nullptr, cells_);
    state_->controls = {&on_, &hp_, &amount_, &tilt_, &out_};
    open();
  }

  void open() {
    ed_ = std::make_unique<ctui::Headless>(veld::correction_editor_callbacks(state_, setter_));
    ed_->frames(2);
  }

  // Every event the setter queued since the last call.
  std::vector<Event> events() {
    // Draining the queue also serves as a reset: tests call this and ignore the result to forget
    // earlier gestures.
    std::vector<Event> out;
    ctclap::QueuedParamEvent e;
    while (queue_.pop(e)) out.push_back({e.type, table_.entry(e.index).id, e.host_value});
    return out;
  }

  // The first painted run containing `text`; fails the test when there is none.
  ctui::PaintedText at(std::string_view text) {
    // Returns an empty run when the text is missing, so the test reports the failure and goes on
    // instead of reading an empty optional.
    auto r = ed_->find(text);
    EXPECT_TRUE(r.has_value()) << "not painted: " << text << "\n" << ed_->painted_joined();
    return r.value_or(ctui::PaintedText{});
  }

  // Whether any vertex of the last frame has this exact colour.
  bool painted_colour(ImU32 colour) const {
    // ImGui reads draw data from whichever context is current, so this window's own context has to
    // be selected first.
    ctui::ContextScope scope(ed_->context());
    const ImDrawData* dd = ImGui::GetDrawData();
    if (dd == nullptr) return false;
    for (int l = 0; l < dd->CmdListsCount; ++l) {
      for (const ImDrawVert& v : dd->CmdLists[l]->VtxBuffer) {
        if (v.col == colour) return true;
      }
    }
    return false;
  }

  // The colours of the last frame's vertices inside a painted run: for a list row at rest,
  // only its text.
  std::set<ImU32> colours_in(const ctui::PaintedText& run) const {
    // Only vertices within the run's bounds count. A background rectangle larger than the text has
    // its corners outside them and adds no colour.
    ctui::ContextScope scope(ed_->context());
    std::set<ImU32> out;
    const ImDrawData* dd = ImGui::GetDrawData();
    if (dd == nullptr) return out;
    for (int l = 0; l < dd->CmdListsCount; ++l) {
      for (const ImDrawVert& v : dd->CmdLists[l]->VtxBuffer) {
        if (v.pos.x >= run.min.x && v.pos.x <= run.max.x && v.pos.y >= run.min.y && v.pos.y <= run.max.y) {
          out.insert(v.col);
        }
      }
    }
    return out;
  }

  // Clicks into the search box, types, and runs a frame so that the filtered list is painted.
  // Typing adds to what is already there, so a test that wants a new search deletes the old text
  // first.
  void type_search(const std::string& text) {
    ed_->click(150, 101);
    ed_->type(text);
    ed_->frames(1);
  }

  // The parameters come before the table, and the table and queue before the setter, because
  // members are built in this order and the later ones refer to the earlier. The window is
  // declared last and so is destroyed first, while all it draws from still exists.
  ctclap::BoolParam on_{"Correction On", true};
  // The range is wider than the table of 645 models, so values without a row can occur and the
  // page has to cope with them.
  ctclap::IntParam hp_{"Headphones", 0, 0, 4095};
  ctclap::FloatParam amount_{"Amount", 100.0f, ctclap::FloatRange::linear(0, 100), {.step = 1.0f, .unit = " %"}};
  ctclap::FloatParam tilt_{"Tilt", 0.0f, ctclap::FloatRange::linear(-1.5f, 1.5f), {.step = 0.1f, .unit = " dB/oct"}};
  ctclap::FloatParam out_{"Output", 0.0f, ctclap::FloatRange::linear(-12, 12), {.step = 0.1f, .unit = " dB"}};
  ctclap::ParamTable table_;
  ctclap::ParamEventQueue queue_;
  ctclap::ParamSetter setter_;
  std::shared_ptr<veld::CorrectionPublished> cells_ = std::make_shared<veld::CorrectionPublished>();
  std::shared_ptr<veld::CorrectionEditorState> state_;
  std::unique_ptr<ctui::Headless> ed_;
};

// Colours are matched exactly, alpha included: 89 is 35 % of 255, and 77 is 30 % rounded up.
constexpr ImU32 kReminderLit = IM_COL32(0xFF, 0x5A, 0x5A, 89);
constexpr ImU32 kSelection = IM_COL32(0x28, 0xDC, 0xE6, 77);

TEST_F(VeldPage, FreshPageShowsEveryPartAndAsksToPick) {
  EXPECT_EQ(ed_->size(), (ctui::EditorSize{760, 520}));
  for (const char* t : {"CT VELD",
                        "CORVANE TIDE \u00B7 HEADPHONE CORRECTION",
                        "CORRECTION ON",
                        "TURN OFF",
                        "BEFORE EXPORT",
                        "YOUR HEADPHONES (5 measured \u00B7 645 models)",
                        "\u25B6 none picked",
                        "Search\u2026 (M50x, HD 600, DT 770, 7506)",
                        "WHAT IT DOES TO YOUR HEADPHONES",
                        "Pick your headphones on the left",
                        "AMOUNT",
                        "TILT",
                        "OUTPUT",
                        "100 %",
                        "0.0 dB/oct",
                        "+12",
                        "+0",
                        "-12",
                        "1k",
                        "10k",
                        "Search your headphones, click them",
                        "1MORE SonoFlow"}) {
    at(t);
  }
  EXPECT_FALSE(ed_->shows("CT VELD correction")) << "no legend without a model";
  EXPECT_FALSE(painted_colour(kSelection)) << "nothing picked, nothing highlighted";
  const auto title = at("CT VELD");
  EXPECT_NEAR(title.min.x, 72.0f, 3.0f);
  EXPECT_NEAR(title.size, 24.0f, 0.01f);
  // The footer's last line ends 16 points above the bottom.
  const auto runs = ed_->painted();
  float lowest = 0.0f;
  for (const auto& r : runs) {
    if (r.min.x >= 310.0f) lowest = std::max(lowest, r.max.y);  // the right column only
  }
  // The bottom edge has to be between 498 and 505, which lets the text height vary a little but
  // catches a footer that overflows or floats too high.
  EXPECT_LE(lowest, 520.0f - 16.0f + 1.0f);
  EXPECT_GT(lowest, 520.0f - 16.0f - 6.0f);
  // Opening and painting the page must not write to any parameter, or merely showing the window
  // would change the host's project.
  EXPECT_TRUE(events().empty()) << "looking changes nothing";
}

TEST_F(VeldPage, SearchFiltersTheListAndKeepsItsTextAcrossReopening) {
  type_search("sony");
  at("Sony MDR-1000X");
  EXPECT_FALSE(ed_->shows("1MORE SonoFlow"));
  EXPECT_FALSE(ed_->shows("Sennheiser"));
  EXPECT_EQ(state_->search_text, "sony");

  // Destroys only the window; state_ stays alive and carries the search text into the next one.
  ed_.reset();
  open();
  at("Sony MDR-1000X");
  EXPECT_FALSE(ed_->shows("1MORE SonoFlow")) << "the search text outlives the window";

  ed_->click(150, 101);
  // One backspace for each letter of "sony", so that the next search starts from an empty box.
  for (int i = 0; i < 4; ++i) ed_->key(ctui::Key::backspace);
  ed_->type("!!!");
  ed_->frames(1);
  at("No match: try the model only (\"m50\", \"600\")");
}

TEST_F(VeldPage, TheListScrollsToItsFourHundredthRowAndNoFurther) {
  type_search("a");
  const std::vector<int> rows = veld::listed_headphones("a");
  ASSERT_EQ(rows.size(), 400u);
  // Scrolls by 800 wheel units in all, far past the end, so the list has to stop at its last row
  // by itself.
  for (int i = 0; i < 40; ++i) ed_->wheel(150, 300, -20.0f);
  ed_->frames(2);
  const auto last = at(veld::headphone_row_text(rows.back()));
  // The last row must be fully visible above the 16-point bottom margin, not cut off by it.
  EXPECT_LE(last.max.y, 520.0f - 16.0f);
}

TEST_F(VeldPage, ClickingARowPicksItAndSwitchesTheCorrectionOn) {
  // Starts with the correction off, so the click has two parameters to change.
  on_.set_value(false);
  type_search("7506");
  events();
  const auto row = at("Sony MDR-7506");
  ed_->click(row.min.x + 20, (row.min.y + row.max.y) * 0.5f);
  EXPECT_EQ(hp_.value(), 540);
  EXPECT_TRUE(on_.value());
  // The model changes first and the switch second, each in a complete gesture of its own. Begin
  // carries the value from before the change and End the new one. The model number is sent as it
  // is, not scaled to the range 0 to 1.
  EXPECT_EQ(events(), (std::vector<Event>{{Type::Begin, "hp", 0},
                                          {Type::Value, "hp", 540},
                                          {Type::End, "hp", 540},
                                          {Type::Begin, "on", 0},
                                          {Type::Value, "on", 1},
                                          {Type::End, "on", 1}}));
  ed_->frames(1);
  at("\u25B6 Sony MDR-7506");
  EXPECT_TRUE(painted_colour(kSelection)) << "the current model is highlighted";
  for (const char* t : {"your headphones as they are", "CT VELD correction", "result: neutral"}) at(t);
  EXPECT_FALSE(ed_->shows("Pick your headphones on the left"));

  // In the full list the first row is highlighted once it is the current model, and picking
  // it while the correction is on is a single gesture.
  ed_->click(150, 101);
  for (int i = 0; i < 4; ++i) ed_->key(ctui::Key::backspace);
  ed_->frames(1);
  EXPECT_FALSE(painted_colour(kSelection)) << "row 540 is scrolled out of view";
  const auto first = at("1MORE SonoFlow");
  events();
  ed_->click(first.min.x + 20, (first.min.y + first.max.y) * 0.5f);
  EXPECT_EQ(hp_.value(), 1);
  // One begin, one value and one end: with the correction already on, no second gesture for the
  // switch may follow.
  EXPECT_EQ(events().size(), 3u);
  ed_->frames(1);
  EXPECT_TRUE(painted_colour(kSelection));
}

TEST_F(VeldPage, HoveringARowExplainsItOnlyWhileThePointerIsThere) {
  const auto row = at("1MORE SonoFlow");
  ed_->move(row.min.x + 10, (row.min.y + row.max.y) * 0.5f);
  ed_->frames(1);
  // The help function takes a zero-based index, so 0 is the row with value 1. Only the start of
  // the text is looked for, which is enough even if the rest is painted on another line.
  at(veld::headphone_row_help(0).substr(0, 30));
  ed_->move(700, 500);
  ed_->frames(1);
  EXPECT_FALSE(ed_->shows("measured by"));
  at("Search your headphones");
}

TEST_F(VeldPage, RowsWithoutACurveAreDimmedAndSayTheyCorrectNothing) {
  constexpr ImU32 kText = IM_COL32(0xE6, 0xE4, 0xF5, 255);
  constexpr ImU32 kMuted = IM_COL32(0x8C, 0x84, 0xAA, 255);
  EXPECT_EQ(colours_in(at("1MORE SonoFlow")), (std::set<ImU32>{kText})) << "measured";
  const auto bare = at("1MORE Triple Driver Over Ear");
  // Comparing the whole set shows that every vertex of the text is dimmed, with none left in the
  // normal colour.
  EXPECT_EQ(colours_in(bare), (std::set<ImU32>{kMuted})) << "no curve: dimmed";

  ed_->move(bare.min.x + 10, (bare.min.y + bare.max.y) * 0.5f);
  ed_->frames(1);
  at("1MORE Triple Driver Over Ear: no data yet.");
  EXPECT_FALSE(ed_->shows("measured by"));

  // A dimmed row can still be picked; it just corrects nothing.
  ed_->click(bare.min.x + 10, (bare.min.y + bare.max.y) * 0.5f);
  EXPECT_EQ(hp_.value(), 2);
  // Moves the pointer off the row, because its hover help would otherwise take the place of the
  // footer text checked next.
  ed_->move(700, 500);
  ed_->frames(1);
  at("No measurement for this model yet: CT VELD passes the sound unchanged.");
  EXPECT_FALSE(ed_->shows("Turned down"));

  // A tilt shapes even a neutral row; then the headroom line is the true one again.
  tilt_.set_value(0.5f);
  ed_->frames(1);
  at("Turned down");
  EXPECT_FALSE(ed_->shows("No measurement for this model yet"));

  tilt_.set_value(0.0f);
  hp_.set_value(506);
  ed_->frames(1);
  at("Turned down");
  EXPECT_FALSE(ed_->shows("No measurement for this model yet")) << "a measured model";
}

TEST_F(VeldPage, ValueBoxesDragOverTheirRangeAndResetOnDoubleClick) {
  // Boxes: graph 316..744, three of (428 - 20) / 3 = 136 points, 10 apart, rows 362..390.
  const float amount_x = 316 + 68, tilt_x = 316 + 146 + 68, out_x = 316 + 2 * 146 + 68, y = 376;
  struct Case {
    const char* name;
    ctclap::FloatParam* p;
    float x;
    float start;
    float dx, dy;
    bool shift;
    float expected;
  };
  // A drag of 300 points covers the whole range, right or up raising the value, and shift makes it
  // five times finer: 150 points move the amount by 50, or by 10 with shift. The tilt spans 3, so
  // 150 points up add 1.5. Over 200 steps the plain amount sweep moves 0.5 per step, half of the
  // parameter's own step of 1. The last case would reach 30 dB and must stop at 12.
  const Case cases[] = {
      {"amount full sweep", &amount_, amount_x, 0.0f, 300, 0, false, 100.0f},
      {"amount half", &amount_, amount_x, 0.0f, 150, 0, false, 50.0f},
      {"amount fine", &amount_, amount_x, 0.0f, 150, 0, true, 10.0f},
      {"amount fine full sweep", &amount_, amount_x, 0.0f, 1500, 0, true, 100.0f},
      {"tilt up raises", &tilt_, tilt_x, -1.5f, 0, -150, false, 0.0f},
      {"output down lowers", &out_, out_x, 12.0f, 0, 300, false, -12.0f},
      {"held at the top", &out_, out_x, 6.0f, 300, 0, false, 12.0f},
  };
  for (const Case& c : cases) {
    c.p->set_value(c.start);
    events();
    ed_->hold(ctui::Mods{.shift = c.shift});
    // Many small steps: slow movements must add up, not vanish in the parameter's step.
    ed_->drag(ImVec2(c.x, y), ImVec2(c.x + c.dx, y + c.dy), 200);
    // Releases shift so that it does not slow down the next case.
    ed_->hold({});
    EXPECT_NEAR(c.p->value(), c.expected, 1e-3f) << c.name;
    const auto ev = events();
    ASSERT_GE(ev.size(), 3u) << c.name;
    EXPECT_EQ(ev.front().type, Type::Begin) << c.name;
    EXPECT_EQ(ev.back().type, Type::End) << c.name;
    // Everything between the first and last event has to be a value: one drag is one gesture,
    // however many steps it takes.
    for (std::size_t i = 1; i + 1 < ev.size(); ++i) EXPECT_EQ(ev[i].type, Type::Value) << c.name;
  }

  out_.set_value(-7.3f);
  ed_->frames(1);
  at("-7.3 dB");
  events();
  ed_->double_click(out_x, y);
  EXPECT_FLOAT_EQ(out_.value(), 0.0f);
  const auto ev = events();
  // The first click is an empty gesture; the second one sets the default.
  ASSERT_EQ(ev.size(), 5u);
  // Events 0 and 1 are the begin and end of the first click, so the reset starts at index 2.
  EXPECT_EQ(ev[2].type, Type::Begin);
  EXPECT_EQ(ev[2].id, "out");
  // Float parameters are sent scaled to 0 to 1: 0 dB in the range -12 to 12 is (0 + 12) / 24 =
  // 0.5.
  EXPECT_EQ(ev[3], (Event{Type::Value, "out", 0.5}));
  EXPECT_EQ(ev[4], (Event{Type::End, "out", 0.5}));
}

TEST_F(VeldPage, ToggleFlipsTheCorrectionInOneGesture) {
  constexpr ImU32 kActiveFill = IM_COL32(0x28, 0xDC, 0xE6, 89);  // cyan at 35 %
  // Checked before the click as well, so that its absence afterwards really shows a change.
  EXPECT_TRUE(painted_colour(kActiveFill));
  const auto button = at("CORRECTION ON");
  ed_->click((button.min.x + button.max.x) * 0.5f, (button.min.y + button.max.y) * 0.5f);
  EXPECT_FALSE(on_.value());
  EXPECT_EQ(events(), (std::vector<Event>{{Type::Begin, "on", 1}, {Type::Value, "on", 0}, {Type::End, "on", 0}}));
  ed_->frames(1);
  at("OFF (as is)");
  EXPECT_FALSE(ed_->shows("CORRECTION ON"));
  EXPECT_FALSE(painted_colour(kActiveFill)) << "idle colours while off";
}

TEST_F(VeldPage, ExportReminderAndHelpFollowTheAudioSide) {
  // The test writes the shared cells itself, in place of a running processor. The reminder needs
  // three things at once: a playing transport, a picked model and the correction switched on. The
  // steps below remove them one at a time.
  cells_->playing.store(true);
  ed_->frames(1);
  EXPECT_FALSE(painted_colour(kReminderLit)) << "no model: nothing to warn about";

  hp_.set_value(96);
  // The cell holds a negative gain; the page shows its size as a positive amount turned down.
  cells_->preamp_db.store(-3.4f);
  ed_->frames(1);
  EXPECT_TRUE(painted_colour(kReminderLit));
  at("Turned down 3.4 dB inside so the correction can never clip.");
  at("\u25B6 Audio-Technica ATH-M50x");

  cells_->playing.store(false);
  ed_->frames(1);
  EXPECT_FALSE(painted_colour(kReminderLit)) << "transport stopped";

  cells_->playing.store(true);
  on_.set_value(false);
  ed_->frames(1);
  EXPECT_FALSE(painted_colour(kReminderLit)) << "correction off";

  // No choice, the first value after the last row, and the parameter's maximum must all look like
  // nothing picked.
  for (std::int32_t v : {0, 646, 4095}) {
    hp_.set_value(v);
    ed_->frames(1);
    at("Pick your headphones on the left");
    at("\u25B6 none picked");
  }
}

TEST_F(VeldPage, GraphFollowsAmountAndTiltThroughItsCache) {
  hp_.set_value(506);
  ed_->frames(1);
  // The cache is indexed by the parameter's value, so it holds 506 here rather than the zero-based
  // 505.
  EXPECT_EQ(state_->graph_cache.index, 506);
  EXPECT_EQ(state_->graph_cache.key, veld::graph_key(100.0f, 0.0f));
  // A copy, because the next frames overwrite the cached points.
  const std::vector<float> full = state_->graph_cache.points;
  amount_.set_value(0.0f);
  ed_->frames(1);
  for (float v : state_->graph_cache.points) EXPECT_NEAR(v, 0.0f, 1e-4f) << "amount 0 is flat";
  tilt_.set_value(1.5f);
  amount_.set_value(100.0f);
  ed_->frames(1);
  // The key is made from amount and tilt together, so a change to either has to make the curve be
  // computed again; a stale curve would still equal the first one.
  EXPECT_EQ(state_->graph_cache.key, veld::graph_key(100.0f, 1.5f));
  EXPECT_NE(state_->graph_cache.points, full);
}

TEST(VeldPageCallbacks, DefaultsWithoutAParameterRecord) {
  ctclap::ParamTable table;
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter(table, queue, {});
  // With neither a parameter record nor cells the window must still open at the designed size and
  // paint nothing.
  auto state = veld::new_correction_editor_state(nullptr, nullptr);
  ctui::Headless ed(veld::correction_editor_callbacks(state, setter));
  ed.frames(2);  // no controls: an empty panel, no crash
  EXPECT_EQ(ed.size(), (ctui::EditorSize{760, 520}));
  EXPECT_FALSE(ed.shows("CT VELD"));
}

TEST(VeldPageCallbacks, WindowSizeComesFromTheParameterRecord) {
  struct Case {
    std::uint32_t w, h;
    ctui::EditorSize expected;
  };
  const Case cases[] = {
      {760, 520, {760, 520}},
      {1000, 700, {1000, 700}},  // a larger window keeps its size
      {300, 200, {760, 520}},    // never below the designed size
      {0, 0, {760, 520}},
  };
  // Each side of the window is the stored size or the designed one, whichever is larger, so 300 x
  // 200 and the unset 0 x 0 both open at 760 x 520.
  for (const Case& c : cases) {
    auto params = veld::new_correction_params();
    params->editor_state.width.store(c.w);
    params->editor_state.height.store(c.h);
    ctclap::ParamTable table(veld::correction_param_map(*params));
    ctclap::ParamEventQueue queue;
    ctclap::ParamSetter setter(table, queue, {});
    ctui::Headless ed(veld::correction_editor_callbacks(veld::new_correction_editor_state(params, nullptr), setter));
    EXPECT_EQ(ed.size(), c.expected) << c.w << "x" << c.h;
    ed.frames(2);
    const auto toggle = ed.find("CORRECTION ON");
    ASSERT_TRUE(toggle.has_value());
    // The header keeps to the right edge of whatever width the window has.
    EXPECT_NEAR((toggle->min.x + toggle->max.x) * 0.5f, static_cast<float>(c.expected.width) - 191.0f, 2.0f);
  }
}

}  // namespace
