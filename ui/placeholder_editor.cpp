/*
 * Builds an editor whose page is a plain background, an accent band and two centred lines of text.
 * placeholder_callbacks supplies the size and the drawing; the two factories add a way to keep the
 * window size, as a pair of functions or a shared window state, and pass the result to
 * make_editor.
 */
#include "ui/placeholder_editor.h"

#include <fmt/format.h>

#include <utility>

#include "ui/fonts.h"

namespace ctui {
namespace {

constexpr ImU32 rgb(unsigned r, unsigned g, unsigned b) { return IM_COL32(r, g, b, 255); }

constexpr ImU32 kBackground = rgb(0x10, 0x0C, 0x1E);
constexpr ImU32 kText = rgb(0xE6, 0xE4, 0xF5);
constexpr ImU32 kMuted = rgb(0x8C, 0x84, 0xAA);
constexpr ImU32 kCyan = rgb(0x28, 0xDC, 0xE6);
constexpr ImU32 kPink = rgb(0xFF, 0x46, 0xA0);

void centred(ImDrawList& dl, FontFamily family, float size, ImVec2 centre, ImU32 colour, const std::string& text) {
  ImFont* f = font_for(family, size);
  // Without a font the text is left out and the rest of the page still draws.
  if (f == nullptr) return;
  // FLT_MAX and 0 mean no width limit and no wrapping. Text 100 points wide centred on x = 400
  // then starts at 350.
  const ImVec2 extent = f->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
  draw_text(dl, family, size, ImVec2(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f), colour, text);
}

}  // namespace

EditorCallbacks placeholder_callbacks(std::string name, std::string version, EditorSize default_size) {
  EditorCallbacks cb;
  cb.default_size = default_size;
  // Equal minimum, default and maximum leave a single size in the range.
  cb.min_size = default_size;
  cb.max_size = default_size;
  // The strings are captured by value because the callback outlives this call, and the version
  // line is formatted once instead of every frame.
  cb.update = [name = std::move(name), version = fmt::format("version {}", version)](Frame& f) {
    // This list is drawn behind all ImGui windows and needs no window of its own.
    ImDrawList& dl = *ImGui::GetBackgroundDrawList();
    const float w = f.width();
    const float h = f.height();
    dl.AddRectFilled(ImVec2(0, 0), ImVec2(w, h), kBackground);
    // A thin accent band along the top, so a screenshot shows more than one colour even where
    // fonts failed.
    dl.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(w, 4), kCyan, kPink, kPink, kCyan);
    // At height 400 the name is centred on y = 182 and the version on y = 214.
    centred(dl, FontFamily::sans, 26.0f, ImVec2(w * 0.5f, h * 0.5f - 18.0f), kText, name);
    centred(dl, FontFamily::sans, 13.0f, ImVec2(w * 0.5f, h * 0.5f + 14.0f), kMuted, version);
    f.repaint_on_input();
  };
  return cb;
}

std::unique_ptr<ctclap::Editor> make_placeholder_editor(const clap_host_t* host, std::string name, std::string version,
                                                        EditorSize default_size, std::function<EditorSize()> read_size,
                                                        std::function<void(EditorSize)> write_size) {
  EditorCallbacks cb = placeholder_callbacks(std::move(name), std::move(version), default_size);
  cb.read_size = std::move(read_size);
  cb.write_size = std::move(write_size);
  return make_editor(host, std::move(cb));
}

std::unique_ptr<ctclap::Editor> make_placeholder_editor(const clap_host_t* host, std::string name, std::string version,
                                                        EditorSize default_size,
                                                        std::shared_ptr<EditorWindowState> state) {
  EditorCallbacks cb = placeholder_callbacks(std::move(name), std::move(version), default_size);
  // Must come before make_editor, which takes the callbacks over.
  connect_window_state(cb, std::move(state));
  return make_editor(host, std::move(cb));
}

}  // namespace ctui
