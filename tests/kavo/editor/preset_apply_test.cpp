// Presets by identifier on the real parameter set with a small fake factory table: lookups,
// locks, preset and scene application, modulation extras, stepping, saving and the library
// read at open, all inside a test's own user folder.
#include "kavo/editor/preset_apply.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "kavo/core/state_filter.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/key_vocab.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"

namespace {

using namespace kavo::editor;
using kavo::modulation::ModConfig;
using kavo::presets::FactoryPreset;
using kavo::presets::PresetValue;
using kavo::presets::SceneSlots;
using kavo::presets::UserPreset;
using kavo::presets::ValueList;
using Type = ctclap::QueuedParamEvent::Type;
using Names = std::vector<std::tuple<std::string, std::string>>;

// Opens an editor on the parameter set and checks what loading, stepping and saving presets leaves
// in the parameters, the editor's stored fields, the undo history and the preset file. Presets
// carry plain values, such as 250 for dly, while scenes carry normalised ones from 0 to 1. A test
// that needs a user preset file writes it before open(), since the library is read there. Loads go
// through the instance's setter, so their writes can be read back as events.
constexpr std::array<PresetValue, 3> kInitValues{{{"dly", 250.0f}, {"rev", 20.0f}, {"g_3", 3.0f}}};
constexpr std::array<PresetValue, 3> kBrightValues{{{"dly", 400.0f}, {"air", 4.0f}, {"g_3", -2.0f}}};
constexpr std::array<PresetValue, 2> kDarkValues{{{"dly", 120.0f}, {"hpan_3", 40.0f}}};
// Init stands second here but first in the stepping order Init, Dark, Bright, so a test can tell
// the built index from the plain table order.
const std::array<FactoryPreset, 3> kTable{{
    {"Bright", "Moods", "", kBrightValues},
    {"Init", "Utility", "", kInitValues},
    {"Dark", "HQ", "", kDarkValues},
}};

// An edit that throws leaves the cell poisoned. The exception does not come out of edit, so the
// helper can check the mark right after.
void poison(kavo::FieldCell* cell) {
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
}

// SetUp only builds the index and the catalogue; opening is a separate call so that a test can put
// files in its user folder first. st->factory is a plain pointer to the fixture's catalogue, and
// it is set again after each open.
struct PresetApplyTest : kavo_test::UserFolder {
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
  std::vector<const FactoryPreset*> index;
  FactoryCatalogue catalogue;

  void SetUp() override {
    UserFolder::SetUp();
    index = kavo::presets::build_factory_preset_index(kTable);
    catalogue = {kTable, {}, index};
  }
  void open() {
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    st->factory = &catalogue;
  }
  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  void set_plain(std::string_view id, double v) { param(id).set_plain(v); }
  std::string preset_name() { return st->read_field<std::string>("preset-name").value_or("?"); }
  void set_locks(std::vector<std::string> l) {
    st->edit_field<std::vector<std::string>>("locks", [&](auto& v) { v = l; });
  }
  static UserPreset user(std::string name, kavo::presets::ValueMap values) {
    return UserPreset{std::move(name), std::move(values), 25, std::nullopt};
  }
};

TEST_F(PresetApplyTest, ParamByIdUsesTheCopyPrefixFirst) {
  open();
  // With the prefix set, dly means x3_dly. lmatch has no x3_ form and falls back to the shared
  // one, and an identifier that already carries the prefix is found as it stands.
  st->copy_prefix = "x3_";
  EXPECT_EQ(param_by_id(*st, "dly"), &param("x3_dly"));
  EXPECT_EQ(param_by_id(*st, "lmatch"), &param("lmatch"));
  EXPECT_EQ(param_by_id(*st, "x3_dly"), &param("x3_dly"));
  EXPECT_EQ(param_by_id(*st, ParamRef::parse("nosuchthing")), nullptr);
  st->copy_prefix.clear();
  EXPECT_EQ(param_by_id(*st, "dly"), &param("dly"));
}

TEST_F(PresetApplyTest, VoiceIdentifiers) {
  // Zero means no voice. Only 1 to 7 count, a plus sign is allowed, and trailing characters as in
  // hpan_3x rule the name out. hlock_3 gives 0, so a voice's lock is not held by itself.
  const std::vector<std::pair<std::string_view, int>> cases = {
      {"hpan_3", 3},  {"hint_+7", 7}, {"hon_1", 1}, {"hlock_3", 0}, {"hpan_8", 0}, {"hpan_0", 0},
      {"hpan_-3", 0}, {"dly", 0},     {"g_3", 0},   {"hpan_", 0},   {"hroom", 0},  {"hpan_3x", 0},
  };
  for (const auto& [id, voice] : cases) EXPECT_EQ(harmony_voice_of(id), voice) << id;
}

TEST_F(PresetApplyTest, LockedSectionsAndVoicesKeepTheirValues) {
  open();
  // Two kinds of lock meet here: dly is held by its section's name in the locks field, hpan_3 and
  // hint_3 by the voice's own hlock_3 parameter.
  set_locks({"DELAY"});
  set_plain("dly", 77.0);
  set_plain("hlock_3", 1.0);
  set_plain("hpan_3", -55.0);
  set_plain("hint_3", 5.0);
  EXPECT_TRUE(param_is_locked(*st, "dly"));
  EXPECT_TRUE(param_is_locked(*st, "hpan_3"));
  EXPECT_FALSE(param_is_locked(*st, "hpan_4"));
  EXPECT_FALSE(param_is_locked(*st, "g_3"));

  const auto kept = [&](const char* what) {
    EXPECT_DOUBLE_EQ(param("dly").plain(), 77.0) << what;
    EXPECT_DOUBLE_EQ(param("hpan_3").plain(), -55.0) << what;
    EXPECT_DOUBLE_EQ(param("hint_3").plain(), 5.0) << what;
  };
  // hint_3 gets no value, which would send an unlocked parameter to its default, so keeping 5
  // shows that the lock covers missing values too.
  apply_param_values(*st, inst->setter, "P", [](std::string_view id) -> std::optional<float> {
    if (id == "dly") return 10.0f;
    if (id == "hpan_3") return 10.0f;
    return std::nullopt;
  });
  kept("preset");
  apply_scene_values(*st, inst->setter, ValueList{{"dly", 0.1f}, {"hpan_3", 0.9f}, {"hint_3", 0.9f}, {"g_3", 0.8f}});
  kept("scene");
  EXPECT_FLOAT_EQ(param("g_3").normalized(), 0.8f);
  // The name is now P, found in neither list, so one step forward loads Init, whose 250 for dly
  // must not replace 77.
  step_preset(inst->setter, *st, +1);
  kept("stepped preset");

  // A poisoned "locks" locks no section; the voice lock still holds.
  poison(st->field("locks"));
  EXPECT_FALSE(param_is_locked(*st, "dly"));
  EXPECT_TRUE(param_is_locked(*st, "hpan_3"));
  apply_scene_values(*st, inst->setter, ValueList{{"dly", 0.0f}});
  EXPECT_DOUBLE_EQ(param("dly").normalized(), 0.0);
}

TEST_F(PresetApplyTest, ApplyingValuesIsOneLabelledStep) {
  open();
  st->edit_field<Names>("section-names", [](Names& n) { n = {{"EQ", "Bright EQ"}}; });
  // Identifiers of four characters starting with pn or wd, such as pneq. A preset leaves them
  // alone, so the 0.3 set below must survive.
  std::vector<std::string> placement;
  for (const auto& [id, p] : st->param_list)
    if (id.size() == 4 && (id.starts_with("pn") || id.starts_with("wd"))) placement.push_back(id);
  ASSERT_FALSE(placement.empty());
  for (const auto& id : placement) param(id).set_normalized(0.3);
  set_plain("rev", 77.0);
  set_plain("scn_on", 1.0);
  set_plain("scene", 2.0);
  set_plain("in", 6.0);
  const double in_before = param("in").plain();
  inst->events();

  // Answers in three ways: a number to set, nothing or NaN for the parameter's default, and zeros
  // for in, scene and scn_on that must be ignored.
  apply_param_values(*st, inst->setter, "Mine", [](std::string_view id) -> std::optional<float> {
    if (id == "dly") return 30.0f;
    if (id == "g_3") return std::nanf("");  // not finite: as missing
    if (id == "in" || id == "scene" || id == "scn_on") return 0.0f;
    return std::nullopt;
  });

  ASSERT_EQ(st->history.snapshots.size(), 1u);
  EXPECT_EQ(st->history.labels.back(), "Preset: Mine");
  EXPECT_EQ(preset_name(), "Mine");
  EXPECT_EQ(st->read_field<Names>("section-names"), Names{});
  EXPECT_DOUBLE_EQ(param("dly").plain(), 30.0);
  EXPECT_DOUBLE_EQ(param("g_3").normalized(), default_normalized(param("g_3")));
  EXPECT_DOUBLE_EQ(param("rev").normalized(), default_normalized(param("rev")));
  for (const auto& id : placement) EXPECT_NEAR(param(id).normalized(), 0.3, 1e-6) << id;
  EXPECT_DOUBLE_EQ(param("scn_on").plain(), 1.0);
  EXPECT_DOUBLE_EQ(param("scene").plain(), 2.0);
  EXPECT_DOUBLE_EQ(param("in").plain(), in_before);

  // Every write is a whole gesture, and the next flush makes "preset-base" of exactly them.
  std::set<std::string> written;
  const auto events = inst->events();
  // A gesture is Begin, Value and End for one identifier, so the list is read in threes; an
  // interleaved write would break the order.
  ASSERT_EQ(events.size() % 3, 0u);
  for (std::size_t i = 0; i < events.size(); i += 3) {
    EXPECT_EQ(events[i].type, Type::Begin);
    EXPECT_EQ(events[i + 1].type, Type::Value);
    EXPECT_EQ(events[i + 2].type, Type::End);
    EXPECT_EQ(events[i].id, events[i + 2].id);
    written.insert(events[i].id);
  }
  flush_recorded_param_writes(*st);
  const auto base = st->read_field<ValueList>("preset-base").value_or(ValueList{});
  std::set<std::string> in_base;
  for (const auto& v : base) in_base.insert(v.id);
  EXPECT_EQ(base.size(), in_base.size());
  // The base has as many entries as there are parameters, including ones not written such as
  // scene; the comparison above rules out duplicates.
  EXPECT_EQ(base.size(), st->param_list.size());
  for (const auto& id : written) EXPECT_TRUE(in_base.contains(id)) << id;
  EXPECT_FALSE(written.contains("scene"));
  EXPECT_FALSE(written.contains("pneq"));
}

TEST_F(PresetApplyTest, PresetModulationExtras) {
  open();
  const auto routes = [](std::size_t n) {
    ModConfig c = kavo::modulation::default_mod_config();
    for (std::size_t i = 0; i < n; ++i) c.routes.push_back({"g_3", 2, 0.5f, {}});
    return c;
  };
  for (const auto& [count, text] : {std::pair{1u, "(1 routing)"}, std::pair{3u, "(3 routings)"}}) {
    st->notices.clear();
    apply_preset_extras(*st, routes(count));
    ASSERT_EQ(st->notices.size(), 1u);
    EXPECT_EQ(st->notices.back(),
              fmt::format("This preset brings its own modulation {}: open MOD to see or change it.", text));
    EXPECT_EQ(st->read_field<ModConfig>("mod-cfg")->routes.size(), count);
  }
  // No setup over one with routes: kept for UNDO LOAD, then the default.
  const ModConfig before = *st->read_field<ModConfig>("mod-cfg");
  // Read before the call, because loading must raise it by exactly one here and by nothing in the
  // second call below.
  const auto counter = inst->shared->mod_change_counter.load();
  apply_preset_extras(*st, std::nullopt);
  ASSERT_TRUE(st->mod_undo_load);
  EXPECT_EQ(*st->mod_undo_load, before);
  EXPECT_TRUE(st->read_field<ModConfig>("mod-cfg")->routes.empty());
  EXPECT_EQ(inst->shared->mod_change_counter.load(), counter + 1);
  // Over one without routes nothing changes.
  st->mod_undo_load.reset();
  const std::string text = st->field("mod-cfg")->with_read([](const std::string& t) { return t; });
  apply_preset_extras(*st, std::nullopt);
  EXPECT_FALSE(st->mod_undo_load);
  EXPECT_EQ(st->field("mod-cfg")->with_read([](const std::string& t) { return t; }), text);
  EXPECT_EQ(inst->shared->mod_change_counter.load(), counter + 1);
}

TEST_F(PresetApplyTest, AFactoryPresetRebuildsTheScenesAndReappliesTheCurrentOne) {
  open();
  set_plain("scene", 2.0);
  // The parameters hold scene 2 afterwards because scene was set to 2 before the load; the slots
  // alone would not show that it was applied again.
  apply_factory_preset(*st, inst->setter, kTable[0]);
  EXPECT_EQ(preset_name(), "Bright");
  const SceneSlots scenes = st->read_field<SceneSlots>("scenes").value_or(SceneSlots{});
  ASSERT_EQ(scenes.size(), 4u);
  for (const auto& s : scenes) ASSERT_TRUE(s);
  // Scene 0 is the base: what the preset gave, the rest at their defaults.
  const auto in_scene = [&](const ValueList& l, std::string_view id) {
    // NaN stands for not in the scene: it compares unequal to any number, so a missing identifier
    // also fails the value checks.
    const auto it = std::ranges::find(l, id, &kavo::presets::ParamValue::id);
    return it == l.end() ? std::nanf("") : it->value;
  };
  EXPECT_FLOAT_EQ(in_scene(*scenes[0], "dly"), static_cast<float>(plain_to_normalized(param("dly"), 400.0)));
  EXPECT_FLOAT_EQ(in_scene(*scenes[0], "air"), static_cast<float>(plain_to_normalized(param("air"), 4.0)));
  EXPECT_TRUE(std::isnan(in_scene(*scenes[0], "scene")));
  // Scene 2 differs from the base and is what the parameters now hold.
  std::size_t differs = 0;
  // Slots 0 and 2 are compared by position, so both must list the parameters in the same order.
  for (std::size_t i = 0; i < scenes[2]->size(); ++i) {
    const auto& [id, v] = (*scenes[2])[i];
    if (v != (*scenes[0])[i].value) ++differs;
    if (kavo::presets::is_non_preset_key(id)) continue;
    EXPECT_NEAR(param(id).normalized(), v, 1e-4) << id;
  }
  EXPECT_GT(differs, 0u);
}

TEST_F(PresetApplyTest, SteppingThroughBothLists) {
  write_file("user_presets.json", R"([{"name":"zq beta","values":{"dly":51},"ver":25},
    {"name":"Zq Alpha","values":{"dly":52},"ver":25},{"name":"zq alpha","values":{"dly":53},"ver":25}])");
  open();
  // Factory names come first, then user names sorted without regard to case; of two that differ
  // only in case, the capital goes first.
  const std::vector<std::string> order = {"Init", "Dark", "Bright", "Zq Alpha", "zq alpha", "zq beta"};
  EXPECT_EQ(preset_step_names(*st), order);

  struct Case {
    std::string from;
    int step;
    std::string to;
  };
  // An unknown name steps forward to the first entry and back to the last, and known ones wrap at
  // both ends. Trailing stars are dropped before the lookup: Zq Alpha** one back is Bright.
  const std::vector<Case> cases = {
      {"Nowhere", +1, "Init"},      {"Nowhere", -1, "zq beta"},   {"zq beta", +1, "Init"},
      {"Init", -1, "zq beta"},      {"Zq Alpha", +1, "zq alpha"}, {"Zq Alpha*", +1, "zq alpha"},
      {"Zq Alpha**", -1, "Bright"}, {"Zq Alpha", +2, "zq beta"},  {"Dark", +1, "Bright"},
  };
  for (const auto& c : cases) {
    st->edit_field<std::string>("preset-name", [&](std::string& s) { s = c.from; });
    step_preset(inst->setter, *st, c.step);
    EXPECT_EQ(preset_name(), c.to) << c.from << " " << c.step;
  }
  st->edit_field<std::string>("preset-name", [&](std::string& s) { s = "Zq Alpha"; });
  step_preset(inst->setter, *st, +1);
  // 53 belongs to zq alpha and 52 to Zq Alpha, so the load kept apart two names that differ only
  // in case.
  EXPECT_DOUBLE_EQ(param("dly").plain(), 53.0);
}

TEST_F(PresetApplyTest, ANameInNeitherListDoesNothing) {
  open();
  set_plain("dly", 333.0);
  inst->events();
  load_preset_by_name(*st, inst->setter, "No Such Preset");
  EXPECT_TRUE(inst->events().empty());
  EXPECT_TRUE(st->history.snapshots.empty());
  EXPECT_TRUE(st->notices.empty());
  EXPECT_EQ(preset_name(), "Init");
  // A factory name is found ignoring case.
  load_preset_by_name(*st, inst->setter, "dARK");
  EXPECT_EQ(preset_name(), "Dark");
}

TEST_F(PresetApplyTest, WithLevelMatchALoadKeepsTheLevelHeardBeforeAsTheReference) {
  open();
  auto& settings = st->shared->settings;
  // Three loads follow: with level match off the reference stays 0, the first load with it on
  // takes 0.02, and the next one ignores the new 0.5.
  settings.lmatch_now = 0.02f;
  set_plain("lmatch", 0.0);
  load_preset_by_name(*st, inst->setter, "Dark");
  EXPECT_EQ(settings.lmatch_ref.load(), 0.0f) << "level match off";
  set_plain("lmatch", 1.0);
  load_preset_by_name(*st, inst->setter, "Dark");
  EXPECT_EQ(settings.lmatch_ref.load(), 0.02f);
  settings.lmatch_now = 0.5f;
  load_preset_by_name(*st, inst->setter, "Dark");
  EXPECT_EQ(settings.lmatch_ref.load(), 0.02f) << "a running compare keeps its reference";
}

TEST_F(PresetApplyTest, SavingKeepsTheListSortedAndReplacesByName) {
  open();
  set_plain("dly", 45.0);
  // Four saves leave three entries: the second beta replaces the first, while alpha and Alpha are
  // different names.
  for (const char* name : {"beta", "alpha", "Alpha", "beta"}) ASSERT_TRUE(save_user_preset(*st, name)) << name;
  std::vector<std::string> names;
  for (const auto& u : st->user_presets) names.push_back(u.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "alpha", "beta"}));
  EXPECT_EQ(preset_name(), "beta");
  const auto file = kavo::presets::deserialize_user_presets(*read_file("user_presets.json"));
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, st->user_presets);
  for (const auto& u : *file) {
    EXPECT_EQ(u.ver, 25u);
    EXPECT_FALSE(u.modcfg);
    EXPECT_FLOAT_EQ(u.values.at("dly"), 45.0f);
    for (const auto& [id, v] : u.values) EXPECT_FALSE(kavo::presets::is_non_preset_key(id)) << id;
  }
  // With a route the setup travels with the preset.
  st->edit_field<ModConfig>("mod-cfg", [](ModConfig& m) { m.routes.push_back({"g_3", 2, 0.5f, {}}); });
  ASSERT_TRUE(save_user_preset(*st, "alpha"));
  // Index 1 is alpha in the order checked above; the save replaced that entry, so the size stays
  // 3.
  EXPECT_TRUE(st->user_presets[1].modcfg);
  EXPECT_EQ(st->user_presets.size(), 3u);
}

TEST_F(PresetApplyTest, SaveWritesSafely) {
  // A missing folder is made; an empty list is "[]".
  ASSERT_TRUE(kavo::library::save_user_presets({}));
  EXPECT_EQ(read_file("user_presets.json"), "[]");

  open();
  ASSERT_TRUE(save_user_preset(*st, "Keep"));
  // A failed save must not put the new preset in the list or change the current name, and it must
  // tell the user. The notices are cleared so that the next run cannot pass on an old one.
  const auto failed_save_changes_nothing = [&](const char* what) {
    EXPECT_FALSE(save_user_preset(*st, "Lost")) << what;
    ASSERT_EQ(st->user_presets.size(), 1u) << what;
    EXPECT_EQ(st->user_presets[0].name, "Keep") << what;
    ASSERT_FALSE(st->notices.empty()) << what;
    EXPECT_EQ(st->notices.back(), kPresetSaveFailed) << what;
    EXPECT_EQ(preset_name(), "Keep") << what;
    st->notices.clear();
  };
  // A read-only folder (root writes into one anyway, so only for other users).
  if (::geteuid() != 0) {
    const std::string old = *read_file("user_presets.json");
    std::filesystem::permissions(data_dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    failed_save_changes_nothing("read-only folder");
    std::filesystem::permissions(data_dir(), std::filesystem::perms::owner_all);
    EXPECT_EQ(read_file("user_presets.json"), old);
  }
  // A target nothing can be renamed over.
  std::filesystem::remove(data_dir() / "user_presets.json");
  // The folder holds another one, so it is neither a file to overwrite nor an empty directory that
  // could be swapped out.
  std::filesystem::create_directories(data_dir() / "user_presets.json" / "inside");
  failed_save_changes_nothing("folder in the way");
  EXPECT_TRUE(std::filesystem::is_directory(data_dir() / "user_presets.json" / "inside"));
}

TEST_F(PresetApplyTest, OpenReadsMigratesAndKeepsAsideAnUnreadableFile) {
  const std::string text =
      R"([{"name":"b","values":{"dlydiv":1},"ver":24},{"name":"A","values":{"dlydiv":1},"ver":25}])";
  write_file("user_presets.json", text);
  open();
  ASSERT_EQ(st->user_presets.size(), 2u);
  EXPECT_EQ(st->user_presets[0].name, "A");
  EXPECT_FLOAT_EQ(st->user_presets[0].values.at("dlydiv"), 1.0f);
  EXPECT_EQ(st->user_presets[1].ver, 25u);
  kavo::presets::ValueMap migrated{{"dlydiv", 1.0f}};
  kavo::migrate_param_map(migrated);
  // Makes sure the migration changes 1 at all; otherwise the version 24 entry would pass without
  // being migrated.
  ASSERT_NE(migrated.at("dlydiv"), 1.0f);
  EXPECT_EQ(st->user_presets[1].values, migrated);
  // Opening migrates in memory only; the file keeps its old text.
  EXPECT_EQ(read_file("user_presets.json"), text);

  // The closing bracket of the list is missing, so reading fails and the list starts empty. The
  // next save must keep these bytes under another name and not overwrite them.
  const std::string bad = R"([{"name":"x","values":{}})";
  write_file("user_presets.json", bad);
  open();
  EXPECT_TRUE(st->user_presets.empty());
  ASSERT_TRUE(save_user_preset(*st, "New"));
  const auto kept = others("user_presets.json");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(is_kept_aside_name(kept[0], "user_presets.json")) << kept[0];
  std::ifstream f(data_dir() / kept[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), bad);
}

}  // namespace
