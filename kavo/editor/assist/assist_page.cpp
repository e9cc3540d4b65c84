/*
 * Draws the assistant page: chat log, input row, suggestion chips and a right column of cards for
 * listening, coaching and recent changes. Nearly every control works by sending a line of text
 * through send, so a button and the same words typed by hand take one path; cancelling, closing
 * and scrolling act directly. The conversation, pending fixes and coach step live in EditorState,
 * while the scroll position and the typed line live in AssistPageState. The log is drawn before
 * the controls, so what a click adds to the chat shows on the next frame.
 */
#include "kavo/editor/assist/assist_page.h"

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/assist/assist_page_state.h"
#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/assist/coach.h"
#include "kavo/editor/buttons.h"
#include "kavo/editor/draw_shorthands.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/text_cut.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/page_rules.h"
#include "ui/fonts.h"

namespace kavo::editor {

namespace {

void fill(const Painter& p, const StoredRect& r, ImU32 col, float radius) {
  p.list->AddRectFilled(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col, radius);
}
void outline(const Painter& p, const StoredRect& r, ImU32 col, float radius) {
  p.list->AddRect(v2(r.min_x, r.min_y), v2(r.max_x, r.max_y), col, radius, 0, 1.0f);
}

// A chat entry as it is laid out: wrapped at the log's width.
struct EntryStyle {
  // A null font is tolerated: the entry then counts as one line high and its text is not drawn.
  ImFont* font = nullptr;
  float size = 14.0f;
  Slot colour = Slot::text;
};

// The user's lines are mono and slightly smaller than the replies. The font is looked up at the
// scaled size, so at a scale of 1.2 the sizes asked for are 16.2 and 16.8.
EntryStyle entry_style(const ChatLine& e, float scale) {
  const bool user = e.kind == kFromUser;
  const float size = (user ? 13.5f : 14.0f) * scale;
  return {ctui::font_for(user ? ctui::FontFamily::mono : ctui::FontFamily::sans, size), size,
          user ? Slot::accent2 : Slot::text};
}

// Both measuring and drawing go through here. If only one of them added the prefix, a line could
// wrap differently from the height reserved for it.
std::string entry_text(const ChatLine& e) { return e.kind == kFromUser ? fmt::format("\u203a {}", e.text) : e.text; }

// The height of the text once wrapped at `wrap`, with no limit on its width otherwise.
float entry_height(const EntryStyle& s, const std::string& text, float wrap) {
  if (s.font == nullptr) return s.size;
  return s.font->CalcTextSizeA(s.size, FLT_MAX, wrap, text.data(), text.data() + text.size()).y;
}

void send(const PageCall& c, std::string_view text) { handle_assistant_request(c.st, c.setter, text); }

// Draws the button as well as reading it, so in a combined condition this call has to come first.
// Behind a false `s > 0`, for example, BACK would vanish on the first step instead of merely doing
// nothing.
bool clicked(const StoredRect& r, std::string_view caption, Slot slot) {
  return rect_button(r, caption, true, slot_colour(slot)).clicked;
}

// Ends a listening run from the page: clears both flags, switches the analysis tap off and leaves
// a line in the chat. Without a shared analysis only the flags and the chat line change.
void cancel_listening(EditorState& st) {
  st.coach_listening = false;
  st.listen_pending = false;
  if (st.shared && st.shared->analysis) {
    analysis::SharedAnalysis& a = *st.shared->analysis;
    a.analysis_tap.store(static_cast<std::uint8_t>(analysis::AnalysisTap::off), std::memory_order_relaxed);
    // The release increment comes after the relaxed tap store, so a thread that reads the new
    // request count with acquire also sees the tap as off.
    a.analysis_requests.fetch_add(1, std::memory_order_release);
    st.listen_start_count = a.analysis_count.load(std::memory_order_acquire);
  }
  st.assistant_chat.push_back({kFromAssistant, std::string(kListeningCancelled)});
}

// The voice heard so far, once the analysis has started over since LISTEN.
float listened_seconds(const EditorState& st) {
  if (!st.shared || !st.shared->analysis) return 0.0f;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  // With a start count of 5, counts 5 and 6 still give 0 s, and the snapshot is read from 7 on.
  // This keeps seconds from an earlier run out of the progress bar.
  if (a.analysis_count.load(std::memory_order_acquire) < st.listen_start_count + 2) return 0.0f;
  const float s = analysis::read_analysis_snapshot(a).active_s;
  // A NaN would pass through the caller's clamp and end up as a bar width.
  return std::isfinite(s) ? s : 0.0f;
}

// Lays out the whole log first, since the scroll range needs the full height, then settles the
// scroll position and draws only the entries in view.
void chat_log(const PageCall& c, const Painter& p, float L, float T, float R, float B) {
  EditorState& st = c.st;
  const StoredRect area{L + 16, T + 52, R - 280, B - 90};
  fill(p, area, toolkit_colour(Slot::screens), 10);
  const StoredRect inner{L + 28, T + 62, R - 292, B - 100};
  // More than 12 points are needed because the wrap width is 12 less than this, and ImGui takes a
  // wrap width of 0 as no wrapping.
  if (!(inner.width() > 12.0f && inner.height() > 0.0f)) return;
  const float wrap = inner.width() - 12.0f;
  const float scale = st.text_fit.text_scale;

  // Offsets from the top of the content, not screen positions. Entries 20 and 40 high get tops 0
  // and 30 and a content height of 70, as the gap of 10 falls only between entries.
  std::vector<float> tops;
  std::vector<float> heights;
  tops.reserve(st.assistant_chat.size());
  heights.reserve(st.assistant_chat.size());
  float y = 0.0f;
  for (const ChatLine& e : st.assistant_chat) {
    if (!tops.empty()) y += 10.0f;
    tops.push_back(y);
    heights.push_back(entry_height(entry_style(e, scale), entry_text(e), wrap));
    y += heights.back();
  }
  const float content = y;
  // The furthest scroll: content of 500 in a view of 300 gives 200, and content that fits gives 0.
  const float largest = std::max(content - inner.height(), 0.0f);

  AssistPageState& page = page_state<AssistPageState>(st);
  // A new entry scrolls to the newest request, so a long reply is read from its question on.
  if (st.assistant_chat.size() != page.assistant_log_seen) {
    // Remembering the size makes the jump happen once per change, so the user can scroll freely
    // afterwards. A shorter log counts as a change too.
    page.assistant_log_seen = st.assistant_chat.size();
    if (tops.empty()) {
      page.assistant_scroll = largest;
    } else {
      // Without a request in the log, the newest entry is used.
      std::size_t at = tops.size() - 1;
      for (std::size_t i = tops.size(); i-- > 0;) {
        if (st.assistant_chat[i].kind == kFromUser) {
          at = i;
          break;
        }
      }
      // May lie beyond the range. A request at 450 with a furthest scroll of 200 ends at 200 after
      // the clamp below, which shows the end of the log.
      page.assistant_scroll = tops[at];
    }
  }
  if (ImGui::IsMouseHoveringRect(v2(area.min_x, area.min_y), v2(area.max_x, area.max_y)))
    page.assistant_scroll -= ImGui::GetIO().MouseWheel * 40.0f;
  // Has to come before the clamp, since std::clamp hands a NaN back unchanged.
  if (!std::isfinite(page.assistant_scroll)) page.assistant_scroll = 0.0f;
  page.assistant_scroll = std::clamp(page.assistant_scroll, 0.0f, largest);

  if (largest > 0.0f) {
    const StoredRect track{R - 288, T + 58, R - 283, B - 96};
    const float length = track.height();
    // The thumb is to the view as the view is to the content: 300 of 600 gives 150. It never gets
    // shorter than 16, so it can still be grabbed in a long log. Content is above zero here
    // because it exceeds the view.
    const float thumb_h = std::max(inner.height() * inner.height() / content, 16.0f);
    const float thumb_top = T + 58 + page.assistant_scroll / largest * (length - thumb_h);
    fill(p, track, toolkit_colour(Slot::meter_track, 120), 2);
    fill(p, StoredRect{track.min_x, thumb_top, track.max_x, thumb_top + thumb_h}, toolkit_colour(Slot::accent1), 2);
    // The area that takes the pointer is 13 points wide around a track of 5, to make it easier to
    // hit.
    const ButtonResponse bar =
        button_behaviour(ImGui::GetID("assist_bar"), StoredRect{R - 292, T + 58, R - 279, B - 96});
    if (bar.held) {
      // Scales pointer travel to content. With a track of 308, a thumb of 150 and a furthest
      // scroll of 300, moving 79 points scrolls by 150, so the thumb keeps pace with the pointer.
      // The floor of 1 avoids dividing by zero when the thumb fills the track.
      page.assistant_scroll += ImGui::GetIO().MouseDelta.y * largest / std::max(length - thumb_h, 1.0f);
      page.assistant_scroll = std::clamp(page.assistant_scroll, 0.0f, largest);
    }
  }

  if (st.assistant_chat.empty()) {
    paint_text_str(p, kCentreCentre, kAssistEmpty, FontId{14.0f}, slot_colour(Slot::text_dim),
                   v2((inner.min_x + inner.max_x) * 0.5f, (inner.min_y + inner.max_y) * 0.5f));
    return;
  }
  p.list->PushClipRect(v2(inner.min_x, inner.min_y), v2(inner.max_x, inner.max_y), true);
  for (std::size_t i = 0; i < st.assistant_chat.size(); ++i) {
    const float top = inner.min_y + tops[i] - page.assistant_scroll;
    // Entries wholly above or below the view are skipped; those cut by its edge are drawn and
    // clipped.
    if (top > inner.max_y || top + heights[i] < inner.min_y) continue;
    const EntryStyle s = entry_style(st.assistant_chat[i], scale);
    if (s.font == nullptr) continue;
    const std::string text = entry_text(st.assistant_chat[i]);
    p.list->AddText(s.font, s.size, v2(inner.min_x, top), toolkit_colour(s.colour), text.data(),
                    text.data() + text.size(), wrap);
  }
  p.list->PopClipRect();
}

// Enter and SEND end in the same place. When the page is too narrow for the field, the button is
// still drawn.
void input_row(const PageCall& c, float L, float R, float B) {
  EditorState& st = c.st;
  const StoredRect field{L + 16, B - 80, R - 368, B - 48};
  bool go = false;
  if (field.width() > 8.0f) {
    ImGui::SetCursorScreenPos(v2(field.min_x, field.min_y));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, v2(10.0f, 8.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 6.0f);
    ImGui::SetNextItemWidth(field.width());
    std::string& typed = page_state<AssistPageState>(st).assistant_input;
    go = ImGui::InputTextWithHint("##assist_input", "", &typed, ImGuiInputTextFlags_EnterReturnsTrue);
    ImGui::PopStyleVar(2);
    // ImGui gets an empty hint, and the page paints its own while nothing is typed.
    if (typed.empty()) {
      field_hint(field, "Ask anything: \"darker and less reverb on the hook\", \"what does upward do?\"", FontId{14.0f},
                 10.0f);
    }
    // Enter ends the edit; the field keeps the focus for the next line.
    if (go) ImGui::SetKeyboardFocusHere(-1);
  }
  if (clicked(StoredRect{R - 360, B - 80, R - 280, B - 48}, "SEND", Slot::accent1)) go = true;
  if (go) {
    // Taken out of the field before the request runs. A moved-from string has unspecified
    // contents, so the clear is what guarantees an empty field.
    const std::string text = std::move(page_state<AssistPageState>(st).assistant_input);
    page_state<AssistPageState>(st).assistant_input.clear();
    send(c, text);
  }
}

void chips(const PageCall& c, const Painter& p, float L, float R, float B) {
  float x = L + 16;
  for (std::string_view chip : kAssistChips) {
    // The width is estimated from the byte count, not measured: 10 bytes give 88 points. The first
    // chip that would reach the right column ends the row, even if a later one is shorter.
    const float w = static_cast<float>(chip.size()) * 6.8f + 20.0f;
    if (x + w > R - 280) break;
    const StoredRect r{x, B - 42, x + w, B - 22};
    // The extra scope keeps a chip's ID apart from that of another control with the same text. The
    // ID takes both ends of the text because a string_view need not end in a null.
    ImGui::PushID("achip");
    const ImGuiID id = ImGui::GetID(chip.data(), chip.data() + chip.size());
    ImGui::PopID();
    const ButtonResponse b = register_help(r, chip, button_behaviour(id, r));
    fill(p, r, toolkit_colour(b.hovered ? Slot::hover : Slot::panels_raised), 10);
    outline(p, r, toolkit_colour(Slot::accent3, 180), 10);
    paint_text_str(p, kCentreCentre, chip, FontId{11.5f}, slot_colour(Slot::text),
                   v2((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f));
    if (b.clicked) send(c, chip);
    x += w + 6.0f;
  }
}

void card(const Painter& p, const StoredRect& r, Slot edge) {
  fill(p, r, toolkit_colour(Slot::screens), 10);
  outline(p, r, toolkit_colour(edge, 160), 10);
}

// The cards stack downwards, each placed from the bottom of the one before, so the fix button and
// the size of the coach card decide what is left for the changes.
void right_column(const PageCall& c, const Painter& p, float T, float R, float B) {
  EditorState& st = c.st;
  const float X = R - 254;
  const Colour dim = slot_colour(Slot::text_dim);

  card(p, StoredRect{R - 266, T + 52, R - 16, T + 164}, Slot::accent1);
  paint_text_str(p, kLeftCentre, "LISTEN & DIAGNOSE", FontId{12.5f}, slot_colour(Slot::accent1), v2(X, T + 66));
  paint_text_shrunk_str(p, kLeftCentre, "Sing ~8 s: I check level, mud,", FontId{11.0f}, dim, v2(X, T + 86), 226);
  paint_text_shrunk_str(p, kLeftCentre, "harshness, S, noise and room.", FontId{11.0f}, dim, v2(X, T + 100), 226);
  const StoredRect action{X, T + 118, R - 28, T + 148};
  if (!st.coach_listening) {
    if (clicked(action, "LISTEN", Slot::accent1)) send(c, "listen");
  } else {
    const float heard = listened_seconds(st);
    // Kept within 0 and 1, so the fill stays inside the button even when more is heard than asked
    // for.
    const float part = std::clamp(heard / kListenSeconds, 0.0f, 1.0f);
    fill(p, action, toolkit_colour(Slot::meter_track), 6);
    if (part > 0.0f)
      fill(p, StoredRect{action.min_x, action.min_y, action.min_x + action.width() * part, action.max_y},
           toolkit_colour(Slot::accent1, 160), 6);
    paint_text_fmt(p, kCentreCentre, FontId{12.0f}, slot_colour(Slot::text),
                   v2((action.min_x + action.max_x) * 0.5f, (action.min_y + action.max_y) * 0.5f),
                   "LISTENING\u2026 {:.0f} / {:.0f} s", heard, kListenSeconds);
    // The whole progress bar doubles as the cancel button.
    if (register_help(action, "Cancel", button_behaviour(ImGui::GetID("diag_cancel"), action)).clicked)
      cancel_listening(st);
  }

  float below = T + 164;
  // Shown only while fixes wait. It moves the coach card down by 50 points, from a start at T +
  // 174 to T + 224.
  if (!st.pending_fixes.empty()) {
    const StoredRect fix{R - 266, T + 174, R - 16, T + 214};
    if (clicked(fix, fmt::format("FIX IT ({} changes)", st.pending_fixes.size()), Slot::highlight)) send(c, "fix it");
    below = T + 214;
  }

  const float y = below + 10;
  // Read after the buttons above, whose requests may change the coach's state.
  const bool coaching = st.coach_step.has_value();
  const float coach_bottom = y + (coaching ? 196.0f : 92.0f);
  card(p, StoredRect{R - 266, y, R - 16, coach_bottom}, Slot::accent3);
  paint_text_str(p, kLeftCentre, "COACH", FontId{12.5f}, slot_colour(Slot::accent3), v2(X, y + 14));
  if (!coaching) {
    paint_text_shrunk_str(p, kLeftCentre, "Step by step through a chain.", FontId{11.0f}, dim, v2(X, y + 34), 226);
    if (clicked(StoredRect{X, y + 50, R - 28, y + 80}, "COACH ME", Slot::accent3)) send(c, "coach me");
  } else {
    // A copy of the step, limited to the last one so the table lookup stays in range. The buttons
    // below can change or clear coach_step while this card is still being drawn.
    const std::size_t s = std::min<std::size_t>(*st.coach_step, kCoachStepCount - 1);
    const CoachStep& step = COACH_STEPS[s];
    paint_text_fmt(p, kLeftCentre, FontId{11.0f}, dim, v2(X, y + 34), "Step {} of {}", s + 1, kCoachStepCount);
    paint_text_shrunk_str(p, kLeftCentre, step.title, FontId{14.0f}, slot_colour(Slot::text), v2(X, y + 52), 226);
    for (std::size_t k = 0; k < kCoachStepCount; ++k)
      p.list->AddCircleFilled(v2(R - 266 + 16 + 14.0f * static_cast<float>(k), y + 72), 4.0f,
                              toolkit_colour(k <= s ? Slot::accent3 : Slot::meter_track));
    const bool last = s + 1 == kCoachStepCount;
    // Opens the step's section only when the step differs from the one last shown, so the user may
    // look at another section without being pulled back on each frame. A section of 255 and the
    // last step leave the view as it is.
    if (!last && step.section != 255 && page_state<AssistPageState>(st).coach_shown_step != s)
      st.section = static_cast<SectionKind>(step.section);
    // Has to follow the test above, which would otherwise never find a new step.
    page_state<AssistPageState>(st).coach_shown_step = static_cast<std::uint8_t>(s);
    const StoredRect act{X, y + 86, R - 28, y + 116};
    if (step.listens) {
      // The button stays visible during a run with its caption changed, and clicks on it are
      // ignored until the run is over.
      if (clicked(act, st.coach_listening ? "LISTENING\u2026" : "LISTEN", Slot::accent3) && !st.coach_listening)
        send(c, "listen");
    } else if (clicked(act, "DO IT FOR ME", Slot::accent3)) {
      send(c, "fix it");
    }
    if (clicked(StoredRect{X, y + 122, X + 110, y + 150}, "BACK", Slot::text_dim) && s > 0) send(c, "back");
    // FINISH sends the same "next" as the other steps; only the caption differs.
    if (clicked(StoredRect{R - 138, y + 122, R - 28, y + 150}, last ? "FINISH" : "NEXT", Slot::accent3))
      send(c, "next");
    if (clicked(StoredRect{X, y + 158, R - 28, y + 184}, "STOP COACHING", Slot::text_dim)) send(c, "stop coaching");
  }

  const float top = coach_bottom + 10;
  // With B at 600 and the card starting at 530, only 54 points are left, so the card is dropped
  // together with its UNDO button.
  if (B - 16 - top <= 60.0f) return;
  card(p, StoredRect{R - 266, top, R - 16, B - 16}, Slot::accent2);
  paint_text_str(p, kLeftCentre, "LAST CHANGES", FontId{12.5f}, slot_colour(Slot::accent2), v2(X, top + 14));
  if (st.last_changes.empty()) {
    paint_text_str(p, kLeftCentre, "nothing yet", FontId{11.0f}, dim, v2(X, top + 34));
  } else {
    float ly = top + 34;
    for (const std::string& line : st.last_changes) {
      // Stops above the UNDO button, whose top is at B - 54. With B at 600 and the card at 400,
      // lines are centred from 434 in steps of 17, and the seventh, at 536, is the last that fits.
      if (ly > B - 16 - 46) break;
      paint_text_shrunk_str(p, kLeftCentre, line, FontId{11.0f}, slot_colour(Slot::text), v2(X, ly), 226);
      ly += 17.0f;
    }
  }
  if (clicked(StoredRect{X, B - 54, R - 28, B - 26}, "UNDO", Slot::accent2)) send(c, "undo");
}

}  // namespace

void assistant_page(const PageCall& c) {
  // Runs before the size check, so a listening run moves on even when the page has no room to
  // draw.
  coach_listen_step(c.st);
  const StoredRect& r = c.rect;
  if (!(r.width() > 0.0f && r.height() > 0.0f)) return;
  const float L = r.min_x, T = r.min_y, R = r.max_x, B = r.max_y;
  const Painter p = window_painter();
  panel_frame(p, r, slot_colour(Slot::panels), 14);
  const StoredRect title =
      paint_text_glow(p, kLeftCentre, "KAVO ASSIST", FontId{20.0f}, slot_colour(Slot::text), v2(L + 18, T + 24));
  // A larger TEXT SIZE widens the title: the subtitle starts after it and gives up that room.
  const float sub_x = std::max(L + 150, title.max_x + 12);
  paint_text_shrunk_str(
      p, kLeftCentre,
      "Ask for any change, ask what anything does, let me listen to your vocal, or let me coach you. Works offline.",
      FontId{11.5f}, slot_colour(Slot::text_dim), v2(sub_x, T + 25), r.width() - 280 - (sub_x - (L + 150)));
  if (clicked(StoredRect{R - 100, T + 10, R - 14, T + 38}, "CLOSE", Slot::accent2)) close_page(c.st, Page::assist);

  // Scopes the scroll bar's ID to the log.
  ImGui::PushID("assist_log");
  chat_log(c, p, L, T, R, B);
  ImGui::PopID();
  input_row(c, L, R, B);
  chips(c, p, L, R, B);
  right_column(c, p, T, R, B);
}

}  // namespace kavo::editor
