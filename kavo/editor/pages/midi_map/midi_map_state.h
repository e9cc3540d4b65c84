// What MIDI MAP mode, the button learn popup and the stored-map bridge keep between frames.
// No GUI toolkit here.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kavo::editor {

// The open learn popup of a one-shot button.
struct ButtonPopup {
  std::string name;
  float x = 0.0f;
  float y = 0.0f;
  std::uint64_t opened_frame = 0;
  std::uint32_t code = 0;
};

struct MidiMapState {
  // The link counter last written to the stored map; the starting value matches no counter,
  // so the first frame writes the table out.
  std::uint32_t seen_map_changes = 0xFFFFFFFFu;
  // Whether the table has been written out since the open.
  bool first_write_done = false;
  std::optional<std::uint32_t> open_counter;
  // Action code to the label links to that button show and store.
  std::map<std::uint32_t, std::string> action_labels;
  std::optional<ButtonPopup> button_popup;
  std::optional<std::uint8_t> selected_link;
  bool browser_closed = false;
};

}  // namespace kavo::editor
