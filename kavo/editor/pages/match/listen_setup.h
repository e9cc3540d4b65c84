// LISTEN & SET without the GUI toolkit: the listen of the raw voice, the voice styles and
// scenes, the plan a heard voice makes (base preset, voice changes, scene variant), SET IT UP
// and its preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/analysis/profile.h"
#include "kavo/analysis/voice_setup.h"
#include "kavo/presets/factory.h"

namespace kavo::editor {
struct EditorState;
}

namespace kavo::editor::match {

struct VoiceStyle {
  std::string_view name;
  std::string_view description;
  std::span<const std::string_view> presets;  // in order of preference
};
struct SceneRow {
  std::string_view name;
  std::string_view description;
};

inline constexpr std::size_t kStyleCount = 17;
std::span<const VoiceStyle> voice_styles();
std::span<const std::string_view> rap_presets();
std::span<const std::string_view> higher_voice_presets();
std::span<const SceneRow> scene_table();

inline constexpr std::string_view kListenIntro =
    "Sing or rap about 10 seconds of your raw vocal: CT KAVO hears your voice, your mic and your room, then sets "
    "the chain up for them.";
inline constexpr std::string_view kListenHover =
    "CT KAVO listens to the vocal as it comes in, before any processing, so it hears your real voice, mic and room.";
inline constexpr std::string_view kListenStart =
    "Sing or play your raw vocal now (record-arm the track and sing, or play a take). After 10 seconds CT KAVO shows "
    "what it would change; press SET IT UP to do it.";
inline constexpr std::string_view kListenShort =
    "CT KAVO needs at least 3 seconds of your voice. Sing a bit more and try again.";
inline constexpr std::string_view kSetReadyHover = "Sets the chain up for your voice. UNDO puts everything back.";
inline constexpr std::string_view kSetNotReadyHover = "First let CT KAVO hear your voice (step 1).";
inline constexpr std::string_view kCleanStartText =
    "Starts from a clean chain (no effects added), then sets only what your voice needs.";
inline constexpr std::string_view kKeepText =
    "Keeps your current preset and only fixes what your voice needs (pressing again replaces the last setup).";

// ---- the listen ----

// The voice shown this frame: the live profile while listening (once published twice), else
// the heard voice.
std::optional<analysis::Profile> displayed_voice(const EditorState& st);
// Ends a listen that has heard 10 s of voice.
void poll_listen(EditorState& st);
// LISTEN / STOP.
void listen_click(EditorState& st);
// "silent" below -95 dB, else the level in dB.
std::string room_text(float noise_db);
// "level .. dB · soft-to-loud .. dB · room .. · S at .. kHz".
std::string voice_summary(const analysis::Profile& p);
// The base chip's description under the chips.
std::string base_description(int base);

// ---- the plan ----

using PlainMap = std::map<std::string, float, std::less<>>;

struct SetupPlan {
  std::string base_text;
  analysis::VoiceSetup changes;
  PlainMap values;
  const presets::FactoryPreset* base_preset = nullptr;
};

// The plain value of every listed parameter at the snapshot's normalised value.
PlainMap values_by_id(const std::vector<std::pair<std::string, ctclap::Param*>>& list,
                      const std::vector<float>& snapshot);
// The style's preset for this voice and the reason it was picked (empty without a pitch).
struct PresetPick {
  const presets::FactoryPreset* preset = nullptr;
  std::string reason;
};
PresetPick pick_style_preset(const VoiceStyle& style, const analysis::Profile& voice);
SetupPlan plan_voice_setup(const EditorState& st, const std::vector<float>& snapshot, const analysis::Profile& voice,
                           int base, int scene);
// SET IT UP: needs a heard voice.
void apply_listen_setup(EditorState& st, ctclap::ParamSetter& setter);
// What SET IT UP would do, planned again only when the voice, base, scene or history change.
const std::vector<std::string>& setup_preview_lines(EditorState& st);

}  // namespace kavo::editor::match
