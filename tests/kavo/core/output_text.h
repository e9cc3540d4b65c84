// The note output as text for the tests: "on:0/61@1" (note-on, channel 0, key 61, sample 1),
// "off:1/48@0", "cc:21=127@0" (controller 21, 7-bit value 127, sample 0).
#pragma once

#include "kavo/core/output_events.h"
#include "tests/clap/test_host.h"

#include <string>
#include <vector>

namespace kavo::core::testing {

inline std::string describe_event(const clap_event_header_t* h) {
  if (h->type == CLAP_EVENT_MIDI) {
    const auto* m = reinterpret_cast<const clap_event_midi_t*>(h);
    return "cc:" + std::to_string(m->data[1]) + "=" + std::to_string(m->data[2]) + "@" + std::to_string(h->time);
  }
  const auto* n = reinterpret_cast<const clap_event_note_t*>(h);
  return std::string(h->type == CLAP_EVENT_NOTE_ON ? "on:" : "off:") + std::to_string(n->channel) + "/" +
         std::to_string(n->key) + "@" + std::to_string(h->time);
}

// What reaches the host when the queue is flushed through a block of `frames` samples that
// starts `offset` samples into the host's block.
inline std::vector<std::string> sent_through(OutputEvents& q, std::uint32_t frames, std::uint32_t offset = 0) {
  cttest::EventList out;
  clap_process_t proc{};
  proc.frames_count = frames + offset;
  proc.out_events = &out.out;
  ctclap::ProcessBlock block;
  block.frames = frames;
  block.offset = offset;
  block.host_process = &proc;
  q.flush(block);
  std::vector<std::string> seen;
  for (std::size_t i = 0; i < out.slots.size(); ++i) seen.push_back(describe_event(out.at(i)));
  return seen;
}

}  // namespace kavo::core::testing
