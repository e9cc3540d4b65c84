#pragma once
// The captured take read back and cut into notes: onsets in the audio, notes
// from the sung pitch track, the user's per-note time shifts turned into a
// plan of audio and frame moves, and the two timing helpers of the pitch
// editor. All of it runs on the editor's or the export's thread.
//
// Units: song positions in samples at the take's rate, counted from the song's
// start; a frame is 1/16 of a beat, capped at 65535.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "kavo/analysis/shared_analysis.h"

namespace kavo::take {

inline constexpr std::uint32_t kLastFrame = 0xffff;

// The take's range and its recording conditions, read once.
struct TakeRange {
  std::uint64_t start = 0, end = 0;  // captured [start, end); empty when start >= end
  float rate = 48000.0f;
  float tempo = 120.0f;
  std::uint8_t capture_point = analysis::kCaptureAtInput;
  bool empty() const noexcept { return start >= end; }
};
TakeRange take_range(const analysis::SharedAnalysis& s) noexcept;

// Frame of a song position, and the position a frame starts at.
std::uint32_t frame_of(std::uint64_t position, double rate, double bpm) noexcept;
std::uint64_t frame_position(std::uint64_t frame, double rate, double bpm) noexcept;

// A snapshot of one of the shared record's per-frame tracks.
template <typename T, std::size_t N>
std::vector<T> track_copy(const analysis::AtomicArray<T, N>& track) {
  std::vector<T> out(N);
  for (std::size_t i = 0; i < N; ++i) out[i] = track[i].load(std::memory_order_relaxed);
  return out;
}

struct TakeNote {
  std::uint32_t first = 0, last = 0;  // frames, inclusive
  float mean = 0.0f;                  // mean pitch (note number)
};

struct NoteOnset {
  std::uint32_t first = 0, last = 0;
  double onset_s = 0.0;  // where the note's sound starts, in song seconds
};

struct AudioMove {
  std::int64_t start = 0, end = 0;  // region [start, end) in samples
  std::int64_t offset = 0;
};

struct FrameMove {
  std::uint32_t first = 0, last = 0;  // inclusive
  std::int32_t offset = 0;
};

struct TakePlan {
  std::vector<AudioMove> audio;
  std::vector<FrameMove> frames;
  bool empty() const noexcept { return audio.empty() && frames.empty(); }
};

// A note's time shift as the pitch editor keeps it: its start frame and seconds.
using NoteShift = std::pair<std::uint32_t, float>;

// Where the sound near nominal position p starts: the loudest 3 ms window in
// the 2w samples from p, walked back while the sound stays within 10 dB of it
// (never before p - w). p itself when all is silent.
std::int64_t find_onset(const analysis::SharedAnalysis& s, std::int64_t p, std::int64_t w, float fs) noexcept;

// Notes of the pitch track between two frames (inclusive). A voiced frame
// (pitch above 0) joins the open note while within 0.75 semitone of its
// running mean; a break flag ends a note. Single-frame notes are kept only
// when a break flag ends them.
std::vector<TakeNote> segment_notes(std::span<const float> pitch, std::span<const std::uint8_t> breaks,
                                    std::uint32_t first, std::uint32_t last);
// The pitch editor's and the take page's cuts; the same cut.
std::vector<TakeNote> segment_notes_for_edit(std::span<const float> pitch, std::span<const std::uint8_t> breaks,
                                             std::uint32_t first, std::uint32_t last);
std::vector<TakeNote> segment_notes_for_midi(std::span<const float> pitch, std::span<const std::uint8_t> breaks,
                                             std::uint32_t first, std::uint32_t last);

// Each note's onset in the audio, searched from 50 ms before to 100 ms after
// its nominal start.
std::vector<NoteOnset> notes_to_samples(std::span<const TakeNote> notes, const analysis::SharedAnalysis& s, double bpm,
                                        float fs);

// A note's samples, [start, end).
struct NoteSpan {
  std::int64_t start = 0, end = 0;
};
std::vector<NoteSpan> note_spans(std::span<const TakeNote> notes, double rate, double bpm);

// Each note's shift in samples (0 for notes without one); a later shift for
// the same start frame replaces an earlier one.
std::vector<std::int64_t> note_offsets_samples(std::span<const TakeNote> notes, std::span<const NoteShift> shifts,
                                               double rate);

// The audio regions of the moved notes: 60 ms before and 30 ms after each
// note, never reaching into its neighbours nor before position 0.
std::vector<AudioMove> edit_regions(std::span<const NoteSpan> spans, std::span<const std::int64_t> offsets,
                                    double rate);

// The plan a render follows for the take's shifts; empty when nothing moved.
TakePlan plan_take_notes(const analysis::SharedAnalysis& s, std::span<const float> pitch,
                         std::span<const std::uint8_t> breaks, std::span<const NoteShift> shifts);

// The take's audio of [a, z) with the moves applied: each region leaves its
// place and lands at its offset with raised-cosine edges of `fade` samples.
// Interleaved stereo, z - a frames.
std::vector<float> apply_audio_moves(std::uint64_t captured_end, const analysis::SharedAnalysis& s, std::int64_t a,
                                     std::int64_t z, std::span<const AudioMove> moves, std::int64_t fade);

// A per-frame track with the moved notes' entries carried along; the places
// they left take `fill`.
template <typename T>
std::vector<T> warp_track(std::span<const T> track, std::span<const FrameMove> moves, T fill);

// Per onset, the shift to the nearest point when it lies within max_distance;
// 0 otherwise and when there are no points.
std::vector<double> snap_to_points(std::span<const double> onsets, std::span<const double> points, double max_distance);

// Per onset, the shift toward the nearest grid line, scaled by strength (0..1)
// and never more than half a step. Onsets are multiplied by `scale` to reach
// grid units.
std::vector<double> quantize_to_grid(std::span<const double> onsets, double scale, double step, double strength);

}  // namespace kavo::take
