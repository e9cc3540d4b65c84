#pragma once
// REVERB (section code 9): a space section whose wet signal is added to the
// unchanged voice.  Up to three reverb networks run side by side: the main
// reverb (A) and two layers (B, C), each with its own type, size, damping,
// pre-delay, shimmer, reverse, width, low cut, high cut, level and ducking.
// They are fed with the dry voice plus 30 % of the delay's echoes of the same
// sample.  Freeze holds the tail, optionally only while the singer rests
// (`freeze_vocal`) or capturing 70 ms of new material on each beat of the
// sidechain (`freeze_beat`).
//
// How the engine calls it
// -----------------------
//   Construction (main thread, with the engine):   Reverb rev(sample_rate);   // allocates
//   Engine reset (no allocation):                   rev.reset();
//   Chain dispatch, code REVERB (9), once per sample, with the same
//   space::SpaceSample and space::SpaceDuck the DOUBLER and DELAY use (see
//   kavo/sections/space/doubler.h for their per-sample clearing):
//     space::SpacePair o = rev.tick(l, r, sv, duck, width_rec, width_now, pan_now, settings);
//     l = o.l; r = o.r; if (o.stereo) stereo = true;
//       sv         acc_l/acc_r (earlier space wet of this sample), delay_wet
//                  (the DELAY section's wet left + right of this sample, 0
//                  when DELAY did not run earlier with only space sections in
//                  between), duck (-1 until the first space section of the
//                  sample computed it), sc_level and has_sidechain;
//       duck       the one SpaceDuck envelope of the three space sections;
//       width_rec  the engine's StereoWidth record of code 9; width_now and
//                  pan_now entry 9 of the smoothed sec_width / sec_pan.
//     tick() does the common start (dry voice, duck level), the reverbs, and
//     the common end (width/pan stage, added to the pair and to acc).  While
//     `space_on` is off the pair passes unchanged and nothing runs.
//     Dry pair for stage options and activity: the section's input pair.
//   Latency: 0 samples.  Nothing in tick()/process() allocates, locks or
//   throws; a non-finite input sample is taken as silence.
//
// Settings fields read: rev_on, rev_mix, rev_sec, rev_kind, rev_size,
// rev_damp, rev_pre, shimmer, rev_reverse, rev_width, rev_lc, rev_hc,
// rev_duck, rev_layers[0..1] (all fields), freeze, freeze_vocal, freeze_beat;
// space_on; the shared duck level also reads duck_off, duck_from_sc, duck_both.
//
// Meters (values of the last sample, taps()):
//   wet_peak -> raise history channel 25 (REVERB wet peak, larger channel);
//   duck_db  -> raise history channel 26 (largest return ducking: 24 x
//               rev_duck x duck level while rev_duck > 0.001, else 0).
//
// The network type of A is re-voiced every sample (free when unchanged), so
// a new type silences A's tail at once even while the section is off; a layer
// that is off keeps its network untouched.  Everything runs per sample, so the
// result does not depend on the block size.  The chain's tick and its stretch
// `run` are one body over n samples (the tick is n = 1), whose shape (wet
// off, the plain usual block, or everything) prepare picks once per block.

#include <array>
#include <cstdint>

#include "kavo/dsp/limiter.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/reverb/reverb_net.h"
#include "kavo/sections/space/doubler.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::reverb {

struct ReverbTaps {
  float wet_peak = 0.0f;
  float duck_db = 0.0f;
};

class Reverb {
 public:
  static Reverb create(float fs, unsigned /*mode*/) { return Reverb(fs); }

  // The chain's view of the section: its own slice and the switches it shares with DOUBLER and DELAY.
  struct Slice {
    const settings::ReverbSettings& reverb;
    const settings::SpaceSettings& space;
    bool wets_off = false;  // no space section adds a wet this block
  };
  static Slice slice(const settings::Settings& s) noexcept { return {s.reverb, s.space, space::space_wets_off(s)}; }
  // Resting: as the doubler (SpaceRest).  A's network still takes a new
  // type, which rest does once for the block.
  bool resting() const noexcept { return rest_.resting(); }
  static constexpr RestReads rest_reads = RestReads::block;
  void rest(const RestInput& in, SectionTaps& taps) noexcept;
  void prepare(const Slice& v) noexcept {
    s_ = &v.reverb;
    space_ = &v.space;
    rest_.plan(v.space, v.wets_off);
    plan_ = plan(v.reverb);
    run_ = kRuns[static_cast<std::size_t>(block_shape())];
  }
  dsp::StereoPair tick(ChainSample& x, const TickContext& ctx, SectionTaps& sink) noexcept {
    const dsp::StereoPair in{x.l, x.r};
    (this->*run_)(&x, 1, ctx, sink);
    return in;
  }
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
    (this->*run_)(xs, n, ctx, sink);
  }
  std::size_t latency() const noexcept { return 0; }
  void write_meters(SectionTaps& /*sink*/) const noexcept {}
  explicit Reverb(float fs);

  void reset() noexcept;

  // The whole section step on one sample (see the header comment).
  space::SpacePair tick(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck, dsp::StereoWidth& width_rec,
                        float width_now, float pan_now, const settings::ReverbSettings& s,
                        const settings::SpaceSettings& space) noexcept;

  // The reverbs alone on one sample: v the dry voice, duck the duck level (0..1), sc_level the
  // sidechain level (0 without one), delay_sum the delay's wet sum of this
  // sample.  Returns the wet pair before the section's width and pan stage.
  dsp::StereoPair process(float v, float duck, float sc_level, float delay_sum,
                          const settings::ReverbSettings& s) noexcept;

  const ReverbTaps& taps() const noexcept { return taps_; }

  // Freeze state after the last sample (for tests and the editor's lamp).
  bool frozen() const noexcept { return frozen_; }
  float freeze_fade() const noexcept { return fade_; }

  const ReverbNet& net(std::size_t i) const noexcept { return nets_[i]; }

 private:
  // The settings' values a sample uses, made safe once per block.
  struct LayerPlan {
    bool on = false;
    float mix = 0.0f;  // level x the main mix
    float duck = 0.0f;
    float width = 1.0f;
    float lc = 0.0f, hc = 0.0f;  // output filter corners, made safe
    NetControls net{};
  };
  struct Plan {
    bool on = false;
    float mix_a = 0.0f;
    float floor = 0.0f;  // a frozen tail's lowest return gain
    float duck_a = 0.0f;
    float width_a = 1.0f;
    float lc_a = 0.0f, hc_a = 0.0f;
    NetControls net_a{};
    std::array<LayerPlan, 2> layers{};
  };
  Plan plan(const settings::ReverbSettings& s) const noexcept;
  // The tick while the wet is off or `space_on` is off.
  space::SpacePair off_tick(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck,
                            dsp::StereoWidth& width_rec, float width_now, float pan_now,
                            const settings::ReverbSettings& s, const settings::SpaceSettings& space) noexcept {
    l = space::finite_or(l, 0.0f);
    r = space::finite_or(r, 0.0f);
    // Nothing is added, so nothing is metered (stale meters would stay in the history).
    taps_ = {};
    rest_.duck = &duck;
    if (!space.space_on) return {l, r, false};
    if (space::space_duck_unfollowed(sv)) space::space_duck_follow(duck, sv, space::space_dry_voice(l, r, sv), space);
    set_reverb_type(nets_[0], s.rev_kind);
    frozen_ = false;
    const dsp::StereoPair w = rest_.width_tail(width_rec, width_now, pan_now);
    sv.acc_l += w.l;
    sv.acc_r += w.r;
    return {l + w.l, r + w.r, w.l != 0.0f || w.r != 0.0f};
  }
  // What a block runs, decided once in prepare.  `plain` is the usual
  // block: the main reverb alone, freeze off with its fade at rest, no
  // ducking, and a network kind that runs lean; whatever every sample of such
  // a block would decide alike is done once before it, so the sample pays
  // only for the sound.
  enum class Shape : std::uint8_t { off, plain, full };
  Shape block_shape() noexcept;
  // The section over n samples of a block of that shape (the tick is n = 1).
  template <Shape kShape>
  void run_as(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept;
  using RunFn = void (Reverb::*)(ChainSample*, std::size_t, const TickContext&, SectionTaps&) noexcept;
  static const std::array<RunFn, 3> kRuns;
  // The whole step of one sample with the wet on.
  space::SpacePair step(float l, float r, space::SpaceSample& sv, space::SpaceDuck& duck, dsp::StereoWidth& width_rec,
                        float width_now, float pan_now, const settings::ReverbSettings& s, const Plan& p,
                        const settings::SpaceSettings& space) noexcept;
  // The reverbs' wet of one sample, before the width and pan stage.
  dsp::StereoPair wet(float v, float duck, float sc_level, float delay_sum, const settings::ReverbSettings& s,
                      const Plan& p) noexcept;

  const settings::ReverbSettings* s_ = nullptr;  // this block's settings
  const settings::SpaceSettings* space_ = nullptr;
  Plan plan_{};
  RunFn run_ = &Reverb::run_as<Shape::full>;
  float plain_gain_ = 0.0f;  // A's return gain through a plain block
  NetStretch plain_net_{};
  struct OutFilter {
    float c_lc = 0.0f, c_hc = 0.0f;
    // Each pair side by side: both channels run in one register.
    float lc_l = 0.0f, lc_r = 0.0f, hc_l = 0.0f, hc_r = 0.0f;
    float set_lc = -1.0f, set_hc = -1.0f;  // -1 forces the first design
  };

  // Redesigns the filter when its (safe) corners changed.
  void update_filter(OutFilter& f, float lc, float hc) noexcept;
  // Corners as the filter takes them: a corner that is not a number leaves that side open.
  float safe_lc(float lc) const noexcept;
  float safe_hc(float hc) const noexcept;
  static dsp::StereoPair run_filter(OutFilter& f, dsp::StereoPair y) noexcept;
  void add_layer(std::size_t i, const settings::RevLayer& layer, const LayerPlan& p, float x, float duck, float floor,
                 dsp::StereoPair& wet) noexcept;
  void freeze_step(float v, float sc_level, const settings::ReverbSettings& s) noexcept;
  // A plain block: the section's inputs of a chunk of samples become the
  // network's inputs, the network runs the chunk (space_process_lean), and
  // its output goes through the section's end sample by sample.  Every state
  // is held in locals through a chunk and stored once.
  static constexpr std::size_t kPlainChunk = 64;
  void run_plain(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept;
  void plain_inputs(ChainSample* xs, std::size_t n, space::SpaceDuck& duck, float* x) noexcept;
  // Adds the wet of out_l/out_r to the chunk; raises peak by each sample's wet peak.
  void plain_outputs(ChainSample* xs, std::size_t n, const TickContext& ctx, const float* out_l, const float* out_r,
                     float& peak) noexcept;

  float fs_ = 48000.0f;
  std::array<ReverbNet, 3> nets_;
  std::array<OutFilter, 3> filters_{};
  // Freeze detector.
  float env_v_ = 0.0f, env_s_ = 0.0f;
  std::uint64_t hold_ = 0;
  bool beat_armed_ = true, quiet_ = false;
  float fade_ = 0.0f;
  bool frozen_ = false;
  ReverbTaps taps_{};
  space::SpaceRest rest_{.bit = 4};
};

// Clears every line and state of a network and makes it "Plate" again, in
// place (no allocation).
void clear_reverb_net(ReverbNet& net) noexcept;

static_assert(ChainSection<Reverb>);
static_assert(MovesAtRest<Reverb>);

}  // namespace kavo::sections::reverb
