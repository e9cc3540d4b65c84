/*
 * Keeps the stored macro list and the one pending link consistent between the strip, the MACROS
 * page and the link bar. The list lives as JSON text in the "macros" field, so a change means
 * reading the text, altering the parsed list and writing it back. A link starts in
 * request_macro_link, which remembers an index and closes the page. It ends in macro_link_hook,
 * which adds the touched control and reopens the page, or in one of the calls that clear the
 * index. The remaining functions turn values and names into text and numbers for drawing.
 */
#include "kavo/editor/macros/macros_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/macros/macros_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/value_entry.h"
#include "kavo/text/caseless.h"

namespace kavo::editor {

using presets::MacroDef;
using presets::MacroTarget;

namespace {

MacrosState& macros_state(EditorState& st) { return page_state<MacrosState>(st); }

// Reads the stored list under the write lock, lets `change` edit it and writes it back only
// when `change` says it changed something. Nothing happens to a poisoned or unreadable cell.
template <class F>
bool edit_macros(EditorState& st, F&& change) {
  FieldCell* cell = st.field("macros");
  if (cell == nullptr || cell->poisoned()) return false;
  bool wrote = false;
  // The new text is built completely before it replaces the old one, so a list that fails to
  // parse, an edit that declines or a failed serialisation leaves the stored text as it was.
  cell->edit([&](std::string& text) {
    auto list = ct::records::read_json<std::vector<MacroDef>>(text);
    if (!list || !change(*list)) return;
    auto out = compact_text(*list);
    if (!out) return;
    text = std::move(*out);
    wrote = true;
  });
  return wrote;
}

}  // namespace

// ---- the list ---------------------------------------------------------------------------------

StoredMacros read_macros(const EditorState& st) {
  auto list = st.read_field<std::vector<MacroDef>>("macros");
  // An unreadable cell gives an empty list with `readable` false, while a stored empty list gives
  // `readable` true. Callers must check the flag and not the length.
  if (!list) return {};
  return {std::move(*list), true};
}

std::string macro_placeholder(std::size_t index) { return fmt::format("MACRO {}", index + 1); }

std::vector<MacroDef> padded_macros(std::vector<MacroDef> list) {
  while (list.size() < kShownMacros) list.push_back(MacroDef{macro_placeholder(list.size()), {}});
  return list;
}

std::string shown_macro_name(const std::vector<MacroDef>& stored, std::size_t index) {
  return index < stored.size() ? stored[index].name : macro_placeholder(index);
}

bool macros_differ(const std::vector<MacroDef>& a, const std::vector<MacroDef>& b) {
  // Lengths are compared first, so the element comparison over a.size() entries runs only when
  // both lists have that many.
  return a.size() != b.size() || !presets::macro_defs_equal(a, b, a.size());
}

bool store_macros(EditorState& st, const std::vector<MacroDef>& list) {
  FieldCell* cell = st.field("macros");
  if (cell == nullptr || cell->poisoned()) return false;
  // Serialised before the cell is touched, so a failure here returns with the old text still
  // stored.
  auto text = compact_text(list);
  if (!text) return false;
  return cell->edit([&](std::string& stored) { stored = std::move(*text); });
}

bool store_macro_edits(EditorState& st, const StoredMacros& stored, const std::vector<MacroDef>& working,
                       const std::vector<MacroDef>& snapshot) {
  // A list that could not be read is shown as placeholders; writing them would lose it.
  if (!stored.readable || !macros_differ(working, snapshot)) return false;
  return store_macros(st, working);
}

// ---- the strip --------------------------------------------------------------------------------

float macro_drag_value(float value, float dx, float dy) {
  // A point of travel is worth 0.006: from 0.2, 50 points to the right give 0.5. Screen y grows
  // downwards, so dy is subtracted. A value that is not finite starts from 0.
  const float v = (std::isfinite(value) ? value : 0.0f) + (dx - dy) * 0.006f;
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : std::clamp(value, 0.0f, 1.0f);
}

std::string strip_label(std::string_view name) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A UTF-8 lead byte starts a character; the ninth one ends the label.
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && ++chars > 8) return std::string(name.substr(0, i));
  }
  return std::string(name);
}

std::size_t targets_of_name(const std::vector<MacroDef>& stored, std::string_view name) {
  const auto it = std::find_if(stored.begin(), stored.end(), [&](const MacroDef& m) { return m.name == name; });
  return it == stored.end() ? 0 : it->targets.size();
}

std::string macro_knob_hover(std::string_view name, std::size_t targets) {
  return fmt::format(
      "{}: moves {} controls at once \u00b7 drag \u00b7 double-click knob = 0 \u00b7 double-click number = type "
      "\u00b7 right-click = menu (MIDI learn, reset) \u00b7 automate it for builds and drops",
      name, targets);
}

std::string macro_percent_text(float value) {
  // A value that is not finite shows as 0%; 0.456 shows as 46%.
  const float v = std::isfinite(value) ? value : 0.0f;
  return fmt::format("{:.0f}%", v * 100.0f);
}

void macros_edit_click(EditorState& st) { toggle_page(st, Page::macros, kMacrosEditCloses); }

void macros_mod_click(EditorState& st) {
  if (page_open(st, Page::modulation)) {
    close_page(st, Page::modulation);
  } else {
    open_page(st, Page::modulation, kModulationOpenCloses);
  }
}

// ---- linking ----------------------------------------------------------------------------------

PlainRange plain_range(const ctclap::Param& p) {
  // A parameter's plain value may fall as its normalized position rises, so the two ends are
  // sorted instead of assumed to be in order.
  const auto a = static_cast<float>(plain_at_normalized(p, 0.0));
  const auto b = static_cast<float>(plain_at_normalized(p, 1.0));
  return {std::min(a, b), std::max(a, b)};
}

LinkValues link_values(const ctclap::Param& p) {
  const double at = current_normalized(p);
  // With a position between 0 and 1, TO stays in that range too: 0.8 gives 0.5, 0.2 gives 0.5, and
  // exactly 0.7 still goes up, to 1.0.
  const double to = at > 0.7 ? at - 0.3 : at + 0.3;
  return {static_cast<float>(plain_at_normalized(p, at)), static_cast<float>(plain_at_normalized(p, to))};
}

void macro_link_hook(EditorState& st, ctclap::Param& p) {
  MacrosState& ms = macros_state(st);
  if (!ms.link_target) return;
  // A control missing from the parameter list is ignored and the link keeps waiting, as it does
  // for a macro knob below.
  const auto row = control_index(st, &p);
  if (!row) return;
  const std::string& id = st.param_list[*row].first;
  // Touching a macro knob while linking would make a macro move itself.
  if (id.starts_with("mac")) return;
  const std::size_t k = *ms.link_target;
  const LinkValues v = link_values(p);
  std::string notice;
  edit_macros(st, [&](std::vector<MacroDef>& list) {
    // Returning false leaves the stored list alone. That happens for an index past its end and for
    // a control this macro already moves, whose existing FROM and TO are kept.
    if (k >= list.size()) return false;
    MacroDef& m = list[k];
    if (std::any_of(m.targets.begin(), m.targets.end(), [&](const MacroTarget& t) { return t.id == id; })) {
      return false;
    }
    m.targets.push_back(MacroTarget{id, v.from, v.to});
    notice = fmt::format("{} now moves {}.", m.name, p.name());
    return true;
  });
  if (!notice.empty()) post_notice(st, std::move(notice));
  // The link ends and the page reopens even when no target was added, so one touch of an eligible
  // knob finishes the wait either way.
  ms.link_target.reset();
  ms.linked_control = &p;
  open_page(st, Page::macros, kMacrosEditCloses);
}

void request_macro_link(EditorState& st, std::size_t index) {
  MacrosState& ms = macros_state(st);
  // An empty link_target compares unequal to any index, so this branch is taken only on a second
  // press for the same macro. Pressing for another macro moves the link there.
  if (ms.link_target == index) {
    ms.link_target.reset();
    return;
  }
  ms.link_target = index;
  // The page must close for link_bar_shown to become true, and it uncovers the knobs to be
  // touched.
  close_page(st, Page::macros);
}

void close_macros_page(EditorState& st) {
  close_page(st, Page::macros);
  macros_state(st).link_target.reset();
}

void cancel_macro_link(EditorState& st) {
  macros_state(st).link_target.reset();
  open_page(st, Page::macros, kMacrosEditCloses);
}

bool restore_default_macros(EditorState& st) { return store_macros(st, presets::default_macros()); }

bool link_bar_shown(const EditorState& st) {
  return page_state<MacrosState>(st).link_target.has_value() && !page_open(st, Page::macros);
}

std::string linking_macro_name(const EditorState& st) {
  const auto k = page_state<MacrosState>(st).link_target;
  if (!k) return {};
  const StoredMacros stored = read_macros(st);
  return *k < stored.list.size() ? stored.list[*k].name : std::string();
}

std::string link_bar_text(std::string_view name) {
  return fmt::format("LINKING TO {}: move the knob you want this macro to control", text::upper_case(name));
}

float link_outline_width(double t) {
  // The sine's absolute value runs from 0 to 1, so the width is 1.5 at t = 0 and one pulse takes
  // pi/5, about 0.63 seconds. A time that is not finite draws as t = 0.
  const double w = std::abs(std::sin(5.0 * (std::isfinite(t) ? t : 0.0))) + 1.5;
  return static_cast<float>(w);
}

}  // namespace kavo::editor
