/*
 * Draws the chain controls with Dear ImGui on each frame and turns clicks into edits on the shared
 * EditorState. While the CHAIN PRESETS menu is open, the order bar reads both preset lists, lets
 * the menu fill a ChainMenuRequests and hands that to act_on_chain_menu, so the list rows
 * themselves change nothing. ChainsState, fetched through page_state, carries what must outlast a
 * frame: the menu flag, the name box, the morph drag, the pending question and the preset compare.
 * Hover texts share one help line, where a later call in the frame replaces an earlier one. Every
 * begin_overlay here is matched by an end_overlay, whatever the begin returned.
 */
#include "kavo/editor/chains/chain_widgets.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/chains/chains_state.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/floating_window.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/value_entry.h"
#include "kavo/text/char_class.h"

namespace kavo::editor {

namespace {

constexpr float kMenuWidth = 400.0f;
constexpr float kMenuMaxHeight = 560.0f;
constexpr float kRowHeight = 22.0f;
// One row of kRowHeight plus a gap of 3. The menu's scroll height and the row drawing both count
// in this step.
constexpr float kRowStep = 25.0f;

ImVec2 centre(const StoredRect& r) { return v2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f); }

// Hashes the index under the name, so row 0 of "own" and row 0 of "ownx" get different ids. The id
// follows the position and not the preset's name, which lets two presets with the same name sit in
// one list without clashing.
ImGuiID indexed_id(const char* name, std::size_t i) {
  ImGui::PushID(name);
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(i));
  ImGui::PopID();
  return id;
}

void set_hover(EditorState& st, std::string_view text) { st.help_line = std::string(text); }

void draw_padlock(ImDrawList& dl, const StoredRect& r, ImU32 colour) {
  const ImVec2 c = centre(r);
  dl.AddRectFilled(v2(c.x - 5.0f, c.y - 1.0f), v2(c.x + 5.0f, c.y + 6.0f), colour, 1.5f);
  // Screen y grows downwards, so the angles from pi to 2 pi run over the top and give the arch of
  // the shackle.
  dl.PathArcTo(v2(c.x, c.y - 2.0f), 3.5f, IM_PI, 2.0f * IM_PI);
  dl.PathStroke(colour, 0, 1.6f);
  // Two short legs close the gap between the ends of the arch at y - 2 and the top of the body at
  // y - 1.
  dl.AddLine(v2(c.x - 3.5f, c.y - 2.0f), v2(c.x - 3.5f, c.y - 1.0f), colour, 1.6f);
  dl.AddLine(v2(c.x + 3.5f, c.y - 2.0f), v2(c.x + 3.5f, c.y - 1.0f), colour, 1.6f);
}

void draw_list_icon(ImDrawList& dl, const StoredRect& r, ImU32 colour) {
  const ImVec2 c = centre(r);
  for (int i = -1; i <= 1; ++i) {
    const float y = c.y + static_cast<float>(i) * 4.5f;
    dl.AddLine(v2(c.x - 6.0f, y), v2(c.x + 6.0f, y), colour, 1.6f);
  }
}

// A borderless window over `r` and `shadow` points below it, in front of the page (and of the
// full-window pages, whose lists are windows of their own); the wheel may scroll it.
bool begin_overlay(const char* name, const StoredRect& r, float shadow = 0.0f) {
  // The result only tells whether to draw the content. Callers run end_overlay in either case, as
  // with ImGui's own Begin and End.
  return begin_floating_window(name, r, shadow, WheelScroll::on);
}
void end_overlay() { end_floating_window(); }

// Hangs the menu 4 points below the button with their right edges in line, then pushes it back
// into the window. A button ending at x 700 in a window 1200 wide gives left 300; one ending at
// 350 would give -50 and is held at 4. The height is 560 at most and 120 at least: a window 600
// high gives 480, one 200 high gives 80 and so 120.
StoredRect menu_rect(const StoredRect& button) {
  const ImVec2 win = ImGui::GetIO().DisplaySize;
  const float height = std::min(win.y - 120.0f, kMenuMaxHeight);
  // The 404 is the menu width plus the 4 point margin. The inner max keeps the upper bound from
  // falling below 4 in a narrow window, since std::clamp is undefined when its bounds are crossed.
  const float left = std::clamp(button.max_x - kMenuWidth, 4.0f, std::max(4.0f, win.x - 404.0f));
  const float top = button.max_y + 4.0f;
  return {left, top, left + kMenuWidth, top + std::max(height, 120.0f)};
}

}  // namespace

// ---- chain-order bar -------------------------------------------------------------------------

void chain_order_bar(const PageCall& c) {
  EditorState& st = c.st;
  ChainsState& cs = page_state<ChainsState>(st);
  // The lock takes the first 28 points; after a gap of 4 the presets button gets all the remaining
  // width.
  const StoredRect lock{c.rect.min_x, c.rect.min_y, c.rect.min_x + 28.0f, c.rect.max_y};
  const StoredRect presets{c.rect.min_x + 32.0f, c.rect.min_y, c.rect.max_x, c.rect.max_y};
  ImDrawList& dl = *window_painter().list;

  // The optional is kept apart from its fallback: a field that can't be read is drawn as unlocked,
  // but the click below then does nothing instead of writing over it.
  const std::optional<bool> locked_read = st.read_field<bool>("chain-locked");
  const bool locked = locked_read.value_or(false);
  const ButtonResponse lb = rect_button(lock, "", locked, slot_colour(Slot::highlight));
  draw_padlock(dl, lock, locked ? toolkit_colour(Slot::highlight) : toolkit_colour(Slot::text_dim));
  if (lb.hovered)
    set_hover(st, locked ? "The section order is LOCKED: tabs can't be dragged (click to unlock)"
                         : "Lock the section order so nothing gets dragged by accident while you perform");
  // Writes the opposite of the state the button showed, not of the value found at the time of the
  // edit, so the click does what the user saw on offer.
  if (lb.clicked && locked_read) st.edit_field<bool>("chain-locked", [&](bool& v) { v = !locked; });

  tour_anchor("CHAIN PRESETS", presets);
  const ButtonResponse pb = rect_button(presets, "", cs.menu_open, slot_colour(Slot::accent1));
  draw_list_icon(dl, presets, toolkit_colour(Slot::text));
  // An order that differs from the standard one gets the dot on the button and the longer hover
  // text that explains it.
  const bool own_order = !order_is_standard(st);
  if (own_order)
    dl.AddCircleFilled(v2(presets.max_x - 5.0f, presets.min_y + 5.0f), 3.0f, toolkit_colour(Slot::highlight));
  if (pb.hovered)
    set_hover(st, own_order
                      ? "CHAIN PRESETS: load a section order or a PRO chain, morph between two chains, or save "
                        "your own \u00b7 the dot = your order differs from the standard one (RESET ORDER is in here)"
                      : "CHAIN PRESETS: load a section order (Comp Before EQ, Tune First...) or save your own "
                        "chain with its copies");
  // Toggled before the check below, so the click that opens the menu also draws it in the same
  // frame, and the click that closes it skips the menu at once.
  if (pb.clicked) cs.menu_open = !cs.menu_open;
  if (!cs.menu_open) return;

  // The lists are read afresh each frame: another window or the PACKS tab may have changed the file.
  const std::vector<ChainPreset> builtins = builtin_chain_list();
  const std::vector<ChainPreset> own = load_chain_presets();
  const StoredRect m = menu_rect(presets);
  // Starts empty on every frame, so a request lives only for the frame in which its button was
  // clicked.
  ChainMenuRequests req;
  // The text box edits this copy, and SAVE is judged on it in the same frame.
  std::string name = cs.name_box;
  chain_presets_menu(PageCall{c.frame, c.setter, st, m}, builtins, own, req, name);
  const bool chosen = act_on_chain_menu(st, c.setter, req, name);
  // Stored before the return below, so that what changed in the name this frame is kept even when
  // an action closes the menu.
  cs.name_box = std::move(name);
  if (chosen) {
    cs.menu_open = false;
    return;
  }
  const ImVec2 mouse = ImGui::GetIO().MousePos;
  // A press outside the menu closes it. The presets button is left out because it has its own
  // toggle; if it counted as outside, this line and the toggle could undo each other on one click.
  if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !inside(m, mouse) && !inside(presets, mouse))
    cs.menu_open = false;
}

// Fits an ImGui text field into a given rect. ImGui makes a field as high as the font plus twice
// the vertical padding, so the padding is half of what the font leaves over: a rect 24 high with a
// 13 point font gives 5.5. A font taller than the rect gives 0, not a negative padding.
void chain_name_box(std::string& name, const StoredRect& r) {
  ImGui::SetCursorScreenPos(v2(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, v2(8.0f, std::max(0.0f, (r.height() - ImGui::GetFontSize()) * 0.5f)));
  ImGui::SetNextItemWidth(r.width());
  // The "##" keeps the label out of the drawing while it still serves as the id; the grey hint
  // shows as long as the name is empty.
  ImGui::InputTextWithHint("##chainname", "name this chain", &name);
  // The count must match the two pushes above, or the style leaks into later widgets.
  ImGui::PopStyleVar(2);
}

// Draws the built-in rows, a heading and the user's own rows downwards from the current cursor
// position, which makes them move with the scrolling child they sit in. It has no EditorState:
// clicks go into out, and the hover text goes back to the caller.
void chain_list_rows(float list_width, std::span<const ChainPreset> builtins, std::span<const ChainPreset> own,
                     std::string& hover_text, ChainMenuRequests& out) {
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float x = origin.x + 4.0f;
  float y = origin.y;
  for (std::size_t i = 0; i < builtins.size(); ++i, y += kRowStep) {
    const ChainPreset& p = builtins[i];
    const Colour tint = slot_colour(p.tabs.empty() ? Slot::accent1 : Slot::accent3);
    const ButtonResponse b =
        themed_button(indexed_id("builtin", i), {x, y, x + list_width - 22.0f, y + kRowHeight}, p.name, true, tint);
    // Only built-in rows give a hover text; the caller passes it on to the help line once the
    // child is closed.
    if (b.hovered) hover_text = p.desc;
    if (b.clicked) out.apply = p;
  }
  y += 6.0f;
  paint_text_str(window_painter(), kLeftCentre, "YOURS (order + copies with their settings, places, options and names)",
                 FontId{10.0f}, slot_colour(Slot::text_dim), v2(x + 4.0f, y + 6.0f));
  y += 18.0f;
  // The hint is painted without advancing y; the caller's content height counts one extra row for
  // it.
  if (own.empty()) {
    paint_text_str(window_painter(), kLeftTop, "None yet: name your chain below and SAVE.", FontId{10.5f},
                   slot_colour(Slot::text_dim), v2(x + 4.0f, y + 10.0f));
  }
  for (std::size_t i = 0; i < own.size(); ++i, y += kRowStep) {
    // Leaves room for the X button so that both lists end on the same right edge. With a list
    // width of 380 the name is 324 wide and the X runs from 330 to 358, which is the 380 - 22
    // where the built-in rows end.
    const float w = list_width - 56.0f;
    if (themed_button(indexed_id("own", i), {x, y, x + w, y + kRowHeight}, own[i].name, true,
                      slot_colour(Slot::accent2))
            .clicked)
      out.apply = own[i];
    // The request holds the index into own, not the name, so it only has meaning against the list
    // that was read for this frame.
    if (themed_button(indexed_id("ownx", i), {x + w + 6.0f, y, x + w + 34.0f, y + kRowHeight}, "X", true,
                      slot_colour(Slot::highlight))
            .clicked)
      out.remove = i;
  }
}

void chain_presets_menu(const PageCall& c, std::span<const ChainPreset> builtins, std::span<const ChainPreset> own,
                        ChainMenuRequests& out, std::string& name_box) {
  // Lays out the menu from top to bottom: title and question row, morph panel, scrolling list,
  // then the name box with its buttons. Only the list and the bottom buttons report through out;
  // the question row and the morph panel act on the state themselves.
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  if (begin_overlay("##ctkavo_chainpresets", r, 5.0f)) {
    ImDrawList& dl = *window_painter().list;
    // The shadow lies 5 points lower than the panel, which is why begin_overlay was asked for 5
    // extra points; without them the window would clip it.
    dl.AddRectFilled(v2(r.min_x, r.min_y + 5.0f), v2(r.max_x, r.max_y + 5.0f), IM_COL32(0, 0, 0, 150), 10.0f);
    dl.AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::panels), 10.0f);
    dl.AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::accent2), 10.0f, 0, 1.5f);
    paint_text_str(window_painter(), kLeftCentre, "CHAIN PRESETS", FontId{11.0f}, slot_colour(Slot::accent1),
                   v2(r.min_x + 12.0f, r.min_y + 16.0f));
    chain_question_row(
        PageCall{c.frame, c.setter, st, {r.max_x - 178.0f, r.min_y + 5.0f, r.max_x - 8.0f, r.min_y + 27.0f}});
    chain_morph_panel(
        PageCall{c.frame, c.setter, st, {r.min_x + 8.0f, r.min_y + 30.0f, r.max_x - 8.0f, r.min_y + 60.0f}});

    // Keeps 66 points above for the title and morph panel and 40 below for the button row. The
    // lowest menu, 120 high, leaves a list of 14.
    const StoredRect list{r.min_x + 4.0f, r.min_y + 66.0f, r.max_x - 4.0f, r.max_y - 40.0f};
    // Must cover what chain_list_rows draws: one step per row, plus 6 and 18 around the heading,
    // with 6 to spare. Five built-ins and no own chains give (5 + 0 + 1) * 25 + 30 = 180. If the
    // spacing there grows and this doesn't, the last rows can't be scrolled to.
    const float content = static_cast<float>(builtins.size() + own.size() + (own.empty() ? 1 : 0)) * kRowStep + 30.0f;
    ImGui::SetCursorScreenPos(v2(list.min_x, list.min_y));
    std::string hover;
    // The height is kept at 1 or more because BeginChild reads zero and negative sizes as "fill
    // the remaining space".
    if (ImGui::BeginChild("chainlist", v2(list.width(), std::max(list.height(), 1.0f)), false,
                          ImGuiWindowFlags_NoBackground)) {
      const ImVec2 origin = ImGui::GetCursorScreenPos();
      // The dummy claims the full content height, which gives the child its scroll range. The
      // cursor then goes back to the start so the rows are drawn over it.
      ImGui::Dummy(v2(std::max(list.width() - 12.0f, 1.0f), content));
      ImGui::SetCursorScreenPos(origin);
      chain_list_rows(list.width() - 12.0f, builtins, own, hover, out);
    }
    // ImGui wants EndChild after every BeginChild, also when that returned false, so it stays
    // outside the if.
    ImGui::EndChild();
    if (!hover.empty()) set_hover(st, hover);

    const float y0 = r.max_y - 32.0f;
    const float y1 = r.max_y - 8.0f;
    // The width is the menu's less 270: at 400 the box is 130 wide and ends 6 points before
    // EXPORT. It is drawn before the buttons, so they see this frame's text.
    chain_name_box(name_box, {r.min_x + 8.0f, y0, r.min_x + 8.0f + r.width() - 270.0f, y1});
    const ButtonResponse ex = themed_button(ImGui::GetID("EXPORT"), {r.max_x - 256.0f, y0, r.max_x - 192.0f, y1},
                                            "EXPORT", true, slot_colour(Slot::accent3));
    if (ex.hovered)
      set_hover(st,
                "EXPORT this whole chain as one .ctkavo file to send to an artist: the order, the copies and their "
                "settings, the sound of every section (as a preset) and your CHAIN MORPH A/B. Uses the name in the "
                "box. They import it in PRESETS > PACKS.");
    if (ex.clicked) out.export_chain = true;
    const bool differs = !order_is_standard(st);
    // Drawn as a live button at all times, but dimmed in colour and deaf to clicks while the order
    // is already the standard one.
    const ButtonResponse reset =
        themed_button(ImGui::GetID("RESET ORDER"), {r.max_x - 186.0f, y0, r.max_x - 92.0f, y1}, "RESET ORDER", true,
                      slot_colour(differs ? Slot::highlight : Slot::text_dim));
    if (reset.hovered)
      set_hover(st,
                "Put all sections back in the standard order (cleanup > EQ > dynamics > tune > tone > kavo arp > "
                "FX > rack > doubler > delay > reverb > imager). Copies stay.");
    if (reset.clicked && differs) out.reset_order = true;
    const ButtonResponse save = themed_button(ImGui::GetID("SAVE"), {r.max_x - 86.0f, y0, r.max_x - 8.0f, y1}, "SAVE",
                                              true, slot_colour(Slot::accent1));
    // A name that is empty or only white space makes SAVE do nothing. EXPORT above has no such
    // condition.
    if (save.clicked && !text::trim_white_space(name_box).empty()) out.save = true;
  }
  end_overlay();
}

// ---- chain morph ---------------------------------------------------------------------------------

void chain_morph_panel(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Read ahead of the buttons, so a STORE or CLEAR click in this frame changes the button lights
  // and the bar's behaviour from the next frame on.
  const MorphSides sides = read_morph_sides(st);
  const bool both = sides.a && sides.b;
  paint_text_str(window_painter(), kLeftCentre, "MORPH", FontId{11.0f}, slot_colour(Slot::text),
                 v2(r.min_x, (r.min_y + r.max_y) * 0.5f));
  const float by0 = r.min_y + 3.0f;
  const float by1 = r.min_y + 27.0f;
  const ButtonResponse a =
      rect_button({r.min_x + 48.0f, by0, r.min_x + 104.0f, by1}, "STORE A", sides.a, slot_colour(Slot::accent1));
  if (a.hovered) set_hover(st, "CHAIN MORPH: store this whole chain (every knob, the order and the copies) as A");
  if (a.clicked) store_chain_side(st, c.setter, 0);
  const ButtonResponse b =
      rect_button({r.max_x - 116.0f, by0, r.max_x - 60.0f, by1}, "STORE B", sides.b, slot_colour(Slot::accent2));
  if (b.hovered) set_hover(st, "CHAIN MORPH: store this whole chain as B");
  if (b.clicked) store_chain_side(st, c.setter, 1);
  const ButtonResponse clear =
      rect_button({r.max_x - 56.0f, by0, r.max_x, by1}, "CLEAR", false, slot_colour(Slot::text_dim));
  if (clear.hovered) set_hover(st, "Forget chains A and B (the sound stays as it is now)");
  if (clear.clicked) clear_chain_morph(st);

  ctclap::Param* knob = param_by_id(st, "chmorph");
  const StoredRect bar{r.min_x + 112.0f, r.min_y + 6.0f, r.max_x - 124.0f, r.max_y - 6.0f};
  // With no such parameter, or no width left between the buttons, only the buttons are shown. The
  // negated comparison also catches a NaN width.
  if (knob == nullptr || !(bar.width() > 0.0f)) return;
  const ButtonResponse resp = register_help(bar, "CHAIN MORPH", button_behaviour(ImGui::GetID("chmorphbar"), bar));
  frame_entries(st).midi_learn_hook(st, *knob, resp, bar);
  // One gesture from the press to the release; a double-click lands half-way as its own.
  ChainsState& cs = page_state<ChainsState>(st);
  const bool gesture = c.setter.gesture_open(*knob);
  // Tested before the held case, because the mouse button is down during a double-click too and
  // would otherwise count as a drag. Without both sides stored, neither case runs and the bar
  // can't be moved by mouse.
  if (both && resp.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) {
    if (gesture) c.setter.end(*knob);
    cs.morph_drag = false;
    set_param_normalized(st, c.setter, *knob, 0.5f);
  } else if (both && resp.held) {
    // morph_drag marks the first held frame, so the begin and the loudness compare run once per
    // drag and not on every frame. A gesture that is already open on this parameter is carried on,
    // not begun twice.
    if (!cs.morph_drag) {
      cs.morph_drag = true;
      if (!gesture) c.setter.begin(*knob);
      start_loudness_compare_if_matching(st);
    }
    const float v = morph_position(ImGui::GetIO().MousePos.x, bar.min_x, bar.width());
    // Sends a value only when it differs from the current one, so holding the mouse still doesn't
    // write the same position on every frame.
    if (std::fabs(v - current_normalized(*knob)) > 1e-6f) c.setter.set_normalized(*knob, v);
  } else if (cs.morph_drag) {
    // Reached on release, and also if a side goes missing during the drag, since the case above
    // needs both. The gesture may have been closed meanwhile, so it is ended only if still open.
    cs.morph_drag = false;
    if (c.setter.gesture_open(*knob)) c.setter.end(*knob);
  }
  const float value = current_normalized(*knob);
  ImDrawList& dl = *window_painter().list;
  dl.AddRectFilled(v2(bar.min_x, bar.min_y), v2(bar.max_x, bar.max_y), toolkit_colour(Slot::screens), 6.0f);
  // The fill grows from the left: on a bar 148 wide a value of 0.25 covers 37 points. At 0 nothing
  // is drawn.
  const float fill = bar.min_x + bar.width() * value;
  if (fill > bar.min_x)
    dl.AddRectFilled(v2(bar.min_x, bar.min_y), v2(fill, bar.max_y),
                     both ? toolkit_colour(Slot::accent3, 150) : toolkit_colour(Slot::text_dim, 150), 6.0f);
  const float mid = (bar.min_x + bar.max_x) * 0.5f;
  dl.AddLine(v2(mid, bar.min_y + 2.0f), v2(mid, bar.max_y - 2.0f), toolkit_colour(Slot::text, 60), 1.0f);
  paint_text_shrunk(window_painter(), kCentreCentre, morph_bar_label(value, both), FontId{10.0f},
                    slot_colour(Slot::text), centre(bar), bar.width() - 4.0f);
  if (resp.hovered)
    set_hover(st,
              "CHAIN MORPH: drag from chain A to chain B. Knobs glide; switches, menus, the order and the copies "
              "change at the middle; a section on in only one chain fades in by its mix. Double-click = halfway. "
              "Automatable and MIDI-learnable.");
}

// ---- SAFE ----------------------------------------------------------------------------------------

void safe_button(const PageCall& c) {
  EditorState& st = c.st;
  const bool on = safe_on(st);
  const StoredRect& r = c.rect;
  const ButtonResponse b = rect_button(r, "SAFE", on, slot_colour(Slot::highlight));
  if (on) {
    // The outline swells between 1 and 2 points; the absolute sine peaks about every 0.63 seconds.
    const float t = static_cast<float>(ImGui::GetTime());
    window_painter().list->AddRect(v2(r.min_x - 1.0f, r.min_y - 1.0f), v2(r.max_x + 1.0f, r.max_y + 1.0f),
                                   toolkit_colour(Slot::highlight), 6.0f, 0, 1.0f + std::fabs(std::sin(5.0f * t)));
    // Moves the animation deadline to 0.1 seconds from now on each frame while SAFE is on, so it
    // runs out soon after SAFE goes off. The max keeps a later deadline that is already set.
    st.anim_until[0] = std::max(st.anim_until[0], ImGui::GetTime() + 0.1);
  }
  if (b.hovered)
    set_hover(st, on ? "SAFE is ON: copies, parallel stages and section options are bypassed. Click to bring them back."
                     : "SAFE (panic): if something goes wrong on stage, one click bypasses every copy, parallel stage "
                       "and section option at once");
  if (b.clicked) toggle_safe(st);
}

// ---- the keep-your-chain question ----------------------------------------------------------------

namespace {

// Dims the whole rect, draws a 440 by 196 box in its middle and returns the button clicked in this
// frame, or none. Carrying out the choice is left to keep_chain_dialog.
ChainChoice keep_chain_dialog_content(EditorState& st, const StoredRect& win, const ChainQuestion& q) {
  ImDrawList& dl = *window_painter().list;
  dl.AddRectFilled(v2(win.min_x, win.min_y), v2(win.max_x, win.max_y), IM_COL32(0, 0, 0, 150));
  const ImVec2 mid = centre(win);
  const StoredRect box{mid.x - 220.0f, mid.y - 98.0f, mid.x + 220.0f, mid.y + 98.0f};
  dl.AddRectFilled(v2(box.min_x, box.min_y + 6.0f), v2(box.max_x, box.max_y + 6.0f), IM_COL32(0, 0, 0, 160), 12.0f);
  dl.AddRectFilled(v2(box.min_x, box.min_y), v2(box.max_x, box.max_y), toolkit_colour(Slot::panels), 12.0f);
  dl.AddRect(v2(box.min_x, box.min_y), v2(box.max_x, box.max_y), toolkit_colour(Slot::accent1), 12.0f, 0, 1.5f);
  paint_text_str(window_painter(), kLeftCentre, "KEEP YOUR CHAIN?", FontId{15.0f}, slot_colour(Slot::accent1),
                 v2(box.min_x + 16.0f, box.min_y + 20.0f));
  const std::string body = fmt::format(
      "\"{}\" is made for the standard vocal chain. Your chain still has {} from before. Keep them, or go back to "
      "the standard chain?",
      q.preset, q.reasons);
  // Scales a 13 point base font down to 12.5. The scale stays with the window until it is set
  // again, hence the reset to 1 after the text.
  ImGui::SetWindowFontScale(12.5f / 13.0f);
  ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(Slot::text));
  ImGui::SetCursorScreenPos(v2(box.min_x + 16.0f, box.min_y + 40.0f));
  ImGui::PushTextWrapPos(box.min_x + 16.0f + box.width() - 32.0f);
  // The body holds a preset's name, and TextUnformatted doesn't read percent signs in it as format
  // codes.
  ImGui::TextUnformatted(body.c_str());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(1.0f);

  ChainsState& cs = page_state<ChainsState>(st);
  const StoredRect row{box.min_x + 16.0f, box.max_y - 74.0f, box.min_x + 216.0f, box.max_y - 52.0f};
  // The hit area is 200 wide, so the label toggles the box as well as the 16 point square itself.
  // A click only flips the flag and makes no choice by itself.
  const ButtonResponse never = button_behaviour(ImGui::GetID("never"), row);
  if (never.clicked) cs.dont_ask = !cs.dont_ask;
  const float cy = (row.min_y + row.max_y) * 0.5f;
  const ImU32 edge = never.hovered ? toolkit_colour(Slot::accent1) : toolkit_colour(Slot::text_dim);
  dl.AddRect(v2(row.min_x, cy - 8.0f), v2(row.min_x + 16.0f, cy + 8.0f), edge, 3.0f, 0, 1.5f);
  if (cs.dont_ask) {
    const ImU32 tick = toolkit_colour(Slot::accent1);
    dl.AddLine(v2(row.min_x + 3.5f, cy), v2(row.min_x + 7.0f, cy + 4.0f), tick, 2.0f);
    dl.AddLine(v2(row.min_x + 7.0f, cy + 4.0f), v2(row.min_x + 13.0f, cy - 4.5f), tick, 2.0f);
  }
  paint_text_str(window_painter(), kLeftCentre, "Don't ask me again", FontId{12.0f}, slot_colour(Slot::text),
                 v2(row.min_x + 24.0f, cy));

  ChainChoice choice = ChainChoice::none;
  if (themed_button(ImGui::GetID("KEEP MY CHAIN"),
                    {box.min_x + 16.0f, box.max_y - 42.0f, box.min_x + 212.0f, box.max_y - 12.0f}, "KEEP MY CHAIN",
                    true, slot_colour(Slot::accent2))
          .clicked)
    choice = ChainChoice::keep;
  if (themed_button(ImGui::GetID("STANDARD CHAIN"),
                    {box.max_x - 212.0f, box.max_y - 42.0f, box.max_x - 16.0f, box.max_y - 12.0f}, "STANDARD CHAIN",
                    true, slot_colour(Slot::accent1))
          .clicked)
    choice = ChainChoice::standard;
  return choice;
}

}  // namespace

// Does nothing without a pending question. Otherwise it draws the dialog and passes the result on
// in every frame, so answer_chain_question is also called with none while the user is still
// deciding.
void keep_chain_dialog(const PageCall& c) {
  EditorState& st = c.st;
  ChainsState& cs = page_state<ChainsState>(st);
  if (!cs.question) return;
  const ChainQuestion q = *cs.question;
  ChainChoice choice = ChainChoice::none;
  if (begin_overlay("##ctkavo_keepchain", c.rect)) choice = keep_chain_dialog_content(st, c.rect, q);
  end_overlay();
  // Escape counts as keeping the chain, but a button clicked in the same frame wins. The false
  // turns off key repeat, so a held key counts once.
  if (choice == ChainChoice::none && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
    choice = ChainChoice::keep;
  answer_chain_question(st, choice);
}

void chain_question_setting(const PageCall& c) {
  EditorState& st = c.st;
  const ChainAnswer a = read_chain_answer();
  const bool asking = a == ChainAnswer::ask;
  // Lit when a stored answer replaces the question, which is when a click would bring the asking
  // back.
  const ButtonResponse b =
      rect_button(c.rect, asking ? "CHAIN QUESTION: ON" : "ASK ME AGAIN: CHAIN", !asking, slot_colour(Slot::accent1));
  if (b.hovered) set_hover(st, chain_question_setting_hover(a));
  if (b.clicked) toggle_chain_question(st);
}

void chain_question_row(const PageCall& c) {
  EditorState& st = c.st;
  const ChainAnswer a = read_chain_answer();
  const ButtonResponse b =
      themed_button(ImGui::GetID("chainanswer"), c.rect, fmt::format("PRESETS: {}", chain_answer_label(a)), true,
                    slot_colour(Slot::accent2));
  if (b.hovered)
    set_hover(st,
              "When you load a preset and your chain has its own order or copies: ASK each time, KEEP MINE, or "
              "go back to the STANDARD chain. Click to change.");
  if (b.clicked) {
    // Each click moves on to the next answer and saves it straight away. If the write fails, the
    // user gets a notice; the label is read anew each frame, so it shows what read_chain_answer
    // returns and not what was clicked.
    if (const auto saved = write_chain_answer(next_chain_answer(a)); !saved)
      st.notices.push_back(library::write_failed_text(saved.error()));
  }
}

// ---- the preset compare bar ------------------------------------------------------------------------

void preset_compare_bar(const PageCall& c) {
  // Shown only while a compare is running. The two buttons are read inside the overlay, but their
  // actions wait until it is closed.
  EditorState& st = c.st;
  const ChainsState& cs = page_state<ChainsState>(st);
  if (!cs.compare) return;
  const StoredRect& r = c.rect;
  if (!begin_overlay("##ctkavo_presetcompare", r, 3.0f)) {
    end_overlay();
    return;
  }
  ImDrawList& dl = *window_painter().list;
  dl.AddRectFilled(v2(r.min_x, r.min_y + 3.0f), v2(r.max_x, r.max_y + 3.0f), IM_COL32(0, 0, 0, 140), 9.0f);
  dl.AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::panels_raised), 9.0f);
  dl.AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), toolkit_colour(Slot::highlight), 9.0f, 0, 1.5f);
  const float cy = (r.min_y + r.max_y) * 0.5f;
  paint_text(window_painter(), kLeftCentre, fmt::format("TRYING: {}", cs.name_on_trial), FontId{12.5f},
             slot_colour(Slot::text), v2(r.min_x + 14.0f, cy));
  // Where the first text ends, estimated from its length rather than measured.
  const float hint_x = r.min_x + 14.0f + static_cast<float>(cs.name_on_trial.size() + 9) * 9.0f * 0.82f;
  // The 9 in hint_x stands for the eight characters of "TRYING: " and one as a gap, each taken as
  // 7.38 points wide. A name of 8 letters puts the hint at 14 + 17 * 7.38, about 139 from the left
  // edge. The size is in bytes, so accented letters push it further right.
  paint_text_str(window_painter(), kLeftCentre, "\u00b7 click other presets to compare", FontId{10.5f},
                 slot_colour(Slot::text_dim), v2(hint_x, cy));
  const ButtonResponse keep = rect_button({r.max_x - 230.0f, r.min_y + 4.0f, r.max_x - 130.0f, r.max_y - 4.0f}, "KEEP",
                                          true, slot_colour(Slot::accent1));
  if (keep.hovered) set_hover(st, "Keep this sound");
  const ButtonResponse mine = rect_button({r.max_x - 124.0f, r.min_y + 4.0f, r.max_x - 8.0f, r.max_y - 4.0f},
                                          "BACK TO MINE", true, slot_colour(Slot::highlight));
  if (mine.hovered) set_hover(st, "Go back to exactly what you had before you started trying presets");
  end_overlay();
  // Run last, after the final use of cs, because ending the compare can change the state this bar
  // is drawn from.
  if (keep.clicked) keep_tried_preset(st);
  if (mine.clicked) back_to_mine(st, c.setter);
}

}  // namespace kavo::editor
