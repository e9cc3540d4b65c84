/*
 * Collects the notes and controller changes of a block in a fixed array and hands them over in
 * time order. Adding only notes whether the order was broken; the sort runs when an event is read
 * or the queue is flushed, and does nothing if the times already rise.
 */
#include "kavo/core/output_events.h"

#include "kavo/core/midi_table.h"

#include <algorithm>
#include <cmath>

namespace kavo::core {

bool OutputEvents::note(bool on, int channel, int key, std::uint32_t time, double velocity) {
  if (count_ >= kCapacity) return false;
  Slot& s = slots_[count_];
  s.note = clap_event_note_t{};
  s.note.header = {sizeof(clap_event_note_t), time, CLAP_CORE_EVENT_SPACE_ID,
                   static_cast<std::uint16_t>(on ? CLAP_EVENT_NOTE_ON : CLAP_EVENT_NOTE_OFF), 0};
  s.note.note_id = -1;
  s.note.port_index = 0;
  s.note.channel = static_cast<std::int16_t>(std::clamp(channel, 0, 15));
  s.note.key = static_cast<std::int16_t>(std::clamp(key, 0, 127));
  s.note.velocity = std::isfinite(velocity) ? std::clamp(velocity, 0.0, 1.0) : 0.0;
  // Comparing with the last slot is enough: while the flag is still true, that slot holds the
  // latest time. The header can be read for either kind of event because both structs begin with
  // it.
  if (count_ > 0 && slots_[count_ - 1].header.time > time) sorted_ = false;
  ++count_;
  return true;
}

bool OutputEvents::controller(int channel, int number, std::uint32_t time, float value) {
  if (count_ >= kCapacity) return false;
  Slot& s = slots_[count_];
  s.midi = clap_event_midi_t{};
  s.midi.header = {sizeof(clap_event_midi_t), time, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_MIDI, 0};
  s.midi.port_index = 0;
  s.midi.data[0] = static_cast<std::uint8_t>(0xB0 | std::clamp(channel, 0, 15));
  s.midi.data[1] = static_cast<std::uint8_t>(std::clamp(number, 0, 127));
  s.midi.data[2] = to_7bit(value);
  if (count_ > 0 && slots_[count_ - 1].header.time > time) sorted_ = false;
  ++count_;
  return true;
}

void OutputEvents::sort() {
  if (sorted_) return;
  // Insertion sort: stable, in place, and the queue is short.
  for (std::size_t i = 1; i < count_; ++i) {
    const Slot moving = slots_[i];
    std::size_t j = i;
    // The strict comparison keeps equal times in the order added: times 1, 0, 0 become the second,
    // the third, then the first.
    while (j > 0 && slots_[j - 1].header.time > moving.header.time) {
      slots_[j] = slots_[j - 1];
      --j;
    }
    slots_[j] = moving;
  }
  sorted_ = true;
}

const clap_event_header_t* OutputEvents::at(std::size_t i) {
  if (i >= count_) return nullptr;
  sort();
  return &slots_[i].header;
}

void OutputEvents::flush(const ctclap::ProcessBlock& block) {
  sort();
  const std::uint32_t last = block.frames > 0 ? block.frames - 1 : 0;
  for (std::size_t i = 0; i < count_; ++i) {
    Slot s = slots_[i];
    // Holding times to the last sample after sorting cannot disturb the order, since it never puts
    // a later event before an earlier one.
    s.header.time = std::min(s.header.time, last);
    block.send(&s.header);
  }
  count_ = 0;
  sorted_ = true;
}

}  // namespace kavo::core
