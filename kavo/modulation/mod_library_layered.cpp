// The hand-written categories of the modulation preset library ("LAYERED
// MOTION", "GENRE MOTION"). Their tables are not written yet, so the library
// ends after the ten template categories.
#include "kavo/modulation/mod_library.h"

namespace kavo::modulation {

void build_layered_presets(std::vector<ModPreset>& /*library*/) {}

void build_genre_presets(std::vector<ModPreset>& /*library*/) {}

}  // namespace kavo::modulation
