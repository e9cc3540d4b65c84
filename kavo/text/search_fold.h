// The form list searches compare: typed queries and listed names both go through it, so
// "RØDE NT-1" typed as "rode nt1" still finds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kavo::text {

// Full Unicode lower-casing (`lower_case`), then è, é and ë become e, ó, ö and ø become o,
// ü becomes u, and every character that is not then an ASCII letter or digit is dropped
// ("Audio-Technica" gives "audiotechnica", "C 414 LTD" gives "c414ltd"). Cannot fail;
// ill-formed bytes are dropped.
std::string fold_for_search(std::string_view text);

// A query cut at runs of Unicode white space, each piece folded; pieces that fold to nothing
// are left out ("AB-12 cx" gives "ab12" and "cx", "?! " nothing).
std::vector<std::string> search_words(std::string_view query);

}  // namespace kavo::text
