/*
 * Decides how much of the window a new frame must repaint, by comparing its geometry with the
 * frame recorded before. compare() flattens commands and indices into bytes and keeps the vertices
 * apart: different bytes mean a whole repaint, while equal bytes mean vertex i plays the same part
 * in both frames, so moved_pixels() can bound the change. clip_to_pixels() rewrites the draw data
 * in place, so it must run after compare(), or the cut clip rectangles would be recorded as the
 * frame's own.
 */
#include "ui/shown_frame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <type_traits>

namespace ctui {
namespace {

template <class T>
void put(std::vector<std::byte>& out, const T& v) {
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* p = reinterpret_cast<const std::byte*>(&v);
  out.insert(out.end(), p, p + sizeof(T));
}

void put_bytes(std::vector<std::byte>& out, const void* data, std::size_t n) {
  // An empty ImVector can have a null Data pointer, so nothing is read for zero bytes.
  if (n == 0) return;
  const auto* p = static_cast<const std::byte*>(data);
  out.insert(out.end(), p, p + n);
}

bool same_vert(const ImDrawVert& a, const ImDrawVert& b) {
  return a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y && a.col == b.col;
}

// Partial repaints are done in whole framebuffer pixels; other displays repaint whole.
bool unit_display(const ImDrawData& dd) {
  return dd.DisplayPos.x == 0.0f && dd.DisplayPos.y == 0.0f && dd.FramebufferScale.x == 1.0f &&
         dd.FramebufferScale.y == 1.0f;
}

// Starts inside out, so the first add() sets all four sides and max_x < min_x means nothing was
// added.
struct Box {
  float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
  void add(ImVec2 p) {
    min_x = std::min(min_x, p.x);
    min_y = std::min(min_y, p.y);
    max_x = std::max(max_x, p.x);
    max_y = std::max(max_y, p.y);
  }
};

}  // namespace

// The pixels that the triangles using a moved vertex covered before and cover now, inside each
// command's clip rectangle; empty when no such triangle is drawn.
std::optional<PixelRect> ShownFrame::moved_pixels(const ImDrawData& dd) const {
  // Runs before compare() swaps the buffers: verts_ is still the previous frame, and equal shapes
  // make it as long as next_verts_.
  Box box;
  // Turns a list's own index into a position in the joined vertex array: after a first list of 100
  // vertices, index 5 of the second (VtxOffset 0) is 105.
  std::size_t base = 0;
  for (int li = 0; li < dd.CmdListsCount; ++li) {
    const ImDrawList* list = dd.CmdLists[li];
    for (const ImDrawCmd& c : list->CmdBuffer) {
      // A callback may paint anywhere, so no rectangle can bound it; nullopt makes compare() ask
      // for a whole repaint.
      if (c.UserCallback != nullptr) return std::nullopt;
      Box cmd_box;
      for (unsigned k = 0; k + 2 < c.ElemCount; k += 3) {
        std::size_t v[3];
        bool hit = false;
        for (unsigned j = 0; j < 3; ++j) {
          const int at = static_cast<int>(c.IdxOffset + k + j);
          if (at >= list->IdxBuffer.Size) return std::nullopt;
          v[j] = base + c.VtxOffset + list->IdxBuffer[at];
          if (v[j] >= next_verts_.size()) return std::nullopt;
          hit = hit || moved_[v[j]] != 0;
        }
        if (!hit) continue;
        // One moved corner changes the whole triangle, so all three count, at their old places (to
        // be erased) as well as their new ones.
        for (const std::size_t x : v) {
          cmd_box.add(next_verts_[x].pos);
          cmd_box.add(verts_[x].pos);
        }
      }
      if (cmd_box.max_x < cmd_box.min_x) continue;
      // Nothing is painted outside the command's clip rectangle.
      const float x0 = std::max(cmd_box.min_x, c.ClipRect.x), y0 = std::max(cmd_box.min_y, c.ClipRect.y);
      const float x1 = std::min(cmd_box.max_x, c.ClipRect.z), y1 = std::min(cmd_box.max_y, c.ClipRect.w);
      if (x1 < x0 || y1 < y0) continue;
      box.add(ImVec2(x0, y0));
      box.add(ImVec2(x1, y1));
    }
    base += static_cast<std::size_t>(list->VtxBuffer.Size);
  }
  const int w = static_cast<int>(dd.DisplaySize.x);
  const int h = static_cast<int>(dd.DisplaySize.y);
  if (box.max_x < box.min_x) return PixelRect{};
  if (!std::isfinite(box.min_x) || !std::isfinite(box.min_y) || !std::isfinite(box.max_x) || !std::isfinite(box.max_y))
    return std::nullopt;
  // Two pixels of margin for anti-aliased edges and rounding in the rasteriser.
  constexpr float kMargin = 2.0f;
  PixelRect r;
  // Rounds outwards: x from 10.3 to 20.6 becomes 8.3 to 22.6 with the margin, so min_x is 8 and
  // the exclusive max_x is 23.
  r.min_x = std::clamp(static_cast<int>(std::floor(box.min_x - kMargin)), 0, w);
  r.min_y = std::clamp(static_cast<int>(std::floor(box.min_y - kMargin)), 0, h);
  r.max_x = std::clamp(static_cast<int>(std::ceil(box.max_x + kMargin)), 0, w);
  r.max_y = std::clamp(static_cast<int>(std::ceil(box.max_y + kMargin)), 0, h);
  return r;
}

// Null or invalid draw data gives an empty shape: a whole repaint after a real frame, none after
// another empty one.
Repaint ShownFrame::compare(const ImDrawData* dd) {
  next_shape_.clear();
  next_verts_.clear();
  if (dd != nullptr && dd->Valid) {
    put(next_shape_, dd->DisplayPos);
    put(next_shape_, dd->DisplaySize);
    put(next_shape_, dd->FramebufferScale);
    // Counts go in ahead of what they count, so the same bytes cannot stand for a different split
    // into lists or commands.
    put(next_shape_, dd->CmdListsCount);
    for (int i = 0; i < dd->CmdListsCount; ++i) {
      const ImDrawList* list = dd->CmdLists[i];
      put(next_shape_, list->CmdBuffer.Size);
      // Field by field: the command record has padding whose bytes are not ours to compare.
      for (const ImDrawCmd& c : list->CmdBuffer) {
        put(next_shape_, c.ClipRect);
        put(next_shape_, c.TextureId);
        put(next_shape_, c.VtxOffset);
        put(next_shape_, c.IdxOffset);
        put(next_shape_, c.ElemCount);
        put(next_shape_, c.UserCallback);
        put(next_shape_, c.UserCallbackData);
      }
      put(next_shape_, list->VtxBuffer.Size);
      put(next_shape_, list->IdxBuffer.Size);
      put_bytes(next_shape_, list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
      next_verts_.insert(next_verts_.end(), list->VtxBuffer.begin(), list->VtxBuffer.end());
    }
  }
  Repaint r;
  if (!known_ || next_shape_ != shape_) {
    r.any = true;
    r.whole = true;
  } else if (dd != nullptr && dd->Valid) {
    // Same commands and indices: only vertices moved or changed colour.
    moved_.assign(next_verts_.size(), 0);
    // The shape holds each list's vertex count, so verts_ has the same length here and i is in
    // range for both.
    for (std::size_t i = 0; i < next_verts_.size(); ++i) {
      if (!same_vert(next_verts_[i], verts_[i])) {
        moved_[i] = 1;
        r.any = true;
      }
    }
    if (r.any) {
      const std::optional<PixelRect> px = unit_display(*dd) ? moved_pixels(*dd) : std::nullopt;
      if (!px) {
        r.whole = true;
      } else if (px->empty()) {
        r.any = false;  // what moved is clipped away
      } else {
        r.rect = *px;
      }
    }
  }
  // The frame counts as shown from here on, before anyone has painted it, so the caller must keep
  // the result until it draws. Swapping leaves the old buffers' capacity for the next call.
  shape_.swap(next_shape_);
  verts_.swap(next_verts_);
  known_ = true;
  return r;
}

void clip_to_pixels(ImDrawData* dd, const PixelRect* rect) {
  if (dd == nullptr || !unit_display(*dd)) return;
  const float fb_h = static_cast<float>(static_cast<int>(dd->DisplaySize.y * dd->FramebufferScale.y));
  for (int i = 0; i < dd->CmdListsCount; ++i) {
    for (ImDrawCmd& c : dd->CmdLists[i]->CmdBuffer) {
      ImVec4& cr = c.ClipRect;
      if (cr.z <= cr.x || cr.w <= cr.y) continue;  // the backend skips it anyway
      // The backend's scissor: x from (int)x0, width (int)(x1 - x0); rows counted from the
      // bottom from (int)(fb_h - y1), height (int)(y1 - y0).
      const float x0 = static_cast<float>(static_cast<int>(cr.x));
      const float x1 = x0 + static_cast<float>(static_cast<int>(cr.z - cr.x));
      // With fb_h 100 and a clip from y 10.4 to 20.7, (int)79.3 gives y1 = 21 and (int)10.3 gives
      // y0 = 11. The results are whole numbers, so the backend's own rounding leaves them
      // unchanged.
      const float y1 = fb_h - static_cast<float>(static_cast<int>(fb_h - cr.w));
      const float y0 = y1 - static_cast<float>(static_cast<int>(cr.w - cr.y));
      cr = ImVec4(x0, y0, x1, y1);
      if (rect != nullptr) {
        cr.x = std::max(cr.x, static_cast<float>(rect->min_x));
        cr.y = std::max(cr.y, static_cast<float>(rect->min_y));
        cr.z = std::min(cr.z, static_cast<float>(rect->max_x));
        cr.w = std::min(cr.w, static_cast<float>(rect->max_y));
        // A clip wholly outside `rect` comes out inverted: x 50 to 80 cut at 40 gives z = 40,
        // raised to 50 here so the command has zero width.
        if (cr.z < cr.x) cr.z = cr.x;
        if (cr.w < cr.y) cr.w = cr.y;
      }
    }
  }
}

}  // namespace ctui
