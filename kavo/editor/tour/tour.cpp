/*
 * Decides what the guided tour shows and where it goes next, without painting anything. A frame
 * calls begin_tour_frame, which clamps the stored position, applies the step's show instruction
 * and finds its highlight; the caller gathers buttons and keys into TourActions, and
 * end_tour_frame turns them into the next position or ends the tour. EditorState carries the
 * position, the chosen table and what must be restored afterwards. Two small files in the user
 * data folder record that the tour was seen and whether it starts with the editor.
 */
#include "kavo/editor/tour/tour.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "kavo/editor/page_rules.h"
#include "kavo/editor/tour_anchors.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"

namespace kavo::editor {
namespace {

// Bit 32 tells the tables apart and the low 32 bits hold the position: step 5 is 5 in the quick
// table and 0x100000005 in the full one.
std::uint64_t step_key(bool full, std::uint32_t position) { return (std::uint64_t{full ? 1u : 0u} << 32) | position; }

bool finite(const StoredRect& r) {
  return std::isfinite(r.min_x) && std::isfinite(r.min_y) && std::isfinite(r.max_x) && std::isfinite(r.max_y);
}

StoredRect grown(const StoredRect& r, float by) { return {r.min_x - by, r.min_y - by, r.max_x + by, r.max_y + by}; }

// Kept inside [lo, hi]; when the range is empty the low end wins, so the card's left or top
// edge stays in view.
float clamp_low_first(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// Closes the settings page only if a tour step opened it, so a page the user opened stays as it
// is.
void close_tour_settings(EditorState& st) {
  if (!st.tour_opened_settings) return;
  st.tour_opened_settings = false;
  close_page(st, Page::settings);
}

std::filesystem::path data_file(std::string_view name) { return library::user_data_file(name); }

// Whatever is readable text counts as the file; anything else is kept aside before a save.
bool reads_as_text(std::string_view bytes) { return library::valid_utf8(bytes); }

constexpr std::size_t kSmallFileCap = 4096;

}  // namespace

// Only neighbouring steps are compared, so a name that returns later starts a new entry: chapters
// A, A, B, A give A at 0, B at 2 and A at 3.
std::vector<TourChapter> tour_chapters(std::span<const TourStep> table) {
  std::vector<TourChapter> out;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i == 0 || table[i].chapter != table[i - 1].chapter)
      out.push_back({table[i].chapter, static_cast<std::uint32_t>(i)});
  }
  return out;
}

ChapterRow chapter_row(std::span<const TourStep> table, std::uint32_t position) {
  ChapterRow row;
  std::optional<TourChapter> current;
  bool after = false;
  for (std::size_t i = 0; i < table.size() && !after; ++i) {
    if (i != 0 && table[i].chapter == table[i - 1].chapter) continue;
    const TourChapter c{table[i].chapter, static_cast<std::uint32_t>(i)};
    // Each chapter start at or before the position pushes the former one into previous; the first
    // start beyond it becomes next and ends the walk. With starts 0, 3 and 7, position 4 gives
    // previous 0, current 3 and next 7.
    if (c.first <= position) {
      row.previous = current;
      current = c;
    } else {
      row.next = c;
      after = true;
    }
  }
  if (current) row.current = *current;
  return row;
}

std::uint32_t clamped_position(std::uint32_t stored, std::span<const TourStep> table) {
  // Without this test, size() - 1 would wrap round to a huge number for an empty table.
  if (table.empty()) return 0;
  return std::min<std::uint32_t>(stored, static_cast<std::uint32_t>(table.size() - 1));
}

void apply_tour_show(EditorState& st, bool full, std::uint32_t position, const TourShow& show) {
  const std::uint64_t key = step_key(full, position);
  if (st.tour_applied == key) return;
  st.tour_applied = key;
  switch (show.kind) {
    case TourShow::Kind::keep:
      close_tour_settings(st);
      break;
    case TourShow::Kind::section:
      close_tour_settings(st);
      // Saved only by the first step that switches sections. A later step would otherwise
      // overwrite the user's section with one the tour chose.
      if (!st.tour_section_before) st.tour_section_before = st.section;
      st.section = show.section;
      st.editing_copy.reset();
      break;
    case TourShow::Kind::settings:
      open_page(st, Page::settings);
      st.tour_opened_settings = true;
      break;
  }
}

StoredRect tour_region(const StoredRects& rects, TourRegion region) {
  switch (region) {
    case TourRegion::top_bar:
      return rects.top_bar;
    case TourRegion::input_panel:
      return rects.input_panel;
    case TourRegion::macro_band: {
      const StoredRect& in = rects.input_panel;
      return {in.min_x, in.min_y + 186.0f, in.max_x, in.min_y + 450.0f};
    }
    case TourRegion::pitch_left: {
      StoredRect r = rects.pitch_strip;
      r.max_x = r.min_x + 300.0f;
      return r;
    }
    case TourRegion::pitch_right: {
      StoredRect r = rects.pitch_strip;
      // Starts 2 points after the end of pitch_left, so the two highlights never share an edge.
      r.min_x += 302.0f;
      return r;
    }
    case TourRegion::scene_bar:
      return rects.scene_bar;
    case TourRegion::chain_strip:
      return rects.chain_strip;
    case TourRegion::section_page:
      return rects.section_area;
    case TourRegion::output_panel:
      return rects.output_panel;
  }
  // Reached only by a value outside the enum, since every named region returns above.
  return rects.section_area;
}

std::optional<StoredRect> tour_target_rect(const StoredRects& rects, const TourTarget& target) {
  std::optional<StoredRect> out;
  switch (target.kind) {
    case TourTarget::Kind::none:
      return std::nullopt;
    case TourTarget::Kind::region:
      out = tour_region(rects, target.region);
      break;
    case TourTarget::Kind::names:
      out = find_tour_anchor(target.names);
      if (!out) out = rects.section_area;
      break;
    case TourTarget::Kind::region_names: {
      const StoredRect r = tour_region(rects, target.region);
      // The region is widened by 2 points so that an anchor lying on its edge or just over it can
      // still match. If none is found, the whole region is highlighted.
      out = find_tour_anchor(target.names, grown(r, 2.0f));
      if (!out) out = r;
      break;
    }
  }
  if (out && !finite(*out)) return std::nullopt;
  return out;
}

CardSize tour_card_size(bool chooser, bool full, float text_height) {
  const float w = chooser ? kChooserCardWidth : kCardWidth;
  // Room for the extra row: the two tour buttons on the chooser, or the chapter row in the full
  // tour. A text 45 points high gives a card 203 high for the chooser, 171 for a full step and 145
  // for a quick one.
  const float extra = chooser ? 58.0f : (full ? 26.0f : 0.0f);
  const float text = std::isfinite(text_height) ? std::max(text_height, 0.0f) : 0.0f;
  return {w, text + 100.0f + extra};
}

CardPos tour_card_place(const StoredRect& screen, const std::optional<StoredRect>& target, CardSize size) {
  const float w = size.w;
  const float h = size.h;
  auto settle = [&](CardPos p) {
    // A card larger than the editor keeps its left or top edge in view.
    if (screen.width() < w + 20.0f) p.x = screen.min_x + 10.0f;
    if (screen.height() < h + 20.0f) p.y = screen.min_y + 10.0f;
    return p;
  };
  const CardPos centred{(screen.min_x + screen.max_x) * 0.5f - w * 0.5f,
                        (screen.min_y + screen.max_y) * 0.5f - h * 0.5f};
  if (!target || !finite(*target)) return settle(centred);
  const StoredRect& t = *target;
  const float across =
      clamp_low_first((t.min_x + t.max_x) * 0.5f - w * 0.5f, screen.min_x + 10.0f, screen.max_x - w - 10.0f);
  const float down =
      clamp_low_first((t.min_y + t.max_y) * 0.5f - h * 0.5f, screen.min_y + 10.0f, screen.max_y - h - 10.0f);
  // The first side with room wins, keeping 14 points from the target and more than 10 from the
  // screen edge. On a 1000 by 700 screen, a 380 by 200 card for a target at x 400 to 600, y 100 to
  // 200 lands below it at (310, 214). A target filling x 0 to 300 over the full height leaves no
  // room below or above, so the card goes right, to (314, 250).
  if (const float y = t.max_y + 14.0f; screen.max_y - 10.0f > y + h) return settle({across, y});
  if (const float y = t.min_y - 14.0f - h; y > screen.min_y + 10.0f) return settle({across, y});
  if (const float x = t.max_x + 14.0f; screen.max_x - 10.0f > x + w) return settle({x, down});
  if (const float x = t.min_x - 14.0f - w; x > screen.min_x + 10.0f) return settle({x, down});
  return settle(centred);
}

// Only sets flags and never clears them, so keys add to the clicks already collected in the same
// frame.
void apply_tour_keys(TourActions& a, const TourKeys& keys, std::uint32_t position) {
  if (position != 0) {
    if (keys.right || keys.enter) a.next = true;
    if (keys.left) a.back = true;
  }
  if (keys.escape) a.finish = true;
}

std::optional<TourView> begin_tour_frame(EditorState& st) {
  if (!st.tour_position) return std::nullopt;
  TourView v;
  v.full = st.tour_substate != 0;
  v.table = tour_table(v.full);
  // The clamped value is not stored back; end_tour_frame counts on from view.position instead. The
  // table must hold at least one step, because the next line points into it.
  v.position = clamped_position(*st.tour_position, v.table);
  v.step = &v.table[v.position];
  apply_tour_show(st, v.full, v.position, v.step->show);
  v.target = tour_target_rect(st.rects, v.step->target);
  return v;
}

void end_tour_frame(EditorState& st, const TourView& view, const TourActions& a) {
  // The order of these tests is the priority: choice, finish, next, jump, back. A choice starts at
  // position 1, since 0 is the chooser.
  if (a.choice != TourChoice::none) {
    st.tour_substate = a.choice == TourChoice::full ? 1 : 0;
    st.tour_position = 1;
    // No step key has all bits set, so this forces the next frame to apply its show instruction.
    st.tour_applied = ~std::uint64_t{0};
    return;
  }
  if (a.finish) {
    finish_tour(st);
    return;
  }
  const std::uint32_t length = static_cast<std::uint32_t>(view.table.size());
  if (a.next) {
    if (view.position + 1 >= length) {
      finish_tour(st);
    } else {
      // A jump is stored unchecked, as begin_tour_frame clamps it on the next frame.
      st.tour_position = a.jump ? *a.jump : view.position + 1;
    }
    return;
  }
  if (a.jump) {
    st.tour_position = *a.jump;
    return;
  }
  // The position is unsigned, so going back from 0 has to be caught before subtracting.
  if (a.back) st.tour_position = view.position == 0 ? 0 : view.position - 1;
}

void finish_tour(EditorState& st) {
  st.tour_position.reset();
  close_tour_settings(st);
  if (st.tour_section_before) {
    st.section = *st.tour_section_before;
    st.tour_section_before.reset();
  }
  // The marker only records that a tour was seen; a failed write changes nothing for the user.
  (void)library::safe_write(data_file("tour_done"), "1", reads_as_text);
}

bool load_tour_at_start() {
  const auto text = library::read_whole_file(data_file("tour_at_start.txt"), kSmallFileCap);
  // Anything that cannot be read as text counts as on, as does a blank file; only an explicit
  // "off" stops the tour.
  if (!text || !library::valid_utf8(*text)) return true;
  constexpr std::string_view kSpace = " \t\n\r\f\v";
  std::string_view s = *text;
  const std::size_t a = s.find_first_not_of(kSpace);
  if (a == std::string_view::npos) return true;
  // Surrounding blanks are cut, so "off" followed by a line break still counts, but the comparison
  // is case sensitive. A non-blank character is known to exist here, so the second search cannot
  // fail.
  s = s.substr(a, s.find_last_not_of(kSpace) - a + 1);
  return s != "off";
}

void save_tour_at_start(bool on) {
  (void)library::safe_write(data_file("tour_at_start.txt"), on ? "on" : "off", reads_as_text);
}

}  // namespace kavo::editor
