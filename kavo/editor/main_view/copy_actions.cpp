/*
 * Carries out the edits a user can make to section copies: add, duplicate, move, rename, set
 * options, freeze, reset and delete. A copy is a pair of kind and zero-based number, and that pair
 * keys separate lists in EditorState for existence, placement, options, names and freezes, so an
 * edit often has to keep several lists in step. Knob values are not in those lists; they live in
 * parameters found through a prefix or a ParamRef built from the number. Edits that go into the
 * undo history record a step before they change state and then name it. carry_out_requests takes
 * the requests gathered from the strip and runs them in a fixed order.
 */
#include "kavo/editor/main_view/copy_actions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "kavo/editor/builders/builders.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/chain_records.h"
#include "kavo/text/caseless.h"
#include "kavo/text/char_class.h"

namespace kavo::editor {

namespace {

using CopyOpts = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::CopyOpt>>;
using CopyNames = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>>;
using FrozenList = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;
using SectionNames = std::vector<std::tuple<std::string, std::string>>;

// The index is the copy_kind. kind_name looks up kCopyableNames with the same index, so both
// tables must keep the same order.
constexpr std::array<SectionKind, kCopyableKinds> kCopyKinds = {
    SectionKind::eq,   SectionKind::dynamics, SectionKind::tone,   SectionKind::fx,
    SectionKind::rack, SectionKind::delay,    SectionKind::reverb,
};
// Indexed by the zero-based copy number: number 0 owns the "x2_" parameters and is shown to the
// user as 2. The same offset of 2 appears wherever a number is displayed or handed to in_copy.
constexpr std::array<std::string_view, kCopyNumbers> kPrefixes = {"x2_", "x3_", "x4_", "x5_"};

// An out-of-range kind falls back to the last table entry, so lookups by kind stay inside their
// arrays. Callers that must reject such a kind have to test it themselves, as shown_copy_frozen
// does.
std::uint8_t kind_index(std::uint8_t copy_kind) {
  return std::min<std::uint8_t>(copy_kind, static_cast<std::uint8_t>(kCopyableKinds - 1));
}
std::string_view kind_name(std::uint8_t copy_kind) { return kCopyableNames[kind_index(copy_kind)]; }

// Works for each list whose tuples begin with kind and number: placements, options, names and
// freezes. The fields after these two do not matter.
template <class List>
bool is_entry_of(const List& e, CopyRef c) {
  return std::get<0>(e) == c.copy_kind && std::get<1>(e) == c.copy_number;
}

void say(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

// Hands back a snapshot of its own; a field that yields no value reads as an empty list. Later
// edits do not show up in it, so changes have to go through edit_field.
CopyList read_copies(const EditorState& st) { return st.read_field<CopyList>("section-copies").value_or(CopyList{}); }

// Finds a field in the set belonging to one copy number, a set shared by all kinds with that
// number. Returns null for an unknown key or a number without a set; the cell stays owned by the
// state.
FieldCell* copy_set_field(const EditorState& st, std::size_t copy_number, std::string_view key) {
  const auto i = field_index(key);
  if (!i || copy_number >= st.copy_fields.size()) return nullptr;
  return st.copy_fields[copy_number][*i].get();
}

// One write of a switch or value as its own gesture; a missing parameter is skipped.
void write(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, float value) {
  if (ctclap::Param* p = param_by_id(st, id)) set_param_normalized(st, setter, *p, std::clamp(value, 0.0f, 1.0f));
}

}  // namespace

SectionKind copy_section_kind(std::uint8_t copy_kind) { return kCopyKinds[kind_index(copy_kind)]; }

// The range test has to come before the section comparison, because copy_section_kind clamps: an
// invalid kind would otherwise match the section of the last kind. The copy also counts only while
// its own section is the open one.
bool shown_copy_frozen(const EditorState& st) {
  if (!st.editing_copy) return false;
  const CopyRef c = *st.editing_copy;
  return c.copy_kind < kCopyableKinds && copy_section_kind(c.copy_kind) == st.section &&
         is_copy_frozen(st, c.copy_kind, c.copy_number);
}

// Gives an empty view for a number outside the table. Callers must check for that, since
// duplicate_section uses an empty prefix to mean the original section.
std::string_view copy_param_prefix(std::uint8_t copy_number) {
  return copy_number < kPrefixes.size() ? kPrefixes[copy_number] : std::string_view{};
}

params::ParamRef copy_power_id(std::uint8_t copy_kind, std::uint8_t copy_number) {
  if (copy_number >= kPrefixes.size()) return params::ParamRef::none();
  return section_kind_row(copy_section_kind(copy_kind)).switch_id.in_copy(copy_number + 2);
}

// Takes the lowest free number of this kind and returns nullopt, with nothing recorded or changed,
// when all are taken. An out-of-range kind is clamped first, so the returned CopyRef can differ
// from the kind asked for.
std::optional<CopyRef> add_section_copy(ctclap::ParamSetter& setter, EditorState& st, std::uint8_t copy_kind) {
  const std::uint8_t kind = kind_index(copy_kind);
  const CopyList copies = read_copies(st);
  std::optional<std::uint8_t> number;
  // The loop stops at the first gap: with numbers 0 and 2 in use it picks 1, which the user sees
  // as 3.
  for (std::uint8_t n = 0; n < kCopyNumbers && !number; ++n)
    if (std::ranges::find(copies, std::tuple<std::uint8_t, std::uint8_t>{kind, n}) == copies.end()) number = n;
  if (!number) return std::nullopt;

  record_history_step(st);
  reset_section_copy(setter, st, kind, *number);
  // Written after the reset so that the new copy ends up switched on whatever the reset left in
  // its switch.
  write(setter, st, copy_power_id(kind, *number), 1.0f);
  // The copy is listed only once its parameters are set, so a reader of the list does not meet it
  // with leftover values.
  st.edit_field<CopyList>("section-copies", [&](CopyList& list) { list.emplace_back(kind, *number); });
  const std::string_view name = kind_name(kind);
  // The field set belongs to the number and not to this copy alone, so only the entry under this
  // kind's name goes. A name left there by an earlier copy would otherwise attach to the new one.
  edit_cell<SectionNames>(copy_set_field(st, *number, "section-names"), [&](SectionNames& names) {
    std::erase_if(names, [&](const auto& e) { return std::get<0>(e) == name; });
  });
  say(st, fmt::format("{} {} added: a second {} at the end of your chain (before the output). Drag its tab left or "
                      "right to move it; right-click it for Delete / Reset.",
                      name, *number + 2, text::lower_case(name)));
  return CopyRef{kind, *number};
}

// Section and editing_copy are set together because shown_copy_frozen accepts the copy only when
// the two agree.
void open_copy_page(EditorState& st, CopyRef copy) {
  st.section = copy_section_kind(copy.copy_kind);
  st.editing_copy = copy;
  st.strip_pick = true;
}

bool add_copy_from_menu(ctclap::ParamSetter& setter, EditorState& st, std::uint8_t copy_kind) {
  record_history_step(st);
  const std::optional<CopyRef> added = add_section_copy(setter, st, copy_kind);
  if (!added) return false;
  // The name has to wait until the copy exists, since its number is chosen inside
  // add_section_copy.
  name_history_step(st, fmt::format("Added {}", copy_display_name(st, added->copy_kind, added->copy_number).name));
  open_copy_page(st, *added);
  return true;
}

// The row index is the copy_kind the row would add, so rows must stay in the order of
// kCopyableNames.
std::array<AddSectionRow, 7> add_section_rows(const CopyList& copies) {
  std::array<AddSectionRow, 7> rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto count = std::ranges::count_if(copies, [&](const auto& c) { return std::get<0>(c) == i; });
    if (count <= 3) {
      rows[i] = {fmt::format("+ {} {}", kCopyableNames[i], count + 2), Slot::accent1, false};
    } else {
      rows[i] = {fmt::format("{}  (all 4 copies used)", kCopyableNames[i]), Slot::text_dim, true};
    }
  }
  return rows;
}

// Turns a gap in the strip into a placement by looking left for the nearest slot that is not a
// copy. For slots A, copy, B and s = 2 the copy is skipped and the code of A is returned; s = 0
// gives kPlaceFirst. After the last section of the order the answer is kPlaceLast, and the same
// test keeps an index beyond the order from being read.
std::uint8_t copy_drop_placement(std::span<const StripSlot> slots, std::span<const SectionKind> order, std::size_t s) {
  // The test precedes the decrement, so the body runs from s - 1 down to 0 and an unsigned i
  // cannot wrap inside it.
  for (std::size_t i = std::min(s, slots.size()); i-- > 0;) {
    if (slots[i].copy) continue;
    if (slots[i].index + 1 >= order.size()) return kPlaceLast;
    return section_code_of(order[slots[i].index]);
  }
  return kPlaceFirst;
}

// Rounds to the nearest gap: with origin 100, pitch 50 and x = 180 the quotient is 1.6 and the
// result 2. Positions left of the origin give 0.
std::size_t copy_drop_slot(std::size_t slots, float origin, float pitch, float x) {
  const double f = std::max(0.0, static_cast<double>(x - origin) / static_cast<double>(pitch));
  if (std::isnan(f)) return 0;
  // The cap is applied while the value is still a double, because converting one too large for
  // size_t is undefined behaviour.
  return static_cast<std::size_t>(std::min(std::round(f), static_cast<double>(slots)));
}

// k is a position in "section-copies", not a copy number. An index past the end returns false
// before a history step is recorded.
bool place_copy(EditorState& st, std::size_t k, std::uint8_t placement) {
  const CopyList copies = read_copies(st);
  if (k >= copies.size()) return false;
  const CopyRef c{std::get<0>(copies[k]), std::get<1>(copies[k])};
  record_history_step(st);
  name_history_step(st, fmt::format("Moved {}", copy_display_name(st, c.copy_kind, c.copy_number).name));
  st.edit_field<CopyPlacements>("section-copies-at", [&](CopyPlacements& at) {
    // The old entry goes before the new one is appended, so a copy has at most one placement.
    std::erase_if(at, [&](const auto& e) { return is_entry_of(e, c); });
    at.emplace_back(c.copy_kind, c.copy_number, placement);
  });
  return true;
}

// These labels name what a click will do, not the present state: a locked order offers "Unlock".
std::string_view lock_item(bool locked) { return locked ? "Unlock the order" : "Lock the order"; }
std::string duplicate_item(std::string_view name) { return fmt::format("Duplicate {}", name); }
std::string reset_item(std::string_view name) { return fmt::format("Reset {} to INIT", name); }
std::string freeze_item(std::string_view name, bool frozen) {
  return fmt::format("{} {}", frozen ? "Unfreeze" : "Freeze", name);
}
std::string delete_item(std::string_view name) { return fmt::format("Delete {}", name); }

// Default options are stored as the absence of an entry, so going back to them just removes the
// old one. An unchanged value returns early and leaves no empty step in the history.
void store_section_options(EditorState& st, std::uint8_t code, std::string_view name, const model::CopyOpt& before,
                           const model::CopyOpt& after) {
  if (after == before) return;
  record_history_step(st);
  name_history_step(st, fmt::format("{} options: {}", name, copy_options_change_text(before, after)));
  st.edit_field<std::vector<presets::SectionOpt>>("section-opts", [&](std::vector<presets::SectionOpt>& list) {
    std::erase_if(list, [&](const presets::SectionOpt& e) { return e.code == code; });
    if (!(after == model::CopyOpt{})) list.push_back(presets::SectionOpt{code, after});
  });
}

// Follows the same rules as store_section_options, with the kind and number pair as the key.
void store_copy_options(EditorState& st, CopyRef copy, const model::CopyOpt& before, const model::CopyOpt& after) {
  if (after == before) return;
  record_history_step(st);
  name_history_step(st, fmt::format("{} options: {}", copy_display_name(st, copy.copy_kind, copy.copy_number).name,
                                    copy_options_change_text(before, after)));
  st.edit_field<CopyOpts>("section-copies-opts", [&](CopyOpts& list) {
    std::erase_if(list, [&](const auto& e) { return is_entry_of(e, copy); });
    if (!(after == model::CopyOpt{})) list.emplace_back(copy.copy_kind, copy.copy_number, after);
  });
}

// A blank name, or one equal to the default such as the kind followed by 3 for number 1, is not
// stored as text. An entry with an empty name is still kept if it carries a non-zero colour; with
// neither, the copy has no entry.
void rename_copy(EditorState& st, CopyRef copy, std::string_view name, std::uint8_t colour) {
  const std::string trimmed(text::trim_white_space(name));
  const std::string fallback = fmt::format("{} {}", kind_name(copy.copy_kind), copy.copy_number + 2);
  st.edit_field<CopyNames>("section-copies-names", [&](CopyNames& names) {
    // The colour must be read before the erase below, or kKeepColour would have nothing to keep.
    std::uint8_t old = 0;
    for (const auto& e : names)
      if (is_entry_of(e, copy)) {
        old = std::get<3>(e);
        break;
      }
    std::erase_if(names, [&](const auto& e) { return is_entry_of(e, copy); });
    const std::uint8_t now = colour == kKeepColour ? old : colour;
    if (!trimmed.empty() && trimmed != fallback) {
      names.emplace_back(copy.copy_kind, copy.copy_number, trimmed, now);
    } else if (now != 0) {
      names.emplace_back(copy.copy_kind, copy.copy_number, std::string{}, now);
    }
  });
}

// Without a source the original section is duplicated, otherwise the given copy. The new copy
// starts from the reset in add_section_copy, so a parameter that finds no counterpart keeps its
// reset value.
void duplicate_section(ctclap::ParamSetter& setter, EditorState& st, const DuplicateRequest& r) {
  const std::string_view section = kind_name(r.copy_kind);
  const std::optional<CopyRef> added = add_section_copy(setter, st, r.copy_kind);
  if (!added) {
    // Five is the original section plus its four copies.
    say(st, fmt::format("Every {} copy is in use ({} at most).", section, 5));
    return;
  }
  // A source whose number has no parameter set has nothing to hand on.
  const bool source_valid = !r.source || r.source->copy_number < kCopyNumbers;
  if (source_valid) {
    // The empty prefix selects the original section's parameters, which is why a source number out
    // of range must not get this far: it would copy the wrong section.
    const std::string_view from = r.source ? copy_param_prefix(r.source->copy_number) : std::string_view{};
    for (const auto& [id, p] : st.param_list) {
      if (p == nullptr || !is_section_param(from, section, id)) continue;
      // base() removes the source's copy number before the target's is applied, so original and
      // copy sources both map to the same parameter of the new copy.
      ctclap::Param* copy = param_by_id(st, ParamRef::parse(id).base().in_copy(added->copy_number + 2));
      if (copy == nullptr) continue;
      // On the same travel the copy takes the source's very value; through the normalised
      // position a wide range would hand it a neighbour (89.999985 Hz for 90 Hz).
      const auto n = static_cast<float>(p->normalized());
      // Both sides are compared as floats so that extra double precision does not make equal
      // travels look different. If they differ, the knob position is copied and the plain value
      // may change.
      if (static_cast<float>(plain_to_normalized(*copy, p->plain())) == n) {
        restore_plain(st, setter, *copy, p->plain());
      } else {
        restore_normalized(st, setter, *copy, n);
      }
    }
  }
  if (r.source) {
    const auto opts = st.read_field<CopyOpts>("section-copies-opts").value_or(CopyOpts{});
    const auto it = std::ranges::find_if(opts, [&](const auto& e) { return is_entry_of(e, *r.source); });
    if (it != opts.end()) {
      const presets::CopyOpt opt = std::get<2>(*it);
      st.edit_field<CopyOpts>("section-copies-opts", [&](CopyOpts& list) {
        // Clears an entry already held for this number, so the copy has a single set of options.
        std::erase_if(list, [&](const auto& e) { return is_entry_of(e, *added); });
        list.emplace_back(added->copy_kind, added->copy_number, opt);
      });
    }
  }
  say(st, fmt::format("{} duplicated: {} {} has the same settings. Drag its tab to place it.", section, section,
                      added->copy_number + 2));
  name_history_step(
      st, fmt::format("Duplicated into {}", copy_display_name(st, added->copy_kind, added->copy_number).name));
  open_copy_page(st, *added);
}

void toggle_chain_lock(EditorState& st) {
  st.edit_field<bool>("chain-locked", [](bool& locked) { locked = !locked; });
}

// Freezing stores a snapshot of the copy's normalized values, keyed by parameter id, in
// "copy-frozen"; unfreezing removes it. The unfreeze branch comes before the prefix test, so an
// entry can be removed even if its number has no parameter set.
void toggle_copy_freeze(EditorState& st, CopyRef copy) {
  const std::string name = copy_display_name(st, copy.copy_kind, copy.copy_number).name;
  FieldCell* cell = st.field("copy-frozen");
  if (cell == nullptr) return;
  if (is_copy_frozen(st, copy.copy_kind, copy.copy_number)) {
    unfreeze_copy(*cell, copy.copy_kind, copy.copy_number);
    say(st, fmt::format("{} unfrozen: its knobs move again.", name));
    return;
  }
  const std::string_view prefix = copy_param_prefix(copy.copy_number);
  if (prefix.empty()) return;
  presets::ValueList values;
  for (const auto& [id, p] : st.param_list)
    if (p != nullptr && is_section_param(prefix, kind_name(copy.copy_kind), id))
      values.push_back({id, static_cast<float>(p->normalized())});
  const bool stored = edit_cell<FrozenList>(
      cell, [&](FrozenList& list) { list.emplace_back(copy.copy_kind, copy.copy_number, std::move(values)); });
  if (stored)
    say(st, fmt::format("{} frozen: nothing moves its knobs until you unfreeze it (right-click its tab).", name));
}

// Removes freezes whose copy is no longer listed; delete_copy leaves "copy-frozen" alone and
// relies on this. The check runs on snapshots first, so the field is edited only when something is
// stale.
void drop_stale_freezes(EditorState& st) {
  const auto frozen = st.read_field<FrozenList>("copy-frozen");
  if (!frozen || frozen->empty()) return;
  const CopyList copies = read_copies(st);
  const auto stale = [&](const auto& e) {
    return std::ranges::find(copies, std::tuple<std::uint8_t, std::uint8_t>{std::get<0>(e), std::get<1>(e)}) ==
           copies.end();
  };
  if (std::ranges::none_of(*frozen, stale)) return;
  st.edit_field<FrozenList>("copy-frozen", [&](FrozenList& list) { std::erase_if(list, stale); });
}

void reset_copy(ctclap::ParamSetter& setter, EditorState& st, CopyRef copy) {
  // The freeze must go first, since it holds the knobs the reset is about to move.
  if (FieldCell* cell = st.field("copy-frozen")) unfreeze_copy(*cell, copy.copy_kind, copy.copy_number);
  record_history_step(st);
  name_history_step(st, fmt::format("Reset {}", copy_display_name(st, copy.copy_kind, copy.copy_number).name));
  reset_section_copy(setter, st, copy.copy_kind, copy.copy_number);
  write(setter, st, copy_power_id(copy.copy_kind, copy.copy_number), 1.0f);
}

void delete_copy(EditorState& st, std::size_t k) {
  record_history_step(st);
  const CopyList copies = read_copies(st);
  if (k >= copies.size()) return;
  const CopyRef c{std::get<0>(copies[k]), std::get<1>(copies[k])};
  // The display name is looked up before the lists are edited, because the copy's own name entry
  // is erased below.
  name_history_step(st, fmt::format("Deleted {}", copy_display_name(st, c.copy_kind, c.copy_number).name));
  const auto drop = [&](const auto& e) { return is_entry_of(e, c); };
  // "section-copies" stays locked while the lists keyed by the copy follow it, so nobody sees
  // a placement, options or a name of a copy that is gone, or a copy without them.
  st.edit_field<CopyList>("section-copies", [&](CopyList& list) {
    // The size is tested again because the earlier check used a snapshot taken before the list was
    // locked.
    if (k >= list.size()) return;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    st.edit_field<CopyPlacements>("section-copies-at", [&](CopyPlacements& at) { std::erase_if(at, drop); });
    st.edit_field<CopyOpts>("section-copies-opts", [&](CopyOpts& opts) { std::erase_if(opts, drop); });
    st.edit_field<CopyNames>("section-copies-names", [&](CopyNames& names) { std::erase_if(names, drop); });
  });
  // Leaves the current section open but stops the page from pointing at a copy that is gone.
  if (st.editing_copy == c) st.editing_copy.reset();
  say(st, fmt::format("{} {} deleted.", kind_name(c.copy_kind), c.copy_number + 2));
}

// Deletion runs last. Its request is an index into "section-copies", and a duplicate made in the
// same call only appends to that list, so the index still means the same copy.
void carry_out_requests(ctclap::ParamSetter& setter, EditorState& st, const StripRequests& r) {
  if (r.duplicate) duplicate_section(setter, st, *r.duplicate);
  if (r.toggle_lock) toggle_chain_lock(st);
  if (r.toggle_freeze) toggle_copy_freeze(st, *r.toggle_freeze);
  drop_stale_freezes(st);
  if (r.reset) reset_copy(setter, st, *r.reset);
  if (r.remove) delete_copy(st, *r.remove);
}

}  // namespace kavo::editor
