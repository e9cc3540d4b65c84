#include "kavo/editor/pages/space/space_rules.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include <fmt/format.h>

#include "kavo/core/core_shared.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/space/space_pages_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/params/labels.h"
#include "kavo/presets/value_list.h"

namespace kavo::editor {

const std::array<TapGrid, kTapGridCount> kTapGrids{{
    {"1/16", 1.0f},
    {"1/16T", 2.0f / 3.0f},
    {"1/32", 0.5f},
    {"1/32T", 1.0f / 3.0f},
    {"1/64", 0.25f},
    {"1/64T", 1.0f / 6.0f},
    {"FREE", 0.0f},
}};

const TapGrid& tap_grid(std::size_t index) { return kTapGrids[std::min(index, kTapGridCount - 1)]; }

float snapped_tap_time(float fraction, std::size_t grid) {
  const float f = std::isfinite(fraction) ? fraction : 0.0f;
  float v = std::clamp(f * 32.0f, 0.25f, 32.0f);
  const float step = tap_grid(grid).step;
  if (step > 0.0f) {
    // std::round takes halves away from zero.
    v = std::round(v / step) * step;
    v = std::max(v, std::min(step, 0.5f));
  }
  return v;
}

const std::array<Colour, kTapCount> kTapColours{{
    {150, 90, 255, 255},
    {60, 210, 140, 255},
    {255, 190, 60, 255},
    {60, 140, 255, 255},
    {255, 120, 80, 255},
    {200, 230, 90, 255},
}};

std::string tap_param_id(std::string_view base, int tap) { return fmt::format("{}_{}", base, tap); }

std::string tap_handle_help(int tap, float sixteenths) {
  return fmt::format(
      "Tap {} at {} \u00b7 drag to move (snaps to the GRID) \u00b7 double-click = back to the preset's spot \u00b7 "
      "right-click = menu (MIDI learn, modulate, reset)",
      tap, params::division_name(sixteenths));
}

std::optional<double> tap_tempo_click(std::vector<double>& times, double now) {
  std::erase_if(times, [now](double t) { return now - t >= 2.5; });
  const std::size_t n = times.size();
  std::optional<double> ms;
  if (n > 0) ms = std::clamp((now - times.front()) / static_cast<double>(n) * 1000.0, 1.0, 2000.0);
  times.push_back(now);
  return ms;
}

ThrowWrites throw_button_writes(bool was_held, bool held, bool hold_mode_on) {
  ThrowWrites w;
  if (held && !was_held) {
    w.throw_on = true;
    w.hold_mode_on = !hold_mode_on;
  } else if (!held && was_held) {
    w.throw_on = false;
  }
  return w;
}

DuckSources ducking_sources(bool off, bool sidechain, bool both) {
  if (off) return {};
  return {.vocal = !sidechain || both, .beat = sidechain};
}

namespace {

// The set being drawn: on a reverb copy's page FREEZE turns on that copy's own "s_on", a
// switch its host rows do not show, never the main set's.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id, CopyRule::own_table))
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

bool switch_on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id, CopyRule::own_table);
  return p != nullptr && p->plain() >= 0.5;
}

}  // namespace

void set_ducking_sources(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param& amount, bool vocal, bool beat) {
  const bool any = vocal || beat;
  set_plain(setter, st, "duckoff", any ? 0.0 : 1.0);
  if (!any) return;
  set_plain(setter, st, "ducksc", beat ? 1.0 : 0.0);
  set_plain(setter, st, "duckboth", vocal && beat ? 1.0 : 0.0);
  if (!(amount.plain() >= 1.0)) {
    set_param_normalized(st, setter, amount, static_cast<float>(plain_to_normalized(amount, 50.0)));
    st.assistant_chat.push_back(ChatLine{0, std::string(kDuckingRaised)});
  }
}

bool sidechain_alive(EditorState& st, double now) {
  const analysis::SharedAnalysis* a = st.shared && st.shared->analysis ? st.shared->analysis.get() : nullptr;
  if (a == nullptr || a->sidechain_present.load(std::memory_order_relaxed) == 0) return false;
  for (const auto& s : a->sidechain_ring) {
    // A NaN fails the comparison and counts as silence.
    if (std::fabs(s.load(std::memory_order_relaxed)) > 1e-4f) {
      page_state<SpacePagesState>(st).sidechain_heard_at = now;
      break;
    }
  }
  return now - page_state<SpacePagesState>(st).sidechain_heard_at < 2.0;
}

namespace {

long whole_percent(double amount) { return std::isfinite(amount) ? std::lround(amount) : 0; }

}  // namespace

std::string vocal_duck_help(bool on, double amount) {
  return fmt::format(
      "VOCAL ducking {}: click to switch it {}. When on, the effect dips while you sing and comes back in the gaps. "
      "VOCAL and BEAT can both be on. Delay and Reverb share these switches. Amount: DUCKING knob ({}%).",
      on ? "ON" : "OFF", on ? "off" : "on", whole_percent(amount));
}

std::string beat_duck_help(bool on, double amount, bool alive) {
  std::string s = fmt::format(
      "BEAT ducking {}: click to switch it {}. When on, the effect dips while the beat on the sidechain hits. VOCAL "
      "and BEAT can both be on. Delay and Reverb share these switches. Amount: DUCKING knob ({}%).",
      on ? "ON" : "OFF", on ? "off" : "on", whole_percent(amount));
  if (!alive) {
    s += kNoBeatSentence;
    s += kSidechainHint;
  }
  return s;
}

const std::array<std::string_view, 10> kReverbLayerLabels{"Level",   "Size",     "Damping", "Pre-Delay", "Width",
                                                          "Low Cut", "High Cut", "Ducking", "Shimmer",   "Reverse"};

namespace {

const std::array<ReverbLayer, 2> kLayers{{
    {"LAYER B",
     "rb_on",
     "rbk",
     {"rbl", "rbs", "rbd", "rbp", "rbw", "rblc", "rbhc", "rbdu", "rbsh", "rbrv"},
     {255, 150, 90, 255}},
    {"LAYER C",
     "rc_on",
     "rck",
     {"rcl", "rcs", "rcd", "rcp", "rcw", "rclc", "rchc", "rcdu", "rcsh", "rcrv"},
     {120, 230, 200, 255}},
}};

}  // namespace

const ReverbLayer& reverb_layer(std::size_t index) { return kLayers[index == 0 ? 0 : 1]; }

void press_freeze_switch(ctclap::ParamSetter& setter, EditorState& st, ParamRef id) {
  ctclap::Param* p = param_by_id(st, id, CopyRule::own_table);
  if (p == nullptr) return;
  record_history_step(st);
  const bool was_on = p->plain() >= 0.5;
  set_param_normalized(st, setter, *p, was_on ? 0.0f : 1.0f);
  if (id != "freeze" || was_on) return;
  for (const ParamRef on : {ParamRef("s_on"), ParamRef("rev_on")}) {
    if (!switch_on(st, on)) set_plain(setter, st, on, 1.0);
  }
}

namespace {

// The normalised value "preset-base" holds for `p`; none when it holds none, cannot be read or
// `p` is not an editor parameter.
std::optional<float> preset_base_entry(const EditorState& st, const ctclap::Param& p) {
  const auto row =
      std::find_if(st.param_list.begin(), st.param_list.end(), [&](const auto& e) { return e.second == &p; });
  if (row == st.param_list.end()) return std::nullopt;
  const auto base = st.read_field<presets::ValueList>("preset-base");
  if (!base) return std::nullopt;
  const auto hit = std::find_if(base->begin(), base->end(), [&](const auto& v) { return v.id == row->first; });
  if (hit == base->end() || !std::isfinite(hit->value)) return std::nullopt;
  return std::clamp(hit->value, 0.0f, 1.0f);
}

void set_plain_param(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param* p, double plain) {
  if (p != nullptr) set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

bool is_on(const ctclap::Param* p) { return p != nullptr && p->plain() >= 0.5; }

double hundredths(float v) { return std::round(static_cast<double>(std::isfinite(v) ? v : 0.0f) * 100.0); }

}  // namespace

double preset_value(const EditorState& st, const ctclap::Param& p) {
  const auto n = preset_base_entry(st, p);
  if (!n) return p.default_plain();
  if (const auto* f = dynamic_cast<const ctclap::FloatParam*>(&p)) return f->constrain(f->range().unnormalize(*n));
  // Stepped parameters: the host's own reading of a 0..1 position.
  const double lo = p.host_min(), hi = p.host_max();
  return p.host_to_plain(std::round(lo + static_cast<double>(*n) * (hi - lo)));
}

void apply_room_action(ctclap::ParamSetter& setter, EditorState& st, const RoomAction& a, const RoomVoice& v) {
  if (a.toggle) {
    if (v.on == nullptr) return;
    record_history_step(st);
    set_plain_param(setter, st, v.on, is_on(v.on) ? 0.0 : 1.0);
    return;
  }
  if (a.double_clicked) {
    record_history_step(st);
    for (ctclap::Param* p : {v.across, v.height, v.front_back}) {
      if (p != nullptr) set_plain_param(setter, st, p, preset_value(st, *p));
    }
    if (v.behind != nullptr) {
      const auto n = preset_base_entry(st, *v.behind);
      const bool want = n ? *n > 0.5f : v.behind->default_plain() >= 0.5;
      if (want != is_on(v.behind)) set_plain_param(setter, st, v.behind, want ? 1.0 : 0.0);
    }
    return;
  }
  if (a.clicked && v.on != nullptr && !is_on(v.on)) {
    record_history_step(st);
    set_plain_param(setter, st, v.on, 1.0);
  }
  if (a.wheel != 0.0f && std::isfinite(a.wheel) && v.level != nullptr) {
    record_history_step(st);
    set_plain_param(setter, st, v.level, v.level->plain() + static_cast<double>(a.wheel));
  }
  const std::array<ctclap::Param*, 3> axes{v.across, v.front_back, v.height};
  if (a.drag_started) {
    record_history_step(st);
    for (ctclap::Param* p : axes) {
      if (p != nullptr) setter.begin(*p);
    }
    if (is_on(v.behind)) set_plain_param(setter, st, v.behind, 0.0);
  }
  if (a.drag_started || a.dragged || a.drag_stopped) {
    const std::array<double, 3> at{hundredths(a.x), hundredths(a.y), hundredths(a.z)};
    for (std::size_t i = 0; i < axes.size(); ++i) {
      if (axes[i] != nullptr)
        setter.set_normalized(*axes[i], std::clamp(plain_to_normalized(*axes[i], at[i]), 0.0, 1.0));
    }
  }
  if (a.drag_stopped) {
    for (ctclap::Param* p : axes) {
      if (p != nullptr) setter.end(*p);
    }
  }
}

std::size_t clamped_choice(double value, std::size_t count) {
  if (count == 0 || !(value > 0.0)) return 0;
  return static_cast<std::size_t>(std::min(std::round(value), static_cast<double>(count - 1)));
}

double motion_rate_beats(std::size_t index) {
  constexpr std::array<double, 7> kBeats{2, 4, 8, 16, 32, 64, 1};
  return kBeats[std::min(index, kBeats.size() - 1)];
}

float room_picker_width(float row_width, std::size_t room) {
  return room > 0 ? std::max(row_width - 70.0f, 70.0f) : std::min(row_width, 130.0f);
}

}  // namespace kavo::editor
