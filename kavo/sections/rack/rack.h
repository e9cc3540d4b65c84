#pragma once
// RACK: six effect slots in series, the chain section the engine runs at
// the rack's place in the chain order.
//
//   auto rack = RackSection::create(fs, mode);   // main thread; six Empty slots
//   // once per block, after prepare(settings):
//   rack->begin_block(fx_tempo, fx_playing, fx_beat_of_first_sample);
//   // per sample: tick (the RACK step); at the block end, when the editor's
//   // shared record is present:
//   rack->take_activity(peaks);                  // the six peaks, then cleared
//
// A slot whose kind changed since the last block is reset at begin_block (the
// old effect's tail is cut there); that allocates nothing.  The beat position
// advances every sample whether the rack is on or not, and follows the
// transport at each block start while it plays.
// Settings read: rack, rack_on, rack_mix.

#include <array>
#include <cstddef>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "kavo/dsp/stereo_pair.h"
#include "kavo/sections/chain_section.h"
#include "kavo/sections/rack/rack_slot.h"
#include "kavo/sections/tune/pitch_tracker.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::rack {

inline constexpr std::size_t kRackSlotCount = 6;

struct RackState {
  std::vector<RackSlot> slots;  // slot 1 first
  double position = 0.0;        // quarter notes
  double beats_per_sample = 0.0;
  std::array<float, kRackSlotCount> activity{};  // largest change per slot since last taken
  float sidechain = 0.0f;
  float tempo = 120.0f;  // BPM
  float sample_rate = 48000.0f;
  float pitch = std::numeric_limits<float>::quiet_NaN();  // MIDI note; not-a-number = none
  bool any_slot_on = true;                                // settled per block: false when every slot is Empty or off
};

// Six Empty slots at fs (allocates every buffer the rack will use).
RackState new_rack_state(float fs);

// Once per block: the tempo, the position while the transport plays, and a
// reset of every slot whose kind differs from its settings.  A tempo that is
// not a finite number keeps the last one; so does a position.
void rebuild_rack_slots(RackState& rack, std::span<const SlotSettings> settings, double tempo, bool playing,
                        double position) noexcept;

// The RACK step for one sample: the switched-on slots in order, their
// activity peaks, the beat position, and the rack's wet amount (`mix`,
// unclamped).  `pitch` is the tuner's note while it is voiced or holding a
// note, else not-a-number.
dsp::StereoPair rack_step(RackState& rack, std::span<const SlotSettings> settings, bool on, float mix,
                          dsp::StereoPair in, float sidechain, float pitch) noexcept;

class RackSection {
 public:
  explicit RackSection(float fs) : state_(new_rack_state(fs)) {}
  static std::unique_ptr<RackSection> create(float fs, unsigned /*mode*/) { return std::make_unique<RackSection>(fs); }

  using Slice = settings::Settings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s; }
  void prepare(const Slice& s) noexcept { s_ = &s; }
  void begin_block(double tempo, bool playing, double beat) noexcept;
  dsp::StereoPair tick(ChainSample& x, const TickContext& ctx, SectionTaps& taps) noexcept;
  void reset() noexcept;
  // Switched off, or on with every slot Empty or off, a block only moves the
  // beat position on.
  bool resting() const noexcept;
  void rest(const RestInput& in, SectionTaps& taps) noexcept;
  std::size_t latency() const noexcept { return 0; }
  void write_meters(SectionTaps& /*taps*/) const noexcept {}

  // The tuner whose pitch the slots follow; none in engines without one.
  void listen_to(const tune::PitchTracker* tracker) noexcept { tracker_ = tracker; }
  // The activity peaks since the last call, which are then cleared.
  void take_activity(std::span<float, kRackSlotCount> out) noexcept;

  RackState& state() noexcept { return state_; }
  const RackState& state() const noexcept { return state_; }

 private:
  RackState state_;
  const Slice* s_ = nullptr;  // this block's settings
  const tune::PitchTracker* tracker_ = nullptr;
};

static_assert(ChainSection<RackSection> && MovesAtRest<RackSection>);

}  // namespace kavo::sections::rack
