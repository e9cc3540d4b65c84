/*
 * Checks the full table of parameters, the rows that define them and the descriptions built from
 * both. The first tests fix the order, identifiers and group names, since positions serve as
 * indexes elsewhere. The next ones place each row, expanded per element, into that table and
 * require that nothing is doubled or left out. The fixture then builds the descriptions without a
 * saved microphone and compares defaults, names, limits and flags by identifier. The last test
 * shows how a saved microphone changes three of the defaults.
 */
#include "kavo/params/param_set.h"
#include "kavo/params/value_text.h"

#include <cstdint>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace kp = kavo::params;

namespace {

// Takes a position counted from 1, so it must be at least 1: zero would wrap round in the unsigned
// subtraction.
const kp::OwnRow& row_at(std::size_t one_based) { return kp::own_rows()[one_based - 1]; }

// Inserting or moving a parameter shifts those behind it, which shows up here. The positions also
// fix the layout of the groups: EQ bands run from 561 to 656, which is 96 rows or 12 bands of 8,
// all of one band before the next.
TEST(OwnTable, HostOrderAndGroups) {
  const auto rows = kp::own_rows();
  ASSERT_EQ(rows.size(), kp::own_count);
  EXPECT_EQ(rows.front().id, "in");
  EXPECT_EQ(rows.back().id, "xhigh");
  const struct {
    std::size_t pos;
    const char* id;
    const char* group;
  } cases[] = {{159, "rkmix", ""},
               {160, "rkk_1", "Rack Slot 1"},
               {219, "rkg_6", "Rack Slot 6"},
               {220, "pncl", ""},
               {448, "mtg_1", "Match EQ 1"},
               {459, "mtg_12", "Match EQ 12"},
               {460, "pk_on", ""},
               {561, "on_1", "EQ Band 1"},
               {568, "drng_1", "EQ Band 1"},
               {656, "drng_12", "EQ Band 12"},
               {675, "n_1", "Note 1"},
               {686, "n_12", "Note 12"},
               {687, "e_on", ""},
               {55, "aut_tgt", ""},
               {555, "hpf", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(row_at(c.pos).id, c.id) << c.pos;
    EXPECT_EQ(row_at(c.pos).group, c.group) << c.pos;
  }
}

// Besides the names, their 32-bit FNV-1a hashes must differ, because two distinct identifiers can
// still share a hash. A new parameter that collides needs another identifier.
TEST(OwnTable, IdentifiersUniqueAndHashesDistinct) {
  std::set<std::string> ids;
  std::set<std::uint32_t> hashes;
  std::size_t top = 0, nested = 0;
  for (const auto& r : kp::own_rows()) {
    EXPECT_TRUE(ids.insert(r.id).second) << r.id;
    std::uint32_t h = 2166136261u;
    for (char c : r.id) {
      // The cast keeps a negative char from being sign-extended over the upper bits. The byte is
      // mixed in before the multiplication, which is the order FNV-1a prescribes.
      h ^= static_cast<std::uint8_t>(c);
      h *= 16777619u;
    }
    EXPECT_TRUE(hashes.insert(h).second) << r.id;
    // A slash at either end would leave an empty part if the group name were split at slashes.
    EXPECT_FALSE(r.group.starts_with("/") || r.group.ends_with("/")) << r.id;
    (r.array == kp::Group::None ? top : nested)++;
  }
  EXPECT_EQ(top, kp::top_level_count);
  // Of the 731 rows, 339 belong to groups and the other 392 stand at the top level.
  EXPECT_EQ(nested, 339u);
}

TEST(OwnTable, CompileTimePositions) {
  // These positions are constants, so a shifted table stops the build rather than failing at run
  // time. They count from 0: 655 here is position 656 in the test above.
  static_assert(kp::pid("in") == 0);
  static_assert(kp::pid("xhigh") == 730);
  static_assert(kp::own_index(kp::Group::EqBand, "drng", 12) == 655);
  // own_count is the answer for "not found", both for an element past the end and for an
  // identifier the group doesn't have. Check for it before indexing.
  static_assert(kp::own_index(kp::Group::EqBand, "drng", 13) == kp::own_count);
  static_assert(kp::own_index(kp::Group::EqBand, "hon", 1) == kp::own_count);
  // Ties the compile-time position to the table that exists at run time.
  EXPECT_EQ(kp::own_rows()[kp::pid("scale")].id, "scale");
}

// A row may stand for several parameters, one per element of its group. The test expands each row
// and collects the positions, so two rows claiming one place are caught; the next test catches
// places with no row.
TEST(Rows, EachLandsOnceWithTheKindOfItsPlace) {
  std::set<std::size_t> seen;
  for (const auto table : kp::row_tables())
    for (const kp::Row& row : table()) {
      ASSERT_GT(kp::row_elements(row), 0) << row.id;
      for (std::int32_t n = 1; n <= kp::row_elements(row); ++n) {
        const std::size_t at = kp::row_position(row, n);
        // Fatal, since own_count or more means that the row has no place in the table.
        ASSERT_LT(at, kp::own_count) << row.id << " " << n;
        EXPECT_TRUE(seen.insert(at).second) << row.id << " twice";
        if (row.array != kp::Group::None) {
          const auto* g = kp::group_def(row.array);
          if (g == nullptr) {
            ADD_FAILURE() << row.id << " has no group";
            // The checks below read through g, so a row without a group is recorded as a failure
            // and skipped.
            continue;
          }
          for (const auto& in : g->inner) {
            // The kind is stated both in the group and in the row, and the two must match.
            if (in.id == row.id) { EXPECT_EQ(in.kind, row.kind) << row.id; }
          }
          // Per-element data is optional, but if given it needs one entry for each element.
          if (!row.per_element.empty()) {
            EXPECT_EQ(row.per_element.size(), static_cast<std::size_t>(g->count)) << row.id;
          }
        }
        const auto d = kp::describe(row, n);
        // The default is checked for each element, because per-element data can give each its own
        // value.
        EXPECT_GE(d.def, d.range.min) << d.name;
        EXPECT_LE(d.def, d.range.max) << d.name;
      }
    }
}

TEST(Rows, EveryPlaceIsDefined) {
  const auto descs = kp::own_descs(std::nullopt);
  std::size_t floats = 0, ints = 0, bools = 0;
  for (std::size_t i = 0; i < descs.size(); ++i) {
    // Fatal, because the switch below reads the description. Its index matches the row at the same
    // position in own_rows().
    ASSERT_TRUE(descs[i].has_value()) << "no row for " << kp::own_rows()[i].id;
    switch (descs[i]->kind) {
      case kp::ParamKind::Float:
        ++floats;
        break;
      case kp::ParamKind::Int:
        ++ints;
        break;
      case kp::ParamKind::Bool:
        ++bools;
        break;
    }
  }
  // The three counts add up to 473 + 105 + 153 = 731, the whole table. A new parameter changes one
  // of them.
  EXPECT_EQ(floats, 473u);
  EXPECT_EQ(ints, 105u);
  EXPECT_EQ(bools, 153u);
}

// GoogleTest creates a new fixture object for each test, so the descriptions are built afresh and
// no test sees what another did to them.
class OwnDescs : public ::testing::Test {
 protected:
  // Finds the identifier in the table and returns the description at the same index. An unknown
  // identifier is reported as a failure, and the first description is returned so that the caller
  // still has something to refer to.
  const kp::ParamDesc& at(std::string_view id) {
    const auto& rows = kp::own_rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (rows[i].id == id) {
        EXPECT_TRUE(descs[i].has_value()) << id;
        return *descs[i];
      }
    ADD_FAILURE() << "no row " << id;
    return *descs[0];
  }
  std::string default_text(std::string_view id) {
    const auto& d = at(id);
    return kp::format_value(d, d.def);
  }
  std::vector<std::optional<kp::ParamDesc>> descs = kp::own_descs(std::nullopt);
};

// Each text runs the default through the parameter's unit, step and text operation, so it covers
// more than the number. The 0.707 of a filter prints as 0.71, the positive 40 of grange prints as
// -40 dB, and the mtg entries start with the frequency of their own band.
TEST_F(OwnDescs, DefaultTexts) {
  const struct {
    const char* id;
    const char* text;
  } cases[] = {{"ceil", "-1.0 dB"},
               {"lrel", "60 ms"},
               {"hpf", "90 Hz"},
               {"aut_tgt", "-14.0 LUFS"},
               {"scale", "Minor"},
               {"gate", "Off"},
               {"f_12", "12.00k Hz"},
               {"t_1", "Low Cut"},
               {"on_1", "Off"},
               {"on_2", "On"},
               {"in", "+0.0 dB"},
               {"outpan", "C"},
               {"mix", "100%"},
               {"mtamt", "0.0%"},
               {"mtg_12", "14k: +0.0 dB"},
               {"mtg_7", "1.6k: +0.0 dB"},
               {"micfromdb", "generic pick"},
               {"micfromsw", "default"},
               {"c2kind", "Opto"},
               {"ckind", "VCA"},
               {"schpf", "Off"},
               {"knee", "6.0 dB"},
               {"ratio", "3.0:1"},
               {"wdeq", "W100"},
               {"grange", "-40 dB"},
               {"rrsize", "0.50 s"},
               {"q_1", "0.71"},
               {"rdrng", "±6 dB"},
               {"shift", "+0 st"},
               {"formant", "+0.0 st"},
               {"vibr", "5.5 Hz"},
               {"n_10", "Snap"},
               {"tmpbpm", "120.0 BPM"},
               {"byp", "Off"},
               {"dthr_3", "-30 dB"},
               {"key", "C"},
               {"sm_mode", "SMOOTH"},
               {"dehum", "Off"}};
  for (const auto& c : cases) EXPECT_EQ(default_text(c.id), c.text) << c.id;
}

TEST_F(OwnDescs, NamesAndPerElementDefaults) {
  // Notes count from C as 1, so 10 is A and 12 is B.
  EXPECT_EQ(at("n_10").name, "Note A");
  EXPECT_EQ(at("n_12").name, "Note B");
  EXPECT_EQ(at("n_2").name, "Note C#");
  EXPECT_EQ(at("on_12").name, "EQ 12 On");
  EXPECT_EQ(at("drng_12").name, "EQ 12 Dyn Range");
  EXPECT_EQ(at("mtg_1").name, "Match Band 1");
  // The defaults differ between bands: the last one has its own frequency, type and Q, while band
  // 5 has type 0 and a Q of 1.
  EXPECT_EQ(at("f_12").def, 12000.0f);
  EXPECT_EQ(at("q_12").def, 0.707f);
  EXPECT_EQ(at("t_12").def, 2.0f);
  EXPECT_EQ(at("q_5").def, 1.0f);
  EXPECT_EQ(at("t_5").def, 0.0f);
  EXPECT_EQ(at("g_7").def, 0.0f);
  std::set<std::string> names;
  for (const auto& d : descs) {
    // Display names must be unique across the table, so names within a group need their number or
    // note.
    if (d) { EXPECT_TRUE(names.insert(d->name).second) << d->name; }
  }
}

TEST_F(OwnDescs, HostPositions) {
  EXPECT_DOUBLE_EQ(kp::normalized(at("in"), 0.0), 0.5);
  EXPECT_DOUBLE_EQ(kp::normalized(at("mix"), 100.0), 1.0);
  EXPECT_NEAR(kp::normalized(at("hpf"), 90.0), 0.2433, 1e-4);
  // Below the lower limit of 20 Hz the position stays at 0, and a huge value stops at 1.
  EXPECT_DOUBLE_EQ(kp::normalized(at("hpf"), 5.0), 0.0);
  EXPECT_DOUBLE_EQ(kp::normalized(at("hpf"), 1e9), 1.0);
  EXPECT_DOUBLE_EQ(kp::normalized(at("wddy"), 100.0), 0.5);
  EXPECT_DOUBLE_EQ(kp::normalized(at("key"), 11.0), 1.0);
  EXPECT_DOUBLE_EQ(kp::normalized(at("key"), -4.0), 0.0);
}

TEST_F(OwnDescs, RangesStepsAndLimits) {
  // Each case shows one rule. 0.123 rises to the lower limit of 0.15, 0.506 snaps to 0.51 on a
  // step of 0.01, and 40.3 snaps to 40.5 on a step of 0.5. Key 11.6 is nearer to 12 but ends at
  // the upper limit of 11.
  const struct {
    const char* id;
    double typed;  // a plain value asked for
    double got;    // what the parameter takes
  } cases[] = {{"ceil", 3.0, 0.0},      {"ceil", -1.04, -1.0},   {"out", 30.0, 12.0},       {"in", 30.0, 24.0},
               {"rrsize", 0.123, 0.15}, {"rrsize", 0.506, 0.51}, {"rrsize", 5.0, 2.0},      {"shift", 2.4, 2.0},
               {"shift", -30.0, -24.0}, {"formant", 1.26, 1.3},  {"mbdep", 250.0, 200.0},   {"sm_lo", 150.4, 150.0},
               {"grange", 40.3, 40.5},  {"gate", -95.0, -90.0},  {"mtg_1", 13.0, 12.0},     {"mtg_12", -13.0, -12.0},
               {"key", 11.6, 11.0},     {"scale", 31.4, 31.0},   {"tmpbpm", 120.04, 120.0}, {"vibd", 10.6, 11.0}};
  for (const auto& c : cases) EXPECT_NEAR(kp::settle(at(c.id), c.typed), c.got, 1e-6) << c.id << " " << c.typed;
  EXPECT_EQ(at("sm_mid").def, 100.0f);
  EXPECT_EQ(at("mbdep").def, 100.0f);
  // All twelve bands share one range and default, although their texts differ.
  for (int n = 1; n <= 12; ++n) {
    const auto& g = at(fmt::format("mtg_{}", n));
    EXPECT_EQ(g.def, 0.0f);
    EXPECT_EQ(g.range.min, -12.0f);
    EXPECT_EQ(g.range.max, 12.0f);
  }
}

TEST_F(OwnDescs, VoiceAndTapDefaults) {
  // Percentages of the per-element tables are fractions scaled in single precision; the
  // parameter object snaps them onto its step.
  EXPECT_EQ(at("vdep_3").def, 0.3f * 100.0f);
  EXPECT_EQ(at("plev_2").def, 0.52f * 100.0f);
  EXPECT_EQ(at("ppan_5").def, -0.9f * 100.0f);
  EXPECT_EQ(kp::settle(at("vdep_3"), at("vdep_3").def), 30.0);
  // Front/back follows from each voice's delay and pan.
  const float front_back[4] = {17, 25, 81, 81};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(at(fmt::format("vfb_{}", n)).def, front_back[n - 1]) << n;
  // Samples from the tables that give each element its own default. Not all elements start
  // switched on: von_1 is on and von_3 off, pon_4 on and pon_5 off.
  const struct {
    const char* id;
    float def;
  } cases[] = {
      {"hint_1", 2},      {"hint_7", 9}, {"hpan_5", -90}, {"hpan_7", 0},   {"hdel_7", 24},  {"hlev_4", -6},
      {"hfb_2", 100},     {"von_1", 1},  {"von_3", 0},    {"vgain_3", -6}, {"vdel_4", 34},  {"vdet_3", -14},
      {"vrate_2", 0.37f}, {"pon_4", 1},  {"pon_5", 0},    {"ptime_1", 2},  {"ptime_6", 12}, {"plev_1", 0.6f * 100.0f},
      {"pcut_3", 7000},   {"rko_6", 1},  {"rka_6", 0.5f}, {"rkg_2", 0}};
  for (const auto& c : cases) EXPECT_EQ(at(c.id).def, c.def) << c.id;
  EXPECT_EQ(at("hz_7").name, "Harmony 7 Height");
  EXPECT_EQ(at("vlock_4").name, "Double 4 Lock");
  EXPECT_EQ(at("ptime_6").name, "Tap 6 Time");
  EXPECT_EQ(at("rkg_6").name, "Rack 6 Delay");
}

TEST_F(OwnDescs, LimitsOfTheLaterSections) {
  // Tap times move in steps of 1/24, so 1.01 is 24.24 steps and settles on 24, or 1.0. Zero rises
  // to the shortest time, 1/6. The other cases run into a limit or round to a whole number.
  const struct {
    const char* id;
    double typed;
    double got;
  } cases[] = {{"arprat", 2.0, 4.0},        {"arprat", 20.0, 15.0}, {"dlyfb", 99.0, 95.0},   {"arpoct", 0.0, 1.0},
               {"ptime_1", 0.0, 1.0 / 6.0}, {"ptime_1", 1.01, 1.0}, {"ptime_1", 40.0, 32.0}, {"hint_1", -30.0, -24.0},
               {"voct_1", 3.0, 2.0},        {"rkk_1", 40.0, 32.0},  {"sglide", -5.0, 0.0},   {"arpgrd", 2.2, 2.0}};
  for (const auto& c : cases) EXPECT_NEAR(kp::settle(at(c.id), c.typed), c.got, 1e-6) << c.id << " " << c.typed;
  // More travel near 0 dB for the lead level: -45 dB, a quarter of the way up, sits at 1/16.
  EXPECT_NEAR(kp::normalized(at("hlead"), -45.0), 0.0625, 1e-9);
  EXPECT_DOUBLE_EQ(kp::normalized(at("hlead"), 0.0), 1.0);
  EXPECT_DOUBLE_EQ(kp::normalized(at("wdar"), 100.0), 0.5);
  // Compares function pointers, so it proves which parser is attached without running it.
  EXPECT_EQ(at("rkg_1").parse, &kp::parse_rack_delay);
}

TEST_F(OwnDescs, Flags) {
  for (std::size_t i = 0; i < descs.size(); ++i) {
    if (!descs[i]) continue;
    const auto& id = kp::own_rows()[i].id;
    // Compares both ways: the bypass parameter must have the flag, and the others must not. The
    // same holds below for the four that can't be automated, so a new one has to be added to that
    // list.
    EXPECT_EQ((descs[i]->flags & kp::flag_bypass) != 0, id == "byp") << id;
    const bool na = id == "latmode" || id == "sm_lis" || id == "os_tone" || id == "os_fx";
    EXPECT_EQ((descs[i]->flags & kp::flag_not_automatable) != 0, na) << id;
  }
  EXPECT_EQ(at("outpan").parse, &kp::parse_pan);
}

// The two kinds fill different parameters. A generic choice sets micfrom to its class and leaves
// the list number and setting at 0; a listed one does the reverse.
TEST(OwnDescsMic, SavedMicrophoneSetsDefaults) {
  kp::SavedMic generic;
  generic.kind = kp::SavedMic::Kind::Generic;
  generic.generic_class = 3;
  auto d = kp::own_descs(generic);
  EXPECT_EQ(d[kp::pid("micfrom")]->def, 3.0f);
  EXPECT_EQ(d[kp::pid("micfromdb")]->def, 0.0f);
  EXPECT_EQ(d[kp::pid("micfromsw")]->def, 0.0f);

  kp::SavedMic listed;
  listed.kind = kp::SavedMic::Kind::Listed;
  listed.list_index = 12;
  listed.setting = 1;
  d = kp::own_descs(listed);
  EXPECT_EQ(d[kp::pid("micfrom")]->def, 0.0f);
  EXPECT_EQ(d[kp::pid("micfromdb")]->def, 12.0f);
  EXPECT_EQ(d[kp::pid("micfromsw")]->def, 1.0f);

  // Without a saved microphone the default is 0 again, so nothing carries over from the earlier
  // calls.
  d = kp::own_descs(std::nullopt);
  EXPECT_EQ(d[kp::pid("micfrom")]->def, 0.0f);
}

}  // namespace
