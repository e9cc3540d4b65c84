/*
 * Turns the microphone catalogue's own types into the plain structs that the parameter set works
 * with, and holds no state of its own. Row data, variants, names and searches come from mic_data,
 * while this layer narrows the integer types, maps a missing row to an empty optional and counts
 * switch settings. Numbers passed to mic_list_entry and mic_name count from 1, but the position
 * find_mic returns counts from 0, so a caller has to add 1 before using a search result as a list
 * number.
 */
#include "kavo/params/mic.h"

namespace kavo::params {

namespace km = mic_data;

// Splits one optional choice into the two kinds of SavedMic, with db acting as the selector: 0
// means a generic class, and another value is taken as a row number. For example, db = 814 with sw
// = 0 gives Kind::Listed, list_index 814 and setting 0.
std::optional<SavedMic> saved_mic(const std::optional<km::MicChoice>& c) {
  // No saved choice stays an empty optional, so a caller can tell it apart from a saved generic
  // pick, which comes back as a filled SavedMic.
  if (!c) return std::nullopt;
  // The member defaults matter here, because each branch below fills in just the fields of its own
  // kind. A generic pick therefore keeps list_index 0, which is not a valid list number, and a
  // listed one keeps generic_class 0.
  SavedMic m;
  // Row numbers start at 1, which leaves 0 free to mean that no catalogue row was picked.
  if (c->db == 0) {
    m.kind = SavedMic::Kind::Generic;
    m.generic_class = static_cast<std::int32_t>(c->generic);
  } else {
    m.kind = SavedMic::Kind::Listed;
    // The row number keeps its count from 1, so it can go straight to mic_list_entry or mic_name
    // without an adjustment. It is copied without a lookup; a number that has no row shows up
    // later as an empty result there.
    m.list_index = static_cast<std::int32_t>(c->db);
    m.setting = static_cast<std::int32_t>(c->sw);
  }
  return m;
}

// Joins two catalogue lookups made with the same number: the row supplies the texts, the variant
// list supplies the setting count. The returned maker and model refer to the static table, so they
// stay valid for the whole run.
std::optional<MicEntry> mic_list_entry(std::int32_t number) {
  // Zero and negative numbers stop here, before the casts to an unsigned type below would turn -1
  // into a huge row number.
  if (number < 1) return std::nullopt;
  const km::MicEntry* row = km::catalogue_row(static_cast<std::uint64_t>(number));
  // Covers numbers past the end of the table, such as 940 when the last row is 939.
  if (!row) return std::nullopt;
  const auto variants = km::mic_variants(static_cast<std::uint64_t>(number)).size();
  // An empty variant list still counts as one setting, because a microphone without a switch has
  // its single fixed state. Row 2 has three variants and gives 3, row 8 gives 2, and row 814 has
  // none and gives 1. The cast is needed too: without it the conditional would have an unsigned
  // 64-bit type, and brace initialisation refuses to narrow that to the 32-bit field.
  return MicEntry{row->maker, row->model, variants == 0 ? 1 : static_cast<std::int32_t>(variants)};
}

// The km:: prefix selects the catalogue's function of the same name; without it this function
// would call itself.
std::string mic_name(std::int32_t v) { return km::mic_name(v); }

// Narrows the catalogue's position to the 32-bit type of the parameters and keeps the count from
// 0. Searching for "Shure" and "SM58" gives 813, while the list number of that entry is 814.
std::optional<std::int32_t> find_mic(std::string_view maker, std::string_view model) {
  // The test is on whether the optional holds a value, not on the value itself, so a match at
  // position 0 still counts as found.
  if (const auto p = km::find_mic(maker, model)) return static_cast<std::int32_t>(*p);
  return std::nullopt;
}

}  // namespace kavo::params
