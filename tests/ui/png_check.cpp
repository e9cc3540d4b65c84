// ui_png_check FILE.png WIDTH HEIGHT [X,Y=RRGGBB[/TOL]]...: exit 0 when the PNG has that size and
// more than one colour, and each named pixel is that colour (each channel within TOL, default 0).
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: ui_png_check FILE.png WIDTH HEIGHT [X,Y=RRGGBB[/TOL]]...\n", stderr);
    return 2;
  }
  int w = 0;
  int h = 0;
  int ch = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &ch, 4);
  if (px == nullptr) {
    std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
    return 1;
  }
  const int want_w = std::atoi(argv[2]);
  const int want_h = std::atoi(argv[3]);
  int status = 0;
  if (w != want_w || h != want_h) {
    std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", argv[1], w, h, want_w, want_h);
    status = 1;
  }
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::size_t differing = 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (std::memcmp(px + i * 4, px, 3) != 0) ++differing;
  }
  // Text and an accent on a background: clearly more than a handful of stray pixels.
  if (differing < n / 1000 + 10) {
    std::fprintf(stderr, "%s: (nearly) one flat colour\n", argv[1]);
    status = 1;
  }
  for (int a = 4; a < argc && status == 0; ++a) {
    int x = 0, y = 0, tol = 0;
    unsigned rgb = 0;
    const int got = std::sscanf(argv[a], "%d,%d=%6x/%d", &x, &y, &rgb, &tol);
    if (got < 3 || x < 0 || y < 0 || x >= w || y >= h || tol < 0) {
      std::fprintf(stderr, "bad pixel check \"%s\" (X,Y=RRGGBB[/TOL] inside the picture)\n", argv[a]);
      status = 2;
      break;
    }
    const unsigned char* p =
        px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    const int want[3] = {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                         static_cast<int>(rgb & 0xFF)};
    for (int c = 0; c < 3; ++c) {
      if (std::abs(p[c] - want[c]) > tol) {
        std::fprintf(stderr, "%s: pixel (%d, %d) is %02X%02X%02X, expected %06X within %d\n", argv[1], x, y, p[0], p[1],
                     p[2], rgb, tol);
        status = 1;
        break;
      }
    }
  }
  stbi_image_free(px);
  if (status == 0) std::printf("%s: %dx%d, %zu pixels differ from the first\n", argv[1], w, h, differing);
  return status;
}
