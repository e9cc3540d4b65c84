/*
 * Translates between what a user types or reads and what CLAP uses for parameters and flags.
 * parse_setting splits a setting at its equals sign, has find_param look up the left side, and
 * checks the right side against the parameter found. find_param in turn relies on
 * param_id_from_identifier, so names are matched by hash and not by display name. The remaining
 * functions go the other way and spell out flag words as comma-separated names. Nothing here
 * changes the plug-in: a setting only yields a ParamChange for the caller to apply.
 */
#include "tools/clap-host/params_cli.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

namespace clihost {

uint32_t param_id_from_identifier(std::string_view identifier) {
  uint32_t h = 2166136261u;
  // Iterating as unsigned char matters: a signed char above 0x7F would be sign-extended and
  // disturb the upper bits of the hash.
  for (unsigned char c : identifier) {
    h ^= c;
    h *= 16777619u;
  }
  return h == CLAP_INVALID_ID ? 0xFFFFFFFEu : h;
}

// Returns a copy of the first entry with the wanted id. The leading '#' decides how the key is
// read, so an identifier that itself starts with '#' can be reached only through its decimal id.
std::expected<ParamInfo, std::string> find_param(const std::vector<ParamInfo>& params, std::string_view key) {
  if (key.empty()) return std::unexpected(std::string("empty parameter name"));
  clap_id id = 0;
  if (key.front() == '#') {
    const auto* b = key.data() + 1;
    const auto* e = key.data() + key.size();
    const auto r = std::from_chars(b, e, id);
    // The whole rest of the key must be digits that fit the id: "#", "#12x" and "#-1" all fail
    // here.
    if (b == e || r.ec != std::errc() || r.ptr != e)
      return std::unexpected(fmt::format("\"{}\" is not a parameter id (expected #<decimal>)", key));
  } else {
    id = param_id_from_identifier(key);
  }
  for (const auto& p : params)
    if (p.id == id) return p;
  return std::unexpected(fmt::format("unknown parameter \"{}\" (id {})", key, id));
}

std::expected<ParamChange, std::string> parse_setting(const Instance& inst, const std::vector<ParamInfo>& params,
                                                      std::string_view setting) {
  // The first '=' splits, so a display text may contain further ones while a name cannot.
  const auto eq = setting.find('=');
  if (eq == std::string_view::npos) return std::unexpected(fmt::format("\"{}\": expected name=value", setting));
  auto p = find_param(params, setting.substr(0, eq));
  if (!p) return std::unexpected(p.error());
  const std::string_view value = setting.substr(eq + 1);
  // A display text is converted by the plug-in itself, and its answer is passed on without the
  // range check that plain numbers get below.
  if (value.starts_with("text:")) {
    const std::string text(value.substr(5));
    const auto v = inst.text_to_value(p->id, text);
    if (!v) return std::unexpected(fmt::format("\"{}\": the plug-in does not understand \"{}\"", p->name, text));
    return ParamChange{p->id, *v};
  }
  const std::string text(value);
  double v = 0.0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars also accepts "inf" and "nan", hence the isfinite test; a NaN would slip through
  // both comparisons of the range check. Trailing characters, as in "0.5dB", are refused too.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
    return std::unexpected(
        fmt::format("\"{}\": \"{}\" is not a number (use text:... for a display text)", p->name, text));
  // Both ends of the range are allowed values.
  if (v < p->min || v > p->max)
    return std::unexpected(fmt::format("\"{}\": {} is outside {} .. {}", p->name, text, p->min, p->max));
  return ParamChange{p->id, v};
}

// Names come out in table order, whatever order the bits were set in, and no flags give an empty
// string.
std::string flag_names(uint32_t f) {
  static constexpr std::pair<uint32_t, const char*> names[] = {
      {CLAP_PARAM_IS_STEPPED, "stepped"},
      {CLAP_PARAM_IS_PERIODIC, "periodic"},
      {CLAP_PARAM_IS_HIDDEN, "hidden"},
      {CLAP_PARAM_IS_READONLY, "readonly"},
      {CLAP_PARAM_IS_BYPASS, "bypass"},
      {CLAP_PARAM_IS_AUTOMATABLE, "automatable"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_NOTE_ID, "automatable-per-note-id"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_KEY, "automatable-per-key"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_CHANNEL, "automatable-per-channel"},
      {CLAP_PARAM_IS_AUTOMATABLE_PER_PORT, "automatable-per-port"},
      {CLAP_PARAM_IS_MODULATABLE, "modulatable"},
      {CLAP_PARAM_IS_MODULATABLE_PER_NOTE_ID, "modulatable-per-note-id"},
      {CLAP_PARAM_IS_MODULATABLE_PER_KEY, "modulatable-per-key"},
      {CLAP_PARAM_IS_MODULATABLE_PER_CHANNEL, "modulatable-per-channel"},
      {CLAP_PARAM_IS_MODULATABLE_PER_PORT, "modulatable-per-port"},
      {CLAP_PARAM_REQUIRES_PROCESS, "requires-process"},
      {abi::param_is_enum, "enum"},
  };
  std::string out;
  uint32_t known = 0;
  for (const auto& [bit, name] : names) {
    known |= bit;
    if (f & bit) out += fmt::format("{}{}", out.empty() ? "" : ",", name);
  }
  // Bits without a name are kept as one hexadecimal remainder so that they stay visible.
  if (f & ~known) out += fmt::format("{}0x{:x}", out.empty() ? "" : ",", f & ~known);
  return out;
}

// Works as flag_names does: the main flag together with an unnamed bit 0x10 gives "main,0x10".
std::string port_flag_names(uint32_t f) {
  static constexpr std::pair<uint32_t, const char*> names[] = {
      {CLAP_AUDIO_PORT_IS_MAIN, "main"},
      {CLAP_AUDIO_PORT_SUPPORTS_64BITS, "supports-64bits"},
      {CLAP_AUDIO_PORT_PREFERS_64BITS, "prefers-64bits"},
      {CLAP_AUDIO_PORT_REQUIRES_COMMON_SAMPLE_SIZE, "requires-common-sample-size"},
  };
  std::string out;
  uint32_t known = 0;
  for (const auto& [bit, name] : names) {
    known |= bit;
    if (f & bit) out += fmt::format("{}{}", out.empty() ? "" : ",", name);
  }
  if (f & ~known) out += fmt::format("{}0x{:x}", out.empty() ? "" : ",", f & ~known);
  return out;
}

// Unlike the two functions above, this one adds no remainder, so a bit outside the table does not
// show in the text.
std::string dialect_names(uint32_t f) {
  static constexpr std::pair<uint32_t, const char*> names[] = {
      {CLAP_NOTE_DIALECT_CLAP, "clap"},
      {CLAP_NOTE_DIALECT_MIDI, "midi"},
      {CLAP_NOTE_DIALECT_MIDI_MPE, "midi-mpe"},
      {CLAP_NOTE_DIALECT_MIDI2, "midi2"},
  };
  std::string out;
  for (const auto& [bit, name] : names)
    if (f & bit) out += fmt::format("{}{}", out.empty() ? "" : ",", name);
  return out;
}

}  // namespace clihost
