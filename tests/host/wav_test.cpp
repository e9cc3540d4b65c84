/*
 * Checks the WAV encoder and parser against each other and against files assembled byte by byte.
 * Generated signals go through encode_wav and parse_wav in memory, and once through a file on
 * disk, and must come back within the tolerance of their sample format. Hand-made files start from
 * riff and grow by append, with put32 and pcm16_fmt filling in header fields. A refused file has
 * to give an error text, which the tests search for a fragment, so rewording a parser message can
 * break them.
 */
#include "tools/clap-host/wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace clihost {
namespace {

Audio test_signal(std::size_t channels, std::size_t frames, uint32_t rate) {
  Audio a;
  a.rate = rate;
  a.channels.assign(channels, std::vector<float>(frames));
  // Channel c runs at c + 1 times the base frequency with its own phase offset, so swapped or
  // wrongly interleaved channels show up as differences.
  for (std::size_t c = 0; c < channels; ++c)
    for (std::size_t i = 0; i < frames; ++i)
      a.channels[c][i] = 0.9f * static_cast<float>(std::sin(0.01 * static_cast<double>(i * (c + 1)) + 0.3 * c));
  // The guard keeps the writes to frames 0 and 1 inside short signals.
  if (frames > 2) {
    a.channels[0][0] = 1.0f;  // the extremes survive the trip
    a.channels[0][1] = -1.0f;
  }
  return a;
}

struct FormatCase {
  SampleFormat format;
  // Largest absolute error allowed per sample: one quantisation step for 16 and 24 bits, and 0 for
  // float, which must come back exactly.
  float tolerance;
};

class WavRoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WavRoundTrip, KeepsRateChannelsAndSamples) {
  // With one channel, 1001 frames of 24 bits make 3003 data bytes, so the round trip also covers a
  // data chunk of odd size.
  for (std::size_t channels : {1u, 2u, 3u}) {
    const Audio in = test_signal(channels, 1001, 44100);
    const auto bytes = encode_wav(in, GetParam().format);
    const auto out = parse_wav(bytes);
    ASSERT_TRUE(out) << out.error();
    EXPECT_EQ(out->rate, 44100u);
    ASSERT_EQ(out->channels.size(), channels);
    ASSERT_EQ(out->frames(), 1001u);
    for (std::size_t c = 0; c < channels; ++c)
      for (std::size_t i = 0; i < 1001; ++i)
        ASSERT_NEAR(out->channels[c][i], in.channels[c][i], GetParam().tolerance) << "channel " << c << " frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, WavRoundTrip,
                         ::testing::Values(FormatCase{SampleFormat::pcm16, 1.0f / 32768.0f},
                                           FormatCase{SampleFormat::pcm24, 1.0f / 8388608.0f},
                                           FormatCase{SampleFormat::pcm32, 1e-7f},
                                           FormatCase{SampleFormat::float32, 0.0f}));

// No format is passed to encode_wav, so this also pins its default: 1e-30f would round to zero in
// an integer format and only survives as float.
TEST(Wav, FloatIsBitExactAndNonFiniteIsWrittenAsZero) {
  Audio a;
  a.rate = 96000;
  a.channels = {{0.1f, -0.3f, 1e-30f, NAN, INFINITY}};
  const auto out = parse_wav(encode_wav(a));
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(out->channels[0][0], 0.1f);
  EXPECT_EQ(out->channels[0][1], -0.3f);
  EXPECT_EQ(out->channels[0][2], 1e-30f);
  EXPECT_EQ(out->channels[0][3], 0.0f);
  EXPECT_EQ(out->channels[0][4], 0.0f);
}

// The file is removed before the second read, so the same path then serves as the missing file and
// must give an error instead of audio.
TEST(Wav, WritesAndReadsFiles) {
  const auto path = std::filesystem::temp_directory_path() / "clap_host_wav_test.wav";
  const Audio in = test_signal(2, 300, 48000);
  ASSERT_TRUE(write_wav(path.string(), in, SampleFormat::pcm24));
  const auto out = read_wav(path.string());
  ASSERT_TRUE(out) << out.error();
  EXPECT_EQ(out->frames(), 300u);
  std::filesystem::remove(path);
  const auto missing = read_wav(path.string());
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("cannot open"), std::string::npos) << missing.error();
}

// Little helpers to build odd files by hand.
void put32(std::vector<std::uint8_t>& b, std::size_t at, uint32_t v) {
  // Low byte first, as WAV headers need: 48000 is 0xBB80 and becomes 80 BB 00 00. The four bytes
  // must already exist in the vector, since they are overwritten and not added.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// Adds a chunk header and its body. The optional size replaces only the length written in the
// header, which lets a case claim more bytes than it has. No pad byte is added, so a caller with
// an odd body has to push one itself. The tag needs four characters, hence the space in "fmt ".
void append(std::vector<std::uint8_t>& b, const char* tag, std::vector<std::uint8_t> body,
            std::optional<uint32_t> size = {}) {
  b.insert(b.end(), tag, tag + 4);
  const uint32_t n = size.value_or(static_cast<uint32_t>(body.size()));
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  b.insert(b.end(), body.begin(), body.end());
}
// Builds the 16-byte body of a PCM fmt chunk at 48 kHz. Only the low byte of the channel count and
// block align is stored, so both must stay below 256. The byte rate follows from the block align:
// mono with 2 bytes a frame gives 96000.
std::vector<std::uint8_t> pcm16_fmt(uint16_t channels, uint16_t block_align) {
  std::vector<std::uint8_t> f(16, 0);
  f[0] = 1;
  f[2] = static_cast<std::uint8_t>(channels);
  put32(f, 4, 48000);
  put32(f, 8, 48000u * block_align);
  f[12] = static_cast<std::uint8_t>(block_align);
  f[14] = 16;
  return f;
}
// The RIFF size stays zero unless a test fills it in; ReadsExtensibleFormat leaves it so and still
// expects the file to parse.
std::vector<std::uint8_t> riff() { return {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}; }

TEST(Wav, SkipsUnknownAndOddSizedChunksAndCopesWithAWrongRiffSize) {
  auto b = riff();
  put32(b, 4, 0xFFFFFFFF);  // streaming writers leave this wrong
  append(b, "LIST", {1, 2, 3});
  b.push_back(0);  // pad byte of the odd chunk
  append(b, "fmt ", pcm16_fmt(1, 2));
  // Little-endian 0x4000 is 16384, and 16384 / 32768 is 0.5; 0xC000 is the same distance below
  // zero.
  append(b, "data", {0x00, 0x40, 0x00, 0xC0});
  const auto a = parse_wav(b);
  ASSERT_TRUE(a) << a.error();
  ASSERT_EQ(a->frames(), 2u);
  EXPECT_FLOAT_EQ(a->channels[0][0], 0.5f);
  EXPECT_FLOAT_EQ(a->channels[0][1], -0.5f);
}

TEST(Wav, ReadsExtensibleFormat) {
  auto b = riff();
  std::vector<std::uint8_t> f(40, 0);
  // The tag 0xFFFE marks the extensible layout, where the real sample format comes from the
  // sub-format further on.
  f[0] = 0xFE;
  f[1] = 0xFF;
  f[2] = 1;
  put32(f, 4, 22050);
  put32(f, 8, 22050 * 4);
  f[12] = 4;
  f[14] = 32;
  // The extension is 22 bytes long: 16 basic bytes, 2 for this size field and 22 more make the 40
  // of the body.
  f[16] = 22;
  f[18] = 32;
  f[24] = 3;  // sub-format: IEEE float
  append(b, "fmt ", f);
  std::vector<std::uint8_t> d(4);
  const float v = 0.25f;
  std::memcpy(d.data(), &v, 4);
  append(b, "data", d);
  const auto a = parse_wav(b);
  ASSERT_TRUE(a) << a.error();
  EXPECT_EQ(a->rate, 22050u);
  EXPECT_EQ(a->channels[0][0], 0.25f);
}

struct BadCase {
  const char* what;
  std::vector<std::uint8_t> bytes;
  const char* message;
};

std::vector<BadCase> bad_cases() {
  std::vector<BadCase> cases;
  // 100 stereo frames of 16 bits give 400 data bytes, enough for a cut at byte 100 to fall within
  // the samples.
  const auto good = encode_wav(test_signal(2, 100, 48000), SampleFormat::pcm16);
  cases.push_back({"empty", {}, "too short"});
  // Thirteen characters are one more than the 12-byte RIFF header, so this text is long enough to
  // fail on its tag and not on its length.
  cases.push_back({"text", std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'},
                   "not a WAV file"});
  {
    auto b = good;
    // Byte 8 is where the form type sits, after the RIFF tag and its size.
    std::memcpy(b.data() + 8, "AVI ", 4);
    cases.push_back({"other RIFF form", b, "instead of \"WAVE\""});
  }
  cases.push_back({"cut inside the data", std::vector<std::uint8_t>(good.begin(), good.begin() + 100), "truncated"});
  cases.push_back(
      {"cut inside a chunk header", std::vector<std::uint8_t>(good.begin(), good.begin() + 40), "truncated"});
  {
    auto b = riff();
    append(b, "fmt ", pcm16_fmt(1, 2), 1000);
    cases.push_back({"fmt chunk claims too much", b, "claims 1000 bytes"});
  }
  {
    auto b = riff();
    append(b, "fmt ", {1, 0, 1, 0});
    cases.push_back({"short fmt chunk", b, "fmt chunk of 4 bytes"});
  }
  {
    auto b = riff();
    append(b, "data", {0, 0});
    cases.push_back({"no fmt", b, "no fmt chunk"});
  }
  {
    auto b = riff();
    append(b, "fmt ", pcm16_fmt(1, 2));
    cases.push_back({"no data", b, "no data chunk"});
  }
  {
    auto b = riff();
    append(b, "fmt ", pcm16_fmt(2, 4));
    // Six bytes at 4 bytes a frame are one and a half frames.
    append(b, "data", {0, 0, 0, 0, 0, 0});
    cases.push_back({"partial frame", b, "whole number"});
  }
  {
    auto b = riff();
    // Two 16-bit channels need 4 bytes a frame, so a block align of 3 contradicts the other
    // fields.
    append(b, "fmt ", pcm16_fmt(2, 3));
    append(b, "data", {0, 0, 0, 0});
    cases.push_back({"wrong block align", b, "block align"});
  }
  {
    auto b = riff();
    // Zero channels also make the block align zero, so the file has to be refused before either is
    // used as a divisor.
    append(b, "fmt ", pcm16_fmt(0, 0));
    append(b, "data", {});
    cases.push_back({"no channels", b, "0 channels"});
  }
  {
    auto b = riff();
    auto f = pcm16_fmt(1, 2);
    f[0] = 2;  // ADPCM
    append(b, "fmt ", f);
    append(b, "data", {0, 0});
    cases.push_back({"compressed", b, "unsupported WAV sample format"});
  }
  {
    auto b = riff();
    auto f = pcm16_fmt(1, 2);
    f[14] = 12;
    append(b, "fmt ", f);
    append(b, "data", {0, 0});
    cases.push_back({"12-bit", b, "unsupported WAV sample size"});
  }
  {
    auto b = riff();
    auto f = pcm16_fmt(1, 2);
    put32(f, 4, 0);
    append(b, "fmt ", f);
    append(b, "data", {0, 0});
    cases.push_back({"zero rate", b, "sample rate 0"});
  }
  return cases;
}

TEST(Wav, MalformedFilesGiveAMessage) {
  for (const auto& c : bad_cases()) {
    const auto a = parse_wav(c.bytes);
    ASSERT_FALSE(a) << c.what;
    EXPECT_NE(a.error().find(c.message), std::string::npos) << c.what << ": " << a.error();
  }
}

// A prefix that parses counts as a failure here; only the whole file may succeed. The 20 stereo
// frames take 120 data bytes, an even number, so there is no trailing pad byte that a reader could
// do without.
TEST(Wav, EveryPrefixOfAFileIsRefusedOrReadWithoutCrashing) {
  const auto good = encode_wav(test_signal(2, 20, 48000), SampleFormat::pcm24);
  for (std::size_t n = 0; n < good.size(); ++n) {
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    const auto a = parse_wav(cut);
    EXPECT_FALSE(a) << n << " bytes";
  }
  EXPECT_TRUE(parse_wav(good));
}

TEST(Wav, RandomCorruptionGivesAMessageOrAudioNeverACrash) {
  const auto good = encode_wav(test_signal(2, 64, 48000), SampleFormat::pcm16);
  uint32_t seed = 12345;
  auto next = [&] {
    // A linear congruential generator that relies on unsigned wrap-around. The fixed seed repeats
    // the same 2000 rounds on every run, and the shift drops the low bits, which vary least in
    // such a generator.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  for (int round = 0; round < 2000; ++round) {
    auto b = good;
    // One to four bytes are overwritten. Two writes may hit the same byte or put back its old
    // value, so a round can leave the file readable, and success is accepted.
    const int flips = 1 + static_cast<int>(next() % 4);
    // Header bytes are where a corruption changes the meaning of the rest.
    for (int k = 0; k < flips; ++k) b[next() % 64] = static_cast<std::uint8_t>(next());
    const auto a = parse_wav(b);
    if (a) {
      for (const auto& ch : a->channels) ASSERT_EQ(ch.size(), a->frames());
    } else {
      ASSERT_FALSE(a.error().empty());
    }
  }
}

}  // namespace
}  // namespace clihost
