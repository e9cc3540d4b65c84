/*
 * These tests check how a copy's settings are derived from its own parameter set, the sections it
 * holds and the finished settings of the main chain, and how a section mask switches parts of a
 * settings record off. The copy tests share a fixture that first runs block_settings for the main
 * chain, because copy_block_settings takes that result as input. The mask tests start from a
 * record with its sections switched on, so that whatever is off afterwards was switched off by the
 * mask.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

#include "kavo/core/snapshot.h"
#include "test_support.h"

namespace kavo::settings {
namespace {

using testing::Chain;

// Gives the column of CopyInputs::held for a section; the row is the copy's slot.
constexpr std::size_t idx(CopyableSection k) { return static_cast<std::size_t>(k); }

// Slots 0 and 1 get a parameter set and later slots get none, so both kinds can be checked. The
// inputs hold plain pointers into the fixture's own members, which therefore have to outlive each
// call.
struct CopyFixture : ::testing::Test {
  Chain main;
  std::array<params::VocalParams, 2> copies{params::VocalParams(true, std::nullopt),
                                            params::VocalParams(true, std::nullopt)};
  CopyInputs in;
  Settings main_settings;

  void SetUp() override {
    in.sets[0] = &copies[0];
    in.sets[1] = &copies[1];
    in.shared = &main.shared;
    // This baseline is taken once, before the test body. A test that changes the main chain
    // afterwards must run block_settings again, or the copies are still built from the old record.
    block_settings(BlockInputs{}, main.params, &main.fields, main.shared, main_settings);
  }
  // An id the set does not have is skipped silently, so a later check for "off" could pass without
  // having tested anything.
  static void set(params::VocalParams& p, std::string_view id, double v) {
    if (auto* q = p.find(id)) q->set_plain(v);
  }
};

TEST_F(CopyFixture, CopyHoldingOnlyDelayKeepsItsDelayAndSpace) {
  KS_REQUIRE_PARAMS(copies[0], "dly_on", "rev_on", "eq_on", "d_on", "e_on", "f_on", "rk_on", "ds_on", "c2_on", "mb_on",
                    "sm_on");
  for (const char* id :
       {"dly_on", "rev_on", "eq_on", "d_on", "e_on", "f_on", "rk_on", "ds_on", "c2_on", "mb_on", "sm_on"})
    set(copies[0], id, 1);
  // Every switch above is on in the copy's own set, so the sections found off below are off
  // because the copy does not hold them.
  in.held[0][idx(CopyableSection::Delay)] = true;
  CopySettings out = copy_block_settings(in, main_settings);
  ASSERT_TRUE(out[0].has_value());
  const Settings& c = *out[0];
  EXPECT_TRUE(c.delay.dly_on);
  EXPECT_FALSE(c.reverb.rev_on);
  EXPECT_TRUE(c.space.space_on);
  for (const bool on : {c.eq.eq_on, c.dynamics.dyn_on, c.dynamics.ds_on, c.dynamics.comp2_on, c.dynamics.mb_on,
                        c.dynamics.sm_on, c.tone.tone_on, c.fx.fx_on, c.rack_on})
    EXPECT_FALSE(on);
  EXPECT_FALSE(out[1].has_value());  // holds nothing
  EXPECT_FALSE(out[2].has_value());  // no set
  EXPECT_FALSE(out[3].has_value());

  set(copies[0], "dly_on", 0);  // the copy's own switch still counts
  out = copy_block_settings(in, main_settings);
  EXPECT_FALSE(out[0]->delay.dly_on);
  // Space follows the held section, not the delay's switch: with dly_on at 0 it stays on.
  EXPECT_TRUE(out[0]->space.space_on);
}

// No switch is set here, so only the held sections differ: Eq alone gives no space, Reverb does.
TEST_F(CopyFixture, SpaceOnlyWithDelayOrReverb) {
  in.held[0][idx(CopyableSection::Eq)] = true;
  in.held[1][idx(CopyableSection::Reverb)] = true;
  const CopySettings out = copy_block_settings(in, main_settings);
  ASSERT_TRUE(out[0] && out[1]);
  EXPECT_FALSE(out[0]->space.space_on);
  EXPECT_TRUE(out[1]->space.space_on);
}

// Gives the copy non-neutral values for tools that belong to the main chain and expects neutral
// ones back, for example mix 40 becomes 1.0 and mslc 300 becomes 0.
TEST_F(CopyFixture, MainChainToolsAreForcedOff) {
  KS_REQUIRE_PARAMS(copies[0], "in", "out", "outpan", "mix", "pad1", "c_on", "lon", "aut_on", "omode", "rdmode",
                    "athrow", "mslc", "t_on", "h_on", "hon_1", "arp_on", "mt_on", "pk_on", "pe_on");
  for (const auto& [id, v] : std::initializer_list<std::pair<const char*, double>>{
           {"in", 6},     {"out", -3},   {"outpan", 50}, {"mix", 40},   {"pad1", 1},   {"c_on", 1},   {"lon", 1},
           {"aut_on", 1}, {"omode", 2},  {"rdmode", 1},  {"athrow", 2}, {"mslc", 300}, {"t_on", 1},   {"h_on", 1},
           {"hon_1", 1},  {"arp_on", 1}, {"mt_on", 1},   {"pk_on", 1},  {"pe_on", 1},  {"eqlin", 1},  {"i_on", 1},
           {"dbl_on", 1}, {"os", 1},     {"tp", 1},      {"lmatch", 1}, {"freeze", 1}, {"aut_ctr", 1}})
    set(copies[0], id, v);
  SettingsFields fields;
  // The stored option is for stage 1, so stage_opts[1] is the entry that would show it if it
  // leaked into the copy.
  presets::SectionOpt o{1, {}};
  o.opt.parallel = true;
  fields.section_opts.write({o});
  in.fields[0] = &fields;
  in.held[0][idx(CopyableSection::Eq)] = true;
  // Three values go the other way: bypass, duck_from_sc and fx_tempo are changed only in this main
  // record, and the copy must take them from it.
  Settings m = main_settings;
  m.bypass = true;
  m.space.duck_from_sc = true;
  m.fx_tempo = 133.0;
  const CopySettings out = copy_block_settings(in, m);
  ASSERT_TRUE(out[0]);
  const Settings& c = *out[0];
  EXPECT_EQ(c.input_db, 0.0f);
  EXPECT_EQ(c.output_db, 0.0f);
  EXPECT_EQ(c.out_pan, 0.0f);
  EXPECT_EQ(c.mix, 1.0f);
  for (const bool p : c.pads) EXPECT_FALSE(p);
  for (const bool on : {c.cleanup.clean_on, c.eq.eq_linear, c.imager.img_on, c.lim_on, c.doubler.dbl_on, c.oversample,
                        c.true_peak, c.lmatch, c.reverb.freeze, c.auto_center, c.eq.match_on, c.pocket_on,
                        c.pitch_edit_on, c.capture_on, c.cpu_probe, c.tune.enabled, c.tune.harm_enabled, c.arp.on})
    EXPECT_FALSE(on);
  EXPECT_EQ(c.out_mode, 0u);
  EXPECT_EQ(c.rider_mode, 0u);
  EXPECT_EQ(c.athrow_mode, 0);
  EXPECT_EQ(c.imager.ms_side_lc, 0.0f);
  EXPECT_EQ(c.bus_carve, 0.0f);
  EXPECT_FALSE(c.auto_loud.has_value());
  EXPECT_EQ(c.stage_opts[1], CopyOpt{});
  EXPECT_TRUE(c.bypass);
  EXPECT_TRUE(c.space.duck_from_sc);
  EXPECT_EQ(c.fx_tempo, 133.0);
  // Voice 0 keeps the copy's hon_1 although harm_enabled is off, so the voice flag alone does not
  // mean that harmony runs.
  EXPECT_TRUE(c.tune.harm[0].on);  // voices themselves are the copy's own values
}

TEST_F(CopyFixture, SectionMaskIsForTheMainChainOnly) {
  KS_REQUIRE_PARAMS(copies[0], "c_on", "eq_on");
  main.set("c_on", 1);
  set(copies[0], "eq_on", 1);
  // The mask has to be stored before block_settings runs, which applies it to the main chain. The
  // copy's eq_on survives although bit 1 is clear.
  main.shared.section_mask.store(~std::uint64_t{0b11});  // CLEANUP and EQ off
  block_settings(BlockInputs{}, main.params, &main.fields, main.shared, main_settings);
  EXPECT_FALSE(main_settings.cleanup.clean_on);
  EXPECT_FALSE(main_settings.eq.eq_on);
  in.held[0][idx(CopyableSection::Eq)] = true;
  EXPECT_TRUE(copy_block_settings(in, main_settings)[0]->eq.eq_on);
}

// The raw pointers stay owned by the main set. Slots past the number of owned sets must be null,
// which copy_block_settings treats as no copy.
TEST_F(CopyFixture, CopySetsOfTheMainSetInCopyOrder) {
  const auto sets = copy_set_pointers(main.params);
  const auto& owned = main.params.copy_sets();
  for (std::size_t k = 0; k < kCopyCount; ++k) EXPECT_EQ(sets[k], k < owned.size() ? owned[k].get() : nullptr) << k;
}

// Slot 0 has a set and holds a section, so the null shared record is the only reason for the empty
// result.
TEST_F(CopyFixture, NoSharedRecordMeansNoCopies) {
  in.held[0][idx(CopyableSection::Rack)] = true;
  in.shared = nullptr;
  EXPECT_FALSE(copy_block_settings(in, main_settings)[0].has_value());
}

// ---- section mask -------------------------------------------------------------------------

struct MaskCase {
  const char* name;
  unsigned bit;
  // Must also be false for the unmasked everything_on() record, since the test checks both
  // directions.
  std::function<bool(const Settings&)> cleared;  // what a clear bit must have switched off
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name; }

class SectionMask : public ::testing::TestWithParam<MaskCase> {};

// Each value a mask check looks at must differ from what the mask leaves behind. ms_side_lc is 150
// for that reason, as 20 is its switched-off value.
Settings everything_on() {
  Settings s;
  s.cleanup.clean_on = s.eq.eq_on = s.dynamics.dyn_on = s.dynamics.ds_on = s.tone.tone_on = s.fx.fx_on = s.rack_on =
      true;
  s.doubler.dbl_on = s.delay.dly_on = s.reverb.rev_on = s.imager.img_on = s.pitch_edit_on = true;
  s.arp.on = s.tune.enabled = true;
  for (auto& v : s.tune.harm) v.on = true;
  s.rider_mode = 2;
  s.athrow_mode = 3;
  s.imager.ms_side_lc = 150.0f;
  s.imager.ms_side_air = 2.0f;
  s.imager.ms_mid_pres = 1.0f;
  s.tune.amount = 1.0f;
  s.tune.vib_depth = 20.0f;
  s.tune.shift = 3.0f;
  s.tune.formant = -2.0f;
  s.tune.oct_down = s.tune.oct_up = 0.5f;
  s.tune.formant = 2.0f;
  return s;
}

TEST_P(SectionMask, ClearBitSwitchesItsSectionOff) {
  const MaskCase& mc = GetParam();
  Settings s = everything_on();
  // All bits are set except the one under test: bit 1 gives a mask ending in binary 01.
  apply_section_mask(s, ~(std::uint64_t{1} << mc.bit));
  EXPECT_TRUE(mc.cleared(s));
  Settings kept = everything_on();
  apply_section_mask(kept, ~std::uint64_t{0});
  EXPECT_FALSE(mc.cleared(kept));
}

// Bits 3 and 12 have no row, because their effect depends on other bits; SectionMaskTune covers
// them.
const MaskCase mask_cases[] = {
    {"Cleanup", 0, [](const Settings& s) { return !s.cleanup.clean_on; }},
    {"Eq", 1, [](const Settings& s) { return !s.eq.eq_on; }},
    {"Dynamics", 2, [](const Settings& s) { return !s.dynamics.dyn_on && !s.dynamics.ds_on && s.rider_mode == 0; }},
    {"Tone", 4, [](const Settings& s) { return !s.tone.tone_on; }},
    {"Fx", 5, [](const Settings& s) { return !s.fx.fx_on; }},
    {"Rack", 6, [](const Settings& s) { return !s.rack_on; }},
    {"Doubler", 7, [](const Settings& s) { return !s.doubler.dbl_on; }},
    {"Delay", 8, [](const Settings& s) { return !s.delay.dly_on && s.athrow_mode == 0; }},
    {"Reverb", 9, [](const Settings& s) { return !s.reverb.rev_on; }},
    {"Imager", 10,
     [](const Settings& s) {
       // The mask resets ms_side_lc to 20, not to the 0 that a copy gets.
       return !s.imager.img_on && s.imager.ms_side_lc == 20.0f && s.imager.ms_side_air == 0 &&
              s.imager.ms_mid_pres == 0;
     }},
    {"Harmony", 11, [](const Settings& s) { return !s.tune.harm[0].on && !s.tune.harm[6].on && s.tune.enabled; }},
    {"Arp", 13, [](const Settings& s) { return !s.arp.on; }},
};

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, SectionMask, ::testing::ValuesIn(mask_cases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Harmony needs the tune stage running, so with bit 3 clear and bit 11 set the stage stays enabled
// while its own corrections go to zero.
TEST(SectionMaskTune, HarmonyWithoutTuneTracksWithoutCorrecting) {
  Settings s = everything_on();
  apply_section_mask(s, ~(std::uint64_t{1} << 3));  // tune off, harmony kept
  EXPECT_TRUE(s.tune.enabled);
  EXPECT_EQ(s.tune.amount, 0.0f);
  EXPECT_EQ(s.tune.vib_depth, 0.0f);
  EXPECT_EQ(s.tune.shift, 0.0f);
  EXPECT_EQ(s.tune.formant, 0.0f);
  EXPECT_EQ(s.tune.oct_down, 0.0f);
  EXPECT_EQ(s.tune.oct_up, 0.0f);
  EXPECT_EQ(s.tune.formant, 0.0f);  // the soloed harmony must not reshape the lead
  EXPECT_TRUE(s.tune.harm[2].on);
  EXPECT_TRUE(s.pitch_edit_on);  // bit 12 still set

  s = everything_on();
  // With bits 3, 11 and 12 all clear nothing needs the stage any more, so it goes off as well.
  apply_section_mask(s, ~((std::uint64_t{1} << 3) | (std::uint64_t{1} << 11) | (std::uint64_t{1} << 12)));
  EXPECT_FALSE(s.tune.enabled);
  EXPECT_FALSE(s.tune.harm[2].on);
  EXPECT_FALSE(s.pitch_edit_on);

  s = everything_on();
  apply_section_mask(s, ~((std::uint64_t{1} << 3) | (std::uint64_t{1} << 12)));  // harmony alone, no pitch edit
  EXPECT_TRUE(s.tune.enabled);
  EXPECT_TRUE(s.tune.harm[2].on);
  EXPECT_FALSE(s.pitch_edit_on);

  s = everything_on();
  // Bit 3 alone keeps the pitch editor on, just as bit 12 alone did in the first case; it went off
  // only where both were clear.
  apply_section_mask(s, ~(std::uint64_t{1} << 12));  // tune kept: the pitch editor stays
  EXPECT_TRUE(s.pitch_edit_on);
  EXPECT_EQ(s.tune.amount, 1.0f);
}

}  // namespace
}  // namespace kavo::settings
