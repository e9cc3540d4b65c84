// Block processing: the chain pass walks the chain order one sample at a
// time, the output pass runs the fixed output stage, and the block end keeps
// meters, CPU figures and the idle state.

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>

#include "kavo/dsp/lanes.h"
#include "kavo/engine/copies.h"
#include "kavo/engine/engine.h"
#include "kavo/engine/take_capture.h"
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

// peak_of over both channels of a block, from 0. Four samples a step: a lane
// peak_of would leave as it is gives 0 instead, which never raises a peak that
// starts at 0, and the order of the maxima does not change their result.
float block_peak(const float* left, const float* right, std::size_t n) noexcept {
  namespace lanes = dsp::lanes;
  const lanes::F4 top = lanes::splat4(3.4e38f);
  lanes::F4 m = lanes::splat4(0.0f);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const lanes::F4 a = lanes::abs4(lanes::load4(left + i)), b = lanes::abs4(lanes::load4(right + i));
    // a <= top fails for a NaN as well.
    m = lanes::max4(m, lanes::keep4(_mm_cmple_ps(a, top), a));
    m = lanes::max4(m, lanes::keep4(_mm_cmple_ps(b, top), b));
  }
  float peak = std::max(std::max(m[0], m[1]), std::max(m[2], m[3]));
  for (; i < n; ++i) peak = peak_of(peak_of(peak, left[i]), right[i]);
  return peak;
}

// What a host sends that is not a number enters the chain as silence.
inline float host_sample(float x) noexcept { return std::isfinite(x) ? x : 0.0f; }

constexpr float kWakeLevel = 1e-5f;

using sections::ChainSample;

// The voice sections have no options of their own: their pitch work is not mixed back.
constexpr std::array<bool, kSectionCodes> kStageOptions = [] {
  std::array<bool, kSectionCodes> r{};
  r.fill(true);
  r[dsp::kSecTune] = r[dsp::kSecNone] = r[dsp::kSecHarmony] = r[dsp::kSecArp] = false;
  return r;
}();

// What each section code is to the chain walk, whichever processor runs it.
struct CodeRule {
  bool space = false;                                  // shares the space layers
  bool (*placed)(const Settings&) noexcept = nullptr;  // its contribution is panned and widened while this holds
  bool (*copied)(const Settings&) noexcept = nullptr;  // runs in a section copy while this holds
};

// The space sections place their own wet; the voice sections have nothing
// to place, and only the processing sections are ever copied.
constexpr std::array<CodeRule, kSectionCodes> kCodeRules = [] {
  std::array<CodeRule, kSectionCodes> r{};
  r[dsp::kSecCleanup].placed = [](const Settings& s) noexcept { return s.cleanup.clean_on; };
  r[dsp::kSecEq].placed = [](const Settings& s) noexcept { return s.eq.eq_on; };
  r[dsp::kSecEq].copied = r[dsp::kSecEq].placed;
  r[dsp::kSecDynamics].placed = [](const Settings& s) noexcept {
    return sections::dynamics::dynamics_is_on(s.dynamics);
  };
  r[dsp::kSecDynamics].copied = [](const Settings& s) noexcept {
    return s.dynamics.dyn_on || s.dynamics.ds_on || s.dynamics.mb_on || s.dynamics.comp2_on || s.dynamics.sm_on;
  };
  r[dsp::kSecTone].placed = [](const Settings& s) noexcept { return s.tone.tone_on; };
  r[dsp::kSecTone].copied = r[dsp::kSecTone].placed;
  r[dsp::kSecFx].placed = [](const Settings& s) noexcept { return s.fx.fx_on; };
  r[dsp::kSecFx].copied = r[dsp::kSecFx].placed;
  r[dsp::kSecRack].placed = [](const Settings& s) noexcept { return s.rack_on; };
  r[dsp::kSecRack].copied = r[dsp::kSecRack].placed;
  r[dsp::kSecImager].placed = [](const Settings& s) noexcept { return s.imager.img_on; };
  r[dsp::kSecDoubler].space = true;
  r[dsp::kSecDelay].space = true;
  r[dsp::kSecDelay].copied = [](const Settings& s) noexcept { return s.delay.dly_on; };
  r[dsp::kSecReverb].space = true;
  r[dsp::kSecReverb].copied = [](const Settings& s) noexcept { return s.reverb.rev_on; };
  return r;
}();

// What the chain walk does at one chain position, settled once per block.
struct ChainStep {
  const SectionSlot* sec = nullptr;
  std::uint8_t code = 0;
  std::int8_t slot = 0;
  std::int8_t peak_channel = -1;  // the history channel of its output peak
  bool join = false;              // the pending harmony layer joins first
  bool space = false;             // shares the space layers
  bool placed = false;            // its contribution may be panned and widened
  bool options = false;           // its own options mix its input and output
  bool extras = false;            // options, taps, probe, activity or capture: rare, so tested together
  bool lite = false;              // the section rests through the block: nothing of it runs per sample
  bool record = false;            // and it wants to see the inputs it rests on
  // A run of resting sections walked as one step: the sections whose output
  // peaks it raises (bit = section code).
  bool group = false;
  std::uint16_t rest_peaks = 0;
};

struct BlockPlan {
  std::array<ChainStep, dsp::kChainLength> steps{};  // by chain position (a copy engine: by its own codes)
  // What the sample walk runs: the steps with each run of resting sections
  // folded into one, and where each segment's part of it starts.
  std::array<ChainStep, dsp::kChainLength> walk{};
  std::array<std::size_t, dsp::kChainLength + 2> seg_walk{};
  // The resting sections that still report what passes them, by position.
  std::array<std::uint8_t, dsp::kChainLength> reporting{};
  std::size_t reporting_count = 0;
  dsp::ChainOrder order{};
  std::array<std::size_t, dsp::kChainLength + 1> positions{};  // copy positions (main engine), ascending, distinct
  std::size_t position_count = 0;
  std::uint8_t codes[dsp::kChainLength]{};  // a copy engine's own codes
  std::size_t code_count = 0;
  double beats_per_sample = 0.0;
  double fx_beats_per_sample = 0.0;
  double fx_tempo = 120.0;  // the tempo in effect for the block
  double host_beat = 0.0, fx_beat = 0.0;
  bool playing = false, fx_playing = false;
  double frame_delay_a = 0.0, frame_delay_b = 0.0;  // in beats
  float ramp = 0.0f;
  float input_target = 1.0f;
  bool probe = false;
  int tapped_slot = -1;
  std::array<bool, kSectionCodes> placed{};
  CopyFollowers followers{};  // of the copies and the sections' own options
};

// The twelve section pan and width targets of a block.
struct RampTargets {
  std::array<float, 12> pan{}, width{};
};

RampTargets ramp_targets(const Settings& s) noexcept {
  RampTargets t;
  for (std::size_t c = 0; c < 12; ++c) {
    t.pan[c] = std::isfinite(s.sec_pan[c]) ? std::clamp(s.sec_pan[c], -1.0f, 1.0f) : 0.0f;
    t.width[c] = std::isfinite(s.sec_width[c]) ? std::clamp(s.sec_width[c], 0.0f, 3.0f) : 1.0f;
  }
  return t;
}

void step_ramps(std::array<float, kSectionCodes>& pan, std::array<float, kSectionCodes>& width, const RampTargets& t,
                float ramp) noexcept;

// The ramps are at rest when a step would leave every value as it is: on its
// target, or (a width, which does not snap) where the step has become too
// small to move it in single precision.
bool ramps_at_rest(const std::array<float, kSectionCodes>& pan, const std::array<float, kSectionCodes>& width,
                   const RampTargets& t, float ramp) noexcept {
  std::array<float, kSectionCodes> next_pan = pan, next_width = width;
  step_ramps(next_pan, next_width, t, ramp);
  for (std::size_t c = 0; c < 12; ++c)
    if (next_pan[c] != pan[c] || next_width[c] != width[c]) return false;
  return true;
}

// One step of the twelve section pan and width ramps (a pan snaps to its
// target once within 1e-4 of it).
void step_ramps(std::array<float, kSectionCodes>& pan, std::array<float, kSectionCodes>& width, const RampTargets& t,
                float ramp) noexcept {
  for (std::size_t c = 0; c < 12; ++c) {
    pan[c] += (t.pan[c] - pan[c]) * ramp;
    if (std::fabs(t.pan[c] - pan[c]) < 1e-4f) pan[c] = t.pan[c];
    width[c] += (t.width[c] - width[c]) * ramp;
  }
}

void fill_copy_codes(const Settings& s, BlockPlan& p) noexcept {
  for (std::uint8_t c : p.order) {
    const CodeRule& rule = kCodeRules[c];
    if (rule.copied != nullptr && rule.copied(s)) p.codes[p.code_count++] = c;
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
    e.motion_positions[k] = dsp::voice_motion_position(idx(s.harm_motion), idx(s.harm_motion_rate), before, count, beat,
                                                       s.harm_motion_size, rest);
    if (s.tune.harm[k].on) ++before;
  }
  e.voice_copy = s.doubler.dbl_voices;
  if (s.doubler.dbl_motion == 0) return;
  unsigned dbl_on = 0;
  for (const auto& d : e.voice_copy) dbl_on += d.on ? 1u : 0u;
  before = 0;
  for (auto& d : e.voice_copy) {
    const dsp::VoicePos p =
        dsp::voice_motion_position(idx(s.doubler.dbl_motion), idx(s.doubler.dbl_motion_rate), before, dbl_on, beat,
                                   s.doubler.dbl_motion_size, {d.pan, d.front, d.z});
    d.pan = p.x;
    d.front = p.y;
    d.z = p.z;
    if (!(d.front <= -1.0f && d.behind >= 1.0f)) d.behind = std::clamp(0.5f - 0.5f * d.front, 0.0f, 1.0f);
    if (d.on) ++before;
  }
}

// The output stage's per-sample extension points that the engine serves.
// sections::eq::clean_sample over an array, four at a time: a finite sample
// clamped to the EQ's range, anything else 0.
void clean_block(float* x, std::size_t n) noexcept { dsp::lanes::finite_clamp(x, n, sections::eq::kMaxSample); }

class EngineOutputHooks final : public output::OutputHooks {
 public:
  EngineOutputHooks(DspEngine& e, const Settings& s, bool feed, const analysis::SharedAnalysis* shared, float fx_tempo,
                    float host_tempo, bool playing, std::size_t n) noexcept
      : e_(e), s_(s), feed_(feed), shared_(shared), fx_tempo_(fx_tempo), host_tempo_(host_tempo), playing_(playing) {
    // A block with no pad down, no word effect under it and nothing ringing passes the pads by.
    pads_rest_ = e.pads && output::pads_at_rest(*e.pads, s, words_in_block(n));
    if (pads_rest_) output::pads_rest_block(*e.pads, s, n);
    ms_tone_ = sections::space::Imager::ms_tone_active(s.imager);
  }
  // The shaping with this block's decisions taken once: a flat mid/side tone
  // and a flat match EQ leave the (already finite) pair to the EQ's clamp.
  void shape_block(std::size_t start, float* l, float* r, std::size_t n) noexcept override {
    (void)start;
    const bool flat = e_.match_eq->flat();
    if (flat && !ms_tone_ && !feed_) {
      clean_block(l, n);
      clean_block(r, n);
      return;
    }
    for (std::size_t j = 0; j < n; ++j) {
      dsp::StereoPair x{l[j], r[j]};
      if (ms_tone_) {
        const sections::space::SpacePair ms = e_.imager->ms_tone_tick(x.l, x.r, s_.imager);
        x = {ms.l, ms.r};
      }
      if (feed_) analysis::analyzer_push(e_.analyzer, x.l, x.r);
      if (flat) {
        x = {sections::eq::clean_sample(x.l), sections::eq::clean_sample(x.r)};
      } else {
        x = e_.match_eq->tick(x);
      }
      l[j] = x.l;
      r[j] = x.r;
    }
  }
  void perform_block(std::size_t start, float* l, float* r, const float* sidechain, std::size_t n) noexcept override {
    if ((!e_.pads || pads_rest_) && !(e_.auto_throw && s_.athrow_mode != 0)) return;
    output::OutputHooks::perform_block(start, l, r, sidechain, n);
  }
  dsp::StereoPair shape(std::size_t i, dsp::StereoPair x) noexcept override {
    (void)i;
    const sections::space::SpacePair ms = e_.imager->ms_tone_tick(x.l, x.r, s_.imager);
    x = {ms.l, ms.r};
    if (feed_) analysis::analyzer_push(e_.analyzer, x.l, x.r);
    return e_.match_eq->tick(x);
  }

  // Whether a word effect of the edited take lies under any sample of the block.
  bool words_in_block(std::size_t n) const noexcept {
    // A stopped host gives every sample the frame -1.
    if (shared_ == nullptr || !s_.pitch_edit_on || !playing_) return false;
    const ChainResult& out = *e_.chain_out;
    std::int32_t seen = -1;
    for (std::size_t i = 0; i < n; ++i) {
      // A frame lasts many samples: runs of the one last looked at are passed four at a time.
      while (i + 4 <= n) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out.frame.data() + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, _mm_set1_epi32(seen))) != 0xFFFF) break;
        i += 4;
      }
      if (i == n) break;
      const std::int32_t frame = out.frame[i];
      if (frame == seen || frame < 0 || static_cast<std::size_t>(frame) >= analysis::kTakeFrames) continue;
      seen = frame;
      if (shared_->take_word_fx[static_cast<std::size_t>(frame)].load(std::memory_order_relaxed) != 0) return true;
    }
    return false;
  }

  // The perform pads, then the auto-throw added on top.
  dsp::StereoPair perform(std::size_t i, dsp::StereoPair x, float sidechain) noexcept override {
    (void)sidechain;
    const ChainResult& out = *e_.chain_out;
    if (e_.pads && !pads_rest_) {
      // The word effects of the edited take, at the frame this sample plays.
      std::uint16_t word = 0;
      const std::int32_t frame = out.frame[i];
      if (shared_ != nullptr && s_.pitch_edit_on && frame >= 0 &&
          static_cast<std::size_t>(frame) < analysis::kTakeFrames)
        word = shared_->take_word_fx[static_cast<std::size_t>(frame)].load(std::memory_order_relaxed);
      x = output::pad_step(*e_.pads, x, s_, fx_tempo_, out.fx_beat[i], word);
    }
    if (e_.auto_throw && s_.athrow_mode != 0) {
      // The echo follows the DELAY section's time, or one beat when that is shorter than 0.2 s.
      const float dly = sections::delay::echo_time_seconds(s_.delay, std::clamp(fx_tempo_, 30.0f, 300.0f));
      const float period = std::isfinite(dly) && dly >= 0.2f ? dly : 60.0f / host_tempo_;
      const float fb = std::isfinite(s_.delay.delay_fb) ? std::clamp(s_.delay.delay_fb, 0.3f, 0.7f) : 0.3f;
      const dsp::StereoPair t =
          output::autothrow_process(*e_.auto_throw, s_.athrow_mode, s_.athrow_every, out.mono_input[i], x.l, x.r,
                                    s_.athrow_level, period, fb, s_.delay.delay_tone);
      x.l += t.l;
      x.r += t.r;
      e_.athrow_active = e_.auto_throw->active;
    }
    return x;
  }

 private:
  DspEngine& e_;
  const Settings& s_;
  bool feed_;
  const analysis::SharedAnalysis* shared_;
  float fx_tempo_, host_tempo_;
  bool playing_;
  bool pads_rest_ = false;
  bool ms_tone_ = true;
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

// What the steps of one block share besides the engine and the plan.
struct BlockRun {
  Clock::time_point t0;
  std::array<double, kStageSlots> stage_seconds{};
  std::array<double, 4 * settings::kCopyableCount> copy_seconds{};
  Clock::time_point stage_clock;
  const Settings* s = nullptr;
  std::optional<Sidechain> sc;
  analysis::SharedAnalysis* shared = nullptr;
  analysis::SharedAnalysis* monitor = nullptr;  // present only while the editor watches
  analysis::AnalysisTap feed = analysis::AnalysisTap::main_input;
  analysis::RingCursors cursors{};
  sections::TickContext ctx{};
  sections::StemSink stem_sink{};
  sections::SectionTaps taps{};
  float in_peak = 0.0f;  // of the host's block, before anything
  float raw_peak = 0.0f;
  float in_peak_l = 0.0f, in_peak_r = 0.0f;
  double restore_in = 0.0, restore_out = 0.0;  // energies of RESTORE's input and output
  TakeCapture capture{};
  // The sidechain's mono level of each sample, worked out for the block at once
  // (written before anything reads it, so left as it is found).
  std::array<float, kMaxPiece> sc_mono;
};

}  // namespace

void engine_settle_latencies(DspEngine& e, const Settings& s) noexcept {
  const bool restore_on = e.quality_mode < EngineMode::tracking && (s.restore.noise || s.restore.room);
  const std::size_t want = restore_on ? (s.restore.fast ? e.restore_size / 2 : e.restore_size) - 1 : 0;
  if (want != e.restore_latency) {
    if (want != 0 && e.restore) e.restore->reset(s.restore.fast);
    e.restore_latency = want;
  }
  // The EQ clears its own linear-phase buffers when the mode changes.
  e.lineq_active = e.eq->switch_linear(s.eq);
  e.tone_4x = s.tone.os_tone == 3;
  e.fx_4x = s.fx.os_fx == 3;
  settle_arp(e, s);
}

namespace {

// Transport, song positions, the copy plan, the section table's blocks and
// what the editor watches.
void plan_block(DspEngine& e, BlockPlan& p, BlockRun& run, std::size_t n, double tempo, double beat,
                bool playing) noexcept {
  const Settings& s = *run.s;
  const float fs = e.sample_rate;
  p.order = dsp::normalize_chain_order(s.order.data(), s.order.size());
  const bool own_tracker =
      dsp::harmony_needs_own_tracker(std::to_underlying(e.quality_mode), s.order.data(), s.order.size());
  if (own_tracker != e.harmony_own_tracker) {
    e.harmony_own_tracker = own_tracker;
    if (e.harmony) e.harmony->reset();  // nothing from the last time it ran may come out again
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
  p.fx_tempo = fx_tempo;
  if (std::isfinite(fx_tempo)) e.motion_beat += static_cast<double>(n) * fx_tempo / 60.0 / fs;

  move_voices(e, s, p.fx_playing ? p.fx_beat : e.motion_beat);

  // Where the voice sections' song positions lie behind the host's.
  const auto at = [&](std::uint8_t c) { return std::find(p.order.begin(), p.order.end(), c) - p.order.begin(); };
  const bool harmony_first = at(dsp::kSecHarmony) < at(dsp::kSecTune);
  {
    const std::size_t ahead_tune = lineq_latency_before(e.lineq_active, p.order, dsp::kSecTune) + e.restore_latency;
    const std::size_t tune_la = e.no_tune_tracking ? 0 : e.tune_lookahead;
    const std::size_t harm_la = e.harmony_own_tracker ? e.harmony_lookahead : 0;
    const std::size_t a = ahead_tune + tune_la + (harmony_first ? harm_la : 0);
    const std::size_t b = e.restore_latency + lineq_latency_before(e.lineq_active, p.order, dsp::kSecHarmony) +
                          harm_la + (e.harmony_own_tracker && harmony_first ? 0 : tune_la);
    p.frame_delay_a = static_cast<double>(a) * p.beats_per_sample;
    p.frame_delay_b = static_cast<double>(b) * p.beats_per_sample;
  }

  p.ramp = 1.0f - std::exp(-1.0f / (0.02f * fs));
  p.input_target = dsp::db_to_gain(s.input_db);
  if (!std::isfinite(p.input_target)) p.input_target = 1.0f;
  const bool monitor = analysis::monitored(run.shared);
  p.tapped_slot = monitor ? analysis::tapped_slot(*run.shared) : -1;
  if (analysis::analysis_block_start(e.analysis_feed, run.shared)) analysis::analyzer_reset(e.analyzer);
  run.feed = analysis::feed_tap(e.analysis_feed);
  run.monitor = monitor ? run.shared : nullptr;
  if (monitor) run.cursors = analysis::load_ring_cursors(*run.shared);

  p.followers = copy_followers(fs);
  if (e.copy_index == 0) {
    if (!e.safe) p.position_count = copy_positions(e, p.order, p.positions);
  } else {
    fill_copy_codes(s, p);
  }
  for (std::size_t c = 0; c < kSectionCodes; ++c)
    p.placed[c] = kCodeRules[c].placed != nullptr && kCodeRules[c].placed(s);
  // Ramps resting on a centred, unwidened target leave every contribution where it is.
  const RampTargets targets = ramp_targets(s);
  const bool ramps_rest = ramps_at_rest(e.sec_pan_now, e.sec_width_now, targets, p.ramp);

  const std::size_t step_count = e.copy_index == 0 ? dsp::kChainLength : p.code_count;
  for (std::size_t pos = 0; pos < step_count; ++pos) {
    const std::uint8_t c = e.copy_index == 0 ? p.order[pos] : p.codes[pos];
    ChainStep& st = p.steps[pos];
    st.sec = &e.sections[c];
    st.code = c;
    st.slot = static_cast<std::int8_t>(kStageSlot[c]);
    st.peak_channel = static_cast<std::int8_t>(analysis::section_peak_channel(c));
    st.space = kCodeRules[c].space;
    st.join = st.space || c == dsp::kSecImager;
    st.placed = p.placed[c] &&
                !(ramps_rest && std::fabs(targets.pan[c]) <= 1e-4f && std::fabs(targets.width[c] - 1.0f) <= 1e-4f);
    st.options = !e.safe && kStageOptions[c] && copy_opt_active(s.stage_opts[c]);
  }

  for (const SectionSlot& sec : e.sections)
    if (sec.prepare != nullptr) sec.prepare(sec.self, s);
  plan_voice_sections(e, p.order);
  // A section at rest hands every sample back as it came; what it keeps
  // moving moves once, at the block's end.
  for (std::size_t pos = 0; pos < step_count; ++pos) {
    ChainStep& st = p.steps[pos];
    const SectionSlot& sec = *st.sec;
    st.lite = sec.resting != nullptr && !st.placed && !st.options && sec.resting(sec.self);
    st.record = st.lite && sec.rest_reads != sections::RestReads::length;
    if (st.lite && sec.rest_reads == sections::RestReads::frames)
      p.reporting[p.reporting_count++] = static_cast<std::uint8_t>(pos);
  }

  sections::TickContext& ctx = run.ctx;
  ctx.duck = &e.space_duck;
  ctx.voices = &e.voice_copy;
  ctx.fx_tempo = p.fx_beats_per_sample * 60.0 * static_cast<double>(fs);
  if (e.rack) e.rack->begin_block(ctx.fx_tempo, p.fx_playing, p.fx_beat);
  ctx.edits_belong_to_harmony = e.harmony_own_tracker && harmony_first;
  if (run.monitor != nullptr && playing)
    ctx.edits = {run.monitor->take_pitch_offset.data(), run.monitor->take_level_edit.data(),
                 run.monitor->take_pitch.data(), analysis::kTakeFrames};
  ctx.harmony_width_state = &e.width_rec[11];
  ctx.voice_positions = &e.motion_positions;
  ctx.fx_playing = p.fx_playing;
  if (e.stems_wanted && e.stems) {
    for (std::size_t b = 0; b < run.stem_sink.buffers.size(); ++b) run.stem_sink.buffers[b] = (*e.stems)[b].data();
    ctx.stems = &run.stem_sink;
  }
  run.taps.frame = e.history->chain.data();
  run.taps.meters = &e.meters;
  if (run.monitor != nullptr)
    run.taps.eq_scope = {run.monitor->eq_ring.data(), &run.cursors.eq, analysis::kEqRingSize - 1};
}

// Which steps have anything beyond the section itself to do this block.
void mark_extras(BlockPlan& p, const BlockRun& run, std::size_t step_count) noexcept {
  for (std::size_t pos = 0; pos < step_count; ++pos) {
    ChainStep& st = p.steps[pos];
    st.extras =
        st.options || p.probe || run.monitor != nullptr || st.slot == p.tapped_slot || st.code == run.capture.at;
  }
}

// Folds each run of resting sections that nothing watches into one walk step,
// within each segment between copy positions.
void fold_walk(BlockPlan& p, bool main_engine) noexcept {
  const std::size_t segments = main_engine ? p.position_count + 1 : 1;
  std::size_t w = 0;
  for (std::size_t k = 0; k < segments; ++k) {
    const std::size_t start = k == 0 ? 0 : p.positions[k - 1];
    const std::size_t end = main_engine ? (k < p.position_count ? p.positions[k] : dsp::kChainLength) : p.code_count;
    p.seg_walk[k] = w;
    bool open = false;
    for (std::size_t pos = start; pos < end; ++pos) {
      const ChainStep& st = p.steps[pos];
      if (!st.lite || st.record || st.extras) {
        p.walk[w++] = st;
        open = false;
        continue;
      }
      const auto bit = static_cast<std::uint16_t>(st.peak_channel >= 0 ? 1u << st.code : 0u);
      // The harmony layer joins where the first stereo section stands, so a
      // joining section starts a run of its own.
      if (open && !st.join) {
        ChainStep& g = p.walk[w - 1];
        g.rest_peaks = static_cast<std::uint16_t>(g.rest_peaks | bit);
        g.space = g.space && st.space;
        continue;
      }
      ChainStep g = st;
      g.group = true;
      g.rest_peaks = bit;
      g.peak_channel = -1;
      p.walk[w++] = g;
      open = true;
    }
  }
  p.seg_walk[segments] = w;
}

// A pitch the voice's tracker measured, handed to the analyzer and the
// editor's pitch-class meter.
void note_pitch(DspEngine& e, const BlockRun& run, const sections::PitchReport& o, std::int32_t frame) noexcept {
  e.voice_pitch = o.measured_note;
  e.voiced = o.voiced_or_held;
  // Only the main input is the voice the tracker hears; pitch counts only
  // while that voice is present.
  const bool has_note = o.voiced_or_held && std::isfinite(o.measured_note) && o.measured_note > 0.0f;
  e.tuner_note = has_note ? o.measured_note : 0.0f;
  if (run.feed == analysis::AnalysisTap::main_input && e.analyzer.last_frame_active)
    analysis::analyzer_note_pitch(e.analyzer, o.voiced_or_held, o.measured_note);
  if (run.monitor != nullptr && o.voiced_or_held && std::isfinite(o.measured_note) && o.measured_note > 0.0f) {
    const long note = std::lround(o.measured_note);
    auto& bin = run.monitor->pitch_classes[static_cast<std::size_t>(note % 12)];
    bin.store(bin.load(std::memory_order_relaxed) + o.confidence, std::memory_order_relaxed);
  }
  take_capture_pitch(run.shared, *run.s, frame, o.voiced_or_held, o.measured_note);
}

// A sample of the first segment: the host's input through the input gain,
// the analyzer's feed and RESTORE. `Bare`: the block has been found to need
// nothing of it but the gain (see bare_entry), so nothing else is tested per sample.
template <bool Frames, bool Bare = false>
[[gnu::always_inline]] inline void enter_sample(DspEngine& e, const BlockPlan& p, BlockRun& run, const float* left,
                                                const float* right, std::size_t i, ChainSample& v,
                                                float sc_mono) noexcept {
  e.input_gain_now += (p.input_target - e.input_gain_now) * p.ramp;
  if (!Bare && run.capture.at == analysis::kCaptureAtInput)
    take_capture_sample(run.capture, static_cast<std::uint32_t>(i), host_sample(left[i]), host_sample(right[i]));
  const double di = static_cast<double>(i);
  v.host_beat = p.host_beat + di * p.beats_per_sample;
  v.fx_beat = p.fx_beat + di * p.fx_beats_per_sample;
  if constexpr (Frames) {
    v.frame_a = sixteenth(v.host_beat, p.frame_delay_a, p.playing);
    v.frame_b = sixteenth(v.host_beat, p.frame_delay_b, p.playing);
  }
  const float g = e.input_gain_now;
  const float gl = g * host_sample(left[i]), gr = g * host_sample(right[i]);
  float m = (gl + gr) * 0.5f;
  if constexpr (!Bare) {
    if (run.sc && run.monitor != nullptr) analysis::write_sidechain_ring(*run.shared, run.cursors, sc_mono);
    if (run.feed == analysis::AnalysisTap::main_input) {
      analysis::analyzer_push(e.analyzer, gl, gr);
    } else if (run.feed == analysis::AnalysisTap::sidechain && run.sc) {
      analysis::analyzer_push(e.analyzer, host_sample(run.sc->left[i]), host_sample(run.sc->right[i]));
    }
  }
  run.in_peak_l = peak_of(run.in_peak_l, gl);
  run.in_peak_r = peak_of(run.in_peak_r, gr);
  if (!Bare && run.s->mic_on)
    m = sections::mic::mic_correction_tick(e.mic, {run.s->mic_from, run.s->mic_from_db, run.s->mic_from_sw},
                                           {run.s->mic_to, run.s->mic_to_db, run.s->mic_to_sw}, run.s->mic_amt,
                                           run.s->mic_dist, m);
  if (!Bare && e.restore_latency != 0 && e.restore) {
    const float x = std::isfinite(m) ? m : 0.0f;
    m = e.restore->tick(m, run.s->restore);
    run.restore_in += static_cast<double>(x) * x;
    run.restore_out += static_cast<double>(m) * m;
  }
  e.mono_input = m;
  analysis::frame_raise(e.history->chain, analysis::hist::kVoicePeak, std::fabs(m));
  if (Bare || e.copy_index == 0) {
    v.l = v.r = m;
    v.stereo = false;
  } else {
    // A copy takes its pair as it was carried to its position.
    v.l = gl;
    v.r = gr;
    v.stereo = true;
  }
}

void load_carry(const SegmentCarry& c, std::size_t i, ChainSample& v) noexcept {
  v.l = c.left[i];
  v.r = c.right[i];
  v.stereo = c.stereo[i] != 0;
  v.tap_in = c.tap_in[i];
  v.tap_out = c.tap_out[i];
  v.host_beat = c.host_beat[i];
  v.fx_beat = c.fx_beat[i];
  v.frame_a = c.frame_a[i];
  v.frame_b = c.frame_b[i];
  v.space.acc_l = c.space_acc_l[i];
  v.space.acc_r = c.space_acc_r[i];
  v.space.delay_wet = c.delay_wet[i];
  v.space.duck = c.duck[i];
  v.space.duck_env = c.duck_env[i];
  v.pending = c.pending[i] != 0;
  v.pending_l = c.pending_l[i];
  v.pending_r = c.pending_r[i];
}

void store_carry(SegmentCarry& c, std::size_t i, const ChainSample& v) noexcept {
  c.left[i] = v.l;
  c.right[i] = v.r;
  c.stereo[i] = v.stereo ? 1 : 0;
  c.tap_in[i] = v.tap_in;
  c.tap_out[i] = v.tap_out;
  c.host_beat[i] = v.host_beat;
  c.fx_beat[i] = v.fx_beat;
  c.frame_a[i] = v.frame_a;
  c.frame_b[i] = v.frame_b;
  c.space_acc_l[i] = v.space.acc_l;
  c.space_acc_r[i] = v.space.acc_r;
  c.delay_wet[i] = v.space.delay_wet;
  c.duck[i] = v.space.duck;
  c.duck_env[i] = v.space.duck_env;
  c.pending[i] = v.pending ? 1 : 0;
  c.pending_l[i] = v.pending_l;
  c.pending_r[i] = v.pending_r;
}

// What every sample of a stretch starts from (copied, which is cheaper than
// building it field by field).
constexpr ChainSample kFreshSample{};

// The harmony layer TUNE left joins the voice (before a stereo section, or at
// the chain's end).
inline void join_pending(ChainSample& v) noexcept {
  if (!v.pending) return;
  v.l += v.pending_l;
  v.r += v.pending_r;
  v.stereo = true;
  v.pending = false;
}

// One sample through one step of the walk.
[[gnu::always_inline]] inline void step_sample(DspEngine& e, const BlockPlan& p, BlockRun& run, const ChainStep& st,
                                               ChainSample& v, const std::array<float, kSectionCodes>& pan,
                                               const std::array<float, kSectionCodes>& width) noexcept {
  const std::uint8_t c = st.code;
  const int slot = st.slot;
  if (st.join) join_pending(v);
  // The space sections' shared layers reach only across space sections.
  if (!st.space) v.space.acc_l = v.space.acc_r = v.space.delay_wet = 0.0f;
  if (st.group) {
    const float a = std::max(std::fabs(v.l), std::fabs(v.r));
    for (unsigned bits = st.rest_peaks; bits != 0; bits &= bits - 1)
      analysis::frame_raise(
          e.history->chain,
          static_cast<std::size_t>(analysis::section_peak_channel(static_cast<unsigned>(std::countr_zero(bits)))), a);
    return;
  }
  if (st.extras && slot == p.tapped_slot) v.tap_in = v.stereo ? (v.l + v.r) * 0.5f : v.l;
  StereoPair dry{v.l, v.r};
  const SectionSlot& sec = *st.sec;
  if (st.lite) {
    if (st.record) {
      RestInputs::Lane& in = e.rest_inputs->lanes[c];
      in.l[v.at] = v.l;
      in.r[v.at] = v.r;
      in.stereo[v.at] = v.stereo ? 1 : 0;
    }
  } else if (sec.tick != nullptr) {
    run.ctx.pan = pan[c];
    run.ctx.width = width[c];
    run.ctx.width_state = &e.width_rec[c];
    dry = sec.tick(sec.self, v, run.ctx, run.taps);
    if (run.taps.pitch.analysed) {
      note_pitch(e, run, run.taps.pitch, v.frame_a);
      run.taps.pitch = {};
    }
  }
  const float pan_c = pan[c], width_c = width[c];
  if (st.placed && (std::fabs(pan_c) > 1e-4f || std::fabs(width_c - 1.0f) > 1e-4f)) {
    // The section's own contribution is widened and panned; its input stays where it was.
    const auto w = dsp::stereo_width_tick(e.width_rec[c], v.l - dry.l, v.r - dry.r, width_c, 0.0f);
    v.l = dry.l + w.l * (1.0f - std::max(pan_c, 0.0f));
    v.r = dry.r + w.r * (1.0f + std::min(pan_c, 0.0f));
    v.stereo = true;
  }
  if (st.extras) {
    // The section's own options mix its input and its placed output, on or off.
    if (st.options) {
      const StereoPair y = copy_mix_sample(run.s->stage_opts[c], e.stage_mix_states[c], p.followers, dry, {v.l, v.r},
                                           e.tuner_note, v.space.sc_level);
      v.l = y.l;
      v.r = y.r;
      v.stereo = true;
    }
    if (p.probe) {
      const Clock::time_point now = Clock::now();
      run.stage_seconds[static_cast<std::size_t>(slot)] += std::chrono::duration<double>(now - run.stage_clock).count();
      run.stage_clock = now;
    }
    if (run.monitor != nullptr) {
      e.activity_in[c] += dry.l * dry.l + dry.r * dry.r;
      const float dl = v.l - dry.l, dr = v.r - dry.r;
      e.activity_diff[c] += dl * dl + dr * dr;
    }
    if (c == run.capture.at) take_capture_sample(run.capture, v.at, v.l, v.r);
    if (slot == p.tapped_slot) v.tap_out = v.stereo ? (v.l + v.r) * 0.5f : v.l;
  }
  if (st.peak_channel >= 0)
    analysis::frame_raise(e.history->chain, static_cast<std::size_t>(st.peak_channel),
                          std::max(std::fabs(v.l), std::fabs(v.r)));
}

// One sample through the sections at chain positions start..end.
void walk_sections(DspEngine& e, const BlockPlan& p, BlockRun& run, ChainSample& v, std::size_t start, std::size_t end,
                   const std::array<float, kSectionCodes>& pan,
                   const std::array<float, kSectionCodes>& width) noexcept {
  run.ctx.sec_pan = &pan;
  run.ctx.sec_width = &width;
  for (std::size_t at = start; at < end; ++at) step_sample(e, p, run, p.walk[at], v, pan, width);
}

// The (l, r) pairs of two samples side by side: {l_a, r_a, l_b, r_b}.
[[gnu::always_inline]] inline dsp::lanes::F4 pairs_of(const ChainSample& a, const ChainSample& b) noexcept {
  static_assert(offsetof(ChainSample, r) == offsetof(ChainSample, l) + sizeof(float));
  // movq clears the high half itself, so the pair needs no zeroed register first.
  const __m128 lo = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&a.l)));
  return _mm_loadh_pi(lo, reinterpret_cast<const __m64*>(&b.l));
}

// The largest output peak of a stretch, as raising each sample's would leave
// the frame (a not-a-number never counts).
inline float stretch_peak(const ChainSample* vs, std::size_t n) noexcept {
  namespace lanes = dsp::lanes;
  // Without a NaN anywhere in the stretch a sample's max(|l|, |r|) is simply
  // the larger magnitude, so the peak is the largest |l| or |r| of them all,
  // gathered in any order. Magnitudes sum to a NaN only when one of them is
  // one (infinities only add up to infinity), and such a stretch takes the
  // exact walk below; so the maxima here need not keep a NaN out.
  lanes::F4 m0 = lanes::splat4(0.0f), m1 = m0, m2 = m0, m3 = m0, s0 = m0, s1 = m0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const ChainSample* v = vs + i;
    const lanes::F4 a = lanes::abs4(pairs_of(v[0], v[1])), b = lanes::abs4(pairs_of(v[2], v[3]));
    const lanes::F4 c = lanes::abs4(pairs_of(v[4], v[5])), d = lanes::abs4(pairs_of(v[6], v[7]));
    m0 = lanes::max4(m0, a);
    m1 = lanes::max4(m1, b);
    m2 = lanes::max4(m2, c);
    m3 = lanes::max4(m3, d);
    s0 += a + b;
    s1 += c + d;
  }
  for (; i + 2 <= n; i += 2) {
    const lanes::F4 a = lanes::abs4(pairs_of(vs[i], vs[i + 1]));
    m0 = lanes::max4(m0, a);
    s0 += a;
  }
  if (!lanes::any4(_mm_cmpunord_ps(s0, s1))) {
    m0 = lanes::max4(lanes::max4(m0, m1), lanes::max4(m2, m3));
    float peak = std::max(std::max(m0[0], m0[1]), std::max(m0[2], m0[3]));
    for (; i < n; ++i) {
      const float a = std::max(std::fabs(vs[i].l), std::fabs(vs[i].r));
      if (a > peak) peak = a;
    }
    return peak;
  }
  // A sample's peak max4(|r|, |l|) keeps |l| when either is a NaN, as
  // std::max(|l|, |r|) does, and max4(a, m) keeps m when a is a NaN, as
  // `if (a > m) m = a` does. No running peak ever holds a NaN, so joining them
  // in any order is exact.
  lanes::F4 m = lanes::splat4(0.0f);
  for (i = 0; i + 4 <= n; i += 4) {
    const lanes::F4 a = lanes::abs4(pairs_of(vs[i], vs[i + 1]));
    const lanes::F4 b = lanes::abs4(pairs_of(vs[i + 2], vs[i + 3]));
    m = lanes::max4(lanes::max4(lanes::odds4(a, b), lanes::evens4(a, b)), m);
  }
  float peak = std::max(std::max(m[0], m[1]), std::max(m[2], m[3]));
  for (; i < n; ++i) {
    const float a = std::max(std::fabs(vs[i].l), std::fabs(vs[i].r));
    if (a > peak) peak = a;
  }
  return peak;
}

// A stretch of samples through the sections at chain positions start..end,
// one section at a time. Only for a walk in which nothing one section leaves
// for a later one within a sample can differ by then: no pan or width ramp
// moving, no section's own options, and a stretch that keeps within one
// history frame and one analyzer frame.
void walk_stretch(DspEngine& e, const BlockPlan& p, BlockRun& run, ChainSample* vs, std::size_t n, std::size_t start,
                  std::size_t end, const std::array<float, kSectionCodes>& pan,
                  const std::array<float, kSectionCodes>& width, bool layers_carried, bool layers_wanted) noexcept {
  run.ctx.sec_pan = &pan;
  run.ctx.sec_width = &width;
  // Only the space sections write and read the shared layers, and a step that
  // is not one leaves them cleared for the next. The clearing waits for the
  // next space step (or the carry to a copy position, `layers_wanted`): a walk
  // whose last space section is behind it never clears them.
  bool layers_set = layers_carried;  // they may hold something
  bool layers_owed = false;          // and should read as cleared
  const auto clear_layers = [&] {
    for (std::size_t i = 0; i < n; ++i) vs[i].space.acc_l = vs[i].space.acc_r = vs[i].space.delay_wet = 0.0f;
    layers_set = layers_owed = false;
  };
  // Only a voice section leaves a harmony layer pending, and a joining step
  // takes in every pending one: the joins after the first that follows a voice
  // section find nothing to join, and are not walked.
  bool maybe_pending = layers_carried;
  const auto join_stretch = [&] {
    if (maybe_pending)
      for (std::size_t i = 0; i < n; ++i) join_pending(vs[i]);
    maybe_pending = false;
  };
  // A resting run leaves the voice as the step before it did, so that step's
  // peak serves it as well.
  float last_peak = 0.0f;
  bool peak_known = false;
  const auto peak = [&] {
    if (!peak_known) last_peak = stretch_peak(vs, n);
    peak_known = true;
    return last_peak;
  };
  for (std::size_t at = start; at < end; ++at) {
    const ChainStep& st = p.walk[at];
    const std::uint8_t c = st.code;
    const SectionSlot& sec = *st.sec;
    const bool placed_now = st.placed && (std::fabs(pan[c]) > 1e-4f || std::fabs(width[c] - 1.0f) > 1e-4f);
    // The voice sections report the pitches their trackers measure sample by sample.
    const bool voice = c == dsp::kSecTune || c == dsp::kSecHarmony;
    const bool leaves_pending = voice || c == dsp::kSecArp;
    const bool plain = !st.extras && !placed_now && (st.group || st.lite || (!voice && sec.tick_run != nullptr));
    if (st.join || !plain || !(st.group || st.lite)) peak_known = false;
    if (voice && !st.extras && !placed_now && !st.group && !st.lite && sec.tick != nullptr) {
      // A voice section notes each pitch its tracker measures at the sample it measured it.
      if (st.join) join_stretch();
      maybe_pending = true;
      layers_owed = layers_set;
      run.ctx.pan = pan[c];
      run.ctx.width = width[c];
      run.ctx.width_state = &e.width_rec[c];
      if (c == dsp::kSecTune && e.tune_voices != nullptr && sec.self == e.tune_voices.get()) {
        // TUNE runs up to each reading and stops there, so the reading is
        // noted at its sample and before the next sample is ticked.
        for (std::size_t i = 0; i < n;) {
          i += e.tune_voices->run_to_reading(vs + i, n - i, run.ctx, run.taps);
          if (run.taps.pitch.analysed) {
            note_pitch(e, run, run.taps.pitch, vs[i - 1].frame_a);
            run.taps.pitch = {};
          }
        }
      } else {
        for (std::size_t i = 0; i < n; ++i) {
          sec.tick(sec.self, vs[i], run.ctx, run.taps);
          if (run.taps.pitch.analysed) {
            note_pitch(e, run, run.taps.pitch, vs[i].frame_a);
            run.taps.pitch = {};
          }
        }
      }
      if (st.peak_channel >= 0)
        analysis::frame_raise(e.history->chain, static_cast<std::size_t>(st.peak_channel), peak());
      continue;
    }
    if (!plain) {
      // step_sample clears the layers itself ahead of a step that is not a space section.
      if (st.space && layers_owed) clear_layers();
      for (std::size_t i = 0; i < n; ++i) step_sample(e, p, run, st, vs[i], pan, width);
      layers_set = st.space;
      layers_owed = false;
      maybe_pending = (maybe_pending && !st.join) || leaves_pending;
      continue;
    }
    if (st.join) join_stretch();
    if (!st.group && !st.lite && leaves_pending) maybe_pending = true;
    if (st.space) {
      if (layers_owed) clear_layers();
      layers_set = true;
    } else {
      layers_owed = layers_set;
    }
    if (st.group) {
      const float a = peak();
      for (unsigned bits = st.rest_peaks; bits != 0; bits &= bits - 1)
        analysis::frame_raise(
            e.history->chain,
            static_cast<std::size_t>(analysis::section_peak_channel(static_cast<unsigned>(std::countr_zero(bits)))), a);
      continue;
    }
    if (st.lite) {
      if (st.record) {
        RestInputs::Lane& in = e.rest_inputs->lanes[c];
        for (std::size_t i = 0; i < n; ++i) {
          const ChainSample& v = vs[i];
          in.l[v.at] = v.l;
          in.r[v.at] = v.r;
          in.stereo[v.at] = v.stereo ? 1 : 0;
        }
      }
    } else {
      run.ctx.pan = pan[c];
      run.ctx.width = width[c];
      run.ctx.width_state = &e.width_rec[c];
      sec.tick_run(sec.self, vs, n, run.ctx, run.taps);
    }
    if (st.peak_channel >= 0)
      analysis::frame_raise(e.history->chain, static_cast<std::size_t>(st.peak_channel), peak());
  }
  if (layers_owed && layers_wanted) clear_layers();
}

// Where a stretch of the section-by-section walk that starts at sample i must
// end: after the sample that closes the history frame (in the segment that
// counts the frames), and before the sample whose push closes the analyzer's
// frame (in the segment that feeds it), since the pitches noted after it must
// see that frame closed and those before must not.
std::size_t stretch_end(const DspEngine& e, const BlockRun& run, std::size_t i, std::size_t n, bool feeds,
                        bool counts) noexcept {
  std::size_t end = n;
  if (counts) {
    const std::size_t period = e.history->period;
    const std::size_t done = e.history->chain_samples;
    end = std::min(end, i + (done < period ? period - done : 1));
  }
  if (feeds && run.feed == analysis::AnalysisTap::main_input) {
    const std::uint64_t length = std::max<std::uint64_t>(e.analyzer.frame_length, 1);
    const std::uint64_t left = length > e.analyzer.frame_samples ? length - e.analyzer.frame_samples : 1;
    const std::uint64_t next_close = left > 1 ? left - 1 : length;
    end = std::min<std::size_t>(end, i + static_cast<std::size_t>(std::min<std::uint64_t>(next_close, n)));
  }
  return std::max(end, i + 1);
}

// The resting sections that report, over samples from..to of the block: a
// run never crosses the end of a history frame, so what they raise lands in
// the frame its samples belong to.
void report_rests(DspEngine& e, const BlockPlan& p, BlockRun& run, std::size_t from, std::size_t to) noexcept {
  if (to <= from) return;
  for (std::size_t k = 0; k < p.reporting_count; ++k) {
    const ChainStep& st = p.steps[p.reporting[k]];
    const RestInputs::Lane& in = e.rest_inputs->lanes[st.code];
    st.sec->rest(st.sec->self,
                 sections::RestInput{in.l.data() + from, in.r.data() + from, in.stereo.data() + from, to - from},
                 run.taps);
  }
}

// The take frames of a stretch of the first segment. The beat only moves
// forward through a block, so a stretch whose first and last samples share a
// frame lies wholly in it.
void stretch_frames(const BlockPlan& p, ChainSample* vs, std::size_t n) noexcept {
  const double first = vs[0].host_beat, last = vs[n - 1].host_beat;
  const std::int32_t a = sixteenth(first, p.frame_delay_a, p.playing);
  const std::int32_t b = sixteenth(first, p.frame_delay_b, p.playing);
  if (p.beats_per_sample >= 0.0 && sixteenth(last, p.frame_delay_a, p.playing) == a &&
      sixteenth(last, p.frame_delay_b, p.playing) == b) {
    for (std::size_t i = 0; i < n; ++i) {
      vs[i].frame_a = a;
      vs[i].frame_b = b;
    }
    return;
  }
  if (!(p.beats_per_sample >= 0.0)) {
    for (std::size_t i = 0; i < n; ++i) {
      vs[i].frame_a = sixteenth(vs[i].host_beat, p.frame_delay_a, p.playing);
      vs[i].frame_b = sixteenth(vs[i].host_beat, p.frame_delay_b, p.playing);
    }
    return;
  }
  // A stretch that crosses into the next frame: with the beat moving forward
  // the frames never fall, so each run of one frame ends where halving finds
  // the first sample past it.
  const auto fill = [&](std::int32_t ChainSample::*frame, double delay) {
    for (std::size_t i = 0; i < n;) {
      const std::int32_t f = sixteenth(vs[i].host_beat, delay, p.playing);
      std::size_t lo = i + 1, hi = n;
      while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (sixteenth(vs[mid].host_beat, delay, p.playing) == f) {
          lo = mid + 1;
        } else {
          hi = mid;
        }
      }
      for (; i < lo; ++i) vs[i].*frame = f;
    }
  };
  fill(&ChainSample::frame_a, p.frame_delay_a);
  fill(&ChainSample::frame_b, p.frame_delay_b);
}

// Whether the main engine's input needs nothing but the input gain this block:
// no capture at the input, nobody watching, no analyzer fed from the input or
// the sidechain, no mic modeller and no RESTORE.
bool bare_entry(const DspEngine& e, const BlockRun& run) noexcept {
  const bool capturing_input = run.capture.shared != nullptr && run.capture.at == analysis::kCaptureAtInput;
  return e.copy_index == 0 && !capturing_input && run.monitor == nullptr &&
         run.feed != analysis::AnalysisTap::main_input && run.feed != analysis::AnalysisTap::sidechain &&
         !run.s->mic_on && !(e.restore_latency != 0 && e.restore);
}

inline float sidechain_mono(const BlockRun& run, std::size_t i) noexcept { return run.sc ? run.sc_mono[i] : 0.0f; }

// (host_sample(l) + host_sample(r)) * 0.5 of each sample, four at a time: a
// lane that is not a finite number is kept as +0, as host_sample gives it.
void sidechain_levels(const float* l, const float* r, float* out, std::size_t n) noexcept {
  namespace lanes = dsp::lanes;
  const lanes::F4 half = lanes::splat4(0.5f);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const lanes::F4 a = lanes::load4(l + i), b = lanes::load4(r + i);
    lanes::store4(out + i, (lanes::keep4(lanes::finite4(a), a) + lanes::keep4(lanes::finite4(b), b)) * half);
  }
  for (; i < n; ++i) out[i] = (host_sample(l[i]) + host_sample(r[i])) * 0.5f;
}

// A sample at the start of segment k: from the host's input in the first
// segment, from where the copies left it in the others.
template <bool Frames = true, bool Bare = false>
[[gnu::always_inline]] inline void begin_sample(DspEngine& e, const BlockPlan& p, BlockRun& run, const float* left,
                                                const float* right, std::size_t k, std::size_t i,
                                                ChainSample& v) noexcept {
  v.at = static_cast<std::uint32_t>(i);
  const float sc_mono = sidechain_mono(run, i);
  v.space.sc_level = sc_mono;
  v.space.has_sidechain = run.sc.has_value();
  if (k == 0) {
    enter_sample<Frames, Bare>(e, p, run, left, right, i, v, sc_mono);
  } else {
    load_carry(*e.carry, i, v);
  }
}

// A sample at the chain's end: into the result the output pass reads, and the
// history frame closed when it is full.
template <bool SidechainRaised = false>
inline void finish_sample(DspEngine& e, const BlockPlan& p, BlockRun& run, ChainResult& out, ChainSample& v,
                          std::size_t i, std::size_t& reported) noexcept {
  join_pending(v);
  out.left[i] = v.l;
  out.right[i] = v.r;
  out.tap_in[i] = p.tapped_slot == kChainOutSlot ? (v.l + v.r) * 0.5f : v.tap_in;
  out.tap_out[i] = v.tap_out;
  out.host_beat[i] = v.host_beat;
  out.fx_beat[i] = v.fx_beat;
  out.frame[i] = v.frame_a;
  if constexpr (!SidechainRaised)
    analysis::frame_raise(e.history->chain, analysis::hist::kSidechainPeak, std::fabs(sidechain_mono(run, i)));
  if (p.reporting_count != 0 && e.history->chain_samples + 1 >= e.history->period) {
    report_rests(e, p, run, reported, i + 1);
    reported = i + 1;
  }
  // Most samples only count: the call is left for the one that closes the frame.
  analysis::HistoryWriter& h = *e.history;
  if (h.chain_samples + 1 < h.period) {
    ++h.chain_samples;
  } else {
    analysis::history_chain_sample(h);
  }
}

// Whether a step of the input gain's ramp would leave it as it is (to the
// bit), so that every sample of the block sees the same gain.
inline bool input_gain_settled(const DspEngine& e, const BlockPlan& p) noexcept {
  const float g = e.input_gain_now;
  const float next = g + (p.input_target - g) * p.ramp;
  return std::bit_cast<std::uint32_t>(next) == std::bit_cast<std::uint32_t>(g);
}

// begin_stretch of the first segment of a bare block whose input gain has
// settled: the voice of each sample worked out four at a time into the
// result's mono input, and the peaks it raises raised once for the stretch.
// The input meters and the frame's peaks are maxima, which come out the
// same in any order; an input meter is never below 0, so lanes that start
// from 0 never raise it where the samples would not.
void enter_settled(DspEngine& e, const BlockPlan& p, BlockRun& run, const float* left, const float* right, bool last,
                   std::size_t i0, std::size_t i1) noexcept {
  namespace lanes = dsp::lanes;
  ChainSample* vs = e.stretch->data();
  ChainResult& out = *e.chain_out;
  float* mono = out.mono_input.data();
  const float g = e.input_gain_now;
  const lanes::F4 g4 = lanes::splat4(g), half = lanes::splat4(0.5f), top = lanes::splat4(3.4e38f);
  lanes::F4 peak_l = lanes::splat4(0.0f), peak_r = peak_l;
  analysis::HistoryFrame& frame = e.history->chain;
  // frame_raise over the samples in turn: the frame's own value is the start.
  float voice = frame[analysis::hist::kVoicePeak];
  lanes::F4 voice4 = lanes::splat4(voice);
  std::size_t i = i0;
  for (; i + 4 <= i1; i += 4) {
    const lanes::F4 l = lanes::load4(left + i), r = lanes::load4(right + i);
    const lanes::F4 gl = g4 * lanes::keep4(lanes::finite4(l), l), gr = g4 * lanes::keep4(lanes::finite4(r), r);
    const lanes::F4 m = (gl + gr) * half;
    lanes::store4(mono + i, m);
    const lanes::F4 al = lanes::abs4(gl), ar = lanes::abs4(gr);
    // a <= top fails for a NaN as well.
    peak_l = lanes::max4(peak_l, lanes::keep4(_mm_cmple_ps(al, top), al));
    peak_r = lanes::max4(peak_r, lanes::keep4(_mm_cmple_ps(ar, top), ar));
    // max4(a, m) keeps m when a is a NaN, as frame_raise does.
    voice4 = lanes::max4(lanes::abs4(m), voice4);
  }
  for (std::size_t j = 0; j < 4; ++j) {
    if (peak_l[j] > run.in_peak_l) run.in_peak_l = peak_l[j];
    if (peak_r[j] > run.in_peak_r) run.in_peak_r = peak_r[j];
    if (voice4[j] > voice) voice = voice4[j];
  }
  for (; i < i1; ++i) {
    const float gl = g * host_sample(left[i]), gr = g * host_sample(right[i]);
    const float m = (gl + gr) * 0.5f;
    mono[i] = m;
    run.in_peak_l = peak_of(run.in_peak_l, gl);
    run.in_peak_r = peak_of(run.in_peak_r, gr);
    const float a = std::fabs(m);
    if (a > voice) voice = a;
  }
  frame[analysis::hist::kVoicePeak] = voice;
  e.mono_input = mono[i1 - 1];

  // The take frames, when the stretch lies in one (see stretch_frames), go in
  // with the rest of each sample.
  const double first = p.host_beat + static_cast<double>(i0) * p.beats_per_sample;
  const double end_beat = p.host_beat + static_cast<double>(i1 - 1) * p.beats_per_sample;
  std::int32_t frame_a = sixteenth(first, p.frame_delay_a, p.playing);
  std::int32_t frame_b = sixteenth(first, p.frame_delay_b, p.playing);
  const bool one_frame = p.beats_per_sample >= 0.0 && sixteenth(end_beat, p.frame_delay_a, p.playing) == frame_a &&
                         sixteenth(end_beat, p.frame_delay_b, p.playing) == frame_b;
  if (!one_frame) frame_a = frame_b = -1;
  float sc_peak = frame[analysis::hist::kSidechainPeak];
  const auto fill = [&](auto with_sidechain) {
    // The sample's index as a double, counted up: exact, as every index is far below 2^53.
    double di = static_cast<double>(i0);
    for (std::size_t j = i0; j < i1; ++j, di += 1.0) {
      ChainSample& v = vs[j];
      v = kFreshSample;
      v.at = static_cast<std::uint32_t>(j);
      v.frame_a = frame_a;
      v.frame_b = frame_b;
      v.host_beat = p.host_beat + di * p.beats_per_sample;
      v.fx_beat = p.fx_beat + di * p.fx_beats_per_sample;
      v.l = v.r = mono[j];
      if constexpr (with_sidechain) {
        const float sc_mono = run.sc_mono[j];
        v.space.sc_level = sc_mono;
        v.space.has_sidechain = true;
        const float a = std::fabs(sc_mono);
        if (a > sc_peak) sc_peak = a;
      }
    }
  };
  if (run.sc) {
    fill(std::true_type{});
  } else {
    fill(std::false_type{});
    // Each sample's level is the fresh sample's 0.
    if (0.0f > sc_peak) sc_peak = 0.0f;
  }
  // A stretch that enters and finishes the chain lies in one history frame:
  // the sidechain's peak goes in as the samples enter.
  if (last) frame[analysis::hist::kSidechainPeak] = sc_peak;
  if (!one_frame) stretch_frames(p, vs + i0, i1 - i0);
}

// The samples i0..i1 of a stretch of segment k as they start it.
template <bool Bare>
void begin_stretch(DspEngine& e, const BlockPlan& p, BlockRun& run, const float* left, const float* right,
                   std::size_t k, bool last, std::size_t i0, std::size_t i1) noexcept {
  ChainSample* vs = e.stretch->data();
  ChainResult& out = *e.chain_out;
  if constexpr (Bare) {
    if (k == 0 && input_gain_settled(e, p)) {
      enter_settled(e, p, run, left, right, last, i0, i1);
      return;
    }
  }
  for (std::size_t i = i0; i < i1; ++i) {
    ChainSample& v = vs[i];
    v = kFreshSample;
    begin_sample<false, Bare>(e, p, run, left, right, k, i, v);
    if (k == 0) out.mono_input[i] = e.mono_input;
    // A stretch that enters and finishes the chain lies in one history
    // frame: the sidechain's peak goes in as the sample enters, from the
    // level begin_sample just worked out, instead of working it out again.
    if (k == 0 && last)
      analysis::frame_raise(e.history->chain, analysis::hist::kSidechainPeak, std::fabs(v.space.sc_level));
  }
  if (k == 0) stretch_frames(p, vs + i0, i1 - i0);
}

// finish_sample over a stretch of the section-by-section walk's last
// segment. Such a stretch ends at the latest with the sample that closes the
// history frame, so the samples before its last only count.
template <bool SidechainRaised = false>
void finish_stretch(DspEngine& e, const BlockPlan& p, BlockRun& run, ChainResult& out, ChainSample* vs, std::size_t i0,
                    std::size_t i1, std::size_t& reported) noexcept {
  analysis::HistoryWriter& h = *e.history;
  const std::size_t i_last = i1 - 1;
  const auto hand_over = [&](auto chain_tap) {
    for (std::size_t i = i0; i < i_last; ++i) {
      ChainSample& v = vs[i];
      join_pending(v);
      out.left[i] = v.l;
      out.right[i] = v.r;
      if constexpr (chain_tap) {
        out.tap_in[i] = (v.l + v.r) * 0.5f;
      } else {
        out.tap_in[i] = v.tap_in;
      }
      out.tap_out[i] = v.tap_out;
      out.host_beat[i] = v.host_beat;
      out.fx_beat[i] = v.fx_beat;
      out.frame[i] = v.frame_a;
      if constexpr (!SidechainRaised)
        analysis::frame_raise(h.chain, analysis::hist::kSidechainPeak, std::fabs(sidechain_mono(run, i)));
    }
  };
  if (p.tapped_slot == kChainOutSlot) {
    hand_over(std::true_type{});
  } else {
    hand_over(std::false_type{});
  }
  h.chain_samples += static_cast<std::uint32_t>(i_last - i0);
  finish_sample<SidechainRaised>(e, p, run, out, vs[i_last], i_last, reported);
}

// The chain pass: the sections up to each copy position, the copies placed
// there, and on to the chain's end (a copy engine walks its own codes once).
void run_chain(DspEngine& e, const BlockPlan& p, BlockRun& run, const float* left, const float* right,
               std::size_t n) noexcept {
  const bool main_engine = e.copy_index == 0;
  const Settings& s = *run.s;
  SegmentCarry& carry = *e.carry;
  ChainResult& out = *e.chain_out;
  struct Ramps {
    std::array<float, kSectionCodes> pan{}, width{};
  };
  const Ramps ramps_at_start{e.sec_pan_now, e.sec_width_now};
  Ramps seg_ramps = ramps_at_start;
  const RampTargets targets = ramp_targets(s);
  // Every segment starts from the same values, so one test serves them all.
  const bool ramps_rest = ramps_at_rest(e.sec_pan_now, e.sec_width_now, targets, p.ramp);
  const std::size_t segments = main_engine ? p.position_count + 1 : 1;
  CopyBlock copies;
  copies.order = &p.order;
  copies.sidechain = run.sc;
  copies.tempo = p.fx_tempo;
  copies.beat = p.host_beat;
  copies.playing = p.playing;
  copies.probe = p.probe;
  copies.seconds = &run.copy_seconds;
  copies.followers = p.followers;
  std::size_t reported = 0;  // the samples the reporting rests have seen
  // With the ramps at rest and no section mixing by its own options, what a
  // section hands the next within a sample travels with the sample itself.
  bool by_section = ramps_rest;
  for (std::size_t at = 0; by_section && at < p.seg_walk[segments]; ++at) by_section = !p.walk[at].options;
  for (std::size_t k = 0; k < segments; ++k) {
    const std::size_t start = p.seg_walk[k];
    const std::size_t end = p.seg_walk[k + 1];
    const bool last = k + 1 == segments;

    if (by_section) {
      // Section by section over stretches of samples: each section's state
      // stays at hand through a stretch, and the walk decides once per stretch
      // what it decides per sample below.
      ChainSample* vs = e.stretch->data();
      const bool bare = bare_entry(e, run);
      for (std::size_t i0 = 0; i0 < n;) {
        const std::size_t i1 = stretch_end(e, run, i0, n, k == 0, last);
        if (bare) {
          begin_stretch<true>(e, p, run, left, right, k, last, i0, i1);
        } else {
          begin_stretch<false>(e, p, run, left, right, k, last, i0, i1);
        }
        walk_stretch(e, p, run, vs + i0, i1 - i0, start, end, e.sec_pan_now, e.sec_width_now, k != 0, !last);
        if (!last) {
          for (std::size_t i = i0; i < i1; ++i) store_carry(carry, i, vs[i]);
        } else if (k != 0) {
          std::fill(out.mono_input.begin() + static_cast<std::ptrdiff_t>(i0),
                    out.mono_input.begin() + static_cast<std::ptrdiff_t>(i1), e.mono_input);
          finish_stretch(e, p, run, out, vs, i0, i1, reported);
        } else {
          finish_stretch<true>(e, p, run, out, vs, i0, i1, reported);
        }
        i0 = i1;
      }
    } else {
      // Later segments replay the pan and width ramps from the block's start so
      // that every sample sees the values of its own time, cut or not.
      if (k != 0) seg_ramps = ramps_at_start;
      for (std::size_t i = 0; i < n; ++i) {
        if (!ramps_rest) {
          if (k == 0) {
            step_ramps(e.sec_pan_now, e.sec_width_now, targets, p.ramp);
          } else {
            step_ramps(seg_ramps.pan, seg_ramps.width, targets, p.ramp);
          }
        }
        ChainSample v;
        begin_sample(e, p, run, left, right, k, i, v);
        if (k == 0) {
          walk_sections(e, p, run, v, start, end, e.sec_pan_now, e.sec_width_now);
        } else {
          walk_sections(e, p, run, v, start, end, seg_ramps.pan, seg_ramps.width);
        }
        if (!last) {
          store_carry(carry, i, v);
        } else {
          out.mono_input[i] = e.mono_input;
          finish_sample(e, p, run, out, v, i, reported);
        }
      }
    }
    if (!last && main_engine) run_copies_at(e, p.positions[k], n, copies, e.tuner_note);
  }
  report_rests(e, p, run, reported, n);
}

// What the resting sections keep moving, once for the whole block; those
// that report have moved with the history frames.
void rest_sections(DspEngine& e, const BlockPlan& p, sections::SectionTaps& taps, std::size_t n) noexcept {
  const std::size_t step_count = e.copy_index == 0 ? dsp::kChainLength : p.code_count;
  for (std::size_t pos = 0; pos < step_count; ++pos) {
    const ChainStep& st = p.steps[pos];
    if (!st.lite) continue;
    const SectionSlot& sec = *st.sec;
    if (sec.rest_reads == sections::RestReads::frames) continue;
    if (st.record) {
      const RestInputs::Lane& in = e.rest_inputs->lanes[st.code];
      sec.rest(sec.self, sections::RestInput{in.l.data(), in.r.data(), in.stereo.data(), n}, taps);
    } else {
      sec.rest(sec.self, sections::RestInput{nullptr, nullptr, nullptr, n}, taps);
    }
  }
}

// The output pass over the chain's result, and what the editor watches of it.
void run_output(DspEngine& e, const BlockPlan& p, BlockRun& run, float* left, float* right, std::size_t n) noexcept {
  const Settings& s = *run.s;
  ChainResult& out = *e.chain_out;
  output::OutputBlock io;
  io.chain_left = out.left.data();
  io.chain_right = out.right.data();
  io.left = left;
  io.right = right;
  if (run.sc) {
    io.side_left = run.sc->left;
    io.side_right = run.sc->right;
  }
  io.n = n;
  io.dry_delay = engine_latency(e);
  output::OutputAnalysis an;
  an.shared = run.shared;
  an.history = e.history.get();
  an.cursors = &run.cursors;
  an.tap_in = out.tap_in.data();
  e.match_eq->update(s.eq);
  const double host_tempo = p.beats_per_sample * 60.0 * static_cast<double>(e.sample_rate);
  EngineOutputHooks hooks(e, s, run.feed == analysis::AnalysisTap::output, run.shared, static_cast<float>(p.fx_tempo),
                          host_tempo > 1.0 ? static_cast<float>(host_tempo) : 120.0f, p.playing, n);
  e.output->process(io, output::output_params(s), &hooks, an);

  analysis::SharedAnalysis* shared = run.shared;
  if (run.monitor != nullptr && p.tapped_slot >= 0 && p.tapped_slot != kChainOutSlot) {
    // The stage writes the chain output's tap itself; a section's tap is ours.
    for (std::size_t i = 0; i < n; ++i) analysis::write_tap_rings(*shared, run.cursors, out.tap_in[i], out.tap_out[i]);
  }
  if (shared != nullptr) {
    const sections::dynamics::DynPublished dp = sections::dynamics::dynamics_take_published(*e.dynamics);
    analysis::store_meter(shared->deesser_hz, std::span<const float>(dp.deesser_hz));
    analysis::store_meter(shared->deesser_cut, std::span<const float>(dp.deesser_cut));
    analysis::store_meter(shared->smooth_hz, std::span<const float>(dp.smooth_hz));
    analysis::store_meter(shared->smooth_cut, std::span<const float>(dp.smooth_cut));
    std::array<float, sections::rack::kRackSlotCount> rack_peaks{};
    e.rack->take_activity(rack_peaks);
    analysis::store_meter(shared->rack_activity, std::span<const float>(rack_peaks));
  }
  if (run.monitor != nullptr) {
    analysis::publish_section_activity(*shared, e.activity_in, e.activity_diff);
    analysis::store_ring_cursors(*shared, run.cursors);
  }
}

// CPU figures, the transport and analysis hand-over, the sleep decision and
// the meter record.
void end_block(DspEngine& e, const BlockPlan& p, BlockRun& run, std::size_t n, double tempo, double beat,
               bool playing) noexcept {
  const Settings& s = *run.s;
  const float fs = e.sample_rate;
  output::OutputStage& stage = *e.output;
  const output::OutputMeters& om = stage.meters();
  if (n > 0) {
    const double T = static_cast<double>(n) / fs;
    e.cpu_meters[0] = static_cast<float>(0.9 * e.cpu_meters[0] + 0.1 * (seconds_since(run.t0) / T * 100.0));
    if (p.probe) {
      for (std::size_t slot = 0; slot < kStageSlots; ++slot)
        e.cpu_meters[1 + slot] =
            static_cast<float>(0.7 * e.cpu_meters[1 + slot] + 0.3 * (run.stage_seconds[slot] / T * 100.0));
      for (std::size_t j = 0; j < run.copy_seconds.size(); ++j) {
        float& m = e.cpu_meters[kCopyCpuSlot + j];
        m = static_cast<float>(0.7 * m + 0.3 * (run.copy_seconds[j] / T * 100.0));
      }
    }
  }

  if (run.shared != nullptr) {
    const std::size_t ahead = lineq_latency_before(e.lineq_active, p.order, dsp::kSecTune) + e.restore_latency +
                              (e.no_tune_tracking ? 0 : e.tune_lookahead);
    analysis::publish_transport(*run.shared, fs, run.sc.has_value(), playing,
                                analysis::audible_playhead(beat, n, tempo, fs, static_cast<double>(ahead)));
    analysis::publish_restore_gain(*run.shared, run.restore_in, run.restore_out, n);
    const dsp::PocketState& pocket = stage.pocket();
    analysis::publish_pocket(*run.shared, s.pocket_on, pocket.lift_db, pocket.masking_db);
    if (analysis::analysis_publication_due(e.analysis_feed, n, fs))
      analysis::publish_analysis(*run.shared, analysis::analyzer_profile(e.analyzer));
  }

  // Sleep decision.
  if (run.in_peak >= kWakeLevel || om.final_peak >= kWakeLevel || s.capture_on) {
    e.silent_samples = 0;
    e.asleep = false;
  } else {
    e.silent_samples += n;
    const double limit = s.space.space_on || s.rack_on || s.athrow_mode != 0 ? 6.5 : 0.5;
    if (static_cast<double>(e.silent_samples) > limit * fs && !e.asleep) {
      e.asleep = true;
      e.wake_counter = 0;
    }
  }

  EngineMeters& m = e.meters;
  m.in_peak_l = run.in_peak_l;
  m.in_peak_r = run.in_peak_r;
  const float out_decay = std::exp(-static_cast<float>(n) / (0.25f * fs));
  m.out_peak_l = std::max(m.out_peak_l * out_decay, om.out_peak_l);
  m.out_peak_r = std::max(m.out_peak_r * out_decay, om.out_peak_r);
  m.compare_power = om.compare_power;
  m.compare_gain = om.compare_gain;
  m.rider_db = om.rider_db;
  for (const SectionSlot& sec : e.sections)
    if (sec.write_meters != nullptr) sec.write_meters(sec.self, run.taps);
  m.limiter_gr = om.limiter_gr;
  m.clip_gr = om.clip_gr;
  m.in_raw_peak = run.raw_peak;
  const dsp::LoudnessMeter& loud = stage.loudness();
  m.lufs_momentary = loud.momentary;
  m.lufs_short = loud.short_term;
  m.lufs_integrated = loud.integrated;
  m.cpu_meters = e.cpu_meters;
}

void process_piece(DspEngine& e, float* left, float* right, std::size_t n, std::optional<Sidechain> sc, double tempo,
                   double beat, const Settings& s, bool playing, analysis::SharedAnalysis* shared) noexcept {
  BlockRun run;
  run.t0 = Clock::now();
  run.s = &s;
  run.sc = sc;
  run.shared = shared;
  const float fs = e.sample_rate;
  const bool main_engine = e.copy_index == 0;

  engine_settle_latencies(e, s);
  // Stems start silent each call; only the voices that sound write into them.
  const bool stems = main_engine && e.stems_wanted && e.stems;
  if (stems) {
    if (!e.stems_were_wanted && e.stem_align) e.stem_align->clear();
    for (auto& b : *e.stems) std::fill_n(b.begin(), n, 0.0f);
  }
  e.stems_were_wanted = stems;

  run.in_peak = block_peak(left, right, n);
  const bool wake = run.in_peak >= kWakeLevel || s.capture_on;
  if (main_engine && e.asleep) {
    ++e.wake_counter;
    if (!(e.wake_counter % 16 == 0 || wake)) {
      idle_block(e, left, right, n, s, run.t0, sc.has_value(), playing, beat, shared);
      if (stems) align_stems(e, e.order, n);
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
  run.stage_clock = Clock::now();
  plan_block(e, p, run, n, tempo, beat, playing);
  if (main_engine) run.capture = take_capture_begin(shared, s, playing, tempo, beat, fs);
  mark_extras(p, run, main_engine ? dsp::kChainLength : p.code_count);
  fold_walk(p, main_engine);

  run.in_peak_l = e.meters.in_peak_l * std::exp(-static_cast<float>(n) / (0.25f * fs));
  run.in_peak_r = e.meters.in_peak_r * std::exp(-static_cast<float>(n) / (0.25f * fs));
  // The chain's first segment reads every input sample once, as the wake test did.
  run.raw_peak = run.in_peak;
  if (sc) sidechain_levels(sc->left, sc->right, run.sc_mono.data(), n);
  run_chain(e, p, run, left, right, n);
  rest_sections(e, p, run.taps, n);

  if (!main_engine) {
    // A copy engine hands its chain result straight back.
    std::copy_n(e.chain_out->left.begin(), n, left);
    std::copy_n(e.chain_out->right.begin(), n, right);
    if (analysis::copy_history_active(e.copy_history_link.get()))
      analysis::history_copy_publish(*e.history, *e.copy_history_link, 0);
    return;
  }
  run_output(e, p, run, left, right, n);
  end_block(e, p, run, n, tempo, beat, playing);
  if (stems) align_stems(e, p.order, n);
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
