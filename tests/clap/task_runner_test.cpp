/*
 * Checks that posted tasks run in order, that one throwing does not end the runner, and that a
 * stopped runner refuses work.
 */
#include "clap/task_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

TEST(TaskRunner, RunsTasksInOrderAndSurvivesAFailingOne) {
  ctclap::TaskRunner r("ct-test");
  std::vector<int> seen;
  ASSERT_TRUE(r.post([&] { seen.push_back(1); }));
  ASSERT_TRUE(r.post([] { throw std::runtime_error("boom"); }));
  ASSERT_TRUE(r.post([&] { seen.push_back(2); }));
  // The vector has no lock, so it may be read only once the tasks are done.
  r.wait_idle();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(TaskRunner, StopJoinsAndRefusesNewWork) {
  std::atomic<int> ran{0};
  {
    ctclap::TaskRunner r;
    for (int i = 0; i < 10; ++i) r.post([&] { ++ran; });
    r.wait_idle();
    r.stop();
    EXPECT_FALSE(r.post([&] { ++ran; }));
  }
  EXPECT_EQ(ran.load(), 10);
  ctclap::TaskRunner unused;  // never started: destruction must not hang
}

}  // namespace
