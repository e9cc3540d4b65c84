#pragma once
// The vocal chain's engine: one instance's whole signal path, built once per
// quality mode and sample rate, then run block by block on the audio thread.
//
// Everything the block processing touches is sized at construction; a block
// never allocates.  Sections whose processors are not in the engine yet are
// entry points that pass the sample through, but they keep the delay their
// processors will have, so the latency the engine reports is always the delay
// it really applies.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kavo/analysis/history_writer.h"
#include "kavo/analysis/publication.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/analysis/voice_analyzer.h"
#include "kavo/dsp/chain_order.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"
#include "kavo/dsp/loudness.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/dsp/output_tools.h"
#include "kavo/dsp/timing.h"
#include "kavo/engine/copy_mix.h"
#include "kavo/engine/voice_sections.h"
#include "kavo/output/autothrow.h"
#include "kavo/output/output_stage.h"
#include "kavo/output/pads.h"
#include "kavo/sections/chain_section.h"
#include "kavo/sections/cleanup/cleanup.h"
#include "kavo/sections/dynamics/dynamics_section.h"
#include "kavo/sections/eq/eq_section.h"
#include "kavo/sections/delay/delay.h"
#include "kavo/sections/mic/correction.h"
#include "kavo/sections/rack/rack.h"
#include "kavo/sections/restore/restore.h"
#include "kavo/sections/reverb/reverb.h"
#include "kavo/sections/space/doubler.h"
#include "kavo/sections/space/imager.h"
#include "kavo/sections/tonefx/fx.h"
#include "kavo/sections/tonefx/tone.h"
#include "kavo/sections/tune/tune_stage.h"
#include "kavo/settings/settings.h"

namespace kavo::engine {

using settings::Settings;
using CopyOpt = settings::CopyOpt;

// The quality modes, in the order the sections' `create` counts them (0..4):
// the three latency modes, then tracking with TUNE or HARMONY and tracking
// without them (also every copy engine).  Later modes are leaner, so the
// engine compares them by order.
enum class EngineMode : unsigned { studio, live, ultra_low, tracking, tracking_no_tune };

inline constexpr std::size_t kMaxPiece = 2048;
// One entry per section code (dsp::SectionCode, up to kSecArp): kSecNone has
// its entry though it names no section, so a chain order (dsp::kChainLength
// codes, every one but kSecNone) is one shorter.
inline constexpr std::size_t kSectionCodes = 14;
static_assert(kSectionCodes == std::size_t{dsp::kSecArp} + 1 && kSectionCodes == dsp::kChainLength + 1);
// The stages the CPU meters and the analysis taps tell apart; kStageSlot
// below gives each section code its stage.
inline constexpr std::size_t kStageSlots = 11;
inline constexpr std::size_t kCpuMeters = 40;
inline constexpr std::size_t kLineqLatency = 3072;

// The rates the engine can run: the tracking pitch shifter needs 0.002*fs of
// at least 32 samples, and the largest RESTORE frame stops growing at 384 kHz.
inline constexpr float kMinSampleRate = 16000.0f;
inline constexpr float kMaxSampleRate = 384000.0f;
bool sample_rate_supported(float fs) noexcept;

// Stage slot (of kStageSlots) of each section code: DOUBLER, DELAY and REVERB
// share slot 7, HARMONY (and kSecNone) TUNE's slot 3, ARP has slot 10; slot 9
// is the chain's output.
inline constexpr std::array<std::uint8_t, kSectionCodes> kStageSlot = {0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 3, 3, 10};
inline constexpr std::uint8_t kChainOutSlot = 9;
static_assert(kChainOutSlot < kStageSlots && [] {
  for (const std::uint8_t slot : kStageSlot)
    if (slot >= kStageSlots || slot == kChainOutSlot) return false;
  return true;
}());

// Copy placement bytes.
inline constexpr std::uint8_t kPlaceChainStart = 0xFD;
inline constexpr std::uint8_t kPlaceNone = 0xFE;
inline constexpr std::uint8_t kPlaceChainEnd = 0xFF;

// Block-rate meters of the main engine, rewritten at the end of each
// processed block and read by the plug-in core right after the call.
// The sections write their own share through the section contract.
struct EngineMeters : sections::SectionMeters {
  float in_peak_l = 0.0f, in_peak_r = 0.0f;
  float out_peak_l = 0.0f;
  float compare_power = 0.0f, compare_gain = 0.0f;
  float out_peak_r = 0.0f;
  float limiter_gr = 0.0f;
  float clip_gr = 0.0f;
  float in_raw_peak = 0.0f;
  float lufs_momentary = 0.0f, lufs_short = 0.0f, lufs_integrated = 0.0f;
  float rider_db = 0.0f;
  std::array<float, kCpuMeters> cpu_meters{};
  std::uint8_t throw_active = 0;
};

// Per-sample state carried across a copy position (entry k = sample k).
struct SegmentCarry {
  std::array<float, kMaxPiece> left{}, right{};
  std::array<std::uint8_t, kMaxPiece> stereo{};
  std::array<float, kMaxPiece> tap_in{}, tap_out{};
  // The space sections' shared sample (ChainSample::space): their wet sums,
  // DELAY's wet and the duck level and envelope.
  std::array<float, kMaxPiece> space_acc_l{}, space_acc_r{}, delay_wet{};
  std::array<float, kMaxPiece> duck{}, duck_env{};
  std::array<std::uint8_t, kMaxPiece> pending{};
  std::array<float, kMaxPiece> pending_l{}, pending_r{};
  std::array<double, kMaxPiece> host_beat{}, fx_beat{};
  std::array<std::int32_t, kMaxPiece> frame_a{}, frame_b{};
  SegmentCarry() {
    frame_a.fill(-1);
    frame_b.fill(-1);
    duck.fill(-1.0f);
  }
};

// The chain pass's result, read by the output pass.
// The inputs of the sections that rest through a block and want to see them,
// by section code.
// Plain data built by dsp::make_zeroed, so it starts as zeros without a write.
struct RestInputs {
  struct Lane {
    std::array<float, kMaxPiece> l, r;
    std::array<std::uint8_t, kMaxPiece> stereo;
  };
  std::array<Lane, kSectionCodes> lanes;
};

struct ChainResult {
  std::array<float, kMaxPiece> left{}, right{};
  std::array<float, kMaxPiece> tap_in{}, tap_out{};
  std::array<double, kMaxPiece> host_beat{}, fx_beat{};
  std::array<float, kMaxPiece> mono_input{};
  std::array<std::int32_t, kMaxPiece> frame{};
  ChainResult() { frame.fill(-1); }
};

// A whole-sample delay of a stereo pair whose length changes only between
// blocks; its rings hold the longest delay it may be asked for.
struct PairDelay {
  dsp::DelayRing l, r;
  PairDelay() = default;
  explicit PairDelay(std::size_t max_delay) : l(max_delay + 1), r(max_delay + 1) {}
  std::size_t capacity() const noexcept { return l.size() - 1; }
  void clear() noexcept {
    l.clear();
    r.clear();
  }
  // Pushes the pair and returns it as it was `delay` samples ago.
  dsp::StereoPair tick(float x_l, float x_r, std::size_t delay) noexcept {
    l.push(x_l);
    r.push(x_r);
    return {l.read(delay), r.read(delay)};
  }
};

// One row of the engine's section table: a section of any type behind the
// contract, or nothing (the section is not built in this engine, or has no
// processor yet), in which case the voice passes unchanged.
struct SectionSlot {
  void* self = nullptr;
  void (*prepare)(void*, const Settings&) noexcept = nullptr;
  dsp::StereoPair (*tick)(void*, sections::ChainSample&, const sections::TickContext&,
                          sections::SectionTaps&) noexcept = nullptr;
  // The same tick over a stretch of samples, for a walk that needs no dry pair back.
  void (*tick_run)(void*, sections::ChainSample*, std::size_t, const sections::TickContext&,
                   sections::SectionTaps&) noexcept = nullptr;
  void (*write_meters)(const void*, sections::SectionTaps&) noexcept = nullptr;
  std::size_t (*latency)(const void*) noexcept = nullptr;
  // Present when the section can leave the per-sample walk while it rests,
  // with what its rest reads.
  bool (*resting)(const void*) noexcept = nullptr;
  void (*rest)(void*, const sections::RestInput&, sections::SectionTaps&) noexcept = nullptr;
  sections::RestReads rest_reads = sections::RestReads::length;
};

template <sections::ChainSection S>
SectionSlot section_slot(S* s) noexcept {
  SectionSlot slot;
  if (s == nullptr) return slot;
  slot.self = s;
  slot.prepare = [](void* p, const Settings& all) noexcept { static_cast<S*>(p)->prepare(S::slice(all)); };
  slot.tick = [](void* p, sections::ChainSample& x, const sections::TickContext& ctx,
                 sections::SectionTaps& sink) noexcept { return static_cast<S*>(p)->tick(x, ctx, sink); };
  slot.tick_run = [](void* p, sections::ChainSample* xs, std::size_t n, const sections::TickContext& ctx,
                     sections::SectionTaps& sink) noexcept {
    S& section = *static_cast<S*>(p);
    if constexpr (sections::RunsStretch<S>) {
      section.run(xs, n, ctx, sink);
    } else {
      for (std::size_t i = 0; i < n; ++i) section.tick(xs[i], ctx, sink);
    }
  };
  slot.write_meters = [](const void* p, sections::SectionTaps& sink) noexcept {
    static_cast<const S*>(p)->write_meters(sink);
  };
  slot.latency = [](const void* p) noexcept -> std::size_t { return static_cast<const S*>(p)->latency(); };
  if constexpr (sections::Rests<S>) {
    slot.resting = [](const void* p) noexcept { return static_cast<const S*>(p)->resting(); };
    slot.rest = [](void* p, const sections::RestInput& in, sections::SectionTaps& taps) noexcept {
      sections::rest_section(*static_cast<S*>(p), in, taps);
    };
    slot.rest_reads = sections::rest_reads_of<S>();
  }
  return slot;
}

// Look-ahead (samples) of a pitch tracker built for a look-ahead mode at fs.
// The arithmetic is single precision on purpose: it is the tracker's own
// sizing, and in double some rates come out one sample longer.
std::size_t tracker_lookahead(unsigned lookahead_mode, float fs) noexcept;

// RESTORE's FFT size at fs (the delay it adds is this, or half of it in its
// fast setting, minus one).
std::size_t restore_frame(float fs) noexcept;

// Output limiter look-ahead for a mode at fs.
std::size_t limiter_lookahead(EngineMode mode, float fs) noexcept;

struct DspEngine {
  EngineMode quality_mode = EngineMode::studio;
  unsigned copy_index = 0;
  float sample_rate = 48000.0f;
  std::vector<std::unique_ptr<DspEngine>> copies;
  std::shared_ptr<analysis::CopyHistory> copy_history_link;

  // Latency facts fixed at construction.
  std::size_t os_latency_unit = 0;
  bool no_tune_tracking = false;
  std::size_t tune_lookahead = 0;     // T; 0 in the tracking mode with TUNE
  std::size_t harmony_lookahead = 0;  // the HARMONY tracker's
  std::size_t arp_lookahead = 0;      // the arpeggiator tracker's (always Studio)
  bool arp_compensate = false;
  std::size_t restore_size = 0;  // RESTORE's full FFT size
  std::size_t limiter_la = 0;    // L

  // Flags the block processing keeps from each block's settings.
  bool lineq_active = false;
  bool tone_4x = false;
  bool fx_4x = false;
  bool harmony_own_tracker = false;
  std::size_t restore_latency = 0;
  std::size_t arp_latency = 0;
  bool arp_was_on = false;

  dsp::ChainOrder order = dsp::kStandardChainOrder;  // set by engine_set_chain_order

  std::array<std::optional<Settings>, 4> copy_settings{};
  std::optional<Settings> previous_settings{};
  std::array<std::array<std::uint8_t, 7>, 4> copy_places{};
  std::array<std::array<CopyOpt, 7>, 4> copy_options{};
  std::array<std::array<CopyMixState, 7>, 4> copy_mix_states{};
  std::array<CopyMixState, kSectionCodes> stage_mix_states{};  // the sections' own options, by code
  // Set by the plug-in core before each call: the chain runs without its
  // copies and without any section's options (nothing of them is changed).
  bool safe = false;
  float tuner_note = 0.0f;             // the tuner's latest note, 0 while it has none
  std::unique_ptr<Settings> copy_run;  // a copy's settings for one kind's run (main engine)

  // Idle state.
  bool asleep = false;
  std::uint32_t wake_counter = 0;
  std::uint64_t silent_samples = 0;
  std::uint64_t block_counter = 0;

  // Ramps.
  float input_gain_now = 1.0f;
  std::array<float, kSectionCodes> sec_pan_now{};
  std::array<float, kSectionCodes> sec_width_now{};

  // Clocks.
  double fx_beat = 0.0;
  double motion_beat = 0.0;
  std::array<dsp::VoicePos, 7> motion_positions{};
  std::array<settings::DblVoice, 4> voice_copy{};

  // The voice's last pitch report (fractional MIDI note), which the modulation sources read.
  float voice_pitch = 0.0f;
  bool voiced = false;

  float mono_input = 0.0f;
  analysis::AnalysisFeed analysis_feed{};
  analysis::VoiceAnalyzer analyzer{};
  std::array<float, kCpuMeters> cpu_meters{};
  std::array<float, kSectionCodes> activity_in{}, activity_diff{};

  std::unique_ptr<SegmentCarry> carry;
  // The samples of a stretch the walk takes section by section.
  std::unique_ptr<std::array<sections::ChainSample, kMaxPiece>> stretch;
  std::unique_ptr<ChainResult> chain_out;
  dsp::ZeroedPtr<RestInputs> rest_inputs;
  std::unique_ptr<analysis::HistoryWriter> history;  // frames built during the block
  std::array<std::vector<float>, 2> copy_dry;

  // The voice sections; main engine only.
  std::unique_ptr<TuneVoices> tune_voices;  // TUNE (the stage below) with the harmony voices
  std::unique_ptr<HarmonySection> harmony;
  std::unique_ptr<ArpSection> arp;

  // The stems of the last call for the host's auxiliary outputs, filled while
  // the plug-in core asks for them (main engine only).
  bool stems_wanted = false;
  bool stems_were_wanted = false;
  std::unique_ptr<std::array<std::array<float, kMaxPiece>, 2 * sections::kStemCount>> stems;
  std::unique_ptr<StemAlign> stem_align;

  // The sections' processors, built with the engine (each on the heap so the
  // engine stays cheap to move).
  std::unique_ptr<sections::cleanup::Cleanup> cleanup;
  sections::mic::MicCorrection mic{48000.0f};           // the input stage's mic modeller
  std::unique_ptr<sections::restore::Restore> restore;  // the input stage; absent in the tracking modes
  std::unique_ptr<sections::eq::EqSection> eq;
  std::unique_ptr<sections::dynamics::DynState> dynamics;
  std::unique_ptr<sections::ToneSection> tone;
  std::unique_ptr<sections::FxSection> fx;
  std::unique_ptr<sections::rack::RackSection> rack;
  std::unique_ptr<sections::tune::TuneStage> tune;    // null in copy engines: TUNE is never copied
  std::unique_ptr<sections::eq::MatchEq> match_eq;    // the output stage's; main engine only
  std::unique_ptr<sections::space::Imager> imager;    // main engine only (also the output's mid/side tone)
  std::unique_ptr<sections::space::Doubler> doubler;  // main engine only
  std::unique_ptr<sections::delay::Delay> delay;
  std::unique_ptr<sections::reverb::Reverb> reverb;
  sections::space::SpaceDuck space_duck{};                  // one duck envelope for the space sections together
  std::array<dsp::StereoWidth, kSectionCodes> width_rec{};  // per section code

  // Every section the chain walk runs, by section code.
  std::array<SectionSlot, kSectionCodes> sections{};

  // The output stage; the main engine's only (copies never run it).  Its dry
  // rings reach engine_max_latency.
  std::unique_ptr<output::OutputStage> output;
  // The perform pads and the auto-throw, which the output stage runs after
  // the vocal rider; the main engine's only.
  std::unique_ptr<output::PadBank> pads;
  std::unique_ptr<output::AutoThrow> auto_throw;
  bool athrow_active = false;  // the auto-throw's send was open at the last sample

  EngineMeters meters{};

  DspEngine() = default;
  DspEngine(DspEngine&&) noexcept = default;
  DspEngine& operator=(DspEngine&&) noexcept = default;
  DspEngine(const DspEngine&) = delete;
  DspEngine& operator=(const DspEngine&) = delete;
  ~DspEngine();
};

// Builds an engine for a quality mode, copy index (0 = main, 1..4 = copy) and
// sample rate.  Refuses rates outside kMinSampleRate..kMaxSampleRate and
// modes above 4 with a message; allocates everything it will ever use.
std::expected<DspEngine, std::string> new_engine(EngineMode mode, unsigned copy_index, float fs);

// Rebuilds in place from its own mode, copy index and rate, keeping the
// copy-history links (the engine's own and those of its copies, in order).
void reset(DspEngine& e);

// Stores the chain order (any bytes; normalised) and the HARMONY tracker flag
// that follows from it.
void engine_set_chain_order(DspEngine& e, const std::uint8_t* data, std::size_t len) noexcept;

// The latency the plug-in core reports, summed from the engine's fields.
std::size_t engine_latency(const DspEngine& e) noexcept;

// The worst latency the engine can reach in its mode and rate (every
// delaying section on); the output stage's dry rings hold at least this.
std::size_t engine_max_latency(const DspEngine& e) noexcept;

// The delay the linear-phase EQ adds ahead of section `code`.
std::size_t lineq_latency_before(bool lineq_active, const dsp::ChainOrder& order, std::uint8_t code) noexcept;

// Settles the latencies that follow from a block's settings (RESTORE's frame,
// the linear-phase EQ, the oversampled stages, the arpeggiator's look-ahead),
// as every block does before it runs; the offline render settles them before
// it sums the latency it must take off.
void engine_settle_latencies(DspEngine& e, const Settings& s) noexcept;

// The editor's request to restart the integrated loudness (taken by the
// plug-in core at block start).
void engine_reset_integrated_loudness(DspEngine& e) noexcept;

struct Sidechain {
  const float* left = nullptr;
  const float* right = nullptr;
};

// Runs one block in place.  `right` (and the sidechain, when given) hold at
// least n samples.  Never allocates, never throws; output is always finite.
void engine_process(DspEngine& e, float* left, float* right, std::size_t n, std::optional<Sidechain> sidechain,
                    double tempo, double beat, const Settings& s, bool playing,
                    analysis::SharedAnalysis* shared) noexcept;

}  // namespace kavo::engine
