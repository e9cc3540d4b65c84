/*
 * Draws the scrolling row of section and copy tabs and handles their clicks, drags and menus. Each
 * frame chain_strip reads the stored order, copies and options, lays them out as slots, and hands
 * each slot to main_tab or copy_tab. Both share one StripFrame, into which tab menus put requests
 * that are carried out after the last tab. Drags last over several frames, so their state is kept
 * in EditorState and MainViewState. Drops are handled after the tabs, which lets a tab still see
 * the drag on the frame its button is released and not take that release for a click.
 */
#include <imgui.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/help_registry.h"
#include "kavo/editor/main_view/copy_actions.h"
#include "kavo/editor/main_view/main_view.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/main_view/strip_rules.h"
#include "kavo/editor/main_view/tab_menus.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/text_cut.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/undo_history.h"
#include "kavo/presets/chain_records.h"

namespace kavo::editor {

namespace {

using CopyOpts = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::CopyOpt>>;

// An entry's position is the copy kind number that is stored with a copy. main_tab turns a section
// into its position and copy_tab turns the number back into a section, so reordering this table
// would change what stored copies mean.
constexpr std::array<SectionKind, kCopyableKinds> kCopyKinds = {
    SectionKind::eq,   SectionKind::dynamics, SectionKind::tone,   SectionKind::fx,
    SectionKind::rack, SectionKind::delay,    SectionKind::reverb,
};
// Its length sets which copy numbers get a power parameter looked up: 0 to 3, which are passed to
// in_copy as 2 to 5.
constexpr std::array<std::string_view, 4> kPrefixes = {"x2_", "x3_", "x4_", "x5_"};

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// What every tab of this frame shares.
struct StripFrame {
  EditorState& st;
  ctclap::ParamSetter& setter;
  float top = 0.0f, bottom = 0.0f, width = 0.0f;
  // The tab area the strip shows; a tab scrolled half out of it labels only its visible part.
  float area_min_x = 0.0f, area_max_x = 0.0f;
  // One bit per section, at the position its row gives as solo_bit. Zero means nothing is soloed,
  // which is why tests of a bit check for zero first.
  std::uint64_t solo = 0;
  // While set, neither a main tab nor a copy tab can start a drag.
  bool locked = false;
  ImDrawList* dl = nullptr;
  // What this frame's tab menus asked for, carried out after the last tab.
  StripRequests requests;
};

// A tab's right-click menu: opened by a secondary click on the tab or its dot (the menu takes
// the click from the learn registry), drawn while open. True while it is drawn: the caller
// fills it and ends it with `end_tab_menu`.
bool tab_menu(const ButtonResponse& tab, const ButtonResponse& dot, const StoredRect& r) {
  // The tab's id is part of the popup name, so each tab opens its own menu and not one shared by
  // the row.
  const std::string name = fmt::format("tabmenu##{}", tab.id);
  if (tab.secondary_clicked || dot.secondary_clicked) {
    clear_hover_help();
    ImGui::OpenPopup(name.c_str());
  }
  return begin_tab_menu(name.c_str(), r);
}

// "MIDI Learn…": the tab offered as a one-shot button to link.
void learn_tab(EditorState& st, const ButtonResponse& tab, std::string label) {
  frame_entries(st).open_button_menu(st, tab, action_code(st.help_registry.scope, tab.id), label);
}

// The scope keeps apart controls that share a name: a section's dot and its tab use "tabdot" and
// "tab". Begin and end pointers are passed because a string_view need not end in a null.
ImGuiID id_of(std::string_view scope, std::string_view name) {
  ImGui::PushID(scope.data(), scope.data() + scope.size());
  const ImGuiID id = ImGui::GetID(name.data(), name.data() + name.size());
  ImGui::PopID();
  return id;
}

// Built from the copy's kind and number and not its place in the row, so a copy keeps its id when
// tabs are moved. The three pushes need their three pops, or later ids in the window would change.
ImGuiID copy_id(std::string_view scope, std::uint8_t kind, std::uint8_t number) {
  ImGui::PushID(scope.data(), scope.data() + scope.size());
  ImGui::PushID(kind);
  ImGui::PushID(number);
  const ImGuiID id = ImGui::GetID("#");
  ImGui::PopID();
  ImGui::PopID();
  ImGui::PopID();
  return id;
}

void tab_body(const StripFrame& f, const StoredRect& r, bool selected, bool hovered,
              std::optional<std::uint8_t> alpha) {
  // A shadow, two points lower than the tab. It has to be drawn first so the tab's own fill covers
  // it.
  f.dl->AddRectFilled(vec(r.min_x, r.min_y + 2.0f), vec(r.max_x, r.max_y + 2.0f), IM_COL32(0, 0, 0, 80), 8.0f);
  const Slot fill = selected ? Slot::selected : hovered ? Slot::hover : Slot::panels;
  f.dl->AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(fill, alpha), 8.0f);
}

void tab_label(const StripFrame& f, const StoredRect& r, std::string_view name, bool selected) {
  const Colour colour = selected ? slot_colour(Slot::text) : brightened_label(slot_colour(Slot::text_dim));
  // Names of up to eight bytes get the larger size.
  const FontId font{name.size() <= 8 ? 10.0f : 9.0f};
  const float cy = (r.min_y + r.max_y) * 0.5f;
  float left = r.min_x + 14.0f, right = r.max_x - 4.0f;
  // A fully visible tab shrinks its name to fit. The 18 points taken off the width are the 14 kept
  // for the dot on the left and 4 on the right, and the centre moves 5 points right to match.
  if (left >= f.area_min_x && right <= f.area_max_x) {
    paint_text_shrunk_str(Painter{f.dl, true}, kCentreCentre, name, font, colour,
                          vec(r.min_x + f.width / 2.0f + 5.0f, cy), f.width - 18.0f);
    return;
  }
  // Cut by the scroll area's edge, the name would lose a letter mid-stroke ("IMAGER" read
  // "IMAGEI"): it fits the visible part instead, shortened with "…" when it must be.
  left = std::max(left, f.area_min_x + 2.0f);
  right = std::min(right, f.area_max_x - 2.0f);
  // With less than 8 points showing, the tab goes without a label.
  if (right - left < 8.0f) return;
  paint_text_cut(Painter{f.dl, true}, kCentreCentre, name, font, colour, vec((left + right) * 0.5f, cy), right - left);
}

void underline(const StripFrame& f, const StoredRect& r) {
  f.dl->AddLine(vec(r.min_x + 12.0f, r.max_y - 2.0f), vec(r.max_x - 12.0f, r.max_y - 2.0f),
                toolkit_colour(Slot::accent2), 2.0f);
}

void badge(const StripFrame& f, const StoredRect& r, const model::CopyOpt& opt) {
  const std::string text = option_badge(opt);
  if (text.empty()) return;
  paint_text_str(Painter{f.dl, true}, kRightCentre, text, FontId{7.5f, Family::monospace}, slot_colour(Slot::highlight),
                 vec(r.max_x - 4.0f, r.min_y + 6.0f));
}

// Switches a section or copy by its power parameter: one named undo step, one gesture.
void toggle_power(StripFrame& f, ctclap::Param* p, std::string_view name) {
  if (p == nullptr) return;
  // Holds the state before the switch, so a section that is on records "off" in its step name and
  // is then set to 0. The step is recorded and named before the parameter moves.
  const bool on = p->normalized() > 0.5;
  record_history_step(f.st);
  name_history_step(f.st, fmt::format("{} {}", name, on ? "off" : "on"));
  set_param_normalized(f.st, f.setter, *p, on ? 0.0f : 1.0f);
}

float main_share(const EditorState& st, SectionKind kind) {
  if (!st.shared) return 0.0f;
  // Relaxed order is enough for a single number that is only displayed and guards no other data.
  return st.shared->published.section_cpu[cpu_index(kind)].load(std::memory_order_relaxed);
}

// One main tab; true when its drag started this frame.
void main_tab(StripFrame& f, SectionKind kind, const StoredRect& r, const std::vector<presets::SectionOpt>& opts) {
  EditorState& st = f.st;
  const SectionKindRow& row = section_kind_row(kind);
  const std::string_view name = row.name;
  ctclap::Param* power = param_by_id(st, row.switch_id);
  // A section without a power parameter counts as on, and a click on its dot does nothing because
  // toggle_power returns on null.
  const bool on = power == nullptr || power->normalized() > 0.5;
  const bool draggable = kind != SectionKind::harmony && !f.locked;
  const std::uint8_t code = section_code_of(kind);

  // The dot takes the left 14 points of the tab's own rectangle, so the two areas overlap. The
  // click handling at the end lets the dot win there.
  const ButtonResponse dot = button_behaviour(id_of("tabdot", name), {r.min_x, r.min_y, r.min_x + 14.0f, r.max_y});
  const ButtonResponse tab = register_help(r, fmt::format("{} tab", name), button_behaviour(id_of("tab", name), r));
  // Starts only once the pointer has moved past the toolkit's drag threshold, so a plain click
  // stays a click. The flag allows one section drag at a time, and the section is remembered by
  // its code, which does not depend on its place in the row.
  if (draggable && tab.held && !st.section_drag && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
    st.section_drag = true;
    page_state<MainViewState>(st).section_drag_code = code;
  }
  // While a copy is being edited no main tab is selected, even if st.section still names its
  // section.
  const bool selected = st.section == kind && !st.editing_copy;
  const bool dragged = st.section_drag && page_state<MainViewState>(st).section_drag_code == code && tab.held;
  const bool soloed = f.solo != 0 && ((f.solo >> row.solo_bit) & 1u) != 0;

  tab_body(f, r, selected, tab.hovered || dot.hovered, dragged ? std::optional<std::uint8_t>(90) : std::nullopt);
  if (selected) {
    f.dl->AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::accent2), 8.0f, 0, 1.5f);
    underline(f, r);
  } else {
    f.dl->AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::edges), 8.0f, 0, 1.0f);
  }
  tab_label(f, r, name, selected);
  const ImVec2 dc = vec(r.min_x + 7.0f, (r.min_y + r.max_y) * 0.5f);
  // The dot is lit when the section is on and, during a solo, is one of those soloed. With a mask
  // of binary 100, only a section whose solo_bit is 2 can light.
  const bool lit = on && (f.solo == 0 || ((f.solo >> row.solo_bit) & 1u) != 0);
  f.dl->AddCircleFilled(dc, 3.0f, toolkit_colour(lit ? Slot::accent1 : Slot::meter_off));
  if (soloed) {
    f.dl->AddRect(vec(r.min_x - 1.0f, r.min_y - 1.0f), vec(r.max_x + 1.0f, r.max_y + 1.0f),
                  toolkit_colour(Slot::highlight), 9.0f, 0, 2.0f);
    f.dl->AddRectFilled(vec(r.max_x - 13.0f, r.min_y + 1.0f), vec(r.max_x - 1.0f, r.min_y + 13.0f),
                        toolkit_colour(Slot::highlight), 3.0f);
    paint_text_str(Painter{f.dl, true}, kCentreCentre, "S", FontId{9.0f}, Colour{0, 0, 0, 255},
                   vec(r.max_x - 7.0f, r.min_y + 7.0f));
  }
  // The faint halo follows the power switch alone, so a section that is on but outside the solo
  // keeps it around a dark dot.
  if (on) f.dl->AddCircleFilled(dc, 5.0f, toolkit_colour(Slot::accent1, 30));
  if (tab_has_options(kind)) {
    const auto it = std::ranges::find(opts, code, &presets::SectionOpt::code);
    if (it != opts.end()) badge(f, r, it->opt);
  }
  if (r.width() > 0.0f && r.height() > 0.0f) tour_anchor(fmt::format("TAB {}", name), r);

  // During a drag the help line is left to the drop code, which describes where the section would
  // land.
  if (!st.section_drag) {
    if (kind == SectionKind::harmony && (tab.hovered || dot.hovered)) {
      st.help_line = kHarmonyTabHelp;
    } else if (dot.hovered) {
      st.help_line = dot_help(name, on);
    } else if (tab.hovered && draggable) {
      st.help_line = main_tab_help(kind, main_cpu_text(kind, main_share(st, kind)));
    }
  }
  if (tab_menu(tab, dot, r)) {
    const bool has_options = tab_has_options(kind);
    // Stays at the defaults when the section has no stored options. The menu changes only `after`,
    // so the store call below receives both the old and the new state.
    model::CopyOpt before;
    if (const auto it = std::ranges::find(opts, code, &presets::SectionOpt::code); it != opts.end()) before = it->opt;
    model::CopyOpt after = before;
    const auto copy_kind = std::ranges::find(kCopyKinds, kind);
    SectionMenuAsks asks;
    section_tab_menu(name, has_options ? &after : nullptr, copy_kind != kCopyKinds.end(), f.locked, asks);
    end_tab_menu();
    if (asks.midi_learn) learn_tab(st, tab, fmt::format("{} tab", name));
    if (has_options) store_section_options(st, code, name, before, after);
    // The distance into kCopyKinds is the copy kind number, so DELAY gives 5. The empty second
    // value means the main section is the source and not one of its copies.
    if (asks.duplicate && copy_kind != kCopyKinds.end())
      f.requests.duplicate = DuplicateRequest{static_cast<std::uint8_t>(copy_kind - kCopyKinds.begin()), std::nullopt};
    if (asks.toggle_lock) f.requests.toggle_lock = true;
  }
  if (dot.clicked) toggle_power(f, power, name);
  // The release that ends a drag can also count as a click on the tab. section_drag is cleared
  // only at the end of chain_strip, so it is still set here and the section is not selected by
  // accident.
  if (tab.clicked && !dot.clicked && !st.section_drag) {
    st.section = kind;
    // Without this the copy would stay selected, since a main tab shows as selected only when no
    // copy is being edited.
    st.editing_copy.reset();
    st.strip_pick = true;
  }
}

// `k` is the copy's index in the stored list, used for dragging and removal, while kind and number
// identify it for options, ids and the other requests.
void copy_tab(StripFrame& f, std::size_t k, std::uint8_t copy_kind, std::uint8_t copy_number, const StoredRect& r,
              const CopyOpts& opts) {
  EditorState& st = f.st;
  // A stored kind past the end of the table is drawn as the last entry, which keeps the lookups
  // below in range. Ids, options and requests still use the number as stored.
  const std::uint8_t kind_index = std::min<std::uint8_t>(copy_kind, kCopyableKinds - 1);
  const SectionKind kind = kCopyKinds[kind_index];
  const SectionKindRow& row = section_kind_row(kind);
  const CopyDisplayName shown = copy_display_name(st, copy_kind, copy_number);
  ctclap::Param* power =
      copy_number < kPrefixes.size() ? param_by_id(st, row.switch_id.in_copy(copy_number + 2)) : nullptr;
  const bool on = power == nullptr || power->normalized() > 0.5;
  model::CopyOpt opt;
  // The search does not stop at a match, so if the stored list holds two entries for one copy, the
  // later one applies. With no entry the defaults remain.
  for (const auto& [ok, n, o] : opts)
    if (ok == copy_kind && n == copy_number) opt = o;
  const bool frozen = is_copy_frozen(st, copy_kind, copy_number);

  const ButtonResponse dot =
      button_behaviour(copy_id("copydot", copy_kind, copy_number), {r.min_x, r.min_y, r.min_x + 14.0f, r.max_y});
  const ButtonResponse tab = register_help(r, fmt::format("{} {} tab", kCopyableNames[kind_index], copy_number + 2),
                                           button_behaviour(copy_id("copytab", copy_kind, copy_number), r));
  const bool selected = st.editing_copy == CopyRef{copy_kind, copy_number};
  // Stores the list index and not the kind and number, because place_copy takes the index when the
  // copy is dropped. A drag already running is not replaced.
  if (!f.locked && tab.held && !page_state<MainViewState>(st).copy_drag &&
      ImGui::IsMouseDragging(ImGuiMouseButton_Left))
    page_state<MainViewState>(st).copy_drag = k;

  tab_body(f, r, selected, tab.hovered || dot.hovered, std::nullopt);
  // The selection outline comes before the copy's own colour, and that before the standard one. A
  // selected copy still shows its own colour in its dot while it is on.
  if (selected) {
    f.dl->AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::accent2), 8.0f, 0, 1.5f);
  } else if (shown.colour) {
    f.dl->AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), imgui_colour(colour_of(*shown.colour)), 8.0f, 0, 1.5f);
  } else {
    f.dl->AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::accent3), 8.0f, 0, 1.0f);
  }
  badge(f, r, opt);
  if (selected) underline(f, r);
  tab_label(f, r, shown.name, selected);
  const Colour dot_colour = !on            ? slot_colour(Slot::meter_off)
                            : shown.colour ? colour_of(*shown.colour)
                                           : slot_colour(Slot::accent3);
  f.dl->AddCircleFilled(vec(r.min_x + 7.0f, (r.min_y + r.max_y) * 0.5f), 3.0f, imgui_colour(dot_colour));
  // A frozen copy is marked by two pale lines, a strong one near the top and a fainter one near
  // the bottom.
  if (frozen) {
    f.dl->AddLine(vec(r.min_x + 14.0f, r.min_y + 4.5f), vec(r.max_x - 14.0f, r.min_y + 4.5f),
                  IM_COL32(150, 215, 255, 255), 2.0f);
    f.dl->AddLine(vec(r.min_x + 14.0f, r.max_y - 4.5f), vec(r.max_x - 14.0f, r.max_y - 4.5f),
                  IM_COL32(150, 215, 255, 140), 1.0f);
  }

  if (!st.section_drag) {
    if (dot.hovered) {
      st.help_line = dot_help(shown.name, on);
    } else if (tab.hovered) {
      float share = 0.0f;
      // The shares are laid out as seven kinds per copy number: kind 2 of copy 1 is at 7 * 1 + 2 =
      // 9. The two limits keep the index at 27 or below, and a copy outside them reports 0.
      if (st.shared && copy_kind <= 6 && copy_number <= 3)
        share = st.shared->published.copy_cpu[7u * copy_number + copy_kind].load(std::memory_order_relaxed);
      st.help_line = copy_tab_help(shown.name, kCopyableNames[kind_index], opt.parallel,
                                   copy_cpu_text(copy_kind, copy_number, share));
    }
  }
  if (tab_menu(tab, dot, r)) {
    const CopyRef ref{copy_kind, copy_number};
    // The menu works on this duplicate, so `opt` still holds the options as read when both go to
    // the store call.
    model::CopyOpt after = opt;
    CopyMenuAsks asks;
    copy_tab_menu(st, shown.name, ref, after, frozen, asks);
    end_tab_menu();
    if (asks.midi_learn) learn_tab(st, tab, fmt::format("{} {} tab", kCopyableNames[kind_index], copy_number + 2));
    store_copy_options(st, ref, opt, after);
    if (asks.rename) rename_copy(st, ref, asks.rename->first, asks.rename->second);
    if (asks.duplicate) f.requests.duplicate = DuplicateRequest{copy_kind, ref};
    if (asks.reset) f.requests.reset = ref;
    if (asks.toggle_freeze) f.requests.toggle_freeze = ref;
    // Removal goes by list index, while reset, freeze and duplicate name the copy by kind and
    // number.
    if (asks.remove) f.requests.remove = k;
  }
  if (dot.clicked) toggle_power(f, power, shown.name);
  // copy_drop runs after all tabs, so copy_drag is still set on the frame of the release and
  // dropping a copy does not open its page.
  if (tab.clicked && !dot.clicked && !page_state<MainViewState>(st).copy_drag)
    open_copy_page(st, CopyRef{copy_kind, copy_number});
}

// A copy tab being dragged: its marker and floating box, or its drop.
void copy_drop(StripFrame& f, std::span<const StripSlot> slots, std::span<const SectionKind> order,
               const CopyList& copies, float origin, const StripGeometry& g, const StoredRect& r) {
  EditorState& st = f.st;
  if (!page_state<MainViewState>(st).copy_drag) return;
  // With the pointer position unknown there is nowhere to drop. The drag is kept as long as a
  // button is held, so it can resume when the pointer returns, and is abandoned otherwise.
  if (!ImGui::IsMousePosValid()) {
    if (!ImGui::IsAnyMouseDown()) page_state<MainViewState>(st).copy_drag.reset();
    return;
  }
  const float px = ImGui::GetIO().MousePos.x;
  const std::size_t s = copy_drop_slot(slots.size(), origin, g.pitch, px);
  // Must be tested before the check for held buttons: on the frame of the release the button is
  // already up, and the other order would cancel the drop.
  if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
    place_copy(st, *page_state<MainViewState>(st).copy_drag, copy_drop_placement(slots, order, s));
    page_state<MainViewState>(st).copy_drag.reset();
    return;
  }
  // Reached when no button is held and no release was seen this frame, so the drag ends without
  // moving the copy.
  if (!ImGui::IsAnyMouseDown()) {
    page_state<MainViewState>(st).copy_drag.reset();
    return;
  }
  // The line sits 2.5 points before the left edge of slot s. With an origin of 10 and a pitch of
  // 85, slot 3 puts it at 262.5.
  const float mx = origin + static_cast<float>(s) * g.pitch - 2.5f;
  f.dl->AddLine(vec(mx, r.min_y - 4.0f), vec(mx, r.max_y + 4.0f), toolkit_colour(Slot::highlight), 3.0f);
  // The foreground list is drawn over the windows and is not cut by the strip's clip rectangle, so
  // the floating box stays whole at the edges.
  ImDrawList* fg = ImGui::GetForegroundDrawList();
  fg->AddRectFilled(vec(px - g.tab_width * 0.5f, r.min_y - 4.0f), vec(px + g.tab_width * 0.5f, r.max_y - 4.0f),
                    toolkit_colour(Slot::accent3, 120), 8.0f);
  // The list is read again each frame, so an index taken when the drag began is checked before it
  // is used.
  if (*page_state<MainViewState>(st).copy_drag < copies.size()) {
    const auto [kind, number] = copies[*page_state<MainViewState>(st).copy_drag];
    paint_text_fmt(Painter{fg, false}, kCentreCentre, FontId{10.0f}, slot_colour(Slot::text),
                   vec(px, (r.min_y + r.max_y) * 0.5f - 4.0f), "{} {}",
                   kCopyableNames[std::min<std::size_t>(kind, kCopyableKinds - 1)], number + 2);
  }
  st.help_line = "Drop the copy: it plays right after the section on its left";
}

// The toolkit combines this name with the current id stack, so the button and the menu must both
// run inside the strip's PushID or they would refer to different popups.
constexpr const char* kAddMenu = "addcopy";

// The "+" after the last tab: toggles ADD A SECTION.
void add_button(const PageCall& c, float x0) {
  EditorState& st = c.st;
  const StoredRect plus{x0, c.rect.min_y, x0 + 30.0f, c.rect.max_y};
  const bool open = ImGui::IsPopupOpen(kAddMenu);
  const ButtonResponse b = themed_button(rect_button_id(plus), plus, "+", open, slot_colour(Slot::accent2));
  if (b.hovered)
    st.help_line =
        "Add a section: a second (or third) EQ, Dynamics, Tone, FX, Rack, Delay or Reverb with its own settings and "
        "presets. It starts at the end of the chain; drag its tab to put it anywhere. Right-click a copy's tab for "
        "Delete / Reset.";
  // While the menu is open the toolkit lets nothing under it be pressed: a press on "+" closes
  // it as any press outside does. A MIDI press while open is no toggle either: it keeps it open.
  if (b.clicked && !open) ImGui::OpenPopup(kAddMenu);
}

// ADD A SECTION under the strip while it is open.
void add_menu(const PageCall& c, const CopyList& copies, float x0, const StripGeometry& g) {
  EditorState& st = c.st;
  constexpr float kWidth = 200.0f, kHeight = 220.0f;
  const float screen = ImGui::GetIO().DisplaySize.x;
  // Lines up the menu's right edge with that of "+", then keeps it 4 points inside the window.
  // With x0 at 900 and a width of 1000 it starts at 730; with x0 at 50 the result of -120 becomes
  // 4.
  const float left = std::max(4.0f, std::min(x0 + 30.0f - kWidth, screen - kWidth - 4.0f));
  ImGui::SetNextWindowPos(vec(left, c.rect.max_y + 4.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0.0f, 0.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 0.0f);
  ImGui::PushStyleColor(ImGuiCol_PopupBg, IM_COL32(0, 0, 0, 0));
  const bool open = ImGui::BeginPopup(kAddMenu, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize);
  // The styles only matter when the popup window begins. Popping them before the early return
  // keeps the stacks balanced when the menu is closed, and spares the menu's contents.
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
  if (!open) return;
  if (const std::optional<std::uint8_t> kind = add_section_menu(kWidth, kHeight, copies)) {
    if (add_copy_from_menu(c.setter, st, *kind))
      page_state<MainViewState>(st).strip_scroll = g.max_scroll + g.tab_width + 5.0f;
    // Choosing a kind closes the menu whether or not a copy could be added.
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

}  // namespace

void chain_strip(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Written as a negated test so that a size that is not a number also returns here.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const std::vector<SectionKind> order = section_display_order(st);
  // This list and the ones below fall back to empty when they cannot be read, so the main tabs are
  // still drawn.
  const CopyList copies = st.read_field<CopyList>("section-copies").value_or(CopyList{});
  const CopyPlacements places = st.read_field<CopyPlacements>("section-copies-at").value_or(CopyPlacements{});
  const CopyOpts copy_opts = st.read_field<CopyOpts>("section-copies-opts").value_or(CopyOpts{});
  const auto sec_opts =
      st.read_field<std::vector<presets::SectionOpt>>("section-opts").value_or(std::vector<presets::SectionOpt>{});
  // Merges sections and copies into one row. Each slot holds an index into `order` or, when its
  // copy flag is set, into `copies`, so both lists must stay as they are while the slots are in
  // use.
  const std::vector<StripSlot> slots = strip_slots(order, copies, places);
  const std::size_t n = slots.size();
  const StripGeometry g = strip_geometry(r.min_x, r.max_x, n);

  MainViewState& view = page_state<MainViewState>(st);
  ImGui::PushID("chain_strip");
  const ImGuiIO& io = ImGui::GetIO();
  if (!g.scrolls) {
    // When the tabs fit again, for instance after a copy is removed, an old offset would leave
    // them shifted.
    view.strip_scroll = 0.0f;
  } else {
    const StoredRect left{r.min_x, r.min_y, r.min_x + 20.0f, r.max_y};
    const StoredRect right{r.max_x - 20.0f, r.min_y, r.max_x, r.max_y};
    const ButtonResponse bl = themed_button(rect_button_id(left), left, "\u25c0", true, slot_colour(Slot::accent1));
    const ButtonResponse br = themed_button(rect_button_id(right), right, "\u25b6", true, slot_colour(Slot::accent1));
    // An arrow moves the row by three tabs; the clamp below stops it at either end.
    if (bl.clicked) view.strip_scroll -= 3.0f * g.pitch;
    if (br.clicked) view.strip_scroll += 3.0f * g.pitch;
    if (bl.hovered || br.hovered) st.help_line = kScrollHelp;
    if (ImGui::IsMouseHoveringRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y))) {
      // The toolkit counts wheel lines; a line scrolls 50 points.
      const float h = io.MouseWheelH * 50.0f, v = io.MouseWheel * 50.0f;
      // Only the stronger axis counts, so a slightly slanted swipe does not add both, and a tie
      // goes to the vertical wheel. Positive movement scrolls back towards the first tab.
      view.strip_scroll -= std::fabs(h) > std::fabs(v) ? h : v;
    }
    // std::clamp passes a value that is not a number straight through, so it has to be caught
    // first or each tab position would be lost.
    if (std::isnan(view.strip_scroll)) view.strip_scroll = 0.0f;
    view.strip_scroll = std::clamp(view.strip_scroll, 0.0f, g.max_scroll);
  }
  // The left edge of slot 0, which lies left of the visible area once scrolled: an area starting
  // at 30 with a scroll of 100 gives -70.
  const float origin = g.area_min_x - view.strip_scroll;

  StripFrame f{st, c.setter, r.min_y, r.max_y, g.tab_width, g.area_min_x, g.area_max_x, 0, false, nullptr, {}};
  // Read once, so all tabs of this frame agree on the solo state even if another thread changes
  // the mask meanwhile.
  f.solo = st.shared ? st.shared->solo_mask.load(std::memory_order_relaxed) : 0;
  f.locked = st.read_field<bool>("chain-locked").value_or(false);
  f.dl = ImGui::GetWindowDrawList();
  // The 4 extra points above and below leave room for the drop markers, which extend that far past
  // the tabs.
  ImGui::PushClipRect(vec(g.area_min_x, r.min_y - 4.0f), vec(g.area_max_x, r.max_y + 4.0f), true);

  for (std::size_t s = 0; s < n; ++s) {
    const float x = origin + static_cast<float>(s) * g.pitch;
    const StoredRect tab{x, r.min_y, x + g.tab_width, r.max_y};
    if (slots[s].copy) {
      const auto [kind, number] = copies[slots[s].index];
      copy_tab(f, slots[s].index, kind, number, tab, copy_opts);
    } else {
      main_tab(f, order[slots[s].index], tab, sec_opts);
    }
  }

  // The trailing controls scroll with the tabs.
  const float x0 = origin + static_cast<float>(n) * g.pitch;
  carry_out_requests(c.setter, st, f.requests);
  copy_drop(f, slots, order, copies, origin, g, r);
  add_button(c, x0);
  const FrameEntries& e = frame_entries(st);
  // The "+" covers the first 30 points after the tabs, this bar runs from 34 to 94 and the next
  // button from 98 to 144, which leaves gaps of 4.
  e.chain_order_bar(PageCall{c.frame, c.setter, st, {x0 + 34.0f, r.min_y, x0 + 94.0f, r.max_y}});
  e.safe_button(PageCall{c.frame, c.setter, st, {x0 + 98.0f, r.min_y, x0 + 144.0f, r.max_y}});

  // A section being dragged: where it would land, and the drop.
  bool dropped = false;
  if (st.section_drag && ImGui::IsMousePosValid()) {
    const float px = io.MousePos.x;
    // Only the floating box uses this clamped position, so it stays with the tabs while the drop
    // target is worked out from the real pointer.
    const float p = std::clamp(px, origin, origin + g.content_width);
    // The drop calculation is given `order`, which holds sections without copies, so the pointer
    // is first converted from the mixed row. marker_slot then turns the answer back into a slot of
    // that row for drawing.
    const float xs = main_strip_x(slots, origin, g.pitch, px, g.content_width);
    const DropTarget t = chain_drop_target(st, order, origin, view.section_drag_code, g.tab_width, 5.0f, xs);
    const float mx = origin + static_cast<float>(marker_slot(slots, origin, g.pitch, t.marker_x)) * g.pitch - 2.5f;
    f.dl->AddLine(vec(mx, r.min_y - 4.0f), vec(mx, r.max_y + 4.0f), toolkit_colour(Slot::highlight), 3.0f);
    st.help_line = t.side == DropTarget::Side::left ? kDropLeftHelp : kDropHelp;
    ImDrawList* fg = ImGui::GetForegroundDrawList();
    fg->AddRectFilled(vec(p - g.tab_width * 0.5f, r.min_y - 4.0f), vec(p + g.tab_width * 0.5f, r.max_y - 4.0f),
                      toolkit_colour(Slot::accent2, 120), 8.0f);
    paint_text_str(Painter{fg, false}, kCentreCentre, chain_code_name(view.section_drag_code), FontId{10.0f},
                   slot_colour(Slot::text), vec(p, (r.min_y + r.max_y) * 0.5f - 4.0f));
    // The move is worked out again from this frame's pointer, after the marker has been drawn. The
    // drag flag stays set until the end of the function.
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
      const float drop = main_strip_x(slots, origin, g.pitch, px, std::nullopt);
      move_section_in_chain(st, order, origin, view.section_drag_code, g.tab_width, 5.0f, drop);
      dropped = true;
    }
  }
  // Ends the tab area's clipping before the menu, which hangs below the strip.
  ImGui::PopClipRect();
  add_menu(c, copies, x0, g);
  // Comes after the tabs because their click tests need the flag on the frame of the release. The
  // second condition also ends a drag whose button was released while the pointer position was
  // unknown.
  if (dropped || !ImGui::IsAnyMouseDown()) st.section_drag = false;
  ImGui::PopID();
}

}  // namespace kavo::editor
