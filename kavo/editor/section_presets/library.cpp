/*
 * Finds a section's factory presets by name. factory_section_presets passes the name to lookup,
 * which compares it with kSections and, on a match, calls built for that index; built runs the
 * section's builder on first use and keeps the result in a static. Unknown names share one empty
 * library.
 */
#include "kavo/editor/section_presets/library.h"

#include <array>

namespace kavo::section_presets {

namespace {

struct Entry {
  std::string_view section;
  SectionLibrary (*build)();
};

constexpr std::array<Entry, 13> kSections{{
    {"CLEANUP", build_cleanup_presets},
    {"EQ", build_eq_presets},
    {"DYNAMICS", build_dynamics_presets},
    {"TUNE", build_tune_presets},
    {"HARMONY", build_harmony_presets},
    {"TONE", build_tone_presets},
    {"FX", build_fx_presets},
    {"RACK", build_rack_presets},
    {"DOUBLER", build_doubler_presets},
    {"DELAY", build_delay_presets},
    {"REVERB", build_reverb_presets},
    {"IMAGER", build_imager_presets},
    {"KAVO ARP", build_arp_presets},
}};

// Each index has its own static, so asking for TUNE builds TUNE alone, and the language runs the
// builder once even if two threads ask together.
template <std::size_t I>
const SectionLibrary& built() {
  static const SectionLibrary lib = kSections[I].build();
  return lib;
}

template <std::size_t... I>
const SectionLibrary* lookup(std::string_view section, std::index_sequence<I...>) {
  // Once this is set, the remaining entries are neither compared nor built.
  const SectionLibrary* found = nullptr;
  ((found == nullptr && kSections[I].section == section ? (found = &built<I>(), 0) : 0), ...);
  return found;
}

}  // namespace

const SectionLibrary& factory_section_presets(std::string_view section) {
  static const SectionLibrary empty;
  const SectionLibrary* lib = lookup(section, std::make_index_sequence<kSections.size()>{});
  return lib != nullptr ? *lib : empty;
}

const ArpStyle* find_arp_style(std::string_view name) {
  for (const ArpStyle& s : arp_styles())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace kavo::section_presets
