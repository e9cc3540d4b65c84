#include "ui/fonts.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace ctui::embedded {
extern const unsigned char dejavu_sans[];
extern const std::size_t dejavu_sans_size;
extern const unsigned char dejavu_sans_mono[];
extern const std::size_t dejavu_sans_mono_size;
}  // namespace ctui::embedded

namespace ctui {
namespace {

constexpr std::array<float, 6> kSizes{10.0f, 11.5f, 13.0f, 16.0f, 20.0f, 26.0f};

// Only what the pages' texts use, plus their near neighbours: every range costs atlas space in
// every open editor, at every baked size.
constexpr ImWchar kRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1 (° ± · ½ × Ø é ü ...)
    0x0100, 0x017F,  // Latin Extended-A (names of people and products)
    0x0391, 0x03C9,  // Greek letters (Δ, μ, π, ω)
    0x2010, 0x2027,  // dashes, quotes, bullet, ellipsis (– — ‘ ’ “ ” • …)
    0x2030, 0x203A,  // per mille, primes, angle quotes (‰ ′ ″ ‹ ›)
    0x2070, 0x2089,  // super- and subscript digits
    0x2190, 0x21FF,  // arrows (← → ↔ ⇄)
    0x2212, 0x2212,  // minus sign
    0x221E, 0x221E,  // infinity
    0x2248, 0x2248,  // almost equal
    0x2260, 0x2265,  // not equal, less or equal, greater or equal
    0x23CF, 0x23FA,  // transport symbols (⏏ ⏩ ⏸ ⏹ ⏺)
    0x25A0, 0x25FF,  // geometric shapes (■ ▲ ▶ ▼ ◀ ●)
    0x2600, 0x2613,  // stars and weather (★ ☆)
    0x2669, 0x266F,  // music (♩ ♪ ♫ ♬ ♭ ♮ ♯)
    0x2713, 0x2718,  // check marks (✓ ✔ ✕ ✗)
    0xFFFD, 0xFFFD,  // the replacement character, drawn for bytes that are not UTF-8
    0,
};

constexpr const char* kSansName = "ct-sans";
constexpr const char* kMonoName = "ct-mono";

void add_one(ImFontAtlas& atlas, const unsigned char* data, std::size_t size, float px, const char* name, bool merge) {
  ImFontConfig cfg;
  // The bytes live in the library's read-only data; the atlas must never free them.
  cfg.FontDataOwnedByAtlas = false;
  cfg.MergeMode = merge;
  cfg.OversampleH = 2;
  cfg.OversampleV = 1;
  cfg.PixelSnapH = false;
  cfg.GlyphRanges = kRanges;
  std::strncpy(cfg.Name, name, sizeof(cfg.Name) - 1);
  // ImGui's signature takes a non-const pointer but does not write to data it does not own.
  atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(data), static_cast<int>(size), px, &cfg);
}

bool is_family(const ImFont& font, FontFamily family) {
  if (font.ConfigData == nullptr) return false;
  return std::strcmp(font.ConfigData->Name, family == FontFamily::sans ? kSansName : kMonoName) == 0;
}

}  // namespace

std::span<const float> baked_font_sizes() { return kSizes; }

const ImWchar* glyph_ranges() { return kRanges; }

void add_fonts(ImFontAtlas& atlas, float pixel_scale) {
  if (!(pixel_scale >= 0.5f && pixel_scale <= 4.0f)) pixel_scale = 1.0f;
  // Default font first: ImGui uses the atlas's first font for widgets.
  std::array<float, kSizes.size()> order = kSizes;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == kDefaultFontSize) std::swap(order[0], order[i]);
  }
  for (const float pt : order) {
    add_one(atlas, embedded::dejavu_sans, embedded::dejavu_sans_size, pt * pixel_scale, kSansName, false);
  }
  for (const float pt : order) {
    add_one(atlas, embedded::dejavu_sans_mono, embedded::dejavu_sans_mono_size, pt * pixel_scale, kMonoName, false);
    // Symbols the mono face lacks come from the sans face at the same size.
    add_one(atlas, embedded::dejavu_sans, embedded::dejavu_sans_size, pt * pixel_scale, kMonoName, true);
  }
  for (ImFont* f : atlas.Fonts) f->Scale = 1.0f / pixel_scale;
}

ImFont* font_for(FontFamily family, float size) {
  if (ImGui::GetCurrentContext() == nullptr) return nullptr;
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  if (atlas == nullptr || atlas->Fonts.empty()) return nullptr;
  ImFont* best_above = nullptr;
  ImFont* largest = nullptr;
  for (ImFont* f : atlas->Fonts) {
    if (!is_family(*f, family)) continue;
    const float pt = f->ConfigData->SizePixels * f->Scale;
    if (largest == nullptr || pt > largest->ConfigData->SizePixels * largest->Scale) largest = f;
    if (pt + 1e-3f >= size && (best_above == nullptr || pt < best_above->ConfigData->SizePixels * best_above->Scale)) {
      best_above = f;
    }
  }
  if (best_above != nullptr) return best_above;
  if (largest != nullptr) return largest;
  return atlas->Fonts[0];
}

void draw_text(ImDrawList& list, FontFamily family, float size, ImVec2 pos, ImU32 colour, std::string_view text) {
  ImFont* f = font_for(family, size);
  if (f == nullptr || text.empty()) return;
  list.AddText(f, size, pos, colour, text.data(), text.data() + text.size());
}

}  // namespace ctui
