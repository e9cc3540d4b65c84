/*
 * Fits a wanted window size into the callbacks' limits, mending zero or crossed limits first
 * because std::clamp needs low <= high.
 */
#include <algorithm>

#include "ui/editor.h"

namespace ctui {

EditorSize clamp_size(const EditorCallbacks& cb, EditorSize wanted) {
  EditorSize lo = cb.min_size;
  EditorSize hi = cb.max_size;
  if (lo.width == 0) lo.width = 1;
  if (lo.height == 0) lo.height = 1;
  hi.width = std::max(hi.width, lo.width);
  hi.height = std::max(hi.height, lo.height);
  // One zero side drops both: 0x900 becomes the default, 800x600 unless changed.
  if (wanted.width == 0 || wanted.height == 0) wanted = cb.default_size;
  if (wanted.width == 0 || wanted.height == 0) wanted = lo;
  return {std::clamp(wanted.width, lo.width, hi.width), std::clamp(wanted.height, lo.height, hi.height)};
}

}  // namespace ctui
