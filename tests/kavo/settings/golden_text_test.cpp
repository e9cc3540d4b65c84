// The whole settings text of two records, byte for byte. The take page hashes this text, so
// a restructuring of how the record is read or written must leave it exactly as it is. Set
// CT_WRITE_GOLDEN=1 to rewrite the files after a deliberate change of the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "kavo/settings/settings_text.h"
#include "kavo/core/snapshot.h"
#include "test_support.h"

namespace kavo::settings {
namespace {

std::string golden_path(const char* name) { return std::string(KS_GOLDEN_DIR) + "/" + name; }

void expect_golden(const char* name, const std::string& text) {
  const std::string path = golden_path(name);
  if (const char* w = std::getenv("CT_WRITE_GOLDEN"); w != nullptr && std::string(w) == "1") {
    std::ofstream(path, std::ios::binary) << text;
    GTEST_SKIP() << "wrote " << path;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << path;
  std::stringstream want;
  want << in.rdbuf();
  const std::string expected = want.str();
  ASSERT_EQ(text.size(), expected.size()) << name;
  std::size_t at = 0;
  while (at < text.size() && text[at] == expected[at]) ++at;
  EXPECT_EQ(at, text.size()) << name << " differs at byte " << at << ": got \""
                             << text.substr(at > 60 ? at - 60 : 0, 120) << "\", want \""
                             << expected.substr(at > 60 ? at - 60 : 0, 120) << "\"";
}

TEST(GoldenSettingsText, DefaultRecord) {
  testing::Chain c;
  expect_golden("default.txt", debug_settings(c.read()));
}

// Every parameter away from its default (a spread of host positions), every section and
// voice on, the tempo-synced paths taken, and every persisted value the snapshot reads set.
TEST(GoldenSettingsText, BusyRecord) {
  testing::Chain c;
  for (std::size_t k = 0; k < params::own_count; ++k)
    if (ctclap::Param* q = c.params.param(k)) q->set_normalized(static_cast<double>((k * 37) % 101) / 100.0);
  for (const char* id :
       {"c_on",    "eq_on",   "d_on",   "ds_on", "t_on",  "e_on",    "f_on",   "rk_on", "dbl_on", "dly_on", "rev_on",
        "i_on",    "h_on",    "arp_on", "mb_on", "sm_on", "c2_on",   "aut_on", "rb_on", "rc_on",  "apsync", "chosync",
        "enssync", "phasync", "hon_1",  "hon_4", "von_2", "hback_3", "pad2",   "pad7",  "mt_on",  "pk_on",  "pe_on"})
    ASSERT_TRUE(c.set(id, 1.0)) << id;
  c.set("schpf", 120.0);
  c.set("hsm_2", 1.0);
  c.set("hsm_5", 2.0);
  c.set("hsm_6", 0.0);
  c.set("scale", static_cast<double>(dsp::kScaleCustom));

  c.fields.section_opts.write({{2, CopyOpt{true, 0.7f, 2, 3, -12.5f, true, 1.5f, true}}, {9, CopyOpt{}}});
  c.fields.place_off.write(0b10'0000'0100'0010u);
  c.fields.pad_cfg.write({{3, 0.1f, 0.2f, 0.3f, 0.4f, "pad", 1}, {77, 0.5f, 0.6f, 0.7f, 0.8f, "", 0}});
  c.fields.arp_grid.write({{false, 0.3f, -1, 5, true, false}, {true, 1.0f, 2, -7, false, true}});
  c.fields.pe_capture_at.write(dsp::kSecEq);

  dsp::ChainOrder order = dsp::kStandardChainOrder;
  std::swap(order[1], order[2]);
  c.shared.set_order(order);
  SyncMap sync = kAllFree;
  sync[0] = 3;
  sync[4] = 11;
  sync[9] = 20;
  sync[12] = 25;
  sync[20] = 0;
  expect_golden("busy.txt", debug_settings(c.fill(97.5, sync)));
}

}  // namespace
}  // namespace kavo::settings
