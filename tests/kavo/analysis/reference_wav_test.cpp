// The plug-in's own WAV reader and the reference analysis, on files built as
// bytes: every malformed file gets one of the five messages, never a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kavo/analysis/reference_wav.h"
#include "tests/kavo/analysis/wav_fixture.h"

namespace kavo::analysis {
namespace {

using namespace testwav;

// A successful read gives "(read)", so a file that should have been refused fails the comparison
// with readable text instead of touching an error that isn't there.
std::string error_of(std::string_view bytes) {
  const auto r = read_wav(bytes, 240.0f);
  return r ? std::string("(read)") : r.error();
}

TEST(ReadWav, RefusalsCarryTheirMessage) {
  const std::string fmt16 = chunk("fmt ", fmt_body(1, 2, 44100, 16));
  const std::string data = chunk("data", pcm_bytes({1, 2, 3, 4}, 16));
  std::string rifx = riff(fmt16 + data);
  rifx[3] = 'X';
  std::string not_wave = riff(fmt16 + data);
  // Bytes 0 to 3 hold the RIFF tag and 4 to 7 the size, so the form type starts at offset 8. Both
  // tags must match before any chunk is looked at.
  not_wave.replace(8, 4, "AVI ");
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  // The 11-byte case passes its length because the literal contains zero bytes and would otherwise
  // end at the first one. The bit-depth cases show that the message carries the depth from the
  // header even when it's the format tag that rules the file out, as with 16-bit float. Data that
  // comes before its fmt chunk counts as a bad format, not as missing audio.
  const Case cases[] = {
      {"11 bytes", std::string("RIFF\0\0\0\0WAV", 11), std::string(kWavNotWav)},
      {"RIFX", rifx, std::string(kWavNotWav)},
      {"not WAVE", not_wave, std::string(kWavNotWav)},
      {"empty", "", std::string(kWavNotWav)},
      {"header only", riff(""), std::string(kWavNoAudio)},
      {"only fmt", riff(fmt16), std::string(kWavNoAudio)},
      {"half a chunk header", riff(fmt16 + "data\x04"), std::string(kWavNoAudio)},
      {"data before fmt", riff(data + fmt16), std::string(kWavBadFormat)},
      {"6000 Hz", riff(chunk("fmt ", fmt_body(1, 2, 6000, 16)) + data), std::string(kWavBadFormat)},
      {"no channels", riff(chunk("fmt ", fmt_body(1, 0, 44100, 16)) + data), std::string(kWavBadFormat)},
      {"8-bit PCM", riff(chunk("fmt ", fmt_body(1, 1, 44100, 8)) + data), wav_bits_message(8)},
      {"64-bit float", riff(chunk("fmt ", fmt_body(3, 1, 44100, 64)) + data), wav_bits_message(64)},
      {"16-bit float", riff(chunk("fmt ", fmt_body(3, 1, 44100, 16)) + data), wav_bits_message(16)},
      {"A-law", riff(chunk("fmt ", fmt_body(6, 1, 44100, 8)) + data), wav_bits_message(8)},
      {"extensible float 64", riff(chunk("fmt ", fmt_extensible_body(3, 2, 48000, 64)) + data), wav_bits_message(64)},
      {"fmt cut short", riff(chunk("fmt ", fmt_body(1, 2, 44100, 16).substr(0, 12)) + data),
       std::string(kWavBadFormat)},
  };
  for (const Case& c : cases) EXPECT_EQ(error_of(c.bytes), c.message) << c.name;
  // The table compares against wav_bits_message itself and would pass with any wording, so the
  // text is pinned here once as a literal.
  EXPECT_EQ(wav_bits_message(8),
            "This WAV is 8-bit in a format CT KAVO can't read yet. Export it as 16 or 24-bit PCM WAV.");
}

// A chunk claiming nearly 4 GiB must end the walk, not wrap it back into the
// file (which walked the same chunks for ever).
TEST(ReadWav, HugeChunkSizeEndsTheWalk) {
  // In 32 bits, 0xFFFFFFF8 plus the 8-byte chunk header is exactly 0, so a wrapped position would
  // land on the same junk chunk again.
  std::string body(8, 'x');
  const std::string bytes = riff(chunk("fmt ", fmt_body(1, 1, 44100, 16)) + chunk("junk", body, 0xFFFFFFF8u) +
                                 chunk("data", pcm_bytes({5, 6}, 16)));
  // The data chunk after the junk is well formed, but the claimed size reaches far past the end of
  // the file, so the walk stops before it and no audio is found.
  EXPECT_EQ(error_of(bytes), kWavNoAudio);
  // This size is odd, so it also needs a pad byte: 0xFFFFFFFF + 1 wraps to 0 in 32 bits, a second
  // way for the sum to overflow.
  const std::string odd = riff(chunk("fmt ", fmt_body(1, 1, 44100, 16)) + chunk("junk", body, 0xFFFFFFFFu));
  EXPECT_EQ(error_of(odd), kWavNoAudio);
}

TEST(ReadWav, SampleValuesOfEachFormat) {
  struct Case {
    const char* name;
    std::uint16_t tag;
    std::uint16_t bits;
    std::string samples;
    float first;
    float second;
  };
  // Integers are divided by 2^(bits-1): -32768 / 32768 is exactly -1, while 32767 stops just short
  // of 1. The small negative 24-bit case fails if the sign bit isn't extended to the full integer.
  // Floats pass through unscaled and unclamped, so -1.5 stays -1.5.
  const Case cases[] = {
      {"16-bit", 1, 16, pcm_bytes({-32768, 32767}, 16), -1.0f, 32767.0f / 32768.0f},
      {"24-bit", 1, 24, pcm_bytes({0x7FFFFF, -8388608}, 24), 8388607.0f / 8388608.0f, -1.0f},
      {"24-bit small negative", 1, 24, pcm_bytes({-1, 1}, 24), -1.0f / 8388608.0f, 1.0f / 8388608.0f},
      {"32-bit", 1, 32, pcm_bytes({std::numeric_limits<std::int32_t>::min(), 1 << 30}, 32), -1.0f, 0.5f},
      {"float", 3, 32, float_bytes({0.25f, -1.5f}), 0.25f, -1.5f},
  };
  for (const Case& c : cases) {
    const auto r = read_wav(riff(chunk("fmt ", fmt_body(c.tag, 2, 48000, c.bits)) + chunk("data", c.samples)), 10.0f);
    ASSERT_TRUE(r) << c.name << ": " << r.error();
    // Every case holds two samples in two channels, which is one pair: the first sample is left,
    // the second right.
    ASSERT_EQ(r->pairs.size(), 1u) << c.name;
    EXPECT_EQ(r->pairs[0].left, c.first) << c.name;
    EXPECT_EQ(r->pairs[0].right, c.second) << c.name;
    EXPECT_EQ(r->sample_rate, 48000.0f) << c.name;
  }
}

// A NaN or infinite float sample would make every band of the reference NaN
// and reach the Match EQ parameters: it reads as silence instead.
TEST(ReadWav, NonFiniteFloatSamplesReadAsZero) {
  const float inf = std::numeric_limits<float>::infinity();
  const auto r = read_wav(
      riff(chunk("fmt ", fmt_body(3, 2, 48000, 32)) + chunk("data", float_bytes({std::nanf(""), 0.5f, -inf, inf}))),
      10.0f);
  ASSERT_TRUE(r);
  ASSERT_EQ(r->pairs.size(), 2u);
  // Only the bad sample is replaced; its partner in the same frame keeps 0.5.
  EXPECT_EQ(r->pairs[0], (SamplePair{0.0f, 0.5f}));
  EXPECT_EQ(r->pairs[1], (SamplePair{0.0f, 0.0f}));
}

TEST(ReadWav, ChunkLayouts) {
  const std::vector<std::int32_t> v24{100, -200, 300, -400, 8388607, -8388608};
  const std::string data24 = chunk("data", pcm_bytes(v24, 24));
  const auto plain = read_wav(riff(chunk("fmt ", fmt_body(1, 2, 44100, 24)) + data24), 10.0f);
  const auto ext = read_wav(riff(chunk("fmt ", fmt_extensible_body(1, 2, 44100, 24)) + data24), 10.0f);
  ASSERT_TRUE(plain);
  ASSERT_TRUE(ext);
  // The extensible header holds the real format tag further in; with PCM there it must decode
  // exactly like the plain header.
  EXPECT_EQ(ext->pairs, plain->pairs);
  EXPECT_EQ(plain->pairs.size(), 3u);

  // The odd-sized LIST chunk is skipped together with its pad byte.
  const std::string data16 = chunk("data", pcm_bytes({7, -7, 8, -8}, 16));
  const auto listed =
      read_wav(riff(chunk("fmt ", fmt_body(1, 2, 44100, 16)) + chunk("LIST", "INFOabc") + data16), 10.0f);
  ASSERT_TRUE(listed) << listed.error();
  EXPECT_EQ(listed->pairs, (std::vector<SamplePair>{{7 / 32768.0f, -7 / 32768.0f}, {8 / 32768.0f, -8 / 32768.0f}}));

  // A later "fmt " overwrites the first.
  const auto twice =
      read_wav(riff(chunk("fmt ", fmt_body(1, 1, 8000, 8)) + chunk("fmt ", fmt_body(1, 2, 22050, 16)) + data16), 10.0f);
  // The first fmt says 8-bit, which is refused when it stands alone, so the format may only be
  // judged once the data is reached and not as each fmt is met.
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->sample_rate, 22050.0f);
  EXPECT_EQ(twice->pairs.size(), 2u);

  // Mono is doubled; of six channels the first two are kept.
  const auto mono = read_wav(riff(chunk("fmt ", fmt_body(1, 1, 44100, 16)) + data16), 10.0f);
  ASSERT_TRUE(mono);
  // The same four samples that gave two stereo pairs above give four pairs here, one per sample.
  ASSERT_EQ(mono->pairs.size(), 4u);
  for (const SamplePair& p : mono->pairs) EXPECT_EQ(p.left, p.right);
  EXPECT_EQ(mono->pairs[1].left, -7 / 32768.0f);
  const auto six = read_wav(riff(chunk("fmt ", fmt_body(1, 6, 44100, 16)) +
                                 chunk("data", pcm_bytes({1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16}, 16))),
                            10.0f);
  ASSERT_TRUE(six);
  // Twelve samples in six channels are two frames. The second pair starts at 11, so the reader
  // steps by the whole frame and not by the two channels it keeps.
  EXPECT_EQ(six->pairs, (std::vector<SamplePair>{{1 / 32768.0f, 2 / 32768.0f}, {11 / 32768.0f, 12 / 32768.0f}}));
}

TEST(ReadWav, LengthLimits) {
  const std::string fmt16 = chunk("fmt ", fmt_body(1, 2, 8000, 16));
  // The body claims 400 bytes; the file holds 3 whole frames and a half.
  const std::string cut = riff(fmt16 + chunk("data", pcm_bytes({1, 2, 3, 4, 5, 6, 7}, 16), 400)).substr(0, 44 + 14);
  // The cut leaves 44 bytes of headers and 14 of samples. A stereo 16-bit frame is 4 bytes, so 14
  // / 4 gives 3 frames and the 2 bytes left over are dropped. The claimed 400 bytes are limited to
  // what the file holds.
  const auto r = read_wav(cut, 10.0f);
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->pairs.size(), 3u);
  // At most floor(max seconds x rate) frames: 0.0005 s at 8 kHz is 4 frames.
  const std::string ten = riff(fmt16 + chunk("data", pcm_bytes(std::vector<std::int32_t>(20, 9), 16)));
  EXPECT_EQ(read_wav(ten, 0.0005f)->pairs.size(), 4u);
  EXPECT_EQ(read_wav(ten, 0.0f)->pairs.size(), 0u);
  // A NaN limit must be caught before it is turned into a frame count, as converting NaN to an
  // integer is undefined. It reads nothing, while an infinite limit reads all 10 frames.
  EXPECT_EQ(read_wav(ten, std::nanf(""))->pairs.size(), 0u);
  EXPECT_EQ(read_wav(ten, std::numeric_limits<float>::infinity())->pairs.size(), 10u);
}

TEST(AnalyzeReferenceWav, SixSecondsOfSine) {
  const auto p = analyze_reference_wav(sine_wav(6.0f, 44100));
  ASSERT_TRUE(p) << p.error();
  EXPECT_NEAR(p->active_s, 6.0f, 1e-4f);
  // A sine with a peak of 0.5 has an RMS of 0.5 / sqrt(2) = 0.354, and 20 * log10(0.354) is -9.03
  // dB.
  EXPECT_NEAR(p->level_db, -9.03f, 0.01f);
  // For this tone the pitch and singing fields are exactly zero, so they are compared without a
  // tolerance.
  EXPECT_EQ(p->pitch_hz, 0.0f);
  EXPECT_EQ(p->pitch_lo_hz, 0.0f);
  EXPECT_EQ(p->off_cents, 0.0f);
  EXPECT_EQ(p->sung, 0.0f);
  EXPECT_EQ(p->chroma, (std::array<float, 12>{}));
  // The band around 1 kHz carries the tone.
  EXPECT_GT(p->bands[13], p->bands[6] + 20.0f);
}

TEST(AnalyzeReferenceWav, RefusesTooLittleVoiceAndPassesReadErrorsOn) {
  // Two seconds of tone is less than the 3 s of voice an analysis needs. The file itself is valid,
  // so this message comes from the analysis and the next two from the reader.
  EXPECT_EQ(analyze_reference_wav(sine_wav(2.0f, 44100, 1000.0f, 0.5f, 60.0f)).error(), kWavNotEnoughVoice);
  EXPECT_EQ(analyze_reference_wav("RIFF").error(), kWavNotWav);
  EXPECT_EQ(analyze_reference_wav(riff(chunk("fmt ", fmt_body(1, 1, 44100, 16)))).error(), kWavNoAudio);
}

// A longer file is shortened, not refused: of 300 s, 240 s count as active.
TEST(AnalyzeReferenceWav, ReadsAtMost240Seconds) {
  const auto p = analyze_reference_wav(sine_wav(300.0f, 48000));
  ASSERT_TRUE(p) << p.error();
  EXPECT_NEAR(p->active_s, 240.0f, 1e-3f);
}

}  // namespace
}  // namespace kavo::analysis
