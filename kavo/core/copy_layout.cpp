/*
 * Turns the decoded section-copy lists into fixed grids indexed by copy first and kind second,
 * although the lists name the kind first. refresh_copy_layout nests three read attempts and builds
 * the grids only inside the innermost, so one busy lock or empty value leaves the whole cache
 * untouched. The builders drop out-of-range pairs, which keeps each write inside the arrays.
 */
#include "kavo/core/copy_layout.h"

namespace kavo::core {

CopyLayout::CopyLayout() {
  // Zero would read as a place in the chain, so an empty layout needs the explicit mark.
  for (auto& row : places) row.fill(kCopyNotHeld);
  for (auto& row : options) row.fill(settings::CopyOpt{});
}

namespace {

bool in_range(std::uint8_t kind, std::uint8_t copy) {
  return kind < settings::kCopyableCount && copy < settings::kCopyCount;
}

}  // namespace

CopyMatrix read_copy_matrix(const CopyPairs& copies) noexcept {
  CopyMatrix m{};
  for (const auto& [kind, copy] : copies)
    if (in_range(kind, copy)) m[copy][kind] = true;
  return m;
}

CopyPlaceGrid copy_positions_grid(const CopyPairs& copies, const CopyPlaces* at) noexcept {
  CopyPlaceGrid g;
  for (auto& row : g) row.fill(kCopyNotHeld);
  for (const auto& [kind, copy] : copies) {
    if (!in_range(kind, copy)) continue;
    std::uint8_t place = kCopyDefaultPlace;
    if (at != nullptr) {
      // The first match wins: with (2, 0, 5) before (2, 0, 7), kind 2 of copy 0 gets place 5.
      for (const auto& [k, c, p] : *at) {
        if (k == kind && c == copy) {
          place = p;
          break;
        }
      }
    }
    g[copy][kind] = place;
  }
  return g;
}

CopyOptionGrid copy_options_grid(const CopyOpts& opts) noexcept {
  CopyOptionGrid g;
  for (auto& row : g) row.fill(settings::CopyOpt{});
  for (const auto& [kind, copy, opt] : opts)
    if (in_range(kind, copy)) g[copy][kind] = opt;
  return g;
}

bool refresh_copy_layout(const CopyLayoutFields& fields, CopyLayout& cache) noexcept {
  // All three under their read locks at once, so the grids come from one edit's state.
  bool done = false;
  fields.copies.try_visit([&](const std::optional<CopyPairs>& copies) {
    if (!copies) return;
    fields.at.try_visit([&](const std::optional<CopyPlaces>& at) {
      if (!at) return;
      fields.opts.try_visit([&](const std::optional<CopyOpts>& opts) {
        if (!opts) return;
        cache.held = read_copy_matrix(*copies);
        cache.places = copy_positions_grid(*copies, &*at);
        cache.options = copy_options_grid(*opts);
        done = true;
      });
    });
  });
  return done;
}

}  // namespace kavo::core
