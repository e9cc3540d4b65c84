/*
 * Pins the text that debug_settings makes of a settings record: the field names and their order,
 * the exact digits of numbers, and equal text for equal reads. A small scanner pulls the outermost
 * names out of the text, to be held against a fixed list. A table of single edits shows that the
 * text reacts to a change anywhere from the first field to deeply nested ones. The same table then
 * dirties one record to show that a new read into it wipes the old content.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
#include <vector>

#include "kavo/settings/settings_text.h"
#include "kavo/core/snapshot.h"
#include "test_support.h"

namespace kavo::settings {
namespace {

// The field names of the record in their fixed order (the take hash depends on it).
const char* const field_names[] = {
    "input_db",
    "output_db",
    "out_pan",
    "mix",
    "bypass",
    "clean_on",
    "hpf",
    "plosive",
    "gate_db",
    "leveler",
    "lev_target",
    "eq_on",
    "eq_linear",
    "eq",
    "dyn_on",
    "comp_thresh",
    "comp_ratio",
    "comp_attack",
    "comp_release",
    "comp_makeup",
    "ds_on",
    "deess",
    "tune",
    "tone_on",
    "drive",
    "low_db",
    "presence_db",
    "air_db",
    "fx_on",
    "dist_mix",
    "dist_drive",
    "dist_type",
    "dist_type2",
    "dist_blend",
    "dist_tone",
    "lofi",
    "chorus_mix",
    "chorus_rate",
    "chorus_depth",
    "ens_mix",
    "ens_rate",
    "ens_depth",
    "phaser_mix",
    "phaser_rate",
    "space_on",
    "doubler",
    "delay_mix",
    "delay_div",
    "delay_fb",
    "delay_tone",
    "pingpong",
    "rev_mix",
    "rev_size",
    "rev_damp",
    "rev_pre",
    "img_on",
    "low_width",
    "mid_width",
    "high_width",
    "spread",
    "low_x",
    "high_x",
    "ceiling",
    "clean_mix",
    "eq_mix",
    "comp_mix",
    "ds_mix",
    "tune_mix",
    "tone_mix",
    "fx_mix",
    "img_mix",
    "harm_mix",
    "harm_pan",
    "harm_behind",
    "harm_3d",
    "harm_room",
    "harm_room_m",
    "harm_front",
    "harm_z",
    "dbl_room",
    "dbl_room_m",
    "harm_motion",
    "harm_motion_rate",
    "harm_motion_size",
    "dbl_motion",
    "dbl_motion_rate",
    "dbl_motion_size",
    "harm_delay_ms",
    "dbl_voices",
    "dbl_3d",
    "mb_solo",
    "img_solo",
    "mb_compare",
    "img_compare",
    "dbl_lc",
    "dbl_hc",
    "dbl_lc_slope",
    "dbl_hc_slope",
    "dbl_lc_reso",
    "dbl_hc_reso",
    "taps",
    "taps_mix",
    "tap_mod_rate",
    "tap_mod_depth",
    "lim_on",
    "lim_drive",
    "lim_release",
    "mic_on",
    "mic_from",
    "mic_to",
    "mic_amt",
    "mic_from_db",
    "mic_to_db",
    "mic_from_sw",
    "mic_to_sw",
    "mic_dist",
    "clip_on",
    "clip_push",
    "clip_soft",
    "out_mode",
    "dbl_on",
    "dly_on",
    "rev_on",
    "dbl_sec",
    "dly_sec",
    "rev_sec",
    "dly_duck",
    "rev_duck",
    "rev_lc",
    "rev_hc",
    "rev_width",
    "harm_sec",
    "harm_lead",
    "harm_tone",
    "harm_dist",
    "harm_glue",
    "gate_range",
    "gate_release",
    "breath",
    "dehum",
    "oversample",
    "os_tone",
    "os_fx",
    "true_peak",
    "lmatch",
    "cmp_ref",
    "declick",
    "comp_kind",
    "sc_hpf",
    "comp2_on",
    "comp2_kind",
    "comp_knee",
    "comp2_knee",
    "mb_up",
    "mb_depth",
    "comp2_thresh",
    "comp2_ratio",
    "comp2_attack",
    "comp2_release",
    "comp2_makeup",
    "ds_freq",
    "deess2",
    "ds_freq2",
    "ds_listen",
    "ds_smart",
    "sat_kind",
    "sat_kind2",
    "sat_blend",
    "tilt",
    "exciter",
    "exc_freq",
    "dbl_rand",
    "echo_ms_mode",
    "echo_ms",
    "throw_mode",
    "throw",
    "echo_drive",
    "echo_pitch",
    "sweep_depth",
    "sweep_rate",
    "rev_kind",
    "shimmer",
    "rev_reverse",
    "freeze",
    "freeze_vocal",
    "freeze_beat",
    "order",
    "auto_loud",
    "auto_center",
    "rev_layers",
    "haas",
    "autopan_depth",
    "autopan_rate",
    "rack",
    "rack_on",
    "rack_mix",
    "mb_on",
    "mb",
    "sm_on",
    "sm",
    "sm_listen",
    "mb_xlo",
    "mb_xhi",
    "mb_attack",
    "mb_release",
    "ms_side_lc",
    "ms_side_air",
    "ms_mid_pres",
    "throat",
    "nasal",
    "rider_mode",
    "rider_target",
    "rider_range",
    "rider_speed",
    "rider_read_db",
    "duck_from_sc",
    "duck_both",
    "duck_off",
    "match_on",
    "match_amt",
    "match_g",
    "pocket_on",
    "pocket_amt",
    "pocket_max",
    "pitch_edit_on",
    "capture_on",
    "capture_at",
    "sec_pan",
    "arp",
    "sec_width",
    "stage_opts",
    "pads",
    "pad_fx",
    "athrow_mode",
    "fx_tempo",
    "athrow_level",
    "athrow_every",
    "restore",
    "bus_duck_db",
    "bus_carve",
    "bus_lead",
    "bus_lead_pres",
    "cpu_probe",
};

// Names of the fields at the outermost level of a record's text.
std::vector<std::string> top_level_names(const std::string& text) {
  std::vector<std::string> names;
  // rfind with position 0 can match only at the very start, so the check below is a prefix test.
  const std::string open = "Settings { ";
  EXPECT_EQ(text.rfind(open, 0), 0u);
  // Counted from inside the record's own brace, which the prefix already covers; that is why the
  // walk ends at -1 and not 0.
  int depth = 0;
  // Where the name being read begins, or npos once its colon was taken, so that a second colon
  // before the next comma does not yield another name.
  std::size_t start = open.size();
  for (std::size_t k = open.size(); k < text.size(); ++k) {
    const char ch = text[k];
    // Names inside nested values are skipped by depth: in "tune: TuneSettings { enabled: " the
    // brace raises depth to 1, so tune is kept and enabled is not.
    if (ch == '{' || ch == '[' || ch == '(') ++depth;
    if (ch == '}' || ch == ']' || ch == ')') --depth;
    if (depth == 0 && ch == ':' && start != std::string::npos) {
      names.push_back(text.substr(start, k - start));
      start = std::string::npos;
    }
    // A comma at depth 0 ends a field. The next name starts past the comma and one space: in "mix:
    // 0.1, bypass: false" k + 2 is the b of bypass.
    if (depth == 0 && ch == ',') start = k + 2;
  }
  EXPECT_EQ(depth, -1);  // the record's own closing brace
  return names;
}

TEST(SettingsText, ListsEveryFieldInDeclarationOrder) {
  testing::Chain c;
  const std::string text = debug_settings(c.read());
  const auto names = top_level_names(text);
  // Has to stop the test on a mismatch, because the loop below indexes field_names with positions
  // from names.
  ASSERT_EQ(names.size(), std::size(field_names));
  static_assert(std::size(field_names) == kSettingsFieldCount);
  for (std::size_t k = 0; k < names.size(); ++k) EXPECT_EQ(names[k], field_names[k]) << "field " << k;
  EXPECT_EQ(text.substr(text.size() - 2), " }");
  // These searches pin the shape of values, which the name check cannot see: a nested record
  // carries its type name, a list stands in square brackets, and an optional without a value
  // prints None.
  EXPECT_NE(text.find("tune: TuneSettings { enabled: "), std::string::npos);
  EXPECT_NE(text.find("stage_opts: [CopyOpt { parallel: false, level: 0.5, chan: 0, "), std::string::npos);
  EXPECT_NE(text.find("auto_loud: None"), std::string::npos);
}

TEST(SettingsText, IsDeterministic) {
  testing::Chain c;
  // Two separate reads of an untouched chain, so content that differs from one record to the next
  // would show as different text.
  EXPECT_EQ(debug_settings(c.read()), debug_settings(c.read()));
}

struct Change {
  const char* name;
  // Edits a default record in place. The edit must leave a value other than the default, or the
  // test that runs it fails.
  std::function<void(Settings&)> apply;
};
// gtest finds this through argument-dependent lookup and shows the entry's name in reports instead
// of the raw bytes of the struct.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class SettingsTextChange : public ::testing::TestWithParam<Change> {};

TEST_P(SettingsTextChange, AnyFieldChangesTheText) {
  testing::Chain c;
  Settings s = c.read();
  const std::string before = debug_settings(s);
  // One edit on the same record between two texts; the test asks only that they differ, not what
  // the new text looks like.
  GetParam().apply(s);
  EXPECT_NE(debug_settings(s), before);
}

// Many entries touch high positions, such as band 11 or step 31, where a loop that ends early
// would go unnoticed. Others are near misses in value: nextafter moves mix by a single float step,
// -0.0f compares equal to 0.0f, and a voice scale of false must not read like one without a value.
// Switches are flipped rather than set, so they change whatever the default is.
const Change changes[] = {
    {"FirstField", [](Settings& s) { s.input_db += 0.1f; }},
    {"LastField", [](Settings& s) { s.cpu_probe = !s.cpu_probe; }},
    {"SmallestFloatStep", [](Settings& s) { s.mix = std::nextafter(s.mix, 2.0f); }},
    {"NegativeZero", [](Settings& s) { s.out_pan = -0.0f; }},
    {"Double", [](Settings& s) { s.fx_tempo = 120.0000001; }},
    {"Optional", [](Settings& s) { s.auto_loud = -14.0f; }},
    {"EqBandDeep", [](Settings& s) { s.eq.bands[11].dyn_range += 1.0f; }},
    {"VoiceScale", [](Settings& s) { s.tune.harm[6].scale = true; }},
    {"VoiceScaleFalse", [](Settings& s) { s.tune.harm[6].scale = false; }},
    {"HeldHighNote", [](Settings& s) { s.tune.held.set(127); }},
    {"TuneMask", [](Settings& s) { s.tune.mask[11] ^= 1; }},
    {"ArpNotes", [](Settings& s) { s.tune.arp_notes[6] = 1.0f; }},
    {"ArpStepGlide", [](Settings& s) { s.arp.steps[31].glide = !s.arp.steps[31].glide; }},
    {"ArpStepOctave", [](Settings& s) { s.arp.steps[0].oct = -1; }},
    {"ArpPlayed", [](Settings& s) { s.arp.played[15] = 99; }},
    {"ArpHeld", [](Settings& s) { s.arp.held.set(0); }},
    {"ArpBars", [](Settings& s) { s.arp.bars = 2; }},
    {"DoublerZ", [](Settings& s) { s.doubler.dbl_voices[3].z = 0.5f; }},
    {"TapCut", [](Settings& s) { s.delay.taps[5].high_cut += 1.0f; }},
    {"LayerReverse", [](Settings& s) { s.reverb.rev_layers[1].reverse = 0.3f; }},
    {"RackDelay", [](Settings& s) { s.rack[5].dly_ms += 1.0f; }},
    {"MultibandGain", [](Settings& s) { s.dynamics.mb[2].gain += 1.0f; }},
    {"SmoothRegion", [](Settings& s) { s.dynamics.sm.regions[2] += 0.5f; }},
    {"RestoreListen", [](Settings& s) { s.restore.listen = !s.restore.listen; }},
    {"PadMix", [](Settings& s) { s.pad_fx[7].mix = 0.5f; }},
    {"OptionInvert", [](Settings& s) { s.stage_opts[13].invert = true; }},
    {"OptionChannel", [](Settings& s) { s.stage_opts[0].chan = 3; }},
    {"Order", [](Settings& s) { std::swap(s.order[11], s.order[12]); }},
    {"WidthSlot", [](Settings& s) { s.sec_width[13] = 2.0f; }},
    {"MatchBand", [](Settings& s) { s.eq.match_g[11] = 1.0f; }},
    {"Index", [](Settings& s) { s.delay.delay_div = ~Index{0}; }},
};

// Test names come from the entries, so these must be unique and hold only letters, digits and
// underscores, or gtest rejects them.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsTextChange, ::testing::ValuesIn(changes),
                         [](const auto& tp) { return std::string(tp.param.name); });

// The plug-in fills the same record chunk after chunk: nothing of the last chunk may stay.
TEST(SettingsText, RefillingARecordLeavesNothingOfItsLastContent) {
  testing::Chain c;
  const std::string fresh = debug_settings(c.read());
  Settings s = c.read();
  // The edits pile up in table order on one record; where two touch the same field the later one
  // stays, so harm[6].scale ends as false.
  for (const auto& ch : changes) ch.apply(s);
  s.tune.harm[3].scale = true;
  s.pad_fx[0].effect = 9;
  // Guards the test itself: if the edits left the text as it was, the last comparison would prove
  // nothing.
  ASSERT_NE(debug_settings(s), fresh);
  // Fills the dirty record in place. Values that a block's inputs supply, such as cpu_probe,
  // arp.played and the held notes, must also return to what a fresh read gives.
  read_params_into_settings(c.params, &c.fields, s);
  EXPECT_EQ(debug_settings(s), fresh);
}

TEST(SettingsText, NumbersAreExact) {
  Settings s;
  // Printed as a double, this float would read 0.10000000149011612, so the digits have to be made
  // from the float itself.
  s.mix = 0.1f;
  s.tune.held.hi = 1;  // 2^64
  // Both halves full give 2^128 - 1, the largest number that 128 bits can hold, so the printing
  // may not pass through a 64-bit type or a double.
  s.arp.held.lo = s.arp.held.hi = ~std::uint64_t{0};
  const std::string text = debug_settings(s);
  EXPECT_NE(text.find("mix: 0.1,"), std::string::npos);
  // Both note sets print under the name held, so the two different numbers tell them apart. The
  // comma at the end keeps a longer number with the same beginning from matching.
  EXPECT_NE(text.find("held: 18446744073709551616,"), std::string::npos);
  EXPECT_NE(text.find("held: 340282366920938463463374607431768211455,"), std::string::npos);
  EXPECT_NE(text.find("bypass: false,"), std::string::npos);
  EXPECT_NE(text.find("throw: false,"), std::string::npos);
}

}  // namespace
}  // namespace kavo::settings
