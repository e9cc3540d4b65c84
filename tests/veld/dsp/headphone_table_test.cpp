/*
 * Checks the built-in headphone table and the functions that look rows up by value and turn them
 * into labels and back. A value is one-based, so value v is the table entry at index v - 1, and
 * values outside 1 to 645 name no row. Saved projects hold these values, so the tests pin order,
 * count and chosen rows as well as the curve data. Inserting or moving a row would make old values
 * point at other headphones.
 */
#include "veld/dsp/headphone_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace veld {
namespace {

// Changes only A to Z, independent of the locale; the bytes of multi-byte UTF-8 letters pass
// through unchanged.
std::string lower_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

TEST(HeadphoneTable, RowsAreSortedByBrandThenModelIgnoringCase) {
  for (std::size_t i = 1; i < headphone_table.size(); ++i) {
    const auto& a = headphone_table[i - 1];
    const auto& b = headphone_table[i];
    const auto ka = std::pair{lower_ascii(a.brand), lower_ascii(a.model)};
    const auto kb = std::pair{lower_ascii(b.brand), lower_ascii(b.model)};
    // The strict comparison also rejects two rows that differ only in letter case. The message
    // gives values rather than indices: a sits at index i - 1, which is value i.
    EXPECT_LT(ka, kb) << "row " << i << " " << a.brand << " " << a.model << " / row " << i + 1 << " " << b.brand << " "
                      << b.model;
  }
}

TEST(HeadphoneTable, BrandsAreContiguous) {
  // Holds the brands whose run of rows has ended. A brand enters it when a different one follows,
  // so meeting it again means that its rows are split.
  std::set<std::string_view> finished;
  std::string_view current;
  for (const auto& row : headphone_table) {
    if (row.brand == current) continue;
    EXPECT_FALSE(finished.contains(row.brand)) << row.brand << " appears in two runs";
    if (!current.empty()) finished.insert(current);
    current = row.brand;
  }
  // No other brand follows the last one, so the loop never adds it; without this line the count
  // would be 136.
  finished.insert(current);
  EXPECT_EQ(finished.size(), 137u);
}

struct NamedRow {
  int value;
  std::string_view brand;
  std::string_view model;
};

// Spot checks across the table, including the splits that look odd but are
// what saved projects were made with.
TEST(HeadphoneTable, RowsSitAtTheirFixedIndex) {
  // The brand of row 451 is written as two literals because a hex escape takes in every hex digit
  // after it: the D and E would otherwise become part of \x98.
  const NamedRow rows[] = {
      {1, "1MORE", "SonoFlow"},
      {2, "1MORE", "Triple Driver Over Ear"},
      {10, "AKG", "K240 Sextett (Dekoni Choice Leather DT earpads)"},
      {41, "Allen", "& Heath XD-53"},
      {96, "Audio-Technica", "ATH-M50x"},
      {119, "Bang", "& Olufsen Beoplay H9"},
      {451,
       "R\xC3\x98"
       "DE",
       "NTH-100"},
      {506, "Sennheiser", "HD600"},
      {540, "Sony", "MDR-7506"},
      {598, "Steven", "Slate Audio VSX (passive plugin inactive))"},
      {611, "T+A", "Solitaire P"},
      {645, "ZMF", "Verite"},
  };
  for (const auto& r : rows) {
    const HeadphoneModel* row = headphone_row(r.value);
    ASSERT_NE(row, nullptr) << r.value;
    EXPECT_EQ(row->brand, r.brand) << r.value;
    EXPECT_EQ(row->model, r.model) << r.value;
  }
}

TEST(HeadphoneTable, OnlyValuesOneTo645NameARow) {
  EXPECT_EQ(headphone_table.size(), 645u);
  for (std::int64_t v : {-1LL, 0LL, 646LL, 4095LL}) EXPECT_EQ(headphone_row(v), nullptr) << v;
  // Comparing addresses shows that the lookup returns the table's own entry, not a copy, and that
  // value 1 is the first entry.
  EXPECT_EQ(headphone_row(1), &headphone_table.front());
  EXPECT_EQ(headphone_row(645), &headphone_table.back());
}

TEST(HeadphoneTable, TellingRowsCarryTheirCurves) {
  // Each curve lists 61 points, while a row stores 64 entries; the loop below expects zeros in
  // entries 61 to 63.
  const std::map<int, std::vector<int>> curves = {
      {1, {-28, -30, -31, -32, -34, -39, -46, -50, -50, -50, -50, -50, -47, -41, -38, -35, -32, -30, -28, -26, -23,
           -20, -19, -15, -10, -5,  1,   10,  20,  24,  23,  19,  9,   -5,  -18, -24, -20, -15, -9,  -1,  17,  37,
           47,  49,  45,  36,  22,  11,  13,  26,  24,  22,  50,  52,  56,  60,  30,  30,  30,  30,  30}},
      {10, {-34,  -38,  -46,  -55,  -63,  -70,  -77, -83, -88, -92, -95, -98, -104, -112, -120, -120,
            -120, -117, -112, -110, -107, -102, -94, -84, -74, -63, -51, -40, -29,  -24,  -23,  -21,
            -17,  -10,  -2,   10,   20,   28,   31,  29,  23,  15,  10,  17,  30,   37,   13,   -27,
            -66,  -70,  -58,  -32,  -28,  -15,  -8,  0,   15,  30,  30,  30,  30}},
      {96, {-11, -15, -22, -29, -34, -38, -41, -43, -41, -37, -33, -34, -39, -45, -51, -54, -53, -50, -46, -40, -29,
            -16, -1,  13,  21,  22,  18,  11,  5,   0,   -3,  -5,  -6,  -6,  -5,  -3,  -1,  3,   10,  15,  18,  17,
            16,  16,  16,  7,   -6,  -14, -14, -7,  -7,  -4,  4,   6,   -1,  -1,  -1,  -9,  -13, -18, -21}},
      {506, {30, 30, 30, 30, 60, 57, 47, 32,  25,  18,  18, 15, 11, 7,  2,  -2,  -4, -5, -5, -4, -4,
             -2, -2, 0,  2,  3,  6,  8,  9,   9,   7,   5,  2,  -2, -6, -9, -10, -8, -2, 5,  11, 14,
             16, 17, 18, 25, 25, 13, -6, -17, -17, -11, -4, -5, 6,  8,  18, 30,  30, 30, 30}},
      {540, {18, 13,  2,   -9,  -19, -26, -32, -37, -40, -40, -37, -34, -30, -28, -27, -26, -23, -18, -11, -3, 5,
             11, 9,   3,   -3,  -6,  -6,  -5,  -3,  -1,  0,   1,   2,   2,   2,   0,   -2,  -3,  -1,  2,   4,  1,
             -8, -18, -23, -29, -45, -61, -69, -70, -72, -59, -40, -22, 3,   24,  30,  30,  30,  30,  30}},
  };
  for (const auto& [value, curve] : curves) {
    ASSERT_EQ(curve.size(), 61u);
    const HeadphoneModel& row = *headphone_row(value);
    for (std::size_t k = 0; k < 64; ++k)
      EXPECT_EQ(row.curve[k], k < curve.size() ? curve[k] : 0) << "row " << value << " entry " << k;
  }
}

TEST(HeadphoneTable, EveryCurveStaysInRangeAndPaddingIsZero) {
  for (const auto& row : headphone_table) {
    for (std::size_t k = 0; k < 64; ++k) {
      // Both limits are reached: row 10 goes down to -120, and rows 1 and 506 go up to 60.
      EXPECT_GE(row.curve[k], -120) << row.brand << " " << row.model;
      EXPECT_LE(row.curve[k], 60) << row.brand << " " << row.model;
      if (k >= static_cast<std::size_t>(kCurvePoints)) { EXPECT_EQ(row.curve[k], 0); }
    }
  }
}

TEST(HeadphoneTable, SourcesSplitIntoTheThreeCollections) {
  std::map<std::string_view, int> counts;
  for (const auto& row : headphone_table) ++counts[row.source];
  // Must come before the lookups below, since operator[] would add an entry for a name that is not
  // there. As 500 + 112 + 33 = 645, every row belongs to one of the three.
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_EQ(counts[kSourceCommunity], 500);
  EXPECT_EQ(counts[kSourceStudio], 112);
  EXPECT_EQ(counts[kSourceLab], 33);
}

TEST(HeadphoneLabel, NamesRowsAndEmptySlots) {
  // Values below 1 read as none, and values past 645 as numbered empty slots. Brand and model are
  // joined by one space, so the oddly split row 41 reads naturally again.
  const std::pair<std::int32_t, std::string_view> cases[] = {
      {-5, "none"},
      {0, "none"},
      {1, "1MORE SonoFlow"},
      {41, "Allen & Heath XD-53"},
      {300, "Hifiman Arya Stealth Magnet Version"},
      {506, "Sennheiser HD600"},
      {645, "ZMF Verite"},
      {646, "slot 646 (empty)"},
      {4095, "slot 4095 (empty)"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(headphone_label(value), text) << value;
}

TEST(HeadphoneLabel, EveryRowLabelReadsBackAsItsValue) {
  // This also proves the labels unique: if two rows shared one, at least one of them would read
  // back as the other's value.
  for (std::int32_t v = 1; v <= kHeadphoneCount; ++v) ASSERT_EQ(headphone_value_of_label(headphone_label(v)), v);
  // Reading back takes exact labels only. A brand or model alone, a missing, doubled or trailing
  // space, other letter case and the texts for non-rows all give no value.
  for (std::string_view text : {"", "AKG", "Sennheiser", "SennheiserHD600", "Sennheiser  HD600", "sennheiser hd600",
                                "HD600", "Sennheiser HD600 ", "none", "slot 646 (empty)"})
    EXPECT_EQ(headphone_value_of_label(text), std::nullopt) << text;
}

}  // namespace
}  // namespace veld
