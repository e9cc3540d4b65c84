/*
 * Renders a captured take offline into interleaved stereo laid out on the song's timeline.
 * render_take works out the span, warps audio and edit tracks together when there are moves, then
 * hands both to one of two loops: a lone tuner for the bare edits on a take captured at the input,
 * or a fresh engine otherwise. Both loops run past the last output frame by their own delay and
 * write each result that many frames earlier, so the sound stays on its song position. They share
 * the progress record, which carries the progress value out and the cancel flag in.
 */
#include "kavo/take/take_render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <utility>

#include "kavo/dsp/chain_order.h"
#include "kavo/sections/tune/pitch_tracker.h"

namespace kavo::take {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;
constexpr std::uint64_t kSpaceSections = 0x3c0;  // rack, doubler, delay, reverb: they ring on
constexpr std::size_t kEngineBlock = 512;
constexpr std::int64_t kProgressEvery = 8192;  // samples between progress reports of the tuner-only render

// Integer division rounds down: 8192 of 48000 gives 170. A negative count reads as 0, and an empty
// total as finished, which also avoids dividing by zero.
std::uint32_t per_mille(std::int64_t done, std::int64_t total) noexcept {
  if (total <= 0 || done >= total) return 1000;
  return static_cast<std::uint32_t>(std::max<std::int64_t>(done, 0) * 1000 / total);
}

bool cancelled(const analysis::TakeRenderProgress& p) noexcept { return p.cancel.load(kRelaxed) != 0; }

// The level edit of a frame as a gain: none is unity, -100 dB or below is
// silence, and no edit lifts more than 24 dB.
float level_gain(float db) noexcept {
  if (!std::isfinite(db)) return 1.0f;
  if (db <= -100.0f) return 0.0f;
  // Edits between -100 and -60 dB play at -60 dB, a gain of 0.001; +30 dB is held to 24 dB, about
  // 15.8.
  return std::pow(10.0f, std::clamp(db, -60.0f, 24.0f) / 20.0f);
}

template <typename T>
T track_at(std::span<const T> track, std::size_t f, T none) noexcept {
  return f < track.size() ? track[f] : none;
}

// What the render feeds in at a song position: the moved audio of [a, z)
// when there are moves, the take itself otherwise; silence from z on.
struct RenderInput {
  const analysis::SharedAnalysis* s = nullptr;
  const std::vector<float>* moved = nullptr;  // null: no moves
  // With moves, the first sample pair of `moved` belongs to position a, so the buffer must reach
  // up to z.
  std::int64_t a = 0, z = 0;
  std::pair<float, float> at(std::int64_t q) const noexcept {
    if (q < 0 || q >= z) return {0.0f, 0.0f};
    // Without moves, positions before a are still asked of the take; only moved audio is silent
    // there.
    if (moved == nullptr) return analysis::take_read_frame(*s, static_cast<std::uint64_t>(q));
    if (q < a) return {0.0f, 0.0f};
    // Two floats per frame: position a + 3 reads entries 6 and 7.
    const auto k = 2 * static_cast<std::size_t>(q - a);
    return {(*moved)[k], (*moved)[k + 1]};
  }
};

struct Layout {
  double rate = 48000.0, bpm = 120.0;
  std::int64_t S = 0;  // where processing starts: a second before the capture
  std::int64_t B = 0;  // output frames
};

// The edits alone on a take captured at the input: a fresh tuner plays the
// pitch edits and the level track sets the gain, with the side signal held
// back by the tuner's delay so the stereo image stays put.
bool render_with_tuner(const RenderInput& in, const TakeEdits& edits, const Layout& L, engine::EngineMode mode,
                       std::vector<float>& out, analysis::TakeRenderProgress& progress) {
  using namespace sections::tune;
  PitchTracker t = new_pitch_tracker(std::min(std::to_underlying(mode), 2u), static_cast<float>(L.rate));
  // What leaves the tuner at step q belongs to song position q - D; the edit lookup, the side
  // signal and the output index all use this shift.
  const auto D = static_cast<std::int64_t>(t.lookahead);
  settings::TuneSettings ts{};
  ts.enabled = false;
  ts.speed = 80.0f;
  ts.amount = 1.0f;
  ts.vib_rate = 5.5f;
  ts.vib_delay = 250.0f;
  ts.harm_enabled = true;
  ts.harm_scale_mode = true;

  // A power of two lets a bit mask wrap the index. The ring must hold more than D entries, or the
  // value from D steps back would be overwritten before it is read: D = 1000 gives 1024, D = 1022
  // gives 2048.
  std::size_t ring_size = 16;
  while (ring_size <= static_cast<std::size_t>(D) + 3) ring_size *= 2;
  std::vector<float> side_ring(ring_size, 0.0f);
  const std::size_t ring_mask = ring_size - 1;
  std::size_t write = 0;
  // One-pole smoothing with a 5 ms time constant, so level edits do not click. At 48 kHz that is
  // 240 samples: c is about 0.9958 and the gain covers about 0.4 % of the remaining distance per
  // sample.
  const float c = static_cast<float>(std::exp(-1.0 / (0.005 * L.rate)));
  float g = 1.0f;
  // D extra steps push the last D output frames out of the tuner.
  const std::int64_t stop = L.B + D;
  for (std::int64_t q = L.S; q < stop; ++q) {
    // Cancelling takes effect only at these steps, so up to 8192 more samples may run after the
    // flag is set.
    if (q % kProgressEvery == 0) {
      progress.progress.store(per_mille(q - L.S, stop - L.S), kRelaxed);
      if (cancelled(progress)) return false;
    }
    const auto [l, r] = in.at(q);
    const std::int64_t o = q - D;
    float target = 1.0f;
    // Cleared on each sample, so an override ends with its frame instead of lasting into frames
    // without an edit.
    t.override_kind = 0;
    if (o >= 0) {
      // The frame is looked up at the output position o, not at the input position q; with q,
      // edits would land D samples early.
      const std::size_t f = frame_of(static_cast<std::uint64_t>(o), L.rate, L.bpm);
      const float shift = track_at(edits.pitch_offset, f, NAN);
      if (std::isfinite(shift)) {
        t.override_kind = 1;
        t.override_correction = shift;
        t.override_retarget = false;
      }
      target = level_gain(track_at(edits.level_db, f, NAN));
    }
    float y = tune_process(t, ts, (l + r) * 0.5f);
    t.analysed = false;
    // A bad sample becomes silence in the mid signal only; the side signal still plays.
    if (!std::isfinite(y)) y = 0.0f;
    g += (target - g) * (1.0f - c);
    side_ring[write & ring_mask] = (l - r) * 0.5f;
    // In the first D steps the subtraction wraps below zero, but the mask still finds the right
    // slot: write 0, D 100 and a ring of 128 read slot 28, which is still zero.
    const float side = side_ring[(write - static_cast<std::size_t>(D)) & ring_mask];
    ++write;
    if (o >= 0 && o < L.B) {
      const auto k = 2 * static_cast<std::size_t>(o);
      // Mid plus side restores left and mid minus side restores right: inputs 0.8 and 0.2 give mid
      // 0.5 and side 0.3, hence 0.8 and 0.2 again. One gain on both parts keeps the stereo
      // balance.
      out[k] = y * g + side * g;
      out[k + 1] = y * g - side * g;
    }
  }
  return true;
}

// Copies up to the shorter length: entries beyond N are dropped, and a short or empty track leaves
// the rest of the record as it was created.
template <typename T, std::size_t N>
void store_track(analysis::AtomicArray<T, N>& to, std::span<const T> from) noexcept {
  for (std::size_t i = 0; i < N && i < from.size(); ++i) to[i].store(from[i], kRelaxed);
}

// Every other render: a fresh engine with its own shared record, run in
// short blocks from a second before the take, its latency taken off.
bool render_with_engine(const RenderInput& in, const TakeEdits& edits, const Layout& L, const settings::Settings& rs,
                        engine::EngineMode mode, std::vector<float>& out, analysis::TakeRenderProgress& progress) {
  auto built = engine::new_engine(mode, 0, static_cast<float>(L.rate));
  if (!built) return false;
  engine::DspEngine& e = *built;
  engine::engine_set_chain_order(e, rs.order.data(), rs.order.size());
  engine::engine_settle_latencies(e, rs);
  const auto shared = analysis::new_shared_analysis();
  store_track(shared->take_pitch_offset, edits.pitch_offset);
  store_track(shared->take_level_edit, edits.level_db);
  store_track(shared->take_word_fx, edits.word_fx);
  store_track(shared->take_pitch, edits.captured_pitch);
  // Read after the chain order and the latencies are set, because both the length of the loop and
  // the shift of the output rest on it.
  const auto E = static_cast<std::int64_t>(engine::engine_latency(e));
  const std::int64_t stop = L.B + E;
  std::array<float, kEngineBlock> left{}, right{};
  for (std::int64_t q = L.S; q < stop;) {
    // The last block is cut to end exactly at stop: 1200 samples run as 512, 512 and 176.
    const auto len = static_cast<std::size_t>(std::min<std::int64_t>(kEngineBlock, stop - q));
    progress.progress.store(per_mille(q - L.S, stop - L.S), kRelaxed);
    if (cancelled(progress)) return false;
    for (std::size_t j = 0; j < len; ++j) std::tie(left[j], right[j]) = in.at(q + static_cast<std::int64_t>(j));
    // The song position in beats at the start of the block: sample 96000 at 48 kHz and 120 bpm is
    // beat 4.
    const double beat = static_cast<double>(q) / L.rate * L.bpm / 60.0;
    engine::engine_process(e, left.data(), right.data(), len, std::nullopt, L.bpm, beat, rs, true, shared.get());
    for (std::size_t j = 0; j < len; ++j) {
      // The engine has rewritten left and right in place. Results that fall before position 0 or
      // past the last frame are dropped, as they have no place in the output.
      const std::int64_t o = q + static_cast<std::int64_t>(j) - E;
      if (o < 0 || o >= L.B) continue;
      out[2 * static_cast<std::size_t>(o)] = left[j];
      out[2 * static_cast<std::size_t>(o) + 1] = right[j];
    }
    q += static_cast<std::int64_t>(len);
  }
  return true;
}

}  // namespace

std::uint64_t section_mask_bit(std::uint8_t code) noexcept {
  // HARMONY and KAVO ARP sit above the pitch-edit bit, not at 1 << code.
  if (code <= dsp::kSecImager) return std::uint64_t{1} << code;
  if (code == dsp::kSecHarmony) return 0x800;
  if (code == dsp::kSecArp) return 0x2000;
  // Clearing a zero bit changes nothing, so take_render_mask can pass any code of the chain order
  // through here.
  return 0;
}

std::uint64_t take_render_mask(unsigned choice, std::uint64_t mask, const settings::Settings& s,
                               std::uint8_t capture_point) noexcept {
  std::uint64_t m = choice == kRenderVocalOnly ? 0 : choice == kRenderFullChain ? kAllSections : mask;
  // A capture point that is no section code means no section is in the sound yet, so nothing is
  // removed.
  if (!dsp::is_section_code(capture_point)) return m;
  const dsp::ChainOrder order = dsp::normalize_chain_order(s.order.data(), s.order.size());
  const auto at = std::find(order.begin(), order.end(), capture_point);
  if (at == order.end()) return m;
  // The capture point itself is included: with an order starting 2, 0, 5 and a capture after 0,
  // bits 0x4 and 0x1 go, and 0x3fff becomes 0x3ffa.
  for (auto it = order.begin(); it <= at; ++it) m &= ~section_mask_bit(*it);
  return m;
}

settings::Settings take_render_settings(const settings::Settings& s, unsigned choice, std::uint64_t mask,
                                        std::uint8_t capture_point) {
  settings::Settings r = s;
  const std::uint64_t m = take_render_mask(choice, mask, s, capture_point);
  // The sections up to the capture point, the input gain among them, are in
  // the captured sound already.
  if (dsp::is_section_code(capture_point)) r.input_db = 0.0f;
  settings::apply_section_mask(r, m);
  // Outside the full chain, the automatic loudness and centring are switched off and the mix is
  // fully wet, whatever the live settings say.
  if (choice != kRenderFullChain) {
    r.auto_loud.reset();
    r.auto_center = false;
    r.mix = 1.0f;
  }
  // Set after the mask is applied, so the pitch edits play even with a mask of 0.
  r.pitch_edit_on = true;
  r.capture_on = false;
  r.cpu_probe = false;
  return r;
}

// For a take from 96000 to 480000 at 48 kHz with the piece from 100000 to 110000 moved by -20000:
// a becomes 80000, z stays 480000, start is 48000, and the short tail makes 492000 frames.
RenderSpan take_render_span(const TakeRange& take, const TakePlan& plan, unsigned choice, std::uint64_t mask) noexcept {
  const double rate = static_cast<double>(take.rate);
  RenderSpan r;
  // Limited while still unsigned, so a huge position cannot turn negative in the cast.
  r.a = static_cast<std::int64_t>(std::min<std::uint64_t>(take.start, analysis::kTakeLastPosition));
  r.z = static_cast<std::int64_t>(std::min<std::uint64_t>(take.end, analysis::kTakeLastPosition + 1));
  // Kept before the moves change r.a, since the start position follows the captured audio.
  const std::int64_t captured_start = r.a;
  for (const AudioMove& m : plan.audio) {
    // Moves only widen the range, and a piece moved before the song's start counts from 0.
    r.a = std::min(r.a, std::max<std::int64_t>(m.start + m.offset, 0));
    r.z = std::max(r.z, std::max<std::int64_t>(m.end + m.offset, 0));
  }
  // This tests the page's own selection, before take_render_mask removes the sections already
  // captured.
  const bool long_tail = choice == kRenderFullChain || (choice != kRenderVocalOnly && (mask & kSpaceSections) != 0);
  r.frames = r.z + static_cast<std::int64_t>(std::trunc((long_tail ? 6.0 : 0.25) * rate));
  r.start = std::max<std::int64_t>(captured_start - static_cast<std::int64_t>(std::trunc(rate)), 0);
  return r;
}

std::optional<TakeRenderResult> render_take(const analysis::SharedAnalysis& s, const TakeEdits& edits,
                                            const TakePlan& plan, unsigned choice, std::uint64_t mask,
                                            const settings::Settings& live, engine::EngineMode mode,
                                            analysis::TakeRenderProgress& progress) {
  const TakeRange take = take_range(s);
  // Written as a negated comparison so that a NaN rate is refused as well.
  if (take.empty() || !(take.rate > 0.0f) || !std::isfinite(take.rate)) return std::nullopt;
  Layout L;
  L.rate = static_cast<double>(take.rate);
  // The floor of 1 bpm keeps a zero or negative tempo out of the beat and frame arithmetic.
  L.bpm = std::isfinite(take.tempo) ? std::max(static_cast<double>(take.tempo), 1.0) : 120.0;
  try {
    const RenderSpan span = take_render_span(take, plan, choice, mask);
    L.S = span.start;
    L.B = span.frames;
    RenderInput in{&s, nullptr, span.a, span.z};
    std::vector<float> moved;
    // Declared outside the branch below because `used` holds only spans into them, and the render
    // reads those spans later.
    std::vector<float> pitch_w, level_w, captured_w;
    std::vector<std::uint16_t> fx_w;
    TakeEdits used = edits;
    if (!plan.audio.empty()) {
      moved = apply_audio_moves(take.end, s, span.a, span.z, plan.audio,
                                static_cast<std::int64_t>(std::trunc(0.005 * L.rate)));
      in.moved = &moved;
      // Audio and edit tracks have to move together, or edits would act on the wrong notes. The
      // last argument is each track's "no edit" value: NaN for pitch and level, 0 for the others.
      pitch_w = warp_track(edits.pitch_offset, std::span<const FrameMove>(plan.frames), NAN);
      level_w = warp_track(edits.level_db, std::span<const FrameMove>(plan.frames), NAN);
      fx_w = warp_track(edits.word_fx, std::span<const FrameMove>(plan.frames), std::uint16_t{0});
      captured_w = warp_track(edits.captured_pitch, std::span<const FrameMove>(plan.frames), 0.0f);
      used = {pitch_w, level_w, fx_w, captured_w};
    }
    // Starts as silence, so frames the loops never reach, such as those long before the take, stay
    // at zero.
    std::vector<float> out(2 * static_cast<std::size_t>(L.B), 0.0f);

    // Bare edits on a take captured after a section go through the engine too, with a mask of 0.
    const bool ok = choice == kRenderVocalOnly && take.capture_point == analysis::kCaptureAtInput
                        ? render_with_tuner(in, used, L, mode, out, progress)
                        : render_with_engine(in, used, L, take_render_settings(live, choice, mask, take.capture_point),
                                             mode, out, progress);
    if (!ok) return std::nullopt;
    // Inside the loops the value stays below 1000, so 1000 is seen only after a finished render.
    progress.progress.store(1000, kRelaxed);
    return TakeRenderResult{choice, mask, std::move(out), take.start, take.rate};
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // a take too long for this machine's memory
  }
}

}  // namespace kavo::take
