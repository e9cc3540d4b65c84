/*
 * Decodes CLAP note and MIDI events into one small event form and applies them to the input state
 * of a block. handle_input_event routes each decoded event by kind. A note-on is offered to the
 * MIDI live table first and reaches the held notes, the latched notes and the pressing order only
 * if the table does not take it; a note-off reads the same table slot to decide whether those sets
 * are touched. Pressure and bend are stored as modulation sources, while controllers are passed on
 * with the table.
 */
#include "kavo/core/note_input.h"

#include <algorithm>
#include <cmath>

namespace kavo::core {

namespace {

float finite_or_zero(double v) { return std::isfinite(v) ? static_cast<float>(v) : 0.0f; }

bool switch_on(const ctclap::Param* p) { return p != nullptr && p->plain() >= 0.5; }

}  // namespace

std::optional<InputEvent> decode_input_event(const clap_event_header_t* ev) {
  // The space is checked before the type, because type numbers have the meanings used below only
  // inside the core space.
  if (ev == nullptr || ev->space_id != CLAP_CORE_EVENT_SPACE_ID) return std::nullopt;
  switch (ev->type) {
    case CLAP_EVENT_NOTE_ON:
    case CLAP_EVENT_NOTE_OFF: {
      // The header's size must cover the whole note struct before the cast, or the key and
      // velocity would be read past the event's end.
      if (ev->size < sizeof(clap_event_note_t)) return std::nullopt;
      const auto* n = reinterpret_cast<const clap_event_note_t*>(ev);
      if (n->key < 0) return std::nullopt;  // a wildcard key names no note
      const int key = std::min<int>(n->key, 127);
      if (ev->type == CLAP_EVENT_NOTE_OFF) return InputEvent{InputKind::note_off, key, 0.0f};
      return InputEvent{InputKind::note_on, key, finite_or_zero(n->velocity)};
    }
    case CLAP_EVENT_MIDI: {
      if (ev->size < sizeof(clap_event_midi_t)) return std::nullopt;
      const auto* m = reinterpret_cast<const clap_event_midi_t*>(ev);
      // The mask drops the channel bits, so a message acts the same on any channel.
      const std::uint8_t status = m->data[0] & 0xF0;
      const int d1 = m->data[1] & 0x7F;
      const int d2 = m->data[2] & 0x7F;
      switch (status) {
        case 0x90:
          // A velocity of 0 still decodes as a note-on here; handle_input_event turns it into a
          // release.
          return InputEvent{InputKind::note_on, d1, static_cast<float>(d2) / 127.0f};
        case 0x80:
          return InputEvent{InputKind::note_off, d1, 0.0f};
        case 0xB0:
          return InputEvent{InputKind::controller, d1, static_cast<float>(d2) / 127.0f};
        case 0xD0:
          return InputEvent{InputKind::channel_pressure, 0, static_cast<float>(d1) / 127.0f};
        case 0xE0: {
          // 14-bit bend with 8192 at the centre, which lands on exactly 0.5.
          const int raw = (d2 << 7) | d1;
          // The halves use different divisors so that both ends are reached: raw 0 gives 0, and
          // raw 16383 gives 0.5 + 8191 / 16382 = 1.
          const float v =
              raw <= 8192 ? static_cast<float>(raw) / 16384.0f : 0.5f + static_cast<float>(raw - 8192) / 16382.0f;
          return InputEvent{InputKind::pitch_bend, 0, v};
        }
        default:
          return std::nullopt;
      }
    }
    default:
      return std::nullopt;
  }
}

void handle_note_on(InputContext& ctx, int note, float velocity) {
  note = std::clamp(note, 0, 127);
  // The word is stored before the counter goes up. The increment has release order, so a reader
  // that loads the new count with acquire also sees this word or a later one.
  ctx.table.last_event.store(note_event_word(note, velocity), std::memory_order_relaxed);
  ctx.table.last_event_counter.fetch_add(1, std::memory_order_acq_rel);
  if (midi_live_event(ctx.table, ctx.index, kNoteSlotBase + static_cast<std::size_t>(note), ctx.hook)) return;

  auto& n = ctx.notes;
  const bool latch = switch_on(ctx.arp_latch);
  if (note_set_empty(n.held)) {
    // A first key starts a new chord. The pressing order starts over too, with latch
    // on or off: after the latch is switched off the order may still hold the old
    // latched chord, which would otherwise go on playing from the order.
    n.count = 0;
    n.held = single_note(note);
    // This drops the chord latched before; with latch on it would otherwise grow with each new
    // chord.
    n.latched = n.held;
  } else {
    note_add(n.held, note);
    // With latch on, released keys stay in the chord while another is held: press 60 and 64,
    // release 60, press 67, and held is {64, 67} but latched is {60, 64, 67}.
    if (latch) {
      note_add(n.latched, note);
    } else {
      n.latched = n.held;
    }
  }
  const auto begin = n.order.begin();
  const auto end = begin + n.count;
  if (n.count < kNoteOrderRoom && std::find(begin, end, static_cast<std::uint8_t>(note)) == end) {
    n.order[n.count++] = static_cast<std::uint8_t>(note);
  }
  ctx.sources.velocity = std::min(velocity, 1.0f);
}

void handle_note_off(InputContext& ctx, int note) {
  note = std::clamp(note, 0, 127);
  const std::int32_t t =
      ctx.table.target[kNoteSlotBase + static_cast<std::size_t>(note)].load(std::memory_order_acquire);
  if (t >= 0) {
    // A note the map took never entered the held notes; only a momentary throw is let go.
    if (t < kActionBase && static_cast<std::size_t>(t) < ctx.index.size() &&
        ctx.index[static_cast<std::size_t>(t)].id == "throw") {
      set_indexed_param(ctx.index, static_cast<std::size_t>(t), 0.0, ctx.hook);
    }
    return;
  }
  auto& n = ctx.notes;
  // The key leaves the held set even with latch on, so once the last one is up the next note-on
  // finds the set empty and starts a new chord.
  note_remove(n.held, note);
  if (switch_on(ctx.arp_latch)) return;  // the latched chord keeps the note
  n.latched = n.held;
  const auto begin = n.order.begin();
  const auto end = begin + n.count;
  const auto at = std::find(begin, end, static_cast<std::uint8_t>(note));
  if (at != end) {
    // Closes the gap and keeps the pressing order: {60, 64, 67} without 64 becomes {60, 67} with a
    // count of 2, and the freed place is zeroed.
    std::copy(at + 1, end, at);
    --n.count;
    n.order[n.count] = 0;
  }
}

void handle_input_event(InputContext& ctx, const InputEvent& ev) {
  const int number = std::clamp(ev.number, 0, 127);
  switch (ev.kind) {
    case InputKind::note_on:
      // The test also sends a NaN value to the release branch, since NaN compares false.
      if (ev.value > 0.0f) {
        handle_note_on(ctx, number, ev.value);
      } else {
        handle_note_off(ctx, number);
      }
      break;
    case InputKind::note_off:
      handle_note_off(ctx, number);
      break;
    case InputKind::channel_pressure:
      ctx.sources.aftertouch = std::clamp(finite_or_zero(ev.value), 0.0f, 1.0f);
      break;
    case InputKind::pitch_bend:
      ctx.sources.pitch_bend = std::clamp(finite_or_zero(ev.value), 0.0f, 1.0f);
      break;
    case InputKind::controller: {
      ControllerContext cc{ctx.table,
                           ctx.index,
                           ctx.pickups,
                           ctx.sources.cc,
                           &ctx.sources.mod_wheel,
                           ctx.quick,
                           switch_on(ctx.instant_layout),
                           ctx.hook};
      midi_controller_event(cc, number, ev.value);
      break;
    }
  }
}

}  // namespace kavo::core
