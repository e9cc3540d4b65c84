/*
 * Works out where section copies sit in the chain and runs them on the block the chain pass
 * carries. copy_positions gives the places where the chain has to stop, and run_copies_at then
 * handles one such place for n samples. Both resolve places through copy_position, so they agree
 * as long as they get the same order. Each run switches off the other sections in a scratch
 * settings object, processes the carried samples in place and mixes the result with the saved
 * input.
 */
#include "kavo/engine/copies.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace kavo::engine {

using settings::CopyableSection;

std::optional<std::size_t> copy_position(std::uint8_t place, const dsp::ChainOrder& order) noexcept {
  if (place == kPlaceNone) return std::nullopt;
  if (place == kPlaceChainStart) return 0;
  const auto it = std::find(order.begin(), order.end(), place);
  if (place == kPlaceChainEnd || !dsp::is_section_code(place) || it == order.end()) return dsp::kChainLength;
  // A copy sits after the section it names, hence the 1: a section at index 2 gives position 3,
  // and 0 is left for the chain's start.
  return static_cast<std::size_t>(it - order.begin()) + 1;
}

namespace {

// Copies beyond the engines that exist, or beyond the four the layout knows, never run.
std::size_t runnable_copies(const DspEngine& e) noexcept {
  return std::min({e.copies.size(), e.copy_settings.size(), std::size_t{4}});
}

}  // namespace

std::size_t copy_positions(const DspEngine& e, const dsp::ChainOrder& order,
                           std::array<std::size_t, dsp::kChainLength + 1>& out) noexcept {
  // Flags indexed by position drop duplicates and sort at once: places at 5, 2 and 5 come out as
  // 2, 5.
  std::array<bool, dsp::kChainLength + 1> used{};
  for (std::size_t j = 0; j < runnable_copies(e); ++j) {
    if (!e.copy_settings[j]) continue;
    for (std::uint8_t place : e.copy_places[j])
      if (const auto pos = copy_position(place, order)) used[*pos] = true;
  }
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < used.size(); ++pos)
    if (used[pos]) out[count++] = pos;
  return count;
}

void copy_run_settings(const Settings& copy, CopyableSection kind, Settings& out) noexcept {
  out = copy;
  const auto only = [kind](bool on, CopyableSection k) { return on && kind == k; };
  out.eq.eq_on = only(out.eq.eq_on, CopyableSection::Eq);
  out.dynamics.dyn_on = only(out.dynamics.dyn_on, CopyableSection::Dynamics);
  out.dynamics.ds_on = only(out.dynamics.ds_on, CopyableSection::Dynamics);
  out.dynamics.comp2_on = only(out.dynamics.comp2_on, CopyableSection::Dynamics);
  out.dynamics.mb_on = only(out.dynamics.mb_on, CopyableSection::Dynamics);
  out.dynamics.sm_on = only(out.dynamics.sm_on, CopyableSection::Dynamics);
  out.tone.tone_on = only(out.tone.tone_on, CopyableSection::Tone);
  out.fx.fx_on = only(out.fx.fx_on, CopyableSection::Fx);
  out.rack_on = only(out.rack_on, CopyableSection::Rack);
  out.delay.dly_on = only(out.delay.dly_on, CopyableSection::Delay);
  out.reverb.rev_on = only(out.reverb.rev_on, CopyableSection::Reverb);
  // Delay and reverb share this switch, so it survives for either kind.
  out.space.space_on = out.space.space_on && (kind == CopyableSection::Delay || kind == CopyableSection::Reverb);
}

// Needs b.order set, an engine that has copy_run, and n no larger than the copy_dry buffers, which
// new_engine sizes to kMaxPiece.
void run_copies_at(DspEngine& e, std::size_t position, std::size_t n, const CopyBlock& b, float note) noexcept {
  using Clock = std::chrono::steady_clock;
  SegmentCarry& carry = *e.carry;
  Settings& run = *e.copy_run;
  for (std::size_t j = 0; j < runnable_copies(e); ++j) {
    if (!e.copy_settings[j]) continue;
    DspEngine& copy = *e.copies[j];
    for (std::size_t k = 0; k < settings::kCopyableCount; ++k) {
      if (copy_position(e.copy_places[j][k], *b.order) != position) continue;
      copy_run_settings(*e.copy_settings[j], static_cast<CopyableSection>(k), run);
      // engine_process overwrites the carried samples, so the copy's input is saved first as the
      // dry side of the mix.
      std::copy_n(carry.left.begin(), n, e.copy_dry[0].begin());
      std::copy_n(carry.right.begin(), n, e.copy_dry[1].begin());
      const Clock::time_point t0 = b.probe ? Clock::now() : Clock::time_point{};
      engine_process(copy, carry.left.data(), carry.right.data(), n, b.sidechain, b.tempo, b.beat, run, b.playing,
                     nullptr);
      if (b.probe && b.seconds != nullptr)
        (*b.seconds)[settings::kCopyableCount * j + k] += std::chrono::duration<double>(Clock::now() - t0).count();
      // The copy has written left and right separately, so these samples are marked stereo for
      // whatever reads the carry next.
      std::fill_n(carry.stereo.begin(), n, std::uint8_t{1});

      const CopyOpt& opt = e.copy_options[j][k];
      // The copy's output then simply stays in the carry, and this placement's followers stand
      // still.
      if (!copy_opt_active(opt)) continue;
      CopyMixState& st = e.copy_mix_states[j][k];
      for (std::size_t i = 0; i < n; ++i) {
        float sc = 0.0f;
        if (b.sidechain) {
          const float l = b.sidechain->left[i], r = b.sidechain->right[i];
          // One bad channel silences the pair, so no NaN or infinity reaches the gate's envelope.
          sc = std::isfinite(l) && std::isfinite(r) ? (l + r) * 0.5f : 0.0f;
        }
        const dsp::StereoPair y = copy_mix_sample(opt, st, b.followers, {e.copy_dry[0][i], e.copy_dry[1][i]},
                                                  {carry.left[i], carry.right[i]}, note, sc);
        carry.left[i] = y.l;
        carry.right[i] = y.r;
      }
    }
  }
}

}  // namespace kavo::engine
