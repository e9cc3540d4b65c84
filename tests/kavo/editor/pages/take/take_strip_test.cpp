// The TAKE strip's rules on a real parameter set and shared record: what OUT and AT choose, the
// content hash and when an export stays fresh, the take folder and its numbered files, the
// play ranges, the melody export and the export worker, then the render and its preview
// through the plug-in core.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <shared_mutex>
#include <span>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_data.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_state.h"
#include "kavo/editor/pages/take/sip_hash.h"
#include "kavo/editor/pages/take/take_export.h"
#include "kavo/editor/pages/take/take_rules.h"
#include "kavo/editor/pages/take/take_state.h"
#include "kavo/take/take_files.h"
#include "tests/kavo/core/core_harness.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/alloc_counter.h"
#include "tests/support/page_canvas.h"
#include "ui/headless.h"
#include "kavo/editor/pages/take/take_page.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_page.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_rules.h"

namespace kavo::editor {
namespace {

namespace fs = std::filesystem;
constexpr auto kRelaxed = std::memory_order_relaxed;
using Pairs = std::vector<std::tuple<std::uint32_t, float>>;

// Reads the whole file as raw bytes. A file that can't be opened gives an empty string, so callers
// check the size or the start of the text before they index into it.
std::string file_text(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// HOME at a fresh folder and USERPROFILE unset for the test's life; both put back after.
class HomeFolder {
 public:
  HomeFolder() {
    // The process id keeps parallel test runs apart and the counter keeps fixtures within one
    // process apart, so two tests don't share a take folder or its numbering.
    root_ = fs::temp_directory_path() / fmt::format("ct-take-{}-{}", ::getpid(), counter()++);
    fs::create_directories(root_);
    // Both values must be saved before the setenv and unsetenv calls below, or the destructor
    // would put back the test's own values.
    save("HOME", home_);
    save("USERPROFILE", profile_);
    ::setenv("HOME", root_.c_str(), 1);
    ::unsetenv("USERPROFILE");
  }
  ~HomeFolder() {
    put_back("HOME", home_);
    put_back("USERPROFILE", profile_);
    // The error_code overload keeps a failed clean-up from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  const fs::path& root() const { return root_; }
  // The folder the code under test is expected to pick under HOME. This builds the path and
  // creates nothing, so tests can check whether the folder was made.
  fs::path takes() const { return root_ / "CT KAVO" / "Pitch Edit"; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  // Leaves the optional empty when the variable is unset, which lets put_back tell "unset" from
  // "set to nothing". The value is copied because later setenv calls may invalidate the pointer
  // getenv returned.
  static void save(const char* name, std::optional<std::string>& into) {
    if (const char* v = std::getenv(name)) into = v;
  }
  static void put_back(const char* name, const std::optional<std::string>& v) {
    if (v) {
      ::setenv(name, v->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  fs::path root_;
  std::optional<std::string> home_, profile_;
};

// The worker started in place, or held until the test runs it.
struct HeldLauncher {
  // Jobs handed over by start_take_render, in the order they were started, waiting for run_all or
  // the destructor.
  std::vector<std::unique_ptr<TakeRenderJob>> jobs;
  HeldLauncher() {
    // The launcher captures this object, so a HeldLauncher must stay where it was built, and its
    // destructor has to take the launcher away again.
    set_take_render_launcher([this](std::unique_ptr<TakeRenderJob> j) { jobs.push_back(std::move(j)); });
  }
  // A job never run still counts as a running export: it is cancelled and run out.
  ~HeldLauncher() {
    for (auto& j : jobs) {
      // The flag is set before the worker runs, so the leftover job ends as a cancelled render and
      // still gives its running mark back.
      j->shared->analysis->take_render.cancel.store(1);
      take_render_thread(std::move(j));
    }
    // Cleared last, because the installed function would otherwise push into a destroyed vector.
    set_take_render_launcher({});
  }
  // Runs the jobs on the calling thread, so the file, the export record and the published take can
  // be checked as soon as this returns.
  void run_all() {
    for (auto& j : jobs) take_render_thread(std::move(j));
    // The pointers were moved out and are null now. Without the clear, a second run_all or the
    // destructor would work on null jobs.
    jobs.clear();
  }
};

// Opens a real editor instance under a temporary home and gives the tests short ways to set
// fields, fake a captured take and fake an export. The helpers write the same shared record that
// the rules read, so no audio has to be run.
class TakeStrip : public ::testing::Test {
 protected:
  void SetUp() override { st = inst.open(); }
  analysis::SharedAnalysis& a() { return *inst.shared->analysis; }
  // The page's own state object, so what a test sets or reads here is what the strip itself works
  // with.
  TakeStripState& ts() { return page_state<TakeStripState>(*st); }
  void set_out(std::uint64_t v) {
    // A fatal assertion inside a helper leaves the helper, not the test; a failed edit is still
    // reported, but the test body carries on.
    ASSERT_TRUE(st->edit_field<std::uint64_t>("pe-out", [v](std::uint64_t& m) { m = v; }));
  }
  void set_at(std::uint8_t v) {
    ASSERT_TRUE(st->edit_field<std::uint8_t>("pe-capture-at", [v](std::uint8_t& m) { m = v; }));
  }
  // A sung take of `seconds` at 48 kHz and 120 BPM starting at 1 s: a quiet sine and its pitch.
  void capture(double seconds, std::uint8_t point = kAtInput) {
    // One second in is beat 2 at 120 BPM, which is pitch slot 32 at 16 slots per beat. A take of
    // 0.5 s therefore fills slots 32 to 47, and the edits the tests make at slot 40 fall inside
    // it.
    const auto start = std::uint64_t{48000};
    const auto n = static_cast<std::uint64_t>(seconds * 48000.0);
    // Rate and tempo go in first: they are the scale by which samples turn into slots and beats,
    // and they match the constants used below.
    a().take_rate.store(48000.0f);
    a().take_tempo.store(120.0f);
    for (std::uint64_t i = 0; i < n; ++i) {
      const float v =
          0.2f * static_cast<float>(std::sin(2.0 * 3.141592653589793 * 220.0 * static_cast<double>(i) / 48000.0));
      analysis::take_store_frame(a(), start + i, v, v);
    }
    // The pitch is stored directly instead of being detected: 57 is the MIDI number of A3, the 220
    // Hz of the sine above. The end slot is left out, so 2 s gives slots 32 to 95.
    for (std::uint32_t s = pitch_slot_of(start, 48000.0f, 120.0f); s < pitch_slot_of(start + n, 48000.0f, 120.0f); ++s)
      a().take_pitch[s].store(57.0f);
    a().capture_point.store(point);
  }
  void knob(const char* id, double plain) {
    ctclap::Param& p = inst.param(id);
    p.set_plain(plain);
  }
  void mark_fresh() {
    // The export record is guarded by this mutex, as a render worker may write it too.
    std::lock_guard lock(ts().take_export->mutex);
    ts().take_export->path = "/nowhere/take.wav";
    // Recording the hash of the present content makes the export count as fresh without a render.
    // Call this after the edits a test wants covered, since a later change to the content makes it
    // stale again.
    ts().take_export->hash = take_content_hash(*st);
  }
  void put_rendered(std::uint64_t frames) {
    auto t = std::make_shared<core::RenderedTake>();
    // Samples are interleaved left and right, hence two floats for each frame.
    t->samples.assign(2 * frames, 0.5f);
    inst.shared->published.rendered_take.set(std::move(t));
  }

  // Declared first so that HOME points at the test folder before the instance is built, and is put
  // back after the state and the instance are gone.
  HomeFolder home;
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st;
};

// ---- SipHash ----

TEST(SipHash, MatchesThePublishedVectors) {
  // Key 00..0f, message 00..(n-1). SipHash-2-4: the paper's worked example; SipHash-1-3: the
  // vectors the Rust standard library tests its SipHasher13 with.
  struct Case {
    std::size_t n;
    bool one_three;
    std::uint64_t want;
  };
  // The lengths sit around the 8-byte word SipHash works in: empty, one byte, one short of a word,
  // a full word, and one short of two and of eight words. These are where the padding and the
  // length byte of the last word can go wrong.
  const Case cases[] = {
      {15, false, 0xa129ca6149be45e5ULL}, {0, false, 0x726fdb47dd0e0e31ULL}, {0, true, 0xabac0158050fc4dcULL},
      {1, true, 0xc9f49bf37d57ca93ULL},   {7, true, 0xd3927d989bb11140ULL},  {8, true, 0x369095118d299a8eULL},
      {15, true, 0xd320d86d2a519956ULL},  {63, true, 0x9d199062b7bbb3a8ULL},
  };
  // The key bytes 00 to 0f read as two little-endian words, so byte 00 is the lowest byte of k0
  // and byte 08 the lowest of k1.
  const std::uint64_t k0 = 0x0706050403020100ULL, k1 = 0x0f0e0d0c0b0a0908ULL;
  std::vector<std::uint8_t> msg(64);
  for (std::size_t i = 0; i < msg.size(); ++i) msg[i] = static_cast<std::uint8_t>(i);
  // Each message is hashed twice, in one write and byte by byte. Both must give the same value,
  // because the result may depend on the bytes but not on how the calls split them.
  for (const Case& c : cases) {
    const std::span<const std::uint8_t> m(msg.data(), c.n);
    std::uint64_t whole = 0, bytewise = 0;
    if (c.one_three) {
      SipHash13 a(k0, k1), b(k0, k1);
      a.write(m);
      for (std::uint8_t x : m) b.write_u8(x);
      whole = a.finish();
      bytewise = b.finish();
    } else {
      SipHash24 a(k0, k1), b(k0, k1);
      a.write(m);
      for (std::uint8_t x : m) b.write_u8(x);
      whole = a.finish();
      bytewise = b.finish();
    }
    EXPECT_EQ(whole, c.want) << c.n << (c.one_three ? " 1-3" : " 2-4");
    EXPECT_EQ(bytewise, c.want) << c.n;
  }
}

// ---- Output ----

TEST_F(TakeStrip, OutputChoiceKeepsTheLowFourteenBits) {
  struct Case {
    std::uint64_t stored;
    TakeOutKind kind;
    std::uint64_t mask;
    const char* caption;
  };
  // Stored bits above the low fourteen are dropped before the kind is chosen: 0x4010 becomes 0x10,
  // and 0xC000 becomes 0 and so reads as VOCAL ONLY. 0x1000 alone is a custom choice with no
  // section name to show, hence the caption that ends after the colon.
  const Case cases[] = {
      {0, TakeOutKind::vocal_only, 0, "OUT: VOCAL ONLY"},
      {0x3FFF, TakeOutKind::full_chain, 0x3FFF, "OUT: FULL CHAIN"},
      {0x10, TakeOutKind::custom, 0x10, "OUT: TONE"},
      {0x4000 | 0x10, TakeOutKind::custom, 0x10, "OUT: TONE"},
      {0xC000, TakeOutKind::vocal_only, 0, "OUT: VOCAL ONLY"},
      {0x2FFF, TakeOutKind::custom, 0x2FFF, "OUT: 13 SECTIONS"},
      {0x1000, TakeOutKind::custom, 0x1000, "OUT: "},
  };
  for (const Case& c : cases) {
    set_out(c.stored);
    const TakeOutput out = take_output_sections(*st);
    EXPECT_EQ(out.kind, c.kind) << c.stored;
    EXPECT_EQ(out.mask, c.mask) << c.stored;
    EXPECT_EQ(out_caption(out), c.caption) << c.stored;
  }
  // Ticking every row from VOCAL ONLY is a selection of thirteen, not FULL CHAIN; unticking
  // them all after FULL CHAIN leaves the pitch edits' bit.
  std::uint64_t m = 0;
  // A tick flips its row's bit, so flipping every row once from 0 adds up the bits the menu can
  // reach. The sum is 0x2FFF, which lacks 0x1000.
  for (const OutputPage& p : output_pages()) m ^= p.bit;
  EXPECT_EQ(m, 0x2FFFu);
  EXPECT_EQ(kOutAll ^ m, 0x1000u);
  // The names come out with 0x800 before 0x10, so their order in the text is not the order of the
  // bits.
  EXPECT_EQ(output_sections_text(0x10 | 0x800), "HARMONY + TONE");
  EXPECT_EQ(out_help(output_choice(0x810)),
            "What PLAY and the WAV contain: your edited vocal through HARMONY + TONE. Click to tick the sections you "
            "want (VOCAL ONLY = just your edited vocal, FULL CHAIN = everything you hear).");
}

TEST_F(TakeStrip, CapturePointFollowsTheSectionsBeforeTune) {
  // In the standard order TUNE is section 3, and sections 0, 1 and 2 stand before it.
  EXPECT_EQ(sections_before_tune(*st), (std::vector<std::uint8_t>{0, 1, 2}));
  set_at(1);
  EXPECT_EQ(at_caption(effective_capture_point(*st)), "AT: AFTER EQ");
  // A stored point that no longer comes before TUNE reads as INPUT and stays stored.
  set_at(4);
  EXPECT_EQ(at_caption(effective_capture_point(*st)), "AT: INPUT");
  // The fallback is applied on reading and doesn't write the field, so a chain order that puts
  // section 4 before TUNE could make the stored choice count again.
  EXPECT_EQ(st->read_field<std::uint8_t>("pe-capture-at"), std::uint8_t{4});
  // With TUNE first there is nothing before it: only INPUT is offered.
  set_chain_order(*st, {3, 0, 1, 2, 12, 4, 13, 5, 6, 7, 8, 9, 10});
  EXPECT_TRUE(sections_before_tune(*st).empty());
  set_at(1);
  // The same stored 1 that read as AFTER EQ above now reads as INPUT, because EQ follows TUNE in
  // this order.
  EXPECT_EQ(effective_capture_point(*st), kAtInput);
  // A take captured after EQ holds CLEANUP and EQ of the standard order; one at INPUT none.
  EXPECT_EQ(sections_in_take(dsp::kStandardChainOrder, 1), 0x3u);
  EXPECT_EQ(sections_in_take(dsp::kStandardChainOrder, kAtInput), 0u);
  // A poisoned or wrong-shaped field reads as its default.
  st->field("pe-out")->edit([](std::string&) { throw std::runtime_error("poison"); });
  // The throwing edit doesn't reach the test; it leaves the field marked as poisoned, which is the
  // state the reads below have to cope with.
  ASSERT_TRUE(st->field("pe-out")->poisoned());
  // Quoted text where a number is expected: the field isn't poisoned, but its value can't be read
  // as a section.
  st->field("pe-capture-at")->edit([](std::string& t) { t = "\"after eq\""; });
  EXPECT_EQ(take_output_sections(*st), (TakeOutput{TakeOutKind::vocal_only, 0}));
  EXPECT_EQ(effective_capture_point(*st), kAtInput);
}

// ---- Hash and freshness ----

TEST_F(TakeStrip, HashFollowsWhatTheRenderHears) {
  capture(0.5);
  // The reference for the whole test: take at INPUT, output VOCAL ONLY, no edits.
  const std::uint64_t base = take_content_hash(*st);
  // The edited vocal alone of a take captured at INPUT does not hear the knobs; a slice mark
  // alone changes no sound either.
  knob("thr", -30.0);
  // Slot 40 lies inside the captured slots 32 to 47, so the unchanged hash shows that slice marks
  // are left out, not that the slot was out of range.
  a().take_breaks[40].store(1);
  EXPECT_EQ(take_content_hash(*st), base);
  // Edits, timing moves and the output choice do.
  struct Change {
    // The name is printed when a check fails; apply and undo must be exact opposites, because the
    // hash is compared with the base after both.
    const char* what;
    std::function<void()> apply, undo;
  };
  // NAN means "no edit" for pitch and gain, so the undo steps store NAN and not 0, which would be
  // an edit of its own.
  const std::vector<Change> changes = {
      {"pitch edit", [&] { a().take_pitch_offset[40].store(1.0f); }, [&] { a().take_pitch_offset[40].store(NAN); }},
      {"gain edit", [&] { a().take_level_edit[40].store(-3.0f); }, [&] { a().take_level_edit[40].store(NAN); }},
      {"word fx", [&] { a().take_word_fx[40].store(1); }, [&] { a().take_word_fx[40].store(0); }},
      {"timing", [&] { st->edit_field<Pairs>("pitch-shifts", [](Pairs& v) {
                         v = {{40, 0.01f}};
                       }); },
       [&] { st->edit_field<Pairs>("pitch-shifts", [](Pairs& v) { v.clear(); }); }},
      {"output", [&] { set_out(0x10); }, [&] { set_out(0); }},
      {"capture point", [&] { a().capture_point.store(1); }, [&] { a().capture_point.store(kAtInput); }},
      {"range", [&] { a().take_end.store(a().take_end.load() + 1); },
       [&] { a().take_end.store(a().take_end.load() - 1); }},
  };
  // Undoing each change before the next one shows that the hash depends on the content alone, not
  // on the number or order of edits made.
  for (const Change& c : changes) {
    c.apply();
    EXPECT_NE(take_content_hash(*st), base) << c.what;
    c.undo();
    EXPECT_EQ(take_content_hash(*st), base) << c.what;
  }
  // Through sections every knob counts.
  set_out(kOutAll);
  // Taken with the threshold still at -30 from above, so the move to -20 is a real change. With
  // VOCAL ONLY the same knob had no effect on the hash.
  const std::uint64_t full = take_content_hash(*st);
  knob("thr", -20.0);
  EXPECT_NE(take_content_hash(*st), full);
  knob("thr", inst.param("thr").default_plain());
}

TEST_F(TakeStrip, StatusTellsTheTakeAndItsExport) {
  EXPECT_EQ(take_status_text(a(), kAtInput, {}, false), "no take recorded yet");
  a().take_rate.store(48000.0f);
  a().take_start.store(0);
  // 187 s at 48 kHz is 3 min 7 s, shown as 3:07.
  a().take_end.store(187 * 48000);
  const ExportSeen written{fs::path("/x.wav"), 1};
  // The last argument is the freshness, worked out by the caller. The text relies on it and
  // doesn't compare hashes itself.
  EXPECT_EQ(take_status_text(a(), kAtInput, written, true), "take 3:07 \u00b7 WAV ready");
  EXPECT_EQ(take_status_text(a(), kAtInput, written, false), "take 3:07 \u00b7 edited since last WAV");
  EXPECT_EQ(take_status_text(a(), kAtInput, {}, false), "take 3:07 \u00b7 not rendered");
  // A take recorded at another point than the one now chosen gets its own message, in place of the
  // length and the WAV state.
  a().capture_point.store(1);
  EXPECT_EQ(take_status_text(a(), kAtInput, {}, false), "take recorded at AFTER EQ \u00b7 CAPTURE again for INPUT");
  // A range with its start at or after its end is no take.
  a().take_start.store(187 * 48000);
  EXPECT_FALSE(take_exists(a()));
  EXPECT_EQ(take_status_text(a(), kAtInput, {}, false), "no take recorded yet");
  // The hash matches (1 and 1), yet without a take the export doesn't count as fresh.
  EXPECT_FALSE(export_fresh(written, false, 1));
}

// ---- Files ----

TEST_F(TakeStrip, TakeFolderAndNumberedNames) {
  EXPECT_EQ(pitch_edit_dir(), home.takes());
  // Asking for the folder also creates it, which is why the next files can be written straight
  // into it.
  EXPECT_TRUE(fs::is_directory(home.takes()));
  EXPECT_EQ(next_take_path(TakeOutKind::vocal_only), home.takes() / "CT KAVO Pitch Edit - Vocal 001.wav");
  std::ofstream(home.takes() / "CT KAVO Pitch Edit - Vocal 001.wav") << "RIFF";
  // The number comes from the files that are there, not from a stored count, and each output kind
  // has its own series: Custom still starts at 001.
  EXPECT_EQ(next_take_path(TakeOutKind::vocal_only), home.takes() / "CT KAVO Pitch Edit - Vocal 002.wav");
  EXPECT_EQ(next_take_path(TakeOutKind::custom), home.takes() / "CT KAVO Pitch Edit - Custom 001.wav");
  // With every number taken the unnumbered name is used.
  for (int n = 1; n <= 9999; ++n)
    std::ofstream(home.takes() / fmt::format("CT KAVO Pitch Edit - Full Chain {:03}.wav", n)) << "RIFF";
  // The {:03} format is a minimum width, so numbers from 1000 on have four digits and the series
  // runs to 9999.
  EXPECT_EQ(next_take_path(TakeOutKind::full_chain), home.takes() / "CT KAVO Pitch Edit - Full Chain.wav");

  ::setenv("USERPROFILE", (home.root() / "profile").c_str(), 1);
  // USERPROFILE goes before HOME when both are set, and adds a Documents level that HOME doesn't
  // get.
  EXPECT_EQ(pitch_edit_dir(), home.root() / "profile" / "Documents" / "CT KAVO" / "Pitch Edit");
  // A folder that cannot be made gives the temporary folder.
  std::ofstream(home.root() / "blocked") << "x";
  ::setenv("USERPROFILE", (home.root() / "blocked").c_str(), 1);
  // "blocked" is a plain file, so no folder can be made under it.
  EXPECT_EQ(pitch_edit_dir(), fs::temp_directory_path());
}

// ---- Export ----

TEST_F(TakeStrip, RendersWriteNumberedFloatWavsWithOneHash) {
  HeldLauncher held;
  capture(0.5);
  start_take_render(*st, false);
  // A second start while one runs is dropped, its wish to play too.
  start_take_render(*st, true);
  // The running mark is set when the render starts, not when the worker begins, so the second
  // start is refused even though the held job hasn't run yet.
  ASSERT_EQ(held.jobs.size(), 1u);
  EXPECT_EQ(ts().play_when_rendered, 0);
  EXPECT_EQ(static_cast<int>(take_rendering(a())), 1);
  held.run_all();
  EXPECT_EQ(static_cast<int>(take_rendering(a())), 0);
  const ExportSeen first = export_seen(*ts().take_export);
  ASSERT_TRUE(first.path);
  EXPECT_EQ(*first.path, home.takes() / "CT KAVO Pitch Edit - Vocal 001.wav");
  // Nothing was edited between start and end, so the hash on record equals the hash of the present
  // content and the export is fresh.
  EXPECT_EQ(first.hash, take_content_hash(*st));
  const std::string wav = file_text(*first.path);
  // The samples begin at byte 58: the "data" tag at 50, its four letters and a four-byte length.
  ASSERT_GE(wav.size(), 58u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(50, 4), "data");
  // In a WAV file byte 20 holds the sample format, byte 22 the channel count and byte 34 the bits
  // per sample, low byte first.
  EXPECT_EQ(static_cast<unsigned char>(wav[20]), 3);  // IEEE float
  EXPECT_EQ(static_cast<unsigned char>(wav[22]), 2);  // stereo
  EXPECT_EQ(static_cast<unsigned char>(wav[34]), 32);
  {
    // The pointer from take() belongs to the published slot, so it is used under the slot's lock.
    // Despite its name the call doesn't empty the slot.
    std::shared_lock lock(inst.shared->published.rendered_take.mutex());
    const core::RenderedTake* t = inst.shared->published.rendered_take.take();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(wav.size(), 58u + 4 * t->samples.size());
  }

  // A render with nothing changed still writes a new file under the next number; the equal hash
  // shows that the content was the same.
  start_take_render(*st, false);
  held.run_all();
  const ExportSeen second = export_seen(*ts().take_export);
  EXPECT_EQ(*second.path, home.takes() / "CT KAVO Pitch Edit - Vocal 002.wav");
  EXPECT_EQ(second.hash, first.hash);
}

TEST_F(TakeStrip, CancelLeavesTheLastRenderAndRecord) {
  HeldLauncher held;
  capture(0.5);
  start_take_render(*st, false);
  held.run_all();
  const ExportSeen before = export_seen(*ts().take_export);
  // Kept for its address alone. It is compared later to see that no new take was published, and
  // isn't read through.
  const core::RenderedTake* kept = nullptr;
  {
    std::shared_lock lock(inst.shared->published.rendered_take.mutex());
    kept = inst.shared->published.rendered_take.take();
  }
  // With this edit a finished render would record another hash, so the equal hash below can only
  // come from the cancel.
  a().take_pitch_offset[40].store(2.0f);
  start_take_render(*st, true);
  // Set after the start and before the worker runs, so the job finds the request already there.
  a().take_render.cancel.store(1);
  held.run_all();
  EXPECT_EQ(static_cast<int>(take_rendering(a())), 0);
  const ExportSeen after = export_seen(*ts().take_export);
  EXPECT_EQ(after.path, before.path);
  EXPECT_EQ(after.hash, before.hash);
  std::shared_lock lock(inst.shared->published.rendered_take.mutex());
  EXPECT_EQ(inst.shared->published.rendered_take.take(), kept);
  // A cancelled render uses up no number: the next one can still become 002.
  EXPECT_FALSE(fs::exists(home.takes() / "CT KAVO Pitch Edit - Vocal 002.wav"));
}

TEST_F(TakeStrip, AWorkerThatCannotStartGivesTheExportBack) {
  // Throws what std::thread throws when the system has no thread to give.
  set_take_render_launcher([](std::unique_ptr<TakeRenderJob>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  });
  capture(0.5);
  start_take_render(*st, true);
  set_take_render_launcher({});
  // The running mark and the wish to play were both set for a worker that doesn't exist. If the
  // mark stayed, later exports would be refused as already running.
  EXPECT_EQ(static_cast<int>(take_rendering(a())), 0);
  EXPECT_EQ(ts().play_when_rendered, 0);
  ASSERT_FALSE(st->notices.empty());
  EXPECT_EQ(st->notices.back(), fmt::format("Couldn't start the render ({}).",
                                            std::make_error_code(std::errc::resource_unavailable_try_again).message()));
  // The next export is not refused.
  HeldLauncher held;
  start_take_render(*st, false);
  EXPECT_EQ(held.jobs.size(), 1u);
}

// ---- Play ----

TEST_F(TakeStrip, PlayRangesLeadInAndTail) {
  struct Case {
    float start, end;
    std::uint64_t from, to;
  };
  // At 120 BPM and 48 kHz a beat is 24000 samples; 2400 before, 7200 after.
  const Case cases[] = {{1.0f, 2.0f, 21600, 55200}, {0.0f, 0.5f, 0, 19200}, {-3.0f, 0.0f, 0, 7200}};
  // Beats 1 to 2 are samples 24000 to 48000, giving 21600 to 55200. A start at beat 0 would go to
  // -2400 and is held at 0; beats -3 to 0 still play the 7200 samples after beat 0.
  for (const Case& c : cases) {
    const PreviewSpan s = play_range_span(48000.0f, 120.0f, c.start, c.end);
    EXPECT_EQ(s.start, c.from) << c.start;
    EXPECT_EQ(s.end, c.to) << c.start;
  }
  // From the view, never more than half a second before the take.
  EXPECT_EQ(play_from_view_span(48000, 48000.0f, 0.0f, 120.0f).start, 24000u);
  // Beat 4 is sample 96000, later than the limit of 48000 - 24000 = 24000, so the view decides the
  // start. The line above has the view at 0, and there the limit decides.
  EXPECT_EQ(play_from_view_span(48000, 48000.0f, 4.0f, 120.0f).start, 96000u);
  // 10000 - 24000 would wrap round in unsigned arithmetic; the start is held at 0.
  EXPECT_EQ(play_from_view_span(10000, 48000.0f, 0.0f, 120.0f).start, 0u);
}

TEST_F(TakeStrip, ListenPlaysAFreshExportAtOnceAndAStaleOneAfterItsRender) {
  play_edited_take(*st, 1.0f, 2.0f);
  ASSERT_FALSE(st->notices.empty());
  EXPECT_EQ(st->notices.back(), "Nothing to listen to yet: press CAPTURE and play the song in your DAW first.");
  EXPECT_EQ(inst.shared->published.preview_playing.load(), 0);

  capture(2.0);
  put_rendered(200000);
  // Comes after capture and put_rendered: play at once needs both a published take and a record
  // that matches the present content.
  mark_fresh();
  play_edited_take(*st, 3.0f, 4.0f);
  EXPECT_EQ(inst.shared->published.preview_playing.load(), 1);
  // Beats 3 and 4 are samples 72000 and 96000; with the lead-in and tail that gives 69600 and
  // 103200.
  EXPECT_EQ(inst.shared->published.preview_position.load(), 69600u);
  EXPECT_EQ(inst.shared->published.preview_end.load(), 103200u);
  inst.shared->published.preview_playing.store(0);

  // Stale: renders first and plays the same range afterwards, over play from the view.
  HeldLauncher held;
  a().take_pitch_offset[40].store(1.0f);
  // From this view play would start at beat 8, sample 192000, far from 69600. The position thus
  // tells which of the two starts was used.
  page_state<PitchEditState>(*st).view_left = 8.0f;
  play_edited_take(*st, 3.0f, 4.0f);
  EXPECT_EQ(inst.shared->published.preview_playing.load(), 0);
  // The wanted range waits in play_request until the render is done; this flag says that play is
  // due then.
  EXPECT_EQ(ts().play_when_rendered, 1);
  held.run_all();
  const bool fresh = export_fresh(export_seen(*ts().take_export), true, take_content_hash(*st));
  EXPECT_TRUE(fresh);
  play_after_render(*st, fresh);
  EXPECT_EQ(inst.shared->published.preview_playing.load(), 1);
  EXPECT_EQ(inst.shared->published.preview_position.load(), 69600u);
  // The request is used up by the play it led to, otherwise the next finished render would jump
  // back to the old range.
  EXPECT_EQ(ts().play_request.flag, 0u);
  // Without a request the next one plays from the view.
  play_after_render(*st, true);
  // 8 beats of 24000 samples each, the start from the view set above.
  EXPECT_EQ(inst.shared->published.preview_position.load(), 192000u);
}

// ---- MIDI ----

TEST(TakeMelody, NotesTakeTheMiddleEditAndTheGainAsVelocity) {
  struct Case {
    float pitch, shift, gain;
    int note, velocity;  // note -1: dropped
  };
  // The velocities agree with 100 times 10^(gain/40), cut to a whole number and held to 1..127: -6
  // gives 70.8 and so 70, 12 gives 199 and so 127. At -100 and below the note is dropped. Pitch
  // plus shift is rounded, 59.5 to 60; 127.6 and -0.55 round to 128 and -1, outside MIDI's range,
  // and are dropped.
  const Case cases[] = {
      {60.0f, NAN, NAN, 60, 100},     {60.0f, NAN, 0.0f, 60, 100},  {60.0f, NAN, -6.0f, 60, 70},
      {60.0f, NAN, 4.2f, 60, 127},    {60.0f, NAN, 12.0f, 60, 127}, {60.0f, NAN, -80.0f, 60, 1},
      {60.0f, NAN, -95.0f, 60, 1},    {60.0f, NAN, -100.0f, -1, 0}, {60.0f, NAN, -150.0f, -1, 0},
      {60.25f, -0.75f, NAN, 60, 100}, {126.6f, 1.0f, NAN, -1, 0},   {0.2f, -0.75f, NAN, -1, 0},
  };
  for (const Case& c : cases) {
    std::vector<float> shift(16, NAN), gain(16, NAN);
    // Slots other than 5 hold NAN, so a note that read its edit from its start or end slot would
    // miss the shift and fail the case.
    shift[5] = c.shift;  // the middle of slots 2..8
    gain[5] = c.gain;
    const take::TakeNote n{2, 8, c.pitch};
    const auto out = take::notes_to_midi_notes(std::span<const take::TakeNote>(&n, 1), shift, gain);
    if (c.note < 0) {
      EXPECT_TRUE(out.empty()) << c.pitch << " " << c.gain;
      continue;
    }
    ASSERT_EQ(out.size(), 1u) << c.pitch << " " << c.gain;
    EXPECT_EQ(out[0].note, c.note) << c.pitch;
    EXPECT_EQ(out[0].velocity, c.velocity) << c.gain;
  }
}

// A stand-in xdg-open first on PATH that records its one argument.
struct FakeOpener {
  // dir holds the script and goes on PATH; log appears when the script has run.
  fs::path dir, log;
  std::string old_path;
  explicit FakeOpener(const fs::path& root) : dir(root / "bin"), log(root / "opened.txt") {
    fs::create_directories(dir);
    // The script writes to a .part file and renames it, so a reader that sees the log sees it
    // complete.
    std::ofstream(dir / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << log.string() << ".part'\nmv '"
                                    << log.string() << ".part' '" << log.string() << "'\n";
    // A file written through a stream isn't executable, and the PATH search would pass over it.
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.string() + ":" + old_path).c_str(), 1);
  }
  ~FakeOpener() { ::setenv("PATH", old_path.c_str(), 1); }
  // The opener runs as a process of its own, so its log may come late: this waits up to 500 times
  // 10 ms, five seconds, and gives nothing if the log doesn't appear.
  std::optional<std::string> opened() const {
    for (int i = 0; i < 500 && !fs::exists(log); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(log)) return std::nullopt;
    return file_text(log);
  }
};

TEST_F(TakeStrip, MelodyExportWritesNumberedMidiFiles) {
  const std::string none = "No sung notes in this take yet (capture a take with singing first).";
  EXPECT_FALSE(export_melody(*st, MelodyTrigger::click));
  ASSERT_FALSE(st->notices.empty());
  EXPECT_EQ(st->notices.back(), none);
  // Every note muted: the same notice and no file.
  capture(1.0);
  // Slots 0 to 199 cover the take's 32 to 63, and -150 lies below the level at which notes are
  // dropped.
  for (std::uint32_t s = 0; s < 200; ++s) a().take_level_edit[s].store(-150.0f);
  st->notices.clear();
  EXPECT_FALSE(export_melody(*st, MelodyTrigger::click));
  EXPECT_EQ(st->notices.back(), none);
  // The export may or may not have made the folder by then; what counts is that no file is left in
  // it.
  EXPECT_TRUE(!fs::exists(home.takes()) || fs::is_empty(home.takes()));
  for (std::uint32_t s = 0; s < 200; ++s) a().take_level_edit[s].store(NAN);

  FakeOpener opener(home.root());
  const auto first = export_melody(*st, MelodyTrigger::click);
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, home.takes() / "CT KAVO Melody 001.mid");
  EXPECT_EQ(st->notices.back(), "Melody saved as MIDI:\n" + first->string());
  // The folder is opened, not the MIDI file.
  EXPECT_EQ(opener.opened(), home.takes().string());
  const std::string mid = file_text(*first);
  // The MIDI header is 14 bytes: four letters, a four-byte length and the six bytes checked below.
  ASSERT_GE(mid.size(), 14u);
  EXPECT_EQ(mid.substr(0, 4), "MThd");
  // The length 6 is given because the text contains zero bytes, at which a plain C string would
  // end. 0x01E0 is 480.
  EXPECT_EQ(mid.substr(8, 6), std::string("\0\0\0\1\x01\xE0", 6));  // format 0, one track, 480 ticks
  EXPECT_NE(mid.find("CT KAVO melody"), std::string::npos);

  const auto second = export_melody(*st, MelodyTrigger::drag);
  ASSERT_TRUE(second);
  EXPECT_EQ(*second, home.takes() / "CT KAVO Melody 002.mid");
  // A drag can't start in this test, but the file was written first and the notice says where, so
  // the melody isn't lost.
  EXPECT_EQ(st->notices.back(), "Couldn't start the drag here. The MIDI file is saved at:\n" + second->string());
}

TEST_F(TakeStrip, MelodyThatCannotBeWrittenIsSaidSo) {
  capture(1.0);
  // Every number taken.
  fs::create_directories(home.takes());
  for (int n = 1; n <= 9999; ++n) std::ofstream(home.takes() / fmt::format("CT KAVO Melody {:03}.mid", n)) << "MThd";
  EXPECT_FALSE(export_melody(*st, MelodyTrigger::click));
  ASSERT_FALSE(st->notices.empty());
  EXPECT_TRUE(st->notices.back().starts_with("Couldn't write the MIDI file (")) << st->notices.back();
  // Unlike the WAV export, the melody export has no unnumbered name to fall back on: with 9999
  // files there it fails and writes nothing.
  EXPECT_FALSE(fs::exists(home.takes() / "CT KAVO Melody.mid"));

  // A folder whose file names are too long for the system to write (even for root).
  fs::path deep = home.root() / "deep";
  while (deep.string().size() + std::string("/CT KAVO/Pitch Edit").size() < 4075) deep /= std::string(200, 'd');
  // The last part is sized so that the take folder's path is 4074 characters long, which Linux
  // still accepts. "/CT KAVO Melody 001.mid" adds 23 and makes 4097, past the 4096-byte path
  // limit, so the folder can be made but the file can't.
  deep = deep.parent_path() /
         std::string(4075 - deep.parent_path().string().size() - std::string("/CT KAVO/Pitch Edit").size() - 1, 'e');
  ::setenv("HOME", deep.c_str(), 1);
  // Shows that the folder itself worked. Had it failed, the temporary folder would be used and the
  // write below would succeed.
  ASSERT_EQ(pitch_edit_dir(), deep / "CT KAVO" / "Pitch Edit");
  st->notices.clear();
  EXPECT_FALSE(export_melody(*st, MelodyTrigger::click));
  ASSERT_FALSE(st->notices.empty());
  EXPECT_TRUE(st->notices.back().starts_with("Couldn't write the MIDI file (")) << st->notices.back();
}

// ---- the strip, headless ----

constexpr StoredRect kStrip{158, 403, 940, 429};

class TakeStripPage : public TakeStrip {
 protected:
  // Draws the strip alone, at a fixed place in a 1240 by 954 window. The draw function captures
  // the fixture, so the canvas mustn't outlive the test.
  ctui::Headless canvas() {
    return kavo_test::page_canvas(
        st, [this](ctui::Frame&) { take_page(*st, kStrip); },
        kavo_test::PageCanvas{.window = ImVec2(1240, 954), .size = {1240, 954}});
  }
  // The middle of a control that starts x from the strip's left edge and is w wide. The strip is
  // 26 high, hence 13. PLAY at(44, 78) gives 158 + 44 + 39 = 241 and 403 + 13 = 416.
  static ImVec2 at(float x, float w) { return ImVec2(kStrip.min_x + x + w * 0.5f, kStrip.min_y + 13.0f); }
};

TEST_F(TakeStripPage, ShowsItsControlsAndTellsThatNothingIsCaptured) {
  auto ed = canvas();
  ed.frames(2);
  for (const char* text :
       {"TAKE", "\u25b6 PLAY", "AT: INPUT", "OUT: VOCAL ONLY", "CAPTURE FIRST", "SHOW FILE", "DRAG MIDI"})
    EXPECT_TRUE(ed.shows(text)) << text;
  EXPECT_EQ(ts().status, "no take recorded yet");
  ed.click(at(44, 78).x, at(44, 78).y);
  ed.frames(1);
  ASSERT_FALSE(st->notices.empty());
  EXPECT_EQ(st->notices.back(),
            "Nothing to play yet: press CAPTURE and play the song in your DAW first. (The recorded take isn't stored "
            "in the project, so after reopening a project capture it again.)");
  // No take: DRAG WAV INTO DAW never shows, even with an earlier export on record.
  mark_fresh();
  ed.frames(1);
  EXPECT_FALSE(ed.shows("DRAG WAV INTO DAW"));
  EXPECT_EQ(ts().status, "no take recorded yet");
}

TEST_F(TakeStripPage, MenusOpenSwitchAndCloseOnTheNextPressOutside) {
  auto ed = canvas();
  ed.frames(2);
  ed.click(at(127, 118).x, at(127, 118).y);
  ed.frames(1);
  EXPECT_TRUE(ts().menu_open);
  for (const char* text : {"CAPTURE THE VOCAL AT", "INPUT (the raw vocal)", "AFTER CLEANUP", "AFTER EQ",
                           "AFTER DYNAMICS", "Only sections before TUNE. Capture again after changing."})
    EXPECT_TRUE(ed.shows(text)) << text;
  // OUT while the capture menu is open switches to the output menu.
  ed.click(at(250, 132).x, at(250, 132).y);
  ed.frames(1);
  EXPECT_TRUE(ts().menu_open);
  // 1 is the output menu and 0 the capture menu; both share the one menu_open flag, so they can't
  // be open together.
  EXPECT_EQ(ts().menu_which, 1);
  for (const char* text : {"OUTPUT: SECTIONS IN THE PREVIEW / WAV", "VOCAL ONLY", "FULL CHAIN",
                           "Your pitch edits are always in. A SOLO never changes the WAV."})
    EXPECT_TRUE(ed.shows(text)) << text;
  // AT while the output menu is open switches back without closing.
  ed.click(at(127, 118).x, at(127, 118).y);
  ed.frames(1);
  EXPECT_TRUE(ts().menu_open);
  EXPECT_EQ(ts().menu_which, 0);
  // The row AFTER EQ: stored, menu closed, caption changed.
  const auto eq = ed.find("AFTER EQ");
  ASSERT_TRUE(eq);
  ed.click(eq->min.x + 4.0f, (eq->min.y + eq->max.y) * 0.5f);
  ed.frames(2);
  EXPECT_FALSE(ts().menu_open);
  EXPECT_EQ(st->read_field<std::uint8_t>("pe-capture-at"), std::uint8_t{1});
  EXPECT_TRUE(ed.shows("AT: AFTER EQ"));
  // The output menu stays open over several ticks; a press outside closes it.
  ed.click(at(250, 132).x, at(250, 132).y);
  ed.frames(1);
  const auto cleanup = ed.find("CLEANUP");
  ASSERT_TRUE(cleanup);
  ed.click(cleanup->min.x + 4.0f, (cleanup->min.y + cleanup->max.y) * 0.5f);
  ed.frames(1);
  EXPECT_TRUE(ts().menu_open);
  // From VOCAL ONLY, 0, the tick on CLEANUP sets bit 0.
  EXPECT_EQ(st->read_field<std::uint64_t>("pe-out"), std::uint64_t{1});
  // Inside the window but away from the strip and its menu.
  ed.click(1150.0f, 930.0f);
  ed.frames(1);
  EXPECT_FALSE(ts().menu_open);
}

TEST_F(TakeStripPage, AnOutputChangeStopsThePreviewForGood) {
  capture(1.0);
  put_rendered(200000);
  auto ed = canvas();
  // Lets the strip draw once with the old output choice, so the later set_out is a change it can
  // notice.
  ed.frames(1);
  inst.shared->published.preview_playing.store(1);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("\u25a0 STOP"));
  set_out(0x10);
  ed.frames(1);
  EXPECT_EQ(inst.shared->published.preview_playing.load(), 0);
  // Going back to the old choice makes the content match again, but that must not start the
  // stopped preview.
  set_out(0);
  ed.frames(2);
  EXPECT_EQ(inst.shared->published.preview_playing.load(), 0);
  EXPECT_TRUE(ed.shows("\u25b6 PLAY"));
}

TEST_F(TakeStripPage, AFreshExportOffersItsWavAndEveryDragSaysWhereItIs) {
  capture(1.0);
  put_rendered(200000);
  auto ed = canvas();
  ed.frames(1);
  mark_fresh();
  ed.frames(1);
  EXPECT_TRUE(ed.shows("DRAG WAV INTO DAW"));
  EXPECT_TRUE(ts().status.ends_with("WAV ready")) << ts().status;
  const std::string notice = "Couldn't start the drag here. The file is saved at:\n/nowhere/take.wav";
  // Two rounds, because the notice has to come with every failed drag and not just the first.
  // Clearing the list before each drag makes the count of one tell that.
  for (int i = 0; i < 2; ++i) {
    st->notices.clear();
    ed.drag(at(387, 184), ImVec2(at(387, 184).x + 60.0f, at(387, 184).y + 40.0f));
    ed.frames(1);
    ASSERT_EQ(st->notices.size(), 1u) << i;
    EXPECT_EQ(st->notices.back(), notice);
  }
  // An edit makes it stale: RENDER WAV comes back and the status says so.
  a().take_pitch_offset[40].store(1.0f);
  ed.frames(1);
  EXPECT_TRUE(ed.shows("RENDER WAV"));
  EXPECT_TRUE(ts().status.ends_with("edited since last WAV")) << ts().status;
}

TEST_F(TakeStripPage, PitchEditListenPlaysTheNoteUnderThePointer) {
  capture(2.0);  // one note, slots 32 to 95: beats 2 to 6
  put_rendered(200000);
  mark_fresh();
  PitchEditState& pe = page_state<PitchEditState>(*st);
  // With the listen tool a click on a note plays it instead of editing it.
  pe.tool = kListen;
  constexpr StoredRect kArea{158, 372, 1016, 908};
  auto ed = kavo_test::page_canvas(
      st,
      [&](ctui::Frame& frame) {
        pitch_edit_page(PageCall{frame, inst.setter, *st, kArea});
      },
      kavo_test::PageCanvas{.window = ImVec2(1240, 954), .size = {1240, 954}});
  ed.frames(2);
  // The page's status line ends with the strip's word on the take.
  EXPECT_TRUE(ed.shows("\u00b7 take 0:02 \u00b7 WAV ready"));
  // The test works out the same view as the page, so that the click position below falls on the
  // note. If the page's way of fitting the view changes, this has to follow.
  const auto [first, last] = visible_slots(pe);
  const PitchView v = current_view(pe, fitted_pitch(a(), first, last));
  // The insets are the roll's margins inside the page area, giving 192, 436, 1004 and 878. They
  // must match the page's own layout.
  const RollBox box{kArea.min_x + 34.0f, kArea.min_y + 64.0f, kArea.max_x - 12.0f, kArea.max_y - 30.0f};
  ed.click(x_of_beat(box, v, 3.0), y_of_pitch(box, v, 57.0f));
  ed.frames(1);
  EXPECT_EQ(inst.shared->published.preview_playing.load(), 1);
  // The click was at beat 3, but the whole note plays: beats 2 to 6 are samples 48000 to 144000,
  // and the lead-in and tail make that 45600 to 151200.
  EXPECT_EQ(inst.shared->published.preview_position.load(), 45600u);
  EXPECT_EQ(inst.shared->published.preview_end.load(), 151200u);
}

// ---- through the plug-in core ----

// Sings a second of A3 into a core with CAPTURE on, at 48 kHz and 120 BPM from the song's start.
void sing_into(kavo_test::Harness& h, const std::shared_ptr<EditorState>& st) {
  set_capture(*st, true);
  constexpr std::uint32_t kBlock = 512;
  // The phase runs on from block to block; starting at 0 in each would put a jump into the sine at
  // every block edge.
  double phase = 0.0;
  std::uint64_t position = 0;
  // 94 blocks of 512 are 48128 samples, just over a second.
  for (int b = 0; b < 94; ++b) {
    clap_event_transport_t t{};
    t.flags = CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE | CLAP_TRANSPORT_IS_PLAYING;
    t.tempo = 120.0;
    // Seconds times 2 gives beats at 120 BPM, stored as CLAP's fixed-point number. The position
    // has to match the samples already sent, so it moves on after h.run: the second block starts
    // at 512 / 48000 * 2 = 0.0213 beats.
    t.song_pos_beats = static_cast<clap_beattime>(
        std::llround(static_cast<double>(position) / 48000.0 * 2.0 * static_cast<double>(CLAP_BEATTIME_FACTOR)));
    h.transport = t;
    kavo_test::Ports in = kavo_test::ports({2}, kBlock, 0.0f);
    kavo_test::Ports out = kavo_test::ports({2}, kBlock, 0.0f);
    for (std::uint32_t i = 0; i < kBlock; ++i) {
      const float v = 0.3f * static_cast<float>(std::sin(phase));
      phase += 2.0 * 3.141592653589793 * 220.0 / 48000.0;
      in[0][0][i] = in[0][1][i] = v;
    }
    h.run(in, out, kBlock);
    position += kBlock;
  }
  set_capture(*st, false);
  // Without a transport, later blocks don't look like a playing song.
  h.transport.reset();
}

TEST(TakeStripCore, RenderLastsTheTakePlusItsTailAndThePreviewIsHeard) {
  HomeFolder home;
  kavo_test::Harness h;
  h.activate();
  const auto& shared = h.core.shared();
  analysis::SharedAnalysis& a = *shared->analysis;
  auto st = open_editor_state(editor_links(h.core.params(), h.fields, shared));
  sing_into(h, st);
  // The checks below rest on a take having been recorded; without one they would fail in less
  // telling ways.
  ASSERT_LT(a.take_start.load(), a.take_end.load());
  const std::uint64_t end = a.take_end.load();

  HeldLauncher held;
  struct Case {
    std::uint64_t out;
    std::uint64_t tail;
  };
  // VOCAL ONLY gets a tail of 12000 samples, a quarter of a second, and the full chain six
  // seconds.
  const Case cases[] = {{0, 12000}, {kOutAll, 6 * 48000}};
  for (const Case& c : cases) {
    ASSERT_TRUE(st->edit_field<std::uint64_t>("pe-out", [&](std::uint64_t& m) { m = c.out; }));
    start_take_render(*st, false);
    held.run_all();
    // The lock ends with each pass, before the next render publishes its take.
    std::shared_lock lock(shared->published.rendered_take.mutex());
    const core::RenderedTake* t = shared->published.rendered_take.take();
    ASSERT_NE(t, nullptr);
    // The length counts from the start of the song, not of the take: frame n of the render is
    // sample n of the song, which lets preview positions index it directly.
    EXPECT_EQ(t->samples.size() / 2, end + c.tail) << c.out;
  }

  // The preview replaces the processed output and the audio thread allocates nothing for it.
  std::vector<float> expect;
  {
    std::shared_lock lock(shared->published.rendered_take.mutex());
    const core::RenderedTake* t = shared->published.rendered_take.take();
    // Frames 24000 to 24511 of the full-chain render, the last one published. They are copied so
    // that the lock isn't held while the block is processed.
    expect.assign(t->samples.begin() + 2 * 24000, t->samples.begin() + 2 * (24000 + 512));
  }
  shared->published.preview_position.store(24000);
  // The largest possible value, so the end of the range can't stop the preview within this block.
  shared->published.preview_end.store(~std::uint64_t{0});
  // Set after position and end, so that play starts with both in place.
  shared->published.preview_playing.store(1);
  kavo_test::Ports in = kavo_test::ports({2}, 512, 0.0f);
  kavo_test::Ports out = kavo_test::ports({2}, 512, 0.0f);
  // Prepared outside the counting window, so that the set-up's own allocations aren't blamed on
  // the audio thread.
  const auto block = h.prepare(in, out, 512);
  std::size_t allocations = 0;
  {
    ct_test::AllocationWindow w;
    h.process(*block);
    allocations = w.count();
  }
  EXPECT_EQ(allocations, 0u);
  float heard = 0.0f;
  for (std::uint32_t i = 0; i < 512; ++i) {
    EXPECT_EQ(out[0][0][i], expect[2 * i]) << i;
    EXPECT_EQ(out[0][1][i], expect[2 * i + 1]) << i;
    heard = std::max(heard, std::fabs(out[0][0][i]));
  }
  // The input is silent, so the sound comes from the preview. Without this check two silent
  // buffers would pass the comparison above.
  EXPECT_GT(heard, 0.01f);
  EXPECT_EQ(shared->published.preview_position.load(), 24000u + 512u);
}

}  // namespace
}  // namespace kavo::editor
