#include "kavo/engine/voice_sections.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <utility>

#include "kavo/engine/engine.h"

namespace kavo::engine {

namespace {

constexpr std::size_t kHarmonyEntry = 11;  // the harmony bus's pan and width entry

// Without the positions the engine moves them to, the voices stand in the centre.
const std::array<dsp::VoicePos, 7>& rest_positions() noexcept {
  static const std::array<dsp::VoicePos, 7> rest{};
  return rest;
}

}  // namespace

// ---- TUNE with its harmony voices ------------------------------------------------------------

std::unique_ptr<TuneVoices> TuneVoices::create(float fs, unsigned /*mode*/) {
  return std::unique_ptr<TuneVoices>(new TuneVoices(fs));
}

void TuneVoices::prepare(const Slice& s) noexcept {
  s_ = &s;
  harmony_on_ = s.tune.enabled || s.tune.harm_enabled;
  any_voice_on_ = false;
  for (const auto& h : s.tune.harm) any_voice_on_ = any_voice_on_ || h.on;
  harmony_idle_ = false;
  if (tune_ != nullptr) tune_->prepare(s);
}

void TuneVoices::reset() noexcept {
  if (tune_ != nullptr) tune_->reset();
  harmony_.reset();
  harmony_idle_ = false;
}

void TuneVoices::write_meters(sections::SectionTaps& sink) const noexcept {
  if (tune_ != nullptr) tune_->write_meters(sink);
}

void TuneVoices::run(sections::ChainSample* xs, std::size_t n, const sections::TickContext& ctx,
                     sections::SectionTaps& sink) noexcept {
  // A stretch keeps only its last reading, so each one may stand until a later tick replaces it.
  for (std::size_t i = 0; i < n;) i += run_to_reading(xs + i, n - i, ctx, sink);
}

std::size_t TuneVoices::run_to_reading(sections::ChainSample* xs, std::size_t n, const sections::TickContext& ctx,
                                       sections::SectionTaps& sink) noexcept {
  // Lead-alone samples take no reading (the tracker's next analysis lies
  // beyond them), so only a tick can leave one.
  std::size_t i = 0;
  while (i < n) {
    if (!sink.pitch.analysed && harmony_idle_ && ctx.edits.pitch_offset == nullptr) {
      const std::size_t k = tune_->run_lead_alone(xs + i, n - i);
      for (std::size_t j = i; j < i + k; ++j) {
        xs[j].pending = true;
        xs[j].pending_l = xs[j].pending_r = 0.0f;
      }
      i += k;
      if (i == n) break;
    }
    tick(xs[i], ctx, sink);
    ++i;
    if (sink.pitch.analysed) break;
  }
  return i;
}

dsp::StereoPair TuneVoices::tick_voices(sections::ChainSample& x, const sections::TickContext& ctx,
                                        sections::SectionTaps& sink) noexcept {
  if (tune_ == nullptr) return {x.l, x.r};
  const dsp::StereoPair dry = tune_->tick(x, ctx, sink);
  // Without a tracker (tracking without TUNE) no voice is rendered at all.
  if (!tune_->has_tracker()) return dry;
  // Off, or on without a voice, and at rest, the harmony layer is silence.
  // Its input stays silent for the whole block then, so once at rest it
  // stays at rest until the settings change.
  if (!harmony_idle_) {
    render_harmony(x, ctx, sink);
    if (!harmony_idle_) return dry;
  }
  x.pending = true;
  x.pending_l = x.pending_r = 0.0f;
  sink.raise(dsp::hist::kHarmonyLevel, 0.0f);
  return dry;
}

void TuneVoices::render_harmony(sections::ChainSample& x, const sections::TickContext& ctx,
                                sections::SectionTaps& sink) noexcept {
  const Slice& s = *s_;
  dsp::StereoWidth& width_state = ctx.harmony_width_state != nullptr ? *ctx.harmony_width_state : own_width_;
  if (!(harmony_on_ && any_voice_on_)) {
    harmony_idle_ =
        harmony_on_ ? harmony_.voiceless_tick_is_idle(s, width_state) : harmony_.off_tick_is_idle(width_state);
    if (harmony_idle_) return;
  }
  const auto& positions = ctx.voice_positions != nullptr ? *ctx.voice_positions : rest_positions();
  const float width = ctx.sec_width != nullptr ? (*ctx.sec_width)[kHarmonyEntry] : 1.0f;
  const float pan = ctx.sec_pan != nullptr ? (*ctx.sec_pan)[kHarmonyEntry] : 0.0f;
  const sections::harmony::HarmonyInput in{
      tune_->tracker().harmony_outputs, positions, tune_->edit_gain(), harmony_on_, width, pan, any_voice_on_};
  const dsp::StereoPair layer = harmony_.tick(in, s, width_state);
  x.pending = true;
  x.pending_l = layer.l;
  x.pending_r = layer.r;
  sink.raise(dsp::hist::kHarmonyLevel, std::max(std::fabs(layer.l), std::fabs(layer.r)));
  // Silent voices leave the stems as the engine filled them.
  if (ctx.stems != nullptr && harmony_.voices_published()) {
    const auto& voices = harmony_.voice_pairs();
    for (std::size_t k = 0; k < voices.size(); ++k) ctx.stems->write(k, x.at, voices[k].l, voices[k].r);
    stems_written_ = true;
  }
}

// ---- the HARMONY position --------------------------------------------------------------------

std::unique_ptr<HarmonySection> HarmonySection::create(float fs, unsigned mode) {
  // The tracking mode builds a Live tracker and runs it without look-ahead,
  // like TUNE's.
  auto p = sections::harmony::HarmonyPosition::create(std::min(mode, 2u), fs,
                                                      mode == std::to_underlying(EngineMode::tracking));
  return std::unique_ptr<HarmonySection>(new HarmonySection(std::move(p), mode));
}

void HarmonySection::prepare(const Slice& s) noexcept {
  s_ = &s;
  order_wants_own_ = dsp::harmony_needs_own_tracker(mode_, s.order.data(), s.order.size());
}

dsp::StereoPair HarmonySection::tick(sections::ChainSample& x, const sections::TickContext& ctx,
                                     sections::SectionTaps& /*sink*/) noexcept {
  const dsp::StereoPair in{x.l, x.r};
  if (!own_) return in;
  sections::harmony::HarmonyEdit edit;
  const std::int32_t frame = x.frame_b;
  const sections::TakeEditView& ev = ctx.edits;
  if (ev.pitch_offset != nullptr && s_->pitch_edit_on && frame >= 0 && static_cast<std::size_t>(frame) < ev.frames) {
    const auto f = static_cast<std::size_t>(frame);
    edit.active = true;
    edit.shift = ev.pitch_offset[f].load(std::memory_order_relaxed);
    edit.note = ev.captured_pitch != nullptr ? ev.captured_pitch[f].load(std::memory_order_relaxed) : 0.0f;
    edit.gain_db = ev.level_edit != nullptr ? ev.level_edit[f].load(std::memory_order_relaxed) : NAN;
  }
  const dsp::StereoPair y = position_.tick(x.l, x.r, x.stereo, true, edit);
  x.l = y.l;
  x.r = y.r;
  return in;
}

// ---- KAVO ARP --------------------------------------------------------------------------------

std::unique_ptr<ArpSection> ArpSection::create(float fs, unsigned mode) {
  auto section = std::unique_ptr<ArpSection>(new ArpSection(sections::arp::new_arp_state(mode, fs)));
  return section;
}

void ArpSection::reset() noexcept {
  // Back to the engine's start in place: the steps, the tracker and the dry
  // alignment start again; a captured word may stay.
  restart();
  for (auto& ring : st_.rings) std::fill(ring.begin(), ring.end(), 0.0f);
  st_.position = 0.0;
  st_.free_latch = false;
  st_.dry_fill = 1.0f;
  st_.bar_gate = 1.0f;
  st_.tone_l = st_.tone_r = 0.0f;
  st_.wet_l = st_.wet_r = 0.0f;
  latency_ = 0;
  ahead_ = 0;
}

dsp::StereoPair ArpSection::tick(sections::ChainSample& x, const sections::TickContext& ctx,
                                 sections::SectionTaps& /*sink*/) noexcept {
  const dsp::StereoPair in{x.l, x.r};
  if (!s_->arp.on) return in;
  // Its song position is that of the voice it hears: behind the host's by
  // the delay of everything ahead of it.
  const double tempo = ctx.fx_tempo;
  const double beat = x.fx_beat - static_cast<double>(ahead_) * tempo / 60.0 / static_cast<double>(st_.fs);
  // Before the song's start (the voice it hears lags the transport) no step is taken
  // yet, so the pattern starts on its first note at beat 0.
  const bool playing = ctx.fx_playing && beat >= 0.0;
  const auto [l, r] = sections::arp::arp_process(st_, *s_, playing, x.l, x.r, beat, tempo);
  x.l = l;
  x.r = r;
  x.stereo = true;  // the voices are spread
  if (ctx.stems != nullptr) {
    ctx.stems->write(sections::kStemCount - 1, x.at, st_.wet_l, st_.wet_r);
    stems_written_ = true;
  }
  return in;
}

// ---- stems ------------------------------------------------------------------------------

StemAlign::StemAlign(std::size_t max_delay) {
  for (auto& r : rings) r = dsp::DelayRing(max_delay + 1);
  for (std::size_t b = 0; b < rings.size(); ++b) quiet[b] = rings[b].size();
}

void StemAlign::clear() noexcept {
  // A quiet ring already reads zero at every position: clearing it again would only touch
  // every page of it (all of them, the first time the stems are wanted).
  for (std::size_t b = 0; b < rings.size(); ++b) {
    if (quiet[b] >= rings[b].size()) continue;
    rings[b].clear();
    quiet[b] = rings[b].size();
  }
}

namespace {

// Either zero counts; the whole block is read (no early exit) so the loop vectorises.
bool all_zero(const float* x, std::size_t n) noexcept {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < n; ++i) bits |= std::bit_cast<std::uint32_t>(x[i]) & 0x7fffffffu;
  return bits == 0;
}

}  // namespace

void align_stems(DspEngine& e, const dsp::ChainOrder& order, std::size_t n) noexcept {
  if (!e.stems || !e.stem_align) return;
  StemAlign& a = *e.stem_align;
  const std::size_t total = engine_latency(e);
  const auto rest = [total](std::size_t tap) { return tap < total ? total - tap : 0; };
  if (e.tune_voices) a.harmony_delay = rest(latency_ahead_of(e, order, dsp::kSecTune) + e.tune_voices->latency());
  if (e.arp) a.arp_delay = rest(latency_ahead_of(e, order, dsp::kSecArp) + e.arp->latency());
  const bool harmony_written = e.tune_voices && e.tune_voices->take_stems_written();
  const bool arp_written = e.arp && e.arp->take_stems_written();
  for (std::size_t b = 0; b < a.rings.size(); ++b) {
    dsp::DelayRing& ring = a.rings[b];
    const bool harmony = b < 2 * (sections::kStemCount - 1);
    const std::size_t d = std::min(harmony ? a.harmony_delay : a.arp_delay, ring.size() - 1);
    float* x = (*e.stems)[b].data();
    // Most stems are silent most of the time (voices off); a silent block into
    // a silent ring comes out silent wherever the ring stands.  A stem no
    // section wrote into holds the silence it was filled with.
    if (a.quiet[b] >= ring.size() && (!(harmony ? harmony_written : arp_written) || all_zero(x, n))) continue;
    for (std::size_t i = 0; i < n; ++i) {
      a.quiet[b] = x[i] == 0.0f ? a.quiet[b] + 1 : 0;
      ring.push(x[i]);
      x[i] = ring.read(d);
    }
  }
}

// ---- per block -------------------------------------------------------------------------------

std::size_t latency_ahead_of(const DspEngine& e, const dsp::ChainOrder& order, std::uint8_t code) noexcept {
  std::size_t sum = e.restore_latency;
  for (std::uint8_t c : order) {
    if (c == code) break;
    const SectionSlot& sec = e.sections[c];
    if (sec.latency != nullptr) sum += sec.latency(sec.self);
  }
  return sum;
}

void settle_arp(DspEngine& e, const settings::Settings& s) noexcept {
  const std::size_t want = s.arp.on && e.arp_compensate ? e.arp_lookahead : 0;
  if (want != e.arp_latency || (s.arp.on && !e.arp_was_on)) {
    if (e.arp) e.arp->restart();
    e.arp_latency = want;
  }
  e.arp_was_on = s.arp.on;
}

void plan_voice_sections(DspEngine& e, const dsp::ChainOrder& order) noexcept {
  if (e.harmony) e.harmony->set_own_tracker(e.harmony_own_tracker);
  if (e.arp) e.arp->set_block(e.arp_latency, latency_ahead_of(e, order, dsp::kSecArp));
  if (e.tune_voices) {
    sections::harmony::PathLatencyFacts f;
    f.lineq_active = e.lineq_active;
    f.os_latency_unit = e.os_latency_unit;
    f.tone_4x = e.os_latency_unit != 0 && e.tone_4x;
    f.fx_4x = e.os_latency_unit != 0 && e.fx_4x;
    f.arp_latency = e.arp_latency;
    f.harmony_own_tracker = e.harmony_own_tracker;
    f.harmony_lookahead = e.harmony_lookahead;
    e.tune_voices->harmony().set_path_latency(sections::harmony::harmony_path_latency(order, f));
  }
}

// ---- after the block -------------------------------------------------------------------------

VoiceReading voice_reading(const DspEngine& e) noexcept {
  if (e.no_tune_tracking || e.asleep) return {};
  return {e.voice_pitch, e.voiced};
}

ArpReading arp_reading(const DspEngine& e) noexcept {
  ArpReading r;
  // A switched-off arpeggiator keeps its last state; it no longer sounds.
  if (!e.arp || !e.arp_was_on || e.asleep) return r;
  const sections::arp::ArpState& st = e.arp->state();
  r.level = st.gate_level;
  r.sounding = std::clamp(st.active, 0, sections::arp::kMaxVoices);
  r.notes = st.current;
  return r;
}

}  // namespace kavo::engine
