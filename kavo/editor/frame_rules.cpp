/*
 * Works out the numbers, texts and state changes behind the editor frame without drawing anything.
 * A status line passes through three steps: status_line_text() picks one text, cut_status_text()
 * shortens it to the room there is, and status_colour() judges the text as shown. The copy and tap
 * functions write atomics in the state's shared part and skip those writes when it is absent. The
 * marquee functions keep no state, so the same time and width give the same shift.
 */
#include "kavo/editor/frame_rules.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "kavo/presets/factory.h"
#include "kavo/update/update_check.h"

namespace kavo::editor {
namespace {

// The start of every UTF-8 sequence (and every stray byte) counts as one character.
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Continuation bytes are left out: "é" is two bytes but counts as one.
std::size_t character_count(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), starts_character));
}

// The byte length of the first `n` characters.
std::size_t prefix_bytes(std::string_view s, std::size_t n) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (starts_character(s[i])) {
      // Tested before counting, so the index is where character n starts: for "aéb" and n = 2 it
      // is 3, never the middle of a sequence.
      if (seen == n) return i;
      ++seen;
    }
  }
  return s.size();
}

std::string upper(std::string_view s) {
  std::string out;
  // Full Unicode mapping in the default locale, so the length can change: "ß" becomes "SS".
  icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<std::int32_t>(s.size())))
      .toUpper()
      .toUTF8String(out);
  return out;
}

}  // namespace

std::uint64_t action_scope(Page page) {
  // The full-window pages in dispatch order: 17 + 1000003 * (position + 1).
  static constexpr std::array<std::uint64_t, 11> kPageScopes = {
      1000020, 2000023, 3000026, 4000029, 5000032, 6000035, 7000038, 8000041, 9000044, 10000047, 11000050,
  };
  // The page's numeric value is the index, so the enum and the table must keep the same order;
  // values from 11 up get the main view's scope.
  const auto i = static_cast<std::size_t>(page);
  return i < kPageScopes.size() ? kPageScopes[i] : kMainViewScope;
}

std::uint64_t section_scope(SectionKind kind, const std::optional<CopyRef>& selected) {
  // EQ (1) alone gives 7000007938; with copy kind 0, number 2 it gains 3 * 104729 and gives
  // 7000322125. The extra 104729 keeps copy (0, 0) apart from no copy, and the largest kind
  // offset, 13 * 7919 = 102947, stays below one copy step, so the two parts cannot overlap.
  std::uint64_t scope = 7000000019ULL + 7919ULL * static_cast<std::uint64_t>(kind);
  if (selected) { scope += 104729ULL * (8ULL * selected->copy_kind + selected->copy_number) + 104729ULL; }
  return scope;
}

std::optional<std::uint8_t> copy_to_draw(const EditorState& st, std::size_t copy_sets) {
  if (!st.editing_copy) return std::nullopt;
  const CopyRef c = *st.editing_copy;
  // The range test must come first, as it guards the array index.
  if (c.copy_kind >= kCopyableKinds || kCopyableSectionKinds[c.copy_kind] != st.section) return std::nullopt;
  if (c.copy_number >= copy_sets) return std::nullopt;
  return c.copy_number;
}

bool has_section_copy(const EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number) {
  using Copies = std::vector<std::tuple<std::uint8_t, std::uint8_t>>;
  const std::optional<Copies> copies = st.read_field<Copies>("section-copies");
  if (!copies) return false;
  return std::find(copies->begin(), copies->end(), std::tuple{copy_kind, copy_number}) != copies->end();
}

void mark_viewed_copy_histories(const EditorState& st) {
  if (!st.shared) return;
  for (std::size_t n = 0; n < st.shared->copy_histories.size(); ++n) {
    const auto& h = st.shared->copy_histories[n];
    if (!h) continue;
    // Entries that do not match are written 0, which turns off the copy viewed before; without a
    // selection they all go to 0.
    const bool viewed = st.editing_copy && st.editing_copy->copy_number == n;
    h->active.store(viewed ? 1 : 0, std::memory_order_relaxed);
  }
}

void start_tour(EditorState& st) {
  st.tour_position = 0;
  st.tour_substate = 0;
  close_pages(st, kTourCloses);
  st.quick_view = false;
  st.mic_modeler_open = false;
}

void switch_tap_off(EditorState& st) {
  st.tap_mirror = 0;
  if (!st.shared || !st.shared->analysis) return;
  analysis::SharedAnalysis& a = *st.shared->analysis;
  a.analysis_tap.store(0, std::memory_order_relaxed);
  // The release pairs with an acquire load of the request count: a reader that sees the new count
  // also sees the tap at 0. Keep the store above it.
  a.analysis_requests.fetch_add(1, std::memory_order_release);
  st.last_publication = a.analysis_count.load(std::memory_order_acquire);
}

StatusLine status_line_text(std::string_view hint, bool solo, std::string_view solo_names,
                            const std::optional<UpdateNotice>& notice, std::string_view chain_text) {
  if (!hint.empty()) return {StatusKind::hint, std::string(hint)};
  if (solo) {
    return {StatusKind::solo,
            fmt::format("SOLO {}: you hear only the soloed section(s). Click SOLO again to hear the full chain.",
                        solo_names)};
  }
  if (notice) return {StatusKind::update, update::update_notice_text({notice->version, notice->notes})};
  std::string text(kStatusDefaultPrefix);
  text += chain_text;
  return {StatusKind::idle, std::move(text)};
}

std::string cut_status_text(const TextMeasure& m, std::string_view text, FontId font, float available) {
  const float w = m.measure(text, font).width;
  if (!(w > available)) return std::string(text);
  const double c = static_cast<double>(character_count(text));
  // Estimates from the average character width and leaves two characters for the ellipsis: 100
  // characters 500 wide in 300 keep 60 - 2 = 58. The result is not measured again.
  const double kept = std::floor(c * std::max(0.0f, available) / w) - 2.0;
  // A negative double must not be cast to an unsigned type, so short room gives 0 and only the
  // ellipsis remains.
  const std::size_t n = kept > 0.0 ? static_cast<std::size_t>(kept) : 0;
  std::string out(text.substr(0, prefix_bytes(text, n)));
  out += "\u2026";
  return out;
}

Slot status_colour(StatusKind kind, std::string_view shown) {
  // Goes by the text, not the kind, so a hint that starts this way is highlighted too.
  if (shown.starts_with("SOLO ")) return Slot::highlight;
  if (kind == StatusKind::update) return Slot::accent2;
  return Slot::text_dim;
}

// A width of 172 takes 220 / 22 + 2 = 12 seconds.
double marquee_period(float width) { return (static_cast<double>(width) + kMarqueeGap) / kMarqueeSpeed + kMarqueeRest; }

float marquee_shift(double time, float width) {
  if (!std::isfinite(time) || !(width > 0.0f)) return 0.0f;
  const double t = std::fmod(std::max(0.0, time), marquee_period(width));
  // At width 172, time 1 gives 0 and time 7 gives 110. The pass ends at 220, width plus gap, where
  // the second copy has reached the first one's place, so the wrap to 0 does not show.
  const double moved = std::max(0.0, t - kMarqueeRest) * kMarqueeSpeed;
  return static_cast<float>(std::min(moved, static_cast<double>(width) + kMarqueeGap));
}

std::string category_label(std::string_view preset_name) {
  while (!preset_name.empty() && preset_name.back() == '*') preset_name.remove_suffix(1);
  const presets::FactoryPreset* row = presets::find_factory_preset(preset_name);
  return upper(row != nullptr ? row->category : std::string_view("User"));
}

std::optional<std::size_t> undo_target(const std::optional<std::size_t>& cursor, std::size_t length) {
  if (cursor) {
    if (*cursor > 0) return *cursor - 1;
    return std::nullopt;
  }
  // No cursor with 3 snapshots steps back to the newest, index 2.
  if (length > 0) return length - 1;
  return std::nullopt;
}

std::optional<std::size_t> redo_target(const std::optional<std::size_t>& cursor) {
  // Not compared with the length: cursor 4 of 5 snapshots gives 5.
  if (cursor) return *cursor + 1;
  return std::nullopt;
}

}  // namespace kavo::editor
