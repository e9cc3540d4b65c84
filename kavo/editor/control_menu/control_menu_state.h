// What the right-click control menu, the modulation ring and the MIDI learn marks keep between
// frames, in one record of the editor state. No GUI toolkit here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/editor/rect.h"
#include "kavo/modulation/mod_config.h"

namespace kavo::editor {

// What the graph editor edits: an LFO (0..15), a step sequencer (0..7) or the curve of the
// route from `source` to the parameter `target`.
struct GraphTarget {
  enum class Kind : std::uint8_t { lfo, seq, curve };
  Kind kind = Kind::lfo;
  std::uint8_t index = 0;  // LFO or sequencer number; the source index of a curve
  std::string target;      // a curve's parameter identifier

  static GraphTarget lfo(std::uint8_t k) { return {Kind::lfo, k, {}}; }
  static GraphTarget seq(std::uint8_t k) { return {Kind::seq, k, {}}; }
  static GraphTarget curve(std::string id, std::uint8_t source) { return {Kind::curve, source, std::move(id)}; }
  bool operator==(const GraphTarget& o) const {
    return kind == o.kind && index == o.index && (kind != Kind::curve || target == o.target);
  }
};

// The control menu waiting to be drawn. `state`: 0 open, 1 open with MODULATE WITH, 2 closed.
struct PendingMenu {
  std::uint64_t control = 0;
  float pos_x = 0.0f;
  float pos_y = 0.0f;
  std::uint64_t opened_frame = 0;
  std::uint8_t state = 2;
};

// A control drawn this frame that MIDI MAP mode can outline: its visible rectangle and control
// index.
struct MapTarget {
  StoredRect rect;
  std::int64_t target = 0;
};

inline constexpr std::size_t kMostMapControls = 512;

// The routes of the stored setup as last read, kept with the text they were read from so a
// frame re-reads them only when the setup changed.
struct RouteCache {
  std::string text;
  std::vector<modulation::ModRoute> routes;
  bool read = false;
};

struct ControlMenuState {
  PendingMenu pending_menu;
  // The source the ring's handle edits, by parameter identifier.
  std::map<std::string, std::uint8_t, std::less<>> last_mod_source;
  GraphTarget graph_target;
  std::optional<GraphTarget> pending_graph_target;
  std::optional<std::size_t> selected_point;
  // The MODULATION panel's tab (3 = GRAPH EDITOR) and its SOURCES page (0..3).
  std::uint8_t mod_tab = 0;
  std::uint8_t mod_source_page = 0;
  // Emptied by the frame at its start.
  std::vector<MapTarget> map_targets;

  RouteCache route_cache;
  // Parameter object to control index, sorted by address; rebuilt when the list's size changes.
  std::vector<std::pair<const void*, std::size_t>> control_index;
  std::size_t indexed_list_size = static_cast<std::size_t>(-1);
};

}  // namespace kavo::editor
