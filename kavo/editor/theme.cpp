/*
 * Keeps the built-in palettes and the process-wide choice between them and one custom palette. An
 * atomic index holds the choice, while the custom palette sits in a slot behind a reader-writer
 * lock. A project's stored value enters through apply_stored_theme, which sets the index or builds
 * and installs a custom palette, and theme_palette hands the result out as a copy. Separately,
 * with_alpha fades a colour through a lookup table.
 */
#include "kavo/editor/theme.h"

#include <mutex>
#include <optional>
#include <shared_mutex>

#include "kavo/editor/colour.h"

namespace kavo::editor {

namespace {

// The casts keep the low eight bits of each shift: 0x2DE2E6 becomes red 0x2D, green 0xE2, blue
// 0xE6, fully opaque.
constexpr Colour hex(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
          255};
}

// Colours stand in the order of Slot, so the 14th of each row is accent1. A row with too few would
// still compile, its last slots opaque black. A theme's position is the index that gets stored, so
// moving or inserting rows changes what existing projects show. The first row is also the fallback
// palette, and the last is where indices that are too large end up.
constexpr std::array<Theme, kBuiltinThemes> kThemes = {{
    {"Corvane Neon",
     {hex(0x0A081E), hex(0x1E0E3A), hex(0x130E2C), hex(0x1E1742), hex(0x2D235F), hex(0x342A68), hex(0x341E5A),
      hex(0x282054), hex(0x1C163C), hex(0x3A2E78), hex(0x060A18), hex(0x282150), hex(0x181430), hex(0x2DE2E6),
      hex(0xFF3CAC), hex(0x7B5CFF), hex(0xFFB347), hex(0xE9E6FF), hex(0x8D86B8)}},
    {"Cobalt Baby Blue",
     {hex(0x061234), hex(0x0C2860), hex(0x0A1C46), hex(0x122C64), hex(0x1C3E84), hex(0x224A96), hex(0x184296),
      hex(0x163476), hex(0x0C2254), hex(0x2E62BE), hex(0x040C22), hex(0x18346E), hex(0x0E1E46), hex(0x78C8FF),
      hex(0xFF78AA), hex(0xBE8CFF), hex(0xFFCD64), hex(0xEBF5FF), hex(0x8CAAD7)}},
    {"Black & Green",
     {hex(0x030604), hex(0x08140C), hex(0x080E0A), hex(0x0E1A12), hex(0x142C1C), hex(0x183622), hex(0x10301A),
      hex(0x122218), hex(0x0A140E), hex(0x1E502E), hex(0x020603), hex(0x12281A), hex(0x0A160E), hex(0x39FF14),
      hex(0x00C8FF), hex(0xC878FF), hex(0xFFCD46), hex(0xDCFFE1), hex(0x6EA078)}},
    {"Rose Gold & Pink",
     {hex(0x24121A), hex(0x462030), hex(0x301822), hex(0x422430), hex(0x5E3244), hex(0x6C3C4E), hex(0x6E2E4A),
      hex(0x542E3C), hex(0x3A1E2A), hex(0x966268), hex(0x160A10), hex(0x50303C), hex(0x341C26), hex(0xF0B496),
      hex(0xFF5AAA), hex(0xAA91FF), hex(0x6EE1CD), hex(0xFFEEEC), hex(0xC89EA0)}},
    {"Black & White",
     {hex(0x060606), hex(0x1A1A1A), hex(0x101010), hex(0x1E1E1E), hex(0x303030), hex(0x3A3A3A), hex(0x383838),
      hex(0x282828), hex(0x161616), hex(0x5A5A5A), hex(0x040404), hex(0x2C2C2C), hex(0x1A1A1A), hex(0xF5F5F5),
      hex(0xFF5F5F), hex(0x73AAFF), hex(0xFFD250), hex(0xF5F5F5), hex(0x969696)}},
    {"Gold & Black",
     {hex(0x060502), hex(0x181308), hex(0x0E0C06), hex(0x1C170C), hex(0x342A12), hex(0x3E3216), hex(0x3C2E0E),
      hex(0x28210E), hex(0x161208), hex(0x6E5824), hex(0x040301), hex(0x2C2410), hex(0x1A1509), hex(0xFFC83C),
      hex(0xFF5F7D), hex(0x78B4FF), hex(0x78E6A0), hex(0xFFF6DC), hex(0xAA9664)}},
    {"Red & Black",
     {hex(0x080304), hex(0x1C060A), hex(0x100608), hex(0x1E0A0E), hex(0x3E1218), hex(0x4A161C), hex(0x501018),
      hex(0x2C0E12), hex(0x18080A), hex(0x78222C), hex(0x050102), hex(0x301014), hex(0x1C090C), hex(0xFF374B),
      hex(0xFFA53C), hex(0xA091FF), hex(0x5ADCFF), hex(0xFFEBEB), hex(0xAA6E73)}},
    {"Purple Haze",
     {hex(0x10061E), hex(0x2C1046), hex(0x1A0A2E), hex(0x281244), hex(0x42206A), hex(0x4E287A), hex(0x501E78),
      hex(0x381C5C), hex(0x22103C), hex(0x6E40AA), hex(0x0A0414), hex(0x341A54), hex(0x1E0E32), hex(0xBE78FF),
      hex(0xFF5AAA), hex(0x5ADCFF), hex(0xFFBE6E), hex(0xF5EBFF), hex(0xA082C8)}},
    {"Ocean Teal",
     {hex(0x021216), hex(0x062C34), hex(0x041C22), hex(0x0A2A32), hex(0x104852), hex(0x145660), hex(0x0E505A),
      hex(0x0C3A44), hex(0x06242C), hex(0x1E7882), hex(0x010A0C), hex(0x0C3840), hex(0x062026), hex(0x00E6C8),
      hex(0xFF7396), hex(0x969BFF), hex(0xFFD278), hex(0xE1FFFC), hex(0x6EAAA8)}},
    {"Midnight Studio",
     {hex(0x060A14), hex(0x0E182C), hex(0x0C1222), hex(0x162038), hex(0x223256), hex(0x2A3C64), hex(0x1E3460),
      hex(0x1C2846), hex(0x10182C), hex(0x385082), hex(0x04070F), hex(0x1C2846), hex(0x10182A), hex(0xFFB43C),
      hex(0x46D2FF), hex(0xFF6496), hex(0x82EB8C), hex(0xECF2FF), hex(0x8C9BBE)}},
    {"Sunset Vapor",
     {hex(0x18081E), hex(0x3C1234), hex(0x220C2A), hex(0x34143C), hex(0x54225C), hex(0x622A6A), hex(0x602260),
      hex(0x481E50), hex(0x2C1034), hex(0x8C468C), hex(0x0E0412), hex(0x461E4E), hex(0x280E2E), hex(0xFF9646),
      hex(0xFF50A0), hex(0x6EC8FF), hex(0xFFE678), hex(0xFFEEF6), hex(0xC396BE)}},
    {"Forest Night",
     {hex(0x060E0A), hex(0x0E2016), hex(0x0A1610), hex(0x12241A), hex(0x1E3E2C), hex(0x264A34), hex(0x1C462E),
      hex(0x1A3224), hex(0x0E1E16), hex(0x326848), hex(0x030906), hex(0x183224), hex(0x0E1E16), hex(0x78E678),
      hex(0xFFAA50), hex(0x6EBEFF), hex(0xFF5AA0), hex(0xE8FAEC), hex(0x82AA8C)}},
    {"Carbon Pro",
     {hex(0x0E0E10), hex(0x1E1E22), hex(0x16161A), hex(0x24242A), hex(0x36363E), hex(0x40404A), hex(0x3C3C48),
      hex(0x2E2E36), hex(0x1C1C20), hex(0x5C5C68), hex(0x08080A), hex(0x2E2E36), hex(0x1C1C20), hex(0x3CDCFF),
      hex(0xFF5078), hex(0xAA78FF), hex(0xFFC83C), hex(0xF0F0F5), hex(0x9696A5)}},
}};

struct CustomSlot {
  std::shared_mutex lock;
  std::optional<Theme> palette;  // kept until another is installed; never cleared
};

CustomSlot& custom_palette_slot() {
  // Built on first use, so it does not depend on the order in which globals are initialised.
  static CustomSlot slot;
  return slot;
}

// Entry [alpha][channel]: 64 KiB, filled once.
using AlphaTable = std::array<std::array<std::uint8_t, 256>, 256>;

const AlphaTable& alpha_table() {
  // The first caller pays for all 65,536 entries; the language makes other threads wait until the
  // table is complete.
  static const AlphaTable table = [] {
    AlphaTable t{};
    for (std::size_t a = 0; a < 256; ++a) {
      const float k = static_cast<float>(a) / 255.0f;
      // The channel is scaled as linear light and then turned back into a byte, so each entry is
      // already premultiplied by its row's alpha.
      for (std::size_t c = 0; c < 256; ++c) t[a][c] = byte_of_linear(linear_of_byte(static_cast<std::uint8_t>(c)) * k);
    }
    return t;
  }();
  return table;
}

}  // namespace

const std::array<Theme, kBuiltinThemes>& builtin_themes() { return kThemes; }

Theme theme_palette() {
  // Loaded once, so the marker test and the clamp below judge the same value even if the selection
  // changes meanwhile.
  const std::uint64_t index = current_theme_index.load(std::memory_order_relaxed);
  if (index != custom_theme_marker) return kThemes[index < kBuiltinThemes ? index : kBuiltinThemes - 1];
  CustomSlot& slot = custom_palette_slot();
  std::shared_lock read(slot.lock);
  // The copy is made while the shared lock is still held, so an install cannot change it halfway.
  return slot.palette ? *slot.palette : kThemes[0];
}

void set_custom_palette(const Theme& palette) {
  {
    // The inner block releases the lock before the index is stored. The palette goes in first: the
    // other way round, a draw in between would get the previous custom palette or theme 0.
    CustomSlot& slot = custom_palette_slot();
    std::unique_lock write(slot.lock);
    slot.palette = palette;
  }
  current_theme_index.store(custom_theme_marker, std::memory_order_relaxed);
}

Theme custom_palette(const CustomTheme& theme) {
  // Starting from theme 0 fills whatever is not overwritten: with 5 stored colours, slots 0 to 4
  // are theirs and 5 to 18 stay theme 0's.
  Theme out = kThemes[0];
  // A literal, because Theme holds only a view of its name and copies of it outlive this call.
  out.name = "Custom";
  for (std::size_t i = 0; i < kThemeSlots && i < theme.slots.size(); ++i) out.slots[i] = colour_of(theme.slots[i]);
  return out;
}

void apply_stored_theme(std::uint64_t stored, const std::optional<CustomTheme>& custom) {
  if (stored != custom_theme_marker) {
    // Clamped before storing: 40 selects 12.
    current_theme_index.store(stored < kBuiltinThemes ? stored : kBuiltinThemes - 1, std::memory_order_relaxed);
  } else if (custom) {
    // Rebuilt and installed on every call, changed or not, so the slot holds this project's
    // colours even if another editor installed its own in between.
    set_custom_palette(custom_palette(*custom));
  } else {
    // Only the selection changes; a palette installed earlier stays in the slot.
    current_theme_index.store(0, std::memory_order_relaxed);
  }
}

// The incoming colour's own alpha is ignored, so its channels must not be premultiplied already.
// The two ends skip the table: 255 returns the exact bytes without a round trip through linear
// light, and neither end causes the table to be built.
Colour with_alpha(Colour c, std::uint8_t alpha) {
  if (alpha == 0) return {0, 0, 0, 0};
  if (alpha == 255) return {c.r, c.g, c.b, 255};
  const auto& row = alpha_table()[alpha];
  return {row[c.r], row[c.g], row[c.b], alpha};
}

}  // namespace kavo::editor
