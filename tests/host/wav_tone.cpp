// Writes a stereo sine as a 32-bit float WAV, the same tone on both channels. For the checks
// that play a known signal through a plug-in window.
//   wav_tone OUT.wav HZ AMPLITUDE SECONDS [RATE]
#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "tools/clap-host/wav.h"

namespace {

bool number(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(out);
}

}  // namespace

int main(int argc, char** argv) {
  double hz = 0, amp = 0, seconds = 0, rate = 48000;
  if ((argc != 5 && argc != 6) || !number(argv[2], hz) || !number(argv[3], amp) || !number(argv[4], seconds) ||
      (argc == 6 && !number(argv[5], rate)) || !(hz > 0) || !(seconds > 0) || seconds > 600 || !(rate >= 8000) ||
      rate > 384000) {
    fmt::print(stderr, "usage: wav_tone OUT.wav HZ AMPLITUDE SECONDS [RATE]\n");
    return 2;
  }
  clihost::Audio a;
  a.rate = static_cast<std::uint32_t>(rate);
  const auto n = static_cast<std::size_t>(seconds * rate);
  a.channels.assign(2, std::vector<float>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / rate;
    a.channels[0][i] = a.channels[1][i] = static_cast<float>(amp * std::sin(2.0 * std::numbers::pi * hz * t));
  }
  if (const auto w = clihost::write_wav(argv[1], a); !w) {
    fmt::print(stderr, "wav_tone: {}\n", w.error());
    return 1;
  }
  return 0;
}
