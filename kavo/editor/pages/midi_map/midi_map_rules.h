// The rules of MIDI MAP mode, the button learn popup, the TRACKING button and the bridge
// that keeps the MIDI links in the stored map, over a plain snapshot of the live table.
// No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kavo/core/midi_table.h"
#include "kavo/editor/pages/midi_map/midi_map_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

struct EditorState;

// The table as one frame sees it.
struct LinkSnapshot {
  std::array<std::int32_t, core::kMidiSlots> target{};
  std::array<float, core::kMidiSlots> min{};
  std::array<float, core::kMidiSlots> max{};
  std::array<std::uint8_t, core::kMidiSlots> kind{};
  std::int32_t learn_target = -1;
  std::uint32_t change_counter = 0;
  std::uint32_t last_event = 0;
  std::uint32_t last_event_counter = 0;
  std::uint8_t takeover = 0;
};
void take_snapshot(const core::MidiLiveTable& t, LinkSnapshot& out);

std::size_t link_count(const LinkSnapshot& s);
// The lowest slot linked to `target`.
std::optional<std::size_t> linked_slot(const LinkSnapshot& s, std::int64_t target);

// The label a button's links show: "<name> (button)", "Button" for a name of blanks.
std::string action_label(std::string_view name);
// What MIDI MAP mode and the browser call a target: the button's label, the parameter's
// display name, or nothing for a target that no longer exists.
std::string target_name(const EditorState& st, std::int64_t target);

// Writes the table to the stored map when a link changed since the last write, and says
// which new link appeared. Does nothing while rebuilt links wait for the audio thread.
void sync_midi_map(EditorState& st);

// ---- the button learn popup ----
inline constexpr float kPopupWidth = 236.0f;
inline constexpr float kPopupHeight = 112.0f;
StoredRect button_popup_rect(float pointer_x, float pointer_y, const StoredRect& screen);
struct PopupRow {
  std::string label;
  bool enabled = false;
  std::string_view help;
};
std::array<PopupRow, 3> button_popup_rows(bool armed, std::optional<std::size_t> slot);
// The popup's row `row` clicked: arms or cancels learn, or clears the link.
void run_popup_row(EditorState& st, std::size_t row, std::uint32_t code, bool armed, std::optional<std::size_t> slot);

// ---- MIDI MAP mode ----
float banner_height(bool connected);
std::string connected_text(std::uint32_t last_event, std::size_t links);
std::string map_mode_hover(std::size_t links);
// The browser's height, and whether its rows scroll.
float browser_height(std::size_t links, bool open);
bool browser_rows_scroll(std::size_t links);
std::string_view kind_label(std::uint8_t kind);
std::string_view kind_long_name(std::uint8_t kind);
std::string takeover_label(std::uint8_t mode);
// A MIN or MAX cell dragged by (dx, dy) points.
float dragged_cell_value(float v, float dx, float dy);

// Unlinks the slot from the overlay: "MIDI CC 74 unlinked from Mix.".
void unlink_slot(EditorState& st, std::size_t slot, std::string_view name);
// Removes the slot's link and options from the browser: "MIDI CC 74 unlinked.".
void remove_link(EditorState& st, std::size_t slot);
// A link's options changed: the next sync writes them.
void note_options_edit(EditorState& st);
// Steps the takeover mode and stores it in "midi-takeover" (the table changes even when the
// field cannot be written).
void step_takeover(EditorState& st);

// ---- the TRACKING button ----
float tracking_delay(bool on, float latency_ms, float tracking_latency_ms);
std::string tracking_label(bool on, float latency_ms, float tracking_latency_ms);
std::string tracking_hover(bool on, float latency_ms, float tracking_latency_ms);

}  // namespace kavo::editor
