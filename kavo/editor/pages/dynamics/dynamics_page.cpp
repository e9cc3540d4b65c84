/*
 * Draws the dynamics section afresh on each call and turns clicks into parameter edits.
 * compressors_page first runs the switch watcher, then draws the chosen tab's content and the tab
 * bar under it. The tabs look parameters up by id and pass them to knobs, selectors and buttons.
 * Meter values come from atomics in the shared record, and the dynamics rules turn them into
 * lengths, colours and texts. Drawn boxes reserve their layout space with take and are painted
 * into with fill, so the order of the ImGui calls is the layout.
 */
#include "kavo/editor/pages/dynamics/dynamics_page.h"

#include <imgui.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/pages/dynamics/dynamics_rules.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/panels/panel_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/picker_layout.h"
#include "kavo/editor/section_power.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {
namespace {

// This order promises nothing between different values, so two meters in one frame may show
// readings from different audio updates.
constexpr auto kRelaxed = std::memory_order_relaxed;

constexpr std::string_view kDeessListenHelp =
    "Listen: hear only the S sounds being removed, so you can tune the frequency";
constexpr std::string_view kSmartHelp =
    "SMART de-esser: eight narrow bands from FREQUENCY up to 14 kHz. Each is cut only when it jumps out above the body "
    "of your voice, and only by as much as it does, so a whistling S is tamed without dulling the rest of the top end. "
    "No added latency.";
constexpr std::string_view kWriteHelp =
    "Put the 'Rider Gain' lane in Write/Touch mode in your DAW, press play: the rides are recorded. Then switch Mode "
    "to Read to play/edit them.";
constexpr std::string_view kSmoothModeHelp =
    "SMOOTH mode: wide, gentle dips that move slowly. Natural and invisible: the everyday choice.";
constexpr std::string_view kCutModeHelp =
    "CUT mode: narrow, deeper dips that move fast and slide onto the exact ringing frequency. For harsh mics, whistles "
    "and room rings.";
constexpr std::string_view kSmoothListenHelp =
    "Listen: hear only what SMOOTH takes out, so you can tell it's only grabbing the rings and harsh spots";
constexpr std::string_view kSmoothViewHelp =
    "SMOOTH: each bar is one region of the voice; it hangs down while that region rings or sticks out and is being "
    "pulled back";

// A tab's position here is its identity: it is the index stored in compressor_tab and the case
// number in compressors_page, so reordering the names means reordering the cases too.
constexpr std::array<std::string_view, 4> kTabs = {"COMPRESSORS", "MULTIBAND", "VOCAL RIDER", "SMOOTH"};

// The meter views repaint at least this often, so their bars move while nothing else does.
constexpr double kViewRepaintSeconds = 0.060;

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

// A rectangle of `w` x `h` points taken from the layout at its cursor.
StoredRect take(float w, float h) {
  // The position has to be read before Dummy, which advances the cursor. Dummy also becomes
  // ImGui's last item, so IsItemHovered straight after take tests this rectangle.
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(vec(w, h));
  return {pos.x, pos.y, pos.x + w, pos.y + h};
}

// The next item on the same line, `w` points after the last.
void gap(float w) { ImGui::SameLine(0.0f, w); }
// The zero-width item still ends the current line, so what follows starts on a new one, `h` points
// plus the item spacing further down.
void space_down(float h) { ImGui::Dummy(vec(0.0f, h)); }

void fill(ImDrawList& dl, float x0, float y0, float x1, float y1, Slot s, float rounding) {
  // The negated test drops empty and inverted rectangles and also those with a NaN corner, so
  // callers may pass a bar of zero length without checking.
  if (!(x1 > x0 && y1 > y0)) return;
  dl.AddRectFilled(vec(x0, y0), vec(x1, y1), toolkit_colour(s), rounding);
}

// A parameter that was not found reads as off, so callers can test the result of a lookup
// directly.
bool is_on(const ctclap::Param* p) { return p != nullptr && p->normalized() >= 0.5; }

void knob_of(const PageCall& c, ParamRef id, std::string_view label, float size, Slot colour) {
  // When the id has no parameter nothing is drawn, and the rest of the row is laid out without
  // that knob.
  if (ctclap::Param* p = param_by_id(c.st, id)) sync_knob(c.setter, c.st, *p, label, size, slot_colour(colour));
}

void type_selector(const PageCall& c, ParamRef id, std::string_view caption, float width) {
  ctclap::Param* p = param_by_id(c.st, id);
  // The kind check is what makes the cast to IntParam valid; a parameter of another kind gets no
  // selector.
  if (p != nullptr && p->kind() == ctclap::ParamKind::Int)
    selector(c.setter, c.st, static_cast<ctclap::IntParam&>(*p), caption, width);
}

void power_of(const PageCall& c, ParamRef id) {
  if (ctclap::Param* p = param_by_id(c.st, id)) section_power_button(c.setter, c.st, *p);
}

// A section's switch and its label side by side.
void power_header(const PageCall& c, ParamRef id, std::string_view label) {
  // The group makes switch and label one item, so a SameLine after the header continues to the
  // right of both.
  ImGui::BeginGroup();
  power_of(c, id);
  ImGui::SameLine();
  ImGui::AlignTextToFramePadding();
  small_label(label);
  ImGui::EndGroup();
}

// One gesture flipping an on / off parameter, without an undo step.
void toggle(const PageCall& c, ctclap::Param& p) { set_param_normalized(c.st, c.setter, p, is_on(&p) ? 0.0f : 1.0f); }

// Cleaning the value at the load keeps NaN and infinity out of the coordinate arithmetic further
// on.
float load(const std::atomic<float>& v) { return finite_or_zero(v.load(kRelaxed)); }

template <std::size_t N>
std::array<float, N> load_all(const analysis::AtomicArray<float, N>& a) {
  std::array<float, N> out{};
  // The elements are loaded one at a time, so the array is not a snapshot of a single moment;
  // neighbouring bands may come from different audio updates.
  for (std::size_t i = 0; i < N; ++i) out[i] = finite_or_zero(a[i].load(kRelaxed));
  return out;
}

void keep_repainting(const PageCall& c) {
  // max keeps a later deadline that something else has already set. At time 10.000 this asks for
  // repainting until 10.060, and the next drawn frame extends it again, so the request lapses soon
  // after the view stops being drawn.
  c.st.anim_until[0] = std::max(c.st.anim_until[0], c.frame.time() + kViewRepaintSeconds);
}

// ---- COMPRESSORS ----

void character_text(const EditorState& st) {
  // A missing parameter counts as 0, which compressor_character reads as the first compressor
  // type.
  const ctclap::Param* a = param_by_id(st, "ckind");
  const ctclap::Param* b = param_by_id(st, "c2kind");
  // The string has to outlive the loops below, because `lines` holds views into it and no copies.
  const std::string text = compressor_character(a ? a->plain() : 0.0, b ? b->plain() : 0.0);
  const FontId font{9.5f};
  std::array<std::string_view, 3> lines{};
  std::size_t n = 0;
  std::string_view rest = text;
  // Splits at the line breaks into at most three views, the number of lines compressor_character
  // produces. On the last line find returns npos, substr then takes the whole rest, and the loop
  // ends.
  while (n < lines.size()) {
    const std::size_t nl = rest.find('\n');
    lines[n++] = rest.substr(0, nl);
    if (nl == std::string_view::npos) break;
    rest.remove_prefix(nl + 1);
  }
  // The box gets the width of the widest line, so the meter placed after it on the same row clears
  // the text whichever types are chosen.
  float w = 0.0f;
  for (std::size_t i = 0; i < n; ++i) w = std::max(w, text_width(lines[i], font));
  const float line = 12.0f;
  const StoredRect r = take(w, line * static_cast<float>(n));
  const Painter p = window_painter();
  for (std::size_t i = 0; i < n; ++i)
    paint_text_str(p, kLeftTop, lines[i], font, slot_colour(Slot::text_dim),
                   vec(r.min_x, r.min_y + line * static_cast<float>(i)));
}

void comp1_row(const PageCall& c, float gr) {
  // Grouping the caption with the selector makes them one item, so the SameLine below puts the
  // knobs to the right of the pair and not just of the selector.
  ImGui::BeginGroup();
  small_label("COMP 1");
  type_selector(c, "ckind", "Type", 54.0f);
  ImGui::EndGroup();
  ImGui::SameLine();
  knob_of(c, "thr", "Threshold", 0.86f, Slot::accent2);
  ImGui::SameLine();
  knob_of(c, "ratio", "Ratio", 0.86f, Slot::accent2);
  ImGui::SameLine();
  knob_of(c, "atk", "Attack", 0.86f, Slot::accent3);
  ImGui::SameLine();
  knob_of(c, "rel", "Release", 0.86f, Slot::accent3);
  ImGui::SameLine();
  knob_of(c, "mkup", "Makeup", 0.86f, Slot::accent1);
  ImGui::SameLine();
  knob_of(c, "knee", "Knee", 0.86f, Slot::accent1);
  // gap continues the row with an exact distance, whereas a plain SameLine uses the item spacing
  // that compressors_tab has set.
  gap(6.0f);
  knob_of(c, "schpf", "SC High-Pass", 0.86f, Slot::accent1);
  gap(6.0f);
  gr_meter("GR 1", gr);
}

void comp2_row(const PageCall& c, float gr) {
  ImGui::BeginGroup();
  // Unlike COMP 1, this part has a switch of its own, and its knobs stay editable while it is off;
  // watch_dynamics_switches then turns it on.
  power_header(c, "c2_on", "COMP 2");
  type_selector(c, "c2kind", "Type", 54.0f);
  ImGui::EndGroup();
  ImGui::SameLine();
  knob_of(c, "thr2", "Threshold", 0.86f, Slot::accent2);
  ImGui::SameLine();
  knob_of(c, "ratio2", "Ratio", 0.86f, Slot::accent2);
  ImGui::SameLine();
  knob_of(c, "atk2", "Attack", 0.86f, Slot::accent3);
  ImGui::SameLine();
  knob_of(c, "rel2", "Release", 0.86f, Slot::accent3);
  ImGui::SameLine();
  knob_of(c, "mkup2", "Makeup", 0.86f, Slot::accent1);
  ImGui::SameLine();
  knob_of(c, "knee2", "Knee", 0.86f, Slot::accent1);
  gap(6.0f);
  character_text(c.st);
  gap(4.0f);
  gr_meter("GR 2", gr);
}

void where_it_cuts(const PageCall& c) {
  const StoredRect r = take(150.0f, 70.0f);
  // Asked right after take, while the reserved box is still ImGui's last item; after another item
  // the answer would be about that one.
  const bool hovered = ImGui::IsItemHovered();
  const analysis::SharedAnalysis* an = c.st.shared ? c.st.shared->analysis.get() : nullptr;
  // These stay zero without an analysis record: the bars shrink to their one-point stubs, the
  // frequency labels come out empty and the hover text is the idle one.
  std::array<float, analysis::kDeesserBands> freqs{};
  std::array<float, analysis::kDeesserBands> cuts{};
  if (an != nullptr) {
    freqs = load_all(an->deesser_hz);
    cuts = load_all(an->deesser_cut);
  }
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  fill(dl, r.min_x, r.min_y, r.max_x, r.max_y, Slot::screens, 6.0f);
  paint_text_str(p, kCentreCentre, "WHERE IT CUTS", FontId{8.5f}, slot_colour(Slot::text_dim),
                 vec((r.min_x + r.max_x) * 0.5f, r.min_y + 9.0f));
  const float x0 = r.min_x + 6.0f, x1 = r.max_x - 6.0f;
  // The bars have 70 - 18 - 14 = 38 points to hang in, between the title and the labels. A cut of
  // 6 dB is half of the 12 dB scale and draws 19 points.
  const float y0 = r.min_y + 18.0f, height = (r.max_y - 14.0f) - y0;
  const float w = (x1 - x0) / static_cast<float>(cuts.size());
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const float left = x0 + static_cast<float>(i) * w;
    // One point is left free on either side of a bar, which makes a two-point gap between
    // neighbours.
    fill(dl, left + 1.0f, y0, left + w - 1.0f, y0 + cut_bar_length(cuts[i], height), cut_bar_colour(cuts[i]), 1.0f);
  }
  const FontId mono{7.5f, Family::monospace};
  paint_text(p, kLeftCentre, khz_label(freqs.front()), mono, slot_colour(Slot::text_dim), vec(x0, r.max_y - 6.0f));
  paint_text(p, kRightCentre, khz_label(freqs.back()), mono, slot_colour(Slot::text_dim), vec(x1, r.max_y - 6.0f));
  if (hovered) c.st.help_line = deesser_view_hover(freqs, cuts);
  keep_repainting(c);
}

void deesser_row(const PageCall& c, float gr) {
  EditorState& st = c.st;
  ctclap::Param* smart = param_by_id(st, "dssmart");
  // Read once, before the buttons are handled. A click on SMART below therefore leaves this
  // frame's row as it began, and the other layout appears on the next frame.
  const bool smart_on = is_on(smart);

  ImGui::BeginGroup();
  power_header(c, "ds_on", "DE-ESSER");
  if (ctclap::Param* listen = param_by_id(st, "dslisten")) {
    const bool on = is_on(listen);
    const ButtonResponse b =
        rect_button(take(84.0f, 24.0f), on ? "LISTENING" : "LISTEN", on, slot_colour(Slot::highlight));
    if (b.hovered) st.help_line = kDeessListenHelp;
    // Listening is flipped without a history step, unlike SMART below.
    if (b.clicked) toggle(c, *listen);
  }
  if (smart != nullptr) {
    const StoredRect r = take(84.0f, 22.0f);
    const ButtonResponse b =
        rect_button(r, smart_on ? "SMART: ON" : "SMART: OFF", smart_on, slot_colour(Slot::accent2));
    // The hook gets the button's response and its rectangle, and is called in each frame the
    // button is drawn, before the click is acted on.
    frame_entries(st).midi_learn_hook(st, *smart, b, r);
    if (b.hovered) st.help_line = kSmartHelp;
    if (b.clicked) {
      // The history step comes first, while the parameter still has its old value; toggle itself
      // adds none.
      frame_entries(st).record_history_step(st);
      toggle(c, *smart);
    }
  }
  ImGui::EndGroup();
  ImGui::SameLine();
  knob_of(c, "deess", "Amount", 0.86f, Slot::accent2);
  ImGui::SameLine();
  // With SMART on, this frequency is the lower end of the range the bands cover, hence the other
  // caption; the parameter is the same.
  knob_of(c, "dsfreq", smart_on ? "From" : "Frequency", 0.86f, Slot::accent2);
  ImGui::SameLine();
  // The view takes the place of the two Band B knobs, so with SMART on those parameters keep their
  // values but cannot be edited from this row.
  if (smart_on) {
    where_it_cuts(c);
  } else {
    knob_of(c, "deess2", "Band B", 0.86f, Slot::highlight);
    ImGui::SameLine();
    knob_of(c, "dsfreq2", "Band B Freq", 0.86f, Slot::highlight);
  }
  ImGui::SameLine();
  knob_of(c, "dsmix", "DS Mix", 0.86f, Slot::accent3);
  gap(6.0f);
  gr_meter("S CUT", gr);
}

void compressors_tab(const PageCall& c) {
  // Without the shared record the three meters show 0 and the knobs are still drawn.
  const core::DisplayValues* d = c.st.shared ? &c.st.shared->published.display : nullptr;
  // This push has to be matched by the PopStyleVar at the end, so an early return between them
  // would leave the tight spacing on for whatever is drawn next.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(3.0f, 2.0f));
  comp1_row(c, d ? load(d->comp1_gr) : 0.0f);
  comp2_row(c, d ? load(d->comp2_gr) : 0.0f);
  deesser_row(c, d ? load(d->deess_gr) : 0.0f);
  ImGui::PopStyleVar();
}

// ---- VOCAL RIDER ----

void rider_display(float gain) {
  // The box fixes the geometry below: the track is 140 - 24 = 116 points wide, 58 on either side
  // of the centre mark.
  const StoredRect r = take(140.0f, 96.0f);
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  const float cx = (r.min_x + r.max_x) * 0.5f;
  fill(dl, r.min_x, r.min_y, r.max_x, r.max_y, Slot::screens, 8.0f);
  paint_text_str(p, kCentreCentre, "RIDER GAIN", FontId{9.5f}, slot_colour(Slot::text_dim), vec(cx, r.min_y + 14.0f));
  paint_text(p, kCentreCentre, rider_gain_text(gain), FontId{18.0f, Family::monospace}, slot_colour(Slot::accent2),
             vec(cx, (r.min_y + r.max_y) * 0.5f + 4.0f));
  const float tx0 = r.min_x + 12.0f, tx1 = r.max_x - 12.0f;
  const float ty0 = r.max_y - 18.0f, ty1 = r.max_y - 12.0f;
  fill(dl, tx0, ty0, tx1, ty1, Slot::meter_track, 3.0f);
  const float mid = (tx0 + tx1) * 0.5f;
  fill(dl, mid - 0.5f, ty0 - 3.0f, mid + 0.5f, ty1 + 3.0f, Slot::text_dim, 0.0f);
  // The fraction runs from -1 to 1, so +6 dB gives 0.5 and puts the dot 29 points right of the
  // centre; beyond 12 dB either way it stops at the end of the track.
  const float x = mid + rider_dot_fraction(gain) * (tx1 - tx0) * 0.5f;
  dl.AddCircleFilled(vec(x, (ty0 + ty1) * 0.5f), 5.0f, toolkit_colour(Slot::accent2));
}

void rider_tab(const PageCall& c) {
  EditorState& st = c.st;
  // This one reading serves both the display and the value written to the DAW below, so the two
  // agree within a frame.
  const float gain = st.shared ? load(st.shared->published.display.rider_db) : 0.0f;
  small_label("VOCAL RIDER \u00b7 keeps the vocal sitting at the same level over the beat");
  ImGui::BeginGroup();
  space_down(6.0f);
  type_selector(c, "rdmode", "Mode", 110.0f);
  ImGui::EndGroup();
  ImGui::SameLine();
  knob_of(c, "rdtgt", "Target", 1.0f, Slot::accent2);
  ImGui::SameLine();
  knob_of(c, "rdrng", "Range", 1.0f, Slot::accent3);
  ImGui::SameLine();
  knob_of(c, "rdspd", "Speed", 1.0f, Slot::accent3);
  ImGui::SameLine();
  rider_display(gain);
  space_down(6.0f);
  // Both pointers are tested before the flag is loaded; if either is missing the tab reports no
  // sidechain.
  const bool sidechain = st.shared && st.shared->analysis && st.shared->analysis->sidechain_present.load(kRelaxed) != 0;
  small_label(sidechain ? kSidechainConnected : kNoSidechain, Slot::text_dim);
  space_down(4.0f);
  // Taken before the click is handled, so the button's caption changes on the frame after the
  // click.
  const bool writing = page_state<DynamicsPageState>(st).rider_writing.on();
  const ButtonResponse b =
      rect_button(take(220.0f, 28.0f), writing ? "WRITING TO AUTOMATION" : "WRITE TO DAW AUTOMATION", writing,
                  slot_colour(Slot::highlight));
  if (b.hovered) st.help_line = kWriteHelp;
  if (b.clicked) toggle_rider_writing(st, c.setter);
  // Called on every pass through the tab, since write_rider_gain checks for itself whether writing
  // is on. Coming after the toggle, it sends the first value in the same frame that starts the
  // writing, and sends nothing in the frame that stops it.
  write_rider_gain(st, c.setter, gain);
}

// ---- SMOOTH ----

void smooth_mode_button(const PageCall& c, ctclap::Param& mode, std::int32_t which, const StoredRect& r) {
  EditorState& st = c.st;
  // Adding 0.5 before the cast rounds to the nearest choice, so a plain value of 0.6 selects 1.
  const bool selected = static_cast<std::int32_t>(mode.plain() + 0.5) == which;
  const ButtonResponse b = rect_button(r, which == 0 ? "SMOOTH" : "CUT", selected, slot_colour(Slot::accent2));
  frame_entries(st).midi_learn_hook(st, mode, b, r);
  if (b.hovered) st.help_line = which == 0 ? kSmoothModeHelp : kCutModeHelp;
  // Clicking the mode that is already selected ends here, so it leaves no history step that
  // changes nothing and does not switch the section on.
  if (!b.clicked || selected) return;
  frame_entries(st).record_history_step(st);
  const auto& ip = static_cast<const ctclap::IntParam&>(mode);
  // set_param_normalized expects a place on the 0 to 1 travel, so the choice is converted with the
  // parameter's own range.
  set_param_normalized(st, c.setter, mode, choice_normalized(which, ip.min(), ip.max()));
  ctclap::Param* on = param_by_id(st, "sm_on");
  // Choosing a mode also switches SMOOTH on. Both edits follow the single history step recorded
  // above.
  if (on != nullptr && !is_on(on)) set_param_normalized(st, c.setter, *on, 1.0f);
}

void smooth_modes(const PageCall& c) {
  EditorState& st = c.st;
  // Three buttons of 24 points with 2 points between them make 76, at offsets 0, 26 and 52. The
  // space is reserved as one item even when a parameter is missing, so the knobs beside it do not
  // move.
  const StoredRect r = take(84.0f, 24.0f * 3.0f + 4.0f);
  ctclap::Param* mode = param_by_id(st, "sm_mode");
  if (mode != nullptr && mode->kind() == ctclap::ParamKind::Int) {
    smooth_mode_button(c, *mode, 0, {r.min_x, r.min_y, r.max_x, r.min_y + 24.0f});
    smooth_mode_button(c, *mode, 1, {r.min_x, r.min_y + 26.0f, r.max_x, r.min_y + 50.0f});
  }
  if (ctclap::Param* listen = param_by_id(st, "sm_lis")) {
    const bool on = is_on(listen);
    const ButtonResponse b = rect_button({r.min_x, r.min_y + 52.0f, r.max_x, r.min_y + 76.0f},
                                         on ? "LISTENING" : "LISTEN", on, slot_colour(Slot::highlight));
    if (b.hovered) st.help_line = kSmoothListenHelp;
    if (b.clicked) toggle(c, *listen);
  }
}

void where_it_smooths(const PageCall& c) {
  const StoredRect r = take(496.0f, 84.0f);
  // As in where_it_cuts, this must directly follow take to refer to the box.
  const bool hovered = ImGui::IsItemHovered();
  const analysis::SharedAnalysis* an = c.st.shared ? c.st.shared->analysis.get() : nullptr;
  std::array<float, analysis::kSmoothBands> freqs{};
  std::array<float, analysis::kSmoothBands> cuts{};
  if (an != nullptr) {
    freqs = load_all(an->smooth_hz);
    cuts = load_all(an->smooth_cut);
  }
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  fill(dl, r.min_x, r.min_y, r.max_x, r.max_y, Slot::screens, 6.0f);
  paint_text_str(p, kLeftCentre, "WHERE IT SMOOTHS", FontId{8.5f}, slot_colour(Slot::text_dim),
                 vec(r.min_x + 8.0f, r.min_y + 9.0f));
  const float x0 = r.min_x + 8.0f, x1 = r.max_x - 8.0f;
  // 84 - 18 - 16 leaves 50 points for the bars, so a cut of 3 dB, a quarter of the scale, hangs
  // 12.5 points down.
  const float y0 = r.min_y + 18.0f, height = (r.max_y - 16.0f) - y0;
  const float w = (x1 - x0) / static_cast<float>(cuts.size());
  const FontId mono{7.5f, Family::monospace};
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const float left = x0 + static_cast<float>(i) * w;
    fill(dl, left + 2.0f, y0, left + w - 2.0f, y0 + cut_bar_length(cuts[i], height), cut_bar_colour(cuts[i]), 2.0f);
    if (smooth_region_labelled(i))
      paint_text(p, kCentreCentre, smooth_region_label(freqs[i]), mono, slot_colour(Slot::text_dim),
                 vec(left + w * 0.5f, r.max_y - 7.0f));
  }
  // The text and its colour come from one result, so a lit status cannot appear with the idle
  // words. Moving the text out below does not touch `lit`, which makes the order of evaluation of
  // the arguments harmless.
  SmoothStatus status = smooth_status(freqs, cuts);
  paint_text(p, kRightCentre, std::move(status.text), FontId{8.5f, Family::monospace},
             slot_colour(status.lit ? Slot::accent2 : Slot::text_dim), vec(x1, r.min_y + 9.0f));
  if (hovered) c.st.help_line = kSmoothViewHelp;
  keep_repainting(c);
}

void smooth_tab(const PageCall& c) {
  power_header(c, "sm_on", "SMOOTH \u00b7 tames rings, harsh spots and boom as you sing \u00b7 no added latency");
  space_down(4.0f);
  smooth_modes(c);
  gap(8.0f);
  knob_of(c, "sm_amt", "Amount", 0.95f, Slot::accent2);
  gap(6.0f);
  knob_of(c, "sm_lo", "Low", 0.86f, Slot::accent1);
  ImGui::SameLine();
  knob_of(c, "sm_mid", "Mid", 0.86f, Slot::accent3);
  ImGui::SameLine();
  knob_of(c, "sm_hi", "High", 0.86f, Slot::accent2);
  gap(6.0f);
  knob_of(c, "sm_xlo", "Low Split", 0.86f, Slot::accent1);
  ImGui::SameLine();
  knob_of(c, "sm_xhi", "High Split", 0.86f, Slot::accent2);
  space_down(6.0f);
  where_it_smooths(c);
}

// ---- MULTIBAND ----

void gain_change_bar(float db, Slot band_colour) {
  const StoredRect r = take(250.0f, 14.0f);
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  // The track takes 190 of the 250 points, and the rest is room for the number. The box is 2
  // points taller than the track.
  const float tx1 = r.min_x + 190.0f, ty1 = r.min_y + 12.0f;
  fill(dl, r.min_x, r.min_y, tx1, ty1, Slot::meter_track, 3.0f);
  // gain_bar returns its ends as offsets from the centre, so the centre has to lie kGainBarHalf
  // from the left edge for a full bar to end at it.
  const float mid = r.min_x + kGainBarHalf;
  GainBar bar = gain_bar(db, band_colour);
  // With both ends equal there is no width, and fill draws nothing.
  fill(dl, mid + bar.from, r.min_y, mid + bar.to, ty1, bar.fill, 3.0f);
  fill(dl, mid - 0.5f, r.min_y - 1.0f, mid + 0.5f, ty1 + 1.0f, Slot::text_dim, 0.0f);
  paint_text(p, kLeftCentre, std::move(bar.text), FontId{10.0f, Family::monospace}, slot_colour(bar.text_colour),
             vec(tx1 + 6.0f, (r.min_y + ty1) * 0.5f));
}

void multiband_tab(const PageCall& c) {
  EditorState& st = c.st;
  ImGui::BeginGroup();
  power_header(c, "mb_on", "MULTIBAND \u00b7 tame lows and highs separately \u00b7 UPWARD lifts quiet detail");
  gap(8.0f);
  const StoredRect solo = take(270.0f, 22.0f);
  if (st.shared) {
    std::atomic<std::uint8_t>& cell = st.shared->settings.mb_solo;
    // The selector works on a local copy because the cell is atomic. It is written back only when
    // the choice differs, so a frame without a click stores nothing.
    std::uint8_t band = cell.load(kRelaxed);
    band_selector(st, band, solo, "multiband");
    if (band != cell.load(kRelaxed)) cell.store(band, kRelaxed);
  }
  gap(6.0f);
  hold_to_bypass(st, 1, take(104.0f, 22.0f), "multiband");
  ImGui::EndGroup();
  space_down(4.0f);

  // Stays at zero without the shared record. Its three entries are matched by index with
  // multiband_bands(), so both must keep the order LOW, MID, HIGH.
  std::array<float, 3> gr{};
  if (st.shared)
    for (std::size_t b = 0; b < gr.size(); ++b) gr[b] = load(st.shared->published.display.mb_band_gr[b]);
  // Read before the push below, so that only the horizontal spacing between a band's knobs becomes
  // 0 and the vertical one stays as it was.
  const float spacing_y = ImGui::GetStyle().ItemSpacing.y;
  for (std::size_t b = 0; b < multiband_bands().size(); ++b) {
    const MultibandBand& band = multiband_bands()[b];
    // The gap puts a band beside the one before it; the first band has none and so starts a new
    // row under the header.
    if (b > 0) gap(14.0f);
    ImGui::BeginGroup();
    small_label(band.name);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(0.0f, spacing_y));
    knob_of(c, band.params[0], "Threshold", 0.86f, band.colour);
    ImGui::SameLine();
    knob_of(c, band.params[1], "Ratio", 0.86f, band.colour);
    ImGui::SameLine();
    knob_of(c, band.params[2], "Gain", 0.86f, band.colour);
    ImGui::PopStyleVar();
    gain_change_bar(gr[b], band.colour);
    ImGui::EndGroup();
  }
  space_down(6.0f);
  knob_of(c, "mbxl", "Low Split", 0.86f, Slot::accent1);
  ImGui::SameLine();
  knob_of(c, "mbxh", "High Split", 0.86f, Slot::accent2);
  gap(10.0f);
  knob_of(c, "mbatk", "Attack", 0.86f, Slot::accent3);
  ImGui::SameLine();
  knob_of(c, "mbrel", "Release", 0.86f, Slot::accent3);
  gap(10.0f);
  knob_of(c, "mbup", "Upward", 0.86f, Slot::highlight);
  ImGui::SameLine();
  knob_of(c, "mbdep", "Depth", 0.86f, Slot::accent1);
}

void tab_bar(EditorState& st, std::size_t shown) {
  // Four tabs at a pitch of 124 points and 120 wide: the last runs from 372 to 492 within the 496
  // reserved.
  const StoredRect row = take(496.0f, 26.0f);
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    const float x = row.min_x + 124.0f * static_cast<float>(i);
    const ButtonResponse b =
        rect_button({x, row.min_y, x + 120.0f, row.max_y}, kTabs[i], shown == i, slot_colour(Slot::accent1));
    // `shown` was settled before the content was drawn, so the new tab appears on the next frame.
    if (b.clicked) page_state<DynamicsPageState>(st).compressor_tab = static_cast<std::uint8_t>(i);
  }
}

}  // namespace

// Paints one value twice, as a number and as a bar. The track is 84 - 16 = 68 points wide and the
// bar fills it from the left, so 5 dB, a quarter of the 20 dB scale, is 17 points long. A reading
// of 0 or below leaves the track empty, because fill skips a bar without width.
void gr_meter(std::string_view label, float db) {
  const StoredRect r = take(84.0f, 70.0f);
  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  const float cx = (r.min_x + r.max_x) * 0.5f;
  fill(dl, r.min_x, r.min_y, r.max_x, r.max_y, Slot::screens, 6.0f);
  paint_text_str(p, kCentreCentre, label, FontId{9.0f}, slot_colour(Slot::text_dim), vec(cx, r.min_y + 11.0f));
  paint_text(p, kCentreCentre, gr_meter_text(db), FontId{15.0f, Family::monospace}, slot_colour(Slot::accent2),
             vec(cx, (r.min_y + r.max_y) * 0.5f + 3.0f));
  const float x0 = r.min_x + 8.0f, x1 = r.max_x - 8.0f;
  const float y0 = r.max_y - 14.0f, y1 = r.max_y - 8.0f;
  fill(dl, x0, y0, x1, y1, Slot::meter_track, 2.0f);
  fill(dl, x0, y0, x0 + (x1 - x0) * gr_meter_fill(db), y1, Slot::accent2, 2.0f);
}

void compressors_page(const PageCall& c) {
  const StoredRect& area = c.rect;
  // The negated test also refuses a NaN size. Leaving here skips the watcher too, so the next
  // drawn frame does not count as consecutive and only refreshes the snapshot.
  if (!(area.width() > 0.0f && area.height() > 0.0f)) return;
  EditorState& st = c.st;
  const ImGuiIO& io = ImGui::GetIO();
  bool pointer_in_use = false;
  // The release is included because ImGui reports a button as no longer down in that frame, while
  // the last change of a drag may still have to be compared.
  for (int b = 0; b < ImGuiMouseButton_COUNT; ++b)
    pointer_in_use = pointer_in_use || io.MouseDown[b] || io.MouseReleased[b];
  // Runs before the controls are drawn, so it compares what the previous frame left behind; a knob
  // moved in this frame is noticed on the next.
  watch_dynamics_switches(st, c.setter, pointer_in_use);

  // A stored index past the last tab falls back to 0, for the content and for the highlighted
  // button alike.
  const std::size_t shown = page_state<DynamicsPageState>(st).compressor_tab < kTabs.size()
                                ? page_state<DynamicsPageState>(st).compressor_tab
                                : 0;
  // The ID scope keeps the labels used here from clashing with equal ones elsewhere in the window,
  // and must be closed by the PopID at the end.
  ImGui::PushID("dynamics_page");
  ImGui::SetCursorScreenPos(vec(area.min_x + 12.0f, area.min_y + 8.0f));
  ImGui::BeginGroup();
  switch (shown) {
    case 1:
      multiband_tab(c);
      break;
    case 2:
      rider_tab(c);
      break;
    case 3:
      smooth_tab(c);
      break;
    default:
      compressors_tab(c);
      break;
  }
  space_down(6.0f);
  tab_bar(st, shown);
  ImGui::EndGroup();
  ImGui::PopID();
}

}  // namespace kavo::editor
