// IMAGER: three-band stereo width, SPREAD (decorrelated mid into the side),
// Haas delay of the right channel, auto-pan, band solo, width and
// correlation meters; plus the mid/side tone step that runs in the output
// stage whether the imager is on or not.
//
// Engine use (no latency: the section adds no delay to the voice):
//   Imager img = Imager::create(fs);          // with the engine; allocates
//   img.reset();                              // engine reset; clears state
//   // chain dispatch, code IMAGER, once per sample:
//   StereoPair out = img.tick(l, r, s);       // s = the chunk's Settings
//   //   out.stereo is true whenever img_on && !img_compare ran; the engine
//   //   sets its stereo flag from it.  The dry pair for the section pan and
//   //   width of the dispatch is the (l, r) it passed in.
//   // output stage, once per sample on the output pair:
//   StereoPair o = img.ms_tone_tick(l, r, s);
// Settings read: img_on, img_compare, img_mix, img_solo, low_width,
// mid_width, high_width, low_x, high_x, spread, haas, autopan_depth,
// autopan_rate (tick); ms_side_lc, ms_side_air, ms_mid_pres (ms_tone_tick).
// Meters: width_meter(band 0 low, 1 mid, 2 high), correlation().
// Coefficients are rebuilt inside the ticks only when their inputs change,
// so the result does not depend on how the host cuts its blocks.  Non-finite
// input samples are taken as silence; output is always finite.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "kavo/dsp/filters.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::space {

struct SpacePair {
  float l = 0.0f;
  float r = 0.0f;
  bool stereo = false;
};

// Schroeder allpass with gain 0.55 on a fixed line.
struct AllpassLine {
  std::vector<float> buf;
  std::size_t idx = 0;
  float tick(float in) noexcept {
    const float d = buf[idx];
    const float out = d - 0.55f * in;
    buf[idx] = in + 0.55f * out;
    if (++idx == buf.size()) idx = 0;
    return out;
  }
};

class Imager {
 public:
  static Imager create(float fs, unsigned /*mode*/) { return create(fs); }

  // The chain's view of the section.
  using Slice = settings::ImagerSettings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s.imager; }
  void prepare(const Slice& s) noexcept {
    s_ = &s;
    plan_ = plan(s);
    // The split corners hold for the block: their check leaves the per-sample path.
    update_split(plan_.low_x, plan_.high_x);
    plain_ = plan_.on && !spread_ap_[0].buf.empty() && !(plan_.spread > 0.001f) &&
             !(plan_.e_low + plan_.e_mid + plan_.e_high > 0.001f) && plan_.solo == 0 && !(plan_.haas > 0.05f) &&
             !(plan_.pan_depth > 0.001f);
  }
  dsp::StereoPair tick(ChainSample& x, const TickContext& /*ctx*/, SectionTaps& /*sink*/) noexcept {
    const dsp::StereoPair in{x.l, x.r};
    const SpacePair o = step(x.l, x.r, plan_);
    x.l = o.l;
    x.r = o.r;
    if (o.stereo) x.stereo = true;
    return in;
  }
  // A stretch of ticks; a plain block keeps its states in registers.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
    if (plain_) {
      run_plain(xs, n);
    } else {
      for (std::size_t i = 0; i < n; ++i) tick(xs[i], ctx, sink);
    }
  }
  // Off (or compared), a tick hands the pair back and moves nothing.
  bool resting() const noexcept { return !plan_.on || spread_ap_[0].buf.empty(); }
  std::size_t latency() const noexcept { return 0; }
  void write_meters(SectionTaps& sink) const noexcept {
    SectionMeters& m = *sink.meters;
    m.correlation = s_->img_on ? correlation() : 1.0f;
    for (std::size_t b = 0; b < m.img_width.size(); ++b) m.img_width[b] = width_meter(b);
  }
  static Imager create(float fs);
  void reset() noexcept;

  SpacePair tick(float l, float r, const settings::ImagerSettings& s) noexcept;
  SpacePair ms_tone_tick(float l, float r, const settings::ImagerSettings& s) noexcept;
  // False when ms_tone_tick shapes nothing with these settings and only hands
  // back the pair (NaN as 0): a caller may then leave it out for the block.
  static bool ms_tone_active(const settings::ImagerSettings& s) noexcept;

  // Read from the smoothed powers when asked (once per block), not per sample.
  float width_meter(std::size_t band) const noexcept;
  float correlation() const noexcept;
  std::uint8_t solo_mode() const noexcept { return solo_; }

 private:
  // The settings of one block, clamped and turned into what a sample needs.
  struct Plan {
    bool on = false;
    float low_x = 200.0f, high_x = 4000.0f;
    float low_w = 1.0f, mid_w = 1.0f, high_w = 1.0f;
    float e_low = 0.0f, e_mid = 0.0f, e_high = 0.0f;
    float spread = 0.0f;
    std::uint8_t solo = 0;
    float haas = 0.0f, haas_age = 0.0f;
    float pan_depth = 0.0f, pan_step = 0.0f;
    float mix = 1.0f;
  };
  Plan plan(const settings::ImagerSettings& s) const noexcept;
  // One sample; the split coefficients must already be made for p's corners.
  SpacePair step(float l, float r, const Plan& p) noexcept;
  // The block's plan runs only the band split, the meters and the Haas
  // ring's push: no spread, widening, solo, Haas delay or auto-pan.
  bool plain_ = false;
  void run_plain(ChainSample* xs, std::size_t n) noexcept;
  // The plain walk four samples at a time: only the splits and the meters'
  // smoothing run sample by sample, the rest of the arithmetic in time lanes.
  // Gives how many samples it took (a multiple of four).
  template <bool kUnit>
  std::size_t plain_quads(ChainSample* xs, std::size_t n) noexcept;
  std::size_t plain_quads_wide(ChainSample* xs, std::size_t n, bool unit) noexcept;
  std::size_t plain_quads_narrow(ChainSample* xs, std::size_t n, bool unit) noexcept;
  template <bool kPlain, bool kUnit = false>
  void walk(ChainSample* xs, std::size_t n, const Plan& p) noexcept;

  const Slice* s_ = nullptr;  // this block's settings
  Plan plan_{};
  void update_split(float low_x, float high_x) noexcept;
  void update_ms(float lc, float air, float pres) noexcept;

  float fs_ = 48000.0f;
  std::array<AllpassLine, 4> width_ap_{};
  std::array<AllpassLine, 4> spread_ap_{};
  dsp::DelayRing haas_{16};

  // One-pole (coefficient, state) pairs of the band splits.  The side and the
  // mid split alike, so their states sit side by side in lanes 0 and 1 of
  // split_lo_ (the low band) and split_mi_ (the middle band).
  float c_low_ = 0.0f, c_high_ = 0.0f;
  alignas(16) std::array<float, 4> split_lo_{}, split_mi_{};
  float wid_lo_ = 0.0f, wid_mi_ = 0.0f;
  float built_low_x_ = -1.0f, built_high_x_ = -1.0f;

  float c150_ = 0.0f, z150_ = 0.0f;
  float c220_ = 0.0f, z220_ = 0.0f;

  // Smoothed band powers for the width meters, laid out as the lanes that
  // update them: {side low, side mid, mid low, mid mid} and {side high, mid
  // high, -, -}.
  alignas(16) std::array<float, 4> power_a_{}, power_b_{};
  // Correlation sums {left x right, left squared, right squared, -}.
  alignas(16) std::array<float, 4> corr_{};
  double pan_phase_ = 0.0;
  std::uint8_t solo_ = 0;

  // Mid/side tone stage.
  float ms_c_ = 0.0f, ms_z_ = 0.0f;
  dsp::Biquad side_air_{}, mid_pres_{};
  float built_lc_ = -1.0f, built_air_ = 1e30f, built_pres_ = 1e30f;
};

static_assert(ChainSection<Imager>);
static_assert(Rests<Imager> && RunsStretch<Imager>);

}  // namespace kavo::sections::space
