/*
 * Checks the logic behind the editor page as plain function calls, without a window or a plug-in
 * instance. Search text is split into tokens, scored against the headphone table and returned as
 * row indices, which the text helpers turn into what the page shows. The graph tests follow a
 * model, amount and tilt through the cache key, the filter design and the mapping to pixels. Two
 * numberings meet here: table rows run from 0 to 644, while the headphones parameter is one higher
 * and keeps 0 for no model. Several expected counts and names come straight from the table, so
 * changing its rows or curves means updating them.
 */
#include "veld/editor/page_logic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using veld::headphone_table;

std::string row_name(int index) { return veld::headphone_row_text(index); }

std::vector<std::string> names(const std::vector<int>& rows) {
  std::vector<std::string> out;
  for (int i : rows) out.push_back(row_name(i));
  return out;
}

// ---------------------------------------------------------------- search

TEST(HeadphoneSearch, TokensAreLowerCaseLettersAndDigitsSplitAtUnicodeSpace) {
  struct Case {
    const char* text;
    std::vector<std::string> tokens;
  };
  // Only white space separates tokens; other characters that are not ASCII letters or digits
  // vanish and close the gap. So "ATH-M50X" stays one token, athm50x, while "HD 600" becomes two.
  const Case cases[] = {
      {"HD 600", {"hd", "600"}},
      {"  ATH-M50X  ", {"athm50x"}},
      {"DT\u3000770", {"dt", "770"}},              // ideographic space
      {"k\u00A0371\tpro\n", {"k", "371", "pro"}},  // no-break space, tab, newline
      {"R\u00D8DE (NTH-100)", {"rde", "nth100"}},  // Ø is no ASCII letter, even lower-cased
      {"\u0130stanbul", {"istanbul"}},             // dotted capital I lower-cases to i
      {"!!! ???", {}},
      {"", {}},
      {"a\xFF"
       "b",
       {"ab"}},  // a malformed byte is dropped, not fatal
  };
  for (const Case& c : cases) EXPECT_EQ(veld::search_tokens(c.text), c.tokens) << c.text;
  // Unlike search_tokens, this joins the whole text into one key, dropping the blanks as well.
  EXPECT_EQ(veld::normalize_search_text("Sound Blasterx H6 (analog input)"), "soundblasterxh6analoginput");
}

TEST(HeadphoneSearch, ScoresExactThenPrefixThenAnywhere) {
  // This row gives the model key hd600 and the row key sennheiserhd600.
  const veld::HeadphoneModel row{"Sennheiser", "HD 600", "x", {}};
  struct Case {
    std::vector<std::string> tokens;
    const char* query;
    // Lower is better: 0 for an exact key, 1 for a key that begins with the query, 2 for a match
    // elsewhere. No value means the row does not match.
    std::optional<int> score;
  };
  // Tokens decide whether a row matches, the joined query how well. "heiser600" is not a
  // contiguous part of sennheiserhd600, yet heiser and 600 both occur in it, so the row still
  // scores 2. For hd and 650 the second token is missing, and one missing token is enough to
  // reject the row.
  const Case cases[] = {
      {{"hd", "600"}, "hd600", 0},                  // the model itself
      {{"sennheiserhd600"}, "sennheiserhd600", 0},  // brand and model
      {{"senn"}, "senn", 1},                        // the row key begins with it
      {{"hd6"}, "hd6", 1},                          // the model key begins with it
      {{"600"}, "600", 2},
      {{"heiser", "600"}, "heiser600", 2},
      {{"hd", "650"}, "hd650", std::nullopt},  // one token missing
  };
  for (const Case& c : cases) { EXPECT_EQ(veld::match_headphone(c.tokens, c.query, row), c.score) << c.query; }
}

TEST(HeadphoneSearch, FindsTheTableRowsTheWayUsersType) {
  // One letter matches most of the table; the page shows the first 400, the brands that
  // begin with it first.
  EXPECT_EQ(veld::search_headphones("a", 10000).size(), 477u);
  // 10000 is more than the table holds, so the count above is uncut; the listing drops the last 77
  // of those 477 matches.
  const std::vector<int> a = veld::listed_headphones("a");
  ASSERT_EQ(a.size(), 400u);
  EXPECT_EQ(row_name(a.front()), "Abyss AB1-266 Phi TC");
  // Every row whose brand begins with a comes before any row that only contains one.
  bool seen_inner = false;
  // Once a row without a leading a has been seen, no row with one may follow. A model that begins
  // with a counts as much as a brand does, because both give score 1.
  for (int i : a) {
    const bool prefix =
        veld::normalize_search_text(headphone_table[static_cast<std::size_t>(i)].brand).starts_with('a') ||
        veld::normalize_search_text(headphone_table[static_cast<std::size_t>(i)].model).starts_with('a');
    if (!prefix) seen_inner = true;
    EXPECT_FALSE(prefix && seen_inner) << row_name(i);
  }

  const std::vector<int> sony = veld::listed_headphones("sony");
  ASSERT_EQ(sony.size(), 24u);
  // Rising indices show that ranking is stable: rows with the same score are not shuffled against
  // each other.
  for (std::size_t k = 0; k < sony.size(); ++k) {
    EXPECT_EQ(headphone_table[static_cast<std::size_t>(sony[k])].brand, "Sony");
    if (k > 0) { EXPECT_LT(sony[k - 1], sony[k]) << "equal scores keep table order"; }
  }

  const std::vector<int> m7506 = veld::listed_headphones("7506");
  ASSERT_FALSE(m7506.empty());
  EXPECT_EQ(row_name(m7506.front()), "Sony MDR-7506");

  // Case, blanks, hyphens and parentheses make no difference.
  const std::vector<int> hd600 = veld::listed_headphones("HD 600");
  ASSERT_FALSE(hd600.empty());
  EXPECT_EQ(row_name(hd600.front()), "Sennheiser HD600");
  // "HD 600" gives two tokens and "hd600" one, but both join to the same query, and the lists must
  // agree in content and order.
  EXPECT_EQ(veld::listed_headphones("hd600"), hd600);
  const std::vector<int> m50x = veld::listed_headphones("ath m50x");
  // The whole list is compared, so a further row that contains both ath and m50x would fail here.
  // The plain model comes first, ahead of its earpad variants.
  EXPECT_EQ(names(m50x),
            (std::vector<std::string>{"Audio-Technica ATH-M50x", "Audio-Technica ATH-M50x (Dekoni sheepskin earpads)",
                                      "Audio-Technica ATH-M50x (Massdrop velours earpads)"}));
  EXPECT_EQ(veld::listed_headphones("ATH-M50X"), m50x);
}

TEST(HeadphoneSearch, BlankListsEverythingPunctuationListsNothing) {
  // The blank cases include a tab and an em space, so blank means Unicode white space here too.
  for (const char* blank : {"", "   ", "\t\u2003 "}) {
    const std::vector<int> all = veld::listed_headphones(blank);
    // The cap of 400 applies to searches only; a blank query lists the full table in its own
    // order.
    ASSERT_EQ(all.size(), 645u) << "[" << blank << "]";
    for (int i = 0; i < 645; ++i) EXPECT_EQ(all[static_cast<std::size_t>(i)], i);
  }
  // Punctuation leaves no tokens either, but it is not blank, so it must not fall back to the full
  // list.
  EXPECT_TRUE(veld::listed_headphones("!!!").empty());
  EXPECT_TRUE(veld::listed_headphones("zzzzqqq").empty());
  // The limit is taken literally: 0 returns nothing, and 5 cuts the 24 Sony rows to five.
  EXPECT_TRUE(veld::search_headphones("sony", 0).empty());
  EXPECT_EQ(veld::search_headphones("sony", 5).size(), 5u);
}

TEST(HeadphoneSearch, RowTextsAndCurrentChoice) {
  EXPECT_EQ(veld::headphone_row_text(0),
            std::string(headphone_table[0].brand) + " " + std::string(headphone_table[0].model));
  // 645 is one past the last row; indices outside the table give an empty text instead of reading
  // beyond it.
  EXPECT_EQ(veld::headphone_row_text(645), "");
  EXPECT_EQ(veld::headphone_row_text(-1), "");
  struct Case {
    std::int32_t value;
    const char* text;
  };
  // These are parameter values, not rows: 1 names row 0 and 645 names row 644. Anything from 646
  // to the parameter's maximum of 4095, and anything below 1, reads as none picked.
  const Case cases[] = {
      {0, "\u25B6 none picked"},    {-3, "\u25B6 none picked"}, {646, "\u25B6 none picked"},
      {4095, "\u25B6 none picked"}, {645, "\u25B6 ZMF Verite"}, {1, "\u25B6 1MORE SonoFlow"},
  };
  for (const Case& c : cases) EXPECT_EQ(veld::current_choice_text(c.value), c.text) << c.value;
  EXPECT_EQ(veld::no_match_text(), "No match: try the model only (\"m50\", \"600\")");
  // The normalised value divides by the parameter's maximum, 4095, and not by the number of
  // models.
  EXPECT_DOUBLE_EQ(veld::headphones_normalized(300), 300.0 / 4095.0);
  EXPECT_DOUBLE_EQ(veld::headphones_normalized(4095), 1.0);
}

TEST(HeadphoneSearch, OnlyRowsWithACurveCountAsMeasured) {
  // The rows that carry a curve today; every other row is neutral and must say so.
  const std::vector<int> measured_values = {1, 10, 96, 506, 540};
  std::vector<int> found;
  for (int i = 0; i < veld::kHeadphoneCount; ++i) {
    // Rows are collected as parameter values, hence the + 1: row 505 is found as 506.
    if (!veld::headphone_row_dimmed(i)) found.push_back(i + 1);
  }
  EXPECT_EQ(found, measured_values);
  EXPECT_EQ(veld::measured_headphone_count(), 5);
  EXPECT_EQ(veld::headphone_heading(), "YOUR HEADPHONES (5 measured \u00B7 645 models)");

  struct Case {
    int index;
    bool dimmed;
    std::string help;
  };
  // A row outside the table is neither dimmed nor given a help text, so it cannot pass for a model
  // that lacks data.
  const Case cases[] = {
      {0, false, "1MORE SonoFlow: measured by " + std::string(headphone_table[0].source) + "."},
      {505, false, "Sennheiser HD600: measured by " + std::string(headphone_table[505].source) + "."},
      {1, true, "1MORE Triple Driver Over Ear: no data yet."},
      {644, true, "ZMF Verite: no data yet."},
      {-1, false, ""},
      {645, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(veld::headphone_row_dimmed(c.index), c.dimmed) << c.index;
    EXPECT_EQ(veld::headphone_row_help(c.index), c.help) << c.index;
  }

  // A row with a single non-zero entry has a curve; the padding entries never count.
  veld::HeadphoneModel row{"B", "M", veld::kSourceLab, {}};
  EXPECT_FALSE(veld::row_has_curve(row));
  // Entries 0 to 60 hold the curve and the rest of the array is padding, so a value at 63 changes
  // nothing while one at 60, the last real point, counts even when negative.
  row.curve[63] = 5;
  EXPECT_FALSE(veld::row_has_curve(row));
  row.curve[60] = -1;
  EXPECT_TRUE(veld::row_has_curve(row));
}

// ---------------------------------------------------------------- value boxes

TEST(ValueBox, DragCoversTheRangeIn300PointsOr1500WithShift) {
  struct Case {
    double n;
    float dx, dy;
    bool fine;
    double expected;
  };
  // The result is n + (dx - dy) / 300, or / 1500 with Shift, held between 0 and 1. For example 0
  // with dy = -150 gives 150 / 300 = 0.5, and 75 right with 75 down adds nothing. A start value
  // that is not a number counts as 0, so 30 points give 0.1; an infinite movement is ignored and
  // leaves 0.4 as it was.
  const Case cases[] = {
      {0.0, 300, 0, false, 1.0},  // one full sweep
      {0.0, 150, 0, false, 0.5},
      {0.0, 0, -150, false, 0.5},  // upward raises too
      {0.5, 75, 75, false, 0.5},   // right and down cancel
      {0.0, 150, 0, true, 0.1},    // Shift: a fifth as fast
      {0.0, 1500, 0, true, 1.0},
      {1.0, -1500, 0, true, 0.0},
      {0.9, 300, 0, false, 1.0},  // held at the ends
      {0.1, -300, 0, false, 0.0},
      {std::nan(""), 30, 0, false, 0.1},
      {0.4, std::numeric_limits<float>::infinity(), 0, false, 0.4},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(veld::drag_normalized(c.n, c.dx, c.dy, c.fine), c.expected, 1e-9)
        << c.n << " " << c.dx << " " << c.dy << " " << c.fine;
  }
}

// ---------------------------------------------------------------- response graph

TEST(ResponseGraph, KeyFollowsAmountInTenthsAndTiltInHundredths) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float amount, tilt;
    std::uint32_t key;
  };
  // Amount times 10 and tilt times 100 are cut to whole numbers, and the tilt is shifted up 16
  // bits and XORed in. 12.34 and 0.019 give 123 and 1. A negative tilt keeps its two's complement
  // bits, so -50 fills the upper half with 0xFFCE. In the last case the tilt saturates to the
  // smallest 32-bit integer, whose only set bit is shifted out, so that key is 0.
  const Case cases[] = {
      {100.0f, 0.0f, 1000u},
      {100.0f, 1.5f, 1000u ^ (150u << 16)},
      {50.0f, -0.5f, 500u ^ (static_cast<std::uint32_t>(-50) << 16)},
      {12.34f, 0.019f, 123u ^ (1u << 16)},  // fractions dropped
      {-5.0f, 0.0f, 0u},                    // a negative amount gives 0
      {nan, nan, 0u},
      {1e12f, 0.0f, 0xFFFFFFFFu},  // saturates
      {0.0f, -1e12f, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::min()) << 16},
  };
  for (const Case& c : cases) EXPECT_EQ(veld::graph_key(c.amount, c.tilt), c.key) << c.amount << " " << c.tilt;
}

TEST(ResponseGraph, CacheRecomputesOnlyWhenModelOrQuantisedValuesChange) {
  veld::GraphCache cache;
  // The index holds a parameter value, and -1 matches none of them, so a fresh cache cannot be
  // mistaken for a filled one.
  EXPECT_EQ(cache.index, -1);
  EXPECT_TRUE(veld::refresh_graph_cache(cache, 96, 100.0f, 0.0f)) << "the first frame always computes";
  ASSERT_EQ(cache.points.size(), 121u);
  // A copy is needed because the next recomputation overwrites the cached points.
  const std::vector<float> full = cache.points;
  EXPECT_FALSE(veld::refresh_graph_cache(cache, 96, 100.0f, 0.0f));
  // 100.04 becomes 1000 and 0.004 becomes 0, the same key as before, so the old points stay.
  EXPECT_FALSE(veld::refresh_graph_cache(cache, 96, 100.04f, 0.004f)) << "below the key's resolution";
  EXPECT_TRUE(veld::refresh_graph_cache(cache, 96, 50.0f, 0.0f));
  // Half the amount halves every band's gain, so the curve shrinks toward 0 dB.
  float full_peak = 0.0f, half_peak = 0.0f;
  // Peaks are compared by magnitude because a correction can cut as well as boost.
  for (std::size_t j = 0; j < 121; ++j) {
    full_peak = std::max(full_peak, std::fabs(full[j]));
    half_peak = std::max(half_peak, std::fabs(cache.points[j]));
  }
  EXPECT_LT(half_peak, full_peak);
  EXPECT_TRUE(veld::refresh_graph_cache(cache, 540, 50.0f, 0.0f));
  EXPECT_EQ(cache.index, 540);

  // The graph runs its own design at 48 kHz whatever the host's rate.
  veld::CorrectionDesign at48;
  // The design takes the amount as a fraction, so the cache's 50 percent is 0.5 here. Points 0 to
  // 120 are both included, which makes 121, and exact equality holds because both sides run the
  // same calculation.
  veld::reset_correction_design(at48, 48000.0f);
  veld::design_correction(at48, 540, 0.5f, 0.0f);
  EXPECT_EQ(cache.points, veld::response_points(at48, 0, 120));

  // Amount 0 is flat; no model is flat too.
  EXPECT_TRUE(veld::refresh_graph_cache(cache, 540, 0.0f, 0.0f));
  // With a model the filters are still evaluated at amount 0, so rounding is tolerated. Without
  // one the points must be exactly 0, even with a tilt of 1.5.
  for (float v : cache.points) EXPECT_NEAR(v, 0.0f, 1e-4f);
  EXPECT_TRUE(veld::refresh_graph_cache(cache, 0, 100.0f, 1.5f));
  for (float v : cache.points) EXPECT_EQ(v, 0.0f);
  // 4095 is no model either, but the index differs from the 0 cached before, so this still counts
  // as a recomputation.
  EXPECT_TRUE(veld::refresh_graph_cache(cache, 4095, 100.0f, 1.5f));
  for (float v : cache.points) EXPECT_EQ(v, 0.0f);
  // A last point before the first gives an empty result.
  EXPECT_TRUE(veld::response_points(at48, 5, 4).empty());
}

TEST(ResponseGraph, PlotMappingAndCurvePoints) {
  const veld::Rect g = veld::graph_rect(760.0f);
  EXPECT_FLOAT_EQ(g.left, 316.0f);
  EXPECT_FLOAT_EQ(g.right, 744.0f);
  EXPECT_FLOAT_EQ(g.top, 88.0f);
  EXPECT_FLOAT_EQ(g.bottom, 338.0f);
  // The curve area is inset by 8 px at each side, so 20 Hz lies at x = 324 and 20 kHz at x = 736.
  EXPECT_NEAR(veld::graph_x(20.0f, g), g.left + 8.0f, 1e-3f);
  EXPECT_NEAR(veld::graph_x(20000.0f, g), g.right - 8.0f, 1e-3f);
  EXPECT_NEAR(veld::graph_x(1000.0f, g), g.left + 8.0f + veld::kFrequencyLines[1].db_or_fraction * (g.width() - 16.0f),
              1e-3f);
  struct Case {
    float db, y;
  };
  // 30 dB span the 230 px from y = 98 to 328, with 0 dB in the middle at 213. Values beyond 15 dB
  // either way are held at the edge, and one that is not a number is drawn on the 0 dB line.
  const Case cases[] = {
      {15.0f, 98.0f}, {-15.0f, 328.0f}, {0.0f, 213.0f}, {40.0f, 98.0f}, {-40.0f, 328.0f}, {std::nanf(""), 213.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(veld::graph_y(c.db, g), c.y, 1e-3f) << c.db;

  const std::vector<float> flat(121, 0.0f);
  const auto corr = veld::correction_curve_points(flat, g);
  // 121 points cover ten octaves from 20 Hz in twelfths of an octave, which ends at 20 * 1024 =
  // 20480 Hz.
  ASSERT_EQ(corr.size(), 121u);
  EXPECT_NEAR(corr.front().x, g.left + 8.0f, 1e-3f);
  EXPECT_GT(corr.back().x, g.right - 8.0f) << "20480 Hz lies just beyond the right inset";
  EXPECT_LT(corr.back().x, g.right);

  // The headphone is drawn as it sounds: the negated correction.
  const auto row = veld::row_curve_db(headphone_table[0]);
  const auto hp = veld::headphone_curve_points(row, g);
  ASSERT_EQ(hp.size(), 61u);
  for (std::size_t k = 0; k < 61; ++k) {
    // The table stores tenths of a dB, hence the division by 10.
    EXPECT_NEAR(hp[k].y, veld::graph_y(-headphone_table[0].curve[k] / 10.0f, g), 1e-4f);
  }
  // The headphone grid has 6 steps an octave and the correction grid 12, so points 6 and 12 are
  // both 40 Hz.
  EXPECT_NEAR(hp[6].x, corr[12].x, 1e-3f) << "both grids meet every octave";
}

// ---------------------------------------------------------------- page bits

TEST(PageTexts, LogoToggleReminderHelpAndFooter) {
  const auto logo = veld::logo_points();
  EXPECT_NEAR(logo.front().x, 62.0f, 1e-4f);
  EXPECT_NEAR(logo.front().y, 34.0f, 1e-4f);
  EXPECT_NEAR(logo.back().x, logo.front().x, 1e-3f) << "closed";
  float lo = 1e9f, hi = -1e9f;
  for (const auto& p : logo) {
    lo = std::min(lo, p.x);
    hi = std::max(hi, p.x);
  }
  EXPECT_NEAR(hi - lo, 44.0f, 4.0f) << "about 44 px wide";

  EXPECT_EQ(veld::toggle_label(true), "CORRECTION ON");
  EXPECT_EQ(veld::toggle_label(false), "OFF (as is)");
  // The reminder needs all three conditions; each case below takes away exactly one of them.
  EXPECT_TRUE(veld::export_reminder_lit(true, 1, true));
  EXPECT_FALSE(veld::export_reminder_lit(true, 0, true));
  EXPECT_FALSE(veld::export_reminder_lit(false, 5, true));
  EXPECT_FALSE(veld::export_reminder_lit(true, 5, false));

  EXPECT_EQ(veld::help_text(std::string("hover"), 0, 0.0f), "hover");
  // With no model picked the search hint is shown whatever the preamp is.
  EXPECT_TRUE(veld::help_text(std::nullopt, 0, -3.0f).starts_with("Search your headphones, click them"));
  struct Case {
    float preamp;
    const char* shown;
  };
  // The sign is dropped, so -0.0 must not print as "-0.0", and a value that is not a number shows
  // as 0.0. 12.25 is exact in binary, a true tie, and fmt rounds it to the even digit: 12.2.
  const Case cases[] = {{-3.4f, "Turned down 3.4 dB inside"},
                        {0.0f, "Turned down 0.0 dB inside"},
                        {-0.0f, "Turned down 0.0 dB inside"},
                        {std::nanf(""), "Turned down 0.0 dB inside"},
                        {-12.25f, "Turned down 12.2 dB inside"}};
  for (const Case& c : cases) {
    const std::string t = veld::help_text(std::nullopt, 506, c.preamp);
    EXPECT_TRUE(t.starts_with(c.shown)) << t;
    EXPECT_TRUE(t.ends_with("Double-click a box to reset it.")) << t;
  }

  // A chosen row without a curve says it corrects nothing, as long as nothing else (a tilt)
  // shapes the sound.
  const std::string none = "No measurement for this model yet: CT VELD passes the sound unchanged.";
  struct Chosen {
    std::int32_t hp;
    float amount, tilt;
    bool no_measurement;
  };
  // Value 2 is a model without a curve. At amount 0 its tilt of 1.2 has no effect, so the notice
  // stays; at 100 a tilt of 0.3 shapes the sound and the notice gives way. A tilt of -0.0 or one
  // that is not a number counts as none. 540 has a curve, so even amount 0 does not bring the
  // notice up, and 646 is no model at all.
  const Chosen chosen[] = {
      {2, 100.0f, 0.0f, true},  {645, 50.0f, -0.0f, true},        {2, 0.0f, 1.2f, true},
      {2, 100.0f, 0.3f, false}, {2, 100.0f, std::nanf(""), true}, {506, 100.0f, 0.0f, false},
      {540, 0.0f, 0.0f, false}, {646, 100.0f, 0.0f, false},
  };
  for (const Chosen& c : chosen) {
    const std::string t = veld::help_text(std::nullopt, c.hp, -1.0f, c.amount, c.tilt);
    EXPECT_EQ(t == none, c.no_measurement) << c.hp << " " << c.amount << " " << c.tilt << ": " << t;
    if (!c.no_measurement) { EXPECT_TRUE(t.starts_with("Turned down 1.0 dB inside")) << t; }
  }
  EXPECT_EQ(veld::no_measurement_text(), none);
  EXPECT_EQ(veld::help_text(std::string("hover"), 2, 0.0f), "hover") << "a hovered row still wins";

  const std::string footer = veld::footer_text();
  EXPECT_TRUE(
      footer.starts_with("Put CT VELD LAST on your master, after everything else, and TURN IT OFF BEFORE "
                         "YOU EXPORT: it is for your ears only. It corrects your headphone MODEL from real "
                         "measurements ("));
  EXPECT_TRUE(
      footer.ends_with("). Pads, fit and seal still change things a little, mostly the deep bass and the very top."));
  // The source names come from the same list the table uses, so one added there has to appear in
  // the footer.
  for (auto source : veld::kHeadphoneSources) EXPECT_NE(footer.find(source), std::string::npos) << source;
}

}  // namespace
