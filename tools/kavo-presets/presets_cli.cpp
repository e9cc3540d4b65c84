/*
 * Matches the command word and argument count, appends the answer to `out` or the complaint to
 * `err`, and returns the exit status. Queries over the whole table come first, then record,
 * library and state commands go to their own runners, then the commands on one preset look it up
 * by name, and the update commands are tried last. A runner's 2, or -1 from the update commands,
 * means the line was not accepted, and control falls through to the usage text at the end.
 */
#include "tools/kavo-presets/presets_cli.h"

#include "kavo/params/vocal_params.h"
#include "kavo/presets/applied_values.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/preset_values.h"
#include "kavo/presets/style_groups.h"
#include "tools/kavo-presets/library_cli.h"
#include "tools/kavo-presets/record_cli.h"
#include "tools/kavo-presets/state_cli.h"
#include "kavo/update/curl_transport.h"
#include "kavo/update/update_cache.h"
#include "kavo/update/update_check.h"
#include "records/json.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fmt/format.h>

namespace kavo::tools {
namespace {

constexpr std::string_view kUsage =
    "usage: kavo-presets index | table | aliases | find NAME | value NAME KEY... | applied NAME\n"
    "                    | style NAME | scenes NAME | set-args NAME | state NAME OUT | record KIND ...\n"
    "                    | paths | load LIST | save LIST | export NAME\n"
    "                    | update-check [--ca FILE] | update-pending [VERSION] | update-dismiss\n"
    "  index     the sorted index, one preset a line: name, tab, category\n"
    "  table     the factory presets in table order as a JSON array\n"
    "  aliases   the alias table as a JSON array of [alias, target]\n"
    "  find      the preset a name finds; exit status 1 when there is none\n"
    "  value     what the preset gives for each key: key, tab, value or \"-\"\n"
    "  applied   what applying the preset writes: a JSON object of identifier to plain value\n"
    "  style     the preset's finishing list as a JSON array of [key, value], or null\n"
    "  scenes    the preset's four scenes (Verse, Hook, Bridge, Ad-Lib) as JSON lists of [key, value]\n"
    "  set-args  identifier=value for each applied value that is not the default, as clap-host --set takes it\n"
    "  state     the preset as the plug-in holds it once its editor loaded it (modulation, scenes and\n"
    "            chain too), saved to OUT for clap-host render --state-in\n"
    "  record    read a stored library record on standard input and write it back\n"
    "  paths     where the files live: name, tab, path\n"
    "  update-check    one update check now, with the configured address; --ca trusts only that\n"
    "                  certificate file (for a local test server)\n"
    "  update-pending  the update notice for VERSION (default the running one); exit status 1 when none\n"
    "  update-dismiss  hides the notice for the version the update cache names\n";

// Used only to choose the message at the end: a word listed here had the wrong arguments and gets
// the usage alone, any other is also called unknown. A new command needs an entry here besides its
// own branch.
constexpr std::string_view kCommands[] = {
    "index", "table",        "aliases",        "find",           "value",  "applied", "style", "scenes", "set-args",
    "paths", "update-check", "update-pending", "update-dismiss", "record", "load",    "save",  "export", "state"};

// The update commands; -1 when the arguments are not theirs.
int run_update_command(std::span<const std::string_view> args, std::string& out) {
  // Reads the first argument unchecked, so the span must not be empty; run_presets_cli calls this
  // only for a command that is not empty.
  const std::string_view command = args[0];
  if (command == "update-check" && (args.size() == 1 || (args.size() == 3 && args[1] == "--ca"))) {
    update::CurlOptions options;
    if (args.size() == 3) options.ca_file = std::string(args[2]);
    update::update_check(update::kProduct, options);
    // Says only that the check was run; update-pending is the one whose status tells whether there
    // is a notice.
    return 0;
  }
  if (command == "update-pending" && args.size() <= 2) {
    const auto pending = update::pending_update(update::kProduct, args.size() == 2 ? args[1] : update::kRunningVersion);
    if (!pending) return 1;
    out += update::update_notice_text(*pending);
    out += '\n';
    return 0;
  }
  if (command == "update-dismiss" && args.size() == 1) {
    update::dismiss_update(update::kProduct);
    return 0;
  }
  return -1;
}

void append_number(std::string& out, float v) {
  // The table holds finite values only; should one slip in, the output stays valid JSON.
  if (std::isfinite(v)) {
    ct::records::append_float(out, v);
  } else {
    out += "null";
  }
}

// Writes one object without a line end, which append_array adds. The values stay a list of pairs,
// so their table order and any repeated key are kept, which a JSON object would not promise.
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
    // JSON allows no comma after the last element, so that one gets the line end alone.
    out += i + 1 < rows.size() ? ",\n" : "\n";
  }
  out += "]\n";
}

// Gives "[]" for no pairs and leaves the line end to the caller.
void append_pairs(std::string& out, std::span<const presets::PresetValue> pairs) {
  out += '[';
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    ct::records::append_string(out, pairs[i].key);
    out += ',';
    append_number(out, pairs[i].value);
    out += ']';
  }
  out += ']';
}

// The same shape as append_pairs, for entries that carry their name in `id` instead of `key`.
void append_value_list(std::string& out, const presets::ValueList& list) {
  out += '[';
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    ct::records::append_string(out, list[i].id);
    out += ',';
    append_number(out, list[i].value);
    out += ']';
  }
  out += ']';
}

// The commands that work on one preset. Returns the exit status.
int run_preset_command(std::string_view command, const presets::FactoryPreset& preset,
                       std::span<const std::string_view> keys, std::string& out) {
  // A key without a value still gets its line, with "-", and the status stays 0, so the output
  // matches the keys asked for line by line.
  if (command == "value") {
    for (std::string_view key : keys) {
      const auto v = presets::factory_preset_value(preset, key);
      out += v ? fmt::format("{}\t{}\n", key, *v) : fmt::format("{}\t-\n", key);
    }
    return 0;
  }
  if (command == "applied") {
    // Written with its keys in ascending byte order, as value maps are.
    std::map<std::string_view, float> sorted;
    // emplace does not replace an entry, so if an identifier came twice the first value would
    // stand.
    for (const presets::AppliedValue& a : presets::applied_factory_values(preset)) sorted.emplace(a.id, a.value);
    out += '{';
    bool first = true;
    for (const auto& [id, value] : sorted) {
      if (!first) out += ',';
      first = false;
      ct::records::append_string(out, id);
      out += ':';
      append_number(out, value);
    }
    out += "}\n";
    return 0;
  }
  if (command == "style") {
    // null for a preset without a list keeps that case apart from an empty list, "[]".
    if (const auto list = presets::style_defaults(preset)) {
      append_pairs(out, *list);
      out += '\n';
    } else {
      out += "null\n";
    }
    return 0;
  }
  if (command == "scenes") {
    const auto applied = presets::applied_factory_values(preset);
    // Lets the scene code ask for the preset's applied values by identifier; one that is not among
    // them reads as 0. It refers to `applied`, which therefore has to outlive it.
    const presets::ValueGetter getter = [&](std::string_view key) {
      const auto it = std::ranges::find(applied, key, &presets::AppliedValue::id);
      return it == applied.end() ? 0.0f : it->value;
    };
    out += "[\n";
    // The 3 in the comma test belongs to the count of 4 here; change them together.
    for (unsigned variant = 0; variant < 4; ++variant) {
      append_value_list(out, presets::scene_variant_values(preset.name, variant, getter));
      out += variant < 3 ? ",\n" : "\n";
    }
    out += "]\n";
    return 0;
  }
  // set-args: the number the host sees, from the plug-in's own parameter objects, so that
  // clap-host sets exactly what a preset application would.
  const auto params = presets::preset_params();
  const auto applied = presets::applied_factory_values(preset);
  // Value i is paired with parameter i by position and the identifiers are not compared, so both
  // lists must keep the same order. The second bound stops at the shorter one.
  for (std::size_t i = 0; i < applied.size() && i < params.size(); ++i) {
    const auto param = params::make_param(params[i].desc);
    const double host = param->plain_to_host(applied[i].value);
    // Both sides are host numbers, compared exactly, so a value that differs from the default by
    // rounding alone is still listed.
    if (host != param->host_default()) out += fmt::format("{}={}\n", applied[i].id, host);
  }
  return 0;
}

}  // namespace

int run_presets_cli(std::span<const std::string_view> args, std::string& out, std::string& err,
                    const InputReader& read_input) {
  // Without arguments the command is empty, matches no branch, skips the update commands and ends
  // at the usage text.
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
    // The status alone reports a miss here, with no message. On a hit the preset's own name is
    // printed, not the argument.
    if (p == nullptr) return 1;
    out += fmt::format("{}\n", p->name);
    return 0;
  }
  if (command == "record") {
    // This runner gets the arguments after the command word; the library and state runners below
    // get the word as well.
    const int status = run_record_command(args.subspan(1), read_input, out, err);
    if (status != 2) return status;
  }
  if (command == "paths" || command == "load" || command == "save" || command == "export") {
    const int status = run_library_command(args, read_input, out, err);
    // The update cache lives in the vendor folder, apart from the library files.
    if (status == 0 && command == "paths")
      out += fmt::format("update_cache\t{}\n", update::update_cache_path(update::kProduct));
    // A 2 may come with a message already in `err`, such as an unknown list name; the usage then
    // follows it.
    if (status != 2) return status;
  }
  if (command == "state") {
    const int status = run_state_command(args, out, err);
    if (status != 2) return status;
  }
  const bool one_preset = command == "applied" || command == "style" || command == "scenes" || command == "set-args";
  // Only `value` takes keys after the name. With none given, subspan(2) is empty, nothing is
  // printed and the status is 0.
  if ((one_preset && args.size() == 2) || (command == "value" && args.size() >= 2)) {
    const presets::FactoryPreset* p = presets::find_factory_preset(args[1]);
    if (p == nullptr) {
      err += fmt::format("kavo-presets: no factory preset is called \"{}\"\n", args[1]);
      return 1;
    }
    return run_preset_command(command, *p, args.subspan(2), out);
  }
  if (!command.empty()) {
    // 0 and 1 are both real answers: update-pending returns 1 when there is no notice, and that
    // must not bring up the usage text.
    if (const int status = run_update_command(args, out); status >= 0) return status;
  }
  if (!command.empty() && std::ranges::find(kCommands, command) == std::end(kCommands)) {
    err += fmt::format("kavo-presets: unknown command \"{}\"\n", command);
  }
  // Reached by every line refused above, whether its word is unknown or its arguments do not fit.
  err += kUsage;
  err += kRecordUsage;
  err += kLibraryUsage;
  return 2;
}

}  // namespace kavo::tools
