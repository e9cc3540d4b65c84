// The MIXER page: every section of the chain as a console strip between INPUT and OUTPUT, with
// its switch, meter, dry/wet fader, width, pan and SOLO, a name to click (open it) or drag
// (move it in the chain), and below the strips what the output did over the last 4 s. Also the
// OUTPUT panel's limiter meters.
#pragma once

#include <optional>
#include <string_view>

#include "kavo/editor/frame_entries.h"
#include "kavo/editor/text_paint.h"

namespace kavo::editor {

void mixer_page(const PageCall& c);

// The level read-out of a strip centred at bottom + 11 and, when given, its value at bottom + 25.
void strip_readouts(const Painter& p, std::optional<std::string_view> value, float left, float right, float bottom,
                    float level_db);

// The output history views in their box (view buttons, legend, graph).
void output_history_views(const PageCall& c, const StoredRect& box);

// LIMIT, PEAK and LUFS in the rectangle; nothing when it is under 70 points high.
void limiter_meters(EditorState& st, const StoredRect& r);

struct MeterTicks {
  const float* values;
  int count;
};
struct MeterMarker {
  float value;
  Colour colour;
};
// One column: label, track with ticks, bar from the top or the bottom, marker and value text.
void meter_column(const Painter& p, const StoredRect& r, std::string_view label, bool from_top, Colour bar, float value,
                  float floor_db, MeterTicks ticks, std::string_view value_text, std::optional<MeterMarker> marker);

}  // namespace kavo::editor
