/*
 * Turns a short recording of the singer into a finished scene. A capture is polled or stopped by
 * hand and kept as the heard voice; a plan is then built from the current values, a base preset
 * picked for that voice, the voice's own corrections and the scene's variation, in that order. The
 * preview and the apply step share this planner, so the preview describes what a press would do.
 * Applying writes the parameters, stores them in the scene's slot, switches to that scene and
 * remembers the state before it, so that pressing again replaces the setup instead of stacking on
 * it.
 */
#include "kavo/editor/pages/match/listen_setup.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "kavo/analysis/recipes/style_recipe.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pages/match/match_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/modulation/mod_catalogue.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/preset_values.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor::match {

namespace {

using namespace std::string_view_literals;

// In these style lists the order matters: pick_style_preset takes off one point for each four
// places down the list, lets the earlier name win a tie, and falls back to the first name that
// exists. Names are looked up as factory presets and unknown ones are skipped, so a misspelt entry
// silently drops out. A preset may stand in several lists, as "Philly Fast-Tune Melodic" does.
constexpr std::array kRap{
    "HQ Rap Lead"sv,           "Toronto Dark Melodic"sv,   "Atlanta Street Melodic"sv,  "Florida Soulful Melodic"sv,
    "Chicago Clean Melodic"sv, "Memphis Laid-Back Flow"sv, "New Orleans Raspy Tune"sv,  "Queens Sharp Rap Lead"sv,
    "Bronx Loud Rap"sv,        "Houston Female Rap"sv,     "Atlanta Female Rap Lead"sv, "Memphis Female Rap"sv};
constexpr std::array kMelodicTrap{"HQ Melodic Trap"sv,         "Atlanta Trap Auto-Tune"sv, "Houston Psychedelic Trap"sv,
                                  "Atlanta Elastic Melodic"sv, "Atlanta Silky Trap"sv,     "Philly Fast-Tune Melodic"sv,
                                  "Chicago Emo Freestyle"sv,   "Compton Melodic"sv,        "Florida Soul-Trap"sv,
                                  "Bronx Melodic Drill"sv,     "Emotional R&B-Rap"sv,      "Houston Floaty Hooks"sv,
                                  "Atlanta Trio Hook Voice"sv};
constexpr std::array kRage{"Atlanta Rage Distortion"sv, "Atlanta Rage Clip"sv, "Portland Rage Layers"sv,
                           "Atlanta Dark Haze"sv,       "Rage Stack"sv,        "Philly Fast-Tune Melodic"sv};
constexpr std::array kDrill{"Bronx Soft-Spoken Drill"sv, "St. Louis Raw Rap"sv,     "Chicago Melodic Drill"sv,
                            "Baton Rouge Raw Melodic"sv, "Chicago Clean Melodic"sv, "Florida Soulful Melodic"sv,
                            "Memphis Female Rap"sv};
constexpr std::array kRnb{"HQ R&B Lead"sv,          "Toronto 80s R&B-Pop"sv,   "Louisville Trapsoul"sv,
                          "Toronto Moody R&B"sv,    "Silky Alt-R&B Air"sv,     "Atlanta Laid-Back R&B"sv,
                          "Atlanta Smoky R&B"sv,    "Virginia Polished R&B"sv, "Atlanta Silky R&B Lead"sv,
                          "Sensual R&B Falsetto"sv, "Intimate Dark R&B"sv,     "Late-90s Silky R&B"sv,
                          "LA Breathy Alt-R&B"sv,   "Bay Area Modern R&B"sv,   "Organic Soul (No Tune)"sv,
                          "Toronto Melodic R&B"sv};
constexpr std::array kPop{
    "HQ Pop Lead"sv,      "Nashville-to-Pop Polish"sv, "Airy Pop Stacks"sv,        "London Disco-Pop"sv,
    "Gen-Z Pop-Rock"sv,   "Canadian Bright Pop"sv,     "Raspy Rock-Pop"sv,         "Dark Alt-Pop"sv,
    "LA Pop-Rap Sheen"sv, "Barbados Island Pop"sv,     "Melodic Pop-Trap Polish"sv};
constexpr std::array kEdm{"HQ EDM Lead"sv,  "London Disco-Pop"sv, "80s Gated Pop"sv,
                          "Stadium Hook"sv, "Big Hook"sv,         "LA Pop-Rap Sheen"sv};
constexpr std::array kDark{"Whisper-Close Pop"sv,
                           "Cinematic Vintage Pop"sv,
                           "Cold Robotic Heartbreak"sv,
                           "Toronto 80s R&B-Pop"sv,
                           "Haunted"sv,
                           "Dreamy"sv,
                           "Underwater Dream"sv};
constexpr std::array kSoul{"London Soul Power"sv,      "Diva Ballad"sv,       "Houston Power Vocal"sv,
                           "Organic Soul (No Tune)"sv, "HQ Natural Singer"sv, "Gospel Stack"sv};
constexpr std::array kCountry{"Country Golden Glow"sv, "Nashville-to-Pop Polish"sv, "Raspy Rock-Pop"sv,
                              "HQ Natural Singer"sv, "Natural"sv};
constexpr std::array kAfro{"Puerto Rico Reggaeton Trap"sv, "Lagos Afro-Soul"sv, "Barbados Island Pop"sv,
                           "Toronto Dark Melodic"sv, "Virginia Polished R&B"sv};
constexpr std::array kRock{"Classic Rock Lead"sv,       "Hard Rock Lead"sv,          "Arena Rock Lead"sv,
                           "Aussie Hard Rock Scream"sv, "LA Sunset Strip Sneer"sv,   "70s British Rock Wail"sv,
                           "Boston Blues-Rock Rasp"sv,  "Operatic Arena Rock"sv,     "Jersey Arena Anthem"sv,
                           "Sheffield Arena Gloss"sv,   "Doubled Alt-Rock Scream"sv, "60s London Swagger"sv};
constexpr std::array kMetal{"Heavy Metal Lead"sv,     "Thrash Metal Lead"sv,    "Death Metal Lead"sv,
                            "Birmingham Doom"sv,      "Bay Area Thrash Bark"sv, "NWOBHM Air-Raid Siren"sv,
                            "Theatrical Alt-Metal"sv, "Iowa Masked Chaos"sv,    "Texas Groove Metal"sv,
                            "Florida Death Growl"sv,  "Modern Metal Anthem"sv,  "80s Doubled Metal Lead"sv};
constexpr std::array kPunk{"Punk Rock Lead"sv,          "Pop Punk Lead"sv, "Hardcore Punk Lead"sv, "SoCal Pop-Punk"sv,
                           "East Bay Pop-Punk"sv,       "OC Punk Yelp"sv,  "NYC 1-2-3-4 Punk"sv,   "Skate-Punk Metal"sv,
                           "Nashville Pop-Punk Belt"sv, "Theatrical Emo"sv};
constexpr std::array kGrunge{"Alt Rock Lead"sv,           "Seattle Grunge Lead"sv,     "Seattle Grunge Scream"sv,
                             "Seattle Grunge Baritone"sv, "Seattle Grunge Wail"sv,     "Grunge Dark Harmonies"sv,
                             "2000s Hybrid Nu-Metal"sv,   "Sacramento Dream Scream"sv, "Oxford Art-Rock Falsetto"sv,
                             "Sheffield Indie Croon"sv};
constexpr std::array kKpop{"K-Pop Boy Group Lead"sv,   "K-Pop Girl Group Lead"sv, "Seoul Boy-Group Gloss"sv,
                           "Seoul Girl-Crush Pop"sv,   "Seoul Y2K Soft Pop"sv,    "Seoul Sparkle Pop"sv,
                           "Seoul Smooth Boy-Group"sv, "Seoul Hyper-Gloss Pop"sv, "Seoul Big Unison"sv,
                           "Seoul Pop-R&B Tenor"sv};
constexpr std::array kKtrap{"K-Trap Lead"sv,       "K-Hip-Hop Lead"sv,   "Seoul Noise-Pop Rap"sv,
                            "Seoul Hip-Hop Pop"sv, "Seoul Anthem Rap"sv, "Dark K-Trap"sv,
                            "Melodic K-Rap"sv,     "Hard K-Trap"sv,      "K-Hip-Hop Hooks"sv};

// The row number is the value kept in setup_base, so rows can't be reordered without changing what
// that number selects. The name is more than a label: it is also handed to the voice analysis and
// to the graph's target lookup. The preset spans point at the arrays above, which live as long as
// the program.
const std::array<VoiceStyle, kStyleCount> kStyles{{
    {"RAP", "upfront, punchy and clear.", kRap},
    {"MELODIC TRAP", "tuned, dark and wide with echoes.", kMelodicTrap},
    {"RAGE", "distorted, hard-tuned and loud.", kRage},
    {"DRILL", "dry, gritty and in your face.", kDrill},
    {"R&B", "smooth, silky and lush.", kRnb},
    {"POP", "bright, polished and forward.", kPop},
    {"EDM / DANCE", "dense, bright and pumping.", kEdm},
    {"DARK / ALT", "moody, dark and atmospheric.", kDark},
    {"SOUL / BALLAD", "big, natural and expressive.", kSoul},
    {"COUNTRY", "natural, warm and clear.", kCountry},
    {"AFRO / LATIN", "warm, rhythmic and bright.", kAfro},
    {"ROCK", "gritty, upfront and doubled.", kRock},
    {"METAL", "heavy, doubled and aggressive.", kMetal},
    {"PUNK", "loud, bright and in your face.", kPunk},
    {"ALT / GRUNGE", "raw, doubled and roomy.", kGrunge},
    {"K-POP", "glossy, tight and bright.", kKpop},
    {"K-TRAP", "hard-tuned, punchy and dark.", kKtrap},
}};

// Membership marks a preset as suited to rapping. Absence counts as well: for a voice that mostly
// sings, a preset that is not listed here is the match.
constexpr std::array kRapPresets{
    "Toronto Dark Melodic"sv,      "Atlanta Street Melodic"sv,  "Florida Soulful Melodic"sv,
    "Chicago Clean Melodic"sv,     "Memphis Laid-Back Flow"sv,  "New Orleans Raspy Tune"sv,
    "Queens Sharp Rap Lead"sv,     "Bronx Loud Rap"sv,          "Houston Female Rap"sv,
    "Atlanta Female Rap Lead"sv,   "Memphis Female Rap"sv,      "Bronx Soft-Spoken Drill"sv,
    "St. Louis Raw Rap"sv,         "Chicago Melodic Drill"sv,   "Baton Rouge Raw Melodic"sv,
    "Atlanta Rage Distortion"sv,   "Atlanta Rage Clip"sv,       "Atlanta Dark Haze"sv,
    "Atlanta Silky Trap"sv,        "Atlanta Elastic Melodic"sv, "Atlanta Trap Auto-Tune"sv,
    "Houston Psychedelic Trap"sv,  "Atlanta Trio Hook Voice"sv, "HQ Rap Lead"sv,
    "Puerto Rico Reggaeton Trap"sv};
// Membership marks a preset as suited to voices from 165 Hz up; one that is not listed counts as a
// match for lower voices. The table matters just for presets in the "Signature Styles" category.
constexpr std::array kHigherPresets{"Queens Sharp Rap Lead"sv,   "Bronx Loud Rap"sv,     "Houston Female Rap"sv,
                                    "Atlanta Female Rap Lead"sv, "Memphis Female Rap"sv, "Bronx Soft-Spoken Drill"sv,
                                    "St. Louis Raw Rap"sv,       "Silky Alt-R&B Air"sv,  "Atlanta Laid-Back R&B"sv,
                                    "Late-90s Silky R&B"sv,      "LA Breathy Alt-R&B"sv, "Bay Area Modern R&B"sv,
                                    "Organic Soul (No Tune)"sv,  "Lagos Afro-Soul"sv,    "Nashville-to-Pop Polish"sv,
                                    "Airy Pop Stacks"sv,         "London Disco-Pop"sv,   "Gen-Z Pop-Rock"sv,
                                    "Raspy Rock-Pop"sv,          "Dark Alt-Pop"sv,       "LA Pop-Rap Sheen"sv,
                                    "Barbados Island Pop"sv,     "Whisper-Close Pop"sv,  "Cinematic Vintage Pop"sv,
                                    "London Soul Power"sv,       "Diva Ballad"sv,        "Houston Power Vocal"sv,
                                    "Country Golden Glow"sv};

// The row number is the scene number: it selects the stored slot and is the plain value written to
// the "scene" parameter.
constexpr std::array<SceneRow, 4> kScenes{{
    {"Verse", "upfront and intimate: the clearest, most natural version"},
    {"Hook", "bigger and wider: more doubles, wider, more reverb and echo, a bit more air"},
    {"Bridge", "a change of space: longer reverb and echoes, a little darker, fewer doubles"},
    {"Ad-Lib", "thin, forward and bouncy: higher low cut, more presence, 1/8 echo throws, a little grit, no doubles"},
}};

bool listed(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

double normalized_to_plain(const ctclap::Param& p, float n) {
  switch (p.kind()) {
    case ctclap::ParamKind::Float:
      return static_cast<const ctclap::FloatParam&>(p).range().unnormalize(n);
    case ctclap::ParamKind::Int: {
      const auto& i = static_cast<const ctclap::IntParam&>(p);
      return std::round(i.min() +
                        std::clamp(static_cast<double>(n), 0.0, 1.0) * (static_cast<double>(i.max()) - i.min()));
    }
    default:
      return n >= 0.5f ? 1.0 : 0.0;
  }
}

// When the conversion gives NaN the parameter's present position is returned, so writing the
// result leaves it where it was. Other results are held to 0..1.
float clamped_normalized(const ctclap::Param& p, double plain) {
  const double n = plain_to_normalized(p, plain);
  return std::isnan(n) ? static_cast<float>(p.normalized()) : static_cast<float>(std::clamp(n, 0.0, 1.0));
}

// Gives an empty view for the bases that are not styles, so callers need no check of their own.
std::string_view style_name(int base) {
  return base >= 0 && base < static_cast<int>(kStyleCount) ? kStyles[static_cast<std::size_t>(base)].name
                                                           : std::string_view{};
}

// Clamps instead of failing: -1 becomes 0 and 7 becomes 3. The result can index kScenes and the
// four scene slots directly.
std::size_t scene_index(int scene) { return static_cast<std::size_t>(std::clamp(scene, 0, 3)); }

}  // namespace

std::span<const VoiceStyle> voice_styles() { return kStyles; }
std::span<const std::string_view> rap_presets() { return kRapPresets; }
std::span<const std::string_view> higher_voice_presets() { return kHigherPresets; }
std::span<const SceneRow> scene_table() { return kScenes; }

// ---- the listen ----

std::optional<analysis::Profile> displayed_voice(const EditorState& st) {
  // While tap 1, the one listen_click starts, is capturing, the live measurement is returned;
  // otherwise the last voice kept, which is empty until a listen has been long enough.
  const MatchPageState& m = page_state<MatchPageState>(st);
  if (m.capture_tap == 1) return capture_snapshot(st);
  return m.heard_voice;
}

// Ends a listen without a click once it holds 10 s of active voice. It has to be called regularly
// while capturing, as the tab does on each draw.
void poll_listen(EditorState& st) {
  MatchPageState& m = page(st);
  if (m.capture_tap != 1) return;
  const auto snap = capture_snapshot(st);
  // The negated comparison keeps the capture running when active_s is NaN.
  if (!snap || !(snap->active_s >= 10.0f)) return;
  m.heard_voice = *snap;
  stop_capture(st);
  // Removes the start message, so the preview for the new voice can take its place.
  m.listen_message.clear();
}

// Toggles the listen. Stopped by hand, 3 s are enough, against the 10 s at which it ends by
// itself. After a shorter take, say 2.4 s, the voice heard earlier stays as it was and a message
// says why.
void listen_click(EditorState& st) {
  MatchPageState& m = page(st);
  if (m.capture_tap != 1) {
    start_capture(st, 1);
    m.listen_message = std::string(kListenStart);
    return;
  }
  // The measurement is read before stop_capture is called, so it still comes from the running
  // capture.
  const auto snap = capture_snapshot(st);
  if (snap && snap->active_s >= 3.0f) {
    m.heard_voice = *snap;
    m.listen_message.clear();
  } else {
    m.listen_message = std::string(kListenShort);
  }
  stop_capture(st);
}

// Levels under -95 dB read as "silent"; exactly -95 still prints as a number.
std::string room_text(float noise_db) {
  return noise_db < -95.0f ? std::string("silent") : fmt::format("{:.0f} dB", noise_db);
}

std::string voice_summary(const analysis::Profile& p) {
  // The S frequency is shown in kHz with one decimal, so 6840 Hz reads "6.8 kHz".
  return fmt::format("level {:.0f} dB \u00b7 soft-to-loud {:.0f} dB \u00b7 room {} \u00b7 S at {:.1f} kHz", p.level_db,
                     p.range_db, room_text(p.noise_db), p.sib_hz / 1000.0f);
}

std::string base_description(int base) {
  if (base == kCleanStart) return std::string(kCleanStartText);
  if (base == kKeepMySound) return std::string(kKeepText);
  return fmt::format("{}: effects from the style \u00b7 EQ, compressor, tune and timing from YOUR voice.",
                     style_name(base));
}

// ---- the plan ----

PlainMap values_by_id(const std::vector<std::pair<std::string, ctclap::Param*>>& list,
                      const std::vector<float>& snapshot) {
  // Builds a map from id to plain value. The snapshot has no ids of its own: entry n belongs to
  // list entry n, null entries included, so it must have been taken from a list in the same order.
  PlainMap out;
  for (const auto& [id, p] : list) {
    if (p == nullptr) continue;
    // For an id that occurs twice, both passes use the first occurrence's position and parameter.
    // The search needs no end check because id itself comes from the list.
    std::size_t first = 0;
    while (list[first].first != id) ++first;
    // A snapshot shorter than the list leaves the remaining ids out of the map instead of reading
    // past its end.
    if (first >= snapshot.size()) continue;
    out.insert_or_assign(id, static_cast<float>(normalized_to_plain(*list[first].second, snapshot[first])));
  }
  return out;
}

// Chooses the style's preset that best fits the voice's pitch and its share of singing. The reason
// is left empty when the pitch could not be used, and the caller words its text by that.
PresetPick pick_style_preset(const VoiceStyle& style, const analysis::Profile& voice) {
  PresetPick pick;
  const float p = voice.pitch_hz, v = voice.sung;
  const presets::FactoryPreset* first = nullptr;
  for (const std::string_view name : style.presets) {
    if ((first = presets::find_factory_preset(name)) != nullptr) break;
  }
  // A pitch of 40 Hz or less, or NaN, is taken as not measured. The style's first existing preset
  // is then used, without scoring.
  if (!(p > 40.0f)) {
    pick.preset = first;
    return pick;
  }
  std::optional<int> best;
  for (std::size_t k = 0; k < style.presets.size(); ++k) {
    const presets::FactoryPreset* fp = presets::find_factory_preset(style.presets[k]);
    if (fp == nullptr) continue;
    int base = 0;
    if (fp->category == "Signature Styles") {
      // Both lines compare two yes/no answers, so "no" on both sides is a match too: a mostly sung
      // voice fits a preset that is not in the rap list.
      const bool rap_match = (v < 0.45f) == listed(kRapPresets, fp->name);
      const bool range_match = (p >= 165.0f) == listed(kHigherPresets, fp->name);
      // Gives 7 when both match, 2 for range alone, -1 for rap alone and -6 for neither, while
      // presets outside the category stay at 0. Range therefore outweighs rap, and a signature
      // preset in the wrong range loses to a general one at the same depth.
      base = 5 * static_cast<int>(rap_match) + 8 * static_cast<int>(range_match) - 6;
    }
    // For a 200 Hz, mostly rapped voice in the RAP list, a signature "Queens Sharp Rap Lead" at k
    // = 7 scores 7 - 1 = 6 and beats a signature "Toronto Dark Melodic" at k = 1, which scores -1
    // - 0 = -1.
    const int score = base - static_cast<int>(k / 4);
    // The strict comparison keeps the earlier name on a tie.
    if (!best || score > *best) {
      best = score;
      pick.preset = fp;
    }
  }
  if (pick.preset == nullptr) pick.preset = first;
  // Uses the same 165 Hz and 0.45 limits as the scoring; change them together or the text will
  // contradict the pick.
  pick.reason = fmt::format("your voice is in the {} range and you {}", p < 165.0f ? "lower" : "higher",
                            v < 0.45f ? "mostly rap" : "mostly sing");
  return pick;
}

// Works out the target values without touching a parameter, which is why the preview can call it.
// Layers go on in a fixed order, each reading what the earlier ones left: snapshot, base preset,
// voice changes, scene variation.
SetupPlan plan_voice_setup(const EditorState& st, const std::vector<float>& snapshot, const analysis::Profile& voice,
                           int base, int scene) {
  SetupPlan plan;
  // Ids that no later layer sets keep these values, which is how "keep my sound" keeps it.
  plan.values = values_by_id(st.param_list, snapshot);
  std::string_view style_text;
  if (base == kCleanStart) {
    plan.base_text = "Started clean (no effects added) ";
    plan.base_preset = presets::find_factory_preset("Init");
  } else if (base >= 0 && base < static_cast<int>(kStyleCount)) {
    const VoiceStyle& style = kStyles[static_cast<std::size_t>(base)];
    style_text = style.name;
    // Requiring the first name to exist guarantees that the pick below is not null before its name
    // is read. If that name is unknown there is no base preset, but the style name still reaches
    // the voice analysis.
    if (!style.presets.empty() && presets::find_factory_preset(style.presets.front()) != nullptr) {
      const PresetPick pick = pick_style_preset(style, voice);
      plan.base_preset = pick.preset;
      plan.base_text =
          pick.reason.empty()
              ? fmt::format("Started from {} ({}: {}) ", pick.preset->name, style.name, style.description)
              : fmt::format("Started from {} ({}, picked because {}) ", pick.preset->name, style.name, pick.reason);
    }
  }

  if (plan.base_preset != nullptr) {
    const LockView locks = read_locks(st);
    for (const auto& [id, p] : st.param_list) {
      // Non-preset keys, locked parameters and scene keys are passed over by the preset layer and
      // hold their snapshot values.
      if (p == nullptr || presets::is_non_preset_key(id) || locks.locked(id) || is_scene_key(id)) continue;
      if (const auto v = presets::factory_preset_value(*plan.base_preset, id); v && std::isfinite(*v)) {
        plan.values.insert_or_assign(id, *v);
      } else if (!(id.size() == 4 && (id.starts_with("pn") || id.starts_with("wd")))) {
        // A parameter the preset doesn't mention, or gives a non-finite value for, returns to its
        // default, so nothing of the former sound lingers. Four-character ids starting with "pn"
        // or "wd" are the exception and keep their current value.
        plan.values.insert_or_assign(id, static_cast<float>(p->default_plain()));
      }
    }
  }

  // Reads the map by reference, so the analysis sees the preset's values rather than the old
  // sound. An id that is not in the map reads as 0.
  const analysis::ParamLookup lookup = [&plan](std::string_view id) {
    const auto it = plan.values.find(id);
    return it != plan.values.end() ? it->second : 0.0f;
  };
  plan.changes = analysis::voice_setup(voice, style_text.empty() ? std::nullopt : std::optional(style_text), lookup);
  // Applied in order, so several changes to one id build on each other. From -6, a relative 2
  // gives -4, while an absolute 2 gives 2.
  for (const analysis::SetupChange& ch : plan.changes) {
    auto it = plan.values.find(ch.id);
    if (ch.relative) {
      if (it == plan.values.end()) it = plan.values.emplace(ch.id, 0.0f).first;
      it->second += ch.value;
    } else {
      plan.values.insert_or_assign(ch.id, ch.value);
    }
  }

  const presets::ValueGetter getter = [&plan](std::string_view id) {
    const auto it = plan.values.find(id);
    return it != plan.values.end() ? it->second : 0.0f;
  };
  const std::string_view preset_name = plan.base_preset != nullptr ? plan.base_preset->name : std::string_view{};
  // The scene variation is computed from the values after the voice changes and written last, so
  // it wins wherever both set the same id.
  const presets::ValueList variant = presets::scene_variant_values(
      preset_name, static_cast<unsigned>(scene_index(scene)), getter, recipes::style_recipe);
  for (const presets::ParamValue& pv : variant) plan.values.insert_or_assign(pv.id, pv.value);
  return plan;
}

// The order here matters: settle the state to start from, plan, write the parameters, store the
// scene slot, switch scene, then record what a repeated press must restore.
void apply_listen_setup(EditorState& st, ctclap::ParamSetter& setter) {
  MatchPageState& m = page(st);
  if (!m.heard_voice) return;
  const analysis::Profile voice = *m.heard_voice;
  const std::size_t scene = scene_index(m.setup_scene);

  std::vector<float> snapshot;
  bool replaced = false;
  // A second press with no history step added since, and no undo in progress, replaces the last
  // setup. The state before it is restored first, because relative changes would otherwise add up:
  // -6 plus 2 is -4, and a second pass would make it -2. The exchange clears the memory in any
  // case, so an outdated entry can't be used later.
  if (auto last = std::exchange(m.last_setup, std::nullopt);
      last && !st.history.position && st.history.snapshots.size() == last->second) {
    apply_snapshot(st, setter, last->first);
    st.history.last_recorded_frame = st.frame_counter;
    snapshot = std::move(last->first);
    replaced = true;
  } else {
    // Records the sound as it is before anything is written, so that UNDO has a step to go back
    // to.
    frame_entries(st).record_history_step(st);
    snapshot = snapshot_values(st);
  }

  const SetupPlan plan = plan_voice_setup(st, snapshot, voice, m.setup_base, static_cast<int>(scene));
  if (plan.base_preset != nullptr) {
    // The whole preset goes on first and the plan's values over it. Reversed, the preset would
    // overwrite the voice changes.
    apply_param_values(st, setter, plan.base_preset->name,
                       [&plan](std::string_view id) { return presets::factory_preset_value(*plan.base_preset, id); });
    apply_preset_extras(st, modulation::catalogue_preset_config(plan.base_preset->name));
  }

  const PlainMap before = values_by_id(st.param_list, snapshot);
  for (const auto& [id, value] : plan.values) {
    if (is_scene_key(id)) continue;
    ctclap::Param* p = param_by_id(st, ParamRef::parse(id));
    if (p == nullptr) continue;
    // Without a base preset, parameters that did not move by more than 1e-6 are left alone. With
    // one, all planned values are written, since the preset has just been applied over them.
    if (plan.base_preset == nullptr) {
      const auto it = before.find(id);
      if (it != before.end() && !(std::fabs(value - it->second) > 1e-6f)) continue;
    }
    set_param_normalized(st, setter, *p, clamped_normalized(*p, value));
  }

  // The slot holds normalized values for the full parameter list rather than just the changes.
  // Scene keys are left out, and an id without a planned value takes the parameter's present
  // position.
  presets::ValueList slot;
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || is_scene_key(id)) continue;
    const auto it = plan.values.find(id);
    slot.push_back(
        {id, it != plan.values.end() ? clamped_normalized(*p, it->second) : static_cast<float>(p->normalized())});
  }
  // Text that can't be read as slots is treated as empty, and resizing to four makes the index
  // valid. Other slots are written back as they were read; a poisoned cell is left untouched.
  if (FieldCell* cell = st.field("scenes"); cell != nullptr && !cell->poisoned()) {
    presets::SceneSlots slots = read_cell<presets::SceneSlots>(cell).value_or(presets::SceneSlots{});
    slots.resize(4);
    slots[scene] = std::move(slot);
    if (auto text = compact_text(slots)) cell->edit([&](std::string& t) { t = std::move(*text); });
  }

  if (ctclap::Param* sp = param_by_id(st, "scene")) {
    const double v = sp->plain();
    // A non-finite value counts as scene 0, and others are rounded and held to 0..3 before the
    // comparison.
    const auto current = static_cast<std::size_t>(std::clamp(std::isfinite(v) ? std::lround(v) : 0L, 0L, 3L));
    if (current != scene) {
      // The stored number is the scene plus one, so the first scene is sent as 1 and not as 0. It
      // is stored before the parameter moves, and by then the new slot has been written.
      if (st.shared) st.shared->scene_switch.store(static_cast<std::uint32_t>(scene + 1), std::memory_order_relaxed);
      set_param_normalized(st, setter, *sp, static_cast<float>(plain_to_normalized(*sp, static_cast<double>(scene))));
    }
  }

  const std::size_t length = st.history.snapshots.size();
  // On a replacement the same earlier snapshot is kept, so any number of repeated presses start
  // from the sound before the first one. Otherwise the newest history entry is remembered. The
  // length stored with it shows on the next press whether a step was added in between.
  if (replaced) {
    m.last_setup.emplace(std::move(snapshot), length);
  } else if (length > 0) {
    m.last_setup.emplace(st.history.snapshots.back(), length);
  }
  name_history_step(st, fmt::format("Listen & Set ({})", kScenes[scene].name));

  // Just the separators go in here; the format below supplies the first bullet and the last full
  // stop. Reasons "A" and "B" become "• A.", a line break and "• B.".
  std::string reasons;
  for (const analysis::SetupChange& ch : plan.changes) {
    if (ch.reason.empty()) continue;
    if (!reasons.empty()) reasons += ".\n\u2022 ";
    reasons += ch.reason;
  }
  std::string text =
      fmt::format("{}and set up your {} for your voice ({}).\nHeard: {}.\n\u2022 {}.", plan.base_text,
                  kScenes[scene].name, kScenes[scene].description, analysis::describe_voice(voice), reasons);
  st.assistant_chat.push_back(ChatLine{0, text});
  m.listen_message = std::move(text);
}

// Called on each draw, so the lines are cached and planned again when the key changes. The
// returned reference points into the page state and holds until the cache is next replaced; don't
// keep it beyond the frame.
const std::vector<std::string>& setup_preview_lines(EditorState& st) {
  MatchPageState& m = page(st);
  static const std::vector<std::string> kNone;
  if (!m.heard_voice) return kNone;
  const analysis::Profile& voice = *m.heard_voice;
  // 98 and 99 lie above the style row numbers, so the two special bases can't be mistaken for a
  // style.
  const std::uint64_t base_code = m.setup_base >= 0             ? static_cast<std::uint64_t>(m.setup_base)
                                  : m.setup_base == kCleanStart ? 98u
                                                                : 99u;
  // Mixes in what the preview depends on: the length and pitch of the heard voice, the scene, the
  // history length, which stands in for edits, and the base. Anything new that changes the text
  // has to be added here, or old lines will go on being shown.
  const std::uint64_t key = static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(voice.active_s)) ^
                            (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(voice.pitch_hz)) << 20) ^
                            (static_cast<std::uint64_t>(scene_index(m.setup_scene)) << 50) ^
                            (static_cast<std::uint64_t>(st.history.snapshots.size()) << 54) ^ (base_code << 40);
  if (m.setup_preview && m.setup_preview->first == key) return m.setup_preview->second;

  const std::size_t scene = scene_index(m.setup_scene);
  const SetupPlan plan = plan_voice_setup(st, snapshot_values(st), voice, m.setup_base, static_cast<int>(scene));
  std::string header;
  if (m.setup_base == kCleanStart) {
    header = "Start from a clean chain (no effects).";
  } else if (m.setup_base == kKeepMySound) {
    header = "Keep your current sound.";
  } else {
    std::string base = plan.base_text;
    // Rewords the plan's past tense for a preview: "Started from" becomes "Start from". The step
    // of 5 is the length of the new word, so the search goes on just behind it.
    for (std::size_t at = 0; (at = base.find("Started", at)) != std::string::npos; at += 5)
      base.replace(at, 7, "Start");
    header = fmt::format("{}({}).", base, style_name(m.setup_base));
  }
  std::vector<std::string> lines;
  lines.push_back(fmt::format("SET IT UP WILL make your {}: {}", kScenes[scene].name, header));
  lines.push_back(fmt::format("Heard: {}", analysis::describe_voice(voice)));
  // Changes without a reason are still applied but not listed, as in the message after applying.
  for (const analysis::SetupChange& ch : plan.changes) {
    if (!ch.reason.empty()) lines.push_back(fmt::format("\u2022 {}", ch.reason));
  }
  lines.push_back(fmt::format("\u2022 {}: {}", kScenes[scene].name, kScenes[scene].description));
  lines.push_back(
      fmt::format("It goes into the {} scene. Nothing has changed yet: press SET IT UP (UNDO takes it back).",
                  kScenes[scene].name));
  m.setup_preview.emplace(key, std::move(lines));
  return m.setup_preview->second;
}

}  // namespace kavo::editor::match
