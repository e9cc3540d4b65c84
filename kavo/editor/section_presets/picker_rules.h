// The section preset picker without drawing: the list its arrows step through, where they
// stand, what they and the middle button say, and the applies of factory and user presets to
// one section. Every write goes through `set_param_normalized`, so the section's write log
// sees it, and an apply is one undo step. Editor thread only; no GUI toolkit here.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/presets/library_records.h"

namespace kavo::editor {

// INIT: a factory preset with no values.
const section_presets::SectionPresetDef& init_section_preset();

// One position of a section's picker list: a factory preset, or a user preset by its index
// in the editor's `section_presets`.
struct PickerEntry {
  const section_presets::SectionPresetDef* factory = nullptr;
  std::size_t user = 0;
  std::string_view name;
  bool is_user() const { return factory == nullptr; }
};

// The section's factory groups in library order; for DYNAMICS, the groups of the compressor
// page's tab (1 "MULTIBAND", 2 "RIDER", 3 "SMOOTH (RESONANCE") first, order kept otherwise.
std::vector<const section_presets::SectionPresetGroup*> ordered_section_groups(std::string_view section,
                                                                               std::uint8_t compressor_tab);
// The DYNAMICS reordering alone: the groups whose titles hold the tab's key go first, in order.
void put_tab_groups_first(std::vector<const section_presets::SectionPresetGroup*>& groups, std::uint8_t compressor_tab);

// The section's user presets as (name, index) sorted by lower-cased name; a preset stored for
// another or an unknown section is never listed.
struct UserPresetRef {
  std::string_view name;
  std::size_t index = 0;
};
std::vector<UserPresetRef> section_user_presets(const EditorState& st, std::string_view section);

// INIT, every factory preset group after group (repeats kept), then the user's presets.
// Empty for a section without factory presets.
std::vector<PickerEntry> picker_list(const EditorState& st, std::string_view section);

// The preset name "section-names" records for the section.
std::optional<std::string> recorded_section_preset(const EditorState& st, std::string_view section);

// The position the arrows continue from: this editor's own record, else the first entry named
// as "section-names" records. A position past the list counts as none.
std::optional<std::size_t> picker_position(const EditorState& st, std::string_view section,
                                           std::span<const PickerEntry> list);

// Where an arrow (step -1 or +1) lands, wrapping; without a position "◀" lands on the last
// entry and "▶" on INIT. `n` must not be 0.
std::size_t arrow_target(std::optional<std::size_t> current, int step, std::size_t n);

std::string arrow_hover(int step, std::string_view section, std::string_view target_name, std::size_t target,
                        std::size_t n);
std::string middle_hover(std::string_view section, const std::optional<std::string>& current);

// The section's power switch ("eq_on", ...); empty for a name that is no section.
std::string_view section_power_switch(std::string_view section);

// Before the writes of an apply: the section's write log starts and "section-names" names the
// preset for the section, the other sections' pairs kept.
void note_section_preset_applied(EditorState& st, std::string_view section, std::string_view name);

// The preset's normalised values through `param_by_id` (values outside 0..1 clamped,
// identifiers that find nothing skipped), the section switched on.
void apply_user_section_preset(EditorState& st, ctclap::ParamSetter& setter, std::string_view section,
                               const presets::SectionPreset& preset);

// Every control of the section (or of the copy being edited) to the preset's plain value or its
// default, but the power switch, "eqmix", "...sec", non-preset keys, locked harmony voices and
// unnamed pan / width keys; then the harmony room placement, the doubler's front / back, the
// arp style's steps; the section switched on when the preset has values.
void apply_factory_section_preset(EditorState& st, ctclap::ParamSetter& setter, std::string_view section,
                                  const section_presets::SectionPresetDef& preset);

// A doubler voice's front / back in percent for a pan (-1..1) and a delay in ms.
int doubler_front_back(double pan, double delay_ms);

// The picker position of a preset picked in the popup: INIT 0, a factory preset its first
// entry of that name, a user preset its place after the factory entries; none when absent.
std::optional<std::size_t> popup_pick_position(std::span<const PickerEntry> list,
                                               const section_presets::SectionPresetDef* factory,
                                               std::optional<std::size_t> user);

}  // namespace kavo::editor
