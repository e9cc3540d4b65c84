// Writes the seed inputs of every fuzz target, each made by the product's own writer where it
// has one (the server's answer, MIDI files and typed text have none):
//   ct_fuzz_seeds <fuzz/corpus folder>
// Seeds are named "seed-..."; inputs kept because they once failed are never touched.
#include <clap/stream.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz.h"
#include "fuzz/kavo_instance.h"
#include "kavo/editor/custom_theme.h"
#include "kavo/editor/presets_page/packs.h"
#include "kavo/library/library_files.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "kavo/modulation/mod_catalogue.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/params/user_settings.h"
#include "kavo/presets/ab_records.h"
#include "kavo/presets/factory.h"
#include "kavo/presets/library_records.h"
#include "kavo/update/update_cache.h"
#include "tools/clap-host/vocal.h"
#include "tools/clap-host/wav.h"

namespace fs = std::filesystem;
namespace pr = kavo::presets;

namespace {

// Set by main before the first seed() call, which builds its path from it.
fs::path g_corpus;

// Opening for output truncates, so a second seed with the same target and name replaces the first,
// and a rerun refreshes the set. The "seed-" prefix keeps these writes away from other files in
// the folder.
void seed(const std::string& target, const std::string& name, std::string_view bytes) {
  const fs::path p = g_corpus / target / ("seed-" + name);
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be read counts as empty text, so the seed made from it is empty too.
std::string bytes_of(const fs::path& p) { return kavo::library::read_whole_file(p).value_or(std::string()); }

// What a save wrote into the user data folder.
std::string user_file(std::string_view name) { return bytes_of(kavo::library::user_data_file(name)); }

// The first words of a text, as a file name.
std::string slug(std::string_view text) {
  // Each run of other characters becomes one '-', and none is left at either end: "why is it
  // muddy?" gives "why-is-it-muddy". Only 16 characters count, so requests that start alike would
  // share a name and overwrite each other.
  std::string s;
  for (char c : text.substr(0, 16)) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      s += c;
    else if (!s.empty() && s.back() != '-')
      s += '-';
  }
  while (!s.empty() && s.back() == '-') s.pop_back();
  return s;
}

// The count-and-character constructor keeps a '\0' prefix as a real byte.
std::string with_prefix(char first, std::string_view rest) { return std::string(1, first) + std::string(rest); }

// Takes at most the first `n` values; a preset with fewer gives them all.
pr::ValueMap value_map(const pr::FactoryPreset& f, std::size_t n) {
  pr::ValueMap m;
  for (std::size_t i = 0; i < f.values.size() && i < n; ++i) m[std::string(f.values[i].key)] = f.values[i].value;
  return m;
}

// Keeps the preset's keys in order but gives each one 0.5 in place of its own value.
pr::ValueList value_list(const pr::FactoryPreset& f, std::size_t n) {
  pr::ValueList l;
  for (std::size_t i = 0; i < f.values.size() && i < n; ++i) l.push_back({std::string(f.values[i].key), 0.5f});
  return l;
}

// Takes the whole buffer and reports all of it written, so the plug-in's save never meets a short
// write. `ctx` must point to the string that collects the block.
std::int64_t save_into(const clap_ostream_t* s, const void* buffer, std::uint64_t size) {
  static_cast<std::string*>(s->ctx)->append(static_cast<const char*>(buffer), size);
  return static_cast<std::int64_t>(size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ct_fuzz_seeds <fuzz/corpus folder>\n");
    return 2;
  }
  g_corpus = argv[1];
  (void)ct_fuzz::private_home();
  // Rows 0 to 8 are indexed below, so the table needs at least nine presets.
  const auto factory = pr::factory_presets();

  // The host state: a fresh instance's whole block, read in one go and in 6-byte pieces.
  const ct_fuzz::KavoInstance& k = ct_fuzz::kavo_instance();
  std::string block;
  const clap_ostream_t out{&block, &save_into};
  k.state->save(k.plugin, &out);
  // The state_block target strips the first byte and picks its read size from it: 0 is below 0x80,
  // which allows reads of up to 1 << 20 bytes.
  seed("state_block", "fresh", with_prefix('\0', block));
  // 0x85 is not below 0x80, so the read size is 1 + (0x85 & 0x3F) = 1 + 5 = 6 bytes.
  seed("state_block", "small-reads", with_prefix('\x85', block));

  // A few parameters' own texts at their defaults.
  for (std::uint32_t i : {0u, 7u, 120u, 600u, 1500u, 2100u}) {
    clap_param_info_t info{};
    // The index wraps by the parameter count just as the param_text target wraps it, so the seed's
    // two bytes lead that target to the same parameter.
    if (!k.params->get_info(k.plugin, i % k.params->count(k.plugin), &info)) continue;
    char text[256] = {};
    k.params->value_to_text(k.plugin, info.id, info.default_value, text, sizeof text);
    // Low byte first, as the target puts them together: 600 is 0x0258, written as 0x58 0x02. The
    // braces make a two-character string, so zero bytes survive for small indexes.
    seed("param_text", std::to_string(i), std::string{static_cast<char>(i & 0xFF), static_cast<char>(i >> 8)} + text);
  }

  const std::vector<pr::UserPreset> user = {{std::string(factory[0].name), value_map(factory[0], 12), 25, {}},
                                            {"Old Layout", value_map(factory[1], 8), 12, {}}};
  (void)kavo::library::save_user_presets(user);
  // The file is read back after the save, so the seed has the exact form the product stores. The
  // save must come first.
  seed("user_presets", "two", user_file("user_presets.json"));

  std::string data;
  pr::serialize_user_preset_data({"Airy Lead", value_map(factory[2], 10)}, data);
  seed("user_preset_data", "one", data);

  (void)kavo::library::save_section_presets({{"EQ", "Bright Top", value_list(factory[3], 6), pr::kValueListVer},
                                             {"Reverb", "Old", value_list(factory[4], 4), 30}});
  seed("section_presets", "two", user_file("section_presets.json"));

  const std::vector<pr::Artist> artists = {{"Nova",
                                            value_list(factory[5], 10),
                                            {value_list(factory[6], 3), std::nullopt, std::nullopt, std::nullopt},
                                            pr::kValueListVer}};
  (void)kavo::library::save_artists(artists);
  seed("artists", "one", user_file("artists.json"));
  (void)kavo::library::save_favorites({std::string(factory[0].name), std::string(factory[7].name)});
  // Favorites go to the artists target as well, under a seed name of their own.
  seed("artists", "favorites", user_file("favorites.json"));

  pr::ChainPreset chain;
  chain.name = "Seed Chain";
  chain.desc = "two values";
  chain.order = {1, 0, 2, 3};
  // These two values also end up in the current pack below, which carries the same chain.
  chain.vals = {{0, 0, "eq_on", 1.0f}, {1, 2, "rev_mix", 0.3f}};
  (void)kavo::editor::import_chain_presets(std::vector<pr::ChainPreset>{chain});
  seed("chain_presets", "one", user_file("chain_presets.json"));

  std::string pack;
  pr::serialize_pack({std::string(pr::kPackFormat),
                      "Seed Pack",
                      {{"Airy Lead", value_map(factory[2], 6)}},
                      artists,
                      {chain},
                      std::nullopt},
                     pack);
  seed("packs", "current", pack);
  // The string is reused, so it is emptied to keep the first pack's text out of the second seed.
  pack.clear();
  // The format name is spelled out here, while the current pack takes kPackFormat, so this seed
  // keeps its older name when that constant changes.
  pr::serialize_pack({"ctkavo-pack-1", "Old Pack", {{"Old Lead", value_map(factory[8], 6)}}, {}, {}, std::nullopt},
                     pack);
  seed("packs", "older", pack);

  std::string pads;
  pr::serialize_pad_cfg(pr::default_pads(), pads);
  seed("pad_sets", "default", pads);

  const auto catalogue = kavo::modulation::mod_catalogue();
  std::string mods;
  // Only the first two catalogue entries are written, so the catalogue must hold at least two.
  kavo::modulation::serialize_mod_presets_pretty({catalogue.begin(), catalogue.begin() + 2}, mods);
  seed("mod_presets", "two", mods);

  const kavo::editor::CustomTheme theme{"Seed Look", {{10, 20, 30}, {200, 180, 40}, {255, 255, 255}}};
  (void)kavo::editor::save_saved_themes({theme});
  seed("custom_themes", "one", user_file("themes.json"));

  // This call and the two after it add to the user's settings, and the file is read once after the
  // last of them so that one seed covers all three.
  kavo::params::save_custom_theme_setting(theme);
  kavo::params::set_ui_setting("font_scale", 1.1);
  // The .invalid domain is reserved and never resolves, so this address can reach no server.
  kavo::params::set_ui_setting("update_url", "https://updates.invalid/v.json");
  seed("settings", "theme-and-scale", user_file("settings.json"));

  seed("update_cache", "pending", kavo::update::update_cache_text({1760000000, "0.58.0", "Faster tuning.", ""}));
  // The last field repeats the offered version, where the record before leaves it empty and
  // carries a note instead.
  seed("update_cache", "dismissed", kavo::update::update_cache_text({1760000000, "0.58.0", "", "0.58.0"}));
  // The second, empty product entry makes the reader pick its own product out of several.
  seed("update_answer", "newer", R"({"ctkavo":{"version":"0.58.1","note":"Smoother de-esser."},"ctveld":{}})");
  seed("update_answer", "same", R"({"ctkavo":{"version":"0.57.0"}})");

  for (const char* request : {"why is it muddy?", "make it brighter on the hook", "more reverb and less harsh", "undo",
                              "tune it to A minor", "build me a warm rap chain", "what is a de-esser?"})
    seed("assistant", slug(request), request);

  const auto vocal = clihost::generate_vocal(0.25, 8000);
  clihost::Audio audio;
  audio.rate = 8000;
  audio.channels = {vocal, vocal};
  const auto pcm16 = clihost::encode_wav(audio, clihost::SampleFormat::pcm16);
  // The braces build a view of the encoder's bytes without copying them, so the buffer has to live
  // until seed() returns.
  seed("reference_wav", "pcm16", {reinterpret_cast<const char*>(pcm16.data()), pcm16.size()});
  // One channel of 200 samples keeps these seeds small; the generated vocal must be at least that
  // long.
  audio.channels = {std::vector<float>(vocal.begin(), vocal.begin() + 200)};
  for (auto [name, format] :
       {std::pair{"pcm24", clihost::SampleFormat::pcm24}, std::pair{"float32", clihost::SampleFormat::float32}}) {
    const auto wav = clihost::encode_wav(audio, format);
    seed("reference_wav", name, {reinterpret_cast<const char*>(wav.data()), wav.size()});
    // Both readers get the same bytes, since each target has its own corpus folder.
    seed("host_wav", name, {reinterpret_cast<const char*>(wav.data()), wav.size()});
  }

  // Two tracks: a tempo change, then notes with running status and a velocity-0 note off.
  const std::string midi(
      "MThd\0\0\0\x06\0\x01\0\x02\x01\xE0"
      "MTrk\0\0\0\x13\0\xFF\x51\x03\x07\xA1\x20\x83\x60\xFF\x51\x03\x0F\x42\x40\0\xFF\x2F\0"
      "MTrk\0\0\0\x10\0\x91\x3C\x64\x83\x60\x3C\0\x83\x60\x40\x5A\0\xFF\x2F\0",
      14 + 8 + 19 + 8 + 16);
  // The explicit length is 14 + 8 + 19 + 8 + 16 = 65 bytes: the header chunk, then for each track
  // an 8-byte chunk header and its body. Without it the text would end at the first zero byte,
  // right after "MThd". The bodies match the lengths 0x13 and 0x10 stored in the track headers, so
  // a changed event means changing both numbers.
  seed("midi_file", "two-tracks", midi);
  std::printf("seeds written under %s\n", g_corpus.c_str());
  return 0;
}
