/*
 * Compares what the engine reports after a block with what was sent before, and queues events for
 * the differences. read_note_output_inputs gathers the parameters and engine readings once, so the
 * three sending steps work from the same values. NoteOutputState carries the sounding notes and
 * the last controller values from block to block; each step reads and updates its own part of it.
 * A note-off therefore uses the number stored at the note-on, whatever the pitch has become since.
 */
#include "kavo/core/note_output.h"

#include "kavo/core/snapshot.h"
#include "kavo/engine/engine.h"
#include "kavo/params/ids.h"
#include "kavo/params/vocal_params.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::core {

namespace {

// Takes the modulated value, so modulation of these parameters counts; a missing parameter reads
// as 0, which leaves its feature off.
double plain_of(const params::VocalParams& p, std::size_t own_index) {
  const ctclap::Param* q = p.param(own_index);
  return q != nullptr ? q->modulated_plain() : 0.0;
}

// Note-ons go one sample after the note-offs of the block, so the note a note-on replaces
// is off first; a block of one sample has only sample 0.
std::uint32_t note_on_time(std::uint32_t frames) { return frames > 1 ? 1 : 0; }

bool sends_voice(MidiOutMode m) { return m == MidiOutMode::voice || m == MidiOutMode::voice_and_arp; }
bool sends_arp(MidiOutMode m) { return m == MidiOutMode::arp || m == MidiOutMode::voice_and_arp; }

}  // namespace

NoteOutputInputs read_note_output_inputs(const params::VocalParams& p, const engine::DspEngine& e, std::uint32_t frames,
                                         float sample_rate) noexcept {
  NoteOutputInputs in;
  const double mode = plain_of(p, params::pid("midiout"));
  // The finite check comes first because lround has no defined result for NaN or infinity. The
  // clamp keeps the cast on a named mode: 2.6 gives 3, and so does 7.
  in.mode = static_cast<MidiOutMode>(std::isfinite(mode) ? std::clamp(std::lround(mode), 0L, 3L) : 0L);
  in.in_key = plain_of(p, params::pid("midikey")) >= 0.5;
  in.scale = settings::scale_notes(p);
  in.feedback = plain_of(p, params::pid("midifb")) >= 0.5;
  in.instant = plain_of(p, params::pid("midiinst")) >= 0.5;
  in.voice = engine::voice_reading(e);
  in.arp = engine::arp_reading(e);
  in.frames = frames;
  in.sample_rate = sample_rate;
  return in;
}

std::uint8_t midi_note_number(float x) noexcept {
  // NaN would pass through the clamp, and converting it to an integer is undefined. Infinities
  // need no check, as the clamp brings them to 0 or 127.
  if (std::isnan(x)) return 0;
  return static_cast<std::uint8_t>(std::clamp(std::round(x), 0.0f, 127.0f));
}

void send_voice_notes(NoteOutputState& st, const NoteOutputInputs& in, OutputEvents& out) noexcept {
  if (!sends_voice(in.mode)) {
    // Switching the output away never leaves the voice note hanging.
    if (st.voice_out_held) out.note(false, kVoiceChannel, st.voice_out_note, 0, 0.0);
    st.voice_out_held = false;
    return;
  }
  if (in.voice.voiced && std::isfinite(in.voice.note)) {
    st.sample_counter = 0;
    float p = in.voice.note;
    // Snapping comes before the distance test, so the 0.7 semitone is measured from the snapped
    // pitch. Without snapping and with 60 held, 60.6 changes nothing although it rounds to 61,
    // while 60.8 sends 61.
    if (in.in_key) p = dsp::snap_to_mask(in.scale, p);
    // A note changes only once the pitch has moved 0.7 semitone from it, so vibrato and
    // scoops do not retrigger it.
    if (st.voice_out_held && std::fabs(p - static_cast<float>(st.voice_out_note)) < 0.7f) return;
    const std::uint8_t q = midi_note_number(p);
    // This matters at the ends of the range: with 127 held, a pitch of 128 is a whole semitone
    // away but still clamps to 127, and must not retrigger it.
    if (st.voice_out_held && q == st.voice_out_note) return;
    if (st.voice_out_held) out.note(false, kVoiceChannel, st.voice_out_note, 0, 0.0);
    out.note(true, kVoiceChannel, q, note_on_time(in.frames), kVoiceVelocity);
    st.voice_out_held = true;
    st.voice_out_note = q;
    return;
  }
  // A breath between words keeps the note; 40 ms of silence ends it.
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  // The sum stops at the largest value instead of wrapping, which would make a long silence look
  // short.
  st.sample_counter = kMax - st.sample_counter < in.frames ? kMax : st.sample_counter + in.frames;
  // At 48000 Hz this is 1920 samples, so with blocks of 512 the note ends in the fourth unvoiced
  // block, at a count of 2048. The maximum keeps a negative or NaN rate from reaching the unsigned
  // cast.
  const auto release = static_cast<std::uint64_t>(std::max(0.0, std::trunc(0.04 * in.sample_rate)));
  if (st.sample_counter >= release && st.voice_out_held) {
    out.note(false, kVoiceChannel, st.voice_out_note, 0, 0.0);
    st.voice_out_held = false;
  }
}

void send_arp_notes(NoteOutputState& st, const NoteOutputInputs& in, OutputEvents& out) noexcept {
  const bool sounding = sends_arp(in.mode) && in.arp.level > 0.05f;
  const double velocity = std::clamp(static_cast<double>(in.arp.level), 0.1, 1.0);
  for (std::size_t k = 0; k < st.arp_out_notes.size(); ++k) {
    auto& slot = st.arp_out_notes[k];
    const float note = k < in.arp.notes.size() ? in.arp.notes[k] : 0.0f;
    // The reading's count selects the slots from the front: with 2 sounding, slots 0 and 1 play
    // and a note held in slot 2 or 3 is released below.
    const bool active = sounding && in.arp.sounding > static_cast<int>(k) && std::isfinite(note);
    if (active) {
      const std::uint8_t q = midi_note_number(note);
      // A slot that keeps its note sends nothing, so a change of level alone does not retrigger
      // it.
      if (slot.held && slot.note == q) continue;
      if (slot.held) out.note(false, kArpChannel, slot.note, 0, 0.0);
      out.note(true, kArpChannel, q, note_on_time(in.frames), velocity);
      slot = {true, q};
    } else if (slot.held) {
      out.note(false, kArpChannel, slot.note, 0, 0.0);
      slot.held = false;
    }
  }
}

void send_controller_feedback(NoteOutputState& st, const NoteOutputInputs& in, const FeedbackLinks& links,
                              OutputEvents& out) noexcept {
  if (!in.feedback) {
    // Switching feedback on then reports every bound control once.
    if (std::any_of(st.feedback_sent.begin(), st.feedback_sent.end(), [](std::uint8_t b) { return b != 255; }))
      st.feedback_sent.fill(255);
    return;
  }
  const MidiLiveTable& table = links.table;
  int sent = 0;
  for (std::size_t s = 0; s < st.feedback_sent.size(); ++s) {
    const std::int32_t t = table.target[s].load(std::memory_order_relaxed);
    const ctclap::Param* param = nullptr;
    float lo = 0.0f;
    float hi = 1.0f;
    if (t >= 0 && t < kActionBase) {
      // Relative encoders have no position to show.
      if (static_cast<std::size_t>(t) >= links.index.size() || table.kind[s].load(std::memory_order_relaxed) != 0)
        continue;
      param = links.index[static_cast<std::size_t>(t)].param;
      lo = table.min[s].load(std::memory_order_relaxed);
      hi = table.max[s].load(std::memory_order_relaxed);
    } else if (t < 0 && in.instant) {
      // The slot index doubles as the controller number. A control found this way keeps the full
      // 0..1 range set above, as it has no bound range of its own.
      const int control = instant_layout_control(static_cast<int>(s));
      if (control < 0) continue;
      const std::int32_t q = links.quick[static_cast<std::size_t>(control)];
      if (q < 0 || static_cast<std::size_t>(q) >= links.index.size()) continue;
      param = links.index[static_cast<std::size_t>(q)].param;
    } else {
      continue;  // actions and unbound controllers
    }
    if (param == nullptr) continue;

    std::uint8_t q = 0;
    const double span = static_cast<double>(hi) - static_cast<double>(lo);
    if (std::fabs(span) > 1e-6) {
      // The division also handles a reversed range: with lo 1 and hi 0, a value of 0.25 gives 0.75
      // and is sent as 95.
      double x = (param->normalized() - static_cast<double>(lo)) / span;
      x = x > 0.0 ? std::min(x, 1.0) : 0.0;  // NaN reads as the bottom
      q = static_cast<std::uint8_t>(std::round(127.0 * x));
    }
    // q is at most 127, so the marker 255 never matches and an unreported slot is always sent.
    if (q == st.feedback_sent[s]) continue;
    // A full queue leaves the slot for a later block.
    if (!out.controller(kFeedbackChannel, static_cast<int>(s), 0, static_cast<float>(q) / 127.0f)) break;
    st.feedback_sent[s] = q;
    // Slots not reached still differ from their stored value and are found by the next scan: 40
    // changes go out as 16, 16 and 8 over three blocks.
    if (++sent >= kFeedbackPerBlock) break;
  }
}

void send_note_output(NoteOutputState& st, const NoteOutputInputs& in, const FeedbackLinks& links,
                      OutputEvents& out) noexcept {
  // Notes are queued before feedback, so controller messages cannot take the room they need in the
  // bounded queue.
  send_voice_notes(st, in, out);
  send_arp_notes(st, in, out);
  send_controller_feedback(st, in, links, out);
}

}  // namespace kavo::core
