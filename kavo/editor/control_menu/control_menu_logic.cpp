/*
 * Turns the stored modulation setup and the shared MIDI links into what the control menu, the knob
 * rings and the source panel show, and writes changes back. Reads go through stored_routes, which
 * parses the "mod-cfg" text into a cache. The route pointers handed to the ring and the source
 * selection point into that cache and last only until its next parse. Writes go through
 * edit_stored_setup_fn, which alters a clone, stores it only when it differs and then moves a
 * counter in the shared state. MIDI links are atomics changed in place. The colour, placement and
 * picker rules are pure functions of their arguments.
 */
#include "kavo/editor/control_menu/control_menu_logic.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <fmt/format.h>

#include "kavo/core/mod_routes.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/route_curves.h"
#include "records/record.h"

namespace kavo::editor {

namespace {

using modulation::ModConfig;
using modulation::ModRoute;

constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
// The fallback of source_color: it serves sources 15 to 19, 22, 23 and 32 to 38 as well as every
// number from 53 up.
constexpr Colour kMidiColour = rgb(230, 225, 120);

// Alpha is forced to 255, so a translucent theme slot still gives an opaque source colour.
Colour slot_of(const Theme& t, Slot s) {
  Colour c = t.slots[static_cast<std::size_t>(s)];
  c.a = 255;
  return c;
}

// The colours of the sources below LFO 9, none for the families coloured by rule.
std::optional<Colour> base_colour(std::size_t s, const Theme& t) {
  // source_color dereferences the result for 0 to 3, 20, 21, 24 to 27, 39 and 40 without a check,
  // because their lightened partners are built from them. Those cases must keep returning a
  // colour.
  switch (s) {
    case 0:
      return slot_of(t, Slot::accent1);
    case 1:
      return slot_of(t, Slot::accent2);
    case 2:
      return slot_of(t, Slot::highlight);
    case 3:
      return rgb(255, 110, 150);
    case 4:
      return rgb(110, 230, 140);
    case 5:
      return rgb(120, 200, 255);
    case 6:
      return rgb(255, 205, 90);
    case 7:
      return rgb(255, 145, 70);
    case 8:
      return rgb(190, 140, 255);
    case 13:
    case 14:
      return rgb(100, 230, 205);
    case 20:
      return rgb(255, 120, 220);
    case 21:
      return rgb(150, 255, 120);
    case 24:
      return rgb(80, 220, 255);
    case 25:
      return rgb(255, 90, 200);
    case 26:
      return rgb(255, 215, 80);
    case 27:
      return rgb(255, 140, 170);
    case 39:
      return rgb(255, 170, 110);
    case 40:
      return rgb(130, 220, 255);
    default:
      return std::nullopt;
  }
}

std::string_view long_name(std::uint8_t source) {
  // A number past the table is read as the last entry, so the lookup stays in bounds for any byte.
  return modulation::mod_source_table[std::min<std::size_t>(source, modulation::kModSourceCount - 1)].name;
}

constexpr std::array<std::string_view, 12> kNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                         "F#", "G",  "G#", "A",  "A#", "B"};

std::string note_label(std::size_t note) {
  // The octave is cast to int before the subtraction, since notes 0 to 11 belong to octave -1 and
  // an unsigned value would wrap. Note 61 gives 61 % 12 = 1 and 61 / 12 - 1 = 4, hence "C#4".
  return fmt::format("{}{}", kNoteNames[note % 12], static_cast<int>(note / 12) - 1);
}

}  // namespace

// ---- colours --------------------------------------------------------------------------------

Colour lightened(Colour c) {
  const auto up = [](std::uint8_t v) {
    // A channel of 100 becomes 100 + 155 * 0.35 = 154.25 and is stored as 154; 255 stays 255.
    const float x = static_cast<float>(v) + (255.0f - static_cast<float>(v)) * 0.35f;
    return static_cast<std::uint8_t>(std::clamp(x, 0.0f, 255.0f));
  };
  return {up(c.r), up(c.g), up(c.b), 255};
}

Colour macro_color(std::size_t macro, const Theme& palette) {
  // After the clamp the default branch stands for macro 7 and for everything above it.
  switch (std::min<std::size_t>(macro, 7)) {
    case 0:
      return slot_of(palette, Slot::accent1);
    case 1:
      return slot_of(palette, Slot::highlight);
    case 2:
      return slot_of(palette, Slot::accent2);
    case 3:
      return rgb(255, 110, 150);
    case 4:
      return rgb(110, 230, 140);
    case 5:
      return rgb(120, 200, 255);
    case 6:
      return rgb(190, 140, 255);
    default:
      return rgb(255, 205, 90);
  }
}

Colour source_color(std::size_t source, const Theme& palette) {
  if (const auto c = base_colour(source, palette)) return *c;
  // The eight macros sit in two separate runs of source numbers: 9 to 12 are macros 0 to 3, and 28
  // to 31 are macros 4 to 7 (28 - 24 = 4).
  if (source >= 9 && source <= 12) return macro_color(source - 9, palette);
  if (source >= 28 && source <= 31) return macro_color(source - 24, palette);
  // The later sources borrow the colour of an earlier one and lighten it: 41 to 44 from 0 to 3, 45
  // to 48 from 24 to 27, 49 and 50 from 20 and 21, 51 and 52 from 39 and 40. Source 46, for
  // example, is a lighter 25.
  if (source >= 41 && source <= 44) return lightened(*base_colour(source - 41, palette));
  if (source >= 45 && source <= 48) return lightened(*base_colour(source - 45 + 24, palette));
  if (source == 49 || source == 50) return lightened(*base_colour(source - 49 + 20, palette));
  if (source == 51 || source == 52) return lightened(*base_colour(source - 51 + 39, palette));
  return kMidiColour;
}

// ---- controls ---------------------------------------------------------------------------------

ControlKind control_kind(const ctclap::Param& p) {
  switch (p.kind()) {
    case ctclap::ParamKind::Float:
      return ControlKind::floating;
    case ctclap::ParamKind::Bool:
      return ControlKind::boolean;
    case ctclap::ParamKind::Int:
      break;
  }
  // Float and Bool have returned by now, so the object is an IntParam and the downcast holds.
  const auto& ip = static_cast<const ctclap::IntParam&>(p);
  // A named value reads as no whole number.
  const std::string text = ip.text_for(ip.min(), false);
  // Only the text of the minimum is looked at: with a minimum of 0, "0" makes the control an
  // integer and "Off" makes it a choice.
  return text == std::to_string(ip.min()) ? ControlKind::integer : ControlKind::choice;
}

// Looks the pointer up by binary search in a table of (object, list index) pairs sorted by
// address. The table is kept in the menu state and rebuilt only when the size of the parameter
// list differs from the size it was built for.
std::optional<std::size_t> control_index(EditorState& st, const ctclap::Param* p) {
  ControlMenuState& m = st.control_menu;
  if (m.indexed_list_size != st.param_list.size()) {
    m.control_index.clear();
    m.control_index.reserve(st.param_list.size());
    for (std::size_t i = 0; i < st.param_list.size(); ++i)
      m.control_index.emplace_back(static_cast<const void*>(st.param_list[i].second), i);
    // The first entry of an object wins.
    std::stable_sort(m.control_index.begin(), m.control_index.end(),
                     [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); });
    m.indexed_list_size = st.param_list.size();
  }
  const void* key = static_cast<const void*>(p);
  // lower_bound lands on the first of several equal addresses. Because the sort is stable, that is
  // the entry with the lowest list index.
  const auto it = std::lower_bound(m.control_index.begin(), m.control_index.end(), key,
                                   [](const auto& e, const void* k) { return std::less<>{}(e.first, k); });
  // A null parameter has no index even if the list holds a null entry.
  if (p == nullptr || it == m.control_index.end() || it->first != key) return std::nullopt;
  return it->second;
}

// Scans the list directly instead of using the sorted table, since building that table needs a
// mutable state. The null test on q protects the kind() call when both p and the entry are null.
std::optional<std::size_t> integer_control_index(const EditorState& st, const ctclap::Param* p) {
  for (std::size_t i = 0; i < st.param_list.size(); ++i) {
    const ctclap::Param* q = st.param_list[i].second;
    if (q == p && q != nullptr && q->kind() == ctclap::ParamKind::Int) return i;
  }
  return std::nullopt;
}

// ---- routes -----------------------------------------------------------------------------------

std::span<const ModRoute> stored_routes(EditorState& st) {
  // The cache pairs the text last seen with the routes parsed from it. An unchanged text costs one
  // string comparison, and pointers into the routes stay valid until a different text, or a failed
  // visit, replaces them.
  RouteCache& c = st.control_menu.route_cache;
  const FieldCell* cell = st.field("mod-cfg");
  bool same = false;
  const bool visited = cell != nullptr && cell->visit([&](const std::string& text) {
    // An unreadable text is kept too, so it is not read again every frame.
    same = c.read && text == c.text;
    if (same) return;
    c.read = true;
    c.text = text;
    auto cfg = ct::records::read_json<ModConfig>(text);
    if (cfg) {
      c.routes = std::move(cfg->routes);
    } else {
      c.routes.clear();
    }
  });
  if (!visited) {
    // Poisoned or missing: no routes, and the next readable text is read afresh.
    c.read = false;
    // The text must go together with the routes; c.read alone already forces the next readable
    // text to be parsed, even an empty one.
    c.text.clear();
    c.routes.clear();
  }
  return {c.routes.data(), c.routes.size()};
}

ControlRoutes control_routes(EditorState& st, std::string_view id) {
  ControlRoutes out;
  for (const ModRoute& r : stored_routes(st)) {
    if (r.target != id) continue;
    // The limit is tested before the write, so a 65th matching route is left out instead of
    // overrunning the array.
    if (out.count == ControlRoutes::kMost) break;
    out.items[out.count++] = &r;
  }
  return out;
}

std::vector<std::pair<std::uint8_t, float>> routes_of_target(EditorState& st, std::string_view id) {
  std::vector<std::pair<std::uint8_t, float>> out;
  for (const ModRoute& r : stored_routes(st))
    if (r.target == id) out.emplace_back(r.src, r.depth);
  return out;
}

std::optional<std::string> routes_summary(EditorState& st, std::string_view id) {
  const auto routes = stored_routes(st);
  std::string out;
  bool any = false;
  for (const ModRoute& r : routes) {
    if (r.target != id) continue;
    if (any) out += ", ";
    any = true;
    out += modulation::mod_amount_text(r.src, r.depth);
    // The curve mark belongs to the pair of target and source, not to one route: if two routes
    // share both and either has a curve, both are marked.
    const bool curve = std::any_of(routes.begin(), routes.end(), [&](const ModRoute& o) {
      return o.target == id && o.src == r.src && !o.curve.empty();
    });
    if (curve) out += " (curve)";
  }
  if (!any) return std::nullopt;
  return out;
}

std::optional<std::uint8_t> selected_source(std::span<const ModRoute* const> routes,
                                            std::optional<std::uint8_t> remembered) {
  if (routes.empty()) return std::nullopt;
  if (remembered && std::any_of(routes.begin(), routes.end(), [&](const ModRoute* r) { return r->src == *remembered; }))
    return remembered;
  // add_route appends, so the last route is the one added most recently.
  return routes.back()->src;
}

std::optional<std::uint8_t> next_source(std::span<const ModRoute* const> routes, std::uint8_t selected) {
  if (routes.empty()) return std::nullopt;
  const auto it = std::find_if(routes.begin(), routes.end(), [&](const ModRoute* r) { return r->src == selected; });
  // A source that no route uses any more and the last route both lead to the first. With sources
  // 0, 4, 9, a selected 4 gives 9, and a selected 9 or 7 gives 0.
  if (it == routes.end() || std::next(it) == routes.end()) return routes.front()->src;
  return (*std::next(it))->src;
}

std::optional<std::uint8_t> remembered_source(const EditorState& st, std::string_view id) {
  const auto& m = st.control_menu.last_mod_source;
  const auto it = m.find(id);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

// ---- the ring ---------------------------------------------------------------------------------

std::pair<float, float> route_span_range(const ModRoute& r) {
  // Only sources inside the table may be passed to route_range here; a depth of -0.4 from a source
  // past it gives the range -0.4 to 0.
  if (r.src < modulation::kModSourceCount) return modulation::route_range(r);
  // Past the table: unipolar, whatever the curve.
  return {std::min(r.depth, 0.0f), std::max(r.depth, 0.0f)};
}

std::optional<std::pair<float, float>> route_arc(float base, std::pair<float, float> range) {
  // Both ends are clamped after the base is added, so the arc shows only travel that can be
  // reached: base 0.9 with a range of -0.25 to 0.25 gives 0.65 to 1.0. At base 1.0 a purely
  // positive range collapses to nothing.
  const float a = std::clamp(base + range.second, 0.0f, 1.0f);
  const float b = std::clamp(base + range.first, 0.0f, 1.0f);
  // The negated comparison also rejects a NaN, which would pass a plain "less than" test and reach
  // the drawing.
  if (!(a - b > 0.002f)) return std::nullopt;
  return std::pair{b, a};
}

ModRing ring_of(float base, std::span<const ModRoute* const> routes, float radius, float s) {
  static constexpr std::array<float, 3> kOut = {12.0f, 15.5f, 19.0f};
  ModRing out;
  if (routes.empty()) return out;
  // The dot takes the first route's source even when that route is too short to get an arc.
  out.dot_source = routes.front()->src;
  for (std::size_t k = 0; k < std::min<std::size_t>(routes.size(), 3); ++k) {
    const auto span = route_arc(base, route_span_range(*routes[k]));
    if (!span) continue;
    // The radius follows the route's position k, not the number of arcs so far. If the first route
    // has no arc, the second still sits at 15.5 * s outside the knob, so rings do not jump as the
    // base value moves.
    out.arcs[out.count++] = {span->first, span->second, radius + kOut[k] * s, routes[k]->src};
  }
  return out;
}

std::size_t ring_arc_points(float a0, float a1, float radius) {
  // One point for every three units of arc length: a sweep of 4.712 at radius 30 is about 141 long
  // and gets 47 points. Short arcs and NaN get the two points a line needs, and 4096 is the
  // ceiling.
  const float n = std::fabs(a1 - a0) * radius / 3.0f;
  if (!(n > 2.0f)) return 2;
  return static_cast<std::size_t>(std::min(n, 4096.0f));
}

float dragged_depth(float depth, float dx, float dy, bool fine) {
  const float step = fine ? 0.0015f : 0.006f;
  // Screen y grows downwards, so dy is subtracted. A drag of 10 right and 5 up adds 15 * 0.006 =
  // 0.09, or a quarter of that in fine mode.
  const float d = depth + step * (dx - dy);
  // std::clamp lets a NaN through, so the old depth is kept instead.
  if (std::isnan(d)) return depth;
  return std::clamp(d, -1.0f, 1.0f);
}

// ---- edits of the stored setup ----------------------------------------------------------------

bool edit_stored_setup_fn(EditorState& st, void (*change)(ModConfig&, void*), void* ctx) {
  FieldCell* cell = st.field("mod-cfg");
  // Tested here to skip the edit early and again inside it, because the cell may become poisoned
  // between this test and the start of the edit.
  if (cell == nullptr || cell->poisoned()) return false;
  bool changed = false;
  cell->edit([&](std::string& text) {
    if (cell->poisoned()) return;
    auto before = ct::records::read_json<ModConfig>(text);
    // A text that cannot be parsed is left as it is; writing a fresh setup over it would lose the
    // user's data.
    if (!before) return;
    ModConfig after = modulation::clone_mod_cfg(*before);
    change(after, ctx);
    // Comparing the parsed setups, not the texts, means a change without effect neither reformats
    // the stored text nor moves the counter.
    if (modulation::mod_cfg_eq(after, *before)) return;
    text = ct::records::to_compact(after);
    changed = true;
  });
  // Moved after the edit has returned, so a reader that notices the new count finds the new text
  // in the cell.
  if (changed && st.shared) st.shared->mod_change_counter.fetch_add(1, std::memory_order_acq_rel);
  return changed;
}

bool add_route(std::vector<ModRoute>& routes, std::string_view target, std::uint8_t source) {
  // The limit of 64 counts the routes of all controls together, not those of this target.
  if (source >= modulation::kModSourceCount || routes.size() >= 64) return false;
  if (std::any_of(routes.begin(), routes.end(),
                  [&](const ModRoute& r) { return r.target == target && r.src == source; }))
    return false;
  ModRoute r;
  r.target = std::string(target);
  r.src = source;
  r.depth = 0.25f;
  routes.push_back(std::move(r));
  return true;
}

bool set_route_depth(EditorState& st, std::string_view id, std::uint8_t source, float depth) {
  // Checked before the edit because std::clamp would hand a NaN on to the stored setup.
  if (!std::isfinite(depth)) return false;
  return edit_stored_setup(st, [&](ModConfig& c) {
    const auto it = std::find_if(c.routes.begin(), c.routes.end(),
                                 [&](const ModRoute& r) { return r.target == id && r.src == source; });
    // When no route matches, the setup stays equal and the caller gets false.
    if (it != c.routes.end()) it->depth = std::clamp(depth, -1.0f, 1.0f);
  });
}

bool remove_control_routes(EditorState& st, std::string_view id) {
  return edit_stored_setup(
      st, [&](ModConfig& c) { std::erase_if(c.routes, [&](const ModRoute& r) { return r.target == id; }); });
}

SourceToggle toggle_source(EditorState& st, std::string_view id, std::uint8_t source) {
  SourceToggle out;
  const bool changed = edit_stored_setup(st, [&](ModConfig& c) {
    // Removal is tried first and takes duplicates with it; a route is added only if nothing was
    // removed. With 64 routes stored add_route refuses, so neither flag is set.
    const auto n = std::erase_if(c.routes, [&](const ModRoute& r) { return r.target == id && r.src == source; });
    if (n > 0) {
      out.removed = true;
    } else {
      out.added = add_route(c.routes, id, source);
    }
  });
  // The flags are reported only for a change that was really stored.
  if (!changed) return {};
  return out;
}

// ---- pages ------------------------------------------------------------------------------------

std::uint8_t source_page_of(std::uint8_t s) {
  // The result indexes kSourcePages. Sources not named in these tests, the macros and numbers past
  // the table among them, fall to page 0.
  if ((s >= 24 && s <= 27) || s == 19 || (s >= 32 && s <= 38) || s == 20 || s == 21 || s == 39 || s == 40) return 1;
  if (s >= 41 && s <= 48) return 2;
  if (s >= 49 && s <= 52) return 3;
  return 0;
}

bool is_macro_source(std::uint8_t s) { return (s >= 9 && s <= 12) || (s >= 28 && s <= 31); }

void open_mod_source(EditorState& st, std::uint8_t source) {
  if (is_macro_source(source)) {
    open_page(st, Page::macros, kEveryPage);
  } else {
    open_page(st, Page::modulation, kEveryPage);
    st.control_menu.mod_tab = 0;
    st.control_menu.mod_source_page = source_page_of(source);
  }
  post_notice(st, fmt::format("{} settings are open.", long_name(source)));
}

void open_graph_editor(EditorState& st, const GraphTarget& target) {
  open_page(st, Page::modulation, kGraphEditorCloses);
  ControlMenuState& m = st.control_menu;
  m.mod_tab = 3;
  // A selected point has meaning only within its own graph, so it is dropped when the target
  // differs. This must be compared before graph_target is overwritten; reopening the same graph
  // keeps the selection.
  if (!(target == m.graph_target)) m.selected_point.reset();
  m.graph_target = target;
}

void reopen_graph_editor(EditorState& st) {
  // Copied because open_graph_editor takes a reference and assigns to this same field.
  const GraphTarget t = st.control_menu.graph_target;
  open_graph_editor(st, t);
}

void queue_graph_target(EditorState& st, GraphTarget target) {
  st.control_menu.pending_graph_target = std::move(target);
}

bool consume_graph_target(EditorState& st) {
  auto& pending = st.control_menu.pending_graph_target;
  if (!pending) return false;
  const GraphTarget t = std::move(*pending);
  // Cleared before the editor opens, so the request is served once and a target queued during the
  // opening would not be wiped.
  pending.reset();
  open_graph_editor(st, t);
  return true;
}

// ---- MIDI -------------------------------------------------------------------------------------

std::string slot_label(std::size_t slot) {
  if (slot < 128) return fmt::format("CC {}", slot);
  // Slots 0 to 127 are controllers and the next 128 are notes: slot 189 is note 61, "Note C#4".
  // The modulo keeps larger numbers within the note range.
  return "Note " + note_label((slot - 128) % 128);
}

std::string short_slot_label(std::size_t slot) {
  if (slot < 128) return fmt::format("CC{}", slot);
  return "N " + note_label((slot - 128) % 128);
}

std::optional<std::size_t> mapped_slot(const EditorState& st, std::size_t control) {
  // The range check comes before the cast because a huge index could turn into -1, the mark of a
  // free slot, and match the first unlinked one.
  if (!st.shared || control > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  const auto want = static_cast<std::int32_t>(control);
  const auto& t = st.shared->midi.target;
  for (std::size_t s = 0; s < t.size(); ++s)
    if (t[s].load(std::memory_order_relaxed) == want) return s;
  return std::nullopt;
}

std::int32_t learn_target(const EditorState& st) {
  return st.shared ? st.shared->midi.learn_target.load(std::memory_order_relaxed) : -1;
}

void set_learn_target(EditorState& st, std::int32_t target) {
  if (st.shared) st.shared->midi.learn_target.store(target, std::memory_order_relaxed);
}

bool unlink_midi_for_control(EditorState& st, std::size_t control) {
  const auto slot = mapped_slot(st, control);
  if (!slot) return false;
  // A found slot implies that st.shared exists, so it is not tested again. The link is cleared
  // before the counter moves with release order, so a reader acquiring the new count sees the slot
  // free. Further slots linked to the same control stay linked.
  st.shared->midi.target[*slot].store(-1, std::memory_order_relaxed);
  st.shared->midi.change_counter.fetch_add(1, std::memory_order_acq_rel);
  post_notice(st, fmt::format("MIDI {} unlinked.", slot_label(*slot)));
  return true;
}

void post_notice(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

// ---- the menu ---------------------------------------------------------------------------------

bool is_modulatable(ControlKind kind, std::string_view id) {
  switch (kind) {
    case ControlKind::floating:
    case ControlKind::integer:
      return true;
    case ControlKind::boolean:
      return core::is_modulatable_key(id);
    case ControlKind::choice:
      return false;
  }
  // Reached only by a value outside the enumerators.
  return false;
}

std::array<MenuItem, kMenuRows> menu_rows(const MenuFacts& f) {
  // Positions are fixed: a row that does not apply is disabled, never left out, so row numbers
  // keep their meaning. The eight rows and two separators must agree with the height worked out in
  // menu_placement.
  std::array<MenuItem, kMenuRows> rows;
  rows[0] = {f.modulatable ? "Modulate with  >" : "Modulate with (not this control)", f.modulatable,
             f.kind == ControlKind::integer ? "Pick a source that switches this control for you: it jumps from choice "
                                              "to choice (creative, can sound glitchy)"
                                            : "Pick a source that moves this knob for you: LFOs, your voice, the "
                                              "beat, MIDI...",
             false};
  rows[1] = {"Modulation settings...", true,
             "Open the MOD panel: shapes and rates of the LFOs, follower settings and every routing", false};
  rows[2] = {"Edit modulation graph...", f.routes > 0,
             "Shape how the source moves this knob (response curve), or draw the LFO / step pattern", false};
  rows[3] = {f.routes <= 1 ? std::string("Remove modulation") : fmt::format("Remove modulation ({})", f.routes),
             f.routes > 0, "Take every source off this knob", false};
  rows[4] = {"-", false, "", true};
  rows[5] = {f.armed ? "Cancel MIDI Learn" : "MIDI Learn", true,
             "Then move a knob or fader, or press a pad / key / button, on your MIDI controller (it must reach CT "
             "KAVO: in your DAW, send the controller's MIDI to CT KAVO's track)",
             false};
  rows[6] = {f.slot ? fmt::format("Clear MIDI ({})", slot_label(*f.slot)) : std::string("Clear MIDI"),
             f.slot.has_value(), "Unlink the MIDI control that moves this one", false};
  rows[7] = {"-", false, "", true};
  rows[8] = {"Reset to default", true, "Put the knob back to its default value (same as double-click)", false};
  rows[9] = {"Reset all", true, "Default value, no modulation and no MIDI link: this knob starts clean", false};
  return rows;
}

MenuPlacement menu_placement(float pos_x, float pos_y, const StoredRect& screen) {
  // std::min / std::max keep the first value when the bound is not a number.
  const auto at_most = [](float v, float bound) { return bound < v ? bound : v; };
  const auto at_least = [](float v, float bound) { return bound > v ? bound : v; };
  // Comes to 8 * 24 + 2 * 9 + 36 = 246.
  const float height = 8.0f * kMenuRowHeight + 2.0f * kMenuSeparatorHeight + 30.0f + 6.0f;
  const float left = at_most(pos_x + 4.0f, screen.max_x - kMenuWidth - 8.0f);
  // The lower limit is applied first and the upper edge last, so on a screen too short for the
  // menu its top stays visible. With a screen from 0 to 720 and a click at y 600, the top is
  // min(604, 466) = 466.
  const float top = at_least(at_most(pos_y + 4.0f, screen.max_y - height - 8.0f), screen.min_y + 4.0f);
  MenuPlacement out;
  out.main = {left, top, left + kMenuWidth, top + height};
  // The panel is 528 wide and goes 4 to the right of the 222-wide menu if it fits there, otherwise
  // 4 to its left. With the screen ending at 1280, a menu at 400 puts it at 626 and a menu at 800
  // puts it at 268.
  float mw_left = left + 756.0f < screen.max_x ? left + 226.0f : left - 532.0f;
  // When the screen is narrower than the panel, the left margin wins over the right one.
  mw_left = at_most(at_least(mw_left, screen.min_x + 4.0f), at_least(screen.max_x - 532.0f, screen.min_x + 4.0f));
  const float mw_top = at_least(at_most(top, screen.max_y - 520.0f), screen.min_y + 4.0f);
  out.modulate_with = {mw_left, mw_top, mw_left + 528.0f, mw_top + 514.0f};
  return out;
}

// The groups hold spans into these arrays, which therefore have to be static. Together they list
// each source from 0 to 52 exactly once. A declared size larger than its list would be filled up
// with zeros and show source 0 again.
const std::array<SourceGroup, 7>& modulate_with_groups() {
  static constexpr std::array<std::uint8_t, 16> kLfos = {0, 1, 2, 3, 24, 25, 26, 27, 41, 42, 43, 44, 45, 46, 47, 48};
  static constexpr std::array<std::uint8_t, 4> kVoice = {4, 5, 6, 7};
  static constexpr std::array<std::uint8_t, 9> kSteps = {8, 20, 21, 39, 40, 49, 50, 51, 52};
  static constexpr std::array<std::uint8_t, 2> kArp = {22, 23};
  static constexpr std::array<std::uint8_t, 8> kMacros = {9, 10, 11, 12, 28, 29, 30, 31};
  static constexpr std::array<std::uint8_t, 2> kMorph = {13, 14};
  static constexpr std::array<std::uint8_t, 12> kMidi = {15, 16, 17, 18, 19, 32, 33, 34, 35, 36, 37, 38};
  static const std::array<SourceGroup, 7> groups = {{
      {kLfos, 0, false},
      {kVoice, 1, false},
      {kSteps, 1, true},
      {kArp, 1, true},
      {kMacros, 2, false},
      {kMorph, 2, true},
      {kMidi, 2, true},
  }};
  return groups;
}

bool menu_closes(const MenuCloseInput& in) {
  if (in.reported || in.escape) return true;
  // A press outside counts only from the second frame after opening, so the click that opened the
  // menu cannot close it: opened in frame 100, it ignores a press in 101 and closes on one in 102.
  return in.pressed && !in.over_rows && in.frame > in.opened_frame + 1;
}

// ---- the value picker -------------------------------------------------------------------------

std::size_t picker_step_back(std::size_t index, std::size_t n) {
  // An empty list is treated as one entry, which keeps count - 1 from wrapping. Steps stop at the
  // first entry, and an index past the end goes to the last: with five entries, 7 gives 4.
  const std::size_t count = std::max<std::size_t>(n, 1);
  if (index >= count) return count - 1;
  return index == 0 ? 0 : index - 1;
}

std::size_t picker_step_forward(std::size_t index, std::size_t n) {
  const std::size_t count = std::max<std::size_t>(n, 1);
  // Stepping forward from an index past the end starts again at the first entry, while a step from
  // the last valid entry stays there.
  if (index >= count) return 0;
  return std::min(index + 1, count - 1);
}

int picker_wheel_step(float wheel) {
  // Amounts up to and including 0.5 either way are ignored, and a larger one moves a single step
  // however big it is.
  if (wheel > 0.5f) return 1;
  if (wheel < -0.5f) return -1;
  return 0;
}

}  // namespace kavo::editor
