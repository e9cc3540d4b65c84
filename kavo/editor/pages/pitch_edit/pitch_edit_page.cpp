/*
 * Draws the pitch editing page anew each frame and turns pointer and key input into edits. The
 * page settles the view, cuts the visible notes into a RollFrame, draws from it and then hands the
 * same frame to the input code, so a click is tested against what was just drawn. Buttons that
 * need those notes are only noted in RowActions and carried out at the end. Edits reach the shared
 * arrays during a gesture, while PitchLists flags collect which stored lists must be rewritten
 * once it ends. What lasts between frames, such as the view, the tool and the running drag, lives
 * in PitchEditState.
 */
#include "kavo/editor/option_rows.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "kavo/core/snapshot.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/floating_window.h"
#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_data.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_rules.h"
#include "kavo/editor/pages/take/take_page.h"
#include "kavo/editor/pages/take/take_rules.h"
#include "kavo/editor/pages/take/take_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/widget_memory.h"

namespace kavo::editor {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;
constexpr Colour kRed{230, 60, 70, 255};
constexpr Colour kGreen{60, 210, 140, 255};
constexpr std::string_view kWheelHints =
    " \u00b7 wheel = up/down \u00b7 shift+wheel = left/right \u00b7 ctrl+wheel = zoom \u00b7 middle-drag = move";
constexpr std::string_view kEmptyLine1 = "Turn on CAPTURE and play your song: the sung pitch shows up here as notes.";
constexpr std::string_view kEmptyLine2 =
    "Then use the tools above: select and drag notes, draw pitch, mute, slice, change volume or listen.";

std::string_view on_off(bool on) { return on ? "ON" : "OFF"; }

// The toolkit's keys go through its key map.
bool key_pressed(ImGuiKey k) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(k), false); }

double steady_seconds() {
  // A steady clock does not jump when the system time is changed. Just the difference between two
  // readings has meaning, which is all publish_lead_words needs.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool edits_on(const EditorState& st) {
  const ctclap::Param* p = param_by_id(st, "pe_on");
  // A missing parameter reads as off; otherwise the switch turns at the middle of its 0 to 1
  // range.
  return p != nullptr && p->plain() >= 0.5;
}

// What the first row asks for, carried out after the roll's notes are known.
struct RowActions {
  bool undo = false, redo = false, all_to_key = false, clear = false;
};

// ---- the tool icons ----

void tool_icon(std::size_t tool, const StoredRect& r, ImU32 c) {
  // The shapes are fixed offsets from the button's centre, so an icon stays centred in a larger
  // button but does not grow with it.
  const float cx = (r.min_x + r.max_x) * 0.5f, cy = (r.min_y + r.max_y) * 0.5f;
  ImDrawList& d = dl();
  switch (tool) {
    case kSelect:
      d.AddTriangleFilled(v2(cx - 5, cy - 7), v2(cx - 5, cy + 6), v2(cx + 5, cy + 2), c);
      break;
    case kDraw:
      d.AddLine(v2(cx - 6, cy + 6), v2(cx + 5, cy - 5), c, 2.5f);
      d.AddTriangleFilled(v2(cx - 7, cy + 7), v2(cx - 6, cy + 3), v2(cx - 3, cy + 6), c);
      break;
    case kErase:
      d.AddRect(v2(cx - 7, cy - 4), v2(cx + 7, cy + 4), c, 2.0f, 0, 1.5f);
      d.AddLine(v2(cx - 1, cy - 4), v2(cx - 1, cy + 4), c, 1.5f);
      break;
    case kMute:
      d.AddRectFilled(v2(cx - 7, cy - 3), v2(cx - 3, cy + 3), c);
      d.AddTriangleFilled(v2(cx - 3, cy - 3), v2(cx + 2, cy - 7), v2(cx + 2, cy + 7), c);
      d.AddTriangleFilled(v2(cx - 3, cy - 3), v2(cx + 2, cy + 7), v2(cx - 3, cy + 3), c);
      d.AddLine(v2(cx + 4, cy - 3), v2(cx + 8, cy + 3), c, 1.5f);
      d.AddLine(v2(cx + 8, cy - 3), v2(cx + 4, cy + 3), c, 1.5f);
      break;
    case kSlice:
      d.AddLine(v2(cx, cy - 8), v2(cx, cy + 8), c, 1.5f);
      d.AddRect(v2(cx - 8, cy - 3), v2(cx - 2, cy + 3), c, 1.0f);
      d.AddRect(v2(cx + 2, cy - 3), v2(cx + 8, cy + 3), c, 1.0f);
      break;
    case kVolume:
      // Four bars stand on one base line, 4 apart, and rise by 3 each: the first is 3 high and the
      // last 12.
      for (int i = 0; i < 4; ++i) {
        const float x = cx - 6 + 4.0f * static_cast<float>(i);
        d.AddRectFilled(v2(x, cy + 6 - 3.0f * static_cast<float>(i + 1)), v2(x + 2.5f, cy + 6), c);
      }
      break;
    case kHand:
      d.AddLine(v2(cx - 7, cy), v2(cx + 7, cy), c, 1.5f);
      d.AddLine(v2(cx, cy - 7), v2(cx, cy + 7), c, 1.5f);
      d.AddTriangleFilled(v2(cx - 8, cy), v2(cx - 5, cy - 3), v2(cx - 5, cy + 3), c);
      d.AddTriangleFilled(v2(cx + 8, cy), v2(cx + 5, cy - 3), v2(cx + 5, cy + 3), c);
      d.AddTriangleFilled(v2(cx, cy - 8), v2(cx - 3, cy - 5), v2(cx + 3, cy - 5), c);
      d.AddTriangleFilled(v2(cx, cy + 8), v2(cx - 3, cy + 5), v2(cx + 3, cy + 5), c);
      break;
    case kZoom:
      d.AddCircle(v2(cx - 2, cy - 2), 5.0f, c, 16, 1.5f);
      d.AddLine(v2(cx + 2, cy + 2), v2(cx + 7, cy + 7), c, 2.0f);
      break;
    // kListen has no case of its own and is drawn here: a small cone with two arcs opening to the
    // right, one radian either side of level.
    default:
      d.AddTriangleFilled(v2(cx - 7, cy - 3), v2(cx - 7, cy + 3), v2(cx - 2, cy), c);
      d.PathArcTo(v2(cx - 2, cy), 5.0f, -1.0f, 1.0f, 8);
      d.PathStroke(c, 0, 1.5f);
      d.PathArcTo(v2(cx - 2, cy), 8.5f, -1.0f, 1.0f, 8);
      d.PathStroke(c, 0, 1.5f);
      break;
  }
}

// A curved arrow over the button, its head down at the left end for undo, the right for redo.
void undo_icon(bool redo, const StoredRect& r, ImU32 c) {
  const float cx = (r.min_x + r.max_x) * 0.5f, cy = (r.min_y + r.max_y) * 0.5f + 2.0f;
  ImDrawList& d = dl();
  // Screen y grows downward, so the angles from pi to two pi trace the upper half of the circle.
  d.PathArcTo(v2(cx, cy), 6.0f, IM_PI, 2.0f * IM_PI, 10);
  d.PathStroke(c, 0, 1.8f);
  const float tip_x = redo ? cx + 6.0f : cx - 6.0f;
  d.AddTriangleFilled(v2(tip_x - 3.5f, cy - 1.0f), v2(tip_x + 3.5f, cy - 1.0f), v2(tip_x, cy + 4.0f), c);
}

// ---- the first row ----

void first_row(const PageCall& c, float x0, float y0, float right, RowActions& act) {
  EditorState& st = c.st;
  PitchEditState& pe = page_state<PitchEditState>(st);
  // Places a cell by its distance from the row's left edge and its width; the row is 26 high
  // throughout.
  const auto at = [&](float x, float w) { return StoredRect{x0 + x, y0, x0 + x + w, y0 + 26.0f}; };

  const bool capturing = capture_on(st);
  const ButtonResponse cap =
      themed_button(ImGui::GetID("pe_capture"), at(0, 86), capturing ? "\u25cf CAPTURING" : "CAPTURE", capturing, kRed);
  if (cap.hovered)
    st.help_line =
        "Capture: press play in your DAW with this on; CT KAVO records the sung pitch (and the vocal itself) at each "
        "song position";
  // The switch goes through set_capture because turning it off also has to store the captured
  // pitch.
  if (cap.clicked) set_capture(st, !capturing);

  const bool on = edits_on(st);
  const ButtonResponse ed = themed_button(ImGui::GetID("pe_edits"), at(90, 78), on ? "EDITS ON" : "EDITS OFF", on,
                                          slot_colour(Slot::accent1));
  // Without the parameter the button is still drawn, reading EDITS OFF, but a click on it changes
  // nothing.
  if (ctclap::Param* p = param_by_id(st, "pe_on")) {
    frame_entries(st).midi_learn_hook(st, *p, ed, ed.rect);
    if (ed.clicked) set_param_normalized(st, c.setter, *p, on ? 0.0f : 1.0f);
  }
  if (ed.hovered) st.help_line = "Edits on/off: compare your pitch and volume edits with the untouched take";

  for (std::size_t i = 0; i < kToolCount; ++i) {
    // Tool cells are 28 wide and start 32 apart: tool 3 begins at 172 + 96 = 268 and ends at 296.
    const StoredRect r = at(172.0f + 32.0f * static_cast<float>(i), 28);
    const ToolRow& tool = pitch_tools()[i];
    ImGui::PushID("petool");
    // The id is made from the name's begin and end pointers, since a string view need not end in a
    // zero byte. The pushed "petool" keeps it apart from other ids on the page.
    const ButtonResponse b =
        register_help(r, fmt::format("Tool {}", tool.name),
                      button_behaviour(ImGui::GetID(tool.name.data(), tool.name.data() + tool.name.size()), r));
    ImGui::PopID();
    const bool chosen = pe.tool == i;
    const ImU32 fill = chosen ? col(Slot::accent2, 90) : b.hovered ? col(Slot::hover) : col(Slot::panels_raised);
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), fill, 4.0f);
    dl().AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), chosen ? col(Slot::accent2) : col(Slot::edges), 4.0f, 0,
                 chosen ? 1.5f : 1.0f);
    Colour ic = slot_colour(Slot::text);
    // Tools not in use are drawn at 80% of the text colour, so a channel of 200 becomes 160.
    if (!chosen)
      ic = Colour{static_cast<std::uint8_t>(ic.r * 0.8f), static_cast<std::uint8_t>(ic.g * 0.8f),
                  static_cast<std::uint8_t>(ic.b * 0.8f), ic.a};
    tool_icon(i, r, imgui_colour(ic));
    if (b.hovered) st.help_line = std::string(tool.help);
    if (b.clicked) pe.tool = static_cast<std::uint8_t>(i);
  }

  const ButtonResponse snap =
      themed_button(ImGui::GetID("pe_snap"), at(460, 48), "SNAP", pe.snap, slot_colour(Slot::accent3));
  if (snap.hovered)
    st.help_line = fmt::format("Snap {}: moved and drawn notes land exactly on semitones", on_off(pe.snap));
  if (snap.clicked) pe.snap = !pe.snap;
  const ButtonResponse follow =
      themed_button(ImGui::GetID("pe_follow"), at(512, 58), "FOLLOW", pe.follow, slot_colour(Slot::accent3));
  if (follow.hovered)
    st.help_line = fmt::format("Follow {}: the view scrolls along with the song while it plays", on_off(pe.follow));
  if (follow.clicked) pe.follow = !pe.follow;
  const ButtonResponse key =
      themed_button(ImGui::GetID("pe_key"), at(574, 74), "ALL TO KEY", false, slot_colour(Slot::highlight));
  if (key.hovered)
    st.help_line =
        "Moves every captured note (or only the selected ones) to the nearest note of your key (keeps vibrato)";
  // Just noted here: the change works on the roll's notes, which pitch_edit_page cuts after this
  // row has been drawn.
  act.all_to_key = key.clicked;

  for (int k = 0; k < 2; ++k) {
    const StoredRect r = at(652.0f + 32.0f * static_cast<float>(k), 28);
    ImGui::PushID("peundo");
    const ButtonResponse b = register_help(r, k == 0 ? "Pitch edit UNDO" : "Pitch edit REDO",
                                           button_behaviour(ImGui::GetID(k == 0 ? "0" : "1"), r));
    ImGui::PopID();
    // Tested against the stack as it is this frame. A button with nothing to step to is dimmed,
    // and its click is dropped below.
    const bool ready = k == 0 ? !pe.undo.empty() : !pe.redo.empty();
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y),
                       b.hovered && ready ? col(Slot::hover) : col(Slot::panels_raised), 4.0f);
    dl().AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::edges), 4.0f, 0, 1.0f);
    undo_icon(k == 1, r, ready ? col(Slot::text) : col(Slot::text_dim, 90));
    if (b.hovered) st.help_line = k == 0 ? "Undo the last change in the pitch editor (ctrl+Z)" : "Redo (ctrl+Y)";
    // The conditional names one of the two flags itself, so the assignment sets undo for the first
    // button and redo for the second.
    if (b.clicked && ready) (k == 0 ? act.undo : act.redo) = true;
  }

  const ButtonResponse fx = themed_button(ImGui::GetID("word_fx_menu"), at(716, 80), "WORD FX", pe.word_fx_open,
                                          slot_colour(Slot::highlight));
  if (fx.hovered)
    st.help_line =
        "Word FX: select one or more words (SELECT tool), then pick an effect that plays only on them: echo throw, "
        "reverb wash, monster, chipmunk, robot, phone, stutter, tape stop or filter";
  if (fx.clicked) pe.word_fx_open = !pe.word_fx_open;

  const ButtonResponse clear = themed_button(ImGui::GetID("pe_clear"), StoredRect{x0 + 800.0f, y0, right, y0 + 26.0f},
                                             "CLEAR", false, slot_colour(Slot::text_dim));
  if (clear.hovered)
    st.help_line =
        "Clear: remove all pitch edits, volumes, mutes, slices, timing moves and Word FX (the captured notes stay)";
  act.clear = clear.clicked;

  // The WORD FX popup below its button.
  if (!pe.word_fx_open) return;
  // The popup is 300 wide and 344 high, begins 4 below the button and reaches 120 to the left of
  // it.
  const StoredRect box{fx.rect.min_x - 120.0f, fx.rect.max_y + 4.0f, fx.rect.min_x + 180.0f, fx.rect.max_y + 348.0f};
  // Two levels of optional tell three outcomes apart: the outer one empty means nothing was picked
  // this frame, the inner one empty means NO EFFECT, and an index names an effect row.
  std::optional<std::optional<std::size_t>> chosen;
  floating_window("##pe-word-fx", box, 0.0f, [&] {
    const float x = box.min_x, y = box.min_y;
    dl().AddRectFilled(v2(box.min_x, box.min_y), v2(box.max_x, box.max_y), col(Slot::panels), 10.0f);
    dl().AddRect(v2(box.min_x, box.min_y), v2(box.max_x, box.max_y), col(Slot::highlight), 10.0f, 0, 1.5f);
    const bool none = pe.selection.empty();
    paint_text(window_painter(), kLeftCentre, word_fx_title(pe.selection.size()), FontId{11.0f},
               slot_colour(none ? Slot::highlight : Slot::text_dim), v2(x + 12.0f, y + 16.0f));
    for (std::size_t i = 0; i < kWordFxCount; ++i) {
      // Rows are 27 high and start 30 apart, the first 30 below the box top. A ninth row would run
      // from 270 to 297, just above the NO EFFECT row at 300.
      const float top = y + 30.0f + 30.0f * static_cast<float>(i);
      const WordFxRow& row = word_fx_rows()[i];
      const ButtonResponse b = rect_button(StoredRect{x + 6.0f, top, x + 288.0f, top + 27.0f}, row.name, false,
                                           slot_colour(Slot::highlight));
      if (b.hovered)
        st.help_line =
            fmt::format("{}: {}. Click again on words that already have it to take it off.", row.name, row.description);
      // Without selected words there is nothing to put an effect on, so the rows still show their
      // help but a click is ignored.
      if (b.clicked && !none) chosen = std::optional<std::size_t>(i);
    }
    const ButtonResponse b = rect_button(StoredRect{x + 6.0f, y + 300.0f, x + 288.0f, y + 327.0f}, "NO EFFECT", false,
                                         slot_colour(Slot::text_dim));
    if (b.clicked && !none) chosen = std::optional<std::size_t>{};
  });
  if (chosen) {
    // The choice is applied once the popup has been drawn, and the popup stays open so another
    // effect can be picked.
    apply_word_fx(st, *chosen);
  } else if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !inside(box, ImGui::GetIO().MousePos) &&
             !inside(fx.rect, ImGui::GetIO().MousePos)) {
    // A press outside closes the popup. The button's own area is left out of that test, because
    // its click already toggles the popup and the two would work against each other.
    pe.word_fx_open = false;
  }
}

// ---- the TIMING button and popup ----

void timing_cell(const PageCall& c, const StoredRect& button) {
  EditorState& st = c.st;
  PitchEditState& pe = page_state<PitchEditState>(st);
  const ButtonResponse b =
      themed_button(ImGui::GetID("timing_menu"), button, "TIMING", pe.timing_open, slot_colour(Slot::accent3));
  if (b.hovered)
    st.help_line =
        "Timing: nudge the selected words, tighten them (or all) to the grid, or line a double up with the lead. "
        "Heard in PREVIEW and the WAV; live playback stays at 0 ms.";
  if (b.clicked) pe.timing_open = !pe.timing_open;
  if (!pe.timing_open) return;

  // Looked up just while the popup is open. One result serves the button's label, its click test
  // and the request, so the three agree within a frame.
  const std::optional<std::vector<double>> lead = lead_word_onsets(st);
  constexpr float kW = 320.0f, kH = 218.0f;
  const StoredRect box{button.min_x - 150.0f, button.max_y + 4.0f, button.min_x - 150.0f + kW,
                       button.max_y + 4.0f + kH};
  // Holds the clicked action until the popup has been drawn; an empty value means no action was
  // picked in this frame.
  std::optional<std::uint8_t> request;
  floating_window("##pe-timing", box, 6.0f, [&] {
    const float x = box.min_x, y = box.min_y;
    dl().AddRectFilled(v2(x, y + 5.0f), v2(box.max_x, box.max_y + 5.0f), IM_COL32(0, 0, 0, 150), 10.0f);
    dl().AddRectFilled(v2(x, y), v2(box.max_x, box.max_y), col(Slot::panels), 10.0f);
    dl().AddRect(v2(x, y), v2(box.max_x, box.max_y), col(Slot::accent3), 10.0f, 0, 1.5f);
    const Painter p = window_painter();
    paint_text(p, kLeftCentre, timing_title(pe.selection.size()), FontId{11.0f}, slot_colour(Slot::text),
               v2(x + 12.0f, y + 14.0f));
    // Grid, strength, apply and nudge buttons share one cell size, 54 by 22, and each row steps by
    // 58, which leaves a gap of 4.
    const auto cell = [&](float left, float top) { return StoredRect{left, top, left + 54.0f, top + 22.0f}; };
    paint_text_str(p, kLeftCentre, "TIGHTEN TO", FontId{9.5f}, slot_colour(Slot::text_dim), v2(x + 12.0f, y + 36.0f));
    for (std::size_t i = 0; i < timing_grids().size(); ++i) {
      const ButtonResponse g = rect_button(cell(x + 84.0f + 58.0f * static_cast<float>(i), y + 26.0f),
                                           timing_grids()[i].name, pe.timing_grid == i, slot_colour(Slot::accent3));
      // The choice is kept as an index into timing_grids and changes no word until APPLY is
      // clicked.
      if (g.clicked) pe.timing_grid = static_cast<std::uint32_t>(i);
    }
    paint_text_str(p, kLeftCentre, "STRENGTH", FontId{9.5f}, slot_colour(Slot::text_dim), v2(x + 12.0f, y + 64.0f));
    for (std::size_t i = 0; i < kTimingStrengths.size(); ++i) {
      const std::uint8_t v = kTimingStrengths[i];
      const ButtonResponse s = rect_button(cell(x + 84.0f + 58.0f * static_cast<float>(i), y + 54.0f),
                                           fmt::format("{}%", v), pe.timing_strength == v, slot_colour(Slot::accent3));
      if (s.hovered)
        st.help_line = "How far each word moves toward the grid: 50% keeps some feel, 100% lands exactly on it.";
      if (s.clicked) pe.timing_strength = v;
    }
    const ButtonResponse apply = rect_button(cell(x + 258.0f, y + 54.0f), "APPLY", false, slot_colour(Slot::accent3));
    if (apply.hovered)
      st.help_line = "Tighten: move the words' starts toward the grid (it measures where each word really starts).";
    if (apply.clicked) request = kTighten;
    paint_text_str(p, kLeftCentre, "NUDGE", FontId{9.5f}, slot_colour(Slot::text_dim), v2(x + 12.0f, y + 98.0f));
    for (std::size_t k = 0; k < timing_nudges().size(); ++k) {
      const ButtonResponse n =
          rect_button(cell(x + 84.0f + 58.0f * static_cast<float>(k), y + 88.0f),
                      fmt::format("{} ms", timing_nudges()[k].label), false, slot_colour(Slot::accent3));
      if (n.hovered)
        st.help_line = "Nudge: move the selected words earlier (\u25c0) or later (\u25b6) by a few milliseconds.";
      // Nudge requests take consecutive codes from kNudge upward, so the code carries which nudge
      // was clicked: the third button sends kNudge + 2.
      if (n.clicked) request = static_cast<std::uint8_t>(kNudge + k);
    }
    const ButtonResponse align =
        rect_button(StoredRect{x + 8.0f, y + 122.0f, x + kW - 8.0f, y + 148.0f},
                    lead ? "ALIGN TO LEAD (VOCAL BUS)" : "ALIGN TO LEAD \u00b7 no lead take shared yet", false,
                    slot_colour(Slot::accent3));
    if (align.hovered)
      st.help_line =
          "Align to lead: moves each word of this take onto the lead's matching word (within 80 ms). Set your lead's "
          "CT KAVO to LEAD on the VOCAL BUS and capture it first.";
    // The button is drawn without a lead as well, but its click asks for nothing until there are
    // onsets to align to.
    if (align.clicked && lead) request = kAlign;
    const ButtonResponse reset = rect_button(StoredRect{x + 8.0f, y + 154.0f, x + kW - 8.0f, y + 178.0f},
                                             "RESET TIMING", false, slot_colour(Slot::accent3));
    if (reset.clicked) request = kResetTiming;
    paint_text_str(p, kLeftCentre, "Heard in PREVIEW and the WAV. Live stays at 0 ms.", FontId{9.0f},
                   slot_colour(Slot::text_dim), v2(x + 12.0f, y + 196.0f));
  });
  if (request) {
    // The lead's onsets fetched above are passed along, so the request works on the same list the
    // button's label was chosen by.
    timing_request(st, *request, lead);
  } else if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !inside(box, ImGui::GetIO().MousePos) &&
             !inside(button, ImGui::GetIO().MousePos)) {
    pe.timing_open = false;
  }
}

// ---- the roll's drawing ----

void draw_grid(const RollFrame& f, const dsp::NoteMask& scale, float names_x, float top) {
  const PitchView& v = f.view;
  const RollBox& b = f.box;
  // Height of one semitone on the screen: a box 480 high showing 24 semitones gives bands of 20.
  // The lower limit keeps a collapsed view from dividing by zero.
  const float band = b.h() / std::max(v.hi() - v.lo(), 1e-3f);
  const Painter p = window_painter();
  // Rounding outward at both ends takes in the bands that are partly cut off at the top and
  // bottom.
  for (int n = static_cast<int>(std::floor(v.lo())); n <= static_cast<int>(std::ceil(v.hi())); ++n) {
    const float y = y_of_pitch(b, v, static_cast<float>(n));
    // The remainder of a negative number is negative in C++, so 12 is added before the second
    // remainder: -1 becomes 11. A zero in the mask marks a note that belongs to the key.
    const bool in_key = scale[static_cast<std::size_t>(((n % 12) + 12) % 12)] == 0;
    // Each band is cut to the box, and one that lies wholly outside ends up with no height and is
    // skipped.
    const float y0 = std::max(y - band * 0.5f, b.t), y1 = std::min(y + band * 0.5f, b.b);
    if (y1 <= y0) continue;
    if (in_key) dl().AddRectFilled(v2(b.l, y0), v2(b.r, y1), col(Slot::accent1, 10));
    if (y + band * 0.5f <= b.b) dl().AddLine(v2(b.l, y1), v2(b.r, y1), col(Slot::edges, 40), 1.0f);
    // Names appear just when bands are more than 9 high, so neighbouring names do not run
    // together, and when the text fits 5 above and below its line.
    if (band > 9.0f && y - 5.0f >= top && y + 5.0f <= b.b)
      paint_text(p, kLeftCentre, note_name(n), FontId{9.0f}, slot_colour(in_key ? Slot::text : Slot::text_dim),
                 v2(names_x + 4.0f, y));
  }
  // Views of up to 64 beats get a line for each beat; wider ones get a line every 4 beats.
  const float step = v.span <= 64.0f ? 1.0f : 4.0f;
  // Starts on the grid line at or before the left edge. With a left edge of 5.5 and a step of 1 it
  // begins at 5, which is skipped, and the first line drawn is beat 6.
  for (float beat = std::floor(v.left / step) * step; beat <= v.left + v.span; beat += step) {
    if (beat < v.left) continue;
    const float x = x_of_beat(b, v, beat);
    // Beats here are whole numbers, so comparing the remainder with zero is exact. Bars are 4
    // beats long and counted from 1: beat 8 is labelled 3.
    const bool bar = std::fmod(beat, 4.0f) == 0.0f;
    dl().AddLine(v2(x, b.t), v2(x, b.b), col(Slot::edges, bar ? 120 : 45), 1.0f);
    if (bar)
      paint_text(p, kLeftCentre, fmt::format("{}", static_cast<int>(beat / 4.0f) + 1), FontId{9.0f},
                 slot_colour(Slot::text_dim), v2(x + 3.0f, b.t + 8.0f));
  }
}

void draw_notes(const RollFrame& f, const PitchEditState& pe) {
  const Painter p = window_painter();
  for (const FrameNote& n : f.notes) {
    const StoredRect r = note_rect(f, n);
    // Offsets that average out to within 0.01 of zero leave the note in its unedited colour.
    const bool edited = n.has_edit && std::fabs(n.mean_edit) > 0.01f;
    const Slot fill = edited ? Slot::accent2 : Slot::accent1;
    std::uint8_t alpha = 90;
    if (n.muted) {
      alpha = 25;
    } else if (std::isfinite(n.gain)) {
      // Louder notes are drawn more solid, by 4 steps of opacity per dB from 90: +5 dB gives 110,
      // while -20 dB would give 10 and is held at 40.
      alpha = static_cast<std::uint8_t>(std::clamp(90.0f + 4.0f * n.gain, 40.0f, 200.0f));
    }
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(fill, alpha), 5.0f);
    // A note is known by its first slot throughout the selection, the same key word_onsets filters
    // by.
    if (is_selected(pe, n.n.first)) {
      dl().AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::text), 5.0f, 0, 2.5f);
    } else {
      dl().AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), n.muted ? col(fill, 110) : col(fill), 5.0f, 0, 1.0f);
    }
    if (n.muted) {
      dl().PushClipRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), true);
      // The slanted lines run one note height to the right as they rise, so the first starts that
      // far left of the note to cover its upper left corner. The clip cuts off what sticks out.
      for (float x = r.min_x - r.height(); x < r.max_x; x += 6.0f)
        dl().AddLine(v2(x, r.max_y), v2(x + r.height(), r.min_y), col(Slot::text_dim, 120), 1.0f);
      dl().PopClipRect();
      if (r.width() > 12.0f)
        paint_text_str(p, kCentreCentre, "M", FontId{9.0f}, slot_colour(Slot::text),
                       v2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
    } else if (std::isfinite(n.gain) && std::fabs(n.gain) > 0.05f && r.width() > 34.0f) {
      paint_text(p, kLeftCentre, fmt::format("{:+.1f}", n.gain), FontId{8.5f}, slot_colour(Slot::text),
                 v2(r.min_x + 4.0f, (r.min_y + r.max_y) * 0.5f));
    }
    // The same half millisecond below which apply_word_shifts drops a move. The faint outline
    // shows where the note was sung, and 0.02 s is labelled +20 ms.
    if (std::fabs(n.move_s) >= 0.0005f) {
      const StoredRect home = note_home_rect(f, n);
      dl().AddRect(v2(home.min_x, home.min_y), v2(home.max_x, home.max_y), col(Slot::accent2, 90), 5.0f, 0, 1.0f);
      paint_text(p, kLeftCentre, fmt::format("{:+.0f} ms", n.move_s * 1000.0f), FontId{8.0f}, slot_colour(Slot::text),
                 v2(r.min_x, r.min_y - 5.0f));
    }
    if (n.fx != 0) {
      const std::string label = word_fx_label(n.fx);
      // The tag's width is estimated at 6.2 per byte of the label plus 10 for margins, so 4
      // letters need 34.8. It also spans the note's width up to 40.
      const float w = std::max(static_cast<float>(label.size()) * 6.2f + 10.0f, std::min(r.width(), 40.0f));
      dl().AddRectFilled(v2(r.min_x, r.min_y - 15.0f), v2(r.min_x + w, r.min_y - 2.0f), col(Slot::highlight, 200),
                         4.0f);
      paint_text(p, kLeftCentre, label, FontId{9.0f}, slot_colour(Slot::background_bottom),
                 v2(r.min_x + 5.0f, r.min_y - 8.5f));
    }
  }
}

void draw_lines(const analysis::SharedAnalysis& a, const RollFrame& f, std::uint32_t first, std::uint32_t last) {
  // The two lists grow together, one point each per voiced slot, so the size test on one holds for
  // both.
  std::vector<ImVec2> sung, edited;
  const auto flush = [&] {
    // A run of a single slot has no line to draw and is dropped.
    if (sung.size() >= 2) {
      dl().AddPolyline(sung.data(), static_cast<int>(sung.size()), col(Slot::text, 90), 0, 1.0f);
      dl().AddPolyline(edited.data(), static_cast<int>(edited.size()), col(Slot::accent2), 0, 2.0f);
    }
    sung.clear();
    edited.clear();
  };
  float previous = 0.0f;
  for (std::uint32_t s = first; s <= last && s < kPitchSlots; ++s) {
    const float p = a.take_pitch[s].load(kRelaxed);
    // A silent slot ends the run, and so does a jump of more than 4 semitones, which would
    // otherwise draw a steep stroke between two notes: 60 to 65 breaks the line, 60 to 63 does
    // not. The negated test also catches NaN.
    if (!(p > 0.0f) || (!sung.empty() && std::fabs(p - previous) > 4.0f)) flush();
    if (p > 0.0f) {
      const float e = a.take_pitch_offset[s].load(kRelaxed);
      // Sixteen slots make one beat, so slot 40 lies at beat 2.5.
      const float x = x_of_beat(f.box, f.view, s / 16.0);
      sung.push_back(v2(x, y_of_pitch(f.box, f.view, p)));
      edited.push_back(v2(x, y_of_pitch(f.box, f.view, p + (std::isfinite(e) ? e : 0.0f))));
      previous = p;
    }
  }
  // A run that reaches the last visible slot meets no break, so it is drawn here.
  flush();
}

void draw_playhead(const RollFrame& f, float beat, Colour c) {
  const float x = x_of_beat(f.box, f.view, beat);
  if (x >= f.box.l && x <= f.box.r) dl().AddLine(v2(x, f.box.t), v2(x, f.box.b), imgui_colour(c), 2.0f);
}

// ---- the roll's pointer and keys ----

float preview_beat(const EditorState& st, const analysis::SharedAnalysis& a) {
  const TakeView t = take_view(a);
  // The preview position is in samples. At 48000 and tempo 120, position 96000 is 2 seconds, which
  // is beat 4. The division is done in double so that long positions keep their precision.
  return static_cast<float>(static_cast<double>(st.shared->published.preview_position.load(kRelaxed)) /
                            at_least_one(t.rate) * at_least_one(t.tempo) / 60.0);
}

void persist(EditorState& st, PitchLists& changed) {
  store_pitch_lists(st, changed);
  // Emptied after storing, so the same change is not written a second time.
  changed = {};
}

void end_drag(EditorState& st, PitchEditState& pe, PitchLists& changed) {
  // Empty after a plain click, whose changes roll_input has flagged already; then just the gesture
  // state is reset.
  if (pe.drag_tool) {
    switch (*pe.drag_tool) {
      case kSelect:
        // The select tool changes offsets just when it was moving notes; a selection box leaves
        // the stored lists alone. This reads move_drag, so it must run before the resets below.
        changed.edits = changed.edits || pe.move_drag.has_value();
        break;
      case kDraw:
        changed.edits = true;
        break;
      case kErase:
        changed.edits = changed.gains = true;
        break;
      case kMute:
      case kVolume:
        changed.gains = true;
        break;
      default:
        break;
    }
  }
  (void)st;
  pe.move_drag.reset();
  pe.gain_drag.reset();
  pe.box.reset();
  pe.pan.reset();
  pe.drag_tool.reset();
  // Frees the roll for the next press; until then roll_input ignores other buttons.
  pe.roll_button = -1;
}

void roll_input(const PageCall& c, const RollFrame& f, const PitchFit& fit, PitchLists& changed) {
  // The steps below follow a gesture's life: press, start of a drag, each frame of the drag, or a
  // click, then the release. Their order matters, because a drag that starts in this frame is also
  // carried out in it, and end_drag clears the state the others test.
  EditorState& st = c.st;
  PitchEditState& pe = page_state<PitchEditState>(st);
  const ImGuiIO& io = ImGui::GetIO();
  const StoredRect roll{f.box.l, f.box.t, f.box.r, f.box.b};
  const ImGuiID id = ImGui::GetID("peroll");
  ButtonResponse r;
  // When the toolkit rejects the item, the response stays at its defaults, so nothing counts as
  // hovered and no new gesture begins.
  if (ImGui::ItemAdd(ImRect(v2(roll.min_x, roll.min_y), v2(roll.max_x, roll.max_y)), id)) {
    ImGui::ButtonBehavior(ImRect(v2(roll.min_x, roll.min_y), v2(roll.max_x, roll.max_y)), id, &r.hovered, &r.held,
                          ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonMiddle |
                              ImGuiButtonFlags_MouseButtonRight | ImGuiButtonFlags_PressedOnClick);
  }
  const ImVec2 m = io.MousePos;
  const bool over = r.hovered && inside(roll, m);

  if (over && !pe.gain_drag)
    st.help_line = fmt::format("{}{}", pitch_tools()[std::min<std::size_t>(pe.tool, kToolCount - 1)].help, kWheelHints);

  // The wheel.
  if (over) {
    WheelInput w{.dx = io.MouseWheelH * kWheelPointsPerLine,
                 .dy = io.MouseWheel * kWheelPointsPerLine,
                 .ctrl = io.KeyCtrl || io.KeySuper,
                 .alt = io.KeyAlt,
                 .shift = io.KeyShift,
                 .pointer_beat = beat_at(f.box, f.view, m.x)};
    wheel_view(pe, fit, w);
  }

  // A gesture begins with a press on the roll.
  for (int b : {0, 2, 1}) {
    // The first button pressed owns the gesture until it is released. If several go down in one
    // frame, left wins over middle and middle over right.
    if (pe.roll_button < 0 && over && ImGui::IsMouseClicked(b)) pe.roll_button = b;
  }
  const int btn = pe.roll_button;
  const bool down = btn >= 0 && ImGui::IsMouseDown(btn);
  // The point where the button went down. The index is tested first, since -1 would read outside
  // the toolkit's array.
  const ImVec2 grab = btn >= 0 ? io.MouseClickedPos[btn] : m;
  const std::uint8_t tool = std::min<std::uint8_t>(pe.tool, kToolCount - 1);

  // The toolkit reports a drag just after the pointer has passed its threshold, so a slight
  // tremble during a press still ends as a click.
  if (btn >= 0 && down && !pe.drag_tool && ImGui::IsMouseDragging(btn)) {
    // The drag starts: from the point where the button went down.
    if (btn == 2 || (btn == 0 && tool == kHand)) {
      take_over_view(pe, fit);
      // Keeps the pointer and the view as they were at the start. Each later frame moves the view
      // by the whole distance from here, so rounding does not build up.
      pe.pan = PitchPan{grab.x, grab.y, pe.view_left, pe.pitch_fixed ? pe.pitch_centre : fit.centre};
      pe.drag_tool = kHand;
    } else if (btn == 0) {
      pe.drag_tool = tool;
      switch (tool) {
        case kSelect:
          select_drag_start(st, f, grab.x, grab.y, io.KeyShift);
          break;
        case kDraw:
        case kErase:
          // One undo step is taken before the first slot changes, so the whole stroke is undone at
          // once.
          push_pitch_undo(st);
          break;
        case kMute:
          // A drag that starts over empty space changes nothing yet, so it adds no undo step here.
          if (note_at_point(f, m.x, m.y)) push_pitch_undo(st);
          break;
        case kVolume:
          volume_drag_start(st, f, grab.x, grab.y);
          break;
        default:
          break;
      }
    }
  }

  if (btn >= 0 && down && pe.drag_tool) {
    if (pe.pan) {
      pan_view(pe, fit, *pe.pan, m.x - pe.pan->x, m.y - pe.pan->y, f.box.w(), f.box.h());
    } else {
      switch (*pe.drag_tool) {
        case kSelect:
          // Just the pointer's height is passed on: dragging selected notes changes their pitch,
          // and their timing is moved from the TIMING popup.
          if (pe.move_drag) move_drag_to(st, f, m.y);
          if (pe.box) {
            box_to(pe, f, m.x, m.y);
            // The box may be pulled in any direction from its first corner, so the corners are
            // sorted before drawing.
            const StoredRect b{std::min(pe.box->first, m.x), std::min(pe.box->second, m.y),
                               std::max(pe.box->first, m.x), std::max(pe.box->second, m.y)};
            dl().AddRectFilled(v2(b.min_x, b.min_y), v2(b.max_x, b.max_y), col(Slot::accent1, 25));
            dl().AddRect(v2(b.min_x, b.min_y), v2(b.max_x, b.max_y), col(Slot::accent1), 0.0f, 0, 1.0f);
          }
          break;
        case kDraw:
          draw_at(st, f, m.x, m.y, pe.snap);
          break;
        case kErase:
          erase_at(st, slot_at(f.box, f.view, m.x));
          break;
        case kMute:
          mute_drag_over(st, f, m.x, m.y);
          break;
        case kVolume:
          // Replaces the tool's help text with the volume being set while the drag runs.
          if (pe.gain_drag) st.help_line = fmt::format("note volume {:+.1f} dB", volume_drag_to(st, m.y, io.KeyShift));
          break;
        default:
          break;
      }
    }
  }

  // A click: the button went up without a drag.
  if (btn >= 0 && !down && !pe.drag_tool) {
    // The pointer must still be over the roll at release, so a press can be given up by moving off
    // it.
    if (btn == 0 && inside(roll, m)) {
      switch (tool) {
        case kSelect:
          select_click(pe, f, m.x, m.y, io.KeyShift);
          break;
        case kDraw:
          // A click places a single point with the same call a drag repeats each frame; the flag
          // makes sure the offsets are stored.
          draw_at(st, f, m.x, m.y, pe.snap);
          changed.edits = true;
          break;
        case kErase:
          erase_at(st, slot_at(f.box, f.view, m.x));
          changed.edits = changed.gains = true;
          break;
        case kMute: {
          // The helper reports which lists it changed, so a click that hits no note need not cause
          // a store.
          const PitchLists l = mute_click(st, f, m.x, m.y);
          changed.gains = changed.gains || l.gains;
          break;
        }
        case kSlice: {
          const PitchLists l = slice_click(st, f, m.x, m.y);
          changed.cuts = changed.cuts || l.cuts;
          break;
        }
        case kZoom:
          zoom_in_at(pe, fit, beat_at(f.box, f.view, m.x), pitch_at(f.box, f.view, m.y));
          break;
        case kListen:
          if (const auto i = note_at_point(f, m.x, m.y)) {
            const take::TakeNote& n = f.notes[*i].n;
            // The last slot belongs to the note, so playback runs to the start of the one after
            // it: slots 32 to 47 play from beat 2 to beat 3.
            play_edited_take(st, static_cast<float>(n.first) / 16.0f, static_cast<float>(n.last + 1) / 16.0f);
          }
          break;
        default:
          break;
      }
    } else if (btn == 1 && tool == kZoom && inside(roll, m)) {
      // The right button starts no drag tool above, so its release arrives here even if the
      // pointer has moved.
      zoom_out(pe, fit);
    }
  }
  if (over && tool == kVolume && ImGui::IsMouseDoubleClicked(0)) {
    // The second press of a double click sets the note's volume back; the flag is joined with
    // those of the clicks around it.
    const PitchLists l = volume_reset(st, f, m.x, m.y);
    changed.gains = changed.gains || l.gains;
  }
  // Comes after the click and drag steps because both read the gesture state that this clears.
  if (btn >= 0 && !down) end_drag(st, pe, changed);

  // Keys over the roll.
  if (over) {
    if (key_pressed(ImGuiKey_Delete) || key_pressed(ImGuiKey_Backspace)) {
      // Needs the pointer over the roll, so the delete keys have no effect on notes while it is
      // elsewhere on the page.
      const PitchLists l = delete_selected(st, f);
      changed.edits = changed.edits || l.edits;
      changed.gains = changed.gains || l.gains;
    }
    const bool command = io.KeyCtrl || io.KeySuper;
    // pitch_undo_redo stores the lists itself, so no flag is set. Shift is tested to keep this key
    // from stepping back when ctrl+shift+Z asks for redo.
    if (command && key_pressed(ImGuiKey_Z) && !io.KeyShift) pitch_undo_redo(st, false);
    if (command && (key_pressed(ImGuiKey_Y) || (key_pressed(ImGuiKey_Z) && io.KeyShift))) pitch_undo_redo(st, true);
  }
}

// ---- the scroll bars and the note names ----

void scroll_bars(EditorState& st, const analysis::SharedAnalysis& a, const RollFrame& f, const StoredRect& hbar,
                 const StoredRect& vbar, const PitchFit& fit) {
  PitchEditState& pe = page_state<PitchEditState>(st);
  const ImGuiIO& io = ImGui::GetIO();
  const float song = song_beats(a, pe);
  {
    const ButtonResponse b = button_behaviour(ImGui::GetID("pe_hbar"), hbar);
    const BarThumb t = hbar_thumb(hbar.width(), song, pe);
    const float tx = hbar.min_x + t.start;
    // True just in the frame of the press; later frames of the same hold go to the drag branch.
    if (b.held && ImGui::IsMouseClicked(0)) {
      const bool on_thumb = io.MousePos.x >= tx && io.MousePos.x <= tx + t.size;
      // A press beside the thumb moves the view first, and the drag then starts from the new
      // position, so one press can jump and go on dragging.
      if (!on_thumb) pe.view_left = hbar_press_left(io.MousePos.x - hbar.min_x, hbar.width(), song, pe);
      pe.hbar_drag = PitchBarDrag{io.MousePos.x, pe.view_left};
      // Following is switched off, since the playhead would otherwise pull the view back while the
      // song plays.
      pe.follow = false;
    } else if (b.held && pe.hbar_drag) {
      pe.view_left = hbar_drag_left(*pe.hbar_drag, io.MousePos.x - pe.hbar_drag->anchor, hbar.width(), song, pe);
    }
    if (!b.held) pe.hbar_drag.reset();
    if (b.hovered) st.help_line = "Drag to move through the song (or shift + mouse wheel over the notes)";
    // Worked out again because the view may just have moved; the thumb is drawn where it is now
    // and not where it was at the start of the frame.
    const BarThumb now = hbar_thumb(hbar.width(), song, pe);
    dl().AddRectFilled(v2(hbar.min_x, hbar.min_y), v2(hbar.max_x, hbar.max_y), col(Slot::meter_track), 4.0f);
    dl().AddRectFilled(v2(hbar.min_x + now.start, hbar.min_y), v2(hbar.min_x + now.start + now.size, hbar.max_y),
                       b.hovered || b.held ? col(Slot::accent1) : col(Slot::accent1, 140), 4.0f);
  }
  {
    const ButtonResponse b = button_behaviour(ImGui::GetID("pe_vbar"), vbar);
    if (b.held && ImGui::IsMouseClicked(0)) {
      take_over_view(pe, fit);
      // The centre is read after take_over_view, and the fitted centre stands in when the page has
      // no fixed one.
      pe.vbar_drag = PitchBarDrag{io.MousePos.y, pe.pitch_fixed ? pe.pitch_centre : fit.centre};
    } else if (b.held && pe.vbar_drag) {
      take_over_view(pe, fit);
      // The frame's view was made before this drag step, so its half height is taken afresh from
      // the page state before the distance is converted.
      PitchView v = f.view;
      v.half = pe.pitch_half;
      pe.pitch_centre = vbar_drag_centre(*pe.vbar_drag, io.MousePos.y - pe.vbar_drag->anchor, vbar.height(), v);
      // Keeps the chosen height from being replaced by the fit to the sung notes; a double click
      // on the note names lifts it again.
      pe.pitch_fixed = true;
    }
    if (!b.held) pe.vbar_drag.reset();
    if (b.hovered) st.help_line = "Drag to move up and down through the notes (or the mouse wheel over the notes)";
    // Drawn from this frame's view, so a drag shows in this thumb from the next frame on.
    const BarThumb t = vbar_thumb(vbar.height(), f.view);
    dl().AddRectFilled(v2(vbar.min_x, vbar.min_y), v2(vbar.max_x, vbar.max_y), col(Slot::meter_track), 4.0f);
    dl().AddRectFilled(v2(vbar.min_x, vbar.min_y + t.start), v2(vbar.max_x, vbar.min_y + t.start + t.size),
                       b.hovered || b.held ? col(Slot::accent2) : col(Slot::accent2, 140), 4.0f);
  }
}

}  // namespace

void pitch_edit_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& area = c.rect;
  // The negated comparison also turns away a size that is NaN. Past this line the record is known
  // to exist, which the rest of the page relies on.
  if (!(area.width() > 0.0f && area.height() > 0.0f) || !st.shared || !st.shared->analysis) return;
  PitchEditState& pe = page_state<PitchEditState>(st);
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  const float x0 = area.min_x, y0 = area.min_y, right = area.max_x, bottom = area.max_y;
  ImGui::PushID("pitch_edit");

  // Called each frame; the function itself decides whether this instance is a lead and whether
  // anything is due.
  publish_lead_words(st, steady_seconds());

  RowActions act;
  first_row(c, x0, y0, right, act);

  // Done before the visible slots are worked out, so the notes and the grid of this frame already
  // use the scrolled view.
  if (pe.follow && a.playing.load(kRelaxed) != 0) follow_playhead(pe, a.playhead.load(kRelaxed));

  // The second row: the take strip, then TIMING.
  take_page(st, StoredRect{x0, y0 + 31.0f, right - 76.0f, y0 + 57.0f});
  timing_cell(c, StoredRect{right - 70.0f, y0 + 31.0f, right, y0 + 57.0f});

  // The roll.
  const StoredRect bg{x0, y0 + 64.0f, right, bottom - 18.0f};
  dl().AddRectFilled(v2(bg.min_x, bg.min_y), v2(bg.max_x, bg.max_y), col(Slot::screens), 8.0f);
  const StoredRect keys{x0, bg.min_y, x0 + 34.0f, bg.max_y - 12.0f};
  const StoredRect hbar{x0 + 34.0f, bg.max_y - 10.0f, right - 12.0f, bg.max_y};
  const StoredRect vbar{right - 10.0f, bg.min_y, right, bg.max_y - 12.0f};

  // The order is fixed by what each step needs: the visible slots decide which notes the pitch is
  // fitted to, and the fit decides the view where none has been set by hand.
  const auto [first, last] = visible_slots(pe);
  const PitchFit fit = fitted_pitch(a, first, last);
  RollFrame f;
  f.box = RollBox{x0 + 34.0f, bg.min_y, right - 12.0f, bg.max_y - 12.0f};
  f.view = current_view(pe, fit);
  // Held to at least 1 like the other uses of the tempo, so code that divides by it does not meet
  // zero.
  f.tempo = at_least_one(a.take_tempo.load(kRelaxed));
  const dsp::NoteMask scale = settings::scale_notes(*st.params);

  // The grid's clip takes in the column of note names on the left; the notes get a narrower one
  // below so that they do not cover the names.
  dl().PushClipRect(v2(keys.min_x, f.box.t), v2(f.box.r, f.box.b), true);
  draw_grid(f, scale, x0, f.box.t);
  dl().PopClipRect();

  const auto shifts = read_word_shifts(st);
  f.notes = frame_notes(a, first, last, shifts);
  dl().PushClipRect(v2(f.box.l, f.box.t), v2(f.box.r, f.box.b), true);
  draw_notes(f, pe);
  // Slice marks are drawn from the array itself, so a cut shows even where no note was found.
  for (std::uint32_t s = first; s <= last && s < kPitchSlots; ++s) {
    if (a.take_breaks[s].load(kRelaxed) == 0) continue;
    const float x = x_of_beat(f.box, f.view, s / 16.0);
    dl().AddLine(v2(x, f.box.t), v2(x, f.box.b), col(Slot::highlight, 90), 1.0f);
    dl().AddCircleFilled(v2(x, f.box.t + 3.0f), 2.5f, col(Slot::highlight, 90));
  }
  draw_lines(a, f, first, last);
  if (a.playing.load(kRelaxed) != 0) draw_playhead(f, a.playhead.load(kRelaxed), kRed);
  if (st.shared->published.preview_playing.load(kRelaxed) != 0) {
    const float beat = preview_beat(st, a);
    // The view of this frame is settled by now, so following the preview takes effect in the next
    // one.
    if (pe.follow) follow_playhead(pe, beat);
    draw_playhead(f, beat, kGreen);
  }
  dl().PopClipRect();
  if (f.notes.empty()) {
    const float cx = (f.box.l + f.box.r) * 0.5f, cy = (f.box.t + f.box.b) * 0.5f;
    const Painter p = window_painter();
    paint_text_shrunk_str(p, kCentreCentre, kEmptyLine1, FontId{12.5f}, slot_colour(Slot::text_dim), v2(cx, cy - 9.0f),
                          f.box.w() - 16.0f);
    paint_text_shrunk_str(p, kCentreCentre, kEmptyLine2, FontId{12.5f}, slot_colour(Slot::text_dim), v2(cx, cy + 9.0f),
                          f.box.w() - 16.0f);
  }

  scroll_bars(st, a, f, hbar, vbar, fit);
  {
    // The names are a button of their own beside the roll, so a double click here does not reach
    // the tools.
    const ButtonResponse k = button_behaviour(ImGui::GetID("pe_keys"), keys);
    if (k.hovered) {
      st.help_line = "Double-click the note names to fit the view to the sung notes again";
      if (ImGui::IsMouseDoubleClicked(0)) pe.pitch_fixed = false;
    }
  }

  PitchLists changed;
  // Input comes after drawing and uses the frame that was drawn, so an edit made here becomes
  // visible in the next frame.
  roll_input(c, f, fit, changed);
  // The row's actions run after the roll's input, each touching the arrays in turn, and the flags
  // gathered from all of them are stored together below.
  if (act.undo) pitch_undo_redo(st, false);
  if (act.redo) pitch_undo_redo(st, true);
  if (act.all_to_key) {
    // Gets the key mask the grid was shaded with, so notes move to the notes the user sees marked.
    const PitchLists l = all_to_key(st, f, scale);
    changed.edits = changed.edits || l.edits;
  }
  if (act.clear) {
    const PitchLists l = clear_pitch_edits(st);
    changed = {changed.edits || l.edits, changed.gains || l.gains, changed.cuts || l.cuts, changed.fx};
  }
  // The one place where the page writes the flagged lists; a drag sets its flags on release, so
  // its many slot changes cost a single store.
  if (changed.any()) persist(st, changed);

  paint_text(window_painter(), kLeftCentre,
             pitch_status(pe, f.notes.size(), edits_on(st), page_state<TakeStripState>(st).status), FontId{10.0f},
             slot_colour(Slot::text_dim), v2(x0 + 4.0f, bg.max_y + 10.0f));
  // The page was painted at absolute positions, so the layout knows nothing of its size; the
  // cursor is set back and an empty item of the full area claims the space.
  ImGui::SetCursorScreenPos(v2(x0, y0));
  ImGui::Dummy(v2(area.width(), area.height()));
  ImGui::PopID();
}

}  // namespace kavo::editor
