// Block processing: the chain pass walks the chain order one sample at a
// time, the output pass runs the fixed output stage, and the block end keeps
// meters, CPU figures and the idle state.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <span>

#include "kavo/engine/engine.h"
#include "kavo/output/output_params.h"

namespace kavo::engine {

namespace {

using Clock = std::chrono::steady_clock;
using dsp::StereoPair;

inline double seconds_since(Clock::time_point t) noexcept {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// Largest magnitude; a sample that is not a finite number never raises it.
inline float peak_of(float peak, float x) noexcept {
  const float a = std::fabs(x);
  return a > peak && a <= 3.4e38f ? a : peak;
}

// What a host sends that is not a number enters the chain as silence.
inline float host_sample(float x) noexcept { return std::isfinite(x) ? x : 0.0f; }

constexpr float kWakeLevel = 1e-5f;

// Per-sample values the chain walk works on.
struct Voice {
  float l = 0.0f, r = 0.0f;
  bool stereo = false;
  double host_beat = 0.0, fx_beat = 0.0;
  std::int32_t frame_a = -1, frame_b = -1;
  float tap_in = 0.0f, tap_out = 0.0f;
  sections::space::SpaceSample space{};  // the voice layers the space sections share
};

// Sections whose contribution the chain pans and widens, while they are on
// (the space sections place their own wet; the voice sections have none).
bool section_placed(std::uint8_t c, const Settings& s) noexcept {
  switch (c) {
    case dsp::kSecCleanup: return s.clean_on;
    case dsp::kSecEq: return s.eq_on;
    case dsp::kSecDynamics: return sections::dynamics::dynamics_is_on(s);
    case dsp::kSecTone: return s.tone_on;
    case dsp::kSecFx: return s.fx_on;
    case dsp::kSecRack: return s.rack_on;
    case dsp::kSecImager: return s.img_on;
    default: return false;
  }
}

inline bool space_section(std::uint8_t c) noexcept {
  return c == dsp::kSecDoubler || c == dsp::kSecDelay || c == dsp::kSecReverb;
}

struct BlockPlan {
  dsp::ChainOrder order{};
  std::size_t positions[16]{};  // copy positions (main engine), ascending, distinct
  std::size_t position_count = 0;
  std::uint8_t codes[dsp::kChainLength]{};  // a copy engine's own codes
  std::size_t code_count = 0;
  double beats_per_sample = 0.0;
  double fx_beats_per_sample = 0.0;
  double host_beat = 0.0, fx_beat = 0.0;
  bool playing = false, fx_playing = false;
  double frame_delay_a = 0.0, frame_delay_b = 0.0;  // in beats
  float ramp = 0.0f;
  float input_target = 1.0f;
  bool probe = false;
  int tapped_slot = -1;
};

// What a section call needs beyond the engine and the voice.
// One step of the twelve section pan and width ramps (a pan snaps to its
// target once within 1e-4 of it).
void step_ramps(std::array<float, kSectionCodes>& pan, std::array<float, kSectionCodes>& width, const Settings& s,
                float ramp) noexcept {
  for (std::size_t c = 0; c < 12; ++c) {
    const float pan_t = std::isfinite(s.sec_pan[c]) ? std::clamp(s.sec_pan[c], -1.0f, 1.0f) : 0.0f;
    const float width_t = std::isfinite(s.sec_width[c]) ? std::clamp(s.sec_width[c], 0.0f, 3.0f) : 1.0f;
    pan[c] += (pan_t - pan[c]) * ramp;
    if (std::fabs(pan_t - pan[c]) < 1e-4f) pan[c] = pan_t;
    width[c] += (width_t - width[c]) * ramp;
  }
}

struct SectionContext {
  const std::array<float, kSectionCodes>* pan = nullptr;  // this sample's ramp values
  const std::array<float, kSectionCodes>* width = nullptr;
  analysis::SharedAnalysis* monitor = nullptr;  // present only while the editor watches
  analysis::RingCursors* cursors = nullptr;
  bool playing = false;
  bool edits_belong_to_harmony = false;
  float tune_confidence = 0.0f;  // of the latest analysis, for the meter record
  double fx_tempo = 120.0;        // BPM of the effects in this block
};

// The pitch and level edits of the take frame a sample of TUNE plays.
void take_edits(const SectionContext& ctx, const Settings& s, std::int32_t frame, float& offset,
                float& level_db) noexcept {
  offset = level_db = std::numeric_limits<float>::quiet_NaN();
  if (ctx.monitor == nullptr || !ctx.playing || !s.pitch_edit_on || frame < 0 ||
      static_cast<std::size_t>(frame) >= analysis::kTakeFrames)
    return;
  const auto f = static_cast<std::size_t>(frame);
  offset = ctx.monitor->take_pitch_offset[f].load(std::memory_order_relaxed);
  level_db = ctx.monitor->take_level_edit[f].load(std::memory_order_relaxed);
}

void run_tune(DspEngine& e, Voice& v, const Settings& s, SectionContext& ctx) noexcept {
  if (!e.tune) return;
  sections::tune::TuneStageIn in{v.l, v.r, v.stereo};
  take_edits(ctx, s, v.frame_a, in.edit_offset, in.edit_level_db);
  in.edits_belong_to_harmony = ctx.edits_belong_to_harmony;
  const sections::tune::TuneStageOut o = e.tune->process(in, s);
  v.l = o.l;
  v.r = o.r;
  if (!o.analysed) return;
  // Only the main input is the voice the tracker hears; pitch counts only
  // while that voice is present.
  if (analysis::feed_tap(e.analysis_feed) == analysis::AnalysisTap::main_input && e.analyzer.last_frame_active)
    analysis::analyzer_note_pitch(e.analyzer, o.voiced_or_held, o.measured_note);
  ctx.tune_confidence = o.confidence;
  analysis::HistoryFrame& h = e.history->chain;
  analysis::frame_set(h, analysis::hist::kLeadNote, o.lead_note);
  analysis::frame_set(h, analysis::hist::kTunedNote, o.tuned_note);
  for (std::size_t k = 0; k < o.harmony_notes.size(); ++k)
    analysis::frame_set(h, k < 4 ? analysis::hist::kHarmonyNote1 + k : analysis::hist::kHarmonyNote5 + (k - 4),
                        o.harmony_notes[k]);
  if (ctx.monitor != nullptr && o.voiced_or_held && std::isfinite(o.measured_note) && o.measured_note > 0.0f) {
    const long note = std::lround(o.measured_note);
    auto& bin = ctx.monitor->pitch_classes[static_cast<std::size_t>(note % 12)];
    bin.store(bin.load(std::memory_order_relaxed) + o.confidence, std::memory_order_relaxed);
  }
}

// One section on one sample; hands back the section's dry pair (its input,
// delayed like its output where the section delays).  Sections whose
// processors are not in the engine yet pass the voice through, delayed
// exactly as their processors delay it.
StereoPair run_section(DspEngine& e, std::uint8_t code, Voice& v, const Settings& s, SectionContext& ctx) noexcept {
  analysis::HistoryFrame& h = e.history->chain;
  const StereoPair in{v.l, v.r};
  switch (code) {
    case dsp::kSecCleanup: {
      const sections::cleanup::CleanupPair o = e.cleanup->process(v.l, v.r, v.stereo, s);
      v.l = o.l;
      v.r = o.r;
      const sections::cleanup::CleanupTaps& t = e.cleanup->taps();
      analysis::frame_raise(h, analysis::hist::kCleanupIn, t.in_abs);
      analysis::frame_raise(h, analysis::hist::kCleanupOut, t.out_abs);
      analysis::frame_lower(h, analysis::hist::kGateGain, t.gate_gain);
      analysis::frame_raise(h, analysis::hist::kBreathCut, t.breath_db);
      analysis::frame_raise(h, analysis::hist::kClickRemoved, t.click);
      analysis::frame_set(h, analysis::hist::kLevelerGain, t.leveler_db);
      return in;
    }
    case dsp::kSecEq: {
      const sections::eq::EqStep r = e.eq->step(v.l, v.r, v.stereo, s);
      v.l = r.out.l;
      v.r = r.out.r;
      if (ctx.monitor != nullptr) analysis::ring_write(ctx.monitor->eq_ring, ctx.cursors->eq, r.mid_out);
      return r.dry;
    }
    case dsp::kSecDynamics: {
      const sections::dynamics::DynOut o = sections::dynamics::dynamics_tick(*e.dynamics, s, v.l, v.r, v.stereo);
      v.l = o.l;
      v.r = o.r;
      analysis::frame_raise(h, analysis::hist::kDynamicsIn, o.in_abs);
      analysis::frame_raise(h, analysis::hist::kComp1Reduction, o.comp1_gr);
      analysis::frame_raise(h, analysis::hist::kComp2Reduction, o.comp2_gr);
      analysis::frame_raise(h, analysis::hist::kDeesserReduction, o.deess_gr);
      for (std::size_t b = 0; b < o.mb_gr.size(); ++b)
        analysis::frame_raise(h, analysis::hist::kMultibandReduction + b, o.mb_gr[b]);
      analysis::frame_raise(h, analysis::hist::kDeesserOut, o.ds_out_abs);
      return in;
    }
    case dsp::kSecTune:
      run_tune(e, v, s, ctx);
      return in;
    case dsp::kSecHarmony:
      if (e.harmony_own_tracker && e.harmony_lookahead != 0) {
        const StereoPair d = e.harmony_delay.tick(v.l, v.r, e.harmony_lookahead);
        v.l = d.l;
        v.r = d.r;
      }
      break;
    case dsp::kSecArp:
      if (e.arp_latency != 0) {
        const StereoPair d = e.arp_delay.tick(v.l, v.r, e.arp_latency);
        v.l = d.l;
        v.r = d.r;
      }
      break;
    case dsp::kSecTone: {
      const sections::SectionOut o = e.tone->tick(v.l, v.r, v.stereo, s);
      v.l = o.l;
      v.r = o.r;
      v.stereo = o.stereo;
      analysis::frame_raise(h, analysis::hist::kToneIn, e.tone->last_in);
      analysis::frame_raise(h, analysis::hist::kToneOut, e.tone->last_out);
      return {o.dry_l, o.dry_r};
    }
    case dsp::kSecFx: {
      const sections::SectionOut o = e.fx->tick(v.l, v.r, v.stereo);
      v.l = o.l;
      v.r = o.r;
      v.stereo = o.stereo;
      analysis::frame_raise(h, analysis::hist::kFxOut, e.fx->last_out);
      return {o.dry_l, o.dry_r};
    }
    case dsp::kSecDoubler:
      if (e.doubler) {
        const sections::space::SpacePair o =
            e.doubler->tick(v.l, v.r, v.space, e.space_duck, e.width_rec[code], (*ctx.width)[code],
                            (*ctx.pan)[code], e.voice_copy, s);
        v.l = o.l;
        v.r = o.r;
        if (o.stereo) v.stereo = true;
        analysis::frame_raise(h, analysis::hist::kDoublerWet, e.doubler->peak());
      }
      return in;
    case dsp::kSecDelay: {
      const sections::space::SpacePair o = e.delay->tick(v.l, v.r, v.space, e.space_duck, e.width_rec[code],
                                                         (*ctx.width)[code], (*ctx.pan)[code], ctx.fx_tempo, s);
      v.l = o.l;
      v.r = o.r;
      if (o.stereo) v.stereo = true;
      analysis::frame_raise(h, analysis::hist::kDelayWet, e.delay->peak());
      analysis::frame_raise(h, analysis::hist::kReturnDucking, e.delay->duck_meter());
      return in;
    }
    case dsp::kSecReverb: {
      const sections::space::SpacePair o = e.reverb->tick(v.l, v.r, v.space, e.space_duck, e.width_rec[code],
                                                          (*ctx.width)[code], (*ctx.pan)[code], s);
      v.l = o.l;
      v.r = o.r;
      if (o.stereo) v.stereo = true;
      analysis::frame_raise(h, analysis::hist::kReverbWet, e.reverb->taps().wet_peak);
      analysis::frame_raise(h, analysis::hist::kReturnDucking, e.reverb->taps().duck_db);
      return in;
    }
    case dsp::kSecImager:
      if (e.imager) {
        const sections::space::SpacePair o = e.imager->tick(v.l, v.r, s);
        v.l = o.l;
        v.r = o.r;
        if (o.stereo) v.stereo = true;
      }
      return in;
    default:
      break;
  }
  return {v.l, v.r};
}

void fill_plan_positions(const DspEngine& e, BlockPlan& p) noexcept {
  bool used[dsp::kChainLength + 1] = {};
  for (std::size_t j = 0; j < e.copy_settings.size(); ++j) {
    if (!e.copy_settings[j]) continue;
    for (std::uint8_t place : e.copy_places[j]) {
      std::size_t pos = 0;
      if (place == kPlaceChainStart) {
        pos = 0;
      } else if (place == kPlaceChainEnd) {
        pos = dsp::kChainLength;
      } else if (dsp::is_section_code(place)) {
        const auto it = std::find(p.order.begin(), p.order.end(), place);
        if (it == p.order.end()) continue;
        pos = static_cast<std::size_t>(it - p.order.begin()) + 1;
      } else {
        continue;
      }
      used[pos] = true;
    }
  }
  for (std::size_t pos = 0; pos <= dsp::kChainLength; ++pos)
    if (used[pos]) p.positions[p.position_count++] = pos;
}

void fill_copy_codes(const Settings& s, BlockPlan& p) noexcept {
  for (std::uint8_t c : p.order) {
    bool on = false;
    switch (c) {
      case dsp::kSecEq: on = s.eq_on; break;
      case dsp::kSecDynamics: on = s.dyn_on || s.ds_on || s.mb_on || s.comp2_on || s.sm_on; break;
      case dsp::kSecTone: on = s.tone_on; break;
      case dsp::kSecFx: on = s.fx_on; break;
      case dsp::kSecRack: on = s.rack_on; break;
      case dsp::kSecDelay: on = s.dly_on; break;
      case dsp::kSecReverb: on = s.rev_on; break;
      default: break;
    }
    if (on) p.codes[p.code_count++] = c;
  }
}

std::int32_t sixteenth(double beat, double delay_beats, bool playing) noexcept {
  if (!playing) return -1;
  const double b = beat - delay_beats;
  if (!(b >= 0.0)) return -1;
  return static_cast<std::int32_t>(std::min(std::trunc(16.0 * b), 65535.0));
}

void move_voices(DspEngine& e, const Settings& s, double beat) noexcept {
  unsigned on_count = 0;
  for (const auto& h : s.tune.harm) on_count += h.on ? 1u : 0u;
  const unsigned count = std::max(on_count, 1u);
  const auto idx = [](settings::Index v) { return static_cast<unsigned>(std::min<settings::Index>(v, 255)); };
  unsigned before = 0;
  for (std::size_t k = 0; k < 7; ++k) {
    const dsp::VoicePos rest{s.harm_pan[k], s.harm_front[k], s.harm_z[k]};
    e.motion_positions[k] = dsp::voice_motion_position(idx(s.harm_motion), idx(s.harm_motion_rate), before, count,
                                                       beat, s.harm_motion_size, rest);
    if (s.tune.harm[k].on) ++before;
  }
  e.voice_copy = s.dbl_voices;
  if (s.dbl_motion == 0) return;
  unsigned dbl_on = 0;
  for (const auto& d : e.voice_copy) dbl_on += d.on ? 1u : 0u;
  before = 0;
  for (auto& d : e.voice_copy) {
    const dsp::VoicePos p = dsp::voice_motion_position(idx(s.dbl_motion), idx(s.dbl_motion_rate), before, dbl_on,
                                                       beat, s.dbl_motion_size, {d.pan, d.front, d.z});
    d.pan = p.x;
    d.front = p.y;
    d.z = p.z;
    if (!(d.front <= -1.0f && d.behind >= 1.0f)) d.behind = std::clamp(0.5f - 0.5f * d.front, 0.0f, 1.0f);
    if (d.on) ++before;
  }
}

// The output stage's per-sample extension points that the engine serves.
class EngineOutputHooks final : public output::OutputHooks {
 public:
  EngineOutputHooks(DspEngine& e, const Settings& s, bool feed) noexcept : e_(e), s_(s), feed_(feed) {}
  dsp::StereoPair shape(std::size_t i, dsp::StereoPair x) noexcept override {
    (void)i;
    const sections::space::SpacePair ms = e_.imager->ms_tone_tick(x.l, x.r, s_);
    x = {ms.l, ms.r};
    if (feed_) analysis::analyzer_push(e_.analyzer, x.l, x.r);
    return e_.match_eq->tick(x);
  }

 private:
  DspEngine& e_;
  const Settings& s_;
  bool feed_;
};

// Answers a block of a sleeping engine without processing it.
void idle_block(DspEngine& e, float* left, float* right, std::size_t n, const Settings& s, Clock::time_point t0,
                bool sidechain, bool playing, double beat, analysis::SharedAnalysis* shared) noexcept {
  std::fill(left, left + n, 0.0f);
  std::fill(right, right + n, 0.0f);
  const float fs = e.sample_rate;
  const float decay = std::exp(-static_cast<float>(n) / (0.25f * fs));
  EngineMeters& m = e.meters;
  m.in_peak_l *= decay;
  m.in_peak_r *= decay;
  m.out_peak_l *= decay;
  m.out_peak_r *= decay;
  m.comp1_gr = m.deess_gr = m.breath_gr = m.in_raw_peak = m.comp2_gr = 0.0f;
  m.mb_gr = {};
  m.limiter_gr = m.clip_gr = 0.0f;
  if (s.fx_tempo > 1.0) e.fx_beat += static_cast<double>(n) * std::clamp(s.fx_tempo, 20.0, 400.0) / 60.0 / fs;
  if (shared != nullptr)
    analysis::publish_transport(*shared, fs, sidechain, playing, static_cast<float>(std::max(beat, 0.0)));
  if (n > 0) {
    const double T = static_cast<double>(n) / fs;
    e.cpu_meters[0] = static_cast<float>(0.9 * e.cpu_meters[0] + 0.1 * (seconds_since(t0) / T * 100.0));
    m.cpu_meters[0] = e.cpu_meters[0];
  }
}

// The copies placed at a chain position would run here on the carried block
// and be mixed back under their options; until they are, the signal passes.
void run_copies_at(DspEngine& e, std::size_t position, std::size_t n) noexcept {
  (void)position;
  std::copy_n(e.carry->left.begin(), n, e.copy_dry[0].begin());
  std::copy_n(e.carry->right.begin(), n, e.copy_dry[1].begin());
}

void process_piece(DspEngine& e, float* left, float* right, std::size_t n, std::optional<Sidechain> sc,
                   double tempo, double beat, const Settings& s, bool playing,
                   analysis::SharedAnalysis* shared) noexcept {
  const Clock::time_point t0 = Clock::now();
  const float fs = e.sample_rate;
  const bool main_engine = e.copy_index == 0;

  // Block start: the delaying sections' latencies for this block.
  {
    const bool restore_on = e.quality_mode < kModeTracking && (s.restore.noise || s.restore.room);
    const std::size_t want = restore_on ? (s.restore.fast ? e.restore_size / 2 : e.restore_size) - 1 : 0;
    if (want != e.restore_latency) {
      if (want != 0 && e.restore) e.restore->reset(s.restore.fast);
      e.restore_latency = want;
    }
    // The EQ clears its own linear-phase buffers when the mode changes.
    e.lineq_active = e.eq->switch_linear(s);
    e.tone_4x = s.os_tone == 3;
    e.fx_4x = s.os_fx == 3;
    const std::size_t arp_want = s.arp.on && e.arp_compensate ? e.arp_lookahead : 0;
    if (arp_want != e.arp_latency || (s.arp.on && !e.arp_was_on)) {
      e.arp_delay.clear();
      e.arp_latency = arp_want;
    }
    e.arp_was_on = s.arp.on;
  }

  float in_peak = 0.0f;
  for (std::size_t i = 0; i < n; ++i) in_peak = peak_of(peak_of(in_peak, left[i]), right[i]);
  const bool wake = in_peak >= kWakeLevel || s.capture_on;

  if (main_engine && e.asleep) {
    ++e.wake_counter;
    if (!(e.wake_counter % 16 == 0 || wake)) {
      idle_block(e, left, right, n, s, t0, sc.has_value(), playing, beat, shared);
      return;
    }
    if (wake) {
      e.asleep = false;
      e.silent_samples = 0;
    }
  }

  ++e.block_counter;
  BlockPlan p;
  p.probe = s.cpu_probe && e.block_counter % 8 == 0;
  std::array<double, kStageSlots> stage_seconds{};
  Clock::time_point stage_clock = Clock::now();

  // Transport.
  p.order = dsp::normalize_chain_order(s.order.data(), s.order.size());
  const bool own_tracker = dsp::harmony_needs_own_tracker(e.quality_mode, s.order.data(), s.order.size());
  if (own_tracker != e.harmony_own_tracker) {
    e.harmony_own_tracker = own_tracker;
    e.harmony_delay.clear();  // nothing from the last time it ran may come out again
  }
  p.beats_per_sample = tempo / 60.0 / fs;
  p.playing = playing;
  p.host_beat = beat;
  double fx_tempo = tempo;
  if (s.fx_tempo > 1.0) {
    fx_tempo = std::clamp(s.fx_tempo, 20.0, 400.0);
    p.fx_beat = e.fx_beat;
    e.fx_beat += static_cast<double>(n) * fx_tempo / 60.0 / fs;
    p.fx_playing = true;
  } else {
    p.fx_beat = playing ? beat : 0.0;
    p.fx_playing = playing;
  }
  p.fx_beats_per_sample = fx_tempo / 60.0 / fs;
  if (std::isfinite(fx_tempo)) e.motion_beat += static_cast<double>(n) * fx_tempo / 60.0 / fs;

  move_voices(e, s, p.fx_playing ? p.fx_beat : e.motion_beat);

  // Where the voice sections' song positions lie behind the host's.
  {
    const std::size_t ahead_tune = lineq_latency_before(e.lineq_active, p.order, dsp::kSecTune) + e.restore_latency;
    const std::size_t tune_la = e.no_tune_tracking ? 0 : e.tune_lookahead;
    const std::size_t harm_la = e.harmony_own_tracker ? e.harmony_lookahead : 0;
    const auto at = [&](std::uint8_t c) { return std::find(p.order.begin(), p.order.end(), c) - p.order.begin(); };
    const bool harmony_first = at(dsp::kSecHarmony) < at(dsp::kSecTune);
    const std::size_t a = ahead_tune + tune_la + (harmony_first ? harm_la : 0);
    const std::size_t b = e.restore_latency + lineq_latency_before(e.lineq_active, p.order, dsp::kSecHarmony) +
                          harm_la + (e.harmony_own_tracker && harmony_first ? 0 : tune_la);
    p.frame_delay_a = static_cast<double>(a) * p.beats_per_sample;
    p.frame_delay_b = static_cast<double>(b) * p.beats_per_sample;
  }

  // Frame values.
  p.ramp = 1.0f - std::exp(-1.0f / (0.02f * fs));
  p.input_target = dsp::db_to_gain(s.input_db);
  if (!std::isfinite(p.input_target)) p.input_target = 1.0f;
  const bool monitor = analysis::monitored(shared);
  p.tapped_slot = monitor ? analysis::tapped_slot(*shared) : -1;
  if (analysis::analysis_block_start(e.analysis_feed, shared)) analysis::analyzer_reset(e.analyzer);
  const analysis::AnalysisTap feed = analysis::feed_tap(e.analysis_feed);
  analysis::RingCursors cursors{};
  if (monitor) cursors = analysis::load_ring_cursors(*shared);
  analysis::HistoryWriter& history = *e.history;

  if (main_engine) {
    fill_plan_positions(e, p);
  } else {
    fill_copy_codes(s, p);
  }

  // The sections' per-block designs and meter accumulators.
  e.eq->prepare_block(s);
  e.tone->prepare(s);
  e.fx->prepare(s);
  e.cleanup->begin_block();
  sections::dynamics::dynamics_begin_block(*e.dynamics);
  SectionContext ctx;
  ctx.monitor = monitor ? shared : nullptr;
  ctx.cursors = &cursors;
  ctx.playing = playing;
  {
    const auto at = [&](std::uint8_t c) { return std::find(p.order.begin(), p.order.end(), c) - p.order.begin(); };
    ctx.edits_belong_to_harmony = e.harmony_own_tracker && at(dsp::kSecHarmony) < at(dsp::kSecTune);
  }
  ctx.tune_confidence = e.meters.tune_confidence;
  ctx.fx_tempo = p.fx_beats_per_sample * 60.0 * static_cast<double>(fs);

  float raw_peak = 0.0f;
  float in_peak_l = e.meters.in_peak_l * std::exp(-static_cast<float>(n) / (0.25f * fs));
  float in_peak_r = e.meters.in_peak_r * std::exp(-static_cast<float>(n) / (0.25f * fs));
  BlockBuffersA& carry = *e.carry;
  BlockBuffersB& out = *e.chain_out;

  struct Ramps {
    std::array<float, kSectionCodes> pan{}, width{};
  };
  const Ramps ramps_at_start{e.sec_pan_now, e.sec_width_now};
  Ramps seg_ramps = ramps_at_start;
  const std::size_t segments = main_engine ? p.position_count + 1 : 1;
  for (std::size_t k = 0; k < segments; ++k) {
    const std::size_t start = k == 0 ? 0 : p.positions[k - 1];
    const std::size_t end = main_engine ? (k < p.position_count ? p.positions[k] : dsp::kChainLength) : p.code_count;
    const bool last = k + 1 == segments;

    // Later segments replay the pan and width ramps from the block's start so
    // that every sample sees the values of its own time, cut or not.
    if (k != 0) {
      seg_ramps.pan = ramps_at_start.pan;
      seg_ramps.width = ramps_at_start.width;
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (k == 0) {
        step_ramps(e.sec_pan_now, e.sec_width_now, s, p.ramp);
      } else {
        step_ramps(seg_ramps.pan, seg_ramps.width, s, p.ramp);
      }
      ctx.pan = k == 0 ? &e.sec_pan_now : &seg_ramps.pan;
      ctx.width = k == 0 ? &e.sec_width_now : &seg_ramps.width;
      Voice v;
      const float sc_mono = sc ? (host_sample(sc->left[i]) + host_sample(sc->right[i])) * 0.5f : 0.0f;
      v.space.sc_level = sc_mono;
      v.space.has_sidechain = sc.has_value();
      if (k == 0) {
        e.input_gain_now += (p.input_target - e.input_gain_now) * p.ramp;
        raw_peak = peak_of(peak_of(raw_peak, left[i]), right[i]);
        const double di = static_cast<double>(i);
        v.host_beat = p.host_beat + di * p.beats_per_sample;
        v.fx_beat = p.fx_beat + di * p.fx_beats_per_sample;
        v.frame_a = sixteenth(v.host_beat, p.frame_delay_a, p.playing);
        v.frame_b = sixteenth(v.host_beat, p.frame_delay_b, p.playing);
        const float g = e.input_gain_now;
        const float gl = g * host_sample(left[i]), gr = g * host_sample(right[i]);
        float m = (gl + gr) * 0.5f;
        if (sc && monitor) analysis::write_sidechain_ring(*shared, cursors, sc_mono);
        if (feed == analysis::AnalysisTap::main_input) {
          analysis::analyzer_push(e.analyzer, gl, gr);
        } else if (feed == analysis::AnalysisTap::sidechain && sc) {
          analysis::analyzer_push(e.analyzer, host_sample(sc->left[i]), host_sample(sc->right[i]));
        }
        in_peak_l = peak_of(in_peak_l, gl);
        in_peak_r = peak_of(in_peak_r, gr);
        if (s.mic_on)
          m = sections::mic::mic_correction_tick(e.mic, {s.mic_from, s.mic_from_db, s.mic_from_sw},
                                                 {s.mic_to, s.mic_to_db, s.mic_to_sw}, s.mic_amt, s.mic_dist, m);
        if (e.restore_latency != 0 && e.restore) m = e.restore->tick(m, s.restore);
        e.mono_input = m;
        analysis::frame_raise(history.chain, analysis::hist::kVoicePeak, std::fabs(m));
        if (main_engine) {
          v.l = v.r = m;
          v.stereo = false;
        } else {
          v.l = gl;
          v.r = gr;
          v.stereo = true;
        }
      } else {
        v.l = carry.left[i];
        v.r = carry.right[i];
        v.stereo = carry.stereo[i] != 0;
        v.tap_in = carry.tap_in[i];
        v.tap_out = carry.tap_out[i];
        v.host_beat = carry.host_beat[i];
        v.fx_beat = carry.fx_beat[i];
        v.frame_a = carry.frame_a[i];
        v.frame_b = carry.frame_b[i];
        v.space.acc_l = carry.layer0[i];
        v.space.acc_r = carry.layer1[i];
        v.space.delay_wet = carry.layer2[i];
        v.space.duck = carry.layer_level[i];
      }

      for (std::size_t pos = start; pos < end; ++pos) {
        const std::uint8_t c = main_engine ? p.order[pos] : p.codes[pos];
        const int slot = kStageSlot[c];
        // The space sections' shared layers reach only across space sections.
        if (!space_section(c)) v.space.acc_l = v.space.acc_r = v.space.delay_wet = 0.0f;
        if (slot == p.tapped_slot) v.tap_in = v.stereo ? (v.l + v.r) * 0.5f : v.l;
        const StereoPair dry = run_section(e, c, v, s, ctx);
        const float pan = (*ctx.pan)[c], width = (*ctx.width)[c];
        if (section_placed(c, s) && (std::fabs(pan) > 1e-4f || std::fabs(width - 1.0f) > 1e-4f)) {
          // The section's own contribution is widened and panned; its input stays where it was.
          const auto w = sections::dynamics::stereo_width_tick(e.width_rec[c], v.l - dry.l, v.r - dry.r, width, 0.0f);
          v.l = dry.l + w.l * (1.0f - std::max(pan, 0.0f));
          v.r = dry.r + w.r * (1.0f + std::min(pan, 0.0f));
          v.stereo = true;
        }
        if (p.probe) {
          const Clock::time_point now = Clock::now();
          stage_seconds[static_cast<std::size_t>(slot)] += std::chrono::duration<double>(now - stage_clock).count();
          stage_clock = now;
        }
        if (monitor) {
          e.activity_in[c] += dry.l * dry.l + dry.r * dry.r;
          const float dl = v.l - dry.l, dr = v.r - dry.r;
          e.activity_diff[c] += dl * dl + dr * dr;
        }
        const int peak_channel = analysis::section_peak_channel(c);
        if (peak_channel >= 0)
          analysis::frame_raise(history.chain, static_cast<std::size_t>(peak_channel),
                                std::max(std::fabs(v.l), std::fabs(v.r)));
        if (slot == p.tapped_slot) v.tap_out = v.stereo ? (v.l + v.r) * 0.5f : v.l;
      }

      if (!last) {
        carry.left[i] = v.l;
        carry.right[i] = v.r;
        carry.stereo[i] = v.stereo ? 1 : 0;
        carry.tap_in[i] = v.tap_in;
        carry.tap_out[i] = v.tap_out;
        carry.host_beat[i] = v.host_beat;
        carry.fx_beat[i] = v.fx_beat;
        carry.frame_a[i] = v.frame_a;
        carry.frame_b[i] = v.frame_b;
        carry.layer0[i] = v.space.acc_l;
        carry.layer1[i] = v.space.acc_r;
        carry.layer2[i] = v.space.delay_wet;
        carry.layer_level[i] = v.space.duck;
      } else {
        out.left[i] = v.l;
        out.right[i] = v.r;
        out.tap_in[i] = p.tapped_slot == kChainOutSlot ? (v.l + v.r) * 0.5f : v.tap_in;
        out.tap_out[i] = v.tap_out;
        out.host_beat[i] = v.host_beat;
        out.fx_beat[i] = v.fx_beat;
        out.mono_input[i] = e.mono_input;
        out.frame[i] = v.frame_a;
        analysis::frame_raise(history.chain, analysis::hist::kSidechainPeak, std::fabs(sc_mono));
        analysis::history_chain_sample(history);
      }
    }
    if (!last && main_engine) run_copies_at(e, p.positions[k], n);
  }

  if (!main_engine) {
    // A copy engine hands its chain result straight back.
    std::copy_n(out.left.begin(), n, left);
    std::copy_n(out.right.begin(), n, right);
    if (analysis::copy_history_active(e.copy_history_link.get()))
      analysis::history_copy_publish(history, *e.copy_history_link, 0);
    return;
  }

  output::OutputStage& stage = *e.output;
  {
    output::OutputBlock io;
    io.chain_left = out.left.data();
    io.chain_right = out.right.data();
    io.left = left;
    io.right = right;
    if (sc) {
      io.side_left = sc->left;
      io.side_right = sc->right;
    }
    io.n = n;
    io.dry_delay = engine_latency(e);
    output::OutputAnalysis an;
    an.shared = shared;
    an.history = &history;
    an.cursors = &cursors;
    an.tap_in = out.tap_in.data();
    e.match_eq->update(s);
    EngineOutputHooks hooks(e, s, feed == analysis::AnalysisTap::output);
    stage.process(io, output::output_params(s), &hooks, an);
  }
  const output::OutputMeters& om = stage.meters();
  if (monitor && p.tapped_slot >= 0 && p.tapped_slot != kChainOutSlot) {
    // The stage writes the chain output's tap itself; a section's tap is ours.
    for (std::size_t i = 0; i < n; ++i) analysis::write_tap_rings(*shared, cursors, out.tap_in[i], out.tap_out[i]);
  }
  if (shared != nullptr) {
    const sections::dynamics::DynPublished dp = sections::dynamics::dynamics_take_published(*e.dynamics);
    analysis::store_meter(shared->deesser_hz, std::span<const float>(dp.deesser_hz));
    analysis::store_meter(shared->deesser_cut, std::span<const float>(dp.deesser_cut));
    analysis::store_meter(shared->smooth_hz, std::span<const float>(dp.smooth_hz));
    analysis::store_meter(shared->smooth_cut, std::span<const float>(dp.smooth_cut));
  }
  if (monitor) {
    analysis::publish_section_activity(*shared, e.activity_in, e.activity_diff);
    analysis::store_ring_cursors(*shared, cursors);
  }

  // Block end.
  if (n > 0) {
    const double T = static_cast<double>(n) / fs;
    e.cpu_meters[0] = static_cast<float>(0.9 * e.cpu_meters[0] + 0.1 * (seconds_since(t0) / T * 100.0));
    if (p.probe) {
      for (std::size_t slot = 0; slot < kStageSlots; ++slot)
        e.cpu_meters[1 + slot] =
            static_cast<float>(0.7 * e.cpu_meters[1 + slot] + 0.3 * (stage_seconds[slot] / T * 100.0));
      for (std::size_t j = 12; j < kCpuMeters; ++j) e.cpu_meters[j] = 0.7f * e.cpu_meters[j];
    }
  }

  if (shared != nullptr) {
    const std::size_t ahead = lineq_latency_before(e.lineq_active, p.order, dsp::kSecTune) + e.restore_latency +
                              (e.no_tune_tracking ? 0 : e.tune_lookahead);
    analysis::publish_transport(*shared, fs, sc.has_value(), playing,
                                analysis::audible_playhead(beat, n, tempo, fs, static_cast<double>(ahead)));
    const dsp::PocketState& pocket = stage.pocket();
    analysis::publish_pocket(*shared, s.pocket_on, pocket.lift_db, pocket.masking_db);
    if (analysis::analysis_publication_due(e.analysis_feed, n, fs))
      analysis::publish_analysis(*shared, analysis::analyzer_profile(e.analyzer));
  }

  // Sleep decision.
  if (in_peak >= kWakeLevel || om.final_peak >= kWakeLevel || s.capture_on) {
    e.silent_samples = 0;
    e.asleep = false;
  } else {
    e.silent_samples += n;
    const double limit = s.space_on || s.rack_on || s.athrow_mode != 0 ? 6.5 : 0.5;
    if (static_cast<double>(e.silent_samples) > limit * fs && !e.asleep) {
      e.asleep = true;
      e.wake_counter = 0;
    }
  }

  EngineMeters& m = e.meters;
  m.in_peak_l = in_peak_l;
  m.in_peak_r = in_peak_r;
  const float out_decay = std::exp(-static_cast<float>(n) / (0.25f * fs));
  m.out_peak_l = std::max(m.out_peak_l * out_decay, om.out_peak_l);
  m.out_peak_r = std::max(m.out_peak_r * out_decay, om.out_peak_r);
  m.compare_power = om.compare_power;
  m.compare_gain = om.compare_gain;
  m.rider_db = om.rider_db;
  const sections::dynamics::DynBlockMeters& dm = e.dynamics->block;
  m.comp1_gr = dm.comp1_gr;
  m.comp2_gr = dm.comp2_gr;
  m.deess_gr = dm.deess_gr;
  m.mb_gr = dm.mb_gr;
  const sections::cleanup::CleanupBlockMeters cm = e.cleanup->block();
  m.breath_gr = cm.breath_max_db;
  m.gate_level_max = std::max(m.gate_level_max, cm.gate_level_max_db + 200.0f);
  m.gate_gain = e.cleanup->gate_gain();
  m.leveler_db = e.cleanup->leveler_db();
  m.voice_rms = e.cleanup->voice_rms();
  m.eq_dyn_db = e.eq->dyn_offsets();
  m.tune_confidence = ctx.tune_confidence;
  m.correlation = s.img_on ? e.imager->correlation() : 1.0f;
  for (std::size_t b = 0; b < m.img_width.size(); ++b) m.img_width[b] = e.imager->width_meter(b);
  m.limiter_gr = om.limiter_gr;
  m.clip_gr = om.clip_gr;
  m.in_raw_peak = raw_peak;
  const dsp::LoudnessMeter& loud = stage.loudness();
  m.lufs_momentary = loud.momentary;
  m.lufs_short = loud.short_term;
  m.lufs_integrated = loud.integrated;
  m.cpu_meters = e.cpu_meters;
}

}  // namespace

void engine_process(DspEngine& e, float* left, float* right, std::size_t n, std::optional<Sidechain> sidechain,
                    double tempo, double beat, const Settings& s, bool playing,
                    analysis::SharedAnalysis* shared) noexcept {
  if (left == nullptr || right == nullptr) return;  // the plug-in core hands over both channels or none
  if (sidechain && (sidechain->left == nullptr || sidechain->right == nullptr)) sidechain.reset();
  if (n > kMaxPiece) {
    for (std::size_t off = 0; off < n; off += kMaxPiece) {
      const std::size_t len = std::min(kMaxPiece, n - off);
      std::optional<Sidechain> piece_sc;
      if (sidechain) piece_sc = Sidechain{sidechain->left + off, sidechain->right + off};
      const double piece_beat =
          playing ? beat + static_cast<double>(off) * tempo / 60.0 / static_cast<double>(e.sample_rate) : beat;
      engine_process(e, left + off, right + off, len, piece_sc, tempo, piece_beat, s, playing, shared);
    }
    return;
  }
  process_piece(e, left, right, n, sidechain, tempo, beat, s, playing, shared);
}

}  // namespace kavo::engine
