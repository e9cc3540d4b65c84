/*
 * Works out the tails from the layer settings: each layer's decay sets the window, the window sets
 * the time of each point, and the summed curve sets the scale the view divides by. Nothing is kept
 * here; compute_tail_curves writes all of its result into the caller's TailCurves. Kinds pass
 * through reverb_kind before they index a table or pick a name.
 */
#include "kavo/editor/visualiser/reverb_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kavo/editor/plots/plot_math.h"
#include "kavo/params/labels.h"

namespace kavo::editor::vis {

int reverb_kind(double plain) noexcept {
  if (!(plain > 0.0)) return 0;
  // Rounds to the nearest kind, so 2.6 reads 3.
  return static_cast<int>(std::min(std::lround(plain), 15L));
}

std::string reverb_kind_name(int kind) { return params::reverb_type_text(reverb_kind(kind)); }

float reverb_decay(const ReverbLayer& l) noexcept {
  const float s = std::clamp(std::isfinite(l.size) ? l.size : 0.0f, 0.0f, 1.0f);
  // A size of 0.5 gives about 2.03 s before the kind's factor.
  return (std::pow(s, 1.5f) * 4.6f + 0.4f) * kReverbTailScales[static_cast<std::size_t>(reverb_kind(l.kind))];
}

float reverb_window(std::span<const ReverbLayer> layers) noexcept {
  float w = 1.0f;
  for (const ReverbLayer& l : layers) {
    const float pre = std::isfinite(l.predelay) ? std::max(l.predelay, 0.0f) : 0.0f;
    // A decay of 2 s with 0.1 s pre-delay asks for 2.4 s.
    w = std::max(w, reverb_decay(l) * 1.15f + pre);
  }
  return std::min(w, 9.0f);
}

float reverb_grid_step(float window_s) noexcept { return window_s <= 4.0f ? 0.5f : 1.0f; }

std::string reverb_grid_label(float t) {
  if (t != std::floor(t)) return fmt::format("{:.1f}s", t);
  return fmt::format("{:.0f}s", t);
}

void compute_tail_curves(const TailInputs& in, TailCurves& out) noexcept {
  const std::size_t count = std::min(in.count, kReverbLayers);
  out.window = reverb_window(std::span<const ReverbLayer>(in.layers.data(), count));
  // Cleared first because the sum is added to and the caller's object may hold curves of layers
  // now off.
  out.sum.fill(0.0f);
  for (auto& l : out.layer) l.fill(0.0f);
  for (std::size_t k = 0; k < count; ++k) {
    const ReverbLayer& l = in.layers[k];
    const float blend = l.letter == 0 ? in.reverse : 0.0f;
    const float level = std::isfinite(l.level) ? l.level : 0.0f;
    for (std::size_t i = 0; i < kTailPoints; ++i) {
      // Point 0 is at 0 s and point 200 exactly at the window's end.
      const float t = static_cast<float>(i) / static_cast<float>(kTailPoints - 1) * out.window;
      const float v = level * reverb_tail_curve(reverb_kind(l.kind), in.freeze, l.size, l.predelay, t, blend);
      out.layer[k][i] = v;
      out.sum[i] += v;
    }
  }
  // The floor keeps quiet tails looking quiet and the divisor above 0.
  out.scale = 0.6f;
  for (const float v : out.sum)
    if (v > out.scale) out.scale = v;
}

std::string layer_value_text(bool freeze, float decay_s) {
  if (freeze) return "frozen";
  return fmt::format("~{:.1f} s", decay_s);
}

std::string shimmer_text(float shim_percent) {
  if (!(shim_percent / 100.0f > 0.02f)) return {};
  return fmt::format("shimmer {:.0f}% (octave-up glow)", shim_percent);
}

std::string_view duck_source_text(bool off, bool sidechain, bool both) noexcept {
  if (off) return "off";
  if (sidechain && both) return "vocal + beat";
  // The both flag counts only together with the sidechain.
  if (sidechain) return "beat";
  return "vocal";
}

}  // namespace kavo::editor::vis
