#include "kavo/editor/tab_options.h"

#include <fmt/format.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "kavo/editor/option_rows.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {
namespace {

constexpr float kSliderWidth = 160.0f;

// A selectable label as wide as its text, for rows of choices; picking one keeps the menu open.
bool choice(std::string_view label, bool selected) {
  const std::string text(label);
  const float w = ImGui::CalcTextSize(text.c_str()).x;
  return ImGui::Selectable(text.c_str(), selected, ImGuiSelectableFlags_DontClosePopups, ImVec2(w, 0.0f));
}

// A float slider whose value moves in steps; the stored value changes only when the user moves
// it, so a value from a file outside the range is kept until then. The toolkit's grab would sit
// on the value text (0.0 dB is the middle of TRIM), so the place is marked under the text.
bool stepped_slider(const char* label, float& v, float lo, float hi, float step, const char* format) {
  float shown = v;
  ImGui::SetNextItemWidth(kSliderWidth);
  ImGui::PushStyleColor(ImGuiCol_SliderGrab, IM_COL32(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, IM_COL32(0, 0, 0, 0));
  const bool moved = ImGui::SliderFloat(label, &shown, lo, hi, format);
  ImGui::PopStyleColor(2);
  const ImGuiStyle& style = ImGui::GetStyle();
  const ImVec2 a = ImGui::GetItemRectMin();
  const float h = ImGui::GetFrameHeight();
  const float t = hi > lo && std::isfinite(shown) ? std::clamp((shown - lo) / (hi - lo), 0.0f, 1.0f) : 0.0f;
  const float grab = std::min(style.GrabMinSize, kSliderWidth - 4.0f);
  const float x = a.x + 2.0f + t * (kSliderWidth - 4.0f - grab);
  const bool lit = ImGui::IsItemActive() || ImGui::IsItemHovered();
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(x, a.y + h - 2.5f), ImVec2(x + grab, a.y + h - 0.5f),
                                            toolkit_colour(lit ? Slot::accent2 : Slot::accent1), 1.0f);
  if (!moved) return false;
  v = snapped(shown, step, lo, hi);
  return true;
}

void options_block(model::CopyOpt& opt, bool show_parallel) {
  // 1-2. In line or parallel, and the parallel path's level.
  if (show_parallel) {
    if (choice("IN LINE", !opt.parallel)) opt.parallel = false;
    ImGui::SameLine();
    if (choice("PARALLEL", opt.parallel)) opt.parallel = true;
    if (opt.parallel) {
      float db = level_db(opt.level);
      if (stepped_slider("parallel level dB", db, kLevelDbMin, kLevelDbMax, kLevelDbStep, "%.1f"))
        opt.level = level_from_db(db);
    }
  }
  // 3-4. The channel.
  ImGui::TextUnformatted("works on");
  const std::uint8_t chan = shown_chan(opt.chan);
  for (std::size_t i = 0; i < kChanNames.size(); ++i) {
    if (i > 0) ImGui::SameLine();
    if (choice(kChanNames[i], chan == i)) opt.chan = static_cast<std::uint8_t>(i);
  }
  // 5-6. The condition.
  ImGui::TextUnformatted("only when... (follow the voice or the beat)");
  const FollowRow& row = follow_row(opt.follow);
  const std::string face(row.name);
  ImGui::SetNextItemWidth(kSliderWidth);
  if (ImGui::BeginCombo("##follow", face.c_str())) {
    for (std::size_t k = 0; k < kFollowRows.size(); ++k) {
      const std::string name(kFollowRows[k].name);
      if (ImGui::Selectable(name.c_str(), &kFollowRows[k] == &row)) pick_follow(opt, static_cast<std::uint8_t>(k));
    }
    ImGui::EndCombo();
  }
  // 7. The condition's line, read after a pick so the new condition's line shows at once.
  switch (follow_row(opt.follow).line) {
    case LineKind::level_db:
      stepped_slider("line dB###line", opt.thresh, kLineDbMin, kLineDbMax, 1.0f, "%.0f");
      break;
    case LineKind::note: {
      const std::string label = fmt::format("line {}###line", note_name(opt.thresh));
      stepped_slider(label.c_str(), opt.thresh, kLineNoteMin, kLineNoteMax, 1.0f, "%.0f");
      break;
    }
    case LineKind::none:
      break;
  }
  // 8-9.
  ImGui::Checkbox("LEVEL MATCH (as loud out as in)", &opt.auto_match);
  stepped_slider("TRIM dB", opt.trim_db, kTrimMin, kTrimMax, kTrimStep, "%.1f");
  ImGui::SameLine();
  ImGui::Checkbox("PHASE \u00D8", &opt.invert);
}

}  // namespace

void section_tab_options_menu(model::CopyOpt& opt, std::string_view section, bool show_parallel) {
  ImGui::PushID("secopts");
  ImGui::PushID(section.data(), section.data() + section.size());
  options_block(opt, show_parallel);
  ImGui::PopID();
  ImGui::PopID();
}

void copy_tab_options_menu(model::CopyOpt& opt, std::uint8_t copy_kind, std::uint8_t copy_number, bool show_parallel) {
  ImGui::PushID("copyopts");
  ImGui::PushID(static_cast<int>(copy_kind));
  ImGui::PushID(static_cast<int>(copy_number));
  options_block(opt, show_parallel);
  ImGui::PopID();
  ImGui::PopID();
  ImGui::PopID();
}

}  // namespace kavo::editor
