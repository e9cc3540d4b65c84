/*
 * Checks the editor's stored window size and UI scale: first the JSON form in and out, then the
 * clamping of the scale, then the callbacks that connect_window_state installs. Those callbacks
 * are driven both by a headless editor and by direct calls, and the results are read back from the
 * shared state.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "ui/headless.h"
#include "ui/window_state.h"

namespace {

TEST(EditorWindowState, PersistedFormRoundTripsAndRefusesOtherShapes) {
  ctui::EditorWindowState st({1240, 954}, 0.9);
  EXPECT_EQ(st.to_json(), R"({"size":[1240,954]})");
  EXPECT_TRUE(st.from_json(R"( {"size": [800, 600]} )"));
  EXPECT_EQ(st.size(), (ctui::EditorSize{800, 600}));
  // 4294967295 is the largest 32-bit width and is accepted; the refused list holds 4294967296, one
  // past it.
  EXPECT_TRUE(st.from_json(R"({"size":[4294967295,1]})"));
  EXPECT_EQ(st.size().width, 4294967295u);
  st.set_size({800, 600});
  const char* refused[] = {
      "",
      "null",
      "[800,600]",
      R"({"size":[800]})",
      R"({"size":[800,600,1]})",
      R"({"size":[-1,600]})",
      R"({"size":[800.5,600]})",
      R"({"size":[4294967296,600]})",
      R"({"size":["800",600]})",
      R"({"size":[800,600]} trailing)",
      R"({"width":800})",
  };
  // A refused text must leave the size set above as it was, without a half-written field.
  for (const char* text : refused) {
    EXPECT_FALSE(st.from_json(text)) << text;
    EXPECT_EQ(st.size(), (ctui::EditorSize{800, 600})) << text;
  }
}

TEST(EditorWindowState, ScaleStaysInRangeAndOpenFollowsTheEditor) {
  ctui::EditorWindowState st({760, 520});
  EXPECT_EQ(st.ui_scale(), 1.0);
  st.set_ui_scale(0.9);
  EXPECT_DOUBLE_EQ(st.ui_scale(), 0.9);
  st.set_ui_scale(7.0);
  EXPECT_EQ(st.ui_scale(), 2.0);
  // NaN is ignored rather than clamped, so the 2.0 left by the clamped 7.0 stays.
  st.set_ui_scale(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(st.ui_scale(), 2.0);
  st.set_ui_scale(0.0);
  EXPECT_EQ(st.ui_scale(), 0.5);

  auto shared = std::make_shared<ctui::EditorWindowState>(ctui::EditorSize{1000, 700});
  ctui::EditorCallbacks cb;
  cb.max_size = {2000, 2000};
  float seen = 0;
  cb.update = [&](ctui::Frame& f) { seen = f.width(); };
  ctui::connect_window_state(cb, shared);
  ctui::Headless ed(cb);
  ed.frames(1);
  EXPECT_EQ(seen, 1000.0f);
  cb.set_open(true);
  EXPECT_TRUE(shared->is_open());
  cb.write_size({900, 650});
  EXPECT_EQ(shared->size(), (ctui::EditorSize{900, 650}));
}

}  // namespace
