/*
 * Exercises the commands that work on the user's own files: paths, load, save and export. Each
 * test runs in the empty HOME set up by the fixture, hands a command its input through a callback,
 * and then checks both the printed text and what is left on disk. Refused input and failed writes
 * end with status 1, and a wrong command line with 2.
 */
#include "tools/kavo-presets/presets_cli.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/user_folder.h"

namespace kavo::tools {
namespace {

namespace fs = std::filesystem;

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

class LibraryCli : public kavo_test::UserFolder {
 protected:
  // The callback captures input by reference, so it is valid only until this function returns.
  // Commands that need no input can leave the argument out.
  static CliResult run(std::initializer_list<std::string_view> args, std::string input = {}) {
    CliResult r{0, {}, {}};
    const std::vector<std::string_view> list(args);
    r.status = run_presets_cli(list, r.out, r.err, [&] { return input; });
    return r;
  }
};

TEST_F(LibraryCli, PathsNameEachFolderAndCreateNothing) {
  const auto r = run({"paths"});
  EXPECT_EQ(r.status, 0);
  // The library's three lines come first; the update cache's line follows them.
  EXPECT_TRUE(r.out.starts_with("user_data_dir\t" + data_dir().string() + "\nuser_presets_path\t" +
                                (data_dir() / "user_presets.json").string() + "\npacks_dir\t" + packs_dir().string() +
                                "\nupdate_cache\t"))
      << r.out;
  // Looks at HOME itself, so neither the data folder nor the packs folder, nor a parent of either,
  // may have been made.
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(LibraryCli, SaveThenLoadEachList) {
  struct Case {
    std::string_view list;
    std::string input;
    std::string loaded;
  };
  // Artists go in as arrays and come back as objects, sorted by name, so A precedes b. A's values
  // are version 30 and get upgraded, rkk_1 from 0.5 to 0.4375, while b is already at 49. Favorites
  // keep their order and their duplicate "x".
  const Case cases[] = {
      {"artists", R"([["b",[],[],49],["A",[["rkk_1",0.5]],[null],30]])",
       R"([{"name":"A","values":[["rkk_1",0.4375]],"scenes":[null],"ver":49},{"name":"b","values":[],"scenes":[],"ver":49}])"
       "\n"},
      {"favorites", R"(["x","y","x"])", "[\"x\",\"y\",\"x\"]\n"},
      {"section-presets", R"([["EQ","Bright",[["eqg_1",0.75]],49]])",
       R"([{"section":"EQ","name":"Bright","values":[["eqg_1",0.75]],"ver":49}])"
       "\n"},
  };
  for (const auto& c : cases) {
    // Each case uses a different list, so its file does not exist yet; a missing file loads as an
    // empty list, not as an error.
    EXPECT_EQ(run({"load", c.list}).out, "[]\n") << c.list;
    const auto saved = run({"save", c.list}, c.input);
    EXPECT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(saved.out, "");
    const auto loaded = run({"load", c.list});
    EXPECT_EQ(loaded.status, 0);
    EXPECT_EQ(loaded.out, c.loaded);
  }
}

// Profiles a newer version saved with a "mood": loading and saving them again drops it, so
// the save keeps the old file aside as it was.
TEST_F(LibraryCli, LoadThenSaveKeepsANewerArtistsFileAside) {
  const std::string newer = R"([{"name":"A","values":[["thr",0.5]],"scenes":[],"ver":49,"mood":"dark"}])";
  write_file("artists.json", newer);
  const auto loaded = run({"load", "artists"});
  ASSERT_EQ(loaded.status, 0);
  EXPECT_EQ(loaded.out, R"([{"name":"A","values":[["thr",0.5]],"scenes":[],"ver":49}])"
                        "\n");
  const auto saved = run({"save", "artists"}, loaded.out);
  EXPECT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(read_file("artists.json"), R"([{"name":"A","values":[["thr",0.5]],"scenes":[],"ver":49}])");
  const auto kept = others("artists.json");
  // Exactly one other file also means that the save leaves no temporary file behind.
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(is_kept_aside_name(kept[0], "artists.json", "newer")) << kept[0];
  EXPECT_EQ(read_file(kept[0]), newer);
}

TEST_F(LibraryCli, RefusedInputAndFailedWritesExitWithOne) {
  const auto refused = run({"save", "favorites"}, "[1]");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("expected a string"), std::string::npos) << refused.err;
  // The input is refused before the data folder is created, so a bad save leaves the disk as it
  // was.
  EXPECT_FALSE(fs::exists(data_dir()));

  // A folder in the file's place makes the write fail whatever rights the user running the test
  // has.
  fs::create_directories(data_dir() / "artists.json");
  const auto failed = run({"save", "artists"}, "[]");
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.err.starts_with("Couldn't write the file (")) << failed.err;

  EXPECT_EQ(run({"load", "chains"}).status, 2);
  EXPECT_EQ(run({"save"}).status, 2);
}

TEST_F(LibraryCli, ExportWritesThePackAndPrintsItsPath) {
  const auto r = run({"export", "My/Chain: v2?"}, R"([["Warm",{"hp":80}]])");
  EXPECT_EQ(r.status, 0) << r.err;
  // The characters '/', ':' and '?' each turn into '-', while spaces stay, so "My/Chain: v2?"
  // becomes "My-Chain- v2-".
  const fs::path file = packs_dir() / "My-Chain- v2-.ctkavo";
  EXPECT_EQ(r.out, file.string() + "\n");
  std::ifstream f(file);
  std::string line;
  std::getline(f, line);
  std::getline(f, line);
  EXPECT_EQ(line, R"(  "format": "ctkavo-pack-2",)");

  // The export above created this folder; it has to go before a plain file can take its path and
  // block the next export.
  fs::remove_all(packs_dir());
  std::ofstream(packs_dir()) << "in the way";
  const auto failed = run({"export", "Mine"}, "[]");
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_TRUE(failed.err.starts_with("Couldn't write the file (") && failed.err.ends_with(").\n")) << failed.err;

  EXPECT_EQ(run({"export", "Mine"}, R"([{"name":"A"}])").status, 1);  // refused: no values
}

}  // namespace
}  // namespace kavo::tools
