/*
 * Draws the page afresh each frame from parameters looked up by id and values in `st.shared`,
 * placing everything from the page rectangle. The header strip comes first, then two rows of six
 * columns and the footer. imager_cell sets the cursor and opens a group for one column; draw_cell
 * stacks the knob, the measured bar and the small text inside it. Knobs work through the page's
 * setter, while the solo band is a shared atomic.
 */
#include "kavo/editor/pages/imager/imager_page.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/imager/imager_rules.h"
#include "kavo/editor/pages/page_widgets.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

// A text under a knob, centred in the cell.
void under_text(std::string_view text, float cell_width) {
  // The position is read before Dummy moves the cursor past the 13-point line it reserves; the
  // text is painted around that line's middle.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(cell_width, 13.0f));
  paint_text_shrunk_str(window_painter(), kCentreCentre, text, FontId{9.5f}, slot_colour(Slot::text_dim),
                        to_vec(at.x + cell_width * 0.5f, at.y + 6.5f), cell_width);
}

// Centres an item `w` wide in the cell.
void centre(float cell_width, float w) {
  // Clamped at 0 so that an item wider than its cell starts at the cell's left edge, not in the
  // column before. A 64-point bar in a 100-point cell moves right by 18.
  const float pad = std::max((cell_width - w) * 0.5f, 0.0f);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + pad);
}

// Size 0.86 gives 70.52 points; sizes under 0.8 count as 0.8, so 65.6 is the least.
float knob_width(float size) { return 82.0f * std::max(size, 0.8f); }

}  // namespace

void imager_cell(const StoredRect& row, std::size_t column, const std::function<void(float width)>& cell) {
  const float w = row.width() / 6.0f;
  const float x = row.min_x + static_cast<float>(column) * w;
  ImGui::SetCursorScreenPos(to_vec(x, row.min_y));
  // Both rows use the same column numbers, so this id separates cells within a row only; widgets
  // in the same column of the two rows must differ by their own ids.
  ImGui::PushID(static_cast<int>(column));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  ImGui::BeginGroup();
  // A cell may return early, since its group, style and id are closed out here.
  cell(w);
  ImGui::EndGroup();
  ImGui::PopStyleVar();
  ImGui::PopID();
}

void width_bar(const EditorState& st, std::size_t band) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(64.0f, 6.0f));
  ImDrawList& dl = *ImGui::GetWindowDrawList();
  dl.AddRectFilled(at, to_vec(at.x + 64.0f, at.y + 6.0f), toolkit_colour(Slot::meter_track), 2.0f);
  // Bands above 2 read as 0 instead of indexing past the three widths, and show the bare track.
  const float fill = width_bar_fill(band < 3 ? read_band_widths(st)[band] : 0.0f);
  if (fill > 0.0f) dl.AddRectFilled(at, to_vec(at.x + fill, at.y + 6.0f), toolkit_colour(Slot::accent1), 2.0f);
}

void imager_page(const PageCall& c) {
  const StoredRect& r = c.rect;
  // The negated test also turns away a NaN size.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  EditorState& st = c.st;
  ctclap::ParamSetter& setter = c.setter;
  const Painter p = window_painter();
  paint_text_str(p, kLeftCentre, "WIDTH BY FREQUENCY", FontId{11.0f}, slot_colour(Slot::accent1),
                 to_vec(r.min_x + 4.0f, r.min_y + 8.0f));
  if (st.shared) {
    auto& solo = st.shared->settings.img_solo;
    // The selector gets a plain copy, stored back every frame whether it changed or not.
    std::uint8_t band = solo.load(std::memory_order_relaxed);
    // The page area clips at its top edge: the buttons start on it, not above it under the header.
    band_selector(st, band, {r.max_x - 392.0f, r.min_y, r.max_x - 122.0f, r.min_y + 16.0f}, "imager");
    solo.store(band, std::memory_order_relaxed);
  }
  hold_to_bypass(st, kImagerBypassBit, {r.max_x - 112.0f, r.min_y, r.max_x - 4.0f, r.min_y + 16.0f}, "imager");

  // A missing split reads as 0 in the band texts. With 200 and 3000 the mid band reads "200 - 3.0k
  // Hz".
  const float xlow = param_by_id(st, "xlow") ? static_cast<float>(param_by_id(st, "xlow")->plain()) : 0.0f;
  const float xhigh = param_by_id(st, "xhigh") ? static_cast<float>(param_by_id(st, "xhigh")->plain()) : 0.0f;
  struct Cell {
    std::string_view label;
    ParamRef id;
    Slot colour;
    int band;  // -1: none
    std::string_view under;
  };
  static constexpr std::array<Cell, 6> kRow1 = {Cell{"Spread", "spread", Slot::accent2, -1, "adds stereo (more dots)"},
                                                Cell{"Low Width", "wlow", Slot::accent1, 0, {}},
                                                Cell{"Mid Width", "wmid", Slot::accent1, 1, {}},
                                                Cell{"High Width", "whigh", Slot::accent1, 2, {}},
                                                Cell{"Low | Mid Split", "xlow", Slot::accent3, -1, {}},
                                                Cell{"Mid | High Split", "xhigh", Slot::accent3, -1, {}}};
  static constexpr std::array<Cell, 5> kRow2 = {
      Cell{"Side Low Cut", "mslc", Slot::accent3, -1, "lows stay center"},
      Cell{"Side Air", "msair", Slot::accent2, -1, {}}, Cell{"Mid Presence", "mspres", Slot::accent1, -1, {}},
      Cell{"Haas", "haas", Slot::accent2, -1, {}}, Cell{"Auto-Pan", "apd", Slot::accent3, -1, {}}};
  const auto draw_cell = [&](const Cell& k, float size, float w) {
    // A missing parameter leaves its column empty; the others stay put, as each place comes from
    // the index.
    if (param_by_id(st, k.id) == nullptr) return;
    centre(w, knob_width(size));
    knob_for(setter, st, k.id, k.label, size, slot_colour(k.colour));
    if (k.band >= 0) {
      // ImGui returns to the group's left edge after each item, so the bar needs its own centring.
      centre(w, 64.0f);
      width_bar(st, static_cast<std::size_t>(k.band));
      under_text(imager_band_text(static_cast<std::size_t>(k.band), xlow, xhigh), w);
    }
    if (!k.under.empty()) under_text(k.under, w);
  };
  const StoredRect row1{r.min_x, r.min_y + 16.0f, r.max_x, r.min_y + 120.0f};
  for (std::size_t i = 0; i < kRow1.size(); ++i) imager_cell(row1, i, [&](float w) { draw_cell(kRow1[i], 1.0f, w); });
  paint_text_str(p, kLeftCentre, "M/S TONE \u00b7 MOVEMENT", FontId{11.0f}, slot_colour(Slot::accent1),
                 to_vec(r.min_x + 4.0f, r.min_y + 142.0f));
  const StoredRect row2{r.min_x, r.min_y + 150.0f, r.max_x, r.min_y + 252.0f};
  for (std::size_t i = 0; i < kRow2.size(); ++i) imager_cell(row2, i, [&](float w) { draw_cell(kRow2[i], 0.86f, w); });
  imager_cell(row2, 5, [&](float w) {
    if (float_param(st, "apr") == nullptr || bool_param(st, "apsync") == nullptr || int_param(st, "apdiv") == nullptr)
      return;
    centre(w, knob_width(0.86f));
    rate_cell_for(setter, st, "apr", "apsync", "apdiv", "Pan Rate", 0.86f, slot_colour(Slot::accent3));
  });
  // The visualiser strip under this page is tall, so the page area often ends before top + 274:
  // the footer moves up to stay inside it, and is left out where it would run into row 2.
  const float footer_y = std::min(r.min_y + kImagerFooterY, r.max_y - kImagerFooterHalf);
  if (footer_y >= r.min_y + kImagerFooterHighest)
    paint_text_shrunk_str(p, kCentreCentre, kImagerFooter, FontId{11.0f}, slot_colour(Slot::text_dim),
                          to_vec((r.min_x + r.max_x) * 0.5f, footer_y), r.width());
  // The cells leave the cursor wherever the last one ended. Going back to the top and reserving
  // one block gives the layout the page's size: 284 points, or the full height of a shorter page.
  ImGui::SetCursorScreenPos(to_vec(r.min_x, r.min_y));
  ImGui::Dummy(ImVec2(r.width(), std::min(284.0f, r.height())));
}

}  // namespace kavo::editor
