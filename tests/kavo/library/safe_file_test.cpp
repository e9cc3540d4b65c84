/*
 * Exercises file saving and reading against a real folder. A save gets a check function that tells
 * whether the file already there is readable: a good one is replaced, an unreadable one is first
 * moved aside under a stamped name. New content goes to a temporary file beside the target and
 * then takes the target's place, so readers see the old or the new text, not a part of it. Most
 * tests therefore compare the folder's full listing as well as the content, since a stray
 * temporary would show up there.
 */
#include "kavo/library/safe_file.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/user_folder.h"

namespace kl = kavo::library;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so an empty result alone does not prove that
// the file exists.
std::string slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// The stream is a temporary, so the text is flushed and the file closed when the statement ends,
// before the next step looks at it.
void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Sorted because a directory iterator gives no fixed order; tests compare whole lists and one
// picks an entry by position.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Follows symbolic links, and gives 0 if the call fails because the struct starts zeroed.
ino_t inode(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_ino;
}

// The library lists of these tests are JSON arrays.
bool is_list(std::string_view text) { return text.starts_with('[') && text.ends_with(']'); }

class SafeWrite : public kavo_test::UserFolder {
 protected:
  fs::path file() const { return data_dir() / "favorites.json"; }
};

TEST_F(SafeWrite, FirstSaveCreatesTheFolderAndOnlyTheFile) {
  ASSERT_TRUE(kl::safe_write(file(), "[\"Init\"]", is_list));
  EXPECT_EQ(slurp(file()), "[\"Init\"]");
  EXPECT_EQ(names_in(data_dir()), std::vector<std::string>{"favorites.json"});
}

TEST_F(SafeWrite, OverAGoodFileWritesANewFileWithTheOldPermissions) {
  ASSERT_TRUE(kl::safe_write(file(), "[1]", is_list));
  ::chmod(file().c_str(), 0640);
  // A changed inode number proves that a new file took the name, as writing into the old one would
  // keep the number. The mode must then be carried over by the save, since a new file would not
  // get 0640 by itself.
  const ino_t before = inode(file());
  ASSERT_TRUE(kl::safe_write(file(), "[2]", is_list));
  EXPECT_EQ(slurp(file()), "[2]");
  EXPECT_NE(inode(file()), before);
  struct stat st {};
  ::stat(file().c_str(), &st);
  // The mask drops the file type bits and leaves the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(names_in(data_dir()), std::vector<std::string>{"favorites.json"});
}

TEST_F(SafeWrite, KeepsEachUnreadableFileAsideUnchanged) {
  fs::create_directories(data_dir());
  spit(file(), "[\"first\"");
  // Both saves may fall within the same second, so the kept copies must get different names even
  // when their stamps are equal.
  ASSERT_TRUE(kl::safe_write(file(), "[1]", is_list));
  spit(file(), "second {");
  ASSERT_TRUE(kl::safe_write(file(), "[2]", is_list));
  EXPECT_EQ(slurp(file()), "[2]");

  std::vector<std::string> contents;
  for (const auto& name : names_in(data_dir())) {
    if (name == "favorites.json") continue;
    EXPECT_TRUE(is_kept_aside_name(name, "favorites.json")) << name;
    contents.push_back(slurp(data_dir() / name));
  }
  // Sorted by content, as the order of the kept names is not part of the promise.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"[\"first\"", "second {"}));
}

TEST_F(SafeWrite, KeepAsideNeverReplacesAnEarlierCopy) {
  fs::create_directories(data_dir());
  // Takes the name that would be used in this second. If the clock moves on before the call, the
  // names differ anyway and the checks still hold.
  const std::string stamp = kl::utc_stamp(std::time(nullptr));
  const fs::path first = data_dir() / ("favorites.json.unreadable-" + stamp);
  spit(first, "earlier");
  spit(file(), "later");
  const auto aside = kl::keep_aside(file());
  ASSERT_TRUE(aside) << aside.error();
  EXPECT_NE(*aside, first);
  EXPECT_EQ(slurp(first), "earlier");
  EXPECT_EQ(slurp(*aside), "later");
  // The file is moved, not copied, which frees its name for the next save.
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(SafeWrite, WritesThroughASymbolicLink) {
  const fs::path real = dir_ / "elsewhere" / "themes.json";
  fs::create_directories(real.parent_path());
  spit(real, "[]");
  fs::create_directories(data_dir());
  fs::create_symlink(real, file());
  ASSERT_TRUE(kl::safe_write(file(), "[3]", is_list));
  // Renaming a new file onto the link's own path would replace the link and leave the real file
  // old, so the save has to work on the link's target.
  EXPECT_TRUE(fs::is_symlink(file()));
  EXPECT_EQ(slurp(real), "[3]");
  EXPECT_EQ(names_in(real.parent_path()), std::vector<std::string>{"themes.json"});
}

TEST_F(SafeWrite, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  // The target replaced by a folder.
  fs::create_directories(file() / "inside");
  const auto on_folder = kl::safe_write(file(), "[1]", is_list);
  ASSERT_FALSE(on_folder);
  EXPECT_FALSE(on_folder.error().empty());
  EXPECT_TRUE(fs::is_directory(file() / "inside"));
  EXPECT_EQ(names_in(data_dir()), std::vector<std::string>{"favorites.json"});

  // A folder in the path that is a file.
  spit(dir_ / "plain", "x");
  EXPECT_FALSE(kl::safe_write(dir_ / "plain" / "favorites.json", "[1]", is_list));
  EXPECT_EQ(slurp(dir_ / "plain"), "x");

  // A read-only folder (root writes anyway, so only as a user).
  if (::geteuid() == 0) return;
  // Creating or renaming an entry needs write permission on the folder, so the save must fail even
  // though the file itself is writable.
  const fs::path ro = dir_ / "ro";
  fs::create_directories(ro);
  spit(ro / "favorites.json", "[\"old\"]");
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(kl::safe_write(ro / "favorites.json", "[1]", is_list));
  // Given back before the test ends, because a folder without write permission cannot be emptied.
  fs::permissions(ro, fs::perms::owner_all);
  EXPECT_EQ(slurp(ro / "favorites.json"), "[\"old\"]");
  EXPECT_EQ(names_in(ro), std::vector<std::string>{"favorites.json"});
}

TEST_F(SafeWrite, TwoThreadsSavingAtOnceLeaveOneWholeFile) {
  // Different digits and lengths make a mixed or cut-off result differ from both texts.
  const std::string a = "[" + std::string(200000, '1') + "]";
  const std::string b = "[" + std::string(300000, '2') + "]";
  std::vector<std::thread> threads;
  for (const std::string* text : {&a, &b}) {
    // The pointer is captured by value because the loop variable is gone or changed by the time
    // the thread runs.
    threads.emplace_back([&, text] {
      for (int i = 0; i < 20; ++i) EXPECT_TRUE(kl::safe_write(file(), *text, is_list));
    });
  }
  for (auto& t : threads) t.join();
  const std::string got = slurp(file());
  EXPECT_TRUE(got == a || got == b);
  // A half-written target seen by the other thread would fail the list check and be moved aside,
  // so it would appear here as an extra name.
  EXPECT_EQ(names_in(data_dir()), std::vector<std::string>{"favorites.json"});
}

// A save killed mid-write leaves its temporary file beside the target. The next save of that
// file takes away the ones an earlier save of it left, once they are over a minute old (a
// younger one may belong to a save still writing in another instance), and nothing else.
TEST_F(SafeWrite, ASaveRemovesTemporariesThatKilledSavesOfTheFileLeft) {
  ASSERT_TRUE(kl::safe_write(file(), "[0]", is_list));
  // A real leftover: a save whose write runs past the file-size limit is killed by SIGXFSZ.
  const std::string big = "[" + std::string(100000, '1') + "]";
  const pid_t child = ::fork();
  // The limits and signal setting apply to the child only. The default action is restored so that
  // the signal kills it, and the core limit of 0 avoids a core file. Should the save survive,
  // _exit ends the child without running the test program's exit handlers, and the signal check in
  // the parent fails.
  if (child == 0) {
    const rlimit no_core{0, 0};
    const rlimit small{4096, 4096};
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    (void)kl::safe_write(file(), big, is_list);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  std::vector<std::string> left = names_in(data_dir());
  ASSERT_EQ(left.size(), 2u);
  // A dot sorts before "f", so the temporary comes first.
  const std::string killed = left[0];
  ASSERT_TRUE(killed.starts_with(".favorites.json.tmp-")) << killed;
  // Writing stops at the size limit, so just the first 4096 of the 100002 bytes are there.
  EXPECT_EQ(slurp(data_dir() / killed), big.substr(0, 4096));

  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(2);
  const auto put = [&](const std::string& name, bool stale) {
    spit(data_dir() / name, "x");
    // The time is set after writing, because the write itself would set it to now.
    if (stale) fs::last_write_time(data_dir() / name, old);
  };
  // Without this the leftover would be only moments old and the next save would leave it alone.
  fs::last_write_time(data_dir() / killed, old);
  put(".favorites.json.tmp-1-0-0a1b2c3d", true);
  put(".favorites.json.tmp-77-3-deadbeef", false);  // younger than a minute
  put(".artists.json.tmp-1-0-0a1b2c3d", true);      // another file's
  put(".favorites.json.tmp-notes", true);           // not a temporary's name
  // The next names are near misses: one lacks the leading dot, one has a character too many, one
  // is a folder, and one lies in a subfolder that the cleanup must not enter.
  put("favorites.json.tmp-1-0-0a1b2c3d", true);
  put(".favorites.json.tmp-1-0-0a1b2c3dx", true);
  fs::create_directories(data_dir() / ".favorites.json.tmp-2-0-0a1b2c3d");
  fs::last_write_time(data_dir() / ".favorites.json.tmp-2-0-0a1b2c3d", old);
  fs::create_directories(data_dir() / "sub");
  put("sub/.favorites.json.tmp-1-0-0a1b2c3d", true);

  ASSERT_TRUE(kl::safe_write(file(), "[2]", is_list));
  EXPECT_EQ(slurp(file()), "[2]");
  // Of all the entries only two are gone: the killed save's file and the stale
  // ".favorites.json.tmp-1-0-0a1b2c3d".
  EXPECT_EQ(names_in(data_dir()),
            (std::vector<std::string>{".artists.json.tmp-1-0-0a1b2c3d", ".favorites.json.tmp-1-0-0a1b2c3dx",
                                      ".favorites.json.tmp-2-0-0a1b2c3d", ".favorites.json.tmp-77-3-deadbeef",
                                      ".favorites.json.tmp-notes", "favorites.json", "favorites.json.tmp-1-0-0a1b2c3d",
                                      "sub"}));
  EXPECT_EQ(names_in(data_dir() / "sub"), std::vector<std::string>{".favorites.json.tmp-1-0-0a1b2c3d"});
}

TEST_F(SafeWrite, WholeFileReadsWithinTheCap) {
  fs::create_directories(data_dir());
  EXPECT_EQ(kl::read_whole_file(file()).error(), kl::ReadFailure::missing);
  EXPECT_EQ(kl::read_whole_file(data_dir()).error(), kl::ReadFailure::unreadable);
  spit(file(), std::string(100, 'x'));
  // The cap is inclusive: 100 bytes pass with a cap of 100 and are too large for 99.
  EXPECT_EQ(kl::read_whole_file(file(), 100).value(), std::string(100, 'x'));
  EXPECT_EQ(kl::read_whole_file(file(), 99).error(), kl::ReadFailure::too_large);
  // A missing parent folder counts as missing too, not as unreadable.
  EXPECT_EQ(kl::read_whole_file(data_dir() / "nope" / "x").error(), kl::ReadFailure::missing);
  // A named pipe without a writer: unreadable at once, not a wait for one.
  ASSERT_EQ(::mkfifo((data_dir() / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(kl::read_whole_file(data_dir() / "pipe").error(), kl::ReadFailure::unreadable);
}

TEST(UtcStamp, YearMonthDayDashHourMinuteSecond) {
  EXPECT_EQ(kl::utc_stamp(0), "19700101-000000");
  // 1700000000 is 19675 whole days plus 80000 seconds, which is 22:13:20 in UTC whatever the local
  // time zone.
  EXPECT_EQ(kl::utc_stamp(1700000000), "20231114-221320");
}

}  // namespace
