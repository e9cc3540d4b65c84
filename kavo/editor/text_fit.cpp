#include "kavo/editor/text_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kavo::editor {
namespace {

constexpr float kBig = std::numeric_limits<float>::max();

// Position x 2, halves away from zero, kept inside 32 bits however far off the point lies.
std::int32_t position_key(float v) {
  const double d = std::clamp(static_cast<double>(v) * 2.0, -2147483648.0, 2147483647.0);
  return static_cast<std::int32_t>(std::round(d));
}

std::uint8_t anchor_code(Anchor a) {
  return static_cast<std::uint8_t>(static_cast<int>(a.h) * 3 + static_cast<int>(a.v));
}

bool same_text(const FitEntry& e, std::uint64_t layer, std::int32_t kx, std::int32_t ky, std::uint8_t code) {
  return e.layer == layer && e.key_x == kx && e.key_y == ky && e.anchor_code == code;
}

bool out_sideways(const StoredRect& r, const StoredRect& region) {
  return r.min_x < region.min_x - 1.0f || r.max_x > region.max_x + 1.0f;
}

}  // namespace

void begin_fit_frame(FitState& fs, float text_scale) {
  fs.text_scale = text_scale;
  fs.region = StoredRect{-kBig, -kBig, kBig, kBig};
  std::swap(fs.previous_claims, fs.claims);
  fs.claims.clear();
  fs.fitted.clear();
}

void set_fit_region(FitState& fs, StoredRect region) { fs.region = region; }

FittedText measure_fitted_text(const TextMeasure& m, std::string_view text, FontId font, float x, float y,
                               Anchor anchor, float factor) {
  const FontId f{font.size * factor, font.family};
  const TextSize s = m.measure(text, f);
  const float left = anchor.h == Align::start ? x : anchor.h == Align::centre ? x - s.width * 0.5f : x - s.width;
  const float top = anchor.v == Align::start ? y : anchor.v == Align::centre ? y - s.height * 0.5f : y - s.height;
  const float inset_y = s.height / 5.0f;
  return {f, StoredRect{left + 0.5f, top + inset_y, left + s.width - 0.5f, top + s.height - inset_y}};
}

FontId fit_to_width(FitState& fs, const TextMeasure& m, const PainterLayer& layer, std::string_view text, FontId font,
                    float x, float y, Anchor anchor) {
  // 1. Nothing to decide.
  if (!(fs.text_scale > 1.001f) || text.empty() || !std::isfinite(x) || !std::isfinite(y)) return font;
  // 2. The smallest size; a text that is not visible even then is left alone.
  const float smallest = 1.0f / fs.text_scale;
  const StoredRect s = measure_fitted_text(m, text, font, x, y, anchor, smallest).hit;
  if (!overlaps(s, layer.clip)) return font;
  // 3. Claim the smallest rectangle for the next frame.
  const std::int32_t kx = position_key(x);
  const std::int32_t ky = position_key(y);
  const std::uint8_t code = anchor_code(anchor);
  fs.claims.push_back({layer.id, s, kx, ky, code});
  // 4.
  const bool s_out = out_sideways(s, fs.region);

  // The candidate rectangles, and the neighbours that can matter to any of them: other texts of
  // this layer that the smallest rectangle does not already overlap (shrinking would not
  // separate those).
  StoredRect candidates[std::size(kFitFactors)];
  std::size_t tried = 0;
  StoredRect all = s;
  for (const float f : kFitFactors) {
    if (!(f > smallest + 0.005f)) break;
    candidates[tried] = measure_fitted_text(m, text, font, x, y, anchor, f).hit;
    all = enclosing(all, candidates[tried]);
    ++tried;
  }
  fs.neighbours.clear();
  auto gather = [&](const std::vector<FitEntry>& list) {
    for (const FitEntry& e : list) {
      // Most entries lie elsewhere: the rectangle test rules them out first.
      if (!overlaps(e.rect, all) || e.layer != layer.id || same_text(e, layer.id, kx, ky, code)) continue;
      if (!overlaps(e.rect, s)) fs.neighbours.push_back(e.rect);
    }
  };
  gather(fs.previous_claims);
  gather(fs.fitted);

  // 5. The first factor nothing rejects; 6. else the smallest.
  float chosen = smallest;
  StoredRect chosen_rect = s;
  for (std::size_t i = 0; i < tried; ++i) {
    const StoredRect& c = candidates[i];
    if (layer.background && out_sideways(c, fs.region) && !s_out) continue;
    const bool hits =
        std::any_of(fs.neighbours.begin(), fs.neighbours.end(), [&](const StoredRect& n) { return overlaps(c, n); });
    if (hits) continue;
    chosen = kFitFactors[i];
    chosen_rect = c;
    break;
  }
  // 7.
  fs.fitted.push_back({layer.id, chosen_rect, kx, ky, code});
  return FontId{font.size * chosen, font.family};
}

}  // namespace kavo::editor
