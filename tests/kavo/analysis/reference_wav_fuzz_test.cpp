// Damaged WAV files by the thousand: every read ends in pairs or one of the
// five messages, and none reads past the end of its buffer (each input sits
// in a block of exactly its size, so the address sanitizer sees any overrun).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

#include "kavo/analysis/reference_wav.h"
#include "tests/kavo/analysis/wav_fixture.h"

namespace kavo::analysis {
namespace {

using namespace testwav;

bool known_message(const std::string& m) {
  if (m == kWavNotWav || m == kWavNoAudio || m == kWavBadFormat || m == kWavNotEnoughVoice) return true;
  for (unsigned bits = 0; bits <= 0xFFFF; ++bits)
    if (m == wav_bits_message(bits)) return true;
  return false;
}

std::vector<std::string> seeds() {
  const std::string data = chunk("data", pcm_bytes({1, -2, 3, -4, 5, -6, 7, -8, 9, -10, 11, -12}, 24));
  return {
      riff(chunk("fmt ", fmt_body(1, 2, 44100, 16)) + chunk("data", pcm_bytes({1, 2, 3, 4, 5, 6, 7, 8}, 16))),
      riff(chunk("fmt ", fmt_extensible_body(1, 2, 48000, 24)) + chunk("LIST", "INFOabc") + data),
      riff(chunk("fmt ", fmt_body(3, 1, 8000, 32)) + chunk("data", float_bytes({0.5f, -0.25f, 1.0f}))),
      riff(chunk("fmt ", fmt_body(1, 6, 96000, 32)) + chunk("data", pcm_bytes(std::vector<std::int32_t>(24, 7), 32))),
  };
}

TEST(ReferenceWavFuzz, MutatedFilesGiveValuesOrMessages) {
  std::mt19937 rng(20261216);
  const std::vector<std::string> base = seeds();
  std::size_t read = 0;
  for (int round = 0; round < 200000; ++round) {
    std::string s = base[rng() % base.size()];
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits && !s.empty(); ++e) {
      const std::size_t at = rng() % s.size();
      switch (rng() % 6) {
        case 0:
          s[at] = static_cast<char>(rng());
          break;
        case 1:
          s.resize(at);
          break;
        case 2:
          s.insert(at, 1 + rng() % 9, static_cast<char>(rng()));
          break;
        case 3: {  // a size field to something large
          if (at + 4 <= s.size()) {
            const std::uint32_t v = rng() % 2 ? 0xFFFFFFFFu - (rng() % 16) : static_cast<std::uint32_t>(rng());
            std::memcpy(s.data() + at, &v, 4);
          }
          break;
        }
        case 4:
          s.erase(at, 1 + rng() % 8);
          break;
        default:
          s[at] = static_cast<char>(s[at] ^ (1 << (rng() % 8)));
          break;
      }
    }
    auto exact = std::make_unique<char[]>(std::max<std::size_t>(s.size(), 1));
    std::memcpy(exact.get(), s.data(), s.size());
    const auto r = read_wav(std::string_view(exact.get(), s.size()), 1.0f);
    if (r) {
      ++read;
      EXPECT_GE(r->sample_rate, 8000.0f);
      EXPECT_LE(static_cast<float>(r->pairs.size()), r->sample_rate);
      for (const SamplePair& p : r->pairs) ASSERT_TRUE(std::isfinite(p.left) && std::isfinite(p.right));
    } else {
      ASSERT_TRUE(known_message(r.error())) << r.error();
    }
    if (round % 64 == 0 && r) {
      const auto a = analyze_reference_wav(std::string_view(exact.get(), s.size()));
      ASSERT_FALSE(a.has_value());  // far too short to hold 3 s of voice
      ASSERT_TRUE(known_message(a.error())) << a.error();
    }
  }
  EXPECT_GT(read, 1000u);
}

}  // namespace
}  // namespace kavo::analysis
