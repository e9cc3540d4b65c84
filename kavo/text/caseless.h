// Text comparisons that ignore letter case, shared by the presets and the editor.
//
// Two kinds: preset names typed by the user or carried by a pack are matched with
// ASCII folding only (`eq_ignore_case`), so a name never matches a different one by
// a locale's rule; lists shown to the user are ordered after full Unicode
// lower-casing (`lower_case`), so "Éclair" sorts beside "eclair" and not after "z".
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace kavo::text {

// ASCII letters folded, every other byte exact; texts of different length are unequal.
// Allocates nothing.
bool eq_ignore_case(std::string_view a, std::string_view b);

// Full Unicode lower-casing of UTF-8 text in the root locale: the final-sigma rule and
// the one-to-many mappings included ("ΣΑΣ" gives "σας", "İ" gives "i̇"). Ill-formed
// bytes pass through unchanged; should the case mapping itself fail, the text comes back
// as it was.
std::string lower_case(std::string_view text);

// Full Unicode upper-casing in the root locale, with the same fallbacks as `lower_case`
// ("ß" gives "SS").
std::string upper_case(std::string_view text);

// The first character replaced by its full Unicode upper case, which may be several ("ßa"
// gives "SSa"); the rest as it was. Empty text and ill-formed first bytes come back unchanged.
std::string capitalize_first(std::string_view text);

// Lower-cased forms compared byte by byte (a proper prefix first); texts equal after
// lower-casing are ordered by their own bytes, so the order is total.
std::strong_ordering caseless_order(std::string_view a, std::string_view b);

// The order of names in lists: lower-cased forms only. Names equal after lower-casing
// compare equivalent, so a stable sort keeps them in their previous order.
std::weak_ordering name_order(std::string_view a, std::string_view b);
inline bool name_less(std::string_view a, std::string_view b) { return name_order(a, b) < 0; }

}  // namespace kavo::text
