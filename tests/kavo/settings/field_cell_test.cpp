/*
 * Checks what a reader gets from a lock-guarded cell that is busy or was poisoned by a throwing
 * edit, first on the bare cell and then through a full settings read. The busy cases park a writer
 * thread inside its edit with two promises: one reports that the lock is held, the other lets the
 * writer finish.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

#include "clap/persisted.h"
#include "kavo/core/snapshot.h"
#include "test_support.h"

namespace kavo::settings {
namespace {

TEST(LockedCell, TryVisitGivesUpWhileAWriterHoldsTheLock) {
  ctclap::LockedCell<std::vector<int>> cell({1, 2, 3});
  std::promise<void> inside;
  std::promise<void> release;
  std::thread writer([&] {
    cell.edit([&](std::vector<int>& v) {
      inside.set_value();
      release.get_future().wait();
      v.push_back(4);
    });
  });
  inside.get_future().wait();
  int seen = 0;
  EXPECT_FALSE(cell.try_visit([&](const std::vector<int>& v) { seen = static_cast<int>(v.size()); }));
  EXPECT_EQ(seen, 0);
  release.set_value();
  writer.join();
  EXPECT_TRUE(cell.try_visit([&](const std::vector<int>& v) { seen = static_cast<int>(v.size()); }));
  EXPECT_EQ(seen, 4);
}

TEST(LockedCell, PoisonedCellIsSkippedUntilCleared) {
  ctclap::LockedCell<int> cell(5);
  EXPECT_FALSE(cell.edit([](int& v) {
    // The write before the throw stays: clearing the poison rolls nothing back, so the last visit
    // sees 6, not 5.
    v = 6;
    throw 1;
  }));
  EXPECT_TRUE(cell.poisoned());
  EXPECT_FALSE(cell.try_visit([](int) {}));
  EXPECT_FALSE(cell.visit([](int) {}));
  cell.clear_poison();
  int seen = 0;
  EXPECT_TRUE(cell.visit([&](int v) { seen = v; }));
  EXPECT_EQ(seen, 6);
}

TEST(FieldCell, BusyFieldsLeaveTheBuiltInValuesForThatChunk) {
  testing::Chain c;
  presets::SectionOpt o{4, {}};
  o.opt.parallel = true;
  c.fields.section_opts.write({o});
  std::promise<void> inside;
  std::promise<void> release;
  std::thread writer([&] {
    c.fields.section_opts.edit([&](auto&) {
      inside.set_value();
      release.get_future().wait();
    });
  });
  inside.get_future().wait();
  // This read must return without waiting, because the writer is released only after it.
  EXPECT_EQ(c.read().stage_opts[4], CopyOpt{});
  release.set_value();
  writer.join();
  EXPECT_TRUE(c.read().stage_opts[4].parallel);  // the next chunk tries again
}

}  // namespace
}  // namespace kavo::settings
