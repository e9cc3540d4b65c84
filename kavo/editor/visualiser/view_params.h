// How the strip's views read a parameter: its plain value, or a fallback when the set being
// drawn has no such parameter.
#pragma once

#include "kavo/editor/param_lookup.h"

namespace kavo::editor::vis {

inline float param_value(const EditorState& st, ParamRef id, float fallback = 0.0f) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? static_cast<float>(p->plain()) : fallback;
}
inline bool param_on(const EditorState& st, ParamRef id) { return param_value(st, id) > 0.5f; }

}  // namespace kavo::editor::vis
