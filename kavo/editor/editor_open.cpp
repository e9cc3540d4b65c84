#include "kavo/editor/editor_open.h"

#include <imgui_internal.h>

#include <cmath>
#include <exception>
#include <utility>

#include "kavo/editor/custom_theme.h"
#include "kavo/editor/frame.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/pages/perform/perform_page.h"
#include "kavo/editor/repaint_rule.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {
namespace {

// Palette slots by their labels' positions.
constexpr std::size_t kPanelsRaised = 3;
constexpr std::size_t kHover = 4;
constexpr std::size_t kEdges = 9;
constexpr std::size_t kScreens = 10;
constexpr std::size_t kAccent1 = 13;
constexpr std::size_t kAccent3 = 15;
constexpr std::size_t kText = 17;

ImVec4 vec(Colour c) { return ImGui::ColorConvertU32ToFloat4(imgui_colour(c)); }
ImVec4 vec(Colour c, std::uint8_t alpha) { return ImGui::ColorConvertU32ToFloat4(imgui_colour(c, alpha)); }

}  // namespace

void apply_theme_visuals(ImGuiContext* ctx) {
  if (ctx == nullptr) return;
  ImGuiStyle style = ctx->Style;
  ImGui::StyleColorsDark(&style);
  const Theme t = theme_palette();
  ImVec4* c = style.Colors;
  // Widgets at rest: raised panels with a thin edge.
  c[ImGuiCol_Button] = vec(t.slots[kPanelsRaised]);
  c[ImGuiCol_Border] = vec(t.slots[kEdges]);
  style.FrameBorderSize = 1.0f;
  // Hovered widgets.
  c[ImGuiCol_ButtonHovered] = vec(t.slots[kHover]);
  c[ImGuiCol_FrameBgHovered] = vec(t.slots[kHover]);
  c[ImGuiCol_HeaderHovered] = vec(t.slots[kHover]);
  // Selection: its background and its stroke.
  c[ImGuiCol_TextSelectedBg] = vec(t.slots[kAccent3], 140);
  c[ImGuiCol_Header] = vec(t.slots[kAccent3], 140);
  c[ImGuiCol_NavHighlight] = vec(t.slots[kAccent1]);
  c[ImGuiCol_CheckMark] = vec(t.slots[kAccent1]);
  // The darkest background, under typed text and similar fields. This toolkit draws the text
  // cursor in the text colour at one width, so the cursor override has nothing to set.
  c[ImGuiCol_FrameBg] = vec(t.slots[kScreens]);
  c[ImGuiCol_Text] = vec(t.slots[kText]);
  style.ItemSpacing = ImVec2(6.0f, 6.0f);
  ctx->Style = style;
}

std::int64_t apply_project_theme(const EditorState& st) {
  // An unreadable or poisoned "theme" reads as theme 0 rather than another project's choice.
  const std::uint64_t stored = st.read_field<std::uint64_t>("theme").value_or(0);
  std::optional<CustomTheme> custom;
  if (stored == custom_theme_marker) {
    if (const FieldCell* cell = st.field("theme-custom"); cell != nullptr && !cell->poisoned()) {
      auto read = cell->with_read([](const std::string& text) { return deserialize_theme_custom(text); });
      if (read) custom = std::move(*read);
    }
  }
  apply_stored_theme(stored, custom);
  return static_cast<std::int64_t>(stored);
}

void begin_editor_frame(ctui::Frame& frame, ctclap::ParamSetter& setter, EditorState& st) {
  ImGuiContext* ctx = frame.context();
  // 1-4. The project's theme, and the toolkit's visuals when the stored value changed.
  const std::int64_t theme = apply_project_theme(st);
  if (theme != st.theme_applied) {
    apply_theme_visuals(ctx);
    st.theme_applied = theme;
  }
  // 5. Text scale.
  if (std::fabs(st.applied_font_scale - st.font_scale) > 0.001f) {
    ImGui::GetIO().FontGlobalScale = st.font_scale;
    st.applied_font_scale = st.font_scale;
  }
  // 6. One central panel without margin over the whole window.
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(frame.width(), frame.height()));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
  constexpr ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav |
                                     ImGuiWindowFlags_NoBackground;
  if (ImGui::Begin("##ctkavo", nullptr, flags)) {
    draw_editor_frame(frame, ImVec2(0, 0), ImVec2(frame.width(), frame.height()), setter, st);
  }
  ImGui::End();
  ImGui::PopStyleVar(3);
}

void editor_build(ctui::Frame& frame, EditorState& st) {
  // The stored choice first: with a custom theme the first frame leaves the visuals alone, so
  // they must already be this project's, not whatever palette the process last installed.
  apply_project_theme(st);
  apply_theme_visuals(frame.context());
  if (st.shared) {
    st.shared->solo_mask.store(0, std::memory_order_relaxed);
    st.shared->held_bypass.store(0, std::memory_order_relaxed);
  }
}

void editor_frame_update(ctui::Frame& frame, ctclap::ParamSetter& setter, EditorState& st, FrameBody body) {
  try {
    body(frame, setter, st);
  } catch (...) {
    // Close whatever the page left open so the toolkit stays consistent for the next frame.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    // Style pushed outside any window (the central panel's own) is not part of that recovery;
    // nothing is pushed between frames, so all of it goes.
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.StyleVarStack.Size > 0) ImGui::PopStyleVar(g.StyleVarStack.Size);
    if (g.ColorStack.Size > 0) ImGui::PopStyleColor(g.ColorStack.Size);
    // A full-window page that failed is closed too, so the next frame shows the main view.
    if (const Page failed = choose_page(st); failed != Page::main_view) close_page(st, failed);
    st.section = SectionKind::tune;
    st.editing_copy.reset();
    st.copy_prefix.clear();
    st.help_line = std::string(kFrameFailureMessage);
    st.failure_line = st.help_line;
    st.failure_until = frame.time() + kFrameFailureSeconds;
  }
  frame.repaint_after(repaint_interval(frame, st));
}

void editor_update(ctui::Frame& frame, ctclap::ParamSetter& setter, EditorState& st) {
  editor_frame_update(frame, setter, st);
}

std::uint32_t repaint_interval(const ctui::Frame& frame, EditorState& st) {
  RepaintInputs in = published_repaint_inputs(st.shared.get());
  const ImGuiIO& io = ImGui::GetIO();
  in.toolkit_time = frame.time();
  in.had_input = frame.had_input() || io.MouseWheel != 0.0f || io.MouseWheelH != 0.0f;
  for (bool down : io.MouseDown) in.pointer_held = in.pointer_held || down;
  in.widget_active = ImGui::IsAnyItemActive();
  return repaint_interval(st, in, EditorClock::now());
}

ctui::EditorCallbacks editor_callbacks(std::shared_ptr<EditorState> st, ctclap::ParamSetter& setter) {
  ctui::EditorCallbacks cb;
  cb.default_size = kEditorSize;
  cb.min_size = kEditorSize;
  cb.max_size = kEditorSize;
  cb.resizable = false;
  EditorState* s = st.get();
  cb.build = [s](ctui::Frame& f) { editor_build(f, *s); };
  cb.update = [s, &setter](ctui::Frame& f) { editor_update(f, setter, *s); };
  cb.set_open = [s, &setter, shared = st->shared](bool open) {
    if (!open) perform_page_hidden(setter, *s);
    if (!shared) return;
    shared->editor_open.store(open ? 1 : 0, std::memory_order_relaxed);
    // No button can be held in a hidden or closed window.
    if (!open) {
      shared->held_bypass.store(0, std::memory_order_relaxed);
      shared->cpu_probe.store(0, std::memory_order_relaxed);
    }
  };
  cb.state = std::move(st);
  return cb;
}

std::unique_ptr<ctclap::Editor> new_editor_state(const clap_host_t* host, EditorLinks links,
                                                 ctclap::ParamSetter& setter) {
  return ctui::make_editor(host, editor_callbacks(open_editor_state(std::move(links)), setter));
}

}  // namespace kavo::editor
