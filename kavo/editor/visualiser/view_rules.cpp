/*
 * Turns meter values, sample rings and pitch history into the numbers, points and texts that the
 * section views draw, without drawing anything itself. The rack meters and EQ levels live in
 * vectors the caller keeps between frames, and each call moves them one step. The waveform is a
 * two-stage job: one window is found from both rings, then each ring is plotted against it. In the
 * same way the region changes are read from levels that have already been smoothed.
 */
#include "kavo/editor/visualiser/view_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "kavo/dsp/history_channels.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pitch_strip/pitch_rules.h"
#include "kavo/modulation/mod_sources.h"

namespace kavo::editor::vis {
namespace {

// Serves two purposes: a missing meter value, and a point that breaks a plotted line.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Positions wrap at the ring's size, so callers can add offsets to a write position without
// wrapping it themselves. An empty ring reads as silence, which also avoids a modulo by zero.
float at(Ring ring, std::uint64_t pos) {
  return ring.empty() ? 0.0f : ring[pos % ring.size()].load(std::memory_order_relaxed);
}

}  // namespace

// The numbers end up in tap_slot, so they must agree with whatever reads it. They are not
// contiguous: no section gives 3.
int capture_code(SectionKind kind) noexcept {
  switch (kind) {
    case SectionKind::cleanup:
      return 0;
    case SectionKind::eq:
      return 1;
    case SectionKind::dynamics:
      return 2;
    case SectionKind::tone:
      return 4;
    case SectionKind::fx:
      return 5;
    case SectionKind::rack:
      return 6;
    case SectionKind::doubler:
      return 7;
    case SectionKind::imager:
      return 8;
    default:
      return -1;
  }
}

// Does nothing until the shared analysis exists. A section without a capture stage stores -1,
// replacing the previous section's request.
void request_capture(EditorState& st) noexcept {
  if (st.shared && st.shared->analysis)
    st.shared->analysis->tap_slot.store(capture_code(st.section), std::memory_order_relaxed);
}

void fall_rack_meters(std::vector<float>& meters, std::span<const float> activity) {
  if (meters.size() != kRackBars) meters.assign(kRackBars, 0.0f);
  for (std::size_t s = 0; s < kRackBars; ++s) {
    // A slot past the end of the span becomes not a number, so it takes the same path as a bad
    // value and the meter just falls.
    const float v = s < activity.size() ? activity[s] : kNaN;
    // An infinite value would hold the meter full for good: skipped like a missing one.
    const float fallen = std::isfinite(meters[s]) ? meters[s] * 0.85f : 0.0f;
    meters[s] = std::isfinite(v) ? std::max(fallen, v) : fallen;
  }
}

float rack_fill(float meter) noexcept {
  // The floor of 1e-6 keeps the logarithm finite for a silent meter. A meter of 0.1 is -20 dB and
  // fills 28/48, about 0.58.
  const float db = 20.0f * std::log10(std::max(std::isfinite(meter) ? meter : 0.0f, 1e-6f));
  return std::clamp((db + 48.0f) / 48.0f, 0.0f, 1.0f);
}

// A fill of 0 to 1 gives an alpha of 70 to 190, so even an empty meter's colour is not fully
// transparent.
std::uint8_t rack_fill_alpha(float fill) noexcept {
  return static_cast<std::uint8_t>(static_cast<int>(std::min(fill * 120.0f, 255.0f)) + 70);
}

float synced_rate(float host_tempo, int division) noexcept {
  const float tempo = std::isfinite(host_tempo) && host_tempo > 1.0f ? host_tempo : 120.0f;
  const auto i = static_cast<std::size_t>(std::clamp(division, 0, static_cast<int>(modulation::kModDivisionCount) - 1));
  // Beats per second divided by the division's length in beats: at 120, a division of two beats
  // gives one cycle per second.
  return std::clamp(tempo, 30.0f, 300.0f) / 60.0f / modulation::mod_division_table[i].beats;
}

// Half a percent is about where the rounded text would read 0%, so such rows say "off" instead.
// Not a number also counts as still.
bool row_moving(float amount) noexcept { return amount > 0.005f; }

std::string moving_value_text(float amount) {
  return row_moving(amount) ? fmt::format("{:.0f}%", amount * 100.0f) : std::string("off");
}

std::vector<PlotPoint> moving_wave_points(const StoredRect& box, float depth, float rate, float time) {
  std::vector<PlotPoint> out;
  out.reserve(61);
  const float mid = (box.min_y + box.max_y) * 0.5f;
  // The depth floor keeps a shallow row visibly wavy; full depth swings 45% of the box height
  // either side of the middle.
  const float amp = box.height() * std::max(depth, 0.15f) * 0.45f;
  for (int k = 0; k <= 60; ++k) {
    const float u = static_cast<float>(k) / 60.0f;
    // Time is subtracted from position, so the wave travels right, half the box for each modulator
    // cycle.
    const float phase = -2.0f * std::numbers::pi_v<float> * (2.0f * u - time * rate);
    out.push_back({box.min_x + u * box.width(), mid + amp * std::sin(phase)});
  }
  return out;
}

WaveWindow wave_window(Ring before, Ring after, std::uint64_t write_pos) {
  WaveWindow w;
  // Used when no crossing is found, as with silence, so the window is still valid.
  w.start = write_pos + 2048;
  for (std::uint64_t k = 0; k < 1024; ++k) {
    const std::uint64_t p = write_pos + 2048 + k;
    if (at(before, p) <= 0.0f && at(before, p + 1) > 0.0f) {
      w.start = p + 1;
      break;
    }
  }
  // Both rings share one peak, so their drawn heights stay comparable. Its non-zero starting value
  // also makes the later division safe from zero and stops near silence being blown up to full
  // height.
  for (std::uint64_t i = 0; i < kWavePoints; ++i)
    for (const Ring r : {before, after}) {
      const float v = std::fabs(at(r, w.start + i));
      if (std::isfinite(v)) w.peak = std::max(w.peak, v);
    }
  return w;
}

std::vector<PlotPoint> waveform_points(Ring ring, const WaveWindow& w, const StoredRect& graph) {
  std::vector<PlotPoint> out;
  out.reserve(kWavePoints);
  const float mid = (graph.min_y + graph.max_y) * 0.5f;
  for (std::uint64_t i = 0; i < kWavePoints; ++i) {
    const float v = at(ring, w.start + i);
    out.push_back({graph.min_x + graph.width() * static_cast<float>(i) / static_cast<float>(kWavePoints),
                   mid - graph.height() * (v / w.peak) * 0.45f});
  }
  return out;
}

ChangeText region_change_text(float db) {
  // The negated test sends not a number to "same" as well.
  if (!(std::fabs(db) >= 0.3f)) return {"same", ChangeTone::same};
  if (db > 0.0f) return {fmt::format("+{:.1f} dB", db), ChangeTone::gain};
  return {fmt::format("{:.1f} dB", db), ChangeTone::cut};
}

const std::array<float, kEqBands + 1>& eq_band_edges() {
  static const auto edges = [] {
    std::array<float, kEqBands + 1> e{};
    // Edges are evenly spaced in log frequency from 20 Hz to 20 kHz, 32 bands to a decade: edge 32
    // is 200 Hz.
    for (std::size_t i = 0; i <= kEqBands; ++i)
      e[i] = 20.0f * std::pow(1000.0f, static_cast<float>(i) / static_cast<float>(kEqBands));
    return e;
  }();
  return edges;
}

// The geometric mean is the middle on a log axis. k must be below kEqBands, because the edge after
// it is read too.
float eq_band_centre(std::size_t k) noexcept {
  const auto& e = eq_band_edges();
  return std::sqrt(e[k] * e[k + 1]);
}

float eq_view_rate(float sample_rate) noexcept {
  return std::isfinite(sample_rate) ? std::max(sample_rate, 8000.0f) : 8000.0f;
}

void ensure_eq_levels(std::vector<float>& levels) {
  if (levels.size() != 2 * kEqBands) levels.assign(2 * kEqBands, -100.0f);
}

void smooth_eq_levels(std::vector<float>& levels, std::span<const float> before, std::span<const float> after) {
  ensure_eq_levels(levels);
  for (std::size_t k = 0; k < kEqBands; ++k) {
    // The first 96 levels are before the EQ and the next 96 after it.
    for (const auto& [src, off] : {std::pair{before, std::size_t{0}}, std::pair{after, kEqBands}}) {
      const float v = k < src.size() && std::isfinite(src[k]) ? src[k] : -100.0f;
      float& s = levels[off + k];
      // Without this reset, one bad level would stay bad through every later step.
      if (!std::isfinite(s)) s = -100.0f;
      // From -100 towards -20, a level goes to -80, then -65.
      s += (v - s) * 0.25f;
    }
  }
}

std::size_t region_of_hz(float hz) noexcept { return eq::region_of(hz); }

std::array<float, 5> eq_region_changes(std::span<const float> levels) {
  std::array<float, 5> sum{};
  std::array<int, 5> count{};
  if (levels.size() == 2 * kEqBands)
    for (std::size_t k = 0; k < kEqBands; ++k) {
      const float b = levels[k], a = levels[kEqBands + k];
      // Near-silent bands would add meaningless differences to the mean, so they count in neither
      // the sum nor the divisor.
      if (!(b > -80.0f) || !std::isfinite(a)) continue;
      const std::size_t r = region_of_hz(eq_band_centre(k));
      sum[r] += a - b;
      ++count[r];
    }
  for (std::size_t r = 0; r < 5; ++r) sum[r] = count[r] > 0 ? sum[r] / static_cast<float>(count[r]) : 0.0f;
  return sum;
}

std::uint8_t eq_bar_alpha(float before, float after, int view) noexcept {
  // Bars belong to view 0 only, and the negated tests also reject values that are not numbers.
  if (view != 0 || !(before > -85.0f) || !(std::fabs(after - before) > 0.5f)) return 0;
  return after > before ? 150 : 70;
}

std::string note_name_text(float pitch) {
  if (!(pitch > 0.0f) || !std::isfinite(pitch)) return "\u2014";
  static constexpr std::array<std::string_view, 12> kNames{"C",  "C#", "D",  "D#", "E",  "F",
                                                           "F#", "G",  "G#", "A",  "A#", "B"};
  // Rounding to the nearest note keeps cents within 50 either way: 59.6 becomes note 60, shown as
  // "C4 -40c".
  const long note = std::lround(pitch);
  const long cents = std::lround((pitch - static_cast<float>(note)) * 100.0f);
  return fmt::format("{}{} {:+d}c", kNames[static_cast<std::size_t>(note % 12)], note / 12 - 1, cents);
}

std::size_t harmony_channel(std::size_t voice) noexcept {
  // The channels lie in two runs, voices 0 to 3 and 4 to 6, each counted from its own base.
  return voice < 4 ? dsp::hist::kHarmonyNote1 + voice : dsp::hist::kHarmonyNote5 + (voice - 4);
}

std::array<std::vector<float>, kHarmonyVoices> harmony_voice_series(analysis::HistoryView h, std::size_t columns) {
  std::array<std::vector<float>, kHarmonyVoices> out;
  std::vector<float> raw(columns);
  for (std::size_t v = 0; v < kHarmonyVoices; ++v) {
    analysis::history_columns(h, harmony_channel(v), columns, static_cast<int>(analysis::ColumnReduction::newest), 0,
                              raw);
    clean_pitch_track_into(raw, out[v]);
  }
  return out;
}

std::vector<PlotPoint> pitch_line_points(std::span<const float> values, const StoredRect& graph, float low,
                                         float high) {
  std::vector<PlotPoint> out;
  out.reserve(values.size() + values.size() / 4);
  const float span = high - low > 0.0f ? high - low : 1.0f;
  bool have_prev = false;
  float prev = 0.0f;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float v = values[i];
    // Half a semitone of overshoot is tolerated and later clamped to the graph's edge: with high
    // at 72, 72.4 is drawn and 72.6 breaks the line.
    if (!usable_pitch(v) || v < low - 0.5f || v > high + 0.5f) {
      // A run of undrawn values adds just one break, and none before the first drawn point.
      if (have_prev) out.push_back({kNaN, kNaN});
      have_prev = false;
      continue;
    }
    if (have_prev && std::fabs(v - prev) > 5.0f) out.push_back({kNaN, kNaN});
    const float y = std::clamp(graph.max_y - (v - low) / span * graph.height(), graph.min_y, graph.max_y);
    out.push_back({graph.min_x + static_cast<float>(i), y});
    have_prev = true;
    prev = v;
  }
  return out;
}

// Appends to out and adds to sums without resetting either, so the caller must start with both
// fresh for a new frame.
void scope_pairs(Ring left, Ring right, std::uint64_t write_pos, std::size_t count, std::vector<PlotPoint>& out,
                 ScopeSums& sums) {
  const std::size_t n = std::min({count, left.size(), right.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const float l = at(left, write_pos + i), r = at(right, write_pos + i);
    out.push_back({l, r});
    for (const float v : {l, r})
      if (std::isfinite(v)) sums.peak = std::max(sums.peak, std::fabs(v));
    sums.lr += static_cast<double>(l) * r;
    sums.ll += static_cast<double>(l) * l;
    sums.rr += static_cast<double>(r) * r;
  }
}

}  // namespace kavo::editor::vis
