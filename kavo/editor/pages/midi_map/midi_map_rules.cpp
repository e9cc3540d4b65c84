#include "kavo/editor/pages/midi_map/midi_map_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kavo/editor/control_menu/control_menu_logic.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/help_registry.h"

namespace kavo::editor {

namespace {

using MapList = std::vector<std::tuple<std::uint8_t, std::string>>;
using OptList = std::vector<std::tuple<std::uint8_t, float, float, std::uint8_t>>;

constexpr std::int64_t kActionFirst = core::kActionBase;

std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n\v\f");
  return s.substr(first, last - first + 1);
}

// The ":"-separated piece `n` of a text (0 the first), or nothing.
std::optional<std::string_view> piece(std::string_view text, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    text.remove_prefix(colon + 1);
  }
  return text.substr(0, text.find(':'));
}

// Replaces the field's text with `value` under its write lock; a missing or poisoned field
// keeps its text.
template <class T>
void write_field(EditorState& st, std::string_view key, const T& value) {
  FieldCell* cell = st.field(key);
  if (cell == nullptr || cell->poisoned()) return;
  const auto text = compact_text(value);
  if (!text) return;
  cell->edit([&](std::string& t) { t = *text; });
}

std::uint8_t kind_of(std::uint8_t k) { return std::min<std::uint8_t>(k, 3); }

bool table_holds_stored_map(const EditorState& st, const core::MidiLiveTable& t) {
  const auto text_of = [&](std::string_view key) -> std::optional<std::string> {
    const FieldCell* cell = st.field(key);
    if (cell == nullptr || cell->poisoned()) return std::nullopt;
    return cell->read();
  };
  const auto map = text_of("midi-map");
  const auto opts = text_of("midi-map-opts");
  const auto takeover = text_of("midi-takeover");
  core::ParamIndex index;
  index.reserve(st.param_list.size());
  for (const auto& [id, p] : st.param_list) index.push_back({id, p});
  const core::MidiLinks links =
      core::build_midi_links(index, {map ? &*map : nullptr, opts ? &*opts : nullptr, takeover ? &*takeover : nullptr});
  constexpr auto r = std::memory_order_relaxed;
  for (std::size_t s = 0; s < core::kMidiSlots; ++s) {
    if (t.target[s].load(r) != links.target[s] || t.min[s].load(r) != links.min[s] ||
        t.max[s].load(r) != links.max[s] || t.kind[s].load(r) != links.kind[s])
      return false;
  }
  return t.takeover.load(r) == links.takeover;
}

}  // namespace

void take_snapshot(const core::MidiLiveTable& t, LinkSnapshot& out) {
  constexpr auto r = std::memory_order_relaxed;
  for (std::size_t s = 0; s < core::kMidiSlots; ++s) {
    out.target[s] = t.target[s].load(r);
    out.min[s] = t.min[s].load(r);
    out.max[s] = t.max[s].load(r);
    out.kind[s] = t.kind[s].load(r);
  }
  out.learn_target = t.learn_target.load(r);
  out.change_counter = t.change_counter.load(std::memory_order_acquire);
  out.last_event = t.last_event.load(r);
  out.last_event_counter = t.last_event_counter.load(r);
  out.takeover = t.takeover.load(r);
}

std::size_t link_count(const LinkSnapshot& s) {
  return static_cast<std::size_t>(std::count_if(s.target.begin(), s.target.end(), [](auto t) { return t >= 0; }));
}

std::optional<std::size_t> linked_slot(const LinkSnapshot& s, std::int64_t target) {
  for (std::size_t i = 0; i < s.target.size(); ++i)
    if (s.target[i] == target) return i;
  return std::nullopt;
}

std::string action_label(std::string_view name) {
  const std::string_view t = trimmed(name);
  if (t.empty()) return "Button";
  return fmt::format("{} (button)", t);
}

std::string target_name(const EditorState& st, std::int64_t target) {
  if (target >= kActionFirst) {
    const auto& labels = page_state<MidiMapState>(st).action_labels;
    const auto it = labels.find(static_cast<std::uint32_t>(target));
    return it != labels.end() ? it->second : std::string("Button");
  }
  if (target >= 0 && static_cast<std::size_t>(target) < st.param_list.size() &&
      st.param_list[static_cast<std::size_t>(target)].second != nullptr)
    return st.param_list[static_cast<std::size_t>(target)].second->name();
  return {};
}

void sync_midi_map(EditorState& st) {
  if (!st.shared) return;
  const core::MidiLiveTable& t = st.shared->midi;
  MidiMapState& rec = page_state<MidiMapState>(st);
  const std::uint32_t counter = t.change_counter.load(std::memory_order_acquire);
  if (counter == rec.seen_map_changes) return;
  // The open rebuilds the table from the stored map, and the audio thread takes the rebuilt
  // links over at its next block: until then the table would write old links over them.
  // Any later move of the counter (the take-over itself moves it) ends the wait.
  if (!rec.first_write_done) {
    if (!rec.open_counter) rec.open_counter = counter;
    if (counter == *rec.open_counter && !table_holds_stored_map(st, t)) return;
    rec.first_write_done = true;
  }
  rec.seen_map_changes = counter;
  LinkSnapshot snap;
  take_snapshot(t, snap);

  OptList opts;
  for (std::size_t s = 0; s < core::kMidiSlots; ++s)
    if (snap.target[s] >= 0)
      opts.emplace_back(static_cast<std::uint8_t>(s), snap.min[s], snap.max[s], kind_of(snap.kind[s]));
  write_field(st, "midi-map-opts", opts);

  const MapList old = st.read_field<MapList>("midi-map").value_or(MapList{});
  MapList next;
  for (std::size_t s = 0; s < core::kMidiSlots; ++s) {
    const std::int64_t target = snap.target[s];
    const auto slot = static_cast<std::uint8_t>(s);
    if (target >= kActionFirst) {
      const auto code = static_cast<std::uint32_t>(target);
      std::string label = "Button";
      if (const auto it = rec.action_labels.find(code); it != rec.action_labels.end()) {
        label = it->second;
      } else {
        const std::string prefix = fmt::format("act:{}:", code);
        for (const auto& [old_slot, text] : old) {
          if (old_slot != slot || !text.starts_with(prefix)) continue;
          if (const auto p = piece(text, 2)) label = std::string(*p);
          break;
        }
      }
      next.emplace_back(slot, fmt::format("act:{}:{}", code, label));
    } else if (target >= 0 && static_cast<std::size_t>(target) < st.param_list.size()) {
      next.emplace_back(slot, st.param_list[static_cast<std::size_t>(target)].first);
    }
  }

  for (const auto& entry : next) {
    if (std::find(old.begin(), old.end(), entry) != old.end()) continue;
    const auto& [slot, text] = entry;
    if (text.starts_with("act:")) {
      const auto label = piece(text, 2);
      post_notice(st, fmt::format("MIDI {} now presses {}.", slot_label(slot),
                                  label && !label->empty() ? *label : std::string_view("the button")));
    } else {
      const auto target = snap.target[slot];
      if (const ctclap::Param* p = st.param_list[static_cast<std::size_t>(target)].second)
        post_notice(st, fmt::format("MIDI {} now controls {}.", slot_label(slot), p->name()));
    }
    break;
  }
  write_field(st, "midi-map", next);
}

// ---- the button learn popup ---------------------------------------------------------------------

StoredRect button_popup_rect(float pointer_x, float pointer_y, const StoredRect& screen) {
  const float x = std::min(pointer_x + 4.0f, screen.max_x - 8.0f - kPopupWidth);
  const float y = std::min(pointer_y + 4.0f, screen.max_y - 8.0f - kPopupHeight);
  return {x, y, x + kPopupWidth, y + kPopupHeight};
}

std::array<PopupRow, 3> button_popup_rows(bool armed, std::optional<std::size_t> slot) {
  return {{
      {armed ? "Cancel MIDI Learn" : "MIDI Learn", true,
       "Then press a pad / key / button (or move a knob) on your MIDI controller: it will press this button"},
      {slot ? fmt::format("Clear MIDI ({})", slot_label(*slot)) : std::string("Clear MIDI"), slot.has_value(),
       "Unlink the MIDI control that presses this button"},
      {"Modulate: not for this button", false,
       "This button does something once (it is not a setting), so there is nothing for an LFO to move. Settings "
       "switches and knobs can be modulated."},
  }};
}

void run_popup_row(EditorState& st, std::size_t row, std::uint32_t code, bool armed, std::optional<std::size_t> slot) {
  if (row == 0) {
    set_learn_target(st, armed ? -1 : static_cast<std::int32_t>(code));
  } else if (row == 1 && slot && st.shared) {
    st.shared->midi.target[*slot].store(-1, std::memory_order_relaxed);
    st.shared->midi.change_counter.fetch_add(1, std::memory_order_acq_rel);
  }
}

// ---- MIDI MAP mode ------------------------------------------------------------------------------

float banner_height(bool connected) { return connected ? 26.0f : 58.0f; }

std::string connected_text(std::uint32_t last_event, std::size_t links) {
  const std::size_t number = (last_event >> 8) & 0xFF;
  const std::uint32_t type = (last_event >> 16) & 0xFF;
  const std::string what = type == 2 ? slot_label(core::kNoteSlotBase + (number & 0x7F)) : slot_label(number);
  return fmt::format("CONTROLLER CONNECTED \u00b7 last: {} = {} \u00b7 {} link{}", what, last_event & 0xFF, links,
                     links == 1 ? "" : "s");
}

std::string map_mode_hover(std::size_t links) {
  return fmt::format(
      "MIDI MAP ({} link{}): click a blue control, then move a knob / fader or press a pad / key / button on your "
      "controller \u00b7 linked controls turn green \u00b7 right-click unlinks \u00b7 edit MIN / MAX and encoder kind "
      "in the MAPPING BROWSER \u00b7 click MIDI MAP again (or Esc) when done",
      links, links == 1 ? "" : "s");
}

float browser_height(std::size_t links, bool open) {
  if (!open) return 30.0f;
  const float rows = static_cast<float>(std::max<std::size_t>(links, 1)) * 22.0f + 24.0f;
  return std::min(rows, 220.0f) + 30.0f;
}

bool browser_rows_scroll(std::size_t links) {
  // The rows area runs from 44 below the top to 4 above the bottom.
  return static_cast<float>(links) * 22.0f > browser_height(links, true) - 48.0f;
}

std::string_view kind_label(std::uint8_t kind) {
  static constexpr std::array<std::string_view, 4> names = {"ABS", "REL 2C", "REL SB", "REL BO"};
  return names[kind_of(kind)];
}

std::string_view kind_long_name(std::uint8_t kind) {
  static constexpr std::array<std::string_view, 4> names = {"Absolute", "Rel: Twos Comp.", "Rel: Signed Bit",
                                                            "Rel: Bin Offset"};
  return names[kind_of(kind)];
}

std::string takeover_label(std::uint8_t mode) {
  static constexpr std::array<std::string_view, 3> names = {"NONE", "PICK-UP", "VALUE SCALING"};
  return fmt::format("TAKEOVER: {}", names[std::min<std::uint8_t>(mode, 2)]);
}

float dragged_cell_value(float v, float dx, float dy) {
  const float next = v + (dx - dy) * 0.004f;
  if (std::isnan(next)) return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  return std::clamp(next, 0.0f, 1.0f);
}

void unlink_slot(EditorState& st, std::size_t slot, std::string_view name) {
  if (!st.shared || slot >= core::kMidiSlots) return;
  st.shared->midi.target[slot].store(-1, std::memory_order_relaxed);
  st.shared->midi.change_counter.fetch_add(1, std::memory_order_acq_rel);
  post_notice(st, fmt::format("MIDI {} unlinked from {}.", slot_label(slot), name));
}

void remove_link(EditorState& st, std::size_t slot) {
  if (!st.shared || slot >= core::kMidiSlots) return;
  core::MidiLiveTable& t = st.shared->midi;
  t.target[slot].store(-1, std::memory_order_relaxed);
  t.min[slot].store(0.0f, std::memory_order_relaxed);
  t.max[slot].store(1.0f, std::memory_order_relaxed);
  t.kind[slot].store(0, std::memory_order_relaxed);
  post_notice(st, fmt::format("MIDI {} unlinked.", slot_label(slot)));
  auto& selected = page_state<MidiMapState>(st).selected_link;
  if (selected == slot) selected.reset();
  t.change_counter.fetch_add(1, std::memory_order_acq_rel);
}

void note_options_edit(EditorState& st) {
  if (st.shared) st.shared->midi.change_counter.fetch_add(1, std::memory_order_acq_rel);
}

void step_takeover(EditorState& st) {
  if (!st.shared) return;
  const std::uint8_t now = st.shared->midi.takeover.load(std::memory_order_relaxed);
  const auto next = static_cast<std::uint8_t>((std::min<std::uint8_t>(now, 2) + 1) % 3);
  st.shared->midi.takeover.store(next, std::memory_order_relaxed);
  write_field(st, "midi-takeover", next);
}

// ---- the TRACKING button --------------------------------------------------------------------

float tracking_delay(bool on, float latency_ms, float tracking_latency_ms) {
  return on && tracking_latency_ms >= 0.0f ? tracking_latency_ms : latency_ms;
}

std::string tracking_label(bool on, float latency_ms, float tracking_latency_ms) {
  if (!on) return "TRACKING";
  const float d = tracking_delay(on, latency_ms, tracking_latency_ms);
  if (!(d >= 0.95f)) return "TRACKING \u00b7 0 ms";
  return fmt::format("TRACKING \u00b7 {:.0f} ms", std::round(d));
}

std::string tracking_hover(bool on, float latency_ms, float tracking_latency_ms) {
  if (on) {
    return fmt::format(
        "Tracking mode is ON: for recording and live shows. Your lead voice is heard after about {:.1f} ms with "
        "tuning on (0 ms with Tune off); harmonies and octave layers follow about 24 ms later, like a natural "
        "double. Click again for full mixing quality.",
        tracking_delay(on, latency_ms, tracking_latency_ms));
  }
  return fmt::format(
      "Tracking mode: near-zero delay for recording and live use. Tuning stays on: your lead voice is heard after "
      "about 2-5 ms (0 ms with Tune off). Now in mixing quality ({:.0f} ms, your DAW lines it up for you).",
      std::isfinite(latency_ms) ? std::round(latency_ms) : 0.0f);
}

}  // namespace kavo::editor
