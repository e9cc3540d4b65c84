/*
 * Checks the parameter set built by new_params and build_params: its host table, default texts,
 * normalised positions, typed input, flags, saved microphone and ownership. The host table can
 * hold rows of the section copies beside the main set's own; these have a group path starting with
 * Section Copies and an id with a three-character prefix. The tests run with a temporary HOME, so
 * files saved on the machine do not reach them. build_params hands its work to a thread starter
 * that can be passed in, and must give the same table when that starter refuses.
 */
#include "kavo/params/vocal_params.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clap/param_map.h"
#include "tests/support/user_folder.h"

namespace kp = kavo::params;
namespace fs = std::filesystem;
using kp::pid;

namespace {

using kavo_test::UserFolder;

class VocalParamsTest : public UserFolder {
 protected:
  std::string text_of(const kp::VocalParams& p, std::string_view id) {
    const ctclap::Param* q = p.find(id);
    if (q == nullptr) {
      // ADD_FAILURE records the error and goes on; the fatal ASSERT macros cannot be used in a
      // function that returns a value.
      ADD_FAILURE() << "no parameter " << id;
      return {};
    }
    return q->text();
  }
};

TEST_F(VocalParamsTest, HostTableKeepsHostOrder) {
  const auto p = kp::new_params(false);
  const auto map = p.param_map();
  ASSERT_FALSE(map.empty());
  EXPECT_EQ(map.front().id, "in");
  EXPECT_TRUE(ctclap::find_id_collisions(map).empty());
  // Rows come in own-table order, each with the group path of its place.
  const auto rows = kp::own_rows();
  std::size_t last = 0;
  for (std::size_t k = 0; k < map.size(); ++k) {
    if (map[k].group.rfind("Section Copies", 0) == 0) continue;  // the copy sets' rows
    // Starts one past the end, which stands for "not found" in the check below.
    std::size_t at = rows.size();
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].id == map[k].id) at = r;
    ASSERT_LT(at, rows.size()) << map[k].id;
    // Own rows may be missing from the host table, so positions can jump but must rise. The first
    // row is exempt because it may sit at 0, which is not greater than the starting value of last.
    if (k > 0) { EXPECT_GT(at, last) << map[k].id; }
    last = at;
    EXPECT_EQ(map[k].group, rows[at].group) << map[k].id;
    // An own row's index is also its parameter's index in the set.
    EXPECT_EQ(map[k].param, p.param(at)) << map[k].id;
  }
  // Two calls give the same table.
  const auto again = p.param_map();
  ASSERT_EQ(again.size(), map.size());
  for (std::size_t k = 0; k < map.size(); ++k) {
    EXPECT_EQ(again[k].id, map[k].id);
    // Compares pointers: the second table must refer to the same parameter objects, not to new
    // ones.
    EXPECT_EQ(again[k].param, map[k].param);
    EXPECT_EQ(again[k].group, map[k].group);
  }
}

TEST_F(VocalParamsTest, DefaultTexts) {
  const auto p = kp::new_params(false);
  // These texts join the formatter's output and the unit, so f_12 reads 12.00k Hz, and mtg_7 puts
  // its band label in front.
  const struct {
    const char* id;
    const char* text;
  } cases[] = {{"ceil", "-1.0 dB"}, {"lrel", "60 ms"}, {"hpf", "90 Hz"},      {"aut_tgt", "-14.0 LUFS"},
               {"scale", "Minor"},  {"gate", "Off"},   {"f_12", "12.00k Hz"}, {"t_1", "Low Cut"},
               {"on_1", "Off"},     {"byp", "Off"},    {"lon", "On"},         {"mtg_7", "1.6k: +0.0 dB"}};
  for (const auto& c : cases) EXPECT_EQ(text_of(p, c.id), c.text) << c.id;
}

TEST_F(VocalParamsTest, NormalisedPositions) {
  const auto p = kp::new_params(false);
  // The set is const but hands out parameters that can be changed, which the set_value calls below
  // rely on.
  auto& in = p.f(pid("in"));
  EXPECT_DOUBLE_EQ(in.normalized(), 0.5);
  auto& mix = p.f(pid("mix"));
  EXPECT_DOUBLE_EQ(mix.normalized(), 1.0);
  auto& hpf = p.f(pid("hpf"));
  EXPECT_NEAR(hpf.normalized(), 0.2433, 1e-4);
  // Values beyond either end of the range must read as exactly 0 and 1, not outside them.
  hpf.set_value(1.0f);
  EXPECT_DOUBLE_EQ(hpf.normalized(), 0.0);
  hpf.set_value(1e9f);
  EXPECT_DOUBLE_EQ(hpf.normalized(), 1.0);
  auto& w = p.f(pid("wdeq"));
  EXPECT_DOUBLE_EQ(w.normalized(), 0.5);
}

TEST_F(VocalParamsTest, TypedInput) {
  const auto p = kp::new_params(false);
  const auto& pan = *p.find("outpan");
  EXPECT_EQ(pan.plain_from_text("l30"), -30.0);
  EXPECT_FALSE(pan.plain_from_text("R 30"));
  const auto& in = *p.find("in");
  EXPECT_EQ(in.plain_from_text("-6 dB"), -6.0);
  EXPECT_FALSE(in.plain_from_text("-6dB"));
  const auto& scale = *p.find("scale");
  EXPECT_EQ(scale.plain_from_text("3"), 3.0);
  // The label as shown is taken too: hosts offer typed entry of the texts they display.
  const auto minor = scale.plain_from_text("Minor");
  ASSERT_TRUE(minor.has_value());
  EXPECT_EQ(scale.plain_text(*minor), "Minor");
  // The whole label has to match; starting with one is not enough.
  EXPECT_FALSE(scale.plain_from_text("Minorish"));
}

TEST_F(VocalParamsTest, FlagsReachTheFramework) {
  const auto p = kp::new_params(false);
  for (const auto& e : p.param_map()) {
    // Compares the full id, prefix included, so a section copy's row must not carry the bypass
    // flag.
    EXPECT_EQ((e.param->flags() & ctclap::kParamBypass) != 0, e.id == "byp") << e.id;
    // A section copy's row keeps the flags of the parameter it copies.
    const bool copied = e.group.rfind("Section Copies", 0) == 0;
    // Dropping the three-character prefix gives the id of the copied parameter, which the list
    // below is written in.
    const std::string id = copied ? e.id.substr(3) : e.id;
    const bool na = id == "latmode" || id == "sm_lis" || id == "os_tone" || id == "os_fx";
    EXPECT_EQ((e.param->flags() & ctclap::kParamNotAutomatable) != 0, na) << e.id;
  }
  EXPECT_NE(p.i(pid("scale")).flags() & ctclap::kParamEnum, 0u);
  EXPECT_EQ(p.i(pid("micfromsw")).flags() & ctclap::kParamEnum, 0u);
}

TEST_F(VocalParamsTest, SavedMicrophoneSetsRecordedWith) {
  EXPECT_EQ(kp::new_params(false).i(pid("micfrom")).default_value(), 0);
  // A saved mic file is the plug-in's to read: the set alone does not look at it.
  save_mic("generic:5");
  EXPECT_EQ(kp::new_params(false).i(pid("micfrom")).default_value(), 0);
  // The three numbers of MicChoice go to micfrom, micfromdb and micfromsw in that order, and set
  // both the default and the current value.
  const auto p = kp::new_params(false, kp::saved_mic(kp::mic_data::MicChoice{3, 0, 0}));
  EXPECT_EQ(p.i(pid("micfrom")).default_value(), 3);
  EXPECT_EQ(p.i(pid("micfrom")).value(), 3);
  EXPECT_EQ(p.i(pid("micfromdb")).default_value(), 0);
  EXPECT_EQ(p.i(pid("micfromsw")).default_value(), 0);
  // The section copies start from the same mic.
  for (const auto& copy : p.copy_sets()) EXPECT_EQ(copy->i(pid("micfrom")).default_value(), 3);
  const auto built = kp::build_params(kp::saved_mic(kp::mic_data::MicChoice{0, 2, 1}));
  EXPECT_EQ(built->i(pid("micfromdb")).value(), 2);
  EXPECT_EQ(built->i(pid("micfromsw")).value(), 1);
}

TEST_F(VocalParamsTest, MainAndCopySetsMatch) {
  const auto main = kp::new_params(false);
  const auto copy = kp::new_params(true);
  EXPECT_FALSE(main.is_copy());
  EXPECT_TRUE(copy.is_copy());
  EXPECT_TRUE(copy.copy_sets().empty());
  EXPECT_TRUE(copy.copy_rows().empty());
  for (std::size_t k = 0; k < kp::own_count; ++k) {
    const auto* a = main.param(k);
    const auto* b = copy.param(k);
    // Both sets must leave the same indices without a parameter; those are skipped.
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (a == nullptr) continue;
    EXPECT_EQ(a->name(), b->name());
    EXPECT_EQ(a->default_plain(), b->default_plain());
    EXPECT_EQ(a->text(), b->text());
  }
}

// Flattens the host table into strings, because two sets own different objects and their pointers
// could not be compared.
std::vector<std::pair<std::string, std::string>> table_of(const kp::VocalParams& p) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& e : p.param_map()) out.emplace_back(e.id + "|" + e.group, e.param->name() + "|" + e.param->text());
  return out;
}

TEST_F(VocalParamsTest, FallbackThreadBuildsTheSameTable) {
  std::string seen_name;
  std::size_t seen_stack = 0;
  // This starter runs the body on the calling thread and returns true to say it was run, which
  // lets the test see the name and stack size asked for.
  const auto named = kp::build_params(
      std::nullopt, [&](const std::string& name, std::size_t stack, const std::function<void()>& body) {
        seen_name = name;
        seen_stack = stack;
        body();
        return true;
      });
  EXPECT_EQ(seen_name, "ctkavo-params");
  EXPECT_EQ(seen_stack, 64u * 1024u * 1024u);
  // Returns false without running the body, so build_params has to build the set itself.
  const auto fallback = kp::build_params(
      std::nullopt, [](const std::string&, std::size_t, const std::function<void()>&) { return false; });
  const auto real = kp::build_params();
  ASSERT_TRUE(named && fallback && real);
  EXPECT_EQ(table_of(*named), table_of(*fallback));
  EXPECT_EQ(table_of(*real), table_of(*fallback));
  // The caller must be the sole owner; a reference still held by the thread's work would raise the
  // count.
  EXPECT_EQ(real.use_count(), 1);
}

TEST_F(VocalParamsTest, MovedSetKeepsItsObjects) {
  auto p = kp::new_params(false);
  // Host table rows point at these objects, so a move must leave them at the same addresses.
  const ctclap::Param* in = p.param(pid("in"));
  const kp::VocalParams moved = std::move(p);
  EXPECT_EQ(moved.param(pid("in")), in);
  EXPECT_EQ(moved.find("in"), in);
  EXPECT_EQ(moved.find("no_such"), nullptr);
}

}  // namespace
