// Reading the take back: onsets, notes from the pitch track, the plan of a
// render's moves, and the timing helpers of the pitch editor.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kavo/take/take_notes.h"

namespace kavo::take {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A take of `n` samples from `from` whose every sample is `level` (both channels).
void store_take(analysis::SharedAnalysis& s, std::uint64_t from, std::uint64_t n, float level, float rate = 48000.0f,
                float tempo = 120.0f) {
  for (std::uint64_t q = from; q < from + n; ++q) analysis::take_store_frame(s, q, level, level);
  s.take_rate.store(rate);
  s.take_tempo.store(tempo);
}

TEST(SegmentNotes, CutsAtPitchJumpsBreaksAndSilence) {
  struct Case {
    const char* what;
    std::vector<float> pitch;
    std::vector<std::uint8_t> breaks;
    std::uint32_t first, last;
    std::vector<TakeNote> want;
  };
  const Case cases[] = {
      {"a jump of more than 0.75 from the running mean starts a note",
       {60.0f, 60.2f, 61.1f, 61.2f},
       {},
       0,
       3,
       {{0, 1, 60.1f}, {2, 3, 61.15f}}},
      {"a lone frame after a jump is dropped", {60.0f, 60.2f, 61.1f}, {}, 0, 2, {{0, 1, 60.1f}}},
      {"one voiced frame between silence gives nothing", {0.0f, 62.0f, 0.0f}, {}, 0, 2, {}},
      {"the same frame ended by a break flag is a note", {0.0f, 62.0f, 0.0f}, {0, 0, 1}, 0, 2, {{1, 1, 62.0f}}},
      {"a break flag on a sung frame starts the next note there",
       {60.0f, 60.0f, 60.0f, 60.0f},
       {0, 0, 1, 0},
       0,
       3,
       {{0, 1, 60.0f}, {2, 3, 60.0f}}},
      {"not a number is not sung", {60.0f, kNaN, 60.0f, 60.0f}, {}, 0, 3, {{2, 3, 60.0f}}},
      {"only the frames asked for", {60.0f, 60.0f, 60.0f, 60.0f, 60.0f}, {}, 1, 2, {{1, 2, 60.0f}}},
      {"a range past the track ends with it", {0.0f, 60.0f, 60.0f}, {}, 0, 9999, {{1, 2, 60.0f}}},
      {"a first frame past the last gives nothing", {60.0f, 60.0f, 60.0f}, {}, 3, 1, {}},
  };
  for (const Case& c : cases) {
    const auto got = segment_notes(c.pitch, c.breaks, c.first, c.last);
    ASSERT_EQ(got.size(), c.want.size()) << c.what;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].first, c.want[k].first) << c.what;
      EXPECT_EQ(got[k].last, c.want[k].last) << c.what;
      EXPECT_NEAR(got[k].mean, c.want[k].mean, 1e-4f) << c.what;
    }
  }
}

TEST(FindOnset, WalksBackToWhereTheSoundStarts) {
  const auto s = analysis::new_shared_analysis();
  EXPECT_EQ(find_onset(*s, 5000, 2400, 48000.0f), 5000);  // silence: the nominal place
  store_take(*s, 10000, 4800, 0.5f);
  const std::int64_t onset = find_onset(*s, 8800, 2400, 48000.0f);
  EXPECT_GE(onset, 10000);
  EXPECT_LT(onset, 10048);  // within one 1 ms step

  const std::vector<TakeNote> notes = {{20, 23, 60.0f}};  // frame 20 at 120 BPM: sample 30000
  store_take(*s, 30240, 2400, 0.5f);
  const auto placed = notes_to_samples(notes, *s, 120.0, 48000.0f);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].first, 20u);
  EXPECT_EQ(placed[0].last, 23u);
  EXPECT_NEAR(placed[0].onset_s, 30240.0 / 48000.0, 0.001);
}

// A take at 48 kHz and 120 BPM (1500 samples a frame) with two sung notes,
// frames 2..9 and 12..19, captured over frames 0..23.
struct TwoNotes {
  std::shared_ptr<analysis::SharedAnalysis> s = analysis::new_shared_analysis();
  std::vector<float> pitch = std::vector<float>(analysis::kTakeFrames, 0.0f);
  std::vector<std::uint8_t> breaks = std::vector<std::uint8_t>(analysis::kTakeFrames, 0);
  TwoNotes() {
    store_take(*s, 0, 24 * 1500, 0.25f);
    for (std::size_t f = 2; f <= 9; ++f) pitch[f] = 60.0f;
    for (std::size_t f = 12; f <= 19; ++f) pitch[f] = 64.0f;
  }
  TakePlan plan(std::vector<NoteShift> shifts) const { return plan_take_notes(*s, pitch, breaks, shifts); }
};

TEST(PlanTakeNotes, MovesOnlyWhatWasShifted) {
  const TwoNotes t;
  EXPECT_TRUE(t.plan({}).empty());
  EXPECT_TRUE(t.plan({{2, 0.0f}, {12, 0.0f}, {12, 1e-6f}}).empty());

  const TakePlan p = t.plan({{12, 0.1f}});
  ASSERT_EQ(p.audio.size(), 1u);
  ASSERT_EQ(p.frames.size(), 1u);
  EXPECT_EQ(p.audio[0].offset, 4800);
  // 60 ms before the note, but not into the previous note (which ends at 15000);
  // 30 ms after it, there being no next note.
  EXPECT_EQ(p.audio[0].start, 18000 - 2880);
  EXPECT_EQ(p.audio[0].end, 30000 + 1440);
  EXPECT_EQ(p.frames[0].first, 12u);
  EXPECT_EQ(p.frames[0].last, 19u);
  EXPECT_EQ(p.frames[0].offset, 3);  // 0.2 beat = 3.2 frames

  // A later shift for the same note wins; the first note's region stops at
  // the second note's start.
  const TakePlan q = t.plan({{2, 0.5f}, {2, -0.05f}});
  ASSERT_EQ(q.audio.size(), 1u);
  EXPECT_EQ(q.audio[0].offset, -2400);
  EXPECT_EQ(q.audio[0].start, 3000 - 2880);
  EXPECT_EQ(q.audio[0].end, 15000 + 1440);
  EXPECT_EQ(q.frames[0].offset, -2);  // -1.6 frames
}

TEST(PlanTakeNotes, TheFirstRegionNeverStartsBeforeZero) {
  const std::vector<NoteSpan> spans = {{1000, 9000}, {20000, 30000}};
  const std::vector<std::int64_t> offsets = {-500, 0};
  const auto regions = edit_regions(spans, offsets, 48000.0);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].start, 0);
  EXPECT_EQ(regions[0].end, 9000 + 1440);
}

TEST(ApplyAudioMoves, CarriesTheRegionAndLeavesAnUnmovedOneAsItWas) {
  const auto s = analysis::new_shared_analysis();
  store_take(*s, 0, 20000, 0.0f);
  analysis::take_store_frame(*s, 5000, 1.0f, -1.0f);
  const std::int64_t end = 20000;

  const AudioMove still[] = {{1000, 9000, 0}};
  const std::vector<float> same = apply_audio_moves(end, *s, 0, end, still, 240);
  ASSERT_EQ(same.size(), 2u * 20000);
  for (std::int64_t x = 0; x < end; ++x) {
    const auto [l, r] = analysis::take_read_frame(*s, static_cast<std::uint64_t>(x));
    ASSERT_NEAR(same[2 * x], l, 1e-6f) << x;
    ASSERT_NEAR(same[2 * x + 1], r, 1e-6f) << x;
  }

  const AudioMove later[] = {{1000, 9000, 4800}};
  const std::vector<float> moved = apply_audio_moves(end, *s, 0, end, later, 240);
  EXPECT_NEAR(moved[2 * 5000], 0.0f, 1e-6f);
  EXPECT_NEAR(moved[2 * 9800], 1.0f, 1e-6f);
  EXPECT_NEAR(moved[2 * 9800 + 1], -1.0f, 1e-6f);

  // Nothing is read from past the captured end.
  const std::vector<float> cut = apply_audio_moves(5000, *s, 0, end, later, 240);
  EXPECT_EQ(cut[2 * 9800], 0.0f);
}

TEST(WarpTrack, CarriesTheEntriesAndFillsWhereTheyLeft) {
  const std::vector<float> track = {0, 1, 2, 3, 4, 5, 6, 7};
  const FrameMove moves[] = {{2, 3, 3}, {6, 9, 1}, {0, 0, 0}};
  const std::vector<float> got = warp_track(std::span<const float>(track), moves, -1.0f);
  const std::vector<float> want = {0, 1, -1, -1, 4, 2, 3, 6};
  EXPECT_EQ(got, want);
  const std::vector<std::uint16_t> fx = {9, 8, 7};
  const FrameMove back[] = {{1, 2, -1}};
  EXPECT_EQ(warp_track(std::span<const std::uint16_t>(fx), back, std::uint16_t{0}),
            (std::vector<std::uint16_t>{8, 7, 0}));
}

TEST(SnapToPoints, TheNearestPointWithinReach) {
  const std::vector<double> onsets = {1.0, 2.0, 3.0};
  EXPECT_EQ(snap_to_points(onsets, {}, 0.08), (std::vector<double>{0.0, 0.0, 0.0}));
  const std::vector<double> points = {1.0625, 0.9375, 2.5, 3.03125};
  const auto got = snap_to_points(onsets, points, 0.08);
  EXPECT_EQ(got[0], 0.0625);  // equally near: the first in the list
  EXPECT_EQ(got[1], 0.0);     // 0.5 away: out of reach
  EXPECT_EQ(got[2], 0.03125);
}

TEST(QuantizeToGrid, PullsTowardTheGridByTheStrength) {
  // Onsets in seconds at 120 BPM (2 beats a second) on a 1/16 grid (0.25 beat).
  const std::vector<double> onsets = {0.0625, -0.0625, 0.05, 1.0};
  EXPECT_EQ(quantize_to_grid(onsets, 2.0, 0.25, 0.0), (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
  const auto full = quantize_to_grid(onsets, 2.0, 0.25, 1.0);
  EXPECT_NEAR(full[0], 0.0625, 1e-12);  // exactly between lines: away from zero
  EXPECT_NEAR(full[1], -0.0625, 1e-12);
  EXPECT_NEAR(full[2], -0.05, 1e-12);
  EXPECT_NEAR(full[3], 0.0, 1e-12);
  const auto half = quantize_to_grid(onsets, 2.0, 0.25, 0.5);
  EXPECT_NEAR(half[2], -0.025, 1e-12);
  EXPECT_EQ(quantize_to_grid(onsets, 2.0, 0.0, 1.0), (std::vector<double>{0.0, 0.0, 0.0, 0.0}));
}

}  // namespace
}  // namespace kavo::take
