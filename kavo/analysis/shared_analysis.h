// The record the engine shares with the editor: rings of recent samples, the
// scrolling history of the chain, meters, the published voice analysis with
// its request and publication counters, and the storage of the sung take.
//
// The audio thread writes, the editor reads; nobody locks. Every field the two
// sides both touch is atomic. Plain values go relaxed: a reader may see a ring
// or a frame mid-update and only ever draws it. Two orderings matter and are
// release/acquire: a history frame's 54 values before `frames_written` grows,
// and the 52 analysis values before `analysis_count` grows.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "kavo/analysis/profile.h"
#include "kavo/dsp/history_channels.h"

namespace kavo::analysis {

inline constexpr std::size_t kHistoryChannels = dsp::hist::kCount;
inline constexpr std::size_t kHistoryFrames = 1024;
inline constexpr std::size_t kHistoryValues = kHistoryChannels * kHistoryFrames;

inline constexpr std::size_t kEqRingSize = 4096;
inline constexpr std::size_t kOutRingSize = 1024;
inline constexpr std::size_t kSidechainRingSize = 4096;
inline constexpr std::size_t kTapRingSize = 4096;

inline constexpr std::size_t kTakeFrames = 65536;  // per-frame tracks, 1/16 beat each
inline constexpr std::size_t kTakePages = 2048;
inline constexpr std::size_t kTakePageFrames = 65536;                                 // stereo sample pairs per page
inline constexpr std::uint64_t kTakeLastPosition = kTakePages * kTakePageFrames - 1;  // 2^27 - 1
inline constexpr std::uint8_t kCaptureAtInput = 255;

inline constexpr std::size_t kRackSlots = 6;
inline constexpr std::size_t kSectionCodes = 14;
inline constexpr std::size_t kDeesserBands = 8;
inline constexpr std::size_t kSmoothBands = 20;
inline constexpr std::size_t kPocketBands = 6;
inline constexpr std::size_t kTapSlots = 10;  // stage slots 0..9 can be tapped

// Which signal feeds the voice analyzer.
enum class AnalysisTap : std::uint8_t { off = 0, main_input = 1, sidechain = 2, output = 3 };

template <typename T, std::size_t N>
using AtomicArray = std::array<std::atomic<T>, N>;

// The offline render of the take reports how far it got here; the editor
// sets `cancel` to stop it.
struct TakeRenderProgress {
  std::atomic<std::uint32_t> progress{0};  // per mille
  std::atomic<std::uint8_t> cancel{0};
};

struct SharedAnalysis {
  SharedAnalysis();
  ~SharedAnalysis();
  SharedAnalysis(const SharedAnalysis&) = delete;
  SharedAnalysis& operator=(const SharedAnalysis&) = delete;

  AtomicArray<float, kEqRingSize> eq_ring;
  AtomicArray<float, kOutRingSize> out_ring_left;
  AtomicArray<float, kOutRingSize> out_ring_right;
  AtomicArray<float, kSidechainRingSize> sidechain_ring;

  // Per-frame tracks of the take: two edit tracks (not-a-number = no edit),
  // break flags, word-effect codes and the captured pitch (note number, 0 or
  // below = unvoiced).
  AtomicArray<float, kTakeFrames> take_pitch_offset;
  AtomicArray<float, kTakeFrames> take_level_edit;
  AtomicArray<std::uint8_t, kTakeFrames> take_breaks;
  AtomicArray<std::uint16_t, kTakeFrames> take_word_fx;
  AtomicArray<float, kTakeFrames> take_pitch;

  // Captured take audio: pages of interleaved stereo, created on first write
  // and owned by this record. A page whose stamp is not the current
  // generation belongs to an older take and reads as silence.
  std::array<std::atomic<std::atomic<float>*>, kTakePages> take_pages{};
  AtomicArray<std::uint32_t, kTakePages> take_page_stamps;
  std::atomic<std::uint64_t> take_start;
  std::atomic<std::uint64_t> take_end;
  std::atomic<std::uint32_t> take_generation;
  std::atomic<float> take_rate;
  std::atomic<float> take_tempo;
  std::atomic<std::uint8_t> capture_point;
  TakeRenderProgress take_render;

  AtomicArray<float, kHistoryValues> history;
  AtomicArray<float, kTapRingSize> tap_in_ring;
  AtomicArray<float, kTapRingSize> tap_out_ring;
  AtomicArray<float, kPublishedSlots> values;

  std::atomic<std::uint64_t> eq_ring_pos;
  std::atomic<std::uint64_t> out_ring_pos;
  std::atomic<std::uint64_t> sidechain_ring_pos;
  AtomicArray<float, kChromaBins> pitch_classes;
  std::atomic<std::uint64_t> frames_written;
  std::atomic<std::int64_t> tap_slot;
  std::atomic<std::uint64_t> tap_ring_pos;
  AtomicArray<float, kRackSlots> rack_activity;
  AtomicArray<float, kSectionCodes> section_activity;
  AtomicArray<float, kDeesserBands> deesser_hz;
  AtomicArray<float, kDeesserBands> deesser_cut;
  AtomicArray<float, kSmoothBands> smooth_hz;
  AtomicArray<float, kSmoothBands> smooth_cut;
  std::atomic<std::uint64_t> analysis_requests;
  std::atomic<std::uint64_t> analysis_count;
  AtomicArray<float, kPocketBands> pocket_lift;
  AtomicArray<float, kPocketBands> pocket_masking;
  std::atomic<float> sample_rate;
  std::atomic<float> playhead;
  std::atomic<std::uint8_t> monitor;
  std::atomic<std::uint8_t> sidechain_present;
  std::atomic<std::uint8_t> playing;
  std::atomic<std::uint8_t> analysis_tap;

  // Set by the editor to restart the integrated loudness; the plug-in core
  // takes it with an exchange at the start of a block.
  std::atomic<std::uint8_t> loudness_reset;

  // RESTORE's gain over the last block (its output's RMS over its input's); 1 while it does
  // not run or hears nothing.
  std::atomic<float> restore_gain{1.0f};
};

// One section-copy engine's history and EQ ring. The copy writes nothing
// while `active` is clear.
struct CopyHistory {
  CopyHistory();
  CopyHistory(const CopyHistory&) = delete;
  CopyHistory& operator=(const CopyHistory&) = delete;

  AtomicArray<float, kHistoryValues> history;
  AtomicArray<float, kEqRingSize> eq_ring;
  std::atomic<std::uint64_t> frames_written;
  std::atomic<std::uint64_t> eq_ring_pos;
  std::atomic<std::uint8_t> active;
};

inline constexpr std::size_t kCopyEngines = 4;
using CopyHistories = std::array<std::shared_ptr<CopyHistory>, kCopyEngines>;

// The records are large (megabytes): always on the heap, always shared.
std::shared_ptr<SharedAnalysis> new_shared_analysis();
std::shared_ptr<CopyHistory> new_copy_history();
CopyHistories new_copy_histories();

// ---- Readers (editor thread, plug-in core) ----

// The published analysis laid out as a profile; unpublished fields hold the
// empty profile's values.
using LiveAnalysis = Profile;
LiveAnalysis read_analysis_snapshot(const SharedAnalysis& s);

// Asking for a fresh analysis. The ticket is the publication count at the
// moment of asking; the answer is complete once the count has grown by two
// (one publication may already be under way with older statistics).
struct AnalysisTicket {
  std::uint64_t count_at_request = 0;
};
AnalysisTicket request_analysis(SharedAnalysis& s);
AnalysisTicket set_analysis_tap(SharedAnalysis& s, AnalysisTap tap);
bool analysis_ready(const SharedAnalysis& s, AnalysisTicket t);

// A history to read: the main one or one copy engine's. A view of a missing
// copy reads as nothing written.
struct HistoryView {
  const AtomicArray<float, kHistoryValues>* history = nullptr;
  const std::atomic<std::uint64_t>* frames_written = nullptr;
};
HistoryView main_history(const SharedAnalysis& s);
HistoryView copy_history(const CopyHistory& c);
// Copy k (clamped to 0..3) of the four.
HistoryView copy_history(const CopyHistories& copies, int k);

// Value of a channel `age` frames back (0 = newest); not-a-number for ages
// not written yet, ages past the ring and channels past 53.
float history_value(const SharedAnalysis& s, std::size_t channel, std::uint64_t age);
float copy_history_value(const CopyHistory& c, std::size_t channel, std::uint64_t age);
float history_view_value(HistoryView v, std::size_t channel, std::uint64_t age);

// How a column of the history plot folds the frames it covers.
enum class ColumnReduction : int { largest = 0, smallest = 1, newest = 2 };

// The whole ring drawn as `columns` columns, oldest left. Fills `out` with
// columns first .. first + out.size() - 1; columns outside 0..columns-1, and
// columns that cover no written frame, read not-a-number. Any reduction other
// than largest or smallest takes the column's newest frame.
void history_columns(HistoryView v, std::size_t channel, std::size_t columns, int reduction, std::size_t first,
                     std::span<float> out);

// The editor asks for the integrated loudness to start again; the plug-in
// core takes the request at the start of a block (at most once per request).
void request_loudness_reset(SharedAnalysis& s) noexcept;
bool take_loudness_reset(SharedAnalysis& s) noexcept;

// ---- Take storage ----

// Stores one captured pair at an absolute position of the song. Creates the
// page on first use (the one allocation capture makes on the audio thread; if
// it fails the sample is dropped) and clears a page left from an older take.
void take_store_frame(SharedAnalysis& s, std::uint64_t position, float left, float right) noexcept;
// (0, 0) beyond the storable range and for pages never written in this take.
std::pair<float, float> take_read_frame(const SharedAnalysis& s, std::uint64_t position) noexcept;

}  // namespace kavo::analysis
