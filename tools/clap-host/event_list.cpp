#include "tools/clap-host/event_list.h"

#include <cstring>

namespace clihost {

namespace {

// Larger events are refused, so a misbehaving plug-in cannot make us allocate without bound.
constexpr uint32_t kMaxEventBytes = 1u << 16;

}  // namespace

EventList::EventList() {
  in_.ctx = this;
  in_.size = &EventList::in_size;
  in_.get = &EventList::in_get;
  out_.ctx = this;
  out_.try_push = &EventList::out_push;
  storage_.reserve(4096);
  offsets_.reserve(256);
}

void EventList::clear() {
  storage_.clear();
  offsets_.clear();
}

bool EventList::append(const clap_event_header_t* event) {
  if (!event || event->size < sizeof(clap_event_header_t) || event->size > kMaxEventBytes) return false;
  const std::size_t words = (event->size + 7) / 8;
  const std::size_t at = storage_.size();
  storage_.resize(at + words, 0);
  std::memcpy(storage_.data() + at, event, event->size);
  offsets_.push_back(at);
  return true;
}

void EventList::push(const clap_event_header_t* event) {
  if (!append(event)) return;
  // Keep time order; events with equal times keep their arrival order.
  const std::size_t at = offsets_.back();
  offsets_.pop_back();
  auto pos = offsets_.end();
  const uint32_t time = event->time;
  while (pos != offsets_.begin() &&
         reinterpret_cast<const clap_event_header_t*>(storage_.data() + *(pos - 1))->time > time)
    --pos;
  offsets_.insert(pos, at);
}

void EventList::param_value(uint32_t time, clap_id id, double value, void* cookie) {
  clap_event_param_value_t ev{};
  ev.header.size = sizeof(ev);
  ev.header.time = time;
  ev.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
  ev.header.type = CLAP_EVENT_PARAM_VALUE;
  ev.header.flags = 0;
  ev.param_id = id;
  ev.cookie = cookie;
  ev.note_id = -1;
  ev.port_index = -1;
  ev.channel = -1;
  ev.key = -1;
  ev.value = value;
  push(&ev.header);
}

void EventList::note(uint16_t type, uint32_t time, int16_t key, double velocity, int16_t port, int16_t channel) {
  clap_event_note_t ev{};
  ev.header.size = sizeof(ev);
  ev.header.time = time;
  ev.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
  ev.header.type = type;
  ev.note_id = -1;
  ev.port_index = port;
  ev.channel = channel;
  ev.key = key;
  ev.velocity = velocity;
  push(&ev.header);
}

void EventList::midi(uint32_t time, uint16_t port, uint8_t status, uint8_t data1, uint8_t data2) {
  clap_event_midi_t ev{};
  ev.header.size = sizeof(ev);
  ev.header.time = time;
  ev.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
  ev.header.type = CLAP_EVENT_MIDI;
  ev.port_index = port;
  ev.data[0] = status;
  ev.data[1] = data1;
  ev.data[2] = data2;
  push(&ev.header);
}

const clap_event_header_t* EventList::at(uint32_t index) const {
  if (index >= offsets_.size()) return nullptr;
  return reinterpret_cast<const clap_event_header_t*>(storage_.data() + offsets_[index]);
}

uint32_t CLAP_ABI EventList::in_size(const clap_input_events_t* list) {
  return list && list->ctx ? static_cast<const EventList*>(list->ctx)->size() : 0;
}

const clap_event_header_t* CLAP_ABI EventList::in_get(const clap_input_events_t* list, uint32_t index) {
  return list && list->ctx ? static_cast<const EventList*>(list->ctx)->at(index) : nullptr;
}

bool CLAP_ABI EventList::out_push(const clap_output_events_t* list, const clap_event_header_t* event) {
  if (!list || !list->ctx || !event) return false;
  auto* self = static_cast<EventList*>(list->ctx);
  // Output events arrive from the audio thread; the reserve above keeps ordinary blocks
  // from allocating, and a flood simply grows the list (this is a test host). They stay
  // in the order pushed, so a plug-in that pushes out of time order can be caught.
  return self->append(event);
}

}  // namespace clihost
