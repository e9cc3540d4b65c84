// Pitch tracker with its ten-voice shifter: the one component that changes the
// pitch of the voice (TUNE, HARMONY, the arpeggiator and the offline render
// each own one).
//
//   auto t = new_pitch_tracker(mode, fs);        // main thread; allocates everything
//   float y = tune_process(t, settings.tune, x); // audio thread, once per sample
//
// The returned sample is the lead (plus octave voices) delayed by `lookahead`
// samples; the dry voice aligned with it is `tracker_dry(t)` after the call.
// Other results are read from the record after the call: measured_note,
// output_note, confidence, voiced, voiced_or_held, analysed (the caller clears
// it), harmony_outputs, harmony_notes.  The caller may set override_kind /
// override_correction / override_retarget / override_note before a call; the
// tracker never clears them.
//
// Tracking (low-latency) trackers: `new_pitch_tracker(1, fs, true)` gives a
// Live tracker whose lead comes from a drifting delay line (no look-ahead on
// the lead: lookahead = 0), while octave and harmony voices keep the grain
// delay `output_delay`.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "kavo/dsp/lanes.h"
#include "kavo/dsp/zeroed_buffer.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::tune {

inline constexpr std::size_t kRingSize = 32768;
inline constexpr std::size_t kRingMask = kRingSize - 1;
// The history's first entries are repeated after its end, so the four
// neighbours of an interpolated read are always contiguous.
inline constexpr std::size_t kHistoryMirror = 3;
inline constexpr std::size_t kVoiceCount = 10;
inline constexpr std::size_t kHarmonyCount = 7;

struct ShifterVoice {
  // Fresh rings are mapped zeros: a voice that never sounds costs no memory.
  dsp::ZeroedVector<float> acc;   // kRingSize
  dsp::ZeroedVector<float> wsum;  // kRingSize
  double next_grain = 0.0;
  // Last output position that may hold a laid sample not yet read; the
  // rings are all zero from the read position on once it is passed.
  std::int64_t laid_until = std::numeric_limits<std::int64_t>::min();
  float ratio = 1.0f;
  float formant_ratio = 1.0f;
  float drift = 0.0f;
};

struct LowLatency {
  double delay = 8.0;
  double next_delay = 0.0;
  double fade = 1.0;  // 1 = no crossfade running
  double fade_step = 0.0;
  float ratio = 1.0f;  // smoothed
  float ratio_step = 0.0f;
};

// Sizes of a tracker for a look-ahead mode (0 Studio, 1 Live, 2 Ultra-Low).
struct TrackerSizes {
  std::size_t decimation = 1;
  std::size_t window = 0;
  std::size_t longest_lag = 0;
  std::size_t shortest_lag = 2;
  std::size_t longest_period = 0;
  std::size_t lookahead = 0;
  std::size_t hop = 32;
  float g_min = 0.7f;
};
TrackerSizes tracker_sizes(unsigned mode, float fs) noexcept;

struct PitchTracker {
  std::optional<LowLatency> low_latency;
  dsp::ZeroedVector<float> history;  // raw input, kRingSize + kHistoryMirror
  std::vector<float> frame;
  std::vector<float> cmnd;
  dsp::ZeroedVector<float> lp_history;  // kRingSize
  std::array<ShifterVoice, kVoiceCount> voices;

  std::uint32_t override_kind = 0;
  float override_correction = 0.0f;
  bool override_retarget = false;
  float override_note = 0.0f;
  // Set by a caller that never reads the lead (the arpeggiator hears only
  // the harmony voices): the lead then lays no grains and the returned
  // sample leaves it out, while its grain schedule, which the other voices'
  // pitch marks follow, keeps moving.
  bool lead_unread = false;

  std::uint64_t mode = 0;
  std::uint64_t write_pos = 0;
  std::uint64_t longest_period = 0;
  std::uint64_t lookahead = 0;  // dry delay; 0 for tracking trackers
  std::uint64_t decimation = 1;
  std::uint64_t hop = 32;
  std::uint64_t hop_counter = 0;
  std::uint64_t window = 0;
  std::uint64_t shortest_lag = 2;
  std::uint64_t lag_span = 0;  // longest lag + 2
  float lp_pole = 0.0f, lp_state = 0.0f;
  float lp_gain = 1.0f;  // 1 - lp_pole
  std::uint64_t unvoiced_count = 0;
  double mark = 0.0;
  std::uint64_t output_delay = 0;
  float fs = 48000.0f;
  float g_min = 0.7f;
  std::uint32_t random = 0x12345678u;
  float glided_target = -1.0f;
  float vib_phase = 0.0f;
  float time_on_note = 0.0f;
  std::array<float, kHarmonyCount> harmony_outputs{};
  float output_note = 0.0f;
  std::array<float, kHarmonyCount> harmony_notes{};
  float period = 240.0f;
  std::array<float, 3> period_history{};
  std::int32_t target_note = -1;
  float smoothed_correction = 0.0f;
  float lead_ratio = 1.0f;
  float measured_note = 0.0f;
  float target_note_value = 0.0f;
  float confidence = 0.0f;
  float override_fade = 0.0f;
  float override_fade_step = 0.0f;
  bool voiced = false;
  bool voiced_or_held = false;
  bool note_valid = false;
  bool analysed = false;
  // The shifter lays no grains while nothing reads its voices (TUNE, the
  // harmony voices and any override all off); it lays the look-ahead it
  // missed again when they are read once more.
  bool shifter_resting = false;
  std::uint64_t rest_clearing = 0;  // samples of a rest whose output position is still cleared
  // Voices that laid grains under the plan of the last call (bit e for voice
  // e).  A voice outside it keeps its grain time from before; it is brought
  // to the grain time of the last laying pass once the plan changes (the
  // plain tune_process does so after every call).
  std::uint32_t laying = (1u << kVoiceCount) - 1;
  std::uint64_t last_grain_pos = 0;  // the write position whose grain time the last laying pass had
  double next_due = 0.0;             // the earliest grain time of the voices in `laying`
  // The latest laid_until of voices 1..9: once the output position is past
  // it, none of them sounds.
  std::int64_t others_laid_until = std::numeric_limits<std::int64_t>::min();
  // Write positions below this one take neither an analysis nor a grain and
  // read only the lead, as long as nothing but such samples runs (see
  // detail::note_lead_alone); every other sample clears it.
  std::uint64_t lead_alone_until = 0;
};

// What one TuneSettings decides for every sample it is used for: the level
// of each voice and which voices lay grains.
struct TrackerPlan {
  std::array<float, kVoiceCount> gain{};
  std::array<float, kHarmonyCount> silent_outputs{};  // each harmony level times a silent voice
  float silent_down = 0.0f, silent_up = 0.0f;         // each octave level times a silent voice
  std::uint32_t laying = 1;                           // bit e: voice e lays grains (the lead always)
};
TrackerPlan plan_tracker(const settings::TuneSettings& s) noexcept;

// Builds a tracker (allocates).  The mode is clamped to 0..2; rates below
// 2.05 Hz are raised to it so every derived size stays sane.  `tracking`
// adds the low-latency lead and sets the dry look-ahead to 0.
PitchTracker new_pitch_tracker(unsigned mode, float fs, bool tracking = false);

// Scale note a measured note is corrected toward, with the hysteresis around
// the previous target (-1 = none): it stays while within 0.62 semitone, and
// beyond that until another snap note is a quarter semitone nearer.  `correct` is false where the mask asks
// for no correction (no snap note, or the nearest note's class bypassed);
// the note is then the rounded measured note.
struct TargetChoice {
  std::int32_t note = -1;
  bool correct = false;
};
TargetChoice choose_target(float measured_note, std::int32_t previous, const dsp::NoteMask& mask) noexcept;

// Back to the state of a fresh tracker of the same mode and rate, without
// allocating.
void reset_pitch_tracker(PitchTracker& t) noexcept;

// One input sample in, the lead out (see the top of this file).
float tune_process(PitchTracker& t, const settings::TuneSettings& s, float x) noexcept;
// The same with the plan of `s` made beforehand, for a caller that keeps its
// settings for many samples.  Gives the same samples and results; only the
// grain times of voices that lay no grains wait until the plan changes.
// Inline (below): it runs every sample, and most samples neither analyse nor
// lay a grain.
inline float tune_process(PitchTracker& t, const settings::TuneSettings& s, const TrackerPlan& plan, float x) noexcept;

// Catmull-Rom reading of a kRingSize ring at a fractional position.
float cubic_ring_read(const float* ring, double p) noexcept;

// The input as it was `lookahead` samples before the last processed sample,
// aligned with tune_process's result.
inline float tracker_dry(const PitchTracker& t) noexcept {
  return t.history[(t.write_pos - 1 - t.lookahead) & kRingMask];
}

namespace detail {
// Sums of squared differences of `a` (n samples) against b, b + 1, b + 2 and
// b + 3, each in eight lanes summed pairwise; the wide path needs AVX2
// (wide_lag_sums() tells) and gives the same bits as the narrow one.
void squared_differences4_narrow(const float* a, const float* b, std::size_t n, float (&out)[4]) noexcept;
KAVO_WIDE void squared_differences4_wide(const float* a, const float* b, std::size_t n, float (&out)[4]) noexcept;
bool wide_lag_sums() noexcept;
// The same sums for eight lags, b .. b + 7, again with AVX2 and the same bits;
// reads b up to b[n + 6].
KAVO_WIDE void squared_differences8_wide(const float* a, const float* b, std::size_t n, float (&out)[8]) noexcept;
// The same sums for eight lags, b .. b + 7, with AVX-512 (widest_lag_sums()
// tells), again the same bits; reads b up to b[n + 7].
KAVO_WIDEST void squared_differences8_widest(const float* a, const float* b, std::size_t n, float (&out)[8]) noexcept;
bool widest_lag_sums() noexcept;

// The parts of tune_process that most samples skip.
void replan(PitchTracker& t, const TrackerPlan& plan) noexcept;
void analyse_hop(PitchTracker& t, const settings::TuneSettings& s) noexcept;
// A sample while nothing reads the shifter's voices: the dry voice.
float resting_sample(PitchTracker& t) noexcept;
// Lays the grains due, reads every voice and sets the harmony outputs;
// returns the lead with the octave voices mixed in.
float synthesize_mix(PitchTracker& t, const settings::TuneSettings& s, const TrackerPlan& plan) noexcept;
// TUNE switched off: the dry voice, faded into the mix while an override plays.
float switched_off_mix(PitchTracker& t, const settings::TuneSettings& s, float m, std::uint64_t before) noexcept;

// The sample into the rings: the history (with its mirror) and the
// low-passed copy the detector reads.
[[gnu::always_inline]] inline void take_input(PitchTracker& t, float x) noexcept {
  const std::size_t idx = t.write_pos & kRingMask;
  t.history[idx] = x;
  if (idx < kHistoryMirror) t.history[kRingSize + idx] = x;
  t.lp_state = t.lp_pole * t.lp_state + t.lp_gain * x;
  t.lp_history[idx] = t.lp_state;
}

// The grain time of the sample written at a position (formed in integers,
// exact below 2^53 samples), that of the sample being written, and the
// output position read in it.
[[gnu::always_inline]] inline double grain_time_at(const PitchTracker& t, std::uint64_t pos) noexcept {
  return static_cast<double>(static_cast<std::int64_t>(pos) - static_cast<std::int64_t>(t.longest_period) - 3);
}
[[gnu::always_inline]] inline double grain_time_now(const PitchTracker& t) noexcept {
  return grain_time_at(t, t.write_pos);
}
[[gnu::always_inline]] inline std::int64_t read_position_now(const PitchTracker& t) noexcept {
  return static_cast<std::int64_t>(t.write_pos) - static_cast<std::int64_t>(t.output_delay);
}

// Whether the shifter's part of this sample is the lead alone: no grain is
// due, voices 1..9 are silent at the output position, no rest to wake from
// and no low-latency lead.
[[gnu::always_inline]] inline bool lead_alone(const PitchTracker& t, double T, std::int64_t read_pos) noexcept {
  return !t.shifter_resting && !(T >= t.next_due) && read_pos > t.others_laid_until && !t.low_latency;
}

// The shifter's part of such a sample: the lead read at the output
// position, the octave voices' silent share mixed in.
[[gnu::always_inline]] inline float lead_alone_mix(PitchTracker& t, const TrackerPlan& plan,
                                                   std::int64_t read_pos) noexcept {
  t.last_grain_pos = t.write_pos;
  ShifterVoice& v = t.voices[0];
  float y0 = 0.0f;
  if (read_pos <= v.laid_until) {
    const std::size_t o = static_cast<std::uint64_t>(read_pos) & kRingMask;
    const float w = v.wsum[o];
    y0 = w > 1.0f ? v.acc[o] / w : v.acc[o];
    v.acc[o] = 0.0f;
    v.wsum[o] = 0.0f;
  }
  t.harmony_outputs = plan.silent_outputs;
  return y0 + plan.silent_down + plan.silent_up;
}

// tune_process of a sample known to be finite.
[[gnu::always_inline]] inline float tune_process_finite(PitchTracker& t, const settings::TuneSettings& s,
                                                        const TrackerPlan& plan, float x) noexcept {
  t.lead_alone_until = 0;
  if (plan.laying != t.laying) detail::replan(t, plan);
  take_input(t, x);
  if (++t.hop_counter >= t.hop) detail::analyse_hop(t, s);

  // With TUNE, the harmony voices and any override off the result is the
  // dry voice alone, so the shifter's voices are not rendered.
  if (!(s.enabled || s.harm_enabled || t.override_kind != 0 || !(t.override_fade < 1e-4f)))
    return detail::resting_sample(t);

  const double T = grain_time_now(t);
  const std::int64_t read_pos = read_position_now(t);
  const float m = lead_alone(t, T, read_pos) ? lead_alone_mix(t, plan, read_pos) : synthesize_mix(t, s, plan);
  const std::uint64_t before = t.write_pos++;
  const float out = s.enabled ? m : detail::switched_off_mix(t, s, m, before);
  return std::isfinite(out) ? out : 0.0f;
}

// After a call of tune_process with TUNE on: how far on samples may take
// tune_process_lead_alone, each moving the tracker only by one sample.  Up
// to the next analysis, the next grain due and no further; not at all while
// voices 1..9 still sound at the output position, while the shifter rests or
// with the low-latency lead.
void note_lead_alone(PitchTracker& t) noexcept;

// tune_process for the commonest sample, with TUNE on: no analysis, no grain
// and only the lead to read, below the mark note_lead_alone left.  Gives
// false, having changed nothing, for any other sample.  The mark holds for
// the settings and plan of the call that left it (TUNE on): a caller that
// changes either clears it (lead_alone_until = 0), so no sample pays for
// asking again.
[[gnu::always_inline]] inline bool tune_process_lead_alone(PitchTracker& t, const TrackerPlan& plan, float x,
                                                           float& y) noexcept {
  if (!(t.write_pos < t.lead_alone_until)) return false;
  const std::int64_t read_pos = read_position_now(t);
  take_input(t, x);
  ++t.hop_counter;
  const float m = lead_alone_mix(t, plan, read_pos);
  ++t.write_pos;
  y = std::isfinite(m) ? m : 0.0f;
  return true;
}
}  // namespace detail

inline float tune_process(PitchTracker& t, const settings::TuneSettings& s, const TrackerPlan& plan, float x) noexcept {
  // A sample that is not a finite number would poison every ring it enters.
  return detail::tune_process_finite(t, s, plan, std::isfinite(x) ? x : 0.0f);
}

}  // namespace kavo::sections::tune
