// A deterministic synthetic sung vowel for listening tests and DSP tests: a glottal
// pulse train through formant resonators, singing a short melody with vibrato.
#pragma once

#include <cstdint>
#include <vector>

namespace clihost {

// Mono samples, peak about -6 dBFS; the same arguments always give the same samples.
std::vector<float> generate_vocal(double seconds, uint32_t rate);

}  // namespace clihost
