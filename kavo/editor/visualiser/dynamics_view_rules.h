// What the dynamics strip shows, without the GUI toolkit: the compressor's static curve and
// the live dot, the side list's texts, where a level sits on the graphs, and SMOOTH's regions,
// its summed cut curve, the RECENT DEEPEST memory and its side list.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/builders/plots.h"
#include "kavo/editor/rect.h"

namespace kavo::editor::vis {

// The DYNAMICS page's tab as the strip reads it; any unknown value is COMPRESSORS.
enum class DynTab : std::uint8_t { compressors, multiband, rider, smooth };
DynTab dyn_tab(std::uint8_t compressor_tab) noexcept;

// ---- transfer box and live dot ----
inline constexpr float kTransferFloorDb = -60.0f;
// Output level of the static curve: unchanged below the threshold, then 1 / ratio as steep
// (a ratio under 1 counts as 1).
float transfer_out_db(float in_db, float threshold, float ratio) noexcept;
// A linear peak in dB; a value that is not a number reads as -120 (no dot).
float peak_db(float linear) noexcept;
// Where the dot sits in a square box; nothing while the input is at or below -60 dB.
std::optional<PlotPoint> live_dot(const StoredRect& box, float in_peak, float threshold, float ratio) noexcept;
// How high a linear level reaches on a graph, 0 at -60 dB and 1 at 0 dB.
float level_fraction(float linear) noexcept;

// ---- side list ----
// A reduction "4.2" as "-4.2 dB", under 0.05 dB "0.0 dB"; "–" until the engine measured it.
std::string reduction_text(float db);
// "3/0/1" for the multiband's LOW, MID and HIGH changes; "–" until measured.
std::string multiband_text(float low, float mid, float high);
// "+1.5 dB"; "–" until measured.
std::string rider_text(float db);

// ---- SMOOTH ----
inline constexpr std::size_t kSmoothRegions = 20;
inline constexpr float kSmoothLowestHz = 69.83332f;
inline constexpr float kSmoothHighestHz = 16038.189f;
// The band width of one region's cut: 2.0 in SMOOTH mode, 4.5 in CUT mode (narrower).
float smooth_q(int mode) noexcept;
// The low and high splits as drawn: the high split at least 1.25 times the low one, both held
// inside the range SMOOTH works over.
struct SmoothSplits {
  float low = 0.0f, high = 0.0f;
};
SmoothSplits smooth_splits(float xlo, float xhi) noexcept;
// The x of a frequency on the plot, 20 Hz at `left` to 20 kHz at `left + width`.
float smooth_x(float hz, float left, float width) noexcept;
// A region's shading from its amount (0..200 %).
std::uint8_t smooth_region_alpha(float amount) noexcept;
// The summed cut at `columns` frequencies from 20 Hz to 20 kHz (at least 2), each region with a
// centre above 0 Hz and a cut above 0.01 dB adding a bell of its cut. Writes into `out`.
void smooth_cut_curve(std::span<const float> hz, std::span<const float> cut, float q, std::size_t columns,
                      std::vector<float>& out);
// RECENT DEEPEST: zeros again when the plot's width changed, then each column the larger of the
// curve and the remembered value 0.1 dB shallower.
void hold_deepest(std::vector<float>& held, std::span<const float> curve);
// The region cutting deepest (the first on ties) and how many cut more than 0.5 dB.
struct SmoothSummary {
  float deepest_cut = 0.0f;
  float deepest_hz = 0.0f;
  std::size_t working = 0;
};
SmoothSummary smooth_summary(std::span<const float> hz, std::span<const float> cut) noexcept;
std::string deepest_cut_text(const SmoothSummary& s);  // "-4.4 dB" or "none"
std::string deepest_at_text(const SmoothSummary& s);   // "850 Hz", "2.4 kHz" or "-"
std::string working_text(const SmoothSummary& s);      // "3 of 20"

// The SMOOTH regions the engine published, as plain values (not-a-number read as 0).
struct SmoothBands {
  std::array<float, kSmoothRegions> hz{};
  std::array<float, kSmoothRegions> cut{};
};
SmoothBands read_smooth_bands(const analysis::SharedAnalysis& a) noexcept;

}  // namespace kavo::editor::vis
