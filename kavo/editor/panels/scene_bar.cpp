/*
 * Draws the scene bar and the drop-down list of template packs, and turns clicks on them into
 * calls to the scene and page rules. It is immediate-mode code: each frame reads the parameters
 * and editor state, lays out the buttons by fixed offsets from the bar's rectangle, then acts on
 * what was clicked. Page buttons work on one snapshot of the page flags, which is changed and
 * stored back after they have been drawn. The open state of the list has no field in the editor
 * state and is kept in Dear ImGui's storage between frames.
 */
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/panels/panels.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// A parameter that can't be found reads as off.
bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id, CopyRule::own_table);
  return p != nullptr && p->plain() >= 0.5;
}

// The result is a usable index from 0 to 3 whatever the parameter holds: 1.6 gives 2, 7 gives 3,
// and a missing or non-finite value gives 0. The finite test comes first because lround has no
// defined result for NaN or infinity.
std::size_t active_scene(const EditorState& st) {
  const ctclap::Param* p = param_by_id(st, "scene", CopyRule::own_table);
  const double v = p != nullptr ? p->plain() : 0.0;
  return static_cast<std::size_t>(std::clamp(std::isfinite(v) ? std::lround(v) : 0L, 0L, 3L));
}

constexpr float kListWidth = 514.0f;
constexpr float kListHeight = 386.0f;

}  // namespace

// Packs fill columns of eleven rows, top to bottom. Index 13 lands in column 1, row 2, so its
// button starts at x + 260, y + 74. Two columns use up the 514 points of width, so a 23rd pack
// would start beyond the right edge unless the size constants grow.
std::optional<std::size_t> template_pack_list(EditorState& st, float x, float y) {
  ImGui::SetNextWindowPos(vec(x, y));
  ImGui::SetNextWindowSize(vec(kListWidth, kListHeight));
  std::optional<std::size_t> chosen;
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;
  if (ImGui::Begin("##templates", nullptr, kFlags)) {
    ImDrawList& dl = *ImGui::GetWindowDrawList();
    // The window has no background of its own, so the panel and its border are painted here,
    // before the rows that lie on them.
    dl.AddRectFilled(vec(x, y), vec(x + kListWidth, y + kListHeight), toolkit_colour(Slot::panels), 10.0f);
    dl.AddRect(vec(x, y), vec(x + kListWidth, y + kListHeight), toolkit_colour(Slot::accent3), 10.0f, 0, 1.5f);
    const auto& packs = chain_template_packs();
    for (std::size_t i = 0; i < packs.size(); ++i) {
      const float left = x + 6.0f + 254.0f * static_cast<float>(i / 11);
      const float top = y + 6.0f + 34.0f * static_cast<float>(i % 11);
      const ButtonResponse b =
          rect_button({left, top, left + 248.0f, top + 30.0f}, packs[i].pack, false, slot_colour(Slot::accent3));
      if (b.hovered) st.help_line = template_row_hover(packs[i]);
      if (b.clicked) chosen = i;
    }
  }
  // Dear ImGui needs End after Begin even when Begin returned false, so it stays outside the if.
  ImGui::End();
  return chosen;
}

void scenes_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Written as a negated test so that a NaN size is turned away along with an empty one.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::panels, 230), 8.0f);
  const float top = r.min_y + 3.0f, bottom = r.max_y - 3.0f;
  const auto button = [&](float left, float width, std::string_view text, bool lit, Slot accent) {
    return rect_button({left, top, left + width, bottom}, text, lit, slot_colour(accent));
  };

  // Which scenes are stored, read once per frame for the dots.
  std::array<bool, kSceneCount> stored{};
  // Without the field, or with a list shorter than the scene count, the remaining dots stay off.
  if (const auto slots = st.read_field<presets::SceneSlots>("scenes")) {
    for (std::size_t k = 0; k < kSceneCount && k < slots->size(); ++k) stored[k] = (*slots)[k].has_value();
  }
  const std::size_t active = active_scene(st);
  std::optional<std::size_t> clicked_scene;
  for (std::size_t k = 0; k < kSceneCount; ++k) {
    // Buttons are 66 wide at a pitch of 70, so scene 3 spans 272 to 338 and clears the AUTO button
    // at 346.
    const float left = r.min_x + 62.0f + 70.0f * static_cast<float>(k);
    const ButtonResponse b = button(left, 66.0f, kSceneNames[k], k == active, kSceneAccents[k]);
    if (stored[k]) dl.AddCircleFilled(vec(left + 66.0f - 6.0f, top + 6.0f), 3.0f, toolkit_colour(kSceneAccents[k]));
    if (b.hovered) st.help_line = scene_hover(k);
    if (b.clicked) clicked_scene = k;
  }
  // The switch waits until the whole row is drawn, since it can rewrite the stored slots and the
  // parameters.
  if (clicked_scene) click_scene(c.setter, st, *clicked_scene);

  const bool auto_on = switch_on(st, "scn_on");
  const ButtonResponse a = button(r.min_x + 346.0f, 62.0f, auto_on ? "AUTO ON" : "AUTO OFF", auto_on, Slot::accent1);
  if (a.hovered) st.help_line = kAutoHelp;
  if (a.clicked) toggle_scene_auto(c.setter, st);

  const bool chain_on = switch_on(st, "scnchain");
  const ButtonResponse ch = button(r.min_x + 412.0f, 50.0f, "CHAIN", chain_on, Slot::accent2);
  if (ch.hovered) st.help_line = chain_on ? kChainOnHelp : kChainOffHelp;
  if (ch.clicked) toggle_scene_chain(c.setter, st);

  ImGuiStorage* memory = ImGui::GetStateStorage();
  const ImGuiID list_id = ImGui::GetID("templates");
  bool list_open = memory->GetBool(list_id, false);
  const ButtonResponse t = button(r.min_x + 466.0f, 76.0f, "TEMPLATES", list_open, Slot::accent3);
  if (t.hovered) st.help_line = kTemplatesHelp;
  if (t.clicked) list_open = !list_open;

  const PageFlags flags = page_flags_of(st);
  const double now = ImGui::GetTime();
  const bool back = flags.back_to_perform;
  // While the flag holds, this deadline stays at least 0.05 s ahead of the current time; max keeps
  // a later one from being cut short.
  if (back) st.anim_until[0] = std::max(st.anim_until[0], now + 0.05);
  const ButtonResponse pf = button(r.min_x + 546.0f, 70.0f, back ? "\u25c0 PERFORM" : "PERFORM",
                                   flags.perform || (back && perform_flash_on(now)), Slot::highlight);
  if (pf.hovered) st.help_line = back ? kPerformBackHelp : kPerformHelp;
  const ButtonResponse mt = button(r.min_x + 620.0f, 58.0f, "MATCH", flags.match, Slot::accent1);
  if (mt.hovered) st.help_line = kMatchHelp;
  const ButtonResponse mx = button(r.max_x - 184.0f, 86.0f, "MIXER", flags.mixer, Slot::accent2);
  if (mx.hovered) st.help_line = kMixerHelp;
  const ButtonResponse hs = button(r.max_x - 92.0f, 86.0f, "HISTORY", flags.history, Slot::accent1);
  if (hs.hovered) st.help_line = kHistoryHelp;
  // All clicks are judged against the same snapshot, and if several arrived in one frame the last
  // assignment wins.
  std::optional<PageButton> page;
  if (pf.clicked) page = PageButton::perform;
  if (mt.clicked) page = PageButton::match;
  if (mx.clicked) page = PageButton::mixer;
  if (hs.clicked) page = PageButton::history;
  if (page) store_page_flags(st, page_button_click(flags, *page));

  if (list_open) {
    const std::optional<std::size_t> chosen = template_pack_list(st, r.min_x + 466.0f, bottom + 4.0f);
    if (chosen) {
      choose_template_pack(c.setter, st, *chosen);
      list_open = false;
    } else if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !t.hovered) {
      // A press outside the list closes it. The TEMPLATES button is left out by the hover test,
      // because its own press also lies outside the list and would work against the toggle.
      const ImVec2 m = ImGui::GetIO().MousePos;
      // This corner must equal the one passed to template_pack_list, or the hit test and the drawn
      // list drift apart.
      const float lx = r.min_x + 466.0f, ly = bottom + 4.0f;
      const bool over_list = m.x >= lx && m.x < lx + kListWidth && m.y >= ly && m.y < ly + kListHeight;
      if (!over_list) list_open = false;
    }
  }
  memory->SetBool(list_id, list_open);
}

}  // namespace kavo::editor
