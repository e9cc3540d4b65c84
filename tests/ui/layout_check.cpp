// Reads the layout dumps a real window wrote (CTUI_CAPTURE_LAYOUT) and fails on texts a user
// cannot read whole: a text wider than the box it was fitted to, a text cut by the clip
// rectangle of its panel, and two texts of one draw list painted over each other.
//
//   layout_check DUMP...   (exit 0: clean; 1: faults, listed on stdout; 2: unreadable dump)
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
};

struct Run {
  int list = 0;
  Box at, clip, box;
  Box laid;  // the laid-out rectangle when the painter noted it, else the glyphs'
  bool boxed = false;
  bool halo = false;
  float size = 0;
  std::string text;
};

enum class Fault { escapes, clipped, overlaps };

// Known cases that are not faults. Keep it short and say why each one is fine.
struct Allowed {
  Fault fault;
  std::string_view text;  // the text (either text of an overlap) starts with this
  std::string_view why;
};
constexpr std::array<Allowed, 0> kAllowed{};

bool allowed(Fault f, const Run& a, const Run* b, bool scrolled) {
  if (f == Fault::clipped && scrolled) return true;
  for (const Allowed& e : kAllowed) {
    if (e.fault != f || e.text.empty()) continue;
    if (std::string_view(a.text).starts_with(e.text)) return true;
    if (b != nullptr && std::string_view(b->text).starts_with(e.text)) return true;
  }
  return false;
}

bool parse_box(const std::string& s, Box& b) {
  return std::sscanf(s.c_str(), "%f,%f,%f,%f", &b.x0, &b.y0, &b.x1, &b.y1) == 4;
}

bool read_dump(const std::string& path, std::vector<Run>& runs) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> f;
    std::size_t at = 0;
    for (int i = 0; i < 7; ++i) {
      const std::size_t tab = line.find('\t', at);
      if (tab == std::string::npos) return false;
      f.push_back(line.substr(at, tab - at));
      at = tab + 1;
    }
    Run r;
    r.text = line.substr(at);
    r.list = std::atoi(f[0].c_str());
    if (!parse_box(f[1], r.at) || !parse_box(f[2], r.clip)) return false;
    // Where the toolkit left out glyphs past the clip, the laid-out width tells how far the
    // text reaches; its height is the line's, so the glyphs keep the vertical extent.
    r.laid = r.at;
    if (f[3] != "-") {
      if (!parse_box(f[3], r.laid)) return false;
      r.at.x0 = std::min(r.at.x0, r.laid.x0);
      r.at.x1 = std::max(r.at.x1, r.laid.x1);
    }
    r.boxed = f[4] != "-";
    if (r.boxed && !parse_box(f[4], r.box)) return false;
    r.halo = f[5] == "halo";
    r.size = std::strtof(f[6].c_str(), nullptr);
    runs.push_back(std::move(r));
  }
  return true;
}

Box intersect(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool empty(const Box& b) { return !(b.w() > 0.5f && b.h() > 0.5f); }

// The part of a glyph run that reads as its letters: a little in from the quads' edges, where
// neighbouring texts may touch without hiding a stroke.
Box ink(const Box& b) {
  const float dy = b.h() / 5.0f;
  return {b.x0 + 1.0f, b.y0 + dy, b.x1 - 1.0f, b.y1 - dy};
}

std::string describe(const Run& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " at %.0f,%.0f-%.0f,%.0f size %.1f", r.at.x0, r.at.y0, r.at.x1, r.at.y1, r.size);
  return "\"" + r.text + "\"" + buf;
}

// A list with rows wholly out of sight above or below its clip rectangle scrolls: the row
// under its edge shows in part until it is scrolled in.
bool scrolled_list(const std::vector<Run>& runs, const Box& clip, int list) {
  for (const Run& r : runs) {
    if (r.list != list || r.clip.x0 != clip.x0 || r.clip.y0 != clip.y0 || r.clip.x1 != clip.x1 || r.clip.y1 != clip.y1)
      continue;
    if (r.at.y1 <= clip.y0 || r.at.y0 >= clip.y1) return true;
  }
  return false;
}

bool same_clip(const Run& a, const Run& b) {
  return a.list == b.list && a.clip.x0 == b.clip.x0 && a.clip.y0 == b.clip.y0 && a.clip.x1 == b.clip.x1 &&
         a.clip.y1 == b.clip.y1;
}

// A marquee slides a name under its clip and draws it twice, one copy after the other on the
// same line: its clipping is the point.
bool marquee(const std::vector<Run>& runs, const Run& r) {
  return std::any_of(runs.begin(), runs.end(), [&](const Run& o) {
    return &o != &r && !o.halo && o.text == r.text && same_clip(o, r) && std::fabs(o.at.y0 - r.at.y0) < 0.5f &&
           std::fabs(o.at.x0 - r.at.x0) > 4.0f;
  });
}

int check(const std::string& path, const std::vector<Run>& runs) {
  int faults = 0;
  auto report = [&](const std::string& what) {
    std::printf("%s: %s\n", path.c_str(), what.c_str());
    ++faults;
  };
  std::vector<const Run*> shown;
  for (const Run& r : runs) {
    if (empty(intersect(r.at, r.clip))) continue;  // scrolled or clipped out of sight: not shown
    shown.push_back(&r);
    // A glyph may reach a point past its pen position: the box holds the laid-out text.
    if (r.boxed && (r.laid.x1 > r.box.x1 + 1.0f || r.laid.x0 < r.box.x0 - 1.0f) &&
        !allowed(Fault::escapes, r, nullptr, false)) {
      char buf[64];
      std::snprintf(buf, sizeof buf, " leaves its box %.0f..%.0f", r.box.x0, r.box.x1);
      report(describe(r) + buf);
    }
    const bool cut = r.at.x0 < r.clip.x0 - 1.0f || r.at.x1 > r.clip.x1 + 1.0f || r.at.y0 < r.clip.y0 - 1.5f ||
                     r.at.y1 > r.clip.y1 + 1.5f;
    const bool scrolled =
        r.at.x0 >= r.clip.x0 - 1.0f && r.at.x1 <= r.clip.x1 + 1.0f && scrolled_list(runs, r.clip, r.list);
    if (cut && !marquee(runs, r) && !allowed(Fault::clipped, r, nullptr, scrolled)) {
      char buf[80];
      std::snprintf(buf, sizeof buf, " is clipped by %.0f,%.0f-%.0f,%.0f", r.clip.x0, r.clip.y0, r.clip.x1, r.clip.y1);
      report(describe(r) + buf);
    }
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const Run& a = *shown[i];
    if (a.halo) continue;
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Run& b = *shown[j];
      if (b.halo || b.list != a.list) continue;
      // A text drawn twice a point or two apart is a shadow or an embossed caption.
      if (a.text == b.text && std::fabs(a.at.x0 - b.at.x0) <= 2.0f && std::fabs(a.at.y0 - b.at.y0) <= 2.0f) continue;
      const Box va = ink(intersect(a.at, a.clip));
      const Box vb = ink(intersect(b.at, b.clip));
      if (empty(va) || empty(vb) || empty(intersect(va, vb))) continue;
      if (allowed(Fault::overlaps, a, &b, false)) continue;
      report(describe(a) + " overprints " + describe(b));
    }
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: layout_check DUMP...\n", stderr);
    return 2;
  }
  int faults = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<Run> runs;
    if (!read_dump(argv[i], runs)) {
      std::fprintf(stderr, "layout_check: cannot read %s\n", argv[i]);
      return 2;
    }
    if (runs.empty()) {
      std::fprintf(stderr, "layout_check: %s shows no text\n", argv[i]);
      return 2;
    }
    faults += check(argv[i], runs);
  }
  return faults == 0 ? 0 : 1;
}
