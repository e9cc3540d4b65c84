// RANDOMIZE: nudge the current sound, or build a new chain for a genre from two of its factory
// presets, section by section. Both keep locked sections, record one undo step, mark the preset
// name as changed and say what they did. The draws come from the editor state's xorshift
// state, which starts afresh with every editor open, so the ideas repeat in the same order.
// Editor thread only; no GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"

namespace kavo::editor {

struct RandomGenre {
  std::string_view name;
  std::string_view description;
  std::span<const std::string_view> presets;
};
inline constexpr std::size_t kRandomGenres = 17;
std::span<const RandomGenre> random_genres();
std::span<const std::string_view> nudge_keys();
std::span<const std::string_view> chain_jitter_keys();

// The 64-bit xorshift step and the seed of an action drawn from the random state.
std::uint64_t xorshift_next(std::uint64_t x);
std::uint64_t action_seed(std::uint64_t random_state);

// What the RANDOMIZE menu chose: nothing, NUDGE THIS SOUND, or a genre.
struct RandomChoice {
  enum class Kind : std::uint8_t { none, nudge, genre };
  Kind kind = Kind::none;
  std::size_t genre = 0;
};

inline constexpr std::string_view kRandomizeHover =
    "Random ideas: nudge the current sound, or build a brand-new chain for a genre (locked sections are kept). "
    "UNDO goes back.";
inline constexpr std::string_view kNudgeHover = "Small random changes to the sound you have now";
std::string genre_hover(std::size_t genre);
// "Random Melodic Trap", "Random EDM / Dance", "Random K-pop" (without the "*").
std::string genre_display_name(std::string_view genre);

void nudge_sound(EditorState& st, ctclap::ParamSetter& setter);
void build_genre_chain(EditorState& st, ctclap::ParamSetter& setter, std::size_t genre);
void apply_random_choice(EditorState& st, ctclap::ParamSetter& setter, RandomChoice choice);

}  // namespace kavo::editor
