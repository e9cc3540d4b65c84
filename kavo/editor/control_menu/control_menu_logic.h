// The rules behind the right-click control menu, the modulation ring and badges, MIDI learn
// marks and the graph-editor target: colours, route spans, the handle's depth steps, the menu's
// rows and placement, route edits under the setup's write lock and MIDI unlinking. No GUI
// toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "kavo/editor/control_menu/control_menu_state.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"
#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

struct EditorState;

// ---- colours --------------------------------------------------------------------------------

// Each channel moved 35 % of the way to white, truncated; opaque.
Colour lightened(Colour c);
// Macro 0..7 (above 7 counts as 7).
Colour macro_color(std::size_t macro, const Theme& palette);
// The colour of a modulation source; any number past the table takes the MIDI colour.
Colour source_color(std::size_t source, const Theme& palette);

// ---- controls ---------------------------------------------------------------------------------

enum class ControlKind : std::uint8_t { floating, integer, boolean, choice };

// Integers whose values are named are choices.
ControlKind control_kind(const ctclap::Param& p);
// The control index of a parameter object in the editor's list, or none.
std::optional<std::size_t> control_index(EditorState& st, const ctclap::Param* p);
// The first integer entry holding this object.
std::optional<std::size_t> integer_control_index(const EditorState& st, const ctclap::Param* p);

// ---- routes -----------------------------------------------------------------------------------

// The routes of the stored setup, re-read only when its text changed; empty while the cell is
// poisoned or unreadable.
std::span<const modulation::ModRoute> stored_routes(EditorState& st);
// (source, depth) of each route to `id`, in setup order.
std::vector<std::pair<std::uint8_t, float>> routes_of_target(EditorState& st, std::string_view id);
// "LFO 1 ±25% (curve), Env +40%"; none without routes.
std::optional<std::string> routes_summary(EditorState& st, std::string_view id);

// A handful of routes of one control, pointed into the cache (valid until the setup is read
// again); no allocation.
struct ControlRoutes {
  static constexpr std::size_t kMost = 64;
  std::array<const modulation::ModRoute*, kMost> items{};
  std::size_t count = 0;
  std::span<const modulation::ModRoute* const> span() const { return {items.data(), count}; }
};
ControlRoutes control_routes(EditorState& st, std::string_view id);

// The source the handle edits: the remembered one while a route uses it, else the last route's.
std::optional<std::uint8_t> selected_source(std::span<const modulation::ModRoute* const> routes,
                                            std::optional<std::uint8_t> remembered);
// The source of the route after the selected one's, wrapping to the first.
std::optional<std::uint8_t> next_source(std::span<const modulation::ModRoute* const> routes, std::uint8_t selected);
std::optional<std::uint8_t> remembered_source(const EditorState& st, std::string_view id);

// ---- the ring ---------------------------------------------------------------------------------

// The sweep angle of a normalised value: 270 degrees starting at 135 (screen y down).
inline constexpr float kSweepStart = 2.3561945f;
inline constexpr float kSweep = 4.712389f;
inline float sweep_angle(float v) { return v * kSweep + kSweepStart; }

// The route's range as it adds to the parameter; past the table the source counts as unipolar.
std::pair<float, float> route_span_range(const modulation::ModRoute& r);
// The stretch of travel (from, to) a route can reach from `base`, clamped to 0..1; none when
// under 0.002.
std::optional<std::pair<float, float>> route_arc(float base, std::pair<float, float> range);

struct RingArc {
  float from = 0.0f;  // normalised values
  float to = 0.0f;
  float radius = 0.0f;
  std::uint8_t source = 0;
};
struct ModRing {
  std::array<RingArc, 3> arcs{};
  std::size_t count = 0;
  std::uint8_t dot_source = 0;  // the first route's
};
// The arcs of the first three routes around a knob of `radius` at scale `s`.
ModRing ring_of(float base, std::span<const modulation::ModRoute* const> routes, float radius, float s);
// The number of points of an arc's polyline from angle a0 to a1 at `radius`.
std::size_t ring_arc_points(float a0, float a1, float radius);

// The depth after a drag of (dx, dy) points, right and up raising it.
float dragged_depth(float depth, float dx, float dy, bool fine);
inline constexpr float kAltClickDepth = 0.25f;

// ---- edits of the stored setup ----------------------------------------------------------------

// Runs `change` on the setup under its write lock and stores it when it differs, moving the
// change counter once; false (nothing changed) on a poisoned or unreadable cell or no change.
template <class F>
bool edit_stored_setup(EditorState& st, F&& change);
bool edit_stored_setup_fn(EditorState& st, void (*change)(modulation::ModConfig&, void*), void* ctx);

// Appends {target, source, 0.25, no curve} unless that route exists, the list holds 64 routes
// or the source is past the table.
bool add_route(std::vector<modulation::ModRoute>& routes, std::string_view target, std::uint8_t source);
bool set_route_depth(EditorState& st, std::string_view id, std::uint8_t source, float depth);
bool remove_control_routes(EditorState& st, std::string_view id);
// Adds the route, or takes every route of this source off the control when one exists.
// Returns whether a route was added.
struct SourceToggle {
  bool added = false;
  bool removed = false;
};
SourceToggle toggle_source(EditorState& st, std::string_view id, std::uint8_t source);

// ---- pages ------------------------------------------------------------------------------------

inline constexpr std::array<std::string_view, 4> kSourcePages = {
    "PAGE 1: LFO 1-4 + VOICE", "PAGE 2: LFO 5-8 + STEPS + CC", "PAGE 3: LFO 9-16", "PAGE 4: STEPS 5-8"};
std::uint8_t source_page_of(std::uint8_t source);
bool is_macro_source(std::uint8_t source);
// Opens where the source is set up (MACROS, or MODULATION's SOURCES page) and says so.
void open_mod_source(EditorState& st, std::uint8_t source);
// The MODULATION panel on its GRAPH EDITOR tab with `target`.
void open_graph_editor(EditorState& st, const GraphTarget& target);
void reopen_graph_editor(EditorState& st);
// A later queueing in the same frame replaces an earlier one.
void queue_graph_target(EditorState& st, GraphTarget target);
// Opens the queued target, if any; returns whether one was.
bool consume_graph_target(EditorState& st);

// ---- MIDI -------------------------------------------------------------------------------------

std::string slot_label(std::size_t slot);        // "CC 74", "Note C#4"
std::string short_slot_label(std::size_t slot);  // "CC74", "N C#4"
// The lowest slot linked to the control.
std::optional<std::size_t> mapped_slot(const EditorState& st, std::size_t control);
std::int32_t learn_target(const EditorState& st);
void set_learn_target(EditorState& st, std::int32_t target);
// Frees the lowest slot linked to the control and says so; false when none is.
bool unlink_midi_for_control(EditorState& st, std::size_t control);
void post_notice(EditorState& st, std::string text);

// ---- the menu ---------------------------------------------------------------------------------

struct MenuItem {
  std::string label;
  bool enabled = false;
  std::string_view help;
  bool separator = false;
};
inline constexpr std::size_t kMenuRows = 10;

struct MenuFacts {
  ControlKind kind = ControlKind::floating;
  bool modulatable = false;
  std::size_t routes = 0;
  bool armed = false;
  std::optional<std::size_t> slot;
};
std::array<MenuItem, kMenuRows> menu_rows(const MenuFacts& f);
bool is_modulatable(ControlKind kind, std::string_view id);

struct MenuPlacement {
  StoredRect main;
  StoredRect modulate_with;
};
inline constexpr float kMenuWidth = 222.0f;
inline constexpr float kMenuRowHeight = 24.0f;
inline constexpr float kMenuSeparatorHeight = 9.0f;
MenuPlacement menu_placement(float pos_x, float pos_y, const StoredRect& screen);

// The MODULATE WITH panel's groups.
struct SourceGroup {
  std::span<const std::uint8_t> sources;
  std::uint8_t column = 0;  // 0..2
  bool divider = false;     // drawn before the group
};
const std::array<SourceGroup, 7>& modulate_with_groups();

// What closes the menu at the end of a frame.
struct MenuCloseInput {
  bool reported = false;  // a row other than 0, or a source
  bool escape = false;
  bool pressed = false;
  bool over_rows = false;
  std::uint64_t frame = 0;
  std::uint64_t opened_frame = 0;
};
bool menu_closes(const MenuCloseInput& in);

// ---- the value picker -------------------------------------------------------------------------

std::size_t picker_step_back(std::size_t index, std::size_t n);
std::size_t picker_step_forward(std::size_t index, std::size_t n);
// +1, -1 or 0 for the wheel's vertical amount this frame.
int picker_wheel_step(float wheel);
inline float picker_list_width(float field_width) { return field_width > 120.0f ? field_width : 120.0f; }

// ---- implementation of the template ------------------------------------------------------------

template <class F>
bool edit_stored_setup(EditorState& st, F&& change) {
  return edit_stored_setup_fn(
      st, [](modulation::ModConfig& c, void* ctx) { (*static_cast<std::remove_reference_t<F>*>(ctx))(c); },
      static_cast<void*>(&change));
}

}  // namespace kavo::editor
