#include "tools/kavo-presets/record_cli.h"

#include "kavo/analysis/profile_json.h"
#include "kavo/library/library_upgrade.h"
#include "kavo/editor/custom_theme.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/library_records.h"
#include "records/record.h"

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace kavo::tools {
namespace {

namespace rec = ct::records;

struct Options {
  std::string_view kind;
  bool list = false;
  std::optional<bool> pretty;  // none: the layout the record is stored in
  bool upgrade = false;
};

std::optional<Options> parse_options(std::span<const std::string_view> args) {
  if (args.empty()) return std::nullopt;
  Options o;
  o.kind = args[0];
  for (const std::string_view a : args.subspan(1)) {
    if (a == "--list") {
      o.list = true;
    } else if (a == "--upgrade") {
      o.upgrade = true;
    } else if (a == "--pretty" || a == "--compact") {
      const bool pretty = a == "--pretty";
      if (o.pretty && *o.pretty != pretty) return std::nullopt;
      o.pretty = pretty;
    } else {
      return std::nullopt;
    }
  }
  return o;
}

// One record kind: its type, the layouts it is stored in alone and as a list,
// and its generation upgrade (nullptr when it has none).
template <class T, bool Pretty, bool ListPretty, auto Upgrade>
int convert(std::string_view input, const Options& o, std::string& out, std::string& err) {
  auto write = [&](const auto& v, bool default_pretty) {
    if (o.pretty.value_or(default_pretty)) {
      rec::write_pretty(v, out);
    } else {
      rec::write_compact(v, out);
    }
    out += '\n';
  };
  auto upgrade = [](T& v) {
    if constexpr (!std::is_same_v<decltype(Upgrade), std::nullptr_t>) Upgrade(v);
  };
  if (o.list) {
    auto list = rec::read_json<std::vector<T>>(input);
    if (!list) {
      err += fmt::format("kavo-presets: {}\n", list.error());
      return 1;
    }
    if (o.upgrade) {
      for (auto& v : *list) upgrade(v);
    }
    write(*list, ListPretty);
    return 0;
  }
  auto one = rec::read_json<T>(input);
  if (!one) {
    err += fmt::format("kavo-presets: {}\n", one.error());
    return 1;
  }
  if (o.upgrade) upgrade(*one);
  write(*one, Pretty);
  return 0;
}

struct Kind {
  std::string_view name;
  int (*run)(std::string_view, const Options&, std::string&, std::string&);
};

// Layouts as the library files, packs and host state keep them: user presets and packs
// pretty; section presets and artists compact ("artists.json"); a custom theme compact
// alone (the host state) and pretty as a list ("themes.json"); stored chains pretty.
constexpr std::array<Kind, 8> kKinds = {{
    {"user-preset", convert<presets::UserPreset, true, true, &migrate_user_preset>},
    {"user-preset-data", convert<presets::UserPresetData, true, true, nullptr>},
    {"section-preset", convert<presets::SectionPreset, false, false, &migrate_section_preset>},
    {"artist", convert<presets::Artist, false, false, &migrate_preset_values>},
    {"pack", convert<presets::Pack, true, true, &migrate_pack>},
    {"custom-theme", convert<editor::CustomTheme, false, true, nullptr>},
    {"profile", convert<analysis::Profile, false, false, nullptr>},
    {"chain-preset", convert<presets::ChainPreset, true, true, nullptr>},
}};

const Kind* find_kind(std::string_view name) {
  for (const auto& k : kKinds) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

}  // namespace

int run_record_command(std::span<const std::string_view> args, const std::function<std::string()>& read_input,
                       std::string& out, std::string& err) {
  const auto o = parse_options(args);
  if (!o) return 2;
  const Kind* kind = find_kind(o->kind);
  if (kind == nullptr) {
    err += fmt::format("kavo-presets: unknown record kind \"{}\"\n", o->kind);
    return 2;
  }
  const std::string input = read_input ? read_input() : std::string{};
  return kind->run(input, *o, out, err);
}

}  // namespace kavo::tools
