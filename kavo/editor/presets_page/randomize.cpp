/*
 * Makes random changes to the sound, by nudging up to thirty controls around their current values
 * or by mixing two factory presets of a genre section by section. apply_random_choice routes the
 * menu's choice to nudge_sound or build_genre_chain; each derives a seed from st.random_state,
 * draws from it with xorshift_next and leaves a new state for the next press. Both take the undo
 * step before their first parameter write, skip locked parameters, then change the preset name and
 * post a message. The draws form one sequence, so the order of loops and skips shapes the result
 * as much as the seed does.
 */
#include "kavo/editor/presets_page/randomize.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/edits.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/presets_page/browser_rules.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/presets/preset_values.h"
#include "kavo/presets/style_groups.h"
#include "kavo/text/caseless.h"

namespace kavo::editor {

namespace {

using sv = std::string_view;

// These names are looked up in the factory catalogue when a chain is built, and one not found
// there drops out of the draw. A name may stand in several genres, as "Toronto Dark Melodic" does
// here and in kAfro. Adding or moving a name changes which preset a given random state picks.
constexpr sv kRap[] = {
    "HQ Rap Lead",           "Toronto Dark Melodic",   "Atlanta Street Melodic",  "Florida Soulful Melodic",
    "Chicago Clean Melodic", "Memphis Laid-Back Flow", "New Orleans Raspy Tune",  "Queens Sharp Rap Lead",
    "Bronx Loud Rap",        "Houston Female Rap",     "Atlanta Female Rap Lead", "Memphis Female Rap"};
constexpr sv kMelodicTrap[] = {"HQ Melodic Trap",         "Atlanta Trap Auto-Tune", "Houston Psychedelic Trap",
                               "Atlanta Elastic Melodic", "Atlanta Silky Trap",     "Philly Fast-Tune Melodic",
                               "Chicago Emo Freestyle",   "Compton Melodic",        "Florida Soul-Trap",
                               "Bronx Melodic Drill",     "Emotional R&B-Rap",      "Houston Floaty Hooks",
                               "Atlanta Trio Hook Voice"};
constexpr sv kRage[] = {"Atlanta Rage Distortion", "Atlanta Rage Clip", "Portland Rage Layers",
                        "Atlanta Dark Haze",       "Rage Stack",        "Philly Fast-Tune Melodic"};
constexpr sv kDrill[] = {"Bronx Soft-Spoken Drill", "St. Louis Raw Rap",     "Chicago Melodic Drill",
                         "Baton Rouge Raw Melodic", "Chicago Clean Melodic", "Florida Soulful Melodic",
                         "Memphis Female Rap"};
constexpr sv kRnb[] = {"HQ R&B Lead",          "Toronto 80s R&B-Pop",   "Louisville Trapsoul",
                       "Toronto Moody R&B",    "Silky Alt-R&B Air",     "Atlanta Laid-Back R&B",
                       "Atlanta Smoky R&B",    "Virginia Polished R&B", "Atlanta Silky R&B Lead",
                       "Sensual R&B Falsetto", "Intimate Dark R&B",     "Late-90s Silky R&B",
                       "LA Breathy Alt-R&B",   "Bay Area Modern R&B",   "Organic Soul (No Tune)",
                       "Toronto Melodic R&B"};
constexpr sv kPop[] = {"HQ Pop Lead",      "Nashville-to-Pop Polish", "Airy Pop Stacks",        "London Disco-Pop",
                       "Gen-Z Pop-Rock",   "Canadian Bright Pop",     "Raspy Rock-Pop",         "Dark Alt-Pop",
                       "LA Pop-Rap Sheen", "Barbados Island Pop",     "Melodic Pop-Trap Polish"};
constexpr sv kEdm[] = {"HQ EDM Lead",  "London Disco-Pop", "80s Gated Pop",
                       "Stadium Hook", "Big Hook",         "LA Pop-Rap Sheen"};
constexpr sv kDarkAlt[] = {
    "Whisper-Close Pop", "Cinematic Vintage Pop", "Cold Robotic Heartbreak", "Toronto 80s R&B-Pop", "Haunted", "Dreamy",
    "Underwater Dream"};
constexpr sv kSoul[] = {"London Soul Power",      "Diva Ballad",       "Houston Power Vocal",
                        "Organic Soul (No Tune)", "HQ Natural Singer", "Gospel Stack"};
constexpr sv kCountry[] = {"Country Golden Glow", "Nashville-to-Pop Polish", "Raspy Rock-Pop", "HQ Natural Singer",
                           "Natural"};
constexpr sv kAfro[] = {"Puerto Rico Reggaeton Trap", "Lagos Afro-Soul", "Barbados Island Pop", "Toronto Dark Melodic",
                        "Virginia Polished R&B"};
constexpr sv kRock[] = {"Classic Rock Lead",       "Hard Rock Lead",          "Arena Rock Lead",
                        "Aussie Hard Rock Scream", "LA Sunset Strip Sneer",   "70s British Rock Wail",
                        "Boston Blues-Rock Rasp",  "Operatic Arena Rock",     "Jersey Arena Anthem",
                        "Sheffield Arena Gloss",   "Doubled Alt-Rock Scream", "60s London Swagger"};
constexpr sv kMetal[] = {"Heavy Metal Lead",     "Thrash Metal Lead",    "Death Metal Lead",
                         "Birmingham Doom",      "Bay Area Thrash Bark", "NWOBHM Air-Raid Siren",
                         "Theatrical Alt-Metal", "Iowa Masked Chaos",    "Texas Groove Metal",
                         "Florida Death Growl",  "Modern Metal Anthem",  "80s Doubled Metal Lead"};
constexpr sv kPunk[] = {"Punk Rock Lead",          "Pop Punk Lead", "Hardcore Punk Lead", "SoCal Pop-Punk",
                        "East Bay Pop-Punk",       "OC Punk Yelp",  "NYC 1-2-3-4 Punk",   "Skate-Punk Metal",
                        "Nashville Pop-Punk Belt", "Theatrical Emo"};
constexpr sv kGrunge[] = {"Alt Rock Lead",           "Seattle Grunge Lead",     "Seattle Grunge Scream",
                          "Seattle Grunge Baritone", "Seattle Grunge Wail",     "Grunge Dark Harmonies",
                          "2000s Hybrid Nu-Metal",   "Sacramento Dream Scream", "Oxford Art-Rock Falsetto",
                          "Sheffield Indie Croon"};
constexpr sv kKpop[] = {"K-Pop Boy Group Lead",   "K-Pop Girl Group Lead", "Seoul Boy-Group Gloss",
                        "Seoul Girl-Crush Pop",   "Seoul Y2K Soft Pop",    "Seoul Sparkle Pop",
                        "Seoul Smooth Boy-Group", "Seoul Hyper-Gloss Pop", "Seoul Big Unison",
                        "Seoul Pop-R&B Tenor"};
constexpr sv kKtrap[] = {"K-Trap Lead",       "K-Hip-Hop Lead",   "Seoul Noise-Pop Rap",
                         "Seoul Hip-Hop Pop", "Seoul Anthem Rap", "Dark K-Trap",
                         "Melodic K-Rap",     "Hard K-Trap",      "K-Hip-Hop Hooks"};

// The position here is the genre index that RandomChoice carries. Raising kRandomGenres without
// adding a row would still compile and leave a blank genre with no presets.
constexpr std::array<RandomGenre, kRandomGenres> kGenres = {{
    {"RAP", "upfront, punchy and clear.", kRap},
    {"MELODIC TRAP", "tuned, dark and wide with echoes.", kMelodicTrap},
    {"RAGE", "distorted, hard-tuned and loud.", kRage},
    {"DRILL", "dry, gritty and in your face.", kDrill},
    {"R&B", "smooth, silky and lush.", kRnb},
    {"POP", "bright, polished and forward.", kPop},
    {"EDM / DANCE", "dense, bright and pumping.", kEdm},
    {"DARK / ALT", "moody, dark and atmospheric.", kDarkAlt},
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

// Order matters: each unlocked key takes the next draw, so moving one changes the values that it
// and its neighbours get.
constexpr std::array<sv, 30> kNudgeKeys = {"speed", "human", "formant", "low",   "pres",    "air",   "drive", "tilt",
                                           "exc",   "dbl",   "dly",     "dlyfb", "dlytone", "rev",   "rsize", "rdamp",
                                           "rpre",  "cho",   "ens",     "pha",   "spread",  "whigh", "shim",  "revwid",
                                           "lofi",  "dist",  "octdn",   "octup", "thr",     "ratio"};
// Only membership counts here, since build_genre_chain searches this list for each parameter; the
// draws follow the order of st.param_list instead.
constexpr std::array<sv, 25> kJitterKeys = {"speed",   "human",  "drive",  "dlyfb", "rsize", "rdamp", "whigh",
                                            "ratio",   "low",    "air",    "exc",   "dbl",   "dly",   "rev",
                                            "cho",     "ens",    "thr",    "pres",  "tilt",  "rpre",  "hhum",
                                            "dlytone", "spread", "revwid", "dblrnd"};
static_assert(params::all_params(kNudgeKeys) && params::all_params(kJitterKeys));
// The index of a section is also its index in from_b. Parameters whose section is not listed keep
// their values when a chain is built, and reordering the list changes which section gets which
// coin toss.
constexpr std::array<sv, 12> kChainSections = {"CLEANUP", "EQ",   "DYNAMICS", "TUNE",  "HARMONY", "TONE",
                                               "FX",      "RACK", "DOUBLER",  "DELAY", "REVERB",  "IMAGER"};

// Keeps the last six decimal digits as a fraction from 0 to 0.999999: 1234567 gives 0.234567. It
// never reaches 1, which the index pick relies on.
double chain_draw(std::uint64_t x) { return static_cast<double>(x % 1000000) / 1000000.0; }
double nudge_draw(std::uint64_t x) { return static_cast<double>(x % 10000) / 10000.0; }

void mark_changed(EditorState& st) {
  // The star is added once, so repeated nudges of "Haunted" stay at "Haunted*".
  st.edit_field<std::string>("preset-name", [](std::string& s) {
    if (!s.ends_with('*')) s += '*';
  });
}

}  // namespace

std::span<const RandomGenre> random_genres() { return kGenres; }
std::span<const std::string_view> nudge_keys() { return kNudgeKeys; }
std::span<const std::string_view> chain_jitter_keys() { return kJitterKeys; }

// Each of the three shift steps can be undone, so a non-zero state never becomes zero, while zero
// would stay zero for ever. From 1 the steps give 8193, 8257 and then 1082269761.
std::uint64_t xorshift_next(std::uint64_t x) {
  x ^= x << 13;
  x ^= x >> 7;
  x ^= x << 17;
  return x;
}

std::uint64_t action_seed(std::uint64_t random_state) {
  // Unsigned overflow wraps, which this step counts on. Setting the lowest bit makes the seed odd
  // and so never zero, even when the state is 0, as xorshift_next needs.
  return (random_state * 6364136223846793005ULL + 1442695040888963407ULL) | 1ULL;
}

std::string genre_hover(std::size_t genre) {
  // An index past the end falls back to the last genre instead of reading outside the table;
  // build_genre_chain does the same.
  const RandomGenre& g = kGenres[std::min(genre, kRandomGenres - 1)];
  return fmt::format("New {} chain: {} Built from {} {} presets, section by section, with small random changes.",
                     g.name, g.description, g.presets.size(), g.name);
}

std::string genre_display_name(std::string_view genre) {
  std::string out = "Random";
  std::size_t start = 0;
  // A missing space makes `end` the length, so `start` becomes length + 1 and the loop stops after
  // the last piece. "EDM / DANCE" passes through as "EDM", "/" and "DANCE", of which only the last
  // is recased.
  while (start <= genre.size()) {
    std::size_t end = genre.find(' ', start);
    if (end == std::string_view::npos) end = genre.size();
    const std::string_view piece = genre.substr(start, end - start);
    out += ' ';
    out += piece == "/" || piece == "R&B" || piece == "EDM" ? std::string(piece) : word_case(piece);
    start = end + 1;
  }
  return out;
}

void nudge_sound(EditorState& st, ctclap::ParamSetter& setter) {
  record_history_step(st);
  const std::uint64_t s = action_seed(st.random_state);
  // The seed itself is kept, not the final x, so the next press does not depend on how many
  // controls were unlocked this time.
  st.random_state = s;
  std::uint64_t x = s;
  const LockView locks = read_locks(st);
  std::size_t n = 0;
  for (const std::string_view key : kNudgeKeys) {
    // Skipped before drawing, so a locked key uses up no number and the keys after it receive
    // earlier draws.
    if (locks.locked(key)) continue;
    ctclap::Param* p = param_by_id(st, ParamRef::parse(key));
    if (p == nullptr) continue;
    x = xorshift_next(x);
    const double u = nudge_draw(x);
    // Moves the control by at most 0.15 of its range either way: 0.40 with a draw of 0.9 becomes
    // 0.52. The clamp holds values near an end inside 0 to 1.
    const double v = std::clamp(p->normalized() + (u - 0.5) * 0.3, 0.0, 1.0);
    set_param_normalized(st, setter, *p, static_cast<float>(v));
    ++n;
  }
  mark_changed(st);
  assistant_says(st,
                 fmt::format("Randomized {} controls: press RANDOMIZE again for another idea, or UNDO to go back.", n));
}

void build_genre_chain(EditorState& st, ctclap::ParamSetter& setter, std::size_t genre) {
  const RandomGenre& g = kGenres[std::min(genre, kRandomGenres - 1)];
  const FactoryCatalogue& cat = factory_catalogue(st);
  std::vector<const presets::FactoryPreset*> found;
  for (const std::string_view name : g.presets)
    if (const auto* f = presets::find_factory_preset(name, cat.table, cat.aliases)) found.push_back(f);
  // Leaves before the history step, so a genre with no known presets adds nothing to undo and
  // keeps the random state.
  if (found.empty()) return;
  record_history_step(st);

  const std::size_t count = found.size();
  const std::uint64_t s = action_seed(st.random_state);
  const std::uint64_t x1 = xorshift_next(s);
  const std::uint64_t x2 = xorshift_next(x1);
  const auto pick = [count](std::uint64_t x) {
    // With 12 presets a draw of 0.25 gives index 3. The min is a guard that keeps the index valid,
    // and `count` is at least 1 here.
    return std::min(static_cast<std::size_t>(std::floor(static_cast<double>(count) * chain_draw(x))), count - 1);
  };
  const std::size_t a = pick(x1);
  std::size_t b = pick(x2);
  // Takes the next preset, wrapping round, so two different entries are mixed: with 12 found and
  // both draws at 11, b becomes 0. With a single preset both sides are the same.
  if (count > 1 && b == a) b = (a + 1) % count;
  std::array<bool, kChainSections.size()> from_b{};
  std::uint64_t x = x2;
  for (bool& flag : from_b) {
    // One toss per section, locked or not, so locks do not change which preset the other sections
    // come from.
    x = xorshift_next(x);
    flag = chain_draw(x) < 0.5;
  }

  const presets::FactoryPreset& pa = *found[a];
  const presets::FactoryPreset& pb = *found[b];
  const auto finish_a = presets::style_defaults(pa);
  const auto finish_b = presets::style_defaults(pb);
  const LockView locks = read_locks(st);
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr) continue;
    const auto section = std::ranges::find(kChainSections, section_of_param(id));
    if (section == kChainSections.end()) continue;
    if (presets::is_non_preset_key(id)) continue;
    // Four-character ids with these prefixes keep their present value; longer or shorter ids that
    // start the same way are still written.
    if (id.size() == 4 && (id.starts_with("pn") || id.starts_with("wd"))) continue;
    if (locks.locked(id)) continue;
    const bool take_b = from_b[static_cast<std::size_t>(section - kChainSections.begin())];
    const auto plain =
        take_b ? presets::factory_preset_value(pb, id, finish_b) : presets::factory_preset_value(pa, id, finish_a);
    // Where the preset gives no usable value the parameter goes to its default, so nothing of the
    // old sound lingers in an unlocked section.
    double v = default_normalized(*p);
    if (plain && std::isfinite(*plain)) {
      const double n = plain_to_normalized(*p, *plain);
      if (std::isfinite(n)) v = std::clamp(n, 0.0, 1.0);
    }
    if (std::ranges::find(kJitterKeys, id) != kJitterKeys.end()) {
      x = xorshift_next(x);
      // Shifts by at most 0.06 either way: 0.50 with a draw of 0.75 becomes 0.53. The draw is
      // taken only for jittered parameters that passed the skips above.
      v = std::clamp(v + (chain_draw(x) - 0.5) * 0.12, 0.0, 1.0);
    }
    set_param_normalized(st, setter, *p, static_cast<float>(v));
  }
  // Stores the end of the sequence, unlike nudge_sound, so the locks in force now also affect what
  // the next press draws.
  st.random_state = x;

  // Replaces the whole name and adds the star itself, so a later nudge does not add a second one.
  st.edit_field<std::string>("preset-name", [&](std::string& name) { name = genre_display_name(g.name) + "*"; });
  st.edit_field<std::vector<std::tuple<std::string, std::string>>>("section-names", [](auto& names) { names.clear(); });
  std::string sections;
  for (std::size_t k = 0; k < kChainSections.size(); ++k) {
    if (!from_b[k]) continue;
    if (!sections.empty()) sections += ", ";
    sections += kChainSections[k];
  }
  // Reached when all twelve tosses fell to the first preset, to keep the message a full sentence.
  if (sections.empty()) sections = "nothing";
  assistant_says(st, fmt::format("New {} chain from {} + {} ({} came from {}). Press it again for another one, or "
                                 "UNDO to go back.",
                                 text::lower_case(g.name), pa.name, pb.name, sections, pb.name));
}

// A choice of `none` changes nothing, not even the random state, so the menu's result can be
// passed on in every frame.
void apply_random_choice(EditorState& st, ctclap::ParamSetter& setter, RandomChoice choice) {
  switch (choice.kind) {
    case RandomChoice::Kind::nudge:
      nudge_sound(st, setter);
      break;
    case RandomChoice::Kind::genre:
      build_genre_chain(st, setter, choice.genre);
      break;
    case RandomChoice::Kind::none:
      break;
  }
}

}  // namespace kavo::editor
