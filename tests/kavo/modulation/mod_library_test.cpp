/*
 * Checks the modulation preset library from its size, order and names down to single routes,
 * source settings and step rows. The tests of finished presets share one library, built with the
 * catalogue's names taken, and reach into it by name or by position. Two of them build it again:
 * once with the same input to show that the result repeats, once with no names taken to show what
 * skipping does. The tests near the end call the building blocks directly: the pattern parser and
 * writer, the route maker, the needs merge and the target table. Expected values are mostly
 * literals, so a reordered table shows up here.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_library.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/params/ids.h"

namespace kavo::modulation {
namespace {

// The names of the catalogue's own entries, which the library must leave out.
const std::vector<std::string> kCatalogueNames = {"INIT",
                                                  "Breathing Reverb",
                                                  "Word Throw Echo",
                                                  "Beat-Pumped Space",
                                                  "Trance Gate 1/16",
                                                  "Rising Build (4 Bars)",
                                                  "Bright High Notes",
                                                  "Grit When Loud",
                                                  "Lo-Fi Wobble",
                                                  "Wide on the Hook",
                                                  "Mod Wheel Space",
                                                  "Drifting Chorus",
                                                  "Stutter Ends"};

// The order matters: presets are matched to it by position divided by 25, and template_categories
// entry by entry.
const char* const kCategories[] = {"LFO SWEEPS",       "RHYTHM GATES", "VOICE FOLLOW",  "BEAT SYNC",
                                   "BUILDS & DROPS",   "SPACE & ECHO", "STEREO MOTION", "LO-FI & TEXTURE",
                                   "PERFORMANCE MIDI", "ARP & CHOPS"};

// Built on first use and then shared, so positions, references and even addresses of presets can
// be compared across calls.
const std::vector<ModPreset>& library() {
  static const std::vector<ModPreset> lib = build_mod_preset_library(kCatalogueNames);
  return lib;
}

// Returns a reference into the shared library, not a copy; BuildsCarryTwoTargets compares its
// address with that of a library entry.
const ModPreset& preset(const std::string& name) {
  const auto& lib = library();
  const auto it = std::find_if(lib.begin(), lib.end(), [&](const ModPreset& p) { return p.name == name; });
  if (it == lib.end()) {
    // Records the failure but lets the test go on, with the static empty preset below standing in
    // for the missing one.
    ADD_FAILURE() << "no preset " << name;
    static const ModPreset none;
    return none;
  }
  return *it;
}

// Copies the points out of the built-in curve table, so expectations follow that table; the index
// is one of the kCurve constants.
std::vector<GPoint> curve(std::size_t index) { return curve_presets()[index].points; }

std::vector<std::string> strings(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

TEST(ModLibrary, TwelveCategoriesOfDistinctPresets) {
  const auto& lib = library();
  // Must hold before the loops below, which use one index for kCategories, shapes and
  // template_categories.
  ASSERT_EQ(template_categories.size(), std::size(kCategories));
  // Ten template categories of 25, then 25 layered and 29 genre presets.
  ASSERT_EQ(lib.size(), 304u);
  std::set<std::string> names;
  for (std::size_t i = 0; i < lib.size(); ++i) {
    const ModPreset& p = lib[i];
    // Integer division finds the block: preset 24 belongs to category 0, 25 to category 1 and 249
    // to category 9. From 250 the layered presets follow, from 275 the genre ones.
    const char* category = i < 250 ? kCategories[i / 25] : i < 275 ? "LAYERED MOTION" : "GENRE MOTION";
    EXPECT_EQ(p.category, category) << p.name;
    // insert reports false for a name already in the set, which makes names unique across the
    // whole library and not just within a category.
    EXPECT_TRUE(names.insert(p.name).second) << "twice: " << p.name;
    EXPECT_EQ(std::count(kCatalogueNames.begin(), kCatalogueNames.end(), p.name), 0) << p.name;
    // Completed setups, with every route inside the source table.
    EXPECT_EQ(p.cfg.lfo.size(), 16u) << p.name;
    ASSERT_EQ(p.cfg.seq.size(), 8u) << p.name;
    // Value rows are 32 long whatever the step count; unused steps are padded.
    for (const auto& s : p.cfg.seq) EXPECT_EQ(s.vals.size(), 32u) << p.name;
    ASSERT_FALSE(p.cfg.routes.empty()) << p.name;
    if (i < 250) { EXPECT_EQ(p.cfg.routes.size(), p.category == "BUILDS & DROPS" ? 2u : 1u) << p.name; }
    // Sources are numbered from zero, so the count itself is already out of range.
    for (const auto& r : p.cfg.routes) EXPECT_LT(r.src, kModSourceCount) << p.name;
    EXPECT_FALSE(p.desc.empty());
    EXPECT_EQ(p.desc.back(), '.') << p.name;
  }
  // The expected size of each category table, whether its presets take two targets, and whether it
  // has a finishing step.
  struct Shape {
    std::size_t templates, targets;
    bool two_targets, finish;
  };
  // Even the smallest tables, 5 templates by 9 targets, allow 45 combinations. That leaves room to
  // fill 25 places after taken names are skipped.
  const Shape shapes[] = {{16, 13, false, false}, {12, 8, false, true},  {7, 12, false, true}, {6, 10, false, true},
                          {6, 10, true, false},   {6, 11, false, false}, {7, 9, false, true},  {6, 11, false, false},
                          {20, 11, false, false}, {5, 9, false, true}};
  for (std::size_t c = 0; c < template_categories.size(); ++c) {
    const auto& cat = template_categories[c];
    EXPECT_EQ(cat.category, kCategories[c]);
    EXPECT_EQ(cat.templates.size(), shapes[c].templates) << cat.category;
    EXPECT_EQ(cat.targets.size(), shapes[c].targets) << cat.category;
    EXPECT_EQ(cat.two_targets, shapes[c].two_targets) << cat.category;
    // Only the presence of a finishing step is checked here; what it does to a route is checked in
    // RoutesAfterTheFinishingSteps.
    EXPECT_EQ(cat.finish != nullptr, shapes[c].finish) << cat.category;
  }
}

// Builds the library a second time from the same names and compares it entry by entry, so nothing
// in the build may depend on an earlier run or on chance.
TEST(ModLibrary, SameInputSameList) {
  const auto again = build_mod_preset_library(kCatalogueNames);
  ASSERT_EQ(again.size(), library().size());
  for (std::size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].name, library()[i].name);
    EXPECT_EQ(again[i].desc, library()[i].desc);
    EXPECT_EQ(again[i].needs, library()[i].needs);
    EXPECT_TRUE(mod_cfg_eq(again[i].cfg, library()[i].cfg)) << again[i].name;
  }
}

TEST(ModLibrary, TakenNamesAreSkippedAndTheRestMovesUp) {
  // The result holds pointers into the list passed in, so that list must stay alive. This is why
  // the second library below is kept in a variable.
  auto space = [](const std::vector<ModPreset>& lib) {
    std::vector<const ModPreset*> out;
    for (const auto& p : lib)
      if (p.category == "SPACE & ECHO") out.push_back(&p);
    return out;
  };
  const auto with = space(library());
  ASSERT_EQ(with.size(), 25u);
  // "Breathing Reverb" would come first but is a catalogue name, so the next candidate moves up
  // and one more is made at the end to keep 25.
  EXPECT_EQ(with.front()->name, "Pulsing Room");
  EXPECT_EQ(with.back()->name, "Pulsing Echo");

  // With no names taken nothing is skipped, which shows the order the category has by itself.
  const auto free_lib = build_mod_preset_library({});
  const auto without = space(free_lib);
  ASSERT_EQ(without.size(), 25u);
  EXPECT_EQ(without.front()->name, "Breathing Reverb");
  EXPECT_EQ(without.back()->name, "Breathing Shimmer");
  // The skip shifts the running index: the first preset takes the slot the skipped one had.
  EXPECT_EQ(with.front()->cfg.routes[0].src, without.front()->cfg.routes[0].src);
  // The same preset sits at position 1 in one list and 2 in the other. Its source follows the
  // position, so the name stays and the LFO changes.
  EXPECT_NE(with[1]->cfg.routes[0].src, without[2]->cfg.routes[0].src);
  EXPECT_EQ(with[1]->name, without[2]->name);
}

TEST(ModLibrary, FirstPresetsOfTheSweeps) {
  const auto& lib = library();
  // Followed through every field: template text, LFO settings, route and the untouched rest.
  const ModPreset& first = lib[0];
  EXPECT_EQ(first.name, "Sine Sway Air");
  EXPECT_EQ(first.desc, "The air (top end): LFO 1 sways it in a smooth sine, one bar per cycle.");
  EXPECT_EQ(first.needs, strings({"e_on"}));
  const LfoDef& lfo = first.cfg.lfo[0];
  EXPECT_EQ(lfo.shape, 0);
  EXPECT_EQ(lfo.div, 2);  // "1 Bar"
  EXPECT_EQ(lfo.hz, 1.0f);
  EXPECT_TRUE(lfo.sync);
  EXPECT_EQ(lfo.phase, 0.0f);
  EXPECT_FALSE(lfo.retrig);
  EXPECT_EQ(lfo.points, shape_points(0));
  ASSERT_EQ(first.cfg.routes.size(), 1u);
  // The depth of 0.14 is the air's own from the target table, and the curve is written out by
  // value rather than read from curve_presets().
  EXPECT_EQ(first.cfg.routes[0], (ModRoute{"air", 0, 0.14f, {{0, 0.5f, 0}, {1, 1, 0}}}));
  // Everything else is the completed default setup.
  ModConfig expected = default_mod_config();
  fill_mod_config(expected);
  // The LFO and the route were checked by value above. Copying them over leaves only the rest of
  // the setup to compare.
  expected.lfo[0] = lfo;
  expected.routes = first.cfg.routes;
  EXPECT_TRUE(mod_cfg_eq(first.cfg, expected));

  EXPECT_EQ(lib[1].name, "Triangle Drift Tilt");
  // Position 1 takes slot 2, not slot 1: the LFO slot moves on by two for each preset.
  EXPECT_EQ(lib[1].cfg.routes[0].src, 2);  // LFO 3
  EXPECT_EQ(lib[1].cfg.lfo[2].shape, 1);
  EXPECT_EQ(lib[1].cfg.lfo[2].div, 4);  // "1/2"
  // The category has 16 templates, so position 16 starts the second pass: the sine template
  // returns, now with the tilt instead of the air. Its slot is 2 * 16 modulo 16, which is 0.
  EXPECT_EQ(lib[16].name, "Sine Sway Tilt");
  EXPECT_EQ(lib[16].cfg.routes[0].src, 0);

  // Zero-based even slots are the odd LFO numbers, 1 to 15.
  const std::set<int> odd_lfos = {lfo_source(0), lfo_source(2),  lfo_source(4),  lfo_source(6),
                                  lfo_source(8), lfo_source(10), lfo_source(12), lfo_source(14)};
  std::set<int> used;
  for (std::size_t i = 0; i < 25; ++i) used.insert(lib[i].cfg.routes[0].src);
  // Set equality works both ways: each of the eight is used, and no other source appears among the
  // 25 sweeps.
  EXPECT_EQ(used, odd_lfos);
}

TEST(ModLibrary, BuildsCarryTwoTargets) {
  const ModPreset& p = preset("4-Bar Build Thin-Out + Width");
  // Compares addresses, not contents. Position 100 is 4 * 25, the first preset of the fifth
  // category.
  EXPECT_EQ(&p, &library()[100]);
  EXPECT_EQ(p.desc, "The low cut and the stereo width: LFO 5 builds them over 4 bars, then resets for the drop.");
  EXPECT_EQ(p.needs, strings({"c_on", "i_on"}));
  EXPECT_EQ(p.cfg.lfo[4].shape, 8);  // "Exp Rise"
  EXPECT_EQ(p.cfg.lfo[4].div, 0);    // "4 Bars"
  EXPECT_EQ(p.cfg.lfo[4].points, shape_points(8));
  const std::vector<GPoint> one_way = curve(kCurveOneWay);
  // Both routes share the source and the curve, but each keeps the depth of its own target. Source
  // 24 is LFO 5, whose settings sit in slot 4.
  EXPECT_EQ(p.cfg.routes, (std::vector<ModRoute>{{"hpf", 24, 0.14f, one_way}, {"wmid", 24, 0.18f, one_way}}));

  // Every "it" of the verb becomes "them".
  for (const auto& q : library())
    if (q.name.starts_with("Drop Snap")) {
      // The verb holds two pronouns, so a replacement that stopped after the first would fail
      // here.
      EXPECT_NE(q.desc.find(" slams them up and lets them fall over a bar."), std::string::npos) << q.desc;
      EXPECT_NE(q.desc.find(" and "), std::string::npos) << q.desc;
    }
}

// Lets the case table name the expected curve. Empty means a route with no points; the others
// stand for entries of the built-in curve table.
enum class Curve { Empty, OneWay, Inverted, OnlyLoud };

TEST(ModLibrary, RoutesAfterTheFinishingSteps) {
  struct Case {
    const char* name;
    const char* target;
    int src;
    float depth;
    Curve curve;
  };
  // The sign of the depth gives the direction: "Sing-Ducked Reverb" has -0.22 where "Mod Wheel
  // Reverb" has 0.22. The level appears with three depths, -0.55, -0.18 and 0.25, so the target
  // alone does not settle it.
  const Case cases[] = {
      {"Trance Gate Level", "out", 20, -0.55f, Curve::Inverted},
      {"Trance Gate Echo", "dly", 20, 0.25f, Curve::Empty},  // second pass: slot 24 mod 8
      {"Sing-Ducked Reverb", "rev", 4, -0.22f, Curve::Empty},
      {"Loud-Opened Echo", "dly", 4, 0.25f, Curve::OnlyLoud},
      {"Low-Note Doubles", "dbl", 5, 0.3f, Curve::Inverted},
      {"Whisper-Opened Width", "wmid", 4, 0.18f, Curve::Inverted},
      {"High-Note Drive", "drive", 5, 0.25f, Curve::Empty},
      {"Syllable Presence", "pres", 6, 0.1f, Curve::Empty},
      {"Kick-Ducked Level", "out", 7, -0.18f, Curve::Empty},
      {"Kick-Punched Level", "out", 7, 0.25f, Curve::Empty},
      {"Quarter Pump Width", "wmid", 24, -0.18f, Curve::OneWay},
      {"Groove-Riding Air", "air", 7, 0.14f, Curve::Empty},
      {"Auto-Pan Position", "outpan", 0, 0.35f, Curve::Empty},
      {"Quick Pan Width", "wmid", 2, 0.18f, Curve::OneWay},
      {"Hook Morph Echo Pan", "pndl", 13, 0.45f, Curve::Empty},
      {"Tape Wobble Lo-Fi", "lofi", 8, 0.2f, Curve::OneWay},
      {"Pitch Bend Air", "air", 18, 0.14f, Curve::OneWay},
      {"Mod Wheel Reverb", "rev", 16, 0.22f, Curve::Empty},
      {"CC 1 Lo-Fi", "lofi", 19, 0.2f, Curve::Empty},
      {"Macro 1 Echo", "dly", 9, 0.25f, Curve::Empty},
      {"Triplet Chop Echo", "dly", 49, 0.25f, Curve::Empty},
      {"Arp-Gated Arp Level", "arpmix", 22, 0.3f, Curve::Empty},
  };
  for (const auto& c : cases) {
    const ModPreset& p = preset(c.name);
    // Guards the index below and also rules out a second route.
    ASSERT_EQ(p.cfg.routes.size(), 1u) << c.name;
    const ModRoute& r = p.cfg.routes[0];
    EXPECT_EQ(r.target, c.target) << c.name;
    EXPECT_EQ(r.src, c.src) << c.name;
    EXPECT_EQ(r.depth, c.depth) << c.name;
    const std::vector<GPoint> expected = c.curve == Curve::Empty      ? std::vector<GPoint>{}
                                         : c.curve == Curve::OneWay   ? curve(kCurveOneWay)
                                         : c.curve == Curve::Inverted ? curve(kCurveInverted)
                                                                      : curve(kCurveOnlyLoud);
    EXPECT_EQ(r.curve, expected) << c.name;
  }
  // Every CC 2 and Macro 5 preset answers its own source.
  int cc2 = 0, macro5 = 0;
  for (const auto& p : library()) {
    if (p.name.starts_with("CC 2 ")) {
      ++cc2;
      // The numbers do not run on from the first of a kind. CC 1 is 19, but 20 is Step Seq 1, so
      // CC 2 is 32; Macro 1 is 9 and Macro 5 is 28.
      EXPECT_EQ(p.cfg.routes[0].src, 32) << p.name;
    }
    if (p.name.starts_with("Macro 5 ")) {
      ++macro5;
      EXPECT_EQ(p.cfg.routes[0].src, 28) << p.name;
    }
  }
  EXPECT_GT(cc2, 0);
  EXPECT_GT(macro5, 0);
}

TEST(ModLibrary, SourceSettingsAndNeeds) {
  // The completed default without any template applied, used below to show which settings a preset
  // leaves alone.
  const ModConfig base = [] {
    ModConfig c = default_mod_config();
    fill_mod_config(c);
    return c;
  }();
  EXPECT_EQ(preset("Sing-Ducked Reverb").cfg.env_release, 260.0f);
  EXPECT_EQ(preset("Loud-Opened Echo").cfg.env_attack, 8.0f);
  const ModConfig& syl = preset("Syllable Presence").cfg;
  EXPECT_EQ(syl.onset_sens, -40.0f);
  EXPECT_EQ(syl.onset_attack, 1.0f);
  EXPECT_EQ(syl.onset_decay, 140.0f);
  // The onset settings of this preset must not spill over into the envelope follower.
  EXPECT_EQ(syl.env_release, base.env_release);
  const ModConfig& high = preset("High-Note Drive").cfg;
  EXPECT_EQ(high.pitch_lo, 52.0f);
  EXPECT_EQ(high.pitch_hi, 76.0f);
  const ModConfig& whisper = preset("Whisper-Opened Width").cfg;
  EXPECT_EQ(whisper.env_floor, -55.0f);
  EXPECT_EQ(whisper.env_ceil, -20.0f);
  const ModConfig& punch = preset("Kick-Punched Level").cfg;
  EXPECT_EQ(punch.beat_attack, 1.0f);
  EXPECT_EQ(punch.beat_release, 90.0f);
  const ModConfig& glitch = preset("Glitch Jump Drive").cfg;
  EXPECT_TRUE(glitch.rand_sync);
  EXPECT_EQ(glitch.rand_div, 13);
  // The two random presets sit at opposite ends of the smoothing: 0 here and 1 for the tape wobble
  // below.
  EXPECT_EQ(glitch.rand_smooth, 0.0f);
  const ModConfig& tape = preset("Tape Wobble Lo-Fi").cfg;
  EXPECT_EQ(tape.rand_div, 4);
  EXPECT_EQ(tape.rand_smooth, 1.0f);
  // A source without settings leaves the completed default as it was.
  ModConfig morph = preset("Hook Morph Echo Pan").cfg;
  morph.routes.clear();
  EXPECT_TRUE(mod_cfg_eq(morph, base));

  // The level target needs no switch, and neither does the step sequencer that drives it.
  EXPECT_TRUE(preset("Trance Gate Level").needs.empty());
  EXPECT_EQ(preset("Sing-Ducked Reverb").needs, strings({"s_on", "rev_on"}));
  // The switches of the target come first and the one for the arp source is added after them.
  EXPECT_EQ(preset("Arp-Pitched Echo").needs, strings({"s_on", "dly_on", "arp_on"}));
  // The target is an arp parameter as well, yet the switch is listed once.
  EXPECT_EQ(preset("Arp-Gated Arp Level").needs, strings({"arp_on"}));
  // The same echo target without arp_on, which shows that the switch above comes from the source
  // and not from the echo.
  EXPECT_EQ(preset("Chop Pattern Echo").needs, strings({"s_on", "dly_on"}));
}

TEST(ModLibrary, StepRowsAndTheMovedChops) {
  const ModPreset& gate = preset("Trance Gate Level");
  const SeqDef& s1 = gate.cfg.seq[0];
  EXPECT_EQ(s1.steps, 16);
  EXPECT_EQ(s1.div, 13);  // "1/16"
  EXPECT_EQ(s1.glide, 0.06f);
  // Written as numbers rather than parsed from a pattern, so the parser is not part of its own
  // expectation.
  std::vector<float> row = {1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1};
  row.resize(32, 0.0f);
  EXPECT_EQ(s1.vals, row);

  const ModPreset& chop = preset("Triplet Chop Echo");
  // The sentence names Step Seq 1 while the route plays from source 49, Step Seq 5; the loop below
  // expects the same pattern in both slots.
  EXPECT_EQ(chop.desc, "The echo: Step Seq 1 chops it in 8th triplets.");
  std::vector<float> triplet = {1, 0, 1, 1, 0, 1};
  triplet.resize(32, 0.0f);
  for (std::size_t slot : {0u, 4u}) {
    const SeqDef& s = chop.cfg.seq[slot];
    EXPECT_EQ(s.vals, triplet) << slot;
    // The step count is the length of the pattern, six here, not the 32 values stored.
    EXPECT_EQ(s.steps, 6) << slot;
    EXPECT_EQ(s.div, 11) << slot;  // "1/8T"
    EXPECT_EQ(s.glide, 0.03f) << slot;
  }
  // Every chop of the category plays from sequencers 5 to 8.
  for (const auto& p : library()) {
    if (p.category != "ARP & CHOPS") continue;
    const auto src = p.cfg.routes[0].src;
    // 22 and 23 stay as they are, while the sequencer sources must lie in 49 to 52. A chop still
    // routed from 20, Step Seq 1, would fail.
    EXPECT_TRUE(src == 22 || src == 23 || (src >= 49 && src <= 52)) << p.name << " " << int(src);
  }
}

// The parser turns each character into one level: x is 1, o is 0.5, - is 0.25 and a digit is its
// ninth, so 3 gives 3/9. Other characters become rests but still take up a step.
TEST(ModLibrary, ParseStepPattern) {
  struct Case {
    const char* text;
    std::vector<float> values;
  };
  // A hex escape in a C++ literal runs on through hex digits; the letter x is not one, so the
  // escapes below end where they should.
  const Case cases[] = {
      {"x-o.9", {1.0f, 0.25f, 0.5f, 0.0f, 1.0f}},
      {"0369", {0.0f, 3.0f / 9, 6.0f / 9, 1.0f}},
      {"X O", {0, 0, 0}},         // letters are exact
      {"x\xC3\xA9x", {1, 0, 1}},  // one value per character, not per byte
      {"\xE2\x96\xB6x", {0, 1}},  // a three-byte character
      {"\xFFx", {0, 1}},          // a stray byte is a character of its own
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_step_pattern(c.text), c.values) << c.text;
}

TEST(ModLibrary, ApplyStepPattern) {
  ModConfig cfg = default_mod_config();
  fill_mod_config(cfg);
  // An empty pattern still yields one step, a rest, rather than a sequencer with no steps.
  apply_step_pattern(cfg, 3, "", 10, 0.5f);
  EXPECT_EQ(cfg.seq[3].steps, 1);
  EXPECT_EQ(cfg.seq[3].vals, std::vector<float>(32, 0.0f));
  EXPECT_EQ(cfg.seq[3].div, 10);
  EXPECT_EQ(cfg.seq[3].glide, 0.5f);

  // Forty characters against a limit of 32. The last eight are o so that values wrapping round to
  // the start would show up as 0.5.
  const std::string forty = std::string(32, 'x') + std::string(8, 'o');
  apply_step_pattern(cfg, 7, forty, 13, 0.0f);
  EXPECT_EQ(cfg.seq[7].steps, 32);
  EXPECT_EQ(cfg.seq[7].vals, std::vector<float>(32, 1.0f));

  // A slot the setup does not hold changes nothing.
  ModConfig small = default_mod_config();
  const ModConfig before = small;
  // The default setup holds too few sequencers for slot 5 until fill_mod_config has run, which is
  // why this one is left unfilled.
  apply_step_pattern(small, 5, "xxxx", 13, 0.0f);
  EXPECT_TRUE(mod_cfg_eq(small, before));
}

TEST(ModLibrary, LibraryRoutesBendOnlyBipolarSources) {
  struct Case {
    std::uint8_t src;
    bool one_way;
  };
  // The LFOs, the random source and the pitch bend get the one-way curve; the envelope, steps,
  // macros and controllers do not. The numbers 53 and 255 also come back without a curve.
  const Case cases[] = {{0, true},   {3, true},   {24, true},  {41, true},  {48, true},  {8, true},
                        {18, true},  {4, false},  {5, false},  {20, false}, {49, false}, {9, false},
                        {28, false}, {19, false}, {32, false}, {22, false}, {53, false}, {255, false}};
  for (const auto& c : cases) {
    const ModRoute r = make_library_route("rev", c.src, -0.3f);
    EXPECT_EQ(r.target, "rev");
    EXPECT_EQ(r.src, c.src);
    EXPECT_EQ(r.depth, -0.3f);
    // The cast is for the message: a uint8_t would be streamed as a character, not as a number.
    EXPECT_EQ(r.curve, c.one_way ? curve(kCurveOneWay) : std::vector<GPoint>{}) << int(c.src);
  }
}

TEST(ModLibrary, MergeNeedsKeepsFirstAppearance) {
  namespace t = targets;
  const ModTarget list[] = {t::dly, t::rev, t::vocal_level, t::air, t::dlyfb};
  // The echo gives s_on and dly_on, the reverb adds only rev_on, the level nothing and the air
  // e_on. The echo feedback at the end brings nothing new.
  EXPECT_EQ(merge_needs(list), strings({"s_on", "dly_on", "rev_on", "e_on"}));
  EXPECT_TRUE(merge_needs({}).empty());
}

TEST(ModLibrary, EveryIdentifierIsAParameter) {
  ASSERT_EQ(mod_target_table.size(), 42u);
  struct Row {
    std::size_t index;
    const char* id;
    const char* name;
    const char* phrase;
    float depth;
    std::vector<std::string> needs;
  };
  // Rows 13 and 14 share the identifier "out" and differ in phrase and depth, so an identifier
  // alone does not pick out one row.
  const Row rows[] = {{0, "air", "Air", "the air (top end)", 0.14f, strings({"e_on"})},
                      {12, "sweepd", "Echo Sweep", "the echo filter sweep", 0.3f, strings({"s_on", "dly_on"})},
                      {13, "out", "Level", "the vocal level", -0.55f, {}},
                      {14, "out", "Level", "the output level", 0.25f, {}},
                      {26, "rdamp", "Dark Verb", "the reverb's darkness", 0.3f, strings({"s_on", "rev_on"})},
                      {41, "arpspr", "Arp Spread", "the arp stereo spread", 0.4f, strings({"arp_on"})}};
  for (const auto& r : rows) {
    const ModTarget& t = mod_target_table[r.index];
    EXPECT_EQ(t.id, r.id);
    EXPECT_EQ(t.name, r.name);
    EXPECT_EQ(t.phrase, r.phrase);
    EXPECT_EQ(t.depth, r.depth);
    // The table's list is converted to strings first, so that it can be compared with the expected
    // vector, order included.
    EXPECT_EQ(std::vector<std::string>(t.needs.begin(), t.needs.end()), r.needs) << r.id;
  }
  std::set<std::string_view> switches;
  for (const auto& t : mod_target_table) {
    // An identifier counts as a parameter when its index lies below own_count.
    EXPECT_LT(params::own_index(t.id), params::own_count) << t.id;
    EXPECT_FALSE(t.phrase.empty());
    // Phrases are stored in lower case because they can also stand after "and" in a description;
    // "the air (top end)" opens its sentence as "The air (top end)".
    EXPECT_TRUE(t.phrase[0] >= 'a' && t.phrase[0] <= 'z') << t.phrase;
    EXPECT_GE(t.depth, -1.0f);
    EXPECT_LE(t.depth, 1.0f);
    for (auto s : t.needs) switches.insert(s);
  }
  // An exact set, so a switch that is added to the table or vanishes from it fails here. The loop
  // after it checks that the switches are parameters themselves.
  EXPECT_EQ(switches, (std::set<std::string_view>{"e_on", "f_on", "s_on", "dly_on", "rev_on", "dbl_on", "h_on", "i_on",
                                                  "t_on", "c_on", "arp_on"}));
  for (auto s : switches) EXPECT_LT(params::own_index(s), params::own_count) << s;
  // The category tables only take rows of the descriptor table.
  for (const auto& c : template_categories)
    for (const auto& t : c.targets)
      EXPECT_TRUE(
          std::any_of(mod_target_table.begin(), mod_target_table.end(),
                      [&](const ModTarget& d) { return d.id == t.id && d.phrase == t.phrase && d.depth == t.depth; }))
          << c.category << " " << t.id;
}

}  // namespace
}  // namespace kavo::modulation
