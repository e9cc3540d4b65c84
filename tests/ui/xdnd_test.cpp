/*
 * Checks how a uri-list is turned into local paths, and that files dropped on a headless editor
 * reach its page in a single frame, with the pointer at the drop position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/headless.h"
#include "ui/xdnd.h"

namespace {

TEST(UriList, LocalFilesOnly) {
  struct Case {
    const char* text;
    std::vector<std::string> paths;
  };
  // Entries for other schemes or hosts, and those with broken escapes or a NUL byte, yield no
  // path.
  const Case cases[] = {
      {"file:///home/me/My%20Pack.ctkavo\r\n", {"/home/me/My Pack.ctkavo"}},
      {"# comment\r\nfile:///a.ctkavo\r\nfile://localhost/b%C3%BC.ctkavo\n", {"/a.ctkavo", "/bü.ctkavo"}},
      {"FILE:///upper.ctkavo", {"/upper.ctkavo"}},
      {"https://example.org/x.ctkavo\r\nfile://otherhost/x\r\nfile:relative\r\n", {}},
      {"file:///bad%zzescape\r\nfile:///nul%00byte\r\nfile:///cut%4\r\n", {}},
      {"", {}},
      {"\r\n\r\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ctui::parse_uri_list(c.text), c.paths) << c.text;
}

TEST(Headless, DroppedFilesReachOneFrameAtThePointer) {
  std::vector<std::vector<std::string>> seen;
  ImVec2 where;
  ctui::Headless ed([&](ctui::Frame& f) {
    if (!f.dropped_files().empty()) {
      seen.push_back(f.dropped_files());
      where = ImGui::GetIO().MousePos;
    }
  });
  ed.frames(1);
  ed.drop_files(120, 80, {"/tmp/a.ctkavo", "/tmp/b.ctkavo"});
  // The second frame is there to show that the files are not delivered again.
  ed.frames(2);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::vector<std::string>{"/tmp/a.ctkavo", "/tmp/b.ctkavo"}));
  EXPECT_EQ(where.x, 120.0f);
  EXPECT_EQ(where.y, 80.0f);
}

}  // namespace
