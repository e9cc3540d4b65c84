// Macros and quick controls: one knob that moves many parameters, on the audio thread,
// before the block's engine settings are built.
//
// Both are relative. While a control moves, each linked parameter moves by the same share of
// its own span from the value it had when the movement began (its capture); between
// gestures the parameters can be set by hand, and the next gesture starts from there. A
// gesture ends 0.3 s of audio after the control last moved.
#pragma once

#include "kavo/core/midi_table.h"
#include "kavo/core/mod_fields.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kavo::core {

inline constexpr std::size_t kMacroCount = 8;
inline constexpr std::size_t kQuickCount = 6;
inline constexpr std::size_t kMacroCaptureRoom = 64;
inline constexpr std::size_t kQuickCaptureRoom = 8;

struct QuickTarget {
  std::string_view id;
  float from = 0.0f;
  float to = 0.0f;
};

// A quick control: its parameter, its name, the section switches it turns on while raised,
// the controls it moves (plain values) and the line the QUICK view shows under its knob.
struct QuickControl {
  std::string_view id;
  std::string_view name;
  std::span<const std::string_view> switches;
  std::span<const QuickTarget> targets;
  std::string_view caption;
};

extern const std::array<QuickControl, kQuickCount> quick_controls;

// Captured start values of one gesture, with fixed room so a gesture never allocates.
template <std::size_t Room>
struct Captures {
  std::array<float, Room> values{};
  std::size_t count = 0;
  void clear() { count = 0; }
  bool push(float v) {
    if (count == Room) return false;
    values[count++] = v;
    return true;
  }
};

struct GestureState {
  std::array<float, kMacroCount> last_macro_values;
  std::array<float, kMacroCount> macro_bases;  // NaN: no gesture running
  std::array<std::uint32_t, kMacroCount> macro_idle{};
  std::array<Captures<kMacroCaptureRoom>, kMacroCount> macro_captures{};
  std::array<float, kQuickCount> last_quick_values;
  std::array<float, kQuickCount> quick_bases;
  std::array<std::uint32_t, kQuickCount> quick_idle{};
  std::array<Captures<kQuickCaptureRoom>, kQuickCount> quick_captures{};
  GestureState();
};

// Positions in the parameter index of the controls the gestures read and the quick
// controls' switches and targets, found once per activation; -1 where absent.
struct GestureLinks {
  std::array<std::int32_t, kMacroCount> macros{};
  std::array<std::int32_t, kQuickCount> quick{};
  std::array<std::array<std::int32_t, kQuickCaptureRoom>, kQuickCount> quick_targets{};
  std::array<std::array<std::int32_t, kQuickCaptureRoom>, kQuickCount> quick_switches{};
};
GestureLinks link_gestures(const std::unordered_map<std::string, std::size_t>& positions);

struct GestureContext {
  const ParamIndex& index;
  const std::unordered_map<std::string, std::size_t>& positions;  // for the macros' targets
  const GestureLinks& links;
  const ModFields& fields;
  float sample_rate = 48000.0f;
  ParamChangeHook changed{};  // told of every parameter a gesture moved
};

// The whole of the block step: macros, quick controls, then the ageing of macro gestures.
void run_gestures(GestureState& state, const GestureContext& ctx, std::uint32_t n);

}  // namespace kavo::core
