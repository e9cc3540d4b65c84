/*
 * Each call draws the strip from scratch: panel and knob box first, then either one centred
 * message or the stage with its lead, dots and rows. Parameters are read from the editor state,
 * packed into plain DoubleVoice values and passed to the rules functions, which give back
 * positions, sizes, alpha and texts for the drawing here. Nothing is remembered between calls,
 * since the wobble is worked out from ImGui's clock. The knob box comes before the message check,
 * so the knobs stay reachable while the doubles are silent.
 */
#include "kavo/editor/visualiser/doubles_view.h"

#include <imgui.h>

#include <array>
#include <cmath>

#include "kavo/dsp/history_channels.h"
#include "kavo/editor/plots/history_series.h"
#include "kavo/editor/plots/plot_draw.h"
#include "kavo/editor/visualiser/doubles_rules.h"
#include "kavo/editor/visualiser/view_page.h"
#include "kavo/editor/visualiser/view_params.h"

namespace kavo::editor {
namespace {

// The fields share one type, so the strings in the table below are matched to them by position
// alone; a swapped pair would still compile and read the wrong knob.
struct VoiceIds {
  ParamRef on, pan, delay, detune, depth, rate, level, octave;
};
constexpr std::array<VoiceIds, vis::kDoubleVoices> kVoices{{
    {"von_1", "vpan_1", "vdel_1", "vdet_1", "vdep_1", "vrate_1", "vgain_1", "voct_1"},
    {"von_2", "vpan_2", "vdel_2", "vdet_2", "vdep_2", "vrate_2", "vgain_2", "voct_2"},
    {"von_3", "vpan_3", "vdel_3", "vdet_3", "vdep_3", "vrate_3", "vgain_3", "voct_3"},
    {"von_4", "vpan_4", "vdel_4", "vdet_4", "vdep_4", "vrate_4", "vgain_4", "voct_4"},
}};

vis::DoubleVoice read_voice(const EditorState& st, const VoiceIds& ids) {
  // Filled by position, so the order must follow DoubleVoice's fields. The octave arrives as a
  // float and is rounded: 0.9999 reads as 1, where a plain cast would give 0.
  return {vis::param_on(st, ids.on),       vis::param_value(st, ids.pan),
          vis::param_value(st, ids.delay), vis::param_value(st, ids.detune),
          vis::param_value(st, ids.depth), vis::param_value(st, ids.rate),
          vis::param_value(st, ids.level), static_cast<int>(std::lround(vis::param_value(st, ids.octave)))};
}

ImVec2 at(float x, float y) { return ImVec2(x, y); }

void knob_box(const PageCall& c, const Painter& p) {
  const StoredRect& r = c.rect;
  const StoredRect box{r.max_x - 330.0f, r.min_y + 4.0f, r.max_x - 8.0f, r.min_y + 34.0f};
  p.list->AddRectFilled(at(box.min_x, box.min_y), at(box.max_x, box.max_y), toolkit_colour(Slot::accent2, 26), 8.0f);
  p.list->AddRect(at(box.min_x, box.min_y), at(box.max_x, box.max_y), toolkit_colour(Slot::accent2, 120), 8.0f, 0,
                  1.0f);
  // The child window opens at the cursor, so the cursor is placed first: 10 points in and 3 down,
  // which leaves the child 302 by 24 inside a box of 322 by 30.
  ImGui::SetCursorScreenPos(at(box.min_x + 10.0f, box.min_y + 3.0f));
  ImGui::PushID("doubles_view");
  // The child keeps the knobs inside the box: the stage and the rows start right under it.
  if (ImGui::BeginChild(
          "knobs", at(box.width() - 20.0f, box.height() - 6.0f), false,
          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground))
    doubler_knob_row(c.setter, c.st);
  // ImGui wants EndChild even when BeginChild returned false, so it stands outside the condition.
  ImGui::EndChild();
  ImGui::PopID();
}

}  // namespace

void doubles_view(const PageCall& c) {
  EditorState& st = c.st;
  const StoredRect& r = c.rect;
  const Painter p = window_painter();
  view_panel(p, r, "DOUBLE VOICES \u00b7 left/right = pan, up = later in time, wobble = detune", {});
  knob_box(c, p);

  const std::string_view message = vis::doubler_message(vis::param_on(st, "dbl_on"), vis::param_value(st, "dbl"));
  if (!message.empty()) {
    paint_text_str(p, kCentreCentre, message, FontId{11.5f}, slot_colour(Slot::text_dim),
                   at((r.min_x + r.max_x) * 0.5f, (r.min_y + r.max_y) * 0.5f + 6.0f));
    return;
  }

  const vis::DoublerStage s = vis::doubler_stage(r);
  p.list->AddRect(at(s.left, s.top), at(s.right, s.bottom), toolkit_colour(Slot::edges, 22), 6.0f);
  p.list->AddLine(at(s.centre, s.top), at(s.centre, s.bottom), toolkit_colour(Slot::text_dim, 50), 1.0f);
  paint_text_str(p, kLeftCentre, "L", FontId{9.0f}, slot_colour(Slot::text_dim), at(s.left + 4.0f, s.bottom - 6.0f));
  paint_text_str(p, kRightCentre, "R", FontId{9.0f}, slot_colour(Slot::text_dim), at(s.right - 4.0f, s.bottom - 6.0f));

  // Read once, before the loop, so the dots share one brightness that follows the doubler's output
  // as a whole and not the single voice.
  const std::uint8_t alpha =
      vis::voice_dot_alpha(analysis::history_view_value(shown_history(st), dsp::hist::kDoublerWet, 0));
  const ImVec2 lead = at(s.centre, s.lead_y);
  p.list->AddCircleFilled(lead, 7.0f, toolkit_colour(Slot::accent2, 255), 20);
  paint_text_str(p, kLeftCentre, "lead", FontId{8.5f}, slot_colour(Slot::text_dim), at(s.centre + 12.0f, s.lead_y));

  const std::array<Colour, vis::kDoubleVoices> colours{slot_colour(Slot::accent1), slot_colour(Slot::accent2),
                                                       slot_colour(Slot::highlight), slot_colour(Slot::accent3)};
  const auto t = static_cast<float>(ImGui::GetTime());
  for (std::size_t i = 0; i < vis::kDoubleVoices; ++i) {
    const vis::DoubleVoice v = read_voice(st, kVoices[i]);
    const std::string label = vis::voice_row_label(i, v), value = vis::voice_row_value(v);
    const int row = static_cast<int>(i);
    // A voice that is off keeps its row, dimmed, so the other rows don't move up; it gets no dot
    // or line.
    if (!v.on) {
      draw_value_row(p, row, label, value, slot_colour(Slot::text_dim), r.max_x - 186.0f, r.min_y + 42.0f);
      continue;
    }
    const PlotPoint d = vis::voice_dot(s, i, v, t);
    // Line, dot, number is the painting order: the dot covers the line's end and the black number
    // stays readable on top.
    p.list->AddLine(lead, at(d.x, d.y), imgui_colour(with_alpha(colours[i], 50)), 1.0f);
    p.list->AddCircleFilled(at(d.x, d.y), vis::voice_dot_radius(v.level_db),
                            imgui_colour(with_alpha(colours[i], alpha)), 20);
    paint_text_fmt(p, kCentreCentre, FontId{9.0f}, Colour{0, 0, 0, 255}, at(d.x, d.y), "{}", i + 1);
    draw_value_row(p, row, label, value, colours[i], r.max_x - 186.0f, r.min_y + 42.0f);
  }
}

}  // namespace kavo::editor
