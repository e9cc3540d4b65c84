// The TUNE position of the chain: pitch correction of the lead voice around
// the TUNE tracker, with pitch-edit playback, the voice-character filters,
// the lead level under the harmony and the stereo side kept in time.
//
// How the engine runs it
// ----------------------
//   Construction (main thread, allocates):
//     TuneStage::create(fs, engine_mode)   engine_mode = the engine's quality
//       mode: 0 Studio, 1 Live, 2 Ultra-Low, 3 tracking with TUNE (a Live
//       tracker with the low-latency lead), 4 tracking without a tuner (no
//       tracker; the stage only applies the edit gain).
//   Latency: `latency()` == engine `tune_lookahead` (tracker_lookahead(mode)
//     for modes 0..2, 0 for 3 and 4).  The voice and the side both come out
//     delayed by exactly that many samples.
//   Per sample, at chain code 3 (audio thread, no allocation):
//     TuneStageIn in{l, r, stereo, edit_offset, edit_level_db, edits_belong_to_harmony};
//     TuneStageOut o = stage.process(in, settings);
//     - edit_offset: the pitch-offset edit at the sample's first sixteenth
//       index when the host plays, `pitch_edit_on` is set and the index is
//       valid; NaN otherwise or when the slot has no edit.
//     - edit_level_db: the level edit (dB) at the same index; NaN = none.
//     - edits_belong_to_harmony: `harmony_own_tracker` set and HARMONY stands
//       before TUNE in the order.
//     Settings read: tune (all of TuneSettings), tune_mix, throat, nasal,
//       harm_sec, harm_lead.
//   After the call:
//     o.l / o.r        the voice; replace the chain's pair with it.
//     o.harmony_on     `enabled` or `harm_enabled`: the harmony stage renders
//                      stage.tracker().harmony_outputs with edit_gain() into
//                      the pending layer; otherwise the pending layer is
//                      silent.  Either way the pending flag is set.
//     o.analysed       an analysis ran in this sample.  Then the engine feeds
//                      its live voice analyzer (voiced_or_held, measured_note),
//                      adds o.confidence to the shared pitch-class table entry
//                      of round(measured_note) when voiced_or_held, writes the
//                      capture track (measured note or 0) while `capture_on`,
//                      and publishes o.lead_note, o.tuned_note, o.harmony_notes.
//     o.confidence     kept for the history frame (`tune_confidence`).
//   reset(): clears rings, gains and filter states without reallocating.
#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

#include "kavo/dsp/filters.h"
#include "kavo/sections/tune/pitch_tracker.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::tune {

struct TuneStageIn {
  float l = 0.0f, r = 0.0f;
  bool stereo = false;
  float edit_offset = std::numeric_limits<float>::quiet_NaN();
  float edit_level_db = std::numeric_limits<float>::quiet_NaN();
  bool edits_belong_to_harmony = false;
};

struct TuneStageOut {
  float l = 0.0f, r = 0.0f;
  bool harmony_on = false;
  bool analysed = false;
  bool voiced_or_held = false;
  float measured_note = 0.0f;
  float confidence = 0.0f;
  float lead_note = 0.0f;
  float tuned_note = 0.0f;
  std::array<float, kHarmonyCount> harmony_notes{};
};

class TuneStage {
 public:
  static TuneStage create(float fs, unsigned engine_mode);

  TuneStageOut process(const TuneStageIn& in, const settings::Settings& s) noexcept;
  void reset() noexcept;

  // The chain's view of the section.
  using Slice = settings::Settings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s; }
  void prepare(const Slice& s) noexcept;
  // Inline (below): it runs every sample.
  [[gnu::always_inline]] inline dsp::StereoPair tick(ChainSample& x, const TickContext& ctx,
                                                     SectionTaps& sink) noexcept;
  // The commonest tick, with no call to make: TUNE on with the lead alone to
  // read, no analysis due, no edits at hand (the caller has checked the
  // context) and nothing but the mix.  Gives false, having changed nothing,
  // for any other sample, which then takes tick().
  [[gnu::always_inline]] inline bool tick_lead_alone(ChainSample& x) noexcept;
  // The lead-alone ticks that follow one another from xs[0], as one stretch
  // with the block's facts and the tracker's positions held at hand: how many
  // it took (none when xs[0] is not one).  The samples and the stage come out
  // as that many tick_lead_alone calls would leave them.
  std::size_t run_lead_alone(ChainSample* xs, std::size_t n) noexcept;
  void write_meters(SectionTaps& sink) const noexcept { sink.meters->tune_confidence = confidence_; }

  std::size_t latency() const noexcept { return tracker_ ? tracker_->lookahead : 0; }
  bool has_tracker() const noexcept { return tracker_.has_value(); }
  // Only valid when has_tracker().
  PitchTracker& tracker() noexcept { return *tracker_; }
  const PitchTracker& tracker() const noexcept { return *tracker_; }
  float edit_gain() const noexcept { return edit_gain_; }
  float lead_gain() const noexcept { return lead_gain_; }

 private:
  // What a block's settings decide for every one of its samples.
  struct Facts {
    float throat = 0.0f, nasal = 0.0f;
    bool character = false;  // the voice-character filters run
    bool tune_on = false;
    bool harmony_on = false;
    float lead_goal = 1.0f;
    float tune_mix = 0.0f;
    TrackerPlan plan{};
  };
  static Facts facts_of(const settings::Settings& s) noexcept;
  TuneStageOut run(const TuneStageIn& in, const settings::Settings& s, const Facts& f) noexcept;
  // A tick through run(): with the take's edits at hand or a gain still
  // following one, without a tracker, or through the voice-character filters.
  [[gnu::noinline]] void tick_run(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept;
  // What an analysis in this tick leaves for the engine.
  [[gnu::noinline]] void report(const TuneStageOut& o, SectionTaps& sink) noexcept;
  [[gnu::noinline]] void report_analysis(SectionTaps& sink) noexcept;
  // The voice (the mean of a stereo pair) and the side of the chain's sample.
  struct VoiceIn {
    float voice = 0.0f, side = 0.0f;
  };
  [[gnu::always_inline]] static VoiceIn voice_of(const ChainSample& x) noexcept;
  // The tracker's lead y mixed with the dry voice at the edit gain 1, under
  // the lead level, with the side in time, into x.
  [[gnu::always_inline]] inline void mix_lead(ChainSample& x, float y, float side) noexcept;
  // The lead's level (`gain`) following its goal, kept finite, with the voice's side put back.
  [[gnu::always_inline]] inline dsp::StereoPair lead_out(float v, float side, bool stereo, float goal,
                                                         float& gain) noexcept;
  // The flags that follow the edit gain.
  void settle_flags() noexcept;
  void design_character(float throat, float nasal) noexcept;

  float fs_ = 48000.0f;
  unsigned engine_mode_ = 0;
  const Slice* s_ = nullptr;  // this block's settings
  Facts facts_{};             // and what they decide
  bool plain_ = false;        // a tracker and no voice-character filters in this block
  bool run_free_ = false;     // and the edit gain at 1: ticks without edits go past run()
  bool lead_alone_ = false;   // and TUNE on with the lead the only voice laying grains
  float confidence_ = 0.0f;   // of the latest analysis
  std::optional<PitchTracker> tracker_;
  dsp::DelayRing side_;
  float edit_gain_ = 1.0f;
  float edit_step_ = 0.0f;
  float lead_gain_ = 1.0f;
  std::array<dsp::Biquad, 4> character_{};
  float designed_throat_ = std::numeric_limits<float>::quiet_NaN();
  float designed_nasal_ = std::numeric_limits<float>::quiet_NaN();
};

inline TuneStage::VoiceIn TuneStage::voice_of(const ChainSample& x) noexcept {
  const float l = std::isfinite(x.l) ? x.l : 0.0f;
  if (!x.stereo) return {l, 0.0f};
  const float r = std::isfinite(x.r) ? x.r : 0.0f;
  return {0.5f * (l + r), 0.5f * (l - r)};
}

inline void TuneStage::mix_lead(ChainSample& x, float y, float side) noexcept {
  const PitchTracker& t = *tracker_;
  const float dry = tracker_dry(t);
  // The edit gain is 1 here: run()'s product with it changes nothing.
  const dsp::StereoPair o = lead_out(dry + (y - dry) * facts_.tune_mix, side, x.stereo, facts_.lead_goal, lead_gain_);
  x.l = o.l;
  x.r = o.r;
}

inline dsp::StereoPair TuneStage::lead_out(float v, float side, bool stereo, float goal, float& gain) noexcept {
  if (gain != goal) gain += 0.002f * (goal - gain);
  v *= gain;
  if (!std::isfinite(v)) v = 0.0f;
  if (!stereo) return {v, v};
  side_.push(side);
  const float sd = side_.read(tracker_->lookahead);
  return {v + sd, v - sd};
}

inline bool TuneStage::tick_lead_alone(ChainSample& x) noexcept {
  if (!lead_alone_) return false;
  const VoiceIn in = voice_of(x);
  PitchTracker& t = *tracker_;
  float y;
  // The overrides stay as the tick that left the mark cleared them.
  if (!detail::tune_process_lead_alone(t, facts_.plan, in.voice, y)) return false;
  mix_lead(x, y, in.side);
  return true;
}

inline dsp::StereoPair TuneStage::tick(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept {
  const dsp::StereoPair in{x.l, x.r};
  // Without edits and with the edit gain at rest (where a step would leave
  // it) run() mixes the tracker's lead as below.
  if (!run_free_ || ctx.edits.pitch_offset != nullptr) {
    tick_run(x, ctx, sink);
    return in;
  }
  const VoiceIn v = voice_of(x);
  PitchTracker& t = *tracker_;
  t.override_kind = 0;
  t.override_correction = 0.0f;
  t.override_retarget = false;
  const float y = detail::tune_process_finite(t, s_->tune, facts_.plan, v.voice);
  if (lead_alone_) detail::note_lead_alone(t);
  if (t.analysed) report_analysis(sink);
  mix_lead(x, y, v.side);
  return in;
}

static_assert(ChainSection<TuneStage>);

}  // namespace kavo::sections::tune
