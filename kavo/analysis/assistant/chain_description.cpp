/*
 * Puts the current parameter values into a few plain English sentences about the sound.
 * sentences() goes through the sections in a fixed order, reading values through Reader, and adds
 * a sentence only where a section is switched on and set high enough to matter; rack slots have
 * their own switches. describe_chain_settings() joins the result and puts the stored preset name,
 * with its description if one is found, in front. With nothing to say it returns a fixed text and
 * never reads the name.
 */
#include "kavo/analysis/assistant/chain_description.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "kavo/analysis/assistant/changes.h"
#include "kavo/params/ids.h"
#include "kavo/params/labels.h"
#include "kavo/text/caseless.h"
#include "records/record.h"

namespace kavo::assistant {
namespace {

using params::Group;
using params::own_index;
using params::pid;

class Reader {
 public:
  // Keeps a reference only, so the parameter set must outlive the reader.
  explicit Reader(const params::VocalParams& p) : p_(p) {}

  // Plain value without modulation; a position the set lacks reads as 0.
  float value(std::size_t index) const {
    const ctclap::Param* q = p_.param(index);
    return q == nullptr ? 0.0f : static_cast<float>(q->plain());
  }
  bool on(std::size_t index) const { return value(index) >= 0.5f; }
  // Rounds to the nearest option, so a stored 2.9999 reads as 3 where a plain cast would give 2.
  std::int32_t option(std::size_t index) const { return static_cast<std::int32_t>(std::lround(value(index))); }
  // The text the host shows for the current value.
  std::string shown(std::size_t index) const {
    // A missing position gives empty text, the counterpart of the 0 that value() returns.
    const ctclap::Param* q = p_.param(index);
    return q == nullptr ? std::string() : q->text();
  }

 private:
  const params::VocalParams& p_;
};

// Rounds instead of cutting off: 79.6 becomes "80".
std::string whole(float v) { return fmt::format("{:.0f}", v); }

std::string cleanup_sentence(const Reader& r) {
  std::string parts = fmt::format("cuts rumble below {} Hz", whole(r.value(pid("hpf"))));
  const float gate = r.value(pid("gate"));
  // A gate at -79 dB or lower counts as off and is left out.
  if (gate > -79.0f) parts += fmt::format(", gates noise under {} dB", whole(gate));
  if (r.value(pid("breath")) > 1.0f) parts += ", softens breaths";
  return fmt::format("Cleanup {}.", parts);
}

std::string compression_sentence(const Reader& r) {
  // The last two placeholders stand directly before the full stop and bring their own leading
  // comma or space, so either can be empty without leaving a gap.
  return fmt::format("Compression: {} at {} with a {} dB threshold{}{}.",
                     params::comp_type_text(r.option(pid("ckind"))), r.shown(pid("ratio")), whole(r.value(pid("thr"))),
                     r.on(pid("c2_on")) ? ", into a second compressor for smoothing" : "",
                     r.value(pid("dmix")) < 99.0f ? " (parallel blend)" : "");
}

// The limits are exclusive: a speed of 95 is still "tight, modern", and 50 is already "subtle,
// natural".
std::string_view tuning_character(float speed) {
  if (speed > 95.0f) return "hard, robotic";
  if (speed > 75.0f) return "tight, modern";
  if (speed > 50.0f) return "polished but natural";
  return "subtle, natural";
}

// Shifts between -1 and 1 get no tag. The tags start with a space because they are placed straight
// after the word "layer".
std::string_view octave_tag(float formant) {
  if (formant >= 1.0f) return " (chipmunk-bright)";
  if (formant <= -1.0f) return " (monster-deep)";
  return "";
}

void add_tuning(const Reader& r, std::vector<std::string>& out) {
  const float speed = r.value(pid("speed"));
  out.push_back(fmt::format("Tuning is {} (speed {}) in {} {}.", tuning_character(speed), whole(speed),
                            r.shown(pid("key")), r.shown(pid("scale"))));
  const float shift = r.value(pid("shift"));
  if (std::fabs(shift) >= 0.5f) {
    // The word gives the direction and the number is shown without its sign: -3 reads "pitched
    // down 3 semitones".
    out.push_back(
        fmt::format("The voice is pitched {} {} semitones.", shift < 0.0f ? "down" : "up", whole(std::fabs(shift))));
  }
  const bool lower = r.value(pid("octdn")) > 3.0f;
  const bool upper = r.value(pid("octup")) > 3.0f;
  const std::string_view down_tag = octave_tag(r.value(pid("octdnf")));
  const std::string_view up_tag = octave_tag(r.value(pid("octupf")));
  // The case with both layers has to be tested first, or the single-layer branches would mention
  // just one of them.
  if (lower && upper) {
    out.push_back(fmt::format("An octave-down layer{} and an octave-up layer{} play with you at the same time.",
                              down_tag, up_tag));
  } else if (lower) {
    out.push_back(fmt::format("An octave-down layer{} sits under you.", down_tag));
  } else if (upper) {
    out.push_back(fmt::format("An octave-up layer{} sits on top.", up_tag));
  }
}

// Lower case because the name stands in the middle of a sentence.
std::string saturation_name(std::int32_t option) { return text::lower_case(params::saturation_type_text(option)); }

void add_tone(const Reader& r, std::vector<std::string>& out) {
  std::vector<std::string> parts;
  if (r.value(pid("drive")) > 5.0f) {
    const float blend = r.value(pid("satbl"));
    const std::int32_t first = r.option(pid("satk"));
    const std::int32_t second = r.option(pid("satk2"));
    // Two types are named only when both are clearly heard and differ. A blend of 50 with
    // different types names both; with equal types it names that type once.
    if (blend > 5.0f && blend < 95.0f && second != first) {
      parts.push_back(fmt::format("{} + {} saturation blended", saturation_name(first), saturation_name(second)));
    } else {
      // Near either end one type wins: a blend of 3 names the first, 97 the second.
      parts.push_back(fmt::format("{} saturation", saturation_name(blend < 95.0f ? first : second)));
    }
  }
  const float air = r.value(pid("air"));
  if (air > 1.0f) parts.emplace_back("extra air");
  // Either a negative air or a negative tilt is enough, and the phrase appears once even if both
  // are low. Raised air with a low tilt gives both "extra air" and "a darker top".
  if (air < -1.0f || r.value(pid("tilt")) < -1.0f) parts.emplace_back("a darker top");
  if (r.value(pid("exc")) > 5.0f) parts.emplace_back("exciter sparkle");
  // The section can be on with every control near neutral; then no sentence is added.
  if (!parts.empty()) out.push_back(fmt::format("Tone adds {}.", fmt::join(parts, ", ")));
}

void add_rack(const Reader& r, std::vector<std::string>& out) {
  std::vector<std::string> kinds;
  // Slots are numbered from 1, and the names keep slot order, so the " > " chain reads from the
  // first slot to the sixth.
  for (std::int32_t slot = 1; slot <= 6; ++slot) {
    const std::size_t kind = own_index(Group::RackSlot, "rkk", slot);
    // Kind 0 is left out even when the slot's switch is on, and a chosen kind is left out while
    // its switch is off.
    if (r.value(kind) > 0.0f && r.on(own_index(Group::RackSlot, "rko", slot))) kinds.push_back(r.shown(kind));
  }
  if (!kinds.empty()) out.push_back(fmt::format("Rack: {}.", fmt::join(kinds, " > ")));
}

// The order of these checks is the order of the sentences in the finished text.
std::vector<std::string> sentences(const Reader& r) {
  std::vector<std::string> out;
  if (r.on(pid("c_on"))) out.push_back(cleanup_sentence(r));
  if (r.on(pid("d_on"))) out.push_back(compression_sentence(r));
  if (r.on(pid("t_on"))) add_tuning(r, out);
  if (r.on(pid("h_on"))) {
    int voices = 0;
    for (std::int32_t v = 1; v <= 7; ++v) voices += r.on(own_index(Group::HarmonyVoice, "hon", v)) ? 1 : 0;
    // Harmony can be on with none of its seven voices on, which adds nothing.
    if (voices > 0) out.push_back(fmt::format("{} harmony voice(s) are stacked under the lead.", voices));
  }
  // The first band decides whether there is a sentence at all; the second only changes its
  // wording. With deess at 0, a high deess2 stays unmentioned.
  if (r.on(pid("ds_on")) && r.value(pid("deess")) > 1.0f) {
    out.emplace_back(r.value(pid("deess2")) > 1.0f ? "Two de-esser bands tame the sharp S and the thick SH at once."
                                                   : "The de-esser tames harsh S sounds.");
  }
  if (r.on(pid("e_on"))) add_tone(r, out);
  if (r.on(pid("dbl_on")) && r.value(pid("dbl")) > 5.0f) {
    out.push_back(fmt::format("Doubles widen it ({}%).", whole(r.value(pid("dbl")))));
  }
  // Either level is enough for the echo to be mentioned, so taps alone count too.
  if (r.on(pid("dly_on")) && (r.value(pid("dly")) > 3.0f || r.value(pid("tapmix")) > 3.0f)) {
    out.push_back(fmt::format("Echo on {}{}.", r.shown(pid("dlydiv")), r.on(pid("pp")) ? " bouncing left/right" : ""));
  }
  if (r.on(pid("rev_on")) && r.value(pid("rev")) > 3.0f) {
    out.push_back(fmt::format("{} reverb at {}%{}.", r.shown(pid("revk")), whole(r.value(pid("rev"))),
                              r.value(pid("shim")) > 5.0f ? " with shimmer" : ""));
  }
  add_rack(r, out);
  return out;
}

// The stored name, copied under the cell's read lock; the text is decoded after the lock is
// let go.
std::string stored_preset_name(const ctclap::PersistedField* cell) {
  // No cell, a failed visit and text that does not parse all end as an empty name, which
  // prefix_for() turns into no prefix.
  if (cell == nullptr) return {};
  std::string text;
  if (!cell->visit([&](const std::string& stored) { text = stored; })) return {};
  // The cell holds JSON, so the name is stored with its quotes and escapes, and this step removes
  // them.
  auto name = ct::records::read_json<std::string>(text);
  return name ? std::move(*name) : std::string();
}

// "Init" is the clean start: it is not worth naming, although the factory row has a description.
std::string prefix_for(const std::string& name, std::span<const presets::FactoryPreset> factory,
                       std::span<const presets::StyleAlias> aliases) {
  if (name.empty() || name == kCleanStartStyle) return {};
  // The lookup also gets the aliases, and the sentence then uses the found row's own name, which
  // can differ from the stored one.
  if (const presets::FactoryPreset* preset = presets::find_factory_preset(name, factory, aliases);
      preset != nullptr && !preset->description.empty()) {
    // Full stops at the end are dropped because the format adds one: "Soft top." and "Soft top"
    // both end as "Soft top. ".
    std::string_view description = preset->description;
    while (!description.empty() && description.back() == '.') description.remove_suffix(1);
    return fmt::format("{}: {}. ", preset->name, description);
  }
  // A name with no matching row, or a row without a description, is still given by itself.
  return fmt::format("{}. ", name);
}

}  // namespace

std::string describe_chain_settings(const params::VocalParams& params, const ctclap::PersistedField* preset_name) {
  // Fills in the built-in preset and alias tables; the overload below does the work and takes
  // others from its caller.
  return describe_chain_settings(params, preset_name, presets::factory_presets(), presets::style_aliases());
}

std::string describe_chain_settings(const params::VocalParams& params, const ctclap::PersistedField* preset_name,
                                    std::span<const presets::FactoryPreset> factory,
                                    std::span<const presets::StyleAlias> aliases) {
  // The temporary Reader is needed only during this call, since the sentences are strings of their
  // own.
  const std::vector<std::string> said = sentences(Reader(params));
  if (said.empty()) return std::string(kCleanChainDescription);
  // No space follows the first placeholder because a prefix that isn't empty ends with one.
  return fmt::format("{}Here's what this sound does: {}", prefix_for(stored_preset_name(preset_name), factory, aliases),
                     fmt::join(said, " "));
}

}  // namespace kavo::assistant
