/*
 * Reduces steady noise and room tail in a mono stream by turning down spectral bins. tick stores
 * each sample in a ring and, once per quarter frame, has process transform the latest frame, work
 * out a noise gain and a room gain per bin, smooth and apply them, and overlap-add the result.
 * tick then hands that out sample by sample until the next hop. The constructor sizes the buffers
 * and restart clears the running state; both share it with tick, so a reset must not overlap a
 * tick.
 */
#include "kavo/sections/restore/restore.h"

#include <algorithm>
#include <cmath>

namespace kavo::sections::restore {
namespace {

// NaN lands on the low end, so a bad setting behaves like the gentlest one.
float clamp_setting(float v, float lo, float hi) noexcept {
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

// Bins 0 to n / 2 inclusive, 513 for 1024; the rest mirror them for a real input.
std::size_t bins_of(std::size_t n) noexcept { return n / 2 + 1; }

}  // namespace

// Doubling the frame with the rate keeps its length near 21 ms: 1024 at 48 kHz, 2048 at 96 kHz.
std::size_t Restore::frame_for(float sample_rate) noexcept {
  if (sample_rate <= 50000.0f) return 1024;
  if (sample_rate <= 100000.0f) return 2048;
  return 4096;
}

// The number of hops nearest to 40 ms: a hop of 256 at 44.1 kHz lasts 5.8 ms and gives 7. Keeping
// it from 1 to kHistoryRows - 1 makes the past row differ from the one being written.
std::size_t Restore::room_lag(std::size_t hop, float sample_rate) noexcept {
  const float t = static_cast<float>(hop) / sample_rate;
  const float hops = std::round(0.04f / t);
  std::size_t count = 0;
  if (hops >= 1.0f) count = hops >= static_cast<float>(kHistoryRows) ? kHistoryRows : static_cast<std::size_t>(hops);
  if (count == 0) return 1;
  return std::min<std::size_t>(count, kHistoryRows - 1);
}

Restore::Restore(float sample_rate) {
  fs_ = (std::isfinite(sample_rate) && sample_rate > 0.0f) ? sample_rate : 48000.0f;
  big_ = frame_for(fs_);
  // Sizes are powers of two from 512 to 4096 here, which the planner always
  // accepts; an empty plan would only leave the transform a no-op.
  plan_full_ = dsp::fft_plan(big_).value_or(dsp::FftPlan{});
  plan_half_ = dsp::fft_plan(big_ / 2).value_or(dsp::FftPlan{});
  const std::size_t nb = bins_of(big_);
  // Everything is sized for the full frame, so restart can pick the shorter one without
  // allocating.
  for (auto* v : {&window_, &fft_re_, &fft_im_}) v->assign(big_, 0.0f);
  for (auto* v : {&in_ring_, &out_acc_, &out_hop_, &dry_delay_}) *v = dsp::ZeroedVector<float>(big_);
  for (auto* v : {&psd_fast_, &psd_slow_, &noise_psd_, &prior_gain_, &post_snr_, &noise_gain_, &room_gain_,
                  &spread_gain_, &bin_gain_})
    v->assign(nb, 1.0f);
  psd_history_ = dsp::ZeroedVector<float>(kHistoryRows * nb);
  restart(false, true);
}

void Restore::reset(bool fast) noexcept { restart(fast, false); }

void Restore::restart(bool fast, bool fresh) noexcept {
  n_ = size_for(fast);
  hop_ = n_ / 4;
  const float nf = static_cast<float>(n_);
  // Applied before and after the transform. Four overlapping squared sine windows add up to 2,
  // which the 0.5 in process's scale undoes.
  for (std::size_t i = 0; i < n_; ++i) window_[i] = std::sin((static_cast<float>(i) * 3.1415927f) / nf);
  // Zero in noise_psd_ also marks a bin with no estimate yet.
  for (auto* v : {&noise_psd_, &psd_fast_, &psd_slow_}) std::fill(v->begin(), v->end(), 0.0f);
  if (!fresh)
    for (auto* v : {&psd_history_, &in_ring_, &out_acc_, &out_hop_, &dry_delay_}) std::fill(v->begin(), v->end(), 0.0f);
  for (auto* v : {&prior_gain_, &post_snr_, &noise_gain_, &room_gain_, &bin_gain_})
    std::fill(v->begin(), v->end(), 1.0f);
  in_pos_ = out_pos_ = hop_count_ = hist_idx_ = dry_pos_ = 0;
  frame_count_ = 0;
}

float Restore::tick(float x, const settings::RestoreSettings& s) noexcept {
  // Far beyond any real level, yet small enough that a frame's power stays
  // finite, so one wild host sample cannot leave inf/NaN in the estimators.
  constexpr float kMaxIn = 1.0e6f;
  if (!std::isfinite(x)) x = 0.0f;
  x = std::clamp(x, -kMaxIn, kMaxIn);
  in_ring_[in_pos_] = x;
  in_pos_ = (in_pos_ + 1) % n_;
  // Reading before writing in a ring of n_ - 1 delays the dry signal by n_ - 1 samples, the same
  // as the processed path, so d - y lines up.
  const float d = dry_delay_[dry_pos_];
  dry_delay_[dry_pos_] = x;
  dry_pos_ = (dry_pos_ + 1) % std::max<std::size_t>(n_ - 1, 1);
  // process has to run before the read below: it refills out_hop_ and sets out_pos_ back to 0.
  if (++hop_count_ >= hop_) {
    hop_count_ = 0;
    process(s);
  }
  const float y = out_hop_[out_pos_];
  ++out_pos_;
  const float out = s.listen ? d - y : y;
  return std::isfinite(out) ? out : 0.0f;
}

void Restore::process(const settings::RestoreSettings& s) noexcept {
  const std::size_t n = n_;
  const std::size_t b = n / 2;
  const std::size_t stride = b + 1;
  const dsp::FftPlan& plan = plan_full_.n == n ? plan_full_ : plan_half_;

  for (std::size_t k = 0; k < n; ++k) {
    // in_pos_ has already moved on to the oldest sample, so the frame runs from oldest to newest.
    fft_re_[k] = in_ring_[(k + in_pos_) % n] * window_[k];
    fft_im_[k] = 0.0f;
  }
  dsp::fft_run(plan, fft_re_.data(), fft_im_.data(), false);
  ++frame_count_;

  const float t = static_cast<float>(hop_) / fs_;
  // Lets the noise estimate climb by at most 3 dB per second while a bin is loud.
  const float rise = std::pow(10.0f, 0.3f * t);
  const float a_fast = std::exp(-t / 0.03f);
  const float a_slow = std::exp(-t / 0.12f);
  const float a_track = std::exp(-t / 0.3f);
  const float na = clamp_setting(s.noise_amt, 0.0f, 1.0f);
  // From -4 dB at amount 0 to -30 dB at 1.
  const float floor_gain = std::pow(10.0f, (-26.0f * na - 4.0f) / 20.0f);
  const float over = 1.8f * na + 1.2f;
  const std::size_t lag = room_lag(hop_, fs_);
  const float rt = clamp_setting(s.room_size, 0.1f, 3.0f);
  // How far a tail's power falls over the lag, given a drop to about a millionth in rt seconds.
  const float decay = std::exp(static_cast<float>(lag) * (-13.815511f / rt) * t);
  const float ra = clamp_setting(s.room_amt, 0.0f, 1.0f);
  const float depth = 1.0f - std::pow(10.0f, (-17.0f * ra - 3.0f) / 20.0f);
  // A decay below 1 puts thresh above 1, which the division by thresh - 1 further down needs.
  const float thresh = (0.5f * ra + 0.3f) * (1.0f / decay - 1.0f) + 1.0f;
  const float* past = psd_history_.data() + ((hist_idx_ + kHistoryRows - lag) % kHistoryRows) * stride;
  float* row = psd_history_.data() + hist_idx_ * stride;

  for (std::size_t k = 0; k <= b; ++k) {
    const float p = fft_re_[k] * fft_re_[k] + fft_im_[k] * fft_im_[k] + 1e-20f;
    // Seeds both averages, so they need not climb from zero.
    if (frame_count_ == 1) psd_fast_[k] = psd_slow_[k] = p;
    psd_fast_[k] = (1.0f - a_fast) * p + a_fast * psd_fast_[k];
    psd_slow_[k] = (1.0f - a_slow) * p + a_slow * psd_slow_[k];

    if (s.noise) {
      float e = noise_psd_[k];
      if (frame_count_ >= 8) {
        // Falls quickly when the level drops, follows moderate power slowly, and merely creeps up
        // under loud sound, so speech is not learnt as noise.
        if (psd_slow_[k] < 0.7f * e)
          e = 0.3f * psd_slow_[k] + 0.7f * e;
        else if (p < 2.5f * e)
          e = (1.0f - a_track) * 1.29f * p + a_track * e;
        else
          e = e * rise;
      } else {
        e = e == 0.0f ? p : 0.25f * p + 0.75f * e;
      }
      noise_psd_[k] = e;
      const float gamma = p / (e * over + 1e-20f);
      // Leans 98% on the previous frame's gain and ratio, which steadies the gain. Both must be
      // read here before they are overwritten below.
      const float xi = 0.02f * std::max(gamma - 1.0f, 0.0f) + 0.98f * prior_gain_[k] * prior_gain_[k] * post_snr_[k];
      const float g = xi / (xi + 1.0f);
      prior_gain_[k] = g;
      post_snr_[k] = std::min(gamma, 10000.0f);
      noise_gain_[k] = std::max(g, floor_gain);
    } else {
      noise_gain_[k] = 1.0f;
    }

    if (s.room) {
      const float r = p / (past[k] * decay + 1e-20f);
      // Power at or below the decayed past gets the full cut, power at thresh or above none.
      const float x = std::clamp((thresh - r) / (thresh - 1.0f), 0.0f, 1.0f);
      room_gain_[k] = 1.0f - x * depth;
    } else {
      room_gain_[k] = 1.0f;
    }
    row[k] = psd_fast_[k];
  }
  hist_idx_ = (hist_idx_ + 1) % kHistoryRows;

  for (std::size_t k = 0; k <= b; ++k) {
    const std::size_t kl = k == 0 ? 0 : k - 1;
    const std::size_t kr = std::min(k + 1, b);
    float sg = noise_gain_[k];
    // A strong neighbour lifts a weak bin: 0.1 beside 1.0 becomes 0.9. Writing to a separate array
    // keeps the lift from spreading further.
    if (noise_gain_[kl] > 0.7f) sg = std::max(sg, 0.9f * noise_gain_[kl]);
    if (noise_gain_[kr] > 0.7f) sg = std::max(sg, 0.9f * noise_gain_[kr]);
    spread_gain_[k] = sg;
  }

  for (std::size_t k = 0; k <= b; ++k) {
    const std::size_t kl = k == 0 ? 0 : k - 1;
    const std::size_t kr = std::min(k + 1, b);
    const float m = 0.25f * spread_gain_[kr] + (0.5f * spread_gain_[k] + 0.25f * spread_gain_[kl]);
    // Smoothing may raise a bin above 0.5 but not lower it.
    const float gn = spread_gain_[k] > 0.5f ? std::max(spread_gain_[k], m) : m;
    const float gr = 0.25f * room_gain_[kr] + (0.5f * room_gain_[k] + 0.25f * room_gain_[kl]);
    const float target = gr * gn;
    // Gains open faster than they close: from 0 towards 1 they reach 0.7, then 0.91.
    const float c = target > bin_gain_[k] ? 0.7f : 0.45f;
    bin_gain_[k] += (target - bin_gain_[k]) * c;
  }

  fft_re_[0] *= bin_gain_[0];
  fft_im_[0] *= bin_gain_[0];
  fft_re_[b] *= bin_gain_[b];
  fft_im_[b] *= bin_gain_[b];
  // Each bin and its mirror get the same gain, so the inverse stays real; bins 0 and b have no
  // mirror and are done above.
  for (std::size_t k = 1; k < b; ++k) {
    const float g = bin_gain_[k];
    fft_re_[k] *= g;
    fft_im_[k] *= g;
    fft_re_[n - k] *= g;
    fft_im_[n - k] *= g;
  }

  dsp::fft_run(plan, fft_re_.data(), fft_im_.data(), true);
  const float scale = 0.5f / static_cast<float>(n);
  for (std::size_t k = 0; k < n; ++k) out_acc_[k] += fft_re_[k] * window_[k] * scale;

  // Copy out the finished hop, shift the rest down, then clear the tail; any other order loses
  // samples or adds old ones twice.
  std::copy_n(out_acc_.begin(), hop_, out_hop_.begin());
  std::copy(out_acc_.begin() + static_cast<std::ptrdiff_t>(hop_), out_acc_.begin() + static_cast<std::ptrdiff_t>(n),
            out_acc_.begin());
  std::fill(out_acc_.begin() + static_cast<std::ptrdiff_t>(n - hop_), out_acc_.begin() + static_cast<std::ptrdiff_t>(n),
            0.0f);
  out_pos_ = 0;
}

}  // namespace kavo::sections::restore
