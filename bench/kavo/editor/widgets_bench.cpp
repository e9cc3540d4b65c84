// One headless editor frame at text scale 1.2 drawing 200 shrunk captions and 100 themed
// buttons (goal: under 1 ms a frame, toolkit overhead included).
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <imgui.h>

#include <array>
#include <string>

#include "kavo/editor/buttons.h"
#include "kavo/editor/help_registry.h"
#include "kavo/editor/text_paint.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/editor/widget_context.h"
#include "ui/headless.h"

namespace {

namespace ke = kavo::editor;

// Holds the text, fit state and help registry that outlive a frame, and draws them as one full
// page. The strings are formatted once in the constructor, so the frame time covers fitting and
// painting but not formatting. Each draw opens the window, resets the per-frame state and only
// then paints captions and buttons.
struct Page {
  ke::FitState fit;
  ke::HelpRegistry help;
  std::array<std::string, 200> captions;
  std::array<std::string, 100> labels;

  Page() {
    for (std::size_t i = 0; i < captions.size(); ++i)
      captions[i] = fmt::format("Caption {} \u00b7 {:.1f} dB", i, -0.5 * static_cast<double>(i));
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = fmt::format("BUTTON {}", i);
  }

  void draw() {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1240, 954));
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
    ke::begin_fit_frame(fit, 1.2f);
    ke::clear_tour_anchors();
    // The registry lives as long as the page, so both lists are emptied before the widgets of a
    // new frame run.
    help.fired.clear();
    help.collected.clear();
    {
      const ke::WidgetScope scope(&fit, &help);
      const ke::Painter p = ke::window_painter();
      const ke::Colour text = ke::slot_colour(ke::Slot::text);
      for (std::size_t i = 0; i < captions.size(); ++i) {
        // Ten captions to a row: i = 57 is column 7, row 5, so x = 860 and y = 130, with the text
        // centred on 915. The last row lies at y = 438, above the buttons that start at 500.
        const float x = 20.0f + static_cast<float>(i % 10) * 120.0f;
        const float y = 20.0f + static_cast<float>(i / 10) * 22.0f;
        ke::paint_text_shrunk_str(p, ke::kCentreCentre, captions[i], ke::FontId{11.5f}, text, ImVec2(x + 55.0f, y),
                                  100.0f);
      }
      for (std::size_t i = 0; i < labels.size(); ++i) {
        const float x = 20.0f + static_cast<float>(i % 10) * 120.0f;
        const float y = 500.0f + static_cast<float>(i / 10) * 36.0f;
        ke::rect_button({x, y, x + 100.0f, y + 28.0f}, labels[i], false, text);
      }
    }
    ImGui::End();
  }
};

void BM_CaptionsAndButtonsFrame(benchmark::State& state) {
  Page page;
  // The callback holds the page by reference, so `page` is declared first and destroyed after
  // `ed`.
  ctui::Headless ed([&page](ctui::Frame&) { page.draw(); }, {1240, 954});
  // Two frames run untimed, so first-frame setup stays out of the measurement.
  ed.frames(2);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_CaptionsAndButtonsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
