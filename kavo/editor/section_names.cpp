/*
 * Turns section numbers, copy records and the chain order into the words the editor shows, and
 * carries out two edits that rely on the same names. Numbers outside a table give an empty,
 * default or clamped answer instead of a read past its end. Resetting a copy finds its parameters
 * by prefix and owning section. Moving a section rebuilds the whole order, stores it only if it
 * differs, and then settles which section the harmony voices follow.
 */
#include "kavo/editor/section_names.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/undo_history.h"
#include "kavo/params/sections.h"
#include "kavo/params/vocal_params.h"

namespace kavo::editor {

namespace {

constexpr std::string_view kOther = "OTHER";

// Steps through the text as UTF-8, so wide and no-break spaces count as blank too. An empty text
// is blank; a malformed byte is not, so a name containing one is kept.
bool is_blank(std::string_view s) {
  std::int32_t i = 0;
  const auto n = static_cast<std::int32_t>(s.size());
  while (i < n) {
    UChar32 c = 0;
    U8_NEXT(s.data(), i, n, c);
    if (c < 0 || !u_isUWhiteSpace(c)) return false;
  }
  return true;
}

// Indexed by the chan value of the copy options; anything above 4 is read as 4.
constexpr std::array<std::string_view, 5> kChannelNames = {"both sides", "mid only", "sides only", "left only",
                                                           "right only"};

}  // namespace

std::string_view chain_code_name(std::uint8_t code) {
  return code < kChainCodeNames.size() ? kChainCodeNames[code].name : std::string_view{};
}
std::string_view chain_code_status_name(std::uint8_t code) {
  return code < kChainCodeNames.size() ? kChainCodeNames[code].status : std::string_view{};
}

std::optional<Rgb> copy_colour(std::uint8_t index) {
  if (index < 1 || index > kCopyColours.size()) return std::nullopt;
  // Colour indexes start at 1, as 0 means that no colour was chosen.
  return kCopyColours[index - 1];
}

std::string_view section_of_param(std::string_view id) { return params::section_of(id).value_or(kOther); }

std::string joined_section_names(std::uint64_t mask) {
  std::string out;
  for (const SectionKindRow& row : kSectionKinds) {
    // The shift binds tighter than the and, so this tests the single bit that belongs to the row.
    if ((mask >> row.solo_bit & 1u) == 0) continue;
    if (!out.empty()) out += " + ";
    out += row.name;
  }
  return out;
}

std::string chain_order_text(const EditorState& st) {
  std::string out;
  for (const std::uint8_t code : chain_order(st)) {
    // The arrow follows the last name too, because the limiter is added after the loop and has no
    // chain code of its own.
    out += chain_code_status_name(code);
    out += " > ";
  }
  out += "limiter";
  return out;
}

CopyDisplayName copy_display_name(const EditorState& st, std::uint8_t copy_kind, std::uint8_t copy_number) {
  using Names = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>>;
  // Only the name is clamped. The search below uses the kind as given, so an unknown kind reads as
  // REVERB unless a stored entry carries that same number.
  const std::string_view kind_name = kCopyableNames[std::min<std::size_t>(copy_kind, kCopyableKinds - 1)];
  CopyDisplayName out{fmt::format("{} {}", kind_name, static_cast<unsigned>(copy_number) + 2), std::nullopt};
  const auto names = st.read_field<Names>("section-copies-names");
  if (!names) return out;
  const auto it = std::find_if(names->begin(), names->end(), [&](const auto& e) {
    return std::get<0>(e) == copy_kind && std::get<1>(e) == copy_number;
  });
  if (it == names->end()) return out;
  // A blank stored name leaves the default in place, but the entry's colour still counts.
  if (!is_blank(std::get<2>(*it))) out.name = std::get<2>(*it);
  out.colour = copy_colour(std::get<3>(*it));
  return out;
}

// Names the new values, not the differences, in a fixed order. Going from level 1 to 2 reads
// "level +6.0 dB"; a level of 0 is floored at 0.0001 and reads -80.0 dB. Number changes of 0.01 or
// less are left out, so a record with nothing else reads "changed".
std::string copy_options_change_text(const model::CopyOpt& before, const model::CopyOpt& after) {
  std::vector<std::string> parts;
  if (after.parallel != before.parallel) parts.emplace_back(after.parallel ? "parallel" : "in series");
  if (after.chan != before.chan) parts.emplace_back(kChannelNames[std::min<std::size_t>(after.chan, 4)]);
  if (after.follow != before.follow) parts.emplace_back(after.follow != 0 ? "follows the voice" : "follow off");
  if (after.auto_match != before.auto_match)
    parts.emplace_back(after.auto_match ? "level match on" : "level match off");
  if (after.invert != before.invert) parts.emplace_back(after.invert ? "phase flipped" : "phase normal");
  if (std::fabs(after.trim_db - before.trim_db) > 0.01f) parts.push_back(fmt::format("trim {:+.1f} dB", after.trim_db));
  // The level is a linear gain: it reads in dB, as everywhere else it is shown.
  if (std::fabs(after.level - before.level) > 0.01f)
    parts.push_back(fmt::format("level {:+.1f} dB", 20.0f * std::log10(std::max(after.level, 0.0001f))));
  // The threshold is named only when there is nothing else to name.
  if (parts.empty() && std::fabs(after.thresh - before.thresh) > 0.01f) parts.emplace_back("threshold");
  if (parts.empty()) return "changed";
  std::string out = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    out += ", ";
    out += parts[i];
  }
  return out;
}

void reset_section_copy(ctclap::ParamSetter& setter, EditorState& st, std::uint8_t copy_kind,
                        std::uint8_t copy_number) {
  if (copy_kind >= kCopyableKinds || copy_number >= kCopyNumbers) return;
  // Copy numbers count from 0 but prefixes from 2, so copy 0 of EQ uses the prefix number shown in
  // "EQ 2".
  const std::string prefix = params::copy_prefix(copy_number + 2);
  const std::string_view section = kCopyableNames[copy_kind];
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || !id.starts_with(prefix)) continue;
    // The prefix holds the copy number but not the kind, so it alone would also match other
    // sections' copies. It is cut off first because the section lookup expects the bare
    // identifier.
    if (section_of_param(std::string_view(id).substr(prefix.size())) != section) continue;
    restore_plain(st, setter, *p, p->default_plain());
  }
}

void move_section_in_chain(EditorState& st, std::span<const SectionKind> strip, float x0, std::uint8_t code,
                           float width, float gap, float drop_x) {
  // Cleared before the early return, so the drag ends even when the code is not in the order.
  st.section_drag = false;
  const dsp::ChainOrder now = chain_order(st);
  const auto from_it = std::find(now.begin(), now.end(), code);
  if (from_it == now.end()) return;
  const auto from = static_cast<std::size_t>(from_it - now.begin());

  const DropTarget drop = chain_drop_target(st, strip, x0, code, width, gap, drop_x);
  const std::optional<std::uint8_t> anchor = st.read_field<std::uint8_t>("harm-anchor");

  std::vector<std::uint8_t> moved(now.begin(), now.end());
  moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(from));
  const std::size_t last = dsp::kChainLength - 1;
  // The drop index counts slots with the section still in place, and taking it out moves the later
  // ones down by one. From 2 to index 5 it goes in at 4; from 5 to index 2 it goes in at 2; from
  // 2, index 2 or 3 puts it back where it was.
  const std::size_t to = from < drop.index ? std::min(drop.index - 1, last) : std::min(drop.index, last);
  moved.insert(moved.begin() + static_cast<std::ptrdiff_t>(std::min(to, moved.size())), code);
  const dsp::ChainOrder next = dsp::normalize_chain_order(moved.data(), moved.size());

  // A drop on its own place is no edit: no step, no label, no notice.
  if (next != now) {
    // The step comes before the write so that it holds the old order. The notice comes after the
    // write because its chain text reads the order back from the state.
    record_history_step(st);
    set_chain_order(st, next);
    const std::string_view name = chain_code_name(code);
    name_history_step(st, fmt::format("Moved {} in the chain", name));
    st.notices.push_back(fmt::format("Moved {} \u00b7 chain: {}", name, chain_order_text(st)));
  }

  // The harmony voices join after a section dropped on the first half of their slot; the
  // anchor moved away by a plain drop hands them back to TUNE.
  if (drop.side == DropTarget::Side::left) {
    st.edit_field<std::uint8_t>("harm-anchor", [&](std::uint8_t& a) { a = code; });
  } else if (anchor && *anchor == code) {
    // 3 is the chain code of TUNE + HARMONY.
    st.edit_field<std::uint8_t>("harm-anchor", [](std::uint8_t& a) { a = 3; });
  }
}

}  // namespace kavo::editor
