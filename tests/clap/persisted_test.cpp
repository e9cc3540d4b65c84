/*
 * Checks a string cell shared by two sides: blocking calls wait for its lock, the try_ calls give
 * up at once, and a listener hears of changes. The values are JSON text handled as plain strings.
 * The two-thread case is ordered by promises instead of sleeps, so its outcome does not depend on
 * timing.
 */
#include "clap/persisted.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

TEST(PersistedField, ReadsAndReplacesWholeValues) {
  ctclap::PersistedField f("preset-name", "\"Init\"");
  EXPECT_EQ(f.key(), "preset-name");
  EXPECT_EQ(f.read(), "\"Init\"");
  f.write("\"Warm\"");
  EXPECT_EQ(f.try_read(), "\"Warm\"");
  EXPECT_TRUE(f.try_write("\"Cold\""));
  EXPECT_EQ(f.with_read([](const std::string& s) { return s.size(); }), 6u);
  EXPECT_TRUE(f.edit([](std::string& s) { s = "null"; }));
  EXPECT_EQ(f.read(), "null");
}

TEST(PersistedField, TryOperationsGiveUpWhileTheOtherSideHoldsTheLock) {
  ctclap::PersistedField f("k", "1");
  // held is set from inside the callback, so the main thread goes on only once the lock is taken;
  // release keeps it taken until the checks are done.
  std::promise<void> held, release;
  auto reader = std::async(std::launch::async, [&] {
    f.with_read([&](const std::string&) {
      held.set_value();
      release.get_future().wait();
      return 0;
    });
  });
  held.get_future().wait();
  EXPECT_FALSE(f.try_write("2"));
  EXPECT_FALSE(f.try_edit([](std::string& s) { s = "3"; }));
  EXPECT_TRUE(f.try_read().has_value());  // readers share
  release.set_value();
  reader.get();

  std::promise<void> held2, release2;
  auto writer = std::async(std::launch::async, [&] {
    f.edit([&](std::string& s) {
      held2.set_value();
      release2.get_future().wait();
      s = "4";
    });
  });
  held2.get_future().wait();
  EXPECT_FALSE(f.try_read().has_value());
  release2.set_value();
  writer.get();
  EXPECT_EQ(f.read(), "4");
}

TEST(PersistedField, AFailingEditPoisonsTheCellButKeepsItReadable) {
  ctclap::PersistedField f("k", "[]");
  EXPECT_FALSE(f.poisoned());
  // The exception does not leave edit: it comes back as false, and the half-made text stays in
  // place instead of being rolled back.
  EXPECT_FALSE(f.edit([](std::string& s) {
    s = "[1";
    throw std::runtime_error("half way");
  }));
  EXPECT_TRUE(f.poisoned());
  EXPECT_EQ(f.read(), "[1");
  EXPECT_TRUE(f.try_write("[1]"));  // the lock itself is free again
  f.clear_poison();
  EXPECT_FALSE(f.poisoned());
}

TEST(PersistedField, TheListenerSeesEveryBlockingChangeInOrder) {
  ctclap::PersistedField f("k", "0");
  std::vector<std::pair<std::string, bool>> seen;
  f.set_listener([&seen](const std::string& v, bool poisoned) { seen.emplace_back(v, poisoned); });
  f.write("1");
  f.edit([](std::string& s) { s = "2"; });
  EXPECT_TRUE(f.try_write("3"));  // the audio side's writes are not announced
  f.edit([](std::string& s) {
    s = "4";
    throw std::runtime_error("half way");
  });
  f.clear_poison();
  // Setting the listener reports the current "0" at once. "3" is absent because try_write made it,
  // and the last pair is clear_poison announcing the same text with the flag down.
  const std::vector<std::pair<std::string, bool>> want{
      {"0", false}, {"1", false}, {"2", false}, {"4", true}, {"4", false}};
  EXPECT_EQ(seen, want);
}

}  // namespace
