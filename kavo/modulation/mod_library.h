// The generated modulation preset library: ten template categories, each
// crossing a list of templates (what moves) with a list of targets (which
// parameter moves), made at run time from the constant tables here, then the
// hand-written layered and genre lists. The same input always gives the same
// list, names and slots. Runs on the editor's thread; never on the audio thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/modulation/mod_config.h"
#include "kavo/modulation/mod_targets.h"

namespace kavo::modulation {

enum class ActionKind : std::uint8_t {
  LfoWave,  // a fresh LFO in slot n mod 16
  StepRow,  // a fresh step sequencer in slot n mod 8
  Source,   // a fixed source, with the settings it brings
  MidiCc,   // "MIDI CC k"
  Macro,    // "Macro k"
};

// The fixed sources templates answer; each may set a few fields of the setup.
enum class SourceAction : std::uint8_t {
  SingDucked,
  LoudOpened,
  WordHit,
  HighNote,
  LowNote,
  WhisperOpened,
  Syllable,
  KickDucked,
  KickPunched,
  GrooveRiding,
  WordThrown,
  TapeWobble,
  GlitchJump,
  MorphX,
  MorphY,
  ModWheel,
  Aftertouch,
  Velocity,
  PitchBend,
  ArpGate,
  ArpNote,
};

struct TemplateAction {
  ActionKind kind = ActionKind::Source;
  std::uint8_t shape = 0;                          // LfoWave
  std::uint8_t div = 0;                            // LfoWave, StepRow: modulation division
  std::string_view pattern{};                      // StepRow
  float glide = 0.0f;                              // StepRow
  SourceAction source = SourceAction::SingDucked;  // Source
  std::uint8_t k = 1;                              // MidiCc, Macro: 1..8
};

struct ModTemplate {
  std::string_view name;  // first words of the preset name
  std::string_view verb;  // speaks of the target as "it"
  TemplateAction action;
};

using TakenNames = std::set<std::string, std::less<>>;
using FinishStep = void (*)(std::vector<ModPreset>& presets);

struct TemplateCategory {
  std::string_view category;
  std::span<const ModTemplate> templates;
  std::span<const ModTarget> targets;
  bool two_targets = false;
  FinishStep finish = nullptr;  // runs over the category's own list when set
};

inline constexpr std::size_t kTemplateCategoryCount = 10;
inline constexpr std::size_t kPresetsPerCategory = 25;
// In build order.
extern const std::array<TemplateCategory, kTemplateCategoryCount> template_categories;

// The whole library in build order; no template preset takes a name in `taken`.
std::vector<ModPreset> build_mod_preset_library(std::span<const std::string> taken);

// Appends at most 25 presets of one category to `out` and adds their names to `taken`.
void expand_template_category(std::string_view category, std::span<const ModTemplate> templates,
                              std::span<const ModTarget> targets, bool two_targets, std::vector<ModPreset>& out,
                              TakenNames& taken);

// Changes `cfg` as the action says for running index n; gives the source number it answers.
std::uint8_t apply_template_action(const TemplateAction& action, ModConfig& cfg, std::size_t n);

// Bipolar sources get the "One Way" curve, so they move the target one way only.
ModRoute make_library_route(std::string_view target, std::uint8_t src, float depth);

// Replaces sequencer `slot` with the row; a slot the setup does not hold changes nothing.
void apply_step_pattern(ModConfig& cfg, std::size_t slot, std::string_view pattern, std::uint8_t division, float glide);

// One value per character (not byte): 'x' 1, 'o' 0.5, '-' 0.25, a digit d d/9, else 0.
std::vector<float> parse_step_pattern(std::string_view text);

// The targets' switches, each once, in order of first appearance.
std::vector<std::string> merge_needs(std::span<const ModTarget> targets);

// The finishing steps of the five categories that have one.
void finish_rhythm_gates(std::vector<ModPreset>& presets);
void finish_voice_follow(std::vector<ModPreset>& presets);
void finish_beat_sync(std::vector<ModPreset>& presets);
void finish_stereo_motion(std::vector<ModPreset>& presets);
void finish_arp_chops(std::vector<ModPreset>& presets);

// "LAYERED MOTION" and "GENRE MOTION", appended after the template categories.
void build_layered_presets(std::vector<ModPreset>& library);
void build_genre_presets(std::vector<ModPreset>& library);

}  // namespace kavo::modulation
