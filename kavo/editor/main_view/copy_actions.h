// What the chain strip does with section copies apart from drawing: adding one, where a
// dropped copy tab plays, the ADD A SECTION rows, and the requests the tab menus hand back
// (options, rename, duplicate, chain lock, freeze, reset, delete), carried out in one fixed
// order after the last tab so that a frame's menus never act on a list they are still drawing.
// No GUI toolkit here.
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
#include "kavo/editor/main_view/strip_rules.h"
#include "kavo/editor/theme.h"
#include "kavo/model/copy_opt.h"
#include "kavo/params/param_ref.h"

namespace kavo::editor {

// The page of a copyable kind (a kind above 6 reads as REVERB).
SectionKind copy_section_kind(std::uint8_t copy_kind);
// Whether the page shown is a frozen copy's: `editing_copy` names a copy of the current section
// and "copy-frozen" lists it.
bool shown_copy_frozen(const EditorState& st);
// "x2_" .. "x5_"; empty for a number above 3.
std::string_view copy_param_prefix(std::uint8_t copy_number);
// The copy's switch ("x2_eq_on", ...); none for a number above 3.
params::ParamRef copy_power_id(std::uint8_t copy_kind, std::uint8_t copy_number);

// The lowest copy number of `copy_kind` not in use, starting the copy from defaults, switched
// on, listed at the end of "section-copies" (its copy set forgets the section's preset name)
// and announced in the chat. Records an undo step for the caller to label. None when all four
// numbers are taken: then nothing is recorded or written.
std::optional<CopyRef> add_section_copy(ctclap::ParamSetter& setter, EditorState& st, std::uint8_t copy_kind);

// Opens a copy's page from the strip.
void open_copy_page(EditorState& st, CopyRef copy);

// The ADD A SECTION choice: a named undo step, the copy added and its page opened. False when
// the kind was used up (the step stays unlabelled and nothing else changes).
bool add_copy_from_menu(ctclap::ParamSetter& setter, EditorState& st, std::uint8_t copy_kind);

// One row of ADD A SECTION: "+ EQ 2" in Accent 1, or "EQ  (all 4 copies used)" dimmed.
struct AddSectionRow {
  std::string label;
  Slot colour = Slot::accent1;
  bool used_up = false;
};
std::array<AddSectionRow, 7> add_section_rows(const CopyList& copies);

// The placement of a copy dropped at slot boundary `s` (0..n): the code of the first main tab
// to its left, 255 when that is the strip's last main tab, 253 when none is.
std::uint8_t copy_drop_placement(std::span<const StripSlot> slots, std::span<const SectionKind> order, std::size_t s);
// The slot boundary nearest to pointer x (halves away from zero), 0..n.
std::size_t copy_drop_slot(std::size_t slots, float origin, float pitch, float x);
// Copy k of "section-copies" dropped at `placement`: a named undo step and its one entry in
// "section-copies-at". An index past the list changes nothing (false).
bool place_copy(EditorState& st, std::size_t k, std::uint8_t placement);

// ---- the tab menus' requests ---------------------------------------------------------------

// Both menus' text, for the menus and the tests alike.
inline constexpr std::string_view kMidiLearnItem = "MIDI Learn\u2026 (link this tab to your controller)";
inline constexpr std::string_view kDuplicateHover = "Adds a copy with these same settings";
inline constexpr std::string_view kFreezeHover =
    "FREEZE holds every knob of this copy where it is: modulation, macros, the morph pad, chain morph, scenes and "
    "randomize can't move it, and its panel is locked until you unfreeze it";
std::string_view lock_item(bool locked);
std::string duplicate_item(std::string_view name);
std::string reset_item(std::string_view name);
std::string freeze_item(std::string_view name, bool frozen);
std::string delete_item(std::string_view name);

// Options edited in a menu: stored (the defaults never are) with a named step when changed.
void store_section_options(EditorState& st, std::uint8_t code, std::string_view name, const model::CopyOpt& before,
                           const model::CopyOpt& after);
void store_copy_options(EditorState& st, CopyRef copy, const model::CopyOpt& before, const model::CopyOpt& after);

// The rename row's result: a trimmed name other than the default is stored; the default name
// or a blank one keeps only a colour other than 0. Colour 255 keeps the stored colour. No step.
inline constexpr std::uint8_t kKeepColour = 255;
void rename_copy(EditorState& st, CopyRef copy, std::string_view name, std::uint8_t colour);

// A duplicate asked for: the kind to add and the source (none: the main section).
struct DuplicateRequest {
  std::uint8_t copy_kind = 0;
  std::optional<CopyRef> source;
};

// Everything the menus of one frame asked for that changes the list of copies.
struct StripRequests {
  std::optional<DuplicateRequest> duplicate;
  bool toggle_lock = false;
  std::optional<CopyRef> toggle_freeze;
  std::optional<CopyRef> reset;
  std::optional<std::size_t> remove;  // index into "section-copies"
};

// Carried out in this order: duplicate, chain lock, freeze, the stale freezes dropped, reset,
// delete.
void carry_out_requests(ctclap::ParamSetter& setter, EditorState& st, const StripRequests& r);

void duplicate_section(ctclap::ParamSetter& setter, EditorState& st, const DuplicateRequest& r);
void toggle_chain_lock(EditorState& st);
void toggle_copy_freeze(EditorState& st, CopyRef copy);
// Freezes of copies no longer in "section-copies" are let go (the cell is written only then).
void drop_stale_freezes(EditorState& st);
void reset_copy(ctclap::ParamSetter& setter, EditorState& st, CopyRef copy);
// Entry k removed from "section-copies" with its placement, options and name; the step is
// recorded even for an index past the list, which changes nothing else.
void delete_copy(EditorState& st, std::size_t k);

}  // namespace kavo::editor
