#include "ui/shown_frame.h"

#include <cstring>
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
  if (n == 0) return;
  const auto* p = static_cast<const std::byte*>(data);
  out.insert(out.end(), p, p + n);
}

}  // namespace

bool ShownFrame::differs(const ImDrawData* dd) {
  next_.clear();
  if (dd != nullptr && dd->Valid) {
    put(next_, dd->DisplayPos);
    put(next_, dd->DisplaySize);
    put(next_, dd->FramebufferScale);
    put(next_, dd->CmdListsCount);
    for (int i = 0; i < dd->CmdListsCount; ++i) {
      const ImDrawList* list = dd->CmdLists[i];
      put(next_, list->CmdBuffer.Size);
      // Field by field: the command record has padding whose bytes are not ours to compare.
      for (const ImDrawCmd& c : list->CmdBuffer) {
        put(next_, c.ClipRect);
        put(next_, c.TextureId);
        put(next_, c.VtxOffset);
        put(next_, c.IdxOffset);
        put(next_, c.ElemCount);
        put(next_, c.UserCallback);
        put(next_, c.UserCallbackData);
      }
      put(next_, list->VtxBuffer.Size);
      put(next_, list->IdxBuffer.Size);
      // ImDrawVert is three tightly packed fields (position, uv, colour): no padding.
      static_assert(sizeof(ImDrawVert) == sizeof(ImVec2) * 2 + sizeof(ImU32));
      put_bytes(next_, list->VtxBuffer.Data, static_cast<std::size_t>(list->VtxBuffer.Size) * sizeof(ImDrawVert));
      put_bytes(next_, list->IdxBuffer.Data, static_cast<std::size_t>(list->IdxBuffer.Size) * sizeof(ImDrawIdx));
    }
  }
  const bool same = known_ && next_.size() == last_.size() &&
                    (next_.empty() || std::memcmp(next_.data(), last_.data(), next_.size()) == 0);
  last_.swap(next_);
  known_ = true;
  return !same;
}

}  // namespace ctui
