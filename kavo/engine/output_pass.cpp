/*
 * Turns the chain pass's result into the final samples, one sample at a time: gain, channel
 * balance and pan, clipper and limiter, ceiling, dry/wet mix, monitor mode, loudness and compare.
 * The raw input still sits in left/right on entry and is overwritten in place, while the processed
 * pair comes from the engine's chain result, so the chain pass must have run first. Gains, delays
 * and filters live in the engine and carry over from block to block. The returned peaks continue
 * from the engine's last meters.
 */
#include "kavo/engine/output_pass.h"

#include <algorithm>
#include <cmath>

#include "kavo/dsp/limiter.h"
#include "kavo/dsp/output_tools.h"

namespace kavo::engine {

namespace {

inline float finite_or(float x, float fallback) noexcept { return std::isfinite(x) ? x : fallback; }
// A NaN compares false, so it leaves the peak as it was.
inline float peak_of(float peak, float x) noexcept {
  const float a = std::fabs(x);
  return a > peak ? a : peak;
}

}  // namespace

// When `ctx.shared` is set, `ctx.cursors` must be set too: it is dereferenced without a test of
// its own.
OutputPeaks output_pass(DspEngine& e, float* left, float* right, std::size_t n, const Settings& s,
                        const OutputContext& ctx) noexcept {
  const float fs = e.sample_rate;
  // One-pole step with a 20 ms time constant, about 0.00104 at 48 kHz; every ramp below shares it.
  const float a = 1.0f - std::exp(-1.0f / (0.02f * fs));
  const float out_target = finite_or(dsp::db_to_gain(s.output_db), 1.0f);
  // `finite_or` comes before the clamp because a clamp lets a NaN through. Bypass is a target of
  // 0, so `mix_now` glides there instead of jumping.
  const float mix_target = s.bypass ? 0.0f : std::clamp(finite_or(s.mix, 1.0f), 0.0f, 1.0f);
  const float pan_target = std::clamp(finite_or(s.out_pan, 0.0f), -1.0f, 1.0f);
  const float ceiling_db = finite_or(s.ceiling, 0.0f);
  const float C = dsp::db_to_gain(ceiling_db);
  const float u = 0.985f * C;
  const float bound = s.lim_on ? C : 4.0f;
  const bool oversampled = e.os_latency_unit != 0 && (s.clip_on || s.true_peak);
  const float auto_target = dsp::db_to_gain(e.auto_loud_db);
  // The dry pair must line up with the processed pair: read it exactly the
  // engine's latency back.
  const std::size_t dry_delay = std::min(engine_latency(e), e.dry_rings[0].size() - 1);
  const unsigned out_mode = static_cast<unsigned>(std::min<settings::Index>(s.out_mode, 255));

  dsp::ClipAndLimit stage;
  stage.clipper = dsp::make_clipper(finite_or(s.clip_push, 0.0f), ceiling_db, finite_or(s.clip_soft, 0.0f));
  stage.clip_on = s.clip_on;
  stage.lim_on = s.lim_on;
  stage.drive_db = finite_or(s.lim_drive, 0.0f);
  stage.ceiling_db = ceiling_db;
  stage.release_ms = finite_or(s.lim_release, 100.0f);
  // Each rate has its own limiter state, as the 2x one advances two steps per output sample.
  stage.limiter = oversampled ? &e.limiter_2x : &e.limiter_1x;
  const dsp::LimiterState& used = oversampled ? e.limiter_2x : e.limiter_1x;

  OutputPeaks pk;
  // The old peaks fall with a 0.25 s time constant: 480 samples at 48 kHz keep about 96 % of them.
  const float decay = std::exp(-static_cast<float>(n) / (0.25f * fs));
  pk.l = e.meters.out_peak_l * decay;
  pk.r = e.meters.out_peak_r * decay;
  const BlockBuffersB& cb = *e.chain_out;

  for (std::size_t i = 0; i < n; ++i) {
    e.output_gain_now += (out_target - e.output_gain_now) * a;
    e.mix_now += (mix_target - e.mix_now) * a;
    // Must come before the writes at the loop's end, which replace this input sample.
    e.dry_rings[0].push(finite_or(left[i], 0.0f));
    e.dry_rings[1].push(finite_or(right[i], 0.0f));
    dsp::StereoPair x{cb.left[i], cb.right[i]};
    if (ctx.feed == analysis::AnalysisTap::output) analysis::analyzer_push(e.analyzer, x.l, x.r);

    e.auto_loud_now += (auto_target - e.auto_loud_now) * a;
    const float G = e.auto_loud_now * e.output_gain_now;
    // Measured with the common gain but ahead of the balance ramps, so the correction does not
    // feed its own measurement.
    e.balance.sum_l += static_cast<double>(G * x.l) * (G * x.l);
    e.balance.sum_r += static_cast<double>(G * x.r) * (G * x.r);
    e.balance.ramp_l += (e.balance.gain_l - e.balance.ramp_l) * a;
    e.balance.ramp_r += (e.balance.gain_r - e.balance.ramp_r) * a;
    x.l *= G * e.balance.ramp_l;
    x.r *= G * e.balance.ramp_r;

    e.out_pan_now += (pan_target - e.out_pan_now) * a;
    // Pan only turns down the far side: 0.5 halves the left and leaves the right alone.
    if (std::fabs(e.out_pan_now) > 1e-4f) {
      x.l *= 1.0f - std::max(e.out_pan_now, 0.0f);
      x.r *= 1.0f + std::min(e.out_pan_now, 0.0f);
    }

    stage.clip_ratio = 1.0f;
    if (oversampled) {
      const dsp::OsPair ul = dsp::os_upsample2(e.os_out[0], 2.0f * x.l);
      const dsp::OsPair ur = dsp::os_upsample2(e.os_out[1], 2.0f * x.r);
      // Even before odd: the limiter state has to see the two half-steps in time order.
      const dsp::StereoPair even = stage({ul.even, ur.even});
      const dsp::StereoPair odd = stage({ul.odd, ur.odd});
      x.l = dsp::os_down2(e.os_out[0], even.l, odd.l);
      x.r = dsp::os_down2(e.os_out[1], even.r, odd.r);
    } else {
      x = stage(x);
      // Not oversampling this block: a plain delay stands in for the filters', so switching the
      // clipper or true peak leaves the latency unchanged.
      if (e.os_latency_unit != 0) x = e.os_bypass.tick(x.l, x.r, dsp::kOsLatency2x);
    }
    if (s.lim_on) {
      pk.limiter_gr = std::max(pk.limiter_gr, used.gr_db);
      if (ctx.shared != nullptr)
        analysis::frame_raise(e.history->output, analysis::hist::kLimiterReduction, used.gr_db);
    }
    // A ratio of 0.5 reads as about 6 dB; the 1e-9 floor keeps the logarithm finite.
    if (stage.clip_ratio < 0.9999f)
      pk.clip_gr = std::max(pk.clip_gr, -20.0f * std::log10(std::max(stage.clip_ratio, 1e-9f)));

    // Placed after the return to the base rate, since that filtering can lift peaks the limiter
    // had already held.
    if (s.lim_on) {
      x.l = dsp::safety_curve(x.l, u, C);
      x.r = dsp::safety_curve(x.r, u, C);
    } else {
      x.l = std::clamp(x.l, -4.0f, 4.0f);
      x.r = std::clamp(x.r, -4.0f, 4.0f);
    }

    const dsp::StereoPair dry{e.dry_rings[0].read(dry_delay), e.dry_rings[1].read(dry_delay)};
    // The dry pair joins behind the limiter and is not limited by it.
    x = dsp::dry_wet_step(e.dry_match, dry, x, e.mix_now, s.bypass, s.lmatch);
    x = dsp::monitor_mode(x, out_mode);

    pk.l = peak_of(pk.l, x.l);
    pk.r = peak_of(pk.r, x.r);
    // Taken before the compare gain, so the band history and the chain-output tap do not show that
    // gain, while the output rings do.
    const float mid = (x.l + x.r) * 0.5f;
    if (ctx.shared != nullptr) {
      analysis::frame_raise(e.history->output, analysis::hist::kOutputPeak, std::max(std::fabs(x.l), std::fabs(x.r)));
      analysis::history_output_bands(*e.history, mid);
    }
    dsp::loudness_tick(e.loudness, x.l, x.r);
    x = dsp::compare_step(e.compare, x, finite_or(s.cmp_ref, 0.0f), bound);

    // Nothing that is not a number leaves the plug-in.
    x.l = finite_or(x.l, 0.0f);
    x.r = finite_or(x.r, 0.0f);
    pk.any = peak_of(peak_of(pk.any, x.l), x.r);
    if (ctx.shared != nullptr) {
      const float tap_out = ctx.tapped_slot == kChainOutSlot ? finite_or(mid, 0.0f) : cb.tap_out[i];
      analysis::write_output_rings(*ctx.shared, *ctx.cursors, x.l, x.r);
      analysis::write_tap_rings(*ctx.shared, *ctx.cursors, cb.tap_in[i], tap_out);
      analysis::history_output_sample(*e.history, *ctx.shared, s.rider_mode != 0, e.loudness.short_term);
    }
    left[i] = x.l;
    right[i] = x.r;
  }
  return pk;
}

}  // namespace kavo::engine
