/*
 * Turns a stored chain order into a permutation of the 13 section codes and derives from it
 * whether HARMONY tracks pitch itself. The tracker test normalizes its input first, so it judges
 * the order after repair.
 */
#include "kavo/dsp/chain_order.h"

#include <algorithm>

namespace kavo::dsp {
namespace {

// Inserts code after the first `after` (or appends it) into a working copy.
std::size_t insert_after(std::uint8_t* buf, std::size_t len, std::uint8_t after, std::uint8_t code) noexcept {
  // The buffer needs room for one more byte. The tail shifts from its end so that no byte is
  // overwritten unread.
  std::size_t at = len;
  for (std::size_t i = 0; i < len; ++i)
    if (buf[i] == after) {
      at = i + 1;
      break;
    }
  for (std::size_t i = len; i > at; --i) buf[i] = buf[i - 1];
  buf[at] = code;
  return len + 1;
}

}  // namespace

ChainOrder normalize_chain_order(const std::uint8_t* data, std::size_t len) noexcept {
  if (len > kChainLength || (len > 0 && data == nullptr)) return kStandardChainOrder;

  std::uint8_t buf[kChainLength] = {};
  std::copy(data, data + len, buf);

  // Each insertion adds one byte; at most two happen before the length is 13.
  while (len < kChainLength) {
    // Codes 0 to 10 gain 13 after 4, then 12 after 3, which gives the standard order.
    const auto has = [&](std::uint8_t c) { return std::find(buf, buf + len, c) != buf + len; };
    if (!has(kSecArp))
      len = insert_after(buf, len, kSecTone, kSecArp);
    else if (!has(kSecHarmony))
      len = insert_after(buf, len, kSecTune, kSecHarmony);
    else
      return kStandardChainOrder;
  }

  bool seen[14] = {};
  ChainOrder out{};
  for (std::size_t i = 0; i < kChainLength; ++i) {
    const std::uint8_t c = buf[i];
    // The range test comes first because seen has only 14 entries. Thirteen distinct valid codes
    // leave none missing.
    if (!is_section_code(c) || seen[c]) return kStandardChainOrder;
    seen[c] = true;
    out[i] = c;
  }
  return out;
}

bool harmony_needs_own_tracker(unsigned quality_mode, const std::uint8_t* data, std::size_t len) noexcept {
  if (quality_mode == kTrackingNoTuneMode) return false;
  const ChainOrder order = normalize_chain_order(data, len);
  const auto tune = std::find(order.begin(), order.end(), kSecTune);
  const auto harm = std::find(order.begin(), order.end(), kSecHarmony);
  if (tune == order.end() || harm == order.end()) return false;
  return harm != tune + 1;
}

}  // namespace kavo::dsp
