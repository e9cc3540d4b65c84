/*
 * Covers the saved microphone choice, first as text and then as a small file in the user data
 * folder. A choice is three numbers: a generic number, a named microphone's number, and a third
 * that goes with the named one. Parsing and writing the text are tested without touching the disk;
 * the fixture tests then save, load and remove the file, and check that a failed save leaves what
 * was there.
 */
#include "kavo/library/my_mic.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/user_folder.h"

namespace kl = kavo::library;

namespace {

TEST(ParseMyMic, TextsThatAreAndAreNotASavedMic) {
  struct Case {
    const char* text;
    std::optional<kl::MicChoice> want;
  };
  // Twenty nines do not fit in 64 bits and must be refused, not wrapped. The prefix is
  // case-sensitive, and blanks around the third part are allowed.
  for (const Case& c :
       {Case{"generic:7", kl::MicChoice{7, 0, 0}}, Case{"generic:0", kl::MicChoice{0, 0, 0}},
        Case{"generic:", std::nullopt}, Case{"generic:-1", std::nullopt}, Case{"generic:3x", std::nullopt},
        Case{"Generic:3", std::nullopt}, Case{"generic:99999999999999999999", std::nullopt}, Case{"", std::nullopt},
        Case{"mic:no bar", std::nullopt}, Case{"mic:Nobody|Nothing", std::nullopt},
        Case{"mic:Advanced Audio|CM47| 2 ", kl::MicChoice{0, 2, 2}}})
    EXPECT_EQ(kl::parse_my_mic(c.text), c.want) << c.text;
}

TEST(ParseMyMic, SavedTextReadsBack) {
  // This holds for third numbers the microphone has; one out of range is written as 0 and so reads
  // back differently.
  for (const kl::MicChoice c : {kl::MicChoice{5, 0, 0}, kl::MicChoice{0, 1, 0}, kl::MicChoice{0, 2, 2},
                                kl::MicChoice{0, 8, 1}, kl::MicChoice{0, 939, 0}})
    EXPECT_EQ(kl::parse_my_mic(kl::my_mic_text(c)), c) << kl::my_mic_text(c);
}

using MyMic = kavo_test::UserFolder;

TEST_F(MyMic, LivesInTheUserDataFolder) {
  EXPECT_EQ(kl::my_mic_path(), (dir_ / ".config/Corvane Tide/CT KAVO/my_mic.txt").string());
  // Trailing blanks are otherwise accepted, so only the length can make this text fail.
  save_mic("generic:3" + std::string(70000, ' '));  // one short line; a long file is not ours
  EXPECT_FALSE(kl::load_my_mic());
  ::setenv("APPDATA", (dir_ / "appdata").c_str(), 1);
  EXPECT_EQ(kl::my_mic_path(), (dir_ / "appdata/Corvane Tide/CT KAVO/my_mic.txt").string());
}

TEST_F(MyMic, Reads) {
  struct Case {
    const char* text;
    std::optional<kl::MicChoice> want;
  };
  // The lookup counts from zero and a choice counts from one, because 0 in the second place means
  // no named microphone.
  const std::uint64_t sm7b = *kavo::params::mic_data::find_mic("Shure", "SM7B") + 1;
  // Maker and model match in any case but are not trimmed, so "Shure " fails. A missing third part
  // reads as 0, an empty one is refused, and an unknown one such as 7 falls back to 0. Generic
  // numbers stop at 7.
  for (const Case& c :
       {Case{"  generic:+3 \n", kl::MicChoice{3, 0, 0}}, Case{"generic:8", std::nullopt},
        Case{"mic:Shure|SM7B", kl::MicChoice{0, sm7b, 0}}, Case{"mic:shure|sm7b|0", kl::MicChoice{0, sm7b, 0}},
        Case{"mic:Shure|SM7B|", std::nullopt}, Case{"mic:Shure |SM7B|0", std::nullopt},
        Case{"mic:Advanced Audio|CM47|2", kl::MicChoice{0, 2, 2}},
        Case{"mic:Advanced Audio|CM47|7", kl::MicChoice{0, 2, 0}}, Case{"generic:\xff", std::nullopt},
        Case{"hello", std::nullopt}}) {
    save_mic(c.text);
    EXPECT_EQ(kl::load_my_mic(), c.want) << c.text;
  }
  std::filesystem::remove(data_dir() / "my_mic.txt");
  EXPECT_FALSE(kl::load_my_mic());
}

TEST_F(MyMic, SavesAndRemoves) {
  ASSERT_TRUE(kl::save_my_mic(kl::MicChoice{3, 0, 0}));
  EXPECT_EQ(read_file("my_mic.txt"), "generic:3");
  ASSERT_TRUE(kl::save_my_mic(kl::MicChoice{0, 2, 2}));
  EXPECT_EQ(read_file("my_mic.txt"), "mic:Advanced Audio|CM47|2");
  // CM47 has no choice 5, so 0 is written and the load below returns that instead of what was
  // passed in.
  ASSERT_TRUE(kl::save_my_mic(kl::MicChoice{0, 2, 5}));
  EXPECT_EQ(read_file("my_mic.txt"), "mic:Advanced Audio|CM47|0");
  EXPECT_EQ(kl::load_my_mic(), (kl::MicChoice{0, 2, 0}));
  ASSERT_TRUE(kl::save_my_mic(std::nullopt));
  EXPECT_FALSE(read_file("my_mic.txt"));
  EXPECT_TRUE(kl::save_my_mic(std::nullopt));  // nothing to remove is fine
}

TEST_F(MyMic, FailedSaveReportsAndKeepsWhatWasThere) {
  // The user data folder's parent is a plain file: the folder cannot be made.
  std::filesystem::create_directories(dir_ / ".config");
  { std::ofstream(dir_ / ".config" / "Corvane Tide") << "x"; }
  const auto r = kl::save_my_mic(kl::MicChoice{0, 1, 0});
  ASSERT_FALSE(r);
  EXPECT_FALSE(r.error().empty());
  // The plain file has to go before the data folder can be created for the second half.
  std::filesystem::remove(dir_ / ".config" / "Corvane Tide");

  // The file's place is taken by a folder: the save fails and the folder stays as it was.
  std::filesystem::create_directories(data_dir() / "my_mic.txt" / "inside");
  // The folder "inside" makes the blocking folder non-empty, so neither a rename over it nor a
  // simple remove could clear it.
  EXPECT_FALSE(kl::save_my_mic(kl::MicChoice{2, 0, 0}));
  EXPECT_TRUE(std::filesystem::is_directory(data_dir() / "my_mic.txt" / "inside"));
  EXPECT_FALSE(kl::load_my_mic());
}

TEST_F(MyMic, UnreadableFileIsKeptAside) {
  save_mic("something else");
  ASSERT_TRUE(kl::save_my_mic(kl::MicChoice{1, 0, 0}));
  EXPECT_EQ(read_file("my_mic.txt"), "generic:1");
  // The old text is moved to another name before the new file takes its place, so exactly one
  // extra file must appear.
  const auto rest = others("my_mic.txt");
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_TRUE(is_kept_aside_name(rest[0], "my_mic.txt"));
}

}  // namespace
