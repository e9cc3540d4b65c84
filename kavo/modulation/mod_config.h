// The modulation setup of one CT KAVO instance and its sub-records, their
// defaults, completion to full size, and equality. Records are plain values;
// their JSON form lives in mod_json.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kavo/model/arp_step.h"

namespace kavo::modulation {

// One point of a point graph (an LFO's own wave or a route curve).
struct GPoint {
  float x = 0.0f;     // 0..1
  float y = 0.0f;     // 0..1
  float bend = 0.0f;  // -1..1, shape of the segment to the next point; 0 straight
  bool operator==(const GPoint&) const = default;
};

// One route from a source to a parameter. The record holds whatever it was
// given; route compilation decides what takes effect.
struct ModRoute {
  std::string target;         // parameter identifier
  std::uint8_t src = 0;       // source number, 0..52
  float depth = 0.0f;         // -1..1
  std::vector<GPoint> curve;  // empty: straight line
  bool operator==(const ModRoute&) const = default;
};

struct LfoDef {
  std::uint8_t shape = 0;  // built-in wave 0..15; 7 uses `points`
  bool sync = true;
  std::uint8_t div = 7;  // index into mod_division_table
  float hz = 2.0f;
  float phase = 0.0f;  // cycles
  std::vector<GPoint> points;
  bool retrig = false;
  bool operator==(const LfoDef&) const = default;
};

struct SeqDef {
  std::uint8_t steps = 16;  // 1..32
  std::uint8_t div = 13;
  std::vector<float> vals;  // 32 in a completed setup
  float glide = 0.0f;
  bool operator==(const SeqDef&) const = default;
};

// Scalars start at their defaults; the lists start empty here and are filled by
// default_mod_config (and completed by fill_mod_config).
struct ModConfig {
  std::vector<ModRoute> routes;
  std::vector<LfoDef> lfo;
  float env_attack = 5.0f;
  float env_release = 150.0f;
  float env_floor = -45.0f;
  float env_ceil = -9.0f;
  float pitch_lo = 48.0f;
  float pitch_hi = 72.0f;
  float pitch_smooth = 60.0f;
  float onset_sens = -34.0f;
  float onset_attack = 3.0f;
  float onset_decay = 260.0f;
  float beat_attack = 2.0f;
  float beat_release = 120.0f;
  float beat_floor = -40.0f;
  float beat_ceil = -8.0f;
  bool rand_sync = true;
  std::uint8_t rand_div = 10;
  float rand_hz = 4.0f;
  float rand_smooth = 0.0f;
  std::uint8_t cc = 74;
  std::vector<SeqDef> seq;
  std::vector<std::uint8_t> ccs;
  std::vector<std::uint8_t> off;
  bool operator==(const ModConfig&) const = default;
};

struct ModPreset {
  std::string name;
  std::string desc;
  ModConfig cfg;
  std::vector<std::string> needs;  // section switches the preset relies on
  std::string category;
};

// One step of the arpeggiator grid.
using ArpStep = model::ArpStep;

inline constexpr std::size_t kLfoSlots = 16;
inline constexpr std::size_t kSeqSlots = 8;
inline constexpr std::size_t kSeqValues = 32;
inline constexpr std::size_t kExtraCcs = 7;

LfoDef default_lfo_for_slot(std::size_t slot);
SeqDef default_seq_def();
ModConfig default_mod_config();  // not completed
void fill_mod_config(ModConfig& cfg);

// An independent copy of every field and list (the records own all they hold).
inline ModConfig clone_mod_cfg(const ModConfig& c) { return c; }
// Floats compare by IEEE equality: NaN equals nothing, 0 equals -0.
bool mod_cfg_eq(const ModConfig& a, const ModConfig& b);
// The first n entries pairwise; the caller has checked both lists hold n.
bool lfo_defs_equal(std::span<const LfoDef> a, std::span<const LfoDef> b, std::size_t n);
bool seq_defs_equal(std::span<const SeqDef> a, std::span<const SeqDef> b, std::size_t n);
bool mod_routes_equal(std::span<const ModRoute> a, std::span<const ModRoute> b, std::size_t n);

}  // namespace kavo::modulation
