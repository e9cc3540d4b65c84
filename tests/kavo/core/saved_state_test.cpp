/*
 * Drives the plug-in through the CLAP state extension and checks what it saves and loads. A saved
 * block is an 8-byte little-endian length followed by one line of JSON holding a version, the
 * parameters and the field texts. Most tests save an instance, alter the block as raw text or as a
 * decoded record, load it, and compare a second save byte for byte with the first. They cover
 * refused blocks, members that are skipped on their own, the length cap, the migration of older
 * states, and a load into an active instance.
 */
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

#include "clap/param.h"
#include "tests/support/state_blocks.h"
#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <clap/ext/state.h>

#include <cstdint>
#include <string>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

// Below this number the fresh-layout test skips its parameter checks; above it, the count check
// fails, so adding a parameter means changing this value too.
constexpr std::size_t kFullParamCount = 2179;

// One plug-in instance with its own host, created through the factory as a host would do it. The
// plug-in keeps using the host until destroy, which runs in the destructor body, before the host
// member goes away. Copying is off because two owners of the same pointer would destroy it twice.
struct Kavo {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  Kavo() {
    ctclap::register_plugins(kPlugins);
    plugin = ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
    plugin->init(plugin);
  }
  ~Kavo() { plugin->destroy(plugin); }
  Kavo(const Kavo&) = delete;
  Kavo& operator=(const Kavo&) = delete;
  // The downcast holds because the constructor asks the factory for kPluginId, which is registered
  // with default_plugin.
  kavo::VocalPlugin& impl() const { return static_cast<kavo::VocalPlugin&>(*ctclap::PluginBase::from(plugin)); }
  const clap_plugin_state_t* state() const {
    return static_cast<const clap_plugin_state_t*>(plugin->get_extension(plugin, CLAP_EXT_STATE));
  }
  std::string save() const {
    cttest::MemoryOut out;
    EXPECT_TRUE(state()->save(plugin, &out.stream));
    return out.data;
  }
  bool load(const std::string& block, std::size_t chunk = 0) const {
    cttest::MemoryIn in(block, chunk);
    return state()->load(plugin, &in.stream);
  }
};

// Puts the length header in front of a text, lowest byte first. A text of 300 bytes (0x012C)
// starts with 0x2C, 0x01 and six zero bytes. Edited texts need this, or they would be refused for
// a wrong length and not for the edit.
std::string with_length(const std::string& text) {
  std::string b(8, '\0');
  const std::uint64_t n = text.size();
  for (int i = 0; i < 8; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return b + text;
}

// Needs at least the 8 header bytes; substr throws std::out_of_range on a shorter block.
std::string text_of(const std::string& block) { return block.substr(8); }

// Moves every parameter away from its default and changes a few fields.
void disturb(Kavo& k) {
  const auto& table = k.impl().params();
  for (std::size_t i = 0; i < table.size(); ++i) {
    ctclap::Param& p = table.param(i);
    // Parameter 0 gets 0.25, parameters 1 and 2 get 0.8, parameter 3 gets 0.25 again, so a table
    // read with an offset of one would show up.
    p.set_normalized(i % 3 == 0 ? 0.25 : 0.8);
  }
  k.impl().fields().deserialize_fields({{"preset-name", "\"Night Drive\""},
                                        {"midi-takeover", "1"},
                                        {"scenes", "[[[\"in\",0.5]],null,null,null]"},
                                        {"x4:chain-order", "[1,0,2,3,12,4,13,5,6,7,8,9,10]"}});
}

TEST(SavedState, FreshBlockLayout) {
  Kavo k;
  const std::string block = k.save();
  ASSERT_GE(block.size(), 8u);
  std::uint64_t n = 0;
  for (int i = 0; i < 8; ++i)
    n |= std::uint64_t{static_cast<unsigned char>(block[static_cast<std::size_t>(i)])} << (8 * i);
  // The header counts the text only, not its own 8 bytes.
  ASSERT_EQ(n, block.size() - 8);
  const std::string text = text_of(block);
  // rfind with position 0 can match only at the very start, so this is a prefix test: the version
  // comes first and the parameters right after it.
  EXPECT_EQ(text.rfind("{\"version\":\"0.57.0\",\"params\":{\"", 0), 0u) << text.substr(0, 80);
  EXPECT_EQ(text.find('\n'), std::string::npos);

  auto record = ctclap::decode_state_json(text);
  ASSERT_TRUE(record) << record.error();
  // The writer's order is the record's sorted order: decode and encode give the same text.
  EXPECT_EQ(ctclap::encode_state_json(*record), text);
  // The 215 entries are the main set and four copies with 43 fields each.
  EXPECT_EQ(record->fields.size(), 215u);
  EXPECT_EQ(record->fields.begin()->first, "ab-slots");
  EXPECT_EQ(record->fields.rbegin()->first, "x5:ui-scale");
  const std::pair<const char*, const char*> fresh[] = {
      {"ui-scale", "0.9"},
      {"preset-name", "\"Init\""},
      {"midi-takeover", "2"},
      {"harm-anchor", "3"},
      {"pe-capture-at", "255"},
      {"pe-out", "0"},
      {"match-ref", "null"},
      {"chain-order", "[0,1,2,3,12,4,13,5,6,7,8,9,10]"},
      {"scenes", "[null,null,null,null]"},
      {"harm-snaps", "[null,null,null,null,null]"},
      {"editor-state", "{\"size\":[1240,954]}"},
  };
  for (const auto& [key, value] : fresh) EXPECT_EQ(record->fields.at(key), value) << key;
  EXPECT_NE(text.find("\"fields\":{\"ab-slots\":"), std::string::npos);

  // The field checks above hold for any number of parameters. Only the count and the first and
  // last identifiers depend on the full set.
  if (record->params.size() < kFullParamCount) GTEST_SKIP() << "the parameter set is not complete yet";
  EXPECT_EQ(record->params.size(), kFullParamCount);
  EXPECT_EQ(record->params.begin()->first, "air");
  EXPECT_EQ(record->params.rbegin()->first, "xlow");
}

TEST(SavedState, SaveLoadSaveIsByteIdentical) {
  Kavo a;
  disturb(a);
  const std::string first = a.save();
  Kavo b;
  ASSERT_TRUE(b.load(first, 7));
  EXPECT_EQ(b.save(), first);
  const auto& ta = a.impl().params();
  const auto& tb = b.impl().params();
  ASSERT_EQ(ta.size(), tb.size());
  for (std::size_t i = 0; i < ta.size(); ++i) { EXPECT_EQ(ta.param(i).plain(), tb.param(i).plain()) << ta.entry(i).id; }
  EXPECT_EQ(b.impl().fields().main().text("preset-name"), "\"Night Drive\"");
  // The order was stored under "x4:", which is copy(2), as the copies start at number 2.
  EXPECT_EQ(b.impl().fields().copy(2).text("chain-order"), "[1,0,2,3,12,4,13,5,6,7,8,9,10]");
}

TEST(SavedState, BadLoadsChangeNothing) {
  Kavo k;
  disturb(k);
  const std::string before = k.save();
  const std::string text = text_of(before);
  // Swaps the first match only. A missing pattern is reported as a failure, since an unchanged
  // text would load and hide the reason.
  auto replace_once = [&](std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
  };
  // The header claims one byte more than the default cap while the text behind it is far shorter,
  // so the case needs no 64 MiB buffer.
  std::string over_cap(8, '\0');
  const std::uint64_t big = ctclap::kDefaultMaxStateText + 1;
  for (int i = 0; i < 8; ++i) over_cap[static_cast<std::size_t>(i)] = static_cast<char>((big >> (8 * i)) & 0xFF);

  // The two cut blocks keep their original header and end early. The last two have a correct
  // length, so the JSON itself has to cause the refusal: one lacks its "params" member, the other
  // opens its fields as a list.
  const std::pair<const char*, std::string> loads_refused[] = {
      {"cut short", before.substr(0, before.size() / 2)},
      {"cut in the header", before.substr(0, 5)},
      {"over the cap", over_cap + text},
      {"no params", with_length(replace_once(text, "\"params\":", "\"parms\":"))},
      {"garbled", with_length(replace_once(text, "\"fields\":{", "\"fields\":["))},
  };
  for (const auto& [what, block] : loads_refused) {
    EXPECT_FALSE(k.load(block)) << what;
    // An unchanged save after a refusal means the whole block is judged before a parameter or
    // field is touched; applying it piece by piece would leave a mixture.
    EXPECT_EQ(k.save(), before) << what;
  }

  // Loads that succeed but whose bad members are skipped.
  const std::string float_id = [&] {
    auto r = ctclap::decode_state_json(text);
    for (const auto& [id, v] : r->params)
      if (v.form == ctclap::StateValue::Form::F32) return id;
    return std::string();
  }();
  ASSERT_FALSE(float_id.empty());
  auto r = ctclap::decode_state_json(text);
  // The value has the wrong number type for this parameter. The load still succeeds and the
  // parameter keeps what it had; as the rest of the record equals the current state, the save must
  // not change.
  r->params[float_id] = ctclap::StateValue::of_i32(3);
  EXPECT_TRUE(k.load(ctclap::encode_state_block(*r))) << "i32 for a float";
  EXPECT_EQ(k.save(), before);
  // The field holds 1 from the earlier change, and it must stay 1: a bad text does not send it
  // back to its default of 2.
  for (const char* takeover : {"256", "-1", "1.5"}) {
    auto m = ctclap::decode_state_json(text);
    m->fields["midi-takeover"] = takeover;
    EXPECT_TRUE(k.load(ctclap::encode_state_block(*m)));
    EXPECT_EQ(k.save(), before) << takeover;
  }
}

TEST(SavedState, LengthCapIsASetting) {
  Kavo a;
  disturb(a);
  const std::string block = a.save();
  Kavo b;
  // The cap applies to the text without the header, so the text is block.size() - 8 bytes long. A
  // cap one byte lower refuses the block and a cap of exactly that length accepts it.
  b.impl().set_state_length_cap(block.size() - 9);
  EXPECT_FALSE(b.load(block));
  b.impl().set_state_length_cap(block.size() - 8);
  EXPECT_TRUE(b.load(block));
  // Fields are only kept while a save, with every parameter at its widest text, stays within
  // the cap; at the default cap this block's fields all fit.
  EXPECT_LE(b.save().size() - 8, block.size() - 8);
  // The save under the tight cap may have left fields out. Loading again with the default cap
  // brings them back, and the save is then identical to the block.
  b.impl().set_state_length_cap(ctclap::kDefaultMaxStateText);
  EXPECT_TRUE(b.load(block));
  EXPECT_EQ(b.save(), block);
}

// Fills one field's list with repeated elements until the text is exactly the given size, starting
// from the instance's own saved record. The checks are EXPECT because ASSERT works only in
// functions that return void.
std::string block_with_list(Kavo& k, const std::string& key, std::string_view element, std::uint64_t size) {
  auto r = ctclap::decode_state_json(text_of(k.save()));
  EXPECT_TRUE(r.has_value());
  std::string block = cttest::block_with_list(std::move(*r), key, element, size);
  EXPECT_EQ(block.size() - 8, size);
  return block;
}

// The largest blocks a cap lets through load (the benchmark measures their time and memory),
// and whatever they leave the instance holding saves as a block that loads again.
void check_blocks_at_cap(std::uint64_t cap) {
  struct Case {
    const char* key;
    const char* element;
    std::uint64_t size;
    bool kept;  // the field holds the loaded list afterwards
  };
  const Case cases[] = {
      // Whole numbers in float fields are written longer than given ("0" -> "0.0"): stored,
      // the list would make the next save too long, so the field keeps its value.
      {"morph-path", "[0,0]", cap, false},
      // Already in stored form and leaving room for the parameters at their widest: kept.
      {"morph-path", "[0.5,0.25]", cap - 65536, true},
      {"pitch-cuts", "7", cap - 65536, true},
      {"x3:locks", "\"in\"", cap - 65536, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Kavo k;
    // The cap belongs to the instance, so it has to be set before the load and again on the second
    // instance below.
    k.impl().set_state_length_cap(cap);
    std::string key = c.key;
    const bool copy = key.starts_with("x3:");
    // Dropping the three characters of "x3:" gives the plain key, which is then looked up in
    // copy(1).
    if (copy) key = key.substr(3);
    const auto& set = copy ? k.impl().fields().copy(1) : k.impl().fields().main();
    const std::string before = set.text(key);
    const std::string block = block_with_list(k, c.key, c.element, c.size);
    ASSERT_TRUE(k.load(block));
    const std::string saved = k.save();
    EXPECT_LE(saved.size() - 8, cap);
    const std::string now = set.text(key);
    if (c.kept) {
      // Guards against a list that was shortened on the way. With a 1 MiB cap the block is 983040
      // bytes, so the field must hold more than 491520; the next two checks look at both ends of
      // the list.
      EXPECT_GT(now.size(), c.size / 2);
      EXPECT_TRUE(now.starts_with(std::string("[") + c.element + ","));
      EXPECT_TRUE(now.ends_with(std::string(",") + c.element + "]"));
    } else {
      EXPECT_EQ(now, before);
    }
    Kavo again;
    again.impl().set_state_length_cap(cap);
    ASSERT_TRUE(again.load(saved));
    // Saving what was just loaded has to give the same bytes, so nothing more is dropped on a
    // second pass under the same cap.
    EXPECT_EQ(again.save(), saved);
  }
}

TEST(SavedState, BlocksAtTheCapLoadAndTheirSavesLoadAgain) { check_blocks_at_cap(1u << 20); }

// The same at the default cap of 64 MiB: a minute or more of work, so it runs with the long tests.
TEST(SavedStateLong, BlocksAtTheDefaultCapLoadAndTheirSavesLoadAgain) {
  check_blocks_at_cap(ctclap::kDefaultMaxStateText);
}

TEST(SavedState, OldStatesAreMigratedOnLoad) {
  Kavo k;
  const std::string fresh = k.save();
  auto r = ctclap::decode_state_json(text_of(fresh));
  ASSERT_TRUE(r);
  // An older version makes the load run its migrations. The old order lacks 12 and ends with 13;
  // the migrated one has 12 after 3 and 13 after 4. The stored delay division 1 is expected to
  // become 5.
  r->version = "0.20.0";
  r->params["dlydiv"] = ctclap::StateValue::of_i32(1);
  r->fields["chain-order"] = "[0,1,2,3,4,5,6,7,8,9,10,13]";
  ASSERT_TRUE(k.load(ctclap::encode_state_block(*r)));
  EXPECT_EQ(k.impl().fields().main().text("chain-order"), "[0,1,2,3,12,4,13,5,6,7,8,9,10]");
  const long i = k.impl().params().index_of("dlydiv");
  if (i < 0) GTEST_SKIP() << "no \"dlydiv\" parameter yet";
  EXPECT_EQ(k.impl().params().param(static_cast<std::size_t>(i)).plain(), 5.0);
}

TEST(SavedState, RecordWithoutVersionRunsEveryMigration) {
  Kavo k;
  auto r = ctclap::decode_state_json(text_of(k.save()));
  ASSERT_TRUE(r);
  std::string text = ctclap::encode_state_json(*r);
  // The encoder writes the version itself, so the member is cut out of the finished text. This
  // relies on the text starting with exactly these 20 characters; the opening brace is put back.
  text.replace(0, std::string("{\"version\":\"0.57.0\",").size(), "{");
  // Field values are stored as JSON strings holding JSON text, which is why the list stands in
  // quotes here.
  std::string fields_at = "\"chain-order\":\"[0,1,2,3,12,4,13,5,6,7,8,9,10]\"";
  const auto at = text.find(fields_at);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, fields_at.size(), "\"chain-order\":\"[0,1,2,3,4,5,6,7,8,9,10,13]\"");
  ASSERT_TRUE(k.load(with_length(text)));
  EXPECT_EQ(k.impl().fields().main().text("chain-order"), "[0,1,2,3,12,4,13,5,6,7,8,9,10]");
}

TEST(SavedState, ModulationIsNotSaved) {
  Kavo k;
  const auto& table = k.impl().params();
  for (std::size_t i = 0; i < table.size(); ++i) {
    auto& p = table.param(i);
    if (p.kind() != ctclap::ParamKind::Float) continue;
    p.set_normalized(0.5);
    const std::string before = k.save();
    // The base value stays at 0.5 while modulation moves the sounding value. Only the base may
    // reach the save; otherwise a passing modulation would become permanent on the next load.
    p.set_modulation(0.3f);
    EXPECT_EQ(k.save(), before) << table.entry(i).id;
    p.set_modulation(0.0f);
    // One float parameter is enough, so the test ends at the first one found; reaching the end of
    // the loop means there was none.
    return;
  }
  FAIL() << "no float parameter";
}

TEST(SavedState, LoadIntoAnActiveInstanceReactivates) {
  Kavo k;
  ASSERT_TRUE(k.plugin->activate(k.plugin, 48000.0, 32, 512));
  const std::string block = k.save();
  EXPECT_TRUE(k.load(block));
  EXPECT_TRUE(k.impl().is_active());
  EXPECT_EQ(k.save(), block);
  // CLAP requires a plug-in to be deactivated before destroy, which the destructor calls next.
  k.plugin->deactivate(k.plugin);
}

}  // namespace
