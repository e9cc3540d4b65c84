/*
 * Puts editor lists in order and compares two lists of section options. live_voice_pan_order first
 * resolves one pan per voice through live_voice_pan, then sorts voice indexes against those stored
 * pans. The style order returns views, not copies, so the text behind the input must outlive the
 * result.
 */
#include "kavo/presets/list_order.h"

#include <compare>
#include <numeric>
#include <string>

#include <fmt/format.h>

namespace kavo::presets {

std::vector<std::string_view> backing_style_order(std::span<const std::string_view> styles) {
  std::vector<std::string_view> out;
  out.reserve(styles.size() + 1);
  out.push_back(kNoneAsSet);
  out.insert(out.end(), styles.begin(), styles.end());
  // Sorting starts at index 1, which pins kNoneAsSet to the front; for an empty input the subspan
  // is empty and that one entry is the whole result.
  sort_name_order(std::span(out).subspan(1), [](std::string_view s) { return s; });
  return out;
}

float live_voice_pan(std::size_t voice, std::span<const ParamValue> given, const ParamGetter& current) {
  const std::string key = fmt::format("hpan_{}", voice + 1);
  const auto it = std::ranges::find(given, key, &ParamValue::id);
  if (it != given.end()) return it->value;
  if (current) {
    if (const auto v = current(key)) return *v;
  }
  return 0.0f;
}

std::vector<std::size_t> live_voice_pan_order(std::size_t count, std::span<const ParamValue> given,
                                              const ParamGetter& current) {
  std::vector<float> pans(count);
  // Pans are read before the sort, so the getter runs at most once per voice and the comparator
  // sees fixed values. Pans 30, -60, 30 give the order 1, 0, 2.
  for (std::size_t i = 0; i < count; ++i) pans[i] = live_voice_pan(i, given, current);
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_sort(order,
                           [&](std::size_t a, std::size_t b) { return std::strong_order(pans[a], pans[b]) < 0; });
  return order;
}

bool is_picker_tail_label(std::string_view label) { return label == "Custom" || label == "off"; }

bool copy_opts_equal(std::span<const SectionOpt> a, std::span<const SectionOpt> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const SectionOpt& x = a[i];
    const SectionOpt& y = b[i];
    if (x.code != y.code || x.opt.parallel != y.opt.parallel || x.opt.level != y.opt.level ||
        x.opt.chan != y.opt.chan || x.opt.follow != y.opt.follow || x.opt.thresh != y.opt.thresh ||
        x.opt.auto_match != y.opt.auto_match || x.opt.trim_db != y.opt.trim_db || x.opt.invert != y.opt.invert) {
      return false;
    }
  }
  return true;
}

}  // namespace kavo::presets
