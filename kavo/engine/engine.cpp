/*
 * Builds the engine for one quality mode and sample rate, and works out its delays. new_engine
 * first settles the look-ahead figures, then makes the sections, binds them into the table and,
 * for the main engine only, adds the output stage and four copy engines. engine_latency gives the
 * delay of the current settings, while engine_max_latency gives the figure that sizes the dry
 * path, so a new source of delay has to be entered in both. reset builds a whole new engine and
 * moves it into place.
 */
#include "kavo/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <fmt/format.h>

namespace kavo::engine {

DspEngine::~DspEngine() = default;

// NaN fails both comparisons and so counts as unsupported.
bool sample_rate_supported(float fs) noexcept { return fs >= kMinSampleRate && fs <= kMaxSampleRate; }

namespace {

std::size_t to_count(float v) noexcept {
  // Written as a negation so that NaN also ends up as 0; the cap below avoids converting a float
  // too large for the integer type, which is undefined.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0e18f) return std::size_t{1} << 60;
  return static_cast<std::size_t>(v);
}

// The section table; the copy engines build neither TUNE nor the doubler
// and imager.
void bind_sections(DspEngine& e) noexcept {
  // Takes the section pointers as they are now, so it must run after the sections are built and
  // again if one is replaced.
  auto& t = e.sections;
  t[dsp::kSecCleanup] = section_slot(e.cleanup.get());
  t[dsp::kSecEq] = section_slot(e.eq.get());
  t[dsp::kSecDynamics] = section_slot(e.dynamics.get());
  // When the voices exist they take TUNE's place in the table and get the single tune stage
  // attached; otherwise the stage is bound directly.
  if (e.tune_voices) e.tune_voices->attach(e.tune.get());
  t[dsp::kSecTune] = e.tune_voices ? section_slot(e.tune_voices.get()) : section_slot(e.tune.get());
  t[dsp::kSecHarmony] = section_slot(e.harmony.get());
  t[dsp::kSecTone] = section_slot(e.tone.get());
  t[dsp::kSecArp] = section_slot(e.arp.get());
  t[dsp::kSecFx] = section_slot(e.fx.get());
  t[dsp::kSecRack] = section_slot(e.rack.get());
  // The rack borrows TUNE's pitch tracker and gets null where there is none, as in the copy
  // engines.
  if (e.rack) e.rack->listen_to(e.tune && e.tune->has_tracker() ? &e.tune->tracker() : nullptr);
  t[dsp::kSecDoubler] = section_slot(e.doubler.get());
  t[dsp::kSecDelay] = section_slot(e.delay.get());
  t[dsp::kSecReverb] = section_slot(e.reverb.get());
  t[dsp::kSecImager] = section_slot(e.imager.get());
}

}  // namespace

std::size_t tracker_lookahead(unsigned lookahead_mode, float fs) noexcept {
  static constexpr std::array<float, 3> kMinPitch = {70.0f, 95.0f, 140.0f};
  static constexpr std::array<float, 3> kMinGrain = {0.70f, 0.84f, 0.95f};
  const unsigned m = std::min(lookahead_mode, 2u);
  // Longest period of the lowest pitch, plus that period stretched by the smallest grain ratio,
  // plus 6. At 48000 Hz in mode 1: 48000 / 95 rounds up to 506, 506 / 0.84 to 603, and the sum is
  // 1115 samples.
  const std::size_t longest = to_count(std::ceil(fs / kMinPitch[m]));
  const std::size_t stretch = to_count(std::ceil(static_cast<float>(longest) / kMinGrain[m]));
  return longest + stretch + 6;
}

std::size_t restore_frame(float fs) noexcept {
  // The frame doubles with the rate to keep its duration: 1024 samples at 48 kHz and 2048 at 96
  // kHz both last about 21 ms.
  if (fs <= 50000.0f) return 1024;
  if (fs <= 100000.0f) return 2048;
  return 4096;
}

std::size_t limiter_lookahead(EngineMode mode, float fs) noexcept {
  if (mode >= EngineMode::tracking) return 0;
  // 1.5 ms, so 72 samples at 48 kHz, and at least one sample outside the tracking modes.
  return std::max<std::size_t>(to_count(std::round(0.0015f * fs)), 1);
}

std::size_t lineq_latency_before(bool active, const dsp::ChainOrder& order, std::uint8_t code) noexcept {
  if (!active) return 0;
  const dsp::ChainOrder o = dsp::normalize_chain_order(order.data(), order.size());
  const auto eq = std::find(o.begin(), o.end(), dsp::kSecEq);
  const auto at = std::find(o.begin(), o.end(), code);
  // Only sections after the EQ see its delay; asking for the EQ itself gives 0.
  return eq != o.end() && at != o.end() && eq < at ? kLineqLatency : 0;
}

std::size_t engine_latency(const DspEngine& e) noexcept {
  // os_latency_unit is 0 in the tracking modes, which removes this term and the two 8-sample
  // extras below.
  std::size_t d = 3 * e.os_latency_unit;
  if (!e.no_tune_tracking) d += e.tune_lookahead;
  d += e.restore_latency;
  if (e.os_latency_unit != 0 && e.tone_4x) d += 8;
  d += e.arp_latency;
  if (e.os_latency_unit != 0 && e.fx_4x) d += 8;
  // Harmony adds delay only with a tracker of its own, which depends on the chain order, so a
  // reorder can change the result.
  if (e.harmony_own_tracker) d += e.harmony_lookahead;
  d += e.limiter_la;
  if (e.lineq_active) d += kLineqLatency;
  return d;
}

std::size_t engine_max_latency(const DspEngine& e) noexcept {
  const bool full = e.quality_mode < EngineMode::tracking;
  std::size_t d = 3 * e.os_latency_unit;
  // Counts harmony's look-ahead whatever the present order, because the order may change later
  // without the dry path being resized.
  if (!e.no_tune_tracking) d += e.tune_lookahead + e.harmony_lookahead;
  if (full) d += e.restore_size - 1 + kLineqLatency;
  // Both 8-sample extras of engine_latency, tone and fx, taken as switched on.
  if (e.os_latency_unit != 0) d += 16;
  if (e.arp_compensate) d += e.arp_lookahead;
  return d + e.limiter_la;
}

void engine_set_chain_order(DspEngine& e, const std::uint8_t* data, std::size_t len) noexcept {
  e.order = dsp::normalize_chain_order(data, len);
  // Derived from the order, so the order must be changed through this function and not by writing
  // e.order.
  e.harmony_own_tracker =
      dsp::harmony_needs_own_tracker(std::to_underlying(e.quality_mode), e.order.data(), e.order.size());
}

// Copy index 0 makes the main engine, 1 to 4 a copy engine without the tune, harmony, arp, imager,
// doubler and output parts. Failure comes back as a message and no engine.
std::expected<DspEngine, std::string> new_engine(EngineMode mode, unsigned copy_index, float fs) {
  // The sections and trackers take the mode as its number.
  const unsigned m = std::to_underlying(mode);
  if (!std::isfinite(fs) || !sample_rate_supported(fs))
    return std::unexpected(fmt::format("CT KAVO cannot run at {} Hz; it needs a sample rate from {} to {} Hz", fs,
                                       kMinSampleRate, kMaxSampleRate));
  if (mode > EngineMode::tracking_no_tune) return std::unexpected(fmt::format("unknown quality mode {}", m));
  if (copy_index > 4) return std::unexpected(fmt::format("unknown section copy {}", copy_index));

  DspEngine e;
  e.quality_mode = mode;
  e.copy_index = copy_index;
  e.sample_rate = fs;
  e.os_latency_unit = mode < EngineMode::tracking ? dsp::kOsLatency2x : 0;
  e.no_tune_tracking = mode == EngineMode::tracking_no_tune;

  // The tracking mode with TUNE builds Live trackers and then runs them with
  // no look-ahead at all.
  const std::size_t tracker = tracker_lookahead(std::min(m, 2u), fs);
  // In tracking_no_tune the computed figure stays here, but engine_latency skips it through
  // no_tune_tracking.
  e.tune_lookahead = mode == EngineMode::tracking ? 0 : tracker;
  e.harmony_lookahead = e.tune_lookahead;
  // Uses look-ahead mode 0, the longest, whatever the engine's own mode.
  e.arp_lookahead = tracker_lookahead(0, fs);
  e.arp_compensate = mode < EngineMode::tracking;
  e.restore_size = restore_frame(fs);
  e.limiter_la = limiter_lookahead(mode, fs);

  using sections::make_section;
  e.cleanup = make_section<sections::cleanup::Cleanup>(fs, m);
  e.mic = sections::mic::MicCorrection(fs);
  if (mode < EngineMode::tracking) e.restore = std::make_unique<sections::restore::Restore>(fs);
  e.eq = make_section<sections::eq::EqSection>(fs, m);
  e.dynamics = make_section<sections::dynamics::DynState>(fs, m);
  e.tone = make_section<sections::ToneSection>(fs, m);
  e.fx = make_section<sections::FxSection>(fs, m);
  e.rack = make_section<sections::rack::RackSection>(fs, m);
  if (copy_index == 0) {
    e.tune = make_section<sections::tune::TuneStage>(fs, m);
    e.match_eq = std::make_unique<sections::eq::MatchEq>(fs);
    e.imager = make_section<sections::space::Imager>(fs, m);
    e.doubler = make_section<sections::space::Doubler>(fs, m);
    e.tune_voices = TuneVoices::create(fs, m);
    e.harmony = HarmonySection::create(fs, m);
    e.arp = ArpSection::create(fs, m);
    // Every block clears what it uses of the stems and the stretch before reading them.
    e.stems = std::make_unique_for_overwrite<std::array<std::array<float, kMaxPiece>, 2 * sections::kStemCount>>();
  }
  e.delay = make_section<sections::delay::Delay>(fs, m);
  e.reverb = make_section<sections::reverb::Reverb>(fs, m);
  for (auto& w : e.width_rec) w = dsp::new_stereo_width(fs);
  bind_sections(e);

  e.history = std::make_unique<analysis::HistoryWriter>(analysis::new_history_writer(fs));
  e.analyzer = analysis::new_voice_analyzer(fs);
  e.sec_width_now.fill(1.0f);

  if (copy_index == 0) {
    // The dry path behind the Mix knob and bypass must reach the largest
    // delay any setting of this mode can ask for, not just today's.
    output::OutputConfig config;
    config.sample_rate = fs;
    config.oversampling = e.os_latency_unit != 0;
    config.limiter_lookahead = e.limiter_la;
    // Reads the mode and look-ahead fields, so those must be set before this call.
    config.max_dry_delay = engine_max_latency(e);
    auto stage = output::OutputStage::create(config);
    if (!stage) return std::unexpected(stage.error());
    e.output = std::make_unique<output::OutputStage>(std::move(*stage));
    e.pads = std::make_unique<output::PadBank>(output::new_pad_bank(fs));
    e.auto_throw = std::make_unique<output::AutoThrow>(output::new_auto_throw(fs));
    e.stem_align = std::make_unique<StemAlign>(config.max_dry_delay);
  }

  e.chain_out = std::make_unique<ChainResult>();
  e.rest_inputs = dsp::make_zeroed<RestInputs>();
  for (auto& b : e.copy_dry) b.assign(kMaxPiece, 0.0f);
  e.carry = std::make_unique<SegmentCarry>();
  e.stretch = std::make_unique_for_overwrite<std::array<sections::ChainSample, kMaxPiece>>();
  // No kind is placed at first, so no copy runs until places are assigned.
  for (auto& p : e.copy_places) p.fill(kPlaceNone);

  if (copy_index == 0) {
    e.copy_run = std::make_unique<Settings>();
    for (unsigned k = 1; k <= 4; ++k) {
      // The nonzero index ends the recursion: a copy engine makes no copies itself. In this mode
      // the oversampling unit and the limiter look-ahead are both 0.
      auto copy = new_engine(EngineMode::tracking_no_tune, k, fs);
      if (!copy) return std::unexpected(copy.error());
      e.copies.push_back(std::make_unique<DspEngine>(std::move(*copy)));
    }
  }
  return e;
}

void engine_reset_integrated_loudness(DspEngine& e) noexcept {
  // Copy engines have no output stage, so for them this does nothing.
  if (e.output) dsp::loudness_reset_integrated(e.output->loudness());
}

// Carries over only the history links and the chain order; the rest returns to its newly built
// state, including copy places, which go back to none. It allocates a full engine with its copies.
void reset(DspEngine& e) {
  std::vector<std::shared_ptr<analysis::CopyHistory>> links;
  for (const auto& c : e.copies)
    if (c && c->copy_history_link) links.push_back(c->copy_history_link);
  // Must be taken before the move below, which drops the old engine's members.
  auto own = e.copy_history_link;
  const dsp::ChainOrder order = e.order;
  // Built beside the old engine, so a failure leaves that one untouched.
  auto fresh = new_engine(e.quality_mode, e.copy_index, e.sample_rate);
  if (!fresh) return;  // the rate and mode were accepted once; they still are
  e = std::move(*fresh);
  e.copy_history_link = std::move(own);
  // Goes through the setter so that harmony_own_tracker is worked out again for the restored
  // order.
  engine_set_chain_order(e, order.data(), order.size());
  for (std::size_t j = 0; j < e.copies.size() && j < links.size(); ++j) e.copies[j]->copy_history_link = links[j];
}

}  // namespace kavo::engine
