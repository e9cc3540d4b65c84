/*
 * Passes each stereo sample through the switched-on slots in order, each fed by the one before,
 * and blends the result with the input. Once per block begin_block settles tempo, position and
 * slot kinds in the shared RackState, and the ticks rely on that, so it has to run before them.
 * When there is nothing to run, tick and rest only move the beat position on, so effects that
 * follow the beat stay in time when they return.
 */
#include "kavo/sections/rack/rack.h"

#include <algorithm>
#include <cmath>

namespace kavo::sections::rack {

RackState new_rack_state(float fs) {
  RackState rack;
  rack.sample_rate = fs;
  rack.slots.reserve(kRackSlotCount);
  for (std::size_t i = 0; i < kRackSlotCount; ++i) rack.slots.push_back(new_rack_slot(fs));
  return rack;
}

void rebuild_rack_slots(RackState& rack, std::span<const SlotSettings> settings, double tempo, bool playing,
                        double position) noexcept {
  // At 120 BPM and 48 kHz a sample is 2 / 48000, about 0.0000417 beats.
  if (std::isfinite(tempo)) {
    rack.tempo = static_cast<float>(tempo);
    rack.beats_per_sample = tempo / 60.0 / static_cast<double>(rack.sample_rate);
  }
  // While the transport is stopped, the position runs on from where the samples have brought it.
  if (playing && std::isfinite(position)) rack.position = position;
  const std::size_t n = std::min({rack.slots.size(), settings.size(), kRackSlotCount});
  rack.any_slot_on = false;
  for (std::size_t i = 0; i < n; ++i) {
    // A switched-off slot is reset too when its kind changes, so it starts fresh when switched on.
    if (settings[i].kind != rack.slots[i].kind) reset_rack_slot(rack.slots[i], settings[i].kind);
    rack.any_slot_on = rack.any_slot_on || (settings[i].kind != kKindEmpty && settings[i].on);
  }
}

dsp::StereoPair rack_step(RackState& rack, std::span<const SlotSettings> settings, bool on, float mix,
                          dsp::StereoPair in, float sidechain, float pitch) noexcept {
  if (!on) {
    rack.position += rack.beats_per_sample;
    return in;
  }
  rack.sidechain = sidechain;
  rack.pitch = pitch;
  dsp::StereoPair v = in;
  const std::size_t n = rack.any_slot_on ? std::min({rack.slots.size(), settings.size(), kRackSlotCount}) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    const SlotSettings& s = settings[i];
    if (s.kind == kKindEmpty || !s.on) continue;
    RackSlot& slot = rack.slots[i];
    slot.st.pitch_in = rack.pitch;
    const dsp::StereoPair y = rack_slot_process(slot, s, v.l, v.r, rack.tempo, rack.position, rack.sidechain);
    // Comparisons with not-a-number are false, so each side is tested separately: a bad left side
    // can't hide the right one, and if both are bad the peak stays as it was.
    float change = 0.0f;
    const float dl = std::fabs(y.l - v.l), dr = std::fabs(y.r - v.r);
    if (!std::isnan(dl)) change = dl;
    if (!std::isnan(dr) && dr > change) change = dr;
    if (change > rack.activity[i]) rack.activity[i] = change;
    v = y;
  }
  // Advanced after the loop, so every slot sees the same position for this sample.
  rack.position += rack.beats_per_sample;
  return {in.l + (v.l - in.l) * mix, in.r + (v.r - in.r) * mix};
}

void RackSection::begin_block(double tempo, bool playing, double beat) noexcept {
  if (s_ == nullptr) return;
  rebuild_rack_slots(state_, s_->rack, tempo, playing, beat);
}

// Returns the input as it was before the rack; the processed pair goes out through x.
dsp::StereoPair RackSection::tick(ChainSample& x, const TickContext& /*ctx*/, SectionTaps& /*taps*/) noexcept {
  const dsp::StereoPair in{x.l, x.r};
  if (s_ == nullptr) return in;
  // No slot to run: the wet amount mixes the input with itself.
  if (!s_->rack_on || (!state_.any_slot_on && std::isfinite(s_->rack_mix))) {
    // With no slot running, rack_step would give in + 0 * mix, which is in for a finite mix. An
    // infinite or not-a-number mix yields not-a-number, so it takes the full path.
    state_.position += state_.beats_per_sample;
    return in;
  }
  float pitch = std::numeric_limits<float>::quiet_NaN();
  if (tracker_ != nullptr && tracker_->voiced_or_held) pitch = tracker_->output_note;
  const float sc = x.space.has_sidechain ? x.space.sc_level : 0.0f;
  const dsp::StereoPair y = rack_step(state_, s_->rack, s_->rack_on, s_->rack_mix, in, sc, pitch);
  x.l = y.l;
  x.r = y.r;
  // The slots make stereo out of a mono voice: the sections after must see both sides.
  if (y.l != y.r) x.stereo = true;
  return in;
}

bool RackSection::resting() const noexcept {
  if (s_ == nullptr || !s_->rack_on) return true;
  // Such a mix changes the output even with no slot on, so the block can't be skipped.
  if (!std::isfinite(s_->rack_mix)) return false;
  // From the settings, not the state: the block's begin_block may come later.
  const std::size_t n = std::min({state_.slots.size(), s_->rack.size(), kRackSlotCount});
  for (std::size_t i = 0; i < n; ++i)
    if (s_->rack[i].kind != kKindEmpty && s_->rack[i].on) return false;
  return true;
}

// Uses the step set by the last begin_block; after a reset it is zero and the position stays put.
void RackSection::rest(const RestInput& in, SectionTaps& /*taps*/) noexcept {
  if (s_ == nullptr) return;
  const std::size_t n = in.n;
  // Step by step, as the ticks add it, so the position comes out to the bit.
  double pos = state_.position;
  const double step = state_.beats_per_sample;
  for (std::size_t i = 0; i < n; ++i) pos += step;
  state_.position = pos;
}

// Tempo, sample rate and settings pointer are kept. Slots become Empty, so the next begin_block
// sees a changed kind and sets up each one in use again.
void RackSection::reset() noexcept {
  for (RackSlot& slot : state_.slots) reset_rack_slot(slot, kKindEmpty);
  state_.position = 0.0;
  state_.beats_per_sample = 0.0;
  state_.activity = {};
  state_.sidechain = 0.0f;
  state_.pitch = std::numeric_limits<float>::quiet_NaN();
}

void RackSection::take_activity(std::span<float, kRackSlotCount> out) noexcept {
  std::copy(state_.activity.begin(), state_.activity.end(), out.begin());
  state_.activity = {};
}

}  // namespace kavo::sections::rack
