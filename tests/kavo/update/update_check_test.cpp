/*
 * Tests the update check without a network: the cache record's text forms, version order, folder
 * choice, text cleaning, the daily check and the address settings. The check takes its fetcher and
 * clock as callables, so a test sets `body` and `now`, calls check() and then looks at the
 * recorded addresses and the cache file. The fixtures build on UpdateFolder, which puts the
 * environment back after each test. Steps within a test build on one another: a cache written by
 * one check decides whether the next one fetches and which notice is shown.
 */
#include "kavo/update/update_cache.h"
#include "kavo/update/update_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/kavo/update/update_folder.h"

namespace ku = kavo::update;

namespace {

// ---- the record ------------------------------------------------------------------------

TEST(UpdateCacheRecord, ReadsBothFormsAndRefusesByName) {
  struct Case {
    std::string text;
    std::optional<ku::UpdateCache> want;  // none: refused
    std::string message;                  // part of the refusal
  };
  // The object form takes its members in any order, skips unknown ones and may leave out
  // "dismissed". The array form goes by position and needs 3 or 4 elements: [9,"2","x"] gives
  // checked_at 9, latest "2", note "x" and an empty dismissed. A missing, negative, repeated or
  // mistyped member is refused, and so is text after the record.
  const std::vector<Case> cases = {
      {R"({"checked_at":5,"latest":"0.58.0","note":"n","dismissed":"0.57.9"})",
       ku::UpdateCache{5, "0.58.0", "n", "0.57.9"}, ""},
      {R"({"latest":"1","note":"","checked_at":7})", ku::UpdateCache{7, "1", "", ""}, ""},
      {R"({"checked_at":1,"latest":"1","note":"","extra":[1,{"x":2}]})", ku::UpdateCache{1, "1", "", ""}, ""},
      {R"([9,"2","x"])", ku::UpdateCache{9, "2", "x", ""}, ""},
      {"  [9,\"2\",\"x\",\"2\"]\n", ku::UpdateCache{9, "2", "x", "2"}, ""},
      {R"([9,"2"])", std::nullopt, "struct UpdateCache with 4 elements"},
      {R"([9,"2","x","y","z"])", std::nullopt, "struct UpdateCache with 4 elements"},
      {R"({"latest":"1","note":""})", std::nullopt, "struct UpdateCache"},
      {R"({"checked_at":-1,"latest":"1","note":""})", std::nullopt, "struct UpdateCache"},
      {R"({"checked_at":1,"checked_at":2,"latest":"1","note":""})", std::nullopt, "struct UpdateCache"},
      {R"({"checked_at":1,"latest":2,"note":""})", std::nullopt, "struct UpdateCache"},
      {R"({"checked_at":1,"latest":"1","note":""} x)", std::nullopt, "struct UpdateCache"},
      {"5", std::nullopt, "struct UpdateCache"},
      {"", std::nullopt, "struct UpdateCache"},
  };
  for (const auto& c : cases) {
    const auto got = ku::load_update_cache(c.text);
    if (c.want) {
      // ASSERT rather than EXPECT, because the next line dereferences the result.
      ASSERT_TRUE(got.has_value()) << c.text << ": " << got.error();
      EXPECT_EQ(*got, *c.want) << c.text;
    } else {
      ASSERT_FALSE(got.has_value()) << c.text;
      EXPECT_NE(got.error().find(c.message), std::string::npos) << c.text << ": " << got.error();
    }
  }
  // Pins the written form to the byte: member order, no blanks, quotes escaped, and "dismissed"
  // present even when empty. The tests of the check compare whole files with this writer's output.
  EXPECT_EQ(ku::update_cache_text({12, "0.58.0", "Fa\"st", ""}),
            R"({"checked_at":12,"latest":"0.58.0","note":"Fa\"st","dismissed":""})");
}

// ---- versions --------------------------------------------------------------------------

TEST(UpdateVersions, ComparedPieceByPiece) {
  const std::vector<std::pair<std::string, bool>> newer_than_running = {
      {"0.57.0.1", true}, {"0.57", false},         {"0.58", true},         {"a0.58", true},  {"0.58-beta", false},
      {" 0 . 58 ", true}, {"0.57.0", false},       {"+0.+58", true},       {"1", true},      {"", false},
      {"0.56.99", false}, {"4294967296.0", false}, {"0.4294967295", true}, {"0.-58", false},
  };
  for (const auto& [v, newer] : newer_than_running) EXPECT_EQ(ku::version_newer(v, "0.57.0"), newer) << v;
  EXPECT_EQ(ku::version_parts("a0.58"), (std::vector<std::uint32_t>{0, 58}));
  EXPECT_EQ(ku::version_parts("0.58-beta"), (std::vector<std::uint32_t>{0, 0}));
  // Empty text gives one zero piece, not an empty list.
  EXPECT_EQ(ku::version_parts(""), (std::vector<std::uint32_t>{0}));
}

// ---- folders ---------------------------------------------------------------------------

class VendorFolders : public kavo_test::UpdateFolder {};

TEST_F(VendorFolders, FollowTheVariablesThatHoldUtf8) {
  const std::string tmp = std::filesystem::temp_directory_path().string();
  // The bytes FF and FE never occur in UTF-8, so a variable holding this value is passed over as
  // if it were unset.
  const std::string bad = "/\xff\xfe";
  struct Case {
    const char* appdata;
    const char* local;
    const char* home;
    std::vector<std::string> want;
  };
  // The folders come in a fixed order: APPDATA, LOCALAPPDATA, HOME. The temporary folder appears
  // only when none of the three gives one.
  const std::vector<Case> cases = {
      {"/a",
       "/l",
       "/h",
       {"/a/Corvane Tide Kavo", "/l/Corvane Tide Kavo", "/h/Library/Application Support/Corvane Tide Kavo"}},
      {"/a", nullptr, nullptr, {"/a/Corvane Tide Kavo"}},
      {nullptr, "/l", nullptr, {"/l/Corvane Tide Kavo"}},
      {nullptr, nullptr, "/h", {"/h/Library/Application Support/Corvane Tide Kavo"}},
      {nullptr, nullptr, nullptr, {(std::filesystem::path(tmp) / "Corvane Tide Kavo").string()}},
      {bad.c_str(), nullptr, "/h", {"/h/Library/Application Support/Corvane Tide Kavo"}},
      {bad.c_str(), bad.c_str(), bad.c_str(), {(std::filesystem::path(tmp) / "Corvane Tide Kavo").string()}},
  };
  // Each round sets or unsets all three variables, so nothing is left over from the case before.
  for (const auto& c : cases) {
    set_env("APPDATA", c.appdata);
    set_env("LOCALAPPDATA", c.local);
    set_env("HOME", c.home);
    EXPECT_EQ(ku::vendor_data_dir(), c.want) << (c.appdata ? c.appdata : "-") << (c.home ? c.home : "-");
  }
  // LOCALAPPDATA and HOME still hold the bad bytes of the last case, so APPDATA is the only usable
  // base. Its trailing slash must not be doubled in the path.
  set_env("APPDATA", "/a/");
  EXPECT_EQ(ku::update_cache_path("ctkavo"), "/a/Corvane Tide Kavo/updates-ctkavo.json");
}

// An empty variable counts as unset: taken as a base, it put the cache at the root of the
// disk. Every combination of set, empty and unset (nullptr) of the three.
TEST_F(VendorFolders, EmptyVariablesCountAsUnset) {
  const std::string tmp = (std::filesystem::temp_directory_path() / "Corvane Tide Kavo").string();
  const std::string kA = "/a/Corvane Tide Kavo", kL = "/l/Corvane Tide Kavo",
                    kH = "/h/Library/Application Support/Corvane Tide Kavo";
  struct Case {
    const char* appdata;
    const char* local;
    const char* home;
    std::vector<std::string> want;
  };
  // Three states for three variables make 27 rows, listed like a counter with HOME changing
  // fastest, so that a missing row is easy to spot.
  const std::vector<Case> cases = {
      {nullptr, nullptr, nullptr, {tmp}}, {nullptr, nullptr, "", {tmp}}, {nullptr, nullptr, "/h", {kH}},
      {nullptr, "", nullptr, {tmp}},      {nullptr, "", "", {tmp}},      {nullptr, "", "/h", {kH}},
      {nullptr, "/l", nullptr, {kL}},     {nullptr, "/l", "", {kL}},     {nullptr, "/l", "/h", {kL, kH}},
      {"", nullptr, nullptr, {tmp}},      {"", nullptr, "", {tmp}},      {"", nullptr, "/h", {kH}},
      {"", "", nullptr, {tmp}},           {"", "", "", {tmp}},           {"", "", "/h", {kH}},
      {"", "/l", nullptr, {kL}},          {"", "/l", "", {kL}},          {"", "/l", "/h", {kL, kH}},
      {"/a", nullptr, nullptr, {kA}},     {"/a", nullptr, "", {kA}},     {"/a", nullptr, "/h", {kA, kH}},
      {"/a", "", nullptr, {kA}},          {"/a", "", "", {kA}},          {"/a", "", "/h", {kA, kH}},
      {"/a", "/l", nullptr, {kA, kL}},    {"/a", "/l", "", {kA, kL}},    {"/a", "/l", "/h", {kA, kL, kH}},
  };
  // Tells unset from empty in a failure message. The null test comes first because both reading *v
  // and streaming a null pointer would be undefined.
  const auto shown = [](const char* v) { return v == nullptr ? "(unset)" : *v == '\0' ? "(empty)" : v; };
  for (const auto& c : cases) {
    set_env("APPDATA", c.appdata);
    set_env("LOCALAPPDATA", c.local);
    set_env("HOME", c.home);
    EXPECT_EQ(ku::vendor_data_dir(), c.want) << shown(c.appdata) << " " << shown(c.local) << " " << shown(c.home);
  }
}

// ---- texts -----------------------------------------------------------------------------

TEST(UpdateTexts, NoticeInBothForms) {
  // A note follows the version after a colon, and a separator sets off the last sentence. Without
  // a note the version ends its own sentence, so no stray colon or separator is left.
  EXPECT_EQ(ku::update_notice_text({"0.58.0", "Faster tuning"}),
            "CT KAVO 0.58.0 is available: Faster tuning  \u00B7  Click here to get it from My purchases.");
  EXPECT_EQ(ku::update_notice_text({"0.58.0", ""}),
            "CT KAVO 0.58.0 is available. Click here to get it from My purchases.");
  EXPECT_EQ(ku::kHideLabel, "HIDE");
  // Braces are text, never a format.
  EXPECT_EQ(ku::update_notice_text({"{}", "{0} {:>99}"}),
            "CT KAVO {} is available: {0} {:>99}  \u00B7  Click here to get it from My purchases.");
}

TEST(UpdateTexts, NetworkTextsBecomeOneShortPrintableLine) {
  // Mixes escape sequences, direction marks, line breaks, a tab and a byte that is not UTF-8, then
  // adds enough letters to run past the length limit.
  const std::string hostile =
      "\x1b[31mRed\x1b[0m \u202Eevil\u202C\nline\ttwo \xff end \u2066x\u2069\u200F\u0085y " + std::string(500, 'z');
  const std::string clean = ku::clean_update_text(hostile, ku::kMaxNoteChars);
  // Only the escape character itself goes, so "[31m" stays as plain text. Direction marks vanish
  // without a blank, the line break, the tab and U+0085 become blanks, and the bad byte becomes
  // U+FFFD.
  const std::string head = "[31mRed[0m evil line two \uFFFD end x y ";
  ASSERT_EQ(clean.substr(0, head.size()), head);
  // The limit counts characters, not bytes. U+FFFD is one character in three bytes, so the head is
  // 35 characters but 37 bytes: substr needs the bytes, the limit of 200 leaves 165 letters.
  EXPECT_EQ(clean.substr(head.size()), std::string(200 - 35, 'z'));  // the head is 35 characters
  // Without the cast, the bytes of U+FFFD would be negative where char is signed and would fail
  // the comparison.
  for (const char c : clean) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  // The notice is given the raw text here, so it has to do its own cleaning.
  EXPECT_EQ(ku::update_notice_text({"1.0", hostile}).find('\n'), std::string::npos);

  EXPECT_EQ(ku::clean_update_text("  a \r\n\t b  ", 200), "a b");
  EXPECT_EQ(ku::clean_update_text("\u00E9\u00E9\u00E9", 2), "\u00E9\u00E9");  // cut between characters
  // The cut after three characters leaves "ab ", and the blank is then trimmed.
  EXPECT_EQ(ku::clean_update_text("ab cd", 3), "ab");                         // no space left at the end
  EXPECT_EQ(ku::clean_update_text(std::string(40, '9'), ku::kMaxVersionChars), std::string(32, '9'));
  // Two bytes of a three-byte sequence give a single replacement character, not one for each byte.
  EXPECT_EQ(ku::clean_update_text("\xe2\x82", 200), "\uFFFD");  // a cut-off sequence
}

// ---- the check -------------------------------------------------------------------------

constexpr std::int64_t kNow = 1'800'000'000;
// In seconds, like the clock and checked_at.
constexpr std::int64_t kDay = 86400;
constexpr const char* kUrl = "https://updates.invalid/version.json";
// Holds a second product with a higher version, so a check that read the wrong member would show.
constexpr const char* kDoc = R"({"ctkavo":{"version":"0.58.0","note":"Faster tuning"},"other":{"version":"9"}})";

// Runs the check with a recorded fetch and a clock the test sets. Nothing is sent: the reply is
// whatever `body` holds at that moment.
class UpdateCheck : public kavo_test::UpdateFolder {
 protected:
  // The callables read `body` and `now` when they are called, so a test changes these between
  // checks. `urls` keeps growing over all checks of a test until the test clears it.
  void check(const char* url = kUrl) {
    ku::update_check(
        "ctkavo", ku::update_cache_path("ctkavo"), url,
        [this](const std::string& u) {
          urls.push_back(u);
          return body;
        },
        [this] { return now; });
  }
  // Builds the expected file text with the program's own writer. `at` must not be negative, as the
  // cast would turn it into a huge unsigned number.
  std::string cache_of(std::int64_t at, const std::string& latest, const std::string& note,
                       const std::string& dismissed = "") const {
    return ku::update_cache_text({static_cast<std::uint64_t>(at), latest, note, dismissed});
  }

  // None stands for a failed request, which differs from an empty reply.
  std::optional<std::string> body = std::string(kDoc);
  std::int64_t now = kNow;
  std::vector<std::string> urls;
};

TEST_F(UpdateCheck, WithoutCacheFetchesOnceAndWritesTheCache) {
  check();
  EXPECT_EQ(urls, std::vector<std::string>{kUrl});
  // Spelled out instead of built with cache_of, so the form on disk is checked on its own.
  EXPECT_EQ(read_cache(), R"({"checked_at":1800000000,"latest":"0.58.0","note":"Faster tuning","dismissed":""})");
  // The fixture and the program work out this path separately. If they differed, read_cache and
  // write_cache would use another file than the check.
  EXPECT_EQ(ku::update_cache_path("ctkavo"), cache_file().string());
  ASSERT_TRUE(std::filesystem::exists(cache_file()));
  // A default-made directory iterator is the end, so the distance is the number of entries.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(vendor_dir()), {}), 1);  // no temporary left
}

TEST_F(UpdateCheck, AtMostOnceADay) {
  struct Case {
    std::int64_t checked_at;
    std::int64_t clock;
    bool fetch;
  };
  // The limit is exact: an age of 86399 seconds does not fetch, 86400 does. A time in the future
  // is not treated as damage; the next fetch comes a full day after it. With 0 stored and a clock
  // of -1 the age is -1, so nothing is due.
  const std::vector<Case> cases = {
      {kNow - 3600, kNow, false},  // an hour old
      {kNow - kDay + 1, kNow, false},
      {kNow - kDay, kNow, true},
      {kNow + 1000, kNow, false},  // in the future
      {kNow + 1000, kNow + 1000 + kDay - 1, false},
      {kNow + 1000, kNow + 1000 + kDay, true},
      {0, -1, false},  // a clock before 1970
  };
  for (const auto& c : cases) {
    // Written anew each round, because a fetch replaces both the time and the texts.
    write_cache(cache_of(c.checked_at, "0.57.5", "old"));
    urls.clear();
    now = c.clock;
    check();
    EXPECT_EQ(urls.size(), c.fetch ? 1u : 0u) << c.checked_at << " " << c.clock;
    EXPECT_EQ(read_cache(),
              c.fetch ? cache_of(c.clock, "0.58.0", "Faster tuning") : cache_of(c.checked_at, "0.57.5", "old"));
  }
}

TEST_F(UpdateCheck, FailuresWriteNothing) {
  // Two days old, so a request is due and only the bad reply can keep the file as it is.
  const std::string old = cache_of(kNow - 2 * kDay, "0.57.5", "old", "0.57.5");
  for (const std::optional<std::string>& reply : std::vector<std::optional<std::string>>{
           std::nullopt /* error status, no connection, time-out */, "<html>", "{\"ctkavo\":", ""}) {
    // First without any folder: a failed check must not even create it. Then with an old cache,
    // which must stay the same to the byte, so its time does not move and the next check is due
    // again.
    std::filesystem::remove_all(vendor_dir());
    body = reply;
    check();
    EXPECT_FALSE(std::filesystem::exists(vendor_dir())) << reply.value_or("(failure)");
    write_cache(old);
    check();
    EXPECT_EQ(read_cache(), old) << reply.value_or("(failure)");
  }
}

TEST_F(UpdateCheck, OnlyHttpsAddressesAreFetched) {
  // The scheme must match in lower case from the very first character: capitals and a leading
  // blank are both refused.
  for (const char* url :
       {"http://updates.invalid/v.json", "HTTPS://x/v.json", "file:///etc/passwd", "", " https://x"}) {
    check(url);
    EXPECT_TRUE(urls.empty()) << url;
  }
  EXPECT_FALSE(std::filesystem::exists(vendor_dir()));
}

TEST_F(UpdateCheck, DocumentShapesGiveEmptyTexts) {
  // Any well-formed document counts as an answer, even an array. A member of the wrong type gives
  // an empty text without spoiling its neighbour: the number 0.58 is dropped while the note "n"
  // stays.
  const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> cases = {
      {R"({"other":{"version":"1.0"}})", {"", ""}},
      {R"({"ctkavo":"1.0"})", {"", ""}},
      {R"([1,2])", {"", ""}},
      {R"({"ctkavo":{"version":0.58,"note":"n"}})", {"", "n"}},
      {R"({"ctkavo":{"version":"0.58.0","note":null}})", {"0.58.0", ""}},
      {R"({"ctkavo":{"version":" 0.58.0\n","note":"a\u202Eb\u0007c"}})", {"0.58.0", "abc"}},
  };
  for (const auto& [doc, texts] : cases) {
    // The clock stands still in this loop, so a cache left from the round before would suppress
    // the fetch.
    std::filesystem::remove_all(vendor_dir());
    body = doc;
    check();
    EXPECT_EQ(read_cache(), cache_of(kNow, texts.first, texts.second)) << doc;
  }
  // A document without the product's member still counts as a check: no notice, and no
  // request for a day.
  body = R"({"other":{}})";
  std::filesystem::remove_all(vendor_dir());
  check();
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), std::nullopt);
  urls.clear();
  // One second short of a day, the last moment at which no request may go out.
  now = kNow + kDay - 1;
  check();
  EXPECT_TRUE(urls.empty());
}

TEST_F(UpdateCheck, NoticeHideAndANewerVersion) {
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), std::nullopt);  // no cache
  check();
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), (ku::PendingUpdate{"0.58.0", "Faster tuning"}));
  // The same version is not newer, so the notice ends once the update is installed.
  EXPECT_EQ(ku::pending_update("ctkavo", "0.58.0"), std::nullopt);
  ku::dismiss_update("ctkavo");
  // Hiding copies "latest" into "dismissed" and leaves the time alone, so it does not put off the
  // next check.
  EXPECT_EQ(read_cache(), cache_of(kNow, "0.58.0", "Faster tuning", "0.58.0"));
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), std::nullopt);

  body = R"({"ctkavo":{"version":"0.59.0","note":""}})";
  now = kNow + kDay;
  check();
  EXPECT_EQ(read_cache(), cache_of(kNow + kDay, "0.59.0", "", "0.58.0"));  // "dismissed" survives
  // The hidden version is 0.58.0 and the cache now holds 0.59.0, so the notice returns: hiding
  // covers one version, not all later ones.
  const auto back = ku::pending_update("ctkavo", "0.57.0");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(ku::update_notice_text(*back), "CT KAVO 0.59.0 is available. Click here to get it from My purchases.");
}

TEST_F(UpdateCheck, DamagedCaches) {
  // Without "dismissed" it reads; without "checked_at" it is refused, so no notice, and the
  // next check starts from an empty cache.
  write_cache(R"({"checked_at":1,"latest":"0.58.0","note":"n"})");
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), (ku::PendingUpdate{"0.58.0", "n"}));
  write_cache(R"({"latest":"0.58.0","note":"n","dismissed":""})");
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), std::nullopt);

  // Hiding with an unreadable cache writes nothing.
  for (const std::string damaged : {R"({"latest":"0.58.0","note":"n"})", "{", "\xff\xfe"}) {
    // The three texts fail in different ways: a missing member, broken JSON, and bytes that are
    // not UTF-8.
    write_cache(damaged);
    ku::dismiss_update("ctkavo");
    EXPECT_EQ(read_cache(), damaged);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(vendor_dir()), {}), 1);
  }
  // The check replaces it, nothing kept aside: "dismissed" was all it held of the user's.
  check();
  // Hiding made no request, and an unreadable cache counts as no cache, so this check fetches at
  // once.
  EXPECT_EQ(urls.size(), 1u);
  EXPECT_EQ(read_cache(), cache_of(kNow, "0.58.0", "Faster tuning"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(vendor_dir()), {}), 1);

  // A cache someone edited is cleaned again on its way to the screen.
  write_cache(cache_of(1, "0.58.0\u202E", "bad\nnote\x1b[2J"));
  // Written straight to the file, these texts skipped the cleaning a fetched document gets. The
  // direction mark goes, the line break becomes a blank, and the escape leaves "[2J" behind.
  const auto pending = ku::pending_update("ctkavo", "0.57.0");
  ASSERT_TRUE(pending.has_value());
  EXPECT_EQ(ku::update_notice_text(*pending),
            "CT KAVO 0.58.0 is available: bad note[2J  \u00B7  Click here to get it from My purchases.");
}

// ---- addresses -------------------------------------------------------------------------

class UpdateAddresses : public kavo_test::UpdateFolder {};

TEST_F(UpdateAddresses, SettingsEnvironmentAndHttpsOnly) {
  // The fixture has unset CTKAVO_UPDATE_URL, so the built-in addresses apply.
  EXPECT_EQ(ku::update_url(), std::string(ku::kDefaultUpdateUrl));
  EXPECT_EQ(ku::update_page_url(), std::string(ku::kDefaultUpdatePageUrl));
  write_file("settings.json",
             R"({"update_page_url":"https://shop.invalid/p","update_url":"https://a.invalid/v.json"})");
  EXPECT_EQ(ku::update_url(), "https://a.invalid/v.json");
  EXPECT_EQ(ku::update_page_url(), "https://shop.invalid/p");
  // The variable goes before the settings file.
  set_env("CTKAVO_UPDATE_URL", "https://env.invalid/v.json");
  EXPECT_EQ(ku::update_url(), "https://env.invalid/v.json");
  // Set but empty means no address at all, with no step back to the settings. Only unsetting the
  // variable brings those into play again.
  set_env("CTKAVO_UPDATE_URL", "");
  EXPECT_EQ(ku::update_url(), std::nullopt);
  set_env("CTKAVO_UPDATE_URL", nullptr);
  // An address with another scheme gives none instead of the default.
  write_file("settings.json", R"({"update_page_url":"file:///etc/passwd","update_url":"http://a.invalid/v.json"})");
  EXPECT_EQ(ku::update_url(), std::nullopt);
  EXPECT_EQ(ku::update_page_url(), std::nullopt);
  // A value that is no text counts as absent, so here the defaults do return.
  write_file("settings.json", R"({"update_page_url":7,"update_url":null})");
  EXPECT_EQ(ku::update_url(), std::string(ku::kDefaultUpdateUrl));
  EXPECT_EQ(ku::update_page_url(), std::string(ku::kDefaultUpdatePageUrl));
}

}  // namespace
