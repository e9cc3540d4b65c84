// RIFF/WAVE reading and writing for the command-line host. Reads PCM 8/16/24/32-bit
// and IEEE float 32/64-bit (plain or WAVE_FORMAT_EXTENSIBLE); writes PCM 16/24/32-bit
// or 32-bit float. Malformed files give a message naming what is wrong, never a crash.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

namespace clihost {

struct Audio {
  uint32_t rate = 48000;
  std::vector<std::vector<float>> channels;  // one list per channel, all the same length

  std::size_t frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

enum class SampleFormat { pcm16, pcm24, pcm32, float32 };

std::expected<Audio, std::string> parse_wav(std::span<const std::uint8_t> bytes);
std::expected<Audio, std::string> read_wav(const std::string& path);

std::vector<std::uint8_t> encode_wav(const Audio& audio, SampleFormat format = SampleFormat::float32);
std::expected<void, std::string> write_wav(const std::string& path, const Audio& audio,
                                           SampleFormat format = SampleFormat::float32);

}  // namespace clihost
