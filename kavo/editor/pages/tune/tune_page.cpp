/*
 * Draws the TUNE page anew each frame and turns pointer input into parameter changes. tune_page
 * opens a child window and stacks the knob grid, the character panel and the note map; the
 * character panel holds key detection and AUTO KEY in its last column. The buttons share a
 * pattern: take a rectangle, draw and read the button, set the help line on hover, then hand a
 * click to a rule function. What the key listen has to remember lies in TunePageState, not here.
 * auto_key_tick draws nothing and only advances the follower and schedules the next repaint.
 */
#include "kavo/editor/pages/tune/tune_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/pages/tune/key_state.h"
#include "kavo/editor/pages/tune/tune_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

// Fetched on every call because the current window changes with BeginChild; a reference kept from
// outside would draw into the parent.
ImDrawList& draw_list() { return *ImGui::GetWindowDrawList(); }

// Scales all four channels, alpha included, adds 0.5 to round and caps at 255 before the cast.
// With factor 1.15, 200 becomes 230, while 240 would reach 276 and stops at 255.
Colour brightened(Colour c, float factor) {
  const auto ch = [factor](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::min(255.0f, static_cast<float>(v) * factor + 0.5f));
  };
  return Colour{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Takes three quarters of each colour channel, rounded, and leaves alpha alone: 101 becomes 76. No
// cap is needed since the factor is below one.
Colour darkened(Colour c) {
  const auto ch = [](std::uint8_t v) { return static_cast<std::uint8_t>(static_cast<float>(v) * 0.75f + 0.5f); };
  return Colour{ch(c.r), ch(c.g), ch(c.b), c.a};
}

constexpr Colour kBlack{0, 0, 0, 255};

void fill(const StoredRect& r, ImU32 colour, float radius) {
  draw_list().AddRectFilled(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), colour, radius);
}
// The 0 passed to AddRect is its flags argument, which stands before the line width.
void outline(const StoredRect& r, ImU32 colour, float radius, float width) {
  draw_list().AddRect(to_vec(r.min_x, r.min_y), to_vec(r.max_x, r.max_y), colour, radius, 0, width);
}

// A button at the cursor, claiming its size.
StoredRect claim(float w, float h) {
  // The position is read before Dummy, which moves the cursor on.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(w, h));
  return StoredRect{at.x, at.y, at.x + w, at.y + h};
}

// Offers a button for MIDI learn under its parameter; does nothing when the parameter is missing.
void learn_hook(EditorState& st, ParamRef id, const ButtonResponse& r) {
  if (ctclap::Param* p = param_by_id(st, id)) frame_entries(st).midi_learn_hook(st, *p, r, r.rect);
}

constexpr std::array<std::size_t, 7> kWhiteClasses = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<std::size_t, 5> kBlackClasses = {1, 3, 6, 8, 10};
// The white-key boundary each black key is centred on, matched by index with kBlackClasses. Class
// 6 sits on boundary 4, between white classes 5 and 7. Boundary 3 is absent because classes 4 and
// 5 are neighbours with no black key between them.
constexpr std::array<int, 5> kBlackBoundaries = {1, 2, 4, 5, 6};

// There is no default case, so a compiler can warn when a NoteState is added; snap leaves the
// switch for the final return, which also covers stray values.
Colour state_fill_white(NoteState s) {
  switch (s) {
    case NoteState::off:
      return slot_colour(Slot::meter_off);
    case NoteState::bypass:
      return slot_colour(Slot::highlight);
    case NoteState::snap:
      break;
  }
  return slot_colour(Slot::accent1);
}

// Off and snap use darker colours than on the white keys, so the two rows stay distinct; bypass
// looks the same on both.
Colour state_fill_black(NoteState s) {
  switch (s) {
    case NoteState::off:
      return slot_colour(Slot::knob_center);
    case NoteState::bypass:
      return slot_colour(Slot::highlight);
    case NoteState::snap:
      break;
  }
  return darkened(slot_colour(Slot::accent1));
}

}  // namespace

void tune_knob_grid(ctclap::ParamSetter& setter, EditorState& st, Colour accent2, Colour accent3, Colour accent1) {
  Row row;
  row.item();
  // The group makes the two stacked selectors count as one item of the row.
  ImGui::BeginGroup();
  vertical_gap(4.0f);
  selector_for(setter, st, "key", "Key", 60.0f);
  vertical_gap(8.0f);
  selector_for(setter, st, "scale", "Scale", 100.0f);
  ImGui::EndGroup();
  row.gap(12.0f);
  struct K {
    std::string_view label;
    ParamRef id;
    Colour colour;
  };
  const std::array<K, 7> knobs = {K{"Retune Speed", "speed", accent2}, K{"Amount", "amt", accent2},
                                  K{"Humanize", "human", accent2},     K{"Pitch", "shift", accent3},
                                  K{"Formant", "formant", accent3},    K{"Oct Down", "octdn", accent1},
                                  K{"Oct Up", "octup", accent1}};
  for (const K& k : knobs) {
    // Skipped before row.item(), so a missing parameter takes no space.
    if (param_by_id(st, k.id) == nullptr) continue;
    row.item();
    knob_for(setter, st, k.id, k.label, 1.0f, k.colour);
  }
}

void key_alternatives_row(ctclap::ParamSetter& setter, EditorState& st) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, 4.0f));
  const StoredRect word = claim(14.0f, 18.0f);
  paint_text_str(window_painter(), kLeftCentre, "or", FontId{9.5f}, slot_colour(Slot::text_dim),
                 to_vec(word.min_x, (word.min_y + word.max_y) * 0.5f));
  // The pick is only noted here and applied after the loop, because the loop indexes the live list
  // of alternatives and applying a pick may change it.
  std::optional<std::size_t> picked;
  for (std::size_t i = 0; i < page_state<TunePageState>(st).key_detect.alternatives.size(); ++i) {
    ImGui::SameLine();
    const analysis::KeyCandidate k = page_state<TunePageState>(st).key_detect.alternatives[i];
    const StoredRect r = claim(44.0f, 18.0f);
    const ButtonResponse b = rect_button(r, key_candidate_label(k), false, slot_colour(Slot::highlight));
    if (b.hovered) st.help_line = key_alternative_help(k);
    if (b.clicked) picked = i;
  }
  ImGui::PopStyleVar();
  if (picked) pick_key_alternative(setter, st, *picked);
}

void key_detect_panel(ctclap::ParamSetter& setter, EditorState& st) {
  // Read once, so the label, the lit state, the alternatives and the step all judge the same
  // moment.
  const double now = ImGui::GetTime();
  const StoredRect r = claim(118.0f, 28.0f);
  const bool listening = key_detect_listening(st, now);
  // A fixed id, independent of the label, keeps the button the same widget for ImGui when its text
  // changes during a press.
  ImGui::PushID("detect_key");
  const ButtonResponse b =
      themed_button(ImGui::GetID("btn"), r, key_detect_label(st, now), listening, slot_colour(Slot::highlight));
  ImGui::PopID();
  if (b.hovered) st.help_line = kKeyDetectHelp;
  if (key_alternatives_shown(st, now)) key_alternatives_row(setter, st);
  // Runs every frame, not just on a click, since a listen moves on with time. It comes last, so
  // the button drawn above still shows the state from before this click.
  key_detect_step(setter, st, b.clicked, now);
}

void auto_key_button(ctclap::ParamSetter& setter, EditorState& st, const StoredRect& r) {
  // Taken before the toggle, so a click shows its new label from the next frame on.
  const bool is_on = auto_key_on(st);
  const ButtonResponse b = rect_button(r, auto_key_label(is_on), is_on, slot_colour(Slot::highlight));
  learn_hook(st, "autokey", b);
  if (b.hovered) st.help_line = auto_key_help(st);
  if (b.clicked) auto_key_toggle(setter, st);
}

void tune_character_panel(ctclap::ParamSetter& setter, EditorState& st) {
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(3.0f, 3.0f));
  Row row;
  // The MIDI column.
  row.item();
  ImGui::BeginGroup();
  vertical_gap(8.0f);
  {
    // The switch counts as on from 0.5 upwards, and as off when the parameter is missing.
    const bool tmidi = param_by_id(st, "tmidi") != nullptr && param_by_id(st, "tmidi")->plain() >= 0.5;
    const StoredRect r = claim(118.0f, 28.0f);
    const ButtonResponse b =
        rect_button(r, tmidi ? "MIDI TUNE: ON" : "MIDI TUNE: OFF", tmidi, slot_colour(Slot::accent2));
    learn_hook(st, "tmidi", b);
    if (b.hovered) st.help_line = kMidiTuneHelp;
    if (b.clicked) midi_tune_click(setter, st);
  }
  {
    // Both words stay zero without a shared record. They are loaded separately and relaxed, so one
    // frame's text may combine an older word with a newer one; the values are used for display
    // only.
    std::uint64_t low = 0, high = 0;
    if (st.shared) {
      low = st.shared->published.held_notes[0].load(std::memory_order_relaxed);
      high = st.shared->published.held_notes[1].load(std::memory_order_relaxed);
    }
    const StoredRect r = claim(118.0f, 16.0f);
    paint_text_shrunk(window_painter(), kLeftCentre, held_notes_text(low, high), FontId{10.0f},
                      slot_colour(Slot::text_dim), to_vec(r.min_x, (r.min_y + r.max_y) * 0.5f), 118.0f);
  }
  {
    const ctclap::Param* out = param_by_id(st, "midiout");
    // Rounded to the nearest whole mode, so 1.6 gives 2; a missing parameter reads as mode 0.
    const std::int32_t mode = out != nullptr ? static_cast<std::int32_t>(std::lround(out->plain())) : 0;
    const ctclap::Param* key = param_by_id(st, "midikey");
    const StoredRect r = claim(118.0f, 24.0f);
    // The clamp affects only whether the button is lit: -1 counts as 0 and stays dark, 5 counts as
    // 3 and lights up. The label gets the unclamped mode.
    const ButtonResponse b =
        rect_button(r, midi_out_label(mode), std::clamp(mode, 0, 3) != 0, slot_colour(Slot::accent1));
    learn_hook(st, "midiout", b);
    if (b.hovered) st.help_line = midi_out_help(key != nullptr && key->plain() >= 0.5);
    // The Shift state goes along with the click, and midi_out_click decides what it changes.
    if (b.clicked) midi_out_click(setter, st, ImGui::GetIO().KeyShift);
  }
  ImGui::EndGroup();
  // The character knobs in four groups.
  struct K {
    std::string_view label;
    ParamRef id;
    Slot colour;
    bool group_start;
  };
  // The table is built at compile time, so it holds colour slots; slot_colour turns them into
  // colours when the knobs are drawn.
  static constexpr std::array<K, 8> kKnobs = {
      K{"Transition", "trans", Slot::accent2, true}, K{"Vibrato", "vibd", Slot::accent3, true},
      K{"Vib Rate", "vibr", Slot::accent3, false},   K{"Vib Delay", "vibdl", Slot::accent3, false},
      K{"Throat", "throat", Slot::accent1, true},    K{"Nasal", "nasal", Slot::accent1, false},
      K{"Dn Char", "octdnf", Slot::accent3, true},   K{"Up Char", "octupf", Slot::accent3, false}};
  for (const K& k : kKnobs) {
    // The gap is added before the lookup, so a group stays set apart even if its first knob has no
    // parameter.
    if (k.group_start) row.gap(8.0f);
    if (param_by_id(st, k.id) == nullptr) continue;
    row.item();
    knob_for(setter, st, k.id, k.label, 0.72f, slot_colour(k.colour));
  }
  // The key column.
  row.gap(8.0f);
  row.item();
  ImGui::BeginGroup();
  // The same drop as in the MIDI column, so that the first buttons of both columns line up.
  vertical_gap(8.0f);
  key_detect_panel(setter, st);
  auto_key_button(setter, st, claim(96.0f, 28.0f));
  ImGui::EndGroup();
  ImGui::PopStyleVar();
}

void note_map_editor(ctclap::ParamSetter& setter, EditorState& st) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // At least one point wide, so the item and the panel never get a zero or negative width.
  const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
  // Reserves the whole panel as one item; everything inside is then placed from left and top, not
  // from the layout cursor.
  ImGui::Dummy(ImVec2(width, 128.0f));
  const float left = at.x, top = at.y;
  const StoredRect panel{left, top, left + width, top + 128.0f};
  const Painter p = window_painter();
  fill(panel, toolkit_colour(Slot::screens), 10.0f);
  // Read once before any click is handled, so the entire map shows one consistent state for this
  // frame.
  const NotePattern pattern = current_note_pattern(st);
  const bool custom = custom_scale(st);
  paint_text_str(p, kLeftTop, "NOTE MAP", FontId{10.5f}, slot_colour(Slot::accent1), to_vec(left + 12.0f, top + 10.0f));
  paint_text_str(p, kLeftTop, custom ? "Custom scale" : "From key + scale", FontId{10.0f}, slot_colour(Slot::text_dim),
                 to_vec(left + 12.0f, top + 26.0f));
  // Indexed by the numeric value of NoteState, so the order must match the enum; the colours are
  // the ones state_fill_white uses.
  const std::array<Slot, 3> swatches = {Slot::accent1, Slot::meter_off, Slot::highlight};
  for (std::size_t i = 0; i < 3; ++i) {
    const float y = top + 54.0f + 18.0f * static_cast<float>(i);
    fill({left + 12.0f, y - 5.0f, left + 22.0f, y + 5.0f}, toolkit_colour(swatches[i]), 2.0f);
    paint_text_str(p, kLeftCentre, note_state_legend(static_cast<NoteState>(i)), FontId{10.0f},
                   slot_colour(Slot::text_dim), to_vec(left + 28.0f, y));
  }

  // Fixed geometry, whatever the panel's width: seven keys of 60 make the 420 between kl and kr.
  const float kl = left + 210.0f, kr = kl + 420.0f, w = 60.0f, kt = top + 10.0f, h = 108.0f;
  const TunedMarks marks = read_tuned_marks(st);
  NoteMapClicks clicks;
  std::array<StoredRect, 5> black_rects{};
  for (std::size_t i = 0; i < 5; ++i) {
    // Each black key reaches 18 to either side of its boundary and covers 0.6 of the height. The
    // first has its centre at kl + 60, so it spans kl + 42 to kl + 78 and is 64.8 tall.
    const float m = kl + static_cast<float>(kBlackBoundaries[i]) * w;
    black_rects[i] = {m - 0.3f * w, kt, m + 0.3f * w, kt + 0.6f * h};
  }
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  bool over_black = false;
  for (const StoredRect& r : black_rects)
    over_black = over_black || (mouse.x >= r.min_x && mouse.x < r.max_x && mouse.y >= r.min_y && mouse.y < r.max_y);

  // The black keys answer first so the toolkit lets them take the pointer from the white key
  // under them; the white keys are still drawn first.
  std::array<ButtonResponse, 5> black{};
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t pc = kBlackClasses[i];
    ImGui::PushID("bkey");
    // Computed while the prefix is pushed. button_behaviour receives the finished id, so the
    // prefix can be popped right away.
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(pc));
    ImGui::PopID();
    black[i] =
        register_help(black_rects[i], fmt::format("Note map {}", kNoteNames[pc]), button_behaviour(id, black_rects[i]));
  }
  std::array<ButtonResponse, 7> white{};
  std::array<StoredRect, 7> white_rects{};
  for (std::size_t j = 0; j < 7; ++j) {
    const std::size_t pc = kWhiteClasses[j];
    const float x = kl + static_cast<float>(j) * w;
    // One point off each side leaves a gap of two between neighbours: the first key runs from kl +
    // 1 to kl + 59.
    white_rects[j] = {x + 1.0f, kt, x + w - 1.0f, kt + h};
    ImGui::PushID("wkey");
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(pc));
    ImGui::PopID();
    white[j] =
        register_help(white_rects[j], fmt::format("Note map {}", kNoteNames[pc]), button_behaviour(id, white_rects[j]));
    // A pointer on a black key also lies within a white rectangle, so the white responses are
    // cleared by hand. Otherwise one press could ask for two notes.
    if (over_black) white[j].hovered = white[j].clicked = white[j].secondary_clicked = false;
  }

  // Only records the request; nothing changes while the keys are being drawn. A later request
  // replaces an earlier one, so with both buttons in one frame the secondary click wins.
  const auto ask = [&](const ButtonResponse& b, std::size_t pc) {
    if (b.hovered) st.help_line = note_hover_line(pc, pattern[pc]);
    if (b.clicked) clicks.key = NoteRequest{pc, false};
    if (b.secondary_clicked) clicks.key = NoteRequest{pc, true};
  };
  // White keys are painted before the black ones, which overlap them.
  for (std::size_t j = 0; j < 7; ++j) {
    const std::size_t pc = kWhiteClasses[j];
    const StoredRect& r = white_rects[j];
    const NoteState s = pattern[pc];
    Colour c = state_fill_white(s);
    if (white[j].hovered) c = brightened(c, 1.15f);
    fill(r, imgui_colour(c), 4.0f);
    outline(r, toolkit_colour(Slot::edges), 4.0f, 1.0f);
    const float cx = (r.min_x + r.max_x) * 0.5f;
    const Colour text = s == NoteState::off ? slot_colour(Slot::text_dim) : slot_colour(Slot::screens);
    paint_text_str(p, kCentreCentre, kNoteNames[pc], FontId{12.0f}, text, to_vec(cx, kt + h - 26.0f));
    paint_text_str(p, kCentreCentre, note_state_key_label(s), FontId{8.5f}, text, to_vec(cx, kt + h - 11.0f));
    // When the tuned and the sung note are the same class, only the filled dot is drawn, not the
    // ring.
    if (marks.tuned == pc) {
      draw_list().AddCircleFilled(to_vec(cx, kt + h - 44.0f), 5.0f, toolkit_colour(Slot::accent2));
    } else if (marks.sung == pc) {
      draw_list().AddCircle(to_vec(cx, kt + h - 44.0f), 6.0f, toolkit_colour(Slot::accent2), 0, 1.5f);
    }
    ask(white[j], pc);
  }
  for (std::size_t i = 0; i < 5; ++i) {
    const std::size_t pc = kBlackClasses[i];
    const StoredRect& r = black_rects[i];
    const NoteState s = pattern[pc];
    // A shadow, the key's own rectangle moved down by 2, painted first so that only its lower edge
    // shows.
    fill({r.min_x, r.min_y + 2.0f, r.max_x, r.max_y + 2.0f}, imgui_colour(kBlack, 140), 3.0f);
    Colour c = state_fill_black(s);
    if (black[i].hovered) c = brightened(c, 1.2f);
    fill(r, imgui_colour(c), 3.0f);
    outline(r, imgui_colour(kBlack, 200), 3.0f, 1.0f);
    const float cx = (r.min_x + r.max_x) * 0.5f;
    paint_text_str(p, kCentreCentre, kNoteNames[pc], FontId{9.5f},
                   s == NoteState::off ? slot_colour(Slot::text_dim) : slot_colour(Slot::screens),
                   to_vec(cx, r.max_y - 10.0f));
    // Black keys show the tuned note only; the dot sits near the top, clear of the name at the
    // bottom.
    if (marks.tuned == pc) draw_list().AddCircleFilled(to_vec(cx, kt + 12.0f), 4.0f, toolkit_colour(Slot::accent2));
    ask(black[i], pc);
  }

  const float bx = kr + 18.0f;
  clicks.all_notes = rect_button({bx, top + 14.0f, bx + 150.0f, top + 42.0f}, "ALL NOTES (CHROMATIC)", false,
                                 slot_colour(Slot::accent1))
                         .clicked;
  // Lit while the map follows key and scale, so it shows the current state as well as offering the
  // way back.
  clicks.back_to_key = rect_button({bx, top + 48.0f, bx + 150.0f, top + 76.0f}, "BACK TO KEY + SCALE", !custom,
                                   slot_colour(Slot::accent1))
                           .clicked;
  clicks.clear_bypass =
      rect_button({bx, top + 82.0f, bx + 150.0f, top + 110.0f}, "CLEAR BYPASS", false, slot_colour(Slot::highlight))
          .clicked;
  // Called once per frame after all keys and buttons have been read, so a change can't alter the
  // map halfway through drawing.
  apply_note_map_clicks(setter, st, clicks);
}

void tune_page(const PageCall& c) {
  const StoredRect& r = c.rect;
  // The negated form also turns away a NaN size.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const Colour a1 = slot_colour(Slot::accent1), a2 = slot_colour(Slot::accent2), a3 = slot_colour(Slot::accent3);
  ImGui::SetCursorScreenPos(to_vec(r.min_x, r.min_y));
  // A child of the page's size, so the NOTE MAP's available width is the page's.
  ImGui::BeginChild("tune_page", ImVec2(r.width(), r.height()), false,
                    ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, 4.0f));
  ImGui::BeginGroup();
  // The grid takes its colours as accent2, accent3, accent1; a swap would compile unnoticed.
  tune_knob_grid(c.setter, c.st, a2, a3, a1);
  ImGui::EndGroup();
  tune_character_panel(c.setter, c.st);
  vertical_gap(4.0f);
  note_map_editor(c.setter, c.st);
  // Popped before EndChild because it was pushed inside the child.
  ImGui::PopStyleVar();
  ImGui::EndChild();
}

void auto_key_tick(const PageCall& c) {
  // When the step returns false no repaint is requested, so an idle follower doesn't keep the
  // editor drawing.
  if (!auto_key_step(c.setter, c.st, ImGui::GetTime())) return;
  const ctui::RepaintRequest now = c.frame.request();
  // A request that is due as soon or sooner is left alone: one for 100 ms stays, while one for
  // 1000 ms leads to a new request for 250 ms.
  const bool sooner = now.kind == ctui::RepaintRequest::Kind::now ||
                      (now.kind == ctui::RepaintRequest::Kind::after && now.after_ms <= 250);
  if (!sooner) c.frame.repaint_after(250);
}

}  // namespace kavo::editor
