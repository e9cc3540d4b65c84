#include "ui/fonts.h"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// Thin strokes (a minus, a dash, the bar of a plus, a colon's width) bake as glyphs one or two
// texels thick. Drawn at a size below the baked one, such a quad is less than a pixel across and,
// at most offsets, covers no pixel centre: the GPU draws nothing and "-6" reads "6". A glyph less
// than two pixels thick along an axis gets one blank texel on both sides of that axis, so its
// quad stays over a pixel down to half the baked size (the pages draw no text below 6.5 points,
// the smallest face is 10). Other glyphs keep their quads, so where text starts stays put. The
// atlas keeps two texels of padding between glyphs; a side is grown only when the two texels
// beyond it are blank, so the filtered edge samples nothing but the glyph.
constexpr int kGlyphPadding = 2;
constexpr float kThinGlyph = 2.0f;  // in pixels of the baked size

// Whether the atlas pixels in [x0, x1) x [y0, y1) are all blank; false when any lies outside.
bool blank(const ImFontAtlas& atlas, int x0, int y0, int x1, int y1) {
  if (x0 < 0 || y0 < 0 || x1 > atlas.TexWidth || y1 > atlas.TexHeight) return false;
  for (int y = y0; y < y1; ++y) {
    const unsigned char* row = atlas.TexPixelsAlpha8 + static_cast<std::ptrdiff_t>(y) * atlas.TexWidth;
    for (int x = x0; x < x1; ++x) {
      if (row[x] != 0) return false;
    }
  }
  return true;
}

void grow_glyph_quads(ImFontAtlas& atlas) {
  if (atlas.TexPixelsAlpha8 == nullptr || atlas.TexWidth <= 0 || atlas.TexHeight <= 0) return;
  const auto w = static_cast<float>(atlas.TexWidth);
  const auto h = static_cast<float>(atlas.TexHeight);
  for (ImFont* font : atlas.Fonts) {
    for (ImFontGlyph& g : font->Glyphs) {
      const int left = static_cast<int>(std::lround(g.U0 * w));
      const int right = static_cast<int>(std::lround(g.U1 * w));
      const int top = static_cast<int>(std::lround(g.V0 * h));
      const int bottom = static_cast<int>(std::lround(g.V1 * h));
      if (!g.Visible || right <= left || bottom <= top) continue;
      // Glyph units per texel (the faces are oversampled across, not down).
      const float unit_x = (g.X1 - g.X0) / static_cast<float>(right - left);
      const float unit_y = (g.Y1 - g.Y0) / static_cast<float>(bottom - top);
      const int p = kGlyphPadding;
      if (g.Y1 - g.Y0 < kThinGlyph) {
        if (blank(atlas, left - p, top - p, right + p, top)) {
          g.V0 -= 1.0f / h;
          g.Y0 -= unit_y;
        }
        if (blank(atlas, left - p, bottom, right + p, bottom + p)) {
          g.V1 += 1.0f / h;
          g.Y1 += unit_y;
        }
      }
      if (g.X1 - g.X0 < kThinGlyph) {
        const int grown_top = static_cast<int>(std::lround(g.V0 * h));
        const int grown_bottom = static_cast<int>(std::lround(g.V1 * h));
        if (blank(atlas, left - p, grown_top, left, grown_bottom)) {
          g.U0 -= 1.0f / w;
          g.X0 -= unit_x;
        }
        if (blank(atlas, right, grown_top, right + p, grown_bottom)) {
          g.U1 += 1.0f / w;
          g.X1 += unit_x;
        }
      }
    }
  }
}

bool build_atlas(ImFontAtlas* atlas) {
  if (!ImFontAtlasGetBuilderForStbTruetype()->FontBuilder_Build(atlas)) return false;
  grow_glyph_quads(*atlas);
  return true;
}

// Every build of the atlas goes through it, a rebuild after the pixels were released included.
const ImFontBuilderIO kBuilder{build_atlas};

bool is_family(const ImFont& font, FontFamily family) {
  if (font.ConfigData == nullptr) return false;
  return std::strcmp(font.ConfigData->Name, family == FontFamily::sans ? kSansName : kMonoName) == 0;
}

}  // namespace

std::span<const float> baked_font_sizes() { return kSizes; }

const ImWchar* glyph_ranges() { return kRanges; }

void add_fonts(ImFontAtlas& atlas, float pixel_scale) {
  if (!(pixel_scale >= 0.5f && pixel_scale <= 4.0f)) pixel_scale = 1.0f;
  atlas.TexGlyphPadding = kGlyphPadding;
  atlas.FontBuilderIO = &kBuilder;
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
