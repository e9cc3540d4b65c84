// Note and controller input of one block: held and latched notes for the arpeggiator,
// the order keys were pressed in, the values the MIDI modulation sources read, and the
// hand-off of controllers and mapped notes to the MIDI live table.
//
// Every event of a block takes effect at the start of the block, in queue order.
#pragma once

#include "kavo/core/midi_table.h"
#include "kavo/modulation/mod_runtime.h"

#include <clap/events.h>

#include <array>
#include <cstdint>
#include <optional>

namespace kavo::core {

inline constexpr std::size_t kNoteOrderRoom = 16;

// Notes 0..63 in word 0, 64..127 in word 1, bit (note mod 64).
using NoteSet = std::array<std::uint64_t, 2>;
inline bool note_in(const NoteSet& s, int note) {
  return ((s[static_cast<std::size_t>(note) / 64] >> (note % 64)) & 1u) != 0;
}
inline void note_add(NoteSet& s, int note) {
  s[static_cast<std::size_t>(note) / 64] |= std::uint64_t{1} << (note % 64);
}
inline void note_remove(NoteSet& s, int note) {
  s[static_cast<std::size_t>(note) / 64] &= ~(std::uint64_t{1} << (note % 64));
}
inline bool note_set_empty(const NoteSet& s) { return s[0] == 0 && s[1] == 0; }
inline NoteSet single_note(int note) {
  NoteSet s{};
  note_add(s, note);
  return s;
}

struct NoteState {
  NoteSet held{};
  NoteSet latched{};
  std::array<std::uint8_t, kNoteOrderRoom> order{};
  std::uint8_t count = 0;
};

// The MIDI values the modulation sources read; they live in the modulation runtime.
using MidiSourceValues = modulation::MidiSourceValues;

// The input events the plug-in reads; every other kind is dropped on decoding.
enum class InputKind : std::uint8_t { note_on, note_off, channel_pressure, pitch_bend, controller };
struct InputEvent {
  InputKind kind = InputKind::note_on;
  int number = 0;  // note or controller, 0..127
  float value = 0.0f;
};

// A CLAP note or MIDI 1.0 event as an input event; nothing for other kinds and spaces.
std::optional<InputEvent> decode_input_event(const clap_event_header_t* ev);

// What the block's input step works on.
struct InputContext {
  NoteState& notes;
  MidiSourceValues& sources;
  MidiLiveTable& table;
  std::span<const IndexedParam> index;
  PickupTable& pickups;
  const QuickPositions& quick;
  const ctclap::Param* arp_latch = nullptr;       // "arplat"
  const ctclap::Param* instant_layout = nullptr;  // "midiinst"
  ParamChangeHook hook{};
};

void handle_note_on(InputContext& ctx, int note, float velocity);
void handle_note_off(InputContext& ctx, int note);
void handle_input_event(InputContext& ctx, const InputEvent& ev);

}  // namespace kavo::core
