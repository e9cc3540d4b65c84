// The strip under a section page drawn headless over a fresh editor: which section it shows,
// the parameters it reads and the vertices it drew, for the visualiser's tests.
#pragma once

#include <imgui.h>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "kavo/editor/visualiser/view_page.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/page_canvas.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {

struct StripCanvas : kavo_test::UserFolder {
  std::unique_ptr<kavo_test::EditorInstance> inst = std::make_unique<kavo_test::EditorInstance>();
  std::shared_ptr<EditorState> st;
  struct Canvas {
    ctui::Headless headless;
  };
  std::unique_ptr<Canvas> canvas;
  ctui::Headless* ed = nullptr;
  StoredRect rect{40, 40, 1000, 210};
  bool drawn = true;                 // false: another page covers the main view
  std::function<void()> after_draw;  // runs inside each frame, after the strip

  void SetUp() override {
    UserFolder::SetUp();
    st = inst->open();
    canvas.reset(new Canvas{kavo_test::page_canvas(st, [this](ctui::Frame& f) {
      if (drawn) view_page(PageCall{f, inst->setter, *st, rect});
      if (after_draw) after_draw();
    })});
    ed = &canvas->headless;
  }
  void show(SectionKind k) {
    st->section = k;
    ed->frames(2);
  }
  void set(std::string_view id, double v) { inst->param(id).set_plain(v); }
  // Where the last frame put vertices of exactly this colour.
  std::vector<ImVec2> vertices(Colour c) const {
    const ImU32 col = imgui_colour(c);
    std::vector<ImVec2> out;
    const ImDrawData* d = ed->session().draw_data();
    for (int l = 0; l < d->CmdListsCount; ++l)
      for (const ImDrawVert& v : d->CmdLists[l]->VtxBuffer)
        if (v.col == col) out.push_back(v.pos);
    return out;
  }
};

}  // namespace kavo::editor
