#pragma once
// The short texts shown beside a rack knob: "632 Hz", "1/16", "C4", "-50 ct",
// "Bright 50", "Off".  Pure functions of (kind, knob, value); they allocate
// the text, so they belong to the editor's thread and the pads' labels, never
// to the audio thread.

#include <cstdint>
#include <string>

#include "kavo/sections/rack/rack_kinds.h"

namespace kavo::sections::rack {

// The text of knob `knob` (0 to 5 for a to f) of `kind` at the normalised
// `value` (clamped to 0..1; not-a-number reads as 0).  Knobs d to f that the
// output stage takes as Tone, Width or Output show that role; a kind outside
// 1 to 32, or a knob past f, shows the percent.
std::string rack_value_text(RackKind kind, std::uint64_t knob, float value);

// "2.0k" from 1000 Hz up, else "200 Hz" (shortest digits).
std::string frequency_text(float hz);

}  // namespace kavo::sections::rack
