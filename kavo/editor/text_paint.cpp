/*
 * Paints single lines of editor text, and a few palette-drawn pieces, through ImGui. In the fitted
 * painters a design font is grown by the text scale, passed through fit_to_width, optionally
 * shrunk or cut to a width, measured, placed by its anchor and sent to the draw list by add_text.
 * They share the FitState of the widget context, where each visible text is recorded once the
 * scale is above 1.001, so the order of painting within a frame can change the sizes chosen. The
 * rectangle a text painter returns is that of the layout, even when add_text had nothing to draw
 * into.
 */
#include "kavo/editor/text_paint.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "kavo/editor/frame_rules.h"
#include "kavo/editor/text_cut.h"
#include "kavo/editor/widget_context.h"
#include "ui/fonts.h"
#include "ui/text_layout.h"

namespace kavo::editor {
namespace {

ctui::FontFamily toolkit_family(Family f) {
  return f == Family::monospace ? ctui::FontFamily::mono : ctui::FontFamily::sans;
}

// One line laid out with the editor's fonts: any size is drawn from the nearest baked one.
class ToolkitMeasure final : public TextMeasure {
 public:
  // FLT_MAX and a wrap width of 0 switch off both the width limit and wrapping. Without a font the
  // width is 0 but the height is still the asked size, so callers can place the text as usual.
  TextSize measure(std::string_view text, FontId f) const override {
    ImFont* font = ctui::font_for(toolkit_family(f.family), f.size);
    if (font == nullptr) return {0.0f, f.size};
    const ImVec2 s = font->CalcTextSizeA(f.size, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
    return {s.x, s.y};
  }
};

const ToolkitMeasure kMeasure;

// The list's address serves as the layer's identity, so claims from the previous frame match only
// while the same list object is used again. The clip is the one in force at the time of the call.
PainterLayer layer_of(const Painter& p) {
  PainterLayer l;
  l.id = reinterpret_cast<std::uintptr_t>(p.list);
  l.background = p.background;
  if (p.list != nullptr) {
    const ImVec2 a = p.list->GetClipRectMin();
    const ImVec2 b = p.list->GetClipRectMax();
    l.clip = StoredRect{a.x, a.y, b.x, b.y};
  }
  return l;
}

bool finite(ImVec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The same anchor rule as measure_fitted_text, without its insets; the two must agree or fitting
// would test a different place from the one painted. A text 40 wide at x 100 starts at 100, 80 or
// 60 for start, centre and end.
ImVec2 aligned(Anchor anchor, ImVec2 pos, TextSize s) {
  const float x = anchor.h == Align::start    ? pos.x
                  : anchor.h == Align::centre ? pos.x - s.width * 0.5f
                                              : pos.x - s.width;
  const float y = anchor.v == Align::start    ? pos.y
                  : anchor.v == Align::centre ? pos.y - s.height * 0.5f
                                              : pos.y - s.height;
  return {x, y};
}

// The width a text was fitted to, when it was: for the layout checks of tests.
struct FitBox {
  bool boxed = false;
  float min_x = 0.0f, max_x = 0.0f;
};

// The box comes from the allowed width, not from the text: width 80 centred on x 100 gives 60 to
// 140. A width of 4 or less, or NaN, gives no box, the same threshold below which shrunk leaves a
// text alone.
FitBox fit_box(Anchor anchor, ImVec2 pos, float max_width) {
  if (!(max_width > 4.0f)) return {};
  const float left = anchor.h == Align::start    ? pos.x
                     : anchor.h == Align::centre ? pos.x - max_width * 0.5f
                                                 : pos.x - max_width;
  return {true, left, left + max_width};
}

void add_text(const Painter& p, FontId f, ImVec2 at, ImU32 col, std::string_view text, FitBox box = {},
              ctui::TextRole role = ctui::TextRole::plain) {
  if (p.list == nullptr || text.empty() || !finite(at)) return;
  ImFont* font = ctui::font_for(toolkit_family(f.family), f.size);
  if (font == nullptr) return;
  // Taken before AddText, so it marks where this text's vertices begin.
  const int begin = p.list->VtxBuffer.Size;
  p.list->AddText(font, f.size, at, col, text.data(), text.data() + text.size());
  // The extra measuring is paid for only while layouts are being captured.
  if (ctui::layout_capture_on()) {
    const TextSize s = kMeasure.measure(text, f);
    ctui::note_text(p.list, begin,
                    {at, ImVec2(at.x + s.width, at.y + s.height), box.boxed, ImVec2(box.min_x, at.y),
                     ImVec2(box.max_x, at.y + s.height), role});
  }
}

// Laid out at the fitted font, then shrunk to the width when it is wider; a second layout only
// when it shrinks. The floor never grows a text that asked for less.
FontId shrunk(std::string_view text, FontId f, float max_width, TextSize& size) {
  size = kMeasure.measure(text, f);
  if (max_width > 4.0f && max_width < size.width) {
    // A 12-point text measuring 150 against a width of 100 goes to 8 points. Against 50 it would
    // need 4, so the floor holds it at 6.5 and it stays too wide; a 6-point text keeps its 6.
    f.size = std::min(f.size, std::max(f.size * max_width / size.width, kShrinkFloor));
    size = kMeasure.measure(text, f);
  }
  return f;
}

// `size` must be the text's size at exactly `f`, since both the placing and the returned rectangle
// rest on it. That rectangle leaves out the 1.5 points the halo reaches beyond the text.
StoredRect glow_at(const Painter& p, Anchor anchor, std::string_view text, FontId f, Colour colour, ImVec2 pos,
                   TextSize size, FitBox box = {}) {
  const ImVec2 at = aligned(anchor, pos, size);
  const ImU32 halo = imgui_colour(colour, 40);
  for (const ImVec2 d : {ImVec2(1.5f, 0.0f), ImVec2(-1.5f, 0.0f), ImVec2(0.0f, 1.5f), ImVec2(0.0f, -1.5f)}) {
    // Halo copies carry their own role and no fit box, so a layout capture can tell them from the
    // text itself.
    add_text(p, f, ImVec2(at.x + d.x, at.y + d.y), halo, text, {}, ctui::TextRole::halo);
  }
  add_text(p, f, at, imgui_colour(colour), text, box);
  return {at.x, at.y, at.x + size.width, at.y + size.height};
}

}  // namespace

const TextMeasure& toolkit_measure() { return kMeasure; }

ImU32 imgui_colour(Colour c) { return IM_COL32(c.r, c.g, c.b, c.a); }
ImU32 imgui_colour(Colour c, std::uint8_t alpha) { return IM_COL32(c.r, c.g, c.b, alpha); }

Colour slot_colour(Slot s) { return theme_palette().slots[static_cast<std::size_t>(s)]; }

ImU32 toolkit_colour(Slot s, std::optional<std::uint8_t> alpha) {
  const Colour c = slot_colour(s);
  // Tests whether an alpha was given, not its value: an alpha of 0 is honoured and gives a fully
  // transparent colour.
  return alpha ? imgui_colour(c, *alpha) : imgui_colour(c);
}

Painter window_painter() {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  // The flags are read from the root window, so a child window inside a popup counts as an overlay
  // too. This matters to fitting, which rejects sizes that leave the panel region sideways only on
  // background layers.
  const bool overlay = (w->RootWindow->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_Tooltip)) != 0;
  return {w->DrawList, !overlay};
}

Painter foreground_painter() { return {ImGui::GetForegroundDrawList(), false}; }

FontId fit_font(const Painter& p, std::string_view text, FontId design, ImVec2 pos, Anchor anchor) {
  FitState* fs = widget_context().fit;
  // With no fitting state there is no text scale either, so the design size is used as it stands.
  if (fs == nullptr) return design;
  // Growing comes first because fitting only steps down. At a scale of 1.5 a 12-point design is
  // offered as 18, and the smallest factor, 1 / 1.5, brings it back to 12.
  const FontId grown{design.size * fs->text_scale, design.family};
  return fit_to_width(*fs, kMeasure, layer_of(p), text, grown, pos.x, pos.y, anchor);
}

StoredRect paint_text_str(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                          ImVec2 pos) {
  const FontId f = fit_font(p, text, font, pos, anchor);
  const TextSize size = kMeasure.measure(text, f);
  // Placed only after the final size is known, so the anchor point stays on `pos` whatever size
  // fitting chose.
  const ImVec2 at = aligned(anchor, pos, size);
  add_text(p, f, at, imgui_colour(colour), text);
  return {at.x, at.y, at.x + size.width, at.y + size.height};
}

StoredRect paint_text(const Painter& p, Anchor anchor, std::string text, FontId font, Colour colour, ImVec2 pos) {
  return paint_text_str(p, anchor, text, font, colour, pos);
}

StoredRect paint_text_shrunk_str(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                                 ImVec2 pos, float max_width) {
  TextSize size;
  // Fitting runs first and knows nothing of max_width: the rectangles it records are those of the
  // text before this shrink, so neighbours may give way to more room than is finally painted.
  const FontId f = shrunk(text, fit_font(p, text, font, pos, anchor), max_width, size);
  const ImVec2 at = aligned(anchor, pos, size);
  add_text(p, f, at, imgui_colour(colour), text, fit_box(anchor, pos, max_width));
  return {at.x, at.y, at.x + size.width, at.y + size.height};
}

StoredRect paint_text_shrunk(const Painter& p, Anchor anchor, std::string text, FontId font, Colour colour, ImVec2 pos,
                             float max_width) {
  return paint_text_shrunk_str(p, anchor, text, font, colour, pos, max_width);
}

std::string cut_to_width(const TextMeasure& m, std::string_view text, FontId font, float max_width) {
  // The cut keeps a share of the characters, which wide letters can still push past the width:
  // then it asks for less until it fits.
  std::string out = cut_status_text(m, text, font, max_width);
  float room = max_width;
  // Each round asks for a tenth less, 100, 90, 81 and so on, but the result is always held against
  // the full max_width. A lone ellipsis ends the loop even when it is wider than that.
  while (out != "\u2026" && m.measure(out, font).width > max_width) {
    room *= 0.9f;
    out = cut_status_text(m, text, font, room);
  }
  return out;
}

StoredRect paint_text_cut(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                          ImVec2 pos, float max_width) {
  TextSize size;
  const FontId f = shrunk(text, fit_font(p, text, font, pos, anchor), max_width, size);
  // The half point of slack keeps a shrunk text whole when it measures a hair over: at width 100,
  // 100.4 is painted as it is and 100.6 is cut. A width of 4 or less never cuts.
  if (!(max_width > 4.0f && size.width > max_width + 0.5f)) {
    const ImVec2 at = aligned(anchor, pos, size);
    add_text(p, f, at, imgui_colour(colour), text, fit_box(anchor, pos, max_width));
    return {at.x, at.y, at.x + size.width, at.y + size.height};
  }
  const std::string cut = cut_to_width(kMeasure, text, f, max_width);
  // Measured again because the anchor must work on the cut text; a right-anchored one would
  // otherwise end short of `pos`.
  size = kMeasure.measure(cut, f);
  const ImVec2 at = aligned(anchor, pos, size);
  add_text(p, f, at, imgui_colour(colour), cut, fit_box(anchor, pos, max_width));
  return {at.x, at.y, at.x + size.width, at.y + size.height};
}

// The padding is taken off both sides: a field 120 wide with pad 8 leaves 104. If 4 or less
// remains, the hint is painted whole at its fitted size.
void field_hint(const StoredRect& field, std::string_view hint, FontId font, float pad) {
  paint_text_cut(window_painter(), kLeftCentre, hint, font, slot_colour(Slot::text_dim),
                 ImVec2(field.min_x + pad, (field.min_y + field.max_y) * 0.5f), field.width() - 2.0f * pad);
}

StoredRect paint_text_glow(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                           ImVec2 pos) {
  const FontId f = fit_font(p, text, font, pos, anchor);
  return glow_at(p, anchor, text, f, colour, pos, kMeasure.measure(text, f));
}

StoredRect paint_text_glow_unfitted(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour,
                                    ImVec2 pos) {
  // Nothing is recorded in the fitting state, so other texts do not step down to avoid this one.
  return glow_at(p, anchor, text, font, colour, pos, kMeasure.measure(text, font));
}

StoredRect chip_label(const Painter& p, Anchor anchor, std::string_view text, FontId font, Colour colour, ImVec2 pos,
                      float max_width) {
  TextSize size;
  // There is no cutting here: a label still too wide at the shrink floor is painted whole and runs
  // past max_width.
  const FontId f = shrunk(text, fit_font(p, text, font, pos, anchor), max_width, size);
  return glow_at(p, anchor, text, f, colour, pos, size, fit_box(anchor, pos, max_width));
}

void small_label(std::string_view text, Slot colour) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  if (w->SkipItems) return;
  constexpr float size = 11.0f;
  ImFont* font = ctui::font_for(ctui::FontFamily::sans, size);
  if (font == nullptr) return;
  const float saved = w->FontWindowScale;
  ImGui::PushFont(font);
  // The window scale multiplies the font's own size and scale, so dividing by both leaves 11
  // points: a font baked at 22 with scale 1 gets 0.5.
  ImGui::SetWindowFontScale(size / (font->FontSize * font->Scale));
  ImGui::PushStyleColor(ImGuiCol_Text, toolkit_colour(colour));
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  // The scale belongs to the window, not to a stack, so without this later texts in the window
  // would keep it.
  ImGui::SetWindowFontScale(saved);
  ImGui::PopFont();
}

void panel_frame(const Painter& p, const StoredRect& r, Colour fill, std::uint8_t radius) {
  if (p.list == nullptr) return;
  const auto rad = static_cast<float>(radius);
  const ImVec2 a(r.min_x, r.min_y);
  const ImVec2 b(r.max_x, r.max_y);
  const auto shadow = [&] {
    p.list->AddRectFilled(ImVec2(a.x, a.y + 3.0f), ImVec2(b.x, b.y + 3.0f), IM_COL32(0, 0, 0, 90), rad);
  };
  // A translucent fill lets the shadow show through, so all of it is painted.
  if (fill.a < 255) {
    shadow();
  } else {
    // An opaque panel hides its shadow but for the bottom edge and the edge columns: paint only
    // those, since a software renderer pays for every hidden pixel too.
    // Whole-pixel edges, so the three pieces meet without a gap or a row painted twice.
    const float l = std::floor(a.x), t = std::floor(a.y), rt = std::ceil(b.x), bot = std::ceil(b.y + 5.0f);
    // The bottom strip starts above the rounded corners. For x 10 to 110, y 20 to 80 and radius 8,
    // band is 70: the strip covers y 70 to 85, and the side columns cover y 20 to 70.
    const float band = std::floor(b.y - rad - 2.0f);
    for (const ImVec4 clip : {ImVec4(l - 2.0f, band, rt + 2.0f, bot), ImVec4(l - 2.0f, t, l + 4.0f, band),
                              ImVec4(rt - 4.0f, t, rt + 2.0f, band)}) {
      // Intersected with the clip already in force, so the shadow cannot spill outside it.
      p.list->PushClipRect(ImVec2(clip.x, clip.y), ImVec2(clip.z, clip.w), true);
      shadow();
      p.list->PopClipRect();
    }
  }
  p.list->AddRectFilled(a, b, imgui_colour(fill), rad);
  p.list->AddRect(ImVec2(a.x + 0.5f, a.y + 0.5f), ImVec2(b.x - 0.5f, b.y - 0.5f), toolkit_colour(Slot::edges), rad, 0,
                  1.0f);
  // Runs between the rounded corners only, just below the top edge.
  p.list->AddLine(ImVec2(a.x + rad, a.y + 1.5f), ImVec2(b.x - rad, a.y + 1.5f), IM_COL32(255, 255, 255, 18), 1.0f);
}

}  // namespace kavo::editor
