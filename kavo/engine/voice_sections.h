#pragma once
// The voice sections as the chain walk runs them: TUNE together with the
// harmony voices its tracker sings (left behind as the pending layer), the
// HARMONY position with its pitch-edit tracker, and KAVO ARP.
//
// Each is a ChainSection; the engine builds them with itself (main engine
// only: copies never run a voice section) and keeps their per-block facts in
// step through the functions at the end of this header.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "kavo/dsp/chain_order.h"
#include "kavo/dsp/filters.h"
#include "kavo/sections/arp/arp_state.h"
#include "kavo/sections/chain_section.h"
#include "kavo/sections/harmony/harmony.h"
#include "kavo/sections/harmony/harmony_position.h"
#include "kavo/sections/tune/tune_stage.h"
#include "kavo/settings/settings.h"

namespace kavo::engine {

struct DspEngine;

// Code 3: the TUNE stage, then the harmony stage over the seven voices the
// TUNE tracker rendered in the same pass.
class TuneVoices {
 public:
  static std::unique_ptr<TuneVoices> create(float fs, unsigned mode);

  // The TUNE stage it drives; owned by the engine, which outlives this.
  void attach(sections::tune::TuneStage* tune) noexcept { tune_ = tune; }
  sections::harmony::HarmonyStage& harmony() noexcept { return harmony_; }
  const sections::harmony::HarmonyStage& harmony() const noexcept { return harmony_; }

  using Slice = settings::Settings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s; }
  void prepare(const Slice& s) noexcept;
  void reset() noexcept;
  // Inline (below): the engine calls it for every sample.
  inline dsp::StereoPair tick(sections::ChainSample& x, const sections::TickContext& ctx,
                              sections::SectionTaps& sink) noexcept;
  // tick over a stretch: the runs of lead-alone samples go through TUNE's
  // stretch, every other sample through tick.
  void run(sections::ChainSample* xs, std::size_t n, const sections::TickContext& ctx,
           sections::SectionTaps& sink) noexcept;
  // run up to and including the first sample that leaves a pitch reading in
  // sink.pitch (the first sample, when one is there already): how many it
  // took. A caller that notes each reading at its sample clears it and goes on.
  std::size_t run_to_reading(sections::ChainSample* xs, std::size_t n, const sections::TickContext& ctx,
                             sections::SectionTaps& sink) noexcept;
  std::size_t latency() const noexcept { return tune_ != nullptr ? tune_->latency() : 0; }
  void write_meters(sections::SectionTaps& sink) const noexcept;
  // Whether it wrote into the stems since the last call; what it did not
  // write is the silence the engine filled them with.
  bool take_stems_written() noexcept { return std::exchange(stems_written_, false); }

 private:
  // Any other tick than the commonest.
  [[gnu::noinline]] dsp::StereoPair tick_voices(sections::ChainSample& x, const sections::TickContext& ctx,
                                                sections::SectionTaps& sink) noexcept;
  // The harmony stage's part of a tick, or the finding that it rests.
  [[gnu::noinline]] void render_harmony(sections::ChainSample& x, const sections::TickContext& ctx,
                                        sections::SectionTaps& sink) noexcept;

  explicit TuneVoices(float fs)
      : harmony_(sections::harmony::HarmonyStage::create(fs)), own_width_(dsp::new_stereo_width(fs)) {}

  sections::tune::TuneStage* tune_ = nullptr;
  sections::harmony::HarmonyStage harmony_;
  dsp::StereoWidth own_width_;  // when the engine lends none
  const Slice* s_ = nullptr;
  bool harmony_on_ = false;    // TUNE or its harmony voices on in this block
  bool any_voice_on_ = false;  // and some harmony voice on
  bool harmony_idle_ = false;  // a harmony tick in this block would change nothing and give silence
  bool stems_written_ = false;
};

inline dsp::StereoPair TuneVoices::tick(sections::ChainSample& x, const sections::TickContext& ctx,
                                        sections::SectionTaps& sink) noexcept {
  // The commonest sample makes no call: the harmony layer at rest (which
  // also means a tracker is there) and TUNE's lead alone to mix.
  const dsp::StereoPair in{x.l, x.r};
  if (harmony_idle_ && ctx.edits.pitch_offset == nullptr && tune_->tick_lead_alone(x)) {
    // The silent layer raises the harmony level channel by nothing: a peak
    // channel starts each frame at 0.
    x.pending = true;
    x.pending_l = x.pending_r = 0.0f;
    return in;
  }
  return tick_voices(x, ctx, sink);
}

// Code 12: apart from TUNE, its own tracker plays the pitch edits back.
class HarmonySection {
 public:
  static std::unique_ptr<HarmonySection> create(float fs, unsigned mode);

  void set_own_tracker(bool own) noexcept { own_ = own; }
  std::size_t lookahead() const noexcept { return position_.lookahead(); }

  using Slice = settings::Settings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s; }
  void prepare(const Slice& s) noexcept;
  // Without its own tracker it hands every sample back as it came.  Asked
  // before or after the engine settles the tracker for the block, it says
  // so only when both the last setting and the block's order agree.
  bool resting() const noexcept { return !own_ && !order_wants_own_; }
  void reset() noexcept { position_.reset(); }
  dsp::StereoPair tick(sections::ChainSample& x, const sections::TickContext& ctx,
                       sections::SectionTaps& sink) noexcept;
  std::size_t latency() const noexcept { return own_ ? position_.lookahead() : 0; }
  void write_meters(sections::SectionTaps&) const noexcept {}

 private:
  HarmonySection(sections::harmony::HarmonyPosition p, unsigned mode) : position_(std::move(p)), mode_(mode) {}

  sections::harmony::HarmonyPosition position_;
  unsigned mode_ = 0;
  bool own_ = false;
  bool order_wants_own_ = false;
  const Slice* s_ = nullptr;
};

// Code 13: the vocal arpeggiator; passes the voice through while it is off.
class ArpSection {
 public:
  static std::unique_ptr<ArpSection> create(float fs, unsigned mode);

  sections::arp::ArpState& state() noexcept { return st_; }
  const sections::arp::ArpState& state() const noexcept { return st_; }
  // The look-ahead it applies in this block (the engine's `arp_latency`) and
  // the latency of everything ahead of it, by which its song position lags.
  void set_block(std::size_t latency, std::size_t ahead) noexcept {
    latency_ = latency;
    ahead_ = ahead;
  }
  // Back to the start of its steps with a tracker as new (no allocation).
  void restart() noexcept { sections::arp::restart_arp_tracker(st_); }

  using Slice = settings::Settings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s; }
  void prepare(const Slice& s) noexcept { s_ = &s; }
  void reset() noexcept;
  dsp::StereoPair tick(sections::ChainSample& x, const sections::TickContext& ctx,
                       sections::SectionTaps& sink) noexcept;
  std::size_t latency() const noexcept { return latency_; }
  void write_meters(sections::SectionTaps&) const noexcept {}
  // Switched off it hands every sample back as it came and keeps nothing
  // moving: its steps start again when it is switched on.
  bool resting() const noexcept { return !s_->arp.on; }
  bool take_stems_written() noexcept { return std::exchange(stems_written_, false); }

 private:
  explicit ArpSection(sections::arp::ArpState st) : st_(std::move(st)) {}

  sections::arp::ArpState st_;
  std::size_t latency_ = 0;
  std::size_t ahead_ = 0;
  const Slice* s_ = nullptr;
  bool stems_written_ = false;
};

static_assert(sections::ChainSection<TuneVoices>);
static_assert(sections::RunsStretch<TuneVoices>);
static_assert(sections::ChainSection<HarmonySection>);
static_assert(sections::ChainSection<ArpSection>);
static_assert(sections::Rests<HarmonySection>);
static_assert(sections::Rests<ArpSection>);

// The stems leave their sections earlier than the voice leaves the engine; each is
// delayed by the rest of the engine's latency so that it lines up with the main
// output, which is what the host compensates.
struct StemAlign {
  std::array<dsp::DelayRing, 2 * sections::kStemCount> rings;
  // Zeros last pushed into each ring; a ring holding nothing else reads the
  // same from any position, so a silent block can pass it by.
  std::array<std::size_t, 2 * sections::kStemCount> quiet{};
  std::size_t harmony_delay = 0, arp_delay = 0;
  explicit StemAlign(std::size_t max_delay);
  void clear() noexcept;
};

// Delays the first n samples of the engine's stems in place (silence while the
// engine sleeps, so the rings move on with the voice).
void align_stems(DspEngine& e, const dsp::ChainOrder& order, std::size_t n) noexcept;

// Samples of delay the voice has picked up when it reaches `code` in `order`:
// RESTORE's frame plus every section ahead of it.  Valid once the block's
// sections are prepared.
std::size_t latency_ahead_of(const DspEngine& e, const dsp::ChainOrder& order, std::uint8_t code) noexcept;

// Block start, before anything runs: the arpeggiator's look-ahead follows its
// switch, restarting its tracker and steps when it changes or switches on.
void settle_arp(DspEngine& e, const settings::Settings& s) noexcept;

// After the sections are prepared: the harmony path latency and the song
// position lag of the arpeggiator for this block's order.
void plan_voice_sections(DspEngine& e, const dsp::ChainOrder& order) noexcept;

// What the TUNE tracker left after the last call: its measured note (fractional MIDI) and
// whether the voice is voiced or held. Without a tracker (the tracking mode without TUNE)
// and while the engine sleeps nothing is voiced.
struct VoiceReading {
  float note = 0.0f;
  bool voiced = false;
};
VoiceReading voice_reading(const DspEngine& e) noexcept;

// The arpeggiator's output after the last call: its gate level (0..1), how many of its
// voices sound and their notes (fractional MIDI). Switched off, or with the engine asleep,
// nothing sounds.
struct ArpReading {
  float level = 0.0f;
  int sounding = 0;
  std::array<float, sections::arp::kMaxVoices> notes{};
};
ArpReading arp_reading(const DspEngine& e) noexcept;

}  // namespace kavo::engine
