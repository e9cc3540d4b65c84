// What one whole editor frame hands the renderer, page by page: vertices, indices and draw
// calls. Without a GPU (Mesa's software rasteriser in a virtual machine or a remote desktop) a
// frame's cost follows its geometry and the pixels it fills, so these counters are the window-free
// proxy for it ("layers": pixels painted in whole windows); the time is the toolkit side only. The default page (TUNE) is the one a user sees
// most: keep its vertex count near its present figure.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kavo/editor/editor_open.h"
#include "kavo/editor/editor_state.h"
#include "ui/headless.h"
#include "bench/kavo/editor/bench_instance.h"

namespace {

namespace ke = kavo::editor;

using kavo_bench::Instance;

// Which full-window page is open, or none for the main view with the given section.
enum class Page : std::uint8_t { main, presets, mixer, macros, modulation, graph, perform, match, history, assist };

void open_page(ke::EditorState& st, Page page) {
  switch (page) {
    case Page::main:
      break;
    case Page::presets:
      st.presets_open = true;
      break;
    case Page::mixer:
      st.mixer_open = true;
      break;
    case Page::macros:
      st.macros_open = true;
      break;
    case Page::modulation:
      st.modulation_open = true;
      break;
    case Page::graph:
      st.graph_editor_open = true;
      break;
    case Page::perform:
      st.perform_open = true;
      break;
    case Page::match:
      st.match_open = true;
      break;
    case Page::history:
      st.history_open = true;
      break;
    case Page::assist:
      st.assist_open = true;
      break;
  }
}

// The area a command's triangles cover inside its clip rectangle (corners clamped into it, which
// is exact for the axis-aligned fills that dominate and close enough for the rest).
double covered_area(const ImDrawList& list, const ImDrawCmd& c) {
  double sum = 0;
  for (unsigned k = 0; k + 2 < c.ElemCount; k += 3) {
    ImVec2 p[3];
    for (unsigned j = 0; j < 3; ++j) {
      const ImDrawVert& v =
          list.VtxBuffer[static_cast<int>(c.VtxOffset + list.IdxBuffer[static_cast<int>(c.IdxOffset + k + j)])];
      p[j] = ImVec2(std::clamp(v.pos.x, c.ClipRect.x, c.ClipRect.z), std::clamp(v.pos.y, c.ClipRect.y, c.ClipRect.w));
    }
    sum += std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) / 2.0;
  }
  return sum;
}

void run_page(benchmark::State& state, Page page, ke::SectionKind section) {
  Instance inst;
  auto st = ke::open_editor_state(ke::editor_links(inst.params, inst.fields, inst.shared));
  st->first_frame_done = true;
  st->section = section;
  open_page(*st, page);
  ctui::Headless ed(ke::editor_callbacks(st, inst.setter));
  ed.frames(3);
  for (auto _ : state) ed.frames(1);
  const ImDrawData* dd = ed.session().draw_data();
  double cmds = 0;
  double area = 0;
  if (dd != nullptr) {
    for (int i = 0; i < dd->CmdListsCount; ++i) {
      const ImDrawList* list = dd->CmdLists[i];
      cmds += list->CmdBuffer.Size;
      for (const ImDrawCmd& c : list->CmdBuffer) area += covered_area(*list, c);
    }
  }
  state.counters["vtx"] = dd != nullptr ? dd->TotalVtxCount : 0;
  state.counters["idx"] = dd != nullptr ? dd->TotalIdxCount : 0;
  state.counters["draws"] = cmds;
  // Pixels painted, in whole windows: a software renderer's cost grows with it.
  const double window = dd != nullptr ? static_cast<double>(dd->DisplaySize.x) * dd->DisplaySize.y : 0.0;
  state.counters["layers"] = window > 0.0 ? area / window : 0.0;
}

struct Case {
  const char* name;
  Page page;
  ke::SectionKind section;
};

const std::vector<Case>& cases() {
  using S = ke::SectionKind;
  static const std::vector<Case> all = {
      {"TUNE (default)", Page::main, S::tune},
      {"CLEANUP", Page::main, S::cleanup},
      {"EQ", Page::main, S::eq},
      {"DYNAMICS", Page::main, S::dynamics},
      {"HARMONY", Page::main, S::harmony},
      {"TONE", Page::main, S::tone},
      {"FX", Page::main, S::fx},
      {"RACK", Page::main, S::rack},
      {"DOUBLER", Page::main, S::doubler},
      {"DELAY", Page::main, S::delay},
      {"REVERB", Page::main, S::reverb},
      {"IMAGER", Page::main, S::imager},
      {"KAVO ARP", Page::main, S::kavo_arp},
      {"PITCH EDIT", Page::main, S::pitch_edit},
      {"PRESETS", Page::presets, S::tune},
      {"MIXER", Page::mixer, S::tune},
      {"MACROS", Page::macros, S::tune},
      {"MODULATION", Page::modulation, S::tune},
      {"GRAPH EDITOR", Page::graph, S::tune},
      {"PERFORM", Page::perform, S::tune},
      {"MATCH", Page::match, S::tune},
      {"HISTORY", Page::history, S::tune},
      {"KAVO ASSIST", Page::assist, S::tune},
  };
  return all;
}

const int registered = [] {
  for (const Case& c : cases()) {
    benchmark::RegisterBenchmark((std::string("BM_DrawList/") + c.name).c_str(), [c](benchmark::State& s) {
      run_page(s, c.page, c.section);
    })->Unit(benchmark::kMicrosecond);
  }
  return 0;
}();

}  // namespace
