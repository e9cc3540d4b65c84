// Moving whole chains between the instance and records: applying a built-in, saved or
// assistant-built chain as one undo step, capturing the present one, the user's own chains
// file, the chain morph's two sides, SAFE, the keep-your-chain question after a preset load
// and the preset compare. Editor thread; no GUI toolkit here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/editor/chains/chain_library.h"
#include "kavo/editor/editor_state.h"
#include "kavo/library/library_files.h"

namespace kavo::editor {

// ---- applying and capturing ----------------------------------------------------------------

// The record's order, copies, their places, options, names and settings, as one undo step.
void apply_chain(EditorState& st, ctclap::ParamSetter& setter, const ChainPreset& chain);
ChainPreset capture_chain(const EditorState& st, std::string_view name);
// The standard order (copies stay), as one undo step.
void reset_chain_order(EditorState& st);
bool order_is_standard(const EditorState& st);

// ---- the user's own chains -------------------------------------------------------------------

inline constexpr std::string_view kChainPresetsFile = "chain_presets.json";
// Empty for a missing file or one that does not read as a list of chains.
std::vector<ChainPreset> load_chain_presets();
// The whole list, two-space indented, through the safe write (a damaged file is kept aside).
library::SaveResult save_chain_presets(const std::vector<ChainPreset>& list);
// By name in lower case, equal ones by their bytes; stable.
void sort_chain_presets(std::vector<ChainPreset>& list);

// SAVE: the present chain under the trimmed name, replacing one of exactly that name. Nothing
// for a blank name; false then.
bool save_own_chain(EditorState& st, std::string_view typed_name);
// An index past the list does nothing.
void delete_own_chain(EditorState& st, std::size_t index);
// EXPORT: a pack with the chain, its sound as a preset and the chain morph when both sides are
// stored. Posts where it went or why it failed.
void export_current_chain(EditorState& st, std::string_view typed_name);

// The CHAIN PRESETS menu's requests, set by the menu and carried out after it is drawn.
struct ChainMenuRequests {
  std::optional<ChainPreset> apply;
  std::optional<std::size_t> remove;
  bool export_chain = false;
  bool reset_order = false;
  bool save = false;
};
// Carries out the menu's requests in their order: save, delete, reset, export, apply. True when
// a chain was applied (the menu then closes).
bool act_on_chain_menu(EditorState& st, ctclap::ParamSetter& setter, ChainMenuRequests& req, std::string& name_box);

// ---- chain morph and SAFE ----------------------------------------------------------------------

struct MorphSides {
  bool a = false;
  bool b = false;
};
// Neither side on an unusable cell.
MorphSides read_morph_sides(const EditorState& st);
// side 0 A, 1 B.
void store_chain_side(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t side);
void clear_chain_morph(EditorState& st);
// "A 75%  ·  B 25%" with both sides, else the invitation to store them.
std::string morph_bar_label(float value, bool both);
// The morph position from the pointer across the bar, held to 0..1.
float morph_position(float pointer_x, float left, float width);

bool safe_on(const EditorState& st);
void toggle_safe(EditorState& st);

// ---- the keep-your-chain question ----------------------------------------------------------------

enum class ChainAnswer : std::uint8_t { ask = 0, keep = 1, standard = 2 };
inline constexpr std::string_view kChainAnswerFile = "chain_on_preset.txt";
ChainAnswer read_chain_answer();
library::SaveResult write_chain_answer(ChainAnswer a);
ChainAnswer next_chain_answer(ChainAnswer a);
// "ASK", "KEEP MINE", "STANDARD".
std::string_view chain_answer_label(ChainAnswer a);

// What makes the chain differ from the standard one, joined with ", "; empty when it does not.
std::string chain_reasons(const EditorState& st);
void chain_question_apply(EditorState& st, ctclap::ParamSetter& setter, std::string_view preset_name);
void apply_standard_chain(EditorState& st);

enum class ChainChoice : std::uint8_t { none, keep, standard };
// The dialog's answer: stores it when "Don't ask me again" is checked, and ends the question.
void answer_chain_question(EditorState& st, ChainChoice choice);
// CHAIN QUESTION: ON / ASK ME AGAIN: CHAIN clicked.
void toggle_chain_question(EditorState& st);
std::string chain_question_setting_hover(ChainAnswer a);

// ---- the preset compare ------------------------------------------------------------------------

// A preset tried from the PRESETS page: starts a compare from the present sound when none
// runs, else only renames the preset on trial. Call before the preset is applied.
void begin_preset_trial(EditorState& st, std::string_view preset_name);
void discard_preset_compare(EditorState& st);
bool compare_running(const EditorState& st);
// KEEP: the preset on trial stays.
void keep_tried_preset(EditorState& st);
// BACK TO MINE: every value, the order and "preset-name" from before trying.
void back_to_mine(EditorState& st, ctclap::ParamSetter& setter);

}  // namespace kavo::editor
