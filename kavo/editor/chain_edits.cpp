/*
 * Reads and rewrites the chain order and the solo mask, and works out where sections are shown and
 * where a dragged one lands. Reads go through chain_order, which normalises the shared bytes,
 * because set_chain_order stores what it is given. The strip shows HARMONY, which has no position
 * in the chain order, so the drop code has to translate between strip slots and chain indices.
 */
#include "kavo/editor/chain_edits.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <optional>
#include <tuple>

#include "kavo/editor/section_names.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

namespace {

using FrozenList = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;

constexpr std::uint8_t kTuneCode = 3;

bool is_space_code(std::uint8_t c) { return c >= 7 && c <= 10; }  // DOUBLER, DELAY, REVERB, IMAGER

std::optional<std::size_t> position_in(const dsp::ChainOrder& order, std::uint8_t code) {
  const auto it = std::find(order.begin(), order.end(), code);
  if (it == order.end()) return std::nullopt;
  return static_cast<std::size_t>(it - order.begin());
}

}  // namespace

dsp::ChainOrder chain_order(const EditorState& st) {
  if (!st.shared) return dsp::kStandardChainOrder;
  const dsp::ChainOrder raw = st.shared->settings.order();
  return dsp::normalize_chain_order(raw.data(), raw.size());
}

void set_chain_order(EditorState& st, const dsp::ChainOrder& codes) {
  if (st.shared) st.shared->settings.set_order(codes);
  st.edit_field<std::vector<std::uint8_t>>("chain-order",
                                           [&](std::vector<std::uint8_t>& v) { v.assign(codes.begin(), codes.end()); });
}

// With mask 0110 and bit 0010, adding flips the bit and leaves 0100, while a plain click leaves
// 0010 and a second plain click clears it to 0. Without shared state the click does nothing.
void toggle_solo(EditorState& st, SectionKind kind, bool add) {
  if (!st.shared) return;
  const std::uint64_t bit = std::uint64_t{1} << solo_bit_of(kind);
  std::uint64_t mask = st.shared->solo_mask.load(std::memory_order_relaxed);
  if (add) {
    mask ^= bit;
  } else {
    mask = mask == bit ? 0 : bit;
  }
  st.shared->solo_mask.store(mask, std::memory_order_relaxed);
}

std::vector<SectionKind> section_display_order(const EditorState& st) {
  const dsp::ChainOrder order = chain_order(st);
  const std::size_t t = position_in(order, kTuneCode).value_or(0);
  std::size_t j = t;
  if (const auto anchor = st.read_field<std::uint8_t>("harm-anchor")) {
    if (const auto a = position_in(order, *anchor)) j = std::max(t, *a);
  }
  std::vector<SectionKind> out;
  out.reserve(kSectionKindCount);
  bool placed = false;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Tested before the section is pushed, so HARMONY lands in front of it. With TUNE at 3, the
    // first space section at 7 and the anchor at 9, j is 9 but HARMONY goes before index 7; an
    // anchor at 5 puts it right after index 5.
    if (i > t && !placed && is_space_code(order[i])) {
      out.push_back(SectionKind::harmony);
      placed = true;
    }
    out.push_back(section_kind_of_code(order[i]));
    if (i == j && !placed) {
      out.push_back(SectionKind::harmony);
      placed = true;
    }
  }
  if (!placed) out.push_back(SectionKind::harmony);
  return out;
}

DropTarget chain_drop_target(const EditorState& st, std::span<const SectionKind> strip, float x0, std::uint8_t code,
                             float width, float gap, float pointer_x) {
  const dsp::ChainOrder order = chain_order(st);
  const float stride = width + gap;
  const auto strip_index = [&](SectionKind k) -> std::size_t {
    const auto it = std::find(strip.begin(), strip.end(), k);
    return it == strip.end() ? 0 : static_cast<std::size_t>(it - strip.begin());
  };
  std::array<float, dsp::kChainLength> p{};
  for (std::size_t k = 0; k < order.size(); ++k)
    p[k] = x0 + static_cast<float>(strip_index(section_kind_of_code(order[k]))) * stride;

  DropTarget out;
  bool found = false;
  // The first midpoint to the right of the pointer wins. With x0 0, width 100, gap 10 and no
  // HARMONY between, slots start at 0, 110 and 220: pointer 60 is past 55 but below 165, so it
  // gives index 1 and marker 105. The index counts the dragged section where it still stands.
  for (std::size_t k = 0; k + 1 < order.size(); ++k) {
    if (pointer_x < (p[k] + p[k + 1]) * 0.5f) {
      out = {k, p[k] - gap * 0.5f, DropTarget::Side::none};
      found = true;
      break;
    }
  }
  if (!found) {
    const float end = static_cast<float>(strip.size()) * stride + x0;
    const std::size_t last = order.size() - 1;
    out = pointer_x < (p[last] + end) * 0.5f ? DropTarget{last, p[last] - gap * 0.5f, DropTarget::Side::none}
                                             : DropTarget{order.size(), end - gap * 0.5f, DropTarget::Side::none};
  }

  // Beside the HARMONY slot a section joins right after the one shown before it. TUNE and the
  // space sections keep their plain drop: HARMONY's place follows them, not the reverse.
  const auto h_it = std::find(strip.begin(), strip.end(), SectionKind::harmony);
  if (h_it == strip.end() || h_it == strip.begin() || code == kTuneCode || is_space_code(code)) return out;
  const std::size_t h = static_cast<std::size_t>(h_it - strip.begin());
  const float left = x0 + static_cast<float>(h) * stride;
  // The zone reaches half a slot beyond the gaps on both sides: with left 330, width 100 and gap
  // 10 it runs from 270 to 490.
  if (pointer_x < left - gap - width * 0.5f || pointer_x > left + width + gap + width * 0.5f) return out;
  const auto before = position_in(order, section_code_of(strip[h - 1]));
  if (!before) return out;
  // Both halves of the zone give the same index; the marker and the side are what differ.
  if (pointer_x < left + width * 0.5f) return {*before + 1, left - gap * 0.5f, DropTarget::Side::left};
  return {*before + 1, left + width + gap * 0.5f, DropTarget::Side::right};
}

bool is_copy_frozen(const EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number) {
  const auto list = st.read_field<FrozenList>("copy-frozen");
  if (!list) return false;
  return std::any_of(list->begin(), list->end(),
                     [&](const auto& e) { return std::get<0>(e) == copy_kind && std::get<1>(e) == copy_number; });
}

}  // namespace kavo::editor
