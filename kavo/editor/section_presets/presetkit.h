#pragma once

// Small builders for the section tables: a group written as columns (one row per
// preset, one column per identifier), a family written as a base sound and its
// variations, and a genre group computed from the shared genre traits. Everything is
// plain arithmetic on fixed data, so the library comes out the same on every run.

#include <cmath>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavo/editor/section_presets/genres.h"
#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets::presetkit {

using Pairs = std::vector<std::pair<std::string, float>>;

// A cell the preset leaves alone: the identifier is not named at all.
inline constexpr float na = std::numeric_limits<float>::quiet_NaN();

struct Row {
  std::string name;
  std::vector<float> v;  // one per column; missing trailing cells count as `na`
};

inline std::vector<SectionPresetDef> columns(std::span<const std::string_view> ids, std::initializer_list<Row> rows) {
  std::vector<SectionPresetDef> out;
  out.reserve(rows.size());
  for (const Row& r : rows) {
    SectionPresetDef d{r.name, {}};
    std::size_t i = 0;
    for (std::string_view id : ids) {
      if (i < r.v.size() && !std::isnan(r.v[i])) d.values.emplace_back(std::string(id), r.v[i]);
      ++i;
    }
    out.push_back(std::move(d));
  }
  return out;
}

// The base with the changes laid over it: a changed identifier keeps its place, a new
// one goes to the end.
inline Pairs with(Pairs base, const Pairs& changes) {
  for (const auto& [id, v] : changes) {
    bool found = false;
    for (auto& [bid, bv] : base)
      if (bid == id) {
        bv = v;
        found = true;
      }
    if (!found) base.emplace_back(id, v);
  }
  return base;
}

struct Variant {
  std::string name;
  Pairs changes;
};

// A family: the base preset first, then each variation as the base plus its changes.
inline std::vector<SectionPresetDef> family(std::string base_name, const Pairs& base,
                                            std::initializer_list<Variant> variants) {
  std::vector<SectionPresetDef> out;
  out.reserve(variants.size() + 1);
  out.push_back({std::move(base_name), base});
  for (const Variant& v : variants) out.push_back({v.name, with(base, v.changes)});
  return out;
}

// One preset per genre, in the list's order.
template <typename Fn>
std::vector<SectionPresetDef> per_genre(std::span<const GenreTraits> genres, Fn&& make) {
  std::vector<SectionPresetDef> out;
  out.reserve(genres.size());
  for (const GenreTraits& g : genres) out.push_back(make(g));
  return out;
}

// Tidy numbers for computed values: a dial reads 120 Hz or −4.5 dB, not 117.3.
inline float snap(float v, float step) { return std::round(v / step) * step; }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline float snap_mix(float a, float b, float t, float step) { return snap(mix(a, b, t), step); }

}  // namespace kavo::section_presets::presetkit
