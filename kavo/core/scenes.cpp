/*
 * Moves the live parameters and the chain layout towards what is stored, taking the persisted
 * fields as JSON text that is tried and not waited for. A scene change and the editor's hand-over
 * both end in start_value_glide, which sets the values at once or fills the glide in MorphState
 * for advance_glide to play out block by block. The hand-over is taken after the scene change, so
 * its list replaces a glide started in the same block. Frozen copies are applied last and put back
 * what a glide or morph moved.
 */
#include "kavo/core/scenes.h"

#include "kavo/dsp/chain_order.h"
#include "kavo/presets/key_vocab.h"
#include "records/record.h"

#include <algorithm>
#include <cmath>

namespace kavo::core {

namespace {

using u8 = std::uint8_t;

// A missing row reads as 0, so on() below takes it as switched off.
double plain_of(const params::VocalParams& p, std::size_t own_index) {
  const ctclap::Param* q = p.param(own_index);
  return q != nullptr ? q->plain() : 0.0;
}

bool on(const params::VocalParams& p, std::size_t own_index) { return plain_of(p, own_index) >= 0.5; }

// Checks the range and the parameter pointer here, because current() and set_param_value() index
// without checking.
std::optional<std::size_t> position_of(const SceneContext& c, const std::string& id) {
  if (c.positions.empty()) return std::nullopt;
  const auto it = c.positions.find(id);
  if (it == c.positions.end() || it->second >= c.index.size() || c.index[it->second].param == nullptr)
    return std::nullopt;
  return it->second;
}

float current(const SceneContext& c, std::size_t position) {
  return static_cast<float>(c.index[position].param->normalized());
}

// A field's text read without waiting, as T; nothing when busy, poisoned or unreadable.
template <class T>
std::optional<T> try_read_field(const SceneContext& c, std::string_view key) {
  const auto cell = c.fields.cell(key);
  if (!cell || cell->poisoned()) return std::nullopt;
  const auto text = cell->try_read();
  if (!text) return std::nullopt;
  auto v = ct::records::read_json<T>(*text);
  if (!v) return std::nullopt;
  return std::move(*v);
}

template <class T>
void try_store_field(const SceneContext& c, std::string_view key, const T& value) {
  // Turned into text before the field is taken, so the field is held only for a string move.
  std::string text = ct::records::to_compact(value);
  c.fields.try_change(key, [&](std::string& t) {
    t = std::move(text);
    return true;
  });
}

}  // namespace

void post_glide_list(ScenesShared& shared, presets::ValueList list) {
  const std::lock_guard lock(shared.glide_mutex);
  shared.glide_list = std::move(list);
}

void set_param_value(const SceneContext& c, std::size_t position, float value) {
  ctclap::Param* p = c.index[position].param;
  const double before = p->plain();  // cheaper than the normalised view of a skewed range
  p->set_normalized(static_cast<double>(value));
  // Plain values are compared, so a write that leaves the plain value as it was is not reported to
  // the host.
  if (p->plain() != before && c.changed.fn != nullptr) c.changed.fn(c.changed.ctx, position);
}

// ---- chain layouts -------------------------------------------------------------------------

std::optional<presets::ChainSide> capture_chain_side(const SceneContext& c) {
  presets::ChainSide side;
  const dsp::ChainOrder order = c.shared.order();
  side.order.assign(order.begin(), order.end());
  auto tabs = try_read_field<std::vector<presets::CopyTab>>(c, "section-copies");
  auto at = try_read_field<std::vector<presets::CopyAt>>(c, "section-copies-at");
  auto opts = try_read_field<std::vector<presets::CopyOptEntry>>(c, "section-copies-opts");
  auto names = try_read_field<std::vector<presets::CopyName>>(c, "section-copies-names");
  auto sec_opts = try_read_field<std::vector<presets::SectionOpt>>(c, "section-opts");
  // All five or nothing: a partly read side would store a layout whose tabs, places and options do
  // not belong together. Text that does not parse counts as missing too.
  if (!tabs || !at || !opts || !names || !sec_opts) return std::nullopt;
  side.tabs = std::move(*tabs);
  side.at = std::move(*at);
  side.opts = std::move(*opts);
  side.names = std::move(*names);
  side.sec_opts = std::move(*sec_opts);
  return side;
}

void apply_chain_side(const SceneContext& c, const presets::ChainSide& side) {
  // The shared order first: the next settings snapshot runs the new chain even when the
  // editor holds the stored one.
  const dsp::ChainOrder order = dsp::normalize_chain_order(side.order.data(), side.order.size());
  c.shared.set_order(order);
  // The normalised order is stored, not the side's own, so the field agrees with the shared order.
  try_store_field(c, "chain-order", std::vector<u8>(order.begin(), order.end()));
  try_store_field(c, "section-copies", side.tabs);
  try_store_field(c, "section-copies-at", side.at);
  try_store_field(c, "section-copies-opts", side.opts);
  try_store_field(c, "section-copies-names", side.names);
  try_store_field(c, "section-opts", side.sec_opts);
}

void swap_scene_chains(const SceneContext& c, std::int32_t old_scene, std::int32_t new_scene) {
  auto captured = capture_chain_side(c);
  // Without a full capture nothing is swapped, since the incoming layout would replace one that
  // was not kept.
  if (!captured) return;
  // Filled inside the field change and applied after it. It stays empty when the field is busy,
  // its text does not parse or the new scene has no stored chain; the current layout then runs on.
  std::optional<presets::ChainSide> incoming;
  c.fields.try_change("scene-chains", [&](std::string& text) {
    auto chains = ct::records::read_json<presets::SceneChains>(text);
    if (!chains) return false;
    if (chains->size() < 4) chains->resize(4);
    // The store comes before the load, so if both numbers name one slot, the layout just captured
    // comes back.
    if (old_scene >= 0 && old_scene < 4) (*chains)[static_cast<std::size_t>(old_scene)] = std::move(*captured);
    if (new_scene >= 0 && new_scene <= 3 && (*chains)[static_cast<std::size_t>(new_scene)])
      incoming = (*chains)[static_cast<std::size_t>(new_scene)];
    text = ct::records::to_compact(*chains);
    return true;
  });
  if (incoming) apply_chain_side(c, *incoming);
}

// ---- scenes and glides ---------------------------------------------------------------------

void apply_scene_change(MorphState& m, const SceneContext& c, std::int32_t& last_scene,
                        std::atomic<std::uint32_t>& announced) {
  const auto next = static_cast<std::int32_t>(plain_of(c.params, params::pid("scene")));
  if (next == last_scene) return;
  if (last_scene >= 0 && on(c.params, params::pid("scnchain"))) swap_scene_chains(c, last_scene, std::max(next, 0));

  // The editor switched and handled the values itself: only the chain follows here.
  const std::uint32_t marker = announced.exchange(0, std::memory_order_acq_rel);
  // The marker is the scene plus one, so 0 can mean nothing announced: 3 matches a change to scene
  // 2. The exchange has already cleared it, so a marker for another scene does not linger.
  const bool by_editor = static_cast<std::int64_t>(marker) == static_cast<std::int64_t>(next) + 1;
  if (!by_editor && on(c.params, params::pid("scn_on")) && last_scene >= 0) {
    std::optional<presets::ValueList> targets;
    std::optional<presets::SceneSlots> written;
    c.fields.try_change("scenes", [&](std::string& text) {
      auto slots = ct::records::read_json<presets::SceneSlots>(text);
      if (!slots) return false;
      const auto old_at = static_cast<std::size_t>(last_scene);
      // Only identifiers the old slot already lists are refreshed; one the index lacks keeps its
      // stored value.
      if (old_at < slots->size() && (*slots)[old_at]) {
        for (auto& pair : *(*slots)[old_at]) {
          const auto it = c.positions.find(pair.id);
          if (it != c.positions.end() && it->second < c.index.size() && c.index[it->second].param != nullptr)
            pair.value = current(c, it->second);
        }
      }
      if (next >= 0 && static_cast<std::size_t>(next) < slots->size() && (*slots)[static_cast<std::size_t>(next)])
        targets = (*slots)[static_cast<std::size_t>(next)];
      text = ct::records::to_compact(*slots);
      return true;
    });
    if (targets) start_value_glide(m, c, *targets);
  }
  // Recorded even when a field was busy, so a skipped store or glide is not tried again for this
  // change.
  last_scene = next;
}

void take_glide_handover(MorphState& m, const SceneContext& c, ScenesShared& shared) {
  std::optional<presets::ValueList> list;
  {
    std::unique_lock lock(shared.glide_mutex, std::try_to_lock);
    if (!lock.owns_lock() || shared.glide_poisoned.load(std::memory_order_acquire) || !shared.glide_list) return;
    list = std::move(shared.glide_list);
    // A moved-from optional still holds a value. Without the reset the next block would take that
    // leftover list and stop the glide just started.
    shared.glide_list.reset();
  }
  start_value_glide(m, c, *list);
}

void start_value_glide(MorphState& m, const SceneContext& c, const presets::ValueList& targets) {
  const float ms = static_cast<float>(plain_of(c.params, params::pid("sglide")));
  const float length = ms / 1000.0f * c.sample_rate;
  // Written as a negation so that a NaN length also sets at once. A glide that does start is at
  // least one sample long, which keeps the division in advance_glide sound.
  const bool now = !(length >= 1.0f);
  std::vector<GlideEntry> entries;
  for (const auto& [id, target] : targets) {
    if (presets::is_performance_key(id) || presets::is_match_key(id)) continue;
    const auto pos = position_of(c, id);
    if (!pos) continue;
    // Starts from where the parameter stands now, so replacing a running glide causes no jump.
    const float from = current(c, *pos);
    if (std::abs(from - target) < 1e-7f) continue;
    if (now) {
      set_param_value(c, *pos, target);
      continue;
    }
    entries.push_back({*pos, from, target, c.index[*pos].param->kind() != ctclap::ParamKind::Float});
  }
  if (now || entries.empty()) {
    m.glide.reset();  // a running glide stops where it is
    return;
  }
  m.glide = std::move(entries);
  m.glide_elapsed = 0.0f;
  m.glide_length = length;
}

void advance_glide(MorphState& m, const SceneContext& c, std::uint32_t n) {
  if (!m.glide) return;
  m.glide_elapsed += static_cast<float>(n);
  // With a length of 2400 samples (50 ms at 48 kHz) and blocks of 512, the first block gives t =
  // 0.213 and s = 0.117. The cap at 1 keeps the last block from overshooting.
  const float t = std::min(m.glide_elapsed / m.glide_length, 1.0f);
  const float s = t * t * (3.0f - 2.0f * t);
  for (const GlideEntry& e : *m.glide) {
    // Positions were found when the glide began, so they are checked against the index as it is
    // now.
    if (e.position >= c.index.size() || c.index[e.position].param == nullptr) continue;
    // Stepped parameters jump once instead of passing through the choices in between; in the
    // example above that is the third block, at t = 0.64.
    const float v = e.stepped ? (t < 0.5f ? e.from : e.to) : e.from + (e.to - e.from) * s;
    set_param_value(c, e.position, v);
  }
  if (t >= 1.0f) m.glide.reset();
}

// ---- frozen section-copy parameters ------------------------------------------------------

void apply_frozen_params(const SceneContext& c, std::vector<std::pair<std::uint32_t, float>>& frozen_values,
                         std::vector<std::uint8_t>& frozen_mask) {
  c.fields.scene_fields().copy_frozen.try_visit([&](const std::optional<FrozenCopies>& copies) {
    if (!copies) return;  // poisoned: last block's values stand
    frozen_values.clear();
    if (c.positions.empty()) return;
    for (const auto& [kind, copy, values] : *copies) {
      for (const auto& [id, value] : values) {
        const auto it = c.positions.find(id);
        // Room was made at activation for every parameter; duplicates beyond it are dropped
        // rather than grow the list here.
        if (it == c.positions.end() || frozen_values.size() == frozen_values.capacity()) continue;
        frozen_values.emplace_back(static_cast<std::uint32_t>(it->second), value);
      }
    }
  });
  // Rebuilt from the list in every block, also when the list was kept from the last one, so marks
  // of dropped entries do not stay.
  std::fill(frozen_mask.begin(), frozen_mask.end(), std::uint8_t{0});
  for (const auto& [position, value] : frozen_values) {
    if (position >= frozen_mask.size() || position >= c.index.size() || c.index[position].param == nullptr) continue;
    // Marked whether or not the value has moved; the tolerance below only spares a needless write.
    // If a position is listed twice, the later value stands.
    frozen_mask[position] = 1;
    if (std::abs(current(c, position) - value) > 1e-7f) set_param_value(c, position, value);
  }
}

}  // namespace kavo::core
