// The process steps that move parameters from the audio thread: macros and quick controls,
// the refresh of the compiled modulation routes, and the engine run in chunks while routes
// exist. Members of PluginCore, kept apart from the rest of the block.
#include "kavo/core/plugin_core.h"

#include "kavo/engine/voice_sections.h"

#include <algorithm>
#include <span>

namespace kavo::core {

namespace {

constexpr std::uint32_t kChunk = 64;

constexpr std::array<std::size_t, 8> kMacroPids = {params::pid("mac1"), params::pid("mac2"), params::pid("mac3"),
                                                   params::pid("mac4"), params::pid("mac5"), params::pid("mac6"),
                                                   params::pid("mac7"), params::pid("mac8")};

float normalized_of(const params::VocalParams& p, std::size_t own_index) {
  const ctclap::Param* q = p.param(own_index);
  return q != nullptr ? static_cast<float>(q->normalized()) : 0.0f;
}

std::span<const float> slice(const float* data, std::uint32_t start, std::uint32_t end) {
  return data != nullptr ? std::span<const float>(data + start, end - start) : std::span<const float>{};
}

}  // namespace

void PluginCore::run_gestures(const ctclap::ProcessBlock& block) {
  // While a state is being loaded, and in the first block after, the controls' values are
  // the loaded ones, not a movement: the gestures start over from them.
  const std::uint32_t done = loads_done_.load(std::memory_order_acquire);
  const bool loading = static_cast<std::int32_t>(loads_begun_.load(std::memory_order_acquire) - done) > 0;
  if (loading || done != loads_seen_) {
    gestures_ = GestureState{};
    if (loading) return;
    loads_seen_ = done;
  }
  current_block_ = &block;
  const GestureContext ctx{param_index_,   param_positions_,
                           gesture_links_, fields_.main().mod_fields(),
                           sample_rate_,   {&PluginCore::note_param_change, this}};
  core::run_gestures(gestures_, ctx, block.frames);
  current_block_ = nullptr;
}

void PluginCore::refresh_routes(std::uint32_t n) {
  // A changed setup is compiled at the next block that finds its lock free; without a
  // change the routes are compiled again every half second of audio, which also catches a
  // setup that was busy when its change was announced.
  samples_since_routes_ += n;
  const std::uint32_t c = shared_->mod_change_counter.load(std::memory_order_acquire);
  if (c == last_mod_counter_ && !(static_cast<double>(samples_since_routes_) > 0.5 * sample_rate_)) return;
  samples_since_routes_ = 0;
  if (compile_routes(fields_.main().mod_fields(), param_index_, param_positions_, route_table_)) last_mod_counter_ = c;
}

modulation::ModInputs PluginCore::chunk_mod_inputs(const MainChannels& main, std::uint32_t start, std::uint32_t end,
                                                   const std::optional<engine::Sidechain>& sidechain) const {
  modulation::ModInputs in;
  in.main_l = slice(main.left, start, end);
  in.main_r = slice(main.right != nullptr ? main.right : main.left, start, end);
  if (sidechain) {
    in.side_l = slice(sidechain->left, start, end);
    in.side_r = slice(sidechain->right, start, end);
  }
  // The engine's readings of the chunk before: its last call left them behind.
  in.pitch = engine_->voice_pitch;
  in.pitch_valid = engine_->voiced;
  // The arpeggiator's gate as heard, and its (first voice's) note from 24 to 96 as 0 to 1.
  const engine::ArpReading arp = engine::arp_reading(*engine_);
  in.arp_gate = arp.level;
  in.arp_note = std::clamp((arp.notes[0] - 24.0f) / 72.0f, 0.0f, 1.0f);
  return in;
}

void PluginCore::run_chunked(const ctclap::ProcessBlock& block, const MainChannels& main, std::uint32_t n,
                             const std::optional<engine::Sidechain>& sidechain, const BlockPosition& pos,
                             std::uint64_t first_sample) {
  engine::DspEngine& e = *engine_;
  // A host that connected one output channel still gets the processed left side.
  float* right = main.right;
  if (right == nullptr) {
    if (scratch_[1].size() < n) return;
    right = scratch_[1].data();
    std::copy_n(main.left, n, right);
  }
  const std::optional<engine::Sidechain> sc = main.right != nullptr ? sidechain : std::nullopt;

  // Fixed for the block: the tempo the sources follow, what the macros and the pad say,
  // and which sources the routes read.
  const double mod_tempo = block_settings_.fx_tempo > 1.0 ? block_settings_.fx_tempo : pos.tempo;
  const bool own_tempo = block_settings_.fx_tempo > 1.0;
  modulation::ModInputs base;
  for (std::size_t i = 0; i < kMacroPids.size(); ++i) base.macros[i] = normalized_of(*params_, kMacroPids[i]);
  if (pad_position_) {
    base.morph = {pad_position_->first, pad_position_->second};
  } else {
    base.morph = {normalized_of(*params_, params::pid("mphx")), normalized_of(*params_, params::pid("mphy"))};
  }
  base.tempo = mod_tempo;
  const std::array<bool, modulation::kModSourceCount> used = used_sources(route_table_.routes);

  // The setup stays read-locked for the whole block; without it (busy or poisoned) the
  // chunks still run, with the offsets and settings they already have.
  auto run = [&](const modulation::ModConfig* cfg) {
    // Chunks end on multiples of 64 of the running sample count, not of the block: the
    // sources are updated at the same moments whatever block sizes the host sends, so the
    // sound does not depend on them. A block that starts on that grid is cut 64, 64, ...
    const auto into_grid = static_cast<std::uint32_t>(first_sample % kChunk);
    for (std::uint32_t start = 0; start < n;) {
      const std::uint32_t end = std::min(start + kChunk - (start == 0 ? into_grid : 0), n);
      const double ahead = static_cast<double>(start) / static_cast<double>(sample_rate_) * pos.tempo / 60.0;
      const double beats = pos.known ? pos.beats + ahead : 0.0;
      const std::optional<engine::Sidechain> chunk_sc =
          sc ? std::optional<engine::Sidechain>(engine::Sidechain{sc->left + start, sc->right + start}) : std::nullopt;
      if (cfg != nullptr) {
        modulation::ModInputs in = chunk_mod_inputs({main.left, right}, start, end, chunk_sc);
        in.playing = pos.known && !own_tempo;
        in.pos_beats = beats;
        in.macros = base.macros;
        in.morph = base.morph;
        in.tempo = base.tempo;
        modulation::update_mod_sources(mod_runtime_, *cfg, in, end - start, used);
        apply_route_offsets(route_table_, *cfg, mod_runtime_.values, frozen_mask_, param_index_);
        settings::block_settings(block_inputs_, *params_, &fields_.main().settings_fields(), shared_->settings,
                                 settings_read_, block_settings_);
      }
      give_copy_settings(pos.tempo);
      engine::engine_process(e, main.left + start, right + start, end - start, chunk_sc, pos.tempo, beats,
                             block_settings_, pos.known, shared_->analysis.get());
      // Chunks are shorter than the engine's piece, so each one's stems are whole.
      if (e.stems_wanted) copy_stems(block, start, end - start);
      start = end;
    }
  };
  const bool with_setup = fields_.main().mod_fields().mod_cfg.try_visit(
      [&](const std::optional<modulation::ModConfig>& cfg) { run(cfg ? &*cfg : nullptr); });
  if (!with_setup) run(nullptr);
}

}  // namespace kavo::core
