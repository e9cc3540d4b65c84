/*
 * Draws the EQ page and turns pointer input on it into EQ edits. eq_node_editor runs a frame in
 * order: it smooths the shown ring's samples into st.spectrum_db, takes one snapshot of the bands,
 * paints the graph from it, handles nodes, resonance markers and band buttons, and last lays out
 * the BAND panel for the selected band. That panel ends in match_eq_status, which also advances a
 * running capture, so captures depend on the spectrum having been smoothed earlier in the frame.
 * The selected band, the curve buffer and the captures live in EqPageState and link the pieces.
 */
#include "kavo/editor/pages/eq/eq_page.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/eq/eq_actions.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pages/eq/eq_match.h"
#include "kavo/editor/pages/eq/eq_page_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/selectors.h"

namespace kavo::editor {

namespace {

using eq::Geometry;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }
// Looked up per call because it belongs to the window being built: inside the "eqband" child it is
// the child's list, not the page's.
ImDrawList& draw_list() { return *ImGui::GetWindowDrawList(); }

Colour region_colour(std::size_t r) {
  const auto& c = eq::kRegions[std::min(r, eq::kRegions.size() - 1)].rgb;
  return Colour{c[0], c[1], c[2], 255};
}

bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  // A switch counts as on from 0.5 up, and a parameter that is not found counts as off.
  return p != nullptr && p->plain() >= 0.5;
}

ctclap::Param* band_param(const EditorState& st, ElementRef base, std::size_t band) {
  // Bands count from 0 here but parameter elements from 1, so band 2 reads element 3, the one
  // whose button shows "3".
  return param_by_id(st, ParamRef::element(base, static_cast<std::int32_t>(band + 1)));
}

// The 2048 newest samples of the ring the page shows: a copy's when a copy is edited.
void page_samples(const EditorState& st, std::span<float> out) {
  // Zeros go in first, so that when there is no ring to read the spectrum falls gently toward
  // silence instead of freezing on the last picture.
  std::fill(out.begin(), out.end(), 0.0f);
  if (!st.shared) return;
  if (st.editing_copy) {
    const std::size_t n = std::min<std::size_t>(st.editing_copy->copy_number, 3);
    const auto& copy = st.shared->copy_histories[n];
    if (copy) eq::read_ring(copy->eq_ring, copy->eq_ring_pos.load(std::memory_order_relaxed), out);
    return;
  }
  if (const auto& a = st.shared->analysis)
    eq::read_ring(a->eq_ring, a->eq_ring_pos.load(std::memory_order_relaxed), out);
}

float sample_rate(const EditorState& st) {
  // Without an analysis the rate is 0, which page_rate later raises to 8000 Hz, so no caller
  // divides by it unguarded.
  return st.shared && st.shared->analysis ? st.shared->analysis->sample_rate.load(std::memory_order_relaxed) : 0.0f;
}

void draw_grid(const Painter& p, const Geometry& geo) {
  ImDrawList& dl = draw_list();
  const Colour dim = slot_colour(Slot::text_dim);
  for (const int hz : {50, 100, 200, 500, 1000, 2000, 5000, 10000}) {
    const float x = geo.x_of(static_cast<float>(hz));
    // The lines stop 4 points short of the edges, which keeps them clear of the background's
    // rounded corners.
    dl.AddLine(vec(x, geo.g.min_y + 4.0f), vec(x, geo.g.max_y - 4.0f), toolkit_colour(Slot::edges, 70), 1.0f);
    paint_text(p, {Align::start, Align::end}, eq::freq_label(hz), FontId{9.0f}, dim, vec(x + 3.0f, geo.g.max_y - 4.0f));
  }
  for (const int db : {-12, -6, 0, 6, 12}) {
    const float y = geo.y_of(static_cast<float>(db));
    dl.AddLine(vec(geo.g.min_x + 4.0f, y), vec(geo.g.max_x - 4.0f, y), toolkit_colour(Slot::edges, db == 0 ? 140 : 60),
               1.0f);
    paint_text(p, {Align::start, Align::end}, eq::level_label(db), FontId{9.0f}, dim,
               vec(geo.g.min_x + 4.0f, y - 2.0f));
  }
}

void draw_spectrum(const EditorState& st, const Geometry& geo) {
  ImDrawList& dl = draw_list();
  const int steps = geo.steps();
  const ImU32 fill = toolkit_colour(Slot::accent3, 26);
  const ImU32 line = toolkit_colour(Slot::accent3, 120);
  ImVec2 prev;
  for (int i = 0; i <= steps; ++i) {
    const float x = geo.step_x(i);
    const float f = geo.freq_at(x);
    // Each point takes the loudest bin of the 3-point column that starts at it. At high
    // frequencies many bins share one column, and reading a single bin would let narrow peaks slip
    // between the points.
    const float level = eq::spectrum_peak(st.spectrum_db, f, geo.freq_at(x + 3.0f), geo.sr);
    const ImVec2 pt = vec(x, eq::spectrum_y(geo, level, f));
    if (i > 0) {
      // The fill is built from one quad per step down to the graph's bottom edge, so the first
      // point has nothing to join and just becomes prev.
      dl.AddQuadFilled(prev, pt, vec(pt.x, geo.g.max_y), vec(prev.x, geo.g.max_y), fill);
      dl.AddLine(prev, pt, line, 1.0f);
    }
    prev = pt;
  }
}

// The summed curve with its region fills and labels; the selected band's own shape under it.
void draw_curve(EditorState& st, const Geometry& geo, std::span<const dsp::Band> bands, bool eq_on) {
  ImDrawList& dl = draw_list();
  const Painter p = window_painter();
  // The curve is rebuilt in a vector kept in the page state, so its memory is reused from frame to
  // frame. The shapes below are drawn from these same points, which keeps them aligned.
  eq::response_curve(geo, bands, page_state<EqPageState>(st).eq_curve);
  const auto& curve = page_state<EqPageState>(st).eq_curve;
  const std::size_t sel = std::min<std::size_t>(page_state<EqPageState>(st).eq_selected_band, eq::kBands - 1);
  if (sel < bands.size() && bands[sel].on) {
    const eq::BandResponse own(bands[sel], geo.sr);
    const ImU32 col = toolkit_colour(Slot::accent2, 30);
    float prev_y = geo.mid;
    for (std::size_t i = 0; i < curve.size(); ++i) {
      // ±18 dB spans 90 % of the height, so 19.8 dB lies 49.5 % of the height from the 0 dB line:
      // an extreme band flattens just inside the graph's edge.
      const float y = geo.y_of(std::clamp(own.db_at(curve[i].hz, geo.sr), -19.8f, 19.8f));
      if (i > 0)
        dl.AddQuadFilled(vec(curve[i - 1].x, prev_y), vec(curve[i].x, y), vec(curve[i].x, geo.mid),
                         vec(curve[i - 1].x, geo.mid), col);
      prev_y = y;
    }
  }
  const Colour curve_colour = slot_colour(eq_on ? Slot::accent1 : Slot::text_dim);
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const float y0 = geo.y_of(curve[i].db), y1 = geo.y_of(curve[i + 1].db);
    // A segment that starts within half a point of the 0 dB line would fill an invisible sliver,
    // so it is skipped.
    if (std::fabs(y0 - geo.mid) <= 0.5f) continue;
    const Colour base = eq_on ? region_colour(eq::region_of(curve[i].hz)) : slot_colour(Slot::text_dim);
    // Smaller y is higher on screen, so y0 < geo.mid means a boost, which gets the stronger fill.
    dl.AddQuadFilled(vec(curve[i].x, y0), vec(curve[i + 1].x, y1), vec(curve[i + 1].x, geo.mid),
                     vec(curve[i].x, geo.mid), imgui_colour(base, y0 < geo.mid ? 55 : 35));
  }
  // The wide faint line goes down in a pass of its own, so that the glow of a later segment does
  // not cover the sharp line of an earlier one.
  for (std::size_t i = 0; i + 1 < curve.size(); ++i)
    dl.AddLine(vec(curve[i].x, geo.y_of(curve[i].db)), vec(curve[i + 1].x, geo.y_of(curve[i + 1].db)),
               imgui_colour(curve_colour, 40), 6.0f);
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const Colour c = eq_on ? region_colour(eq::region_of(curve[i].hz)) : curve_colour;
    dl.AddLine(vec(curve[i].x, geo.y_of(curve[i].db)), vec(curve[i + 1].x, geo.y_of(curve[i + 1].db)), imgui_colour(c),
               2.2f);
  }
  if (!eq_on) return;
  const auto averages = eq::region_averages(curve);
  for (std::size_t r = 0; r < averages.size(); ++r) {
    std::string label = eq::region_label(averages[r]);
    if (label.empty()) continue;
    // Held to the graph, so that the label is centred on the visible part of its region.
    const float x0 = std::max(geo.x_of(eq::kRegions[r].lo_hz), geo.g.min_x);
    const float x1 = std::min(geo.x_of(eq::kRegions[r].hi_hz), geo.g.max_x);
    // Under the region names (their tops 7 points down), not over them.
    paint_text(p, kCentreCentre, std::move(label), FontId{9.0f}, region_colour(r),
               vec((x0 + x1) * 0.5f, geo.g.min_y + 27.0f));
  }
}

// Carries the end of a drag out of the node loop, so the preset is marked as edited once, after
// the nodes are done.
struct NodeFrame {
  bool drag_ended = false;
};

void draw_node(const PageCall& c, const Geometry& geo, std::size_t i, const dsp::Band& b, NodeFrame& nf) {
  EditorState& st = c.st;
  ImDrawList& dl = draw_list();
  // Kinds from kBandLowCut up are not placed by gain: their nodes rest on the 0 dB line and move
  // sideways only.
  const bool gain_type = b.kind < dsp::kBandLowCut;
  const float cx = geo.x_of(std::clamp(b.freq, 20.0f, 20000.0f));
  const float cy = gain_type ? geo.y_of(std::clamp(b.gain, -19.8f, 19.8f)) : geo.mid;
  const StoredRect box{cx - 11.0f, cy - 11.0f, cx + 11.0f, cy + 11.0f};
  ImGui::PushID("eqnode");
  ImGui::PushID(static_cast<int>(i));
  // The id is built from the band's index and not from its position, so a node keeps its identity
  // while it is being dragged.
  const ImGuiID id = ImGui::GetID("node");
  ImGui::PopID();
  ImGui::PopID();
  // The box comes from the band snapshot taken before input, so a drag handled below shows in the
  // node's place on the next frame.
  const KnobResponse r = knob_interact(st, id, box);
  if (r.clicked || r.drag_started) page_state<EqPageState>(st).eq_selected_band = static_cast<std::uint8_t>(i);
  if (r.double_clicked) eq::node_toggle(st, c.setter, i);
  // The order start, move, end matters when several of these flags arrive in one frame: the drag
  // has to be opened before it moves and moved before it closes.
  if (r.drag_started) eq::node_drag_start(st, c.setter, i);
  if (r.dragged) {
    const ImVec2 m = ImGui::GetIO().MousePos;
    eq::node_drag_move(st, c.setter, i, geo, m.x, m.y);
  }
  if (r.drag_stopped) {
    eq::node_drag_end(st, c.setter, i);
    nf.drag_ended = true;
  }
  if (r.hovered) {
    const ctclap::Param* f = band_param(st, "f", i);
    st.help_line = eq::node_hover(i + 1, b.kind, f != nullptr ? f->text() : std::string());
    // Scroll amounts up to 0.1 are ignored, so a trackpad's residual motion does not change the
    // band.
    if (std::fabs(r.scroll) > 0.1f) eq::node_wheel(st, c.setter, i, r.scroll);
  }
  // Read after the click was handled, so a node lights up in the same frame it is selected.
  const bool selected = page_state<EqPageState>(st).eq_selected_band == i;
  if (selected) dl.AddCircleFilled(vec(cx, cy), 13.0f, toolkit_colour(Slot::accent2, 50));
  dl.AddCircleFilled(vec(cx, cy), 9.0f, toolkit_colour(b.on ? Slot::panels : Slot::screens));
  // Being off wins over being selected in the ring and number colour; the halo above still shows
  // the selection.
  const Slot ring = !b.on ? Slot::text_dim : selected ? Slot::accent2 : Slot::accent1;
  dl.AddCircle(vec(cx, cy), 9.0f, toolkit_colour(ring), 0, 2.0f);
  paint_text(window_painter(), kCentreCentre, fmt::format("{}", i + 1), FontId{9.5f}, slot_colour(ring), vec(cx, cy));
}

void draw_dynamic_rings(const PageCall& c, const Geometry& geo, std::span<const dsp::Band> bands,
                        const std::array<float, eq::kBands>& dyn) {
  ImDrawList& dl = draw_list();
  bool moving = false;
  for (std::size_t i = 0; i < eq::kBands && i < bands.size(); ++i) {
    // The flag is set before the filter below, so a band whose movement is too small to draw still
    // asks for the next frame. At 0.1 dB, for example, nothing is painted but the page keeps
    // repainting until the movement drops to 0.01 or less.
    if (std::fabs(dyn[i]) > 0.01f) moving = true;
    if (bands[i].kind >= dsp::kBandLowCut || !bands[i].on || !(std::fabs(dyn[i]) > 0.2f)) continue;
    const ctclap::Param* g = band_param(c.st, "g", i);
    // The thin ring marks the gain the user set, while the node itself stands at the snapshot's
    // gain; the line between them shows how far the dynamics have moved the band.
    const float set = g != nullptr ? static_cast<float>(g->plain()) : 0.0f;
    const float x = geo.x_of(std::clamp(bands[i].freq, 20.0f, 20000.0f));
    const float ys = geo.y_of(set), yn = geo.y_of(std::clamp(bands[i].gain, -19.8f, 19.8f));
    dl.AddCircle(vec(x, ys), 9.0f, toolkit_colour(Slot::text_dim, 140), 0, 1.0f);
    dl.AddLine(vec(x, ys), vec(x, yn), toolkit_colour(Slot::text_dim, 110), 1.0f);
  }
  if (moving) c.frame.repaint_now();
}

void draw_match_target(const EditorState& st, const Geometry& geo) {
  // The target is drawn from the two captures alone. A reference that comes from the saved profile
  // lets APPLY MATCH work but draws no line here.
  if (!page_state<EqPageState>(st).match.reference_levels || !page_state<EqPageState>(st).match.vocal_levels) return;
  const auto& ref = *page_state<EqPageState>(st).match.reference_levels;
  const auto& voc = *page_state<EqPageState>(st).match.vocal_levels;
  if (ref.empty() || voc.empty()) return;
  const auto mean = [](const std::vector<float>& v) {
    double s = 0.0;
    for (const float x : v) s += x;
    return static_cast<float>(s / static_cast<double>(v.size()));
  };
  const float mr = mean(ref), mv = mean(voc);
  const ImU32 col = toolkit_colour(Slot::highlight, 160);
  ImDrawList& dl = draw_list();
  std::vector<ImVec2> pts;
  for (std::size_t j = 0; j < std::min(ref.size(), voc.size()) && j + 2 <= eq::kBands; ++j) {
    // This is the step APPLY MATCH would add, not the gain it would reach: a reference 6 dB above
    // its mean against a vocal 2 dB below gives (6 + 2) / 2 = 4 dB, whatever the band is set to
    // now.
    const float d = std::clamp(((ref[j] - mr) - (voc[j] - mv)) / 2.0f, -6.0f, 6.0f);
    // Entry 0 belongs to band 2, whose zero-based index is 1, hence j + 1.
    const ctclap::Param* f = band_param(st, "f", j + 1);
    const float hz = f != nullptr ? static_cast<float>(f->plain()) : 1000.0f;
    // Clamping does not remove a value that is not a number, so it is caught here and drawn at 0
    // dB.
    pts.push_back(vec(geo.x_of(std::clamp(hz, 20.0f, 20000.0f)), geo.y_of(std::isfinite(d) ? d : 0.0f)));
  }
  for (std::size_t k = 0; k + 1 < pts.size(); ++k) dl.AddLine(pts[k], pts[k + 1], col, 1.5f);
  for (const ImVec2& p : pts) dl.AddCircle(p, 3.5f, col, 0, 1.5f);
}

void draw_resonances(const PageCall& c, const Geometry& geo) {
  EditorState& st = c.st;
  if (!page_state<EqPageState>(st).eq_show_resonances) return;
  ImDrawList& dl = draw_list();
  const ImU32 col = toolkit_colour(Slot::highlight);
  for (const eq::Resonance& r : eq::find_resonances(st.spectrum_db, geo.sr)) {
    const float x = geo.x_of(r.hz);
    dl.AddTriangleFilled(vec(x - 7.0f, geo.g.min_y + 6.0f), vec(x + 7.0f, geo.g.min_y + 6.0f),
                         vec(x, geo.g.min_y + 18.0f), col);
    const StoredRect hit{x - 10.0f, geo.g.min_y + 2.0f, x + 10.0f, geo.g.min_y + 22.0f};
    ImGui::PushID("res");
    // The list is sorted by prominence, so an index could pass from one peak to another between
    // press and release. The frequency in steps of 10 Hz stays with the peak: 1234 Hz gives 123.
    ImGui::PushID(static_cast<int>(std::lround(r.hz)) / 10);
    const ImGuiID id = ImGui::GetID("marker");
    ImGui::PopID();
    ImGui::PopID();
    const ButtonResponse b = register_help(hit, "Resonance marker", button_behaviour(id, hit));
    if (b.hovered) {
      st.help_line = eq::resonance_hover(r);
      dl.AddLine(vec(x, geo.g.min_y), vec(x, geo.g.max_y), col, 1.0f);
    }
    // The finder's list was complete before the loop began, so taming one peak does not disturb
    // the markers still to be drawn.
    if (b.clicked) eq::tame_resonance(st, c.setter, r);
  }
}

void draw_band_buttons(EditorState& st, const Geometry& geo, std::span<const dsp::Band> bands) {
  ImDrawList& dl = draw_list();
  for (std::size_t i = 0; i < eq::kBands; ++i) {
    const StoredRect r = eq::band_button_rect(geo, i);
    const bool selected = page_state<EqPageState>(st).eq_selected_band == i;
    const ButtonResponse b = rect_button(r, fmt::format("{}", i + 1), selected, slot_colour(Slot::accent2));
    // A band that is off gets a line through its number. The button selects the band and does not
    // switch it.
    if (i < bands.size() && !bands[i].on) {
      const float y = (r.min_y + r.max_y) * 0.5f;
      dl.AddLine(vec(r.min_x + 6.0f, y), vec(r.max_x - 6.0f, y), toolkit_colour(Slot::text_dim), 1.0f);
    }
    if (b.clicked) page_state<EqPageState>(st).eq_selected_band = static_cast<std::uint8_t>(i);
  }
}

// ---- BAND panel rows ----

void label(std::string_view text, float size, Slot colour) {
  paint_text_str(window_painter(), kLeftTop, text, FontId{size}, slot_colour(colour), ImGui::GetCursorScreenPos());
  // Text painted straight into the draw list takes no room in the layout, so an empty item of its
  // size moves the cursor on.
  ImGui::Dummy(ImVec2(text_width(text, FontId{size}), size + 2.0f));
}

void eq_band_on_switch(ctclap::ParamSetter& setter, EditorState& st, std::size_t band) {
  // The group makes the switch and its caption one item, so that the SameLine after it places the
  // next control beside both.
  ImGui::BeginGroup();
  ImGui::Dummy(ImVec2(1.0f, 4.0f));
  if (ctclap::Param* on = band_param(st, "on", band)) section_power_button(setter, st, *on);
  ImGui::SameLine();
  label("ON", 11.0f, Slot::text_dim);
  ImGui::EndGroup();
}

void eq_band_type_row(ctclap::ParamSetter& setter, EditorState& st, std::size_t band) {
  eq_band_on_switch(setter, st, band);
  ImGui::SameLine(0.0f, 8.0f);
  // A missing parameter or one that is not an integer gives null here, and the row then shows the
  // switch alone.
  if (auto* t = dynamic_cast<ctclap::IntParam*>(band_param(st, "t", band))) {
    selector(setter, st, *t, "Type", 110.0f, [](std::int32_t v) {
      // The value is held to 0..5 before the cast, since a negative one would become a huge index
      // into the six names.
      return std::string(eq::kBandTypeNames[static_cast<std::size_t>(std::clamp(v, 0, 5))]);
    });
  }
}

void eq_band_dynamics_row(ctclap::ParamSetter& setter, EditorState& st, std::size_t band) {
  ImGui::BeginGroup();
  ImGui::Dummy(ImVec2(1.0f, 10.0f));
  if (ctclap::Param* dyn = band_param(st, "dyn", band)) section_power_button(setter, st, *dyn);
  label("DYNAMIC", 9.0f, Slot::text_dim);
  ImGui::EndGroup();
  const Colour hi = slot_colour(Slot::highlight);
  if (ctclap::Param* p = band_param(st, "dthr", band)) {
    ImGui::SameLine();
    sync_knob(setter, st, *p, "Threshold", 0.72f, hi);
  }
  if (ctclap::Param* p = band_param(st, "drng", band)) {
    ImGui::SameLine();
    sync_knob(setter, st, *p, "Dyn Range", 0.72f, hi);
  }
}

void eq_band_knobs_row(ctclap::ParamSetter& setter, EditorState& st, std::size_t band) {
  struct BandKnob {
    ElementRef first;
    std::string_view second;
  };
  const std::array<BandKnob, 3> knobs{{{"f", "Freq"}, {"g", "Gain"}, {"q", "Q"}}};
  const std::array<Slot, 3> colours{Slot::accent1, Slot::accent2, Slot::accent3};
  for (std::size_t k = 0; k < knobs.size(); ++k) {
    ctclap::Param* p = band_param(st, knobs[k].first, band);
    if (p == nullptr) continue;
    if (k > 0) ImGui::SameLine();
    sync_knob(setter, st, *p, knobs[k].second, 1.0f, slot_colour(colours[k]));
  }
}

StoredRect allocate(float w, float h) {
  // The position is read before the dummy item, which moves the cursor past the space it reserves.
  // The caller then draws its control inside the returned rectangle.
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Dummy(ImVec2(w, h));
  return {at.x, at.y, at.x + w, at.y + h};
}

}  // namespace

// Takes the frequency mapping as a function, so it is not tied to this page's geometry. Edges are
// clamped to the rectangle, and a region that lies wholly outside shrinks to zero width.
void draw_eq_band_tag(const Painter& p, const StoredRect& r, const std::function<float(float)>& x_of, bool names) {
  if (p.list == nullptr) return;
  for (std::size_t i = 0; i < eq::kRegions.size(); ++i) {
    const auto& reg = eq::kRegions[i];
    const float x0 = std::clamp(x_of(reg.lo_hz), r.min_x, r.max_x);
    const float x1 = std::clamp(x_of(reg.hi_hz), r.min_x, r.max_x);
    const Colour c = region_colour(i);
    p.list->AddRectFilled(vec(x0, r.min_y), vec(x1, r.max_y), imgui_colour(c, 16));
    p.list->AddLine(vec(x1, r.min_y), vec(x1, r.max_y), imgui_colour(c, 50), 1.0f);
    // A region of 40 points or less is too narrow for its name and shows its tint alone.
    if (names && x1 - x0 > 40.0f)
      paint_text_str(p, kCentreTop, reg.name, FontId{8.5f}, with_alpha(c, 200), vec((x0 + x1) * 0.5f, r.min_y + 7.0f));
  }
}

void eq_node_editor(const PageCall& c) {
  EditorState& st = c.st;
  const Geometry geo = eq::page_geometry(c.rect, sample_rate(st));
  // The geometry keeps 300 points for the BAND panel, so a page narrower than 360 draws nothing at
  // all. The return also skips the smoothing and the panel with its capture step.
  if (geo.w < 60.0f || geo.h < 40.0f) return;
  // A list of the wrong size is restarted at -120 dB, which gives the smoothing one entry per bin
  // to work on.
  if (st.spectrum_db.size() != eq::kSpectrumBins) st.spectrum_db.assign(eq::kSpectrumBins, -120.0f);
  {
    std::array<float, eq::kFftSize> samples{};
    page_samples(st, samples);
    // This comes before the drawing, the resonance finder and the vocal capture, all of which read
    // st.spectrum_db later in the frame.
    eq::smooth_spectrum(st.spectrum_db, samples);
  }
  const Painter p = window_painter();
  ImDrawList& dl = draw_list();
  dl.AddRectFilled(vec(geo.g.min_x, geo.g.min_y), vec(geo.g.max_x, geo.g.max_y), toolkit_colour(Slot::screens), 10.0f);
  draw_eq_band_tag(
      p, geo.g, [&geo](float hz) { return geo.x_of(hz); }, true);
  draw_grid(p, geo);
  draw_spectrum(st, geo);

  const auto dyn = eq::dynamic_gains(st);
  const std::vector<dsp::Band> bands = eq::page_bands(st);
  const bool eq_on = switch_on(st, "eq_on");
  draw_curve(st, geo, bands, eq_on);

  // This scope stays open until the end of the function, so the ids of the nodes, the markers and
  // the panel's controls are all formed under it.
  ImGui::PushID("eqpage");
  NodeFrame nf;
  for (std::size_t i = 0; i < eq::kBands && i < bands.size(); ++i) draw_node(c, geo, i, bands[i], nf);
  if (nf.drag_ended) eq::mark_preset_edited(st);
  draw_dynamic_rings(c, geo, bands, dyn);
  draw_match_target(st, geo);
  draw_resonances(c, geo);
  draw_band_buttons(st, geo, bands);

  // The BAND panel.
  const StoredRect panel{geo.g.max_x + 14.0f, c.rect.min_y, c.rect.max_x, c.rect.max_y};
  dl.AddRectFilled(vec(panel.min_x, panel.min_y), vec(panel.max_x, panel.max_y), toolkit_colour(Slot::screens, 160),
                   10.0f);
  // Read again after the nodes and buttons have handled their clicks, so the panel already shows a
  // band selected in this frame. The limit keeps the index on the last band at most.
  const std::size_t sel = std::min<std::size_t>(page_state<EqPageState>(st).eq_selected_band, eq::kBands - 1);
  paint_text_glow(p, kLeftCentre, fmt::format("BAND {}", sel + 1), FontId{16.0f}, slot_colour(Slot::text),
                  vec(geo.g.max_x + 28.0f, c.rect.min_y + 16.0f));
  const StoredRect body{geo.g.max_x + 24.0f, c.rect.min_y + 30.0f, c.rect.max_x - 10.0f, c.rect.max_y - 30.0f};
  if (body.width() > 20.0f && body.height() > 20.0f) {
    ImGui::SetCursorScreenPos(vec(body.min_x, body.min_y));
    if (ImGui::BeginChild("eqband", ImVec2(body.width(), body.height()), false,
                          ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollbar |
                              ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoSavedSettings)) {
      eq_page_body(c.setter, st, sel, body);
    }
    // ImGui needs EndChild even when BeginChild returns false, so it stands outside the condition.
    ImGui::EndChild();
  }
  ImGui::PopID();
}

void eq_page_body(ctclap::ParamSetter& setter, EditorState& st, std::size_t band, const StoredRect& panel) {
  const float w = panel.width() - 20.0f;
  eq_band_type_row(setter, st, band);
  ImGui::Dummy(ImVec2(1.0f, 4.0f));
  eq_band_dynamics_row(setter, st, band);
  eq_band_knobs_row(setter, st, band);

  // LINEAR PHASE and the resonance finder's switch.
  const StoredRect row = allocate(w, 24.0f);
  const float middle = (row.min_x + row.max_x) * 0.5f;
  const StoredRect left{row.min_x, row.min_y, middle - 2.0f, row.max_y};
  const StoredRect right{middle + 2.0f, row.min_y, row.max_x, row.max_y};
  // A copy has no linear-phase switch, so its half of the row holds plain text with a hover area
  // that explains why.
  if (st.copy_slot) {
    paint_text_str(window_painter(), kCentreCentre, "zero latency", FontId{10.0f}, slot_colour(Slot::text_dim),
                   vec((left.min_x + left.max_x) * 0.5f, (left.min_y + left.max_y) * 0.5f));
    const ButtonResponse na = button_behaviour(ImGui::GetID("linphase_na"), left);
    if (na.hovered) st.help_line = "EQ copies always run in normal (zero-latency) mode; LINEAR PHASE is on the main EQ";
  } else if (ctclap::Param* lin = param_by_id(st, "eqlin")) {
    const bool on = lin->plain() >= 0.5;
    const ButtonResponse b =
        rect_button(left, on ? "LINEAR PHASE: ON" : "LINEAR PHASE: OFF", on, slot_colour(Slot::accent1));
    frame_entries(st).midi_learn_hook(st, *lin, b, left);
    if (b.clicked) eq::toggle_linear_phase(st, setter);
    if (b.hovered)
      st.help_line =
          "LINEAR PHASE: the same EQ curve with no phase shift at all, so big boosts and steep cuts never smear the "
          "vocal in time. Adds about 64 ms of latency, which your DAW lines up for you. Dynamic bands stay at their "
          "set gain in this mode.";
  }
  const ButtonResponse res =
      rect_button(right, page_state<EqPageState>(st).eq_show_resonances ? "HIDE RESONANCES" : "FIND RESONANCES",
                  page_state<EqPageState>(st).eq_show_resonances, slot_colour(Slot::accent2));
  // The captions above were chosen before this flip, so the button's new text appears on the next
  // frame.
  if (res.clicked) page_state<EqPageState>(st).eq_show_resonances = !page_state<EqPageState>(st).eq_show_resonances;
  if (res.hovered)
    st.help_line =
        "Resonance finder: marks harsh/ringy peaks in your vocal. Click a marker to tame it with a dynamic band.";

  const StoredRect flat = allocate(w, 24.0f);
  if (rect_button(flat, "FLATTEN ALL BANDS", false, slot_colour(Slot::accent1)).clicked)
    eq::flatten_all_bands(st, setter);

  ImGui::Dummy(ImVec2(1.0f, 2.0f));
  label("REFERENCE MATCH", 10.0f, Slot::accent1);
  // Placed last because it fills the remaining width of the panel and also drives the captures.
  match_eq_status(setter, st);
}

namespace {

void capture_button(EditorState& st, std::string_view caption, std::uint8_t kind, std::string_view help, float width,
                    double now) {
  const StoredRect r = allocate(width, 24.0f);
  // Both states are read before the click is handled. Running colours the button red, while a
  // stored capture keeps it lit in the normal accent after the countdown.
  const bool running = page_state<EqPageState>(st).match.running_kind(kind, now);
  const bool stored = kind == eq::kCaptureVocal ? page_state<EqPageState>(st).match.vocal_levels.has_value()
                                                : page_state<EqPageState>(st).match.reference_levels.has_value();
  const std::string text = eq::capture_label(page_state<EqPageState>(st).match, kind, caption, now);
  // The id comes from the rectangle and not from the text, which changes each second while the
  // capture counts down.
  const ButtonResponse b = themed_button(rect_button_id(r), r, text, running || stored,
                                         running ? Colour{230, 60, 70, 255} : slot_colour(Slot::accent2));
  if (b.hovered)
    st.help_line =
        running ? std::string(eq::kStopHover) : fmt::format("{}. Click again while it counts down to stop.", help);
  if (b.clicked) eq::capture_click(st, kind, now);
}

}  // namespace

void match_eq_status(ctclap::ParamSetter& setter, EditorState& st) {
  // ImGui's time stands still within a frame, so the capture step, the labels and a click all
  // judge the countdown by the same value.
  const double now = ImGui::GetTime();
  const std::vector<float> mags = eq::capture_magnitudes(st, now);
  // The capture is advanced before the buttons are drawn, so one that ends in this frame already
  // shows as stored and can enable APPLY MATCH.
  eq::capture_frame(st, now, mags, sample_rate(st));

  ImGui::BeginGroup();
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(4.0f, 0.0f));
  const bool any = page_state<EqPageState>(st).match.reference_levels.has_value() ||
                   page_state<EqPageState>(st).match.vocal_levels.has_value();
  const float n = any ? 4.0f : 3.0f;
  // The gaps of 4 points are taken off before dividing: 412 points give four buttons of 100 each,
  // or three of about 134.7 when CLEAR is not shown. Below 40 points the buttons stop shrinking.
  const float w = std::max(40.0f, (ImGui::GetContentRegionAvail().x - 4.0f * (n - 1.0f)) / n);
  capture_button(st, "REF (SC)", eq::kCaptureReference, eq::kRefHelp, w, now);
  ImGui::SameLine();
  capture_button(st, "MY VOCAL", eq::kCaptureVocal, eq::kVocalHelp, w, now);
  ImGui::SameLine();
  {
    const eq::MatchSources src = eq::match_sources(st);
    const bool ready = src.ready();
    const StoredRect r = allocate(w, 24.0f);
    const ButtonResponse b = themed_button(rect_button_id(r), r, "APPLY MATCH", ready,
                                           slot_colour(ready ? Slot::highlight : Slot::text_dim));
    if (b.hovered)
      st.help_line = ready ? std::string(eq::kApplyHover)
                           : std::string(eq::missing_capture_text(src.reference.has_value(), src.vocal.has_value()));
    // The button reacts even when it looks disabled: apply_match then writes to the chat which
    // capture is missing and moves nothing.
    if (b.clicked) eq::apply_match(st, setter);
  }
  // This uses the value from before the buttons were handled, so the number of buttons agrees with
  // the width worked out above.
  if (any) {
    ImGui::SameLine();
    const StoredRect r = allocate(w, 24.0f);
    const ButtonResponse b = themed_button(rect_button_id(r), r, "CLEAR", true, slot_colour(Slot::text_dim));
    if (b.hovered) st.help_line = eq::kClearHover;
    if (b.clicked) eq::clear_captures(st);
  }
  ImGui::PopStyleVar();
  ImGui::EndGroup();
}

}  // namespace kavo::editor
