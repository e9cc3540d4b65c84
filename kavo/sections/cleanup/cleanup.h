#pragma once
// CLEANUP (section code 0): the first fix of a raw vocal.  On the mid signal,
// one sample at a time and in this order: a fourth-order low cut, four hum
// notches, plosive control, de-click, noise gate, breath reduction and a
// leveler, then the section's dry/wet mix.  The side signal of a stereo pair
// passes untouched.
//
// How the engine calls it
// -----------------------
//   Construction (main thread, with the engine):   Cleanup c(sample_rate);
//   Engine reset / rebuild:                          c.reset();
//   Chain dispatch, code 0, once per sample:
//       const CleanupPair out = c.process(v.l, v.r, v.stereo, settings);
//       v.l = out.l; v.r = out.r;         // stereo flag unchanged
//       dry pair for pan/width, stage options and activity = the input pair
//   Latency: 0 samples (no delay ring; nothing to add to the latency sum).
//   Nothing here allocates or throws; construction does not allocate either.
//
// Settings fields read: clean_on, hpf, dehum, plosive, declick, gate_db,
// gate_range, gate_release, breath, leveler, lev_target, clean_mix.
// Out-of-range values are clamped where used (amounts and the mix to 0..1,
// gate range and release to >= 0, a non-finite number counts as 0 / off).
// The low cut is redesigned only when `hpf` changes and the notches only when
// `dehum` changes, so the per-block trigger the engine has for its tone-group
// filters is not needed here: the result is the same whatever the block size.
//
// Meters
// ------
//   taps()  -- the values of the last sample, for the history frame under
//              construction:  in_abs  -> raise channel "cleanup in" (1),
//              out_abs -> raise "cleanup out" (2), gate_gain -> lower
//              "gate gain" (3), breath_db -> raise "breath cut" (4),
//              click -> raise "click removed" (5), leveler_db -> set
//              "leveler gain" (33).
//   block() -- accumulated since the last begin_block():
//              gate_gain_min, gate_level_max_db (the detector, taken whether
//              the gate is on or off; -120 dB when nothing was seen),
//              breath_max_db, click_max, in_peak, out_peak.  For the engine
//              meter record: breath_gr = block().breath_max_db, gate_level_max
//              = max(kept, block().gate_level_max_db + 200).
//   gate_gain(), leveler_db(), voice_rms() -- current ("last") values:
//              gate_gain, leveler_db and voice_rms of the engine meter record.
//   Call begin_block() at the start of every processed block.
//
// While `clean_on` is off the pair passes bit-exact; only the slow mean square
// and the peaks follow the signal, and every stage keeps its state so it picks
// up where it was when the section comes back (the taps then read no action:
// click 0, gate 1, breath 0; the leveler tap keeps its last value).
//
// Input safety: a non-finite sample counts as 0 and samples are held within
// +-1e4, so the output is always finite; a state that still went non-finite
// is started over.  States under -300 dB are cut to zero every sample so the
// silence after a phrase never runs on subnormal floats.

#include <cstdint>
#include <limits>

#include "kavo/dsp/filters.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::cleanup {

struct CleanupPair {
  float l = 0.0f;
  float r = 0.0f;
};

// Values of the most recent sample (see the header comment for their use).
struct CleanupTaps {
  float in_abs = 0.0f;
  float out_abs = 0.0f;
  float click = 0.0f;       // |de-click output - de-click input|
  float gate_gain = 1.0f;   // linear, 1 = open
  float breath_db = 0.0f;   // reduction, positive dB
  float leveler_db = 0.0f;  // leveler gain, dB (0 while the leveler is off)
};

// Accumulated over the current block.
struct CleanupBlockMeters {
  float in_peak = 0.0f;
  float out_peak = 0.0f;
  float click_max = 0.0f;
  float gate_gain_min = 1.0f;
  float gate_level_max_db = -120.0f;
  float breath_max_db = 0.0f;
};

// The settings as the stages use them, sanitised once per block.
struct CleanupPlan {
  bool on = false;
  float hpf = 0.0f, hum = 0.0f;
  float plosive = 0.0f, declick = 0.0f, breath = 0.0f, leveler = 0.0f;
  float gate_db = -80.0f, gate_range = 0.0f, gate_release = 0.0f;
  float lev_target = 0.0f, mix = 0.0f;
};

CleanupPlan plan_cleanup(const settings::CleanupSettings& s) noexcept;

class Cleanup {
 public:
  explicit Cleanup(float sample_rate = 48000.0f) noexcept;
  static Cleanup create(float sample_rate, unsigned /*mode*/) noexcept { return Cleanup(sample_rate); }

  // The chain's view of the section.
  using Slice = settings::CleanupSettings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s.cleanup; }
  void prepare(const Slice& s) noexcept;
  // The block's choice made here, so the shorter tick is reached without the
  // full one's frame.
  dsp::StereoPair tick(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept {
    if (!cut_only_) return tick_stages(x, ctx, sink);
    const dsp::StereoPair in{x.l, x.r};
    run_cut_only(&x, 1, sink);
    return in;
  }
  // A stretch of ticks; the shorter tick's block keeps its states in
  // registers and raises the frame's peaks once.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
    if (cut_only_) {
      run_cut_only(xs, n, sink);
    } else {
      for (std::size_t i = 0; i < n; ++i) tick_stages(xs[i], ctx, sink);
    }
  }
  std::size_t latency() const noexcept { return 0; }
  void write_meters(SectionTaps& sink) const noexcept;
  // Off, a block hands every sample back (the chain's samples are finite and
  // far inside +-1e4) and only its levels and slow mean square follow.
  bool resting() const noexcept { return !plan_.on; }
  static constexpr RestReads rest_reads = RestReads::frames;
  void rest(const RestInput& in, SectionTaps& sink) noexcept;

  // Everything back to the engine's start: gains at 1, gate closed, hum
  // notches undesigned, meters cleared.
  void reset() noexcept;

  // One sample of the chain.  With `stereo` false only `left` is read and
  // both outputs are equal.
  CleanupPair process(float left, float right, bool stereo, const Slice& s) noexcept {
    return process(left, right, stereo, plan_cleanup(s));
  }
  CleanupPair process(float left, float right, bool stereo, const CleanupPlan& p) noexcept;

  void begin_block() noexcept;

  const CleanupTaps& taps() const noexcept { return taps_; }
  CleanupBlockMeters block() const noexcept;
  float gate_gain() const noexcept { return gate_gain_; }
  float leveler_db() const noexcept { return taps_.leveler_db; }
  float voice_rms() const noexcept;
  bool click_seen() const noexcept { return click_flag_; }
  void clear_click_seen() noexcept { click_flag_ = false; }
  float sample_rate() const noexcept { return fs_; }

 private:
  // Both are folded into tick and process, so a sample on its way down the
  // chain makes no call.
  [[gnu::always_inline]] inline float run_stages(float m, const CleanupPlan& s) noexcept;
  [[gnu::always_inline]] inline CleanupPair process_on(float left, float right, bool stereo,
                                                       const CleanupPlan& s) noexcept;
  // The tick of a block that runs only the low cut and the plosive control,
  // and that of any other block.
  dsp::StereoPair tick_stages(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept;
  void run_cut_only(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept;
  // The shorter tick's stretch: sample by sample, or stage by stage over a
  // pass of samples (false, nothing moved, where a state turned non-finite).
  struct CutRun;
  static constexpr std::size_t kCutPass = 64;
  void cut_each(ChainSample* xs, std::size_t n, CutRun& r) noexcept;
  bool cut_pass(ChainSample* xs, std::size_t m, CutRun& r) noexcept;
  void store_cut(const CutRun& r) noexcept;
  void design_low_cut(float hpf) noexcept;
  void design_notches(float hum) noexcept;
  void recover() noexcept;

  // Cached design inputs start as not-a-number so the first sample designs.
  static constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

  float fs_ = 48000.0f;
  CleanupPlan plan_{};  // this block's settings
  // On with no hum remover, de-click, gate, breath reduction or leveler: the
  // block runs the shorter tick.
  bool cut_only_ = false;

  // Time constants that depend only on the rate.
  float c_plos_lp_ = 0.0f, c_plos_att_ = 0.0f, c_plos_rel_ = 0.0f;
  float c_click_lp_ = 0.0f, c_click_fast_ = 0.0f, c_click_slow_ = 0.0f;
  float c_click_down_ = 0.0f, c_click_up_ = 0.0f;
  float c_gate_att_ = 0.0f, c_gate_rel_ = 0.0f, c_gate_open_ = 0.0f;
  std::int64_t gate_hold_len_ = 0;
  float c_breath_lp_ = 0.0f, c_breath_pow_ = 0.0f, c_breath_hold_ = 0.0f;
  float c_breath_down_ = 0.0f, c_breath_up_ = 0.0f;
  float c_lev_pow_ = 0.0f, c_lev_gain_ = 0.0f;

  // Low cut.
  dsp::Biquad lc1_{}, lc2_{};
  float lc_for_ = kUnset;

  // Hum notches.
  dsp::Biquad notch_[4]{};
  float hum_for_ = 0.0f;

  // Plosive control.
  float plos_lp_ = 0.0f, plos_env_ = 0.0f;
  float plos_for_ = kUnset, plos_thr_ = 0.0f;

  // De-click.
  float click_lp_ = 0.0f, click_fast_ = 0.0f, click_slow_ = 0.0f, click_gain_ = 1.0f;
  bool click_flag_ = false;

  // Gate.
  float gate_env_ = 0.0f, gate_gain_ = 1.0f;
  bool gate_open_ = false;
  std::int64_t gate_hold_ = 0;
  float gate_db_for_ = kUnset, gate_open_thr_ = 0.0f, gate_close_thr_ = 0.0f;
  float range_for_ = kUnset, range_gain_ = 1.0f;
  float release_for_ = kUnset, c_gate_close_ = 0.0f;

  // Breath reduction.
  float breath_lp_ = 0.0f, breath_p_ = 0.0f, breath_h_ = 0.0f, breath_held_ = 0.0f;
  float breath_gain_ = 1.0f;
  float breath_for_ = kUnset, breath_target_ = 1.0f;

  // Leveler.
  float lev_q_ = 0.0f, lev_db_ = 0.0f;

  float voice_ms_ = 0.0f;

  CleanupTaps taps_{};
  // Block accumulators; the detector maximum and the breath gain stay linear
  // until read so no logarithm runs per sample for them.
  float blk_in_peak_ = 0.0f, blk_out_peak_ = 0.0f, blk_click_ = 0.0f;
  float blk_gate_min_ = 1.0f, blk_gate_env_max_ = 0.0f, blk_breath_min_ = 1.0f;
};

static_assert(ChainSection<Cleanup> && MovesAtRest<Cleanup> && RunsStretch<Cleanup>);
}  // namespace kavo::sections::cleanup
