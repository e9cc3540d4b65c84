/*
 * Decodes WAV bytes into stereo float pairs and measures them into a voice profile. The chunk walk
 * keeps the latest format fields it has met and, at the first data chunk, hands them over with the
 * byte range; one sample decoder is then picked for the whole file. The format chunk therefore has
 * to come before the audio. The profile step feeds the pairs to a fresh analyzer and accepts the
 * result only if enough active voice was found. Failures travel back as short user messages.
 */
#include "kavo/analysis/reference_wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

#include "kavo/analysis/voice_analyzer.h"

namespace kavo::analysis {

namespace {

constexpr std::uint16_t kTagPcm = 1;
constexpr std::uint16_t kTagFloat = 3;
constexpr std::uint16_t kTagExtensible = 0xFFFE;
constexpr std::uint32_t kMinRate = 8000;

// Callers have checked that the bytes lie inside the file.
std::uint16_t u16_at(std::string_view b, std::uint64_t at) noexcept {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t u32_at(std::string_view b, std::uint64_t at) noexcept {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
};

using Decode = float (*)(const unsigned char*) noexcept;

float pcm16(const unsigned char* p) noexcept {
  return static_cast<float>(static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)))) / 32768.0f;
}
float pcm24(const unsigned char* p) noexcept {
  // The three bytes go to the top of a 32-bit word so the sign comes along.
  const std::uint32_t u = (static_cast<std::uint32_t>(p[0]) << 8) | (static_cast<std::uint32_t>(p[1]) << 16) |
                          (static_cast<std::uint32_t>(p[2]) << 24);
  // The signed shift brings the value back down with its sign: bytes 00 00 80 become 0x80000000,
  // then -8388608, which divides to -1.0.
  return static_cast<float>(static_cast<std::int32_t>(u) >> 8) / 8388608.0f;
}
float pcm32(const unsigned char* p) noexcept {
  const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                          (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  // A float holds only 24 significant bits, so the division runs in double and the value is
  // rounded once, on the way out.
  return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(u)) / 2147483648.0);
}
float float32(const unsigned char* p) noexcept {
  const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                          (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
  float v = 0.0f;
  std::memcpy(&v, &u, sizeof v);
  // One NaN would turn every band of the reference into NaN, and from there
  // the Match EQ gains the page writes into parameters.
  return std::isfinite(v) ? v : 0.0f;
}

Decode decoder_for(const Format& f) noexcept {
  if (f.tag == kTagPcm) {
    if (f.bits == 16) return pcm16;
    if (f.bits == 24) return pcm24;
    if (f.bits == 32) return pcm32;
  }
  if (f.tag == kTagFloat && f.bits == 32) return float32;
  return nullptr;
}

std::uint64_t frame_limit(float max_seconds, std::uint32_t rate) noexcept {
  const double n = std::floor(static_cast<double>(max_seconds) * static_cast<double>(rate));
  // The negated test also sends NaN to 0, and the cap below keeps the cast defined, since 1.8e19
  // is just under 2^64.
  if (!(n > 0.0)) return 0;
  return n >= 1.8e19 ? UINT64_MAX : static_cast<std::uint64_t>(n);
}

std::expected<DecodedWav, std::string> read_data(std::string_view b, const Format& f, std::uint64_t body,
                                                 std::uint32_t size, float max_seconds) {
  // A data chunk met before any usable format chunk arrives with a zeroed Format and is turned
  // away here.
  if (f.channels == 0 || f.rate < kMinRate) return std::unexpected(std::string(kWavBadFormat));
  const std::uint64_t frame_size = static_cast<std::uint64_t>(f.bits / 8) * f.channels;
  const Decode decode = decoder_for(f);
  // A decoder that was found means 2, 3 or 4 bytes per sample; this test must stay ahead of the
  // division by frame_size.
  if (decode == nullptr || frame_size == 0) return std::unexpected(wav_bits_message(f.bits));

  // Offsets are 64-bit: a size near 4 GiB must not wrap back into the file.
  const std::uint64_t end = std::min<std::uint64_t>(body + size, b.size());
  // `body` is at most the file size, so the subtraction cannot wrap. A partial last frame is
  // dropped: 10 bytes of 4-byte frames give 2.
  const std::uint64_t frames = std::min((end - body) / frame_size, frame_limit(max_seconds, f.rate));
  const std::uint64_t sample_size = f.bits / 8;

  DecodedWav out;
  out.sample_rate = static_cast<float>(f.rate);
  out.pairs.resize(static_cast<std::size_t>(frames));
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + body);
  // An offset of 0 marks mono. With 6 channels of 16 bits the right sample is 2 bytes in and each
  // step moves 12 bytes.
  const std::uint64_t right_offset = f.channels > 1 ? sample_size : 0;
  for (SamplePair& pair : out.pairs) {
    pair.left = decode(p);
    pair.right = right_offset == 0 ? pair.left : decode(p + right_offset);
    p += frame_size;
  }
  return out;
}

}  // namespace

std::string wav_bits_message(unsigned bits) {
  return fmt::format("This WAV is {}-bit in a format CT KAVO can't read yet. Export it as 16 or 24-bit PCM WAV.", bits);
}

std::expected<DecodedWav, std::string> read_wav(std::string_view b, float max_seconds) {
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
    return std::unexpected(std::string(kWavNotWav));

  Format f;
  const std::uint64_t n = b.size();
  std::uint64_t at = 12;
  while (at + 8 <= n) {
    const std::string_view id = b.substr(static_cast<std::size_t>(at), 4);
    const std::uint32_t size = u32_at(b, at + 4);
    const std::uint64_t body = at + 8;
    if (id == "data") return read_data(b, f, body, size, max_seconds);
    // The fields are read only from inside the chunk: a short "fmt " is
    // skipped rather than read on into the chunk after it.
    if (id == "fmt " && size >= 16 && body + 16 <= n) {
      f.tag = u16_at(b, body);
      f.channels = u16_at(b, body + 2);
      f.rate = u32_at(b, body + 4);
      f.bits = u16_at(b, body + 14);
      // The extensible layout keeps the real tag in the first two bytes of its sub-format, at
      // offset 24. If the chunk is too short for it, the tag stays 0xFFFE and no decoder matches.
      if (f.tag == kTagExtensible && size >= 26 && body + 26 <= n) f.tag = u16_at(b, body + 24);
    }
    // Odd chunks carry a pad byte: a body at 20 with size 5 puts the next chunk at 26.
    at = body + size + (size & 1u);
  }
  return std::unexpected(std::string(kWavNoAudio));
}

std::expected<Profile, std::string> analyze_reference_wav(std::string_view bytes) {
  auto wav = read_wav(bytes, kReferenceMaxSeconds);
  if (!wav) return std::unexpected(std::move(wav.error()));
  VoiceAnalyzer a = new_voice_analyzer(wav->sample_rate);
  for (const SamplePair& s : wav->pairs) analyzer_push(a, s.left, s.right);
  Profile p = analyzer_profile(a);
  // The negated comparison refuses a NaN duration as well.
  if (!(p.active_s >= kReferenceMinActiveSeconds)) return std::unexpected(std::string(kWavNotEnoughVoice));
  return p;
}

}  // namespace kavo::analysis
