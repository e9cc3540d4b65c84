// The whole host table of CT KAVO as a host describing the plug-in sees it: the main
// set's rows with the four section copies inserted after the rack slots.
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "clap/param_map.h"
#include "kavo/params/ids.h"
#include "kavo/params/param_set.h"
#include "kavo/params/sections.h"
#include "kavo/params/vocal_params.h"
#include "tests/support/param_rules.h"
#include "tests/support/user_folder.h"

namespace kp = kavo::params;

namespace {

// GoogleTest makes a new fixture for each test, so every test starts from a newly built parameter
// set. The rows in map_ point at parameters that belong to set_ and its copies; set_ is declared
// first and so is destroyed last.
class HostTable : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    set_ = std::make_unique<kp::VocalParams>(kp::new_params(false));
    map_ = set_->param_map();
    // A repeated identifier would overwrite the earlier index and leave at_ smaller than map_,
    // which the size test uses to find duplicates.
    for (std::size_t k = 0; k < map_.size(); ++k) at_[map_[k].id] = k;
  }
  const ctclap::ParamEntry* row(const std::string& id) const {
    const auto it = at_.find(id);
    return it == at_.end() ? nullptr : &map_[it->second];
  }
  const ctclap::Param& param(const std::string& id) const {
    const auto* r = row(id);
    // A throw is used because a fatal GoogleTest assertion cannot leave a function that returns a
    // reference; the framework reports the exception as a failure of the running test.
    if (r == nullptr || r->param == nullptr) throw std::runtime_error("no host row " + id);
    return *r->param;
  }
  // 1-based host position, 0 when absent.
  std::size_t position(const std::string& id) const {
    const auto it = at_.find(id);
    return it == at_.end() ? 0 : it->second + 1;
  }
  std::unique_ptr<kp::VocalParams> set_;
  ctclap::ParamMap map_;
  std::map<std::string, std::size_t> at_;
};

// The expected counts must change together whenever a parameter is added: 1513 + 253 + 413 = 2179.
// A parameter in a copied section adds five rows, one in the main set and one in each of the four
// copies.
TEST_F(HostTable, SizeKindsAndIdentifiers) {
  ASSERT_EQ(map_.size(), 2179u);
  std::size_t floats = 0, ints = 0, bools = 0;
  for (const auto& e : map_) {
    ASSERT_NE(e.param, nullptr) << e.id;
    switch (e.param->kind()) {
      case ctclap::ParamKind::Float:
        ++floats;
        break;
      case ctclap::ParamKind::Int:
        ++ints;
        break;
      case ctclap::ParamKind::Bool:
        ++bools;
        break;
    }
  }
  EXPECT_EQ(floats, 1513u);
  EXPECT_EQ(ints, 253u);
  EXPECT_EQ(bools, 413u);
  EXPECT_EQ(at_.size(), map_.size()) << "identifiers repeat";
  const auto collisions = ctclap::find_id_collisions(map_);
  // These failures are not fatal, so one run lists every colliding pair.
  for (const auto& c : collisions) ADD_FAILURE() << c.first << " / " << c.second;
  // Every object appears once: a copy row never points at a main-set object.
  std::set<const ctclap::Param*> objects;
  // The insert reports false when the same parameter object has already been seen under another
  // row.
  for (const auto& e : map_) EXPECT_TRUE(objects.insert(e.param).second) << e.id;
}

// Positions count from 1. The six rack slots fill 160 to 219, ten rows each; each copy then takes
// 362 rows, so copy 2 runs from 220 to 581 and copy 5 ends at 219 + 4 * 362 = 1667. The main set
// goes on at 1668. Within a copy the rows are not grouped by section: x2_on_1 comes 222 rows after
// x2_eqmix, though EQ has only 101 rows.
TEST_F(HostTable, Positions) {
  const struct {
    const char* id;
    std::size_t pos;
  } cases[] = {{"in", 1},         {"rkmix", 159},   {"rkk_1", 160},   {"rkg_6", 219},
               {"x2_eqmix", 220}, {"x2_on_1", 442}, {"x2_rpre", 581}, {"x3_eqmix", 582},
               {"x5_rpre", 1667}, {"pncl", 1668},   {"xhigh", 2179}};
  for (const auto& c : cases) EXPECT_EQ(position(c.id), c.pos) << c.id;
}

// The group is a path with levels split by slashes. Copied rows put the copy and its section in
// front of the group for a band, slot or tap, while an empty group means the row belongs to no
// module.
TEST_F(HostTable, Modules) {
  const struct {
    const char* id;
    const char* group;
  } cases[] = {{"x4_rkg_6", "Section Copies/Copy 4 RACK/Rack Slot 6"},
               {"x2_eqmix", "Section Copies/Copy 2 EQ"},
               {"x2_on_1", "Section Copies/Copy 2 EQ/EQ Band 1"},
               {"x5_pcut_6", "Section Copies/Copy 5 DELAY/Delay Tap 6"},
               {"x3_ducksc", "Section Copies/Copy 3 REVERB"},
               {"drng_12", "EQ Band 12"},
               {"hz_7", "Harmony Voice 7"},
               {"vlock_4", "Doubler Voice 4"},
               {"n_12", "Note 12"},
               {"in", ""},
               {"xhigh", ""}};
  for (const auto& c : cases) {
    const auto* r = row(c.id);
    ASSERT_NE(r, nullptr) << c.id;
    EXPECT_EQ(r->group, c.group) << c.id;
  }
  for (const auto& e : map_) {
    if (e.group.empty()) continue;
    // A slash at either end would give the path a level with no name.
    EXPECT_NE(e.group.front(), '/') << e.id;
    EXPECT_NE(e.group.back(), '/') << e.id;
  }
}

// The seven section counts add up to 362 rows for a copy, and four copies give the 1448 checked
// here. A parameter moved between sections keeps that total but still fails the comparison by
// section.
TEST_F(HostTable, CopyRowsPerSection) {
  ASSERT_EQ(set_->copy_sets().size(), 4u);
  EXPECT_EQ(set_->copy_rows().size(), 1448u);
  const std::map<std::string, std::size_t> per_section = {{"EQ", 101},    {"RACK", 64}, {"DYNAMICS", 57}, {"DELAY", 54},
                                                          {"REVERB", 45}, {"FX", 26},   {"TONE", 15}};
  for (int n = 2; n <= 5; ++n) {
    // Copies are numbered from 2, so copy 2 is at index 0 and copy 5 at index 3.
    const auto& copy = *set_->copy_sets()[static_cast<std::size_t>(n - 2)];
    EXPECT_TRUE(copy.is_copy());
    EXPECT_EQ(copy.copy_number(), n);
    // Copies do not nest: a copy set has neither copies nor copy rows of its own.
    EXPECT_TRUE(copy.copy_sets().empty());
    EXPECT_TRUE(copy.copy_rows().empty());
    const auto own = copy.param_map();
    EXPECT_EQ(own.size(), kp::own_count);
    for (const auto& e : own) {
      // The length test comes first, so the indexed characters exist. "x2_eqmix" counts as
      // prefixed, while "xhigh" does not, because its second character is no digit from 2 to 5.
      const bool prefixed = e.id.size() > 3 && e.id[0] == 'x' && e.id[1] >= '2' && e.id[1] <= '5' && e.id[2] == '_';
      EXPECT_FALSE(prefixed) << e.id;
      EXPECT_EQ(e.group.rfind("Section Copies", 0), std::string::npos) << e.id;
    }

    std::map<std::string, std::size_t> seen;
    const std::string prefix = fmt::format("x{}_", n);
    const std::string module = fmt::format("Section Copies/Copy {} ", n);
    for (const auto& e : map_) {
      if (e.id.rfind(prefix, 0) != 0) continue;
      ASSERT_EQ(e.group.rfind(module, 0), 0u) << e.id;
      const std::string rest = e.group.substr(module.size());
      // The section is the text up to the next slash. "EQ/EQ Band 1" gives "EQ"; "REVERB" has no
      // slash, so find returns npos and substr keeps the whole text.
      ++seen[rest.substr(0, rest.find('/'))];
      // The row shows the copy set's own object, under the base identifier there.
      const std::string base = e.id.substr(prefix.size());
      // Comparing addresses shows that the host row and the copy set share one parameter, so a
      // value the host writes lands in the copy itself and needs no syncing.
      EXPECT_EQ(e.param, copy.find(base)) << e.id;
      const ctclap::Param* plain = set_->find(base);
      ASSERT_NE(plain, nullptr) << base;
      EXPECT_EQ(e.param->name(), fmt::format("[{}] {}", n, plain->name())) << e.id;
    }
    // Comparing whole maps also catches a section that is missing or unexpected, not just a wrong
    // count.
    EXPECT_EQ(seen, per_section) << "copy " << n;
  }
}

TEST_F(HostTable, NamesAndMissingRows) {
  EXPECT_EQ(param("x3_eqmix").name(), "[3] EQ Mix");
  EXPECT_EQ(param("eqmix").name(), "EQ Mix");
  EXPECT_EQ(param("x5_rkk_1").name(), "[5] Rack 1 Effect");
  // The copy set's parameters of sections that are never copied keep their plain names.
  const ctclap::Param* hidden = set_->copy_sets()[0]->find("in");
  ASSERT_NE(hidden, nullptr);
  // The name has no "[2]" in front, although this object belongs to copy 2.
  EXPECT_EQ(hidden->name(), "Input");
  // The copy prefix on a parameter outside the copied sections must find no row at all.
  for (const char* id : {"x2_hon_1", "x2_in", "x2_arp_on", "x2_mtg_1", "x2_n_1", "x2_von_1", "x5_c_on", "x3_i_on",
                         "x4_hsec", "x2_pncl", "x2_wdim", "x2_s_on", "x2_t_on"})
    EXPECT_EQ(row(id), nullptr) << id;
  std::set<std::string> names;
  // Names must be unique over the whole table; the bracketed copy number is what tells a copied
  // row from its main-set row.
  for (const auto& e : map_) EXPECT_TRUE(names.insert(e.param->name()).second) << e.param->name();
}

// The texts come from the current values, which are still the defaults because nothing has been
// written to the new set. The x2, x3 and x5 rows check that copies start from the same defaults.
TEST_F(HostTable, DefaultTexts) {
  const struct {
    const char* id;
    const char* text;
  } cases[] = {{"vfb_1", "Front 17"},  {"vfb_2", "Front 25"},  {"vfb_3", "Front 81"}, {"vfb_4", "Front 81"},
               {"hint_3", "-3"},       {"hint_1", "+2"},       {"dlydiv", "1/4"},     {"ptime_3", "1/4D"},
               {"ptime_1", "1/8"},     {"hmode", "Scale"},     {"rkg_1", "AUTO"},     {"rbk", "Church"},
               {"rck", "Spring"},      {"arptone", "open"},    {"sglide", "off"},     {"chmorph", "0%"},
               {"hlead", "0.0 dB"},    {"hlev_1", "-6.0 dB"},  {"hdel_7", "24 ms"},   {"hpan_5", "L90"},
               {"rka_3", "50%"},       {"rkk_6", "Empty"},     {"satk2", "Off"},      {"disttype2", "Off"},
               {"chodiv", "1 Bar"},    {"arprat", "1/16"},     {"arpoct", "3"},       {"arpgrd", "2.0 st"},
               {"mphrate", "0.25 Hz"}, {"busduck", "-4.0 dB"}, {"dbllcr", "reso 0%"}, {"vdep_3", "30%"},
               {"plev_2", "52%"},      {"ppan_6", "R90"},      {"pon_5", "Off"},      {"von_2", "On"},
               {"vrate_2", "0.37 Hz"}, {"echoptc", "off"},     {"mslc", "Off"},       {"hrsize", "10.0 m"},
               {"rev", "12%"},         {"xhigh", "4.0k Hz"},   {"apdiv", "1/2"},      {"x3_eqmix", "100%"},
               {"x2_rkg_1", "AUTO"},   {"x5_dlydiv", "1/4"},   {"hbtone", "Neutral"}, {"hgender", "Neutral"}};
  for (const auto& c : cases) {
    const auto* r = row(c.id);
    ASSERT_NE(r, nullptr) << c.id;
    EXPECT_EQ(r->param->text(), c.text) << c.id;
  }
  // Plain value 0 shows "Semitones" while the untouched parameter shows "Scale", so this default
  // is not the first choice. The text is made for the value passed in, without setting the
  // parameter.
  EXPECT_EQ(param("hmode").plain_text(0.0), "Semitones");
}

// A text the parameter shows at its default, minimum and maximum reads back as the value
// shown: a number within one step for stepped parameters, exactly for integers, and to the
// same text otherwise (a word such as "Off" covers a span of values and reads back as one
// of them).
TEST_F(HostTable, TextsReadBack) {
  const auto descs = kp::own_descs(std::nullopt);
  const auto step_of = [&](const ctclap::ParamEntry& e) {
    // Copied rows share the description of their base parameter, so the three prefix characters
    // are cut: "x4_rkg_6" is looked up as "rkg_6". The group decides this, not the identifier.
    const bool copied = e.group.rfind("Section Copies", 0) == 0;
    const std::string base = copied ? e.id.substr(3) : e.id;
    // The descriptions run parallel to own_rows, so one index serves both; an entry may be absent,
    // hence the check before it is dereferenced.
    for (std::size_t k = 0; k < kp::own_count; ++k)
      if (kp::own_rows()[k].id == base && descs[k]) return static_cast<double>(descs[k]->step);
    ADD_FAILURE() << "no description for " << e.id;
    return 0.0;
  };
  for (const auto& e : map_) {
    const ctclap::Param& p = *e.param;
    for (const double host : {p.host_default(), p.host_min(), p.host_max()}) {
      // The host range differs from the plain one for many floats, often 0 to 1, so each host
      // value is converted before its text is made.
      const double plain = p.host_to_plain(host);
      const std::string text = p.plain_text(plain);
      const auto back = p.plain_from_text(text);
      // A text that cannot be parsed is passed over here; the next test names the parameters for
      // which that is not allowed.
      if (!back) continue;
      EXPECT_EQ(p.plain_text(*back), text) << e.id << " at " << plain;
      if (p.kind() != ctclap::ParamKind::Float) {
        EXPECT_EQ(*back, plain) << e.id << " " << text;
      } else if (const double step = step_of(e); step > 0.0 && text.find_first_of("0123456789") != std::string::npos) {
        // Rounding in the shown text may cost up to one step, and the factor leaves room for
        // floating-point error: with a step of 0.5 the limit is 0.50005. Texts without a digit
        // never get here, since a word can stand for values many steps apart.
        EXPECT_LE(std::abs(*back - plain), step * 1.0001) << e.id << " " << text;
      }
    }
  }
}

// Texts that the parsing rules do give a way back from must be accepted.
TEST_F(HostTable, TextsWithAWayBackAreAccepted) {
  // A chosen sample over many parameter families, with some copied rows among them. Unlike the
  // test before, a refused text fails here.
  const char* ids[] = {"in",     "mix",    "lrel",   "aut_tgt", "outpan",   "hint_1",  "hint_7",  "hfor_2",
                       "hlev_3", "hdel_4", "rkm_2",  "rkg_3",   "x3_rkg_3", "tilt",    "chorate", "chodep",
                       "arpgat", "arpoct", "arpsn",  "arpgrd",  "mac8",     "qk3",     "busduck", "tmpbpm",
                       "echot",  "dlyfb",  "plev_6", "vgain_4", "vdel_1",   "vdet_2",  "hrsize",  "drsize",
                       "rev",    "rpre",   "revwid", "whigh",   "haas",     "x5_rpre", "x2_thr",  "x4_drng_12"};
  for (const char* id : ids) {
    const auto* r = row(id);
    ASSERT_NE(r, nullptr) << id;
    const ctclap::Param& p = *r->param;
    for (const double host : {p.host_default(), p.host_min(), p.host_max()}) {
      const double plain = p.host_to_plain(host);
      const std::string text = p.plain_text(plain);
      if (text.find("inf") != std::string::npos) continue;  // "-inf dB" at a level's floor
      const auto back = p.plain_from_text(text);
      // This has to be fatal, since the next line dereferences the result.
      ASSERT_TRUE(back.has_value()) << id << " refuses " << text;
      EXPECT_EQ(p.plain_text(*back), text) << id;
    }
  }
}

// Every parameter, as a host drives it: shown texts typed back, written values read back.
TEST_F(HostTable, EveryParameterKeepsTheHostRules) {
  ASSERT_EQ(map_.size(), 2179u);
  const auto texts = ct_test::shown_texts_read_back(map_);
  // At most 40 entries are printed for each check; the message after the loop still gives the full
  // count.
  for (std::size_t k = 0; k < texts.size() && k < 40; ++k) ADD_FAILURE() << texts[k];
  EXPECT_TRUE(texts.empty()) << texts.size() << " texts do not read back";
  const auto values = ct_test::host_values_read_back(map_);
  for (std::size_t k = 0; k < values.size() && k < 40; ++k) ADD_FAILURE() << values[k];
  EXPECT_TRUE(values.empty()) << values.size() << " parameters do not read back as written";
}

// Shown texts of each kind are taken back as the value they show.
TEST_F(HostTable, ShownTextsAreTakenBack) {
  // Typed and shown texts differ where the parser is lenient: "1.2k" gains its unit, "-6 dB" comes
  // back as "-6.0 dB", and a bare 3 for dlydiv is taken as a value whose text is "1/64D".
  const struct {
    const char* id;
    const char* typed;
    const char* shown;  // what the value read back shows
  } cases[] = {{"outpan", "L60", "L60"},
               {"outpan", "R100", "R100"},
               {"outpan", "C", "C"},
               {"xhigh", "1.2k Hz", "1.2k Hz"},
               {"xhigh", "1.2k", "1.2k Hz"},
               {"hpan_5", "L90", "L90"},
               {"echoptc", "off", "off"},
               {"echoptc", "+7 st", "+7 st"},
               {"hlev_1", "-inf dB", "-inf dB"},
               {"rkg_1", "AUTO", "AUTO"},
               {"dlydiv", "1/4", "1/4"},
               {"ptime_3", "1/4D", "1/4D"},
               {"rbk", "Church", "Church"},
               {"hmode", "Semitones", "Semitones"},
               {"vfb_1", "Front 17", "Front 17"},
               {"hbtone", "Dark 30", "Dark 30"},
               {"arptone", "open", "open"},
               {"dbllcr", "reso 40%", "reso 40%"},
               {"pon_5", "On", "On"},
               {"in", "-6 dB", "-6.0 dB"},
               {"dlydiv", "3", "1/64D"}};
  for (const auto& c : cases) {
    const ctclap::Param& p = param(c.id);
    const auto back = p.plain_from_text(c.typed);
    ASSERT_TRUE(back.has_value()) << c.id << " refuses " << c.typed;
    EXPECT_EQ(p.plain_text(*back), c.shown) << c.id << " " << c.typed;
  }
  // Texts neither shown nor read as numbers stay refused.
  EXPECT_FALSE(param("outpan").plain_from_text("R 30"));
  // The space before the unit matters: "-6 dB" is accepted in the table above.
  EXPECT_FALSE(param("in").plain_from_text("-6dB"));
  // An unknown division is refused as a whole, not read as the number 1 in front of the slash.
  EXPECT_FALSE(param("dlydiv").plain_from_text("1/5"));
}

// Floats the plug-in holds to steps coarser than 1 % of their travel are shown stepped,
// in whole steps; the others keep their 0..1 view.
TEST_F(HostTable, CoarseStepsAreShownStepped) {
  // A stepped parameter shows the host its plain range: echoptc spans 24 semitones, so one
  // semitone is about 4.2 % of the travel, well above the 1 % limit. The copied row must follow
  // the same rule as its base.
  const struct {
    const char* id;
    bool stepped;
    double min, max;
  } cases[] = {{"echoptc", true, -12, 12},
               {"x3_echoptc", true, -12, 12},
               {"in", false, 0, 1},
               {"outpan", false, 0, 1},
               {"xhigh", false, 0, 1}};
  for (const auto& c : cases) {
    const ctclap::Param& p = param(c.id);
    EXPECT_EQ(p.host_stepped(), c.stepped) << c.id;
    EXPECT_EQ(p.host_min(), c.min) << c.id;
    EXPECT_EQ(p.host_max(), c.max) << c.id;
  }
  // In the plain range the default is 0, the middle of -12 to 12; in a 0 to 1 view it would be
  // 0.5.
  EXPECT_EQ(param("echoptc").host_default(), 0.0);
  // The value the issue found: 0.5233 of the travel used to come back as 0.5417.
  ctclap::Param& pitch = *row("echoptc")->param;
  // On the old scale 0.5233 * 24 = 12.56, which rounds to step 13 and reads back as 13 / 24 =
  // 0.5417. With the stepped range the host writes the semitone itself, so 1.0 comes back exactly.
  pitch.set_host_value(1.0);
  EXPECT_EQ(pitch.host_value(), 1.0);
  EXPECT_EQ(pitch.text(), "+1 st");
  pitch.set_plain(pitch.default_plain());
}

// No fixture is needed, because the section is worked out from the identifier alone. The uncopied
// cases guard the matching: "on_12" is an EQ band, but "on_" has no number, "on_x" has a letter in
// its place, and "eq_on_1" holds a valid identifier only after other text.
TEST(CopiedSections, ByIdentifier) {
  const struct {
    const char* id;
    const char* section;  // "" when not copied
  } cases[] = {{"eqmix", "EQ"},
               {"on_12", "EQ"},
               {"drng_1", "EQ"},
               {"t_3", "EQ"},
               {"rkk_6", "RACK"},
               {"rk_on", "RACK"},
               {"pnrk", "RACK"},
               {"pcut_6", "DELAY"},
               {"athrowev", "DELAY"},
               {"duckoff", "REVERB"},
               {"os_tone", "TONE"},
               {"phadiv", "FX"},
               {"sm_lis", "DYNAMICS"},
               {"hon_1", ""},
               {"von_1", ""},
               {"mtg_1", ""},
               {"n_1", ""},
               {"in", ""},
               {"arp_on", ""},
               {"c_on", ""},
               {"eq_on_1", ""},
               {"on_", ""},
               {"on_x", ""},
               {"", ""},
               {"imix", ""},
               {"s_on", ""},
               {"pncl", ""},
               {"wdim", ""}};
  for (const auto& c : cases) {
    const auto s = kp::copied_section_of(c.id);
    // An identifier with no section gives an empty optional, which value_or turns into the "" used
    // in the table.
    EXPECT_EQ(s.value_or(""), std::string_view(c.section)) << c.id;
  }
}

}  // namespace
