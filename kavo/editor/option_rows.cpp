#include "kavo/editor/option_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kavo::editor {

const FollowRow& follow_row(std::uint8_t follow) { return kFollowRows[std::min<std::size_t>(follow, 6)]; }

std::uint8_t shown_chan(std::uint8_t chan) { return std::min<std::uint8_t>(chan, 4); }

void pick_follow(model::CopyOpt& opt, std::uint8_t k) {
  const std::uint8_t f = std::min<std::uint8_t>(k, 6);
  opt.follow = f;
  opt.thresh = kFollowRows[f].thresh;
}

std::string note_name(float note) {
  static constexpr std::string_view kNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  // Far outside any keyboard the name would mean nothing, and the cast below needs a bound.
  if (!std::isfinite(note) || std::fabs(note) > 1.0e6f) return "?";
  const auto n = static_cast<long>(std::lround(note));
  const long pitch = ((n % 12) + 12) % 12;
  const long octave = (n - pitch) / 12 - 1;
  return fmt::format("{}{}", kNames[pitch], octave);
}

float level_db(float level) {
  // A level that is no number shows as the floor rather than as "nan".
  const float l = std::isnan(level) ? 0.0001f : std::max(level, 0.0001f);
  return 20.0f * std::log10(l);
}

float level_from_db(float db) { return std::pow(10.0f, db / 20.0f); }

float snapped(float v, float step, float lo, float hi) {
  if (!std::isfinite(v)) return lo;
  const float s = step > 0.0f ? std::round(v / step) * step : v;
  return std::clamp(s, lo, hi);
}

}  // namespace kavo::editor
