#pragma once
// Saving a rendered editor frame as a PNG.
#include <cstdint>
#include <string>
#include <vector>

namespace ctui {

// Writes `rgba` (width × height pixels, 4 bytes each, top row first) to `path`.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

// Reads the current OpenGL context's back buffer (width × height pixels) and writes it to
// `path`. Must run with the context current, after the frame was drawn and before the swap.
bool capture_framebuffer_png(const std::string& path, int width, int height);

}  // namespace ctui
