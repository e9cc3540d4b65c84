#pragma once
// The headphone models CT VELD can correct. The "Headphones" parameter is a
// 1-based index into this table and saved projects store that index, so the
// order and the count never change.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veld {

inline constexpr int kHeadphoneCount = 645;
// Curve entries 0..60 belong to 20 * 2^(k/6) Hz; 61..63 are padding.
inline constexpr int kCurvePoints = 61;

struct HeadphoneModel {
  std::string_view brand;
  std::string_view model;
  std::string_view source;             // names the measurement collection
  std::array<std::int16_t, 64> curve;  // correction to apply, tenths of a dB
};

// The three measurement collections (500, 112 and 33 rows).
inline constexpr std::string_view kSourceCommunity = "the open listener archive";
inline constexpr std::string_view kSourceStudio = "the studio reference rig";
inline constexpr std::string_view kSourceLab = "the acoustics lab bench";
inline constexpr std::array<std::string_view, 3> kHeadphoneSources{kSourceCommunity, kSourceStudio, kSourceLab};

// Row i - 1 is Headphones value i.
extern const std::array<HeadphoneModel, kHeadphoneCount> headphone_table;

// The row for a Headphones value, or nullptr when the value names no row
// (0 means "none"; 646 and above are empty slots).
const HeadphoneModel* headphone_row(std::int64_t value);

// Value-to-text of the "Headphones" parameter.
std::string headphone_label(std::int32_t value);

// The Headphones value of the row whose label (brand, one blank, model) is
// exactly the text, so that a label typed or pasted back reads as its value.
std::optional<std::int32_t> headphone_value_of_label(std::string_view text);

}  // namespace veld
