// Text fitting: the font a text is painted with once the user's TEXT SIZE grows the editor's
// texts. A text keeps the size it asks for when it has room, and otherwise steps down (never
// below its size divided by the text scale) until it no longer runs into a neighbouring text
// or out of the panel being drawn. Neighbours are the texts claimed in the previous frame and
// those already fitted in this one, on the same painter layer.
//
// No GUI toolkit here: the text measure is handed in, so the rules are tested without fonts.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "kavo/editor/rect.h"

namespace kavo::editor {

enum class Align : std::uint8_t { start = 0, centre = 1, end = 2 };

// Which point of the text's rectangle lies on the position.
struct Anchor {
  Align h = Align::start;
  Align v = Align::start;
  bool operator==(const Anchor&) const = default;
};
inline constexpr Anchor kLeftTop{Align::start, Align::start};
inline constexpr Anchor kLeftCentre{Align::start, Align::centre};
inline constexpr Anchor kCentreTop{Align::centre, Align::start};
inline constexpr Anchor kCentreCentre{Align::centre, Align::centre};
inline constexpr Anchor kRightCentre{Align::end, Align::centre};
inline constexpr Anchor kRightTop{Align::end, Align::start};

enum class Family : std::uint8_t { proportional, monospace };

struct FontId {
  float size = 13.0f;  // points
  Family family = Family::proportional;
  bool operator==(const FontId&) const = default;
};

struct TextSize {
  float width = 0.0f;
  float height = 0.0f;
};

// Lays a text out on one line, without wrapping.
class TextMeasure {
 public:
  virtual TextSize measure(std::string_view text, FontId font) const = 0;

 protected:
  ~TextMeasure() = default;
};

// What fitting needs of the painter: its layer (an identity and whether it is of the
// background order, as opposed to a popup or overlay) and its clip rectangle.
struct PainterLayer {
  std::uint64_t id = 0;
  bool background = true;
  StoredRect clip;
};

struct FitEntry {
  std::uint64_t layer = 0;
  StoredRect rect;
  std::int32_t key_x = 0;
  std::int32_t key_y = 0;
  std::uint8_t anchor_code = 0;
};

struct FitState {
  float text_scale = 1.0f;
  StoredRect region;
  std::vector<FitEntry> previous_claims;
  std::vector<FitEntry> claims;
  std::vector<FitEntry> fitted;
  std::vector<StoredRect> neighbours;  // scratch, kept to reuse its storage
};

// The factors tried, largest first.
inline constexpr float kFitFactors[] = {1.0f, 0.95f, 0.90f, 0.86f};

// Start of a frame: the text scale, the region the whole plane, this frame's claims become the
// previous frame's, the fitted list emptied. Storage is kept.
void begin_fit_frame(FitState& fs, float text_scale);
// The panel about to be drawn.
void set_fit_region(FitState& fs, StoredRect region);

struct FittedText {
  FontId font;
  StoredRect hit;
};

// The font at size x factor and the text's hit rectangle: laid out at that size, placed at the
// position by the anchor, narrowed by 0.5 point left and right and a fifth of its height top
// and bottom.
FittedText measure_fitted_text(const TextMeasure& m, std::string_view text, FontId font, float x, float y,
                               Anchor anchor, float factor);

// The font to paint the text with: the same family at the given size times the chosen factor.
// Unchanged at a text scale of 1.001 or less, for an empty text, a position that is not
// finite, or a text not visible in the painter's clip rectangle.
FontId fit_to_width(FitState& fs, const TextMeasure& m, const PainterLayer& layer, std::string_view text, FontId font,
                    float x, float y, Anchor anchor);

}  // namespace kavo::editor
