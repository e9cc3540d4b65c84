#pragma once
// The EQ section (chain code 1): twelve bands on the mid signal of the voice,
// each optionally dynamic (it moves by `dyn_range` dB while its own frequency
// region sits above `dyn_thr`), with a linear-phase mode that runs the same
// bands through LinearEq; plus the match EQ, the fixed twelve-band peaking EQ
// of the output stage.
//
// How the engine drives it
// ------------------------
// Construction (main thread, allocates): `EqSection::create(fs, mode)`; the
// linear-phase state exists only for modes 0..2 (Studio, Live, Ultra-Low).
// `reset()` puts it back to the state after construction.
//
// Once per settings chunk, before the per-sample loop:
//   1. `bool lin = eq.switch_linear(s);`  reads `eq_linear` (and the mode).
//      On a change the linear buffers, the dry delay and the side delay are
//      cleared.  The engine's `lineq_active` must take this value; while it
//      is true the section delays by kLinearLatency (3072) samples, whether
//      `eq_on` is set or not, otherwise by 0.
//   2. `eq.prepare_block(s);`  reads the twelve `eq` bands: redesigns bands
//      whose settings changed and hands the band set to the linear EQ.
//
// Once per sample, when code 1 comes up in the chain order:
//   EqStep r = eq.step(v.l, v.r, v.stereo, s);   reads `eq_on`, `eq_mix`
//   - r.out: the processed pair (mid EQ'd, side passed, delayed in linear mode);
//     the stereo flag is left as it was.  Off without linear phase, the input
//     pair comes back bit for bit.  Without the stereo flag only `left` is
//     read and both outputs carry the mid.
//   - r.dry: the section's dry pair for the section options stage (the input
//     pair, or in linear mode the input pair 3072 samples old).
//   - r.mid_out: the section's mid output (on or off) for the editor's
//     `eq_ring`: main engine while monitored
//     `analysis::ring_write(shared->eq_ring, cursors.eq, r.mid_out)`, a copy
//     engine with an active history into its own `CopyHistory::eq_ring`.
//   Non-finite input samples are taken as 0; the output is always finite.
//
// Meters: `dyn_offsets()` holds each band's latest dynamic gain offset in dB
// (copy it into EngineMeters::eq_dyn_db at block end).
//
// The section replaces the engine's own EQ delay: its dry and side rings
// already hold the 3072 samples of the linear path.
//
// Match EQ (main engine only, output stage): `MatchEq::create(fs)`, then once
// per chunk `match.update(s)` (reads `match_on`, `match_amt`, `match_g`) and
// once per sample `match.tick(pair)` in the shaping hook.  No latency.
//
// Nothing after construction allocates, locks or throws.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/limiter.h"
#include "kavo/sections/eq/linear_eq.h"
#include "kavo/sections/chain_section.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::eq {

using dsp::StereoPair;

// Gain bounds for a design: well beyond any setting, small enough that no
// coefficient overflows.
inline constexpr float kMaxDesignDb = 96.0f;
// Far above any real signal; keeps every filter and FFT sum finite.
inline constexpr float kMaxSample = 1e8f;
// A sample as the filters take it: not a number counts as silence.
inline float clean_sample(float x) noexcept { return std::isfinite(x) ? std::clamp(x, -kMaxSample, kMaxSample) : 0.0f; }

struct EqStep {
  StereoPair out;
  StereoPair dry;
  float mid_out = 0.0f;
};

// Per-band state of the minimum-phase path.
struct EqState {
  std::array<dsp::Biquad, kBands> band{};
  std::array<dsp::Biquad, kBands> detector{};
  std::array<float, kBands> env{};
  std::array<float, kBands> dyn_offset{};
  std::array<float, kBands> applied_offset{};
  std::array<dsp::Band, kBands> copy{};
  std::array<bool, kBands> designed{};  // false: the copy was never computed
  std::array<std::uint8_t, kBands> active{};
  // The active bands in order, so the per-sample walk visits only those.
  std::array<std::uint8_t, kBands> active_list{};
  std::size_t active_count = 0;
  float sample_rate = 48000.0f;
};

// True for a bell or shelf with its dynamic switch on.
inline bool band_is_dynamic(const dsp::Band& b) noexcept { return b.kind <= dsp::kBandHighShelf && b.dyn_on; }

// Redesigns every band whose settings differ from the copy it was last
// computed from.
void update_eq_bands(EqState& st, const std::array<settings::Band, kBands>& bands) noexcept;

class EqSection {
 public:
  // Modes as the engine numbers them; linear phase only below 3.
  static std::unique_ptr<EqSection> create(float fs, unsigned mode);

  void reset() noexcept;

  bool switch_linear(const settings::EqSettings& s) noexcept;
  void prepare_block(const settings::EqSettings& s) noexcept;
  EqStep step(float left, float right, bool stereo, const settings::EqSettings& s) noexcept;

  // The chain's view of the section (the linear-phase switch stays the
  // engine's call at the block's start: it moves the latency).
  using Slice = settings::EqSettings;
  static const Slice& slice(const settings::Settings& s) noexcept { return s.eq; }
  void prepare(const Slice& s) noexcept {
    s_ = &s;
    prepare_block(s);
  }
  dsp::StereoPair tick(ChainSample& x, const TickContext& /*ctx*/, SectionTaps& sink) noexcept {
    if (!linear_active_) {
      if (!s_->eq_on) return pass(x, sink);
      if (st_.active_count == 0) return flat(x, sink);
    }
    const EqStep r = step(x.l, x.r, x.stereo, *s_);
    x.l = r.out.l;
    x.r = r.out.r;
    sink.eq_scope.write(r.mid_out);
    return r.dry;
  }
  // A stretch of ticks; the flat block (no tick of which changes what makes
  // it flat) keeps the scope's position in a register.
  void run(ChainSample* xs, std::size_t n, const TickContext& ctx, SectionTaps& sink) noexcept {
    if (!linear_active_ && s_->eq_on && st_.active_count == 0) {
      run_flat(xs, n, sink);
      return;
    }
    for (std::size_t i = 0; i < n; ++i) tick(xs[i], ctx, sink);
  }
  void write_meters(SectionTaps& sink) const noexcept { sink.meters->eq_dyn_db = st_.dyn_offset; }
  // Off without linear phase, a block hands every sample back and only feeds
  // the scope its mid.
  bool resting() const noexcept { return !linear_active_ && s_ != nullptr && !s_->eq_on; }
  static constexpr RestReads rest_reads = RestReads::frames;
  void rest(const RestInput& in, SectionTaps& sink) noexcept;

  bool linear_active() const noexcept { return linear_active_; }
  std::size_t latency() const noexcept { return linear_active_ ? kLinearLatency : 0; }
  const std::array<float, kBands>& dyn_offsets() const noexcept { return st_.dyn_offset; }
  const EqState& state() const noexcept { return st_; }
  const LinearEq* linear() const noexcept { return linear_.get(); }
  float sample_rate() const noexcept { return st_.sample_rate; }
  unsigned mode() const noexcept { return mode_; }

 private:
  EqSection(float fs, unsigned mode);
  float min_phase(float m, float mix) noexcept;
  // Off without linear phase: what step gives then, without its bookkeeping
  // (the side ring is read only in linear phase, and cleared on the switch).
  dsp::StereoPair pass(ChainSample& x, SectionTaps& sink) noexcept {
    const float l = clean_sample(x.l), r = clean_sample(x.r);
    sink.eq_scope.write(x.stereo ? (l + r) * 0.5f : l);
    x.l = l;
    x.r = x.stereo ? r : l;
    return {l, r};
  }
  // On without linear phase and with every band inactive: what step gives
  // then.  The mix of a mid with itself adds an exact zero (which also turns
  // a negative zero positive, as step does); the counter keeps the dynamic
  // updates on their grid for a band that comes in later.
  dsp::StereoPair flat(ChainSample& x, SectionTaps& sink) noexcept {
    ++counter_;
    const float l = clean_sample(x.l), r = clean_sample(x.r);
    if (x.stereo) {
      const float out = (l + r) * 0.5f + 0.0f, side = (l - r) * 0.5f;
      x.l = out + side;
      x.r = out - side;
      sink.eq_scope.write(out);
    } else {
      const float out = l + 0.0f;
      x.l = x.r = out;
      sink.eq_scope.write(out);
    }
    return {l, r};
  }

  // flat over a stretch.
  void run_flat(ChainSample* xs, std::size_t n, SectionTaps& sink) noexcept;

  EqState st_{};
  unsigned mode_ = 0;
  const Slice* s_ = nullptr;  // this block's settings
  std::unique_ptr<LinearEq> linear_;
  bool linear_active_ = false;
  std::uint64_t counter_ = 0;
  // Dry pair and side, kLinearLatency old in linear mode; left unwritten
  // (and so untouched memory) until linear phase runs.
  dsp::ZeroedVector<float> dry_l_ = dsp::ZeroedVector<float>(kLinearLatency);
  dsp::ZeroedVector<float> dry_r_ = dsp::ZeroedVector<float>(kLinearLatency);
  std::size_t dry_pos_ = 0;
  dsp::ZeroedVector<float> side_ = dsp::ZeroedVector<float>(kSideMask + 1);
  std::size_t side_pos_ = 0;
  static constexpr std::size_t kSideMask = 4095;
};

static_assert(ChainSection<EqSection> && MovesAtRest<EqSection> && RunsStretch<EqSection>);

// The output stage's match EQ: twelve fixed peaking bands (Q 1.6) per channel.
class MatchEq {
 public:
  static constexpr std::array<float, kBands> kCentres = {100.0f,  160.0f,  250.0f,  400.0f,  630.0f,   1000.0f,
                                                         1600.0f, 2500.0f, 4000.0f, 6300.0f, 10000.0f, 14000.0f};

  explicit MatchEq(float fs) noexcept;
  void reset() noexcept;
  // Returns how many bands were redesigned.
  std::size_t update(const settings::EqSettings& s) noexcept;
  StereoPair tick(StereoPair x) noexcept;
  // Every band flat: tick only cleans the pair (clean_sample).
  bool flat() const noexcept { return !any_; }

  const std::array<float, kBands>& gains() const noexcept { return current_; }
  const dsp::Biquad& left_filter(std::size_t k) const noexcept { return l_[k]; }

 private:
  float fs_;
  std::array<float, kBands> current_{};
  std::array<dsp::Biquad, kBands> l_{}, r_{};
  bool any_ = false;  // some band is away from flat
};

}  // namespace kavo::sections::eq
