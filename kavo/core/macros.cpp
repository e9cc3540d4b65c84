/*
 * Turns the movement of one knob into scaled changes of many parameters, once per block.
 * run_gestures reads the macros, lets run_macros move their targets, hands each quick control to
 * run_quick_control and last ages the macro gestures. Both kinds of knob keep a last value, a base
 * and a set of captures in GestureState, and a base that is a number means a gesture is running.
 * That state has to survive from block to block, and link_gestures has to supply the positions
 * before the first block.
 */
#include "kavo/core/macros.h"

#include <cmath>
#include <limits>

namespace kavo::core {

namespace {

// Marks a last value not yet seen, a base with no gesture running, and a control or capture that
// is missing. NaN equals nothing, itself included, so these states are tested with isnan or
// isfinite.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMoveThreshold = 0.0001f;
constexpr double kGestureEnd = 0.3;  // seconds of stillness

constexpr std::string_view kMacroIds[kMacroCount] = {"mac1", "mac2", "mac3", "mac4", "mac5", "mac6", "mac7", "mac8"};

constexpr std::string_view kTuneSwitches[] = {"t_on"};
constexpr std::string_view kCleanSwitches[] = {"c_on", "ds_on"};
constexpr std::string_view kSpaceSwitches[] = {"s_on", "rev_on", "dly_on"};
constexpr std::string_view kWidthSwitches[] = {"i_on"};
constexpr std::string_view kStackSwitches[] = {"dbl_on", "h_on"};
constexpr std::string_view kArpSwitches[] = {"arp_on"};

constexpr QuickTarget kTuneTargets[] = {{"amt", 0, 100}, {"speed", 20, 100}};
constexpr QuickTarget kCleanTargets[] = {{"deess", 0, 60}, {"breath", 0, 60}, {"plos", 0, 70}, {"declick", 0, 60}};
constexpr QuickTarget kSpaceTargets[] = {{"rev", 0, 40}, {"rsize", 30, 85}, {"dly", 0, 30}};
constexpr QuickTarget kWidthTargets[] = {{"spread", 0, 50}, {"wmid", 100, 180}, {"whigh", 100, 200}};
constexpr QuickTarget kStackTargets[] = {{"dbl", 0, 60}, {"hmix", 0, 70}};
constexpr QuickTarget kArpTargets[] = {{"arpmix", 0, 80}};

// A last value that is not finite counts as moved, which takes run_macros past its early return to
// record the first values. A NaN current value beside a finite last one compares false and counts
// as still.
bool moved(float current, float last) { return !std::isfinite(last) || std::fabs(current - last) > kMoveThreshold; }

// A quick control's idle count keeps growing while the knob rests, so it stops at the maximum
// instead of wrapping round to a small number.
std::uint32_t add_saturating(std::uint32_t a, std::uint32_t n) {
  return a > std::numeric_limits<std::uint32_t>::max() - n ? std::numeric_limits<std::uint32_t>::max() : a + n;
}

// At 48000 Hz the limit is 14400 samples: with blocks of 512 the 28th counted block reaches 14336
// and the 29th, at 14848, passes it.
bool past_gesture_end(std::uint32_t idle, float sample_rate) {
  return static_cast<double>(idle) > kGestureEnd * static_cast<double>(sample_rate);
}

ctclap::Param* param_at(const ParamIndex& index, std::int64_t position) {
  if (position < 0 || static_cast<std::size_t>(position) >= index.size()) return nullptr;
  return index[static_cast<std::size_t>(position)].param;
}

std::int32_t position_of(const std::unordered_map<std::string, std::size_t>& positions, std::string_view id) {
  // Runs once per activation: the temporary key is no concern.
  const auto it = positions.find(std::string(id));
  return it == positions.end() ? -1 : static_cast<std::int32_t>(it->second);
}

// The control's value with modulation; NaN for a control that is not there.
float control_value(const ParamIndex& index, std::int32_t position) {
  const ctclap::Param* p = param_at(index, position);
  return p != nullptr ? static_cast<float>(p->modulated_plain()) : kNaN;
}

// Takes the plain value without modulation, because move_target writes back a value built on it
// and modulation would otherwise become part of the parameter.
float captured_value(const ctclap::Param* p) { return p != nullptr ? static_cast<float>(p->plain()) : kNaN; }

// Works from the capture on every call, not from the previous block's result, so turning the knob
// back to its base restores the captured value. A capture of 10, a span of 0 to 40 and d = 0.5 set
// the parameter to 30. A NaN capture belongs to a target that was absent when the gesture began,
// and is skipped.
void move_target(const GestureContext& ctx, std::int64_t position, float capture, float from, float to, float d) {
  ctclap::Param* p = param_at(ctx.index, position);
  if (p == nullptr || !std::isfinite(capture)) return;
  const double before = p->plain();
  p->set_plain(static_cast<double>(capture) + static_cast<double>(to - from) * static_cast<double>(d));
  // The value is read back after the write, so the hook hears only of a parameter whose stored
  // value really changed.
  if (p->plain() != before) ctx.changed(static_cast<std::size_t>(position));
}

std::int64_t macro_target_position(const GestureContext& ctx, const presets::MacroTarget& t) {
  const auto it = ctx.positions.find(t.id);
  return it == ctx.positions.end() ? -1 : static_cast<std::int64_t>(it->second);
}

void run_macros(GestureState& st, const GestureContext& ctx, const std::array<float, kMacroCount>& current) {
  bool any = false;
  for (std::size_t i = 0; i < kMacroCount; ++i) any = any || moved(current[i], st.last_macro_values[i]);
  if (!any) return;
  // A busy or poisoned list leaves the last values as they were, so the movement is
  // seen again, and applied in one step, in a later block.
  ctx.fields.macros.try_visit([&](const std::optional<std::vector<presets::MacroDef>>& list) {
    if (!list) return;
    const std::size_t count = std::min(list->size(), kMacroCount);
    for (std::size_t i = 0; i < count; ++i) {
      const float last = st.last_macro_values[i];
      // A macro seen for the first time moves nothing; its value is only recorded after the loop.
      if (!std::isfinite(last) || !moved(current[i], last)) continue;
      const auto& targets = (*list)[i].targets;
      auto& caps = st.macro_captures[i];
      if (std::isnan(st.macro_bases[i])) {
        // The base is the value before this movement, so the first step counts in full: going from
        // 20 to 25 gives d = 0.05.
        st.macro_bases[i] = last;
        caps.clear();
        for (const auto& t : targets) {
          // A missing target still pushes a NaN, which keeps caps.values[j] lined up with
          // targets[j].
          if (!caps.push(captured_value(param_at(ctx.index, macro_target_position(ctx, t))))) break;
        }
      }
      st.macro_idle[i] = 0;
      const float d = (current[i] - st.macro_bases[i]) / 100.0f;
      // Both bounds matter: the list may have changed since the capture, and targets beyond the
      // capture room have no start value.
      for (std::size_t j = 0; j < targets.size() && j < caps.count; ++j) {
        const auto& t = targets[j];
        move_target(ctx, macro_target_position(ctx, t), caps.values[j], t.from, t.to, d);
      }
    }
    st.last_macro_values = current;
  });
}

void run_quick_control(GestureState& st, const GestureContext& ctx, std::size_t k, float current, std::uint32_t n) {
  const QuickControl& row = quick_controls[k];
  const float last = st.last_quick_values[k];
  if (!std::isfinite(last)) {
    st.last_quick_values[k] = current;
    return;
  }
  // A change below the threshold leaves the last value alone, so a slow drift adds up until it
  // counts as movement.
  if (!moved(current, last)) {
    st.quick_idle[k] = add_saturating(st.quick_idle[k], n);
    if (!std::isnan(st.quick_bases[k]) && past_gesture_end(st.quick_idle[k], ctx.sample_rate)) st.quick_bases[k] = kNaN;
    return;
  }
  const auto& targets = ctx.links.quick_targets[k];
  auto& caps = st.quick_captures[k];
  if (std::isnan(st.quick_bases[k])) {
    st.quick_bases[k] = last;
    caps.clear();
    for (std::size_t j = 0; j < row.targets.size(); ++j) {
      if (!caps.push(captured_value(param_at(ctx.index, targets[j])))) break;
    }
  }
  st.quick_idle[k] = 0;
  // Here 50 units cover a whole span, where a macro needs 100. Moving SPACE from 50 to 75 gives d
  // = 0.5 and raises "rev", with its span of 0 to 40, by 20.
  const float d = (current - st.quick_bases[k]) / 50.0f;
  for (std::size_t j = 0; j < row.targets.size() && j < caps.count; ++j)
    move_target(ctx, targets[j], caps.values[j], row.targets[j].from, row.targets[j].to, d);
  // Raising a quick control brings its sections in; lowering it never takes them out.
  if (current > last) {
    for (std::size_t s = 0; s < row.switches.size() && s < kQuickCaptureRoom; ++s) {
      const std::int32_t position = ctx.links.quick_switches[k][s];
      ctclap::Param* p = param_at(ctx.index, position);
      if (p == nullptr || p->normalized() >= 0.5) continue;
      p->set_normalized(1.0);
      ctx.changed(static_cast<std::size_t>(position));
    }
  }
  st.last_quick_values[k] = current;
}

}  // namespace

// A row's place is the index k shared by GestureLinks and the quick arrays of GestureState.
const std::array<QuickControl, kQuickCount> quick_controls = {{
    {"qk1", "TUNE", kTuneSwitches, kTuneTargets, "amount + speed"},
    {"qk2", "CLEAN", kCleanSwitches, kCleanTargets, "de-ess, breath, pops, clicks"},
    {"qk3", "SPACE", kSpaceSwitches, kSpaceTargets, "reverb + echo"},
    {"qk4", "WIDTH", kWidthSwitches, kWidthTargets, "spread + width"},
    {"qk5", "STACK", kStackSwitches, kStackTargets, "doubles + harmonies"},
    {"qk6", "ARP", kArpSwitches, kArpTargets, "arp level"},
}};

// Zeros would look like real earlier values: a quick control resting at 50 would then seem to have
// moved from 0 and push its targets by a whole span in the first block.
GestureState::GestureState() {
  last_macro_values.fill(kNaN);
  macro_bases.fill(kNaN);
  last_quick_values.fill(kNaN);
  quick_bases.fill(kNaN);
}

GestureLinks link_gestures(const std::unordered_map<std::string, std::size_t>& positions) {
  GestureLinks l;
  for (std::size_t i = 0; i < kMacroCount; ++i) l.macros[i] = position_of(positions, kMacroIds[i]);
  for (std::size_t k = 0; k < kQuickCount; ++k) {
    const QuickControl& row = quick_controls[k];
    l.quick[k] = position_of(positions, row.id);
    // Unused places need -1, since the default of 0 is a valid parameter position.
    l.quick_targets[k].fill(-1);
    l.quick_switches[k].fill(-1);
    for (std::size_t j = 0; j < row.targets.size() && j < kQuickCaptureRoom; ++j)
      l.quick_targets[k][j] = position_of(positions, row.targets[j].id);
    for (std::size_t s = 0; s < row.switches.size() && s < kQuickCaptureRoom; ++s)
      l.quick_switches[k][s] = position_of(positions, row.switches[s]);
  }
  return l;
}

void run_gestures(GestureState& st, const GestureContext& ctx, std::uint32_t n) {
  std::array<float, kMacroCount> macros{};
  for (std::size_t i = 0; i < kMacroCount; ++i) macros[i] = control_value(ctx.index, ctx.links.macros[i]);
  run_macros(st, ctx, macros);

  for (std::size_t k = 0; k < kQuickCount; ++k) {
    // Read after run_macros, so a macro that targets a quick control drives it within the same
    // block.
    const float current = control_value(ctx.index, ctx.links.quick[k]);
    if (std::isnan(current)) continue;  // no such control in this set
    run_quick_control(st, ctx, k, current, n);
  }

  // A macro gesture ends 0.3 s after its last movement; after a block that moved it the
  // last values already equal the current ones, so the count starts there.
  for (std::size_t i = 0; i < kMacroCount; ++i) {
    if (std::isnan(st.macro_bases[i]) || !(std::fabs(macros[i] - st.last_macro_values[i]) <= kMoveThreshold)) continue;
    st.macro_idle[i] = add_saturating(st.macro_idle[i], n);
    if (past_gesture_end(st.macro_idle[i], ctx.sample_rate)) st.macro_bases[i] = kNaN;
  }
}

}  // namespace kavo::core
