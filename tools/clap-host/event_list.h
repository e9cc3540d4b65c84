// Event lists for process and flush: the input list the plug-in reads, kept in time order,
// and the output list it pushes to, kept in the order it pushed (CLAP wants that order to
// be by time; the host checks it rather than mend it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/clap-host/clap_ext.h"

namespace clihost {

class EventList {
 public:
  EventList();
  EventList(const EventList&) = delete;
  EventList& operator=(const EventList&) = delete;

  void clear();
  void push(const clap_event_header_t* event);  // copied; kept ordered by time
  void param_value(uint32_t time, clap_id id, double value, void* cookie = nullptr);
  void note(uint16_t type, uint32_t time, int16_t key, double velocity, int16_t port = 0, int16_t channel = 0);
  void midi(uint32_t time, uint16_t port, uint8_t status, uint8_t data1, uint8_t data2);
  uint32_t size() const { return static_cast<uint32_t>(offsets_.size()); }
  const clap_event_header_t* at(uint32_t index) const;

  const clap_input_events_t* input() const { return &in_; }
  const clap_output_events_t* output() const { return &out_; }

 private:
  static uint32_t CLAP_ABI in_size(const clap_input_events_t* list);
  static const clap_event_header_t* CLAP_ABI in_get(const clap_input_events_t* list, uint32_t index);
  static bool CLAP_ABI out_push(const clap_output_events_t* list, const clap_event_header_t* event);
  // Copies the event to the end; false for an event of an impossible size.
  bool append(const clap_event_header_t* event);

  std::vector<std::uint64_t> storage_;  // 8-byte aligned event bytes
  std::vector<std::size_t> offsets_;    // in 8-byte words
  clap_input_events_t in_{};
  clap_output_events_t out_{};
};

}  // namespace clihost
