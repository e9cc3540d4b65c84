// Compares two WAV files sample by sample: prints the largest difference and fails when it
// is above the tolerance or the files differ in shape. Used by the render checks.
//   wav_diff A.wav B.wav TOLERANCE
#include "tools/clap-host/wav.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: wav_diff A.wav B.wav TOLERANCE\n");
    return 2;
  }
  const auto a = clihost::read_wav(argv[1]);
  const auto b = clihost::read_wav(argv[2]);
  if (!a || !b) {
    fmt::print(stderr, "wav_diff: {}\n", !a ? a.error() : b.error());
    return 2;
  }
  char* end = nullptr;
  const double tolerance = std::strtod(argv[3], &end);
  if (end == argv[3] || *end != '\0' || !(tolerance >= 0.0)) {
    fmt::print(stderr, "wav_diff: bad tolerance \"{}\"\n", argv[3]);
    return 2;
  }
  if (a->rate != b->rate || a->channels.size() != b->channels.size() || a->frames() != b->frames()) {
    fmt::print("files differ in shape: {} Hz {} ch {} frames against {} Hz {} ch {} frames\n", a->rate,
               a->channels.size(), a->frames(), b->rate, b->channels.size(), b->frames());
    return 1;
  }
  double worst = 0.0;
  std::size_t worst_at = 0, worst_ch = 0;
  for (std::size_t c = 0; c < a->channels.size(); ++c)
    for (std::size_t i = 0; i < a->frames(); ++i) {
      const double d = std::fabs(double(a->channels[c][i]) - double(b->channels[c][i]));
      if (!(d <= worst)) {  // a NaN difference is the worst of all
        worst = std::isnan(d) ? INFINITY : d;
        worst_at = i;
        worst_ch = c;
      }
    }
  fmt::print("largest difference {:.3g} at frame {} of channel {} ({} frames)\n", worst, worst_at, worst_ch,
             a->frames());
  return worst <= tolerance ? 0 : 1;
}
