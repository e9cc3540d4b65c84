/*
 * Equalises the mid signal through a fixed set of bands, either with minimum-phase filters run in
 * series, whose gain can follow the level, or through LinearEq, which adds latency. prepare_block
 * brings both paths up to date with the settings and switch_linear chooses between them; step then
 * handles one sample, splitting stereo into mid and side and delaying the side when the linear
 * path is in use. run_flat covers stretches where no band is active, and rest only feeds the
 * scope. MatchEq is separate: its own row of bells, run on left and right, with update designing
 * the filters that tick uses.
 */
#include "kavo/sections/eq/eq_section.h"

#include <algorithm>
#include <cmath>

namespace kavo::sections::eq {

namespace {

constexpr float kFlatDb = 0.01f;          // a flat bell or shelf below this costs nothing
constexpr float kDynStepDb = 0.05f;       // smallest dynamic move that redesigns a band
constexpr std::uint64_t kDynPeriod = 16;  // samples between dynamic updates
constexpr float kAttack = 0.01f, kRelease = 0.0008f;

inline float design_gain(float db) noexcept {
  return std::isfinite(db) ? std::clamp(db, -kMaxDesignDb, kMaxDesignDb) : 0.0f;
}

void design_band(dsp::Biquad& f, const dsp::Band& b, float offset_db, float fs) noexcept {
  dsp::Band d = b;
  d.gain = design_gain(b.gain + offset_db);
  dsp::set_eq_band(f, d, fs);
}

// Makes a dynamic band listen where it acts: below the corner for a low shelf, above it for a high
// shelf, around the centre otherwise. The comparison is written so that a NaN q also ends up at
// 0.3.
void design_detector(dsp::Biquad& f, const dsp::Band& b, float fs) noexcept {
  switch (b.kind) {
    case dsp::kBandLowShelf:
      dsp::biquad_lowpass(f, fs, b.freq, 0.707f);
      break;
    case dsp::kBandHighShelf:
      dsp::biquad_highpass(f, fs, b.freq, 0.707f);
      break;
    default:
      dsp::biquad_bandpass(f, fs, b.freq, b.q >= 0.3f ? b.q : 0.3f);
      break;
  }
}

inline void zero_state(dsp::Biquad& f) noexcept { f.s1 = f.s2 = 0.0f; }

inline float mix_of(float m) noexcept { return std::isfinite(m) ? std::clamp(m, 0.0f, 1.0f) : 1.0f; }

}  // namespace

// Compares each band with the copy it was last designed from, so repeated calls with the same
// settings redesign nothing. designed covers the first call, when the copy does not yet stand for
// a real design.
void update_eq_bands(EqState& st, const std::array<settings::Band, kBands>& bands) noexcept {
  const float fs = st.sample_rate;
  for (std::size_t k = 0; k < kBands; ++k) {
    const dsp::Band& b = bands[k];
    if (st.designed[k] && same_band(b, st.copy[k])) continue;
    st.designed[k] = true;
    st.copy[k] = b;
    const bool was_active = st.active[k] != 0;
    const bool dynamic = band_is_dynamic(b);
    // Only kinds up to the high shelf can be dropped for a flat gain; the kinds after it stay
    // active at 0 dB. A band with dyn_on stays too, as its offset may move it away from flat.
    if (!b.on || (b.kind <= dsp::kBandHighShelf && !b.dyn_on && std::fabs(b.gain) < kFlatDb)) {
      st.dyn_offset[k] = st.applied_offset[k] = 0.0f;
      st.active[k] = 0;
      continue;
    }
    // A dynamic band keeps the offset it has already reached, so editing it does not make its gain
    // jump.
    design_band(st.band[k], b, dynamic ? st.applied_offset[k] : 0.0f, fs);
    // Filter memory is cleared only when a band comes back into use, because it went stale while
    // the band was skipped. Clearing it on a running band would break the sound.
    if (!was_active) {
      zero_state(st.band[k]);
      zero_state(st.detector[k]);
    }
    st.active[k] = 1;
    if (dynamic) {
      design_detector(st.detector[k], b, fs);
    } else {
      st.dyn_offset[k] = st.applied_offset[k] = 0.0f;
    }
  }
  // The list is rebuilt in ascending order, so min_phase visits only active bands and runs them in
  // index order.
  st.active_count = 0;
  for (std::size_t k = 0; k < kBands; ++k)
    if (st.active[k] != 0) st.active_list[st.active_count++] = static_cast<std::uint8_t>(k);
}

std::unique_ptr<EqSection> EqSection::create(float fs, unsigned mode) {
  return std::unique_ptr<EqSection>(new EqSection(fs, mode));
}

EqSection::EqSection(float fs, unsigned mode) : mode_(mode) {
  st_.sample_rate = fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f;
  // In the other modes linear_ stays null, and switch_linear then answers false whatever the
  // settings ask for.
  if (mode < 3) linear_ = std::make_unique<LinearEq>(st_.sample_rate);
}

void EqSection::reset() noexcept {
  const float fs = st_.sample_rate;
  // This also drops the designed flags, so no band is active until the next prepare_block designs
  // them all again. The sample rate is not a setting and has to be carried over.
  st_ = EqState{};
  st_.sample_rate = fs;
  if (linear_) linear_->reset();
  linear_active_ = false;
  counter_ = 0;
  std::fill(dry_l_.begin(), dry_l_.end(), 0.0f);
  std::fill(dry_r_.begin(), dry_r_.end(), 0.0f);
  dry_pos_ = 0;
  std::fill(side_.begin(), side_.end(), 0.0f);
  side_pos_ = 0;
}

// Has to run before step, which reads linear_active_. Buffers are cleared only on a change, so
// calling it repeatedly with the same setting costs nothing.
bool EqSection::switch_linear(const settings::EqSettings& s) noexcept {
  const bool want = linear_ != nullptr && s.eq_linear;
  if (want != linear_active_) {
    linear_active_ = want;
    if (linear_) linear_->clear_buffers();
    std::fill(dry_l_.begin(), dry_l_.end(), 0.0f);
    std::fill(dry_r_.begin(), dry_r_.end(), 0.0f);
    dry_pos_ = 0;
    // The side must restart with the mid, or it would sound through the gap.
    std::fill(side_.begin(), side_.end(), 0.0f);
    side_pos_ = 0;
  }
  return linear_active_;
}

void EqSection::prepare_block(const settings::EqSettings& s) noexcept {
  update_eq_bands(st_, s.bands);
  // The linear path gets the bands even while it is not in use, so a later switch finds them
  // current.
  if (linear_) {
    BandSet set;
    for (std::size_t k = 0; k < kBands; ++k) set[k] = s.bands[k];
    linear_->set_bands(set);
  }
}

// Runs the active bands in series, so a dynamic band's detector hears the signal as the bands
// before it left it. The envelope moves on every sample, while the gain is reconsidered only on
// every 16th.
float EqSection::min_phase(float m, float mix) noexcept {
  ++counter_;
  const bool update = counter_ % kDynPeriod == 0;
  const float fs = st_.sample_rate;
  float x = m;
  for (std::size_t i = 0; i < st_.active_count; ++i) {
    const std::size_t k = st_.active_list[i];
    const dsp::Band& b = st_.copy[k];
    if (band_is_dynamic(b)) {
      const float d = std::fabs(dsp::biquad_tick(st_.detector[k], x));
      float& env = st_.env[k];
      // The steps are per sample: 0.01 gives a time constant of about 100 samples upwards, and
      // 0.0008 about 1250 samples downwards.
      env += (d - env) * (d > env ? kAttack : kRelease);
      if (update) {
        const float level = 20.0f * std::log10(std::max(env, 1e-6f));
        // The offset grows from nothing at the threshold to the full range 12 dB above it. With a
        // threshold of -30, a level of -24 and a range of -6, over is 0.5 and the offset -3 dB.
        const float over = std::clamp((level - b.dyn_thr) / 12.0f, 0.0f, 1.0f);
        float offset = b.dyn_range * over;
        if (!std::isfinite(offset)) offset = 0.0f;
        st_.dyn_offset[k] = offset;
        // Measured against the offset in the filter, so slow changes add up until they are worth a
        // redesign.
        if (std::fabs(offset - st_.applied_offset[k]) > kDynStepDb) {
          st_.applied_offset[k] = offset;
          design_band(st_.band[k], b, offset, fs);
        }
      }
    }
    x = dsp::biquad_tick(st_.band[k], x);
  }
  if (!std::isfinite(x)) {
    // Only a pathological design gets here; start the filters over.
    for (std::size_t k = 0; k < kBands; ++k) {
      zero_state(st_.band[k]);
      zero_state(st_.detector[k]);
      if (!std::isfinite(st_.env[k])) st_.env[k] = 0.0f;
    }
    x = m;
  }
  return m + (x - m) * mix;
}

EqStep EqSection::step(float left, float right, bool stereo, const settings::EqSettings& s) noexcept {
  const float l = clean_sample(left), r = clean_sample(right);
  // A mono sample uses the left channel alone and has no side.
  const float m = stereo ? (l + r) * 0.5f : l;
  const float side = stereo ? (l - r) * 0.5f : 0.0f;
  const float mix = mix_of(s.eq_mix);

  EqStep res;
  float out = m;
  float side_out = side;
  if (linear_active_) {
    float dry_mid = 0.0f;
    const float wet = linear_->tick(m, dry_mid);
    // With the EQ off, the linear path still returns its own dry mid rather than m, so turning the
    // EQ off does not shift the signal in time.
    out = s.eq_on ? dry_mid + (wet - dry_mid) * mix : dry_mid;
    if (!std::isfinite(out)) out = 0.0f;
    // The slot is read before it is overwritten. As the position wraps after kLinearLatency steps,
    // the dry pair is exactly that many samples old.
    res.dry = {dry_l_[dry_pos_], dry_r_[dry_pos_]};
    dry_l_[dry_pos_] = l;
    dry_r_[dry_pos_] = r;
    dry_pos_ = dry_pos_ + 1 == kLinearLatency ? 0 : dry_pos_ + 1;
    // The side ring is read only here, and cleared whenever linear phase
    // switches, so it is written only here too.
    side_[side_pos_] = side;
    // The subtraction may wrap below zero, and the mask brings it back into the ring.
    side_out = side_[(side_pos_ - kLinearLatency) & kSideMask];
    side_pos_ = (side_pos_ + 1) & kSideMask;
  } else {
    if (s.eq_on) out = min_phase(m, mix);
    res.dry = {l, r};
  }

  res.mid_out = out;
  if (!linear_active_ && !s.eq_on) {
    // Off: mid plus side gives the input back; hand it over bit for bit.
    res.out = stereo ? StereoPair{l, r} : StereoPair{l, l};
  } else {
    res.out = stereo ? StereoPair{out + side_out, out - side_out} : StereoPair{out, out};
  }
  return res;
}

// Gives what step gives with the EQ on, minimum phase and no active band, so it may stand in only
// under those conditions.
void EqSection::run_flat(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept {
  // min_phase would have counted these samples, so the rhythm of the dynamic updates is kept.
  counter_ += n;
  // The scope's position stays local while the stretch writes it.
  const auto walk = [xs, n](auto&& write) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
      ChainSample& x = xs[i];
      const float l = clean_sample(x.l);
      if (x.stereo) {
        const float r = clean_sample(x.r);
        // Adding 0.0f turns a negative zero into a positive one, as the final mix in min_phase
        // does, so the two routes agree to the bit.
        const float out = (l + r) * 0.5f + 0.0f, side = (l - r) * 0.5f;
        x.l = out + side;
        x.r = out - side;
        write(out);
      } else {
        const float out = l + 0.0f;
        x.l = x.r = out;
        write(out);
      }
    }
  };
  ScopeRing& scope = sink.eq_scope;
  // The choice is made once outside the loop, so the walk tests for a scope only here and not on
  // each sample.
  if (scope.data == nullptr) {
    walk([](float) noexcept {});
    return;
  }
  std::atomic<float>* const data = scope.data;
  const std::uint64_t mask = scope.mask;
  std::uint64_t pos = *scope.pos;
  walk([&](float v) noexcept {
    data[pos & mask].store(v, std::memory_order_relaxed);
    pos = (pos + 1) & mask;
  });
  *scope.pos = pos;
}

// Leaves the audio alone and keeps the scope fed with the mid. A null stereo array means that
// every sample is mono.
void EqSection::rest(const RestInput& in, SectionTaps& sink) noexcept {
  if (sink.eq_scope.data == nullptr) return;
  for (std::size_t i = 0; i < in.n; ++i) {
    const float l = clean_sample(in.l[i]);
    const bool stereo = in.stereo != nullptr && in.stereo[i] != 0;
    sink.eq_scope.write(stereo ? (l + clean_sample(in.r[i])) * 0.5f : l);
  }
}

MatchEq::MatchEq(float fs) noexcept : fs_(fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f) {}

void MatchEq::reset() noexcept {
  any_ = false;
  current_.fill(0.0f);
  l_.fill(dsp::Biquad{});
  r_.fill(dsp::Biquad{});
}

// Returns how many bands were redesigned. Each target is compared with the gain in use, so a slow
// fade still gets through once it has moved by more than 0.005 dB.
std::size_t MatchEq::update(const settings::EqSettings& s) noexcept {
  std::size_t changed = 0;
  const double fs = fs_;
  for (std::size_t k = 0; k < kBands; ++k) {
    float target = s.match_on ? s.match_g[k] * s.match_amt : 0.0f;
    if (std::isfinite(target)) target = std::clamp(target, -kMaxDesignDb, kMaxDesignDb);
    if (!(std::fabs(target - current_[k]) > 0.005f)) continue;  // also skips a NaN target
    // tick skips bands this close to flat, so their memory is stale when they come back.
    if (std::fabs(current_[k]) <= kFlatDb) {
      zero_state(l_[k]);
      zero_state(r_[k]);
    }
    current_[k] = target;
    // Stays below half the sample rate, where the bell could no longer be designed: at 16 kHz the
    // limit is 7200 Hz.
    const double f = std::clamp(static_cast<double>(kCentres[k]), 10.0, 0.45 * fs);
    const double w = 2.0 * 3.14159265358979323846 * f / fs;
    // The bell's gain at its centre is A squared, hence 40 and not 20: for 6 dB, A is 1.413 and
    // its square 1.995.
    const double A = std::pow(10.0, static_cast<double>(target) / 40.0);
    const double alpha = std::sin(w) / 3.2;
    const double cw = std::cos(w);
    const double a0 = 1.0 + alpha / A;
    dsp::Biquad& q = l_[k];
    q.b0 = static_cast<float>((1.0 + alpha * A) / a0);
    q.b1 = static_cast<float>(-2.0 * cw / a0);
    q.b2 = static_cast<float>((1.0 - alpha * A) / a0);
    q.a1 = static_cast<float>(-2.0 * cw / a0);
    q.a2 = static_cast<float>((1.0 - alpha / A) / a0);
    // Only the coefficients are copied. Assigning the whole filter would overwrite the right
    // channel's memory with the left's.
    dsp::Biquad& p = r_[k];
    p.b0 = q.b0;
    p.b1 = q.b1;
    p.b2 = q.b2;
    p.a1 = q.a1;
    p.a2 = q.a2;
    ++changed;
  }
  any_ = false;
  for (const float g : current_) any_ = any_ || std::fabs(g) > kFlatDb;
  return changed;
}

StereoPair MatchEq::tick(StereoPair x) noexcept {
  float l = clean_sample(x.l), r = clean_sample(x.r);
  if (!any_) return {l, r};
  const float in_l = l, in_r = r;
  for (std::size_t k = 0; k < kBands; ++k) {
    if (!(std::fabs(current_[k]) > kFlatDb)) continue;
    l = dsp::biquad_tick(l_[k], l);
    r = dsp::biquad_tick(r_[k], r);
  }
  // One bad sample clears both channels and goes out unfiltered; the designs stay, so filtering
  // resumes with the next sample.
  if (!std::isfinite(l) || !std::isfinite(r)) {
    for (std::size_t k = 0; k < kBands; ++k) {
      zero_state(l_[k]);
      zero_state(r_[k]);
    }
    return {in_l, in_r};
  }
  return {l, r};
}

}  // namespace kavo::sections::eq
