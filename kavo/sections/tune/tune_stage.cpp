/*
 * Runs the pitch tracker on the mid signal of each sample, mixes the tuned lead with the dry voice
 * delayed to match it, and applies pitch and level edits and four tone filters. Settings are first
 * boiled down to facts: prepare stores them for a block and must come before tick_run and
 * report_analysis, while process derives them afresh on each call. One sample goes through run in
 * full; run_lead_alone takes a whole stretch when only the lead sounds, and has to leave the
 * tracker's rings, counters and the lead level as single samples would. Notes leave through report
 * only after an analysis.
 */
#include "kavo/sections/tune/tune_stage.h"

#include <algorithm>
#include <cmath>

namespace kavo::sections::tune {

namespace {

// Modes below this one go to the tracker as its look-ahead mode; this one builds the tracking
// variant, and the next builds no tracker at all.
constexpr unsigned kModeTracking = 3;
constexpr unsigned kModeTrackingNoTune = 4;

// Peaking section; frequency already limited by the caller.
void peaking(dsp::Biquad& f, float fs, float freq, float q, float gain_db) noexcept {
  const float w = 2.0f * 3.14159265f * freq / fs;
  // Half the gain in decibels, because A multiplies the numerator's alpha and divides the
  // denominator's, so the centre gain is A squared. For 6 dB, A is about 1.41 and the centre gain
  // about 2; for 0 dB both halves are equal and the filter passes its input unchanged.
  const float A = std::pow(10.0f, gain_db / 40.0f);
  const float alpha = std::sin(w) / (2.0f * q);
  const float a0 = 1.0f + alpha / A;
  f.b0 = (1.0f + alpha * A) / a0;
  f.b1 = -2.0f * std::cos(w) / a0;
  f.a1 = f.b1;
  f.b2 = (1.0f - alpha * A) / a0;
  f.a2 = (1.0f - alpha / A) / a0;
}

float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

}  // namespace

TuneStage TuneStage::create(float fs, unsigned engine_mode) {
  TuneStage st;
  // Written as a negated comparison so that a NaN rate is raised too.
  if (!(fs >= 2.05f)) fs = 2.05f;
  st.fs_ = fs;
  st.engine_mode_ = std::min(engine_mode, kModeTrackingNoTune);
  if (st.engine_mode_ == kModeTracking)
    st.tracker_ = new_pitch_tracker(1, fs, true);
  else if (st.engine_mode_ < kModeTracking)
    st.tracker_ = new_pitch_tracker(st.engine_mode_, fs, false);
  st.side_ = dsp::DelayRing(st.latency() + 1);
  // One-pole step with a 5 ms time constant: at 48000 Hz it is 1 - exp(-1/240), about 0.0042 per
  // sample.
  st.edit_step_ = 1.0f - std::exp(-1.0f / (0.005f * fs));
  return st;
}

void TuneStage::reset() noexcept {
  if (tracker_) reset_pitch_tracker(*tracker_);
  side_.clear();
  edit_gain_ = 1.0f;
  // Has to follow the edit gain's return to 1, which the flags depend on.
  settle_flags();
  lead_gain_ = 1.0f;
  for (auto& b : character_) b.s1 = b.s2 = 0.0f;
}

void TuneStage::design_character(float throat, float nasal) noexcept {
  // Recorded before the early return below, or run would ask for a new design on every sample at
  // very low rates.
  designed_throat_ = throat;
  designed_nasal_ = nasal;
  // Rates whose design limit falls below 10 Hz keep the filters flat.
  if (!(0.45f * fs_ >= 10.0f)) {
    for (auto& b : character_) b.b0 = 1.0f, b.b1 = b.b2 = b.a1 = b.a2 = 0.0f;
    return;
  }
  const float top = 0.45f * fs_;
  // Throat 1 gives +6 dB here and -4 dB in the next band; throat -1 gives -4 dB and +4 dB.
  peaking(character_[0], fs_, std::min(top, 450.0f), 0.9f, throat >= 0.0f ? throat * 6.0f : throat * 4.0f);
  peaking(character_[1], fs_, std::min(top, 2700.0f), 0.9f, -4.0f * throat);
  peaking(character_[2], fs_, std::min(top, 1100.0f), 2.0f, 8.0f * nasal);
  dsp::biquad_low_shelf(character_[3], fs_, 250.0f, -3.0f * nasal);
}

TuneStage::Facts TuneStage::facts_of(const settings::Settings& s) noexcept {
  Facts f;
  f.throat = finite_or(s.throat, 0.0f);
  f.nasal = finite_or(s.nasal, 0.0f);
  f.character = std::fabs(f.throat) > 0.01f || std::fabs(f.nasal) > 0.01f;
  f.tune_on = s.tune.enabled;
  f.harmony_on = s.tune.enabled || s.tune.harm_enabled;
  bool any_voice = false;
  for (const auto& h : s.tune.harm) any_voice = any_voice || h.on;
  // The lead leaves full level only when a harmony section is up, some voice is on and TUNE or
  // harmony runs. With the argument in this order, a NaN level becomes 0.
  f.lead_goal = s.harm_sec > 0.0f && any_voice && f.harmony_on ? std::min(1.0f, std::max(0.0f, s.harm_lead)) : 1.0f;
  f.tune_mix = s.tune_mix;
  f.plan = plan_tracker(s.tune);
  return f;
}

void TuneStage::prepare(const Slice& s) noexcept {
  // Only the address is kept, so the slice must outlive the samples run under it.
  s_ = &s;
  facts_ = facts_of(s);
  plain_ = tracker_.has_value() && !facts_.character;
  settle_flags();
  // The lead-alone mark was left under the last block's settings: it holds
  // on only while TUNE stays on with the same voices laying grains.
  if (tracker_ && (!facts_.tune_on || facts_.plan.laying != tracker_->laying)) tracker_->lead_alone_until = 0;
}

void TuneStage::settle_flags() noexcept {
  // The fast path applies neither the edit gain nor the filters, so it is open only while both
  // would change nothing.
  run_free_ = plain_ && edit_gain_ == 1.0f;
  lead_alone_ = run_free_ && facts_.tune_on && facts_.plan.laying == 1;
}

namespace {

// The notes an analysis publishes.
void take_analysis(TuneStageOut& out, const PitchTracker& t, const settings::Settings& s) noexcept {
  out.analysed = true;
  out.voiced_or_held = t.voiced_or_held;
  out.measured_note = t.measured_note;
  // Without a voiced or held note, the note fields keep their defaults and only the measured note
  // is passed on.
  if (t.voiced_or_held) {
    out.lead_note = t.measured_note;
    out.tuned_note = s.tune.enabled ? t.output_note : t.measured_note;
    if (s.tune.harm_enabled)
      for (std::size_t k = 0; k < kHarmonyCount; ++k)
        out.harmony_notes[k] = s.tune.harm[k].on ? t.harmony_notes[k] : 0.0f;
  }
}

}  // namespace

TuneStageOut TuneStage::run(const TuneStageIn& in, const settings::Settings& s, const Facts& f) noexcept {
  TuneStageOut out;
  const float l = finite_or(in.l, 0.0f), r = finite_or(in.r, 0.0f);
  // Mid and side: 0.8 and 0.4 give 0.6 and 0.2, whose sum and difference restore the channels.
  // Only the mid is tuned.
  const float x = in.stereo ? 0.5f * (l + r) : l;
  const float side = in.stereo ? 0.5f * (l - r) : 0.0f;

  // Pitch-edit playback.
  float gain_goal = 1.0f;
  std::uint32_t kind = 0;
  float held = 0.0f;
  if (std::isfinite(in.edit_offset)) {
    // The override is on even when the edits belong to the harmony; the lead is then held at zero
    // correction and unity gain.
    kind = 1;
    if (!in.edits_belong_to_harmony) {
      held = in.edit_offset;
      const float db = in.edit_level_db;
      // No finite level means unity, -100 dB or less is silence, and the rest is clamped: -80 dB
      // plays as -60 dB, a gain of 0.001.
      if (!std::isfinite(db))
        gain_goal = 1.0f;
      else if (db <= -100.0f)
        gain_goal = 0.0f;
      else
        gain_goal = std::pow(10.0f, std::clamp(db, -60.0f, 24.0f) / 20.0f);
    }
  }
  // A follower at its goal stays there; most samples have no edit.
  if (edit_gain_ != gain_goal) {
    edit_gain_ += (gain_goal - edit_gain_) * edit_step_;
    // Shuts the lead-alone path as soon as the gain leaves 1.
    settle_flags();
  }

  if (!tracker_) {
    out.l = x * edit_gain_ + side;
    out.r = in.stereo ? x * edit_gain_ - side : out.l;
    return out;
  }

  PitchTracker& t = *tracker_;
  // Written on every sample, zero included, because the tracker would otherwise go on with an edit
  // that has ended.
  t.override_kind = kind;
  t.override_correction = held;
  t.override_retarget = false;
  const float y = tune_process(t, s.tune, f.plan, x);

  if (t.analysed) {
    t.analysed = false;
    take_analysis(out, t, s);
  }
  out.confidence = t.confidence;

  // Read after tune_process, which advances the write position this delay is counted from.
  const float dry = tracker_dry(t);
  float v = (dry + (y - dry) * f.tune_mix) * edit_gain_;

  if (f.character) {
    if (f.throat != designed_throat_ || f.nasal != designed_nasal_) design_character(f.throat, f.nasal);
    for (auto& b : character_) v = dsp::biquad_tick(b, v);
  }

  out.harmony_on = f.harmony_on;
  const dsp::StereoPair o = lead_out(v, side, in.stereo, f.lead_goal, lead_gain_);
  out.l = o.l;
  out.r = o.r;
  return out;
}

// Returns how many samples from the front were done; 0 leaves them untouched for the per-sample
// path.
std::size_t TuneStage::run_lead_alone(ChainSample* xs, std::size_t n) noexcept {
  if (!lead_alone_) return 0;
  PitchTracker& t = *tracker_;
  const std::uint64_t start = t.write_pos;
  if (!(start < t.lead_alone_until) || n == 0) return 0;
  // With the mark at 1000, a start of 990 and 64 samples offered, 10 are taken.
  const auto k = static_cast<std::size_t>(std::min<std::uint64_t>(n, t.lead_alone_until - start));
  // Up to the mark no analysis, no grain and no other voice comes: the
  // tracker's positions, the low-pass state and the lead level stay in
  // registers, and the counters move once for the whole stretch.
  float* hist = t.history.data();
  float* lp = t.lp_history.data();
  ShifterVoice& lead = t.voices[0];
  float* acc = lead.acc.data();
  float* wsum = lead.wsum.data();
  const std::int64_t laid_until = lead.laid_until;
  const auto delay = static_cast<std::int64_t>(t.output_delay);
  const std::uint64_t lookahead = t.lookahead;
  const float pole = t.lp_pole, lp_gain = t.lp_gain;
  const float silent_down = facts_.plan.silent_down, silent_up = facts_.plan.silent_up;
  const float mix = facts_.tune_mix, goal = facts_.lead_goal;
  float lp_state = t.lp_state;
  float gain = lead_gain_;
  for (std::size_t i = 0; i < k; ++i) {
    ChainSample& x = xs[i];
    const VoiceIn in = voice_of(x);
    const std::uint64_t wp = start + i;
    const std::size_t idx = wp & kRingMask;
    hist[idx] = in.voice;
    if (idx < kHistoryMirror) hist[kRingSize + idx] = in.voice;
    lp_state = pole * lp_state + lp_gain * in.voice;
    lp[idx] = lp_state;
    const std::int64_t read_pos = static_cast<std::int64_t>(wp) - delay;
    float y0 = 0.0f;
    if (read_pos <= laid_until) {
      const std::size_t o = static_cast<std::uint64_t>(read_pos) & kRingMask;
      const float w = wsum[o];
      // Overlapping grains are normalised only where their weights exceed 1: 0.9 at weight 1.5
      // reads 0.6, while at weight 0.5 it stays 0.9, so thin edges are not boosted.
      y0 = w > 1.0f ? acc[o] / w : acc[o];
      // The slot comes round again after one ring length and must be empty by then.
      acc[o] = 0.0f;
      wsum[o] = 0.0f;
    }
    const float m = y0 + silent_down + silent_up;
    const float y = std::isfinite(m) ? m : 0.0f;
    // The input was stored above, so a look-ahead of 0 reads the current sample.
    const float dry = hist[(wp - lookahead) & kRingMask];
    const dsp::StereoPair o = lead_out(dry + (y - dry) * mix, in.side, x.stereo, goal, gain);
    x.l = o.l;
    x.r = o.r;
  }
  t.lp_state = lp_state;
  t.hop_counter += k;
  // The last position processed, not the next one, as single samples leave it.
  t.last_grain_pos = start + k - 1;
  t.write_pos = start + k;
  t.harmony_outputs = facts_.plan.silent_outputs;
  lead_gain_ = gain;
  return k;
}

TuneStageOut TuneStage::process(const TuneStageIn& in, const settings::Settings& s) noexcept {
  return run(in, s, facts_of(s));
}

void TuneStage::tick_run(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept {
  TuneStageIn in{x.l, x.r, x.stereo};
  // The pitch and level edits of the take frame this sample plays.
  const std::int32_t frame = x.frame_a;
  if (ctx.edits.pitch_offset != nullptr && s_->pitch_edit_on && frame >= 0 &&
      static_cast<std::size_t>(frame) < ctx.edits.frames) {
    const auto f = static_cast<std::size_t>(frame);
    // Relaxed loads give whole values but no order between the two, so an offset and a level
    // changed together may be seen one sample apart.
    in.edit_offset = ctx.edits.pitch_offset[f].load(std::memory_order_relaxed);
    in.edit_level_db = ctx.edits.level_edit[f].load(std::memory_order_relaxed);
  }
  in.edits_belong_to_harmony = ctx.edits_belong_to_harmony;
  const TuneStageOut o = run(in, *s_, facts_);
  x.l = o.l;
  x.r = o.r;
  if (o.analysed) report(o, sink);
}

// Publishes an analysis that did not pass through run; it needs a tracker and does not itself
// check that a result is waiting.
void TuneStage::report_analysis(SectionTaps& sink) noexcept {
  PitchTracker& t = *tracker_;
  t.analysed = false;
  TuneStageOut o;
  take_analysis(o, t, *s_);
  o.confidence = t.confidence;
  report(o, sink);
}

void TuneStage::report(const TuneStageOut& o, SectionTaps& sink) noexcept {
  sink.pitch = {true, o.voiced_or_held, o.measured_note, o.confidence};
  confidence_ = o.confidence;
  namespace hist = dsp::hist;
  sink.set(hist::kLeadNote, o.lead_note);
  sink.set(hist::kTunedNote, o.tuned_note);
  // The harmony slots form two separate runs: index 3 goes to kHarmonyNote1 + 3, index 4 to
  // kHarmonyNote5.
  for (std::size_t k = 0; k < o.harmony_notes.size(); ++k)
    sink.set(k < 4 ? hist::kHarmonyNote1 + k : hist::kHarmonyNote5 + (k - 4), o.harmony_notes[k]);
}

}  // namespace kavo::sections::tune
