// The room of the DOUBLER and HARMONY voices: the plan seen from above with a dot per voice,
// the 3D switch, the ROOM and MOTION rows laid over it, and the padlock of the lock buttons.
// Each piece is handed the parameters it edits; none knows which section it serves. The
// geometry is in room_rules.h, the writes of a room action in space_rules.h.
#pragma once

#include <imgui.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "clap/param.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/space/room_rules.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/theme.h"

namespace kavo::editor {

// Draws the plan in `r` and reports what the user did to a dot this frame (the last dot in
// order when several acted); writes nothing. `salt` keeps the dots of two pages apart and
// `shape` is the room parameter's choice (0 Off .. 6 Star).
std::optional<RoomAction> room_view(const StoredRect& r, std::string_view salt, std::span<const PlacementDot> dots,
                                    std::size_t selected, std::string_view centre_label, std::size_t shape);

// "3D: ON" / "3D: OFF" on the 3D switch `on`.
void room_3d_switch(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& on, const StoredRect& r);
// The ROOM picker and, with a room, the room-size knob beside it.
void room_row(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& room, ctclap::Param& size,
              const StoredRect& r);
// The MOTION picker and, while the voices move, the speed picker and the optional size knob.
void motion_row(ctclap::ParamSetter& setter, EditorState& st, ctclap::IntParam& motion, ctclap::IntParam& rate,
                ctclap::Param* size, const StoredRect& r);

// The lock glyph centred on `centre`.
void padlock_icon(ImDrawList& dl, ImVec2 centre, Colour colour);

}  // namespace kavo::editor
