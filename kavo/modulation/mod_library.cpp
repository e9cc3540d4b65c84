/*
 * Builds the preset library by pairing templates with targets. For each pair a fresh, completed
 * setup is made, the template's action changes it and answers a source number, and routes from
 * that source to one or two targets are added. Name, description and switches come from the same
 * pair. Categories with a finishing step are built in a list of their own, adjusted, and then
 * moved into the library; the hand-written lists follow last. A shared set of taken names keeps
 * template presets apart, and results depend on the build order.
 */
#include "kavo/modulation/mod_library.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <unicode/utf8.h>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/route_curves.h"

namespace kavo::modulation {

namespace {

// A capacity hint, not a limit. Ten categories of at most 25 presets, 25 layered and 29 genre
// presets can reach 304, and the vector grows when needed.
constexpr std::size_t kLibraryReserve = 300;
// The second target of a two-target preset sits this many places after the first.
constexpr std::size_t kSecondTargetOffset = 3;
// Fixed depth that finish_beat_sync gives to "out" routes in place of the target's own.
constexpr float kBeatOutputDepth = -0.18f;

// What a SourceAction stands for. The lambdas below capture nothing, so they convert to plain
// function pointers and the table can be constexpr.
struct SourceActionDef {
  std::uint8_t source;
  void (*settings)(ModConfig& cfg);  // null: the source brings no settings
};

// Indexed by SourceAction.
constexpr SourceActionDef kSourceActions[] = {
    {src::envelope, [](ModConfig& c) { c.env_release = 260.0f; }},
    {src::envelope, [](ModConfig& c) { c.env_attack = 8.0f; }},
    {src::onset, [](ModConfig& c) { c.onset_decay = 380.0f; }},
    {src::pitch,
     [](ModConfig& c) {
       // The window keeps the default width of 24 but sits 4 higher than 48 to 72.
       c.pitch_lo = 52.0f;
       c.pitch_hi = 76.0f;
     }},
    {src::pitch,
     [](ModConfig& c) {
       // The same width again, 3 below the default window.
       c.pitch_lo = 45.0f;
       c.pitch_hi = 69.0f;
     }},
    {src::envelope,
     [](ModConfig& c) {
       // Both ends lie under the defaults of -45 and -9, so lower levels already travel through
       // the range.
       c.env_floor = -55.0f;
       c.env_ceil = -20.0f;
     }},
    {src::onset,
     [](ModConfig& c) {
       // Threshold, attack and decay are all below their defaults of -34, 3 and 260, for short,
       // closely spaced hits.
       c.onset_sens = -40.0f;
       c.onset_attack = 1.0f;
       c.onset_decay = 140.0f;
     }},
    {src::beat, [](ModConfig& c) { c.beat_release = 140.0f; }},
    {src::beat,
     [](ModConfig& c) {
       c.beat_attack = 1.0f;
       c.beat_release = 90.0f;
     }},
    {src::beat,
     [](ModConfig& c) {
       c.beat_attack = 20.0f;
       c.beat_release = 400.0f;
     }},
    {src::onset, [](ModConfig& c) { c.onset_decay = 500.0f; }},
    {src::random,
     [](ModConfig& c) {
       // Already the default, but set here because rand_div only makes sense with sync on.
       c.rand_sync = true;
       c.rand_div = 4;  // "1/2"
       c.rand_smooth = 1.0f;
     }},
    {src::random,
     [](ModConfig& c) {
       c.rand_sync = true;
       c.rand_div = 13;  // "1/16"
       c.rand_smooth = 0.0f;
     }},
    {src::morph_x, nullptr},
    {src::morph_y, nullptr},
    {src::mod_wheel, nullptr},
    {src::aftertouch, nullptr},
    {src::velocity, nullptr},
    {src::pitch_bend, nullptr},
    {src::arp_gate, nullptr},
    {src::arp_note, nullptr},
};
// Catches a missing or surplus row, but not two rows swapped: the order must be kept equal to the
// enum by hand.
static_assert(std::size(kSourceActions) == static_cast<std::size_t>(SourceAction::ArpNote) + 1);

// The phrases start with an ASCII letter, so one byte is the whole first character.
std::string upper_first(std::string text) {
  // The explicit range leaves any other first byte alone and does not depend on the locale.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// The verb speaks of one target as "it"; two targets are "them".
std::string plural_verb(std::string_view verb) {
  // The added spaces let the first and last word match " it " too. "moves it" becomes " moves it "
  // and ends as "moves them".
  const std::string padded = fmt::format(" {} ", verb);
  std::string out;
  out.reserve(padded.size() + 8);
  std::size_t pos = 0;
  while (pos < padded.size()) {
    // Matching with both spaces keeps words such as "with" whole. An "it" followed by punctuation
    // is left as it is.
    if (padded.compare(pos, 4, " it ") == 0) {
      out += " them ";
      pos += 4;
    } else {
      out += padded[pos++];
    }
  }
  // Removes the padding. A blank verb has no first character and gives an empty string.
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

bool starts_with(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

}  // namespace

// The source number is returned even when the setup lacks the slot, so the caller can always build
// its routes from the answer.
std::uint8_t apply_template_action(const TemplateAction& action, ModConfig& cfg, std::size_t n) {
  switch (action.kind) {
    case ActionKind::LfoWave: {
      // Running index 18 lands in slot 2; presets have setups of their own, so sharing a slot
      // number is no clash.
      const std::size_t slot = n % kLfoSlots;
      if (slot < cfg.lfo.size())
        cfg.lfo[slot] = LfoDef{action.shape, true, action.div, 1.0f, 0.0f, shape_points(action.shape), false};
      return lfo_source(slot);
    }
    case ActionKind::StepRow: {
      const std::size_t slot = n % kSeqSlots;
      apply_step_pattern(cfg, slot, action.pattern, action.div, action.glide);
      return seq_source(slot);
    }
    case ActionKind::Source: {
      // The enum value is the table index, hence the size check above.
      const auto& def = kSourceActions[static_cast<std::size_t>(action.source)];
      if (def.settings != nullptr) def.settings(cfg);
      return def.source;
    }
    case ActionKind::MidiCc:
      // k counts from 1, so 0 becomes 1 and 9 becomes 8.
      return cc_source(std::clamp<std::uint8_t>(action.k, 1, 8));
    case ActionKind::Macro:
      return macro_source(std::clamp<std::uint8_t>(action.k, 1, 8));
  }
  // Reached only if `kind` holds a value outside the enum, as each case returns.
  return 0;
}

ModRoute make_library_route(std::string_view target, std::uint8_t source, float depth) {
  ModRoute r;
  r.target = std::string(target);
  r.src = source;
  r.depth = depth;
  if (source_is_bipolar(source)) r.curve = curve_preset_points(kCurveOneWay);
  return r;
}

// Steps through code points, so a two-byte character yields one step and not two.
std::vector<float> parse_step_pattern(std::string_view text) {
  std::vector<float> values;
  values.reserve(text.size());
  // ICU's macro works with signed 32-bit offsets, so a longer text is cut at that limit.
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
  std::int32_t i = 0;
  while (i < length) {
    UChar32 c = 0;
    // Moves i past at least one byte even on malformed UTF-8, so the loop ends. Malformed input
    // gives a negative c, which matches no branch and counts as 0.
    U8_NEXT(text.data(), i, length, c);
    float v = 0.0f;
    if (c == 'x')
      v = 1.0f;
    else if (c == 'o')
      v = 0.5f;
    else if (c == '-')
      v = 0.25f;
    else if (c >= '0' && c <= '9')
      v = static_cast<float>(c - '0') / 9.0f;
    values.push_back(v);
  }
  return values;
}

void apply_step_pattern(ModConfig& cfg, std::size_t slot, std::string_view pattern, std::uint8_t division,
                        float glide) {
  if (slot >= cfg.seq.size()) return;
  const std::vector<float> values = parse_step_pattern(pattern);
  // Characters after the 32nd are dropped.
  const std::size_t count = std::min(values.size(), kSeqValues);
  SeqDef s;
  s.vals.assign(kSeqValues, 0.0f);
  std::copy_n(values.begin(), count, s.vals.begin());
  // Keeps steps within 1 to 32: a 16-character row gives 16 steps and zeros behind them, an empty
  // row one silent step.
  s.steps = static_cast<std::uint8_t>(std::max<std::size_t>(count, 1));
  s.div = division;
  s.glide = glide;
  cfg.seq[slot] = std::move(s);
}

// A linear search keeps first-seen order, which a set would lose: {s_on, dly_on} and {s_on,
// rev_on} give s_on, dly_on, rev_on.
std::vector<std::string> merge_needs(std::span<const ModTarget> targets) {
  std::vector<std::string> out;
  for (const auto& t : targets)
    for (std::string_view id : t.needs)
      if (std::find(out.begin(), out.end(), id) == out.end()) out.emplace_back(id);
  return out;
}

void expand_template_category(std::string_view category, std::span<const ModTemplate> templates,
                              std::span<const ModTarget> targets, bool two_targets, std::vector<ModPreset>& out,
                              TakenNames& taken) {
  // With no targets the outer loop never runs, so the remainders below never divide by zero.
  const std::size_t count = targets.size();
  std::size_t added = 0;
  // Every template meets every target once: pass r pairs template i with target i + r.
  for (std::size_t r = 0; r < count; ++r) {
    for (std::size_t i = 0; i < templates.size(); ++i) {
      if (added == kPresetsPerCategory) return;
      const ModTemplate& tpl = templates[i];
      // With 4 targets, template 3 meets target 3 in pass 0 and target 0 in pass 1.
      const std::size_t first = (i + r) % count;
      const ModTarget& t1 = targets[first];
      const ModTarget* t2 = nullptr;
      if (two_targets) {
        const ModTarget& other = targets[(first + kSecondTargetOffset) % count];
        // In a list of 1 or 3 targets the offset leads back to the first one; the preset then has
        // a single target.
        if (other.id != t1.id) t2 = &other;
      }
      std::string name = t2 != nullptr ? fmt::format("{} {} + {}", tpl.name, t1.name, t2->name)
                                       : fmt::format("{} {}", tpl.name, t1.name);
      // A skipped pair does not count towards the 25, so later pairs can take its place.
      if (taken.contains(name)) continue;

      ModPreset p;
      p.cfg = default_mod_config();
      fill_mod_config(p.cfg);
      // The category's own earlier presets count twice here (once in `out`, once
      // in `added`): the slots the presets take depend on it.
      const std::size_t n = out.size() + added;
      // Starting from an empty list, n runs 0, 2, 4 and so on, so LFO presets take slots 0, 2, up
      // to 14, then 0 again.
      const std::uint8_t source = apply_template_action(tpl.action, p.cfg, n);
      p.cfg.routes.push_back(make_library_route(t1.id, source, t1.depth));
      if (t2 != nullptr) p.cfg.routes.push_back(make_library_route(t2->id, source, t2->depth));

      const std::string_view source_name = mod_source_table[source].name;
      if (t2 != nullptr) {
        p.desc = fmt::format("{}: {} {}.", upper_first(fmt::format("{} and {}", t1.phrase, t2->phrase)), source_name,
                             plural_verb(tpl.verb));
        const ModTarget both[] = {t1, *t2};
        p.needs = merge_needs(both);
      } else {
        p.desc = fmt::format("{}: {} {}.", upper_first(std::string(t1.phrase)), source_name, tpl.verb);
        p.needs = merge_needs(std::span(&t1, 1));
      }
      p.category = std::string(category);
      p.name = name;
      // Must follow the copy into p.name, because it moves the string away.
      taken.insert(std::move(name));
      out.push_back(std::move(p));
      ++added;
    }
  }
}

// The new curve replaces any that make_library_route set. Routes to other targets stay as they
// are.
void finish_rhythm_gates(std::vector<ModPreset>& presets) {
  // With the vocal level's negative depth, the gaps of the row pull the level down.
  for (auto& p : presets)
    for (auto& r : p.cfg.routes)
      if (r.target == "out") r.curve = curve_preset_points(kCurveInverted);
}

// Preset names begin with the template's name, so the prefix tells which template made the preset.
// Renaming a template therefore changes what happens here.
void finish_voice_follow(std::vector<ModPreset>& presets) {
  for (auto& p : presets) {
    for (auto& r : p.cfg.routes) {
      if (starts_with(p.name, "Low-Note") || starts_with(p.name, "Whisper"))
        r.curve = curve_preset_points(kCurveInverted);
      else if (starts_with(p.name, "Loud"))
        r.curve = curve_preset_points(kCurveOnlyLoud);
      else if (starts_with(p.name, "Sing-Ducked"))
        r.depth = -std::fabs(r.depth);
    }
  }
}

// Looks for the words anywhere in the name, unlike the prefix tests above.
void finish_beat_sync(std::vector<ModPreset>& presets) {
  for (auto& p : presets) {
    if (p.name.find("Ducked") == std::string::npos && p.name.find("Pump") == std::string::npos) continue;
    for (auto& r : p.cfg.routes) {
      r.depth = -std::fabs(r.depth);
      // Comes after the sign change so that "out" ends at exactly -0.18.
      if (r.target == "out") r.depth = kBeatOutputDepth;
    }
  }
}

// An empty curve is a straight line, which undoes the "One Way" curve given to bipolar sources.
void finish_stereo_motion(std::vector<ModPreset>& presets) {
  // Pans swing both ways round their setting, not one way from it.
  for (auto& p : presets)
    for (auto& r : p.cfg.routes)
      if (r.target == "pndl" || r.target == "outpan") r.curve.clear();
}

void finish_arp_chops(std::vector<ModPreset>& presets) {
  for (auto& p : presets) {
    const bool arp_driven = std::any_of(p.cfg.routes.begin(), p.cfg.routes.end(), [](const ModRoute& r) {
      return r.src == src::arp_gate || r.src == src::arp_note;
    });
    // The check keeps the switch from being listed twice when a target already brought it.
    if (arp_driven && std::find(p.needs.begin(), p.needs.end(), "arp_on") == p.needs.end())
      p.needs.emplace_back("arp_on");
    // Sequencers 1 to 4 stay free for the user's own rows; the chops play from 5 to 8.
    for (auto& r : p.cfg.routes) {
      for (std::size_t s = 0; s < 4; ++s) {
        if (r.src != seq_source(s)) continue;
        // A route on slot 1 gets its row copied to slot 5 and its source changed to match. The
        // original row stays, so a second route from slot 1 copies the same values.
        if (s + 4 < p.cfg.seq.size()) p.cfg.seq[s + 4] = p.cfg.seq[s];
        r.src = seq_source(s + 4);
        break;
      }
    }
  }
}

std::vector<ModPreset> build_mod_preset_library(std::span<const std::string> taken) {
  std::vector<ModPreset> library;
  library.reserve(kLibraryReserve);
  TakenNames names(taken.begin(), taken.end());
  for (const auto& c : template_categories) {
    // Without a finishing step the presets go straight into the library, so their slots also
    // depend on how many presets came before.
    if (c.finish == nullptr) {
      expand_template_category(c.category, c.templates, c.targets, c.two_targets, library, names);
      continue;
    }
    // A separate list limits the finishing step to this category and starts its slot count at 0
    // wherever the category stands.
    std::vector<ModPreset> own;
    expand_template_category(c.category, c.templates, c.targets, c.two_targets, own, names);
    c.finish(own);
    std::move(own.begin(), own.end(), std::back_inserter(library));
  }
  // The hand-written builders do not consult `names`, so taken names have no effect on their
  // presets.
  build_layered_presets(library);
  build_genre_presets(library);
  return library;
}

}  // namespace kavo::modulation
