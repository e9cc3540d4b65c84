// Editor host costs: opening (context and font atlas), one frame of a page, reading text back.
#include <benchmark/benchmark.h>

#include "ui/headless.h"
#include "ui/placeholder_editor.h"

namespace {

// The window is pinned to the full 1240 by 954 view, so its 60 rows and 400 line segments put the
// same load on each frame.
void busy_page(ctui::Frame&) {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(1240, 954));
  ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
  for (int i = 0; i < 60; ++i) {
    // All the buttons share one label and Dear ImGui derives ids from labels, so the pushed index
    // is what keeps the 60 ids apart.
    ImGui::PushID(i);
    ImGui::Button("BUTTON");
    ImGui::SameLine();
    ImGui::Text("value %d · %.1f dB", i, static_cast<double>(i) * 0.5);
    ImGui::PopID();
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  for (int i = 0; i < 400; ++i) {
    const float x = static_cast<float>(i) * 3.0f;
    dl->AddLine(ImVec2(x, 600), ImVec2(x + 3, 600 + static_cast<float>(i % 40)), IM_COL32(40, 220, 230, 255), 1.5f);
  }
  ImGui::End();
}

void BM_OpenSession(benchmark::State& state) {
  for (auto _ : state) {
    // Built and destroyed inside the loop, so the time covers teardown as well as opening.
    ctui::Session s;
    benchmark::DoNotOptimize(s.context());
  }
}
BENCHMARK(BM_OpenSession)->Unit(benchmark::kMillisecond);

void BM_PlaceholderFrame(benchmark::State& state) {
  ctui::Headless ed(ctui::placeholder_callbacks("CT KAVO", "0.57.0", {1240, 954}));
  ed.frames(2);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_PlaceholderFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyPageFrame(benchmark::State& state) {
  ctui::Headless ed(busy_page, {1240, 954});
  // Two untimed frames first keep first-frame work out of the figure.
  ed.frames(2);
  for (auto _ : state) ed.frames(1);
}
BENCHMARK(BM_BusyPageFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintedTextReadback(benchmark::State& state) {
  ctui::Headless ed(busy_page, {1240, 954});
  ed.frames(2);
  // No frame runs in the loop, so each pass reads back the page painted during the warm-up.
  for (auto _ : state) benchmark::DoNotOptimize(ed.painted());
}
BENCHMARK(BM_PaintedTextReadback)->Unit(benchmark::kMicrosecond);

}  // namespace
