/*
 * Rewrites the modulation setup held as JSON text in its cell. Each operation hands change_setup a
 * function from the old setup to the new one; the text is parsed, the function applied, the result
 * passed through storable_mod_config, and text written back only when it differs. Without a
 * "mod-cfg" cell in the set, nothing happens. The counter moved here is the one refresh_routes
 * compares on the audio side.
 */
#include "kavo/core/mod_handoff.h"

#include "kavo/modulation/mod_json.h"
#include "records/record.h"

#include <cmath>
#include <utility>

namespace kavo::core {

namespace {

void finite_or(float& v, float fallback) {
  if (!std::isfinite(v)) v = fallback;
}

void finite_points(std::vector<modulation::GPoint>& points) {
  for (auto& p : points) {
    finite_or(p.x, 0.0f);
    finite_or(p.y, 0.0f);
    finite_or(p.bend, 0.0f);
  }
}

// Runs `change` on a copy of the stored setup under the field's write lock and stores the
// result when it differs. The counter moves after the write, once the audio side's copy of
// the setup has followed it: a compilation that sees the new count finds the new setup.
template <class Change>
void change_setup(FieldCell& cell, std::atomic<std::uint32_t>& counter, Change&& change) {
  bool changed = false;
  cell.edit([&](std::string& text) {
    if (cell.poisoned()) return;
    auto before = ct::records::read_json<modulation::ModConfig>(text);
    if (!before) return;  // a cell only ever holds a text that reads
    // The result is cleaned before it is compared, so the comparison is with what would really be
    // stored: a NaN depth published over a stored depth of 0 becomes 0, counts as no change and
    // leaves the counter alone.
    modulation::ModConfig after = storable_mod_config(change(modulation::clone_mod_cfg(*before)));
    if (modulation::mod_cfg_eq(after, *before)) return;
    text = ct::records::to_compact(after);
    changed = true;
  });
  // The release half pairs with the acquire load in refresh_routes.
  if (changed) counter.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace

modulation::ModConfig storable_mod_config(modulation::ModConfig cfg) {
  // These are the struct's own member defaults, not the filled setup that reset_mod_cfg stores.
  const modulation::ModConfig d;
  finite_or(cfg.env_attack, d.env_attack);
  finite_or(cfg.env_release, d.env_release);
  finite_or(cfg.env_floor, d.env_floor);
  finite_or(cfg.env_ceil, d.env_ceil);
  finite_or(cfg.pitch_lo, d.pitch_lo);
  finite_or(cfg.pitch_hi, d.pitch_hi);
  finite_or(cfg.pitch_smooth, d.pitch_smooth);
  finite_or(cfg.onset_sens, d.onset_sens);
  finite_or(cfg.onset_attack, d.onset_attack);
  finite_or(cfg.onset_decay, d.onset_decay);
  finite_or(cfg.beat_attack, d.beat_attack);
  finite_or(cfg.beat_release, d.beat_release);
  finite_or(cfg.beat_floor, d.beat_floor);
  finite_or(cfg.beat_ceil, d.beat_ceil);
  finite_or(cfg.rand_hz, d.rand_hz);
  finite_or(cfg.rand_smooth, d.rand_smooth);
  for (auto& r : cfg.routes) {
    finite_or(r.depth, 0.0f);
    finite_points(r.curve);
  }
  // Slot 0's default rate and phase stand in for a bad value in every slot.
  const modulation::LfoDef lfo = modulation::default_lfo_for_slot(0);
  for (auto& l : cfg.lfo) {
    finite_or(l.hz, lfo.hz);
    finite_or(l.phase, lfo.phase);
    finite_points(l.points);
  }
  for (auto& s : cfg.seq) {
    finite_or(s.glide, 0.0f);
    for (auto& v : s.vals) finite_or(v, 0.0f);
  }
  return cfg;
}

void publish_config(FieldCell& mod_cfg, std::atomic<std::uint32_t>& mod_change_counter, modulation::ModConfig cfg) {
  change_setup(mod_cfg, mod_change_counter, [&](modulation::ModConfig) { return std::move(cfg); });
}

void publish_config(FieldSet& set, std::atomic<std::uint32_t>& mod_change_counter, modulation::ModConfig cfg) {
  if (const auto cell = set.cell("mod-cfg")) publish_config(*cell, mod_change_counter, std::move(cfg));
}

void remove_param_routes(FieldSet& set, std::atomic<std::uint32_t>& mod_change_counter, std::string_view id) {
  const auto cell = set.cell("mod-cfg");
  if (!cell) return;
  change_setup(*cell, mod_change_counter, [&](modulation::ModConfig c) {
    // Erasing moves later routes up: without the first of three, the old route 1 becomes route 0.
    // Compiled routes keep the old numbers until the next compilation, so apply_route_offsets
    // checks the source before using a curve.
    std::erase_if(c.routes, [&](const modulation::ModRoute& r) { return r.target == id; });
    return c;
  });
}

void reset_mod_cfg(FieldSet& set, std::atomic<std::uint32_t>& mod_change_counter) {
  const auto cell = set.cell("mod-cfg");
  if (!cell) return;
  change_setup(*cell, mod_change_counter, [](modulation::ModConfig) {
    modulation::ModConfig d = modulation::default_mod_config();
    modulation::fill_mod_config(d);
    return d;
  });
}

}  // namespace kavo::core
