/*
 * Makes default modulation setups, completes short ones and compares them. A default setup holds
 * only part of the slots, and fill_mod_config appends the rest from per-slot tables, leaving
 * entries already present in place. The defaults take their step values from step_patterns() by
 * row number, so the order of those rows matters here.
 */
#include "kavo/modulation/mod_config.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "kavo/modulation/step_patterns.h"

namespace kavo::modulation {

namespace {

constexpr std::array<std::uint8_t, kLfoSlots> kSlotDivisions = {7, 10, 13, 2, 4, 8, 11, 0, 7, 10, 13, 2, 4, 8, 11, 0};
// Step pattern rows that new sequencers take, by sequencer slot.
constexpr std::array<std::size_t, kSeqSlots> kSlotPatterns = {0, 7, 2, 3, 4, 5, 6, 8};
constexpr std::array<std::uint8_t, kExtraCcs> kDefaultCcs = {71, 72, 73, 75, 76, 77, 78};
constexpr std::size_t kRampUpRow = 7;

// The result is always kSeqValues long: a shorter pattern is padded with zeros and a longer one is
// cut.
std::vector<float> pattern_values(const std::vector<StepPattern>& patterns, std::size_t row) {
  std::vector<float> v(kSeqValues, 0.0f);
  const auto& src = patterns[row].values;
  std::copy_n(src.begin(), std::min(src.size(), kSeqValues), v.begin());
  return v;
}

template <class T>
bool first_n_equal(std::span<const T> a, std::span<const T> b, std::size_t n) {
  // Having fewer than n entries on either side counts as different and also keeps the comparison
  // inside both spans; n = 0 is always equal.
  if (a.size() < n || b.size() < n) return false;
  return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), b.begin());
}

}  // namespace

LfoDef default_lfo_for_slot(std::size_t slot) {
  LfoDef d;
  d.points.reserve(13);
  for (int k = 0; k <= 12; ++k) {
    const float kf = static_cast<float>(k);
    const float angle = 2.0f * std::numbers::pi_v<float> * kf / 12.0f;
    d.points.push_back({kf / 12.0f, 0.5f + 0.5f * std::sin(angle), 0.0f});
  }
  d.shape = 0;
  d.sync = true;
  d.hz = 2.0f;
  d.phase = 0.0f;
  d.retrig = false;
  // A slot past the table takes the last slot's division instead of reading outside it.
  d.div = kSlotDivisions[std::min(slot, kLfoSlots - 1)];
  return d;
}

SeqDef default_seq_def() {
  SeqDef s;
  s.vals = pattern_values(step_patterns(), 0);
  s.steps = 16;
  s.div = 13;
  s.glide = 0.0f;
  return s;
}

ModConfig default_mod_config() {
  ModConfig c;
  for (std::size_t i = 0; i < 4; ++i) c.lfo.push_back(default_lfo_for_slot(i));
  c.seq.push_back(default_seq_def());
  SeqDef second = default_seq_def();
  second.vals = pattern_values(step_patterns(), kRampUpRow);
  second.div = 10;
  second.glide = 0.25f;
  c.seq.push_back(std::move(second));
  c.ccs.assign(kDefaultCcs.begin(), kDefaultCcs.end());
  return c;
}

// Each list's current size is the slot number of the next entry, so with four LFOs the first one
// added is slot 4 with division 4. Lists that are too long are not trimmed, and a second call
// changes nothing. A sequencer 2 added here keeps division 13 and no glide, unlike the one from
// default_mod_config, which has 10 and 0.25.
void fill_mod_config(ModConfig& cfg) {
  while (cfg.lfo.size() < kLfoSlots) cfg.lfo.push_back(default_lfo_for_slot(cfg.lfo.size()));
  if (cfg.seq.size() < kSeqSlots) {
    const auto patterns = step_patterns();
    const SeqDef base = default_seq_def();
    while (cfg.seq.size() < kSeqSlots) {
      SeqDef s = base;
      s.vals = pattern_values(patterns, kSlotPatterns[cfg.seq.size()]);
      cfg.seq.push_back(std::move(s));
    }
  }
  while (cfg.ccs.size() < kExtraCcs) cfg.ccs.push_back(kDefaultCcs[cfg.ccs.size()]);
  // Runs over sequencers that were already present too, so each ends with exactly kSeqValues
  // values, zero-padded or cut.
  for (auto& s : cfg.seq) s.vals.resize(kSeqValues, 0.0f);
}

bool mod_cfg_eq(const ModConfig& a, const ModConfig& b) { return a == b; }

bool lfo_defs_equal(std::span<const LfoDef> a, std::span<const LfoDef> b, std::size_t n) {
  return first_n_equal(a, b, n);
}
bool seq_defs_equal(std::span<const SeqDef> a, std::span<const SeqDef> b, std::size_t n) {
  return first_n_equal(a, b, n);
}
bool mod_routes_equal(std::span<const ModRoute> a, std::span<const ModRoute> b, std::size_t n) {
  return first_n_equal(a, b, n);
}

}  // namespace kavo::modulation
