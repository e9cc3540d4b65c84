// A step pattern text ("xoooxooo", one letter a step) turned into the arpeggiator's step list,
// repeated to fill the grid. No GUI toolkit here.
#pragma once

#include <string_view>
#include <vector>

#include "kavo/model/arp_step.h"

namespace kavo::editor {

inline constexpr std::size_t kArpGridSteps = 32;

// One step per character (a UTF-8 sequence counts once): "x" an accent, "." a rest, "u" / "d"
// an octave up / down, "t" a held note, "g" a slide, anything else a plain note. Fewer than 32
// steps repeat from the start up to 32; a longer pattern is kept whole. Empty gives empty.
std::vector<model::ArpStep> fill_arp_steps(std::string_view pattern);

}  // namespace kavo::editor
