/*
 * Builds the named step rows from text pictures, computed ramps, an alternating gate and constant
 * rows. A row made from text is as long as its string, with no padding or cutting, so each picture
 * must have exactly 16 characters.
 */
#include "kavo/modulation/step_patterns.h"

#include <string_view>

namespace kavo::modulation {

namespace {

// One value per character: 'x' full, 'o' half, anything else off.
std::vector<float> from_text(std::string_view row) {
  std::vector<float> v;
  v.reserve(row.size());
  for (char c : row) v.push_back(c == 'x' ? 1.0f : c == 'o' ? 0.5f : 0.0f);
  return v;
}

std::vector<float> filled(float value) { return std::vector<float>(16, value); }

}  // namespace

std::vector<StepPattern> step_patterns() {
  std::vector<StepPattern> rows;
  rows.reserve(11);
  rows.push_back({"Gate 1/8", from_text("x.x.x.x.x.x.x.x.")});
  std::vector<float> gate16(16);
  // The steps in between stay at 0.35 rather than 0, so this gate dips without closing.
  for (int i = 0; i < 16; ++i) gate16[static_cast<std::size_t>(i)] = (i % 2 == 0) ? 1.0f : 0.35f;
  rows.push_back({"Gate 1/16", std::move(gate16)});
  rows.push_back({"Trance", from_text("x.xx.xx.x.xx.x.x")});
  rows.push_back({"Off-Beat", from_text("..x...x...x...x.")});
  rows.push_back({"Stutter End", from_text("xxxxxxxxxxxx.x.x")});
  rows.push_back({"Dotted", from_text("x..x..x..x..x..x")});
  rows.push_back({"Accents", from_text("xooox.oox.ooxoox")});
  std::vector<float> up(16), down(16);
  for (int i = 0; i < 16; ++i) {
    // Dividing by 15, not 16, makes the last step exactly 1: up runs 0..1 and down 1..0.
    const float step = static_cast<float>(i) / 15.0f;
    up[static_cast<std::size_t>(i)] = step;
    down[static_cast<std::size_t>(i)] = 1.0f - step;
  }
  rows.push_back({"Ramp Up", std::move(up)});
  rows.push_back({"Ramp Down", std::move(down)});
  rows.push_back({"All On", filled(1.0f)});
  rows.push_back({"Clear", filled(0.0f)});
  return rows;
}

}  // namespace kavo::modulation
