#include "tools/kavo-presets/presets_cli.h"

#include "kavo/presets/factory.h"
#include "tools/kavo-presets/record_cli.h"
#include "records/json.h"

#include <cmath>

#include <fmt/format.h>

namespace kavo::tools {
namespace {

constexpr std::string_view kUsage =
    "usage: kavo-presets index | table | aliases | find NAME | record KIND ...\n"
    "  index    the sorted index, one preset a line: name, tab, category\n"
    "  table    the factory presets in table order as a JSON array\n"
    "  aliases  the alias table as a JSON array of [alias, target]\n"
    "  find     the preset a name finds; exit status 1 when there is none\n";

bool is_command(std::string_view c) {
  return c == "index" || c == "table" || c == "aliases" || c == "find" || c == "record";
}

void append_number(std::string& out, float v) {
  // The table holds finite values only; should one slip in, the output stays valid JSON.
  if (std::isfinite(v)) {
    ct::records::append_float(out, v);
  } else {
    out += "null";
  }
}

void append_row(std::string& out, const presets::FactoryPreset& p) {
  out += "{\"name\":";
  ct::records::append_string(out, p.name);
  out += ",\"category\":";
  ct::records::append_string(out, p.category);
  out += ",\"description\":";
  ct::records::append_string(out, p.description);
  out += ",\"values\":[";
  for (std::size_t i = 0; i < p.values.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    ct::records::append_string(out, p.values[i].key);
    out += ',';
    append_number(out, p.values[i].value);
    out += ']';
  }
  out += "]}";
}

// One element a line, so that the table reads and diffs as text; an empty list is "[]".
template <class Rows, class Write>
void append_array(std::string& out, const Rows& rows, Write write) {
  if (rows.empty()) {
    out += "[]\n";
    return;
  }
  out += "[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    write(out, rows[i]);
    out += i + 1 < rows.size() ? ",\n" : "\n";
  }
  out += "]\n";
}

}  // namespace

int run_presets_cli(std::span<const std::string_view> args, std::string& out, std::string& err,
                    const InputReader& read_input) {
  const std::string_view command = args.empty() ? std::string_view{} : args[0];
  if (command == "index" && args.size() == 1) {
    for (const presets::FactoryPreset* p : presets::factory_preset_index()) {
      out += fmt::format("{}\t{}\n", p->name, p->category);
    }
    return 0;
  }
  if (command == "table" && args.size() == 1) {
    append_array(out, presets::factory_presets(), append_row);
    return 0;
  }
  if (command == "aliases" && args.size() == 1) {
    append_array(out, presets::style_aliases(), [](std::string& o, const presets::StyleAlias& a) {
      o += '[';
      ct::records::append_string(o, a.alias);
      o += ',';
      ct::records::append_string(o, a.target);
      o += ']';
    });
    return 0;
  }
  if (command == "find" && args.size() == 2) {
    const presets::FactoryPreset* p = presets::find_factory_preset(args[1]);
    if (p == nullptr) return 1;
    out += fmt::format("{}\n", p->name);
    return 0;
  }
  if (command == "record") {
    const int status = run_record_command(args.subspan(1), read_input, out, err);
    if (status != 2) return status;
  }
  if (!command.empty() && !is_command(command)) {
    err += fmt::format("kavo-presets: unknown command \"{}\"\n", command);
  }
  err += kUsage;
  err += kRecordUsage;
  return 2;
}

}  // namespace kavo::tools
