// What a host relies on from every parameter of a plug-in, checked over a whole parameter
// map. Each returns one line per fault found (empty: the map keeps the rule), so a product's
// test reports every parameter that breaks it at once.
#pragma once

#include <string>
#include <vector>

#include "clap/param_map.h"

namespace ct_test {

// Hosts offer typed entry of the texts they show: the text at the default, the minimum,
// the maximum and five values between, and at the values just either side of the rounding
// edges next to those, to points along the travel and to plain zero, must be taken back to
// a value that shows the same text. No text shows a negative zero ("-0.0 dB"): a value that
// rounds to zero shows the parameter's zero text.
std::vector<std::string> shown_texts_read_back(const ctclap::ParamMap& map);

// A value a host writes reads back as written, within 1 % of the host range, across the
// whole range (stepped parameters are written whole steps, as hosts do). Leaves every
// parameter at its default.
std::vector<std::string> host_values_read_back(const ctclap::ParamMap& map);

}  // namespace ct_test
