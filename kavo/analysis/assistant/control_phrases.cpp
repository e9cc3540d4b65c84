/*
 * Matches a typed clause against constant word tables to find a reported vocal problem, a section
 * switch, one control's new value or a song part. The parsers lower and trim the clause first and
 * return nothing when it does not fit, which leaves it open to another reading. Switches and
 * values share longest_key, which lets the most specific word name the target, while problems and
 * song parts go to the first hit in table order. Values then pass through a delay-division
 * reading, a number scan and finally bare verbs. section_switch_of links a control's key back to
 * the switch of its section.
 */
#include "kavo/analysis/assistant/control_phrases.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

#include "kavo/analysis/assistant/request_text.h"

namespace kavo::assistant {
namespace {

using SV = std::string_view;

// Problem words, one array per problem in problem order.
constexpr SV kMud[] = {"muddy", "mud", "boxy", "cloudy", "muffled"};
constexpr SV kHarsh[] = {"harsh", "piercing", "shrill", "nasal", "honky"};
constexpr SV kSibilant[] = {"sibilant", "esses", "s sounds", "hissy s", "lispy"};
constexpr SV kThin[] = {"thin", "weak", "small", "tinny"};
constexpr SV kDull[] = {"dull", "dark", "lifeless", "flat"};
constexpr SV kBoom[] = {"boomy", "bassy", "rumble", "rumbly"};
// Words are compared as typed, so the spelling without an apostrophe needs its own item.
constexpr SV kBuried[] = {"buried", "lost in the beat", "can't hear", "cant hear", "too quiet", "quiet", "sits low"};
constexpr SV kClipping[] = {"too loud", "clipping", "clips", "peaking", "red"};
constexpr SV kDistortion[] = {"distorted", "crunchy", "broken", "crackling", "crackly"};
constexpr SV kRobotic[] = {"robotic", "too tuned", "fake", "warbly", "warble"};
constexpr SV kOffKey[] = {"off key", "out of tune", "off pitch", "sharp notes", "pitchy"};
constexpr SV kNoise[] = {"noisy", "hiss", "background noise", "fan", "buzz", "hum"};
constexpr SV kRoom[] = {"roomy", "echoey room", "bedroom", "reflections"};
constexpr SV kUneven[] = {"uneven", "jumpy", "inconsistent", "up and down", "volume jumps"};
constexpr SV kFarAway[] = {"far away", "distant", "too far", "behind the beat", "washed out", "too wet"};
constexpr SV kDry[] = {"dry", "too dry", "boring", "plain", "naked"};

// Table order is priority: a clause that is both "muddy" and "harsh" reports Mud, whichever word
// comes first in it.
constexpr ProblemWords kProblemGroups[] = {
    {VocalProblem::Mud, kMud},
    {VocalProblem::Harshness, kHarsh},
    {VocalProblem::Sibilance, kSibilant},
    {VocalProblem::Thin, kThin},
    {VocalProblem::Dull, kDull},
    {VocalProblem::Boom, kBoom},
    {VocalProblem::Buried, kBuried},
    {VocalProblem::Clipping, kClipping},
    {VocalProblem::Distortion, kDistortion},
    {VocalProblem::RoboticTuning, kRobotic},
    {VocalProblem::OffKey, kOffKey},
    {VocalProblem::Noise, kNoise},
    {VocalProblem::Room, kRoom},
    {VocalProblem::UnevenLevels, kUneven},
    {VocalProblem::FarAway, kFarAway},
    {VocalProblem::Dry, kDry},
};

// An off cue outranks an on cue when a clause holds both, because the switch is set to `!off`.
constexpr SV kOffCues[] = {"turn off", "switch off", "disable",    "bypass",   "kill",
                           "mute",     "no more",    "get rid of", "take off", "take out"};
constexpr SV kOnCues[] = {"turn on", "switch on", "enable", "activate", "bring back", "add the", "use the"};

constexpr SV kSwCleanup[] = {"cleanup", "clean up"};
constexpr SV kSwEq[] = {"eq", "equalizer"};
constexpr SV kSwDynamics[] = {"compressor", "compression", "dynamics"};
constexpr SV kSwMultiband[] = {"multiband"};
constexpr SV kSwDeesser[] = {"de-esser", "deesser"};
constexpr SV kSwTune[] = {"autotune", "auto-tune", "auto tune", "tune", "tuning", "pitch correction"};
constexpr SV kSwHarmony[] = {"harmony", "harmonies"};
constexpr SV kSwTone[] = {"tone", "saturation"};
constexpr SV kSwFx[] = {"fx", "effects"};
constexpr SV kSwRack[] = {"rack"};
constexpr SV kSwDoubler[] = {"doubler", "doubles"};
constexpr SV kSwDelay[] = {"delay", "echo"};
constexpr SV kSwReverb[] = {"reverb", "verb"};
constexpr SV kSwImager[] = {"imager"};
constexpr SV kSwLimiter[] = {"limiter"};
constexpr SV kSwRestore[] = {"restore"};
constexpr SV kSwSmooth[] = {"smooth", "resonance tamer"};

// Some words, such as "delay" and "reverb", also stand in the control table under another key. The
// parser that runs decides the meaning: "turn off the delay" gives "dly_on" here, "delay 30" gives
// "dly" there.
constexpr KeyWords kSwitchRows[] = {
    {"c_on", kSwCleanup},   {"eq_on", kSwEq},     {"d_on", kSwDynamics}, {"mb_on", kSwMultiband}, {"ds_on", kSwDeesser},
    {"t_on", kSwTune},      {"h_on", kSwHarmony}, {"e_on", kSwTone},     {"f_on", kSwFx},         {"rk_on", kSwRack},
    {"dbl_on", kSwDoubler}, {"dly_on", kSwDelay}, {"rev_on", kSwReverb}, {"i_on", kSwImager},     {"lon", kSwLimiter},
    {"rnoise", kSwRestore}, {"sm_on", kSwSmooth},
};

// Control words: the left half of the table, then the right half.
constexpr SV kCtRsize[] = {"reverb size", "room size"};
constexpr SV kCtRpre[] = {"pre delay", "predelay", "pre-delay"};
constexpr SV kCtRdamp[] = {"reverb damping", "damping"};
constexpr SV kCtRev[] = {"reverb", "verb"};
constexpr SV kCtDlyfb[] = {"delay feedback", "feedback", "repeats"};
constexpr SV kCtDlytone[] = {"delay tone"};
constexpr SV kCtDly[] = {"delay", "echo"};
constexpr SV kCtDbl[] = {"doubler", "doubles"};
constexpr SV kCtThr[] = {"threshold", "thresh"};
constexpr SV kCtRatio[] = {"ratio"};
constexpr SV kCtAtk[] = {"attack"};
constexpr SV kCtRel[] = {"release"};
constexpr SV kCtMkup[] = {"makeup", "make up"};
constexpr SV kCtDmix[] = {"compression mix", "parallel"};
constexpr SV kCtSpeed[] = {"retune speed", "tune speed", "tuning speed"};
constexpr SV kCtHuman[] = {"humanize"};
constexpr SV kCtAmt[] = {"tune amount", "correction"};
constexpr SV kCtFormant[] = {"formant"};
constexpr SV kCtShift[] = {"pitch shift", "transpose"};
constexpr SV kCtAir[] = {"air"};
constexpr SV kCtPres[] = {"presence"};
constexpr SV kCtLow[] = {"low end", "low shelf", "bass"};
constexpr SV kCtTilt[] = {"tilt"};
constexpr SV kCtDrive[] = {"saturation", "drive"};
constexpr SV kCtExc[] = {"exciter"};
constexpr SV kCtDist[] = {"distortion"};
constexpr SV kCtLofi[] = {"lofi", "lo-fi"};
constexpr SV kCtCho[] = {"chorus"};
constexpr SV kCtEns[] = {"ensemble"};
constexpr SV kCtPha[] = {"phaser"};
constexpr SV kCtShim[] = {"shimmer"};
constexpr SV kCtDeess[] = {"de-esser", "deesser", "de-ess", "de ess"};
constexpr SV kCtHpf[] = {"low cut", "high pass", "highpass", "hpf"};
constexpr SV kCtGate[] = {"gate"};
constexpr SV kCtLev[] = {"leveler"};
constexpr SV kCtHmix[] = {"harmony level", "harmonies", "harmony"};
constexpr SV kCtSpread[] = {"spread"};
constexpr SV kCtWmid[] = {"width", "stereo width"};
constexpr SV kCtMbup[] = {"upward"};
constexpr SV kCtMbdep[] = {"multiband depth"};
constexpr SV kCtOut[] = {"output", "volume"};
constexpr SV kCtIn[] = {"input gain", "input"};
constexpr SV kCtCeil[] = {"ceiling"};
// As the shortest words lose to longer ones, "mix" wins only when no longer control word is
// present: "compression mix 40" goes to "dmix" and "reverb mix 30" to "rev".
constexpr SV kCtMix[] = {"mix"};

constexpr KeyWords kControlRows[] = {
    {"rsize", kCtRsize},     {"rpre", kCtRpre},     {"rdamp", kCtRdamp},     {"rev", kCtRev},     {"dlyfb", kCtDlyfb},
    {"dlytone", kCtDlytone}, {"dly", kCtDly},       {"dbl", kCtDbl},         {"thr", kCtThr},     {"ratio", kCtRatio},
    {"atk", kCtAtk},         {"rel", kCtRel},       {"mkup", kCtMkup},       {"dmix", kCtDmix},   {"speed", kCtSpeed},
    {"human", kCtHuman},     {"amt", kCtAmt},       {"formant", kCtFormant}, {"shift", kCtShift}, {"air", kCtAir},
    {"pres", kCtPres},       {"low", kCtLow},       {"tilt", kCtTilt},       {"drive", kCtDrive}, {"exc", kCtExc},
    {"dist", kCtDist},       {"lofi", kCtLofi},     {"cho", kCtCho},         {"ens", kCtEns},     {"pha", kCtPha},
    {"shim", kCtShim},       {"deess", kCtDeess},   {"hpf", kCtHpf},         {"gate", kCtGate},   {"lev", kCtLev},
    {"hmix", kCtHmix},       {"spread", kCtSpread}, {"wmid", kCtWmid},       {"mbup", kCtMbup},   {"mbdep", kCtMbdep},
    {"out", kCtOut},         {"in", kCtIn},         {"ceil", kCtCeil},       {"mix", kCtMix},
};

// A label's position is the value sent for "dlydiv", from 0 for "Slap" to 19 for "1 Bar", so
// inserting or reordering labels changes what every later one selects.
constexpr SV kDivisionLabels[] = {"Slap", "1/64T", "1/64", "1/64D", "1/32T", "1/32", "1/32D", "1/16T", "1/16", "1/16D",
                                  "1/8T", "1/8",   "1/8D", "1/4T",  "1/4",   "1/4D", "1/2T",  "1/2",   "1/2D", "1 Bar"};

// The first word found in the clause wins, so the "t", "d" and "dotted" forms must stand before
// the plain ones; with "1/8" first, "1/8d" would lose its dot. Each label must be spelled exactly
// as in kDivisionLabels.
constexpr DivisionWord kDivisionWords[] = {
    {"slap", "Slap"},
    {"1/64t", "1/64T"},
    {"1/64d", "1/64D"},
    {"1/64", "1/64"},
    {"1/32t", "1/32T"},
    {"1/32d", "1/32D"},
    {"1/32", "1/32"},
    {"1/16t", "1/16T"},
    {"1/16d", "1/16D"},
    {"1/16", "1/16"},
    {"1/8t", "1/8T"},
    {"1/8d", "1/8D"},
    {"dotted eighth", "1/8D"},
    {"1/8", "1/8"},
    {"eighth", "1/8"},
    {"1/4t", "1/4T"},
    {"1/4d", "1/4D"},
    {"dotted quarter", "1/4D"},
    {"1/4", "1/4"},
    {"quarter", "1/4"},
    {"1/2t", "1/2T"},
    {"1/2d", "1/2D"},
    {"1/2", "1/2"},
    {"half note", "1/2"},
    {"1 bar", "1 Bar"},
    {"whole note", "1 Bar"},
};
// Note values whose spelled-out "dotted" and "triplet" forms are rewritten to the short "d" and
// "t" forms before the lookup.
constexpr SV kDottedTripletBases[] = {"1/32", "1/16", "1/8", "1/4", "1/2"};

// These only give a number its direction. The spaces in " up " keep the control word "upward" from
// counting as a direction.
constexpr SV kUpWords[] = {"raise", "increase", "boost", "turn up", "bring up", " up ", "more", "higher"};
constexpr SV kDownWords[] = {"lower", "decrease", "reduce", "cut", "turn down", "bring down", " down ", "less"};
// Verbs strong enough to move a control with no number given. "More" and "boost" are left out, so
// "more air" yields no value here and stays free for a looser reading.
constexpr SV kRaiseVerbs[] = {"raise", "increase", "turn up", "bring up"};
constexpr SV kLowerVerbs[] = {"lower", "decrease", "reduce", "turn down", "bring down"};
// With a direction word, these make the number a target instead of a step.
constexpr SV kToWords[] = {" to ", " at ", "set "};

constexpr SV kMbRev[] = {"rev", "rpre", "shim", "rsize", "rdamp"};
// "dlydiv" has no row in the control table, but parse_set_value can return it, so it needs its
// section here.
constexpr SV kMbDly[] = {"dly", "dlyfb", "dlydiv", "dlytone"};
constexpr SV kMbDbl[] = {"dbl"};
constexpr SV kMbDyn[] = {"thr", "atk", "rel", "mkup", "dmix", "ratio"};
constexpr SV kMbTune[] = {"amt", "speed", "human", "shift", "formant"};
constexpr SV kMbTone[] = {"air", "low", "exc", "pres", "tilt", "drive"};
constexpr SV kMbFx[] = {"cho", "ens", "pha", "dist", "lofi"};
constexpr SV kMbCleanup[] = {"hpf", "lev", "gate"};
constexpr SV kMbHarmony[] = {"hmix"};
constexpr SV kMbImager[] = {"wmid", "spread"};
constexpr SV kMbMultiband[] = {"mbup", "mbdep"};
constexpr SV kMbDeesser[] = {"deess"};
constexpr SV kMbSmooth[] = {"sm_amt"};

// No control is listed under two sections. "out", "in", "ceil" and "mix" are in none, so
// section_switch_of finds no switch for them.
constexpr SectionMembers kSectionMembers[] = {
    {"rev_on", kMbRev},      {"dly_on", kMbDly},    {"dbl_on", kMbDbl},   {"d_on", kMbDyn},     {"t_on", kMbTune},
    {"e_on", kMbTone},       {"f_on", kMbFx},       {"c_on", kMbCleanup}, {"h_on", kMbHarmony}, {"i_on", kMbImager},
    {"mb_on", kMbMultiband}, {"ds_on", kMbDeesser}, {"sm_on", kMbSmooth},
};

constexpr SV kVerse[] = {"verse", "verses"};
// Plain "chorus" is not a part word here; in the control table it names "cho".
constexpr SV kHook[] = {"hook", "chorus part", "hooks"};
constexpr SV kBridge[] = {"bridge"};
constexpr SV kAdLib[] = {"ad-lib", "adlib", "ad lib", "ad-libs", "adlibs", "ad libs"};
constexpr SongPartWords kSongParts[] = {
    {SongPart::Verse, kVerse}, {SongPart::Hook, kHook}, {SongPart::Bridge, kBridge}, {SongPart::AdLib, kAdLib}};

// The longest word of the rows that stands as a whole phrase in the clause; of equally
// long ones the earliest in table order.
std::optional<std::string_view> longest_key(const WordForm& words, std::span<const KeyWords> rows) {
  std::optional<std::string_view> key;
  std::size_t best = 0;
  for (const auto& row : rows) {
    for (const SV w : row.words) {
      // The strict comparison keeps the earlier word on a tie, and testing length first skips
      // lookups that could not win. In "reverb damping 30", "reverb damping" with 14 characters
      // beats "reverb" with 6 and "damping" with 7.
      if (w.size() > best && words.has(w)) {
        best = w.size();
        key = row.key;
      }
    }
  }
  return key;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A minus stays in `value`, since "threshold -20" names an absolute level. A plus would leave no
// trace there, yet it makes the number a step, so it is recorded apart.
struct ScannedNumber {
  float value = 0.0f;
  bool plus = false;  // written with a leading "+"
};

// The first number in the clause: digits and dots, with a "+" or "-" in front when a
// digit follows it. A run that ends at "/" is part of a fraction and no number; a run
// that does not read as a decimal, or would not fit a finite float, is passed over.
std::optional<ScannedNumber> scan_number(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size()) {
    // A sign or dot needs a digit right after it, so the hyphen in "pre-delay" does not start a
    // number.
    const bool starts =
        is_digit(t[i]) || ((t[i] == '+' || t[i] == '-' || t[i] == '.') && i + 1 < t.size() && is_digit(t[i + 1]));
    if (!starts) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < t.size() && (is_digit(t[end]) || t[end] == '.')) ++end;
    if (end < t.size() && t[end] == '/') {
      i = end + 1;
      continue;
    }
    const bool plus = t[i] == '+';
    const std::size_t from = plus ? i + 1 : i;  // from_chars reads no "+"
    float v = 0.0f;
    const auto [ptr, ec] = std::from_chars(t.data() + from, t.data() + end, v);
    if (ec == std::errc::result_out_of_range) {
      // A run too long for a float is one number the user typed, not a smaller one in
      // its tail.
      i = end;
      continue;
    }
    if (ec != std::errc{} || ptr != t.data() + end || !std::isfinite(v)) {
      ++i;
      continue;
    }
    return ScannedNumber{v, plus};
  }
  return std::nullopt;
}

}  // namespace

// The accessors return views of constant arrays, so the spans and the keys in them stay valid for
// the whole run of the program.
std::span<const ProblemWords> problem_word_groups() { return kProblemGroups; }
std::span<const KeyWords> section_switch_words() { return kSwitchRows; }
std::span<const KeyWords> control_words() { return kControlRows; }
std::span<const DivisionWord> delay_division_words() { return kDivisionWords; }
std::span<const std::string_view> delay_division_labels() { return kDivisionLabels; }
std::span<const SectionMembers> section_members() { return kSectionMembers; }
std::span<const SongPartWords> song_part_words() { return kSongParts; }

std::optional<VocalProblem> detect_problem(std::string_view clause) {
  const std::string t = lower_trimmed(clause);
  // Without a gate word the clause is no problem report, whatever problem words it holds.
  if (!contains_any(t, kProblemGateWords)) return std::nullopt;
  const WordForm words(t);
  for (const auto& group : kProblemGroups) {
    for (const SV w : group.words) {
      if (words.has(w)) return group.problem;
    }
  }
  return std::nullopt;
}

std::optional<command::Switch> parse_section_switch(std::string_view clause) {
  const std::string t = lower_trimmed(clause);
  // The trimmed clause may end in the cue, as in "reverb off"; the leading space makes it a word
  // of its own.
  const bool off = contains_any(t, kOffCues) || t.ends_with(" off");
  const bool on = contains_any(t, kOnCues) || t.ends_with(" on");
  if (!off && !on) return std::nullopt;
  // Only one section is switched per clause: "turn off reverb and delay" gives "rev_on", the
  // longer word.
  const auto key = longest_key(WordForm(t), kSwitchRows);
  if (!key) return std::nullopt;
  return command::Switch{*key, !off};
}

// Finds the control first, then how far to move it. "Threshold -20" sets -20, "raise the air by 3"
// adds 3, "lower the reverb to 20" sets 20, and "turn down the mix" takes off 12 percent of the
// span. A control with neither a number nor a strong verb yields nothing.
std::optional<command::SetValue> parse_set_value(std::string_view clause) {
  const std::string t = lower_trimmed(clause);
  const auto key = longest_key(WordForm(t), kControlRows);
  if (!key) return std::nullopt;

  // Tried before the number scan, so that "delay 1/8" selects a division and its digits are not
  // taken for a level. When no division is named, the clause goes on to the readings below.
  if (*key == "dly" || contains(t, "delay time") || contains(t, "echo time")) {
    std::string d = t;
    for (const SV base : kDottedTripletBases) {
      const std::string b(base);
      // Both word orders end in one form: "1/8 dotted" and "dotted 1/8" become "1/8d", which the
      // table maps to "1/8D", index 12.
      d = replace_all(d, b + " dotted", b + "d");
      d = replace_all(d, "dotted " + b, b + "d");
      d = replace_all(d, b + " triplet", b + "t");
      d = replace_all(d, "triplet " + b, b + "t");
    }
    for (const auto& division : kDivisionWords) {
      if (contains(d, division.word))
        return command::SetValue{SetMode::To, delay_division_index(division.label), "dlydiv"};
    }
  }

  // The clause is trimmed, so a closing "up" has no space after it and " up " in the list would
  // miss it.
  const bool up = contains_any(t, kUpWords) || t.ends_with(" up");
  const bool down = contains_any(t, kDownWords) || t.ends_with(" down");
  if (const auto number = scan_number(t)) {
    // With a down word the step is negative however the number was signed: "lower the threshold by
    // 3" and "by -3" both give -3.
    const float by = down ? -std::fabs(number->value) : std::fabs(number->value);
    // Comes before the test for target words, so a clause holding both " by " and " to " is still
    // a step.
    if (contains(t, " by ") || number->plus) return command::SetValue{SetMode::By, by, *key};
    if (up || down) {
      // A target keeps the sign as typed, so "lower the threshold to -20" sets -20.
      if (contains_any(t, kToWords)) return command::SetValue{SetMode::To, number->value, *key};
      return command::SetValue{SetMode::By, by, *key};
    }
    return command::SetValue{SetMode::To, number->value, *key};
  }
  if (contains_any(t, kRaiseVerbs)) return command::SetValue{SetMode::Percent, 12.0f, *key};
  if (contains_any(t, kLowerVerbs)) return command::SetValue{SetMode::Percent, -12.0f, *key};
  return std::nullopt;
}

float delay_division_index(std::string_view label) {
  for (std::size_t i = 0; i < std::size(kDivisionLabels); ++i) {
    if (kDivisionLabels[i] == label) return static_cast<float>(i);
  }
  // Index 14 is "1/4", the result for a label not in the list. The comparison is exact, so "1/8d"
  // in lower case also ends here.
  return 14.0f;
}

// A part counts only when one of the prefixes stands directly before its word. With two parts
// named, table order decides: Verse comes before Hook even if the hook is mentioned first.
std::optional<SongPart> detect_song_part(std::string_view clause) {
  const std::string t = lower_trimmed(clause);
  for (const auto& part : kSongParts) {
    for (const SV word : part.words) {
      for (const SV prefix : kSongPartPrefixes) {
        std::string probe(prefix);
        probe += word;
        if (contains(t, probe)) return part.part;
      }
    }
  }
  return std::nullopt;
}

// Takes a control's key, not a switch's: "thr" gives "d_on", while "d_on" itself gives nothing.
std::optional<std::string_view> section_switch_of(std::string_view key) {
  for (const auto& section : kSectionMembers) {
    for (const SV control : section.controls) {
      if (control == key) return section.switch_key;
    }
  }
  return std::nullopt;
}

}  // namespace kavo::assistant
