/*
 * Holds the logic behind the scene bar: which pages a button opens or closes, what a scene stores,
 * and how a scene switch or a template pack changes the parameters. Scene lists carry normalized
 * values, while the helpers that set a parameter take plain ones and convert. The two larger
 * actions share an order: record a history step, capture the current values, update the stored
 * slots, then move the scene parameter and bring in the new values. With morphing on, a scene
 * click takes another path that moves the morph position and leaves the slot list alone in this
 * code.
 */
#include "kavo/editor/panels/scene_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/perform/perform_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/preset_values.h"

namespace kavo::editor {

// An index above 3 is given the name of scene 3 rather than reading past it.
std::string scene_hover(std::size_t k) {
  return fmt::format(
      "Scene {}: click to switch (your current sound is saved into the active scene first; SCENE GLIDE in "
      "PERFORM sets how smoothly). Automate the Scene parameter to switch during the song.",
      kSceneNames[std::min<std::size_t>(k, 3)]);
}

// ---- page buttons ----

PageFlags page_flags_of(const EditorState& st) {
  // The values are matched by position, so this order has to follow the order of the members in
  // PageFlags.
  return {st.perform_open, st.match_open,   st.mixer_open,    st.history_open,
          st.macros_open,  st.presets_open, st.settings_open, st.left_perform};
}

// The return flag is written last, so the value in f stands whatever the page calls before it did.
void store_page_flags(EditorState& st, const PageFlags& f) {
  set_page_open(st, Page::perform, f.perform);
  set_page_open(st, Page::match, f.match);
  set_page_open(st, Page::mixer, f.mixer);
  set_page_open(st, Page::history, f.history);
  set_page_open(st, Page::macros, f.macros);
  set_page_open(st, Page::presets, f.presets);
  set_page_open(st, Page::settings, f.settings);
  st.left_perform = f.back_to_perform;
}

// Works on a copy and touches no editor state; the caller stores the result. PERFORM and MATCH
// exclude each other, while MIXER and HISTORY leave both as they were and close just each other
// and the macros, presets and settings pages.
PageFlags page_button_click(PageFlags f, PageButton b) {
  switch (b) {
    case PageButton::perform:
      f.match = false;
      // Normally a toggle, but with the return flag set the page ends up open even if it was open
      // already: true and true gives true, where a plain toggle would close it. The flag must be
      // read here before the next line clears it.
      f.perform = !f.perform || f.back_to_perform;
      f.back_to_perform = false;
      f.mixer = f.history = f.macros = f.presets = f.settings = false;
      break;
    case PageButton::match:
      f.match = !f.match;
      f.mixer = f.perform = f.history = f.macros = f.presets = f.settings = false;
      break;
    case PageButton::mixer:
      f.mixer = !f.mixer;
      f.history = f.macros = f.presets = f.settings = false;
      break;
    case PageButton::history:
      f.history = !f.history;
      f.mixer = f.macros = f.presets = f.settings = false;
      break;
  }
  return f;
}

// One cycle lasts half a second, lit for the first 0.3 s and dark for 0.2 s. At t = 10.2 the
// fraction is 0.4 and the light is on; at t = 10.4 it is 0.8 and the light is off.
bool perform_flash_on(double t) {
  const double x = 2.0 * t;
  return x - std::floor(x) < 0.6;
}

// ---- chain templates ----

const std::array<ChainTemplatePack, kTemplatePackCount>& chain_template_packs() {
  // A pack's position here is the index that choose_template_pack takes, and its four names stand
  // in scene order: Verse, Hook, Bridge, Ad-Lib. The names are lookup keys for the factory
  // presets, so a spelling changed here must still match there. Static storage keeps the returned
  // reference valid after the call.
  static constexpr std::array<ChainTemplatePack, kTemplatePackCount> kPacks{{
      {"Afro / Latin Pack", {"Puerto Rico Reggaeton Trap", "Big Hook", "Studio Wide", "Ad-Lib Throw"}},
      {"Alt R&B Pack", {"Intimate Dark R&B", "Toronto Moody R&B", "Underwater Dream", "Ghost Harmony"}},
      {"Classic Rock Pack", {"70s British Rock Wail", "Classic Rock Hook", "Psychedelic Rock Lead", "Throw Echo"}},
      {"Dark Trap Pack", {"Houston Psychedelic Trap", "Dark Octave Villain", "Haunted", "Throw Echo"}},
      {"Drill Pack", {"Chicago Melodic Drill", "Chicago Clean Melodic", "Dark", "Ad-Lib Throw"}},
      {"Gospel Pack", {"Natural", "Gospel Stack", "Choir of One", "Harmony 3rds Stack"}},
      {"Grunge Pack", {"Seattle Grunge Scream", "Seattle Grunge Hook", "Grunge Dark Harmonies", "Shoegaze Lead"}},
      {"Hard Rock Pack", {"Aussie Hard Rock Scream", "Hard Rock Hook", "Arena Rock Lead", "Ad-Lib Throw"}},
      {"K-Pop Pack", {"Seoul Boy-Group Gloss", "K-Pop Boy Group Hook", "K-Ballad Lead", "Ad-Lib Throw"}},
      {"K-Trap Pack", {"Seoul Noise-Pop Rap", "K-Trap Hook", "K-Hip-Hop Lead", "Ad-Lib Throw"}},
      {"Live Show Pack", {"Live Performance", "Big Hook", "Radio Ready", "Ad-Lib Throw"}},
      {"Lo-Fi Pack", {"Soft", "Vintage Tape Slap", "Telephone", "Reverse Swell"}},
      {"Melodic Pack", {"Chicago Emo Freestyle", "Stadium Hook", "Shimmer Heaven", "Ad-Lib Throw"}},
      {"Metal Pack", {"Bay Area Thrash Bark", "Heavy Metal Hook", "Doom Metal Lead", "Death Metal Lead"}},
      {"Pop Pack", {"Canadian Bright Pop", "Stadium Hook", "Airy", "Background Kavo"}},
      {"Punk Pack", {"SoCal Pop-Punk", "Pop Punk Hook", "Punk Rock Lead", "Hardcore Punk Lead"}},
      {"R&B Pack", {"Louisville Trapsoul", "Toronto 80s R&B-Pop", "Airy", "Ghost Harmony"}},
      {"Rage Pack", {"Atlanta Rage Clip", "Rage Stack", "Distorted", "Stutter 16ths"}},
      {"Smooth R&B Pack", {"Atlanta Silky R&B Lead", "Virginia Polished R&B", "Sensual R&B Falsetto", "Ad-Lib Throw"}},
      {"Toronto Pack", {"Toronto Dark Melodic", "Toronto Moody R&B", "Dark", "Ad-Lib Throw"}},
      {"Trap Pack", {"Atlanta Trap Auto-Tune", "Big Hook", "Dreamy", "Ad-Lib Throw"}},
  }};
  return kPacks;
}

std::string template_row_hover(const ChainTemplatePack& p) {
  return fmt::format("{}: Verse = {}, Hook = {}, Bridge = {}, Ad-Lib = {}", p.pack, p.presets[0], p.presets[1],
                     p.presets[2], p.presets[3]);
}

std::string template_loaded_line(const ChainTemplatePack& p) {
  return fmt::format("Loaded the {}: Verse, Hook, Bridge and Ad-Lib scenes are ready.", p.pack);
}

// ---- values ----

namespace {

// Takes a value in the parameter's own units and converts it to normalized form. An id with no
// parameter is passed over silently.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id)) {
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
  }
}

bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() >= 0.5;
}

void say(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

}  // namespace

// Scene keys are left out, so recalling a scene does not bring back old values for them. The
// values are normalized, and the reserved size is an upper bound because entries may be skipped.
presets::ValueList current_scene_values(const EditorState& st) {
  presets::ValueList out;
  out.reserve(st.param_list.size());
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || is_scene_key(id)) continue;
    out.push_back({id, static_cast<float>(p->normalized())});
  }
  return out;
}

// Gives one entry for each entry of the scene, in the same order. A null preset is allowed and
// yields defaults wherever the scene's own value isn't kept.
presets::ValueList scene_template_values(const EditorState& st, const presets::ValueList& scene,
                                         const presets::FactoryPreset* preset) {
  presets::ValueList out;
  out.reserve(scene.size());
  for (const presets::ParamValue& v : scene) {
    const ctclap::Param* p = param_by_id(st, ParamRef::parse(v.id), CopyRule::own_table);
    // A key that names no parameter keeps the scene's value: nothing could convert another.
    if (p == nullptr || presets::is_non_preset_key(v.id) || param_is_locked(st, v.id)) {
      // Locked parameters and keys that don't belong in presets also keep the value they have now,
      // so loading a pack does not move them.
      out.push_back(v);
      continue;
    }
    // Stays empty when there is no preset or the preset doesn't mention this key; the parameter's
    // default is then used.
    std::optional<float> plain;
    if (preset != nullptr) plain = presets::factory_preset_value(*preset, v.id);
    double n = plain ? plain_to_normalized(*p, *plain) : default_normalized(*p);
    // Must come before the clamp, which would let NaN through. A finite overshoot such as 1.2 is
    // left to the clamp and becomes 1.0.
    if (!std::isfinite(n)) n = default_normalized(*p);
    out.push_back({v.id, static_cast<float>(std::clamp(n, 0.0, 1.0))});
  }
  return out;
}

// Grows a short list with empty slots and never shrinks a longer one, so the scene indices 0 to 3
// can be used afterwards.
void fill_scene_slots(presets::SceneSlots& slots) {
  if (slots.size() < kSceneCount) slots.resize(kSceneCount);
}

// ---- actions ----

void set_scene_marker(EditorState& st, std::uint32_t value) {
  // The callers in this file pass the scene index plus one, so scene 0 is sent as 1. Relaxed order
  // publishes just this number and makes no promise about when other writes become visible.
  if (st.shared) st.shared->scene_switch.store(value, std::memory_order_relaxed);
}

namespace {

// Indexed by scene, each pair being the x and y of its corner: scene 1 is at (1, 0) and scene 2 at
// (0, 1).
constexpr std::array<std::array<double, 2>, 4> kMorphCorners{{{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}};

std::size_t active_scene(const EditorState& st) {
  const ctclap::Param* p = param_by_id(st, "scene");
  const double v = p != nullptr ? p->plain() : 0.0;
  return static_cast<std::size_t>(std::clamp(std::isfinite(v) ? std::lround(v) : 0L, 0L, 3L));
}

}  // namespace

// Returns false and changes nothing for an index out of range or the scene that is already active.
// With morphing on it jumps to the scene's corner; otherwise it saves the current sound and
// recalls the stored one.
bool click_scene(ctclap::ParamSetter& setter, EditorState& st, std::size_t k) {
  const std::size_t c = active_scene(st);
  if (k >= kSceneCount || k == c) return false;
  if (switch_on(st, "mphon")) {
    // What was changed by hand lands in the nearest corner before the dot jumps away.
    perform::capture_morph_corner(st);
    set_scene_marker(st, static_cast<std::uint32_t>(k + 1));
    set_plain(setter, st, "mphx", kMorphCorners[k][0]);
    set_plain(setter, st, "mphy", kMorphCorners[k][1]);
    set_plain(setter, st, "scene", static_cast<double>(k));
    return true;
  }
  // Recorded before the slots or parameters change, so that the step can hold the state from
  // before the switch.
  frame_entries(st).record_history_step(st);
  presets::ValueList current = current_scene_values(st);
  presets::ValueList target;
  st.edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& slots) {
    fill_scene_slots(slots);
    // The sound being left is saved first. An empty destination then receives the same values, so
    // going from scene 0 to an unused scene 2 fills both slots alike and the sound carries on
    // unchanged.
    slots[c] = current;
    if (!slots[k]) slots[k] = current;
    target = *slots[k];
  });
  set_scene_marker(st, static_cast<std::uint32_t>(k + 1));
  set_plain(setter, st, "scene", static_cast<double>(k));
  // From 5.0 upwards the list is handed over through the shared state to be glided to. Below that,
  // or without a glide parameter or shared state, the values are applied here at once.
  const ctclap::Param* glide = param_by_id(st, "sglide");
  if (glide != nullptr && glide->plain() >= 5.0 && st.shared) {
    core::post_glide_list(st.shared->scenes, std::move(target));
  } else {
    apply_scene_values(st, setter, target);
  }
  return true;
}

void toggle_scene_auto(ctclap::ParamSetter& setter, EditorState& st) {
  set_plain(setter, st, "scn_on", switch_on(st, "scn_on") ? 0.0 : 1.0);
}

void toggle_scene_chain(ctclap::ParamSetter& setter, EditorState& st) {
  // Read before the write, because the chat line depends on the state that is being left.
  const bool was_on = switch_on(st, "scnchain");
  set_plain(setter, st, "scnchain", was_on ? 0.0 : 1.0);
  say(st, std::string(was_on ? kChainOffLine : kChainOnLine));
}

// Replaces the whole set of stored scenes and makes the Verse scene active. An index past the last
// pack returns false before anything is touched.
bool choose_template_pack(ctclap::ParamSetter& setter, EditorState& st, std::size_t index) {
  if (index >= kTemplatePackCount) return false;
  const ChainTemplatePack& pack = chain_template_packs()[index];
  frame_entries(st).record_history_step(st);
  // One snapshot serves as the base for all four lists, so locked and non-preset values come out
  // the same in each scene.
  const presets::ValueList current = current_scene_values(st);
  presets::SceneSlots lists;
  for (const std::string_view name : pack.presets) {
    lists.emplace_back(scene_template_values(st, current, presets::find_factory_preset(name)));
  }
  // Copied now because the next statement moves the lists into the stored field.
  const presets::ValueList verse = *lists[0];
  st.edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& slots) { slots = std::move(lists); });
  // The marker is sent just when the active scene really changes; click_scene gets the same effect
  // from its early return.
  if (active_scene(st) != 0) set_scene_marker(st, 1);
  set_plain(setter, st, "scene", 0.0);
  apply_scene_values(st, setter, verse);
  say(st, template_loaded_line(pack));
  return true;
}

}  // namespace kavo::editor
