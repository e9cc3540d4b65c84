// The editor's vocabulary of sections: which section owns a parameter (locks, section
// presets, copies), the names of section pages and chain positions, what a section copy is
// called and which colour it wears, how an edit of copy options reads, what the chain order
// reads like on the status line. Also the two edits built on it: resetting a section copy and
// moving a section in the chain. (The one-line help of each rack effect kind is
// `rack_kind_help`, help_source.h.)
// No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/custom_theme.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/model/copy_opt.h"

namespace kavo::editor {

// ---- section pages and chain codes ------------------------------------------------------

// The section pages themselves: kavo/editor/main_view/section_kinds.h.

// The page a chain code shows: 11 and anything above 13 show IMAGER.
inline constexpr std::array<SectionKind, 14> kKindOfCode = {
    SectionKind::cleanup, SectionKind::eq,     SectionKind::dynamics,   SectionKind::tune,     SectionKind::tone,
    SectionKind::fx,      SectionKind::rack,   SectionKind::doubler,    SectionKind::delay,    SectionKind::reverb,
    SectionKind::imager,  SectionKind::imager, SectionKind::pitch_edit, SectionKind::kavo_arp,
};

inline constexpr SectionKind section_kind_of_code(std::uint8_t code) {
  return code < kKindOfCode.size() ? kKindOfCode[code] : SectionKind::imager;
}

// A chain position's name on tabs and labels, and on the status line.
struct ChainCodeName {
  std::string_view name;
  std::string_view status;
};
inline constexpr std::array<ChainCodeName, 14> kChainCodeNames = {{
    {"CLEANUP", "cleanup"},
    {"EQ", "EQ"},
    {"DYNAMICS", "dynamics"},
    {"TUNE + HARMONY", "tune + harmony"},
    {"TONE", "tone"},
    {"FX", "FX"},
    {"RACK", "rack"},
    {"DOUBLER", "doubler"},
    {"DELAY", "delay"},
    {"REVERB", "reverb"},
    {"IMAGER", "imager"},
    {"HARMONY", "harmony"},
    {"PITCH EDIT", "pitch edit"},
    {"KAVO ARP", "kavo arp"},
}};
// Empty above 13.
std::string_view chain_code_name(std::uint8_t code);
std::string_view chain_code_status_name(std::uint8_t code);

// ---- section copies -------------------------------------------------------------------------

inline constexpr std::size_t kCopyableKinds = 7;
inline constexpr std::size_t kCopyNumbers = 4;
inline constexpr std::array<std::string_view, kCopyableKinds> kCopyableNames = {"EQ",   "DYNAMICS", "TONE",  "FX",
                                                                                "RACK", "DELAY",    "REVERB"};
// The colours a copy's tab may wear, for colour indexes 1..8.
inline constexpr std::array<Rgb, 8> kCopyColours = {{
    {0x5A, 0xDC, 0xFF},
    {0xFF, 0x5A, 0xAA},
    {0xFF, 0xCD, 0x50},
    {0x78, 0xE6, 0x8C},
    {0xBE, 0x8C, 0xFF},
    {0xFF, 0x8C, 0x50},
    {0xF0, 0xF0, 0xF0},
    {0xFF, 0x50, 0x50},
}};
// None for 0 and anything above 8.
std::optional<Rgb> copy_colour(std::uint8_t index);

struct CopyDisplayName {
  std::string name;
  std::optional<Rgb> colour;
};
// The stored name unless it is blank, else the kind's name and the copy number + 2 ("EQ 2");
// a kind index above 6 reads as REVERB.
CopyDisplayName copy_display_name(const EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number);

// What changed between two option records, for an undo label: "parallel", "level +6.0 dB", ...
// The level is a linear gain and reads in dB.
std::string copy_options_change_text(const model::CopyOpt& before, const model::CopyOpt& after);

// Every parameter of that copy's section back to its default, one gesture each. A kind or copy
// number out of range changes nothing.
void reset_section_copy(ctclap::ParamSetter& setter, EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number);

// ---- names -----------------------------------------------------------------------------------

// The display name of the section owning an identifier without copy prefix: one of "CLEANUP",
// "EQ", "DYNAMICS", "TUNE", "HARMONY", "TONE", "FX", "RACK", "DOUBLER", "DELAY", "REVERB",
// "IMAGER", "KAVO ARP", "OUTPUT", "OTHER".
std::string_view section_of_param(std::string_view id);

// The names of the pages whose mask bit is set, in page order, joined with " + ".
std::string joined_section_names(std::uint64_t mask);

// The current chain order on the status line: "cleanup > EQ > ... > imager > limiter".
std::string chain_order_text(const EditorState& st);

// ---- moving a section ------------------------------------------------------------------------

// A drop of the dragged `code` at pointer x on a strip of main tabs (`strip` left to right,
// first slot at `x0`, slots `width` wide with `gap` between). Stores the new order, labels the
// step and posts a notice when it moved; a drop on the first half of the harmony slot makes the
// code the harmony anchor, a plain drop of the anchor sends it back to TUNE. A code not in the
// order changes nothing.
void move_section_in_chain(EditorState& st, std::span<const SectionKind> strip, float x0, std::uint8_t code,
                           float width, float gap, float drop_x);

}  // namespace kavo::editor
