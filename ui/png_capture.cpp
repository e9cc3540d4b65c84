/*
 * Writes RGBA pixels as a PNG, either given by the caller or read from the OpenGL back buffer. The
 * capture reads the pixels, reverses the rows, makes them opaque and hands them to write_png, so
 * false can mean a failed read or a failed write.
 */
#include "ui/png_capture.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <cstring>

namespace ctui {

bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  const auto need = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (rgba.size() < need || path.empty()) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

bool capture_framebuffer_png(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return false;
  const auto row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (glGetError() != GL_NO_ERROR) return false;
  // OpenGL's rows run bottom-up.
  std::vector<std::uint8_t> flipped(pixels.size());
  // With height 3, output row 0 comes from row 2 of the read pixels.
  for (int y = 0; y < height; ++y) {
    std::memcpy(&flipped[static_cast<std::size_t>(y) * row], &pixels[static_cast<std::size_t>(height - 1 - y) * row],
                row);
  }
  // Framebuffer alpha is whatever blending left there, and would show as transparency in the
  // image.
  for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return write_png(path, width, height, flipped);
}

}  // namespace ctui
