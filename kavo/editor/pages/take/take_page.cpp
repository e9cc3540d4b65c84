/*
 * Draws the take controls in one row and turns clicks and drags into stored settings, preview
 * flags, renders and file exports. In each frame take_page first brings shared state up to date:
 * it readies capture pages, stops a preview whose section choice changed, and works out whether
 * the last WAV still matches the take. The controls are then drawn from those answers, so the play
 * button and the render area agree within a frame. The open menu and the drag latch last between
 * frames in TakeStripState, while progress, cancel and the playing flag are atomics in the shared
 * record.
 */
#include "kavo/editor/pages/take/take_page.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "kavo/editor/buttons.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/floating_window.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/pages/take/take_rules.h"
#include "kavo/editor/selectors.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;
constexpr Colour kPlayGreen{60, 210, 140, 255};
// Used twice for the menus, as the height of a drawn row and in open_menu's window height, so
// changing it here keeps the two in step.
constexpr float kRow = 22.0f;

// Places a control by its offset and width within the strip, inset 3 px at top and bottom. The
// calls in take_page leave 5 px between neighbours: offset 44 with width 78 ends at 122 and the
// next control starts at 127. Widening one means moving those after it; the last ends at 673 + 104
// = 777 px.
StoredRect control(const StoredRect& r, float x, float w) {
  return StoredRect{r.min_x + x, r.min_y + 3.0f, r.min_x + x + w, r.max_y - 3.0f};
}

// A press that moved past the toolkit's drag threshold, once per press.
bool drag_started(ImGuiID id, const ButtonResponse& b, std::uint32_t& latch) {
  // The WAV and MIDI handles share one latch, so a handle that isn't held may clear the latch only
  // if it holds its own id. Clearing it without that test would let the idle handle reset the
  // other's drag, which would then start again in every frame of the same press.
  if (!b.held) {
    if (latch == id) latch = 0;
    return false;
  }
  if (latch == id || !ImGui::IsMouseDragging(0)) return false;
  latch = id;
  return true;
}

// Paints back to front: the shadow, 5 px lower than the menu, then the panel that covers most of
// it, then the edge and the title. The rows come after this call so that they land on top of the
// panel.
void menu_frame(const StoredRect& m, std::string_view title) {
  dl().AddRectFilled(v2(m.min_x, m.min_y + 5.0f), v2(m.max_x, m.max_y + 5.0f), IM_COL32(0, 0, 0, 150), 10.0f);
  dl().AddRectFilled(v2(m.min_x, m.min_y), v2(m.max_x, m.max_y), col(Slot::panels), 10.0f);
  dl().AddRect(v2(m.min_x, m.min_y), v2(m.max_x, m.max_y), col(Slot::edges), 10.0f, 0, 1.5f);
  paint_text_shrunk_str(window_painter(), kLeftCentre, title, FontId{11.0f}, slot_colour(Slot::text),
                        v2(m.min_x + 10.0f, m.min_y + 14.0f), m.width() - 20.0f);
}

// Lists INPUT first and then the sections ahead of TUNE in chain order. The filled ring marks the
// effective point and not the stored one, so a stored section that now sits behind TUNE shows as
// INPUT.
void capture_menu(EditorState& st, const StoredRect& m, float row_h, bool& close) {
  menu_frame(m, "CAPTURE THE VOCAL AT");
  std::vector<std::uint8_t> rows{kAtInput};
  const std::vector<std::uint8_t> before = sections_before_tune(st);
  rows.insert(rows.end(), before.begin(), before.end());
  const std::uint8_t current = effective_capture_point(st);
  const Painter p = window_painter();
  float y = m.min_y + 28.0f;
  for (const std::uint8_t code : rows) {
    const StoredRect row{m.min_x + 4.0f, y, m.max_x - 4.0f, y + row_h};
    // The rows ask for the same "capat" id, so the section code on the id stack is what keeps
    // their buttons apart.
    ImGui::PushID(static_cast<int>(code));
    const ButtonResponse b = register_help(row, "Capture at", button_behaviour(ImGui::GetID("capat"), row));
    ImGui::PopID();
    if (b.hovered) dl().AddRectFilled(v2(row.min_x, row.min_y), v2(row.max_x, row.max_y), col(Slot::hover), 4.0f);
    const ImVec2 ring = v2(row.min_x + 10.0f, (row.min_y + row.max_y) * 0.5f);
    dl().AddCircle(ring, 6.0f, col(Slot::text), 0, 1.5f);
    if (code == current) dl().AddCircleFilled(ring, 3.5f, col(Slot::accent1));
    const std::string name(capture_code_name(code));
    const std::string label = code == kAtInput ? std::string("INPUT (the raw vocal)") : "AFTER " + name;
    paint_text(p, kLeftCentre, label, FontId{11.5f}, slot_colour(Slot::text), v2(row.min_x + 22.0f, ring.y));
    if (b.hovered) {
      st.help_line = code == kAtInput ? std::string("Record the vocal exactly as it comes into CT KAVO.")
                                      : "Record the vocal after " + name +
                                            " (and every section before it). Those sections are then part of the "
                                            "take, so they are not added again when you render.";
    }
    if (b.clicked) {
      // Changes where the next capture records. The existing take keeps its own capture_point, and
      // take_status_text compares the two to ask for a new capture.
      st.edit_field<std::uint8_t>("pe-capture-at", [code](std::uint8_t& v) { v = code; });
      close = true;
    }
    y += row_h;
  }
  paint_text_shrunk_str(p, kLeftCentre, "Only sections before TUNE. Capture again after changing.", FontId{9.5f},
                        slot_colour(Slot::text_dim), v2(m.min_x + 10.0f, y + 10.0f), m.width() - 20.0f);
}

// Shows one row per section with two sources for its tick: the stored choice, and the sections the
// take was recorded through. The latter are part of the recorded sound, so they appear ticked and
// dimmed and get no button.
void output_menu(EditorState& st, const StoredRect& m, float row_h) {
  menu_frame(m, "OUTPUT: SECTIONS IN THE PREVIEW / WAV");
  const std::uint64_t mask = stored_output_mask(st);
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  const std::uint64_t in_take = sections_in_take(chain_order(st), a.capture_point.load(kRelaxed));
  const Painter p = window_painter();
  float y = m.min_y + 28.0f;
  for (const SectionKind kind : section_display_order(st)) {
    // PITCH EDIT has no output bit, since the edits are in the output whatever is ticked. A row
    // for it would have nothing to toggle, and open_menu leaves room for 13 rows without it.
    if (kind == SectionKind::pitch_edit) continue;
    const std::uint64_t bit = output_bit_of(kind);
    const std::string name(section_kind_row(kind).name);
    const StoredRect row{m.min_x + 4.0f, y, m.max_x - 4.0f, y + row_h};
    const bool already = (in_take & bit) != 0;
    // A section in the take counts as ticked even when its stored bit is clear. With stored bits
    // 0100 and take bits 0011, three rows show a tick, and just the one for 0100 can be unticked.
    const bool ticked = ((mask | in_take) & bit) != 0;
    const std::uint8_t alpha = already ? 90 : 220;
    const float cy = (row.min_y + row.max_y) * 0.5f;
    if (!already) {
      ImGui::PushID(static_cast<int>(bit));
      const ButtonResponse b = register_help(row, "Output section", button_behaviour(ImGui::GetID("outsec"), row));
      ImGui::PopID();
      if (b.hovered) {
        dl().AddRectFilled(v2(row.min_x, row.min_y), v2(row.max_x, row.max_y), col(Slot::hover), 4.0f);
        st.help_line =
            fmt::format("{} {} in the preview and the WAV", (mask & bit) ? "Untick to leave" : "Tick to put", name);
      }
      // Flips this section's bit and leaves the others as they are: 0101 with bit 0100 becomes
      // 0001, and a second click brings 0101 back.
      if (b.clicked) st.edit_field<std::uint64_t>("pe-out", [bit](std::uint64_t& v) { v ^= bit; });
    }
    const ImVec2 box0 = v2(row.min_x + 4.0f, cy - 6.0f), box1 = v2(row.min_x + 16.0f, cy + 6.0f);
    dl().AddRect(box0, box1, col(Slot::text, alpha), 2.0f, 0, 1.5f);
    if (ticked) {
      dl().AddLine(v2(box0.x + 2.5f, cy), v2(box0.x + 5.0f, cy + 3.5f), col(Slot::accent1, alpha), 2.0f);
      dl().AddLine(v2(box0.x + 5.0f, cy + 3.5f), v2(box1.x - 2.0f, cy - 4.0f), col(Slot::accent1, alpha), 2.0f);
    }
    paint_text(p, kLeftCentre, already ? name + " (already in the take)" : name, FontId{11.5f},
               with_alpha(slot_colour(Slot::text), alpha), v2(row.min_x + 24.0f, cy));
    y += row_h;
  }
  const float half = (m.width() - 26.0f) * 0.5f;
  const StoredRect vocal{m.min_x + 10.0f, y + 4.0f, m.min_x + 10.0f + half, y + 26.0f};
  const StoredRect full{vocal.max_x + 6.0f, y + 4.0f, m.max_x - 10.0f, y + 26.0f};
  const ButtonResponse v = rect_button(vocal, "VOCAL ONLY", mask == 0, slot_colour(Slot::accent1));
  if (v.hovered) st.help_line = "Untick everything: just your vocal with the pitch edits, no effects";
  if (v.clicked) st.edit_field<std::uint64_t>("pe-out", [](std::uint64_t& x) { x = 0; });
  const ButtonResponse f = rect_button(full, "FULL CHAIN", mask == kOutAll, slot_colour(Slot::accent1));
  if (f.hovered) st.help_line = "Tick everything: the whole chain as you hear it (with Mix and Auto Loud)";
  if (f.clicked) st.edit_field<std::uint64_t>("pe-out", [](std::uint64_t& x) { x = kOutAll; });
  paint_text_shrunk_str(p, kLeftCentre, "Your pitch edits are always in. A SOLO never changes the WAV.", FontId{9.5f},
                        slot_colour(Slot::text_dim), v2(m.min_x + 10.0f, y + 38.0f), m.width() - 20.0f);
}

// The open menu, in its own window above the page; closed by a press outside it.
void open_menu(EditorState& st, TakeStripState& ts, const StoredRect& dropdown) {
  // Takes the flag and clears it in one step, so it covers just the first frame after the dropdown
  // was clicked. In that frame a press outside the menu is ignored; otherwise a press on the
  // dropdown, which lies outside the menu, could close what it had just opened.
  const bool fresh = std::exchange(ts.menu_fresh, false);
  const bool capture = ts.menu_which == 0;
  const float w = capture ? 230.0f : 250.0f;
  const float rows = capture ? 1.0f + static_cast<float>(sections_before_tune(st).size()) : 13.0f;
  // The row count must match what the menu draws, because the window doesn't grow with its
  // content. The 30 or 64 px cover the title and the lines below the rows: OUT comes to 13 * 22 +
  // 64 + 12 = 362 px, and AT with three sections to 4 * 22 + 30 + 12 = 130 px.
  const float h = rows * kRow + (capture ? 30.0f : 64.0f) + 12.0f;
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // Shifts the menu left when needed, so that its right edge stays 6 px inside the display.
  const float left = std::min(dropdown.min_x, screen.x - w - 6.0f);
  // Opens 4 px below the dropdown, or above it when the bottom would come within 6 px of the
  // display's lower edge. On a display 800 px high with a dropdown from 700 to 716 and a 362 px
  // menu, 794 is less than 1082, so the top becomes 700 - 4 - 362 = 334.
  const float top = screen.y - 6.0f < dropdown.max_y + 4.0f + h ? dropdown.min_y - 4.0f - h : dropdown.max_y + 4.0f;
  const StoredRect m{left, top, left + w, top + h};
  bool close = false;
  floating_window("##takemenu", m, 6.0f, [&] { capture_point_panel(st, m, ts.menu_which, kRow, close); });
  const ImGuiIO& io = ImGui::GetIO();
  if (!fresh && ImGui::IsMouseClicked(0) && !inside(m, io.MousePos)) close = true;
  if (close) ts.menu_open = false;
}

// One rectangle serves three states, tested in this order: a running render shows progress and
// cancels on click, a fresh export becomes the drag handle, and anything else offers the render
// button. The early returns keep two of these from taking input in the same frame.
void render_area(EditorState& st, TakeStripState& ts, const StoredRect& r, bool take, bool fresh,
                 const ExportSeen& seen) {
  analysis::SharedAnalysis& a = *st.shared->analysis;
  const Painter p = window_painter();
  if (take_rendering(a)) {
    // Progress is counted in thousandths, so 250 fills a quarter of the bar and reads "RENDERING
    // 25%". The clamp keeps the bar inside its rectangle.
    const float done = std::clamp(static_cast<float>(a.take_render.progress.load(kRelaxed)) / 1000.0f, 0.0f, 1.0f);
    const ButtonResponse b = register_help(r, "Cancel", button_behaviour(ImGui::GetID("render_cancel"), r));
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::screens), 5.0f);
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.min_x + r.width() * done, r.max_y), col(Slot::accent1, 120), 5.0f);
    paint_text(p, kCentreCentre, fmt::format("RENDERING {:.0f}%", done * 100.0f), FontId{10.5f},
               slot_colour(Slot::text), v2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
    if (b.hovered) st.help_line = "Rendering the take. Click to cancel.";
    if (b.clicked) {
      // This only asks for a stop; the rendering flag isn't touched here, so the progress bar
      // stays until that flag clears. Dropping play_when_rendered as well keeps take_page from
      // acting on the play this render was started for.
      a.take_render.cancel.store(1, kRelaxed);
      ts.play_when_rendered = 0;
    }
    return;
  }
  if (fresh) {
    const ImGuiID id = ImGui::GetID("wav_drag");
    const ButtonResponse b = register_help(r, "DRAG WAV INTO DAW", button_behaviour(id, r));
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::accent1, b.hovered || b.held ? 150 : 90),
                       5.0f);
    dl().AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::edges), 5.0f, 0, 1.0f);
    const float cy = (r.min_y + r.max_y) * 0.5f;
    // A grip of two columns and three rows, 4 px apart: i = 3 gives column 1, row 1.
    for (int i = 0; i < 6; ++i)
      dl().AddCircleFilled(
          v2(r.min_x + 8.0f + 4.0f * static_cast<float>(i % 2), cy - 4.0f + 4.0f * static_cast<float>(i / 2)), 1.4f,
          col(Slot::text));
    paint_text_str(p, kCentreCentre, "DRAG WAV INTO DAW", FontId{10.5f}, slot_colour(Slot::text),
                   v2((r.min_x + r.max_x) * 0.5f, cy));
    if (b.hovered)
      st.help_line =
          "Drag this into your DAW's playlist. Drop it at the very start of the song (bar 1) and it lines up "
          "exactly. 32-bit float WAV.";
    // This editor cannot hand a file to the host by dragging: it says where the file is instead.
    if (drag_started(id, b, ts.drag_latch) && seen.path)
      st.notices.push_back("Couldn't start the drag here. The file is saved at:\n" + seen.path->string());
    return;
  }
  const ButtonResponse b = themed_button(ImGui::GetID("render_wav"), r, take ? "RENDER WAV" : "CAPTURE FIRST", false,
                                         slot_colour(Slot::accent1));
  if (b.hovered)
    st.help_line = take ? "Render the take with your edits to a WAV (32-bit float). Then drag it into the DAW."
                        : "Press CAPTURE and play the song in your DAW: CT KAVO records the vocal so it can export it.";
  // Without a take the button stays visible with its hint, but a click does nothing. PLAY passes
  // true here instead, for a render that is to be heard when it is done.
  if (b.clicked && take) start_take_render(st, false);
}

// One button handles two gestures: a drag exports when it starts, a plain click when it is
// released. Whether there is a take changes the colour and the help text; the export call itself
// is made either way.
void midi_area(EditorState& st, TakeStripState& ts, const StoredRect& r, bool take) {
  const ImGuiID id = ImGui::GetID("midi_drag");
  const ButtonResponse b = register_help(r, "DRAG MIDI", button_behaviour(id, r));
  const bool lit = b.hovered || b.held;
  if (take) {
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::accent2, lit ? 150 : 80), 5.0f);
  } else {
    dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(lit ? Slot::hover : Slot::panels_raised), 5.0f);
  }
  dl().AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::edges), 5.0f, 0, 1.0f);
  paint_text_str(window_painter(), kCentreCentre, "DRAG MIDI", FontId{10.5f}, slot_colour(Slot::text),
                 v2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
  if (b.hovered)
    st.help_line = take ? "Drag the melody you sang into your DAW as MIDI (your moved notes, mutes and slices "
                          "included), for a synth, bass or piano line. Drop it at bar 1 and it lines up. Click = "
                          "save it and show the file."
                        : "Capture a take first: then you can drag its melody out as MIDI.";
  // The drag is remembered in ts.dragged because letting go over the button can still count as a
  // click, and the melody would then be exported twice.
  if (drag_started(id, b, ts.drag_latch)) {
    ts.dragged = true;
    export_melody(st, MelodyTrigger::drag);
  }
  // Reading the flag also clears it, so the click that ends a drag is swallowed and the next one
  // exports as usual.
  if (b.clicked && !std::exchange(ts.dragged, false)) export_melody(st, MelodyTrigger::click);
  // Covers a drag let go away from the button, where no click arrives to use up the flag. If it
  // stayed set, the next real click would be lost.
  if (!b.held && !b.clicked) ts.dragged = false;
}

}  // namespace

void capture_point_panel(EditorState& st, const StoredRect& menu, std::uint8_t which, float row_height, bool& close) {
  if (which == 0) {
    capture_menu(st, menu, row_height, close);
  } else {
    // The OUT menu gets no close flag, so it stays open while several sections are ticked and goes
    // away with a press outside it.
    output_menu(st, menu, row_height);
  }
}

void take_page(EditorState& st, const StoredRect& r) {
  // Written as a negated comparison so that a NaN width is turned away along with zero and
  // negative ones.
  if (!st.shared || !st.shared->analysis || !(r.width() > 0.0f)) return;
  analysis::SharedAnalysis& a = *st.shared->analysis;
  core::Published& pub = st.shared->published;
  TakeStripState& ts = page_state<TakeStripState>(st);
  // Puts the ids made below in the strip's own scope. It needs the matching PopID at the end, so a
  // return added between the two has to pop it first.
  ImGui::PushID("take_strip");

  // 1. Pages for the next 12 s of song before the audio thread records into them.
  if (st.shared->capture_request.load(kRelaxed) != 0)
    prepare_capture_pages(a, a.playhead.load(kRelaxed), st.shared->host_tempo.load(kRelaxed));
  // 2. Another output choice stops the preview of the old one.
  const TakeOutput out = take_output_sections(st);
  // Compares with the mask from the frame before and stores the new one at once, so a change is
  // acted on in a single frame and a preview started afterwards isn't stopped.
  if (ts.out_seen != out.mask) {
    if (ts.out_seen) pub.preview_playing.store(0, kRelaxed);
    ts.out_seen = out.mask;
  }
  // 3. Freshness.
  const bool take = take_exists(a);
  // With a take present the hash is worked out anew in each frame. That is how an edit made
  // anywhere in the editor turns the WAV stale without having to report itself.
  const std::uint64_t hash = take ? take_content_hash(st) : 0;
  const ExportSeen seen = export_seen(*ts.take_export);
  const bool fresh = export_fresh(seen, take, hash);
  // 4. The play a render was started for.
  const bool rendering = take_rendering(a);
  if (!rendering && ts.play_when_rendered != 0) play_after_render(st, fresh);

  // 5. Background and title.
  dl().AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col(Slot::panels_raised, 160), 6.0f);
  const Painter p = window_painter();
  paint_text_str(p, kLeftCentre, "TAKE", FontId{10.0f}, slot_colour(Slot::text_dim),
                 v2(r.min_x + 8.0f, (r.min_y + r.max_y) * 0.5f));

  // 6. The controls.
  const bool playing = pub.preview_playing.load(kRelaxed) != 0;
  // WAIT... appears just for a render that PLAY asked for; one started with RENDER WAV leaves the
  // caption at PLAY.
  const char* play_caption = playing                                   ? "\u25a0 STOP"
                             : rendering && ts.play_when_rendered != 0 ? "WAIT..."
                                                                       : "\u25b6 PLAY";
  const ButtonResponse play =
      themed_button(ImGui::GetID("take_play"), control(r, 44, 78), play_caption, playing, kPlayGreen);
  if (play.hovered)
    st.help_line =
        "Play the edited take right here (from the left edge of the view), without the DAW. Click again to stop.";
  // The order of the tests matters: a running preview is stopped whatever the state of the take,
  // and a fresh export plays at once without another render. What remains is a take whose WAV is
  // missing or out of date, which is rendered first.
  if (play.clicked) {
    if (playing) {
      pub.preview_playing.store(0, kRelaxed);
    } else if (!take) {
      st.notices.push_back(
          "Nothing to play yet: press CAPTURE and play the song in your DAW first. (The recorded take isn't stored in "
          "the project, so after reopening a project capture it again.)");
    } else if (fresh) {
      play_from_view(st);
    } else {
      start_take_render(st, true);
    }
  }

  const StoredRect at_rect = control(r, 127, 118);
  const ButtonResponse at =
      dropdown_button(at_rect, at_caption(effective_capture_point(st)), ts.menu_open && ts.menu_which == 0);
  if (at.hovered)
    st.help_line =
        "Where in the chain CAPTURE records your vocal. INPUT = the raw vocal. AFTER CLEANUP / EQ / ... = the vocal "
        "already cleaned up or shaped by those sections (only sections before TUNE: the pitch editor needs the "
        "untuned voice). Capture again after changing it.";
  if (at.clicked) {
    // Clicking the dropdown of the open menu closes it, while clicking it with the other menu open
    // switches over. With OUT open, menu_which is 1, so the first test keeps the menu open and the
    // next line turns it into AT. That line has to come second, or the test would see the new
    // value.
    ts.menu_open = ts.menu_which != 0 || !ts.menu_open;
    ts.menu_which = 0;
    ts.menu_fresh = true;
  }
  const StoredRect out_rect = control(r, 250, 132);
  const ButtonResponse outb = dropdown_button(out_rect, out_caption(out), ts.menu_open && ts.menu_which == 1);
  if (outb.hovered) st.help_line = out_help(out);
  if (outb.clicked) {
    ts.menu_open = ts.menu_which != 1 || !ts.menu_open;
    ts.menu_which = 1;
    ts.menu_fresh = true;
  }
  // Runs after both dropdowns have handled their clicks, so a menu appears in the frame of its
  // click and hangs from the right rectangle.
  if (ts.menu_open) open_menu(st, ts, ts.menu_which == 0 ? at_rect : out_rect);

  render_area(st, ts, control(r, 387, 184), take, fresh, seen);

  // Freshness affects just the colour. A click opens the folder of the last export even if the
  // take was edited since, and does nothing when there is no path.
  const ButtonResponse show = themed_button(ImGui::GetID("show_file"), control(r, 576, 92), "SHOW FILE", true,
                                            fresh ? slot_colour(Slot::accent1) : slot_colour(Slot::panels_raised));
  if (show.hovered) st.help_line = "Open the folder with the exported WAV (" + pitch_edit_dir().string() + ").";
  if (show.clicked && seen.path) open_in_file_browser(*seen.path);

  midi_area(st, ts, control(r, 673, 104), take);

  // 7. The words the PITCH EDIT status line ends with.
  ts.status = take_status_text(a, effective_capture_point(st), seen, fresh);
  ImGui::PopID();
}

}  // namespace kavo::editor
