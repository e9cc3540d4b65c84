#include "kavo/analysis/voice_analyzer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kavo::analysis {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kClip = 0.999f;
constexpr float kBandQ = 4.3f;

// The band centres as named, before the rate limits them: the reference
// bands and the sibilance search go by these.
double nominal_centre(std::size_t k) noexcept { return 50.0 * std::exp2(static_cast<double>(k) / 3.0); }
constexpr std::size_t kReferenceFirst = 6;   // 200 Hz
constexpr std::size_t kReferenceLast = 19;   // 4032 Hz, the last under 5 kHz
constexpr std::size_t kSibilanceFirst = 20;  // 5080 Hz, the first above 4.5 kHz
constexpr std::size_t kSibilanceLast = 23;   // 10159 Hz, the last under 11 kHz

bool usable_rate(float fs) noexcept { return std::isfinite(fs) && 0.45f * fs >= 10.0f; }

void clear_statistics(VoiceAnalyzer& a) noexcept {
  VoiceAnalyzer c;
  c.bands = a.bands;
  for (dsp::Biquad& b : c.bands) b.s1 = b.s2 = 0.0f;
  c.frame_length = a.frame_length;
  c.sample_rate = a.sample_rate;
  c.c120 = a.c120;
  c.c2500 = a.c2500;
  a = c;
}

template <typename T>
void count_up(T& v) noexcept {
  if (v != std::numeric_limits<T>::max()) ++v;
}

std::size_t level_bin(float level) noexcept {
  const float b = std::floor(level + 120.0f);
  // Levels start at -120 dB (the rms floor), so only the top needs a limit;
  // a NaN level lands in the bottom bin rather than nowhere.
  if (!(b > 0.0f)) return 0;
  return b >= static_cast<float>(kLevelBins - 1) ? kLevelBins - 1 : static_cast<std::size_t>(b);
}

void close_frame(VoiceAnalyzer& a) noexcept {
  const float n = static_cast<float>(a.frame_samples);
  const float rms = std::max(std::sqrt(a.frame_energy / n), 1e-6f);
  const float level = 20.0f * std::log10(rms);
  ++a.all_levels[level_bin(level)];

  // Falls 0.2 dB a second at 10 ms frames and jumps up at once.
  a.running_peak = std::max(a.running_peak - 0.002f, level);
  const bool active = level > a.running_peak - 40.0f && level > -55.0f;

  count_up(a.frames_since_onset);
  const float low_ratio = a.frame_low / std::max(a.frame_mid, 1e-12f);
  const float high_ratio = a.frame_high / std::max(a.frame_mid, 1e-12f);

  if (active) {
    const float quietest = std::min({a.last_levels[1], a.last_levels[2], a.last_levels[3]});
    if (level - quietest > 6.0f && a.frames_since_onset > 7) {
      ++a.onsets;
      a.frames_since_onset = 0;
      // A word that starts with a burst of low end well above the voice's usual share.
      if (low_ratio > 0.45f && low_ratio > 2.5f * a.avg_low_ratio && level > a.running_peak - 20.0f) ++a.plosives;
    }
    a.avg_low_ratio += 0.02f * (std::min(low_ratio, 1.0f) - a.avg_low_ratio);
  }

  // Breath: airy (little low end, much top), well under the voice, yet audible.
  if (low_ratio < 0.15f && high_ratio > 0.4f && level > -75.0f && level < a.running_peak - 12.0f &&
      level > a.running_peak - 45.0f) {
    ++a.breath_run;
    a.breath_run_energy += a.frame_energy;
  } else {
    if (a.breath_run >= 18 && a.breath_run <= 120) {
      ++a.breaths;
      a.breath_frames += a.breath_run;
      a.breath_energy += a.breath_run_energy;
    }
    a.breath_run = 0;
    a.breath_run_energy = 0.0;
  }

  if (a.frame_peak >= kClip) ++a.clipped_frames;

  std::copy(a.last_levels.begin() + 1, a.last_levels.end(), a.last_levels.begin());
  a.last_levels.back() = level;

  if (active) {
    for (std::size_t k = 0; k < kProfileBands; ++k) a.band_energy[k] += a.frame_band[k];
    a.total_energy += a.frame_energy;
    ++a.active_frames;
    a.crest_sum += 20.0f * std::log10(std::max(a.frame_peak, 1e-6f) / rms);
    a.mid_energy += a.frame_mid;
    a.side_energy += a.frame_side;
    ++a.active_levels[level_bin(level)];
    a.frames_since_active = 0;
  } else {
    count_up(a.frames_since_active);
    if (a.frames_since_active >= 5 && a.frames_since_active <= 40) {
      a.tail_energy += a.frame_energy;
      ++a.tail_frames;
    }
  }
  a.last_frame_active = active;

  a.frame_samples = 0;
  a.frame_band.fill(0.0f);
  a.frame_energy = a.frame_peak = a.frame_mid = a.frame_side = a.frame_low = a.frame_high = 0.0f;
}

// The value at fraction num/den of a histogram's count (the first bin whose
// running count reaches it), as a bin index; none for an empty histogram.
// Whole numbers keep the rank exact where a product like 0.1 * T would not.
template <std::size_t N>
std::optional<std::size_t> percentile_bin(const std::array<std::uint32_t, N>& h, std::uint64_t num,
                                          std::uint64_t den) noexcept {
  std::uint64_t total = 0;
  for (std::uint32_t c : h) total += c;
  if (total == 0) return std::nullopt;
  const std::uint64_t rank = std::max<std::uint64_t>((total * num + den - 1) / den, 1);
  std::uint64_t running = 0;
  for (std::size_t j = 0; j < N; ++j) {
    running += h[j];
    if (running >= rank) return j;
  }
  return N - 1;  // not reached: the running count ends at the total
}

float level_percentile(const std::array<std::uint32_t, kLevelBins>& h, std::uint64_t num, std::uint64_t den) noexcept {
  const auto j = percentile_bin(h, num, den);
  return j ? static_cast<float>(*j) - 119.5f : -120.0f;
}

float pitch_bin_hz(std::size_t j) noexcept {
  return static_cast<float>(440.0 * std::exp2((24.0 + static_cast<double>(j) / 4.0 - 69.0) / 12.0));
}

float db_power(double ratio, double floor) noexcept {
  return static_cast<float>(10.0 * std::log10(std::max(ratio, floor)));
}

}  // namespace

VoiceAnalyzer new_voice_analyzer(float sample_rate) noexcept {
  VoiceAnalyzer a;
  analyzer_set_rate(a, sample_rate);
  return a;
}

void analyzer_set_rate(VoiceAnalyzer& a, float sample_rate) noexcept {
  const float fs = usable_rate(sample_rate) ? sample_rate : 48000.0f;
  a.sample_rate = fs;
  // 10 ms frames, never shorter than 64 samples.
  a.frame_length = static_cast<std::uint64_t>(std::max(std::trunc(0.01 * static_cast<double>(fs)), 64.0));
  // The designer limits each centre to 10 Hz .. 0.45 fs.
  for (std::size_t k = 0; k < kProfileBands; ++k)
    dsp::biquad_bandpass(a.bands[k], fs, static_cast<float>(nominal_centre(k)), kBandQ);
  a.c120 = static_cast<float>(1.0 - std::exp(-kTwoPi * 120.0 / static_cast<double>(fs)));
  a.c2500 = static_cast<float>(1.0 - std::exp(-kTwoPi * 2500.0 / static_cast<double>(fs)));
  clear_statistics(a);
}

void analyzer_reset(VoiceAnalyzer& a) noexcept { clear_statistics(a); }

void analyzer_push(VoiceAnalyzer& a, float left, float right) noexcept {
  const float m = 0.5f * (left + right);
  const float s = 0.5f * (left - right);
  a.frame_energy += m * m + s * s;
  a.frame_mid += m * m;
  a.frame_side += s * s;
  const float am = std::fabs(m);
  if (am > a.frame_peak) a.frame_peak = am;

  a.lp1 += a.c120 * (m - a.lp1);
  a.lp2 += a.c120 * (a.lp1 - a.lp2);
  a.hp_lp += a.c2500 * (m - a.hp_lp);
  const float high = m - a.hp_lp;
  a.frame_low += a.lp2 * a.lp2;
  a.frame_high += high * high;

  // A clip anywhere marks the frame, even when the mid signal is small.
  if (std::max(std::fabs(left), std::fabs(right)) >= kClip) a.frame_peak = std::max(a.frame_peak, 1.0f);

  for (std::size_t k = 0; k < kProfileBands; ++k) {
    const float y = dsp::biquad_tick(a.bands[k], m);
    a.frame_band[k] += y * y;
  }

  if (++a.frame_samples >= a.frame_length) close_frame(a);
}

void analyzer_note_pitch(VoiceAnalyzer& a, bool voiced, float note) noexcept {
  count_up(a.pitch_seen);
  if (!voiced || !(note >= kPitchLowNote && note < kPitchHighNote)) return;
  count_up(a.pitch_voiced);
  const auto bin = static_cast<std::size_t>(std::floor((note - kPitchLowNote) * 4.0f));
  count_up(a.pitch_bins[std::min(bin, kPitchBins - 1)]);
  const float nearest = std::round(note);  // halves away from zero
  a.cents_sum += std::fabs(static_cast<double>(note) - static_cast<double>(nearest)) * 100.0;
  const long pc = static_cast<long>(nearest) % 12;
  a.chroma[static_cast<std::size_t>(pc < 0 ? pc + 12 : pc)] += 1.0f;
}

Profile analyzer_profile(const VoiceAnalyzer& a) noexcept {
  Profile p = empty_profile();
  const std::uint64_t n = a.active_frames;
  p.active_s = static_cast<float>(n) * 0.01f;
  if (n == 0) return p;
  const double frames = static_cast<double>(n);
  const double fl = static_cast<double>(a.frame_length);

  std::array<double, kProfileBands> level{};
  for (std::size_t k = 0; k < kProfileBands; ++k)
    level[k] = 10.0 * std::log10(std::max(a.band_energy[k] / frames, 1e-14));
  double reference = 0.0;
  for (std::size_t k = kReferenceFirst; k <= kReferenceLast; ++k) reference += level[k];
  reference /= static_cast<double>(kReferenceLast - kReferenceFirst + 1);
  for (std::size_t k = 0; k < kProfileBands; ++k) p.bands[k] = static_cast<float>(level[k] - reference);

  const double power = std::max(a.total_energy / (frames * fl), 1e-14);
  p.level_db = static_cast<float>(10.0 * std::log10(power));
  p.range_db = level_percentile(a.active_levels, 9, 10) - level_percentile(a.active_levels, 1, 10);
  p.noise_db = level_percentile(a.all_levels, 1, 10);
  p.crest_db = static_cast<float>(a.crest_sum / frames);
  if (a.tail_frames != 0) p.tail_db = db_power(a.tail_energy / (static_cast<double>(a.tail_frames) * fl) / power, 1e-9);
  p.side_db = db_power(a.side_energy / std::max(a.mid_energy, 1e-14), 1e-9);

  // The band that stands out most from its neighbours in the S range.
  float best = -std::numeric_limits<float>::infinity();
  for (std::size_t k = kSibilanceFirst; k <= kSibilanceLast; ++k) {
    const float score = 1.3f * p.bands[k] - 0.5f * (p.bands[k - 1] + p.bands[k + 1]);
    if (score > best) {
      best = score;
      p.sib_hz = static_cast<float>(nominal_centre(k));
    }
  }

  // Too few estimates say nothing about the pitch.
  std::uint64_t voiced = 0;
  for (std::uint32_t c : a.pitch_bins) voiced += c;
  if (voiced >= 20) {
    p.pitch_hz = pitch_bin_hz(percentile_bin(a.pitch_bins, 1, 2).value_or(0));
    p.pitch_lo_hz = pitch_bin_hz(percentile_bin(a.pitch_bins, 1, 10).value_or(0));
    p.off_cents = static_cast<float>(a.cents_sum / std::max<double>(a.pitch_voiced, 1.0));
    p.chroma = a.chroma;
  }
  p.sung = a.pitch_seen == 0
               ? 0.0f
               : static_cast<float>(static_cast<double>(a.pitch_voiced) / static_cast<double>(a.pitch_seen));

  const double active_s = static_cast<double>(p.active_s);
  p.onsets_ps = static_cast<float>(a.onsets / std::max(active_s, 0.5));
  const double minutes = std::max(active_s / 60.0, 1.0 / 60.0);
  p.plosives_pm = static_cast<float>(a.plosives / minutes);
  p.breaths_pm = static_cast<float>(a.breaths / minutes);
  if (a.breath_frames != 0)
    p.breath_db = db_power(a.breath_energy / (static_cast<double>(a.breath_frames) * fl) / power, 1e-9);
  p.clip_frames = a.clipped_frames;
  return p;
}

}  // namespace kavo::analysis
