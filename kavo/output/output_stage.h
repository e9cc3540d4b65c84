#pragma once
// The fixed output stage of the main engine: everything that acts on the
// whole result of the vocal chain rather than on one section.  Per sample, in
// this order: dry rings, the shaping hook (mid/side, output analysis tap,
// match EQ), beat pocket and vocal rider, the perform hook (pads,
// auto-throw), automatic loudness and channel balance, output gain and pan,
// clipper and limiter (oversampled, plain with the 16-sample alignment, or
// plain), safety curve, dry/wet against the delayed raw input, monitoring,
// bus ducking and carving, bus level followers, meters, loudness, the
// same-loudness compare and the history/ring writes.
//
// Entry points for the engine:
//   OutputStage::create   off the audio thread, once per engine build;
//   OutputStage::process  on the audio thread, once per chain-pass block,
//                         after the chain pass has filled its result;
//   OutputStage::meters   right after process, for the engine's meter record.
//
// The block-rate updates (automatic loudness, channel balance, bus carve
// depth) run on a fixed grid of samples counted across calls, so the sound
// does not depend on how the host cuts its blocks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "kavo/analysis/history_writer.h"
#include "kavo/analysis/publication.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"
#include "kavo/dsp/loudness.h"
#include "kavo/dsp/oversampling.h"
#include "kavo/dsp/output_tools.h"
#include "kavo/dsp/rider.h"
#include "kavo/dsp/zeroed_buffer.h"
#include "kavo/output/output_params.h"

namespace kavo::output {

struct OutputConfig {
  float sample_rate = 48000.0f;
  // Quality modes 0..2: the oversampled path exists, and the plain path is
  // delayed by 16 samples to keep the same latency.  Modes 3 and 4: neither.
  bool oversampling = true;
  std::size_t limiter_lookahead = 0;  // L at the base rate
  std::size_t max_dry_delay = 0;      // the largest engine latency the dry pair is read back
};

// Limiter look-ahead for a quality mode: 1.5 ms (at least one sample) in
// modes 0..2, none in the tracking modes 3 and 4.
std::size_t output_lookahead(unsigned quality_mode, float fs) noexcept;

// The stage's own contribution to the engine latency.
std::size_t output_latency(const OutputConfig& c) noexcept;

// Per-sample extension points for the stages that live outside this unit.
// The defaults pass the pair through.
class OutputHooks {
 public:
  virtual ~OutputHooks() = default;
  // Mid/side shaping, the output analysis tap and the match EQ; sample i of
  // the block, before the beat pocket.
  virtual dsp::StereoPair shape(std::size_t i, dsp::StereoPair x) noexcept {
    (void)i;
    return x;
  }
  // Perform pads and auto-throw, after the vocal rider.
  virtual dsp::StereoPair perform(std::size_t i, dsp::StereoPair x, float sidechain) noexcept {
    (void)i;
    (void)sidechain;
    return x;
  }
  // The same two over the samples [start, start + n) of the block, in place
  // (`sidechain` null: none).  Each stage only follows its own input, so the
  // stage runs them as passes over a chunk; a hook with per-block decisions
  // takes them once here.  The defaults call the per-sample forms.
  virtual void shape_block(std::size_t start, float* l, float* r, std::size_t n) noexcept {
    for (std::size_t j = 0; j < n; ++j) {
      const dsp::StereoPair y = shape(start + j, {l[j], r[j]});
      l[j] = y.l;
      r[j] = y.r;
    }
  }
  virtual void perform_block(std::size_t start, float* l, float* r, const float* sidechain, std::size_t n) noexcept {
    for (std::size_t j = 0; j < n; ++j) {
      const dsp::StereoPair y = perform(start + j, {l[j], r[j]}, sidechain != nullptr ? sidechain[j] : 0.0f);
      l[j] = y.l;
      r[j] = y.r;
    }
  }
};

// One block of the output pass.
struct OutputBlock {
  const float* chain_left = nullptr;  // the chain pass's result, n samples each
  const float* chain_right = nullptr;
  float* left = nullptr;  // in: the raw host input (enters the dry rings); out: the final samples
  float* right = nullptr;
  const float* side_left = nullptr;  // sidechain; both null when the host gave none
  const float* side_right = nullptr;
  std::size_t n = 0;
  std::size_t dry_delay = 0;  // the engine latency D (clamped to the ring)
};

// Where the stage writes for the editor.  `shared` null = nothing is written;
// otherwise rings, history and the slot-9 tap run while the record's monitor
// flag is set.  `history` and `cursors` are the engine's (the chain pass
// shares them); `tap_in`, when given, is the slot-9 tap input per sample.
struct OutputAnalysis {
  analysis::SharedAnalysis* shared = nullptr;
  analysis::HistoryWriter* history = nullptr;
  analysis::RingCursors* cursors = nullptr;
  const float* tap_in = nullptr;
};

// Block meters, rewritten by each call with n > 0.
struct OutputMeters {
  float out_peak_l = 0.0f, out_peak_r = 0.0f;  // before the compare
  float final_peak = 0.0f;                     // largest written sample
  float limiter_gr = 0.0f;                     // dB, while the limiter is on
  float clip_gr = 0.0f;                        // dB
  float compare_power = 0.0f, compare_gain = 1.0f;
  float rider_db = 0.0f;
  float bus_level = 0.0f, bus_presence = 0.0f;  // block maxima of the followers
  float bus_action_db = 0.0f;
};

class OutputStage {
 public:
  // Allocates every ring; refuses a rate the filters cannot be built for.
  static std::expected<OutputStage, std::string> create(const OutputConfig& config);

  // Audio thread: no allocation, no locks, output always finite.
  void process(const OutputBlock& io, const OutputParams& p, OutputHooks* hooks = nullptr,
               const OutputAnalysis& an = {}) noexcept;

  const OutputMeters& meters() const noexcept { return meters_; }
  const OutputConfig& config() const noexcept { return config_; }
  std::size_t latency() const noexcept { return output_latency(config_); }

  // The engine reads the loudness for its meters and resets the integrated
  // value on the editor's request.
  dsp::LoudnessMeter& loudness() noexcept { return loudness_; }
  const dsp::PocketState& pocket() const noexcept { return pocket_; }
  const dsp::RiderState& rider() const noexcept { return rider_; }
  const dsp::BalanceState& balance() const noexcept { return balance_; }
  float auto_loud_db() const noexcept { return auto_loud_db_; }
  float bus_carve_db() const noexcept { return bus_carve_db_; }

  // Samples between two block-rate updates at this rate.
  std::size_t update_period() const noexcept { return update_period_; }

 private:
  OutputStage() = default;
  void block_update(const OutputParams& p) noexcept;

  // process in parts: the block's decisions, then chunk by chunk the stages
  // up to the gain and pan, the clipper and limiter, the rest, and while the
  // editor watches the history; then the block's meters.
  struct Block;
  void begin_block(Block& b, const OutputBlock& io, const OutputAnalysis& an) noexcept;
  void chunk_in(Block& b, const OutputBlock& io, OutputHooks* hooks, std::size_t start, std::size_t len) noexcept;
  void follow_side_quiet(const float* l, const float* r, std::size_t len) noexcept;
  void chunk_gains(Block& b, std::size_t len) noexcept;
  void chunk_limit(Block& b, std::size_t len) noexcept;
  void chunk_out(Block& b, const OutputBlock& io, std::size_t start, std::size_t len) noexcept;
  bool follow_bus(Block& b, dsp::CompareState& cmp, std::size_t len) noexcept;
  void chunk_watch(Block& b, const OutputBlock& io, const OutputAnalysis& an, std::size_t start,
                   std::size_t len) noexcept;
  void end_block(Block& b) noexcept;

  OutputConfig config_{};
  float fs_ = 48000.0f;
  std::size_t update_period_ = 256;
  std::size_t since_update_ = 0;

  // Ramps.
  float output_gain_now_ = 1.0f, mix_now_ = 1.0f, out_pan_now_ = 0.0f;
  float auto_loud_db_ = 0.0f, auto_loud_now_ = 1.0f;

  std::array<dsp::ZeroedVector<float>, 2> dry_rings_;  // fresh, so building the stage writes none of it
  std::size_t dry_mask_ = 0, dry_pos_ = 0;

  dsp::PocketState pocket_{};
  dsp::RiderState rider_{};
  // Samples the sidechain has stayed below the silence level, up to the limit at which it
  // counts as absent. A fresh stage has heard nothing yet: it starts absent.
  std::size_t side_quiet_ = 0, side_quiet_limit_ = 0;
  dsp::BalanceState balance_{};

  dsp::LimiterState limiter_2x_{}, limiter_1x_{};
  std::array<dsp::Oversampler2x, 2> os_out_{};
  std::array<std::array<float, 17>, 2> os_bypass_rings_{};
  std::size_t os_bypass_pos_ = 0;
  bool oversampled_last_ = false;  // the path the last block took

  dsp::DryMatch dry_match_{};
  dsp::CompareState compare_{};
  dsp::LoudnessMeter loudness_{};

  float bus_duck_now_ = 1.0f;
  float bus_carve_db_ = 0.0f;
  std::array<dsp::Biquad, 2> bus_carve_filters_{};
  float bus_level_env_ = 0.0f, bus_presence_env_ = 0.0f;
  dsp::Biquad bus_presence_band_{};

  OutputMeters meters_{};

  // The block is worked in passes over chunks of at most this many samples
  // that never cross a block-rate update: everything up to the gain and pan,
  // then the clipper and limiter (the oversampler's filters over whole
  // arrays), then the rest, a pass per stage; while the editor watches, the
  // history then reads the meters sample by sample.
  static constexpr std::size_t kChunk = 256;
  std::array<float, kChunk> pass_l_{}, pass_r_{};
  std::array<float, kChunk> side_{}, side_level_{};  // the sidechain mono, and what the pocket and rider hear of it
  std::array<bool, kChunk> side_live_{};
  std::array<float, kChunk> even_l_{}, even_r_{}, odd_l_{}, odd_r_{};
  std::array<float, 2 * kChunk> fast_l_{}, fast_r_{}, fast_gain_{};  // both phases, in time order
  std::array<float, kChunk> rider_db_{}, lim_gain_{};                // per sample, for the history while monitored
  std::array<float, kChunk> dry_l_{}, dry_r_{}, mix_{};              // the dry pair and the mix ramp, per sample
  std::array<float, kChunk> watch_l_{}, watch_r_{};  // the pair before the compare, for the history while watched
  std::array<float, kChunk> mid_{};                  // the bus followers' mid, per sample
  std::array<double, kChunk> pair_power_{};          // and the compare's power of each pair
};

}  // namespace kavo::output
