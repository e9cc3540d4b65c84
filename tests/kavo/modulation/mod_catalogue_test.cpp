/*
 * Checks the built-in modulation setups as a list, as single entries, and through two lookups by
 * name. One lookup uses catalogue names and falls back to a completed default on a miss; the other
 * uses factory preset names and returns nothing on a miss. Both hand out completed setups, while
 * INIT and the hand-made entries are stored with fewer slots, so the two forms must not be
 * compared directly. The small helpers share one catalogue and turn a missing name into a test
 * failure.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_catalogue.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/params/ids.h"
#include "kavo/presets/factory.h"
#include "kavo/text/caseless.h"

namespace kavo::modulation {
namespace {

// Built once on first use and kept until the program ends, so references returned by entry() stay
// valid across tests.
const std::vector<ModPreset>& catalogue() {
  static const std::vector<ModPreset> list = mod_catalogue();
  return list;
}

// For an unknown name this records a failure and returns the list size, which is not a valid
// index.
std::size_t position(const std::string& name) {
  const auto& list = catalogue();
  const auto it = std::find_if(list.begin(), list.end(), [&](const ModPreset& p) { return p.name == name; });
  EXPECT_NE(it, list.end()) << name;
  return static_cast<std::size_t>(it - list.begin());
}

// Clamping to the last entry keeps a missing name from reading past the list; position() has
// recorded the failure by then.
const ModPreset& entry(const std::string& name) {
  return catalogue()[std::min(position(name), catalogue().size() - 1)];
}

std::vector<std::string> strings(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

// Takes a copy, so the caller's setup keeps its own slot counts.
ModConfig completed(ModConfig c) {
  fill_mod_config(c);
  return c;
}

std::vector<std::string> targets_of(const ModConfig& cfg) {
  std::vector<std::string> out;
  for (const auto& r : cfg.routes) out.push_back(r.target);
  return out;
}

// Swaps the ends: 0 becomes 1 and 1 becomes 0. With a negative depth, a route therefore pulls its
// target down most when the source is lowest.
const std::vector<GPoint> kInverted = {{0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
// Gives 0 up to an input of 0.7 and then climbs to 1.
const std::vector<GPoint> kOnlyLoud = {{0.0f, 0.0f, 0.0f}, {0.7f, 0.0f, -0.2f}, {1.0f, 1.0f, 0.0f}};
// Starts at 0.5, the centre for a bipolar source, so the lowest input gives no movement and the
// target is pushed in one direction only.
const std::vector<GPoint> kOneWay = {{0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f}};

TEST(ModCatalogue, InitThenEverythingInNameOrder) {
  const auto& list = catalogue();
  // INIT and the twelve hand-made entries make 13, and the other 304 come from the library.
  ASSERT_EQ(list.size(), 13u + 304u);
  const ModPreset& init = list[0];
  EXPECT_EQ(init.name, "INIT");
  EXPECT_EQ(init.desc, "No modulation: every source and routing cleared, a clean start.");
  EXPECT_TRUE(init.category.empty());
  EXPECT_TRUE(init.needs.empty());
  // INIT is stored as the plain default with four LFOs and two sequencers; only the lookup
  // completes it.
  EXPECT_EQ(init.cfg.lfo.size(), 4u);
  EXPECT_EQ(init.cfg.seq.size(), 2u);
  EXPECT_TRUE(mod_cfg_eq(init.cfg, default_mod_config()));

  std::set<std::string> names;
  std::size_t classics = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // insert() reports false in second when the name is already in the set, so this finds
    // duplicates.
    EXPECT_TRUE(names.insert(list[i].name).second) << "twice: " << list[i].name;
    // INIT stands first whatever its name, so the ordering starts with the pair at 1 and 2.
    if (i >= 2) {
      EXPECT_FALSE(text::name_less(list[i].name, list[i - 1].name)) << list[i - 1].name << " | " << list[i].name;
    }
    if (list[i].category == "CLASSICS") {
      ++classics;
      // Hand-made setups are not completed.
      EXPECT_EQ(list[i].cfg.lfo.size(), 4u) << list[i].name;
      EXPECT_EQ(list[i].cfg.seq.size(), 2u) << list[i].name;
    }
  }
  EXPECT_EQ(classics, 12u);
  EXPECT_LT(position("Beat-Pumped Space"), position("Breathing Reverb"));
  EXPECT_LT(position("Breathing Reverb"), position("Bright High Notes"));
  // The library would have made its own "Breathing Reverb"; the hand-made one takes the name.
  EXPECT_EQ(entry("Breathing Reverb").category, "CLASSICS");
  EXPECT_EQ(entry("Breathing Reverb").needs, strings({"s_on", "rev_on"}));
}

TEST(ModCatalogue, EveryRouteAndSwitchIsAParameter) {
  for (const auto& p : catalogue()) {
    for (const auto& r : p.cfg.routes) {
      // A name that is no parameter does not get an index below own_count, so this comparison
      // doubles as the lookup check.
      EXPECT_LT(params::own_index(r.target), params::own_count) << p.name << " " << r.target;
      EXPECT_LT(r.src, kModSourceCount) << p.name;
      EXPECT_GE(r.depth, -1.0f) << p.name;
      EXPECT_LE(r.depth, 1.0f) << p.name;
    }
    for (const auto& n : p.needs) {
      EXPECT_TRUE(n.ends_with("_on")) << p.name << " " << n;
      EXPECT_LT(params::own_index(n), params::own_count) << p.name << " " << n;
    }
  }
}

TEST(ModCatalogue, HandMadeEntries) {
  const ModPreset& build = entry("Rising Build (4 Bars)");
  // Shape 2 is the rising ramp, and the points repeat it as a line from (0, 0) to (1, 1); both
  // must be set to agree.
  EXPECT_EQ(build.cfg.lfo[3], (LfoDef{2, true, 0, 0.25f, 0.0f, {{0, 0}, {1, 1}}, false}));
  ASSERT_EQ(build.cfg.routes.size(), 3u);
  for (const auto& r : build.cfg.routes) {
    EXPECT_EQ(r.src, 3);  // LFO 4
    EXPECT_EQ(r.curve, kOneWay);
  }
  // Target order counts here, as it does wherever two route lists are compared.
  EXPECT_EQ(targets_of(build.cfg), strings({"hpf", "rev", "dly"}));

  const ModPreset& wobble = entry("Lo-Fi Wobble");
  EXPECT_EQ(wobble.cfg.lfo[2], (LfoDef{0, true, 2, 0.5f, 0.0f, shape_points(0), false}));
  EXPECT_TRUE(wobble.cfg.rand_sync);
  EXPECT_EQ(wobble.cfg.rand_div, 4);
  EXPECT_EQ(wobble.cfg.rand_smooth, 1.0f);
  // A bipolar source without a curve in the table stays without one.
  EXPECT_EQ(wobble.cfg.routes, (std::vector<ModRoute>{{"lofi", 2, 0.18f, kOneWay}, {"tilt", 8, 0.08f, {}}}));
  // Each route of this setup has a section to switch on, and the list names those switches.
  EXPECT_EQ(wobble.needs, strings({"f_on", "e_on"}));

  EXPECT_EQ(entry("Grit When Loud").cfg.routes,
            (std::vector<ModRoute>{{"drive", 4, 0.3f, kOnlyLoud}, {"dist", 4, 0.15f, kOnlyLoud}}));
  EXPECT_EQ(entry("Word Throw Echo").cfg.onset_decay, 450.0f);
  EXPECT_EQ(entry("Breathing Reverb").cfg.env_release, 250.0f);
  EXPECT_TRUE(entry("Stutter Ends").needs.empty());
  EXPECT_EQ(entry("Wide on the Hook").desc,
            "The vocal gets wider and the doubler grows as the morph dot moves right (Verse -> Hook).");

  // Everything the table does not name keeps the default.
  ModConfig rest = entry("Mod Wheel Space").cfg;
  EXPECT_EQ(rest.routes, (std::vector<ModRoute>{{"rev", 16, 0.4f, {}}, {"dly", 16, 0.3f, {}}}));
  rest.routes.clear();
  EXPECT_TRUE(mod_cfg_eq(rest, default_mod_config()));

  // With no setup function the entry is simply the default configuration under the given name.
  const ModPreset made = make_catalogue_entry("Mine", "d", {}, nullptr);
  EXPECT_EQ(made.category, "CLASSICS");
  EXPECT_TRUE(mod_cfg_eq(made.cfg, default_mod_config()));
  // The name INIT alone decides the empty category, even when a setup function changes the
  // configuration.
  EXPECT_TRUE(make_catalogue_entry("INIT", "", {}, [](ModConfig& c) { c.cc = 1; }).category.empty());
}

TEST(ModCatalogue, FindByExactName) {
  const ModConfig gate = find_catalogue_preset("Trance Gate 1/16");
  // The lookup returns a completed setup, with 16 LFOs and 8 sequencers, although hand-made
  // entries are stored with 4 and 2.
  EXPECT_EQ(gate.lfo.size(), 16u);
  ASSERT_EQ(gate.seq.size(), 8u);
  // The 16 steps of the gate are padded with zeros to the 32 values a completed sequencer holds.
  std::vector<float> vals = {1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1};
  vals.resize(32, 0.0f);
  EXPECT_EQ(gate.seq[0].vals, vals);
  EXPECT_EQ(gate.seq[0].div, 13);
  EXPECT_EQ(gate.seq[0].glide, 0.08f);
  EXPECT_EQ(gate.routes, (std::vector<ModRoute>{{"out", 20, -0.5f, kInverted}}));

  const ModConfig stutter = find_catalogue_preset("Stutter Ends");
  // Twelve open steps come first and the last four alternate 0, 1, 0, 1, so the stutter falls only
  // at the end of the 16.
  std::vector<float> ends(12, 1.0f);
  ends.insert(ends.end(), {0, 1, 0, 1});
  ends.resize(32, 0.0f);
  EXPECT_EQ(stutter.seq[0].vals, ends);
  EXPECT_EQ(stutter.seq[0].glide, 0.05f);
  EXPECT_EQ(stutter.routes, (std::vector<ModRoute>{{"out", 20, -0.6f, kInverted}}));

  const ModConfig fallback = completed(default_mod_config());
  // Differences in case, a trailing space, an empty name and an unknown one all give the fallback,
  // not an error.
  for (const char* name : {"trance gate 1/16", "Trance Gate 1/16 ", "", "No Such Setup"})
    EXPECT_TRUE(mod_cfg_eq(find_catalogue_preset(name), fallback)) << name;
  // Library entries are found too, completed as they are stored.
  const auto& trap = entry("Trap Motion");
  EXPECT_TRUE(mod_cfg_eq(find_catalogue_preset("Trap Motion"), trap.cfg));
  // A search for INIT gives the same result as a miss, so a caller cannot tell the two apart from
  // the setup alone.
  EXPECT_TRUE(mod_cfg_eq(find_catalogue_preset("INIT"), fallback));
}

TEST(ModCatalogue, FactoryModulationSetups) {
  const auto belt = catalogue_preset_config("Belt Grit");
  ASSERT_TRUE(belt.has_value());
  EXPECT_TRUE(mod_cfg_eq(*belt, find_catalogue_preset("Grit When Loud")));

  const auto tape = catalogue_preset_config("Tape Wobble Dream");
  ASSERT_TRUE(tape.has_value());
  // The two Lo-Fi Wobble targets come first and cho is appended as a third route.
  EXPECT_EQ(targets_of(*tape), strings({"lofi", "tilt", "cho"}));
  EXPECT_EQ(tape->routes[2], (ModRoute{"cho", 24, 0.15f, kOneWay}));
  // Index 4 lies beyond the four default LFOs, so it exists only because the setup was completed
  // to 16.
  EXPECT_EQ(tape->lfo[4], (LfoDef{0, true, 1, 0.25f, 0.0f, shape_points(0), false}));
  EXPECT_EQ(tape->lfo[2], find_catalogue_preset("Lo-Fi Wobble").lfo[2]);
  EXPECT_EQ(tape->rand_smooth, 1.0f);

  const auto pad = catalogue_preset_config("Drifting Chorus Pad");
  ASSERT_TRUE(pad.has_value());
  EXPECT_EQ(pad->routes, (std::vector<ModRoute>{{"cho", 8, 0.25f, kOneWay}, {"dbl", 8, 0.15f, kOneWay}}));
  EXPECT_EQ(pad->rand_div, 2);

  const auto sweep = catalogue_preset_config("Ad-lib Sweep");
  ASSERT_TRUE(sweep.has_value());
  EXPECT_EQ(sweep->lfo[0], (LfoDef{1, true, 2, 0.5f, 0.0f, {{0, 0}, {0.5f, 1}, {1, 0}}, false}));
  EXPECT_EQ(sweep->onset_decay, 400.0f);
  EXPECT_EQ(sweep->routes, (std::vector<ModRoute>{{"hpf", 0, 0.18f, {}}, {"dly", 6, 0.3f, {}}}));

  const auto circling = catalogue_preset_config("Circling Echoes");
  ASSERT_TRUE(circling.has_value());
  EXPECT_EQ(circling->lfo[1], (LfoDef{0, true, 1, 0.25f, 0.0f, shape_points(0), false}));
  EXPECT_EQ(circling->routes, (std::vector<ModRoute>{{"pndl", 1, 0.45f, {}}}));

  const auto wheel = catalogue_preset_config("Mod Wheel Performer");
  ASSERT_TRUE(wheel.has_value());
  // The first two routes equal those of Mod Wheel Space; drive and air follow from sources 17 and
  // 18.
  EXPECT_EQ(wheel->routes,
            (std::vector<ModRoute>{
                {"rev", 16, 0.4f, {}}, {"dly", 16, 0.3f, {}}, {"drive", 17, 0.25f, {}}, {"air", 18, 0.1f, {}}}));

  const auto lead = catalogue_preset_config("Breathing Space Lead");
  ASSERT_TRUE(lead.has_value());
  // 250 is the release expected of Breathing Reverb above and 450 the decay of Word Throw Echo,
  // here together in one setup.
  EXPECT_EQ(lead->env_release, 250.0f);
  EXPECT_EQ(lead->onset_decay, 450.0f);
  EXPECT_EQ(lead->routes, (std::vector<ModRoute>{{"rev", 4, -0.25f, {}}, {"dly", 6, 0.3f, {}}}));

  struct Same {
    const char* factory;
    const char* catalogue;
  };
  // Pairs a factory preset with the catalogue entry whose setup it must equal in full. The two
  // names usually differ, so renaming either side means changing this table.
  const Same same[] = {{"Beat Pump Rap", "Beat-Pumped Space"},
                       {"Trance Gate Hook", "Trance Gate 1/16"},
                       {"Stutter Bar Ends", "Stutter Ends"},
                       {"Build to the Drop", "Rising Build (4 Bars)"},
                       {"Bright High Notes", "Bright High Notes"}};
  for (const auto& s : same) {
    const auto cfg = catalogue_preset_config(s.factory);
    ASSERT_TRUE(cfg.has_value()) << s.factory;
    EXPECT_TRUE(mod_cfg_eq(*cfg, find_catalogue_preset(s.catalogue))) << s.factory;
  }
}

TEST(ModCatalogue, SetupsExactlyForTheModulationFactoryPresets) {
  std::size_t with_setup = 0;
  for (const auto& row : presets::factory_presets()) {
    const auto cfg = catalogue_preset_config(row.name);
    // Works in both directions: a Modulation preset without a setup fails, and so does a setup
    // found for a preset of another category.
    EXPECT_EQ(cfg.has_value(), row.category == "Modulation") << row.name;
    if (!cfg) continue;
    ++with_setup;
    EXPECT_EQ(cfg->lfo.size(), 16u) << row.name;
    EXPECT_EQ(cfg->seq.size(), 8u) << row.name;
    EXPECT_FALSE(cfg->routes.empty()) << row.name;
    for (const auto& r : cfg->routes) EXPECT_LT(params::own_index(r.target), params::own_count) << r.target;
  }
  EXPECT_EQ(with_setup, 12u);
  // Byte for byte: neither case nor a catalogue-only name finds a setup.
  for (const char* name : {"belt grit", "BELT GRIT", "Belt Grit ", "", "Grit When Loud", "INIT", "Init"})
    EXPECT_FALSE(catalogue_preset_config(name).has_value()) << name;
}

}  // namespace
}  // namespace kavo::modulation
