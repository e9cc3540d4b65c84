// What the REVERB TAILS strip shows, without the GUI toolkit: the up to three layers, how long
// each rings, the window and grid the tails are drawn over, the 201-point curves and the texts
// of the rows. Kind names are the parameter's own labels, decay factors the tail curve's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kavo::editor::vis {

inline constexpr std::size_t kReverbLayers = 3;
inline constexpr std::size_t kTailPoints = 201;

struct ReverbLayer {
  std::size_t letter = 0;  // 0 A, 1 B, 2 C
  int kind = 0;            // 0..15
  float size = 0.0f;       // 0..1
  float predelay = 0.0f;   // seconds
  float level = 1.0f;      // A is always 1
  bool operator==(const ReverbLayer&) const = default;
};

// A kind as the view reads it: negative and not-a-number read 0, above 15 read 15.
int reverb_kind(double plain) noexcept;
std::string reverb_kind_name(int kind);
// Seconds the layer rings: (size^1.5 · 4.6 + 0.4) · the kind's factor.
float reverb_decay(const ReverbLayer& l) noexcept;
// The longest layer's 1.15 · decay + pre-delay, at least 1 s and at most 9 s.
float reverb_window(std::span<const ReverbLayer> layers) noexcept;
// 0.5 s up to a 4 s window, 1 s above.
float reverb_grid_step(float window_s) noexcept;
// "1s", "1.5s".
std::string reverb_grid_label(float t);

// What the curves are drawn from; a change of any of it computes them again.
struct TailInputs {
  std::array<ReverbLayer, kReverbLayers> layers{};
  std::size_t count = 1;
  bool freeze = false;
  float reverse = 0.0f;  // "revrev" / 100, layer A only
  bool operator==(const TailInputs&) const = default;
};
struct TailCurves {
  float window = 1.0f;
  float scale = 0.6f;  // the largest value of the sum, at least 0.6
  std::array<float, kTailPoints> sum{};
  std::array<std::array<float, kTailPoints>, kReverbLayers> layer{};
};
void compute_tail_curves(const TailInputs& in, TailCurves& out) noexcept;

// "frozen" or "~2.0 s".
std::string layer_value_text(bool freeze, float decay_s);
// "shimmer 3% (octave-up glow)" above 2 %, else empty.
std::string shimmer_text(float shim_percent);
std::string_view duck_source_text(bool off, bool sidechain, bool both) noexcept;

}  // namespace kavo::editor::vis
