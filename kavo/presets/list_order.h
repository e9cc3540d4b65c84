// The orders of the lists the editor shows, and the equality of section option lists that
// decides whether an undo step records anything. Every sort is stable; names are ordered
// after full Unicode lower-casing (kavo/text), pans in the IEEE 754 total order.
#pragma once

#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"
#include "kavo/text/caseless.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace kavo::presets {

// Name order: by name ignoring case; names equal after lower-casing keep their order.
// `name_of` gives an element's name as text.
template <class T, class NameOf>
void sort_name_order(std::span<T> items, NameOf name_of) {
  std::ranges::stable_sort(items, [&](const T& a, const T& b) { return text::name_less(name_of(a), name_of(b)); });
}

// The catalogue's form: entry 0 stays first and the rest are sorted; a list of two
// entries or fewer is left as it is.
template <class T, class NameOf>
void sort_catalogue_name_order(std::span<T> items, NameOf name_of) {
  if (items.size() <= 2) return;
  sort_name_order(items.subspan(1), name_of);
}

// The backing-style picker's entry that keeps the style the project already has.
inline constexpr std::string_view kNoneAsSet = "NONE (as set)";
// "NONE (as set)" first, then `styles` in name order.
std::vector<std::string_view> backing_style_order(std::span<const std::string_view> styles);

// Current plain value of a parameter by identifier; none when there is no such parameter.
using ParamGetter = std::function<std::optional<float>(std::string_view id)>;

// Pan of harmony voice `voice` (0-based): "hpan_<voice + 1>" from `given` (its first
// occurrence), else the getter's current value, else 0.
float live_voice_pan(std::size_t voice, std::span<const ParamValue> given, const ParamGetter& current);
// The voice indexes 0..count-1 ascending by pan in the float total order (-NaN first,
// -0 before +0, +NaN last); equal pans keep voice order.
std::vector<std::size_t> live_voice_pan_order(std::size_t count, std::span<const ParamValue> given,
                                              const ParamGetter& current);

// Picker order: entries labelled exactly "Custom" or "off" move behind all others.
bool is_picker_tail_label(std::string_view label);
template <class T, class LabelOf>
void sort_picker_order(std::span<T> items, LabelOf label_of) {
  std::ranges::stable_partition(items, [&](const T& e) { return !is_picker_tail_label(label_of(e)); });
}

// Entry by entry: the section code, then each option in declaration order, floats by IEEE
// equality (0 equals -0, a NaN equals nothing). Lists of different length are unequal.
bool copy_opts_equal(std::span<const SectionOpt> a, std::span<const SectionOpt> b);

}  // namespace kavo::presets
