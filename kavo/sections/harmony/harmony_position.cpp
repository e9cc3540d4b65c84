/*
 * Plays pitch edits back through a pitch tracker that works on the mono or mid signal, while the
 * stereo difference goes round it through a delay of the same length. The settings and their plan
 * are built once at construction, so a tick only sets the tracker's override fields and eases the
 * edit gain. With own_tracker clear, a tick touches no state at all.
 */
#include "kavo/sections/harmony/harmony_position.h"

#include <algorithm>
#include <cmath>

namespace kavo::sections::harmony {

settings::TuneSettings HarmonyPosition::edit_only_settings() noexcept {
  settings::TuneSettings t{};
  t.enabled = false;
  t.harm_enabled = true;
  t.harm_scale_mode = true;
  t.mask.fill(dsp::kNoteSnap);
  t.key = 0;
  t.speed = 80.0f;
  t.amount = 1.0f;
  t.humanize = 0.0f;
  t.shift = 0.0f;
  t.formant = 0.0f;
  t.harm_human = 0.0f;
  t.vib_depth = 0.0f;
  t.vib_rate = 5.5f;
  t.vib_delay = 250.0f;
  t.transition = 0.0f;
  for (auto& v : t.harm) v = settings::HarmVoice{};
  t.arp_notes.fill(0.0f);
  t.held = {};
  t.midi_tune = false;
  t.harm_midi = false;
  t.force_voices = false;
  return t;
}

// The members are built in the order the header declares them, and that order matters: edit_plan_
// reads edit_settings_, and side_ takes its length from tracker_. The gain step is a 5 ms
// one-pole, about 0.0042 per sample at 48000.
HarmonyPosition::HarmonyPosition(unsigned lookahead_mode, float fs, bool tracking)
    : tracker_(tune::new_pitch_tracker(lookahead_mode, fs, tracking)),
      edit_settings_(edit_only_settings()),
      edit_plan_(tune::plan_tracker(edit_settings_)),
      side_(static_cast<std::size_t>(tracker_.lookahead) + 1),
      gain_step_(1.0f - std::exp(-1.0f / (0.005f * fs))) {}

HarmonyPosition HarmonyPosition::create(unsigned lookahead_mode, float fs, bool tracking) {
  return HarmonyPosition(lookahead_mode, fs > 0.0f && std::isfinite(fs) ? fs : 48000.0f, tracking);
}

void HarmonyPosition::reset() noexcept {
  tune::reset_pitch_tracker(tracker_);
  side_.clear();
  gain_ = 1.0f;
}

dsp::StereoPair HarmonyPosition::tick(float left, float right, bool stereo, bool own_tracker,
                                      const HarmonyEdit& edit) noexcept {
  if (!own_tracker) return {left, right};
  const float l = std::isfinite(left) ? left : 0.0f;
  const float r = std::isfinite(right) ? right : 0.0f;
  const float x = stereo ? 0.5f * (l + r) : l;

  // Cleared every sample, so an edit that has ended or has a non-finite shift leaves no override
  // behind.
  tracker_.override_kind = 0;
  tracker_.override_retarget = false;
  float goal = 1.0f;
  if (edit.active) {
    if (std::isfinite(edit.shift)) {
      tracker_.override_kind = 1;
      tracker_.override_correction = edit.shift;
      if (std::isfinite(edit.note) && edit.note > 1.0f) {
        tracker_.override_retarget = true;
        tracker_.override_note = edit.shift + edit.note;
      }
    }
    if (!std::isfinite(edit.gain_db))
      goal = 1.0f;
    else if (edit.gain_db <= -100.0f)
      goal = 0.0f;
    else
      goal = std::pow(10.0f, std::clamp(edit.gain_db, -60.0f, 24.0f) / 20.0f);
  }
  gain_ += (goal - gain_) * gain_step_;

  float y = tune::tune_process(tracker_, edit_settings_, edit_plan_, x) * gain_;
  if (!std::isfinite(y)) y = 0.0f;
  if (!stereo) return {y, y};
  // With l = 0.8 and r = 0.2 the mid is 0.5 and the side 0.3, so an unedited mid gives back 0.8
  // and 0.2.
  side_.push(0.5f * (l - r));
  const float side = side_.read(lookahead());
  return {y + side, y - side};
}

}  // namespace kavo::sections::harmony
