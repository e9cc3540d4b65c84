#pragma once
// Pieces the tone and FX sections share: the pair a section hands back to the
// chain walk, the fade that brings an oversampled non-linear path in and out,
// and the fixed-size alignment rings.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kavo::sections {

// What one section step gives the chain walk for one sample.
struct SectionOut {
  float l = 0.0f, r = 0.0f;          // the processed pair
  float dry_l = 0.0f, dry_r = 0.0f;  // the input delayed like the output (for pan, width and stage options)
  bool stereo = false;               // the chain's stereo flag after the section
};

// Oversampling latency of the engine's quality modes: 16 samples in Studio,
// Live and Ultra-Low, none in the tracking modes.
constexpr std::size_t os_latency_for_mode(unsigned mode) noexcept { return mode < 3 ? 16 : 0; }

// A whole-sample delay of up to 63 samples that never allocates.
struct AlignRing {
  std::array<float, 64> buf{};
  std::size_t pos = 0;
  void clear() noexcept {
    buf.fill(0.0f);
    pos = 0;
  }
  void push(float x) noexcept {
    pos = (pos + 1) & 63u;
    buf[pos] = x;
  }
  // Age 0 is the sample just pushed.
  float read(std::size_t age) const noexcept { return buf[(pos - age) & 63u]; }
};

// The oversampled path costs most, so it runs only while something is to be
// shaped, or for a while after; the filters get a warm-up of zero weight
// before the shaped signal fades in, so stale filter content never sounds.
struct PathFade {
  static constexpr std::uint32_t kWarmUp = 37;
  static constexpr std::uint32_t kHold = 8192;
  static constexpr float kStep = 1.0f / 128.0f;

  bool active = false;
  std::uint32_t countdown = 0;
  std::uint32_t idle = 0;
  float fade = 0.0f;

  void reset() noexcept { *this = PathFade{}; }

  // One sample; returns true when the path became active on this sample.
  bool step(bool wanted) noexcept {
    bool started = false;
    if (wanted) {
      idle = 0;
      if (!active) {
        active = true;
        fade = 0.0f;
        countdown = kWarmUp;
        started = true;
      }
      rise();
    } else if (active) {
      if (idle < kHold) {
        ++idle;
        rise();
      } else {
        fade -= kStep;
        if (fade <= 0.0f) {
          fade = 0.0f;
          active = false;
        }
      }
    }
    return started;
  }

 private:
  void rise() noexcept {
    if (countdown > 0) {
      --countdown;
    } else if (fade < 1.0f) {
      fade = std::fmin(fade + kStep, 1.0f);
    }
  }
};

// A sample that is not a number, or absurdly loud, enters a section as
// something its filters survive.
inline float safe_in(float x) noexcept {
  if (!(std::fabs(x) <= 1e6f)) return std::isnan(x) ? 0.0f : std::copysign(1e6f, x);
  return x;
}

inline float finite_or(float v, float fallback) noexcept { return std::isfinite(v) ? v : fallback; }

inline float clamp01(float v) noexcept {
  if (!(v >= 0.0f)) return 0.0f;
  return v > 1.0f ? 1.0f : v;
}

}  // namespace kavo::sections
