/*
 * Exercises loading and saving of the user's lists (artists, favourites, section presets, user
 * presets) and the export of chain packs, against real files in the folder the fixture provides.
 * Most tests put raw text on disk, call the library, then check the returned list, the bytes left
 * behind and the folder's sorted listing, so a stray temporary or kept-aside file shows up too.
 * The rules pinned down are that a load never fails loudly or writes, that a save replaces the
 * whole file, and that content the library could not carry over is put aside first. The `Saver`
 * table lets several tests run one rule over three of the lists.
 */
#include "kavo/library/library_files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/library/safe_file.h"
#include "kavo/presets/library_records.h"
#include "tests/support/user_folder.h"

namespace kl = kavo::library;
namespace kp = kavo::presets;
namespace fs = std::filesystem;

namespace {

// Tells a replaced file from one rewritten in place, since only the first gets another inode. The
// struct is zeroed, so a path that cannot be read gives 0 instead of leftover stack contents.
ino_t inode(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_ino;
}

// A missing folder gives an empty list, because the error code overload does not throw. Sorting is
// needed as directory order is unspecified, and callers rely on it: "Mine.ctkavo" comes before any
// longer name that starts with it, so the live file is at index 0 and the one kept aside at index
// 1.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Runs `save` as a user the folder does not let write: the folder made read-only, and since
// root writes anyway, under root in a child process that has become "nobody". Gives whether
// the save reported failure, or none when the child could not drop its privileges.
std::optional<bool> fails_in_read_only_folder(const fs::path& folder, const std::function<bool()>& save) {
  // An ordinary user is bound by the permission bits, so the save can run in this process. The
  // bits are replaced, not added to, and write access comes back before returning so that the
  // folder can be changed again afterwards.
  if (::geteuid() != 0) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const bool ok = save();
    fs::permissions(folder, fs::perms::owner_all);
    return !ok;
  }
  // The child inherits the environment and memory, so it saves to the same folder, but only its
  // exit code travels back. It leaves through _exit so that the parent's exit handlers and
  // buffered output are not run a second time.
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once the user is no longer root, the process may not change its group.
    // Code 2 is reserved for this step, apart from 0 (saved) and 1 (save failed).
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(save() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal also counts as no answer, so a crash is not mistaken for a reported
  // failure.
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) return std::nullopt;
  return WEXITSTATUS(status) == 1;
}

// `rkk_2` stands both in the values and in the second scene, while the first scene is empty, so a
// conversion has to reach into scenes and step over missing ones. At the default version 49
// nothing is converted.
kp::Artist artist(std::string name, std::uint32_t ver = 49) {
  return {std::move(name), {{"rkk_2", 0.5f}, {"thr", 0.25f}}, {std::nullopt, kp::ValueList{{"rkk_2", 0.5f}}}, ver};
}

class LibraryFiles : public kavo_test::UserFolder {};

TEST_F(LibraryFiles, NoFilesLoadAsEmptyListsAndCreateNothing) {
  EXPECT_TRUE(kl::load_favorites().empty());
  EXPECT_TRUE(kl::load_artists().empty());
  EXPECT_TRUE(kl::load_section_presets().empty());
  // Checks the root of the user folder, so even an empty data folder made by a load would fail
  // here.
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(LibraryFiles, ArtistsLoadSortedAndUpToDate) {
  const std::vector<kp::Artist> stored = {artist("bravo"), artist("Alpha", 20), artist("alpha")};
  std::string text;
  kp::serialize_artists(stored, text);
  write_file("artists.json", text);

  const auto loaded = kl::load_artists();
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(loaded[0].name, "Alpha");
  EXPECT_EQ(loaded[1].name, "alpha");
  EXPECT_EQ(loaded[2].name, "bravo");
  // The old profile went through the rack-kind step, its scenes as well.
  EXPECT_EQ(loaded[0].ver, 49u);
  // Version 20 is below 49, so 0.5 becomes 0.4375 in the values and in the scene alike. The
  // version 49 artist below must come back equal to what was stored, still at 0.5.
  EXPECT_EQ(loaded[0].values[0].value, 0.4375f);
  EXPECT_EQ(loaded[0].scenes[1]->at(0).value, 0.4375f);
  EXPECT_EQ(loaded[1], stored[2]);
  // Converted in memory only, until the next save.
  EXPECT_EQ(read_file("artists.json"), text);
}

TEST_F(LibraryFiles, FavouritesTakeTheAliasTargetAndKeepEverythingElse) {
  const kp::StyleAlias aliases[] = {{"Old Airy", "Airy Pop"}, {"Dark Trap Lead Vocal", "Trap Lead"}};
  write_file("favorites.json",
             R"(["old AIRY","Telephone","telephone","Telephone","dark trap lead VOCAL","Old Airy ","Old Air"])");
  // Aliases match the whole name regardless of case: "old AIRY" turns into "Airy Pop", but "Old
  // Airy " with its trailing space and the shorter "Old Air" stay. Names without an alias keep
  // their case, their order and their duplicates.
  EXPECT_EQ(kl::load_favorites(aliases), (std::vector<std::string>{"Airy Pop", "Telephone", "telephone", "Telephone",
                                                                   "Trap Lead", "Old Airy ", "Old Air"}));

  // One wrong element or trailing text refuses the whole list: `["Airy",1]` does not load as
  // "Airy" alone.
  for (const char* bad : {R"({"a":"Airy"})", R"(["Airy",1])", R"(["Airy"] x)", "\"Airy\""}) {
    write_file("favorites.json", bad);
    EXPECT_TRUE(kl::load_favorites(aliases).empty()) << bad;
  }
}

TEST_F(LibraryFiles, SectionPresetsBelow49AreConverted) {
  write_file("section_presets.json",
             R"([{"section":"RACK","name":"Old","values":[["rkk_2",0.5],["thr",0.5]],"ver":20},)"
             R"({"section":"RACK","name":"New","values":[["rkk_2",0.5]],"ver":49}])");
  const auto loaded = kl::load_section_presets();
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0].ver, 49u);
  EXPECT_EQ(loaded[0].values[0].value, 0.4375f);
  // `thr` had the same 0.5 in the same old record, which shows that the conversion picks
  // parameters by id and does not scale every value.
  EXPECT_EQ(loaded[0].values[1], (kp::ParamValue{"thr", 0.5f}));
  EXPECT_EQ(loaded[1], (kp::SectionPreset{"RACK", "New", {{"rkk_2", 0.5f}}, 49}));
}

TEST_F(LibraryFiles, DamagedFilesLoadAsEmptyLists) {
  // The brackets balance, so this is well-formed JSON, and only its nesting or its shape can get
  // it turned away.
  std::string deep = std::string(129, '[') + std::string(129, ']');
  struct Case {
    const char* what;
    std::string text;
  };
  // Each text goes into all three files, whichever list it resembles. The first two begin with a
  // complete, good record, so a loader that returned what it had read up to the damage would fail.
  // The NUL case passes its length, 6, because the string would otherwise end right after the
  // letter A.
  const Case cases[] = {
      {"one bad record", R"([["A",[],[],49],["B",[["x","1"]],[],49]])"},
      {"truncated", R"([{"section":"EQ","name":"A","values":[["x",0.5]],"ver":49},{"sec)"},
      {"NUL bytes", std::string("[\"A\0\"]", 6)},
      {"129 levels", deep},
      {"not JSON", "\xff\xfe["},
  };
  for (const auto& c : cases) {
    for (const char* file : {"artists.json", "favorites.json", "section_presets.json"}) write_file(file, c.text);
    EXPECT_TRUE(kl::load_artists().empty()) << c.what;
    EXPECT_TRUE(kl::load_favorites().empty()) << c.what;
    EXPECT_TRUE(kl::load_section_presets().empty()) << c.what;
  }
  // Over the cap: a sparse file, so the test does not write 100 MB.
  for (const char* file : {"artists.json", "favorites.json", "section_presets.json"}) {
    write_file(file, "[]");
    fs::resize_file(data_dir() / file, 100'000'000);
  }
  EXPECT_TRUE(kl::load_artists().empty());
  EXPECT_TRUE(kl::load_favorites().empty());
  EXPECT_TRUE(kl::load_section_presets().empty());
}

// One saver with what it saves and a file it must keep aside.
struct Saver {
  const char* file;
  std::function<kl::SaveResult()> save;
  std::function<bool()> reads_back;
  const char* not_this_list;  // parses as JSON but not as this list
};

// The lists are static, so the lambdas can use them without a capture and they outlive the
// returned table. "Airy Pop" appears twice to show that a save does not merge duplicates, and
// favourites are read back with an empty alias table so that no name is changed on the way in.
std::vector<Saver> savers() {
  static const std::vector<kp::Artist> artists = {artist("Alpha"), artist("bravo")};
  static const std::vector<std::string> names = {"Airy Pop", "Telephone", "Airy Pop"};
  static const std::vector<kp::SectionPreset> sections = {{"EQ", "Bright", {{"eqg_1", 0.75f}}, 49}};
  return {
      {"artists.json", [] { return kl::save_artists(artists); }, [] { return kl::load_artists() == artists; },
       R"(["Alpha"])"},
      {"favorites.json", [] { return kl::save_favorites(names); },
       [] { return kl::load_favorites(std::span<const kp::StyleAlias>{}) == names; }, R"({"a":"Airy"})"},
      {"section_presets.json", [] { return kl::save_section_presets(sections); },
       [] { return kl::load_section_presets() == sections; }, "[[]]"},
  };
}

TEST_F(LibraryFiles, SavesWriteACompactFileThatReadsBack) {
  for (const auto& s : savers()) {
    ASSERT_TRUE(s.save()) << s.file;
    EXPECT_TRUE(s.reads_back()) << s.file;
    const auto text = read_file(s.file);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find('\n'), std::string::npos) << *text;
    // A quote, colon and space is what a pretty printer puts after a key, so its absence, with no
    // newline, means compact output.
    EXPECT_EQ(text->find("\": "), std::string::npos) << *text;
  }
  EXPECT_EQ(read_file("favorites.json"), R"(["Airy Pop","Telephone","Airy Pop"])");
  EXPECT_EQ(names_in(data_dir()), (std::vector<std::string>{"artists.json", "favorites.json", "section_presets.json"}));

  // Over a good file: a new file, nothing kept aside, no temporary file left.
  for (const auto& s : savers()) {
    // A different inode shows that a new file took over the name. Whoever still has the old one
    // open goes on reading its complete contents.
    const ino_t before = inode(data_dir() / s.file);
    ASSERT_TRUE(s.save()) << s.file;
    EXPECT_NE(inode(data_dir() / s.file), before) << s.file;
  }
  EXPECT_EQ(names_in(data_dir()), (std::vector<std::string>{"artists.json", "favorites.json", "section_presets.json"}));
}

TEST_F(LibraryFiles, ASaveKeepsAnUnparsableFileAsideEachTime) {
  for (const auto& s : savers()) {
    // The first text is valid JSON of the wrong shape, the second is cut off. Each is written over
    // a good file and then saved over, so two separate files must be kept for each list.
    std::vector<std::string> olds = {s.not_this_list, "[\"cut"};
    for (const auto& old : olds) {
      write_file(s.file, old);
      ASSERT_TRUE(s.save()) << s.file;
      EXPECT_TRUE(s.reads_back()) << s.file;
    }
    std::vector<std::string> kept;
    for (const auto& name : others(s.file)) {
      // The savers share one folder, so files from earlier rounds are listed as well; the prefix
      // with its dot picks out those belonging to this list.
      if (!name.starts_with(std::string(s.file) + ".")) continue;
      EXPECT_TRUE(is_kept_aside_name(name, s.file)) << name;
      kept.push_back(read_file(name).value());
    }
    // Both sides are sorted because the kept names need not come in the order in which the texts
    // were written.
    std::sort(kept.begin(), kept.end());
    std::sort(olds.begin(), olds.end());
    EXPECT_EQ(kept, olds) << s.file;
  }
}

TEST_F(LibraryFiles, AToggleAfterAnUnreadableFavouritesFileSavesOneName) {
  write_file("favorites.json", R"({"Airy Pop":true})");
  auto favourites = kl::load_favorites();
  // The refused file looks the same as no favourites at all, so the save below would lose the old
  // contents if it did not keep them aside.
  ASSERT_TRUE(favourites.empty());
  kl::toggle_favorite(favourites, "Telephone");
  ASSERT_TRUE(kl::save_favorites(favourites));
  EXPECT_EQ(read_file("favorites.json"), R"(["Telephone"])");
  const auto kept = others("favorites.json");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(read_file(kept[0]), R"({"Airy Pop":true})");

  // Toggling a marked name takes every entry of it away.
  favourites = {"A", "Telephone", "B", "Telephone"};
  kl::toggle_favorite(favourites, "Telephone");
  EXPECT_EQ(favourites, (std::vector<std::string>{"A", "B"}));
  // Toggling compares case exactly: "a" does not remove "A" but is added at the end.
  kl::toggle_favorite(favourites, "a");
  EXPECT_EQ(favourites, (std::vector<std::string>{"A", "B", "a"}));
}

TEST_F(LibraryFiles, ASaveIntoAReadOnlyFolderReportsAndLeavesTheOldFile) {
  const std::string old = R"(["old"])";
  write_file("favorites.json", old);
  fs::permissions(dir_, fs::perms::all, fs::perm_options::add);  // "nobody" may pass through
  for (const fs::path& p : {dir_ / ".config", dir_ / ".config" / "Corvane Tide"})
    fs::permissions(p, fs::perms::others_exec, fs::perm_options::add);
  // The other user may list and enter the folder but not write. Without these bits and those on
  // the parents, the save would fail because the path is out of reach, which would prove nothing
  // about a folder that is read-only.
  fs::permissions(data_dir(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const auto failed = fails_in_read_only_folder(data_dir(), [] { return kl::save_favorites({"new"}).has_value(); });
  if (!failed) GTEST_SKIP() << "the save could not be run as another user";
  EXPECT_TRUE(*failed);
  EXPECT_EQ(read_file("favorites.json"), old);
  // A single name means that the failed save left neither a temporary file nor a kept-aside copy.
  EXPECT_EQ(names_in(data_dir()), std::vector<std::string>{"favorites.json"});
}

TEST_F(LibraryFiles, ASaveOverAFolderReportsAndLeavesIt) {
  // The folder has something in it, so it cannot simply be replaced by a file. Unlike an
  // unparsable file, it is not moved aside either: the save must fail and leave it under its name.
  fs::create_directories(data_dir() / "artists.json" / "inside");
  const auto saved = kl::save_artists({artist("A")});
  ASSERT_FALSE(saved);
  EXPECT_FALSE(saved.error().empty());
  EXPECT_TRUE(fs::is_directory(data_dir() / "artists.json" / "inside"));
  EXPECT_EQ(names_in(data_dir()), std::vector<std::string>{"artists.json"});
}

// A file a newer version wrote holds members this version skips when it reads and would drop
// when it saves. The first save over it keeps it aside byte for byte as "<file>.newer-<UTC
// time>"; the new file holds only what this version knows, so later saves keep nothing more.
TEST_F(LibraryFiles, AFileWithMembersOfANewerVersionIsKeptAsideBeforeTheFirstSave) {
  struct Case {
    const char* what;
    fs::path file;
    std::string text;
    std::function<kl::SaveResult()> save;
  };
  // An export gives a path on success; turning that into a `SaveResult` lets packs share the table
  // with the list savers.
  const auto save_pack = [] {
    const auto path = kl::export_chain_file("Mine", {{"Warm", {{"hp", 80.0f}}}}, {}, std::nullopt);
    return path ? kl::SaveResult{} : std::unexpected(path.error());
  };
  const std::string pack_head = R"({"format":"ctkavo-pack-2","name":"Mine",)";
  // The unknown member sits at a different depth from case to case: in one record beside plain
  // ones, at the top of a pack, inside a preset's data, or in an artist within a pack, where an
  // empty string still counts. The user presets are indented, so a copy that had been parsed and
  // written again would not match the original bytes.
  const Case cases[] = {
      {"artists", data_dir() / "artists.json",
       R"([{"name":"A","values":[["thr",0.5]],"scenes":[],"ver":49,"mood":"dark"},{"name":"B","values":[],"scenes":[]}])",
       [] { return kl::save_artists(kl::load_artists()); }},
      {"user presets", data_dir() / "user_presets.json",
       "[\n  {\n    \"name\": \"A\",\n    \"values\": {\"hp\": 80},\n    \"ver\": 25,\n    \"tags\": [\"x\"]\n  }\n]",
       [] { return kl::save_user_presets(kl::load_user_presets()); }},
      {"section presets", data_dir() / "section_presets.json",
       R"([["EQ","Old",[["eqg_1",0.5]],49],{"section":"EQ","name":"A","values":[],"ver":49,"by":{"me":1}}])",
       [] { return kl::save_section_presets(kl::load_section_presets()); }},
      {"pack", packs_dir() / "Mine.ctkavo",
       pack_head + R"("presets":[],"artists":[],"chains":[],"morph":null,"cover":"x.png"})", save_pack},
      {"user preset data in a pack", packs_dir() / "Mine.ctkavo",
       pack_head + R"("presets":[{"name":"A","values":{"hp":80},"mood":1}],"artists":[],"chains":[],"morph":null})",
       save_pack},
      {"artist in a pack", packs_dir() / "Mine.ctkavo",
       pack_head + R"("presets":[],"artists":[{"name":"A","values":[],"scenes":[],"ver":49,"mood":""}]})", save_pack},
  };
  for (const auto& c : cases) {
    // Three cases use the same pack name, and a file left from the case before would break the
    // count of two below.
    fs::remove_all(dir_);
    fs::create_directories(c.file.parent_path());
    std::ofstream(c.file, std::ios::binary) << c.text;
    // The second round saves over what the first wrote, which has no unknown members any more. The
    // count must stay at two; keeping aside again would make it three.
    for (int save = 0; save < 2; ++save) {
      ASSERT_TRUE(c.save()) << c.what;
      const std::string name = c.file.filename().string();
      const auto names = names_in(c.file.parent_path());
      ASSERT_EQ(names.size(), 2u) << c.what;
      EXPECT_EQ(names[0], name) << c.what;
      EXPECT_TRUE(is_kept_aside_name(names[1], name, "newer")) << c.what << ": " << names[1];
      EXPECT_EQ(kl::read_whole_file(c.file.parent_path() / names[1]).value(), c.text) << c.what;
    }
  }
}

// No HOME and no APPDATA or USERPROFILE: no folder for the user's files. Every save says so
// the way a failed write does, and nothing lands in the host's working folder.
TEST_F(LibraryFiles, WithNoUserFolderEverySaveFailsAndWritesNothing) {
  const fs::path host = dir_ / "host";
  fs::create_directories(host);
  const fs::path before = fs::current_path();
  // With the working folder inside an empty one, a save that fell back to a relative path would
  // leave its file where the last check looks.
  fs::current_path(host);
  for (const char* name : kVars) ::unsetenv(name);

  // Results are collected first and judged only after the working folder is restored. A failing
  // ASSERT returns from the test at once and would otherwise leave the process in this folder for
  // the tests that follow.
  std::vector<std::pair<std::string, kl::SaveResult>> saves;
  for (const auto& s : savers()) saves.emplace_back(s.file, s.save());
  saves.emplace_back("user_presets.json", kl::save_user_presets({{"Mine", {{"hp", 80.0f}}, 25, std::nullopt}}));
  const auto pack = kl::export_chain_file("Mine", {}, {}, std::nullopt);
  saves.emplace_back("pack", pack ? kl::SaveResult{} : std::unexpected(pack.error()));
  EXPECT_TRUE(kl::load_artists().empty());
  EXPECT_TRUE(kl::load_user_presets().empty());
  fs::current_path(before);

  for (const auto& [what, saved] : saves) {
    ASSERT_FALSE(saved) << what;
    EXPECT_EQ(kl::write_failed_text(saved.error()),
              "Couldn't write the file (HOME is not set, so there is no folder to save it in).")
        << what;
  }
  EXPECT_TRUE(fs::is_empty(host));
}

TEST_F(LibraryFiles, TwoThreadsSavingTheSameListLeaveOneWholeFile) {
  std::vector<kp::Artist> many;
  for (int i = 0; i < 2000; ++i) many.push_back(artist("Artist " + std::to_string(i)));
  // A load returns artists sorted, so the list has to be put in the same order first for the
  // comparison at the end to hold.
  kl::sort_artists(many);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t) {
    // Both threads only read `many`, and they are joined before it goes out of scope, so capturing
    // it by reference needs no lock.
    threads.emplace_back([&] {
      for (int i = 0; i < 10; ++i) EXPECT_TRUE(kl::save_artists(many));
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(kl::load_artists(), many);
  // Had one thread met a half-written file from the other, it would have been kept aside and shown
  // up here, as would a leftover temporary file.
  EXPECT_EQ(names_in(data_dir()), std::vector<std::string>{"artists.json"});
}

TEST(PackFileName, ReplacesTheNineCharactersAndControlCharacters) {
  // Each replaced character gives one dash, with no merging: the two control characters after
  // "cut" give two. Spaces, dots and accented letters stay. The name with a NUL passes its length,
  // 9, so that the text after the NUL is not lost, and ".." becomes an ordinary file name once the
  // extension is added.
  const std::pair<std::string, std::string> cases[] = {
      {"My/Chain: v2?", "My-Chain- v2-.ctkavo"}, {R"(a\b*c"d<e>f|g)", "a-b-c-d-e-f-g.ctkavo"},
      {"tab\there", "tab-here.ctkavo"},          {std::string("nul\0cut\x1f\x7f", 9), "nul-cut--.ctkavo"},
      {"Été . lead ..", "Été . lead ...ctkavo"}, {"..", "...ctkavo"},
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(kl::pack_file_name(name), want);
}

class PackExport : public kavo_test::UserFolder {};

TEST_F(PackExport, WritesAPrettyPackIntoThePacksFolder) {
  const std::vector<kp::UserPresetData> presets = {{"Warm", {{"hp", 80.0f}, {"out", -1.5f}}}};
  const auto path = kl::export_chain_file("My/Chain: v2?", presets, {}, std::nullopt);
  ASSERT_TRUE(path) << path.error();
  EXPECT_EQ(*path, (packs_dir() / "My-Chain- v2-.ctkavo").string());

  std::ifstream f(*path, std::ios::binary);
  const std::string text(std::istreambuf_iterator<char>(f), {});
  EXPECT_TRUE(text.starts_with("{\n  \"format\": \"ctkavo-pack-2\",\n")) << text;
  const auto pack = kp::deserialize_pack(text);
  ASSERT_TRUE(pack) << pack.error();
  // Only the file name has its characters replaced; the name stored inside the pack is still the
  // one given.
  EXPECT_EQ(*pack, (kp::Pack{"ctkavo-pack-2", "My/Chain: v2?", presets, {}, {}, std::nullopt}));

  // Again, as the chain bar does it: replaced, one file.
  kp::ChainPreset chain;
  chain.name = "My/Chain: v2?";
  chain.order = {2, 1, 0};
  // One side is filled and the other left at its defaults, so the round trip has to preserve both.
  const kp::ChainMorph morph{kp::ChainSide{{{"thr", 0.5f}}, {0, 1}, {}, {}, {}, {}, {}}, kp::ChainSide{}, 3};
  ASSERT_TRUE(kl::export_chain_file("My/Chain: v2?", presets, {chain}, morph));
  EXPECT_EQ(names_in(packs_dir()), std::vector<std::string>{"My-Chain- v2-.ctkavo"});
  const auto again = kp::deserialize_pack(kl::read_whole_file(*path).value());
  ASSERT_TRUE(again) << again.error();
  EXPECT_EQ(again->chains, std::vector<kp::ChainPreset>{chain});
  EXPECT_EQ(again->morph, morph);
}

TEST_F(PackExport, AFileOfTheSameNameThatIsNoPackIsKeptAside) {
  fs::create_directories(packs_dir());
  std::ofstream(packs_dir() / "Mine.ctkavo", std::ios::binary) << "not a pack";
  ASSERT_TRUE(kl::export_chain_file("Mine", {}, {}, std::nullopt));
  const auto names = names_in(packs_dir());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Mine.ctkavo");
  // Kept under the plain form of the name, without the "newer" mark, since this text is no pack at
  // all and not one with extra members.
  EXPECT_TRUE(is_kept_aside_name(names[1], "Mine.ctkavo")) << names[1];
  EXPECT_EQ(kl::read_whole_file(packs_dir() / names[1]).value(), "not a pack");
}

TEST_F(PackExport, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten) {
  // A plain file takes the name of a folder the export needs, so creating the folder fails
  // whatever rights the user has, root included.
  std::ofstream(dir_ / "Documents") << "a file where the folder should be";
  const auto path = kl::export_chain_file("Mine", {}, {}, std::nullopt);
  ASSERT_FALSE(path);
  EXPECT_FALSE(path.error().empty());
  EXPECT_EQ(kl::write_failed_text(path.error()), "Couldn't write the file (" + path.error() + ").");
  EXPECT_EQ(names_in(dir_), std::vector<std::string>{"Documents"});
  EXPECT_EQ(kl::read_whole_file(dir_ / "Documents").value(), "a file where the folder should be");
}

}  // namespace
