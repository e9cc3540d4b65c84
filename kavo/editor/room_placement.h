// The step after a room model has been chosen for the harmony voices: the voices that are on
// and not locked are laid out in the room and their positions written. Draws nothing and
// records no undo step; its writes go through `set_param_normalized`. No GUI toolkit here.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "clap/param_setter.h"

namespace kavo::editor {

struct EditorState;

// A value the caller has just decided on: identifier and plain value.
using RoomOverride = std::pair<std::string, float>;

// Reads each identifier from `overrides` first, else from its parameter: the current value
// when `current_values`, its default otherwise (0 for none). A voice whose "hfb_N" or "hz_N"
// is overridden keeps its place but still counts in the order.
void room_model_picker(ctclap::ParamSetter& setter, EditorState& st, std::span<const RoomOverride> overrides,
                       bool current_values);

}  // namespace kavo::editor
