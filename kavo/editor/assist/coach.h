// The two guided activities of KAVO ASSIST: the coach's eight steps through a vocal chain, and
// LISTEN & DIAGNOSE, which hears about eight seconds of the raw voice through the engine's
// analyzer and leaves its fixes waiting for "fix it". Editor thread; no GUI toolkit here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/analysis/assistant/command.h"
#include "kavo/editor/editor_state.h"

namespace kavo::editor {

struct CoachSetting {
  std::string_view key;
  assistant::ChangeMode mode = assistant::ChangeMode::Set;
  float value = 0.0f;
};

struct CoachStep {
  std::string_view title;
  std::string_view text;
  std::span<const CoachSetting> settings;  // what DO IT FOR ME applies, in order
  std::uint8_t section = 255;              // the section page shown with the step; 255 none
  bool listens = false;                    // the step's action is LISTEN
};

inline constexpr std::size_t kCoachStepCount = 8;
extern const std::array<CoachStep, kCoachStepCount> COACH_STEPS;

// Seconds of singing a diagnosis waits for.
inline constexpr float kListenSeconds = 8.0f;

inline constexpr std::string_view kCoachFinished =
    "That's the whole chain. Nice work! Save it as your own preset (the \u2605 in the preset bar) so you can use it "
    "again.";
inline constexpr std::string_view kNotCoaching = "We're not in a coaching session. Say \"coach me\" to start one.";
inline constexpr std::string_view kCoachStopped = "Coaching stopped. I'm still here: just ask for anything.";
inline constexpr std::string_view kListenFixReply = "applied the fixes from listening";

// "COACH · step {} of 8: {title}\n{text}\n{footer}" for step `s` (0..7, clamped).
std::string coach_step_prompt(std::size_t s);

// The `Listen` command: the analyzer listens to the main input from a fresh start.
void start_listening(EditorState& st);

// Once per frame: finishes a running LISTEN & DIAGNOSE once two publications have come in and
// the published profile holds eight seconds of singing. The diagnosis goes into the chat and
// its fixes wait for "fix it".
void coach_listen_step(EditorState& st);

// The values from before the last listen fix, put back, when nothing was recorded or undone
// since that fix; none otherwise. The stored base is gone afterwards either way.
std::optional<std::vector<float>> take_listen_fix_base(EditorState& st, ctclap::ParamSetter& setter);

}  // namespace kavo::editor
