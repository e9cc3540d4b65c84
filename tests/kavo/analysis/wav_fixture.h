// WAV files built as bytes in memory, chunk by chunk, so a test can write the
// damaged and unusual layouts a reader must survive.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::analysis::testwav {

inline void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// A chunk with its header; a body of odd size gets its pad byte.
inline std::string chunk(std::string_view id, std::string_view body, std::uint32_t claimed_size) {
  std::string s(id);
  put32(s, claimed_size);
  s += body;
  if (body.size() % 2 == 1) s += '\0';
  return s;
}
inline std::string chunk(std::string_view id, std::string_view body) {
  return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

inline std::string fmt_body(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  std::string s;
  put16(s, tag);
  put16(s, channels);
  put32(s, rate);
  put32(s, rate * channels * (bits / 8u));
  put16(s, static_cast<std::uint16_t>(channels * (bits / 8u)));
  put16(s, bits);
  return s;
}

// WAVE_FORMAT_EXTENSIBLE with the sub-format's first word `sub_tag`.
inline std::string fmt_extensible_body(std::uint16_t sub_tag, std::uint16_t channels, std::uint32_t rate,
                                       std::uint16_t bits) {
  std::string s = fmt_body(0xFFFE, channels, rate, bits);
  put16(s, 22);    // extension size
  put16(s, bits);  // valid bits
  put32(s, 0);     // channel mask
  put16(s, sub_tag);
  s += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
  return s;
}

inline std::string riff(std::string_view chunks) {
  std::string s = "RIFF";
  put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
  s += "WAVE";
  s += chunks;
  return s;
}

// Samples written as stored: integers of `bits` bits, or floats when bits is 0.
inline std::string pcm_bytes(const std::vector<std::int32_t>& v, unsigned bits) {
  std::string s;
  for (std::int32_t x : v) {
    const auto u = static_cast<std::uint32_t>(x);
    for (unsigned b = 0; b < bits / 8; ++b) s += static_cast<char>((u >> (8 * b)) & 0xFF);
  }
  return s;
}
inline std::string float_bytes(const std::vector<float>& v) {
  std::string s;
  for (float x : v) {
    std::uint32_t u = 0;
    std::memcpy(&u, &x, sizeof u);
    put32(s, u);
  }
  return s;
}

// Mono 16-bit PCM of `seconds` of a sine, then `silence` seconds of zeros.
inline std::string sine_wav(float seconds, std::uint32_t rate, float hz = 1000.0f, float amplitude = 0.5f,
                            float silence = 0.0f) {
  const auto n = static_cast<std::size_t>(seconds * static_cast<float>(rate));
  const auto total = n + static_cast<std::size_t>(silence * static_cast<float>(rate));
  std::string data;
  data.reserve(2 * total);
  for (std::size_t i = 0; i < total; ++i) {
    const double x = i < n ? amplitude * std::sin(6.283185307179586 * hz * static_cast<double>(i) / rate) : 0.0;
    put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767.0))));
  }
  return riff(chunk("fmt ", fmt_body(1, 1, rate, 16)) + chunk("data", data));
}

}  // namespace kavo::analysis::testwav
