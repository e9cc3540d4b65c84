#pragma once

// The compiled-in library of one-section presets: each chain section has its groups of
// named presets, and every preset lists the plain values it sets (hertz, decibels,
// percent, milliseconds, choice indices, 0/1 switches), never normalized ones.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavo::section_presets {

struct SectionPresetDef {
  std::string name;
  std::vector<std::pair<std::string, float>> values;
};

struct SectionPresetGroup {
  std::string title;
  std::vector<SectionPresetDef> presets;
};

using SectionLibrary = std::vector<SectionPresetGroup>;

// The section's groups in library order. The name must be one of the thirteen section
// display names exactly ("CLEANUP" … "KAVO ARP"); anything else gives an empty list.
// Built on first use and kept for the life of the process.
const SectionLibrary& factory_section_presets(std::string_view section);

// One builder per section, each in its own file, called once by the lookup above.
SectionLibrary build_cleanup_presets();
SectionLibrary build_eq_presets();
SectionLibrary build_dynamics_presets();
SectionLibrary build_tune_presets();
SectionLibrary build_harmony_presets();
SectionLibrary build_tone_presets();
SectionLibrary build_fx_presets();
SectionLibrary build_rack_presets();
SectionLibrary build_doubler_presets();
SectionLibrary build_delay_presets();
SectionLibrary build_reverb_presets();
SectionLibrary build_imager_presets();
SectionLibrary build_arp_presets();

// The harmony voicings, shared by the HARMONY page's VOICINGS list and the first group of
// the HARMONY presets, in the library's own order.
std::span<const SectionPresetDef> voicing_library();

// The arpeggiator styles; a KAVO ARP preset of the same name brings the style's steps.
struct ArpStyle {
  std::string_view name;
  std::string_view description;
  std::string_view pattern;  // one character per step
};
std::span<const ArpStyle> arp_styles();
// First style of exactly that name, or nullptr.
const ArpStyle* find_arp_style(std::string_view name);

}  // namespace kavo::section_presets
