// The HARMONY position of the chain when it does not stand directly after
// TUNE: a second tracker there plays back the pitch edits, so edited notes
// can be moved before (or after) the tuner runs.
//
// How the engine calls it (audio thread; nothing allocates after create):
//
//   auto hp = HarmonyPosition::create(lookahead_mode, fs, tracking);  // with the engine
//   // lookahead() is the HARMONY tracker's look-ahead: the engine's latency
//   // sum and the harmony path latency must use it whenever own_tracker is set.
//   // per sample at chain code 12:
//   HarmonyEdit ed;  // looked up by the engine at the second sixteenth index
//   ed.active = playing && s.pitch_edit_on && index >= 0;
//   ed.shift = pitch-shift list[index]; ed.note = capture list[index];
//   ed.gain_db = gain list[index];
//   StereoPair y = hp.tick(l, r, stereo_flag, e.harmony_own_tracker, ed);
//
// With own_tracker clear the pair passes unchanged (no delay).  With it set
// the pair comes out `lookahead()` samples late, pitch-edited.  Switching
// own_tracker on should follow a reset() so nothing stale comes out.
#pragma once

#include <cstddef>

#include "kavo/dsp/filters.h"
#include "kavo/dsp/stereo_filters.h"
#include "kavo/sections/tune/pitch_tracker.h"
#include "kavo/settings/settings.h"

namespace kavo::sections::harmony {

struct HarmonyEdit {
  bool active = false;   // playing, pitch_edit_on, and the index is valid
  float shift = 0.0f;    // semitones; non-finite = no edit at this slot
  float note = 0.0f;     // captured note; above 1 retargets to shift + note
  float gain_db = 0.0f;  // level edit; non-finite = unity, <= -100 mutes
};

class HarmonyPosition {
 public:
  static HarmonyPosition create(unsigned lookahead_mode, float fs, bool tracking = false);

  void reset() noexcept;
  std::size_t lookahead() const noexcept { return static_cast<std::size_t>(tracker_.lookahead); }
  float edit_gain() const noexcept { return gain_; }

  dsp::StereoPair tick(float left, float right, bool stereo, bool own_tracker, const HarmonyEdit& edit) noexcept;

  // The fixed settings the edit-only tracker runs with.
  static settings::TuneSettings edit_only_settings() noexcept;

 private:
  HarmonyPosition(unsigned lookahead_mode, float fs, bool tracking);

  tune::PitchTracker tracker_;
  settings::TuneSettings edit_settings_;
  tune::TrackerPlan edit_plan_;  // of edit_settings_, which never change
  dsp::DelayRing side_;
  float gain_ = 1.0f;
  float gain_step_ = 0.0f;
};

}  // namespace kavo::sections::harmony
