// The DYNAMICS chain section (section code 2): on the voice's mid signal, two
// compressors in series and the three-band multiband (the compressor block),
// SMOOTH, then the de-esser (split-band with two bands, or the smart
// eight-band bank), with the side signal put back unchanged.
//
// How the engine runs it:
//
//   construction (allocates):  DynState dyn = new_dyn_state(fs);
//   engine rebuild / reset:    dyn = new_dyn_state(fs);   (or dynamics_reset)
//   block start:               dynamics_begin_block(dyn); // zeroes the block maxima
//   per sample, in run_section for code 2:
//       DynOut o = dynamics_tick(dyn, s, v.l, v.r, v.stereo);
//       v.l = o.l; v.r = o.r;  (the dry pair for the stage options is the input pair)
//       history frame: raise channel 6 with o.in_abs, 7 comp1_gr, 8 comp2_gr,
//       9 deess_gr, 10..12 mb_gr, 13 ds_out_abs (each 0 when its unit did not run;
//       in_abs is reported even while the section is off)
//   block end (processed block): EngineMeters comp1_gr, comp2_gr, deess_gr and
//       mb_gr := dyn.block.comp1_gr, .comp2_gr, .deess_gr, .mb_gr;
//   block-end publication (only when the shared record is present, so held
//   cuts decay only while someone reads them):
//       DynPublished p = dynamics_take_published(dyn);  // also decays the held cuts by 0.92
//       shared.deesser_hz/deesser_cut/smooth_hz/smooth_cut := p.*
//
// Settings read: dyn_on, comp_kind, comp_thresh, comp_ratio, comp_attack,
// comp_release, comp_makeup, comp_knee, comp2_on, comp2_kind and the comp2_*
// values, sc_hpf, comp_mix, mb_on, mb_compare, mb_solo, mb, mb_xlo, mb_xhi,
// mb_attack, mb_release, mb_up, mb_depth, sm_on, sm, sm_listen, ds_on,
// ds_smart, ds_listen, deess, deess2, ds_freq, ds_freq2, ds_mix.
//
// The section counts as on for the chain's pan and width step while
// dynamics_is_on(s) (dyn_on, ds_on, mb_on or sm_on); a copy engine's plan
// lists DYNAMICS on its own wider rule (comp2_on counts there too).  With dyn_on, sm_on and
// ds_on all off the pair passes through bit for bit.
//
// Latency: none.  No allocation after construction; output is finite for any
// input (a non-finite mid sample enters as silence, and a state that goes
// non-finite is rebuilt in place).  Works per sample, so block size never
// changes the sound.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "kavo/dsp/dynamics.h"
#include "kavo/sections/dynamics/smooth.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::dynamics {

struct SplitBand {
  float last_hz = 0.0f;  // 0 = coefficients not yet made from a setting
  float ca = 0.0f, cb = 0.0f;
  float la = 0.0f, lb = 0.0f;
  float env = 0.0f;
  float reduction = 0.0f;  // dB
  // The threshold as linear envelope levels: below `start` nothing is cut,
  // from `full` on the cut is at its ceiling; the logarithm runs only between.
  float thr_db = std::numeric_limits<float>::quiet_NaN();
  float start = 0.0f, full = 0.0f;
};

struct SplitDeesser {
  float sample_rate = 48000.0f;
  float env_attack = 0.0f, env_release = 0.0f;  // 0.3 ms and 40 ms
  std::array<SplitBand, 2> bands{};
};

// Block maxima for the engine's meter record.
struct DynBlockMeters {
  float in_peak = 0.0f;
  float comp1_gr = 0.0f;
  float comp2_gr = 0.0f;
  float deess_gr = 0.0f;
  std::array<float, 3> mb_gr{};
  float ds_out_peak = 0.0f;
};

// What the section takes from its settings, made once per block so the
// per-sample path reads no setting and sanitises nothing.
struct DynPlan {
  bool any = false;  // compressor block, smooth or de-esser
  bool dyn = false, comp2 = false, mb = false, sm = false, ds = false;
  bool ds_smart = false, sm_listen = false, ds_listen = false;
  float sc_hpf = 0.0f;
  dsp::CompPlan comp1{}, comp2_plan{};
  unsigned mb_solo = 0;
  std::array<dsp::MbBand, 3> mb_bands{};
  float mb_xlo = 0.0f, mb_xhi = 0.0f, mb_attack = 0.0f, mb_release = 0.0f, mb_up = 0.0f, mb_depth = 0.0f;
  float comp_mix = 1.0f;
  settings::SmoothSettings smooth{};
  float smart_amount = 0.0f, smart_freq = 0.0f;
  float amount1 = 0.0f, amount2 = 0.0f, freq1 = 6500.0f, freq2 = 4000.0f, thr1 = -12.0f, thr2 = -12.0f;
  float ds_mix = 1.0f;
};

DynPlan plan_dynamics(const settings::DynamicsSettings& s) noexcept;

struct DynState;
DynState new_dyn_state(float fs);

struct DynState {
  float sample_rate = 48000.0f;
  dsp::CompressorState comp1{}, comp2{};
  dsp::MultibandState mb{};
  SmoothState smooth;
  SplitDeesser split{};
  dsp::DeesserBank bank{};
  DynBlockMeters block{};
  const settings::DynamicsSettings* s_ = nullptr;  // this block's settings
  DynPlan plan_{};                                 // and what they come to
  // The tick for this block's first compressor character (prepare picks it).
  using TickFn = dsp::StereoPair (*)(DynState&, ChainSample&, SectionTaps&) noexcept;
  TickFn tick_ = nullptr;
  // And the same over a stretch of samples.
  using RunFn = void (*)(DynState&, ChainSample*, std::size_t, SectionTaps&) noexcept;
  RunFn run_ = nullptr;
  std::size_t entry_ = 0;     // of this block's plan in the tables of both
  bool split_fresh_ = false;  // reset since the last prepare

  // The chain's view of the section.
  using Slice = settings::DynamicsSettings;
  static DynState create(float fs, unsigned /*mode*/) { return new_dyn_state(fs); }
  static const Slice& slice(const settings::Settings& s) noexcept { return s.dynamics; }
  void prepare(const Slice& s) noexcept;
  void reset() noexcept;
  dsp::StereoPair tick(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept;
  // The ticks of n samples in a row, for a walk that needs no dry pair back;
  // what the history frame gets is raised once, at the end.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept;
  // Off, a block hands every sample back and only reports its input level.
  bool resting() const noexcept { return !plan_.any; }
  static constexpr RestReads rest_reads = RestReads::frames;
  void rest(const RestInput& in, SectionTaps& sink) noexcept;
  std::size_t latency() const noexcept { return 0; }
  void write_meters(SectionTaps& sink) const noexcept;
};

struct DynOut {
  float l = 0.0f, r = 0.0f;
  // This sample's meter values (0 for a unit that did not run).
  float in_abs = 0.0f;
  float comp1_gr = 0.0f, comp2_gr = 0.0f;
  float deess_gr = 0.0f;
  std::array<float, 3> mb_gr{};
  float ds_out_abs = 0.0f;
};

struct DynPublished {
  std::array<float, dsp::kDeesserBands> deesser_hz{}, deesser_cut{};
  std::array<float, kSmoothBands> smooth_hz{}, smooth_cut{};
};

DynState new_dyn_state(float fs);
// Back to the freshly built state without allocating.
void dynamics_reset(DynState& d) noexcept;

bool dynamics_is_on(const settings::DynamicsSettings& s) noexcept;
void dynamics_begin_block(DynState& d) noexcept;
DynOut dynamics_tick(DynState& d, const settings::DynamicsSettings& s, float l, float r, bool stereo) noexcept;
// The same with the settings already planned (the engine's path).
DynOut dynamics_run(DynState& d, const DynPlan& p, float l, float r, bool stereo) noexcept;
DynPublished dynamics_take_published(DynState& d) noexcept;

// run built for the plain x86-64 set (wide false) or, on a machine that
// has it, for AVX2 (run picks that one there); both give the same bits.
void dynamics_tick_run(DynState& d, ChainSample* xs, std::size_t n, SectionTaps& sink, bool wide) noexcept;
bool dynamics_wide_available() noexcept;

static_assert(ChainSection<DynState> && MovesAtRest<DynState>);

// One sample of the split-band de-esser's band (exposed for tests).
float split_band_tick(SplitBand& b, const SplitDeesser& ds, float x, float freq, float amount,
                      float threshold_db) noexcept;

}  // namespace kavo::sections::dynamics
