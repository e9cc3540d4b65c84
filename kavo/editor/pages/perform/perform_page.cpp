/*
 * Draws the PERFORM page afresh on each call and handles the mouse in the same pass: the morph
 * pad, glide and motion controls on the left, the eight effect pads with either the pad editor or
 * the kit pickers on the right. perform_page works out the layout and hands the edges to one
 * helper per block. Parameters are read by id from EditorState and changes go out through the
 * setter, while drags, recorded points and open lists live in PerformPageState between frames.
 * Helpers mostly paint from the state they read first, so many clicks show on the next frame. Held
 * pads and drags must be let go before the page closes or hides.
 */
#include "kavo/editor/pages/perform/perform_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/help_source.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/perform/perform_rules.h"
#include "kavo/editor/pages/perform/perform_state.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {
namespace {

using namespace perform;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// For the presets list, which paints its own panel and border, so ImGui's decoration and
// background are off. Its place is worked out again on each frame, so nothing about it is written
// to the saved settings.
constexpr ImGuiWindowFlags kFloating = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;

constexpr std::string_view kModeHelp =
    "HOLD = a pad plays while you hold the mouse down. LATCH = click a pad to switch it on, click again to switch "
    "it off.";
constexpr std::string_view kEditHelp =
    "Edit the pads: click a pad to choose its effect (any effect in CT KAVO), set its knobs, name and color, and "
    "save or load whole pad sets.";
constexpr std::string_view kKitHelp =
    "KIT: load a whole board of 8 pads at once. Click the name for the list, or step with the arrows. MIDI MAP "
    "links each pad to a pad on your controller.";
constexpr std::string_view kPresetsHelp =
    "Motion presets: ready-made movements for the morph dot (orbits, swells between scenes, random drift).";
constexpr std::string_view kRecordHelp =
    "Record your own motion: click, then drag one loop on the pad and let go. The dot then loops along your path "
    "(MOTION: Your Path) at the motion rate.";
// Indexed by the pad's place in the grid, from 0, while the ids count from 1: grid index 2 is
// "pad3".
constexpr std::array<ParamRef, 8> kPadRefs{"pad1", "pad2", "pad3", "pad4", "pad5", "pad6", "pad7", "pad8"};

// A missing parameter reads as off; otherwise a plain value of 0.5 or more is on.
bool switch_is_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() >= 0.5;
}

// A missing parameter reads as 0.0, so callers need no null check. For the morph dot that means
// the top left corner, and for the motion shape it means no motion.
double plain(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? p->plain() : 0.0;
}

std::string morph_help() { return std::string(help_text("Morph On").value_or("")); }

// Maps a 0..1 position to the screen, keeping 10 points clear along each side so that the dot's
// body stays inside the pad. With S 220, u 0.5 lands at L + 110 and u 1 at L + 210. At S 20 or
// less the span is zero or negative and points would collapse or mirror, so path drawing checks
// for that first.
ImVec2 to_screen(float L, float P, float S, float u, float v) {
  return vec(L + 10.0f + u * (S - 20.0f), P + 10.0f + v * (S - 20.0f));
}

// ---- the left column ----

void morph_header(const PageCall& c, float L, float T, float S) {
  EditorState& st = c.st;
  const Painter p = window_painter();
  paint_text_str(p, kLeftCentre, "MORPH", FontId{13.0f}, slot_colour(Slot::accent1), vec(L, T + 10.0f));
  // Read before the click is handled: the button, its colour and the hover card agree within a
  // frame, and a toggle shows on the next one.
  const bool on = switch_is_on(st, "mphon");
  const ButtonResponse b =
      rect_button({L + 70.0f, T, L + 140.0f, T + 22.0f}, on ? "ON" : "OFF", on, slot_colour(Slot::accent1));
  if (b.hovered) {
    st.help_line = morph_help();
    st.help_card = HoverCard{"Morph", on ? "ON" : "OFF", st.help_line, "click = on / off \u00b7 drag the dot"};
  }
  if (b.clicked) toggle_morph(c.setter, st);
  const auto filled = filled_scenes(st);
  // Fewer than two filled scenes leave nothing to blend between, so the status turns from dim to
  // the highlight colour.
  const bool few = std::count(filled.begin(), filled.end(), true) < 2;
  paint_text_shrunk_str(p, kLeftCentre, morph_status(filled), FontId{10.5f},
                        slot_colour(few ? Slot::highlight : Slot::text_dim), vec(L + 150.0f, T + 11.0f), S - 150.0f);
}

// Paints from back to front inside a clip, then the blend bar, then takes the mouse. The dot is
// drawn before the mouse is handled, so a drag is seen one frame later.
void morph_pad(const PageCall& c, float L, float P, float S) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  const bool on = switch_is_on(st, "mphon");
  const StoredRect pad{L, P, L + S, P + S};
  ImDrawList& dl = *window_painter().list;
  const Painter painter = window_painter();

  // The corner glows are circles centred on the pad's own corners, so without the clip three
  // quarters of each would spill over the page. It stays in force until the matching pop after the
  // dot.
  dl.PushClipRect(vec(L + 1.0f, P + 1.0f), vec(L + S - 1.0f, P + S - 1.0f), true);
  dl.AddRectFilled(vec(L, P), vec(L + S, P + S), toolkit_colour(Slot::screens), 12.0f);
  // Scene order for the whole function: top left, top right, bottom left, bottom right. The label
  // places, anchors, accents, names, filled flags and blend weights are all indexed by the same k,
  // so a change of order here has to be made in all of them.
  const std::array<ImVec2, 4> corners{vec(L, P), vec(L + S, P), vec(L, P + S), vec(L + S, P + S)};
  for (std::size_t k = 0; k < 4; ++k) {
    const Colour col = slot_colour(kSceneAccents[k]);
    // Three stacked circles, largest first, make a stepped glow that grows stronger towards the
    // corner. With S 300 the radii are 126, 78 and 36; switching the morph off halves each alpha.
    const std::array<float, 3> radii{0.42f, 0.26f, 0.12f};
    const std::array<std::uint8_t, 3> alpha =
        on ? std::array<std::uint8_t, 3>{14, 22, 34} : std::array<std::uint8_t, 3>{7, 11, 17};
    for (std::size_t j = 0; j < 3; ++j) dl.AddCircleFilled(corners[k], radii[j] * S, imgui_colour(col, alpha[j]));
  }
  for (const float f : {0.25f, 0.5f, 0.75f}) {
    dl.AddLine(vec(L + f * S, P), vec(L + f * S, P + S), toolkit_colour(Slot::edges, 120), 1.0f);
    dl.AddLine(vec(L, P + f * S), vec(L + S, P + f * S), toolkit_colour(Slot::edges, 120), 1.0f);
  }
  dl.AddRect(vec(L, P), vec(L + S, P + S), toolkit_colour(on ? Slot::accent1 : Slot::edges), 12.0f, 0, 1.5f);
  const auto filled = filled_scenes(st);
  const std::array<ImVec2, 4> label_at{vec(L + 26.0f, P + 8.0f), vec(L + S - 26.0f, P + 8.0f),
                                       vec(L + 26.0f, P + S - 8.0f), vec(L + S - 26.0f, P + S - 8.0f)};
  const std::array<Anchor, 4> anchors{kLeftTop, kRightTop, Anchor{Align::start, Align::end},
                                      Anchor{Align::end, Align::end}};
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string text = filled[k] ? std::string(kSceneNames[k]) : fmt::format("{} (empty)", kSceneNames[k]);
    paint_text(painter, anchors[k], text, FontId{12.0f}, slot_colour(kSceneAccents[k]), label_at[k]);
  }
  const bool usable = S - 20.0f > 0.0f;
  if (s.path_armed && usable) {
    // Starts at 1 because a segment needs a point before it; with no points or just one, nothing
    // is drawn.
    for (std::size_t k = 1; k < s.path_points.size(); ++k) {
      const auto [u0, v0] = s.path_points[k - 1];
      const auto [u1, v1] = s.path_points[k];
      dl.AddLine(to_screen(L, P, S, u0, v0), to_screen(L, P, S, u1, v1), toolkit_colour(Slot::highlight), 2.5f);
    }
    paint_text_str(painter, kCentreCentre, "RECORDING: drag one loop, then let go", FontId{12.0f},
                   slot_colour(Slot::highlight), vec(L + S / 2.0f, P + 30.0f));
  } else if (std::lround(plain(st, "mphmot")) == 6 && usable) {
    const FieldCell* cell = st.field("morph-path");
    if (cell != nullptr && cell->poisoned()) throw std::runtime_error("morph-path");
    const auto path = st.read_field<std::vector<std::tuple<float, float>>>("morph-path");
    if (path && path->size() >= 2) {
      // The modulo joins the last point back to the first: three points give the segments 0-1, 1-2
      // and 2-0. A point that is not finite drops the segments that touch it, and the rest of the
      // loop is still drawn.
      for (std::size_t k = 0; k < path->size(); ++k) {
        const auto [u0, v0] = (*path)[k];
        const auto [u1, v1] = (*path)[(k + 1) % path->size()];
        if (!std::isfinite(u0) || !std::isfinite(v0) || !std::isfinite(u1) || !std::isfinite(v1)) continue;
        dl.AddLine(to_screen(L, P, S, u0, v0), to_screen(L, P, S, u1, v1), toolkit_colour(Slot::highlight, 120), 1.5f);
      }
    }
  }
  perform::Point dot{std::clamp(static_cast<float>(plain(st, "mphx")), 0.0f, 1.0f),
                     std::clamp(static_cast<float>(plain(st, "mphy")), 0.0f, 1.0f)};
  perform::Point live;
  // While a motion runs and a live position is available, the parameter position becomes a hollow
  // ring and the solid dot moves to the live one. From here on, the cross lines and the blend bar
  // follow the live dot too.
  if (on && plain(st, "mphmot") > 0.5 && live_position(st, live)) {
    dl.AddCircle(to_screen(L, P, S, dot.first, dot.second), 7.0f, toolkit_colour(Slot::text, 140), 0, 1.5f);
    dot = live;
    // Pushes the deadline to at least 0.05 s past this frame and never pulls it back: at time
    // 10.00 a stored 10.20 stays 10.20.
    st.anim_until[1] = std::max(st.anim_until[1], c.frame.time() + 0.05);
  }
  const ImVec2 d = to_screen(L, P, S, dot.first, dot.second);
  dl.AddLine(vec(d.x, P), vec(d.x, P + S), toolkit_colour(Slot::accent2, on ? 90 : 40), 1.0f);
  dl.AddLine(vec(L, d.y), vec(L + S, d.y), toolkit_colour(Slot::accent2, on ? 90 : 40), 1.0f);
  dl.AddCircleFilled(d, 16.0f, toolkit_colour(Slot::accent2, on ? 50 : 20));
  dl.AddCircleFilled(d, 9.0f, toolkit_colour(on ? Slot::accent2 : Slot::text_dim));
  dl.AddCircle(d, 9.0f, toolkit_colour(Slot::text), 0, 2.0f);
  dl.PopClipRect();

  // Blend bar and readout.
  const std::array<float, 4> w = corner_weights(dot.first, dot.second);
  // Segments run left to right in scene order, each S times its weight wide: with S 200, a weight
  // of 0.25 takes 50 points. A sliver under half a point is not painted, but x still moves on by
  // its width so that later segments keep their places.
  float x = L;
  for (std::size_t k = 0; k < 4; ++k) {
    const float width = S * w[k];
    if (width >= 0.5f)
      dl.AddRectFilled(vec(x, P + S + 10.0f), vec(x + width, P + S + 24.0f),
                       imgui_colour(slot_colour(kSceneAccents[k]), on ? 200 : 70), 3.0f);
    x += width;
  }
  paint_text_shrunk(painter, kLeftCentre, blend_readout(w), FontId{10.5f}, slot_colour(Slot::text_dim),
                    vec(L, P + S + 36.0f), S);

  // Input: only a pad with a usable area takes it.
  const ButtonResponse r = button_behaviour(ImGui::GetID("morphpad"), pad);
  // The card shows the parameter values, not the live position, so during a motion it can differ
  // from the dot and the blend readout.
  if (r.hovered) {
    st.help_line = morph_help();
    st.help_card = HoverCard{
        "Morph", fmt::format("X {:.0f}% \u00b7 Y {:.0f}%", plain(st, "mphx") * 100.0, plain(st, "mphy") * 100.0),
        st.help_line, "drag the dot \u00b7 automate Morph X / Morph Y in your DAW"};
  }
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  const auto at = pad_coordinates(mouse.x, mouse.y, L, P, S);
  // An armed recording takes the drag for itself and returns early, so the morph parameters are
  // not moved by it. The first held frame clears the old points and later ones add to them;
  // releasing the mouse ends the path. Until the first press the pad just waits.
  if (s.path_armed) {
    if (r.held && at) {
      if (!s.recording) s.path_points.clear();
      s.recording = true;
      s.path_points.push_back(*at);
    } else if (!r.held && s.recording) {
      path_drag_ended(c.setter, st);
    }
    return;
  }
  // morph_drag tells whether a drag is open: it is begun before the first move and ended on the
  // first frame without the mouse. If no position can be had while the button is held, the drag
  // stays open and the dot stays put.
  if (r.held && at) {
    if (!s.morph_drag) begin_dot_drag(c.setter, st);
    move_dot(c.setter, st, *at);
  } else if (!r.held && s.morph_drag) {
    end_dot_drag(c.setter, st);
  }
}

void motion_presets_list(const PageCall& c, const StoredRect& button) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  const float left = button.min_x;
  // The list opens above its button: 320 for its height and 6 for the gap. It is kept at least 4
  // points below the top of the viewport, so a button at 300 in a viewport starting at 0 gives 4
  // rather than -26, and the list then covers the button.
  const float top = std::max(button.min_y - 326.0f, ImGui::GetMainViewport()->Pos.y + 4.0f);
  ImGui::SetNextWindowPos(vec(left, top));
  ImGui::SetNextWindowSize(vec(200.0f, 320.0f));
  const StoredRect area{left, top, left + 200.0f, top + 320.0f};
  // Remembered here and applied after End, so that the window is closed properly before the preset
  // changes any state.
  std::optional<std::size_t> chosen;
  if (ImGui::Begin("##motion_presets", nullptr, kFloating)) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    dl.AddRectFilled(vec(area.min_x, area.min_y), vec(area.max_x, area.max_y), toolkit_colour(Slot::panels), 10.0f);
    dl.AddRect(vec(area.min_x, area.min_y), vec(area.max_x, area.max_y), toolkit_colour(Slot::highlight), 10.0f, 0,
               1.5f);
    const auto rows = motion_preset_rows();
    const bool off = std::lround(plain(st, "mphmot")) == 0;
    // k is the row on screen and rows[k] the index into kMotionPresets; mixing them up would load
    // another preset than the one named. Eleven rows at a pitch of 28 end at top + 310, inside the
    // 320 high panel. Row 0 is NONE, the one row that lights up, and it does so when the motion
    // shape is 0.
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const float y = top + 6.0f + 28.0f * static_cast<float>(k);
      // The rows share the id "motion", so the row number on the id stack is what tells them
      // apart.
      ImGui::PushID(static_cast<int>(k));
      const ButtonResponse b = themed_button(ImGui::GetID("motion"), {left + 6.0f, y, left + 194.0f, y + 24.0f},
                                             kMotionPresets[rows[k]].name, k == 0 && off, slot_colour(Slot::highlight));
      ImGui::PopID();
      if (b.clicked) chosen = rows[k];
    }
  }
  // ImGui wants End after Begin even when Begin returns false, hence its place outside the block.
  ImGui::End();
  if (chosen) {
    choose_motion_preset(c.setter, st, *chosen);
    s.presets_open = false;
    return;
  }
  const ImVec2 m = ImGui::GetIO().MousePos;
  const StoredRect at{m.x, m.y, m.x, m.y};
  // A press outside closes the list. Presses inside are left to the rows, and those on the PRESETS
  // button to its own toggle; closing here as well would work against that toggle.
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !inside(at, area) && !inside(at, button)) s.presets_open = false;
}

void glide_and_motion(const PageCall& c, float L, float P, float S, float B) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  const Painter painter = window_painter();
  const float Y1 = P + S + 58.0f;
  paint_text_str(painter, kLeftCentre, "SCENE GLIDE", FontId{12.0f}, slot_colour(Slot::accent1), vec(L, Y1 + 12.0f));
  if (ctclap::Param* glide = param_by_id(st, "sglide")) {
    ImGui::SetCursorScreenPos(vec(L + 100.0f, Y1));
    if (ImGui::BeginChild("##sglide", vec(120.0f, 26.0f), false, ImGuiWindowFlags_NoBackground)) {
      knob(c.setter, st, *glide, slot_colour(Slot::accent1), 110.0f);
    }
    ImGui::EndChild();
  }
  paint_text_shrunk_str(painter, kLeftCentre, "how long a scene change takes (off = instant)", FontId{10.5f},
                        slot_colour(Slot::text_dim), vec(L + 230.0f, Y1 + 12.0f), S - 230.0f);

  const float Y2 = Y1 + 38.0f;
  paint_text_str(painter, kLeftCentre, "MOTION", FontId{12.0f}, slot_colour(Slot::highlight), vec(L, Y2 + 10.0f));
  const Colour hl = slot_colour(Slot::highlight);
  ImGui::SetCursorScreenPos(vec(L, Y2 + 22.0f));
  // Declared outside the child window because the list is placed from it after EndChild.
  StoredRect presets_button{};
  // Both sizes are held at 1 or more, since ImGui reads a zero or negative child size as a request
  // to fill or align to the space left.
  if (ImGui::BeginChild("##motion", vec(std::max(S, 1.0f), std::max(B - (Y2 + 22.0f), 1.0f)), false,
                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar)) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(6.0f, 4.0f));
    // A cast gives null both for a missing parameter and for one of another type. That control is
    // then left out, and the ones after it move left.
    auto* shape = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "mphmot"));
    auto* rate = dynamic_cast<ctclap::FloatParam*>(param_by_id(st, "mphrate"));
    auto* sync = dynamic_cast<ctclap::BoolParam*>(param_by_id(st, "mphsync"));
    auto* division = dynamic_cast<ctclap::IntParam*>(param_by_id(st, "mphdiv"));
    ctclap::Param* size = param_by_id(st, "mphsize");
    if (shape != nullptr) {
      ImGui::BeginGroup();
      selector(c.setter, st, *shape, "Shape", 104.0f);
      ImGui::EndGroup();
      ImGui::SameLine();
    }
    // The cell switches between a free rate and a note division, so it needs all three parameters
    // or is not drawn.
    if (rate != nullptr && sync != nullptr && division != nullptr) {
      ImGui::BeginGroup();
      // The cell takes its width in points: a full knob is 82 wide, this one 0.8 of it.
      sync_knob_cell(c.setter, st, *rate, *sync, *division, 82.0f * 0.8f, "Rate", hl);
      ImGui::EndGroup();
      ImGui::SameLine();
    }
    if (size != nullptr) {
      ImGui::BeginGroup();
      sync_knob(c.setter, st, *size, "Size", 0.8f, hl);
      ImGui::EndGroup();
      ImGui::SameLine();
    }
    ImGui::BeginGroup();
    // Where the row's controls come out wider than planned, the buttons still keep inside the
    // row instead of running under its edge.
    const ImVec2 at(std::min(ImGui::GetCursorScreenPos().x, L + S - 112.0f), ImGui::GetCursorScreenPos().y);
    presets_button = {at.x, at.y + 14.0f, at.x + 112.0f, at.y + 38.0f};
    const ButtonResponse pb = rect_button(presets_button, "PRESETS", s.presets_open, hl);
    if (pb.hovered) st.help_line = kPresetsHelp;
    if (pb.clicked) s.presets_open = !s.presets_open;
    const StoredRect rec{at.x, at.y + 42.0f, at.x + 112.0f, at.y + 66.0f};
    const ButtonResponse rb =
        themed_button(ImGui::GetID("recordpath"), rec, s.path_armed ? "CANCEL" : "RECORD PATH", s.path_armed, hl);
    if (rb.hovered) st.help_line = kRecordHelp;
    // Arming and cancelling both start from a clean slate: points of an unfinished path are
    // dropped and the recording flag is cleared.
    if (rb.clicked) {
      s.path_armed = !s.path_armed;
      s.path_points.clear();
      s.recording = false;
    }
    // The two buttons are placed by absolute coordinates, so this reserves their space in the
    // group: 112 wide and 66 high, down to the bottom edge of the lower one.
    ImGui::Dummy(vec(112.0f, 66.0f));
    ImGui::EndGroup();
    ImGui::PopStyleVar();
  }
  ImGui::EndChild();
  // Drawn after EndChild so that the list is a window of its own and is not cut off by the child.
  if (s.presets_open) motion_presets_list(c, presets_button);
}

// ---- the right column ----

void pads_header(const PageCall& c, float F, float T, float R) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  const Painter p = window_painter();
  const Colour hl = slot_colour(Slot::highlight);
  paint_text_str(p, kLeftCentre, "FX PADS", FontId{13.0f}, hl, vec(F, T + 10.0f));
  const ButtonResponse mode =
      rect_button({F + 80.0f, T, F + 200.0f, T + 22.0f}, st.pad_latch ? "MODE: LATCH" : "MODE: HOLD", st.pad_latch, hl);
  if (mode.hovered) st.help_line = kModeHelp;
  if (mode.clicked) switch_pad_mode(c.setter, st);
  if (any_pad_on(st)) {
    if (rect_button({F + 206.0f, T, F + 296.0f, T + 22.0f}, "ALL OFF", true, hl).clicked) all_pads_off(c.setter, st);
  }
  const ButtonResponse edit = rect_button({R - 110.0f, T, R, T + 22.0f}, s.pad_editor_open ? "DONE" : "EDIT PADS",
                                          s.pad_editor_open, slot_colour(Slot::accent1));
  if (edit.hovered) st.help_line = kEditHelp;
  if (edit.clicked) s.pad_editor_open = !s.pad_editor_open;
}

// Lays out two columns of four and plays, toggles or selects pads according to the mode. pads must
// hold at least eight entries, as they are indexed without a check.
void pad_grid(const PageCall& c, const std::vector<PadConfig>& pads, float F, float T, float R, float G) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  const float w = ((R - F) - 10.0f) / 2.0f;
  // Four rows and three gaps of 10 share the height from T + 32 down to G: with G - T at 392 a pad
  // is 82.5 high. The cap of 120 keeps pads from growing too tall on a large page.
  const float h = std::min((G - (T + 32.0f) - 30.0f) / 4.0f, 120.0f);
  ImDrawList& dl = *window_painter().list;
  const Painter painter = window_painter();
  for (std::size_t i = 0; i < 8; ++i) {
    const PadConfig& p = pads[i];
    const float x = F + static_cast<float>(i % 2) * (w + 10.0f);
    const float y = T + 32.0f + static_cast<float>(i / 2) * (h + 10.0f);
    const StoredRect r{x, y, x + w, y + h};
    // The id is built from the pad's index, not its name or effect, so renaming a pad or loading a
    // kit does not change which button the mouse is holding.
    const ImGuiID id = [&] {
      ImGui::PushID("fxpad");
      const ImGuiID v = ImGui::GetCurrentWindow()->GetID(static_cast<int>(i));
      ImGui::PopID();
      return v;
    }();
    // On a page too small for the grid the pad gets a blank response instead of an empty button.
    const ButtonResponse b = (w > 0.0f && h > 0.0f) ? button_behaviour(id, r) : ButtonResponse{};
    if (ctclap::Param* sw = param_by_id(st, kPadRefs[i])) frame_entries(st).midi_learn_hook(st, *sw, b, r);
    const bool on = pad_on(st, i);
    const Colour col = pad_colour(p.color);
    dl.AddRectFilled(vec(x, y + 3.0f), vec(x + w, y + h + 3.0f), IM_COL32(0, 0, 0, 110), 12.0f);
    const ImU32 body = on ? imgui_colour(col, 170) : toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised);
    dl.AddRectFilled(vec(x, y), vec(x + w, y + h), body, 12.0f);
    if (on)
      dl.AddRect(vec(x + 2.0f, y + 2.0f), vec(x + w - 2.0f, y + h - 2.0f), imgui_colour(col, 200), 13.0f, 0, 2.0f);
    if (s.pad_editor_open && edited_pad(s) == i) {
      dl.AddRect(vec(x, y), vec(x + w, y + h), toolkit_colour(Slot::text), 12.0f, 0, 3.0f);
    } else {
      dl.AddRect(vec(x, y), vec(x + w, y + h), imgui_colour(col), 12.0f, 0, 1.2f);
    }
    const Colour ink = on ? slot_colour(Slot::text) : col;
    paint_text(painter, kLeftTop, fmt::format("{}", i + 1), FontId{11.0f, Family::monospace}, ink,
               vec(x + 12.0f, y + 10.0f));
    chip_label(painter, kCentreCentre, pad_display_name(p), FontId{18.0f}, ink, vec(x + w / 2.0f, y + h / 2.0f - 6.0f),
               w - 20.0f);
    paint_text_shrunk(painter, kCentreCentre, pad_subtitle(p), FontId{10.5f},
                      on ? slot_colour(Slot::text) : slot_colour(Slot::text_dim), vec(x + w / 2.0f, y + h - 14.0f),
                      w - 16.0f);
    if (b.hovered) st.help_line = pad_hover(p, i, s.pad_editor_open);
    // Edit mode comes first, so a click there selects the pad without playing it. LATCH acts on
    // the click alone, while HOLD passes the held state on every frame, false included, because
    // that is how hold_pad learns of the release.
    if (s.pad_editor_open) {
      if (b.clicked) s.pad_edit_index = i;
    } else if (st.pad_latch) {
      if (b.clicked) toggle_pad(c.setter, st, i);
    } else {
      hold_pad(c.setter, st, i, b.held);
    }
  }
}

// Finds which kit the stored board matches and offers two pickers, category and kit. A board that
// matches no kit in the shown category is labelled "Custom".
void kit_rows(const PageCall& c, float F, float B) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  const std::vector<PadConfig> current = stored_pads(st);
  // The user's sets are read only when a built-in kit does not already name the board or
  // "My Kits" is shown: the file is not read every frame for nothing.
  const std::vector<KitListEntry>& builtin = builtin_kit_list();
  std::optional<std::size_t> kit = find_kit(builtin, current);
  std::vector<KitListEntry> with_user;
  const std::vector<KitListEntry>* list = &builtin;
  if (!kit || s.kit_category == kMyKits) {
    with_user = kit_list(load_pad_sets(pad_sets_path()));
    // kit may already hold an index found in the built-in list and is used on this one too, so
    // kit_list has to keep the built-in kits first and in the same order.
    list = &with_user;
    // Only the user's sets are left to compare.
    for (std::size_t k = builtin.size(); !kit && k < with_user.size(); ++k)
      if (boards_equal(with_user[k].pads, current)) kit = k;
  }
  // The category follows the matching kit until the user picks one by hand; without the manual
  // flag, the next frame would undo that pick.
  if (kit && !s.kit_category_manual) s.kit_category = (*list)[*kit].category;
  s.kit_category = std::min(s.kit_category, kCategoryCount - 1);

  std::vector<std::size_t> shown;
  for (std::size_t k = 0; k < list->size(); ++k)
    if ((*list)[k].category == s.kit_category) shown.push_back(k);
  // A position within shown, whereas kit is an index into the whole list.
  std::optional<std::size_t> current_row;
  for (std::size_t j = 0; j < shown.size(); ++j)
    if (kit && shown[j] == *kit) current_row = j;
  if (!current_row && kit) {
    // A kit picked in another category may hold the same board as one of this category.
    for (std::size_t j = 0; j < shown.size() && !current_row; ++j)
      if (boards_equal((*list)[shown[j]].pads, current)) current_row = j;
  }

  const Painter p = window_painter();
  const Colour dim = slot_colour(Slot::text_dim);
  paint_text_str(p, kRightCentre, "CATEGORY", FontId{10.0f}, dim, vec(F + 58.0f, B - 44.0f));
  paint_text_str(p, kRightCentre, "KIT", FontId{10.0f}, dim, vec(F + 58.0f, B - 14.0f));
  std::vector<std::string> categories;
  for (std::size_t k = 0; k < kCategoryCount; ++k) categories.emplace_back(kit_category_name(k));
  const StoredRect cat_row{F + 64.0f, B - 56.0f, F + 294.0f, B - 32.0f};
  ImGui::PushID("kitcat");
  const PickerResult cat =
      value_picker(cat_row, categories[s.kit_category], categories, s.kit_category, slot_colour(Slot::accent1));
  ImGui::PopID();
  const ImVec2 m = ImGui::GetIO().MousePos;
  if (inside(StoredRect{m.x, m.y, m.x, m.y}, cat_row)) {
    // The whole list counts the user's sets even when this frame did not need to read them.
    const std::size_t kits = list == &builtin ? builtin.size() + load_pad_sets(pad_sets_path()).size() : list->size();
    st.help_line = fmt::format("KIT CATEGORY: {} kits in {} categories. Pick a category, then a kit next to it.", kits,
                               kCategoryCount);
  }
  if (cat.changed) {
    s.kit_category = std::min(cat.index, kCategoryCount - 1);
    s.kit_category_manual = true;
  }
  const StoredRect kit_row{F + 64.0f, B - 26.0f, F + 294.0f, B - 2.0f};
  if (shown.empty()) {
    paint_text_str(p, kLeftCentre, "save one in EDIT PADS", FontId{10.0f}, dim, vec(F + 70.0f, B - 14.0f));
  } else {
    std::vector<std::string> names;
    for (const std::size_t k : shown) names.push_back((*list)[k].name);
    ImGui::PushID("kitname");
    // One past the last name means that no row is selected.
    const PickerResult pick = value_picker(kit_row, current_row ? std::string_view(names[*current_row]) : "Custom",
                                           names, current_row.value_or(names.size()), slot_colour(Slot::highlight));
    ImGui::PopID();
    // Turns the picked row back into a list index: with shown holding 4, 9 and 12, row 1 loads
    // entry 9. The bound also rejects the "no row" value.
    if (pick.changed && pick.index < shown.size()) load_kit(st, (*list)[shown[pick.index]]);
  }
  if (inside(StoredRect{m.x, m.y, m.x, m.y}, kit_row)) st.help_line = kKitHelp;
}

}  // namespace

// For when the page is not being drawn and so cannot see the mouse released. It lets go only if a
// pad, the dot or a recording is still held, and otherwise changes nothing.
void perform_page_hidden(ctclap::ParamSetter& setter, EditorState& st) {
  PerformPageState& s = page_state<PerformPageState>(st);
  const bool holding = std::any_of(s.pad_held.begin(), s.pad_held.end(), [](bool h) { return h; });
  if (holding || s.morph_drag || s.recording) let_go(setter, st);
}

void perform_page(const PageCall& c) {
  EditorState& st = c.st;
  PerformPageState& s = page_state<PerformPageState>(st);
  s.drawn_frame = st.frame_counter;
  const StoredRect& pr = c.rect;
  // Written as a negated test so that a NaN size is caught as well. With no area there is nothing
  // to release the mouse on, so whatever is held is let go first.
  if (!(pr.width() > 0.0f && pr.height() > 0.0f)) {
    let_go(c.setter, st);
    return;
  }
  const std::optional<std::vector<PadConfig>> pads = working_pads(st);
  if (!pads) throw std::runtime_error("pad-cfg");

  const float x0 = pr.min_x, y0 = pr.min_y, x1 = pr.max_x, y1 = pr.max_y;
  const Painter p = window_painter();
  panel_frame(p, pr, slot_colour(Slot::panels), 14);
  paint_text_glow(p, kLeftCentre, "PERFORM", FontId{20.0f}, slot_colour(Slot::text), vec(x0 + 18.0f, y0 + 24.0f));
  paint_text_shrunk_str(p, kLeftCentre,
                        "Blend your scenes with the MORPH pad and play FX pads live. Everything here can be automated "
                        "in your DAW.",
                        FontId{11.5f}, slot_colour(Slot::text_dim), vec(x0 + 130.0f, y0 + 25.0f), (x1 - x0) - 250.0f);
  // Only noted here; the page is still drawn in full and closes at the very end.
  const bool close =
      rect_button({x1 - 100.0f, y0 + 10.0f, x1 - 14.0f, y0 + 38.0f}, "CLOSE", false, slot_colour(Slot::accent2))
          .clicked;

  const float L = x0 + 18.0f, T = y0 + 52.0f, R = x1 - 18.0f, B = y1 - 18.0f;
  const float half = (R - L) / 2.0f;
  // The morph pad is square: at most half the width, and short enough to leave 210 points for the
  // header and the rows below. For a page of 1000 by 600, half is 482 and the height leaves 320,
  // so S is 320 and the motion row gets the last 60.
  const float S = std::isnan(half) ? B - T - 210.0f : std::min(B - T - 210.0f, half);
  const float P = T + 32.0f;
  const float F = L + S + 24.0f;

  morph_header(c, L, T, S);
  morph_pad(c, L, P, S);
  glide_and_motion(c, L, P, S, B);

  pads_header(c, F, T, R);
  // Worked out after pads_header, so a click on EDIT PADS changes the layout in the same frame.
  // The bottom strip is 236 high for the editor and 70 for the kit pickers.
  const float G = s.pad_editor_open ? B - 236.0f : B - 70.0f;
  pad_grid(c, *pads, F, T, R, G);
  if (s.pad_editor_open) {
    pad_editor(PageCall{c.frame, c.setter, st, {F, G + 10.0f, R, B - 34.0f}}, *pads);
    // Asked again because the flag may have changed during pad_editor; the tip is left out once
    // the editor is closed.
    if (s.pad_editor_open) {
      paint_text_shrunk_str(p, kLeftCentre,
                            "Tip: in your DAW, automate \"Pad 1\" ... \"Pad 8\" to drop these into your song.",
                            FontId{10.5f}, slot_colour(Slot::text_dim), vec(F, B - 14.0f), R - F);
    }
  } else {
    kit_rows(c, F, B);
  }
  if (close) {
    // Held pads and drags are let go before the page closes, as their release would no longer be
    // seen here.
    let_go(c.setter, st);
    close_page(st, Page::perform);
  }
}

}  // namespace kavo::editor
