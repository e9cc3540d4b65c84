// Classification of parameter keys for presets, snapshots, scenes and morphs.
// Keys are compared byte for byte, letter case included.
#pragma once

#include <optional>
#include <string_view>

namespace kavo::presets {

// A section's pan ("pn..") or mix width ("wd..") key: exactly 4 bytes.
bool is_section_pan_width_key(std::string_view key);
// The chain section a pan/width key belongs to ("EQ", "KAVO ARP", ...).
std::optional<std::string_view> chain_section_name(std::string_view key);
// Keys that stay out of a preset's sound (studio, copies, performance, match).
bool is_non_preset_key(std::string_view key);
bool is_performance_key(std::string_view key);
bool is_match_key(std::string_view key);
bool is_restore_or_bus_key(std::string_view key);

}  // namespace kavo::presets
