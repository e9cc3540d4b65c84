// list, describe, render, save-state, load-state and gen-vocal.
#include "tools/clap-host/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "tools/clap-host/event_list.h"
#include "tools/clap-host/files.h"
#include "tools/clap-host/instance.h"
#include "tools/clap-host/library.h"
#include "tools/clap-host/midi_file.h"
#include "tools/clap-host/params_cli.h"
#include "tools/clap-host/timed_midi.h"
#include "tools/clap-host/tool_util.h"
#include "tools/clap-host/vocal.h"
#include "tools/clap-host/wav.h"

namespace clihost {

// ---------------------------------------------------------------------------
// Args

Args Args::parse(int argc, char** argv, int first, const std::vector<std::string>& flags) {
  // Splits the arguments from index first on into options and positionals. An option takes its
  // value from --name=value or from the next argument; a name listed in flags takes none and is
  // stored with an empty value. Parsing stops at the first option without a value, leaving error
  // set and the later arguments unread, so error has to be checked before anything else.
  Args a;
  for (int i = first; i < argc; ++i) {
    const std::string s = argv[i];
    // The size test keeps a bare "--" out of the options; it lands among the positionals, as does
    // a single-dash argument.
    if (s.size() > 2 && s.starts_with("--")) {
      std::string name = s.substr(2);
      std::string value;
      const auto eq = name.find('=');
      // The = form is tested before the flag list, so it works for flags too. Only the first =
      // cuts: "--set=a=1" gives the name "set" and the value "a=1".
      if (eq != std::string::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
      } else if (std::find(flags.begin(), flags.end(), name) == flags.end()) {
        if (i + 1 >= argc) {
          a.error = fmt::format("option --{} needs a value", name);
          return a;
        }
        // The next argument is taken whatever it looks like, so a negative number works as a
        // value, and so would another "--option".
        value = argv[++i];
      }
      // Repeats are kept in command-line order. get() reads the last of them, all() hands out the
      // whole list.
      a.options[name].push_back(value);
    } else {
      a.positional.push_back(s);
    }
  }
  return a;
}

// When an option is repeated the last value wins: "--block 64 --block 256" gives "256". A flag
// that was given yields an empty string, not nullopt.
std::optional<std::string> Args::get(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

// The order of names decides, not the order on the command line: with {"id", "plugin"} an --id
// beats a --plugin that comes after it.
std::optional<std::string> Args::get_any(std::initializer_list<const char*> names) const {
  for (const char* n : names)
    if (auto v = get(n)) return v;
  return std::nullopt;
}

const std::vector<std::string>& Args::all(const std::string& name) const {
  // The empty list is static because a reference is returned; a local one would be gone when the
  // caller looped over it.
  static const std::vector<std::string> none;
  const auto it = options.find(name);
  return it == options.end() ? none : it->second;
}

std::vector<std::string> Args::unknown(const std::vector<std::string>& known) const {
  // Returns the given option names that the command does not list, flags included. A command that
  // reads a new option must also add it to its list in the check_args call, or the option is
  // refused here.
  std::vector<std::string> out;
  for (const auto& [name, values] : options)
    if (std::find(known.begin(), known.end(), name) == known.end()) out.push_back(name);
  return out;
}

// ---------------------------------------------------------------------------
// Shared helpers

std::optional<double> parse_number(std::string_view s) {
  // The whole string must be a finite decimal number: "0.5" and "1e3" pass, "48k" fails because
  // r.ptr stops at the k. from_chars ignores the locale and takes no leading blank or plus sign.
  // It does accept "inf" and "nan", hence the isfinite test, which lets callers check ranges with
  // plain comparisons.
  double v = 0.0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<uint32_t> parse_count(std::string_view s) {
  // Whole decimal numbers only. from_chars accepts no minus sign for an unsigned type and reports
  // overflow, so "-1", "1e3" and "4294967296" are all refused instead of wrapping.
  uint32_t v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Returns 1 so that a command can write "return fail(...)". Usage errors use exit code 2 instead,
// which callers return themselves after the message.
int fail(const std::string& message) {
  std::fprintf(stderr, "clap-host: %s\n", message.c_str());
  return 1;
}

bool check_args(const Args& a, const std::vector<std::string>& known, std::size_t min_pos, std::size_t max_pos,
                const char* cmd) {
  // A parse error goes first: parsing stopped there, so the positionals may be incomplete and
  // counting them would give a misleading message.
  if (!a.error.empty()) {
    fail(fmt::format("{}: {}", cmd, a.error));
    return false;
  }
  if (const auto u = a.unknown(known); !u.empty()) {
    fail(fmt::format("{}: unknown option --{}", cmd, u.front()));
    return false;
  }
  if (a.positional.size() < min_pos || a.positional.size() > max_pos) {
    fail(fmt::format("{}: wrong number of arguments (see clap-host help)", cmd));
    return false;
  }
  return true;
}

// Opens the library, settles which plug-in is meant, then creates it; the first step that fails
// supplies the error text. Commands pass an empty wanted_id when neither --id nor --plugin was
// given and leave the choice to resolve_id. The instance is created from the library already
// stored in l, and the two are handed back together.
std::expected<Loaded, std::string> load_plugin(const std::string& path, const std::string& wanted_id) {
  Loaded l;
  auto lib = Library::open(path);
  if (!lib) return std::unexpected(lib.error());
  l.lib = std::move(*lib);
  auto id = l.lib->resolve_id(wanted_id);
  if (!id) return std::unexpected(id.error());
  auto inst = Instance::create(*l.lib, *id);
  if (!inst) return std::unexpected(inst.error());
  l.inst = std::move(*inst);
  return l;
}

// Empty pieces are dropped, so "a,,b," gives a and b, and an empty string gives an empty list.
// Blanks around a piece are kept.
std::vector<std::string> split_list(std::string_view s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // start may equal the size after a trailing separator. For "a," the second pass has start 2:
  // find gives npos, substr(2) is a valid empty piece, and the loop ends.
  while (start <= s.size()) {
    const auto end = s.find(sep, start);
    const auto piece = s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!piece.empty()) out.emplace_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

namespace {

using Json = nlohmann::ordered_json;

// Descriptor strings may be null, and building a std::string from a null pointer is undefined.
std::string cstr(const char* s) { return s ? s : ""; }

std::vector<std::string> features_of(const clap_plugin_descriptor_t* d) {
  std::vector<std::string> out;
  if (!d->features) return out;
  // The list ends with a null pointer. The cap of 256 bounds the walk if a plug-in leaves that
  // terminator out.
  for (std::size_t i = 0; i < 256 && d->features[i]; ++i) out.emplace_back(d->features[i]);
  return out;
}

Json port_json(const PortInfo& p) {
  Json j;
  j["id"] = p.id;
  j["name"] = p.name;
  j["channels"] = p.channels;
  j["flags"] = split_list(port_flag_names(p.flags), ',');
  j["type"] = p.type;
  // The key is left out when the port has no in-place partner, so a reader of the JSON tests for
  // its presence and not for a special id.
  if (p.in_place_pair != CLAP_INVALID_ID) j["in_place_pair"] = p.in_place_pair;
  return j;
}

Json ports_json(const std::vector<PortInfo>& ps) {
  Json a = Json::array();
  for (const auto& p : ps) a.push_back(port_json(p));
  return a;
}

Json note_ports_json(const std::vector<NotePortInfo>& ps) {
  Json a = Json::array();
  for (const auto& p : ps) {
    Json j;
    j["id"] = p.id;
    j["name"] = p.name;
    j["supported_dialects"] = split_list(dialect_names(p.supported_dialects), ',');
    j["preferred_dialect"] = dialect_names(p.preferred_dialect);
    a.push_back(j);
  }
  return a;
}

// Builds the one tree behind both output forms: run_describe either dumps it or passes it to
// print_text. Json is the ordered variant, so keys come out in the order they are assigned here.
Json describe_json(Instance& inst, const std::string& path, const std::vector<ParamInfo>& params,
                   const std::vector<PortConfig>& configs) {
  const auto* d = inst.descriptor();
  Json j;
  j["file"] = path;
  Json desc;
  desc["id"] = cstr(d->id);
  desc["name"] = cstr(d->name);
  desc["vendor"] = cstr(d->vendor);
  desc["url"] = cstr(d->url);
  desc["manual_url"] = cstr(d->manual_url);
  desc["support_url"] = cstr(d->support_url);
  desc["version"] = cstr(d->version);
  desc["description"] = cstr(d->description);
  desc["features"] = features_of(d);
  j["descriptor"] = desc;
  j["extensions"] = inst.extension_names();
  Json cfgs = Json::array();
  for (const auto& c : configs) {
    Json cj;
    cj["id"] = c.id;
    cj["name"] = c.name;
    cj["input_port_count"] = c.input_port_count;
    cj["output_port_count"] = c.output_port_count;
    cj["has_main_input"] = c.has_main_input;
    cj["main_input_channels"] = c.main_input_channels;
    cj["has_main_output"] = c.has_main_output;
    cj["main_output_channels"] = c.main_output_channels;
    // Without the per-port details the two keys are absent, which differs from an empty list,
    // meaning a configuration with no ports on that side. print_text relies on this when it tests
    // contains().
    if (c.ports_known) {
      cj["inputs"] = ports_json(c.inputs);
      cj["outputs"] = ports_json(c.outputs);
    }
    cfgs.push_back(cj);
  }
  j["port_configs"] = cfgs;
  // In a nested initializer list nlohmann makes an object when each element is a pair that starts
  // with a string; these braces therefore give {"inputs": ..., "outputs": ...} and not an array of
  // arrays.
  j["audio_ports"] = {{"inputs", ports_json(inst.ports(true))}, {"outputs", ports_json(inst.ports(false))}};
  j["note_ports"] = {{"inputs", note_ports_json(inst.notes(true))}, {"outputs", note_ports_json(inst.notes(false))}};
  Json ps = Json::array();
  for (std::size_t i = 0; i < params.size(); ++i) {
    const auto& p = params[i];
    Json pj;
    // Counted from 1, like the positions --ids reports, so the two outputs can be compared
    // directly.
    pj["index"] = i + 1;
    pj["id"] = p.id;
    pj["name"] = p.name;
    pj["module"] = p.module;
    pj["min"] = p.min;
    pj["max"] = p.max;
    pj["default"] = p.def;
    // Left out when the plug-in reports no current value.
    if (auto v = inst.param_value(p.id)) pj["value"] = *v;
    pj["flags"] = split_list(flag_names(p.flags), ',');
    // A value the plug-in gives no text for becomes JSON null, which stays distinct from an empty
    // text.
    auto text = [&](double v) -> Json {
      if (auto t = inst.value_to_text(p.id, v)) return *t;
      return nullptr;
    };
    pj["text_default"] = text(p.def);
    pj["text_min"] = text(p.min);
    pj["text_max"] = text(p.max);
    ps.push_back(pj);
  }
  j["params"] = ps;
  return j;
}

// Reads the tree by the key names describe_json writes. On a const Json, operator[] with a missing
// key is undefined, so a key renamed or made optional there must be changed or guarded with
// contains() here as well.
void print_text(const Json& j) {
  const auto& d = j["descriptor"];
  fmt::print("plug-in {}\n", d["id"].get<std::string>());
  for (const char* k : {"name", "vendor", "version", "description", "url"})
    fmt::print("  {}: {}\n", k, d[k].get<std::string>());
  std::string feats;
  for (const auto& f : d["features"]) feats += fmt::format("{}\"{}\"", feats.empty() ? "" : ", ", f.get<std::string>());
  fmt::print("  features: {}\n", feats);
  std::string exts;
  for (const auto& e : j["extensions"]) exts += fmt::format("{}{}", exts.empty() ? "" : ", ", e.get<std::string>());
  fmt::print("  extensions: {}\n", exts);
  if (!j["port_configs"].empty()) {
    fmt::print("port configurations:\n");
    // Configurations are numbered from 1 (++n), while the ports below them count from 0 (k++).
    std::size_t n = 0;
    for (const auto& c : j["port_configs"]) {
      fmt::print("  {}. \"{}\" (id {}): {} in, {} out, main in {} ch, main out {} ch\n", ++n,
                 c["name"].get<std::string>(), c["id"].get<uint32_t>(), c["input_port_count"].get<uint32_t>(),
                 c["output_port_count"].get<uint32_t>(),
                 c["has_main_input"].get<bool>() ? c["main_input_channels"].get<uint32_t>() : 0,
                 c["has_main_output"].get<bool>() ? c["main_output_channels"].get<uint32_t>() : 0);
      for (const char* dir : {"inputs", "outputs"}) {
        if (!c.contains(dir)) continue;
        std::size_t k = 0;
        for (const auto& p : c[dir]) {
          std::string flags;
          for (const auto& f : p["flags"]) flags += fmt::format("{}{}", flags.empty() ? "" : ",", f.get<std::string>());
          fmt::print("       {} {} \"{}\" {} ch {}{}\n", dir[0] == 'i' ? "in " : "out", k++,
                     p["name"].get<std::string>(), p["channels"].get<uint32_t>(), p["type"].get<std::string>(),
                     flags.empty() ? "" : fmt::format(" [{}]", flags));
        }
      }
    }
  }
  fmt::print("audio ports:\n");
  for (const char* dir : {"inputs", "outputs"}) {
    std::size_t k = 0;
    for (const auto& p : j["audio_ports"][dir]) {
      std::string flags;
      for (const auto& f : p["flags"]) flags += fmt::format("{}{}", flags.empty() ? "" : ",", f.get<std::string>());
      fmt::print("  {} {} \"{}\" id {} {} ch {}{}\n", dir[0] == 'i' ? "in " : "out", k++, p["name"].get<std::string>(),
                 p["id"].get<uint32_t>(), p["channels"].get<uint32_t>(), p["type"].get<std::string>(),
                 flags.empty() ? "" : fmt::format(" [{}]", flags));
    }
  }
  fmt::print("note ports:\n");
  for (const char* dir : {"inputs", "outputs"}) {
    std::size_t k = 0;
    for (const auto& p : j["note_ports"][dir]) {
      std::string dl;
      for (const auto& f : p["supported_dialects"])
        dl += fmt::format("{}{}", dl.empty() ? "" : ",", f.get<std::string>());
      fmt::print("  {} {} \"{}\" id {} dialects {} preferred {}\n", dir[0] == 'i' ? "in " : "out", k++,
                 p["name"].get<std::string>(), p["id"].get<uint32_t>(), dl, p["preferred_dialect"].get<std::string>());
    }
  }
  fmt::print("parameters: {}\n", j["params"].size());
  for (const auto& p : j["params"]) {
    std::string flags;
    for (const auto& f : p["flags"]) flags += fmt::format("{}{}", flags.empty() ? "" : ",", f.get<std::string>());
    // Quotes set an empty text ("") apart from no text at all.
    auto t = [](const Json& v) {
      return v.is_null() ? std::string("(no text)") : fmt::format("\"{}\"", v.get<std::string>());
    };
    fmt::print("  {}. \"{}\" id {} module \"{}\" range {} .. {} default {} [{}]\n", p["index"].get<std::size_t>(),
               p["name"].get<std::string>(), p["id"].get<uint32_t>(), p["module"].get<std::string>(),
               p["min"].get<double>(), p["max"].get<double>(), p["default"].get<double>(), flags);
    fmt::print("       text at default {}, min {}, max {}\n", t(p["text_default"]), t(p["text_min"]), t(p["text_max"]));
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// list

int run_list(int argc, char** argv) {
  // Arguments start at index 2, after the program name and the command word. The empty flag and
  // option lists mean that list refuses any option.
  const Args a = Args::parse(argc, argv, 2, {});
  if (!check_args(a, {}, 1, 100000, "list")) return 2;
  int status = 0;
  for (const auto& path : a.positional) {
    auto lib = Library::open(path);
    if (!lib) {
      // A file that cannot be opened does not stop the listing; the others are still printed and
      // the command ends with 1.
      status = fail(lib.error());
      continue;
    }
    const auto descs = (*lib)->descriptors();
    fmt::print("{}: {} plug-in{}\n", path, descs.size(), descs.size() == 1 ? "" : "s");
    for (const auto* d : descs)
      fmt::print("  {}  \"{}\" by \"{}\", version {}\n", cstr(d->id), cstr(d->name), cstr(d->vendor), cstr(d->version));
  }
  return status;
}

// ---------------------------------------------------------------------------
// describe

int run_describe(int argc, char** argv) {
  // json is the one option here that takes no value. Without its entry in the flag list, "--json
  // file.clap" would swallow the path.
  const Args a = Args::parse(argc, argv, 2, {"json"});
  if (!check_args(a, {"id", "plugin", "json", "ids"}, 1, 1, "describe")) return 2;
  auto loaded = load_plugin(a.positional[0], a.get_any({"id", "plugin"}).value_or(""));
  if (!loaded) return fail(loaded.error());
  Instance& inst = *loaded->inst;
  const auto params = inst.param_infos();
  const auto configs = inst.port_configs();
  Json j = describe_json(inst, a.positional[0], params, configs);
  // Latency and tail are only defined while active; report them when activation works.
  if (auto act = inst.activate(48000.0, 1, 1024)) {
    j["latency_at_48000"] = inst.latency();
    j["tail_at_48000"] = inst.tail();
    inst.deactivate();
  }
  int status = 0;
  if (auto ids = a.get("ids")) {
    // Made an object up front so that an --ids list with no names in it prints as {} and not as
    // null.
    Json positions = Json::object();
    for (const auto& ident : split_list(*ids, ',')) {
      // Each identifier is turned into its numeric id and looked up among the parameters. A match
      // at vector offset 2 gives position 3; no match gives null and exit status 1, though the
      // remaining identifiers are still looked up.
      const uint32_t id = param_id_from_identifier(ident);
      const auto it = std::find_if(params.begin(), params.end(), [&](const ParamInfo& p) { return p.id == id; });
      if (it == params.end()) {
        positions[ident] = nullptr;
        status = 1;
      } else {
        positions[ident] = static_cast<std::size_t>(it - params.begin()) + 1;
      }
    }
    if (a.has("json")) {
      j["ids"] = positions;
    } else {
      // Without --json, the positions replace the whole description: one "identifier position"
      // pair per line, then the command returns.
      for (const auto& [k, v] : positions.items())
        fmt::print("{} {}\n", k, v.is_null() ? std::string("absent") : std::to_string(v.get<std::size_t>()));
      return status;
    }
  }
  if (a.has("json")) {
    // Names and texts come from the plug-in and may not be valid UTF-8. With the default handler
    // dump() would throw on such bytes; replace writes U+FFFD in their place.
    fmt::print("{}\n", j.dump(2, ' ', false, Json::error_handler_t::replace));
  } else {
    fmt::print("file: {}\n", a.positional[0]);
    print_text(j);
    if (j.contains("latency_at_48000"))
      fmt::print("latency {} samples, tail {} samples (at 48000 Hz)\n", j["latency_at_48000"].get<uint32_t>(),
                 j["tail_at_48000"].get<uint32_t>());
  }
  return status;
}

// ---------------------------------------------------------------------------
// render

// A port's name as a file name in the --aux-out folder: the plug-in chooses the name,
// so nothing in it may lead out of the folder or hide the file.
std::string port_file_name(const std::string& name, std::size_t index) {
  std::string out;
  for (char c : name) {
    // char may be signed, in which case the bytes of a multi-byte UTF-8 character would compare
    // below 0x20 and turn into underscores. As unsigned values they pass through unchanged.
    const auto u = static_cast<unsigned char>(c);
    out.push_back(c == '/' || c == '\\' || u < 0x20 || u == 0x7F ? '_' : c);
  }
  // At index 2 an empty name becomes "port 2" and ".." becomes "port 2 ..", so the result is not
  // empty and does not start with a dot.
  if (out.empty() || out.front() == '.') out = fmt::format("port {}{}", index, out.empty() ? "" : " " + out);
  return out;
}

// One line of the --events-out file for an output event, or nothing for events that are
// neither notes nor MIDI (parameter values, gestures). `sample` counts from the first
// sample the plug-in processed; the latency is not taken off.
std::optional<std::string> event_line(uint64_t sample, const clap_event_header_t* ev) {
  // Type numbers have these meanings in the core space only; the same number in another space is a
  // different event.
  if (ev->space_id != CLAP_CORE_EVENT_SPACE_ID) return std::nullopt;
  switch (ev->type) {
    case CLAP_EVENT_NOTE_ON:
    case CLAP_EVENT_NOTE_OFF:
    case CLAP_EVENT_NOTE_CHOKE:
    case CLAP_EVENT_NOTE_END: {
      // The header's size is what the sender says it filled in. It is checked before the cast so
      // that no fields are read past the end of a shorter event.
      if (ev->size < sizeof(clap_event_note_t)) return std::nullopt;
      const auto* n = reinterpret_cast<const clap_event_note_t*>(ev);
      const char* kind = ev->type == CLAP_EVENT_NOTE_ON      ? "note-on"
                         : ev->type == CLAP_EVENT_NOTE_OFF   ? "note-off"
                         : ev->type == CLAP_EVENT_NOTE_CHOKE ? "note-choke"
                                                             : "note-end";
      return fmt::format("{}\t{}\t{}\t{}\t{}\n", sample, kind, n->channel, n->key, n->velocity);
    }
    case CLAP_EVENT_MIDI: {
      if (ev->size < sizeof(clap_event_midi_t)) return std::nullopt;
      const auto* m = reinterpret_cast<const clap_event_midi_t*>(ev);
      // The high four bits of the first byte are the message kind, the low four the channel: 0x93
      // splits into 0x90 and channel 3.
      const unsigned status = m->data[0] & 0xF0u;
      const unsigned channel = m->data[0] & 0x0Fu;
      std::string kind;
      // By MIDI convention a note-on with velocity 0 ends the note, so it falls to the next branch
      // and is written as midi-note-off.
      if (status == 0x90 && m->data[2] > 0) {
        kind = "midi-note-on";
      } else if (status == 0x80 || status == 0x90) {
        kind = "midi-note-off";
      } else if (status == 0xB0) {
        kind = "cc";
      } else {
        // The whole status byte goes into the name, channel bits included: 0xE1 gives "midi-E1"
        // with 1 in the channel column.
        kind = fmt::format("midi-{:02X}", m->data[0]);
      }
      return fmt::format("{}\t{}\t{}\t{}\t{}\n", sample, kind, channel, m->data[1], m->data[2]);
    }
    case CLAP_EVENT_MIDI_SYSEX:
      // Dashes fill the columns these messages have no value for, so each line keeps the five
      // fields of the header.
      return fmt::format("{}\tmidi-sysex\t-\t-\t-\n", sample);
    case CLAP_EVENT_MIDI2:
      return fmt::format("{}\tmidi2\t-\t-\t-\n", sample);
    default:
      return std::nullopt;
  }
}

// The notes of a MIDI file as the plug-in's note input takes them.
struct NoteFeed {
  std::vector<MidiNote> notes;
  std::size_t next = 0;
  int16_t port = 0;
  bool as_midi = false;

  // Queues the notes that fall in the n samples from pos on. next carries over between calls, so
  // notes must be in time order and blocks must come in rising order without gaps. At 48000 Hz a
  // note at 0.5 s is sample 24000; in the 512-sample block starting at 23552 it gets time 448.
  void add_block(EventList& events, uint64_t pos, uint32_t n, double rate) {
    for (; next < notes.size(); ++next) {
      const MidiNote& m = notes[next];
      const double at = std::round(m.seconds * rate);
      if (at >= static_cast<double>(pos + n)) break;
      // Event times count from the start of the block. A note that lies before pos is clamped to
      // time 0, as a negative value could not be held by the unsigned type.
      const auto time = static_cast<uint32_t>(std::max(at - static_cast<double>(pos), 0.0));
      if (as_midi) {
        // A note-on for channel 2 becomes the status byte 0x92. Velocity stays in the MIDI range
        // here, while the CLAP event below takes it as a fraction: 127 becomes 1.0.
        events.midi(time, static_cast<uint16_t>(port), static_cast<uint8_t>((m.on ? 0x90 : 0x80) | m.channel), m.key,
                    m.velocity);
      } else {
        events.note(m.on ? CLAP_EVENT_NOTE_ON : CLAP_EVENT_NOTE_OFF, time, m.key, m.velocity / 127.0, port, m.channel);
      }
    }
  }
};

int run_render(int argc, char** argv) {
  const Args a = Args::parse(argc, argv, 2, {"realtime"});
  if (!check_args(a,
                  {"id", "plugin", "rate", "block", "config", "set", "state-in", "state-out", "tail", "realtime",
                   "mid-event", "notes", "aux-out", "events-out", "set-at", "cc", "note"},
                  3, 3, "render"))
    return 2;
  // Parsed before any file is read or plug-in loaded, so a malformed --cc or --note counts as a
  // usage error and ends with 2.
  auto midi = read_timed_midi(a.all("cc"), a.all("note"));
  if (!midi) {
    fail(fmt::format("render: {}", midi.error()));
    return 2;
  }
  MidiSchedule schedule(*midi);
  const std::string& in_path = a.positional[1];
  const std::string& out_path = a.positional[2];
  auto audio = read_wav(in_path);
  if (!audio) return fail(audio.error());
  // The file's own rate unless --rate replaces it. A replaced rate changes how the same samples
  // are read: one second at 44100 Hz lasts about 0.92 s at 48000 Hz, and the output file carries
  // the new rate.
  double rate = audio->rate;
  if (auto r = a.get("rate")) {
    const auto v = parse_number(*r);
    if (!v || *v < 1000.0 || *v > 1'536'000.0) return fail(fmt::format("render: bad --rate \"{}\"", *r));
    rate = *v;
    if (std::lround(rate) != static_cast<long>(audio->rate))
      std::fprintf(stderr, "clap-host: note: %s is at %u Hz and is played at %g Hz without resampling\n",
                   in_path.c_str(), audio->rate, rate);
  }
  uint32_t block = 512;
  if (auto b = a.get("block")) {
    const auto v = parse_count(*b);
    if (!v || *v < 1 || *v > 65536) return fail(fmt::format("render: bad --block \"{}\" (1..65536)", *b));
    block = *v;
  }
  // Kept optional because absent and 0 differ: --tail 0 renders no tail, while leaving it out asks
  // the plug-in.
  std::optional<double> tail_seconds;
  if (auto t = a.get("tail")) {
    const auto v = parse_number(*t);
    if (!v || *v < 0.0 || *v > 600.0) return fail(fmt::format("render: bad --tail \"{}\" (0..600 seconds)", *t));
    tail_seconds = *v;
  }

  NoteFeed feed;
  if (auto f = a.get("notes")) {
    auto notes = read_midi_file(*f);
    if (!notes) return fail(notes.error());
    feed.notes = std::move(*notes);
  }

  auto loaded = load_plugin(a.positional[0], a.get_any({"id", "plugin"}).value_or(""));
  if (!loaded) return fail(loaded.error());
  Instance& inst = *loaded->inst;
  // The configuration is chosen while the plug-in is inactive, as CLAP requires, and before its
  // note ports are queried below.
  if (auto c = a.get("config"))
    if (auto r = inst.select_config(*c); !r) return fail(r.error());
  if (a.has("notes")) {
    const auto ports = inst.notes(true);
    if (ports.empty()) return fail("render: --notes: the plug-in has no note input");
    // Its preferred dialect; CLAP notes when it prefers one this host cannot write.
    const NotePortInfo& np = ports.front();
    // Raw MIDI is also used when the port takes MIDI but no CLAP notes: a port that prefers MPE
    // and supports only MPE and MIDI gets MIDI bytes. Only the first note input is looked at,
    // which matches the feed's port 0.
    feed.as_midi =
        np.preferred_dialect == CLAP_NOTE_DIALECT_MIDI || ((np.supported_dialects & CLAP_NOTE_DIALECT_CLAP) == 0 &&
                                                           (np.supported_dialects & CLAP_NOTE_DIALECT_MIDI) != 0);
  }
  if (!midi->empty()) {
    // One controller message is enough for this to be true; it is passed to connect_note_input and
    // also picks the option named in the error.
    const bool controllers = std::ranges::any_of(*midi, [](const TimedMidi& m) { return m.status == 0xB0; });
    if (auto r = connect_note_input(inst, schedule, controllers); !r)
      return fail(fmt::format("render: --{}: {}", controllers ? "cc" : "note", r.error()));
  }
  // The state is loaded before --set is applied, so explicit settings override what the state
  // holds.
  if (auto s = a.get("state-in")) {
    auto bytes = read_file(*s);
    if (!bytes) return fail(bytes.error());
    if (auto r = inst.load_state(*bytes); !r) return fail(fmt::format("{}: {}", *s, r.error()));
  }
  const auto params = inst.param_infos();
  std::vector<ParamChange> changes;
  for (const auto& s : a.all("set")) {
    auto c = parse_setting(inst, params, s);
    if (!c) return fail(c.error());
    changes.push_back(*c);
  }
  // These settings reach the plug-in before activation, and the same values are queued again at
  // sample 0 of the first block.
  if (!changes.empty()) inst.flush(changes);
  // Values sent during the render, each at its input sample: a control moved and let go.
  struct TimedChange {
    uint64_t at;
    ParamChange change;
  };
  std::vector<TimedChange> timed;
  for (const auto& s : a.all("set-at")) {
    const auto cut = s.rfind('@');
    const auto seconds = cut == std::string::npos ? std::nullopt : parse_number(s.substr(cut + 1));
    if (!seconds || !(*seconds >= 0.0) || *seconds > 86400.0)
      return fail(fmt::format("render: bad --set-at \"{}\" (IDENT=VALUE@SECONDS)", s));
    auto c = parse_setting(inst, params, s.substr(0, cut));
    if (!c) return fail(c.error());
    timed.push_back({static_cast<uint64_t>(std::llround(*seconds * rate)), *c});
  }
  // The block loop walks this list once with next_timed, so it must be in time order. Stable
  // sorting keeps command-line order for changes due at the same sample, which leaves the last one
  // given in force.
  std::ranges::stable_sort(timed, {}, &TimedChange::at);
  std::size_t next_timed = 0;
  // A parameter whose unchanged value is sent again in the middle of every block: the host
  // cuts nothing, but a plug-in that splits its block at parameter events must sound the same.
  std::optional<ParamInfo> mid_param;
  double mid_value = 0.0;
  if (auto m = a.get("mid-event")) {
    auto p = find_param(params, *m);
    if (!p) return fail(fmt::format("render: --mid-event: {}", p.error()));
    const auto v = inst.param_value(p->id);
    if (!v) return fail(fmt::format("render: --mid-event: the plug-in gives no value for \"{}\"", p->name));
    mid_param = *p;
    mid_value = *v;
  }
  // Asked before activation, and left alone when --realtime is given or the plug-in has no render
  // extension. A refusal is only noted on stderr.
  if (!a.has("realtime") && inst.render && !inst.set_offline(true))
    std::fprintf(stderr, "clap-host: note: the plug-in refused offline rendering; rendering in real-time mode\n");

  // The smallest block is 1 because the last one may be short: 1000 samples with a block of 512
  // are processed as 512 and 488.
  if (auto r = inst.activate(rate, 1, block); !r) return fail(r.error());
  const int in_main = inst.main_input();
  const int out_main = inst.main_output();
  if (out_main < 0) return fail("the plug-in has no audio output");
  // Read after activation, since CLAP defines latency only for an active plug-in.
  const uint32_t latency = inst.latency();
  uint64_t tail = 0;
  if (tail_seconds) {
    tail = static_cast<uint64_t>(*tail_seconds * rate);
  } else {
    // An endless tail (or a silly one) is cut at ten seconds.
    tail = std::min<uint64_t>(inst.tail(), static_cast<uint64_t>(10.0 * rate));
  }
  const uint64_t in_frames = audio->frames();
  // The plug-in runs latency samples longer than the result, because that many are dropped at the
  // start. With 48000 input frames, latency 256 and tail 480 it processes 48736 frames and 48480
  // are written.
  const uint64_t total = in_frames + latency + tail;
  const std::size_t out_channels = inst.outputs()[static_cast<std::size_t>(out_main)].size();
  Audio out;
  out.rate = static_cast<uint32_t>(std::lround(rate));
  out.channels.assign(out_channels, {});
  for (auto& c : out.channels) c.reserve(static_cast<std::size_t>(in_frames + tail));

  // Every output port besides the main one, for --aux-out.
  std::vector<Audio> aux(inst.outputs().size());
  for (std::size_t p = 0; p < aux.size(); ++p) {
    aux[p].rate = out.rate;
    aux[p].channels.assign(static_cast<int>(p) == out_main ? 0 : inst.outputs()[p].size(), {});
  }

  EventList events;
  EventList out_events;
  std::string event_text = "# sample\tkind\tchannel\tnumber\tvalue\n";
  // These go into the first block only, as the list is cleared after each process call.
  for (const auto& c : changes) events.param_value(0, c.id, c.value);
  uint64_t pos = 0;
  uint64_t non_finite = 0;
  const std::size_t file_ch = audio->channels.size();
  while (pos < total) {
    const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(block, total - pos));
    for (std::size_t p = 0; p < inst.inputs().size(); ++p)
      for (std::size_t c = 0; c < inst.inputs()[p].size(); ++c) {
        // Each sample of each input port is written in every block, zeros included. The buffers
        // are reused, so a skipped port or the part past the end of the file would replay old
        // audio.
        auto& buf = inst.inputs()[p][c];
        for (uint32_t i = 0; i < n; ++i) {
          float v = 0.0f;
          const uint64_t k = pos + i;
          if (static_cast<int>(p) == in_main && k < in_frames) {
            if (inst.inputs()[p].size() == 1 && file_ch > 1) {
              // Several file channels into a mono port: their mean.
              for (const auto& fc : audio->channels) v += fc[k];
              v /= static_cast<float>(file_ch);
            } else {
              // When the port has more channels than the file, the last file channel is repeated:
              // a mono file feeds both sides of a stereo port. Surplus file channels are ignored
              // unless the port is mono.
              v = audio->channels[std::min(c, file_ch - 1)][k];
            }
          }
          buf[i] = v;
        }
      }
    // The middle of a 512-sample block is 256. A block of one sample has no middle: the event
    // would land on sample 0 and split nothing.
    if (mid_param && n >= 2) events.param_value(n / 2, mid_param->id, mid_value, mid_param->cookie);
    // Earlier blocks have consumed what was due before pos, so the offset stays below n. Changes
    // due at or after total are not sent.
    for (; next_timed < timed.size() && timed[next_timed].at < pos + n; ++next_timed) {
      const TimedChange& t = timed[next_timed];
      events.param_value(static_cast<uint32_t>(t.at > pos ? t.at - pos : 0), t.change.id, t.change.value);
    }
    feed.add_block(events, pos, n, rate);
    schedule.add_block(events, pos, n);
    const auto transport = make_transport(static_cast<int64_t>(pos), rate);
    const auto status = inst.process(n, events, out_events, &transport);
    // Cleared straight after processing so that nothing queued for this block is sent again in the
    // next one.
    events.clear();
    if (mid_param) {
      // The plug-in may move the parameter itself; "unchanged" is what it last said.
      for (uint32_t i = 0; i < out_events.size(); ++i) {
        const auto* ev = out_events.at(i);
        if (ev->space_id != CLAP_CORE_EVENT_SPACE_ID || ev->type != CLAP_EVENT_PARAM_VALUE) continue;
        const auto* pv = reinterpret_cast<const clap_event_param_value_t*>(ev);
        // Without this, a plug-in that changed its own parameter would have the old value forced
        // back in the middle of the next block. Non-finite reports are ignored.
        if (pv->param_id == mid_param->id && std::isfinite(pv->value)) mid_value = pv->value;
      }
    }
    // Returns from inside the loop, so no output file is written for a failed render.
    if (status == CLAP_PROCESS_ERROR)
      return fail(fmt::format("the plug-in reported a processing error at sample {}", pos));
    if (a.has("events-out"))
      for (uint32_t i = 0; i < out_events.size(); ++i) {
        const auto* ev = out_events.at(i);
        // Event times are relative to the block; adding pos makes them positions in the whole run.
        if (auto line = event_line(pos + ev->time, ev)) event_text += *line;
      }
    for (std::size_t c = 0; c < out_channels; ++c) {
      const auto& buf = inst.outputs()[static_cast<std::size_t>(out_main)][c];
      for (uint32_t i = 0; i < n; ++i) {
        const uint64_t k = pos + i;
        if (k < latency) continue;  // the plug-in's delay is taken off so output lines up with input
        float v = buf[i];
        // A NaN or infinity becomes silence in the file, which also keeps it out of the peak. The
        // count makes the command end with 1 even though the files are written.
        if (!std::isfinite(v)) {
          ++non_finite;
          v = 0.0f;
        }
        out.channels[c].push_back(v);
      }
    }
    if (a.has("aux-out")) {
      for (std::size_t p = 0; p < aux.size(); ++p)
        for (std::size_t c = 0; c < aux[p].channels.size(); ++c) {
          const auto& buf = inst.outputs()[p][c];
          for (uint32_t i = 0; i < n; ++i)
            if (pos + i >= latency) aux[p].channels[c].push_back(std::isfinite(buf[i]) ? buf[i] : 0.0f);
        }
    }
    pos += n;
    // Runs between two process calls, once pos has moved on. A failure ends the render before
    // anything is written.
    if (auto r = inst.handle_requests(); !r) return fail(r.error());
  }
  inst.deactivate();
  float peak = 0.0f;
  for (const auto& c : out.channels)
    for (float v : c) peak = std::max(peak, std::abs(v));
  if (auto r = write_wav(out_path, out); !r) return fail(r.error());
  if (auto dir = a.get("aux-out")) {
    std::error_code ec;
    // An existing folder is not an error for create_directories; ec is set only when the folder
    // cannot be made.
    std::filesystem::create_directories(*dir, ec);
    if (ec) return fail(fmt::format("render: --aux-out: cannot make the folder {}: {}", *dir, ec.message()));
    const auto& ports = inst.active_outputs();
    std::vector<std::string> used;
    for (std::size_t p = 0; p < aux.size(); ++p) {
      // Skips the main output, which has its own file, and ports without channels.
      if (static_cast<int>(p) == out_main || aux[p].channels.empty()) continue;
      std::string name = port_file_name(p < ports.size() ? ports[p].name : std::string(), p);
      // Ports may share a name, or differ only in characters that became underscores. A second
      // "Aux" is written as "Aux (2)" and a third as "Aux (3)", so no file overwrites another from
      // the same run.
      for (int k = 2; std::find(used.begin(), used.end(), name) != used.end(); ++k)
        name = fmt::format("{} ({})", port_file_name(ports[p].name, p), k);
      used.push_back(name);
      // The extension is appended, not replaced, so a dot inside the port name survives.
      const std::string path = (std::filesystem::path(*dir) / (name + ".wav")).string();
      if (auto r = write_wav(path, aux[p]); !r) return fail(r.error());
      fmt::print("auxiliary output \"{}\" -> {}\n", p < ports.size() ? ports[p].name : std::string(), path);
    }
  }
  // Saved after the render, so changes made by events or by the plug-in itself while processing
  // are part of the state.
  if (auto s = a.get("state-out")) {
    auto bytes = inst.save_state();
    if (!bytes) return fail(bytes.error());
    if (auto r = write_file(*s, *bytes); !r) return fail(r.error());
  }
  if (auto e = a.get("events-out")) {
    // The file holds at least the header line, even when the plug-in sent no events.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(event_text.data());
    if (auto r = write_file(*e, {bytes, event_text.size()}); !r) return fail(r.error());
  }
  fmt::print("rendered {} frames, {} channels at {} Hz (block {}, latency {}, tail {}), peak {:.2f} dBFS -> {}\n",
             out.frames(), out_channels, out.rate, block, latency, tail,
             peak > 0.0f ? 20.0 * std::log10(static_cast<double>(peak)) : -999.0, out_path);
  // Checked last so that the audio, state and event files exist for inspection although the
  // command reports failure.
  if (non_finite) return fail(fmt::format("the plug-in produced {} non-finite samples (written as 0)", non_finite));
  return 0;
}

// ---------------------------------------------------------------------------
// save-state / load-state

int run_save_state(int argc, char** argv) {
  const Args a = Args::parse(argc, argv, 2, {});
  if (!check_args(a, {"id", "plugin", "set"}, 2, 2, "save-state")) return 2;
  auto loaded = load_plugin(a.positional[0], a.get_any({"id", "plugin"}).value_or(""));
  if (!loaded) return fail(loaded.error());
  Instance& inst = *loaded->inst;
  const auto params = inst.param_infos();
  // All settings are parsed before the first one is sent; one bad --set ends the command with no
  // state file written.
  std::vector<ParamChange> changes;
  for (const auto& s : a.all("set")) {
    auto c = parse_setting(inst, params, s);
    if (!c) return fail(c.error());
    changes.push_back(*c);
  }
  if (!changes.empty()) inst.flush(changes);
  auto bytes = inst.save_state();
  if (!bytes) return fail(bytes.error());
  if (auto r = write_file(a.positional[1], *bytes); !r) return fail(r.error());
  fmt::print("saved {} bytes of state to {}\n", bytes->size(), a.positional[1]);
  return 0;
}

int run_load_state(int argc, char** argv) {
  const Args a = Args::parse(argc, argv, 2, {});
  if (!check_args(a, {"id", "plugin", "save"}, 2, 3, "load-state")) return 2;
  std::optional<std::string> out_path = a.get("save");
  // A third positional argument takes precedence over --save. With neither, the command only tests
  // whether the state loads.
  if (a.positional.size() == 3) out_path = a.positional[2];
  auto bytes = read_file(a.positional[1]);
  if (!bytes) return fail(bytes.error());
  auto loaded = load_plugin(a.positional[0], a.get_any({"id", "plugin"}).value_or(""));
  if (!loaded) return fail(loaded.error());
  Instance& inst = *loaded->inst;
  if (auto r = inst.load_state(*bytes); !r) {
    // A refusal is a result of this command, so it goes to stdout like the success line, and not
    // through fail() to stderr. The exit code is 1 either way.
    fmt::print("state refused: {} ({} bytes from {})\n", r.error(), bytes->size(), a.positional[1]);
    return 1;
  }
  fmt::print("state loaded: {} bytes from {}\n", bytes->size(), a.positional[1]);
  if (out_path) {
    auto again = inst.save_state();
    if (!again) return fail(again.error());
    if (auto r = write_file(*out_path, *again); !r) return fail(r.error());
    fmt::print("saved {} bytes of state to {}{}\n", again->size(), *out_path,
               *again == *bytes ? " (identical)" : " (differs from the loaded block)");
  }
  return 0;
}

// ---------------------------------------------------------------------------
// gen-vocal

int run_gen_vocal(int argc, char** argv) {
  const Args a = Args::parse(argc, argv, 2, {});
  if (!check_args(a, {"seconds", "rate"}, 1, 1, "gen-vocal")) return 2;
  double seconds = 6.0;
  uint32_t rate = 48000;
  if (auto s = a.get("seconds")) {
    const auto v = parse_number(*s);
    // Zero is refused as well: the length must be above 0 and at most 3600 seconds.
    if (!v || *v <= 0.0 || *v > 3600.0) return fail(fmt::format("gen-vocal: bad --seconds \"{}\" (0..3600)", *s));
    seconds = *v;
  }
  if (auto r = a.get("rate")) {
    const auto v = parse_count(*r);
    if (!v || *v < 8000 || *v > 384000) return fail(fmt::format("gen-vocal: bad --rate \"{}\" (8000..384000)", *r));
    rate = *v;
  }
  Audio out;
  out.rate = rate;
  // The generated signal is the file's only channel, so the result is mono.
  out.channels.push_back(generate_vocal(seconds, rate));
  if (auto r = write_wav(a.positional[0], out); !r) return fail(r.error());
  fmt::print("{}\n", a.positional[0]);
  return 0;
}

}  // namespace clihost
