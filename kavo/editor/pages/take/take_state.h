// What the TAKE strip keeps between frames: the output choice it last saw, its two menus, the
// play it waits to start after a render, the last export and the status words it hands to the
// PITCH EDIT status line. All of it starts afresh when the editor opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kavo::editor {

// The WAV last written since the editor opened and the content hash it was rendered from.
// Shared with the export worker; the mutex is held only to copy or replace.
struct TakeExport {
  std::mutex mutex;
  std::optional<std::filesystem::path> path;
  std::uint64_t hash = 0;
};

// A range of the take in beats that LISTEN asked for while a render had to run first.
struct TakePlayRequest {
  std::uint32_t flag = 0;
  float start = 0.0f;
  float end = 0.0f;
};

struct TakeStripState {
  // None until the first frame, so a preview still playing when the editor opens goes on.
  std::optional<std::uint64_t> out_seen;
  bool menu_open = false;
  std::uint8_t menu_which = 0;  // 0 the capture menu, 1 the output menu
  bool menu_fresh = false;      // opened by this frame's click
  std::uint8_t play_when_rendered = 0;
  TakePlayRequest play_request;
  std::shared_ptr<TakeExport> take_export = std::make_shared<TakeExport>();
  std::string status;
  // The press that began a drag on DRAG WAV INTO DAW or DRAG MIDI, and whether the press on
  // DRAG MIDI became a drag (its release is then no click).
  std::uint32_t drag_latch = 0;
  bool dragged = false;
};

}  // namespace kavo::editor
