/*
 * Checks how persisted fields, JSON texts held under string keys, are saved, restored and decoded.
 * A VocalFields holds a main set and four copies; serialize_fields flattens them into one map in
 * which the copies' keys carry "x2:" to "x5:", and deserialize_fields routes entries back by that
 * prefix. Restored text is either stored in compact form or refused, leaving the previous value. A
 * direct write to a cell skips that fallback: its decoded copy drops to a built-in value when the
 * text does not fit. The later tests cover that decoded side, including poisoned cells and
 * try_change, which must alter text and decoded copy together.
 */
#include "kavo/core/persisted_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

using Map = std::map<std::string, std::string>;

TEST(PersistedFields, FreshMainSetSavesEveryKeyOncePlainAndOncePerCopy) {
  kavo::VocalFields f;
  const Map saved = f.serialize_fields();
  // The exact size together with the loop below rules out both missing and extra keys: 43 fields
  // in five sets give 215 entries.
  ASSERT_EQ(saved.size(), kavo::kFieldCount * 5);
  for (auto key : kavo::field_keys()) {
    for (const char* prefix : {"", "x2:", "x3:", "x4:", "x5:"}) {
      EXPECT_TRUE(saved.contains(prefix + std::string(key))) << prefix << key;
    }
  }
  // std::map orders keys by their bytes, so the fields of the last copy come at the end, after the
  // plain keys and the "x2:" to "x4:" ones.
  EXPECT_EQ(saved.begin()->first, "ab-slots");
  EXPECT_EQ(saved.rbegin()->first, "x5:ui-scale");
  std::set<std::string_view> distinct(kavo::field_keys().begin(), kavo::field_keys().end());
  EXPECT_EQ(distinct.size(), kavo::kFieldCount);
}

TEST(PersistedFields, FreshTexts) {
  kavo::VocalFields f;
  const Map saved = f.serialize_fields();
  const std::pair<const char*, const char*> expected[] = {
      {"ui-scale", "0.9"},
      {"preset-name", "\"Init\""},
      {"midi-takeover", "2"},
      {"harm-anchor", "3"},
      {"pe-capture-at", "255"},
      {"pe-out", "0"},
      {"chain-order", "[0,1,2,3,12,4,13,5,6,7,8,9,10]"},
      {"editor-state", "{\"size\":[1240,954]}"},
      {"scenes", "[null,null,null,null]"},
      {"harm-snaps", "[null,null,null,null,null]"},
      {"match-ref", "null"},
      {"midi-map", "[]"},
      {"dbl-mirror", "false"},
      {"place-off", "0"},
      {"x3:preset-name", "\"Init\""},
      {"x5:chain-order", "[0,1,2,3,12,4,13,5,6,7,8,9,10]"},
  };
  for (const auto& [key, text] : expected) EXPECT_EQ(saved.at(key), text) << key;
  // Every default is a valid value of its own field, written as the reader writes it back.
  for (std::size_t i = 0; i < kavo::kFieldCount; ++i) {
    const std::string d = kavo::default_field_text(i);
    EXPECT_EQ(kavo::normalize_field(i, d), d) << kavo::field_keys()[i];
  }
}

TEST(PersistedFields, ArpGridDefaultAccentsEveryFourthStep) {
  kavo::FieldSet f;
  const std::string grid = f.text("arp-grid");
  const std::string accent = "{\"on\":true,\"vel\":1.0,\"oct\":0,\"semi\":0,\"tie\":false,\"glide\":false}";
  const std::string soft = "{\"on\":true,\"vel\":0.75,\"oct\":0,\"semi\":0,\"tie\":false,\"glide\":false}";
  std::string want = "[";
  // Steps 0, 4, 8 and so on up to 28 get velocity 1.0 and the other 24 get 0.75. The comma goes in
  // front of all but the first step, because the texts are compared byte for byte.
  for (int i = 0; i < 32; ++i) want += (i ? "," : "") + (i % 4 == 0 ? accent : soft);
  EXPECT_EQ(grid, want + "]");
}

// One text that the field named by the key has to refuse when it is restored.
struct Refusal {
  const char* key;
  const char* text;
};

class RefusedText : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedText, KeepsThePreviousValueAndOtherEntriesStillApply) {
  kavo::VocalFields f;
  // Not every field in the list can take "2", and that does not matter: the snapshot is taken
  // after this call, so it holds whatever the field kept.
  f.deserialize_fields({{GetParam().key, "2"}, {"preset-name", "\"Before\""}});
  const Map before = f.serialize_fields();
  f.deserialize_fields({{GetParam().key, GetParam().text}, {"preset-name", "\"After\""}});
  Map after = f.serialize_fields();
  EXPECT_EQ(after.at("preset-name"), "\"After\"");
  // The name was meant to change, so its old text goes back into the map. The comparison then
  // covers all remaining entries, the four copies included.
  after["preset-name"] = before.at("preset-name");
  EXPECT_EQ(after, before) << GetParam().key << " " << GetParam().text;
}

// The cases cover values outside a byte (256, -1), fractions and exponent forms where a whole
// number is expected, wrong types, lists of the wrong length, cut-off text and text after the
// value. 1e300 and -1e40 are valid JSON numbers but exceed the largest 32-bit float, about 3.4e38.
// One bad element is enough to refuse the whole text, as in the morph path.
INSTANTIATE_TEST_SUITE_P(Fields, RefusedText,
                         ::testing::Values(Refusal{"midi-takeover", "256"}, Refusal{"midi-takeover", "-1"},
                                           Refusal{"midi-takeover", "1.5"}, Refusal{"midi-takeover", "null"},
                                           Refusal{"ui-scale", "\"0.5\""}, Refusal{"ui-scale", "null"},
                                           Refusal{"chain-order", "[0,1,"}, Refusal{"chain-order", "[0,256]"},
                                           Refusal{"editor-state", "{\"size\":[800]}"}, Refusal{"editor-state", "{}"},
                                           Refusal{"editor-state", "{\"size\":[800,-600]}"},
                                           Refusal{"scenes", "[[\"a\"]]"}, Refusal{"locks", "5"},
                                           Refusal{"pe-out", "1e3"}, Refusal{"locks", "[\"a\"] x"},
                                           Refusal{"match-ref", "[\"name\"]"}, Refusal{"dbl-mirror", "1"},
                                           Refusal{"ui-scale", "1e300"}, Refusal{"morph-path", "[[0.5,-1e40]]"}));

TEST(PersistedFields, RestoreTouchesOnlyWhatTheMapNames) {
  kavo::VocalFields f;
  const Map fresh = f.serialize_fields();
  // The blanks around the value are accepted on input and do not reach the stored text.
  f.deserialize_fields({{"preset-name", " \"Lead\" "}});
  Map now = f.serialize_fields();
  EXPECT_EQ(now.at("preset-name"), "\"Lead\"");
  now["preset-name"] = fresh.at("preset-name");
  EXPECT_EQ(now, fresh);

  // Other letter case, an unknown copy number and unknown keys change nothing.
  f.deserialize_fields(
      {{"Preset-Name", "\"A\""}, {"x6:preset-name", "\"B\""}, {"x1:preset-name", "\"C\""}, {"bogus", "1"}});
  EXPECT_EQ(f.main().text("preset-name"), "\"Lead\"");
  for (std::size_t i = 0; i < kavo::kFieldCopyCount; ++i) EXPECT_EQ(f.copy(i).text("preset-name"), "\"Init\"");

  f.deserialize_fields({{"x3:preset-name", "\"Three\""}, {"x4:not-a-field", "1"}});
  // The index is the key's number less two: "x3:" is copy(1), and copy(3) is "x5:".
  EXPECT_EQ(f.copy(1).text("preset-name"), "\"Three\"");
  EXPECT_EQ(f.copy(0).text("preset-name"), "\"Init\"");
  EXPECT_EQ(f.copy(2).text("preset-name"), "\"Init\"");
  EXPECT_EQ(f.copy(3).text("preset-name"), "\"Init\"");
  EXPECT_EQ(f.main().text("preset-name"), "\"Lead\"");
}

TEST(PersistedFields, RestoredTextsAreStoredCompactAndRoundTrip) {
  kavo::VocalFields f;
  f.deserialize_fields({
      {"editor-state", "{ \"size\" : [ 800 , 600 ] }"},
      {"ui-scale", "1.25"},
      {"morph-path", "[[0.1, 0.2], [1, 0.30000001]]"},
      {"ms-sync", "[[\"dlytime\", -1], [\"rvpre\", 7]]"},
      {"scenes", "[null,[[\"in\",0.5]],null,null]"},
      {"x2:locks", "[\"EQ\",\"in\"]"},
      {"pitch-fx", "[[3,65535]]"},
      // A slot without a number is a slot without an edit; the rest of the list stays.
      {"pitch-edits", "[[3,0.5],[4,null],[9,-1]]"},
      {"pitch-capture", "[[1,null]]"},
  });
  const Map saved = f.serialize_fields();
  EXPECT_EQ(saved.at("editor-state"), "{\"size\":[800,600]}");
  EXPECT_EQ(saved.at("ui-scale"), "1.25");
  // The numbers pass through a 32-bit float and come back as the shortest text for it: 0.30000001
  // and 0.3 are the same float, so 0.3 is written. A whole number in a float list gains a decimal,
  // so 1 becomes 1.0, while the whole-number offsets in "ms-sync" stay as they are.
  EXPECT_EQ(saved.at("morph-path"), "[[0.1,0.2],[1.0,0.3]]");
  EXPECT_EQ(saved.at("ms-sync"), "[[\"dlytime\",-1],[\"rvpre\",7]]");
  EXPECT_EQ(saved.at("scenes"), "[null,[[\"in\",0.5]],null,null]");
  EXPECT_EQ(saved.at("x2:locks"), "[\"EQ\",\"in\"]");
  EXPECT_EQ(saved.at("pitch-fx"), "[[3,65535]]");
  // The pair with null is dropped and its neighbours stay, so three pairs become two. In
  // "pitch-capture" the only pair has no number, which leaves an empty list and not a refusal.
  EXPECT_EQ(saved.at("pitch-edits"), "[[3,0.5],[9,-1.0]]");
  EXPECT_EQ(saved.at("pitch-capture"), "[]");

  kavo::VocalFields g;
  // Stored text must be a fixed point: restoring it into a fresh object and saving again gives the
  // same map, so repeated saves do not drift.
  g.deserialize_fields(saved);
  EXPECT_EQ(g.serialize_fields(), saved);
}

TEST(PersistedFields, CellsSurviveARestore) {
  kavo::VocalFields f;
  // Code may hold on to a cell across restores. A restore therefore has to write into the existing
  // cell; replacing it would leave such holders reading the old text.
  auto cell = f.main().cell("preset-name");
  ASSERT_TRUE(cell);
  EXPECT_EQ(f.main().cell("no-such-field"), nullptr);
  f.deserialize_fields({{"preset-name", "\"Kept\""}});
  EXPECT_EQ(cell->read(), "\"Kept\"");
  EXPECT_EQ(cell.get(), f.main().cell("preset-name").get());
}

TEST(PersistedFields, SnapshotCellsFollowTheirTexts) {
  kavo::VocalFields f;
  const auto& main = f.main().settings_fields();
  const auto grid = main.arp_grid.read();
  ASSERT_EQ(grid.size(), 32u);
  EXPECT_FLOAT_EQ(grid[4].vel, 1.0f);
  EXPECT_FLOAT_EQ(grid[5].vel, 0.75f);
  EXPECT_EQ(main.pad_cfg.read().size(), 8u);
  EXPECT_EQ(main.pe_capture_at.read(), 255);

  // A restore feeds the set it names, copies included.
  f.deserialize_fields({{"place-off", "5"}, {"x3:pe-capture-at", "2"}, {"section-opts", "[[4,{}]]"}});
  EXPECT_EQ(main.place_off.read(), 5u);
  EXPECT_EQ(f.copy(1).settings_fields().pe_capture_at.read(), 2);
  EXPECT_EQ(main.pe_capture_at.read(), 255);
  ASSERT_EQ(main.section_opts.read().size(), 1u);
  EXPECT_EQ(main.section_opts.read()[0].code, 4);

  // A writer that fails half way leaves the built-in value until the text is accepted
  // again; a text that does not read does the same.
  auto cell = f.main().cell("arp-grid");
  // The throw is caught inside edit, which returns false and leaves the cell poisoned. From then
  // on the decoded grid reads as the built-in empty list, not as the 32-step default text.
  EXPECT_FALSE(cell->edit([](std::string& t) {
    t = "[]";
    throw std::runtime_error("half way");
  }));
  EXPECT_TRUE(main.arp_grid.read().empty());
  cell->write(R"([{"on":false,"vel":0.5,"oct":1,"semi":-1,"tie":true,"glide":false}])");
  // The new text has one step, yet the decoded grid stays empty: writing does not lift the poison.
  // Only after clear_poison does that text show up as a grid of size 1.
  EXPECT_TRUE(main.arp_grid.read().empty());
  cell->clear_poison();
  ASSERT_EQ(main.arp_grid.read().size(), 1u);
  EXPECT_FLOAT_EQ(main.arp_grid.read()[0].vel, 0.5f);
  f.main().cell("pe-capture-at")->write("\"EQ\"");
  EXPECT_EQ(main.pe_capture_at.read(), 255);
}

TEST(PersistedFields, EachSetReadsItsOwnTextsWhateverAnotherSetReadLast) {
  kavo::FieldSet a;
  // Writing through the cell is enough to update the decoded copy; no restore or separate refresh
  // call is needed.
  a.cell("place-off")->write("5");
  a.cell("arp-grid")->write("[]");
  kavo::FieldSet b;  // fresh: the defaults, not what `a` read last
  EXPECT_EQ(b.settings_fields().place_off.read(), 0u);
  EXPECT_EQ(b.settings_fields().arp_grid.read().size(), 32u);
  EXPECT_EQ(a.settings_fields().place_off.read(), 5u);
  EXPECT_TRUE(a.settings_fields().arp_grid.read().empty());
  // The same text again, then a text that does not read, in each set in turn.
  b.cell("place-off")->write("5");
  EXPECT_EQ(b.settings_fields().place_off.read(), 5u);
  a.cell("place-off")->write("\"EQ\"");
  // A text that does not decode gives the built-in 0, not the 5 that was read just before.
  EXPECT_EQ(a.settings_fields().place_off.read(), 0u);
  b.cell("place-off")->write("\"EQ\"");
  EXPECT_EQ(b.settings_fields().place_off.read(), 0u);
  EXPECT_EQ(kavo::FieldSet().settings_fields().place_off.read(), 0u);
}

TEST(PersistedFields, TheAudioSidesOwnChangesKeepTheDecodedCopiesInStep) {
  kavo::VocalFields f;
  auto& set = f.main();
  const auto& scenes = set.scene_fields().scenes;
  ASSERT_TRUE(scenes.read());
  EXPECT_EQ(scenes.read()->slots.size(), 4u);

  // Text and decoded copy change together, and no listener is needed for it.
  EXPECT_TRUE(set.try_change("scenes", [](std::string& t) {
    t = R"([[["out",0.5]],null])";
    return true;
  }));
  EXPECT_EQ(set.text("scenes"), R"([[["out",0.5]],null])");
  ASSERT_TRUE(scenes.read());
  EXPECT_EQ(scenes.read()->slots.size(), 2u);
  EXPECT_TRUE(set.try_change("section-opts", [](std::string& t) {
    t = "[[4,{}]]";
    return true;
  }));
  EXPECT_EQ(set.settings_fields().section_opts.read().size(), 1u);

  // Declined, busy (the text or its decoded copy) or poisoned: nothing changes.
  EXPECT_FALSE(set.try_change("scenes", [](std::string& t) {
    t = "[]";
    return false;
  }));
  // The outer edit holds the text while the inner call runs. try_change has to give up at once
  // here; waiting for the cell on the same thread would never end.
  set.cell("scenes")->edit([&](std::string&) {
    EXPECT_FALSE(set.try_change("scenes", [](std::string& t) {
      t = "[]";
      return true;
    }));
  });
  // Here the decoded copy is held and the text is free. Changing the text alone would put the two
  // out of step, so the call must refuse. The cast is needed because scene_fields hands out
  // read-only access.
  const_cast<kavo::core::SceneFields&>(set.scene_fields()).scenes.edit([&](auto&) {
    EXPECT_FALSE(set.try_change("scenes", [](std::string& t) {
      t = "[]";
      return true;
    }));
  });
  EXPECT_EQ(set.text("scenes"), R"([[["out",0.5]],null])");
  EXPECT_FALSE(set.cell("morph-path")->edit([](std::string&) { throw std::runtime_error("half way"); }));
  // A poisoned text leaves no decoded path at all, so the read tests false, and try_change will
  // not overwrite it even with a valid text.
  EXPECT_FALSE(set.scene_fields().morph_path.read());
  EXPECT_FALSE(set.try_change("morph-path", [](std::string& t) {
    t = "[[0.5,0.5]]";
    return true;
  }));
  EXPECT_FALSE(set.try_change("no-such-key", [](std::string&) { return true; }));

  // The chain morph's sides are looked up by identifier, the later of two equal ones winning.
  set.cell("chain-morph")
      ->write(
          R"({"a":{"vals":[["out",0.1],["air",0.2],["out",0.3]],"order":[],"tabs":[],"at":[],"opts":[],"names":[],"sec_opts":[]},"b":null,"gen":4})");
  const auto view = set.scene_fields().chain_morph.read();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->morph.gen, 4u);
  // "out" is listed with 0.1 and then 0.3, so the lookup gives 0.3. Identifiers must match in
  // full: "ai" finds nothing although "air" is present.
  EXPECT_EQ(kavo::core::side_value(*view->morph.a, view->a_by_id, "out"), 0.3f);
  EXPECT_EQ(kavo::core::side_value(*view->morph.a, view->a_by_id, "air"), 0.2f);
  EXPECT_FALSE(kavo::core::side_value(*view->morph.a, view->a_by_id, "ai"));
}

TEST(PersistedFields, StripKeyPrefix) {
  const std::pair<const std::string, std::string> e{"x2:scenes", "[]"};
  // A matching prefix yields the entry with its bare key and its text unchanged; any other prefix
  // yields an empty result, so a caller can try one copy after another.
  auto s = kavo::strip_key_prefix("x2:", e);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->first, "scenes");
  EXPECT_EQ(s->second, "[]");
  EXPECT_FALSE(kavo::strip_key_prefix("x3:", e));
  // The argument is the number used in the key, not the index that copy() takes.
  EXPECT_EQ(kavo::copy_field_prefix(5), "x5:");
}

}  // namespace
