// The chain strip apart from drawing: which tab sits in which slot (main tabs in chain order,
// each copy after its home), the tab width and scrolling, the option badge, the hover lines
// with their CPU texts, the tab label's colour and where a dragged section lands.
// No GUI toolkit here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/theme.h"
#include "kavo/model/copy_opt.h"

namespace kavo::editor {

using CopyList = std::vector<std::tuple<std::uint8_t, std::uint8_t>>;                      // "section-copies"
using CopyPlacements = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>>;  // "section-copies-at"

inline constexpr std::uint8_t kPlaceFirst = 253;
inline constexpr std::uint8_t kPlaceLast = 255;

struct StripSlot {
  bool copy = false;
  std::size_t index = 0;  // into the display order, or into the copy list
  bool operator==(const StripSlot&) const = default;
};

// Copies placed before the first section, then each main tab followed by the copies whose
// home it is. A placement names a chain code: the home is the last tab of that code other
// than HARMONY; 255, no entry or an unknown code give the last tab.
std::vector<StripSlot> strip_slots(std::span<const SectionKind> order, const CopyList& copies,
                                   const CopyPlacements& placements);

struct StripGeometry {
  float unclamped_width = 0.0f;
  float tab_width = 56.0f;
  float pitch = 61.0f;
  float content_width = 0.0f;
  bool scrolls = false;
  float area_min_x = 0.0f, area_max_x = 0.0f;  // the tab area
  float max_scroll = 0.0f;
};
StripGeometry strip_geometry(float left, float right, std::size_t slots);

// "P", the channel letter, "F", "=", "Ø" as the options are set.
std::string option_badge(const model::CopyOpt& opt);
// Whether a main tab reads section options (never TUNE, HARMONY, KAVO ARP, PITCH EDIT).
bool tab_has_options(SectionKind kind);

// The index of a main tab's CPU share (TUNE, HARMONY, PITCH EDIT share 3; DOUBLER, DELAY,
// REVERB 7; IMAGER 8; KAVO ARP 10).
std::size_t cpu_index(SectionKind kind);
// " · CPU 3.2%" and the shared note; a share that is not a finite number reads as 0.
std::string main_cpu_text(SectionKind kind, float share);
std::string copy_cpu_text(std::uint8_t copy_kind, std::uint8_t copy_number, float share);

std::string main_tab_help(SectionKind kind, std::string_view cpu_text);
std::string dot_help(std::string_view name, bool on);
std::string copy_tab_help(std::string_view display_name, std::string_view section, bool parallel,
                          std::string_view cpu_text);
inline constexpr std::string_view kHarmonyTabHelp =
    "HARMONY: made by Tune; the harmonies join your lead here (just before the first Doubler / Delay / Reverb / "
    "Imager after Tune). Sections dropped between TUNE and HARMONY shape only your lead vocal.";
inline constexpr std::string_view kScrollHelp = "Scroll the section tabs (or use the mouse wheel over them)";
inline constexpr std::string_view kDropLeftHelp =
    "Drop between TUNE and HARMONY: this section shapes only your lead vocal, before the harmonies join";
inline constexpr std::string_view kDropHelp = "Drop to move this section \u00b7 the sound follows the new order";

// An unselected tab's label: the dim text brightened (x 1.2 + 0.5 per channel, at most 255).
Colour brightened_label(Colour dim);

// The pointer's x re-expressed on a strip of main tabs only, for the drop of a section.
float main_strip_x(std::span<const StripSlot> slots, float origin, float pitch, float pointer_x,
                   std::optional<float> content_width);

// The slot the drop marker stands before, for an insertion x of the main-tab strip.
std::size_t marker_slot(std::span<const StripSlot> slots, float origin, float pitch, float insertion_x);

}  // namespace kavo::editor
