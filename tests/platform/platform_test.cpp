#include "platform/clock.h"
#include "platform/file_chooser.h"
#include "platform/folders.h"
#include "platform/open_external.h"
#include "platform/threads.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvGuard() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Folders, UserDataFollowsXdgThenHome) {
  EnvGuard env;
  env.set("XDG_DATA_HOME", "/tmp/xdg-data");
  EXPECT_EQ(ctplatform::user_data_folder(), "/tmp/xdg-data");
  env.set("XDG_DATA_HOME", "relative/ignored");
  env.set("HOME", "/home/someone");
  EXPECT_EQ(ctplatform::user_data_folder(), "/home/someone/.local/share");
  // No home: no folder at all, rather than the working folder (often the root of the disk).
  for (const char* xdg : {static_cast<const char*>(nullptr), ""}) {
    for (const char* home : {static_cast<const char*>(nullptr), ""}) {
      env.set("XDG_DATA_HOME", xdg);
      env.set("HOME", home);
      EXPECT_EQ(ctplatform::user_data_folder(), "");
      EXPECT_EQ(ctplatform::home_folder(), "");
    }
  }
}

TEST(Folders, DocumentsFromUserDirsFileOrHome) {
  EnvGuard env;
  const auto dir = std::filesystem::temp_directory_path() / "ct-platform-test";
  std::filesystem::create_directories(dir / "config");
  env.set("HOME", dir.c_str());
  env.set("XDG_DOCUMENTS_DIR", nullptr);
  env.set("XDG_CONFIG_HOME", (dir / "config").c_str());
  {
    std::ofstream f(dir / "config" / "user-dirs.dirs");
    f << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  }
  EXPECT_EQ(ctplatform::documents_folder(), dir / "Dokumente");
  std::filesystem::remove(dir / "config" / "user-dirs.dirs");
  EXPECT_EQ(ctplatform::documents_folder(), dir / "Documents");
  env.set("XDG_DOCUMENTS_DIR", "/srv/docs");
  EXPECT_EQ(ctplatform::documents_folder(), "/srv/docs");
  env.set("XDG_DOCUMENTS_DIR", "");
  env.set("XDG_CONFIG_HOME", "");
  env.set("HOME", "");
  EXPECT_EQ(ctplatform::documents_folder(), "");
  std::filesystem::remove_all(dir);
}

TEST(Threads, RunsWithNameAndLargeStack) {
  std::string name;
  bool deep_ok = false;
  ASSERT_TRUE(ctplatform::run_on_thread_and_join("ctkavo-params", 64u << 20, [&] {
    char buf[32] = {};
    pthread_getname_np(pthread_self(), buf, sizeof buf);
    name = buf;
    // Needs far more than the usual 8 MiB default stack.
    volatile char big[32u << 20];
    big[0] = 1;
    big[sizeof(big) - 1] = 1;
    deep_ok = big[0] == 1;
  }));
  EXPECT_EQ(name, "ctkavo-params");
  EXPECT_TRUE(deep_ok);
  EXPECT_FALSE(ctplatform::run_on_thread_and_join("thrower", 0, [] { throw std::runtime_error("x"); }));
  // An impossible stack size cannot start a thread.
  EXPECT_FALSE(ctplatform::run_on_thread_and_join("huge", static_cast<std::size_t>(-1) / 2, [] {}));
}

TEST(Clock, IsMonotonic) {
  const auto a = ctplatform::monotonic_ns();
  const auto b = ctplatform::monotonic_ns();
  EXPECT_LE(a, b);
  EXPECT_GE(ctplatform::seconds_since(ctplatform::now()), 0.0);
}

TEST(OpenExternal, RefusesEmptyTargets) { EXPECT_FALSE(ctplatform::open_external("")); }

TEST(OpenExternal, PassesTheTargetAsOneArgumentWithoutAShell) {
  EnvGuard env;
  const auto dir = std::filesystem::temp_directory_path() / "ct-open-test";
  std::filesystem::create_directories(dir);
  const auto record = dir / "args.txt";
  {
    // A stand-in opener that records its arguments, one per line.
    std::ofstream f(dir / "xdg-open");
    f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string() << "'; done\n";
  }
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  env.set("PATH", (dir.string() + ":/usr/bin:/bin").c_str());
  const std::string tricky = "/tmp/a b; touch /tmp/ct-pwned $(id) `id`";
  ASSERT_TRUE(ctplatform::open_external_and_wait(tricky));
  ASSERT_TRUE(ctplatform::open_external_and_wait("-rf"));
  std::ifstream in(record);
  std::string l1, l2, extra;
  std::getline(in, l1);
  std::getline(in, l2);
  EXPECT_EQ(l1, tricky);
  EXPECT_EQ(l2, "./-rf");
  EXPECT_FALSE(std::getline(in, extra));
  EXPECT_FALSE(std::filesystem::exists("/tmp/ct-pwned"));
  env.set("PATH", dir.c_str());
  std::filesystem::remove(dir / "xdg-open");
  EXPECT_FALSE(ctplatform::open_external("https://example.org"));  // no opener installed
  std::filesystem::remove_all(dir);
}

// A folder of stand-in chooser programs on PATH (and nothing else), each recording its
// arguments one per line and answering with a fixed output and exit status.
class StandInChoosers : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("ct-chooser-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    env.set("CTKAVO_REF_WAV", nullptr);
    env.set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    env.set("PATH", dir.c_str());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  void program(const std::string& name, const std::string& answer, int status) {
    std::ofstream f(dir / name);
    f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << (dir / (name + ".args")).string()
      << "'; done\nprintf '" << answer << "'\nexit " << status << "\n";
    f.close();
    std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all);
  }
  std::vector<std::string> args_of(const std::string& name) {
    std::ifstream in(dir / (name + ".args"));
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

  EnvGuard env;
  std::filesystem::path dir;
};

TEST_F(StandInChoosers, ZenityAnswersAreReadWhole) {
  using Kind = ctplatform::ChooserResult::Kind;
  struct Case {
    std::string answer;
    int status;
    Kind kind;
    std::string path_or_error;
  };
  const Case cases[] = {
      {"/tmp/my takes/lead vocal.wav\n", 0, Kind::chosen, "/tmp/my takes/lead vocal.wav"},
      {"", 1, Kind::cancelled, ""},
      {"", 0, Kind::cancelled, ""},
      {"oops", 255, Kind::failed, "exit status 255"},
      {"\\377\\376.wav", 0, Kind::failed, "its answer was not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    program("zenity", c.answer, c.status);
    const auto r = ctplatform::choose_wav_file("Choose a \"reference\" vocal \\ (WAV)");
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(c.kind == Kind::chosen ? r.path.string() : r.error, c.path_or_error);
  }
  const auto args = args_of("zenity");
  ASSERT_GE(args.size(), 3u);
  EXPECT_EQ(args[0], "--file-selection");
  EXPECT_EQ(args[1], "--title");
  EXPECT_EQ(args[2], "Choose a reference vocal  (WAV)");
}

TEST_F(StandInChoosers, KdialogWithoutZenityThenNothing) {
  using Kind = ctplatform::ChooserResult::Kind;
  program("kdialog", "/tmp/ref.wav", 0);
  auto r = ctplatform::choose_wav_file("Choose a reference vocal (WAV)");
  EXPECT_EQ(r.kind, Kind::chosen);
  EXPECT_EQ(r.path, "/tmp/ref.wav");
  EXPECT_EQ(args_of("kdialog").at(1), "Choose a reference vocal (WAV)");
  std::filesystem::remove(dir / "kdialog");
  EXPECT_EQ(ctplatform::choose_wav_file("x").kind, Kind::no_chooser);
}

TEST_F(StandInChoosers, TheEnvironmentVariableWinsEvenEmpty) {
  program("zenity", "/tmp/other.wav", 0);
  for (const char* v : {"/tmp/take.final.wav", ""}) {
    env.set("CTKAVO_REF_WAV", v);
    const auto r = ctplatform::choose_wav_file("x");
    EXPECT_EQ(r.kind, ctplatform::ChooserResult::Kind::chosen);
    EXPECT_EQ(r.path, v);
  }
  EXPECT_TRUE(args_of("zenity").empty());
}

}  // namespace
