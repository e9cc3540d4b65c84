/*
 * Lays the harmony voices that are on and unlocked out in the chosen room and writes where each
 * one lands. One reader supplies the values, so what the caller has just decided wins over the
 * parameters. The voices are first collected and sorted by pan, because a voice's place depends on
 * its rank and on how many there are. Only then are the positions computed and written, one voice
 * at a time.
 */
#include "kavo/editor/room_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/value_entry.h"
#include "kavo/sections/space/room.h"

namespace kavo::editor {

namespace {

struct Reader {
  const EditorState& st;
  std::span<const RoomOverride> overrides;
  bool current_values;

  std::optional<float> overridden(ParamRef id) const {
    // The first match wins if the caller names an identifier twice.
    const auto it = std::ranges::find_if(overrides, [&](const RoomOverride& o) { return o.first == id.id(); });
    return it == overrides.end() ? std::nullopt : std::optional<float>(it->second);
  }
  float operator()(ParamRef id) const {
    if (const auto v = overridden(id)) return *v;
    const ctclap::Param* p = param_by_id(st, id);
    if (p == nullptr) return 0.0f;
    return static_cast<float>(current_values ? p->plain() : p->default_plain());
  }
};

// An unknown identifier is passed over silently, so the voice's other writes still go out.
void write_plain(EditorState& st, ctclap::ParamSetter& setter, ParamRef id, double plain) {
  ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return;
  set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

}  // namespace

void room_model_picker(ctclap::ParamSetter& setter, EditorState& st, std::span<const RoomOverride> overrides,
                       bool current_values) {
  const Reader read{st, overrides, current_values};
  const float room = read("hroom");
  // NaN and negatives are room 0; whole models only.
  const auto model = room > 0.0f ? static_cast<std::uint32_t>(room) : 0u;
  const float mode = read("hmode");

  struct Voice {
    int n;
    float pan;
  };
  std::vector<Voice> voices;
  for (int n = 1; n <= 7; ++n) {
    // Written as a negation so that NaN counts as off.
    if (!(read(ParamRef::element("hon", n)) > 0.5f)) continue;
    // The lock is the user's current choice, never the caller's.
    const ctclap::Param* lock = param_by_id(st, ParamRef::element("hlock", n));
    if (lock != nullptr && lock->plain() > 0.5) continue;
    voices.push_back({n, read(ParamRef::element("hpan", n))});
  }
  // Left to right by pan; voices with equal pan keep their number order. With voice 1 at 40 and
  // voice 2 at -40, voice 2 gets place 0. The total order also ranks NaN, which a plain less-than
  // could not do consistently.
  std::ranges::stable_sort(voices, [](const Voice& a, const Voice& b) { return std::strong_order(a.pan, b.pan) < 0; });

  const int count = static_cast<int>(voices.size());
  // With the other models the pan is read but not written.
  const bool writes_pan = model == 2 || model == 3 || model == 5 || model == 6;
  for (int k = 0; k < count; ++k) {
    const int n = voices[static_cast<std::size_t>(k)].n;
    if (read.overridden(ParamRef::element("hfb", n)) || read.overridden(ParamRef::element("hz", n))) continue;
    const float interval = read(ParamRef::element("hint", n));
    float d = read(ParamRef::element("hsm", n));
    d = std::isnan(d) ? 0.0f : std::round(d);
    // How far an interval must reach to count as high or low: 7 when hsm rounds to 1, 12 when it
    // rounds to 2, otherwise 7 or 12 by hmode. An interval of 7 gives side 1 against 7 but 0
    // against 12; -7 gives -1 against 7.
    const float reference = d == 1.0f ? 7.0f : d == 2.0f ? 12.0f : (mode > 0.5f ? 7.0f : 12.0f);
    const int side = interval >= reference ? 1 : interval <= -reference ? -1 : 0;
    const float pan = read(ParamRef::element("hpan", n));
    // The room works in units of 1 and the parameters in hundredths: a pan of -40 goes in as -0.4,
    // and a z of 0.25 is written as 25.
    const sections::space::RoomPos pos = sections::space::place_voice_in_room(model, k, count, side, pan / 100.0f);
    write_plain(st, setter, ParamRef::element("hback", n), 0.0);
    write_plain(st, setter, ParamRef::element("hfb", n), pos.y * 100.0);
    write_plain(st, setter, ParamRef::element("hz", n), pos.z * 100.0);
    if (writes_pan) write_plain(st, setter, ParamRef::element("hpan", n), pos.x * 100.0);
  }
}

}  // namespace kavo::editor
