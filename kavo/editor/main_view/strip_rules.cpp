/*
 * Turns the chain order and the list of copies into a row of tab slots, sizes that row, and
 * translates a drag over it back into terms of main tabs. The slots from strip_slots are read in
 * two directions: main_strip_x removes the copies from a pointer position, and marker_slot puts
 * them back to find where the marker stands. Both must be given the origin and pitch the strip is
 * drawn with. The remaining functions build badge, CPU and hover texts from plain values, and
 * nothing is kept between calls.
 */
#include "kavo/editor/main_view/strip_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/section_names.h"

namespace kavo::editor {

namespace {

constexpr std::array<SectionKind, kCopyableKinds> kCopyKinds = {
    SectionKind::eq,   SectionKind::dynamics, SectionKind::tone,   SectionKind::fx,
    SectionKind::rack, SectionKind::delay,    SectionKind::reverb,
};

// Searches from the back, so the last tab carrying the code wins. The first pass skips HARMONY and
// the second accepts it, so a code that only HARMONY carries still finds a tab. An empty order
// returns 0, which is no valid index, so strip_slots treats that case apart.
std::size_t home_of(std::span<const SectionKind> order, std::optional<std::uint8_t> placement) {
  const std::size_t last = order.empty() ? 0 : order.size() - 1;
  if (!placement || *placement == kPlaceLast) return last;
  for (std::size_t i = order.size(); i-- > 0;)
    if (section_code_of(order[i]) == *placement && order[i] != SectionKind::harmony) return i;
  for (std::size_t i = order.size(); i-- > 0;)
    if (section_code_of(order[i]) == *placement) return i;
  return last;
}

}  // namespace

std::vector<StripSlot> strip_slots(std::span<const SectionKind> order, const CopyList& copies,
                                   const CopyPlacements& placements) {
  std::vector<std::optional<std::uint8_t>> place(copies.size());
  for (std::size_t k = 0; k < copies.size(); ++k) {
    const auto [kind, number] = copies[k];
    // If a copy is listed twice, the later entry wins. A copy with no entry stays empty and ends
    // up after the last tab.
    for (const auto& [pk, pn, at] : placements)
      if (pk == kind && pn == number) place[k] = at;
  }
  std::vector<StripSlot> out;
  out.reserve(order.size() + copies.size());
  for (std::size_t k = 0; k < copies.size(); ++k)
    if (place[k] == kPlaceFirst) out.push_back({true, k});
  for (std::size_t i = 0; i < order.size(); ++i) {
    out.push_back({false, i});
    // Copies that share a home keep their order from the copy list. An empty placement compares
    // unequal to kPlaceFirst, so it passes this test.
    for (std::size_t k = 0; k < copies.size(); ++k)
      if (place[k] != kPlaceFirst && home_of(order, place[k]) == i) out.push_back({true, k});
  }
  // With no main tabs the loop above places nothing, so the remaining copies are appended here and
  // none loses its slot.
  if (order.empty())
    for (std::size_t k = 0; k < copies.size(); ++k)
      if (place[k] != kPlaceFirst) out.push_back({true, k});
  return out;
}

StripGeometry strip_geometry(float left, float right, std::size_t slots) {
  StripGeometry g;
  const float n = static_cast<float>(std::max<std::size_t>(slots, 1));
  // From 0 to 1000, 10 slots give (1000 - 144 - 50) / 10 = 80.6 and no scrolling. 20 slots give
  // 37.8, so tabs stay at 56, the content is 20 * 61 + 144 = 1364 wide, the area shrinks to 952
  // and max_scroll is 412.
  g.unclamped_width = (right - left - 144.0f - 5.0f * n) / n;
  g.tab_width = std::isnan(g.unclamped_width) ? 56.0f : std::max(g.unclamped_width, 56.0f);
  g.pitch = g.tab_width + 5.0f;
  g.content_width = static_cast<float>(slots) * g.pitch + 144.0f;
  // Written as a negation so that a NaN width counts as scrolling, in step with the 56 fallback
  // above.
  g.scrolls = !(g.unclamped_width >= 56.0f);
  g.area_min_x = g.scrolls ? left + 24.0f : left;
  g.area_max_x = g.scrolls ? right - 24.0f : right;
  g.max_scroll = g.scrolls ? std::max(0.0f, g.content_width - (g.area_max_x - g.area_min_x)) : 0.0f;
  return g;
}

std::string option_badge(const model::CopyOpt& opt) {
  static constexpr std::array<std::string_view, 5> kChan = {"", "M", "S", "L", "R"};
  std::string out;
  if (opt.parallel) out += 'P';
  // A channel above 4 reads as "R" instead of running past the table.
  out += kChan[std::min<std::size_t>(opt.chan, 4)];
  if (opt.follow != 0) out += 'F';
  if (opt.auto_match) out += '=';
  if (opt.invert) out += "\u00d8";
  return out;
}

bool tab_has_options(SectionKind kind) {
  return kind != SectionKind::tune && kind != SectionKind::harmony && kind != SectionKind::kavo_arp &&
         kind != SectionKind::pitch_edit && static_cast<std::size_t>(kind) < kSectionKindCount;
}

std::size_t cpu_index(SectionKind kind) {
  switch (kind) {
    case SectionKind::harmony:
    case SectionKind::pitch_edit:
      return 3;
    case SectionKind::delay:
    case SectionKind::reverb:
      return 7;
    case SectionKind::imager:
      return 8;
    case SectionKind::kavo_arp:
      return 10;
    default:
      // Capped at 10, so the result stays between 0 and 10 whatever the section code.
      return std::min<std::size_t>(section_code_of(kind), 10);
  }
}

std::string main_cpu_text(SectionKind kind, float share) {
  const float v = std::isfinite(share) ? share : 0.0f;
  std::string_view note;
  const std::size_t i = cpu_index(kind);
  if (i == 3) note = " (Tune + Harmony + Pitch Edit together)";
  if (i == 7) note = " (Doubler + Delay + Reverb together)";
  return fmt::format(" \u00b7 CPU {:.1f}%{}", v, note);
}

std::string copy_cpu_text(std::uint8_t copy_kind, std::uint8_t copy_number, float share) {
  // An out-of-range copy gives an empty text, which simply leaves the CPU part off the hover line.
  if (copy_kind > 6 || copy_number > 3) return {};
  return fmt::format(" \u00b7 CPU {:.1f}%", std::isfinite(share) ? share : 0.0f);
}

std::string main_tab_help(SectionKind kind, std::string_view cpu_text) {
  return fmt::format("{}: click to open \u00b7 drag left/right to move it in the processing chain{}",
                     section_kind_row(kind).name, cpu_text);
}

std::string dot_help(std::string_view name, bool on) {
  return fmt::format("{}: {} \u00b7 click the dot to switch it {}", name, on ? "on" : "off (bypassed)",
                     on ? "off" : "on");
}

std::string copy_tab_help(std::string_view display_name, std::string_view section, bool parallel,
                          std::string_view cpu_text) {
  return fmt::format(
      "{}: a copy of {} with its own settings, playing right after the tab to its left{} \u00b7 click to open \u00b7 "
      "drag to move it \u00b7 click the dot = on / off \u00b7 right-click for options{}",
      display_name, section, parallel ? " (in PARALLEL)" : "", cpu_text);
}

Colour brightened_label(Colour dim) {
  const auto up = [](std::uint8_t c) {
    // 100 becomes 120, while 220 would reach 264 and is held at 255 before the narrowing cast.
    return static_cast<std::uint8_t>(std::min(255.0f, std::trunc(static_cast<float>(c) * 1.2f + 0.5f)));
  };
  return {up(dim.r), up(dim.g), up(dim.b), dim.a};
}

// Counts the main tabs before the pointer's slot and adds the fraction inside the slot only when
// that slot is a main tab. With main, copy, main, origin 0 and pitch 61, x 152.5 gives 91.5, while
// any x over the copy gives 61.
float main_strip_x(std::span<const StripSlot> slots, float origin, float pitch, float pointer_x,
                   std::optional<float> content_width) {
  const std::size_t n = slots.size();
  float p = pointer_x;
  // The content width must not be negative, since std::clamp needs its bounds in order.
  if (content_width) p = std::clamp(p, origin, origin + *content_width);
  // With 0 as the first argument, std::max also turns NaN into 0 before the cast below.
  const float f = std::max(0.0f, (p - origin) / pitch);
  const std::size_t s = std::min<std::size_t>(static_cast<std::size_t>(std::floor(f)), n);
  std::size_t c = 0;
  for (std::size_t i = 0; i < s; ++i)
    if (!slots[i].copy) ++c;
  const float r = s < n && !slots[s].copy ? f - static_cast<float>(s) : 0.0f;
  return (static_cast<float>(c) + r) * pitch + origin;
}

// Rounds to the nearest main-tab boundary, 2.5 being half the gap between tabs, then walks the
// slots to that main tab. For main, copy, main at pitch 61, an insertion x of 61 gives main tab 1,
// which is slot 2, so the marker stands after the copy. Past the last main tab it returns the slot
// count.
std::size_t marker_slot(std::span<const StripSlot> slots, float origin, float pitch, float insertion_x) {
  const double v = std::round((insertion_x - origin + 2.5) / pitch);
  const auto i = static_cast<std::size_t>(std::max(0.0, std::isnan(v) ? 0.0 : v));
  std::size_t main = 0;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (slots[s].copy) continue;
    if (main == i) return s;
    ++main;
  }
  return slots.size();
}

}  // namespace kavo::editor
