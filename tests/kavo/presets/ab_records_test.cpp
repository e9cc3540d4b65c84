/*
 * Pins the JSON forms of the A/B state, its extras, macros and pads, and the built-in tables
 * behind them. The readers take a record as an object or as an array of its fields in order, and
 * check_reads pairs each input with the error text to look for, or nullptr where it must be
 * accepted. Written text is compared with a fixed string or read back and written again. The last
 * tests cover the default macros and pads and the helpers that bring a stored number into a
 * table's range.
 */
#include "kavo/presets/ab_records.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/read_cases.h"

namespace kavo::presets {
namespace {

TEST(AbStateJson, FormsAndRefusals) {
  // active, a and b are required in both forms, while xa, xb and share may be left out, so arrays
  // of three to six values can pass. Numbers outside their field's type are refused rather than
  // clipped, also deep inside an extra, as with cc 300.
  ct_test::check_reads(
      deserialize_ab_state,
      {
          {"{}", "missing field `active`"},
          {R"({"a":[],"b":[]})", "missing field `active`"},
          {R"({"active":0,"b":[]})", "missing field `a`"},
          {R"({"active":0,"a":[]})", "missing field `b`"},
          {"[0,[],[]]", nullptr},
          {"[0,[],[],null,null,0.5]", nullptr},
          {"[0,[]]", "invalid length 2, expected struct AbState with 6 elements"},
          {"[0,[],[],null,null,0.5,1]", "invalid length 7, expected struct AbState with 6 elements"},
          {R"({"active":-1,"a":[],"b":[]})", "expected u64"},
          {R"({"active":1.5,"a":[],"b":[]})", "expected u64"},
          {R"({"active":0,"a":[["in",0.5,1]],"b":[]})", "invalid length 3, expected tuple struct ParamValue"},
          {R"({"active":0,"a":[["in",null]],"b":[]})", "invalid type: null, expected f32"},
          {R"({"active":0,"a":[],"b":[],"xb":{"mod_cfg":{"cc":300}}})", "expected u8"},
          {R"({"active":0,"a":[],"b":[],"xa":"x"})", "expected struct AbExtra"},
          {R"("ab")", "expected struct AbState"},
      });
  auto s = deserialize_ab_state("[0,[],[]]");
  ASSERT_TRUE(s.has_value());
  EXPECT_FALSE(s->xa.has_value());
  EXPECT_FALSE(s->xb.has_value());
  EXPECT_EQ(s->share, 0.0f);
}

TEST(AbStateJson, ExtrasRoundTripAndNullSlots) {
  auto s = deserialize_ab_state(R"({"active":2,"a":[["rev",0.25],["rev",0.5]],"b":[],"xa":null,
      "xb":{"preset_name":"Air","unknown":{"deep":[1]}},"share":0.75})");
  ASSERT_TRUE(s.has_value()) << s.error();
  EXPECT_EQ(s->a.size(), 2u);  // nothing merged
  EXPECT_FALSE(s->xa.has_value());
  ASSERT_TRUE(s->xb.has_value());
  EXPECT_EQ(s->xb->preset_name, "Air");
  EXPECT_TRUE(modulation::mod_cfg_eq(s->xb->mod_cfg, modulation::default_mod_config()));

  std::string out;
  serialize_ab_state(*s, out);
  // rfind with position 0 can match only at the start, so this tests the prefix and with it the
  // order of the fields.
  EXPECT_EQ(out.rfind(R"({"active":2,"a":[["rev",0.25],["rev",0.5]],"b":[],"xa":null,"xb":{"preset_name":"Air",)", 0),
            0u);
  // Unknown fields are accepted on reading and dropped on writing.
  EXPECT_EQ(out.find("unknown"), std::string::npos);

  // Filled with edge values: empty slots in scenes and harm_snaps, an empty row in arp_grid, and
  // the largest u8 and u32 in harm_anchor and place_off.
  AbExtra x;
  x.macros = default_macros();
  x.pad_cfg = {{9, 0.1f, 0.2f, 0.3f, 1.0f, "gate", 5}};
  x.arp_grid = {{}, {false, 0.5f, -1, 7, true, false}};
  x.chain_order = {0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10};
  x.section_names = {{"EQ", "Bright"}};
  x.scenes = {std::nullopt, ValueList{{"rev", 0.5f}}};
  x.harm_snaps = {std::nullopt};
  x.dbl_mirror = true;
  x.harm_anchor = 255;
  x.morph_path = {{0.25f, 0.75f}};
  x.place_off = 4294967295u;
  AbState full{3, {{"in", 0.5f}}, {}, x, std::nullopt, 0.5f};
  std::string text;
  serialize_ab_state(full, text);
  auto back = deserialize_ab_state(text);
  ASSERT_TRUE(back.has_value()) << back.error();
  std::string again;
  serialize_ab_state(*back, again);
  // Comparing the two texts shows any written field that changed on the way through the reader.
  EXPECT_EQ(again, text);
}

TEST(AbExtraJson, EveryFieldHasItsDefault) {
  // Unlike AbState, this record has no required field, so even an empty array is complete.
  for (const char* text : {"{}", "[]"}) {
    auto x = deserialize_ab_extra(text);
    ASSERT_TRUE(x.has_value()) << text;
    EXPECT_TRUE(modulation::mod_cfg_eq(x->mod_cfg, modulation::default_mod_config()));
    EXPECT_TRUE(x->macros.empty());
    EXPECT_TRUE(x->chain_order.empty());
    EXPECT_FALSE(x->dbl_mirror);
    EXPECT_EQ(x->place_off, 0u);
  }
  // 256 and 4294967296 are each one past the largest value of their type. Null is allowed as a
  // scene, being an empty slot, but a number is not.
  ct_test::check_reads(deserialize_ab_extra,
                       {
                           {R"({"harm_anchor":256})", "expected u8"},
                           {R"({"place_off":4294967296})", "expected u32"},
                           {R"({"section_names":[["EQ"]]})", "expected a tuple of size 2"},
                           {R"({"morph_path":[[0.5,0.5,0.5]]})", "invalid length 3"},
                           {R"({"scenes":[null,[["a",1]],[]]})", nullptr},
                           {R"({"scenes":[1]})", "expected a sequence"},
                           {R"(["p",{},[],[],[],[],[],[],[],false,false,0,[],0,1])", "invalid length 15"},
                       });
}

TEST(MacroJson, FormsAndTargets) {
  // The macro itself may be an object or an array, but a target is read only as an array of
  // exactly three values.
  ct_test::check_reads(deserialize_macro_def,
                       {
                           {R"({"name":"M","targets":[["rev",0,1]]})", nullptr},
                           {R"(["M",[]])", nullptr},
                           {R"(["M"])", "invalid length 1, expected struct MacroDef with 2 elements"},
                           {R"({"name":"M"})", "missing field `targets`"},
                           {R"({"name":"M","targets":[{"id":"rev","from":0,"to":1}]})",
                            "invalid type: map, expected tuple struct MacroTarget"},
                           {R"({"name":"M","targets":[["rev",0]]})", "invalid length 2"},
                           {R"({"name":"M","targets":[["rev",0,1,2]]})", "invalid length 4"},
                       });
  // One bad target refuses the whole list; the good macro before it is not returned.
  EXPECT_FALSE(deserialize_macros(R"([{"name":"A","targets":[]},{"name":"B","targets":[["x",1]]}])").has_value());
  std::string out;
  serialize_macro_def({"M", {{"thr", -16, -30}}}, out);
  // Whole floats keep a decimal when written, so -16 becomes -16.0.
  EXPECT_EQ(out, R"({"name":"M","targets":[["thr",-16.0,-30.0]]})");
}

TEST(PadConfigJson, FormsAndLayouts) {
  // name and color are optional, so five to seven values are accepted. The effect number is
  // checked only for being a u64: 1000 is read as it is, and pad_effect_index brings it into range
  // when it is used.
  ct_test::check_reads(deserialize_pad_config,
                       {
                           {"[0,0.1,0.2,0.3,1]", nullptr},
                           {R"([0,0.1,0.2,0.3,1,"n",7])", nullptr},
                           {"[0,0.1,0.2,0.3]", "invalid length 4, expected struct PadConfig with 7 elements"},
                           {R"([0,0.1,0.2,0.3,1,"n",7,0])", "invalid length 8"},
                           {R"({"effect":0,"a":0,"b":0,"c":0})", "missing field `mix`"},
                           {R"({"effect":0,"a":0,"b":0,"c":0,"mix":1,"color":256})", "expected u8"},
                           {R"({"effect":-1,"a":0,"b":0,"c":0,"mix":1})", "expected u64"},
                           {R"({"effect":1000,"a":0,"b":0,"c":0,"mix":1})", nullptr},
                       });
  auto p = deserialize_pad_config("[3,0.1,0.2,0.3,1]");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->name, "");
  EXPECT_EQ(p->color, 0);
  std::string pretty;
  serialize_pad_config_pretty({4, 0.5f, 0.25f, 1.0f, 1.0f, "F", 2}, pretty);
  EXPECT_EQ(pretty,
            "{\n  \"effect\": 4,\n  \"a\": 0.5,\n  \"b\": 0.25,\n  \"c\": 1.0,\n  \"mix\": 1.0,\n  \"name\": \"F\",\n"
            "  \"color\": 2\n}");
}

TEST(Macros, DefaultsTopUpAndEquality) {
  const auto d = default_macros();
  ASSERT_EQ(d.size(), 8u);
  const char* names[] = {"SPACE", "GRIT", "AIR", "TIGHT", "WIDTH", "ECHO", "MOTION", "LO-FI"};
  const std::size_t counts[] = {4, 4, 4, 4, 3, 2, 3, 2};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(d[i].name, names[i]);
    EXPECT_EQ(d[i].targets.size(), counts[i]) << names[i];
  }
  EXPECT_EQ(d[3].targets[1].id, "thr");
  EXPECT_EQ(d[3].targets[1].from, -16.0f);
  EXPECT_EQ(d[3].targets[1].to, -30.0f);
  EXPECT_EQ(d[7].targets[1].to, -3.0f);
  EXPECT_TRUE(macro_defs_equal(d, default_macros(), 8));

  struct TopUp {
    std::size_t before, after;
  };
  // Missing places are filled with the defaults of the same positions: after three own macros the
  // fourth is TIGHT, not SPACE. A list that is already longer than eight is not cut.
  for (const auto& t : {TopUp{0, 8}, TopUp{3, 8}, TopUp{8, 8}, TopUp{10, 10}}) {
    std::vector<MacroDef> list(t.before, MacroDef{"mine", {}});
    top_up_macros(list);
    ASSERT_EQ(list.size(), t.after);
    for (std::size_t i = 0; i < t.before; ++i) EXPECT_EQ(list[i].name, "mine");
    if (t.before < 8) { EXPECT_EQ(list[t.before].name, names[t.before]); }
  }

  auto nan = d;
  auto nan2 = d;
  nan[0].targets[0].from = std::numeric_limits<float>::quiet_NaN();
  nan2[0].targets[0].from = std::numeric_limits<float>::quiet_NaN();
  // NaN differs from itself, so two otherwise identical lists are unequal.
  EXPECT_FALSE(macro_defs_equal(nan, nan2, 8));
  // The last argument limits how many macros are compared; with 0 the NaN is not reached.
  EXPECT_TRUE(macro_defs_equal(nan, nan2, 0));
  auto zero = d;
  zero[1].targets[0].from = -0.0f;
  // -0.0 and 0.0 compare equal as floats, though their bits differ.
  EXPECT_TRUE(macro_defs_equal(d, zero, 8));
  zero[1].targets.pop_back();
  EXPECT_FALSE(macro_defs_equal(d, zero, 8));
}

TEST(Pads, DefaultBoard) {
  const auto pads = default_pads();
  ASSERT_EQ(pads.size(), 8u);
  for (std::size_t i = 0; i < pads.size(); ++i) {
    EXPECT_EQ(pads[i].effect, i);
    EXPECT_EQ(pads[i].mix, 1.0f);
    EXPECT_EQ(pads[i].name, "");
    // Colours repeat after four pads, so pad 5 gets colour 1.
    EXPECT_EQ(pads[i].color, i % 4);
  }
  EXPECT_EQ(pads[0].a, 13.0f / 18.0f);
  EXPECT_EQ(pads[0].b, 0.6f);
  EXPECT_EQ(pads[2].a, 7.0f / 18.0f);
  EXPECT_EQ(pads[2].c, 0.0f);
  EXPECT_EQ(pads[4].c, 0.55f);
  // Builds pads 7, 8 and 9, the end being excluded. The effect stops at 8, so pad 9 repeats it,
  // while the colour goes on counting: 9 % 4 = 1.
  const auto tail = default_pads(7, 10);
  ASSERT_EQ(tail.size(), 3u);
  EXPECT_EQ(tail[1].effect, 8u);
  EXPECT_EQ(tail[2].effect, 8u);
  EXPECT_EQ(tail[2].color, 1);
  EXPECT_EQ(pad_effect_table[0].desc, "echo throw · tail rings on");
  EXPECT_EQ(pad_effect_table[8].name, "OCT UP");
}

TEST(TableIndices, ClampOrFallBackBeforeIndexing) {
  EXPECT_EQ(pad_effect_index(0), 0u);
  EXPECT_EQ(pad_effect_index(40), 40u);
  // Large numbers clamp to the last index, 40.
  EXPECT_EQ(pad_effect_index(std::numeric_limits<std::uint64_t>::max()), 40u);
  // Effects 0 to 8 give kind 0, and from 9 on the kind is the effect minus 8: 9 gives 1 and 40
  // gives 32. 1000 is clamped to 40 first.
  EXPECT_EQ(pad_rack_kind(8), 0);
  EXPECT_EQ(pad_rack_kind(9), 1);
  EXPECT_EQ(pad_rack_kind(40), 32);
  EXPECT_EQ(pad_rack_kind(1000), 32);
  EXPECT_EQ(pad_color_index(7), 7);
  // Colour and A/B slot fall back to 0 when out of range, instead of clamping to the last entry.
  EXPECT_EQ(pad_color_index(8), 0);
  EXPECT_EQ(ab_active_index(3), 3);
  EXPECT_EQ(ab_active_index(4), 0);
}

}  // namespace
}  // namespace kavo::presets
