// The text form of the engine settings record: every field by name with its value, in
// declaration order, nested records opened by their type name. The take page hashes it to
// tell whether a rendered take still matches its settings, so two different values always
// give two different texts (floats are written in their shortest exact form). Allocates;
// not for the audio thread.
#pragma once

#include <string>

#include "kavo/settings/settings.h"

namespace kavo::settings {

std::string debug_settings(const Settings& s);

}  // namespace kavo::settings
