/*
 * Tests the platform layer: user folders, named threads, the clock, opening things outside the
 * program, and the file chooser. Other programs are replaced by small shell scripts on a changed
 * PATH that record their arguments, and the portal by a thread on a private D-Bus daemon. EnvGuard
 * holds the environment changes of each test and undoes them at its end. The chooser tests
 * together show the order of choice: the environment variable, the portal, zenity, then kdialog.
 * The environment belongs to the whole process, so these tests must not run side by side within
 * one.
 */
#include "platform/clock.h"
#include "platform/file_chooser.h"
#include "platform/folders.h"
#include "platform/open_external.h"
#include "platform/portal_chooser.h"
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

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#ifdef CT_HAVE_DBUS
#include <dbus/dbus.h>
#endif

// POSIX leaves this declaration to the program. It hands the current environment to posix_spawn.
extern char** environ;

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  // Null unsets the variable. Every call saves the value it replaces, as a copy, because the
  // pointer from getenv may not outlive the next change.
  void set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvGuard() {
    // Newest first, so a variable set twice ends with its first saved value: after "/tmp/xdg-data"
    // and "relative/ignored" the former is put back, then the value from before the test.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  // In order of the changes, with one entry for each call of set, not for each name. None means
  // the variable was unset.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Folders, UserDataFollowsXdgThenHome) {
  EnvGuard env;
  env.set("XDG_DATA_HOME", "/tmp/xdg-data");
  EXPECT_EQ(ctplatform::user_data_folder(), "/tmp/xdg-data");
  // A relative path is passed over, and the folder then comes from HOME.
  env.set("XDG_DATA_HOME", "relative/ignored");
  env.set("HOME", "/home/someone");
  EXPECT_EQ(ctplatform::user_data_folder(), "/home/someone/.local/share");
  // No home: no folder at all, rather than the working folder (often the root of the disk).
  for (const char* xdg : {static_cast<const char*>(nullptr), ""}) {
    // The cast gives both list elements one type; a bare nullptr next to "" would not compile.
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
    // The file holds shell-like lines. $HOME has to be replaced by the home folder, and the
    // comment and the other entry skipped.
    f << "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  }
  EXPECT_EQ(ctplatform::documents_folder(), dir / "Dokumente");
  // Without the file the answer falls back to "Documents" below the home folder.
  std::filesystem::remove(dir / "config" / "user-dirs.dirs");
  EXPECT_EQ(ctplatform::documents_folder(), dir / "Documents");
  env.set("XDG_DOCUMENTS_DIR", "/srv/docs");
  EXPECT_EQ(ctplatform::documents_folder(), "/srv/docs");
  // All three sources are empty now, and the answer is an empty path rather than one relative to
  // the working folder.
  env.set("XDG_DOCUMENTS_DIR", "");
  env.set("XDG_CONFIG_HOME", "");
  env.set("HOME", "");
  EXPECT_EQ(ctplatform::documents_folder(), "");
  std::filesystem::remove_all(dir);
}

TEST(Threads, RunsWithNameAndLargeStack) {
  std::string name;
  bool deep_ok = false;
  // The call returns only after the thread has ended, so the lambda may capture locals by
  // reference and the results can be read without a lock.
  ASSERT_TRUE(ctplatform::run_on_thread_and_join("ctkavo-params", 64u << 20, [&] {
    char buf[32] = {};
    // Linux keeps at most 15 characters of a thread name; this one has 13 and comes back whole.
    pthread_getname_np(pthread_self(), buf, sizeof buf);
    name = buf;
    // Needs far more than the usual 8 MiB default stack.
    volatile char big[32u << 20];
    // Writing both ends of the 32 MiB array makes the thread reach that far down its 64 MiB stack.
    // volatile keeps the writes from being removed.
    big[0] = 1;
    big[sizeof(big) - 1] = 1;
    deep_ok = big[0] == 1;
  }));
  EXPECT_EQ(name, "ctkavo-params");
  EXPECT_TRUE(deep_ok);
  // An exception that left a thread's function would end the process, so it has to be caught on
  // the thread and reported as false.
  EXPECT_FALSE(ctplatform::run_on_thread_and_join("thrower", 0, [] { throw std::runtime_error("x"); }));
  // An impossible stack size cannot start a thread.
  EXPECT_FALSE(ctplatform::run_on_thread_and_join("huge", static_cast<std::size_t>(-1) / 2, [] {}));
}

TEST(Clock, IsMonotonic) {
  const auto a = ctplatform::monotonic_ns();
  const auto b = ctplatform::monotonic_ns();
  // Two readings may fall on the same tick, so equal values are allowed.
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
    // The script appends, so both calls below end up in one file. Each argument takes a line of
    // its own, and an argument split in two would show as an extra line.
    f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << record.string() << "'; done\n";
  }
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  env.set("PATH", (dir.string() + ":/usr/bin:/bin").c_str());
  // Blanks, a semicolon and two kinds of command substitution: a shell would split the text and
  // create /tmp/ct-pwned.
  const std::string tricky = "/tmp/a b; touch /tmp/ct-pwned $(id) `id`";
  // The waiting form is used so that the record is complete before it is read.
  ASSERT_TRUE(ctplatform::open_external_and_wait(tricky));
  ASSERT_TRUE(ctplatform::open_external_and_wait("-rf"));
  std::ifstream in(record);
  std::string l1, l2, extra;
  std::getline(in, l1);
  std::getline(in, l2);
  EXPECT_EQ(l1, tricky);
  // A target with a leading dash gets "./" in front, or the opener would take it for an option.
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
    // The process number keeps test processes that run at the same time apart. Leftovers of an
    // earlier process with the same number are removed first.
    dir = std::filesystem::temp_directory_path() / ("ct-chooser-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // This variable would answer before any chooser is asked.
    env.set("CTKAVO_REF_WAV", nullptr);
    env.set("DBUS_SESSION_BUS_ADDRESS", nullptr);
    // The scripts still run, because they name /bin/sh by its full path and use only what a usual
    // shell has built in.
    env.set("PATH", dir.c_str());
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // `answer` becomes the format of the script's printf, so "\\377" turns into the byte FF. It must
  // therefore hold no percent sign and no single quote. Calling this again for a name replaces the
  // script but keeps its recorded arguments.
  void program(const std::string& name, const std::string& answer, int status) {
    std::ofstream f(dir / name);
    f << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << (dir / (name + ".args")).string()
      << "'; done\nprintf '" << answer << "'\nexit " << status << "\n";
    // Closed before use: the text must have reached the file, and Linux refuses to run a file that
    // is still open for writing.
    f.close();
    std::filesystem::permissions(dir / name, std::filesystem::perms::owner_all);
  }
  // A program that never ran has no file, which gives an empty list. Tests use this to show that
  // it was not asked.
  std::vector<std::string> args_of(const std::string& name) {
    std::ifstream in(dir / (name + ".args"));
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

  // Restores the environment when the fixture is destroyed, which is after TearDown.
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
  // A final line break is removed, blanks inside the path stay. Status 1 means cancelled, and so
  // does status 0 without a path. Another status fails with its number in the text, and a path
  // that is not UTF-8 fails even at status 0.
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
  // All five runs appended to this file, so the first three lines belong to the first run.
  const auto args = args_of("zenity");
  ASSERT_GE(args.size(), 3u);
  EXPECT_EQ(args[0], "--file-selection");
  EXPECT_EQ(args[1], "--title");
  // Quotes and the backslash are dropped from the title; the two blanks in a row are those that
  // stood around the backslash.
  EXPECT_EQ(args[2], "Choose a reference vocal  (WAV)");
}

TEST_F(StandInChoosers, KdialogWithoutZenityThenNothing) {
  using Kind = ctplatform::ChooserResult::Kind;
  // This answer has no final line break, and its last character must not be lost.
  program("kdialog", "/tmp/ref.wav", 0);
  auto r = ctplatform::choose_wav_file("Choose a reference vocal (WAV)");
  EXPECT_EQ(r.kind, Kind::chosen);
  EXPECT_EQ(r.path, "/tmp/ref.wav");
  EXPECT_EQ(args_of("kdialog").at(1), "Choose a reference vocal (WAV)");
  // With no program left the result is no_chooser, which a caller can tell from a cancelled
  // choice.
  std::filesystem::remove(dir / "kdialog");
  EXPECT_EQ(ctplatform::choose_wav_file("x").kind, Kind::no_chooser);
}

TEST_F(StandInChoosers, TheEnvironmentVariableWinsEvenEmpty) {
  program("zenity", "/tmp/other.wav", 0);
  // Even an empty value counts as chosen, with an empty path. Only an unset variable lets a
  // chooser be asked.
  for (const char* v : {"/tmp/take.final.wav", ""}) {
    env.set("CTKAVO_REF_WAV", v);
    const auto r = ctplatform::choose_wav_file("x");
    EXPECT_EQ(r.kind, ctplatform::ChooserResult::Kind::chosen);
    EXPECT_EQ(r.path, v);
  }
  EXPECT_TRUE(args_of("zenity").empty());
}

TEST(PortalChooser, FileAddressesBecomePaths) {
  EXPECT_EQ(ctplatform::file_uri_path("file:///tmp/my%20takes/lead.wav"), "/tmp/my takes/lead.wav");
  // The host "localhost" means this machine, like an empty host. Another host name gives no path.
  EXPECT_EQ(ctplatform::file_uri_path("file://localhost/a.wav"), "/a.wav");
  // An incomplete escape is kept as it stands.
  EXPECT_EQ(ctplatform::file_uri_path("file:///odd%2"), "/odd%2");
  EXPECT_FALSE(ctplatform::file_uri_path("file://server/a.wav"));
  EXPECT_FALSE(ctplatform::file_uri_path("https://example.org/a.wav"));
}

#ifdef CT_HAVE_DBUS

// A private session bus (its own dbus-daemon) and, when asked, a stand-in portal on it that
// answers every OpenFile with one Response.
class PrivateBus : public StandInChoosers {
 protected:
  void SetUp() override {
    // Must come first: it unsets the bus address that is set at the end of this method.
    StandInChoosers::SetUp();
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // --nofork keeps the daemon in the process that was started, so daemon_ is the one to end. It
    // prints its address to standard output, which is the pipe.
    std::vector<std::string> args{"dbus-daemon", "--session", "--nofork", "--print-address"};
    std::vector<char*> raw;
    // These pointers lead into the strings of `args`, which must stay unchanged until the program
    // has started. The list ends with a null.
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    const int rc = posix_spawn(&daemon_, "/usr/bin/dbus-daemon", &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
      ::close(out[0]);
      GTEST_SKIP() << "no dbus-daemon";
    }
    // Read byte by byte up to the line break. If the daemon ends early, the read ends too, but
    // only because this process has closed its own writing end.
    std::string address;
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') address += c;
    ::close(out[0]);
    ASSERT_FALSE(address.empty());
    env.set("DBUS_SESSION_BUS_ADDRESS", address.c_str());
  }
  void TearDown() override {
    // The portal thread goes first, while its bus still exists. Destroying a thread that was not
    // joined would end the process.
    if (portal_.joinable()) portal_.join();
    // The test for a positive number matters: kill with 0 would signal the whole process group,
    // this test included.
    if (daemon_ > 0) {
      ::kill(daemon_, SIGTERM);
      ::waitpid(daemon_, nullptr, 0);
    }
    StandInChoosers::TearDown();
  }

  // Serves one OpenFile: replies with the request's path, then sends Response(code, uris).
  void serve_portal(std::uint32_t code, std::string uri) {
    DBusError err;
    dbus_error_init(&err);
    // A private connection, so that it is not shared with other users of libdbus in this process.
    DBusConnection* c = dbus_connection_open_private(std::getenv("DBUS_SESSION_BUS_ADDRESS"), &err);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(dbus_bus_register(c, &err));
    // The name is taken before the thread starts, so the chooser finds a portal as soon as this
    // method returns. Without queueing, a name already taken fails at once.
    ASSERT_EQ(dbus_bus_request_name(c, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE, &err),
              DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER);
    // `code` and `uri` are captured by value because this method returns while the thread still
    // runs.
    portal_ = std::thread([this, c, code, uri = std::move(uri)] {
      const char* path = "/org/freedesktop/portal/desktop/request/1_2/ctkavo_ref";
      bool done = false;
      // Waits up to five seconds at a time. A timeout still returns true and the loop goes on;
      // only a lost connection or a served request ends it.
      while (!done && dbus_connection_read_write(c, 5000)) {
        while (DBusMessage* m = dbus_connection_pop_message(c)) {
          if (dbus_message_is_method_call(m, "org.freedesktop.portal.FileChooser", "OpenFile")) {
            const char* parent = nullptr;
            const char* title = nullptr;
            DBusMessageIter it;
            dbus_message_iter_init(m, &it);
            dbus_message_iter_get_basic(&it, &parent);
            dbus_message_iter_next(&it);
            dbus_message_iter_get_basic(&it, &title);
            // Copied before the message is released. The test reads it only after joining the
            // thread.
            seen_title = title;
            DBusMessage* reply = dbus_message_new_method_return(m);
            dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID);
            // The reply goes out before the signal, so the caller has the request's path when the
            // Response for that path arrives.
            dbus_connection_send(c, reply, nullptr);
            dbus_message_unref(reply);
            DBusMessage* sig = dbus_message_new_signal(path, "org.freedesktop.portal.Request", "Response");
            DBusMessageIter a, dict, entry, var, list;
            dbus_message_iter_init_append(sig, &a);
            // The body is the code, then a dictionary from text to variant. "uris" holds a list of
            // texts, here with one entry.
            dbus_message_iter_append_basic(&a, DBUS_TYPE_UINT32, &code);
            dbus_message_iter_open_container(&a, DBUS_TYPE_ARRAY, "{sv}", &dict);
            const char* key = "uris";
            const char* u = uri.c_str();
            dbus_message_iter_open_container(&dict, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
            dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &var);
            dbus_message_iter_open_container(&var, DBUS_TYPE_ARRAY, "s", &list);
            dbus_message_iter_append_basic(&list, DBUS_TYPE_STRING, &u);
            // Containers close from the inside out, in the reverse order of opening.
            dbus_message_iter_close_container(&var, &list);
            dbus_message_iter_close_container(&entry, &var);
            dbus_message_iter_close_container(&dict, &entry);
            dbus_message_iter_close_container(&a, &dict);
            dbus_connection_send(c, sig, nullptr);
            // Sending only queues the messages; the flush writes them out before the connection is
            // closed.
            dbus_connection_flush(c);
            dbus_message_unref(sig);
            done = true;
          }
          dbus_message_unref(m);
        }
      }
      // A private connection has to be closed before its last reference is given up.
      dbus_connection_close(c);
      dbus_connection_unref(c);
    });
  }

  // 0 means that no daemon was started.
  pid_t daemon_ = 0;
  std::thread portal_;
  std::string seen_title;
};

TEST_F(PrivateBus, ThePortalAnswersFirst) {
  using Kind = ctplatform::ChooserResult::Kind;
  // Present only to show that it stays unasked: a portal that cancels or fails ends the choice,
  // with no second question from a program.
  program("zenity", "/tmp/not-asked.wav", 0);
  struct Case {
    std::uint32_t code;
    Kind kind;
    std::string path_or_error;
  };
  for (const Case& c : {Case{0, Kind::chosen, "/tmp/my ref.wav"}, Case{1, Kind::cancelled, ""},
                        Case{2, Kind::failed, "the portal ended the request (2)"}}) {
    SCOPED_TRACE(c.code);
    serve_portal(c.code, "file:///tmp/my%20ref.wav");
    const auto r = ctplatform::choose_wav_file("Choose a \"reference\" vocal (WAV)");
    // Joined in every round: seen_title is complete only then, and assigning a new thread to
    // portal_ while it is joinable would end the process.
    portal_.join();
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(c.kind == Kind::chosen ? r.path.string() : r.error, c.path_or_error);
    EXPECT_EQ(seen_title, "Choose a reference vocal (WAV)");
  }
  EXPECT_TRUE(args_of("zenity").empty());
}

TEST_F(PrivateBus, WithoutAPortalTheProgramsAreAsked) {
  // The bus runs but nobody owns the portal's name, so the chooser has to move on to the programs.
  program("zenity", "/tmp/from zenity.wav", 0);
  const auto r = ctplatform::choose_wav_file("x");
  EXPECT_EQ(r.kind, ctplatform::ChooserResult::Kind::chosen);
  EXPECT_EQ(r.path, "/tmp/from zenity.wav");
}

#endif

}  // namespace
