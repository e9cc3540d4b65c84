/*
 * Holds the section panel's rules: where the header's parts go, what the titles and help lines
 * say, and what a click on SOLO, A / B or OS leads to. Most functions compute a result from their
 * arguments alone; section_ab_click and os_click are the ones that change parameters, each
 * recording an undo step before the first write. The A / B records live in the main view's page
 * state under the key from section_ab_key, so the main section and each copy prefix have separate
 * ones.
 */
#include "kavo/editor/main_view/section_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "kavo/editor/builders/builders.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/main_view/main_view_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

namespace {

constexpr std::string_view kDot = " \u00b7 ";

// Only the pan id is tested: in the table a row has both ids or neither.
bool has_pan_width(SectionKind k) { return section_kind_row(k).pan_id.valid(); }

// The height held back at the panel's bottom, where the page area ends. KAVO ARP and PITCH EDIT
// have no visualiser, so their 8 points are just a margin.
float visualiser_height(SectionKind k) {
  switch (k) {
    case SectionKind::harmony:
      return 112.0f;
    case SectionKind::delay:
      return 128.0f;
    case SectionKind::doubler:
      return 206.0f;  // the voice table's four rows need the page's last 130 points
    case SectionKind::imager:
      return 282.0f;
    case SectionKind::kavo_arp:
    case SectionKind::pitch_edit:
      return 8.0f;
    default:
      return 144.0f;
  }
}

bool has_visualiser(SectionKind k) {
  return static_cast<std::size_t>(k) < kSectionKindCount && k != SectionKind::kavo_arp && k != SectionKind::pitch_edit;
}

// The pages whose visualiser keeps its own height even under a short page.
bool visualiser_keeps_height(SectionKind k) {
  switch (k) {
    case SectionKind::eq:
    case SectionKind::harmony:
    case SectionKind::rack:
    case SectionKind::doubler:
    case SectionKind::delay:
    case SectionKind::imager:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string section_step_line(SectionKind kind, const dsp::ChainOrder& order) {
  const SectionKindRow& row = section_kind_row(kind);
  std::string_view rest = row.description;
  // Only a leading "Step ..." part is cut, because the table's numbers are fixed while the chain
  // can be reordered. IMAGER's text also has a dot, but starts with "Studio imager" and stays
  // whole.
  if (const auto cut = rest.find(kDot); cut != std::string_view::npos && rest.substr(0, cut).starts_with("Step"))
    rest = rest.substr(cut + kDot.size());
  // The number shown is the place in the current order: EQ, code 1, found at index 4 gives "Step
  // 5". HARMONY shares code 3 with TUNE and so gets the same step. A code not in the order gives
  // the text without a number.
  const auto it = std::ranges::find(order, row.code);
  if (it == order.end()) return std::string(rest);
  return fmt::format("Step {}{}{}", (it - order.begin()) + 1, kDot, rest);
}

std::string section_title(const EditorState& st) {
  const SectionKindRow& row = section_kind_row(st.section);
  if (!st.copy_slot) return std::string(row.name);
  if (st.editing_copy && st.editing_copy->copy_number == *st.copy_slot)
    return copy_display_name(st, st.editing_copy->copy_kind, st.editing_copy->copy_number).name;
  // Used when the copy being edited doesn't match the slot. Slots count from 0 and the main
  // section is the first, so slot 0 of EQ reads "EQ 2".
  return fmt::format("{} {}", row.name, static_cast<unsigned>(*st.copy_slot) + 2);
}

std::string section_ab_key(const EditorState& st, SectionKind kind) {
  return st.copy_prefix + std::string(section_kind_row(kind).ab_name);
}

// Parts are placed from both ends: power, title, SOLO and PAN / WIDTH from the left, mix, lock and
// picker from the right edge r. A / B and OS go between only if they fit. For EQ in a panel from x
// = 0 to 1000, the title takes 28 points, SOLO starts at 88, PAN at 146 and A at c = 264; r is 986
// and the picker starts at l = 528, well past the 316 that A / B needs.
SectionHeaderLayout section_header_layout(SectionKind kind, const StoredRect& panel, std::size_t title_bytes,
                                          bool copy_shown) {
  const SectionKindRow& row = section_kind_row(kind);
  const float x0 = panel.min_x, y0 = panel.min_y, y1 = panel.max_y;
  const float r = panel.max_x - 14.0f;
  SectionHeaderLayout out;
  out.power = {x0 + 14.0f, y0 + 10.0f, x0 + 44.0f, y0 + 40.0f};
  const float t = 14.0f * static_cast<float>(title_bytes);
  out.title_width = 6.0f + t;
  const float s = x0 + 50.0f + t + 10.0f;
  out.title_hover = {x0 + 46.0f, y0 + 10.0f, s, y0 + 40.0f};
  out.solo = {s, y0 + 14.0f, s + 48.0f, y0 + 36.0f};
  const float p = s + 58.0f;
  float c = p;
  if (has_pan_width(kind)) {
    out.pan = StoredRect{p, y0 + 15.0f, p + 52.0f, y0 + 35.0f};
    out.width = StoredRect{p + 56.0f, y0 + 15.0f, p + 108.0f, y0 + 35.0f};
    c = p + 118.0f;
  }
  const bool mix = row.mix_id.valid();
  const float l = r - (mix ? 238.0f : 0.0f) - 220.0f;
  const bool pitch_edit = kind == SectionKind::pitch_edit || static_cast<std::size_t>(kind) >= kSectionKindCount;
  if (!pitch_edit && l > c + 52.0f) {
    out.a = StoredRect{c, y0 + 14.0f, c + 23.0f, y0 + 36.0f};
    out.b = StoredRect{c + 25.0f, y0 + 14.0f, c + 48.0f, y0 + 36.0f};
  }
  // Needs 70 points more than A / B, so as a panel narrows OS goes first. It is left out while a
  // copy is shown.
  if (os_param_id(kind).valid() && !copy_shown && l > c + 52.0f + 70.0f)
    out.os = StoredRect{c + 54.0f, y0 + 14.0f, c + 120.0f, y0 + 36.0f};
  if (!pitch_edit) out.picker = StoredRect{l, y0 + 12.0f, l + 196.0f, y0 + 38.0f};
  out.lock = {l + 202.0f, y0 + 12.0f, l + 226.0f, y0 + 38.0f};
  if (mix) out.mix = StoredRect{r - 230.0f, y0 + 8.0f, r, y0 + 40.0f};
  out.visualiser_height = visualiser_height(kind);
  out.has_visualiser = has_visualiser(kind);
  out.page = {x0 + 14.0f, y0 + 46.0f, r, y1 - out.visualiser_height};
  return out;
}

std::optional<StoredRect> section_visualiser_rect(SectionKind kind, const StoredRect& panel, float page_bottom) {
  if (!has_visualiser(kind)) return std::nullopt;
  const float y1 = panel.max_y;
  float top = page_bottom + 8.0f;
  // With y1 = 700, DELAY's visualiser starts no higher than 578 even if the page ends at 300. A
  // REVERB page ending at 300 lets its visualiser start at 308 and fill the space down to 692.
  if (visualiser_keeps_height(kind)) top = std::max(top, y1 - visualiser_height(kind) + 6.0f);
  const StoredRect out{panel.min_x + 14.0f, top, panel.max_x - 14.0f, y1 - 8.0f};
  if (!(out.height() >= 64.0f)) return std::nullopt;
  return out;
}

// With `add` the section's bit is flipped and the others stay. A plain click solos this section
// alone, or clears the mask if it already was alone: EQ clicked on mask 0x102 gives 0x2, clicked
// again gives 0.
std::uint64_t solo_mask_after_click(std::uint64_t mask, SectionKind kind, bool add) {
  const std::uint64_t bit = std::uint64_t{1} << solo_bit_of(kind);
  if (add) return mask ^ bit;
  return mask == bit ? 0 : bit;
}

bool section_ab_active(const SectionAbState* record, std::uint8_t version) {
  return (record != nullptr ? record->active : 0) == version;
}

std::string section_ab_help(const SectionAbState* record, std::uint8_t version) {
  // B's values are stored only when it is left, so on the first visit its list is still empty and
  // the active flag has to stand in for it.
  const bool b_exists = record != nullptr && (!record->b.empty() || record->active == 1);
  const std::string_view text = version == 0 || b_exists
                                    ? "click to switch to that version (your changes to each are kept)"
                                    : "click B to start a second version (it begins as a copy of A), change it, "
                                      "then flip between them";
  return fmt::format("A / B for this section only: {} \u00b7 the rest of your chain stays as it is", text);
}

void section_ab_click(EditorState& st, ctclap::ParamSetter& setter, SectionKind kind, std::uint8_t version,
                      EditorClock::time_point now) {
  const SectionKindRow& row = section_kind_row(kind);
  if (row.ab_name.empty() || version > 1) return;
  const std::string key = section_ab_key(st, kind);
  auto found = page_state<MainViewState>(st).section_ab.find(key);
  // Clicking the version already active stops here, before any undo step or chat line.
  if (section_ab_active(found == page_state<MainViewState>(st).section_ab.end() ? nullptr : &found->second, version))
    return;

  // Started before any value changes, so the level read is the one of the version being left.
  if (const ctclap::Param* lm = param_by_id(st, "lmatch"); lm != nullptr && lm->plain() > 0.5) {
    const float level = st.shared ? st.shared->settings.lmatch_now.load(std::memory_order_relaxed) : 0.0f;
    start_loudness_compare(st, level, now);
  }

  std::vector<std::pair<std::string, float>> current;
  for (const auto& [id, p] : st.param_list)
    if (p != nullptr && is_section_param(st.copy_prefix, row.param_section, id))
      current.emplace_back(id, static_cast<float>(p->plain()));

  SectionAbState& rec = page_state<MainViewState>(st).section_ab[key];
  const bool b_created = version == 1 && rec.b.empty();
  (rec.active == 0 ? rec.a : rec.b) = current;
  const auto& clicked = version == 0 ? rec.a : rec.b;
  // The version being left has just been saved, so `current` can be moved from. An empty list
  // means the clicked version was never stored: the present values are written back and the sound
  // stays the same. Otherwise its list is copied. First click on B: A gets the present values, B
  // starts from them.
  const std::vector<std::pair<std::string, float>> values = clicked.empty() ? std::move(current) : clicked;
  rec.active = version;
  record_history_step(st);
  for (const auto& [id, v] : values) {
    // An identifier that no longer finds a parameter is skipped; the rest are still restored.
    if (ctclap::Param* p = param_by_id(st, ParamRef::parse(id))) restore_plain(st, setter, *p, v);
  }
  st.assistant_chat.push_back(
      {0, fmt::format("{} {}: {}", row.param_section, version == 0 ? "A" : "B",
                      b_created ? "B starts as a copy of A; change it, then flip between A and B" : "switched")});
}

std::string_view os_mode_name(int value) {
  static constexpr std::array<std::string_view, 4> kNames = {"AUTO", "OFF", "2x", "4x"};
  return kNames[static_cast<std::size_t>(std::clamp(value, 0, 3))];
}

std::string os_caption(int value) { return fmt::format("OS {}", os_mode_name(value)); }

bool os_own_colour(int value) { return value >= 2; }

int os_after_click(int value, bool back) {
  const int m = std::clamp(value, 0, 3);
  // Adding 3 modulo 4 steps back by one without going negative: from AUTO (0) back to 4x (3),
  // while a forward click on 4x wraps to AUTO.
  return (m + (back ? 3 : 1)) % 4;
}

std::string os_help(bool quality_os_on) {
  return fmt::format(
      "Oversampling for this section (click = next, right-click = back). AUTO follows QUALITY in Settings (now {}). "
      "OFF = fastest. 2x = smoother highs. 4x = the cleanest drive and distortion, adds 8 samples of latency (the DAW "
      "lines it up)",
      quality_os_on ? "2x" : "OFF");
}

ParamRef os_param_id(SectionKind kind) {
  if (kind == SectionKind::tone) return "os_tone";
  if (kind == SectionKind::fx) return "os_fx";
  // An invalid id is how the layout and the panel know that a section has no OS button.
  return ParamRef::none();
}

void os_click(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, bool back) {
  const double plain = p.plain();
  const int v = std::isnan(plain) ? 0 : static_cast<int>(std::lround(plain));
  const int next = os_after_click(v, back);
  record_history_step(st);
  set_param_normalized(st, setter, p, static_cast<float>(plain_to_normalized(p, next)));
}

}  // namespace kavo::editor
