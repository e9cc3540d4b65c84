// CT VELD's editor in a real window (run under Xvfb, see CMakeLists.txt): the frame is captured
// as a PNG and looked at. Skips when no X display answers.
#include "veld/editor/correction_editor.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "ui/x11_probe.h"

// Last: Xlib's macros (None, Bool) would clash with gtest's and the framework's names.
#include <X11/Xlib.h>
#undef None

namespace {

TEST(VeldWindow, ShowsThePageAt760By520WithItsTitle) {
  if (!ctui::x11_available()) GTEST_SKIP() << "no X display";
  Display* display = ctui::open_display_retrying(nullptr);
  ASSERT_NE(display, nullptr);
  const Window parent = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 900, 700, 0, 0, 0);
  XMapWindow(display, parent);
  XSync(display, False);

  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("ct_veld_editor_" + std::to_string(getpid()) + ".png");
  setenv("CTUI_CAPTURE", png.c_str(), 1);
  setenv("CTUI_CAPTURE_FRAME", "3", 1);

  auto params = veld::new_correction_params();
  params->headphones.set_value(506);  // a model, so the curves and the legend are drawn too
  auto cells = std::make_shared<veld::CorrectionPublished>();
  ctclap::ParamTable table(veld::correction_param_map(*params));
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter(table, queue, {});
  auto ed = veld::correction_editor(nullptr, veld::new_correction_editor_state(params, cells), setter);
  unsetenv("CTUI_CAPTURE");
  unsetenv("CTUI_CAPTURE_FRAME");
  ASSERT_NE(ed, nullptr);
  std::uint32_t w = 0, h = 0;
  ASSERT_TRUE(ed->get_size(&w, &h));
  EXPECT_EQ(w, 760u);
  EXPECT_EQ(h, 520u);
  ASSERT_TRUE(ed->set_parent(parent));
  ASSERT_TRUE(ed->show());
  // A deadline, not a count of ticks: on a loaded machine (the whole suite in parallel) the
  // software renderer can take a while for the three frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(png) && std::chrono::steady_clock::now() < deadline) {
    ed->on_timer(0);
    usleep(20000);  // the page asks for its next frame after a short wait
  }
  ASSERT_TRUE(std::filesystem::exists(png));

  int pw = 0, ph = 0, ch = 0;
  unsigned char* px = stbi_load(png.c_str(), &pw, &ph, &ch, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(pw, 760);
  EXPECT_EQ(ph, 520);
  const auto at = [&](int x, int y) { return px + (y * pw + x) * 4; };
  // The background fills the margin left of the list.
  EXPECT_EQ(at(6, 300)[0], 0x10);
  EXPECT_EQ(at(6, 300)[1], 0x0C);
  EXPECT_EQ(at(6, 300)[2], 0x1E);
  int title = 0, logo = 0;
  for (int y = 10; y < 38; ++y) {
    for (int x = 72; x < 200; ++x) title += at(x, y)[0] > 0xB0 && at(x, y)[2] > 0xB0 ? 1 : 0;
  }
  for (int y = 18; y < 52; ++y) {
    for (int x = 14; x < 66; ++x) logo += at(x, y)[1] > 0xA0 && at(x, y)[0] < 0x80 ? 1 : 0;
  }
  // The list heading counts measured rows and all models: "YOUR HEADPHONES (5 measured · 645
  // models)" runs in violet well past where the bare count used to end (about x = 170).
  int heading_tail = 0;
  for (int y = 68; y < 85; ++y) {
    for (int x = 190; x < 240; ++x) {
      const unsigned char* p = at(x, y);
      heading_tail += p[2] > 0xA0 && p[0] > 0x60 && p[1] < p[0] ? 1 : 0;
    }
  }
  EXPECT_GT(title, 150) << "the title \"CT VELD\" is drawn in the text colour";
  EXPECT_GT(logo, 60) << "the cyan logo is drawn";
  EXPECT_GT(heading_tail, 40) << "the heading names measured rows and models";
  stbi_image_free(px);
  std::filesystem::remove(png);

  EXPECT_TRUE(ed->hide());
  ed.reset();
  XDestroyWindow(display, parent);
  XCloseDisplay(display);
}

}  // namespace
