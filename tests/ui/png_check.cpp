// ui_png_check FILE.png WIDTH HEIGHT: exit 0 when the PNG has that size and more than one colour.
#include <stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: ui_png_check FILE.png WIDTH HEIGHT\n", stderr);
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
  stbi_image_free(px);
  if (status == 0) std::printf("%s: %dx%d, %zu pixels differ from the first\n", argv[1], w, h, differing);
  return status;
}
