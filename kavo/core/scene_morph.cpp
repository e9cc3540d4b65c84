/*
 * Moves parameters between stored settings, either across a pad of four corner scenes or along a
 * line between two chain sides. morph_motion_position must run before morph_pad_blend, which takes
 * the moving point from MorphState instead of the pad's own x and y while a motion is active. Both
 * blends read the decoded fields under a try-lock, write through set_param_value, and do nothing
 * while their point or amount stands still. They share the switch and level positions from
 * find_switch_positions, with which a section that is on in only some of the settings fades by its
 * level.
 */
#include "kavo/core/scene_morph.h"

#include "kavo/params/labels.h"
#include "kavo/presets/key_vocab.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kavo::core {

namespace {

// A missing parameter reads as 0, so a switch tested against 0.5 counts as off.
double plain_of(const params::VocalParams& p, std::size_t own_index) {
  const ctclap::Param* q = p.param(own_index);
  return q != nullptr ? q->plain() : 0.0;
}

// NaN is caught first because clamp would let it through.
float unit(double v) { return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, 0.0, 1.0)); }

bool is_float_param(const SceneContext& c, std::size_t position) {
  return c.index[position].param->kind() == ctclap::ParamKind::Float;
}

// A returned position is within `index` and has a parameter; the blends dereference it without
// testing again.
std::optional<std::size_t> usable_position(const SceneContext& c, const std::string& id) {
  if (c.positions.empty()) return std::nullopt;
  const auto it = c.positions.find(id);
  if (it == c.positions.end() || it->second >= c.index.size() || c.index[it->second].param == nullptr)
    return std::nullopt;
  return it->second;
}

// The row whose switch (or level) sits at `position`.
std::optional<std::size_t> row_of(const std::array<std::optional<std::size_t>, kSwitchRowCount>& keys,
                                  std::size_t position) {
  // An empty entry compares unequal to every position, so a row whose key was not found cannot
  // match.
  for (std::size_t r = 0; r < kSwitchRowCount; ++r)
    if (keys[r] == position) return r;
  return std::nullopt;
}

// The 64-bit hash noise of "Random Drift": -1 to just under 3, as the pad has always drawn it.
float drift_noise(std::uint64_t h) {
  // The shift keeps the top 24 bits, 0 to 16777215, so `u` runs from 0 to just under 2. The
  // caller's clamp to the pad holds points beyond the edge at the edge.
  const std::uint64_t mixed = (h ^ (h >> 31)) * 0x94d049bb133111ebULL;
  const double u = static_cast<double>(mixed >> 40) * (1.0 / 8388608.0);
  return static_cast<float>(2.0 * u - 1.0);
}

// Converting a double outside the 64-bit range is undefined, so such phases are pinned to the
// nearest limit. The upper literal rounds to 2^63, the first value that no longer fits.
std::int64_t saturating_floor(double phase) {
  if (std::isnan(phase)) return 0;
  const double f = std::floor(phase);
  if (f >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (f <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(f);
}

// Positions of the keys of `vals` (-1 for none), kept until `serial` changes.
void resolve_positions(const SceneContext& c, const presets::ValueList& vals, std::uint64_t serial,
                       std::uint64_t& cached, std::vector<std::int32_t>& out) {
  // Only the serial and the list's size are compared; a change in `c.positions` alone does not
  // refresh the result.
  if (cached == serial && out.size() == vals.size()) return;
  out.assign(vals.size(), -1);  // allocates only when something new was stored
  for (std::size_t j = 0; j < vals.size(); ++j)
    if (const auto pos = usable_position(c, vals[j].id)) out[j] = static_cast<std::int32_t>(*pos);
  cached = serial;
}

}  // namespace

// A key that is absent from `positions` leaves its entry empty, and the blends then treat the
// section's other key like an ordinary parameter or skip the level write.
SwitchPositions find_switch_positions(const ParamPositions& positions) {
  SwitchPositions out;
  for (std::size_t r = 0; r < kSwitchRowCount; ++r) {
    if (auto it = positions.find(std::string(kSwitchRows[r].switch_key)); it != positions.end())
      out.switches[r] = it->second;
    if (auto it = positions.find(std::string(kSwitchRows[r].level_key)); it != positions.end())
      out.levels[r] = it->second;
  }
  return out;
}

// ---- motion --------------------------------------------------------------------------------

PadPoint motion_path_point(std::int32_t shape, std::span<const std::tuple<float, float>> path, double phase,
                           float set_x, float set_y, float size) {
  // trunc rounds toward zero, so a negative phase leaves a negative rest: -0.25 becomes 0.75 after
  // adding 1. An infinite phase gives NaN here and is set to 0 below.
  double f = phase - std::trunc(phase);
  if (f < 0.0) f += 1.0;
  if (std::isnan(f)) f = 0.0;
  // Half the size, because the offset goes both ways: at full size a point set to the centre
  // reaches both edges.
  const double amp = static_cast<double>(std::clamp(size, 0.0f, 1.0f)) * 0.5;
  constexpr double two_pi = 2.0 * std::numbers::pi;
  double dx = 0.0, dy = 0.0;
  switch (shape) {
    case 1:  // "Circle"
      dx = amp * std::cos(two_pi * f);
      dy = amp * std::sin(two_pi * f);
      break;
    case 2:  // "Figure-8"
      dx = amp * std::sin(two_pi * f);
      // Twice the horizontal frequency makes the path cross itself at the centre.
      dy = 0.6 * amp * std::sin(2.0 * two_pi * f);
      break;
    case 3:  // "Ping-Pong L-R"
      // A triangle wave: f = 0 gives -amp, 0.25 the centre, 0.5 +amp, and then it returns.
      dx = amp * (1.0 - 4.0 * std::abs(f - 0.5));
      break;
    case 4:  // "Ping-Pong Up-Down"
      dy = amp * (1.0 - 4.0 * std::abs(f - 0.5));
      break;
    case 5: {  // "Random Drift": one spot per loop number, eased into the next
      constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
      constexpr std::uint64_t kC1 = 0xc2b2ae3d27d4eb4fULL;
      constexpr std::uint64_t kC2 = 0x85655c7a4fa9d69eULL;
      const std::uint64_t h0 = static_cast<std::uint64_t>(saturating_floor(phase)) * kGolden;
      // The next loop number multiplied by the same constant gives exactly this value, so the spot
      // where one loop ends is the spot where the next begins and the point doesn't jump.
      const std::uint64_t h1 = h0 + kGolden;
      // The easing has zero slope at both ends, so the point slows to rest at each spot before it
      // turns to the next.
      const double s = f * f * (3.0 - 2.0 * f);
      const double x0 = drift_noise(h0 ^ kC1), x1 = drift_noise(h1 ^ kC1);
      const double y0 = drift_noise(h0 ^ kC2), y1 = drift_noise(h1 ^ kC2);
      dx = amp * (x0 + (x1 - x0) * s);
      dy = amp * (y0 + (y1 - y0) * s);
      break;
    }
    case 6: {  // "Your Path": the drawn points themselves
      const std::size_t count = path.size();
      // A single point or none draws no path, so the point stays at its set position.
      if (count <= 1) break;
      const double t = f * static_cast<double>(count);
      // A tiny negative phase can round `f` up to exactly 1, making `t` equal to `count`; the
      // remainder then wraps to point 0. Normally, with 4 points and f = 0.9, t is 3.6, so the
      // result lies 60% of the way from the last point back to the first. These are pad
      // coordinates, so the set position and size play no part.
      const std::size_t i = static_cast<std::size_t>(std::floor(t)) % count;
      const std::size_t j = i + 1 == count ? 0 : i + 1;
      const double g = t - std::trunc(t);
      const auto [xi, yi] = path[i];
      const auto [xj, yj] = path[j];
      return {static_cast<float>(std::clamp(xi + (xj - xi) * g, 0.0, 1.0)),
              static_cast<float>(std::clamp(yi + (yj - yi) * g, 0.0, 1.0))};
    }
    default:
      break;
  }
  return {static_cast<float>(std::clamp(static_cast<double>(set_x) + dx, 0.0, 1.0)),
          static_cast<float>(std::clamp(static_cast<double>(set_y) + dy, 0.0, 1.0))};
}

void morph_motion_position(MorphState& m, const SceneContext& c, const MorphTransport& t, std::uint32_t n) {
  const auto shape = static_cast<std::int32_t>(plain_of(c.params, params::pid("mphmot")));
  // The negated comparison also treats NaN as off. The phase is kept, so a free-running motion
  // resumes where it stopped.
  if (shape <= 0 || !(plain_of(c.params, params::pid("mphon")) >= 0.5)) {
    m.motion_active = false;
    return;
  }
  const double bpm = std::clamp(std::isfinite(t.tempo) ? t.tempo : 120.0, 30.0, 300.0);
  const bool sync = plain_of(c.params, params::pid("mphsync")) >= 0.5;
  double rate = plain_of(c.params, params::pid("mphrate"));
  if (sync) {
    const auto div = static_cast<std::size_t>(std::clamp(plain_of(c.params, params::pid("mphdiv")), 0.0, 15.0));
    // The rate is in loops per second: at 120 bpm, 2 beats pass per second, so a division of 4
    // beats gives 0.5.
    rate = (bpm / 60.0) / static_cast<double>(params::sync_rate_table[div].beats);
  }
  // Synced to a playing song, each loop sits on the bar grid; otherwise it runs free.
  const double phase = t.playing_with_position && sync
                           ? t.beats / ((bpm / 60.0) / std::max(rate, 0.0001))
                           : m.motion_phase + static_cast<double>(n) * rate / static_cast<double>(c.sample_rate);
  // The divisor above is beats per loop: 120 bpm at rate 0.5 gives 4, so beat 6 is phase 1.5.
  // Storing the synced phase too lets the free run continue from the same point when the song
  // stops.
  m.motion_phase = phase;
  const float set_x = unit(plain_of(c.params, params::pid("mphx")));
  const float set_y = unit(plain_of(c.params, params::pid("mphy")));
  const float size = static_cast<float>(plain_of(c.params, params::pid("mphsize")) / 100.0);
  // If the lock is busy, the last point and active state stand for this block; the phase has
  // already advanced, so the next successful visit catches up.
  c.fields.scene_fields().morph_path.try_visit([&](const std::optional<MorphPath>& path) {
    if (!path) return;
    const PadPoint p = motion_path_point(shape, *path, phase, set_x, set_y, size);
    m.motion_active = true;
    m.motion_x = p.x;
    m.motion_y = p.y;
  });
}

// ---- morph pad -----------------------------------------------------------------------------

void morph_pad_blend(MorphState& m, const SceneContext& c, const SwitchPositions& rows) {
  // Forgetting the last point makes the pad blend again when switched on, even at an unchanged
  // position.
  if (!(plain_of(c.params, params::pid("mphon")) >= 0.5)) {
    m.pad_has_last = false;
    return;
  }
  const float x = m.motion_active ? m.motion_x : unit(plain_of(c.params, params::pid("mphx")));
  const float y = m.motion_active ? m.motion_y : unit(plain_of(c.params, params::pid("mphy")));
  // While the point rests nothing is written, so a parameter moved by other means keeps its value.
  // The comparison is with the last blended point, so slow movement adds up until it passes the
  // threshold.
  if (m.pad_has_last && std::abs(x - m.pad_last_x) < 0.00001f && std::abs(y - m.pad_last_y) < 0.00001f) return;

  c.fields.scene_fields().scenes.try_visit([&](const std::optional<PadScenes>& pad) {
    if (!pad || pad->first < 0) return;
    const presets::SceneSlots& slots = pad->slots;
    std::array<const presets::ValueList*, 4> corner{};
    for (std::size_t i = 0; i < 4; ++i)
      if (i < slots.size() && slots[i]) corner[i] = &*slots[i];
    // make_pad_scenes chose this corner from the same slots, so `first` is not null.
    const auto f = static_cast<std::size_t>(pad->first);
    const presets::ValueList* first = corner[f];
    resolve_positions(c, *first, pad->serial, m.pad_serial, m.pad_positions);

    // Bilinear weights that sum to 1, for corners (0,0), (1,0), (0,1) and (1,1). At x = 0.25, y =
    // 0.5 they are 0.375, 0.125, 0.375 and 0.125, and corner 2 becomes dominant because it ties
    // with corner 0.
    const std::array<float, 4> w = {(1 - x) * (1 - y), x * (1 - y), (1 - x) * y, x * y};
    std::size_t dominant = 0;
    for (std::size_t i = 1; i < 4; ++i)
      if (w[i] >= w[dominant]) dominant = i;  // on equal weights the later corner wins

    // A switch-table key's value in corner i: the corner's own, else F's.
    auto row_value = [&](const std::array<std::array<std::int32_t, 4>, kSwitchRowCount>& at, std::size_t r,
                         std::size_t i) -> std::optional<float> {
      if (corner[i] != nullptr && at[r][i] >= 0) return (*corner[i])[static_cast<std::size_t>(at[r][i])].value;
      if (at[r][f] >= 0) return (*first)[static_cast<std::size_t>(at[r][f])].value;
      return std::nullopt;
    };

    for (std::size_t j = 0; j < first->size() && j < pad->keys.size(); ++j) {
      const auto& [id, own] = (*first)[j];
      const PadKey& key = pad->keys[j];
      if (key.left_out || j >= m.pad_positions.size() || m.pad_positions[j] < 0) continue;
      const std::optional<std::size_t> pos = static_cast<std::size_t>(m.pad_positions[j]);
      std::array<float, 4> v{};
      // An empty corner, or one without the key, takes the first corner's value rather than
      // pulling the blend toward 0.
      for (std::size_t i = 0; i < 4; ++i)
        v[i] = key.at[i] >= 0 && corner[i] != nullptr ? (*corner[i])[static_cast<std::size_t>(key.at[i])].value : own;

      if (const auto r = row_of(rows.switches, *pos)) {
        std::array<float, 4> on{};
        float weight_on = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) {
          on[i] = v[i] >= 0.5f ? 1.0f : 0.0f;
          weight_on += w[i] * on[i];
        }
        // Near 0 or 1 the corners that carry weight agree, and the switch takes the ordinary path
        // below.
        if (weight_on > 0.0001f && weight_on < 0.9999f) {
          // On in part of the pad: the section stays on and fades by its level.
          set_param_value(c, *pos, 1.0f);
          // Corners where the section is off add nothing, so the level reaches 0 as the point
          // nears them and the switch can then go off without a jump. With weights 0.375 and 0.125
          // on two corners that are on at level 0.8, the sum is 0.4.
          if (const auto level = rows.levels[*r]) {
            float sum = 0.0f;
            for (std::size_t i = 0; i < 4; ++i) sum += on[i] * w[i] * row_value(pad->level_at, *r, i).value_or(1.0f);
            set_param_value(c, *level, sum);
          }
          continue;
        }
      } else if (const auto lr = row_of(rows.levels, *pos)) {
        // This is the same sum as the switch row's, except that a switch held by neither this
        // corner nor the first counts as on. Without the skip, list order would decide whether the
        // plain average overwrites the faded level.
        float mixed = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) {
          const auto sw = row_value(pad->switch_at, *lr, i);
          if (!sw || *sw >= 0.5f) mixed += w[i];
        }
        if (mixed > 0.0001f && mixed < 0.9999f) continue;  // its switch row writes it
      }

      // Switches and choices have no values in between, so they take the dominant corner's.
      if (is_float_param(c, *pos)) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < 4; ++i) sum += w[i] * v[i];
        set_param_value(c, *pos, sum);
      } else {
        set_param_value(c, *pos, v[dominant]);
      }
    }
    // Set only after a finished blend: when the lock was busy or no scene was held, the next block
    // tries again.
    m.pad_has_last = true;
    m.pad_last_x = x;
    m.pad_last_y = y;
  });
}

// ---- chain morph ---------------------------------------------------------------------------

void chain_morph_blend(MorphState& m, const SceneContext& c, const SwitchPositions& rows) {
  // 0 stands for side A and 1 for side B.
  const float a = unit(plain_of(c.params, params::pid("chmorph")));
  c.fields.scene_fields().chain_morph.try_visit([&](const std::optional<ChainMorphView>& view) {
    if (!view) return;
    const presets::ChainMorph& morph = view->morph;
    if (morph.gen != m.chain_last_gen) {
      // A newly stored morph starts from where the amount stands, changing nothing.
      m.chain_last_gen = morph.gen;
      m.chain_has_last = true;
      m.chain_last_amount = a;
      m.chain_side = a >= 0.5f ? 1 : 0;
      return;
    }
    if (m.chain_has_last && std::abs(m.chain_last_amount - a) < 0.00001f) return;
    // Side 2 means that neither side is in force, so a later blend calls apply_chain_side
    // whichever half the amount is in, unless a new generation sets the side first.
    if (!morph.a || !morph.b) {
      m.chain_has_last = false;
      m.chain_side = 2;
      return;
    }
    const presets::ChainSide& side_a = *morph.a;
    const presets::ChainSide& side_b = *morph.b;
    auto in_a = [&](std::string_view id) { return side_value(side_a, view->a_by_id, id); };
    auto in_b = [&](std::string_view id) { return side_value(side_b, view->b_by_id, id); };

    resolve_positions(c, side_a.vals, view->serial, m.chain_serial, m.chain_positions);
    for (std::size_t j = 0; j < side_a.vals.size() && j < view->b_for_a.size(); ++j) {
      const auto& [id, va] = side_a.vals[j];
      const std::int32_t at_b = view->b_for_a[j];
      // Skips pairs without a partner in B and keys without a usable parameter.
      if (at_b < 0 || m.chain_positions[j] < 0) continue;
      const std::optional<float> vb = side_b.vals[static_cast<std::size_t>(at_b)].value;
      const std::optional<std::size_t> pos = static_cast<std::size_t>(m.chain_positions[j]);

      if (const auto r = row_of(rows.switches, *pos); r && (va >= 0.5f) != (*vb >= 0.5f)) {
        // On at one end only: on throughout, fading out toward the side where it is off.
        set_param_value(c, *pos, a <= 0.0f ? va : a >= 1.0f ? *vb : 1.0f);
        // The level comes from the side that is on, 1 if it stores none. On only in A at level
        // 0.8, an amount of 0.25 gives 0.6; on only in B at 0.5, it gives 0.125. At the exact ends
        // the switch takes its stored state.
        if (const auto level = rows.levels[*r]) {
          const std::string_view level_key = kSwitchRows[*r].level_key;
          const float v = va >= 0.5f ? in_a(level_key).value_or(1.0f) * (1.0f - a) : in_b(level_key).value_or(1.0f) * a;
          set_param_value(c, *level, v);
        }
        continue;
      }
      if (const auto lr = row_of(rows.levels, *pos)) {
        const std::string_view switch_key = kSwitchRows[*lr].switch_key;
        const auto sa = in_a(switch_key);
        const bool state_a = !sa || *sa >= 0.5f;
        const auto sb = in_b(switch_key);
        // A missing switch counts as on for either side. The level is blended only if both sides
        // agree; otherwise the fade in the switch branch must stand, whichever pair comes first.
        const bool blend = sb ? (*sb >= 0.5f) == state_a : state_a;
        if (!blend) continue;
      }
      // From 0.2 to 0.6 an amount of 0.25 gives 0.3; parameters that are not floats flip to B at
      // 0.5.
      const float result = is_float_param(c, *pos) ? va + (*vb - va) * a : (a >= 0.5f ? *vb : va);
      // A parameter already at its result is not written again.
      if (std::abs(static_cast<float>(c.index[*pos].param->normalized()) - result) > 1e-7f)
        set_param_value(c, *pos, result);
    }

    const std::uint8_t side = a >= 0.5f ? 1 : 0;
    // Called after the pairs are written, and only when the amount crosses 0.5 or no side was in
    // force, not on each movement. `chain_side` must be updated afterwards, or the call would
    // repeat with every change.
    if (m.chain_side == 2 || m.chain_side != side) apply_chain_side(c, side == 1 ? side_b : side_a);
    m.chain_side = side;
    m.chain_has_last = true;
    m.chain_last_amount = a;
  });
}

}  // namespace kavo::core
