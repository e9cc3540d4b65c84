// The form list searches compare: typed queries and listed names both go through it, so
// "RØDE NT-1" typed as "rode nt1" still finds it.
#pragma once

#include <string>
#include <string_view>

namespace kavo::text {

// Full Unicode lower-casing (`lower_case`), then è, é and ë become e, ó, ö and ø become o,
// ü becomes u, and every character that is not then an ASCII letter or digit is dropped
// ("Audio-Technica" gives "audiotechnica", "C 414 LTD" gives "c414ltd"). Cannot fail;
// ill-formed bytes are dropped.
std::string fold_for_search(std::string_view text);

}  // namespace kavo::text
