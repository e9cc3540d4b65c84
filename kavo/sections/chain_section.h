#pragma once
// How the engine drives a chain section, and what it lends and takes back.
//
// Every section the chain walk runs has one shape:
//
//   S::create(fs, mode)         built once per sample rate and quality mode
//   s.reset()                   back to the engine's start
//   S::slice(settings)          the part of the settings record it reads
//   s.prepare(slice)            once per block, before the first tick
//   s.tick(sample, ctx, taps)   one sample, in place; returns the section's
//                               dry pair (its input, delayed like its output)
//   s.latency()                 samples the section delays the voice by
//   s.write_meters(taps)        at the block's end, into taps.meters
//
// A section may keep a pointer to its slice from prepare to the last tick of
// the block: the engine keeps the record alive and unchanged that long.
//
// A section that is switched off mostly hands its input back untouched, yet
// walking it sample by sample costs as much as a cheap filter.  Such a section
// may also have:
//
//   s.resting()                 after prepare: true when every tick of this
//                               block would hand the sample back untouched (as
//                               result and dry pair, every field of the sample
//                               as it was), report nothing into the taps or
//                               stems, and change its own state in a way that
//                               depends on nothing but its own inputs
//   s.rest(input, taps)         stands for the ticks of such a block; left
//                               out, resting moves nothing
//   S::rest_reads               what rest looks at (RestReads), so the engine
//                               gathers no more than that; left out, only
//                               input.n:
//     length    input.n alone (the sample pointers are null), once at the
//               block's end
//     block     the inputs the ticks would have seen, once at the block's end
//     frames    those inputs, for a section whose resting ticks still report
//               something that follows the signal (an input level into a
//               history channel, the EQ scope): resting() then also allows
//               those reports.  The engine hands over the block in runs that
//               never cross the end of a history frame (calling rest at each
//               such end and at the block's end), so a peak raised once for a
//               run lands in the frame its samples belonged to.
//
// Only a section that reads frames may report into the taps from rest.
// The engine then leaves the section out of the per-sample walk.
//
// Where the engine walks a stretch of samples one section at a time (no
// ramp moving, no options, within one history frame), a section may also
// have:
//
//   s.run(samples, n, ctx, taps)  the same as tick on each of the n samples
//                                 in turn, the dry pairs left out: every
//                                 sample, state, tap and meter as the ticks
//                                 would have left them
//
// so the block's settings stay in registers and the frame's peaks are
// raised once for the stretch.  Whatever
// keeps moving while off (ring positions, phases, a dry ring) must come out of
// rest exactly as the ticks would have left it, so that switching back on
// sounds the same.
// Nothing here allocates, locks or throws; tick runs on the audio thread.

#include <array>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "kavo/dsp/history_channels.h"
#include "kavo/dsp/space_bus.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/dsp/stereo_pair.h"
#include "kavo/dsp/timing.h"
#include "kavo/settings/settings.h"

namespace kavo::sections {

// One sample on its way down the chain.
struct ChainSample {
  float l = 0.0f, r = 0.0f;
  bool stereo = false;
  double host_beat = 0.0, fx_beat = 0.0;
  std::int32_t frame_a = -1, frame_b = -1;  // take frames (1/16 beat) of the voice sections
  float tap_in = 0.0f, tap_out = 0.0f;      // the editor's stage tap
  dsp::SpaceSample space{};                 // the layers the space sections share
  // The harmony layer TUNE leaves behind; it joins the voice before the next
  // stereo section or at the chain's end.
  bool pending = false;
  float pending_l = 0.0f, pending_r = 0.0f;
  std::uint32_t at = 0;  // the sample's index in the block
};

// Per-sample stem outputs the engine collects for the host's auxiliary ports:
// two buffers (left, right) per stem, "Harmony 1" to "Harmony 7", then the
// arpeggiator.  Absent unless the host connected stem outputs.
inline constexpr std::size_t kStemCount = 8;
struct StemSink {
  std::array<float*, 2 * kStemCount> buffers{};
  void write(std::size_t stem, std::uint32_t at, float l, float r) const noexcept {
    buffers[2 * stem][at] = l;
    buffers[2 * stem + 1][at] = r;
  }
};

// The take's pitch and level edits, one value per take frame; absent unless
// the editor watches and the host plays.
struct TakeEditView {
  const std::atomic<float>* pitch_offset = nullptr;
  const std::atomic<float>* level_edit = nullptr;
  const std::atomic<float>* captured_pitch = nullptr;
  std::size_t frames = 0;
};

// What the engine lends a section for one sample besides the sample itself.
struct TickContext {
  float pan = 0.0f;                                           // the section's pan ramp at this sample
  float width = 1.0f;                                         // and its width ramp
  dsp::StereoWidth* width_state = nullptr;                    // the section code's width filter
  dsp::SpaceDuck* duck = nullptr;                             // the one duck of the space sections
  const std::array<settings::DblVoice, 4>* voices = nullptr;  // the doubler voices moved for this block
  double fx_tempo = 120.0;                                    // BPM of the effects in this block
  TakeEditView edits{};
  bool edits_belong_to_harmony = false;
  // What the voice sections read beyond their own code's entries.
  const std::array<float, 14>* sec_pan = nullptr;                 // every section's pan ramp
  const std::array<float, 14>* sec_width = nullptr;               // and width ramp
  dsp::StereoWidth* harmony_width_state = nullptr;                // the harmony bus's width filter
  const std::array<dsp::VoicePos, 7>* voice_positions = nullptr;  // harmony voices moved for this block
  bool fx_playing = false;                                        // the effects transport runs
  const StemSink* stems = nullptr;
};

// A pitch the voice's tracker measured on this sample, for the analyzer.
struct PitchReport {
  bool analysed = false;
  bool voiced_or_held = false;
  float measured_note = 0.0f;
  float confidence = 0.0f;
};

// A scope ring the editor reads (the EQ's mid output); absent unless watched.
struct ScopeRing {
  std::atomic<float>* data = nullptr;
  std::uint64_t* pos = nullptr;
  std::uint64_t mask = 0;
  void write(float v) noexcept {
    if (data == nullptr) return;
    data[*pos & mask].store(v, std::memory_order_relaxed);
    *pos = (*pos + 1) & mask;
  }
};

// The block-rate meters the sections own in the engine's meter record.
struct SectionMeters {
  float comp1_gr = 0.0f;
  float deess_gr = 0.0f;
  float leveler_db = 0.0f;
  float correlation = 0.0f;
  float gate_gain = 0.0f;
  float gate_level_max = 0.0f;  // dB + 200; 0 = nothing seen yet
  float breath_gr = 0.0f;
  float voice_rms = 0.0f;
  float comp2_gr = 0.0f;
  std::array<float, 12> eq_dyn_db{};
  std::array<float, 3> mb_gr{};
  std::array<float, 3> img_width{};
  float tune_confidence = 0.0f;
};

// The one sink a section reports into: per sample the history frame being
// built, the scope and the tracker's pitch; per block the meters.
struct SectionTaps {
  float* frame = nullptr;  // dsp::hist::kCount channels
  ScopeRing eq_scope{};
  PitchReport pitch{};
  SectionMeters* meters = nullptr;

  // A peak is raised, a minimum lowered, a state set; a not-a-number never
  // moves a peak or a minimum.
  void raise(std::size_t c, float v) noexcept {
    if (c < dsp::hist::kCount && v > frame[c]) frame[c] = v;
  }
  void lower(std::size_t c, float v) noexcept {
    if (c < dsp::hist::kCount && v < frame[c]) frame[c] = v;
  }
  void set(std::size_t c, float v) noexcept {
    if (c < dsp::hist::kCount) frame[c] = v;
  }
};

// The inputs a resting section would have seen over its block, or over a run
// of it (frames); only the length when the section reads no more.
struct RestInput {
  const float* l = nullptr;
  const float* r = nullptr;
  const std::uint8_t* stereo = nullptr;  // 1 where the sample was stereo
  std::size_t n = 0;
};

template <class S>
concept ChainSection = requires(S& s, const S& cs, const settings::Settings& all, ChainSample& x,
                                const TickContext& ctx, SectionTaps& taps, float fs, unsigned mode) {
  {S::create(fs, mode)};
  { S::slice(all) }
  noexcept;
  { s.prepare(S::slice(all)) }
  noexcept;
  { s.reset() }
  noexcept;
  { s.tick(x, ctx, taps) }
  noexcept->std::same_as<dsp::StereoPair>;
  { cs.latency() }
  noexcept->std::convertible_to<std::size_t>;
  { cs.write_meters(taps) }
  noexcept;
};

// What a resting section's rest looks at; see the header comment.
enum class RestReads : std::uint8_t { length, block, frames };

template <class S>
concept Rests = requires(const S& cs) {
  { cs.resting() }
  noexcept->std::same_as<bool>;
};

template <class S>
concept MovesAtRest = Rests<S> && requires(S& s, const RestInput& in, SectionTaps& taps) {
  { s.rest(in, taps) }
  noexcept;
};

template <class S>
concept DeclaresRestReads = requires {
  { S::rest_reads } -> std::convertible_to<RestReads>;
};

// What S's rest reads: its own word, or the input's length.
template <class S>
consteval RestReads rest_reads_of() {
  if constexpr (DeclaresRestReads<S>) {
    return S::rest_reads;
  } else {
    return RestReads::length;
  }
}

// The rest the engine calls: the section's own, or nothing moved.
template <Rests S>
void rest_section(S& s, const RestInput& in, SectionTaps& taps) noexcept {
  // A rest of another shape would be passed over without a word.
  static_assert(
      MovesAtRest<S> || !requires { &S::rest; }, "rest takes (const RestInput&, SectionTaps&)");
  static_assert(MovesAtRest<S> || !DeclaresRestReads<S>, "rest_reads without a rest");
  if constexpr (MovesAtRest<S>) s.rest(in, taps);
}

template <class S>
concept RunsStretch = requires(S& s, ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& taps) {
  { s.run(xs, n, ctx, taps) }
  noexcept;
};

// A section built on the heap, whichever way its create hands it over.
template <class S>
std::unique_ptr<S> make_section(float fs, unsigned mode) {
  if constexpr (std::is_same_v<decltype(S::create(fs, mode)), std::unique_ptr<S>>) {
    return S::create(fs, mode);
  } else {
    return std::make_unique<S>(S::create(fs, mode));
  }
}

}  // namespace kavo::sections
