/*
 * Turns the bytes of a RIFF/WAVE file into one float vector per channel, and such vectors back
 * into bytes. Reading walks the chunks, notes the format and where the samples lie, checks the two
 * against each other once the walk is over, then decodes frame by frame. Writing builds the whole
 * file in memory and fills in the RIFF size last. The path-taking functions wrap the byte-level
 * ones: the reader puts the path before a parse error, the writer refuses audio whose sizes would
 * not fit the 32-bit fields.
 */
#include "tools/clap-host/wav.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <fmt/core.h>

#include "tools/clap-host/files.h"

namespace clihost {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
// Says that the real sample code stands further on in the fmt chunk, in the sub-format GUID.
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr uint32_t kMaxChannels = 1024;

uint16_t le16(const std::uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Built byte by byte, so host byte order and alignment do not matter. The bytes are widened first
// because p[3] << 24 as a plain int could reach the sign bit. The caller makes sure that four
// bytes are there.
uint32_t le32(const std::uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

std::string tag_text(const std::uint8_t* p) {
  std::string s;
  for (int i = 0; i < 4; ++i) {
    const char c = static_cast<char>(p[i]);
    // A damaged tag can hold control characters; they become '?' so that the error message stays
    // printable.
    s += (c >= 32 && c < 127) ? c : '?';
  }
  return s;
}

void put16(std::vector<std::uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// What decoding needs from the fmt chunk. For an extensible chunk `tag` ends up holding the
// sub-format's code, not 0xFFFE.
struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t block_align = 0;
  uint16_t bits = 0;
};

// Gives full scale as 1.0. Relies on parse_wav having accepted the tag and size: whatever is not
// float is taken as PCM, and the default case as 32-bit.
float decode_sample(const std::uint8_t* p, const Format& f) {
  if (f.tag == kFormatFloat) {
    if (f.bits == 32) {
      const float v = std::bit_cast<float>(le32(p));
      return v;
    }
    const uint64_t lo = le32(p);
    const uint64_t hi = le32(p + 4);
    return static_cast<float>(std::bit_cast<double>(lo | (hi << 32)));
  }
  switch (f.bits) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1.0, 128 gives 0.0, 255 gives
      // 0.9921875.
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(le16(p))) / 32768.0f;
    case 24: {
      // The bytes go to the top of the word so that the shift back down copies the sign: FF FF FF
      // becomes 0xFFFFFF00, then -1; 00 00 80 becomes -8388608, which is -1.0.
      int32_t v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                       static_cast<uint32_t>(p[2]) << 24) >>
                  8;
      return static_cast<float>(v) / 8388608.0f;
    }
    default:
      // A double holds any 32-bit integer exactly, so only the last cast rounds.
      return static_cast<float>(static_cast<double>(static_cast<int32_t>(le32(p))) / 2147483648.0);
  }
}

}  // namespace

// fmt and data may come in either order, since they are matched up after the loop. Other chunks
// are skipped but must still fit in the file.
std::expected<Audio, std::string> parse_wav(std::span<const std::uint8_t> bytes) {
  const std::size_t n = bytes.size();
  const std::uint8_t* b = bytes.data();
  if (n < 12) return std::unexpected(fmt::format("not a WAV file: only {} bytes, too short for a RIFF header", n));
  if (std::memcmp(b, "RIFF", 4) != 0) {
    if (std::memcmp(b, "RF64", 4) == 0) return std::unexpected(std::string("RF64 WAV files are not supported"));
    return std::unexpected(fmt::format("not a WAV file: starts with \"{}\" instead of \"RIFF\"", tag_text(b)));
  }
  if (std::memcmp(b + 8, "WAVE", 4) != 0)
    return std::unexpected(fmt::format("not a WAV file: RIFF form \"{}\" instead of \"WAVE\"", tag_text(b + 8)));
  // The RIFF size is often wrong in files written by streaming tools; the chunks decide.
  std::size_t pos = 12;
  std::optional<Format> fmt_chunk;
  const std::uint8_t* data = nullptr;
  std::size_t data_size = 0;
  while (pos < n) {
    if (n - pos < 8)
      return std::unexpected(
          fmt::format("truncated WAV file: {} stray bytes where a chunk header should be at offset {}", n - pos, pos));
    const std::uint8_t* h = b + pos;
    const uint32_t size = le32(h + 4);
    const std::size_t body = pos + 8;
    const std::size_t avail = n - body;
    const bool is_data = std::memcmp(h, "data", 4) == 0;
    // Compared with the bytes left instead of adding `size` to an offset, so a huge claimed size
    // cannot overflow. `avail` cannot wrap either, as eight header bytes were found above.
    if (size > avail) {
      if (is_data)
        return std::unexpected(
            fmt::format("truncated WAV file: the data chunk claims {} bytes but only {} follow", size, avail));
      return std::unexpected(
          fmt::format("truncated WAV file: chunk \"{}\" at offset {} claims {} bytes but only {} follow", tag_text(h),
                      pos, size, avail));
    }
    if (std::memcmp(h, "fmt ", 4) == 0) {
      if (fmt_chunk) return std::unexpected(std::string("bad WAV file: more than one fmt chunk"));
      if (size < 16)
        return std::unexpected(fmt::format("bad WAV file: fmt chunk of {} bytes (at least 16 needed)", size));
      const std::uint8_t* f = b + body;
      Format fm;
      fm.tag = le16(f);
      fm.channels = le16(f + 2);
      fm.rate = le32(f + 4);
      fm.block_align = le16(f + 12);
      fm.bits = le16(f + 14);
      if (fm.tag == kFormatExtensible) {
        // The GUID starts at byte 24 and is 16 bytes long, hence 40.
        if (size < 40)
          return std::unexpected(fmt::format("bad WAV file: extensible fmt chunk of {} bytes (40 needed)", size));
        fm.tag = le16(f + 24);  // first two bytes of the sub-format GUID
        const uint16_t valid_bits = le16(f + 18);
        if (valid_bits != 0 && valid_bits > fm.bits)
          return std::unexpected(fmt::format("bad WAV file: {} valid bits in {}-bit samples", valid_bits, fm.bits));
      }
      fmt_chunk = fm;
    } else if (is_data) {
      if (data) return std::unexpected(std::string("bad WAV file: more than one data chunk"));
      data = b + body;
      data_size = size;
    }
    // A body of 5 bytes at offset 44 leads to 50. If the last chunk lacks its pad byte, `pos`
    // lands one past the end and the loop simply stops.
    pos = body + size + (size & 1u);  // chunks are padded to even sizes
  }
  if (!fmt_chunk) return std::unexpected(std::string("bad WAV file: no fmt chunk"));
  // An empty data chunk passes, because `data` still points into the buffer; the result then has
  // its channels but no frames.
  if (!data) return std::unexpected(std::string("bad WAV file: no data chunk"));
  const Format& f = *fmt_chunk;
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    return std::unexpected(fmt::format("unsupported WAV sample format {} (only PCM and IEEE float)", f.tag));
  const bool bits_ok = f.tag == kFormatPcm ? (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)
                                           : (f.bits == 32 || f.bits == 64);
  if (!bits_ok)
    return std::unexpected(
        fmt::format("unsupported WAV sample size: {}-bit {}", f.bits, f.tag == kFormatPcm ? "PCM" : "float"));
  if (f.channels == 0 || f.channels > kMaxChannels)
    return std::unexpected(fmt::format("bad WAV file: {} channels", f.channels));
  if (f.rate == 0 || f.rate > 1'536'000) return std::unexpected(fmt::format("bad WAV file: sample rate {}", f.rate));
  // Not zero after the checks above, so the remainder and division below are defined.
  const uint32_t frame_bytes = static_cast<uint32_t>(f.channels) * (f.bits / 8u);
  // Decoding steps by frame_bytes, so a file with any other stride is refused instead of misread.
  if (f.block_align != frame_bytes)
    return std::unexpected(fmt::format("bad WAV file: block align {} where {} channels of {} bits need {}",
                                       f.block_align, f.channels, f.bits, frame_bytes));
  if (data_size % frame_bytes != 0)
    return std::unexpected(
        fmt::format("truncated WAV file: the data chunk holds {} bytes, not a whole number of {}-byte frames",
                    data_size, frame_bytes));
  const std::size_t frames = data_size / frame_bytes;
  Audio a;
  a.rate = f.rate;
  a.channels.assign(f.channels, std::vector<float>(frames));
  const uint32_t sample_bytes = f.bits / 8u;
  for (std::size_t i = 0; i < frames; ++i)
    for (uint32_t c = 0; c < f.channels; ++c) {
      // Samples are interleaved: in 16-bit stereo, frame 3 of the second channel starts at 3 * 4 +
      // 1 * 2 = 14.
      float v = decode_sample(data + i * frame_bytes + c * sample_bytes, f);
      if (!std::isfinite(v)) v = 0.0f;  // a broken float file must not poison the plug-in
      a.channels[c][i] = v;
    }
  return a;
}

std::expected<Audio, std::string> read_wav(const std::string& path) {
  auto bytes = read_file(path);
  if (!bytes) return std::unexpected(bytes.error());
  auto a = parse_wav(*bytes);
  if (!a) return std::unexpected(fmt::format("{}: {}", path, a.error()));
  return a;
}

// The first channel sets the frame count. Sizes are cast to 32 bits unchecked, so the caller must
// keep the audio within them, as write_wav does.
std::vector<std::uint8_t> encode_wav(const Audio& audio, SampleFormat format) {
  const uint16_t channels = static_cast<uint16_t>(audio.channels.size());
  const std::size_t frames = audio.frames();
  const uint16_t bits = format == SampleFormat::pcm16 ? 16 : format == SampleFormat::pcm24 ? 24 : 32;
  const bool is_float = format == SampleFormat::float32;
  const uint32_t block = channels * (bits / 8u);
  const uint32_t data_size = static_cast<uint32_t>(frames * block);
  std::vector<std::uint8_t> out;
  out.reserve(64 + data_size);
  put_tag(out, "RIFF");
  put32(out, 0);  // patched below
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  // A float file gets two more bytes, a zero extension size, and a fact chunk with the frame
  // count.
  put32(out, is_float ? 18 : 16);
  put16(out, is_float ? kFormatFloat : kFormatPcm);
  put16(out, channels);
  put32(out, audio.rate);
  put32(out, audio.rate * block);
  put16(out, static_cast<uint16_t>(block));
  put16(out, bits);
  if (is_float) {
    put16(out, 0);
    put_tag(out, "fact");
    put32(out, 4);
    put32(out, static_cast<uint32_t>(frames));
  }
  put_tag(out, "data");
  put32(out, data_size);
  for (std::size_t i = 0; i < frames; ++i)
    for (const auto& ch : audio.channels) {
      // A channel shorter than the first is filled up with silence; a longer one is cut.
      float v = i < ch.size() ? ch[i] : 0.0f;
      if (!std::isfinite(v)) v = 0.0f;
      switch (format) {
        case SampleFormat::float32:
          put32(out, std::bit_cast<uint32_t>(v));
          break;
        case SampleFormat::pcm16: {
          // 1.0 gives 32768, which 16 bits cannot hold, and is clamped to 32767; -1.0 keeps
          // -32768. The clamp comes before the cast because converting an out-of-range value is
          // undefined.
          const double s = std::clamp(std::round(static_cast<double>(v) * 32768.0), -32768.0, 32767.0);
          put16(out, static_cast<uint16_t>(static_cast<int16_t>(s)));
          break;
        }
        case SampleFormat::pcm24: {
          const double s = std::clamp(std::round(static_cast<double>(v) * 8388608.0), -8388608.0, 8388607.0);
          const auto u = static_cast<uint32_t>(static_cast<int32_t>(s));
          out.push_back(static_cast<std::uint8_t>(u));
          out.push_back(static_cast<std::uint8_t>(u >> 8));
          out.push_back(static_cast<std::uint8_t>(u >> 16));
          break;
        }
        case SampleFormat::pcm32: {
          const double s = std::clamp(std::round(static_cast<double>(v) * 2147483648.0), -2147483648.0, 2147483647.0);
          put32(out, static_cast<uint32_t>(static_cast<int32_t>(s)));
          break;
        }
      }
    }
  // The pad byte is left out of the data size but counted in the RIFF size, which covers
  // everything after its own field.
  if (data_size & 1u) out.push_back(0);
  const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
  return out;
}

std::expected<void, std::string> write_wav(const std::string& path, const Audio& audio, SampleFormat format) {
  if (audio.channels.empty()) return std::unexpected(std::string("no channels to write"));
  // Counts 4 bytes a sample, the widest format, whichever one is asked for. The 64 spared below
  // covers the headers, 58 bytes for a float file.
  const std::size_t bytes_per_frame = audio.channels.size() * 4;
  if (audio.frames() * bytes_per_frame > std::numeric_limits<uint32_t>::max() - 64)
    return std::unexpected(std::string("audio too long for a WAV file"));
  return write_file(path, encode_wav(audio, format));
}

}  // namespace clihost
