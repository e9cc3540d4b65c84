/*
 * Runs the library commands by looking a list up by name in a table of plain function pointers.
 * The pointers come from templates that fix the record type, the loader and the saver, so the
 * dispatcher handles any list without knowing its type. Results go to `out`, reasons for failure
 * to `err`, and the return value is the exit status.
 */
#include "tools/kavo-presets/library_cli.h"

#include "kavo/library/library_files.h"
#include "kavo/library/user_folder.h"
#include "kavo/presets/library_records.h"
#include "records/record.h"

#include <array>
#include <vector>

#include <fmt/format.h>

namespace kavo::tools {
namespace {

namespace rec = ct::records;

template <auto Load>
int load_list(std::string& out) {
  rec::write_compact(Load(), out);
  out += '\n';
  return 0;
}

// The whole input is parsed before Save is called, so text that does not read as a list of T
// leaves the stored list alone.
template <class T, auto Save>
int save_list(std::string_view input, std::string& err) {
  const auto list = rec::read_json<std::vector<T>>(input);
  if (!list) {
    err += fmt::format("kavo-presets: {}\n", list.error());
    return 1;
  }
  if (const auto saved = Save(*list); !saved) {
    err += fmt::format("{}\n", library::write_failed_text(saved.error()));
    return 1;
  }
  return 0;
}

// One library list: how it loads and how a list read from the input is saved.
struct List {
  std::string_view name;
  int (*load)(std::string&);
  int (*save)(std::string_view, std::string&);
};

// Takes no arguments, as the Load() call in load_list needs.
std::vector<std::string> load_favorites_now() { return library::load_favorites(); }

template <class T, auto Load, auto Save>
constexpr List list_of(std::string_view name) {
  return {name, load_list<Load>, save_list<T, Save>};
}

constexpr std::array<List, 3> kLists = {{
    list_of<presets::Artist, &library::load_artists, &library::save_artists>("artists"),
    list_of<std::string, &load_favorites_now, &library::save_favorites>("favorites"),
    list_of<presets::SectionPreset, &library::load_section_presets, &library::save_section_presets>("section-presets"),
}};

const List* find_list(std::string_view name) {
  for (const auto& l : kLists) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

}  // namespace

int run_library_command(std::span<const std::string_view> args, const std::function<std::string()>& read_input,
                        std::string& out, std::string& err) {
  const std::string_view command = args.empty() ? std::string_view{} : args[0];
  // Called only by save and export, so the other commands do not wait for input. A missing reader
  // counts as empty input.
  const auto input = [&] { return read_input ? read_input() : std::string{}; };
  if (command == "paths" && args.size() == 1) {
    // A folder that cannot be determined leaves its field empty; the line is still printed.
    out +=
        fmt::format("user_data_dir\t{}\nuser_presets_path\t{}\npacks_dir\t{}\n", library::user_data_dir().value_or(""),
                    library::user_presets_path(), library::packs_dir().value_or(""));
    return 0;
  }
  if ((command == "load" || command == "save") && args.size() == 2) {
    // An unknown list gives the same status as an unknown command line, but with a message in
    // `err`.
    const List* list = find_list(args[1]);
    if (list == nullptr) {
      err += fmt::format("kavo-presets: unknown list \"{}\"\n", args[1]);
      return 2;
    }
    return command == "load" ? list->load(out) : list->save(input(), err);
  }
  if (command == "export" && args.size() == 2) {
    // What the user-preset menu exports: presets only, no chains and no chain morph.
    const auto data = rec::read_json<std::vector<presets::UserPresetData>>(input());
    if (!data) {
      err += fmt::format("kavo-presets: {}\n", data.error());
      return 1;
    }
    const auto path = library::export_chain_file(args[1], *data, {}, std::nullopt);
    if (!path) {
      err += library::write_failed_text(path.error());
      err += '\n';
      return 1;
    }
    out += fmt::format("{}\n", *path);
    return 0;
  }
  return 2;
}

}  // namespace kavo::tools
