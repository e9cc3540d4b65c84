// The note output of one block. Steps of the block add notes and controller messages in
// the order they decide them, not in time order (a note-on at sample 1 may come before a
// controller message at sample 0), while CLAP wants a block's output events sorted by time.
// The queue keeps them and hands them to the host sorted, events of equal time in the
// order they were added, so a note-off always stays ahead of the note-on replacing it.
#pragma once

#include "clap/plugin_base.h"

#include <clap/events.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace kavo::core {

class OutputEvents {
 public:
  // Two voice events, eight arpeggiator events and sixteen controller messages a block,
  // with room to spare.
  static constexpr std::size_t kCapacity = 64;

  // A CLAP note event (no voice identifier). False when the queue is full.
  bool note(bool on, int channel, int key, std::uint32_t time, double velocity);
  // A MIDI 1.0 controller change, value 0..1 sent as 7 bits.
  bool controller(int channel, int number, std::uint32_t time, float value);

  std::size_t size() const { return count_; }
  // Event i in time order (valid until the next add).
  const clap_event_header_t* at(std::size_t i);
  // Sorts by time (stable, no allocation), sends every event through the block with its
  // time held inside the block, and empties the queue.
  void flush(const ctclap::ProcessBlock& block);
  void clear() { count_ = 0; }

 private:
  union Slot {
    clap_event_header_t header;
    clap_event_note_t note;
    clap_event_midi_t midi;
  };
  void sort();
  std::array<Slot, kCapacity> slots_{};
  std::size_t count_ = 0;
  bool sorted_ = true;
};

}  // namespace kavo::core
