#include "kavo/editor/section_presets/library.h"

#include <array>

namespace kavo::section_presets {

namespace {

constexpr std::array<ArpStyle, 1> kStyles{{
    {"Pop Sparkle", "Bright sixteenths that sparkle above the voice, accent on the one.", "xooooooxoooooooo"},
}};

}  // namespace

std::span<const ArpStyle> arp_styles() { return kStyles; }

}  // namespace kavo::section_presets
