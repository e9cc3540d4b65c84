// SipHash with c compression and d finalisation rounds, fed piece by piece. The take strip
// uses SipHash-1-3 with zero keys to tell whether the last WAV still matches the edits: a
// fast, well-spread 64-bit digest, compared within one run and never stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace kavo::editor {

template <int C, int D>
class SipHash {
 public:
  SipHash(std::uint64_t k0 = 0, std::uint64_t k1 = 0) noexcept
      : v0_(k0 ^ 0x736f6d6570736575ULL),
        v1_(k1 ^ 0x646f72616e646f6dULL),
        v2_(k0 ^ 0x6c7967656e657261ULL),
        v3_(k1 ^ 0x7465646279746573ULL) {}

  void write(std::span<const std::uint8_t> bytes) noexcept {
    std::size_t i = 0;
    // Fill the pending word first, then whole words straight from the input.
    while (i < bytes.size() && fill_ != 0) push(bytes[i++]);
    for (; i + 8 <= bytes.size(); i += 8) {
      std::uint64_t m = 0;
      for (int b = 7; b >= 0; --b) m = (m << 8) | bytes[i + static_cast<std::size_t>(b)];
      compress(m);
      length_ += 8;
    }
    while (i < bytes.size()) push(bytes[i++]);
  }
  void write(const void* data, std::size_t n) noexcept {
    write(std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(data), n));
  }
  // Integers little-endian, floats as their bit patterns: the same bytes on every machine.
  void write_u64(std::uint64_t v) noexcept { write_le(v, 8); }
  void write_u32(std::uint32_t v) noexcept { write_le(v, 4); }
  void write_u16(std::uint16_t v) noexcept { write_le(v, 2); }
  void write_u8(std::uint8_t v) noexcept { push(v); }
  void write_f32(float f) noexcept {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, 4);
    write_u32(bits);
  }

  std::uint64_t finish() const noexcept {
    SipHash s = *this;
    const std::uint64_t b = (static_cast<std::uint64_t>((s.length_ + s.fill_) & 0xff) << 56) | s.tail_;
    s.compress(b);
    s.v2_ ^= 0xff;
    for (int r = 0; r < D; ++r) s.round();
    return s.v0_ ^ s.v1_ ^ s.v2_ ^ s.v3_;
  }

 private:
  static constexpr std::uint64_t rotl(std::uint64_t x, int b) noexcept { return (x << b) | (x >> (64 - b)); }
  void round() noexcept {
    v0_ += v1_;
    v1_ = rotl(v1_, 13);
    v1_ ^= v0_;
    v0_ = rotl(v0_, 32);
    v2_ += v3_;
    v3_ = rotl(v3_, 16);
    v3_ ^= v2_;
    v0_ += v3_;
    v3_ = rotl(v3_, 21);
    v3_ ^= v0_;
    v2_ += v1_;
    v1_ = rotl(v1_, 17);
    v1_ ^= v2_;
    v2_ = rotl(v2_, 32);
  }
  void compress(std::uint64_t m) noexcept {
    v3_ ^= m;
    for (int r = 0; r < C; ++r) round();
    v0_ ^= m;
  }
  void push(std::uint8_t b) noexcept {
    tail_ |= static_cast<std::uint64_t>(b) << (8 * fill_);
    if (++fill_ == 8) {
      compress(tail_);
      tail_ = 0;
      fill_ = 0;
      length_ += 8;
    }
  }
  void write_le(std::uint64_t v, int n) noexcept {
    for (int i = 0; i < n; ++i) push(static_cast<std::uint8_t>(v >> (8 * i)));
  }

  std::uint64_t v0_, v1_, v2_, v3_;
  std::uint64_t tail_ = 0;
  std::uint64_t length_ = 0;  // bytes already compressed
  unsigned fill_ = 0;         // bytes waiting in `tail_`
};

using SipHash13 = SipHash<1, 3>;
using SipHash24 = SipHash<2, 4>;

}  // namespace kavo::editor
