// The section preset picker's rules on the real parameter set and the shipped library: the
// list and where its arrows stand, the applies of factory and user presets with what they skip,
// the doubler's front / back, the arp style's steps, and the popup's categories, grid, layout,
// SAVE and delete, inside a test's own user folder.
#include "kavo/editor/section_presets/picker_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>

#include "kavo/editor/edits.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/section_presets/arp_fill.h"
#include "kavo/editor/section_presets/picker_state.h"
#include "kavo/editor/section_presets/popup_rules.h"
#include "kavo/library/library_files.h"
#include "kavo/presets/key_vocab.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"

namespace kavo::editor {
namespace {

using presets::SectionPreset;
using section_presets::SectionPresetDef;
using section_presets::SectionPresetGroup;
using Names = std::vector<std::tuple<std::string, std::string>>;

// Finds a factory preset by its exact name and returns a reference into the library's own storage.
// A renamed or removed preset throws with its name, so the test stops there and does not go on
// with a wrong preset.
const SectionPresetDef& library_preset(std::string_view section, std::string_view name) {
  for (const SectionPresetGroup& g : section_presets::factory_section_presets(section))
    for (const SectionPresetDef& p : g.presets)
      if (p.name == name) return p;
  throw std::out_of_range(std::string(name));
}

// The picker shows one flat list while the library is split into groups, so the groups' sizes are
// added up.
std::size_t factory_count(std::string_view section) {
  std::size_t n = 0;
  for (const SectionPresetGroup& g : section_presets::factory_section_presets(section)) n += g.presets.size();
  return n;
}

// Matches the prefix of a copy, as in "x3_g_3": an x, one character, an underscore and at least
// one more character.
bool is_copy(std::string_view id) { return id.size() > 3 && id[0] == 'x' && id[2] == '_'; }

// Opens a real editor inside the test's own user folder. The helpers work on the live parameters,
// and the pointers they hand out belong to the editor, so they are good for as long as inst is.
class SectionPicker : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    // Must come first, so that the folder is in place before the editor is created.
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
  }
  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  double plain(std::string_view id) { return param(id).plain(); }
  void set_plain(std::string_view id, double v) { param(id).set_plain(v); }
  // A picture of all parameters by identifier, to compare with after an apply.
  std::map<std::string, double> normalized_values() const {
    std::map<std::string, double> out;
    for (const auto& [id, p] : st->param_list) out[id] = p->normalized();
    return out;
  }
  // The section's own controls a preset may write (no copies, no keys presets never touch).
  std::vector<std::pair<std::string, ctclap::Param*>> section_params(std::string_view section) const {
    std::vector<std::pair<std::string, ctclap::Param*>> out;
    for (const auto& [id, p] : st->param_list)
      if (!is_copy(id) && section_of_param(id) == section && !presets::is_non_preset_key(id)) out.emplace_back(id, p);
    return out;
  }
  // An unreadable or unset field counts as no recorded names.
  Names names() const { return st->read_field<Names>("section-names").value_or(Names{}); }

  // Declared before st, so st is released first and the editor instance after it.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

// ---- the list and the arrows ----

TEST_F(SectionPicker, ListHoldsInitTheFactoryPresetsAndTheSectionsOwnSortedByLowerCase) {
  st->section_presets = {{"EQ", "beta", {}, 49},
                         {"REVERB", "Hall", {}, 49},
                         {"EQ", "Alpha", {}, 49},
                         {"NOPE", "Lost", {}, 49},
                         {"EQ", "alpha2", {}, 49}};
  const auto list = picker_list(*st, "EQ");
  const std::size_t f = factory_count("EQ");
  // INIT, then the factory presets, then the three user presets stored for EQ. The REVERB one and
  // the one of an unknown section are left out.
  ASSERT_EQ(list.size(), 1 + f + 3);
  EXPECT_EQ(list[0].name, "INIT");
  // INIT is an ordinary factory entry with no values, which is what makes applying it a reset.
  EXPECT_TRUE(list[0].factory->values.empty());
  EXPECT_EQ(list[1].name, section_presets::factory_section_presets("EQ").front().presets.front().name);
  EXPECT_EQ(list[1 + f].name, "Alpha");
  EXPECT_EQ(list[2 + f].name, "alpha2");
  EXPECT_EQ(list[3 + f].name, "beta");
  // The user field is the preset's index in the stored list, not its place in the picker: "beta"
  // is shown last but stored first. Deleting or applying by the place on screen would hit another
  // preset.
  EXPECT_EQ(list[3 + f].user, 0u);
  for (std::string_view s : {"CLEANUP", "EQ", "DYNAMICS", "TUNE", "HARMONY", "TONE", "FX", "RACK", "DOUBLER", "DELAY",
                             "REVERB", "IMAGER", "KAVO ARP"})
    for (const PickerEntry& e : picker_list(*st, s)) EXPECT_NE(e.name, "Lost") << s;
  // A section without factory presets has no picker list at all, even when a user preset is stored
  // under its name as for "NOPE". Section names are matched with their case.
  for (std::string_view s : {"PITCH EDIT", "OUTPUT", "eq", "NOPE"}) EXPECT_TRUE(picker_list(*st, s).empty()) << s;
}

TEST_F(SectionPicker, DynamicsTabsPutTheirGroupsFirstInOrder) {
  // "MULTIBAND SMOOTH" is here to trip a loose match: it contains SMOOTH but belongs to tab 1, not
  // to tab 3. The RIDER tab has to find both a NEW group and an older one.
  const std::vector<SectionPresetGroup> groups = {{"NEW \u00b7 GLUE", {}},  {"NEW \u00b7 RIDER: PHRASE", {}},
                                                  {"MULTIBAND SMOOTH", {}}, {"NEW \u00b7 SMOOTH (RESONANCE TAMER)", {}},
                                                  {"VOCAL RIDER", {}},      {"FET PUNCH", {}}};
  const struct {
    std::uint8_t tab;
    std::vector<std::string_view> order;
  } cases[] = {
      {0,
       {"NEW \u00b7 GLUE", "NEW \u00b7 RIDER: PHRASE", "MULTIBAND SMOOTH", "NEW \u00b7 SMOOTH (RESONANCE TAMER)",
        "VOCAL RIDER", "FET PUNCH"}},
      {1,
       {"MULTIBAND SMOOTH", "NEW \u00b7 GLUE", "NEW \u00b7 RIDER: PHRASE", "NEW \u00b7 SMOOTH (RESONANCE TAMER)",
        "VOCAL RIDER", "FET PUNCH"}},
      {2,
       {"NEW \u00b7 RIDER: PHRASE", "VOCAL RIDER", "NEW \u00b7 GLUE", "MULTIBAND SMOOTH",
        "NEW \u00b7 SMOOTH (RESONANCE TAMER)", "FET PUNCH"}},
      {3,
       {"NEW \u00b7 SMOOTH (RESONANCE TAMER)", "NEW \u00b7 GLUE", "NEW \u00b7 RIDER: PHRASE", "MULTIBAND SMOOTH",
        "VOCAL RIDER", "FET PUNCH"}},
      {4,
       {"NEW \u00b7 GLUE", "NEW \u00b7 RIDER: PHRASE", "MULTIBAND SMOOTH", "NEW \u00b7 SMOOTH (RESONANCE TAMER)",
        "VOCAL RIDER", "FET PUNCH"}},
  };
  for (const auto& c : cases) {
    std::vector<const SectionPresetGroup*> ordered;
    for (const auto& g : groups) ordered.push_back(&g);
    // Matching groups move to the front, and both they and the rest keep their order among
    // themselves. Tabs 0 and 4 have no groups of their own and leave the list as it is.
    put_tab_groups_first(ordered, c.tab);
    std::vector<std::string_view> titles;
    for (const auto* g : ordered) titles.push_back(g->title);
    // The tab is cast to int because a std::uint8_t would print as a character.
    EXPECT_EQ(titles, c.order) << int(c.tab);
  }
  // The library's own DYNAMICS list with the RIDER tab: every RIDER group before the others.
  page_state<DynamicsPageState>(*st).compressor_tab = 2;
  const auto ordered = ordered_section_groups("DYNAMICS", page_state<DynamicsPageState>(*st).compressor_tab);
  // Set at the first group that is not a RIDER one. A RIDER group found after that breaks the
  // rule.
  bool others_began = false;
  for (const auto* g : ordered) {
    const bool rider = g->title.find("RIDER") != std::string::npos;
    EXPECT_FALSE(rider && others_began) << g->title;
    others_began = others_began || !rider;
  }
  // Other sections keep library order whatever the tab says.
  EXPECT_EQ(ordered_section_groups("EQ", 2).front(), &section_presets::factory_section_presets("EQ").front());
}

TEST_F(SectionPicker, PositionComesFromThisEditorThenFromTheRecordedName) {
  st->section_presets = {{"EQ", "Twin", {}, 49}, {"EQ", "Twin", {}, 49}};
  const auto list = picker_list(*st, "EQ");
  // User presets close the list, so the two twins are its last two entries.
  const std::size_t first_twin = list.size() - 2;
  EXPECT_EQ(picker_position(*st, "EQ", list), std::nullopt) << "nothing recorded";
  EXPECT_EQ(recorded_section_preset(*st, "EQ"), std::nullopt);

  st->edit_field<Names>("section-names", [](Names& n) { n = {{"EQ", "Twin"}}; });
  // A name alone cannot tell the twins apart, so it leads to the first.
  EXPECT_EQ(picker_position(*st, "EQ", list), first_twin) << "first entry of the name";
  // The position remembered by this editor wins over the recorded name. Without it the arrows
  // could never step past the first twin.
  page_state<SectionPickerState>(*st).positions["EQ"] = first_twin + 1;
  EXPECT_EQ(picker_position(*st, "EQ", list), first_twin + 1) << "the second twin, by position";
  // The list may have become shorter since the position was stored, for example after a delete, so
  // the position is checked against the size before use.
  page_state<SectionPickerState>(*st).positions["EQ"] = list.size();
  EXPECT_EQ(picker_position(*st, "EQ", list), first_twin) << "a position past the list counts as none";

  // The remembered position is cleared so that the recorded name decides.
  page_state<SectionPickerState>(*st).positions.clear();
  st->edit_field<Names>("section-names", [](Names& n) { n = {{"EQ", "No Such Preset"}}; });
  EXPECT_EQ(picker_position(*st, "EQ", list), std::nullopt);
  // The name is still reported although no entry has it, so a project can show a preset that this
  // library lacks.
  EXPECT_EQ(recorded_section_preset(*st, "EQ"), "No Such Preset");
}

TEST(SectionPickerArrows, TargetsWrapBothWays) {
  // With no current entry, next starts at the first and previous at the last. Otherwise the step
  // wraps: from 251 of 252 next gives 0, and from 0 previous gives 251. A list of one stays at 0.
  const struct {
    std::optional<std::size_t> current;
    int step;
    std::size_t n, target;
  } cases[] = {
      {std::nullopt, +1, 252, 0},
      {std::nullopt, -1, 252, 251},
      {251, +1, 252, 0},
      {0, -1, 252, 251},
      {5, +1, 252, 6},
      {5, -1, 252, 4},
      {0, +1, 1, 0},
      {0, -1, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(arrow_target(c.current, c.step, c.n), c.target) << c.current.value_or(99) << c.step;
}

TEST(SectionPickerTexts, HoverLines) {
  // The index counts from 0 and the text from 1, so index 214 of 215 reads "215 of 215".
  EXPECT_EQ(arrow_hover(+1, "EQ", "INIT", 0, 252), "Next eq preset: \"INIT\" (1 of 252)");
  EXPECT_EQ(arrow_hover(-1, "KAVO ARP", "Pop Sparkle", 214, 215),
            "Previous kavo arp preset: \"Pop Sparkle\" (215 of 215)");
  EXPECT_EQ(middle_hover("EQ", std::nullopt),
            "EQ presets: sounds for just this section, without changing the rest of your chain. Save your own here "
            "too.");
  EXPECT_EQ(middle_hover("DYNAMICS", std::string("Bus Glue 2:1")),
            "dynamics preset in use: \"Bus Glue 2:1\". Click to pick another, or use the arrows to step through them.");
  EXPECT_EQ(section_power_switch("KAVO ARP"), "arp_on");
  EXPECT_EQ(section_power_switch("TONE"), "e_on");
  // A section without a switch gives an empty identifier, which callers have to expect.
  EXPECT_EQ(section_power_switch("OUTPUT"), "");
}

// ---- applies ----

TEST_F(SectionPicker, InitReturnsTheSectionToDefaultsButWhatItKeeps) {
  // What INIT must not touch: the section's switch, its mix, and its "pneq" and "wdeq" controls.
  const std::vector<std::string> kept = {"eq_on", "eqmix", "pneq", "wdeq"};
  // Each control jumps to the far side of its range, from below 0.5 to 0.9 and otherwise to 0.1,
  // so one that the reset forgets stands out.
  for (const auto& [id, p] : section_params("EQ")) p->set_normalized(p->normalized() < 0.5 ? 0.9 : 0.1);
  // Comes after the loop, which has also moved the switch.
  set_plain("eq_on", 0);
  set_plain("x2_f_9", 300);
  // Taken after all the changes above, because the kept controls must hold their changed values
  // and not their defaults.
  const auto before = normalized_values();
  apply_factory_section_preset(*st, inst->setter, "EQ", init_section_preset());
  for (const auto& [id, p] : section_params("EQ")) {
    if (std::ranges::find(kept, id) != kept.end()) {
      EXPECT_EQ(p->normalized(), before.at(id)) << id;
    } else {
      // A small tolerance, since the value passes through the parameter's own conversion on its
      // way.
      EXPECT_NEAR(p->normalized(), default_normalized(*p), 1e-6) << id;
    }
  }
  EXPECT_EQ(plain("eq_on"), 0.0) << "INIT leaves a switched-off section off";
  EXPECT_EQ(plain("x2_f_9"), 300.0) << "copies untouched";
  EXPECT_EQ(names(), (Names{{"EQ", "INIT"}}));
}

TEST_F(SectionPicker, FactoryPresetSetsItsValuesDefaultsTheRestAndIsOneStep) {
  set_plain("eq_on", 0);
  // The preset does not name this gain. A value left over from an earlier sound must go back to
  // its default, or the preset would sound different each time.
  set_plain("g_3", 5);
  // An older EQ name and one of another section: the first is replaced in its place, the second
  // stays.
  st->edit_field<Names>("section-names", [](Names& n) { n = {{"DELAY", "Slap"}, {"EQ", "Old"}}; });
  const std::size_t steps = st->history.snapshots.size();
  // Factory values are in the controls' own units, such as 2500 for f_9, unlike the normalized
  // values of user presets.
  apply_factory_section_preset(*st, inst->setter, "EQ", library_preset("EQ", "Dynamic De-Harsh 2.5k"));
  EXPECT_NEAR(plain("f_9"), 2500.0, 0.5);
  EXPECT_NEAR(plain("q_9"), 2.0, 1e-3);
  EXPECT_EQ(plain("dyn_9"), 1.0);
  EXPECT_NEAR(plain("drng_9"), -6.0, 1e-3);
  EXPECT_NEAR(plain("dthr_9"), -30.0, 1e-3);
  EXPECT_EQ(plain("g_3"), param("g_3").default_plain());
  EXPECT_EQ(plain("eq_on"), 1.0) << "a preset with values switches the section on";
  ASSERT_FALSE(st->assistant_chat.empty());
  EXPECT_EQ(st->assistant_chat.back().text, "EQ: \"Dynamic De-Harsh 2.5k\".");
  EXPECT_EQ(names(), (Names{{"DELAY", "Slap"}, {"EQ", "Dynamic De-Harsh 2.5k"}}));
  // All the parameter changes together make one step, so a single undo takes the whole preset
  // back.
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
  // Writes are still being recorded when the call returns. They reach "preset-base" with the flush
  // below.
  EXPECT_TRUE(st->write_log.recording());
  EXPECT_EQ(st->preset_apply, (PresetApply{PresetApply::Kind::section, "EQ"}));
  // The next frame's flush teaches "preset-base" what the preset brought.
  flush_recorded_param_writes(*st);
  const auto base = st->read_field<presets::ValueList>("preset-base");
  ASSERT_TRUE(base);
  const auto f9 = std::ranges::find(*base, std::string("f_9"), &presets::ParamValue::id);
  ASSERT_NE(f9, base->end());
  // The base stores normalized values as float, so the parameter's double is narrowed before the
  // comparison.
  EXPECT_FLOAT_EQ(f9->value, static_cast<float>(param("f_9").normalized()));
}

TEST_F(SectionPicker, LocksCopiesAndIntegerValues) {
  // A locked harmony voice keeps everything; the other voices take the preset.
  set_plain("hlock_2", 1);
  // Values away from what the preset brings, so that an ignored lock would show.
  set_plain("hpan_2", -33);
  set_plain("hint_2", 1);
  apply_factory_section_preset(*st, inst->setter, "HARMONY", library_preset("HARMONY", "Close Above (3rd + 5th)"));
  // A voice lock holds against the preset and also against the return to defaults, which would
  // otherwise reset this pan.
  EXPECT_EQ(plain("hpan_2"), -33.0);
  EXPECT_EQ(plain("hint_2"), 1.0);
  EXPECT_EQ(plain("hint_1"), 2.0);
  EXPECT_EQ(plain("hon_1"), 1.0);

  // A locked section still takes the preset picked for it.
  st->edit_field<std::vector<std::string>>("locks", [](auto& l) { l = {"EQ"}; });
  // A section's lock works differently from a voice's: picking a preset for exactly this section
  // is a clear wish, so the lock does not stop it.
  apply_factory_section_preset(*st, inst->setter, "EQ", library_preset("EQ", "Dynamic De-Harsh 2.5k"));
  EXPECT_NEAR(plain("f_9"), 2500.0, 0.5);

  // While copy 3 is edited only its parameters move.
  apply_factory_section_preset(*st, inst->setter, "EQ", init_section_preset());
  // With a prefix set, the preset's "f_9" is written to "x3_f_9".
  st->copy_prefix = "x3_";
  // The INIT just before has put the main EQ on defaults, so a write that missed the prefix would
  // show up as a difference from this picture.
  const auto before = normalized_values();
  inst->events();
  apply_factory_section_preset(*st, inst->setter, "EQ", library_preset("EQ", "Dynamic De-Harsh 2.5k"));
  EXPECT_NEAR(plain("x3_f_9"), 2500.0, 0.5);
  for (const auto& [id, p] : st->param_list)
    if (p->normalized() != before.at(id)) { EXPECT_TRUE(id.starts_with("x3_")) << id; }

  // Integer and choice values are cut toward zero.
  st->copy_prefix.clear();
  // 2.9 becomes 2 and -1.7 becomes -1. Rounding would give 3 and -2, and rounding down would give
  // -2 for the second.
  const SectionPresetDef cut{"Cut", {{"hint_1", 2.9f}, {"hint_3", -1.7f}}};
  apply_factory_section_preset(*st, inst->setter, "HARMONY", cut);
  EXPECT_EQ(plain("hint_1"), 2.0);
  EXPECT_EQ(plain("hint_3"), -1.0);
}

TEST_F(SectionPicker, DoublerVoicesTakeFrontAndBackFromTheirPlaces) {
  // The result depends on how far the voice is from the centre, not on the side: a pan of -0.4 and
  // one of 0.4 both give 81. Input outside the range is clamped, so a delay of -5 counts as 0 and
  // gives 15, and a pan of -3 counts as full side and gives 0.
  const struct {
    double pan, delay;
    int fb;
  } cases[] = {{-0.8, 12, 17}, {0.8, 19, 25}, {-0.4, 27, 81}, {0.4, 34, 81}, {0, 0, 15},
               {0, -5, 15},    {0, 100, 100}, {1, 30, 0},     {-3, 30, 0},   {0.5, 13.12, 42}};
  for (const auto& c : cases) EXPECT_EQ(doubler_front_back(c.pan, c.delay), c.fb) << c.pan << " " << c.delay;

  // Turned on beforehand so that the check below sees INIT switch them off again.
  for (int k = 1; k <= 4; ++k) set_plain(fmt::format("vback_{}", k), 1);
  apply_factory_section_preset(*st, inst->setter, "DOUBLER", init_section_preset());
  // The results of the table's first four rows: INIT derives front / back from each voice's
  // default place and does not use a fixed default.
  const int expected[] = {17, 25, 81, 81};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(plain(fmt::format("vfb_{}", k)), expected[k - 1]) << k;
    EXPECT_EQ(param(fmt::format("vback_{}", k)).normalized(), 0.0) << k;
  }
  // A voice whose front / back the preset names keeps it; a placed voice follows its place.
  const SectionPresetDef placed{"Placed", {{"vfb_2", -50}, {"vpan_1", 0}, {"vdel_1", 0}}};
  apply_factory_section_preset(*st, inst->setter, "DOUBLER", placed);
  EXPECT_EQ(plain("vfb_1"), 15.0);
  EXPECT_EQ(plain("vfb_2"), -50.0);
  EXPECT_EQ(plain("vfb_3"), 81.0);
}

TEST_F(SectionPicker, ArpPresetsBringTheirStylesSteps) {
  // Three steps that no pattern yields, because a pattern fills at least 32. If they survive, the
  // grid was not rewritten.
  const std::vector<model::ArpStep> odd(3, model::ArpStep{false, 0.1f, 0, 0, false, false});
  st->edit_field<std::vector<model::ArpStep>>("arp-grid", [&](auto& g) { g = odd; });
  // This preset's name has no step pattern, so its values apply and the user's own grid stays.
  apply_factory_section_preset(*st, inst->setter, "KAVO ARP", SectionPresetDef{"No Style Here", {{"arpgat", 40}}});
  EXPECT_EQ(st->read_field<std::vector<model::ArpStep>>("arp-grid"), odd);
  apply_factory_section_preset(*st, inst->setter, "KAVO ARP", library_preset("KAVO ARP", "Pop Sparkle"));
  // The sixteen letters are repeated once to fill the 32 steps.
  EXPECT_EQ(st->read_field<std::vector<model::ArpStep>>("arp-grid"), fill_arp_steps("xooooooxoooooooo"));
  EXPECT_EQ(plain("arp_on"), 1.0);
}

TEST(ArpSteps, PatternsDecodeAndRepeatToTheGrid) {
  using S = model::ArpStep;
  const struct {
    char letter;
    // Case matters and any letter without a meaning of its own plays like 'o', so 'Z' gives the
    // 0.75 step. A '.' is the one letter here that turns its step off.
    S step;
  } letters[] = {{'x', {true, 1.0f, 0, 0, false, false}},  {'.', {false, 0.8f, 0, 0, false, false}},
                 {'u', {true, 0.85f, 1, 0, false, false}}, {'d', {true, 0.85f, -1, 0, false, false}},
                 {'t', {true, 0.8f, 0, 0, true, false}},   {'g', {true, 0.8f, 0, 0, false, true}},
                 {'o', {true, 0.75f, 0, 0, false, false}}, {'Z', {true, 0.75f, 0, 0, false, false}}};
  for (const auto& l : letters) {
    const auto steps = fill_arp_steps(std::string(1, l.letter));
    // Stops the test before the last step is read from a shorter list.
    ASSERT_EQ(steps.size(), 32u) << l.letter;
    EXPECT_EQ(steps[31], l.step) << l.letter;
  }
  const auto three = fill_arp_steps("xo.");
  ASSERT_EQ(three.size(), 32u);
  // Step 30 is 30 % 3 = 0 and step 31 is 1: the pattern starts again and is cut off where the grid
  // ends.
  EXPECT_EQ(three[30], three[0]);
  EXPECT_EQ(three[31], three[1]);
  // The second character takes two bytes in UTF-8 but makes one step. It is an unknown letter and
  // so plays like 'o'.
  EXPECT_EQ(fill_arp_steps("x\u00e9.").size(), 32u);
  EXPECT_EQ(fill_arp_steps("x\u00e9.")[1], (S{true, 0.75f, 0, 0, false, false})) << "one step per character";
  const auto xu = fill_arp_steps("xu");
  ASSERT_EQ(xu.size(), 32u);
  for (std::size_t i = 0; i < xu.size(); ++i)
    EXPECT_EQ(xu[i], (i % 2 == 0 ? S{true, 1.0f, 0, 0, false, false} : S{true, 0.85f, 1, 0, false, false})) << i;
  const auto twelve = fill_arp_steps("xo.xoox.oxoo");
  ASSERT_EQ(twelve.size(), 32u);
  // Twelve does not divide 32, so the pattern runs twice in full and then for eight more steps.
  for (std::size_t i = 12; i < 32; ++i) EXPECT_EQ(twelve[i], twelve[i % 12]) << i;
  EXPECT_FALSE(twelve[2].on);
  // 32 is a minimum and not a limit: a longer pattern keeps its whole length.
  EXPECT_EQ(fill_arp_steps(std::string(40, 'x')).size(), 40u);
  // Nothing can be repeated from an empty pattern, so the result is empty and not 32 silent steps.
  EXPECT_TRUE(fill_arp_steps("").empty());
}

TEST_F(SectionPicker, UserPresetsSkipUnknownIdentifiersAndClampValues) {
  set_plain("eq_on", 0);
  // User presets store normalized values, so 1.7 is clamped to 1 and -2 to 0. The unknown "nope"
  // is passed over without stopping the entries after it.
  const SectionPreset mine{"EQ", "Mine", {{"nope", 0.3f}, {"f_9", 0.25f}, {"g_2", 1.7f}, {"g_4", -2.0f}}, 49};
  const std::size_t steps = st->history.snapshots.size();
  apply_user_section_preset(*st, inst->setter, "EQ", mine);
  EXPECT_FLOAT_EQ(static_cast<float>(param("f_9").normalized()), 0.25f);
  EXPECT_EQ(param("g_2").normalized(), 1.0);
  EXPECT_EQ(param("g_4").normalized(), 0.0);
  // The preset does not name the switch. Applying it turns the section on all the same.
  EXPECT_EQ(plain("eq_on"), 1.0);
  EXPECT_EQ(st->assistant_chat.back().text, "EQ: \"Mine\".");
  EXPECT_EQ(names(), (Names{{"EQ", "Mine"}}));
  EXPECT_EQ(st->history.snapshots.size(), steps + 1);
}

TEST_F(SectionPicker, VoiceIndexReadsOnlyWholeVoiceNumbers) {
  set_plain("hlock_3", 1);
  // The result tells whether the voice is locked and its index from 0, so "hpan_3" gives {true, 2}
  // because hlock_3 is on. A plus sign is accepted; a minus sign, zero, 8 and trailing characters
  // are not. The lock itself gives an empty result, so a lock never guards its own switch.
  const struct {
    const char* id;
    VoiceIndex v;
  } cases[] = {
      {"hlev_+3", {true, 2}}, {"hpan_3", {true, 2}}, {"hpan_1", {false, 0}},
      {"hint_7", {false, 6}}, {"hlock_1", {}},       {"hint_8", {}},
      {"h_on", {}},           {"hpan_-3", {}},       {"hpan_3x", {}},
      {"hpan_0", {}},         {"dly", {}},           {"hpan_", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_voice_index(*st, c.id), c.v) << c.id;
}

// ---- the popup's rules ----

TEST(SectionPopupRules, CategoryNamesCutTheQualifier) {
  // The name ends at the middle dot, the colon or the opening bracket, and outer spaces go. Commas
  // and ampersands belong to the name. "GENRES" is written out so that it merges with "GENRES
  // A-Z".
  const std::pair<const char*, const char*> cases[] = {
      {"NEW \u00b7 GLUE", "NEW"},
      {"CATALOGUE \u00b7 REVERB (1000 EFFECTS)", "CATALOGUE"},
      {"MULTI-TOOL: DYNAMICS & MODULATION", "MULTI-TOOL"},
      {"VOICING LIBRARY (v0.40)", "VOICING LIBRARY"},
      {"GENRES", "GENRES A-Z"},
      {"GENRES A-Z", "GENRES A-Z"},
      {"ROCK, METAL & PUNK", "ROCK, METAL & PUNK"},
      {"  PADDED  ", "PADDED"},
  };
  for (const auto& [title, name] : cases) EXPECT_EQ(category_display_name(title), name) << title;
}

TEST(SectionPopupRules, GroupsOfOneNameMergeAndGenresSortWithoutRepeats) {
  // Two NEW groups and two spellings of GENRES, apart from each other, with "Pop" twice in one
  // category and "Same" in both.
  const std::vector<SectionPresetGroup> groups = {
      {"NEW \u00b7 GLUE", {{"Glue A", {}}, {"Same", {}}}},
      {"GENRES", {{"trap", {}}, {"Pop", {}}, {"Same", {}}}},
      {"NEW \u00b7 PEAK", {{"Peak A", {}}, {"Same", {}}}},
      {"GENRES A-Z", {{"afro", {}}, {"Pop", {}}, {"Blues", {}}}},
  };
  // The categories hold pointers to these presets, so groups must outlive them.
  std::vector<const SectionPresetGroup*> ptrs;
  for (const auto& g : groups) ptrs.push_back(&g);
  const auto cats = section_categories(ptrs);
  ASSERT_EQ(cats.size(), 2u);
  EXPECT_EQ(cats[0].name, "NEW");
  // A merged category keeps the full title of its first group.
  EXPECT_EQ(cats[0].title, "NEW \u00b7 GLUE");
  std::vector<std::string_view> news, genres;
  for (const auto* p : cats[0].presets) news.push_back(p->name);
  for (const auto* p : cats[1].presets) genres.push_back(p->name);
  // NEW stays in library order and drops the second "Same". GENRES is sorted without regard to
  // case, which puts "afro" before "Blues".
  EXPECT_EQ(news, (std::vector<std::string_view>{"Glue A", "Same", "Peak A"}));
  EXPECT_EQ(cats[1].name, "GENRES A-Z");
  EXPECT_EQ(genres, (std::vector<std::string_view>{"afro", "Blues", "Pop", "Same", "trap"}));

  // Search and category choice over these categories and two user presets.
  const std::vector<UserPresetRef> users = {{"Glue Mine", 4}, {"Other", 7}};
  // Category 0 is ALL, 1 is MY PRESETS, and the factory categories start at 2.
  const auto names_of = [&](std::size_t category, std::string_view q) {
    std::vector<std::string_view> out;
    for (const GridEntry& e : grid_entries(cats, users, category, q)) out.push_back(e.name);
    return out;
  };
  using V = std::vector<std::string_view>;
  // The user's presets come first. "Same" appears twice because repeats are dropped within a
  // category and not across them.
  EXPECT_EQ(names_of(0, ""),
            (V{"Glue Mine", "Other", "Glue A", "Same", "Peak A", "afro", "Blues", "Pop", "Same", "trap"}));
  EXPECT_EQ(names_of(1, ""), (V{"Glue Mine", "Other"}));
  EXPECT_EQ(names_of(2, ""), (V{"Glue A", "Same", "Peak A"}));
  EXPECT_EQ(names_of(3, "new"), (V{"Glue A", "Same", "Peak A"})) << "the category name matches, in any category";
  EXPECT_EQ(names_of(0, "GLUE"), (V{"Glue Mine", "Glue A"}));
  // A search from MY PRESETS also covers the factory presets, so it finds the same as a search
  // from ALL.
  EXPECT_EQ(names_of(1, "glue"), (V{"Glue Mine", "Glue A"}));
  EXPECT_EQ(names_of(2, "glue"), (V{"Glue A"})) << "only ALL and MY PRESETS add the user's";
  EXPECT_TRUE(names_of(0, "zzz").empty());
  EXPECT_TRUE(names_of(1, "").empty() == false);
  EXPECT_EQ(empty_grid_text(1), "Dial in a sound, name it above and press SAVE.");
  EXPECT_EQ(empty_grid_text(0), "Nothing matches that search.");
  EXPECT_EQ(empty_grid_text(3), "Nothing matches that search.");
  // Two factory categories after the two fixed ones make 3 the highest choice, so a stored 99
  // lands on the last category.
  EXPECT_EQ(clamped_category(99, cats.size()), 3u);
  EXPECT_EQ(clamped_category(2, cats.size()), 2u);
}

TEST(SectionPopupRules, LayoutAndTexts) {
  // The width of 760 is centred: (1240 - 760) / 2 = 240.
  const StoredRect area = popup_area({0, 0, 1240, 954});
  EXPECT_EQ(area.min_x, 240.0f);
  EXPECT_EQ(area.min_y, 70.0f);
  EXPECT_EQ(area.width(), 760.0f);
  EXPECT_EQ(area.height(), 540.0f);
  EXPECT_EQ(grid_cell_width(popup_content(area)), 169.0f);
  // A small window leaves 6 at each side, 600 - 12 = 588, and a height of 400 - 110 = 290.
  const StoredRect small = popup_area({0, 0, 600, 400});
  EXPECT_EQ(small.min_x, 6.0f);
  EXPECT_EQ(small.width(), 588.0f);
  EXPECT_EQ(small.height(), 290.0f);

  // The title counts INIT as well, so 251 presets read as 252, the same total as in the arrows'
  // hover text.
  EXPECT_EQ(popup_title("EQ", 251), "EQ PRESETS  \u00b7  252");
  EXPECT_EQ(category_row_label("MY PRESETS", 0), "MY PRESETS  (0)");
  EXPECT_EQ(factory_cell_hover(SectionPresetDef{"One", {{"f_1", 100}}}, "EQ"),
            "One: 1 control set \u00b7 the rest of eq goes to default");
  EXPECT_EQ(factory_cell_hover(SectionPresetDef{"Two", {{"rev", 1}, {"rpre", 2}}}, "REVERB"),
            "Two: 2 controls set \u00b7 the rest of reverb goes to default");
  EXPECT_EQ(user_cell_hover("KAVO ARP", "Mine"), "Your kavo arp preset \"Mine\"");
}

// ---- SAVE and delete ----

TEST_F(SectionPicker, BlankSaveTakesTheFirstFreeNumberAndStoresTheSection) {
  // EQ has two presets, so a blank name starts trying at number 3.
  st->section_presets = {{"EQ", "A", {}, 49}, {"EQ", "B", {}, 49}, {"REVERB", "My eq 3", {}, 49}};
  set_plain("f_9", 1234);
  page_state<SectionPickerState>(*st).name_buffer = "   ";
  ASSERT_TRUE(save_section_preset(*st, "EQ"));
  // Refers into the list itself, so it must not be used after the delete and the saves further
  // down.
  const SectionPreset& saved = st->section_presets.back();
  EXPECT_EQ(saved.name, "My eq 3") << "a REVERB preset of that name is another preset";
  EXPECT_EQ(saved.section, "EQ");
  EXPECT_EQ(saved.ver, 49u);
  std::size_t expected = 0;
  for (const auto& [id, p] : st->param_list) {
    // Identifiers with a copy prefix belong to OTHER, so the copies drop out here and a saved
    // preset holds the main section alone.
    if (section_of_param(id) != "EQ" || presets::is_non_preset_key(id)) continue;
    ASSERT_LT(expected, saved.values.size());
    // The values must follow the order of the parameter list with no gaps, hence the running
    // index.
    EXPECT_EQ(saved.values[expected].id, id);
    EXPECT_FLOAT_EQ(saved.values[expected].value, static_cast<float>(p->normalized())) << id;
    ++expected;
  }
  EXPECT_EQ(saved.values.size(), expected);
  EXPECT_EQ(st->assistant_chat.back().text, "Saved eq preset \"My eq 3\".");
  // Reads the file back: what is on disk equals the list in memory, the other sections' presets
  // included.
  EXPECT_EQ(library::load_section_presets(), st->section_presets);

  // After a deletion the count points at a name in use: the next free one is taken instead.
  ASSERT_TRUE(delete_section_preset(*st, 0));
  ASSERT_TRUE(save_section_preset(*st, "EQ"));
  EXPECT_EQ(st->section_presets.back().name, "My eq 4");
  EXPECT_EQ(std::ranges::count(st->section_presets, std::string("My eq 3"), &SectionPreset::name), 2)
      << "EQ's and REVERB's";

  // A typed name is trimmed, replaces the section's preset of that name, then the box empties.
  page_state<SectionPickerState>(*st).name_buffer = "  Warm  ";
  ASSERT_TRUE(save_section_preset(*st, "EQ"));
  set_plain("f_9", 4000);
  // The trimmed "  Warm  " from the first save and this "Warm" are one name, so the second save
  // overwrites the first.
  page_state<SectionPickerState>(*st).name_buffer = "Warm";
  ASSERT_TRUE(save_section_preset(*st, "EQ"));
  EXPECT_EQ(std::ranges::count(st->section_presets, std::string("Warm"), &SectionPreset::name), 1);
  EXPECT_TRUE(page_state<SectionPickerState>(*st).name_buffer.empty());
  EXPECT_EQ(library::load_section_presets(), st->section_presets);
}

TEST_F(SectionPicker, FailedWritesKeepTheListAndSaySo) {
  st->section_presets = {{"EQ", "Keep", {}, 49}};
  // A directory with something in it takes the place of the presets file, so the write cannot
  // succeed.
  std::filesystem::create_directories(data_dir() / "section_presets.json" / "inside");
  page_state<SectionPickerState>(*st).name_buffer = "Lost";
  EXPECT_FALSE(save_section_preset(*st, "EQ"));
  // The list in memory must not run ahead of the file, or the preset would be gone at the next
  // start.
  EXPECT_EQ(st->section_presets, (std::vector<SectionPreset>{{"EQ", "Keep", {}, 49}}));
  EXPECT_EQ(page_state<SectionPickerState>(*st).name_buffer, "Lost") << "the name stays for another try";
  ASSERT_FALSE(st->assistant_chat.empty());
  EXPECT_TRUE(st->assistant_chat.back().text.starts_with("Couldn't write the file ("))
      << st->assistant_chat.back().text;
  // A failed delete puts nothing out of step either: the preset stays in the list as it does on
  // disk.
  EXPECT_FALSE(delete_section_preset(*st, 0));
  EXPECT_EQ(st->section_presets.size(), 1u);
  EXPECT_FALSE(delete_section_preset(*st, 5)) << "an index outside the list";
  // The failed attempts must not clear away what stands in the file's place.
  EXPECT_TRUE(std::filesystem::is_directory(data_dir() / "section_presets.json" / "inside"));
}

}  // namespace
}  // namespace kavo::editor
