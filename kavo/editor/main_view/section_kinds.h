// The one table of the editor's section pages: what each page is called and says about
// itself, the parameters its header drives, the chain code the engine runs it under (HARMONY
// shares TUNE's, and the engine's code 12 is the position shown as PITCH EDIT), its bit in
// the solo mask and the names its A / B record and its parameters go by.
// No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kavo/editor/editor_state.h"
#include "kavo/params/param_ref.h"

namespace kavo::editor {

struct SectionKindRow {
  std::string_view name;
  std::string_view description;
  params::ParamRef switch_id;
  params::ParamRef mix_id;    // none: no DRY / WET
  params::ParamRef pan_id;    // none: no PAN / WIDTH
  params::ParamRef width_id;  // none: no PAN / WIDTH
  std::uint8_t code;
  std::uint8_t solo_bit;
  std::string_view ab_name;        // empty: no A / B
  std::string_view param_section;  // owner name of the page's parameters, as `section_of_param` gives it
};

inline constexpr std::size_t kSectionKindCount = 14;

// Indexed by `SectionKind`.
inline constexpr std::array<SectionKindRow, kSectionKindCount> kSectionKinds = {{
    {"CLEANUP", "Step 2 \u00b7 rumble cut, plosives, noise gate & leveling", "c_on", "cmix", "pncl", "wdcl", 0, 0,
     "CLEANUP", "CLEANUP"},
    {"EQ", "Step 3 \u00b7 12-band corrective EQ (before compression)", "eq_on", "eqmix", "pneq", "wdeq", 1, 1, "EQ",
     "EQ"},
    {"DYNAMICS", "Steps 4-5 \u00b7 compressor (mix = parallel), then de-esser", "d_on", "dmix", "pndy", "wddy", 2, 2,
     "DYNAMICS", "DYNAMICS"},
    {"TUNE", "Step 6 \u00b7 pitch correction, note map, formant & octaves", "t_on", "tmix", "", "", 3, 3, "TUNE",
     "TUNE"},
    {"HARMONY", "7 scale-aware harmony voices, each with pan, level, formant, delay & lock", "h_on", "hsec", "pnhm",
     "wdhm", 3, 11, "HARMONY", "HARMONY"},
    {"TONE", "Steps 7-8 \u00b7 saturation, then additive sweetening EQ", "e_on", "emix", "pnto", "wdto", 4, 4, "TONE",
     "TONE"},
    {"FX", "Distortion, lo-fi, chorus, ensemble & phaser", "f_on", "fmix", "pnfx", "wdfx", 5, 5, "FX", "FX"},
    {"RACK", "6 effect slots: pick any effect; drag a slot number to move it", "rk_on", "rkmix", "pnrk", "wdrk", 6, 6,
     "RACK", "RACK"},
    {"DOUBLER", "Step 9 \u00b7 4-voice doubler: delay, detune, modulation & pan per voice", "dbl_on", "dblsec", "pndb",
     "wddb", 7, 7, "DOUBLER", "DOUBLER"},
    {"DELAY", "Step 9 \u00b7 6-tap rhythmic delay + feedback echo, synced to tempo", "dly_on", "dlysec", "pndl", "wddl",
     8, 8, "DELAY", "DELAY"},
    {"REVERB", "Step 9 \u00b7 up to 3 reverbs blended (Plate, Hall, Church, Spring, 250, Gated...), with ducking",
     "rev_on", "revsec", "pnrv", "wdrv", 9, 9, "REVERB", "REVERB"},
    {"IMAGER", "Studio imager \u00b7 multiband width, M/S tone & mono-safe spread", "i_on", "imix", "pnim", "wdim", 10,
     10, "IMAGER", "IMAGER"},
    {"KAVO ARP", "Your voice as an arpeggio: chord notes in time with the song", "arp_on", "arpmix", "pnar", "wdar", 13,
     13, "KAVO ARP", "KAVO ARP"},
    {"PITCH EDIT", "Capture your take, then move notes or draw pitch", "pe_on", "", "", "", 12, 12, "", "TUNE"},
}};

// A kind past the table reads as PITCH EDIT, the last page.
inline constexpr const SectionKindRow& section_kind_row(SectionKind k) {
  const auto i = static_cast<std::size_t>(k);
  return kSectionKinds[i < kSectionKindCount ? i : kSectionKindCount - 1];
}
inline constexpr std::uint8_t section_code_of(SectionKind k) { return section_kind_row(k).code; }
inline constexpr std::uint8_t solo_bit_of(SectionKind k) { return section_kind_row(k).solo_bit; }

}  // namespace kavo::editor
