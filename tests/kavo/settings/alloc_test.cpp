// The snapshot runs on the audio thread once per chunk: it must not touch the heap. This
// program replaces the global allocation functions and counts the calls made by the
// counting thread while a window is open.
#include <gtest/gtest.h>

#include "tests/support/alloc_counter.h"

#include "kavo/core/snapshot.h"
#include "test_support.h"

namespace kavo::settings {
namespace {

using Window = ct_test::AllocationWindow;

TEST(SettingsAllocation, CountingSeesAnAllocation) {
  Window w;
  // Kept visible through a volatile pointer, or the compiler may drop the pair.
  int* volatile p = new int(3);
  delete p;
  EXPECT_EQ(w.count(), 1u);
}

TEST(SettingsAllocation, SnapshotOfMainChainAndCopiesMakesNoHeapAllocation) {
  testing::Chain main;
  params::VocalParams copy_a(true, std::nullopt);
  params::VocalParams copy_b(true, std::nullopt);
  SettingsFields copy_fields;
  // Stored values of every kind, so that every read path runs.
  presets::SectionOpt o{3, {}};
  o.opt.parallel = true;
  main.fields.section_opts.write({o, o});
  main.fields.place_off.write(0x0802);
  presets::PadConfig pad;
  pad.name = "a name long enough to live on the heap, not in the string";
  main.fields.pad_cfg.write({pad, pad, pad});
  main.fields.arp_grid.write(std::vector<ArpStep>(32));
  main.fields.pe_capture_at.write(1);
  copy_fields.arp_grid.write(std::vector<ArpStep>(8));
  SyncMap m = kAllFree;
  for (std::size_t k = 0; k < m.size(); k += 2) m[k] = static_cast<std::int32_t>(k);
  for (std::size_t chain = 0; chain < 5; ++chain) main.shared.set_sync_map(chain, m);
  main.shared.section_mask.store(~std::uint64_t{1 << 7});
  main.set("chosync", 1);
  main.set("tmpown", 1);
  main.set("aut_on", 1);

  BlockInputs in;
  in.lead_present = true;
  in.lead_tempo = 98.0;
  CopyInputs ci;
  ci.held[0][0] = true;
  ci.held[1][5] = true;
  ci.held[1][6] = true;
  ci.sets[0] = &copy_a;
  ci.sets[1] = &copy_b;
  ci.fields[1] = &copy_fields;
  ci.shared = &main.shared;
  ci.lead_tempo = 98.0;

  // The records live where the plug-in keeps them: made once, filled per chunk.
  auto main_settings = std::make_unique<Settings>();
  auto copies = std::make_unique<CopySettings>();
  std::size_t made = 0;
  {
    Window w;
    for (int chunk = 0; chunk < 4; ++chunk) {
      block_settings(in, main.params, &main.fields, main.shared, *main_settings);
      copy_block_settings(ci, *main_settings, *copies);
    }
    made = w.count();
  }
  EXPECT_EQ(made, 0u);
  EXPECT_TRUE((*copies)[0].has_value());
  EXPECT_TRUE((*copies)[1].has_value());
  EXPECT_TRUE(main_settings->stage_opts[3].parallel);
}

}  // namespace
}  // namespace kavo::settings
