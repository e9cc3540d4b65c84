// What one clause of a typed request means to the assistant. The parsers fill it; the
// request executor carries it out. Keys are parameter identifiers held by the parsers'
// constant tables, so a command may be kept as long as the program runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavo::assistant {

// A sound problem a singer describes; the index is stored and compared, keep the order.
enum class VocalProblem : std::uint8_t {
  Mud,
  Harshness,
  Sibilance,
  Thin,
  Dull,
  Boom,
  Buried,
  Clipping,
  Distortion,
  RoboticTuning,
  OffKey,
  Noise,
  Room,
  UnevenLevels,
  FarAway,
  Dry,
};
inline constexpr std::size_t kVocalProblemCount = 16;

enum class SongPart : std::uint8_t { Verse, Hook, Bridge, AdLib };

// How a `SetValue` moves its control.
enum class SetMode : std::int32_t {
  To = 0,       // the value is the new value
  By = 1,       // the value is added to the current one
  Percent = 2,  // the value is a percentage of the control's span, added
};

// How one move of a `Changes` command applies.
enum class ChangeMode : std::int32_t {
  Add = 0,
  Set = 1,
};

// One parameter move, in the parameter's display unit (dB, Hz, ms, percent, an option
// index, or 0/1 for a switch).
struct ParamChange {
  std::string_view key;
  ChangeMode mode = ChangeMode::Add;
  float value = 0.0f;
  bool operator==(const ParamChange&) const = default;
};

namespace command {
struct Undo {};
struct Redo {};
struct Help {};
struct WhatChanged {};
struct CoachMe {};
struct StopCoaching {};
struct Next {};
struct Back {};
struct Listen {};
struct FixIt {};
struct ExplainPreset {};
struct ExplainTerm {
  std::string term;
};
struct Problem {
  VocalProblem problem = VocalProblem::Mud;
};
struct Switch {
  std::string_view key;
  bool on = false;
};
struct SetValue {
  SetMode mode = SetMode::To;
  float value = 0.0f;
  std::string_view key;
};
struct Changes {
  std::vector<ParamChange> changes;
  std::string reply;
  std::optional<std::string_view> style;  // a factory preset to load
};
}  // namespace command

// The sixteen variants in their fixed order; `index()` is the variant's number.
using AssistantCommand = std::variant<command::Undo, command::Redo, command::Help, command::WhatChanged,
                                      command::CoachMe, command::StopCoaching, command::Next, command::Back,
                                      command::Listen, command::FixIt, command::ExplainPreset, command::ExplainTerm,
                                      command::Problem, command::Switch, command::SetValue, command::Changes>;

}  // namespace kavo::assistant
