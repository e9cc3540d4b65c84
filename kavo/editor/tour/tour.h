// The guided tour without drawing: the QUICK and FULL step tables, which step a frame shows,
// what the editor shows for it, the rectangle it highlights, where its card goes, and how the
// buttons and keys of a frame move the tour on. The drawing (tour_draw.h) only paints what
// this decides, so every rule is tested without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/rect.h"

namespace kavo::editor {

// The screen regions a step can highlight, from the rectangles the frame stores.
enum class TourRegion : std::uint8_t {
  top_bar,
  input_panel,
  macro_band,
  pitch_left,
  pitch_right,
  scene_bar,
  chain_strip,
  section_page,
  output_panel,
};

struct TourTarget {
  enum class Kind : std::uint8_t { none, region, names, region_names };
  Kind kind = Kind::none;
  TourRegion region = TourRegion::section_page;
  std::span<const std::string_view> names;
};

// What the editor shows for a step.
struct TourShow {
  enum class Kind : std::uint8_t { keep, section, settings };
  Kind kind = Kind::keep;
  SectionKind section = SectionKind::cleanup;
};

struct TourStep {
  TourTarget target;
  std::string_view chapter;
  std::string_view title;
  std::string_view text;
  TourShow show;
};

std::span<const TourStep> full_tour();
std::span<const TourStep> quick_tour();
inline std::span<const TourStep> tour_table(bool full) { return full ? full_tour() : quick_tour(); }

struct TourChapter {
  std::string_view name;
  std::uint32_t first = 0;
};
// A new chapter wherever a step's chapter differs from the step before it.
std::vector<TourChapter> tour_chapters(std::span<const TourStep> table);
// The chapter a position lies in (the last one starting at or before it), with its neighbours.
struct ChapterRow {
  std::optional<TourChapter> previous;
  TourChapter current;
  std::optional<TourChapter> next;
};
ChapterRow chapter_row(std::span<const TourStep> table, std::uint32_t position);

// The stored position, kept on the table's last step.
std::uint32_t clamped_position(std::uint32_t stored, std::span<const TourStep> table);

// Carries out the step's show instruction once per (table, position) pair.
void apply_tour_show(EditorState& st, bool full, std::uint32_t position, const TourShow& show);

// The rectangle of a region rule from this frame's stored rectangles.
StoredRect tour_region(const StoredRects& rects, TourRegion region);
// The highlight of a target; none for no target, or for a rectangle that is not finite.
std::optional<StoredRect> tour_target_rect(const StoredRects& rects, const TourTarget& target);

// ---- the card ----
inline constexpr float kChooserCardWidth = 430.0f;
inline constexpr float kCardWidth = 380.0f;
inline constexpr float kTourTextSize = 12.5f;

struct CardSize {
  float w = 0.0f;
  float h = 0.0f;
};
struct CardPos {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const CardPos&) const = default;
};
CardSize tour_card_size(bool chooser, bool full, float text_height);
// The card's top-left corner: below the target, above, right, left, else centred; a card
// larger than the editor keeps its left or top edge 10 points inside.
CardPos tour_card_place(const StoredRect& screen, const std::optional<StoredRect>& target, CardSize size);

// ---- one frame's actions ----
enum class TourChoice : std::uint8_t { none, quick, full };
struct TourActions {
  std::optional<std::uint32_t> jump;
  TourChoice choice = TourChoice::none;
  bool finish = false;
  bool next = false;
  bool back = false;
};
struct TourKeys {
  bool right = false;
  bool enter = false;
  bool left = false;
  bool escape = false;
};
// Arrows and Enter move only past the chooser; Escape ends anywhere.
void apply_tour_keys(TourActions& a, const TourKeys& keys, std::uint32_t position);

// What a tour frame shows: none when no tour runs. Clamps the position and carries out the
// show instruction first.
struct TourView {
  bool full = false;
  std::span<const TourStep> table;
  std::uint32_t position = 0;
  const TourStep* step = nullptr;
  std::optional<StoredRect> target;
};
std::optional<TourView> begin_tour_frame(EditorState& st);
// The outcome of the frame's actions, first rule that applies.
void end_tour_frame(EditorState& st, const TourView& view, const TourActions& actions);
// Ends the tour: settings closed if the tour opened them, the section before it selected again,
// "tour_done" written.
void finish_tour(EditorState& st);

// ---- files of the user data folder ----
// Whether the tour starts with the editor: false only when "tour_at_start.txt" holds "off".
bool load_tour_at_start();
// Writes "on" or "off"; a failure is ignored.
void save_tour_at_start(bool on);

}  // namespace kavo::editor
