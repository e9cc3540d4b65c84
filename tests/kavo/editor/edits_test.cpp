// Parameter writes, the preset write log, time-knob sync modes and unfreezing a copy, on the
// real parameter set, read back through the setter's event queue and the persisted cells.
#include "kavo/editor/edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "kavo/editor/section_names.h"
#include "kavo/presets/value_list.h"
#include "tests/kavo/editor/editor_instance.h"

namespace {

using namespace kavo::editor;
using kavo::presets::ParamValue;
using kavo::presets::ValueList;
using Type = ctclap::QueuedParamEvent::Type;
using SyncList = std::vector<std::tuple<std::string, std::int32_t>>;
using FrozenList = std::vector<std::tuple<std::uint8_t, std::uint8_t, ValueList>>;

void poison(kavo::FieldCell* cell) {
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
}

struct Edits : ::testing::Test {
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st = inst.open();

  ctclap::Param& param(std::string_view id) { return inst.param(id); }
  ValueList preset_base() { return st->read_field<ValueList>("preset-base").value_or(ValueList{}); }
  static std::optional<float> value_of(const ValueList& l, std::string_view id) {
    const auto it = std::find_if(l.begin(), l.end(), [&](const ParamValue& v) { return v.id == id; });
    return it == l.end() ? std::nullopt : std::optional<float>(it->value);
  }
};

TEST_F(Edits, AWriteIsClampedAndOneGesture) {
  ctclap::Param& g = param("g_3");
  for (const auto& [asked, got] : {std::pair{1.7f, 1.0}, std::pair{-0.2f, 0.0}, std::pair{0.25f, 0.25}}) {
    set_param_normalized(*st, inst.setter, g, asked);
    EXPECT_DOUBLE_EQ(g.normalized(), got) << asked;
    const auto ev = inst.events();
    ASSERT_EQ(ev.size(), 3u) << asked;
    EXPECT_EQ(ev[0].type, Type::Begin);
    EXPECT_EQ(ev[1].type, Type::Value);
    EXPECT_EQ(ev[2].type, Type::End);
    for (const auto& e : ev) EXPECT_EQ(e.id, "g_3");
    EXPECT_DOUBLE_EQ(ev[1].host_value, g.host_value());
  }
  // Outside a recording nothing is logged; inside, the clamped value is.
  EXPECT_FALSE(st->write_log.recording());
  start_write_log(*st, PresetApply{PresetApply::Kind::whole, {}});
  set_param_normalized(*st, inst.setter, g, 1.7f);
  ASSERT_TRUE(st->write_log.recording());
  ASSERT_EQ(st->write_log.entries->size(), 1u);
  EXPECT_EQ(st->write_log.entries->front().first, &g);
  EXPECT_EQ(st->write_log.entries->front().second, 1.0f);
  // A NaN names no value: nothing is sent, logged or changed.
  inst.events();
  set_param_normalized(*st, inst.setter, g, std::nanf(""));
  EXPECT_TRUE(inst.events().empty());
  EXPECT_EQ(st->write_log.entries->size(), 1u);
  EXPECT_DOUBLE_EQ(g.normalized(), 1.0);
}

TEST_F(Edits, ASectionApplyTouchesOnlyItsSectionInPresetBase) {
  st->edit_field<ValueList>("preset-base", [](ValueList& l) { l = {{"g_3", 0.1f}, {"dly", 0.3f}, {"f_3", 0.2f}}; });
  start_write_log(*st, PresetApply{PresetApply::Kind::section, "EQ"});
  set_param_normalized(*st, inst.setter, param("g_3"), 0.7f);
  set_param_normalized(*st, inst.setter, param("f_3"), 0.4f);
  set_param_normalized(*st, inst.setter, param("dly"), 0.9f);  // logged, but not EQ
  flush_recorded_param_writes(*st);

  const ValueList base = preset_base();
  // The two written values replace their entries in place; DELAY's entry stays as it was.
  ASSERT_GE(base.size(), 3u);
  EXPECT_EQ(base[0], (ParamValue{"g_3", 0.7f}));
  EXPECT_EQ(base[1], (ParamValue{"dly", 0.3f}));
  EXPECT_EQ(base[2], (ParamValue{"f_3", 0.4f}));
  // Every other entry is an EQ parameter at its current value, each once.
  std::size_t eq_params = 0;
  for (const auto& [id, p] : st->param_list) eq_params += section_of_param(id) == "EQ" ? 1 : 0;
  EXPECT_EQ(base.size(), eq_params + 1);
  std::set<std::string> seen;
  for (std::size_t i = 3; i < base.size(); ++i) {
    EXPECT_EQ(section_of_param(base[i].id), "EQ") << base[i].id;
    EXPECT_TRUE(seen.insert(base[i].id).second) << base[i].id;
    EXPECT_FLOAT_EQ(base[i].value, static_cast<float>(param(base[i].id).normalized())) << base[i].id;
  }
  // The flush ends the recording and the apply.
  EXPECT_FALSE(st->write_log.recording());
  EXPECT_EQ(st->preset_apply.kind, PresetApply::Kind::idle);
}

TEST_F(Edits, AWholeApplyLeavesOneEntryPerParameterWithTheLastLoggedValue) {
  st->edit_field<ValueList>("preset-base", [](ValueList& l) { l = {{"gone", 0.5f}}; });
  start_write_log(*st, PresetApply{PresetApply::Kind::whole, {}});
  ctclap::Param& g = param("g_3");
  set_param_normalized(*st, inst.setter, g, 0.2f);
  set_param_normalized(*st, inst.setter, g, 0.6f);
  // Moved afterwards without the log: the apply's own last value is what the preset brought.
  g.set_normalized(0.9);
  flush_recorded_param_writes(*st);

  const ValueList base = preset_base();
  ASSERT_EQ(base.size(), st->param_list.size());
  for (std::size_t i = 0; i < base.size(); ++i) EXPECT_EQ(base[i].id, st->param_list[i].first);
  EXPECT_EQ(value_of(base, "g_3"), 0.6f);
  EXPECT_FALSE(value_of(base, "gone"));
}

TEST_F(Edits, AFlushWithoutAnApplyOrWithAPoisonedBaseChangesNothing) {
  const std::string before = inst.fields->main().text("preset-base");
  set_param_normalized(*st, inst.setter, param("g_3"), 0.3f);
  flush_recorded_param_writes(*st);
  EXPECT_EQ(inst.fields->main().text("preset-base"), before);

  start_write_log(*st, PresetApply{PresetApply::Kind::whole, {}});
  set_param_normalized(*st, inst.setter, param("g_3"), 0.4f);
  poison(st->field("preset-base"));
  flush_recorded_param_writes(*st);
  EXPECT_EQ(inst.fields->main().text("preset-base"), before);
  EXPECT_FALSE(st->write_log.recording());
}

TEST_F(Edits, SyncModesGoToTheChainBeingEdited) {
  auto& maps = inst.shared->settings.sync_maps;
  st->edit_field<SyncList>("ms-sync", [](SyncList& l) { l = {{"hdel_3", 4}, {"atk", 2}}; });
  maps[0][5].store(4);

  EXPECT_EQ(ms_sync_knob_id(5), "hdel_3");
  set_sync_mode(*st, 5, -1);
  EXPECT_EQ(maps[0][5].load(), -1);
  EXPECT_EQ(st->read_field<SyncList>("ms-sync"), (SyncList{{"atk", 2}}));
  set_sync_mode(*st, 11, 7);
  EXPECT_EQ(maps[0][11].load(), 7);
  EXPECT_EQ(st->read_field<SyncList>("ms-sync"), (SyncList{{"atk", 7}}));

  // Copy slot 2: only that copy's table and its own list change.
  st->copy_slot = 2;
  set_sync_mode(*st, 0, 3);
  for (std::size_t chain = 0; chain < maps.size(); ++chain)
    EXPECT_EQ(maps[chain][0].load(), chain == 3 ? 3 : -1) << chain;
  EXPECT_EQ(inst.fields->copy(2).text("ms-sync"), R"([["rpre",3]])");
  EXPECT_EQ(st->read_field<SyncList>("ms-sync"), (SyncList{{"atk", 7}}));
  // Slots past the last copy use the last copy's table.
  st->copy_slot = 9;
  set_sync_mode(*st, 1, 6);
  EXPECT_EQ(maps[4][1].load(), 6);

  // No such knob: nothing changes.
  st->copy_slot.reset();
  const std::string before = inst.fields->main().text("ms-sync");
  set_sync_mode(*st, kMsSyncKnobCount, 5);
  EXPECT_EQ(inst.fields->main().text("ms-sync"), before);
  // A poisoned list is left alone; the table is still written.
  poison(st->field("ms-sync"));
  set_sync_mode(*st, 12, 9);
  EXPECT_EQ(maps[0][12].load(), 9);
  EXPECT_EQ(inst.fields->main().text("ms-sync"), before);
}

TEST_F(Edits, UnfreezingACopyRemovesEveryEntryOfIt) {
  kavo::FieldCell& cell = *st->field("copy-frozen");
  st->edit_field<FrozenList>("copy-frozen", [](FrozenList& l) {
    l = {{0, 1, {}}, {2, 0, {{"x2_dly", 0.5f}}}, {0, 1, {{"x3_g_1", 0.1f}}}, {1, 1, {}}};
  });
  unfreeze_copy(cell, 0, 1);
  EXPECT_EQ(st->read_field<FrozenList>("copy-frozen"), (FrozenList{{2, 0, {{"x2_dly", 0.5f}}}, {1, 1, {}}}));
  const std::string before = cell.read();
  poison(&cell);
  unfreeze_copy(cell, 2, 0);
  EXPECT_EQ(cell.read(), before);
}

TEST_F(Edits, AValueThatWouldNotReadBackIsNotStored) {
  st->edit_field<ValueList>("preset-base", [](ValueList& l) { l = {{"g_3", 0.5f}}; });
  const std::string before = inst.fields->main().text("preset-base");
  EXPECT_FALSE(st->edit_field<ValueList>("preset-base", [](ValueList& l) { l[0].value = std::nanf(""); }));
  EXPECT_EQ(inst.fields->main().text("preset-base"), before);
  EXPECT_EQ(preset_base(), (ValueList{{"g_3", 0.5f}}));
}

TEST_F(Edits, DefaultsOnTheTravelOfEachKind) {
  // A float, an integer choice and a switch, each moved and read back at its default.
  for (const char* id : {"g_3", "scene", "eq_on", "dly"}) {
    ctclap::Param& p = param(id);
    const double d = default_normalized(p);
    p.set_normalized(d);
    EXPECT_DOUBLE_EQ(p.plain(), p.default_plain()) << id;
  }
}

}  // namespace

namespace {

TEST_F(Edits, TimeKnobIndexFollowsTheParameterIdentifier) {
  struct Case {
    const char* id;
    std::optional<std::size_t> index;
  };
  for (const Case& c : {Case{"rpre", 0}, Case{"hdel_3", 5}, Case{"vdel_1", 7}, Case{"atk", 11}, Case{"trans", 20},
                        Case{"g_3", std::nullopt}, Case{"tmix", std::nullopt}}) {
    EXPECT_EQ(ms_sync_index(*st, &param(c.id)), c.index) << c.id;
  }
  ctclap::Param* outside = nullptr;
  EXPECT_EQ(ms_sync_index(*st, outside), std::nullopt);
}

}  // namespace
