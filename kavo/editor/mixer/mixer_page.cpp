/*
 * Lays the mixer out as equal columns and handles the mouse on them. mixer_page fetches the
 * section order, the geometry and the solo mask once per frame and passes them to end_strip for
 * the input column, to section_strip for each section and to output_strip for the last column. A
 * header drag begins in section_strip, which stores the section's code in MixerPageState;
 * move_section reads that afterwards, draws the drop marker and reorders the chain on release.
 * Parameters are looked up by id, and a column whose parameter is missing is drawn without that
 * control.
 */
#include "kavo/editor/mixer/mixer_page.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/editor/buttons.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/main_view/section_rules.h"
#include "kavo/editor/mixer/mixer_state.h"
#include "kavo/editor/mixer/strip_rules.h"
#include "kavo/editor/mixer/strip_widgets.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/section_power.h"

namespace kavo::editor {
namespace {

constexpr std::string_view kSubtitle =
    "Every section in chain order: on/off, level, dry/wet, width, pan and solo. Drag a name to move a section; click "
    "it to open it.";
constexpr std::string_view kGainHint = "drag up/down \u00b7 shift = fine \u00b7 double-click = type a value (d = 0 dB)";
constexpr std::string_view kMixHint =
    "drag up/down = dry/wet \u00b7 shift = fine \u00b7 double-click = type a value (d = 100%)";
constexpr std::string_view kHarmonyHeadHelp =
    "HARMONY: click to open it \u00b7 it moves with TUNE (the harmonies are made by the tuner)";
constexpr std::string_view kPanMeterHelp =
    "Pan meter: where the output sits right now (the dot in the middle = centered). The chip under it pans the whole "
    "output.";
constexpr std::string_view kDropBetweenHelp =
    "Drop between TUNE and HARMONY: this section shapes only your lead vocal, before the harmonies join";
constexpr std::string_view kDropHelp = "Drop to move this section \u00b7 the sound follows the new order";

// Passes false for ImGui's clip argument, so the rectangle is tested as given and not first cut to
// the window's clip rectangle. It is a position test only and claims no ImGui item, so it can be
// used on areas that other widgets also cover.
bool hovered(const StoredRect& r) {
  return ImGui::IsMouseHoveringRect(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y), false);
}

// Returns 0 when there is no shared state, which the strips read the same way as nothing being
// soloed.
std::uint64_t solo_mask(const EditorState& st) {
  return st.shared ? st.shared->solo_mask.load(std::memory_order_relaxed) : 0;
}

void label_at(const Painter& p, std::string_view text, float cx, float y, float width, FontId font, Colour c) {
  paint_text_shrunk_str(p, kCentreCentre, text, font, c, ImVec2(cx, y), width);
}

// The parts of one column in screen coordinates, rebuilt by strip_at from the frame's geometry and
// never stored between frames. cx and mid hold the same value: cx centres text, mid divides the
// meter from the fader.
struct Strip {
  float x0, x1, cx, mid;
  StoredRect meter, fader, width_row, pan_row, solo_row;
};

// Column 0 is INPUT, 1 to n are the sections in display order, and n + 1 is OUTPUT.
Strip strip_at(const StripGeometry& g, std::size_t column) {
  Strip s{};
  s.x0 = g.column_left(column);
  s.x1 = s.x0 + g.width;
  s.cx = (s.x0 + s.x1) * 0.5f;
  // strip_geometry makes a strip 324 points high, so the meter and fader get 158: the 60 above
  // hold the name and switch, the 106 below hold two read-out lines and the width, pan and solo
  // rows. A change to either number has to leave room for those.
  const float top = g.top + 60.0f, bottom = g.bottom - 106.0f;
  s.mid = s.cx;
  s.meter = {s.x0 + 4.0f, top, s.mid - 2.0f, bottom};
  s.fader = {s.mid + 1.0f, top, s.x1 - 4.0f, bottom};
  s.width_row = {s.x0 + 4.0f, g.bottom - 68.0f, s.x1 - 4.0f, g.bottom - 50.0f};
  s.pan_row = {s.x0 + 4.0f, g.bottom - 46.0f, s.x1 - 4.0f, g.bottom - 28.0f};
  s.solo_row = {s.x0 + 4.0f, g.bottom - 24.0f, s.x1 - 4.0f, g.bottom - 4.0f};
  return s;
}

void strip_back(const Painter& p, const StripGeometry& g, const Strip& s, Colour outline) {
  p.list->AddRectFilled(ImVec2(s.x0, g.top), ImVec2(s.x1, g.bottom), toolkit_colour(Slot::screens, 150), 8.0f);
  p.list->AddRect(ImVec2(s.x0, g.top), ImVec2(s.x1, g.bottom), imgui_colour(outline), 8.0f, 0, 1.0f);
}

// A value that is not finite prints as "+0.0". The empty string for a null parameter is never
// shown, because end_strip then passes no value at all.
std::string gain_text(const ctclap::Param* p) {
  if (p == nullptr) return {};
  const double v = p->plain();
  return fmt::format("{:+.1f}", std::isfinite(v) ? v : 0.0);
}

// INPUT or OUTPUT: label, meter, gain fader and read-outs.
float end_strip(const PageCall& c, const StripGeometry& g, const Strip& s, std::string_view label, std::size_t channel,
                ParamRef gain) {
  EditorState& st = c.st;
  const Painter p = window_painter();
  strip_back(p, g, s, slot_colour(Slot::edges));
  label_at(p, label, s.cx, g.top + 12.0f, g.width - 6.0f, FontId{10.5f}, slot_colour(Slot::text));
  // The number under the meter is the level this call returns, not a second reading, so both
  // describe the same moment.
  const float db = section_meter(st, channel, s.meter, true);
  ctclap::Param* gp = param_by_id(st, gain);
  if (gp != nullptr) dry_wet_fader(c.setter, st, *gp, s.fader, slot_colour(Slot::accent1), kGainHint);
  // Kept in a named string because the read-out call gets only a view of its characters.
  const std::string value = gain_text(gp);
  strip_readouts(p, gp ? std::optional<std::string_view>(value) : std::nullopt, s.x0, s.x1, g.bottom - 106.0f, db);
  return db;
}

// Fills the width and pan rows of a section that has neither parameter, and explains on hover why
// they are empty.
void dash_cells(EditorState& st, const Painter& p, const Strip& s, std::string_view label) {
  for (const StoredRect& r : {s.width_row, s.pan_row}) {
    p.list->AddRectFilled(ImVec2(r.min_x, r.min_y), ImVec2(r.max_x, r.max_y), toolkit_colour(Slot::screens, 120), 4.0f);
    paint_text_str(p, kCentreCentre, "-", FontId{9.5f, Family::monospace}, slot_colour(Slot::text_dim),
                   ImVec2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
    if (hovered(r))
      st.help_line = fmt::format(
          "{} changes pitch rather than adding a sound, so it has no width or pan. Use HARMONY's to place the "
          "harmonies.",
          label);
  }
}

// Draws one section's column and applies its mouse input. mask is a copy taken before the strips
// are drawn, so a solo clicked here does not change the look of this frame's strips.
void section_strip(const PageCall& c, const StripGeometry& g, const Strip& s, const StripRow& row, std::uint64_t mask) {
  EditorState& st = c.st;
  MixerPageState& ms = page_state<MixerPageState>(st);
  const Painter p = window_painter();
  const bool on = strip_on(st, row);
  const bool soloed = (mask & solo_bit(row.code)) != 0;
  // on is the section's own switch, while audible also takes solo into account: a section that is
  // switched on still dims when only others are soloed.
  const bool audible = strip_audible(on, mask, row.code);
  const bool open_now = st.section == row.kind;
  // Solo wins over the open section for the outline, so a section that is both shows the solo
  // colour.
  strip_back(p, g, s, slot_colour(soloed ? Slot::highlight : open_now ? Slot::accent2 : Slot::edges));

  // Header: click opens, drag moves (HARMONY moves with TUNE, so it only opens).
  const bool harmony = row.kind == SectionKind::harmony;
  const StoredRect head{s.x0 + 2.0f, g.top + 2.0f, s.x1 - 2.0f, g.top + 22.0f};
  // The extra scope keeps the header's ID apart from the scope that the power button below makes
  // from the same label. Begin and end pointers are passed because a string_view need not end in a
  // null character.
  ImGui::PushID("mixhead");
  const ImGuiID head_id = ImGui::GetID(row.label.data(), row.label.data() + row.label.size());
  ImGui::PopID();
  const ButtonResponse hb = register_help(head, fmt::format("Mixer {}", row.label), button_behaviour(head_id, head));
  p.list->AddRectFilled(ImVec2(head.min_x, head.min_y), ImVec2(head.max_x, head.max_y),
                        toolkit_colour(hb.hovered ? Slot::hover : Slot::panels_raised), 6.0f);
  label_at(p, row.label, s.cx, (head.min_y + head.max_y) * 0.5f, g.width - 8.0f, FontId{10.0f},
           slot_colour(audible ? Slot::text : Slot::text_dim));
  if (hb.hovered && !ms.moving) {
    st.help_line =
        harmony
            ? std::string(kHarmonyHeadHelp)
            : fmt::format("{}: click to open it \u00b7 drag left/right to move it in the processing chain", row.label);
  }
  // IsMouseDragging waits until the pointer has passed ImGui's drag threshold, so a slightly shaky
  // click does not start a move. Testing moving first means that the first header to start a drag
  // keeps it until move_section ends it.
  if (!harmony && hb.held && !ms.moving && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
    ms.moving = true;
    ms.moving_code = row.code;
  }
  // On the frame of a drop, moving is still true here, because move_section clears it only after
  // the strips have run. Without that test, letting go over a header could open the section as
  // well as move it.
  if (hb.clicked && !ms.moving) {
    st.section = row.kind;
    close_page(st, Page::mixer);
  }

  // Switch, meter and fader.
  if (ctclap::Param* sw = param_by_id(st, row.on); sw != nullptr && row.kind != SectionKind::pitch_edit) {
    ImGui::SetCursorScreenPos(ImVec2(s.cx - 13.0f, g.top + 28.0f));
    // The button code runs once per section, so each call needs its own ID scope to keep the
    // buttons apart.
    ImGui::PushID(row.label.data(), row.label.data() + row.label.size());
    section_power_button(c.setter, st, *sw);
    ImGui::PopID();
  }
  const float db = section_meter(st, row.meter, s.meter, audible);
  std::string value;
  ctclap::Param* mix = param_by_id(st, row.mix);
  if (mix != nullptr) {
    dry_wet_fader(c.setter, st, *mix, s.fader, slot_colour(soloed ? Slot::highlight : Slot::accent2), kMixHint);
    const double v = mix->plain();
    // The plain value is printed without scaling, so a plain value of 100 reads "100%".
    value = fmt::format("{:.0f}%", std::isfinite(v) ? v : 0.0);
  } else {
    paint_text_str(p, kCentreCentre, "-", FontId{10.0f}, slot_colour(Slot::text_dim),
                   ImVec2((s.fader.min_x + s.fader.max_x) * 0.5f, (s.fader.min_y + s.fader.max_y) * 0.5f));
  }
  strip_readouts(p, mix ? std::optional<std::string_view>(value) : std::nullopt, s.x0, s.x1, g.bottom - 106.0f, db);

  // Width and pan, or the pitch sections' empty cells.
  ctclap::Param* wp = param_by_id(st, row.width);
  ctclap::Param* pp = param_by_id(st, row.pan);
  // One missing parameter is enough to replace both rows with dashes. In kStripRows, TUNE and
  // PITCH EDIT have neither a width nor a pan id.
  if (wp == nullptr || pp == nullptr) {
    dash_cells(st, p, s, row.label);
  } else {
    pan_width_drag(c.setter, st, *wp, s.width_row, slot_colour(soloed ? Slot::highlight : Slot::accent1),
                   kPlacementSwitch, row.code);
    pan_width_drag(c.setter, st, *pp, s.pan_row, slot_colour(soloed ? Slot::highlight : Slot::accent3),
                   kPlacementSwitch, row.code);
  }

  // SOLO.
  const ButtonResponse sb = rect_button(s.solo_row, "S", soloed, slot_colour(Slot::highlight));
  if (sb.hovered) {
    st.help_line = fmt::format("Solo {}: {}", row.label, kSoloHelp);
    st.help_card = HoverCard{fmt::format("Solo {}", row.label), soloed ? "ON" : "OFF", std::string(kSoloHelp),
                             std::string(kSoloHint)};
  }
  if (sb.clicked) {
    const ImGuiIO& io = ImGui::GetIO();
    // Ctrl and Super count as the same modifier, so either key gives the modified solo click.
    toggle_solo(st, row.kind, io.KeyCtrl || io.KeySuper);
  }
}

// Reuses end_strip and then gives the lower rows other uses: the width row holds the pan meter,
// the pan row holds the output's pan, and the solo row holds UNSOLO while something is soloed.
void output_strip(const PageCall& c, const StripGeometry& g, const Strip& s, std::uint64_t mask) {
  EditorState& st = c.st;
  const Painter p = window_painter();
  end_strip(c, g, s, "OUTPUT", dsp::hist::kOutputPeak, "out");

  // Where the output sits between left and right.
  const StoredRect& row = s.width_row;
  const float ym = (row.min_y + row.max_y) * 0.5f;
  const float tl = row.min_x + 4.0f, tr = row.max_x - 4.0f, tc = (tl + tr) * 0.5f;
  p.list->AddRectFilled(ImVec2(tl, ym - 2.0f), ImVec2(tr, ym + 2.0f), toolkit_colour(Slot::meter_track), 2.0f);
  p.list->AddLine(ImVec2(tc, ym - 3.0f - 2.0f), ImVec2(tc, ym + 3.0f + 2.0f), toolkit_colour(Slot::text_dim), 1.0f);
  // Both peaks stay 0 without shared state, which puts the dot in the middle.
  float l = 0.0f, r = 0.0f;
  if (st.shared) {
    l = st.shared->published.display.out_peak_l.load(std::memory_order_relaxed);
    r = st.shared->published.display.out_peak_r.load(std::memory_order_relaxed);
  }
  const float pos = pan_meter_position(l, r);
  // pos runs from -1 to 1 and is scaled by half the track. With peaks of 0.5 left and 0.25 right
  // it is about -0.33, so the dot sits a third of the way from the middle to the left end.
  p.list->AddCircleFilled(ImVec2(tc + (tr - tl) * 0.5f * pos, ym), 3.5f, toolkit_colour(Slot::accent1), 12);
  if (hovered({tl, ym - 4.0f, tr, ym + 4.0f})) st.help_line = kPanMeterHelp;

  if (ctclap::Param* op = param_by_id(st, "outpan"))
    pan_width_drag(c.setter, st, *op, s.pan_row, slot_colour(Slot::accent3), 0, 0);

  if (mask != 0) {
    const ButtonResponse ub = rect_button(s.solo_row, "UNSOLO", false, slot_colour(Slot::highlight));
    if (ub.hovered)
      st.help_line =
          fmt::format("Stop soloing {} and hear the full chain again", frame_entries(st).joined_section_names(mask));
    // Storing 0 clears every solo bit at once; the strips pick it up when the mask is next read.
    if (ub.clicked && st.shared) st.shared->solo_mask.store(0, std::memory_order_relaxed);
  }
}

// The dragged name: where it would land, and the drop.
void move_section(const PageCall& c, const StripGeometry& g, const std::vector<SectionKind>& order) {
  EditorState& st = c.st;
  MixerPageState& ms = page_state<MixerPageState>(st);
  bool dropped = false;
  // If the mouse position is invalid or there are no sections, this block is skipped, and letting
  // go then only cancels the drag through the last line of the function.
  if (ms.moving && ImGui::IsMousePosValid() && !order.empty()) {
    // The pointer is held between the left edge of the first section and the right edge of the
    // last, so a drag over INPUT or OUTPUT counts as a drop at the nearest end of the chain.
    const float first = g.column_left(1);
    const float last = g.column_left(order.size()) + g.width;
    const float px = std::clamp(ImGui::GetIO().MousePos.x, first, last);
    // The 4.0f is the gap strip_geometry leaves between columns. It has to match there, here and
    // in the move call below, or the drop position no longer fits the strips on screen.
    const DropTarget t = chain_drop_target(st, order, first, ms.moving_code, g.width, 4.0f, px);
    ImDrawList& fg = *ImGui::GetForegroundDrawList();
    fg.AddLine(ImVec2(t.marker_x, g.top - 4.0f), ImVec2(t.marker_x, g.bottom + 4.0f), toolkit_colour(Slot::highlight),
               3.0f);
    const float half = (g.width + 20.0f) * 0.5f;
    fg.AddRectFilled(ImVec2(px - half, g.top), ImVec2(px + half, g.top + 24.0f), toolkit_colour(Slot::accent2, 140),
                     6.0f);
    paint_text_shrunk_str(Painter{&fg, false}, kCentreCentre, drag_label(ms.moving_code), FontId{10.0f},
                          slot_colour(Slot::text), ImVec2(px, g.top + 12.0f), 2.0f * half - 4.0f);
    st.help_line = t.side == DropTarget::Side::left ? kDropBetweenHelp : kDropHelp;
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) {
      // Gets the same position and sizes as chain_drop_target did in this frame, so the drop
      // follows from what the marker was computed from.
      move_section_in_chain(st, order, first, ms.moving_code, g.width, 4.0f, px);
      dropped = true;
    }
  }
  // The second test also ends a drag whose release frame went unseen, so moving cannot stay set
  // once no button is down.
  if (dropped || !ImGui::IsAnyMouseDown()) ms.moving = false;
}

}  // namespace

// bottom is the lower edge of the meter, not of the strip; the strips pass g.bottom - 106. Without
// a value the second line stays blank, but the level is still drawn.
void strip_readouts(const Painter& p, std::optional<std::string_view> value, float left, float right, float bottom,
                    float level_db) {
  const float cx = (left + right) * 0.5f, w = right - left - 4.0f;
  const FontId mono{10.0f, Family::monospace};
  paint_text_shrunk_str(p, kCentreCentre, level_text(level_db), mono, slot_colour(Slot::text_dim),
                        ImVec2(cx, bottom + 11.0f), w);
  if (value)
    paint_text_shrunk_str(p, kCentreCentre, *value, mono, slot_colour(Slot::accent2), ImVec2(cx, bottom + 25.0f), w);
}

// Draws the page and applies its input for one frame. The strips must run before move_section,
// which finishes a drag that they start and clears the flag that they test.
void mixer_page(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Written as a negated test so that a NaN size is turned away along with an empty one.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  if (st.shared && st.shared->analysis) st.shared->analysis->tap_slot.store(9, std::memory_order_relaxed);
  const Painter p = window_painter();
  panel_frame(p, r, slot_colour(Slot::panels), 14);
  paint_text_glow(p, kLeftCentre, "MIXER", FontId{20.0f}, slot_colour(Slot::text),
                  ImVec2(r.min_x + 18.0f, r.min_y + 24.0f));
  paint_text_shrunk_str(p, kLeftCentre, kSubtitle, FontId{11.5f}, slot_colour(Slot::text_dim),
                        ImVec2(r.min_x + 100.0f, r.min_y + 25.0f), r.width() - 230.0f);
  ImGui::PushID("mixer_page");
  const StoredRect close{r.max_x - 100.0f, r.min_y + 10.0f, r.max_x - 14.0f, r.min_y + 38.0f};
  if (rect_button(close, "CLOSE", false, slot_colour(Slot::accent2)).clicked) close_page(st, Page::mixer);

  // The same order is used for the column count, the strips and the drop, so all three agree
  // within the frame.
  const std::vector<SectionKind> order = section_display_order(st);
  const StripGeometry g = strip_geometry(r, order.size());
  const std::uint64_t mask = solo_mask(st);
  end_strip(c, g, strip_at(g, 0), "INPUT", dsp::hist::kVoicePeak, "in");
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Strip s = strip_at(g, i + 1);
    section_strip(c, g, s, strip_row(order[i]), mask);
    // The arrow sits in the middle of the 4-point gap after a strip; the last section gets none.
    if (i + 1 < order.size())
      paint_text_str(p, kCentreCentre, "\u203a", FontId{11.0f}, with_alpha(slot_colour(Slot::text_dim), 120),
                     ImVec2(s.x1 + 2.0f, (s.meter.min_y + s.meter.max_y) * 0.5f));
  }
  output_strip(c, g, strip_at(g, order.size() + 1), mask);
  move_section(c, g, order);

  // The strips end 372 points below the page top, so starting at 388 leaves a 16-point gap.
  output_history_views(c, {r.min_x + 18.0f, r.min_y + 388.0f, r.max_x - 18.0f, r.max_y - 18.0f});
  ImGui::PopID();
}

}  // namespace kavo::editor
