/*
 * Draws choice controls with ImGui and turns clicks on them into parameter changes. An arrow click
 * or a picker pick goes through one helper that records an undo step and then sets the normalised
 * value, and the result travels back to the caller as a changed flag with the new value. The ID in
 * `st.open_picker` decides which picker is drawn, with 0 for none; the value box toggles it and
 * the picker clears it on closing. The band buttons and the drop-down button touch no parameter:
 * one edits the caller's band number, the other only reports its click.
 */
#include "kavo/editor/selectors.h"

#include <fmt/format.h>
#include <imgui_internal.h>

#include <algorithm>
#include <vector>

#include "kavo/editor/control_menu/control_widgets.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/knobs.h"
#include "kavo/editor/help_registry.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {
namespace {

ImVec2 vec(float x, float y) { return ImVec2(x, y); }

std::string choice_text(const ctclap::IntParam& p, std::int32_t v, const ChoiceText& text) {
  return text ? text(v) : p.text_for(v);
}

// One gesture to a plain value, after the undo step every change records first.
void set_choice(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, std::int32_t v) {
  frame_entries(st).record_history_step(st);
  set_param_normalized(st, setter, p, choice_normalized(v, p.min(), p.max()));
}

StoredRect window_rect() {
  const ImGuiIO& io = ImGui::GetIO();
  return {0.0f, 0.0f, io.DisplaySize.x, io.DisplaySize.y};
}

// The press of any pointer button this frame, if there was one.
PickerInput pointer_press() {
  // With no press this frame the coordinates keep their `PickerInput` defaults. When several
  // buttons go down in one frame, the lowest-numbered one supplies the position.
  PickerInput in;
  const ImGuiIO& io = ImGui::GetIO();
  for (int b = 0; b < 3; ++b) {
    if (io.MouseClicked[b]) {
      in.press_x = io.MouseClickedPos[b].x;
      in.press_y = io.MouseClickedPos[b].y;
      break;
    }
  }
  return in;
}

// What one frame of an open picker shows. `order` holds parameter values in display order, while
// `texts` is indexed by value minus the minimum, so the two must not be indexed alike: with a
// minimum of -2, the text of value 1 is `texts[3]`. `param` is borrowed and must outlive the
// drawing.
struct PickerContent {
  ctclap::IntParam* param = nullptr;
  PickerGrid grid;
  std::int32_t current = 0;
  std::vector<std::int32_t> order;
  std::vector<std::string> texts;  // by value - min
};

// The inside of the picker's floating area: backdrop, title and one button per value. A pick is
// one undo step and one gesture, also when the value was already current.
StoredRect picker_list_popup(ctclap::ParamSetter& setter, EditorState& st, const PickerContent& c,
                             SelectorResult& out) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  const StoredRect r{w->Pos.x, w->Pos.y, w->Pos.x + c.grid.width, w->Pos.y + c.grid.height};
  // The shapes below go straight to the draw list, which layout does not see, so the grid's size
  // is claimed here.
  ImGui::ItemSize(ImVec2(c.grid.width, c.grid.height));
  const Painter p{w->DrawList, false};
  ImDrawList& dl = *p.list;
  // The shadow goes first, 6 points lower, so that the panel drawn next covers all but its bottom
  // edge.
  dl.AddRectFilled(vec(r.min_x, r.min_y + 6.0f), vec(r.max_x, r.max_y + 6.0f), IM_COL32(0, 0, 0, 140), 10.0f);
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), toolkit_colour(Slot::panels), 10.0f);
  // Inset by half the 1.5-point stroke, which keeps the outline inside the panel.
  dl.AddRect(vec(r.min_x + 0.75f, r.min_y + 0.75f), vec(r.max_x - 0.75f, r.max_y - 0.75f),
             toolkit_colour(Slot::accent1), 10.0f, 0, 1.5f);
  paint_text_str(p, kLeftCentre, c.param->name(), FontId{10.5f}, slot_colour(Slot::text_dim),
                 vec(r.min_x + 10.0f, r.min_y + 14.0f));

  const Colour accent2 = slot_colour(Slot::accent2);
  const Colour highlight = slot_colour(Slot::highlight);
  for (std::size_t k = 0; k < c.order.size(); ++k) {
    const std::int32_t v = c.order[k];
    const std::string& text = c.texts[static_cast<std::size_t>(v - c.param->min())];
    const bool current = v == c.current;
    // The "Off" colour is chosen by the displayed text, so a caller's own `ChoiceText` decides
    // whether a value gets it.
    if (rect_button(picker_cell(r, c.grid, k), text, current, text == "Off" ? highlight : accent2).clicked) {
      set_choice(setter, st, *c.param, v);
      out = {true, v};
    }
  }
  return r;
}

}  // namespace

SelectorResult picker_popup(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, const StoredRect& box,
                            ImGuiID popup_id, bool box_clicked, const ChoiceText& text) {
  PickerContent c;
  c.param = &p;
  c.current = p.value();
  // Counted in 64 bits because the width of a large 32-bit range does not fit in 32 bits. A range
  // of 0 to 11 gives 12 cells.
  const std::int64_t n = static_cast<std::int64_t>(p.max()) - p.min() + 1;
  c.grid = picker_grid(n);
  // A negative count cast to `size_t` would ask for an enormous reservation, hence the floor at 0.
  c.texts.reserve(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  // The 64-bit counter lets the loop end even when the maximum is the largest 32-bit value, where
  // a 32-bit counter would overflow.
  for (std::int64_t v = p.min(); v <= p.max(); ++v)
    c.texts.push_back(choice_text(p, static_cast<std::int32_t>(v), text));
  // The order is worked out from the finished texts, so they must all be in place first.
  c.order = picker_order(p.min(), c.texts);
  const StoredRect rect = picker_rect(box, window_rect(), c.grid);

  SelectorResult out;
  // Position and size are set again each frame the picker is drawn, so it follows its box. ImGui
  // applies them to the next `Begin`, so they have to come before it.
  ImGui::SetNextWindowPos(vec(rect.min_x, rect.min_y), ImGuiCond_Always);
  ImGui::SetNextWindowSize(vec(rect.width(), rect.height()), ImGuiCond_Always);
  // Zero padding and border make the window match the painted panel, and the minimum size of 1
  // stops ImGui from enlarging a small grid. These three pushes are matched by `PopStyleVar(3)`.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, vec(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, vec(1, 1));
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav;
  // The box's ID is part of the window name, so different boxes get separate ImGui windows; ID
  // 0x2a gives "##picker0000002aarea".
  const std::string name = fmt::format("##picker{:08x}area", popup_id);
  // The content is skipped when `Begin` returns false, but `End` must still be called.
  if (ImGui::Begin(name.c_str(), nullptr, flags)) picker_list_popup(setter, st, c, out);
  ImGui::End();
  ImGui::PopStyleVar(3);

  // Gathered after the content has run, because `picked` depends on what the buttons reported this
  // frame.
  PickerInput in = pointer_press();
  in.escape = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
  in.picked = out.changed;
  in.box_clicked = box_clicked;
  // The slot is cleared only while it still names this picker, so another picker's ID in it is
  // left alone.
  if (picker_closes(in, rect, box) && st.open_picker == popup_id) st.open_picker = 0;
  return out;
}

SelectorResult selector(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p, std::string_view caption,
                        float box_width, const ChoiceText& text) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  // Leaves before any ID or group is pushed, so there is nothing to unwind.
  if (w->SkipItems) return {};
  const FrameEntries& e = frame_entries(st);
  SelectorResult out;
  // The parameter's address keeps the arrow and picker IDs of different selectors apart. It must
  // stay the same between frames, or `st.open_picker` would no longer match an open picker.
  ImGui::PushID(&p);
  ImGui::BeginGroup();
  // A selector without a caption (a card's header row) takes no caption line.
  if (!caption.empty()) small_label(caption, Slot::text_dim);

  // The value as the row starts: the box shows it even when an arrow changes it below.
  const std::int32_t current = p.value();
  const std::string value_text = choice_text(p, current, text);
  // Shared by both arrows, with -1 for left and +1 for right. It steps from the live value, not
  // from `current`, and the menu calls come before the early return so that they run without a
  // primary click.
  const auto step = [&](const ButtonResponse& r, int direction) {
    if (r.secondary_clicked) e.open_button_menu(st, r, action_code(st.help_registry.scope, r.id), caption);
    open_button_menu(st, p, r);
    if (!r.clicked) return;
    const std::int32_t v = step_choice(p.value(), p.min(), p.max(), direction);
    set_choice(setter, st, p, v);
    out = {true, v};
  };

  step(square_button("\u25C0"), -1);
  ImGui::SameLine();

  // The value box.
  const ImVec2 pos = w->DC.CursorPos;
  const StoredRect box{pos.x, pos.y, pos.x + box_width, pos.y + 26.0f};
  ImGui::ItemSize(vec(box_width, 26.0f));
  const ImGuiID picker_id = ImGui::GetID("picker");
  // Read before the click below toggles the slot. A click that opens the picker therefore first
  // draws it next frame, so the opening click cannot also count as a closing one; a click that
  // closes it still draws it once more.
  const bool open_at_start = st.open_picker == picker_id;
  const ButtonResponse chip = register_help(box, caption, button_behaviour(picker_id, box));
  const Painter painter = window_painter();
  ImDrawList& dl = *painter.list;
  dl.AddRectFilled(vec(box.min_x, box.min_y), vec(box.max_x, box.max_y),
                   toolkit_colour(chip.hovered ? Slot::hover : Slot::screens), 5.0f);
  dl.AddRect(vec(box.min_x + 0.5f, box.min_y + 0.5f), vec(box.max_x - 0.5f, box.max_y - 0.5f),
             toolkit_colour(open_at_start || chip.hovered ? Slot::accent1 : Slot::edges), 5.0f, 0, 1.0f);
  chip_label(painter, kCentreCentre, value_text, FontId{14.0f, Family::monospace}, slot_colour(Slot::accent2),
             vec((box.min_x + box.max_x) * 0.5f, (box.min_y + box.max_y) * 0.5f), box_width - 8.0f);
  e.midi_learn_hook(st, p, chip, box);
  e.mod_badges(st, p, box);
  if (chip.hovered) {
    const std::optional<std::string_view> help = hover_help_text(st, p.name());
    st.help_line = selector_help_line(p.name(), value_text, help);
    if (help) st.help_card = HoverCard{p.name(), value_text, std::string(*help), std::string(kPickerUsage)};
  }
  if (chip.clicked) st.open_picker = open_at_start ? 0 : picker_id;

  ImGui::SameLine();
  step(square_button("\u25B6"), +1);
  ImGui::EndGroup();

  if (open_at_start) {
    const SelectorResult picked = picker_popup(setter, st, p, box, picker_id, chip.clicked, text);
    // An open picker without a pick must not wipe out a change an arrow made this frame.
    if (picked.changed) out = picked;
  }
  ImGui::PopID();
  return out;
}

SelectorResult selector_wakes_amount(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& p,
                                     std::int32_t silent, ctclap::Param& amount, std::string_view caption,
                                     float box_width) {
  const SelectorResult r = selector(setter, st, p, caption, box_width);
  // The selector has already set the Type by now, so its undo step comes before the blend changes.
  if (r.changed && pick_wakes_blend(r.value, silent, amount.plain())) {
    // One gesture to 50 %, with no undo step of its own: the Type's step already holds the
    // silent blend, so one UNDO takes both back.
    float n = 0.5f;
    // The normalised value for 50 depends on the parameter's own range, and the kind is checked
    // before each cast. Other kinds keep 0.5, the middle of the normalised range.
    if (amount.kind() == ctclap::ParamKind::Float) {
      const auto& f = static_cast<const ctclap::FloatParam&>(amount);
      n = f.range().normalize(f.constrain(50.0f));
    } else if (amount.kind() == ctclap::ParamKind::Int) {
      const auto& i = static_cast<const ctclap::IntParam&>(amount);
      n = choice_normalized(50, i.min(), i.max());
    }
    set_param_normalized(st, setter, amount, n);
    st.assistant_chat.push_back(ChatLine{0, blend_woken_line(p.name())});
  }
  return r;
}

void band_selector(EditorState& st, std::uint8_t& band, const StoredRect& r, std::string_view section) {
  // Two gaps of 4 points are taken off before dividing by three: a width of 308 gives buttons of
  // 100 starting at 0, 104 and 208.
  const float w = (r.width() - 8.0f) / 3.0f;
  const Colour highlight = slot_colour(Slot::highlight);
  // Both ends are passed because a `string_view` need not be null-terminated. The section
  // separates button IDs 0 to 2 from those of other sections in the same window.
  ImGui::PushID(section.data(), section.data() + section.size());
  for (int i = 0; i < 3; ++i) {
    const float x = r.min_x + static_cast<float>(i) * (w + 4.0f);
    const StoredRect b{x, r.min_y, x + w, r.max_y};
    // `i` counts from 0 but `band` from 1, as 0 means no solo; the button with `i` = 2 is lit when
    // `band` is 3.
    const ButtonResponse resp =
        themed_button(ImGui::GetCurrentWindow()->GetID(i), b, kBandCaptions[i], band == i + 1, highlight);
    if (resp.clicked) band = band_after_click(band, i);
    if (resp.hovered) st.help_line = band_help_line(i, section);
  }
  ImGui::PopID();
}

ButtonResponse dropdown_button(const StoredRect& r, std::string_view caption, bool open) {
  const std::string_view label = dropdown_label_part(caption);
  ImGui::PushID("dropbtn");
  // Only the label part is hashed, so the ID does not depend on the whole caption. Two buttons
  // with the same label in one ID scope would collide.
  const ImGuiID id = ImGui::GetID(label.data(), label.data() + label.size());
  ImGui::PopID();
  const ButtonResponse resp = register_help(r, caption, button_behaviour(id, r));

  const Painter p = window_painter();
  ImDrawList& dl = *p.list;
  const ImU32 fill = open           ? toolkit_colour(Slot::accent3, 60)
                     : resp.hovered ? toolkit_colour(Slot::hover)
                                    : toolkit_colour(Slot::panels_raised);
  dl.AddRectFilled(vec(r.min_x, r.min_y), vec(r.max_x, r.max_y), fill, 6.0f);
  dl.AddRect(vec(r.min_x + 0.5f, r.min_y + 0.5f), vec(r.max_x - 0.5f, r.max_y - 0.5f),
             toolkit_colour(open ? Slot::accent3 : Slot::edges), 6.0f, 0, 1.0f);
  const float c = (r.min_y + r.max_y) * 0.5f;
  // The 26 points are 8 on the left and 18 for the arrow. At a width of 120 the text ends by 102
  // and the arrow spans 105 to 113.
  paint_text_shrunk_str(p, kLeftCentre, caption, FontId{11.5f}, slot_colour(Slot::text), vec(r.min_x + 8.0f, c),
                        r.width() - 26.0f);
  const float x = r.max_x - 11.0f;
  const ImU32 text = toolkit_colour(Slot::text);
  if (open) {
    dl.AddTriangleFilled(vec(x - 4.0f, c + 2.5f), vec(x + 4.0f, c + 2.5f), vec(x, c - 2.5f), text);
  } else {
    dl.AddTriangleFilled(vec(x - 4.0f, c - 2.5f), vec(x + 4.0f, c - 2.5f), vec(x, c + 2.5f), text);
  }
  return resp;
}

namespace {}  // namespace

void sync_knob_cell(ctclap::ParamSetter& setter, EditorState& st, ctclap::FloatParam& rate, ctclap::BoolParam& sync,
                    ctclap::IntParam& division, float width, std::string_view caption, Colour accent) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  if (w->SkipItems) return;
  const FrameEntries& e = frame_entries(st);
  ImGui::PushID(&sync);
  // Without item spacing the switch sits directly under the knob.
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, vec(0, 0));
  ImGui::BeginGroup();
  // Taken once, so the knob, the switch and the click below agree within a frame; the other knob
  // appears on the next one.
  const bool synced = sync.value();
  // A width of 82 is scale 1 and 41 is 0.5. The floor keeps a zero or negative width from giving
  // the knob a useless scale.
  const float size = std::max(width / 82.0f, 0.1f);
  if (synced) {
    sync_knob_alt(setter, st, division, caption, size, accent);
  } else {
    sync_knob(setter, st, rate, caption, size, accent);
  }

  const ImVec2 pos = w->DC.CursorPos;
  // The switch stays 82 by 20 whatever `width` is. All of it takes clicks, though the pill painted
  // in its centre is only 54 by 18.
  const StoredRect area{pos.x, pos.y, pos.x + 82.0f, pos.y + 20.0f};
  ImGui::ItemSize(vec(82.0f, 20.0f));
  const ButtonResponse r = register_help(area, "Sync / ms", button_behaviour(ImGui::GetID("sync"), area));
  e.midi_learn_hook(st, sync, r, area);

  const Painter p = window_painter();
  const float cx = (area.min_x + area.max_x) * 0.5f;
  const float cy = (area.min_y + area.max_y) * 0.5f;
  const ImVec2 a(cx - 27.0f, cy - 9.0f);
  const ImVec2 b(cx + 27.0f, cy + 9.0f);
  const ImU32 fill = synced      ? imgui_colour(accent, 70)
                     : r.hovered ? toolkit_colour(Slot::hover)
                                 : toolkit_colour(Slot::panels_raised);
  p.list->AddRectFilled(a, b, fill, 9.0f);
  p.list->AddRect(vec(a.x + 0.5f, a.y + 0.5f), vec(b.x - 0.5f, b.y - 0.5f),
                  synced ? imgui_colour(accent) : toolkit_colour(Slot::edges), 9.0f, 0, 1.0f);
  paint_text_str(p, kCentreCentre, synced ? "SYNC" : "Hz", FontId{10.0f}, slot_colour(Slot::text), vec(cx, cy));
  if (r.hovered) st.help_line = rate_switch_help_line(caption, synced);
  if (r.clicked) {
    // Recorded before the switch changes, so that undo returns to the earlier mode.
    e.record_history_step(st);
    set_param_normalized(st, setter, sync, synced ? 0.0f : 1.0f);
  }
  ImGui::EndGroup();
  ImGui::PopStyleVar();
  ImGui::PopID();
}

}  // namespace kavo::editor
