// The scene bar's rules without the GUI toolkit: its button table, the page flags its page
// buttons change, the PERFORM flash, the chain-template packs, and the scene click, AUTO,
// CHAIN and template choice as edits of the editor state and the parameters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/theme.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

struct EditorState;

inline constexpr std::array<std::string_view, 4> kSceneNames{"Verse", "Hook", "Bridge", "Ad-Lib"};
inline constexpr std::array<Slot, 4> kSceneAccents{Slot::accent1, Slot::accent2, Slot::accent3, Slot::highlight};
inline constexpr std::size_t kSceneCount = 4;

inline constexpr std::string_view kChainOnLine =
    "Scenes now carry the chain: change the order or add copies, and this scene keeps them.";
inline constexpr std::string_view kChainOffLine = "Scenes change only the knobs again.";

// The scene bar's fixed hover lines.
inline constexpr std::string_view kAutoHelp =
    "When ON, automating the Scene parameter in your DAW switches the whole chain during playback";
inline constexpr std::string_view kChainOnHelp =
    "CHAIN LINK is ON: each scene keeps its own section order and copies (a Hook can add a second Reverb, a "
    "Verse can put Dynamics first). Click to turn off";
inline constexpr std::string_view kChainOffHelp =
    "CHAIN LINK: let each scene keep its own section order and copies too (now scenes change only the knobs)";
inline constexpr std::string_view kTemplatesHelp =
    "Chain templates: fill all 4 scenes (Verse, Hook, Bridge, Ad-Lib) from a genre pack";
inline constexpr std::string_view kPerformBackHelp =
    "Back to PERFORM (the pads and morph pad): you left it by opening a section tab";
inline constexpr std::string_view kPerformHelp =
    "Perform: the MORPH pad (blend your four scenes), SCENE GLIDE (smooth scene changes) and 8 FX pads (throw, "
    "wash, stutter, tape stop...) to play live or automate";
inline constexpr std::string_view kMatchHelp =
    "MATCH: LISTEN & SET hears your voice and sets up the chain for it; REFERENCE MATCH makes your vocal sit like "
    "a record you love";
inline constexpr std::string_view kMixerHelp =
    "Mixer: every section in chain order with on/off, level, dry/wet and solo; drag a name to move a section. "
    "Plus the output, limiter and loudness over time";
inline constexpr std::string_view kHistoryHelp = "Undo history: see your recent changes and jump back to any point";

std::string scene_hover(std::size_t k);

// ---- page buttons ----

enum class PageButton : std::uint8_t { perform, match, mixer, history };

// The open flags the four page buttons touch, and the return-to-PERFORM flag.
struct PageFlags {
  bool perform = false, match = false, mixer = false, history = false, macros = false, presets = false,
       settings = false, back_to_perform = false;
  bool operator==(const PageFlags&) const = default;
};
PageFlags page_flags_of(const EditorState& st);
void store_page_flags(EditorState& st, const PageFlags& f);
PageFlags page_button_click(PageFlags f, PageButton b);
// The PERFORM button's flash while the return flag is set: on while frac(2t) < 0.6.
bool perform_flash_on(double t);

// ---- chain templates ----

struct ChainTemplatePack {
  std::string_view pack;
  std::array<std::string_view, 4> presets;  // Verse, Hook, Bridge, Ad-Lib
};
inline constexpr std::size_t kTemplatePackCount = 21;
const std::array<ChainTemplatePack, kTemplatePackCount>& chain_template_packs();
std::string template_row_hover(const ChainTemplatePack& p);
std::string template_loaded_line(const ChainTemplatePack& p);

// ---- values ----

// Every parameter of the editor's list but "scene" and "scn_on", normalised, in list order.
presets::ValueList current_scene_values(const EditorState& st);
// `scene_template_values`: non-preset and locked keys keep the scene's value; the others take
// the preset's value (normalised) or, without a preset or a stored value, the default.
presets::ValueList scene_template_values(const EditorState& st, const presets::ValueList& scene,
                                         const presets::FactoryPreset* preset);
// A stored list of any length brought to four slots.
void fill_scene_slots(presets::SceneSlots& slots);

// ---- actions ----

// Scene + 1, written just before the editor itself switches "scene" after setting that scene's
// values and slot, so the audio side neither refreshes the outgoing slot nor recalls the new one.
void set_scene_marker(EditorState& st, std::uint32_t value);
// A click on scene k (0..3). Returns false when nothing happened (the active scene, or k out of range).
bool click_scene(ctclap::ParamSetter& setter, EditorState& st, std::size_t k);
void toggle_scene_auto(ctclap::ParamSetter& setter, EditorState& st);
void toggle_scene_chain(ctclap::ParamSetter& setter, EditorState& st);
// Fills the four scenes from pack `index` and applies the Verse; false for an index past the table.
bool choose_template_pack(ctclap::ParamSetter& setter, EditorState& st, std::size_t index);

}  // namespace kavo::editor
