/*
 * Draws the modulation panel in Dear ImGui's immediate mode, where the same call paints a control
 * and applies its edit. modulation_panel reads a working setup once per frame, lets the chosen tab
 * change its ModConfig by reference, and then passes the result to hand_off_setup. Live meters and
 * playheads come from relaxed atomic loads of the values published in st.shared, and they fall
 * back to zero when that is null. Buttons that open the graph editor only queue a target, which is
 * consumed after the tab is drawn. The preset and routing lists likewise note clicks while drawing
 * and change their vectors afterwards, so indices and references hold for the whole loop.
 */
#include "kavo/editor/mod_panel/mod_panel.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/mod_panel/graph_rules.h"
#include "kavo/editor/mod_panel/mod_panel_rules.h"
#include "kavo/editor/mod_panel/mod_panel_state.h"
#include "kavo/editor/page_rules.h"
#include "kavo/modulation/mod_runtime.h"
#include "kavo/modulation/mod_sources.h"

namespace kavo::editor {

using modulation::ModConfig;
using modulation::ModPreset;
namespace src = modulation::src;

namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

constexpr Colour kEnvelopeColour{110, 230, 140, 255};
constexpr Colour kPitchColour{120, 200, 255, 255};
constexpr Colour kOnsetColour{255, 205, 90, 255};
constexpr Colour kBeatColour{255, 145, 70, 255};
constexpr Colour kRandomColour{190, 140, 255, 255};
constexpr Colour kMidiColour{230, 225, 120, 255};

constexpr std::string_view kMidiFootnote =
    "MIDI sources need MIDI sent into CT KAVO: in your DAW, route a MIDI track or controller to CT KAVO's track.";

Colour colour_of_source(std::uint8_t s) { return source_color(s, theme_palette()); }

// The index is capped at the last table entry, so a route holding an unknown source number shows
// that entry's name instead of reading past the table.
std::string_view long_source_name(std::uint8_t s) {
  return modulation::mod_source_table[std::min<std::size_t>(s, modulation::kModSourceCount - 1)].name;
}

// Scales the three colour channels and keeps the alpha. Clamping comes before the cast because
// converting a float outside 0..255 to a byte is undefined. With k = 0.9 a channel of 230 becomes
// 207.
Colour scaled(Colour c, float k) {
  const auto ch = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::clamp(v * k, 0.0f, 255.0f)); };
  return Colour{ch(c.r), ch(c.g), ch(c.b), c.a};
}

// AllowWhenBlockedByActiveItem keeps the answer true while a control inside the rectangle is being
// dragged, so a card's help text stays up during the drag. IsMouseHoveringRect also clips to the
// current clip rectangle, so parts scrolled out of view don't count.
bool pointer_over(const StoredRect& r) {
  return ImGui::IsMouseHoveringRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y)) &&
         ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

// Hashes the salt and the index together on the current window's ID stack. ("lfowave", 3) and
// ("seqmini", 3) therefore get different ids although they share the index. Call it in the window
// that owns the area, with the same pushed ids each frame, or a press loses its item halfway.
ImGuiID area_id(const char* salt, std::size_t k) {
  ImGui::PushID(salt);
  const ImGuiID id = ImGui::GetCurrentWindow()->GetID(static_cast<int>(k));
  ImGui::PopID();
  return id;
}

void label_at(const Painter& p, std::string_view text, float x, float y, float size = 10.5f,
              Slot colour = Slot::text_dim) {
  paint_text_str(p, kLeftCentre, text, FontId{size}, slot_colour(colour), vec(x, y));
}

// A picker filling the right half of a row, its label on the left.
PickerResult picker_row(const StoredRect& row, std::string_view label, std::span<const std::string> names,
                        std::size_t index) {
  label_at(window_painter(), label, row.min_x, (row.min_y + row.max_y) * 0.5f);
  const float mid = (row.min_x + row.max_x) * 0.5f;
  // Picks entry 0 for an empty list, since size() - 1 would wrap round to a huge index. Otherwise
  // an index past the end shows the last name, and the stored setting stays as it is until the
  // user picks something.
  const std::size_t i = std::min(index, names.empty() ? 0 : names.size() - 1);
  return value_picker({mid, row.min_y, row.max_x, row.max_y}, names.empty() ? "" : names[i], names, i,
                      slot_colour(Slot::text));
}

// A 6-point meter from the middle of a row to its end; negatives show as nothing.
void row_meter(const Painter& p, const StoredRect& r, Colour colour, float value) {
  ImDrawList& dl = *p.list;
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::screens), 3.0f);
  // NaN is tested first because std::clamp passes it through, and it would then reach the drawing
  // code as a width. In a row meter 80 points wide, 0.25 fills 20 points and -0.4 fills none.
  const float v = std::isnan(value) ? 0.0f : std::max(std::clamp(value, -1.0f, 1.0f), 0.0f);
  const float w = v * r.width();
  if (w > 0.5f) dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.min_x + w, r.max_y), imgui_colour(colour), 3.0f);
}

// Takes the right half of the row and centres a bar 6 points high in it. A row from y 42 to 63 has
// its centre at 52.5, so the bar runs from 49.5 to 55.5.
StoredRect meter_in_row(const StoredRect& row) {
  const float cy = (row.min_y + row.max_y) * 0.5f;
  return {(row.min_x + row.max_x) * 0.5f, cy - 3.0f, row.max_x, cy + 3.0f};
}

// Built on the first call and kept for the life of the program, so the pickers can use the list
// each frame without building the strings again.
const std::vector<std::string>& divisions() {
  static const std::vector<std::string> names = division_names();
  return names;
}

}  // namespace

// The number box works on a local copy, and the caller's value changes only when this returns
// true. With a range of 0.01 to 40, a stored 50 is shown as 40 but stays 50 until the user edits
// it. A stored NaN is shown as the minimum.
bool edit_number(const StoredRect& r, float& value, std::string_view suffix, int decimals, float min, float max,
                 float speed) {
  // A stored value outside the range is shown clamped but only stored once the user moves it.
  float shown = std::isnan(value) ? min : std::clamp(value, min, max);
  if (!number_box(r, shown, suffix, decimals, min, max, speed)) return false;
  value = shown;
  return true;
}

// Gives 0 when there is no shared state or the source number is out of range. Relaxed order is
// enough because a meter needs just one value and draws no conclusion about other memory from it.
// The value is passed on unchecked, so whoever draws it must cope with NaN, as activity_bar and
// row_meter do.
float published_source_value(const EditorState& st, std::uint8_t source) {
  if (!st.shared || source >= modulation::kModSourceCount) return 0.0f;
  return st.shared->published.mod_values[source].load(std::memory_order_relaxed);
}

// Moves the deadline in anim_until[0] to a thirtieth of a second from now. Taking the maximum
// means a later deadline set elsewhere is not cut short. The SOURCES tab renews it on each frame
// it is drawn, so the effect runs out by itself soon after the user leaves that tab.
void keep_panel_repainting(EditorState& st) {
  st.anim_until[0] = std::max(st.anim_until[0], ImGui::GetTime() + 1.0 / 30.0);
}

// ---- the source cards -------------------------------------------------------------------------

void activity_bar(const Painter& p, const StoredRect& r, bool bipolar, Colour colour, float value) {
  ImDrawList& dl = *p.list;
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::screens), 3.0f);
  const float v = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
  float a = r.min_x;
  float b = r.min_x + std::max(v, 0.0f) * r.width();
  // A bipolar bar fills from the middle towards the value, so the min and max put the two ends in
  // the right order for either sign. On a bar from 0 to 200 with v = -0.5, the middle is 100 and
  // the fill runs from 50 to 100. A one-sided bar fills from the left and shows a negative value
  // as empty.
  if (bipolar) {
    const float mid = (r.min_x + r.max_x) * 0.5f;
    a = std::min(mid, mid + v * r.width() * 0.5f);
    b = std::max(mid, mid + v * r.width() * 0.5f);
  }
  // Fills of half a point or less are left out, so a source resting near zero shows an empty bar
  // instead of a rounded sliver.
  if (b - a > 0.5f) dl.AddRectFilled(vec(a, r.min_y), vec(b, r.max_y), imgui_colour(colour), 3.0f);
}

// Paints the card's background, outline, colour strip, title, usage text and activity bar, and
// takes no input. Call it before the card's controls, because its filled background would cover
// whatever was painted earlier.
void source_card(const StoredRect& r, std::string_view title, Colour colour, bool bipolar, float value,
                 std::size_t routes) {
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), imgui_colour(scaled(slot_colour(Slot::screens), 0.9f)),
                   10.0f);
  dl.AddRect(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), imgui_colour(colour, 110), 10.0f, 0, 1.0f);
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.min_y + 4.0f), imgui_colour(colour), 2.0f);
  paint_text_str(p, kLeftCentre, title, FontId{13.0f}, colour, vec(r.min_x + 10.0f, r.min_y + 17.0f));
  paint_text(p, kRightCentre, usage_text(routes), FontId{9.5f}, slot_colour(Slot::text_dim),
             vec(r.max_x - 10.0f, r.min_y + 17.0f));
  activity_bar(p, {r.min_x + 10.0f, r.min_y + 29.0f, r.max_x - 10.0f, r.min_y + 34.0f}, bipolar, colour, value);
}

// Call this after the card's other content, because the dark veil for the off state is painted
// over what is already there. The veil is only paint: it takes no input, so the controls beneath
// can still be set while the source is off.
void source_switch(EditorState& st, const StoredRect& card, std::span<const std::uint8_t> sources, ModConfig& cfg,
                   Colour colour) {
  // Read before the click is handled, so the button and the veil show the state from before the
  // click in this frame and the new one from the next frame on.
  const bool on = sources_on(cfg, sources);
  const StoredRect b{card.max_x - 120.0f, card.min_y + 8.0f, card.max_x - 80.0f, card.min_y + 26.0f};
  const ButtonResponse r = mini_button(b, on ? "ON" : "OFF", on, colour);
  if (r.clicked) toggle_sources(cfg, sources);
  if (r.hovered)
    st.help_line =
        "Switch this source on or off. Off = it stops moving its knobs (they sit at your setting). Sources no knob "
        "uses don't run at all, so they cost nothing.";
  if (!on)
    window_painter().list->AddRectFilled(vec(card.min_x + 1.0f, card.min_y + 1.0f),
                                         vec(card.max_x - 1.0f, card.max_y - 1.0f), IM_COL32(0, 0, 0, 90), 10.0f);
}

// Splits the row in half, with the label on the left and the number box on the right. The value is
// edited in place, so most callers ignore the result. It matters where a converted copy is edited,
// as with START in degrees and SMOOTH in percent, which must be converted back after a change.
bool setting_row(const StoredRect& r, std::string_view label, float& value, float min, float max, float speed,
                 std::string_view suffix, int decimals) {
  label_at(window_painter(), label, r.min_x, (r.min_y + r.max_y) * 0.5f);
  const float mid = (r.min_x + r.max_x) * 0.5f;
  return edit_number({mid, r.min_y, r.max_x, r.max_y}, value, suffix, decimals, min, max, speed);
}

void lfo_card(EditorState& st, const StoredRect& r, std::size_t k, ModConfig& cfg, std::size_t routes) {
  // A slot beyond the configured LFOs draws nothing, which also protects the cfg.lfo[k] access
  // below.
  if (k >= cfg.lfo.size()) return;
  const std::uint8_t s = modulation::lfo_source(k);
  const Colour colour = colour_of_source(s);
  // Remembers the help line as it was before the card was drawn. The check at the end compares
  // against it, so the general description of the card appears only when none of the card's own
  // controls has set a more specific text in the meantime.
  const std::string before_help = st.help_line;
  source_card(r, long_source_name(s), colour, true, published_source_value(st, s), routes);
  modulation::LfoDef& lfo = cfg.lfo[k];
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  const float w = r.width();

  // The wave and where it is now.
  const StoredRect wave{r.min_x + 10.0f, r.min_y + 40.0f, r.max_x - 10.0f, r.min_y + 94.0f};
  dl.AddRectFilled(vec(wave.min_x, wave.min_y), vec(wave.max_x, wave.max_y), toolkit_colour(Slot::background_bottom),
                   5.0f);
  const float mid = (wave.min_y + wave.max_y) * 0.5f;
  dl.AddLine(vec(wave.min_x, mid), vec(wave.max_x, mid), toolkit_colour(Slot::edges, 90), 1.0f);
  // 121 points make 120 segments over exactly one cycle. Point 0 sits at the start phase on the
  // left edge and point 120 one full turn later on the right edge. With 120 points the curve would
  // stop one segment short of the edge.
  std::array<ImVec2, 121> line{};
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Adding lfo.phase makes the left edge of the picture the START position, not the wave's own
    // phase 0. The moving dot adds the same offset to its height lookup, which is what keeps it on
    // the curve.
    const double ph = static_cast<double>(lfo.phase) + static_cast<double>(i) / 120.0;
    // Screen y grows downwards, so the value is subtracted to make positive values rise. The wave
    // box is 54 points high, so a value of 1 lies 0.42 * 54 = 22.68 points above the middle, which
    // leaves a margin at top and bottom.
    line[i] = vec(wave.min_x + wave.width() * static_cast<float>(i) / 120.0f,
                  mid - 0.42f * wave.height() * modulation::lfo_value(lfo, ph));
  }
  dl.AddPolyline(line.data(), static_cast<int>(line.size()), imgui_colour(colour), 0, 2.0f);
  float live =
      st.shared ? st.shared->published.lfo_phases[std::min<std::size_t>(k, 15)].load(std::memory_order_relaxed) : 0.0f;
  // A NaN or infinite phase is replaced by 0 before the floor. Subtracting the floor keeps the
  // fractional part, so 2.3 becomes 0.3 and -0.25 becomes 0.75, and the dot stays within the width
  // of the box.
  if (!std::isfinite(live)) live = 0.0f;
  live -= std::floor(live);
  dl.AddCircleFilled(
      vec(wave.min_x + wave.width() * live,
          mid - 0.42f * wave.height() *
                    modulation::lfo_value(lfo, static_cast<double>(lfo.phase) + static_cast<double>(live))),
      4.0f, IM_COL32_WHITE);
  // The whole wave picture acts as one invisible button. A double-click only queues this LFO for
  // the graph editor, so the rest of the card is still drawn as usual in this frame.
  const ButtonResponse wr = register_help(wave, "LFO wave", button_behaviour(area_id("lfowave", k), wave));
  if (wr.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
    queue_graph_target(st, GraphTarget::lfo(static_cast<std::uint8_t>(k)));

  // SHAPE and DRAW.
  const float row1 = r.min_y + 102.0f;
  label_at(p, "SHAPE", r.min_x + 10.0f, row1 + 11.0f);
  static const std::vector<std::string> shapes = shape_picker_names();
  // The picker has its own order, separate from the stored shape numbers. shape_position turns the
  // stored shape into a place in the list, and kShapeOrder turns a picked place back into a shape.
  // The two must stay in step, or picking a name would store a different wave.
  const std::size_t pos = shape_position(lfo.shape);
  if (const auto pick = value_picker({r.min_x + 10.0f + 0.28f * (w - 20.0f), row1, r.max_x - 60.0f, row1 + 22.0f},
                                     shapes[pos], shapes, pos, slot_colour(Slot::accent1));
      pick.changed)
    lfo.shape = kShapeOrder[std::min<std::size_t>(pick.index, kShapeOrder.size() - 1)];
  // Lit while the LFO has a custom wave. The click does not touch lfo.shape here; it only asks for
  // the graph editor.
  const ButtonResponse draw = mini_button({r.max_x - 56.0f, row1, r.max_x - 10.0f, row1 + 22.0f}, "DRAW",
                                          lfo.shape == modulation::wave::custom, colour);
  if (draw.clicked) queue_graph_target(st, GraphTarget::lfo(static_cast<std::uint8_t>(k)));
  if (draw.hovered) st.help_line = "DRAW: open this LFO in the graph editor and draw your own wave (it becomes Custom)";

  // SYNC / FREE (Hz).
  const float row2 = r.min_y + 129.0f;
  // 26 points are taken by the two side margins of 10 and the gap of 6. On a card 226 wide each
  // button gets 100 points: SYNC runs from 10 to 110 and FREE from 116 to 216.
  const float half = (w - 26.0f) * 0.5f;
  // SYNC and FREE set the flag instead of toggling it, so clicking the lit button changes nothing.
  // The flag changes before FREE and the RATE row are drawn, so both follow a click on SYNC within
  // the same frame.
  if (mini_button({r.min_x + 10.0f, row2, r.min_x + 10.0f + half, row2 + 22.0f}, "SYNC", lfo.sync, colour).clicked)
    lfo.sync = true;
  if (mini_button({r.min_x + 16.0f + half, row2, r.min_x + 16.0f + 2.0f * half, row2 + 22.0f}, "FREE (Hz)", !lfo.sync,
                  colour)
          .clicked)
    lfo.sync = false;

  // RATE.
  const float row3 = r.min_y + 156.0f;
  // Only the rate that belongs to the current mode can be edited. The other one, lfo.div or
  // lfo.hz, keeps its stored value and is there again when the user switches back.
  if (lfo.sync) {
    label_at(p, "RATE", r.min_x + 10.0f, row3 + 11.0f);
    const std::size_t div = std::min<std::size_t>(lfo.div, modulation::kModDivisionCount - 1);
    if (const auto pick = value_picker({r.min_x + 10.0f + 0.36f * (w - 20.0f), row3, r.max_x - 10.0f, row3 + 22.0f},
                                       divisions()[div], divisions(), div, slot_colour(Slot::accent1));
        pick.changed)
      lfo.div = static_cast<std::uint8_t>(pick.index);
  } else {
    setting_row({r.min_x + 10.0f, row3, r.max_x - 10.0f, row3 + 22.0f}, "RATE", lfo.hz, 0.01f, 40.0f, 0.02f, " Hz", 2);
  }

  // START and RETRIG.
  const float row4 = r.min_y + 183.0f;
  // The phase is stored in turns and edited in degrees, so 0.25 shows as 90. It is written back
  // only after an edit, which keeps a stored phase from being rounded just by being displayed. The
  // range ends at 359 because 360 degrees is the same point of the wave as 0.
  float degrees = lfo.phase * 360.0f;
  if (setting_row({r.min_x + 10.0f, row4, r.max_x - 76.0f, row4 + 22.0f}, "START", degrees, 0.0f, 359.0f, 1.0f, " deg",
                  0))
    lfo.phase = phase_from_degrees(degrees);
  const ButtonResponse retrig =
      mini_button({r.max_x - 70.0f, row4, r.max_x - 10.0f, row4 + 22.0f}, "RETRIG", lfo.retrig, colour);
  if (retrig.clicked) lfo.retrig = !lfo.retrig;
  if (retrig.hovered)
    st.help_line =
        "RETRIG: start the wave over at every new word you sing, so sweeps line up with your phrasing (word "
        "detection uses ONSET's sensitivity)";

  const std::array<std::uint8_t, 1> own = {s};
  source_switch(st, r, own, cfg, colour);
  if (pointer_over(r) && st.help_line == before_help)
    st.help_line = fmt::format(
        "{}: a repeating wave. SYNC locks it to the song (it lines up with the bar when you press play); FREE runs at "
        "any speed in Hz. START moves where the wave begins.",
        long_source_name(s));
}

void seq_card(EditorState& st, const StoredRect& r, std::size_t k, ModConfig& cfg) {
  if (k >= cfg.seq.size()) return;
  const std::uint8_t s = modulation::seq_source(k);
  const Colour colour = colour_of_source(s);
  const std::array<std::uint8_t, 1> own = {s};
  // Counted here, unlike in lfo_card, because the count also decides below whether a playing step
  // is highlighted.
  const std::size_t n = routes_from(cfg, own);
  source_card(r, long_source_name(s), colour, false, published_source_value(st, s), n);
  modulation::SeqDef& seq = cfg.seq[k];
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;

  // The right 120 points are kept for the STEP picker and the edit button. On a narrow panel the
  // rest can have no width or a negative one, so the drawing and the click area are skipped
  // together.
  const StoredRect steps_area{r.min_x + 10.0f, r.min_y + 40.0f, r.max_x - 120.0f, r.max_y - 10.0f};
  if (steps_area.width() > 0.0f && steps_area.height() > 0.0f) {
    dl.AddRectFilled(vec(steps_area.min_x, steps_area.min_y), vec(steps_area.max_x, steps_area.max_y),
                     toolkit_colour(Slot::background_bottom), 5.0f);
    // The count divides the width and wraps the play position below, so it has to be at least 1;
    // shown_steps must keep to that for any stored step number.
    const std::size_t count = shown_steps(seq.steps);
    const float sw = steps_area.width() / static_cast<float>(count);
    std::optional<std::size_t> playing;
    // The playhead is shown only when at least one route uses this sequencer; otherwise no step is
    // marked and the pattern keeps a single colour.
    if (n > 0 && st.shared) {
      float pos = st.shared->published.seq_phases[std::min<std::size_t>(k, 7)].load(std::memory_order_relaxed);
      if (!std::isfinite(pos) || pos < 0.0f) pos = 0.0f;
      // The position counts steps and can run past the pattern, so it is wrapped: 18.7 with 16
      // steps lights step 2, counted from 0. The cap at a million comes before the cast because
      // converting a float too large for the integer type is undefined.
      playing = static_cast<std::size_t>(std::min(pos, 1.0e6f)) % count;
    }
    for (std::size_t i = 0; i < count; ++i) {
      // The value list may be shorter than the step count. Steps without a stored value are drawn
      // with no height, and stored values are clamped so a bar can't leave the grid.
      const float v = i < seq.vals.size() ? std::clamp(seq.vals[i], 0.0f, 1.0f) : 0.0f;
      const float x0 = steps_area.min_x + static_cast<float>(i) * sw + 1.0f;
      const float x1 = steps_area.min_x + static_cast<float>(i + 1) * sw - 1.0f;
      dl.AddRectFilled(vec(x0, steps_area.max_y - v * steps_area.height()), vec(x1, steps_area.max_y),
                       playing == i ? IM_COL32_WHITE : imgui_colour(colour, 200), 1.0f);
    }
    const ButtonResponse b =
        register_help(steps_area, "Sequencer", button_behaviour(area_id("seqmini", k), steps_area));
    if (b.clicked) queue_graph_target(st, GraphTarget::seq(static_cast<std::uint8_t>(k)));
  }

  label_at(p, "STEP", r.max_x - 112.0f, r.min_y + 51.0f, 10.0f);
  const std::size_t div = std::min<std::size_t>(seq.div, modulation::kModDivisionCount - 1);
  if (const auto pick = value_picker({r.max_x - 82.0f, r.min_y + 40.0f, r.max_x - 10.0f, r.min_y + 62.0f},
                                     divisions()[div], divisions(), div, slot_colour(Slot::accent1));
      pick.changed)
    seq.div = static_cast<std::uint8_t>(pick.index);
  if (mini_button({r.max_x - 112.0f, r.min_y + 70.0f, r.max_x - 10.0f, r.min_y + 94.0f},
                  fmt::format("EDIT {} STEPS", shown_steps(seq.steps)), false, colour)
          .clicked)
    queue_graph_target(st, GraphTarget::seq(static_cast<std::uint8_t>(k)));
  source_switch(st, r, own, cfg, colour);
}

// ---- the SOURCES tab --------------------------------------------------------------------------

namespace {

// meter is the source shown in the card's top bar, while sources lists what the switch and the
// usage count cover. They differ on the MIDI card, which meters the mod wheel but switches four
// sources together. The span does not own its numbers, so it must point at storage that outlives
// the card, such as the constants below.
struct VoiceCard {
  std::string_view title;
  Colour colour;
  std::uint8_t meter;
  bool bipolar;
  std::span<const std::uint8_t> sources;
};

constexpr std::array<std::uint8_t, 1> kEnvSources = {src::envelope};
constexpr std::array<std::uint8_t, 1> kPitchSources = {src::pitch};
constexpr std::array<std::uint8_t, 1> kOnsetSources = {src::onset};
constexpr std::array<std::uint8_t, 1> kBeatSources = {src::beat};
constexpr std::array<std::uint8_t, 1> kRandomSources = {src::random};
constexpr std::array<std::uint8_t, 4> kMidiSources = {src::velocity, src::mod_wheel, src::aftertouch, src::pitch_bend};
// Source numbers of the eight CC slots in display order. They are not one continuous run: slot 0
// is 19 and slots 1 to 7 are 32 to 38, so a slot's number has to be looked up here and can't be
// computed by adding to the first.
constexpr std::array<std::uint8_t, 8> kCcSources = {19, 32, 33, 34, 35, 36, 37, 38};

// A voice card's frame and switch; gives its four rows.
std::array<StoredRect, 4> voice_card(EditorState& st, const StoredRect& r, const VoiceCard& v, ModConfig& cfg) {
  source_card(r, v.title, v.colour, v.bipolar, published_source_value(st, v.meter), routes_from(cfg, v.sources));
  // Rows are 21 points high and start 25 apart, at 42, 67, 92 and 117 below the card's top. The
  // last one ends at 138, inside the card's 150. The caller fills the rows and then calls
  // source_switch itself, so that the veil covers them.
  std::array<StoredRect, 4> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float y = r.min_y + 42.0f + 25.0f * static_cast<float>(i);
    rows[i] = {r.min_x + 10.0f, y, r.max_x - 10.0f, y + 21.0f};
  }
  return rows;
}

void hint_row(const StoredRect& row, std::string_view text, Slot colour = Slot::text_dim) {
  paint_text_shrunk_str(window_painter(), kLeftCentre, text, FontId{10.0f}, slot_colour(colour),
                        vec(row.min_x, (row.min_y + row.max_y) * 0.5f), row.width());
}

void voice_cards(EditorState& st, const StoredRect& c, ModConfig& cfg) {
  // Three columns share the width left after two gaps of 10. A content width of 950 gives cards
  // 310 wide at x offsets 0, 320 and 640.
  const float w3 = (c.width() - 20.0f) / 3.0f;
  const auto card = [&](int col, float y) {
    const float x = c.min_x + static_cast<float>(col) * (w3 + 10.0f);
    return StoredRect{x, y, x + w3, y + 150.0f};
  };
  // The first row of cards starts at 240, which is the 230 of the LFO cards above plus a gap of
  // 10. The second starts at 400, after a card of 150 and another gap of 10.
  const float ya = c.min_y + 240.0f, yb = c.min_y + 400.0f;

  // Stepping through the cards one by one keeps the order of their switches and rows.
  {
    const VoiceCard v{"VOCAL ENVELOPE", kEnvelopeColour, src::envelope, false, kEnvSources};
    const StoredRect r = card(0, ya);
    const auto rows = voice_card(st, r, v, cfg);
    setting_row(rows[0], "ATTACK", cfg.env_attack, 0.1f, 200.0f, 0.5f, " ms", 1);
    setting_row(rows[1], "RELEASE", cfg.env_release, 5.0f, 2000.0f, 2.0f, " ms", 0);
    setting_row(rows[2], "QUIET (0)", cfg.env_floor, -80.0f, -10.0f, 0.3f, " dB", 0);
    setting_row(rows[3], "LOUD (1)", cfg.env_ceil, -40.0f, 0.0f, 0.3f, " dB", 0);
    source_switch(st, r, v.sources, cfg, v.colour);
  }
  {
    const VoiceCard v{"PITCH FOLLOWER", kPitchColour, src::pitch, false, kPitchSources};
    const StoredRect r = card(1, ya);
    const auto rows = voice_card(st, r, v, cfg);
    static const std::vector<std::string> notes = note_picker_names();
    // The picker's entry 0 stands for note 24, so a picked index gets 24 added: entry 36 stores
    // note 60. The HIGH NOTE picker below uses the same offset, and note_entry has to stay its
    // inverse.
    if (const auto pick = picker_row(rows[0], "LOW NOTE (0)", notes, note_entry(cfg.pitch_lo)); pick.changed)
      cfg.pitch_lo = static_cast<float>(pick.index + 24);
    if (const auto pick = picker_row(rows[1], "HIGH NOTE (1)", notes, note_entry(cfg.pitch_hi)); pick.changed)
      cfg.pitch_hi = static_cast<float>(pick.index + 24);
    // Runs after both pickers on each frame this card is drawn, not only after a pick, so a pair
    // of limits that came in from a loaded setup goes through it as well.
    keep_pitch_order(cfg);
    setting_row(rows[2], "GLIDE", cfg.pitch_smooth, 0.0f, 1000.0f, 2.0f, " ms", 0);
    hint_row(rows[3], "holds the last note between words");
    source_switch(st, r, v.sources, cfg, v.colour);
  }
  {
    const VoiceCard v{"ONSET (WORD START)", kOnsetColour, src::onset, false, kOnsetSources};
    const StoredRect r = card(2, ya);
    const auto rows = voice_card(st, r, v, cfg);
    setting_row(rows[0], "SENSITIVITY", cfg.onset_sens, -70.0f, -6.0f, 0.3f, " dB", 0);
    setting_row(rows[1], "RISE", cfg.onset_attack, 0.5f, 100.0f, 0.3f, " ms", 1);
    setting_row(rows[2], "FADE", cfg.onset_decay, 10.0f, 3000.0f, 3.0f, " ms", 0);
    hint_row(rows[3], "lower sensitivity = quieter words fire it");
    source_switch(st, r, v.sources, cfg, v.colour);
  }
  {
    const VoiceCard v{"BEAT FOLLOWER", kBeatColour, src::beat, false, kBeatSources};
    const StoredRect r = card(0, yb);
    const auto rows = voice_card(st, r, v, cfg);
    setting_row(rows[0], "ATTACK", cfg.beat_attack, 0.1f, 200.0f, 0.5f, " ms", 1);
    setting_row(rows[1], "RELEASE", cfg.beat_release, 5.0f, 2000.0f, 2.0f, " ms", 0);
    setting_row(rows[2], "QUIET (0)", cfg.beat_floor, -80.0f, -10.0f, 0.3f, " dB", 0);
    // Both pointers are tested before the flag is read. When either is null the card asks for the
    // sidechain signal, as it does when none is present.
    const bool listening =
        st.shared && st.shared->analysis && st.shared->analysis->sidechain_present.load(std::memory_order_relaxed) != 0;
    if (listening) {
      hint_row(rows[3], "listening to the sidechain (beat) input");
    } else {
      hint_row(rows[3], "needs the beat on the sidechain input", Slot::highlight);
    }
    source_switch(st, r, v.sources, cfg, v.colour);
  }
  {
    const VoiceCard v{"RANDOM", kRandomColour, src::random, true, kRandomSources};
    const StoredRect r = card(1, yb);
    const auto rows = voice_card(st, r, v, cfg);
    const float half = (r.width() - 26.0f) * 0.5f;
    if (mini_button({rows[0].min_x, rows[0].min_y, rows[0].min_x + half, rows[0].max_y}, "SYNC", cfg.rand_sync,
                    v.colour)
            .clicked)
      cfg.rand_sync = true;
    if (mini_button({rows[0].min_x + half + 6.0f, rows[0].min_y, rows[0].min_x + 2.0f * half + 6.0f, rows[0].max_y},
                    "FREE (Hz)", !cfg.rand_sync, v.colour)
            .clicked)
      cfg.rand_sync = false;
    if (cfg.rand_sync) {
      const std::size_t div = std::min<std::size_t>(cfg.rand_div, modulation::kModDivisionCount - 1);
      if (const auto pick = picker_row(rows[1], "EVERY", divisions(), div); pick.changed)
        cfg.rand_div = static_cast<std::uint8_t>(pick.index);
    } else {
      setting_row(rows[1], "RATE", cfg.rand_hz, 0.01f, 40.0f, 0.02f, " Hz", 2);
    }
    // Stored as a fraction and edited in percent, so 0.35 shows as 35. As with START on the LFO
    // cards, the converted copy goes back only after an edit, and the clamp keeps the stored
    // fraction within 0..1.
    float smooth = cfg.rand_smooth * 100.0f;
    if (setting_row(rows[2], "SMOOTH", smooth, 0.0f, 100.0f, 0.5f, " %", 0))
      cfg.rand_smooth = std::clamp(smooth / 100.0f, 0.0f, 1.0f);
    hint_row(rows[3], "0% = jumps \u00b7 100% = drifts");
    source_switch(st, r, v.sources, cfg, v.colour);
  }
  {
    const VoiceCard v{"MIDI", kMidiColour, src::mod_wheel, false, kMidiSources};
    const StoredRect r = card(2, yb);
    const auto rows = voice_card(st, r, v, cfg);
    const Painter p = window_painter();
    label_at(p, "VELOCITY", rows[0].min_x, (rows[0].min_y + rows[0].max_y) * 0.5f);
    row_meter(p, meter_in_row(rows[0]), colour_of_source(src::velocity), published_source_value(st, src::velocity));
    label_at(p, "MOD WHEEL", rows[1].min_x, (rows[1].min_y + rows[1].max_y) * 0.5f);
    row_meter(p, meter_in_row(rows[1]), colour_of_source(src::mod_wheel), published_source_value(st, src::mod_wheel));
    label_at(p, "AFTERTOUCH / BEND", rows[2].min_x, (rows[2].min_y + rows[2].max_y) * 0.5f);
    // One meter area is shared by two sources with a gap of 6: at 140 points each half gets 67.
    // Aftertouch fills from the left edge, while pitch bend can be negative and so uses the bar
    // that fills from its middle.
    const StoredRect m = meter_in_row(rows[2]);
    const float halfw = (m.width() - 6.0f) * 0.5f;
    row_meter(p, {m.min_x, m.min_y, m.min_x + halfw, m.max_y}, kMidiColour,
              published_source_value(st, src::aftertouch));
    activity_bar(p, {m.max_x - halfw, m.min_y, m.max_x, m.max_y}, true, kMidiColour,
                 published_source_value(st, src::pitch_bend));
    hint_row(rows[3], "MIDI CC 1-8 and the step sequencers: PAGE 2");
    source_switch(st, r, v.sources, cfg, v.colour);
  }
}

void cc_card(EditorState& st, const StoredRect& c, ModConfig& cfg) {
  const float k = c.max_x - 230.0f;
  const StoredRect r{k, c.min_y + 240.0f, c.max_x, c.min_y + 530.0f};
  source_card(r, "MIDI CC 1-8", kMidiColour, false, published_source_value(st, 19), routes_from(cfg, kCcSources));
  static const std::vector<std::string> ccs = cc_picker_names();
  const Painter p = window_painter();
  for (std::size_t i = 0; i < kCcSources.size(); ++i) {
    const std::uint8_t s = kCcSources[i];
    const float y = c.min_y + 282.0f + 29.0f * static_cast<float>(i);
    label_at(p, modulation::mod_source_table[s].short_name, k + 10.0f, y + 11.0f);
    // The first slot's controller number lives in cfg.cc and the other seven in cfg.ccs, so slot 3
    // edits ccs[2]. Binding a reference lets the rest of the loop treat them alike.
    std::uint8_t& number = i == 0 ? cfg.cc : cfg.ccs[i - 1];
    const std::size_t at = std::min<std::size_t>(number, 127);
    if (const auto pick =
            value_picker({k + 48.0f, y, k + 158.0f, y + 22.0f}, ccs[at], ccs, at, slot_colour(Slot::text));
        pick.changed)
      number = static_cast<std::uint8_t>(pick.index);
    row_meter(p, {k + 166.0f, y + 8.0f, r.max_x - 10.0f, y + 14.0f}, colour_of_source(s),
              published_source_value(st, s));
  }
  source_switch(st, r, kCcSources, cfg, kMidiColour);
}

// Draws four neighbouring LFO cards starting at slot first, with three gaps of 10 between them. A
// content width of 830 gives cards 200 wide. The route count is taken here for each card and
// handed to lfo_card for its usage text.
void lfo_row(EditorState& st, const StoredRect& c, ModConfig& cfg, std::size_t first, float y) {
  const float w = (c.width() - 30.0f) / 4.0f;
  for (std::size_t i = 0; i < 4; ++i) {
    const float x = c.min_x + static_cast<float>(i) * (w + 10.0f);
    const std::array<std::uint8_t, 1> own = {modulation::lfo_source(first + i)};
    lfo_card(st, {x, y, x + w, y + 230.0f}, first + i, cfg, routes_from(cfg, own));
  }
}

void footnote(const StoredRect& c, float y) {
  // On a panel too short for it the note is left out instead of being painted below the content
  // area.
  if (y >= c.max_y) return;
  paint_text_str(window_painter(), kLeftCentre, kMidiFootnote, FontId{10.5f}, slot_colour(Slot::text_dim),
                 vec(c.min_x, y));
}

void sources_tab(EditorState& st, const StoredRect& c, ModConfig& cfg) {
  // Page 0 holds LFO slots 0 to 3 and the voice cards, page 1 slots 4 to 7 with sequencers 0 to 3
  // and the CC card, page 2 slots 8 to 15, and page 3 sequencers 4 to 7. A stored page above 3 is
  // treated as page 3, here and in the page picker alike.
  switch (std::min<std::uint8_t>(st.control_menu.mod_source_page, 3)) {
    case 0:
      lfo_row(st, c, cfg, 0, c.min_y);
      voice_cards(st, c, cfg);
      footnote(c, c.min_y + 570.0f);
      break;
    case 1: {
      lfo_row(st, c, cfg, 4, c.min_y);
      // The CC card takes 230 points on the right. Two gaps of 10, one between the sequencer
      // columns and one before the CC card, bring the amount set aside to 250. If the CC card's
      // width changes, this number has to change with it.
      const float w = (c.width() - 250.0f) / 2.0f;
      for (std::size_t i = 0; i < 4; ++i) {
        const float x = c.min_x + static_cast<float>(i % 2) * (w + 10.0f);
        const float y = c.min_y + (i < 2 ? 240.0f : 390.0f);
        seq_card(st, {x, y, x + w, y + 140.0f}, i, cfg);
      }
      cc_card(st, c, cfg);
      footnote(c, c.min_y + 546.0f);
      break;
    }
    case 2:
      lfo_row(st, c, cfg, 8, c.min_y);
      lfo_row(st, c, cfg, 12, c.min_y + 240.0f);
      break;
    default: {
      const float w = (c.width() - 10.0f) / 2.0f;
      for (std::size_t i = 0; i < 4; ++i) {
        const float x = c.min_x + static_cast<float>(i % 2) * (w + 10.0f);
        const float y = c.min_y + (i < 2 ? 0.0f : 170.0f);
        seq_card(st, {x, y, x + w, y + 160.0f}, 4 + i, cfg);
      }
      break;
    }
  }
}

}  // namespace

// ---- the panel --------------------------------------------------------------------------------

void modulation_panel(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  // Written as a negated test so that a NaN size also leaves early; comparing with <= 0 would let
  // NaN through.
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const float X = r.min_x, Y = r.min_y, R = r.max_x, B = r.max_y;
  const Painter p = window_painter();
  panel_frame(p, r, slot_colour(Slot::panels), 14);
  paint_text_glow(p, kLeftCentre, "MODULATION", FontId{20.0f}, slot_colour(Slot::text), vec(X + 18.0f, Y + 24.0f));
  paint_text_str(p, kLeftCentre,
                 "Right-click any knob > Modulate with. The knob keeps your setting; the source moves it from there.",
                 FontId{11.0f}, slot_colour(Slot::text_dim), vec(X + 168.0f, Y + 25.0f));
  if (themed_button(ImGui::GetID("mod_close"), {R - 100.0f, Y + 10.0f, R - 14.0f, Y + 38.0f}, "CLOSE", true,
                    slot_colour(Slot::accent2))
          .clicked)
    close_page(st, Page::modulation);

  // Taken before the tabs so that all of them work on the same ModConfig. It must reach
  // hand_off_setup at the end of the function, so an early return between the two would skip the
  // hand-off and the edits with it.
  WorkingSetup work = read_working_setup(st);
  ControlMenuState& m = st.control_menu;
  const std::size_t routes = work.cfg.routes.size();
  struct Tab {
    std::string caption;
    float x, w;
  };
  const std::array<Tab, 4> tabs = {{{"SOURCES", 18.0f, 120.0f},
                                    {fmt::format("ROUTINGS ({})", routes), 144.0f, 150.0f},
                                    {"PRESETS", 300.0f, 120.0f},
                                    {"GRAPH EDITOR", 426.0f, 150.0f}}};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const StoredRect t{X + tabs[i].x, Y + 48.0f, X + tabs[i].x + tabs[i].w, Y + 74.0f};
    // The four tab buttons share the label "mod_tab" for their id, so the pushed index is what
    // tells them apart.
    ImGui::PushID(static_cast<int>(i));
    // The highlight uses the tab chosen before this click, while the switch below reads m.mod_tab
    // afterwards. A click therefore changes the content at once and the highlight one frame later.
    const bool selected = m.mod_tab == i;
    if (themed_button(ImGui::GetID("mod_tab"), t, tabs[i].caption, selected, slot_colour(Slot::accent1)).clicked)
      m.mod_tab = static_cast<std::uint8_t>(i);
    ImGui::PopID();
  }
  if (m.mod_tab == 0) {
    std::vector<std::string> pages(kSourcePages.begin(), kSourcePages.end());
    const std::size_t at = std::min<std::size_t>(m.mod_source_page, 3);
    if (const auto pick = value_picker({R - 236.0f, Y + 48.0f, R - 18.0f, Y + 74.0f}, pages[at], pages, at,
                                       slot_colour(Slot::accent1));
        pick.changed)
      m.mod_source_page = static_cast<std::uint8_t>(pick.index);
  }

  const StoredRect content{X + 18.0f, Y + 84.0f, R - 18.0f, B - 16.0f};
  switch (m.mod_tab) {
    case 0:
      sources_tab(st, content, work.cfg);
      // Only this tab asks for steady repainting, because its meters, wave dots and playheads move
      // without any input from the user.
      keep_panel_repainting(st);
      break;
    case 1:
      routings_tab(st, content, work.cfg);
      break;
    case 2:
      presets_tab(st, c.setter, content, work.cfg);
      break;
    default:
      lfo_waves_page(st, content, work.cfg);
      break;
  }
  // The order matters: the edits of this frame are handed off first, and only then is a queued
  // graph target consumed, so a jump to the editor can't come between drawing a tab and handing
  // off what was changed in it.
  hand_off_setup(st, work);
  consume_graph_target(st);
}

// ---- ROUTINGS ---------------------------------------------------------------------------------

void routings_tab(EditorState& st, const StoredRect& c, ModConfig& cfg) {
  const Painter p = window_painter();
  const float L = c.min_x, T = c.min_y, R = c.max_x;
  if (cfg.routes.empty()) {
    paint_text_str(p, kCentreCentre, "Nothing is modulated yet.", FontId{15.0f}, slot_colour(Slot::text),
                   vec((L + R) * 0.5f, T + 60.0f));
    paint_text_str(p, kCentreCentre, "Right-click any knob, pick Modulate with, and choose a source.", FontId{12.0f},
                   slot_colour(Slot::text_dim), vec((L + R) * 0.5f, T + 88.0f));
    return;
  }
  if (rect_button({R - 150.0f, T - 36.0f, R, T - 10.0f}, "REMOVE ALL", true, slot_colour(Slot::highlight)).clicked) {
    // Returns straight after clearing, so nothing below runs on an empty list. The empty-list
    // message appears from the next frame.
    cfg.routes.clear();
    st.control_menu.last_mod_source.clear();
    return;
  }
  label_at(p, "SOURCE", L + 30.0f, T + 8.0f, 10.0f);
  label_at(p, "MOVES", L + 210.0f, T + 8.0f, 10.0f);
  label_at(p, "DEPTH", L + 520.0f, T + 8.0f, 10.0f);

  // One label per route, at the same index. The pairing holds through the drawing loop because
  // routes are removed only after it.
  std::vector<std::string> labels;
  labels.reserve(cfg.routes.size());
  for (const auto& route : cfg.routes) labels.push_back(route_target_label(st, route.target));

  const StoredRect area{L, T + 20.0f, R, c.max_y};
  // This return has to stay before BeginChild, because the EndChild below runs whatever BeginChild
  // returns and the two must match.
  if (!(area.width() > 0.0f && area.height() > 0.0f)) return;
  // Clicks on X and CURVE are only noted inside the loop. Erasing a route there would shift the
  // ones after it, leave the route reference dangling and put the labels out of step.
  std::optional<std::size_t> remove;
  std::optional<GraphTarget> curve;
  ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
  if (ImGui::BeginChild("mod_routings", vec(area.width(), area.height()), false, ImGuiWindowFlags_NoBackground)) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // The rows are painted at computed positions, so this empty item is what gives the child its
    // content height for scrolling. At 34 points a row, ten routes reserve 340.
    ImGui::Dummy(vec(std::max(area.width() - 10.0f, 1.0f), 34.0f * static_cast<float>(cfg.routes.size())));
    const Painter rp = window_painter();
    ImDrawList& dl = *rp.list;
    const float l = origin.x;
    const float rr = l + area.width() - 14.0f;
    for (std::size_t i = 0; i < cfg.routes.size(); ++i) {
      modulation::ModRoute& route = cfg.routes[i];
      const float y = origin.y + 34.0f * static_cast<float>(i);
      const float cy = y + 15.0f;
      const Colour colour = colour_of_source(std::min<std::uint8_t>(route.src, 52));
      dl.AddRectFilled(vec(l, y), vec(rr, y + 30.0f), toolkit_colour(Slot::screens), 6.0f);
      dl.AddCircleFilled(vec(l + 16.0f, cy), 5.0f, imgui_colour(colour));
      paint_text_str(rp, kLeftCentre, long_source_name(route.src), FontId{12.5f}, colour, vec(l + 30.0f, cy));
      paint_text_str(rp, kLeftCentre, "->", FontId{12.0f}, slot_colour(Slot::text_dim), vec(l + 180.0f, cy));
      paint_text_shrunk_str(rp, kLeftCentre, labels[i], FontId{12.5f}, slot_colour(Slot::text), vec(l + 210.0f, cy),
                            290.0f);

      const float x0 = l + 520.0f;
      const float x1 = x0 + depth_bar_width(area.width());
      const StoredRect bar{x0, cy - 7.0f, x1, cy + 7.0f};
      const ButtonResponse b = button_behaviour(area_id("rdepth", i), bar);
      const ImGuiIO& io = ImGui::GetIO();
      // Dear ImGui reports a position far outside the screen when there is no mouse. Without this
      // test such a position would be turned into a depth.
      if ((b.clicked || b.held) && ImGui::IsMousePosValid(&io.MousePos)) {
        if (io.KeyShift && b.held) {
          // In the frame of the press, MouseDelta still holds movement made before the button went
          // down. Skipping that frame keeps a fine drag from starting with a jump.
          if (!ImGui::IsMouseClicked(ImGuiMouseButton_Left))
            route.depth = depth_nudged(route.depth, io.MouseDelta.x, x0, x1);
        } else {
          route.depth = depth_at(io.MousePos.x, x0, x1);
        }
      }
      // The second press of a double-click is remembered and takes effect when it is released,
      // after the click above has set the depth under the pointer.
      ImGuiStorage& mem = *ImGui::GetStateStorage();
      // The flag's key is derived from the bar's own id, so each row remembers its own
      // double-click. The state storage belongs to the child window and lasts between frames,
      // which is needed because press and release fall in different frames.
      const ImGuiID twice = ImHashStr("twice", 0, b.id);
      if (b.hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) mem.SetBool(twice, true);
      if (b.clicked && mem.GetBool(twice, false)) route.depth = kDoubleClickDepth;
      // Drops the flag once the bar is no longer held. Left set, it would turn the next single
      // click into a double-click. It has to follow the line above, which still reads the flag in
      // the frame of the release.
      if (!b.held) mem.SetBool(twice, false);
      // Drawn after the input is handled, so the bar and the number beside it already show the
      // depth set in this frame.
      activity_bar(rp, bar, true, colour, route.depth);
      const float midx = (x0 + x1) * 0.5f;
      dl.AddLine(vec(midx, bar.min_y - 2.0f), vec(midx, bar.max_y + 2.0f), toolkit_colour(Slot::text_dim), 1.0f);
      if (b.hovered)
        st.help_line =
            "Depth: click or drag across the bar (center = 0) \u00b7 shift-drag = fine \u00b7 double-click = +25%";
      paint_text(rp, kLeftCentre, depth_text(route.depth), FontId{11.5f}, slot_colour(Slot::text), vec(x1 + 10.0f, cy));

      if (mini_button({rr - 30.0f, cy - 11.0f, rr - 6.0f, cy + 11.0f}, "X", false, slot_colour(Slot::highlight))
              .clicked)
        remove = i;
      const ButtonResponse cb =
          mini_button({rr - 92.0f, cy - 11.0f, rr - 36.0f, cy + 11.0f}, "CURVE", !route.curve.empty(), colour);
      if (cb.clicked) curve = GraphTarget::curve(route.target, route.src);
      if (cb.hovered)
        st.help_line =
            "CURVE: shape how this source moves the knob (e.g. only when you sing loud, or the other way round)";
    }
  }
  ImGui::EndChild();
  if (remove && *remove < cfg.routes.size())
    cfg.routes.erase(cfg.routes.begin() + static_cast<std::ptrdiff_t>(*remove));
  if (curve) queue_graph_target(st, std::move(*curve));
}

// ---- PRESETS ----------------------------------------------------------------------------------

namespace {

void text_field(const char* id, const StoredRect& r, const char* hint, std::string& text, float size) {
  ImGui::SetCursorScreenPos(vec(r.min_x, r.min_y));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
  // Half of the spare height goes above the text and half below: a field 24 high with size 11.5
  // gets 6.25 on each side, and never less than 2. The size is used only for this padding and does
  // not choose a font.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, vec(8.0f, std::max(2.0f, (r.height() - size) * 0.5f)));
  ImGui::SetNextItemWidth(r.width());
  ImGui::InputTextWithHint(id, hint, &text);
  ImGui::PopStyleVar(2);
}

// Row clicks gathered while the lists are drawn and carried out afterwards. load and favorite hold
// copies, not pointers, so they stay valid when the user's list is changed before they are used.
struct Requests {
  std::optional<ModPreset> load;
  std::optional<std::string> favorite;
  std::optional<std::size_t> remove;
};

}  // namespace

void presets_tab(EditorState& st, ctclap::ParamSetter& setter, const StoredRect& c, ModConfig& cfg) {
  ModPanelState& ps = page_state<ModPanelState>(st);
  const auto& library = mod_preset_library();
  const std::filesystem::path presets_path = mod_presets_path();
  const std::filesystem::path favorites_path = mod_favorites_path();
  // Both lists are local copies of what was read through the caches in ps. After changing one,
  // write it to its file and clear the cache's valid flag, or the next frame may go on showing the
  // old list.
  std::vector<ModPreset> user = read_mod_presets(ps.user_presets, presets_path);
  std::vector<std::string> favorites = read_mod_favorites(ps.favorites, favorites_path);

  const Painter p = window_painter();
  const float L = c.min_x, T = c.min_y, R = c.max_x, Bc = c.max_y;
  // The factory side takes 64 percent of the width that is left after a gap of 14. A width of 1014
  // gives 640 for the library and 360 for the user's presets.
  const float S = L + (c.width() - 14.0f) * 0.64f;
  const float X2 = S + 14.0f;
  Requests req;

  label_at(p, "FACTORY \u00b7 LOAD replaces your current modulation (sources and routings)", L + 2.0f, T + 8.0f);
  text_field("##modsearch", {L, T + 20.0f, S - 14.0f, T + 44.0f},
             "Search all presets\u2026 (reverb, gate, trap, LFO 9, wheel\u2026)", ps.search, 11.5f);
  const std::string query = preset_query(ps.search);
  const std::size_t cat = std::min<std::size_t>(ps.category, kPresetCategories.size() - 1);

  // Categories.
  {
    const StoredRect col{L, T + 50.0f, L + 150.0f, Bc};
    ImGui::SetCursorScreenPos(vec(col.min_x, col.min_y));
    if (ImGui::BeginChild("modcats", vec(col.width(), std::max(col.height(), 1.0f)), false,
                          ImGuiWindowFlags_NoBackground)) {
      const ImVec2 o = ImGui::GetCursorScreenPos();
      // The height is fixed at 15 rows of 27 points, 405 in all, and does not follow
      // kPresetCategories, so change the two together.
      ImGui::Dummy(vec(col.width() - 16.0f, 15.0f * 27.0f));
      for (std::size_t k = 0; k < kPresetCategories.size(); ++k) {
        const float y = o.y + 27.0f * static_cast<float>(k);
        const std::string caption =
            fmt::format("{}  ({})", kPresetCategories[k], category_count(library, k, favorites));
        if (small_button({o.x, y, o.x + 150.0f - 16.0f, y + 23.0f}, caption, k == cat, slot_colour(Slot::accent1))
                .clicked)
          ps.category = static_cast<std::uint8_t>(k);
      }
    }
    ImGui::EndChild();
  }

  // The library list.
  std::vector<const ModPreset*> visible;
  // Keeps pointers into the library instead of copies. They are used only within this call, and
  // the library itself is not changed here.
  for (const ModPreset& preset : library)
    if (mod_preset_filter(preset, query, cat, favorites)) visible.push_back(&preset);
  if (visible.empty())
    paint_text_str(
        p, kLeftTop,
        cat == 1 && query.empty() ? "No favorites yet: click the star on any preset." : "Nothing matches that search.",
        FontId{11.0f}, slot_colour(Slot::text_dim), vec(L + 156.0f, T + 64.0f));
  {
    const StoredRect area{L + 150.0f, T + 50.0f, S, Bc};
    // The category and the query are part of the child's id, so each combination is a child window
    // with its own scroll position. A new search therefore starts at the top instead of somewhere
    // in the middle of a shorter list.
    const std::string id = fmt::format("modpre_{}_{}", cat, query);
    ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
    if (area.width() > 0.0f && ImGui::BeginChild(id.c_str(), vec(area.width(), std::max(area.height(), 1.0f)), false,
                                                 ImGuiWindowFlags_NoBackground)) {
      const ImVec2 o = ImGui::GetCursorScreenPos();
      ImGui::Dummy(vec(std::max(area.width() - 14.0f, 1.0f), 52.0f * static_cast<float>(visible.size())));
      const Painter lp = window_painter();
      const float left = o.x, right = o.x + area.width() - 14.0f;
      // Only the rows in view are drawn.
      const float view_top = ImGui::GetScrollY();
      // One row above the first visible one is included. Scrolled to 520, the list starts at 520 /
      // 52 - 1 = row 9. The lower limit is applied while the number is still a float, because a
      // negative one can't be cast to size_t.
      const std::size_t first = static_cast<std::size_t>(std::max(view_top / 52.0f - 1.0f, 0.0f));
      // Adds three rows to the number that fits, covering the extra row above and those partly
      // visible at the edges. An area 400 high fits 7 whole rows, so a list starting at row 9 is
      // drawn up to but not including row 19, or to its end.
      const std::size_t last = std::min(visible.size(), first + static_cast<std::size_t>(area.height() / 52.0f) + 3);
      for (std::size_t i = first; i < last; ++i) {
        const ModPreset& preset = *visible[i];
        const float y = o.y + 52.0f * static_cast<float>(i);
        lp.list->AddRectFilled(vec(left, y), vec(right, y + 48.0f), toolkit_colour(Slot::screens), 7.0f);
        paint_text_str(lp, kLeftCentre, preset.name, FontId{13.0f}, slot_colour(Slot::accent1),
                       vec(left + 10.0f, y + 14.0f));
        paint_text_shrunk_str(lp, kLeftCentre, preset.desc, FontId{10.0f}, slot_colour(Slot::text_dim),
                              vec(left + 10.0f, y + 33.0f), right - left - 114.0f);
        const StoredRect star{right - 100.0f, y + 12.0f, right - 76.0f, y + 36.0f};
        const ButtonResponse sb = register_help(star, "Favorite", button_behaviour(area_id("modstar", i), star));
        const bool fav = is_favorite(favorites, preset.name);
        paint_text_str(lp, kCentreCentre, fav ? "\u2605" : "\u2606", FontId{17.0f},
                       slot_colour(fav          ? Slot::highlight
                                   : sb.hovered ? Slot::text
                                                : Slot::text_dim),
                       vec((star.min_x + star.max_x) * 0.5f, (star.min_y + star.max_y) * 0.5f));
        if (sb.hovered)
          st.help_line = fav ? fmt::format("\"{}\" is a favorite: click to take it off", preset.name)
                             : fmt::format("Star \"{}\" to keep it in FAVORITES", preset.name);
        // Only the name is noted; the favorites are changed after the child has ended, so the
        // stars drawn later in this frame still use the same list.
        if (sb.clicked) req.favorite = preset.name;
        ImGui::PushID(static_cast<int>(i));
        if (small_button({right - 70.0f, y + 12.0f, right - 10.0f, y + 36.0f}, "LOAD", false,
                         slot_colour(Slot::accent1))
                .clicked)
          req.load = preset;
        ImGui::PopID();
      }
    }
    ImGui::EndChild();
  }
  if (req.favorite) {
    toggle_favorite(favorites, *req.favorite);
    // A rewrite within the file system's time resolution could keep time and size.
    ps.favorites.valid = false;
    if (auto w = write_mod_favorites(favorites_path, favorites); !w)
      post_notice(st, fmt::format("Couldn't write the file ({}).", w.error()));
  }

  // The user's presets.
  label_at(p, "YOUR MODULATION PRESETS", X2 + 2.0f, T + 8.0f);
  text_field("##modname", {X2, T + 20.0f, R - 100.0f, T + 46.0f}, "name for the current modulation", ps.mod_preset_name,
             12.0f);
  // Used twice: for the look of the button and again in the click test, so a click on the dimmed
  // button saves nothing.
  const bool can_save = can_save_preset(ps.mod_preset_name, cfg);
  if (small_button({R - 92.0f, T + 20.0f, R, T + 46.0f}, "SAVE", can_save, slot_colour(Slot::accent2)).clicked &&
      can_save) {
    // Cleared before the save and whatever its outcome, so the next frame reads the file again and
    // does not rely on the cached list.
    ps.user_presets.valid = false;
    const SaveOutcome out = save_mod_preset(presets_path, user, ps.mod_preset_name, cfg);
    post_notice(st, out.notice);
    // The typed name is cleared only after a successful save, so after a failure the user can try
    // again without typing it anew.
    if (out.saved) ps.mod_preset_name.clear();
  }
  if (user.empty()) {
    paint_text_str(p, kLeftCentre, "None yet: set up your modulation, name it, SAVE.", FontId{11.0f},
                   slot_colour(Slot::text_dim), vec(X2 + 4.0f, T + 70.0f));
  } else {
    const StoredRect area{X2, T + 56.0f, R, Bc - 40.0f};
    ImGui::SetCursorScreenPos(vec(area.min_x, area.min_y));
    if (area.width() > 0.0f && area.height() > 0.0f &&
        ImGui::BeginChild("moduser", vec(area.width(), area.height()), false, ImGuiWindowFlags_NoBackground)) {
      const ImVec2 o = ImGui::GetCursorScreenPos();
      ImGui::Dummy(vec(std::max(area.width() - 14.0f, 1.0f), 34.0f * static_cast<float>(user.size())));
      const Painter up = window_painter();
      const float left = o.x, right = o.x + area.width() - 14.0f;
      for (std::size_t i = 0; i < user.size(); ++i) {
        const float y = o.y + 34.0f * static_cast<float>(i);
        up.list->AddRectFilled(vec(left, y), vec(right, y + 30.0f), toolkit_colour(Slot::screens), 6.0f);
        paint_text_shrunk(up, kLeftCentre, fmt::format("{}  \u00b7  {}", user[i].name, user[i].desc), FontId{12.0f},
                          slot_colour(Slot::text), vec(left + 10.0f, y + 15.0f), right - left - 120.0f);
        ImGui::PushID(static_cast<int>(i));
        if (small_button({right - 100.0f, y + 4.0f, right - 40.0f, y + 26.0f}, "LOAD", false,
                         slot_colour(Slot::accent1))
                .clicked)
          req.load = user[i];
        if (small_button({right - 34.0f, y + 4.0f, right - 6.0f, y + 26.0f}, "X", false, slot_colour(Slot::highlight))
                .clicked)
          req.remove = i;
        ImGui::PopID();
      }
    }
    ImGui::EndChild();
  }
  if (req.remove && *req.remove < user.size()) {
    // The index comes from rows drawn after any SAVE of this frame, so it still fits the list as
    // it stands. The shortened list is then written out whole, and a failed write is reported to
    // the user.
    user.erase(user.begin() + static_cast<std::ptrdiff_t>(*req.remove));
    ps.user_presets.valid = false;
    if (auto w = write_mod_presets(presets_path, user); !w)
      post_notice(st, fmt::format("Couldn't write the file ({}).", w.error()));
  }
  // The button exists only while there is a setup to go back to. The undo works directly on cfg,
  // so the result is handed off at the end of this frame like any other edit.
  if (st.mod_undo_load) {
    const StoredRect b{X2, Bc - 30.0f, X2 + 180.0f, Bc - 2.0f};
    if (small_button(b, "UNDO LOAD", false, slot_colour(Slot::highlight)).clicked) undo_mod_load(st, cfg);
    label_at(p, "back to the modulation you had before", X2 + 190.0f, (b.min_y + b.max_y) * 0.5f);
  }
  // Done last because it replaces cfg, so everything drawn above, SAVE included, has worked on the
  // setup the user was looking at. The returned text is posted as the notice.
  if (req.load) post_notice(st, load_mod_preset(st, setter, cfg, *req.load));
}

}  // namespace kavo::editor
