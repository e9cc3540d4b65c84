/*
 * Builds the built-in chain presets and assembles a new one from a typed request. The order
 * presets come from moving sections within the standard order; the PRO presets add section copies,
 * which build_pro_chain spreads over separate lists for tabs, anchors, options and values, tied
 * together by copy kind and slot. chain_from_words lowercases the request, looks for fixed
 * phrases, takes an order from one table and PRO chains from another, and merges the copies into
 * one preset. The tables refer to presets by name, so a renamed preset must be renamed there too.
 */
#include "kavo/editor/chains/chain_library.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <span>

namespace kavo::editor {

namespace {

using namespace dsp;  // the section codes
using Values = std::vector<std::pair<std::string, float>>;

struct Move {
  std::uint8_t section;
  std::uint8_t anchor;
};

struct OrderRow {
  std::string_view name;
  std::string_view desc;
  std::initializer_list<Move> moves;
};

// The order presets, each derived from the standard order by one or two moves.
const std::array<OrderRow, 12> kOrderRows{{
    {"Standard", "CT KAVO's own order: clean, EQ, dynamics, tune, tone, FX, rack, doubles, echo, reverb, imager", {}},
    {"Comp Before EQ",
     "Dynamics first, then the EQ shapes the controlled vocal (a classic analog-console order)",
     {{kSecDynamics, kSecCleanup}}},
    {"Tune First",
     "Pitch correction right after the clean-up, so every effect hears the tuned voice",
     {{kSecTune, kSecCleanup}, {kSecEq, kSecTune}}},
    {"Tone Last",
     "Saturation and tone after the space: the echoes and reverb get the color too",
     {{kSecTone, kSecReverb}}},
    {"FX After Space",
     "Distortion, chorus and lo-fi run on the reverb and echo tails (gritty, washed-out)",
     {{kSecFx, kSecReverb}, {kSecRack, kSecFx}}},
    {"Width First", "The imager before the space: wide dry vocal, focused tails", {{kSecImager, kSecTone}}},
    {"Doubles After Reverb",
     "The doubler copies the whole wet sound: huge, blurry stacks",
     {{kSecDoubler, kSecReverb}}},
    {"Echo Into Reverb Swap",
     "Reverb first, then the echo repeats the reverb (dub-style throws)",
     {{kSecDelay, kSecReverb}}},
    {"EQ Last",
     "The EQ at the end to shape everything, space included (a mastering-style finish)",
     {{kSecEq, kSecImager}}},
    {"Rack First", "Your rack effects hit the raw vocal before anything else", {{kSecRack, kSecCleanup}}},
    {"FX Before Tune",
     "Effects first, then tuning (gritty or filtered sounds still snap to the key)",
     {{kSecFx, kSecDynamics}}},
    {"Space Before Dynamics",
     "Echo and reverb are compressed with the vocal: pumping, glued space",
     {{kSecDelay, kSecEq}, {kSecReverb, kSecDelay}}},
}};

// Each move works on the result of the one before, so a later move may use a section just placed.
// Tune First puts tune behind the clean-up and then EQ behind tune, giving clean-up, tune, EQ;
// with the moves swapped, dynamics would stand between tune and EQ.
ChainOrderCodes derived_order(std::initializer_list<Move> moves) {
  ChainOrderCodes order = standard_order_codes();
  for (const Move& m : moves) order = move_section_after(order, m.section, m.anchor);
  return order;
}

presets::CopyOpt opt_parallel(float level, std::uint8_t chan = 0) {
  presets::CopyOpt o;
  o.parallel = true;
  o.level = level;
  o.chan = chan;
  return o;
}
// The unit of the threshold follows the trigger: loud parts pass a level such as -18, while the
// note triggers pass MIDI note numbers, 67 for the G4 and 57 for the A3 named in the presets'
// descriptions.
presets::CopyOpt opt_follow(std::uint8_t follow, float thresh) {
  presets::CopyOpt o;
  o.follow = follow;
  o.thresh = thresh;
  return o;
}
presets::CopyOpt opt_chan(std::uint8_t chan) {
  presets::CopyOpt o;
  o.chan = chan;
  return o;
}

// These sets overlap in value but not in meaning: kMid and kLoudParts are both 1, yet one goes
// into `chan` and the other into `follow`.
constexpr std::uint8_t kMid = 1;
constexpr std::uint8_t kSides = 2;
constexpr std::uint8_t kLoudParts = 1;
constexpr std::uint8_t kHighNotes = 3;
constexpr std::uint8_t kLowNotes = 4;
// Band types are floats because they travel in the same list of ids and floats as the other
// parameters.
constexpr float kBell = 0.0f;
constexpr float kLowShelf = 1.0f;
constexpr float kHighShelf = 2.0f;
constexpr float kLowCut = 3.0f;

// A second compressor in series: ckind, threshold, ratio, attack, release, make-up.
CopyRecipe serial_comp(float thr, float ratio, float atk, float rel, float mkup) {
  return {
      {},
      kCopyDynamics,
      kSecDynamics,
      {{"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", thr}, {"ratio", ratio}, {"atk", atk}, {"rel", rel}, {"mkup", mkup}}};
}
CopyRecipe eq_copy(presets::CopyOpt opt, std::uint8_t anchor, std::vector<EqBand> bands) {
  return {opt, kCopyEq, anchor, eq_band_values(bands)};
}
// `cut` is the band's gain, so it must be negative to dip; callers pass -4 and -3.
CopyRecipe de_harsh(float cut) {
  return eq_copy(opt_follow(kLoudParts, -18.0f), kSecDynamics, {{6, kBell, 3500.0f, cut, 2.0f}});
}
CopyRecipe parallel_drive(float level, float drive) {
  return {opt_parallel(level), kCopyTone, kSecTone, {{"e_on", 1.0f}, {"satk", 2.0f}, {"drive", drive}}};
}
// Anchored at the delay instead of the reverb, matching the descriptions that put the plate ahead
// of the hall. Callers vary just the amount, 12 or 10.
CopyRecipe plate(float amount) {
  return {{},
          kCopyReverb,
          kSecDelay,
          {{"rev_on", 1.0f}, {"rev", amount}, {"rsize", 18.0f}, {"rpre", 0.0f}, {"rdamp", 25.0f}}};
}

}  // namespace

ChainOrderCodes standard_order_codes() {
  return ChainOrderCodes(kStandardChainOrder.begin(), kStandardChainOrder.end());
}

// The section is taken out before the anchor is looked up, so {1, 2, 3, 4} with 1 moved behind 3
// gives {2, 3, 1, 4}. It also means that an anchor equal to the section is not found, and the
// section then goes to the end, as it does for a missing anchor. A section that was not in the
// order is added, making the order one longer.
ChainOrderCodes move_section_after(const ChainOrderCodes& order, std::uint8_t section, std::uint8_t anchor) {
  ChainOrderCodes out;
  out.reserve(order.size());
  for (const std::uint8_t c : order)
    if (c != section) out.push_back(c);
  const auto at = std::find(out.begin(), out.end(), anchor);
  if (at == out.end()) {
    out.push_back(section);
  } else {
    out.insert(at + 1, section);
  }
  return out;
}

ChainPreset order_only_chain(std::string name, std::string desc, ChainOrderCodes order) {
  ChainPreset p;
  p.name = std::move(name);
  p.desc = std::move(desc);
  p.order = std::move(order);
  p.order_only = true;
  return p;
}

// Slots count up per copy kind, not across the preset. Ballad Polish lists a compressor, two EQs
// and a reverb, which become dynamics 0, EQ 0, EQ 1 and reverb 0. The order of the recipes
// therefore decides which EQ is which.
ChainPreset build_pro_chain(std::string name, std::string desc, ChainOrderCodes order,
                            const std::vector<CopyRecipe>& copies) {
  ChainPreset p;
  p.name = std::move(name);
  p.desc = std::move(desc);
  p.order = std::move(order);
  for (const CopyRecipe& c : copies) {
    // Counted before this copy's tab is pushed; afterwards it would count itself and start at 1.
    const auto slot = static_cast<std::uint8_t>(
        std::count_if(p.tabs.begin(), p.tabs.end(), [&](const presets::CopyTab& t) { return t.kind == c.kind; }));
    p.tabs.push_back({c.kind, slot});
    p.at.push_back({c.kind, slot, c.anchor});
    // Default options are left out, so a copy without an entry here has the defaults.
    if (!(c.opt == presets::CopyOpt{})) p.opts.push_back({c.kind, slot, c.opt});
    for (const auto& [id, v] : c.values) p.vals.push_back({c.kind, slot, id, v});
  }
  return p;
}

// Band numbers become id suffixes: band 11 gives on_11, t_11, f_11, g_11 and q_11. Bands that are
// not listed get no entry, so nothing here switches them off, and an empty list gives just eq_on.
std::vector<std::pair<std::string, float>> eq_band_values(const std::vector<EqBand>& bands) {
  Values out{{"eq_on", 1.0f}};
  for (const EqBand& b : bands) {
    const std::string n = std::to_string(b.number);
    out.emplace_back("on_" + n, 1.0f);
    out.emplace_back("t_" + n, b.type);
    out.emplace_back("f_" + n, b.freq);
    out.emplace_back("g_" + n, b.gain);
    out.emplace_back("q_" + n, b.q);
  }
  return out;
}

// chain_from_words finds these presets by exact name, and a name in kPickRows that matches none is
// skipped without notice. The last three combine several techniques and have no row there, so a
// request does not bring them in as a whole.
std::vector<ChainPreset> pro_chain_list() {
  const ChainOrderCodes std_order = standard_order_codes();
  const ChainOrderCodes comp_first = derived_order({{kSecDynamics, kSecCleanup}});
  std::vector<ChainPreset> out;
  out.reserve(16);
  const auto add = [&](std::string_view name, std::string_view desc, const ChainOrderCodes& order,
                       std::vector<CopyRecipe> copies) {
    out.push_back(build_pro_chain(std::string(name), std::string(desc), order, copies));
  };
  add("PRO: NY Parallel Compression",
      "A second compressor squashes hard and is blended in underneath (the New York trick): dense and loud, but the "
      "transients stay",
      std_order,
      {{opt_parallel(0.39810717f),
        kCopyDynamics,
        kSecDynamics,
        {{"d_on", 1.0f},
         {"ckind", 1.0f},
         {"thr", -38.0f},
         {"ratio", 10.0f},
         {"atk", 1.0f},
         {"rel", 70.0f},
         {"mkup", 10.0f}}}});
  add("PRO: Serial Compression",
      "Two gentle compressors in a row instead of one hard one: a fast peak catcher, then a slow leveler (smooth and "
      "natural)",
      std_order, {serial_comp(-20.0f, 2.0f, 15.0f, 150.0f, 2.0f)});
  add("PRO: EQ Sandwich",
      "EQ before the compressor to clean up, EQ 2 after it to add shine (cleanup EQ, compression, tone EQ)", std_order,
      {eq_copy(
          {}, kSecDynamics,
          {{1, kLowCut, 90.0f, 0.0f, 0.7f}, {11, kHighShelf, 10000.0f, 2.5f, 0.7f}, {6, kBell, 3000.0f, 1.0f, 0.8f}})});
  add("PRO: Parallel Saturation",
      "A second tone stage drives hard and is mixed in low: warmth and weight without losing clarity", std_order,
      {parallel_drive(0.31622776f, 70.0f)});
  add("PRO: Parallel Grit (Mid)",
      "Heavy distortion on a parallel copy, only on the middle of the sound: edge and attitude that stays centered",
      std_order,
      {{opt_parallel(0.19952624f, kMid), kCopyFx, kSecFx, {{"f_on", 1.0f}, {"dist", 100.0f}, {"distdrv", 75.0f}}}});
  add("PRO: Parallel Lo-Fi Texture", "A lo-fi copy tucked underneath: dusty character while the main vocal stays clean",
      std_order, {{opt_parallel(0.19952624f), kCopyFx, kSecFx, {{"f_on", 1.0f}, {"lofi", 80.0f}}}});
  add("PRO: De-Harsh When Belting",
      "An EQ 2 that dips the harsh 3.5 kHz only when you sing loud (dynamic-EQ style); quiet parts stay open",
      std_order, {de_harsh(-4.0f)});
  add("PRO: High-Note Air",
      "Extra air only on your high notes (above G4): the top of the range opens up, the rest stays warm", std_order,
      {eq_copy(opt_follow(kHighNotes, 67.0f), kSecTone, {{11, kHighShelf, 10000.0f, 3.0f, 0.7f}})});
  add("PRO: Low-Note Warmth", "More body only on your low notes (below A3)", std_order,
      {eq_copy(opt_follow(kLowNotes, 57.0f), kSecTone, {{2, kLowShelf, 200.0f, 3.0f, 0.7f}})});
  add("PRO: Wide Air (Side EQ)",
      "Air and sparkle on the sides only, after the imager: wide and expensive, the center stays smooth", std_order,
      {eq_copy(opt_chan(kSides), kSecImager, {{11, kHighShelf, 8000.0f, 4.0f, 0.7f}})});
  add("PRO: Mid Presence",
      "Presence on the middle only: the vocal steps forward in the mix without the sides getting harsh", std_order,
      {eq_copy(opt_chan(kMid), kSecImager, {{6, kBell, 3000.0f, 2.5f, 0.9f}})});
  add("PRO: Plate + Hall",
      "Two reverbs: a short bright plate on the voice, then the main hall for the depth (a classic two-reverb vocal)",
      std_order, {plate(12.0f)});
  add("PRO: Slapback + Echo", "A tight slapback echo first (the 50s / rock trick), then your main echo", std_order,
      {{{}, kCopyDelay, kSecDynamics, {{"dly_on", 1.0f}, {"echoms", 95.0f}, {"dly", 18.0f}, {"dlyfb", 5.0f}}}});
  add("PRO: Radio Ready",
      "Serial compression, a de-harsh dynamic EQ and parallel saturation: the dense, upfront radio vocal", std_order,
      {serial_comp(-20.0f, 2.0f, 15.0f, 150.0f, 2.0f), de_harsh(-3.0f), parallel_drive(0.25118864f, 60.0f)});
  add("PRO: Trap Lead Stack",
      "Comp before EQ, an air EQ on the sides and a parallel crush underneath: modern, wide and aggressive", comp_first,
      {eq_copy(opt_chan(kSides), kSecImager, {{11, kHighShelf, 9000.0f, 3.0f, 0.7f}}),
       {opt_parallel(0.15848932f, kMid), kCopyFx, kSecFx, {{"f_on", 1.0f}, {"dist", 100.0f}, {"distdrv", 65.0f}}}});
  add("PRO: Ballad Polish",
      "Gentle serial compression, warmth on the low notes, air on the high ones and a plate before the hall", std_order,
      {serial_comp(-22.0f, 1.8f, 20.0f, 200.0f, 1.5f),
       eq_copy(opt_follow(kLowNotes, 57.0f), kSecTone, {{2, kLowShelf, 200.0f, 2.5f, 0.7f}}),
       eq_copy(opt_follow(kHighNotes, 67.0f), kSecTone, {{11, kHighShelf, 10000.0f, 2.5f, 0.7f}}), plate(10.0f)});
  return out;
}

// Order presets come first, then the PRO chains: 12 + 16 = 28 entries, which is what the reserve
// covers.
std::vector<ChainPreset> builtin_chain_list() {
  std::vector<ChainPreset> out;
  out.reserve(kOrderRows.size() + 16);
  for (const OrderRow& r : kOrderRows)
    out.push_back(order_only_chain(std::string(r.name), std::string(r.desc), derived_order(r.moves)));
  for (ChainPreset& p : pro_chain_list()) out.push_back(std::move(p));
  return out;
}

// ---- chains from words -------------------------------------------------------------------------

namespace {

using Phrases = std::initializer_list<std::string_view>;

// The leading space means a word has to start with chain: sidechain does not match, chains does.
// The padding added by normalised_request lets it match at the very start of a request as well.
constexpr std::string_view kChainWord = " chain";
// Phrases are searched as plain substrings, so a trailing space is what keeps "new " from matching
// newer and "rap " from matching rapid.
const Phrases kIntentWords = {"build",   "make", "create", "set up", "setup", "design",
                              "give me", "want", "need",   "new ",   "smart"};
const Phrases kHardWords = {"trap", "rage", "drill", "rap ", "hip hop", "hip-hop", "aggressive", "hard"};
const Phrases kSmoothWords = {"r&b", "rnb", "r n b", "ballad", "gospel", "soul", "smooth", "pop", "natural", "soft"};
const Phrases kRadioWords = {"radio", "commercial", "polished", "mix ready", "mix-ready", "upfront"};
const Phrases kNoteWords = {"high notes", "top notes"};

// `preset` must equal a name in kOrderRows; otherwise the group sets no order and still ends the
// search.
struct OrderGroup {
  Phrases phrases;
  std::string_view preset;
};
// The first group with a phrase in the request names the order.
const std::array<OrderGroup, 7> kOrderGroups{{
    {{"comp before eq", "compressor before eq", "compress first", "comp first", "dynamics first"}, "Comp Before EQ"},
    {{"tune first", "tuning first", "autotune first", "auto-tune first"}, "Tune First"},
    {{"tone last", "saturate the reverb", "color the reverb", "colour the reverb"}, "Tone Last"},
    {{"fx after", "effects after", "gritty tails", "distort the reverb"}, "FX After Space"},
    {{"eq last", "eq at the end"}, "EQ Last"},
    {{"doubles after", "huge stacks", "blurry stacks"}, "Doubles After Reverb"},
    {{"width first", "wide dry"}, "Width First"},
}};

// hard, smooth_or_radio and radio can add a row without any of its phrases; no_note_words works
// the other way and blocks a row whose phrase was found.
enum class Also : std::uint8_t { none, hard, smooth_or_radio, radio, no_note_words };

struct PickRow {
  std::string_view chain;
  Phrases phrases;
  Also also;
};
// Tested in this order; a row's PRO chain comes in when one of its phrases is in the request
// or its flag holds ("air" is left to the note-range chain when the request names notes).
const std::array<PickRow, 13> kPickRows{{
    {"PRO: NY Parallel Compression",
     {"parallel comp", "new york", "ny comp", "dense", "loud", "punch", "squash"},
     Also::hard},
    {"PRO: Serial Compression", {"serial", "two comp", "2 comp", "even", "leveled", "levelled"}, Also::smooth_or_radio},
    {"PRO: EQ Sandwich", {"sandwich", "two eq", "2 eq", "clean then shine"}, Also::none},
    {"PRO: De-Harsh When Belting", {"harsh", "belt", "shrill", "piercing", "sibil"}, Also::radio},
    {"PRO: Low-Note Warmth", {"low notes", "low end warmth", "deep notes"}, Also::none},
    {"PRO: High-Note Air", {"high notes", "top notes"}, Also::none},
    {"PRO: Parallel Saturation", {"warm", "warmth", "body", "thick", "analog", "analogue", "saturat"}, Also::radio},
    {"PRO: Wide Air (Side EQ)",
     {"air", "airy", "bright", "shine", "sparkle", "expensive", "wide", "width"},
     Also::no_note_words},
    {"PRO: Mid Presence", {"presence", "forward", "cut through", "in your face", "clear", "clarity"}, Also::none},
    {"PRO: Parallel Grit (Mid)",
     {"grit", "edge", "attitude", "dirty", "distort", "crunch", "rage", "aggressive"},
     Also::none},
    {"PRO: Parallel Lo-Fi Texture", {"lofi", "lo-fi", "lo fi", "dusty", "vintage", "tape"}, Also::none},
    {"PRO: Plate + Hall",
     {"two reverb", "2 reverb", "plate", "lush", "big room", "spacious", "dreamy", "ethereal", "ballad", "gospel"},
     Also::none},
    // Elvis's Sun records made the tight slapback a sound of its own.
    {"PRO: Slapback + Echo", {"slap", "rock", "50s", "fifties", "rockabilly", "elvis"}, Also::none},
}};

constexpr std::array<std::string_view, 3> kFallbackPicks = {"PRO: Serial Compression", "PRO: De-Harsh When Belting",
                                                            "PRO: Parallel Saturation"};
// Matters most for EQ, since six of the pick rows add an EQ copy. A request naming sandwich,
// harsh, low notes, high notes and presence fills EQ with the first four in table order, and Mid
// Presence is dropped.
constexpr std::size_t kMaxCopiesPerKind = 4;

// Spaces at both ends and in place of / ? ! , and . let phrases with edge spaces match at the ends
// or next to punctuation: "Vocal chain?" becomes " vocal chain  ". Hyphens stay, which is why the
// tables list both hip hop and hip-hop.
std::string normalised_request(std::string_view request) {
  std::string out = " ";
  out.reserve(request.size() + 2);
  for (const char ch : request) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the step through unsigned char.
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    out.push_back(c == '/' || c == '?' || c == '!' || c == ',' || c == '.' ? ' ' : c);
  }
  out.push_back(' ');
  return out;
}

bool has_any(std::string_view text, Phrases phrases) {
  return std::any_of(phrases.begin(), phrases.end(),
                     [&](std::string_view p) { return text.find(p) != std::string_view::npos; });
}

// Returns a view into the caller's text, so it must be copied before that text goes away.
// Whitespace alone gives an empty view.
std::string_view trimmed(std::string_view s) {
  const auto is_space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

std::size_t copies_of_kind(const ChainPreset& p, std::uint8_t kind) {
  return static_cast<std::size_t>(
      std::count_if(p.tabs.begin(), p.tabs.end(), [&](const presets::CopyTab& t) { return t.kind == kind; }));
}

std::string without_pro_prefix(std::string_view name) {
  while (name.starts_with("PRO: ")) name.remove_prefix(5);
  return std::string(name);
}

// The pick's copies appended with indices after those already there; false (nothing added)
// when some kind would pass four copies.
bool merge_pick(ChainPreset& out, const ChainPreset& pick) {
  // Every kind is checked before anything is appended, which makes the merge all or nothing. Three
  // copies plus one gives 4 and passes; four plus one gives 5 and is refused.
  for (const presets::CopyTab& t : pick.tabs)
    if (copies_of_kind(out, t.kind) + copies_of_kind(pick, t.kind) >= kMaxCopiesPerKind + 1) return false;
  for (const presets::CopyTab& t : pick.tabs) {
    // `t.slot` is the slot in the pick and `slot` the new one in `out`. If `out` holds EQ 0 and
    // the pick brings EQ 0 and 1, they become 1 and 2. Entries are read by the old slot and
    // written under the new one; mixing them up would attach settings to the wrong copy.
    const auto slot = static_cast<std::uint8_t>(copies_of_kind(out, t.kind));
    out.tabs.push_back({t.kind, slot});
    const auto same = [&](const auto& e) { return e.kind == t.kind && e.slot == t.slot; };
    if (const auto a = std::find_if(pick.at.begin(), pick.at.end(), same); a != pick.at.end())
      out.at.push_back({t.kind, slot, a->code});
    if (const auto o = std::find_if(pick.opts.begin(), pick.opts.end(), same); o != pick.opts.end())
      out.opts.push_back({t.kind, slot, o->opt});
    for (const presets::ChainPresetValue& v : pick.vals)
      if (same(v)) out.vals.push_back({t.kind, slot, v.id, v.value});
  }
  // The pick's own name, description and order are not taken over.
  return true;
}

}  // namespace

// For "Make a warm rap chain", chain and make pass the gate, "rap " sets `hard`, and no order
// phrase matches, so the order becomes Comp Before EQ. `hard` brings in NY Parallel Compression
// and warm brings in Parallel Saturation; the notes then list the order followed by those two
// names.
std::optional<ChainFromWords> chain_from_words(std::string_view request) {
  const std::string text = normalised_request(request);
  if (text.find(kChainWord) == std::string::npos || !has_any(text, kIntentWords)) return std::nullopt;
  const bool hard = has_any(text, kHardWords);
  const bool smooth = has_any(text, kSmoothWords);
  const bool radio = has_any(text, kRadioWords);
  const bool note_words = has_any(text, kNoteWords);

  const std::vector<ChainPreset> builtins = builtin_chain_list();
  ChainFromWords out;
  out.chain.name = std::string(kWordsChainName);
  out.chain.desc = std::string(trimmed(request));
  out.chain.order = standard_order_codes();
  std::string order_name;
  for (const OrderGroup& g : kOrderGroups) {
    if (!has_any(text, g.phrases)) continue;
    const auto it =
        std::find_if(builtins.begin(), builtins.end(), [&](const ChainPreset& p) { return p.name == g.preset; });
    if (it != builtins.end()) {
      out.chain.order = it->order;
      order_name = it->name;
    }
    break;
  }
  // A hard style sets the order only when no phrase did, so "tune first" wins over "trap".
  if (order_name.empty() && hard) {
    out.chain.order = move_section_after(standard_order_codes(), kSecDynamics, kSecCleanup);
    order_name = "Comp Before EQ";
  }
  if (!order_name.empty()) out.notes.push_back("order: " + order_name);

  std::vector<std::string_view> picks;
  for (const PickRow& row : kPickRows) {
    bool also = false;
    switch (row.also) {
      case Also::none:
        break;
      case Also::hard:
        also = hard;
        break;
      case Also::smooth_or_radio:
        also = smooth || radio;
        break;
      case Also::radio:
        also = radio;
        break;
      case Also::no_note_words:
        break;
    }
    // A request for airy high notes gets High-Note Air but not Wide Air. "low notes" is not in
    // kNoteWords and leaves Wide Air allowed.
    const bool words = has_any(text, row.phrases) && !(row.also == Also::no_note_words && note_words);
    if (words || also) picks.push_back(row.chain);
  }
  // A bare "make a chain" gets the three defaults; "make a tune first chain" names an order and
  // gets that order without copies.
  if (picks.empty() && order_name.empty()) picks.assign(kFallbackPicks.begin(), kFallbackPicks.end());

  const std::vector<ChainPreset> pro = pro_chain_list();
  for (const std::string_view name : picks) {
    const auto it = std::find_if(pro.begin(), pro.end(), [&](const ChainPreset& p) { return p.name == name; });
    // A pick that would overfill a kind is passed over without a note, so the notes name what was
    // really added, and later picks are still tried.
    if (it == pro.end() || !merge_pick(out.chain, *it)) continue;
    out.notes.push_back(without_pro_prefix(it->name));
  }
  return out;
}

}  // namespace kavo::editor
