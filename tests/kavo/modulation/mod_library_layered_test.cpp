// The hand-written ends of the modulation preset library: the layered presets
// over their shared setup and the genre presets made by one rule.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_library.h"
#include "kavo/modulation/mod_sources.h"

namespace kavo::modulation {
namespace {

// The builder runs once, in the static's initializer, so the tests share one list and the
// references they take into it stay valid until the program ends.
const std::vector<ModPreset>& layered() {
  static const std::vector<ModPreset> list = [] {
    std::vector<ModPreset> out;
    build_layered_presets(out);
    return out;
  }();
  return list;
}

const std::vector<ModPreset>& genres() {
  static const std::vector<ModPreset> list = [] {
    std::vector<ModPreset> out;
    build_genre_presets(out);
    return out;
  }();
  return list;
}

// A missing name is recorded as a failure without ending the test, and a static empty preset is
// returned so that the reference has something to refer to. On a hit the reference points into the
// caller's list, which must outlive it.
const ModPreset& find(const std::vector<ModPreset>& list, const std::string& name) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const ModPreset& p) { return p.name == name; });
  if (it == list.end()) {
    ADD_FAILURE() << "no preset " << name;
    static const ModPreset none;
    return none;
  }
  return *it;
}

std::vector<std::string> strings(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// Parses with the library's own parser and pads with rests to the 32 values a completed sequencer
// holds, whatever its step count. "x.x............." gives 16 values, then 16 zeros.
std::vector<float> row(const char* pattern) {
  std::vector<float> v = parse_step_pattern(pattern);
  v.resize(32, 0.0f);
  return v;
}

// The output runs from 0.5 at the left end to 1 at the right, so it stays in the upper half. It is
// written by value here rather than taken from curve_presets().
const std::vector<GPoint> kOneWay = {{0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f}};

// The fill step brings a setup to 16 LFOs and 8 sequencers, so it must come before code that
// writes the upper slots by index, as layered_base does.
ModConfig completed_default() {
  ModConfig c = default_mod_config();
  fill_mod_config(c);
  return c;
}

// The shared setup as the table gives it, written out here by value.
ModConfig layered_base() {
  ModConfig c = completed_default();
  struct Lfo {
    std::uint8_t shape, div;
    float phase;
  };
  // The phases step by one eighth, i / 8, which spreads the eight LFOs evenly over a cycle.
  const Lfo lfos[] = {{11, 2, 0.0f}, {9, 7, 0.125f}, {2, 1, 0.25f},  {3, 4, 0.375f},
                      {6, 2, 0.5f},  {5, 7, 0.625f}, {4, 10, 0.75f}, {0, 0, 0.875f}};
  // Slots count from zero, so 8 + i covers LFO 9 to 16. Each is tempo-synced, with the rate left
  // at 1 Hz and retrigger off.
  for (std::size_t i = 0; i < 8; ++i)
    c.lfo[8 + i] = LfoDef{lfos[i].shape, true, lfos[i].div, 1.0f, lfos[i].phase, shape_points(lfos[i].shape), false};
  const char* rows[] = {"x..xx..xx..x.x.x", "xxxx....xx..x...", "x.o.x.o.xxoox.o.", "o-x-o-x-o-x-xoxo"};
  // Slots 4 to 7 are Step Seq 5 to 8, each with 16 steps and a glide of 0.1.
  for (std::size_t i = 0; i < 4; ++i) c.seq[4 + i] = SeqDef{16, 13, row(rows[i]), 0.1f};
  c.rand_smooth = 0.6f;
  return c;
}

TEST(LayeredPresets, TwentyFiveOverTheSharedSetup) {
  const auto& list = layered();
  // Stops the test on a wrong count, since front() and back() below need a list that is not empty.
  ASSERT_EQ(list.size(), 25u);
  EXPECT_EQ(list.front().name, "Living Room");
  EXPECT_EQ(list.back().name, "Everything Moves");
  const ModConfig base = layered_base();
  std::set<std::string> names;
  for (const auto& p : list) {
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
    EXPECT_EQ(p.category, "LAYERED MOTION");
    EXPECT_GE(p.cfg.routes.size(), 2u) << p.name;
    EXPECT_LE(p.cfg.routes.size(), 12u) << p.name;
    // Routes are what tells one layered preset from another, so they are taken out and everything
    // left is compared with the shared setup in one go.
    ModConfig rest = p.cfg;
    rest.routes.clear();
    ModConfig expected = base;
    // Heartbeat is the one exception: it puts its own row and a shorter glide into Step Seq 5.
    if (p.name == "Heartbeat") expected.seq[4] = SeqDef{16, 13, row("x.x............."), 0.05f};
    EXPECT_TRUE(mod_cfg_eq(rest, expected)) << p.name;
  }
  // The base keeps LFOs 1 to 8 and sequencers 1 to 4 of the completed default.
  const ModConfig def = completed_default();
  // This looks at the expected setup rather than at a preset. With the loop above it shows that
  // the presets leave the lower slots alone too.
  EXPECT_TRUE(lfo_defs_equal(base.lfo, def.lfo, 8));
  EXPECT_TRUE(seq_defs_equal(base.seq, def.seq, 4));
  EXPECT_EQ(find(list, "Heartbeat").cfg.seq[4].vals, row("x.x............."));
  EXPECT_EQ(find(list, "Living Room").cfg.seq[4].vals, row("x..xx..xx..x.x.x"));
}

TEST(LayeredPresets, RoutesAndNeedsAsWritten) {
  const ModPreset& all = find(layered(), "Everything Moves");
  ASSERT_EQ(all.cfg.routes.size(), 12u);
  // Collected in route order, so the comparison fixes the order of the twelve routes as well as
  // their sources.
  std::vector<int> sources;
  for (const auto& r : all.cfg.routes) sources.push_back(r.src);
  // LFO 9 to 16, then Step Seq 5 to 8.
  EXPECT_EQ(sources, (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}));
  EXPECT_EQ(all.needs, strings({"s_on", "rev_on", "dly_on", "e_on", "f_on", "i_on"}));
  // Route 0 plays from LFO 9 and is bent by the one-way curve; route 11 plays from Step Seq 8 and
  // carries no curve.
  EXPECT_EQ(all.cfg.routes[0], (ModRoute{"rev", 41, 0.15f, kOneWay}));
  EXPECT_EQ(all.cfg.routes[11], (ModRoute{"tilt", 52, 0.08f, {}}));

  // The loop cannot pass on an empty list, because the test above asks for at least two routes in
  // each layered preset.
  for (const auto& r : find(layered(), "Big Hook Stack").cfg.routes) {
    EXPECT_EQ(r.src, src::morph_x);
    EXPECT_TRUE(r.curve.empty()) << r.target;
  }
  const ModPreset& galaxy = find(layered(), "Galaxy Drift");
  ASSERT_EQ(galaxy.cfg.routes.size(), 3u);
  EXPECT_EQ(galaxy.cfg.routes[2], (ModRoute{"cho", src::random, 0.2f, kOneWay}));
  EXPECT_EQ(galaxy.needs, strings({"i_on", "s_on", "rev_on", "f_on"}));

  // Needs are stored as written, not derived from the targets.
  const ModPreset& ride = find(layered(), "Vocal Ride");
  EXPECT_EQ(ride.needs, strings({"e_on"}));
  // The level has no switch of its own in the target table, so the e_on above does not come from
  // this route.
  EXPECT_EQ(ride.cfg.routes[0], (ModRoute{"out", src::envelope, -0.08f, {}}));

  const ModPreset& pulse = find(layered(), "Pulse Machine");
  // Source 49 is Step Seq 5 (49 - 49 + 5) and 44 is LFO 12 (44 - 41 + 9), the two that the
  // description names.
  EXPECT_EQ(pulse.cfg.routes, (std::vector<ModRoute>{{"out", 49, -0.5f, {}}, {"dly", 44, -0.25f, kOneWay}}));
  EXPECT_EQ(pulse.desc, "Step Seq 5 gates the level while LFO 12 pumps the echo.");
}

// The rule gives a preset two bent routes from one LFO and a third, unbent route from another
// source. The third is dropped when its target is already routed.
TEST(GenrePresets, TwentyNineByOneRule) {
  const auto& list = genres();
  ASSERT_EQ(list.size(), 29u);
  std::set<std::string> names;
  for (const auto& p : list) {
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
    EXPECT_EQ(p.category, "GENRE MOTION");
    EXPECT_TRUE(p.name.ends_with(" Motion")) << p.name;
    // Only the Dancehall echo is routed already when the third route comes.
    EXPECT_EQ(p.cfg.routes.size(), p.name == "Dancehall Motion" ? 2u : 3u) << p.name;
  }

  const ModPreset& trap = list[0];
  EXPECT_EQ(trap.name, "Trap Motion");
  EXPECT_EQ(trap.desc, "Trap: hi-hat-fast echo and pumping air, on LFO 1 (Sample & Hold).");
  EXPECT_EQ(trap.cfg.lfo[0], (LfoDef{14, true, 13, 1.0f, 0.0f, shape_points(14), false}));
  EXPECT_EQ(trap.cfg.routes,
            (std::vector<ModRoute>{
                {"dly", 0, 0.25f, kOneWay}, {"air", 0, 0.14f, kOneWay}, {"rev", src::envelope, -0.15f, {}}}));
  // The row is stored although no route of this preset plays it: the third route follows the
  // envelope.
  EXPECT_EQ(trap.cfg.seq[0], (SeqDef{16, 13, row("x.xx.xx.x.xx.x.x"), 0.08f}));
  // Switches stand in order of first need: the echo brings s_on and dly_on, the air e_on, and the
  // reverb only rev_on, as s_on is there already.
  EXPECT_EQ(trap.needs, strings({"s_on", "dly_on", "e_on", "rev_on"}));
  // Nothing else of the completed default changes.
  ModConfig rest = trap.cfg;
  // The two slots checked by value above are copied into the expectation, so the comparison covers
  // only the other fields.
  ModConfig expected = completed_default();
  expected.lfo[0] = rest.lfo[0];
  expected.seq[0] = rest.seq[0];
  rest.routes.clear();
  EXPECT_TRUE(mod_cfg_eq(rest, expected));

  // Slots count from zero while the descriptions count from one, so lfo_slot 3 reads as "LFO 4".
  struct Case {
    const char* name;
    std::size_t lfo_slot;
    std::uint8_t shape, div;
    std::size_t seq_slot;
    const char* seq_row;
    const char* third_target;  // null: dropped
    int third_src;
    std::vector<std::string> needs;
    const char* desc;
  };
  // The sequencer slot is the LFO slot modulo 8: slot 15 gives 7, 11 gives 3 and 12 gives 4. The
  // cases cover both halves of the LFO range.
  const Case cases[] = {
      {"House Motion", 3, 9, 7, 3, "x.xx.xx.x.xx.x.x", "dly", 40, strings({"s_on", "rev_on", "f_on", "dly_on"}),
       "House: a four-on-the-floor reverb pump, on LFO 4 (Exp Fall)."},
      {"Hyperpop Motion", 7, 14, 13, 7, "x..x..x.x..x..x.", "dly", 52, strings({"t_on", "f_on", "s_on", "dly_on"}),
       "Hyperpop: glitchy formant and crunchy distortion, on LFO 8 (Sample & Hold)."},
      {"Dancehall Motion", 15, 4, 10, 7, "x.xx.xx.x.xx.x.x", nullptr, 0, strings({"s_on", "dly_on", "i_on"}),
       "Dancehall: an off-beat echo skank and haas, on LFO 16 (Square)."},
      {"K-Pop Motion", 0, 6, 4, 0, "x..x..x.x..x..x.", "rev", src::envelope,
       strings({"e_on", "i_on", "s_on", "rev_on"}), "K-Pop: bright, stepping air and spread, on LFO 1 (Stairs)."},
      {"Drill Motion", 1, 13, 11, 1, "x..x..x.x..x..x.", "dly", src::onset, strings({"s_on", "dly_on"}),
       "Drill: a sliding, dark echo and gliding pan, on LFO 2 (Random Smooth)."},
      {"Afrobeats Motion", 11, 11, 4, 3, "xxxx....xx..x...", "dly", 40, strings({"s_on", "dly_on", "f_on"}),
       "Afrobeats: a bouncing echo pan and chorus, on LFO 12 (Ball Bounce)."},
      {"Cinematic Motion", 6, 8, 0, 6, "x..x..x.x..x..x.", "air", src::pitch,
       strings({"s_on", "rev_on", "i_on", "e_on"}),
       "Cinematic: a 4-bar rise of reverb and width, on LFO 7 (Exp Rise)."},
      {"K-Trap Motion", 12, 6, 13, 4, "x..x..x.x..x..x.", "rev", src::envelope,
       strings({"s_on", "dly_on", "i_on", "rev_on"}),
       "K-Trap: a dark, stepping echo tone and top width, on LFO 13 (Stairs)."},
  };
  for (const auto& c : cases) {
    const ModPreset& p = find(list, c.name);
    const LfoDef& lfo = p.cfg.lfo[c.lfo_slot];
    EXPECT_EQ(lfo, (LfoDef{c.shape, true, c.div, 1.0f, 0.0f, shape_points(c.shape), false})) << c.name;
    EXPECT_EQ(p.cfg.seq[c.seq_slot], (SeqDef{16, 13, row(c.seq_row), 0.08f})) << c.name;
    // Ends the test before the loop below could index a route that is not there.
    ASSERT_GE(p.cfg.routes.size(), 2u) << c.name;
    for (std::size_t i = 0; i < 2; ++i) {
      // LFO sources are not one run of numbers: LFO 1 is 0, LFO 5 is 24 and LFO 9 is 41. The slot
      // therefore has to go through lfo_source.
      EXPECT_EQ(p.cfg.routes[i].src, lfo_source(c.lfo_slot)) << c.name;
      EXPECT_EQ(p.cfg.routes[i].curve, kOneWay) << c.name;
    }
    if (c.third_target == nullptr) {
      EXPECT_EQ(p.cfg.routes.size(), 2u) << c.name;
    } else {
      ASSERT_EQ(p.cfg.routes.size(), 3u) << c.name;
      EXPECT_EQ(p.cfg.routes[2].target, c.third_target) << c.name;
      EXPECT_EQ(p.cfg.routes[2].src, c.third_src) << c.name;
      EXPECT_TRUE(p.cfg.routes[2].curve.empty()) << c.name;
    }
    EXPECT_EQ(p.needs, c.needs) << c.name;
    EXPECT_EQ(p.desc, c.desc);
  }
}

}  // namespace
}  // namespace kavo::modulation
