#include "kavo/editor/quick/quick_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kavo/core/core_shared.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/arp/arp_rules.h"
#include "kavo/editor/pages/match/match_rules.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/quick/quick_state.h"
#include "kavo/editor/room_placement.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

namespace {

constexpr std::size_t kHookScene = 1;

// A plain value as one gesture; a parameter the set does not have is skipped.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id)) {
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
  }
}

std::size_t step_of(double value, std::size_t last) {
  if (!std::isfinite(value)) return 0;
  return static_cast<std::size_t>(std::clamp(std::lround(value), 0L, static_cast<long>(last)));
}

// The current scene; a negative or unreadable value counts as VERSE.
std::size_t current_scene(const EditorState& st) {
  const ctclap::Param* p = param_by_id(st, "scene");
  return p != nullptr ? step_of(p->plain(), kSceneTitles.size() - 1) : 0;
}

// Replaces slot `scene` of "scenes" with `values`, first bringing the list to four slots.
void store_scene_slot(EditorState& st, std::size_t scene, presets::ValueList values) {
  st.edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& slots) {
    fill_scene_slots(slots);
    slots[scene] = std::move(values);
  });
}

}  // namespace

std::string_view view_switch_label(bool quick_open) { return quick_open ? "FULL" : "QUICK"; }

void toggle_quick_view(EditorState& st) { st.quick_view = !st.quick_view; }

std::string auto_throw_label(double value) {
  std::string name(kAutoThrowNames[step_of(value, kAutoThrowNames.size() - 1)]);
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return fmt::format("AUTO THROW: {}", name);
}

void auto_throw_click(ctclap::ParamSetter& setter, EditorState& st) {
  ctclap::Param* p = param_by_id(st, "athrow");
  if (p == nullptr) return;
  frame_entries(st).record_history_step(st);
  const std::size_t next = (step_of(p->plain(), kAutoThrowNames.size() - 1) + 1) % kAutoThrowNames.size();
  set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, static_cast<double>(next))));
  if (next != 0) set_plain(setter, st, "dly_on", 1.0);
}

void open_listen_and_set(EditorState& st) {
  st.quick_view = false;
  match::select_tab(st, 0);
  open_page(st, Page::match);
}

std::string hook_notice(std::size_t scene) {
  const std::string_view keeper =
      scene == kHookScene || scene >= kSceneTitles.size() ? kSceneTitles[0] : kSceneTitles[scene];
  return fmt::format(
      "Built your HOOK: wide doubles, a 3rd and 5th, an octave under, the last word of each line thrown into an echo, "
      "and voice chords on the last bar of every 4. It is saved as the HOOK scene; {} keeps the sound you had. Switch "
      "scenes (or automate Scene) to go between them.",
      keeper);
}

void build_hook(ctclap::ParamSetter& setter, EditorState& st, const section_presets::ArpStyle* arp_style) {
  frame_entries(st).record_history_step(st);
  const std::size_t scene = current_scene(st);
  if (scene != kHookScene) {
    store_scene_slot(st, scene, current_scene_values(st));
  } else {
    // Only the list's length changes: the HOOK slot is replaced once the hook is in place.
    st.edit_field<presets::SceneSlots>("scenes", [](presets::SceneSlots& slots) { fill_scene_slots(slots); });
  }
  for (const HookValue& v : kHookValues) set_plain(setter, st, v.id, v.plain);
  // The style brings its own level; the hook's arp sits lower and plays only on the last bar of 4.
  if (arp_style != nullptr) set_arp_defaults(setter, st, *arp_style);
  for (const HookValue& v : kHookArpValues) set_plain(setter, st, v.id, v.plain);
  std::vector<RoomOverride> placed;
  placed.reserve(kHookValues.size());
  for (const HookValue& v : kHookValues) placed.emplace_back(std::string(v.id.id()), v.plain);
  room_model_picker(setter, st, placed, true);
  page_state<QuickViewState>(st).hook_countdown = kHookCountdown;
  // Already on HOOK, "scene" does not move: a marker left behind would make the audio side skip
  // the recall of a later, real switch to HOOK.
  if (scene != kHookScene) set_scene_marker(st, static_cast<std::uint32_t>(kHookScene + 1));
  set_plain(setter, st, "scene", static_cast<double>(kHookScene));
  st.notices.push_back(hook_notice(scene));
}

void build_hook(ctclap::ParamSetter& setter, EditorState& st) {
  build_hook(setter, st, section_presets::find_arp_style(kHookArpStyle));
}

std::uint8_t commit_hook_scene(EditorState& st) {
  std::uint8_t& left = page_state<QuickViewState>(st).hook_countdown;
  if (left == 0) return 0;
  --left;
  if (left > 0) return left;
  store_scene_slot(st, kHookScene, current_scene_values(st));
  return 0;
}

}  // namespace kavo::editor
