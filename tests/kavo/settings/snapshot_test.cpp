/*
 * Checks how parameters, stored fields, the shared record and a block's inputs become one Settings
 * record. Tests set up a Chain and read it at one of three depths: read for parameters and stored
 * fields, fill with a tempo and sync map on top, and block_settings with the shared record and
 * block inputs. Tables of cases carry a getter for the field to look at, so one test body serves
 * many conversions. The last group calls block_settings with a ParamReadCache and holds the result
 * to the text of an uncached read, chunk after chunk.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/dsp/scales.h"
#include "kavo/dsp/timing.h"
#include "kavo/core/snapshot.h"
#include "kavo/settings/settings_text.h"
#include "test_support.h"

namespace kavo::settings {
namespace {

using testing::Chain;

// ---- defaults -------------------------------------------------------------------------------

TEST(SettingsDefaults, DefaultParametersGiveTheStatedValues) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "mix", "h_on", "hmix", "hlead", "dehum", "schpf", "athrowev", "aut_on");
  const Settings s = c.read();
  EXPECT_EQ(s.mix, 1.0f);
  EXPECT_TRUE(s.space.space_on);
  // Twice the 1.0 that hmix at 50 gives in the table below, so the field is not a plain 0 to 1
  // fraction.
  EXPECT_EQ(s.harm_mix, 2.0f);
  EXPECT_EQ(s.harm_lead, 1.0f);  // exactly, not e^0 by way of rounding
  EXPECT_EQ(s.cleanup.dehum, 0.0f);
  EXPECT_EQ(s.dynamics.sc_hpf, 0.0f);  // default 20 Hz lies below the 20.5 Hz switch-off
  EXPECT_EQ(s.athrow_every, 1u);
  // With aut_on at 1 this field carries the aut_tgt value; here it must be empty rather than hold
  // some loudness.
  EXPECT_FALSE(s.auto_loud.has_value());
  EXPECT_EQ(s.order, dsp::kStandardChainOrder);
  // 255 stands for no capture point; a stored stage that cannot be used falls back to it too.
  EXPECT_EQ(s.capture_at, 255);
  EXPECT_EQ(s.fx_tempo, 0.0);
  EXPECT_FALSE(s.capture_on);
  EXPECT_FALSE(s.cpu_probe);
  EXPECT_EQ(s.dynamics.mb_solo, 0);
  EXPECT_EQ(s.imager.img_solo, 0);
  EXPECT_EQ(s.cmp_ref, 0.0f);
  EXPECT_EQ(s.bus_lead, 0.0f);
  EXPECT_FALSE(s.tune.held.any());
  EXPECT_FALSE(s.tune.force_voices);
  for (const float n : s.tune.arp_notes) EXPECT_EQ(n, 0.0f);
  for (const auto& o : s.stage_opts) EXPECT_EQ(o, CopyOpt{});
  EXPECT_EQ(s.stage_opts[0].level, 0.5f);
  EXPECT_EQ(s.stage_opts[0].thresh, -24.0f);
  for (const auto& st : s.arp.steps) EXPECT_EQ(st, (ArpStep{true, 0.8f, 0, 0, false, false}));
  // Pads keep a division as a fraction: "1/4" is 13/18, about 0.722, and "1/16" is 7/18, about
  // 0.389. These two lines tie the pads to the name lookup, and the FLOAT_EQ lines after them pin
  // the numbers themselves, so a shift in the lookup shows as well.
  EXPECT_EQ(s.pad_fx[0].a, dsp::division_from_name("1/4"));
  EXPECT_EQ(s.pad_fx[2].a, dsp::division_from_name("1/16"));
  EXPECT_FLOAT_EQ(s.pad_fx[0].a, 13.0f / 18.0f);
  EXPECT_FLOAT_EQ(s.pad_fx[2].a, 7.0f / 18.0f);
  // Slots without placement parameters stay centred at full width.
  EXPECT_EQ(s.sec_pan[3], 0.0f);
  EXPECT_EQ(s.sec_width[3], 1.0f);
  EXPECT_EQ(s.sec_pan[12], 0.0f);
  EXPECT_EQ(s.sec_width[12], 1.0f);
}

// ---- conversions ------------------------------------------------------------------------------

struct Conversion {
  const char* name;
  // Parameter ids with values in the parameter's own units, such as 50 for 50 percent, set in the
  // order listed.
  std::vector<std::pair<const char*, double>> values;
  // Returns double so that floats, integers and optionals with a fallback fit one table. Widening
  // a float is exact, which keeps exact comparison possible.
  std::function<double(const Settings&)> get;
  double want;
  // Zero asks for an exact match, which the floor cases need: a level of 0.00001 in place of 0
  // must fail. A value such as 0.4 needs a tolerance, because 0.4f widens to about 0.400000006.
  double tol = 0.0;
};
void PrintTo(const Conversion& c, std::ostream* os) { *os << c.name; }

class Conversions : public ::testing::TestWithParam<Conversion> {};

TEST_P(Conversions, ParameterValuesBecomeFields) {
  const Conversion& cv = GetParam();
  // A fresh chain for each case: parameters the case does not list stay at their defaults, and
  // nothing carries over from another case.
  Chain c;
  for (const auto& [id, v] : cv.values) KS_REQUIRE_PARAMS(c.params, id);
  for (const auto& [id, v] : cv.values) c.set(id, v);
  const Settings s = c.read();
  if (cv.tol == 0.0)
    EXPECT_EQ(cv.get(s), cv.want);
  else
    EXPECT_NEAR(cv.get(s), cv.want, cv.tol);
}

// Decibels become 10^(dB / 20), so -6 gives 0.501187, but a voice is exactly 0 at -39.9 and the
// lead at -59.9; -59.8 still gives 0.0010233. An upper split closer than 1.25 times the lower is
// pushed up: 4000 with 3000 gives 5000, 2000 with 800 gives 2500. Position 100, 0 and -100 give
// behind 0, 0.5 and 1, while the back switch forces behind 1 and front -1 whatever the position.
// Gender at 50 adds 2 to a formant of 1.
const Conversion conversions[] = {
    {"Percent", {{"mix", 50.0}}, [](const Settings& s) { return s.mix; }, 0.5},
    {"PanLeft", {{"outpan", -100.0}}, [](const Settings& s) { return s.out_pan; }, -1.0},
    {"VoiceLevelMinus6", {{"hlev_2", -6.0}}, [](const Settings& s) { return s.tune.harm[1].level; }, 0.501187, 1e-4},
    {"VoiceLevelAtFloor", {{"hlev_2", -39.9}}, [](const Settings& s) { return s.tune.harm[1].level; }, 0.0},
    {"VoiceLevelBelowFloor", {{"hlev_2", -40.0}}, [](const Settings& s) { return s.tune.harm[1].level; }, 0.0},
    {"LeadAtFloor", {{"hlead", -59.9}}, [](const Settings& s) { return s.harm_lead; }, 0.0},
    {"LeadBelowFloor", {{"hlead", -60.0}}, [](const Settings& s) { return s.harm_lead; }, 0.0},
    {"LeadJustAboveFloor", {{"hlead", -59.8}}, [](const Settings& s) { return s.harm_lead; }, 0.0010233, 1e-6},
    {"LeadUnity", {{"hlead", 0.0}}, [](const Settings& s) { return s.harm_lead; }, 1.0},
    {"LeadMinus6", {{"hlead", -6.0}}, [](const Settings& s) { return s.harm_lead; }, 0.501187, 1e-4},
    {"HarmonyOff", {{"h_on", 0.0}, {"hmix", 80.0}}, [](const Settings& s) { return s.harm_mix; }, 0.0},
    {"HarmonyHalf", {{"h_on", 1.0}, {"hmix", 50.0}}, [](const Settings& s) { return s.harm_mix; }, 1.0},
    {"Dehum50", {{"dehum", 1.0}}, [](const Settings& s) { return s.cleanup.dehum; }, 50.0},
    {"Dehum60", {{"dehum", 2.0}}, [](const Settings& s) { return s.cleanup.dehum; }, 60.0},
    {"ThrowEvery2nd", {{"athrowev", 1.0}}, [](const Settings& s) { return s.athrow_every; }, 2.0},
    {"ThrowEvery4th", {{"athrowev", 2.0}}, [](const Settings& s) { return s.athrow_every; }, 4.0},
    {"SidechainHpfAtSwitch", {{"schpf", 20.5}}, [](const Settings& s) { return s.dynamics.sc_hpf; }, 0.0},
    {"SidechainHpfOn", {{"schpf", 100.0}}, [](const Settings& s) { return s.dynamics.sc_hpf; }, 100.0},
    {"HighCrossoverPushedUp",
     {{"xlow", 4000.0}, {"xhigh", 3000.0}},
     [](const Settings& s) { return s.imager.high_x; },
     5000.0},
    {"HighCrossoverKept",
     {{"xlow", 200.0}, {"xhigh", 3000.0}},
     [](const Settings& s) { return s.imager.high_x; },
     3000.0},
    {"MultibandSplitPushedUp",
     {{"mbxl", 4000.0}, {"mbxh", 3000.0}},
     [](const Settings& s) { return s.dynamics.mb_xhi; },
     5000.0},
    {"SmoothSplitPushedUp",
     {{"sm_xlo", 2000.0}, {"sm_xhi", 800.0}},
     [](const Settings& s) { return s.dynamics.sm.xhi; },
     2500.0},
    {"BehindSwitch", {{"hback_1", 1.0}, {"hfb_1", 100.0}}, [](const Settings& s) { return s.harm_behind[0]; }, 1.0},
    {"BehindSwitchFront",
     {{"hback_1", 1.0}, {"hfb_1", 100.0}},
     [](const Settings& s) { return s.harm_front[0]; },
     -1.0},
    {"FullFront", {{"hback_1", 0.0}, {"hfb_1", 100.0}}, [](const Settings& s) { return s.harm_behind[0]; }, 0.0},
    {"FullFrontFront", {{"hback_1", 0.0}, {"hfb_1", 100.0}}, [](const Settings& s) { return s.harm_front[0]; }, 1.0},
    {"FullBack", {{"hback_1", 0.0}, {"hfb_1", -100.0}}, [](const Settings& s) { return s.harm_behind[0]; }, 1.0},
    {"FullBackFront", {{"hback_1", 0.0}, {"hfb_1", -100.0}}, [](const Settings& s) { return s.harm_front[0]; }, -1.0},
    {"Centre", {{"hback_1", 0.0}, {"hfb_1", 0.0}}, [](const Settings& s) { return s.harm_behind[0]; }, 0.5},
    {"DoublerBehind",
     {{"vback_2", 1.0}, {"vfb_2", 40.0}},
     [](const Settings& s) { return s.doubler.dbl_voices[1].behind; },
     1.0},
    {"DoublerFront",
     {{"vback_2", 0.0}, {"vfb_2", 40.0}},
     [](const Settings& s) { return s.doubler.dbl_voices[1].front; },
     0.4,
     1e-6},
    {"GenderShiftsFormant",
     {{"hgender", 50.0}, {"hfor_4", 1.0}},
     [](const Settings& s) { return s.tune.harm[3].formant; },
     3.0,
     1e-6},
    {"AutoLoudTarget",
     {{"aut_on", 1.0}, {"aut_tgt", -16.0}},
     [](const Settings& s) { return s.auto_loud.value_or(99.0f); },
     -16.0},
    {"RevLayerC", {{"rcl", 40.0}}, [](const Settings& s) { return s.reverb.rev_layers[1].level; }, 0.4, 1e-6},
    {"RackKnobUnchanged", {{"rkc_6", 0.25}}, [](const Settings& s) { return s.rack[5].c; }, 0.25},
    {"MultibandHigh", {{"mbg3", 3.0}}, [](const Settings& s) { return s.dynamics.mb[2].gain; }, 3.0},
    {"TapLevel", {{"plev_6", 50.0}}, [](const Settings& s) { return s.delay.taps[5].level; }, 0.5},
    {"EqBandGain", {{"g_12", -3.0}}, [](const Settings& s) { return s.eq.bands[11].gain; }, -3.0},
    {"MatchBand", {{"mtg_12", 2.5}}, [](const Settings& s) { return s.eq.match_g[11]; }, 2.5},
    {"Pad8", {{"pad8", 1.0}}, [](const Settings& s) { return s.pads[7] ? 1.0 : 0.0; }, 1.0},
    {"RestoreRoomSize", {{"rrsize", 1.5}}, [](const Settings& s) { return s.restore.room_size; }, 1.5, 1e-6},
    {"SmoothRegion", {{"sm_hi", 150.0}}, [](const Settings& s) { return s.dynamics.sm.regions[2]; }, 1.5},
    {"ArpRateFloor", {{"arprat", 2.0}}, [](const Settings& s) { return s.arp.rate; }, 4.0},
    {"ArpStepsFloor", {{"arpsn", 0.0}}, [](const Settings& s) { return s.arp.n_steps; }, 1.0},
    {"ArpBarsCap", {{"arpbars", 9.0}}, [](const Settings& s) { return s.arp.bars; }, 3.0},
    {"PanSlotOfHarmony", {{"pnhm", -50.0}}, [](const Settings& s) { return s.sec_pan[11]; }, -0.5},
    {"WidthSlotOfArp", {{"wdar", 200.0}}, [](const Settings& s) { return s.sec_width[13]; }, 2.0},
};

// The entry's name becomes the test's name, so names in the table must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Settings, Conversions, ::testing::ValuesIn(conversions),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(SettingsVoices, ScaleSwitchOfAVoiceHasThreeStates) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "hsm_3");
  c.set("hsm_3", 0);
  // Position 0 stores no value at all, which has to stay distinct from position 2, a stored false.
  // Comparing whole optionals below keeps the two apart; a test for truth would take them for the
  // same.
  EXPECT_FALSE(c.read().tune.harm[2].scale.has_value());
  c.set("hsm_3", 1);
  EXPECT_EQ(c.read().tune.harm[2].scale, std::optional<bool>(true));
  c.set("hsm_3", 2);
  EXPECT_EQ(c.read().tune.harm[2].scale, std::optional<bool>(false));
}

TEST(SettingsVoices, HarmonySwitchGatesEveryVoice) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "h_on", "hon_5");
  c.set("hon_5", 1);
  c.set("h_on", 1);
  Settings s = c.read();
  EXPECT_TRUE(s.tune.harm_enabled);
  EXPECT_TRUE(s.tune.harm[4].on);
  // hon_5 is still 1, so a false harm[4].on shows that the record holds the voice switch combined
  // with the main one.
  c.set("h_on", 0);
  s = c.read();
  EXPECT_FALSE(s.tune.harm_enabled);
  EXPECT_FALSE(s.tune.harm[4].on);
  c.set("h_on", 1);
  // The main switch is on again but the seven voices are off: harm_enabled needs at least one
  // voice as well, so it must be false.
  for (int k = 1; k <= 7; ++k) c.set("hon_" + std::to_string(k), 0);
  EXPECT_FALSE(c.read().tune.harm_enabled);
}

TEST(SettingsScale, CustomScaleTakesTheNoteSwitches) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "scale", "key", "n_1", "n_2");
  // The custom scale is the case that takes its mask from the note switches, one switch for each
  // entry, starting with n_1 at m[0].
  c.set("scale", dsp::kScaleCustom);
  c.set("n_1", 5);  // beyond Bypass: held to 2
  c.set("n_2", 1);
  NoteMask m = scale_notes(c.params);
  EXPECT_EQ(m[0], 2);
  EXPECT_EQ(m[1], 1);
  // The note switches keep their values from above, but with a built-in scale the mask must come
  // from key and scale alone.
  c.set("scale", 2);
  c.set("key", 7);
  m = scale_notes(c.params);
  EXPECT_EQ(m, dsp::scale_mask(7, 2));
  const Settings s = c.read();
  // Tuner and arpeggiator hold their own copies of mask and key. They agree here; a lead on the
  // bus can replace the tuner's copy and leave the arpeggiator's alone.
  EXPECT_EQ(s.tune.mask, m);
  EXPECT_EQ(s.arp.mask, m);
  EXPECT_EQ(s.tune.key, 7u);
  EXPECT_EQ(s.arp.key, 7u);
}

// ---- persisted values -----------------------------------------------------------------------

TEST(SettingsPersisted, PlaceOffMutesPanAndWidth) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "pnhm", "wdhm", "pneq");
  c.set("pnhm", 60);
  c.set("wdhm", 250);
  c.set("pneq", -30);
  // Bit k mutes slot k. Bit 11 is the slot that pnhm and wdhm feed, and pneq feeds slot 1.
  c.fields.place_off.write(1u << 11);
  const Settings s = c.read();
  EXPECT_EQ(s.sec_pan[11], 0.0f);
  // Muted means neutral, and neutral width is 1, not 0: the 250 set above falls back to full
  // width.
  EXPECT_EQ(s.sec_width[11], 1.0f);
  EXPECT_FLOAT_EQ(s.sec_pan[1], -0.3f);  // other slots untouched
}

TEST(SettingsPersisted, StoredPadsReplaceBuiltInOnesInOrder) {
  Chain c;
  // Read before anything is stored, as the reference for the pads that the short list below does
  // not reach.
  const Settings builtin = c.read();
  presets::PadConfig p;
  p.effect = 99;  // past the rack's kinds: held to 40, the last kind
  p.a = 0.1f;
  p.b = 0.2f;
  p.c = 0.3f;
  p.mix = 0.4f;
  // The place in the list picks the pad, so three entries replace pads 0 to 2 and leave 3 to 7
  // built in.
  c.fields.pad_cfg.write({p, p, p});
  const Settings s = c.read();
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(s.pad_fx[k].effect, 40u);
    EXPECT_EQ(s.pad_fx[k].a, 0.1f);
    EXPECT_EQ(s.pad_fx[k].mix, 0.4f);
  }
  for (std::size_t k = 3; k < 8; ++k) {
    EXPECT_EQ(s.pad_fx[k].effect, builtin.pad_fx[k].effect);
    EXPECT_EQ(s.pad_fx[k].a, builtin.pad_fx[k].a);
  }
  c.fields.pad_cfg.write(std::vector<presets::PadConfig>(12, p));  // pads beyond 8 are ignored
  EXPECT_EQ(c.read().pad_fx[7].effect, 40u);
  // An empty list brings the built-in pads back; pad 6, which held effect 40 a moment ago, must
  // show 6 again.
  c.fields.pad_cfg.write({});
  EXPECT_EQ(c.read().pad_fx[6].effect, 6u);
}

TEST(SettingsPersisted, SectionOptionsLaterEntryWinsAndUnknownCodesAreIgnored) {
  Chain c;
  // Both entries carry code 1, so they compete for the same slot in stage_opts.
  presets::SectionOpt a{1, {}};
  a.opt.parallel = true;
  a.opt.level = 0.25f;
  presets::SectionOpt b{1, {}};
  b.opt.level = 0.75f;
  presets::SectionOpt bad{20, {}};
  bad.opt.invert = true;
  c.fields.section_opts.write({a, b, bad});
  const Settings s = c.read();
  // The later entry replaces the earlier one as a whole: the parallel flag set in a must not
  // survive next to the level from b.
  EXPECT_EQ(s.stage_opts[1], b.opt);
  // Walks the other slots too, so that code 20 would be caught if it landed in some slot instead
  // of being dropped.
  for (std::size_t k = 0; k < s.stage_opts.size(); ++k)
    if (k != 1) { EXPECT_EQ(s.stage_opts[k], CopyOpt{}) << k; }
}

TEST(SettingsPersisted, ArpGridFillsTheFirstStepsOnly) {
  Chain c;
  const ArpStep odd{false, 0.3f, -1, 5, true, true};
  c.fields.arp_grid.write({odd, odd});
  Settings s = c.read();
  EXPECT_EQ(s.arp.steps[0], odd);
  EXPECT_EQ(s.arp.steps[1], odd);
  EXPECT_EQ(s.arp.steps[2], (ArpStep{true, 0.8f, 0, 0, false, false}));
  // A list of forty entries must still reach step 31, where the two entries above left the
  // built-in step 2 alone.
  c.fields.arp_grid.write(std::vector<ArpStep>(40, odd));
  s = c.read();
  EXPECT_EQ(s.arp.steps[31], odd);
}

TEST(SettingsPersisted, PoisonedCellsLeaveTheBuiltInValues) {
  Chain c;
  presets::SectionOpt a{2, {}};
  a.opt.invert = true;
  c.fields.section_opts.write({a});
  // Sets bits 0 to 13, slot 1 among them. Were this mask honoured, the pan read below would be 0
  // instead of 0.5.
  c.fields.place_off.write(0x3FFF);
  c.fields.arp_grid.write({ArpStep{false, 0.1f, 0, 0, false, false}});
  // The unary plus turns each lambda into a plain function pointer. Without it the three closures
  // would have different types and the braced list could not deduce one. The throw inside edit is
  // what poisons the cell.
  for (auto* poison : {+[](SettingsFields& f) { f.section_opts.edit([](auto&) { throw 1; }); },
                       +[](SettingsFields& f) { f.place_off.edit([](auto&) { throw 1; }); },
                       +[](SettingsFields& f) { f.arp_grid.edit([](auto&) { throw 1; }); }})
    poison(c.fields);
  KS_REQUIRE_PARAMS(c.params, "pneq");
  c.set("pneq", 50);
  const Settings s = c.read();
  // The stored values were written before the poisoning, yet the read must pass over them and give
  // what an empty cell gives.
  EXPECT_EQ(s.stage_opts[2], CopyOpt{});
  EXPECT_EQ(s.sec_pan[1], 0.5f);
  EXPECT_TRUE(s.arp.steps[0].on);
}

// ---- tempo --------------------------------------------------------------------------------------

struct SyncCase {
  const char* name;
  // Tempo as handed to fill, before it is held to its range; some cases lie outside on purpose.
  double bpm;
  // Parameter id that sync_slot_of turns into a position in the sync map.
  const char* key;
  const char* division;
  std::function<float(const Settings&)> get;
  float want;
};
void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class TempoSync : public ::testing::TestWithParam<SyncCase> {};

// Looks a division up by name so that the cases need no table positions. An unknown name records a
// failure and returns -1; ADD_FAILURE does not end the test by itself.
std::int32_t division_index(std::string_view name) {
  for (std::size_t k = 0; k < kSyncDivisions.size(); ++k)
    if (kSyncDivisions[k].name == name) return static_cast<std::int32_t>(k);
  ADD_FAILURE() << "no division " << name;
  return -1;
}

TEST_P(TempoSync, SyncedSlotsFollowTheClampedTempo) {
  const SyncCase& sc = GetParam();
  Chain c;
  SyncMap m = kAllFree;
  const auto slot = sync_slot_of(sc.key);
  // Has to end the test when the key has no slot, since the next line dereferences the result.
  ASSERT_TRUE(slot.has_value());
  // Just the slot under test is synced; the others keep the free value, so the expected time comes
  // from one division and one tempo.
  m[*slot] = division_index(sc.division);
  EXPECT_FLOAT_EQ(sc.get(c.fill(sc.bpm, m)), sc.want);
}

// A time is beats * 60000 / tempo, with the tempo held to 300 at most: at 400 bpm a beat counts as
// 200 ms, and "1/128", a 32nd of a beat, gives 6.25. "1/8D" at 120 is 0.75 * 500 = 375. The slot's
// own range comes last: a quarter at 120 is 500 ms but vdel_4 stops at 100, one bar is 2000 but
// vibdl stops at 1500, and mbrel lifts 6.25 to 20.
const SyncCase sync_cases[] = {
    {"PreDelaySlowHostCapped", 20.0, "rpre", "1/4", [](const Settings& s) { return s.reverb.rev_pre; }, 200.0f},
    {"AttackFastHost", 400.0, "atk", "1/128", [](const Settings& s) { return s.dynamics.comp_attack; }, 6.25f},
    {"ReleaseDottedEighth", 120.0, "rel", "1/8D", [](const Settings& s) { return s.dynamics.comp_release; }, 375.0f},
    {"FourBarsCountAsTwo", 300.0, "rel2", "4 Bars", [](const Settings& s) { return s.dynamics.comp2_release; },
     1000.0f},
    {"LayerBPreDelay", 120.0, "rbp", "1/64", [](const Settings& s) { return s.reverb.rev_layers[0].pre_ms; }, 31.25f},
    {"LayerCPreDelay", 120.0, "rcp", "1/32", [](const Settings& s) { return s.reverb.rev_layers[1].pre_ms; }, 62.5f},
    {"HarmonyVoice4Delay", 120.0, "hdel_4", "1/16", [](const Settings& s) { return s.harm_delay_ms[3]; }, 125.0f},
    {"DoublerVoice1Delay", 120.0, "vdel_1", "1/32", [](const Settings& s) { return s.doubler.dbl_voices[0].delay_ms; },
     62.5f},
    {"DoublerVoiceCapped", 120.0, "vdel_4", "1/4", [](const Settings& s) { return s.doubler.dbl_voices[3].delay_ms; },
     100.0f},
    {"MultibandAttackFloor", 300.0, "mbatk", "1/128", [](const Settings& s) { return s.dynamics.mb_attack; }, 6.25f},
    {"MultibandReleaseFloor", 300.0, "mbrel", "1/128", [](const Settings& s) { return s.dynamics.mb_release; }, 20.0f},
    {"LimiterRelease", 120.0, "lrel", "1/8", [](const Settings& s) { return s.lim_release; }, 250.0f},
    {"GateRelease", 120.0, "grel", "1/2", [](const Settings& s) { return s.cleanup.gate_release; }, 1000.0f},
    {"VibratoDelay", 120.0, "vibdl", "1 Bar", [](const Settings& s) { return s.tune.vib_delay; }, 1500.0f},
    {"Transition", 120.0, "trans", "1/16", [](const Settings& s) { return s.tune.transition; }, 125.0f},
};

INSTANTIATE_TEST_SUITE_P(Settings, TempoSync, ::testing::ValuesIn(sync_cases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(SettingsTempo, FreeSlotsKeepTheParameterTime) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "rpre", "hdel_5");
  c.set("rpre", 37.0);
  c.set("hdel_5", 40.0);
  SyncMap m = kAllFree;
  // Syncing one voice must not pull another along: hdel_5 keeps its 40 ms while voice 1 leaves its
  // parameter value.
  m[3] = 14;  // voice 1 synced, voice 5 has no slot at all
  const Settings s = c.fill(120.0, m);
  EXPECT_FLOAT_EQ(s.reverb.rev_pre, 37.0f);
  EXPECT_FLOAT_EQ(s.harm_delay_ms[4], 40.0f);
  // A quarter at 120 bpm is 500 ms; the voice delay is capped at 250.
  EXPECT_FLOAT_EQ(s.harm_delay_ms[0], 250.0f);
}

TEST(SettingsTempo, SlotEntriesBeyondTheTableCountAsTheLastOne) {
  // Position 20 is the last division. Positions past it must give its time in each slot, at a
  // slow, a middle and the top tempo, instead of reading beyond the table.
  for (std::size_t slot = 0; slot < kSyncSlotCount; ++slot)
    for (const double bpm : {30.0, 97.0, 300.0}) {
      EXPECT_EQ(synced_time_ms(slot, 21, bpm), synced_time_ms(slot, 20, bpm));
      EXPECT_EQ(synced_time_ms(slot, 1000, bpm), synced_time_ms(slot, 20, bpm));
    }
  // NaN compares false with both limits of a range, so clamping alone would let it through; it has
  // to be caught separately.
  EXPECT_EQ(synced_time_ms(12, 14, std::nan("")), synced_time_ms(12, 14, 120.0));  // no tempo: 120
}

TEST(SettingsTempo, RateSyncedEffectsUseTheTempo) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "chosync", "chodiv", "apsync", "apdiv", "enssync", "ensdiv", "phasync", "phadiv",
                    "chorate");
  c.set("chosync", 1);
  // The rate parameters number their divisions from long to short, with 0 for "4 Bars" and 7 for
  // "1/4", while a sync map has "1/16" at 8 and "1/4" at 14. The two numbers are not
  // interchangeable.
  c.set("chodiv", 7);  // "1/4"
  // One cycle a beat: 120 / 60 = 2 Hz, and 40 / 60 = 0.6667 Hz at the slower tempo.
  EXPECT_FLOAT_EQ(c.fill(120.0).fx.chorus_rate, 2.0f);
  EXPECT_NEAR(c.fill(40.0).fx.chorus_rate, 0.6667f, 1e-4);
  // chodiv stays at 7, so the switch alone decides between the division and the chorate value.
  c.set("chosync", 0);
  c.set("chorate", 0.7);
  EXPECT_FLOAT_EQ(c.fill(120.0).fx.chorus_rate, 0.7f);
  c.set("apsync", 1);
  c.set("apdiv", 0);  // "4 Bars": 16 beats
  c.set("enssync", 1);
  c.set("ensdiv", 15);  // "1/32": an eighth of a beat
  c.set("phasync", 1);
  c.set("phadiv", 15);
  const Settings s = c.fill(120.0);
  // 120 bpm is 2 beats a second: a cycle of 16 beats lasts 8 s, which is 0.125 Hz, and a cycle of
  // an eighth of a beat gives 2 * 8 = 16 Hz.
  EXPECT_FLOAT_EQ(s.imager.autopan_rate, 0.125f);
  EXPECT_FLOAT_EQ(s.fx.ens_rate, 16.0f);
  EXPECT_FLOAT_EQ(s.fx.phaser_rate, 16.0f);
}

// ---- chain order and capture point ------------------------------------------------------

dsp::ChainOrder order_of(std::initializer_list<std::uint8_t> codes) {
  // Codes fill the order from the front with no bounds check, so a list may not be longer than a
  // ChainOrder. Both lists below have thirteen codes; a shorter one would leave zeros at the end.
  dsp::ChainOrder o{};
  std::size_t k = 0;
  for (const auto c : codes) o[k++] = c;
  return o;
}

TEST(SettingsCapture, CapturePointMustRunBeforeTheTuner) {
  struct Case {
    dsp::ChainOrder order;
    std::uint8_t stored;
    std::uint8_t want;
  };
  // Code 3 is the tuner. With it in front no stage runs before it, so a stored 1, valid in the
  // standard order, must turn into 255.
  const dsp::ChainOrder tune_first = order_of({3, 0, 1, 2, 12, 4, 13, 5, 6, 7, 8, 9, 10});
  // The outcome depends on order and stored code together: 9 is refused in the standard order but
  // accepted in the last case, where it runs ahead of 3. The tuner itself and the value 255 give
  // 255.
  const Case cases[] = {
      {tune_first, 1, 255},
      {dsp::kStandardChainOrder, 1, 1},
      {dsp::kStandardChainOrder, 0, 0},
      {dsp::kStandardChainOrder, 9, 255},
      {dsp::kStandardChainOrder, 255, 255},
      {dsp::kStandardChainOrder, 3, 255},
      {order_of({0, 9, 1, 3, 2, 12, 4, 13, 5, 6, 7, 8, 10}), 9, 9},
  };
  for (const auto& cs : cases) {
    Chain c;
    c.shared.set_order(cs.order);
    c.fields.pe_capture_at.write(cs.stored);
    const Settings s = c.fill(120.0);
    // The order has to come through unchanged, or the capture point would have been judged against
    // a different one.
    EXPECT_EQ(s.order, cs.order);
    EXPECT_EQ(s.capture_at, cs.want) << int{cs.stored};
  }
  Chain c;
  c.fields.pe_capture_at.write(1);
  // 1 is accepted in the standard order above, so the 255 expected next comes from the poisoned
  // cell and not from the stage's place.
  c.fields.pe_capture_at.edit([](std::uint8_t&) { throw 1; });
  EXPECT_EQ(c.fill(120.0).capture_at, 255);
}

TEST(SettingsCapture, StoredOrderIsNormalised) {
  Chain c;
  dsp::ChainOrder junk{};
  // 200 is no stage code, so not one entry of this order can be used as it stands.
  junk.fill(200);
  c.shared.set_order(junk);
  const Settings s = c.fill(120.0);
  // Compares with the normaliser's own result: the test pins that it is applied to a stored order,
  // not which order it yields.
  EXPECT_EQ(s.order, dsp::normalize_chain_order(junk.data(), junk.size()));
}

// ---- main chain block ----------------------------------------------------------------------

TEST(SettingsBlock, TempoComesFromLeadThenOwnTempoThenHost) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "tmpown", "tmpbpm");
  SyncMap m = kAllFree;
  m[0] = 8;  // "rpre" at "1/16": 15000 / bpm ms
  c.shared.set_sync_map(0, m);
  BlockInputs in;
  in.host_tempo = 1200.0;  // clamped to 300: 50 ms
  Settings s;
  block_settings(in, c.params, &c.fields, c.shared, s);
  EXPECT_FLOAT_EQ(s.reverb.rev_pre, 50.0f);
  // Zero although the host gave a tempo: this field reports the chain's own tempo or the lead's,
  // not the host's.
  EXPECT_EQ(s.fx_tempo, 0.0);

  c.set("tmpown", 1);
  c.set("tmpbpm", 240.0);
  // The same record is filled again, so each step also shows that the figure of the step before is
  // replaced.
  block_settings(in, c.params, &c.fields, c.shared, s);
  EXPECT_FLOAT_EQ(s.reverb.rev_pre, 62.5f);
  EXPECT_EQ(s.fx_tempo, 240.0);

  // The own tempo is still switched on, so this shows the lead outranking it. The pre-delay uses
  // the clamped 300, 15000 / 300 = 50 ms, while fx_tempo keeps 600.
  in.lead_tempo = 600.0;  // the lead's own figure is passed on as given
  block_settings(in, c.params, &c.fields, c.shared, s);
  EXPECT_FLOAT_EQ(s.reverb.rev_pre, 50.0f);
  EXPECT_EQ(s.fx_tempo, 600.0);
}

TEST(SettingsBlock, OwnTempoIsForTheMainChainOnly) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "tmpown", "tmpbpm", "dly_on");
  c.set("tmpown", 1);
  c.set("tmpbpm", 90.0);
  SyncMap m = kAllFree;
  m[0] = 14;  // 1/4
  // Map 0 belongs to the main chain and map 1 to the first copy, so both need the entry.
  c.shared.set_sync_map(0, m);
  c.shared.set_sync_map(1, m);
  BlockInputs in;
  in.host_tempo = 128.0;
  Settings main;
  block_settings(in, c.params, &c.fields, c.shared, main);
  EXPECT_EQ(main.fx_tempo, 90.0);
  EXPECT_FLOAT_EQ(main.reverb.rev_pre, 200.0f);  // 666.7 ms capped

  params::VocalParams copy(true, std::nullopt);
  CopyInputs ci;
  // Marks the reverb as a section the first copy holds itself. The inputs keep the addresses of
  // the copy's parameters and of the shared record, so both must outlive the call below.
  ci.held[0][static_cast<std::size_t>(CopyableSection::Reverb)] = true;
  ci.sets[0] = &copy;
  ci.shared = &c.shared;
  ci.host_tempo = 128.0;
  const CopySettings cs = copy_block_settings(ci, main);
  ASSERT_TRUE(cs[0].has_value());
  // Taken over from the main chain's record, even though the copy's synced times follow the host's
  // 128.
  EXPECT_EQ(cs[0]->fx_tempo, 90.0);
  // The copy runs at the host tempo: 60000 / 128 = 468.75 ms, capped at 200.
  EXPECT_FLOAT_EQ(cs[0]->reverb.rev_pre, 200.0f);
  EXPECT_FLOAT_EQ(synced_time_ms(1, 8, 128.0), 117.1875f);
  // The pre-delay above reaches its cap of 200 ms at either tempo, 666.7 ms at 90 and 468.75 at
  // 128. A sixteenth in slot 1 stays below a cap and tells them apart: 117.1875 ms at 128 against
  // 166.7 at 90.
  m[1] = 8;
  c.shared.set_sync_map(1, m);
  EXPECT_FLOAT_EQ(copy_block_settings(ci, main)[0]->reverb.rev_layers[0].pre_ms, 117.1875f);
}

TEST(SettingsBlock, SharedRecordAndBlockInputsReachTheMainChain) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "lmatch", "c_on", "buskey", "busduck", "buscarve", "key", "arp_on");
  c.set("lmatch", 1);
  c.set("c_on", 1);
  c.set("arp_on", 1);
  c.set("key", 2);
  c.shared.lmatch_ref.store(-18.5f);
  c.shared.mb_solo.store(2);
  c.shared.img_solo.store(3);
  // The value 2 has bit 0 clear and bit 1 set; the checks below expect mb_compare off and
  // img_compare on.
  c.shared.compare.store(2);
  c.shared.section_mask.store(~std::uint64_t{1});  // CLEANUP switched off
  BlockInputs in;
  in.lead_present = true;
  in.lead_level = -12.0f;
  in.lead_level2 = 0.25f;
  in.lead_key = 9;
  in.lead_notes.fill(1);
  in.best_quality = true;
  in.tune_held.set(60);
  in.arp_held.set(127);
  in.played[0] = 64;
  in.played_n = 1;
  in.capture_on = true;
  in.stage_timing = true;
  Settings s;
  block_settings(in, c.params, &c.fields, c.shared, s);
  EXPECT_EQ(s.cmp_ref, -18.5f);
  // c_on was set to 1, so it is the cleared bit 0 of the section mask that switches the section
  // off.
  EXPECT_FALSE(s.cleanup.clean_on);
  EXPECT_EQ(s.dynamics.mb_solo, 2);
  EXPECT_EQ(s.imager.img_solo, 3);
  EXPECT_FALSE(s.dynamics.mb_compare);
  EXPECT_TRUE(s.imager.img_compare);
  EXPECT_FLOAT_EQ(s.bus_duck_db, c.params.find("busduck")->plain());
  EXPECT_FLOAT_EQ(s.bus_carve, c.params.find("buscarve")->plain() / 100.0);
  EXPECT_EQ(s.bus_lead, -12.0f);
  EXPECT_EQ(s.bus_lead_pres, 0.25f);
  // The lead's key 9 and its notes replace the tuner's own key 2 and mask. Setting buskey to 0
  // further down brings the 2 back with the lead still present.
  EXPECT_EQ(s.tune.key, 9u);
  EXPECT_EQ(s.tune.mask, in.lead_notes);
  EXPECT_EQ(s.arp.key, 2u);  // the arpeggiator keeps its own key
  EXPECT_TRUE(s.oversample);
  EXPECT_TRUE(s.tune.held.test(60));
  EXPECT_TRUE(s.arp.held.test(127));
  EXPECT_EQ(s.arp.played[0], 64);
  EXPECT_EQ(s.arp.played_n, 1);
  EXPECT_TRUE(s.arp.on);
  EXPECT_TRUE(s.capture_on);
  EXPECT_TRUE(s.cpu_probe);

  // Both flags override parameters that stay on: lmatch is still 1 and the reference still -18.5,
  // yet cmp_ref must be 0, and arp_on no longer starts the arpeggiator.
  c.shared.lmatch_hold.store(1);
  c.shared.arp_stop.store(1);
  c.set("buskey", 0);
  block_settings(in, c.params, &c.fields, c.shared, s);
  EXPECT_EQ(s.cmp_ref, 0.0f);
  EXPECT_FALSE(s.arp.on);
  EXPECT_EQ(s.tune.key, 2u);

  // The other lead values stay filled in, so lead_present alone has to keep them out; the duck
  // depth goes to 0 with it although its parameter has not moved.
  in.lead_present = false;
  block_settings(in, c.params, &c.fields, c.shared, s);
  EXPECT_EQ(s.bus_lead, 0.0f);
  EXPECT_EQ(s.bus_duck_db, 0.0f);
}

TEST(SettingsBlock, OutputIsFiniteAtRangeEnds) {
  Chain c;
  // One pass with the parameters at their low ends and one at their high ends, on the same chain.
  // Tempo and sync entries go past their ranges in the same direction.
  for (const bool high : {false, true}) {
    for (std::size_t k = 0; k < params::own_count; ++k)
      if (auto* q = c.params.param(k)) q->set_normalized(high ? 1.0 : 0.0);
    BlockInputs in;
    in.host_tempo = high ? 1e9 : -5.0;
    SyncMap m;
    // 50 lies beyond the last division, 20, so the high pass also covers a map entry that has to
    // be held to the table.
    m.fill(high ? 50 : 0);
    c.shared.set_sync_map(0, m);
    Settings s;
    block_settings(in, c.params, &c.fields, c.shared, s);
    // Picked from the results of decibel conversion, tempo division and split pushing, the steps
    // where a bad input could turn into infinity or NaN.
    const float values[] = {s.harm_lead,       s.reverb.rev_pre,      s.dynamics.comp_attack,
                            s.fx.chorus_rate,  s.imager.autopan_rate, s.imager.high_x,
                            s.dynamics.mb_xhi, s.dynamics.sm.xhi,     s.tune.harm[0].level};
    for (const float v : values) EXPECT_TRUE(std::isfinite(v));
  }
}

// ---- kept parameter read ----------------------------------------------------------------------
// A chunk whose parameters did not change copies the last parameter read. Each case changes
// one thing a chunk reads; the chunk after it must give what a full read gives.

struct KeptReadCase {
  const char* name;
  std::vector<const char*> ids;                     // parameters the case needs
  std::function<void(Chain&, BlockInputs&)> setup;  // before the first chunk (may be empty)
  // The one change between chunks. It must alter the record's text, or the test stops before it
  // checks the cache.
  std::function<void(Chain&, BlockInputs&)> change;
};
// gtest picks this up by argument-dependent lookup, so a failing case is reported by name.
void PrintTo(const KeptReadCase& c, std::ostream* os) { *os << c.name; }

// Gives access to setters other than the one behind c.set, such as host value and modulation. The
// lookup is dereferenced unchecked, so a case that uses it must name the id in its ids.
ctclap::Param& param_of(Chain& c, const char* id) { return *c.params.find(id); }

// Placement away from centre and full width, so that muting it shows.
void placed(Chain& c, BlockInputs&) {
  c.set("wdcl", 50.0);
  c.set("pncl", 30.0);
}

class KeptRead : public ::testing::TestWithParam<KeptReadCase> {};

TEST_P(KeptRead, AChangeReachesTheNextChunkAndAnUnchangedChunkEqualsAFullRead) {
  const KeptReadCase& kc = GetParam();
  Chain c;
  for (const char* id : kc.ids) KS_REQUIRE_PARAMS(c.params, id);
  BlockInputs in;
  SyncMap m = kAllFree;
  // Gives a new host tempo a field to show in: a sixteenth is 15000 / bpm ms, so 90 bpm makes it
  // 166.7.
  m[0] = 8;  // the reverb pre-delay follows the tempo
  c.shared.set_sync_map(0, m);
  if (kc.setup) kc.setup(c, in);

  // Cache and record live across the chunks, as opposed to the fresh record in full; a cached read
  // may therefore lean on what the last chunk left.
  ParamReadCache cache;
  Settings kept;
  // The reference: a read without the cache into a new record. It captures by reference, so a call
  // after the change sees the new state.
  const auto full = [&] {
    Settings s;
    block_settings(in, c.params, &c.fields, c.shared, s);
    return debug_settings(s);
  };
  // The first chunk has nothing kept and must read in full; the second may reuse that read. Both
  // have to equal the reference.
  for (int chunk = 0; chunk < 2; ++chunk) {
    block_settings(in, c.params, &c.fields, c.shared, cache, kept);
    EXPECT_EQ(debug_settings(kept), full()) << "unchanged chunk " << chunk;
  }
  const std::string before = debug_settings(kept);

  kc.change(c, in);
  const std::string want = full();
  // Without this check a case whose change leaves the text alone would pass with a cache that
  // notices nothing.
  ASSERT_NE(want, before) << "the change does not show in the record";
  // The first chunk has to notice the change. The second has to repeat it, which fails if the
  // cache still holds the read from before.
  for (int chunk = 0; chunk < 2; ++chunk) {
    block_settings(in, c.params, &c.fields, c.shared, cache, kept);
    EXPECT_EQ(debug_settings(kept), want) << "chunk " << chunk << " after the change";
  }
}

// Covers the sources of a chunk in turn: parameter setters, stored fields, the shared record and
// the block inputs. Cases that end a modulation, clear a mask or take the lead away return to a
// neutral value, to catch a cache that notices something arriving but not its going.
INSTANTIATE_TEST_SUITE_P(
    Sources, KeptRead,
    ::testing::Values(
        KeptReadCase{"host_value_float", {"in"}, {}, [](Chain& c, BlockInputs&) { param_of(c, "in").set_host_value(0.8); }},
        KeptReadCase{"host_value_choice", {"key"}, {}, [](Chain& c, BlockInputs&) { param_of(c, "key").set_host_value(5); }},
        KeptReadCase{"editor_value_switch", {"h_on"}, {},
                     [](Chain& c, BlockInputs&) { auto& on = c.params.b(params::pid("h_on"));
                       // Flips the switch instead of setting it, so the record changes whatever
                       // the default is.
                       on.set_value(!on.value()); }},
        KeptReadCase{"editor_plain", {"hlead"}, {}, [](Chain& c, BlockInputs&) { c.set("hlead", -6.0); }},
        KeptReadCase{"normalized", {"mix"}, {}, [](Chain& c, BlockInputs&) { param_of(c, "mix").set_normalized(0.25); }},
        KeptReadCase{"host_modulation", {"in"}, {},
                     [](Chain& c, BlockInputs&) { param_of(c, "in").set_host_modulation(0.25); }},
        KeptReadCase{"host_modulation_ended", {"in"},
                     [](Chain& c, BlockInputs&) { param_of(c, "in").set_host_modulation(0.25); },
                     [](Chain& c, BlockInputs&) { param_of(c, "in").set_host_modulation(0.0); }},
        KeptReadCase{"product_modulation", {"mix"}, {},
                     [](Chain& c, BlockInputs&) { param_of(c, "mix").set_modulation(-0.3f); }},
        KeptReadCase{"product_modulation_ended", {"key"},
                     [](Chain& c, BlockInputs&) { param_of(c, "key").set_modulation(0.5f); },
                     [](Chain& c, BlockInputs&) { param_of(c, "key").set_modulation(0.0f); }},
        KeptReadCase{"own_tempo", {"tmpown", "tmpbpm"}, {},
                     [](Chain& c, BlockInputs&) {
                       // Two parameter changes between chunks: with the own tempo on, fx_tempo
                       // becomes 90 and the synced pre-delay follows it.
                       c.set("tmpown", 1);
                       c.set("tmpbpm", 90.0);
                     }},
        KeptReadCase{"rate_sync", {"chosync", "chodiv"}, {}, [](Chain& c, BlockInputs&) { c.set("chosync", 1); }},
        KeptReadCase{"field_place_off", {"wdcl", "pncl"}, placed,
                     [](Chain& c, BlockInputs&) { c.fields.place_off.write(0x3FFF); }},
        KeptReadCase{"field_section_opts", {}, {},
                     [](Chain& c, BlockInputs&) {
                       presets::SectionOpt o;
                       o.code = 2;
                       o.opt.level = 0.9f;
                       c.fields.section_opts.write({o});
                     }},
        KeptReadCase{"field_pad_cfg", {}, {},
                     [](Chain& c, BlockInputs&) {
                       presets::PadConfig p;
                       p.a = 0.5f;
                       c.fields.pad_cfg.write({p});
                     }},
        KeptReadCase{"field_arp_grid", {}, {},
                     [](Chain& c, BlockInputs&) {
                       c.fields.arp_grid.write({ArpStep{false, 0.1f, 1, 2, true, true}});
                     }},
        KeptReadCase{"field_poisoned", {"wdcl", "pncl"},
                     [](Chain& c, BlockInputs& in) {
                       placed(c, in);
                       // The setup hides the placement by muting slots 0 to 13. Poisoning the mask
                       // afterwards must bring the placement back, so the change shows even though
                       // the stored mask was not rewritten.
                       c.fields.place_off.write(0x3FFF);
                     },
                     [](Chain& c, BlockInputs&) { c.fields.place_off.edit([](auto&) { throw 1; }); }},
        KeptReadCase{"shared_section_mask", {}, {},
                     [](Chain& c, BlockInputs&) { c.shared.section_mask.store(std::uint64_t{1}); }},
        KeptReadCase{"shared_section_mask_cleared", {"c_on"},
                     [](Chain& c, BlockInputs&) {
                       c.set("c_on", 1);
                       c.shared.section_mask.store(~std::uint64_t{1});
                     },
                     [](Chain& c, BlockInputs&) { c.shared.section_mask.store(0); }},
        KeptReadCase{"shared_sync_map", {}, {},
                     [](Chain& c, BlockInputs&) {
                       SyncMap m = kAllFree;
                       // Moves the pre-delay from the 1/16 set by the test body to 1/4, so the map
                       // differs in one entry.
                       m[0] = 14;
                       c.shared.set_sync_map(0, m);
                     }},
        KeptReadCase{"shared_order", {}, {},
                     [](Chain& c, BlockInputs&) {
                       dsp::ChainOrder o = dsp::kStandardChainOrder;
                       std::swap(o[0], o[1]);
                       c.shared.set_order(o);
                     }},
        KeptReadCase{"shared_compare_and_solo", {}, {},
                     [](Chain& c, BlockInputs&) {
                       c.shared.compare.store(3);
                       c.shared.mb_solo.store(2);
                     }},
        KeptReadCase{"shared_arp_stop", {"arp_on"}, [](Chain& c, BlockInputs&) { c.set("arp_on", 1); },
                     [](Chain& c, BlockInputs&) { c.shared.arp_stop.store(1); }},
        KeptReadCase{"host_tempo", {}, {}, [](Chain&, BlockInputs& in) { in.host_tempo = 90.0; }},
        KeptReadCase{"lead_tempo", {}, {}, [](Chain&, BlockInputs& in) { in.lead_tempo = 100.0; }},
        KeptReadCase{"lead_on_the_bus", {"buskey"},
                     [](Chain& c, BlockInputs&) { c.set("buskey", 1); },
                     [](Chain&, BlockInputs& in) {
                       in.lead_present = true;
                       in.lead_key = 7;
                       in.lead_level = -9.0f;
                     }},
        KeptReadCase{"lead_left_the_bus", {"buskey"},
                     [](Chain& c, BlockInputs& in) {
                       // Key and level stay in the inputs when the lead goes, so the cached read
                       // must react to lead_present by itself.
                       c.set("buskey", 1);
                       in.lead_present = true;
                       in.lead_key = 7;
                       in.lead_level = -9.0f;
                     },
                     [](Chain&, BlockInputs& in) { in.lead_present = false; }},
        KeptReadCase{"held_notes", {}, {}, [](Chain&, BlockInputs& in) { in.tune_held.set(64); }}),
    [](const ::testing::TestParamInfo<KeptReadCase>& i) { return std::string(i.param.name); });

// The kept read belongs to one set: another set, even one built where an earlier one
// stood and changed as often, is read afresh.
TEST(KeptReadSets, AnotherSetIsReadAfresh) {
  Chain a;
  KS_REQUIRE_PARAMS(a.params, "mix");
  a.set("mix", 40.0);
  ParamReadCache cache;
  Settings kept;
  block_settings(BlockInputs{}, a.params, &a.fields, a.shared, cache, kept);
  // Makes sure the cache now holds a mix from the first set that a mistaken reuse would reveal.
  ASSERT_NE(kept.mix, 1.0f);

  std::optional<params::VocalParams> b;
  for (const double mix : {70.0, 55.0}) {
    b.emplace(false, std::nullopt);  // the second one in the first one's place
    b->find("mix")->set_plain(mix);
    // Both sets have been changed equally often, and on the second pass the address also repeats.
    // Neither count nor address can tell the sets apart, so the cache has to recognise a new set
    // in another way.
    ASSERT_EQ(b->changes(), a.params.changes());
    // Fields and shared record are still those of the first set, which leaves the parameters as
    // the one thing that differs.
    block_settings(BlockInputs{}, *b, &a.fields, a.shared, cache, kept);
    Settings full;
    block_settings(BlockInputs{}, *b, &a.fields, a.shared, full);
    EXPECT_EQ(debug_settings(kept), debug_settings(full)) << mix;
  }
}

// A stored value that is busy gives its built-in value for that chunk only.
TEST(KeptReadSets, BusyStoredValueCountsForOneChunk) {
  Chain c;
  KS_REQUIRE_PARAMS(c.params, "wdcl");
  c.set("wdcl", 50.0);
  c.fields.place_off.write(0x3FFF);
  ParamReadCache cache;
  Settings kept;
  block_settings(BlockInputs{}, c.params, &c.fields, c.shared, cache, kept);
  // wdcl at 50 would give a width of 0.5; the 1 shows that the mask is in force before the cell is
  // made busy.
  ASSERT_EQ(kept.sec_width[0], 1.0f);
  std::string busy;
  // Reading from inside the edit makes the cell busy for certain and needs no second thread. The
  // read must give up at once: waiting for the lock would block on its own caller. The mask itself
  // is left as it is.
  c.fields.place_off.edit([&](std::uint32_t&) {
    block_settings(BlockInputs{}, c.params, &c.fields, c.shared, cache, kept);
    Settings full;
    block_settings(BlockInputs{}, c.params, &c.fields, c.shared, full);
    EXPECT_EQ(debug_settings(kept), debug_settings(full));
    // Kept for the check at the end; this text shows the unmuted width.
    busy = debug_settings(kept);
  });
  block_settings(BlockInputs{}, c.params, &c.fields, c.shared, cache, kept);
  Settings full;
  block_settings(BlockInputs{}, c.params, &c.fields, c.shared, full);
  EXPECT_EQ(debug_settings(kept), debug_settings(full));
  // With the cell free the mask must count again. A cache that had stored the busy chunk's result
  // as good would still give this text, since neither parameters nor mask have changed.
  EXPECT_NE(debug_settings(kept), busy);
}

}  // namespace
}  // namespace kavo::settings
