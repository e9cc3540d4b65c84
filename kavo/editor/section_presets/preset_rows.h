#pragma once

// Small tools the section tables are written with: a preset is a list of plain values, a
// family is a base sound and its variations written as changes to the base, and a genre
// group turns each genre's traits into one preset. Everything is plain arithmetic on fixed
// tables, so the library comes out the same on every build.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavo/editor/section_presets/genres.h"
#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets::rows {

using Values = std::vector<std::pair<std::string, float>>;
using Changes = std::vector<std::pair<std::string_view, float>>;

// Sets one value, replacing an earlier one of the same identifier so a preset never names an
// identifier twice.
inline void put(Values& v, std::string_view id, float x) {
  for (auto& p : v)
    if (p.first == id) {
      p.second = x;
      return;
    }
  v.emplace_back(std::string(id), x);
}

inline Values with(Values base, const Changes& changes) {
  for (const auto& [id, x] : changes) put(base, id, x);
  return base;
}

inline std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// Values rounded the way a person dials them: whole numbers, or tenths for small ranges.
inline float whole(float x) { return std::round(x); }
inline float tenth(float x) { return std::round(x * 10.0f) / 10.0f; }
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp(float x, float lo, float hi) { return std::clamp(x, lo, hi); }
// A frequency rounded to a musical-looking figure: tens below 1 kHz, hundreds above.
inline float hz(float x) { return x < 1000.0f ? std::round(x / 10.0f) * 10.0f : std::round(x / 100.0f) * 100.0f; }

struct Variant {
  std::string_view name;
  Changes changes;
};

// A family of eleven: the base sound under its own name, then ten variations of it.
inline SectionPresetGroup family(std::string title, std::string_view base_name, const Values& base,
                                 const std::vector<Variant>& variants) {
  SectionPresetGroup g{std::move(title), {}};
  g.presets.push_back({std::string(base_name), base});
  for (const Variant& v : variants) g.presets.push_back({std::string(v.name), with(base, v.changes)});
  return g;
}

// One preset per genre, in the genre list's order.
template <class F>
SectionPresetGroup genre_group(std::string title, std::span<const GenreTraits> genres, F make) {
  SectionPresetGroup g{std::move(title), {}};
  for (const GenreTraits& t : genres) g.presets.push_back(make(t));
  return g;
}

}  // namespace kavo::section_presets::rows
