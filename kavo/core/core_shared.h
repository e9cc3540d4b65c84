// The surface the plug-in core shares with its editor: the record both sides read and
// write while the editor is open. The editor includes this and never the core itself, so a
// change to the block step recompiles no editor file.
#pragma once

#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/instance_registry.h"
#include "kavo/core/midi_table.h"
#include "kavo/core/publication.h"
#include "kavo/core/scenes.h"
#include "kavo/core/snapshot.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace kavo::core {

// What the core shares with the editor besides the analysis record: the MIDI live table,
// the tempo-sync maps and chain order the settings snapshot reads, the copy histories and
// the flags the editor pages show. Lock-free; one writer per field.
struct CoreShared {
  std::shared_ptr<analysis::SharedAnalysis> analysis;
  analysis::CopyHistories copy_histories;
  settings::SettingsShared settings;
  MidiLiveTable midi;
  std::atomic<std::uint8_t> offline{0};
  std::atomic<std::uint8_t> capture_request{0};
  std::atomic<std::uint8_t> cpu_probe{0};
  std::atomic<std::uint8_t> safe{0};
  std::atomic<std::uint32_t> mod_change_counter{0};
  // A scene the editor asks for: n asks for scene n - 1, 0 for none. The audio side takes
  // it with an exchange against 0.
  std::atomic<std::uint32_t> scene_switch{0};
  // The scene bar's glide hand-over and the morph pad's moving dot.
  ScenesShared scenes;
  // Written by the editor. The solo mask has one bit per section code (HARMONY on bit 11),
  // 0 = no solo, never saved; the heartbeat grows by one per editor frame, so the process
  // step can end a solo the editor no longer draws; the open flag is 1 while frames run;
  // the held-bypass byte has one bit per band held bypassed.
  std::atomic<std::uint64_t> solo_mask{0};
  std::atomic<std::uint64_t> editor_heartbeat{0};
  std::atomic<std::uint8_t> editor_open{0};
  std::atomic<std::uint8_t> held_bypass{0};
  // The tempo of the last block as the host gave it (120 when it gave none), for the editor's
  // synced time knobs.
  std::atomic<float> host_tempo{120.0f};
  // What the process step publishes around the engine call, and the editor's requests.
  Published published;
};
std::shared_ptr<CoreShared> new_core_shared();

}  // namespace kavo::core
