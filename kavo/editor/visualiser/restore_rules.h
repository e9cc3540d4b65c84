// The RESTORE panel and the CLEANUP events without the GUI toolkit: which state the removers
// are in and what the panel says about it, the reduction meter, the events drawn per column
// and the counts over the history.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "kavo/analysis/shared_analysis.h"

namespace kavo::editor::vis {

// off: both removers off; paused: a remover is on but TRACKING holds it; on: working.
enum class RestoreMode : std::uint8_t { off, paused, on };
RestoreMode restore_mode(bool noise, bool room, bool tracking) noexcept;

// "off · no latency", "paused in TRACKING · 0 ms" or "on · +21.3 ms latency": the latency the
// engine reports, or until it reports one the latency of the chosen size at 48 kHz.
std::string restore_status(RestoreMode mode, float latency_ms, bool fast);
std::string_view restore_advice(RestoreMode mode) noexcept;

// The reduction the meter heads for, in dB (0 or below): only while working, and only from a
// gain above 0 (a gain of 0, below 0 or not a number means no reduction).
float restore_target_db(RestoreMode mode, float gain) noexcept;
// Instant attack, then 8 % of the remaining distance back per frame.
float restore_meter_step(float meter, float target) noexcept;
// The share of the bar the meter fills: all of it at 30 dB.
float restore_meter_fill(float meter) noexcept;
// "removing -3.2 dB"; "removing 0.0 dB" under 0.05 dB.
std::string removing_text(float meter);
// Whether a click on BEST (`fast_button` false) or FAST changes "rfast": only when it is not
// already the chosen mode.
bool mode_click_changes(bool fast_now, bool fast_button) noexcept;

// ---- CLEANUP events ----

// The plot's height for a linear level, from -66 dB at `bottom` to 0 dB at `top`.
float cleanup_level_y(float level, float top, float bottom) noexcept;
// A softened breath's marker: 18 points at 12 dB and above, never under 1.8, none up to 1 dB.
float breath_marker_height(float db) noexcept;
// The gate's shade while it is below 0.9 open; 0 when no shade is drawn.
std::uint8_t gate_shade_alpha(float gain) noexcept;

// Over every frame of the history, oldest first: frames with the gate below half open (or no
// reading), breaths and clicks as they begin (a value held over several frames counts once).
struct CleanupCounts {
  std::size_t frames = 0, gate_closed = 0, breaths = 0, clicks = 0;
};
CleanupCounts cleanup_counts(analysis::HistoryView h);

// The values of the five rows: gate closed, breaths, clicks, leveler, rumble cut.
std::array<std::string, 5> cleanup_row_values(const CleanupCounts& c, float leveler_db, float low_cut_hz);

}  // namespace kavo::editor::vis
