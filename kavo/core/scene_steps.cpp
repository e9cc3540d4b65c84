// The process steps that apply pending state changes: the scene change and the editor's
// glide hand-over, the glide itself, the morph motion, pad and chain morph, then the frozen
// copy parameters, in that order. Members of PluginCore, kept apart from the rest of the
// block.
#include "kavo/core/plugin_core.h"

namespace kavo::core {

void PluginCore::prepare_scene_steps() {
  switch_positions_ = find_switch_positions(param_positions_);
  morph_state_.pad_serial = morph_state_.chain_serial = 0;  // the index changed
  // Room for every parameter once, so the per-block rebuild of the frozen list never grows it.
  frozen_values_.clear();
  frozen_values_.reserve(param_index_.size());
  frozen_mask_.assign(param_index_.size(), 0);
}

void PluginCore::run_scene_steps(const ctclap::ProcessBlock& block, const BlockPosition& pos) {
  current_block_ = &block;
  const SceneContext c{*params_,
                       param_index_,
                       param_positions_,
                       fields_.main(),
                       shared_->settings,
                       sample_rate_,
                       {&PluginCore::note_param_change, this}};
  apply_scene_change(morph_state_, c, last_scene_, shared_->scene_switch);
  take_glide_handover(morph_state_, c, shared_->scenes);
  advance_glide(morph_state_, c, block.frames);

  morph_motion_position(morph_state_, c, {pos.known, pos.tempo, pos.beats}, block.frames);
  morph_pad_blend(morph_state_, c, switch_positions_);
  chain_morph_blend(morph_state_, c, switch_positions_);
  apply_frozen_params(c, frozen_values_, frozen_mask_);
  current_block_ = nullptr;

  // The editor's pad draws the moving dot; modulation's pad source follows it too.
  const bool moving = morph_state_.motion_active;
  shared_->scenes.motion_x.store(moving ? morph_state_.motion_x : -1.0f, std::memory_order_relaxed);
  shared_->scenes.motion_y.store(moving ? morph_state_.motion_y : -1.0f, std::memory_order_relaxed);
  if (moving) {
    pad_position_ = std::pair{morph_state_.motion_x, morph_state_.motion_y};
  } else {
    pad_position_.reset();
  }
}

}  // namespace kavo::core
