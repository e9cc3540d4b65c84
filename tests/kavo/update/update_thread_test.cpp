// The check's thread: started once per process by the first initialisation with an https
// address, and gone before the host unloads the bundle. Each test needs a process of its
// own (the flag is process-wide), as ctest runs them.
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"
#include "kavo/update/update_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "tests/clap/bundle_probe.h"
#include "tests/clap/test_host.h"
#include "tests/kavo/update/update_folder.h"
#include "tests/support/loopback_server.h"

namespace ku = kavo::update;

namespace {

// Names of this process's threads.
std::multiset<std::string> thread_names() {
  std::multiset<std::string> names;
  for (const auto& t : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream f(t.path() / "comm");
    std::string name;
    std::getline(f, name);
    names.insert(name);
  }
  return names;
}

bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(UpdateThreadOwner, ManyStartsFromManyThreadsRunOneJob) {
  std::atomic<int> prepared{0}, ran{0};
  std::atomic<bool> saw_abort{false};
  {
    ku::UpdateThreadOwner owner;
    std::vector<std::thread> callers;
    for (int i = 0; i < 8; ++i) {
      callers.emplace_back([&] {
        for (int k = 0; k < 50; ++k) {
          owner.start_once([&]() -> ku::UpdateThreadOwner::Job {
            ++prepared;
            return [&](const std::atomic<bool>& abort) {
              ++ran;
              while (!abort.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
              saw_abort = true;
            };
          });
        }
      });
    }
    for (auto& t : callers) t.join();
    EXPECT_TRUE(owner.started());
    ASSERT_TRUE(wait_for([&] { return ran.load() == 1; }));
  }  // the destructor aborts and joins
  EXPECT_EQ(prepared.load(), 1);
  EXPECT_EQ(ran.load(), 1);
  EXPECT_TRUE(saw_abort.load());

  ku::UpdateThreadOwner none;
  EXPECT_FALSE(none.start_once([] { return ku::UpdateThreadOwner::Job{}; }));
  EXPECT_FALSE(none.started());
  none.stop();
}

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

class UpdateThreadInPlugin : public kavo_test::UpdateFolder {
 protected:
  // Activates `instances` new plug-ins, each twice.
  void activate_instances(int instances) {
    ctclap::register_plugins(kPlugins);
    for (int i = 0; i < instances; ++i) {
      cttest::TestHost host;
      const clap_plugin_t* p =
          ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
      ASSERT_NE(p, nullptr);
      ASSERT_TRUE(p->init(p));
      for (int k = 0; k < 2; ++k) {
        ASSERT_TRUE(p->activate(p, 48000, 1, 512));
        p->deactivate(p);
      }
      p->destroy(p);
    }
  }
};

TEST_F(UpdateThreadInPlugin, ManyInitialisationsStartOneCheck) {
  ASSERT_FALSE(ku::update_check_started()) << "needs a process of its own";
  kavo_test::ServerOptions stall;
  stall.stall = true;
  kavo_test::LoopbackServer server(stall);
  const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/version.json";
  set_env("CTKAVO_UPDATE_URL", url.c_str());
  activate_instances(3);
  EXPECT_TRUE(ku::update_check_started());
  ASSERT_TRUE(wait_for([&] { return server.connections() >= 1; }));
  // The check gives up a stalled handshake after its connect timeout, which a loaded
  // machine can spend on the activations alone: its thread may be gone already, but
  // there is never a second one, and only one connection is ever made.
  EXPECT_LE(thread_names().count("kavo-update"), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(server.connections(), 1);
  ku::stop_update_check();
  EXPECT_EQ(thread_names().count("kavo-update"), 0u);
  EXPECT_FALSE(std::filesystem::exists(vendor_dir()));
}

TEST_F(UpdateThreadInPlugin, AnEmptyAddressStartsNone) {
  ASSERT_FALSE(ku::update_check_started()) << "needs a process of its own";
  set_env("CTKAVO_UPDATE_URL", "");
  activate_instances(2);
  EXPECT_FALSE(ku::update_check_started());
  EXPECT_EQ(thread_names().count("kavo-update"), 0u);
  EXPECT_FALSE(std::filesystem::exists(vendor_dir()));
}

// The whole test run must stay on this machine: the build's test environment turns the
// check off for every test that does not point it at a local server itself.
TEST(UpdateTestEnvironment, TheCheckIsOffUnlessATestPointsItHome) {
  const char* url = std::getenv("CTKAVO_UPDATE_URL");
  ASSERT_NE(url, nullptr) << "CTKAVO_UPDATE_URL is not set for this test";
  EXPECT_STREQ(url, "");
}

TEST_F(UpdateThreadInPlugin, UnloadingJoinsAStalledCheckQuickly) {
  kavo_test::ServerOptions stall;
  stall.stall = true;
  kavo_test::LoopbackServer server(stall);
  const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/version.json";
  set_env("CTKAVO_UPDATE_URL", url.c_str());
  const auto before = thread_names();
  std::chrono::steady_clock::time_point unload;
  {
    cttest::Bundle bundle(CT_KAVO_BUNDLE);
    ASSERT_NE(bundle.factory, nullptr);
    cttest::TestHost host;
    const clap_plugin_t* p = bundle.factory->create_plugin(bundle.factory, host.get(), "com.corvanetiderecords.ctkavo");
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->init(p));
    ASSERT_TRUE(p->activate(p, 48000, 1, 512));
    ASSERT_TRUE(p->start_processing(p));
    cttest::Buffers buffers({2, 2}, {2}, 256);
    EXPECT_NE(cttest::run_process(p, buffers, 0, 256), CLAP_PROCESS_ERROR);
    p->stop_processing(p);
    p->deactivate(p);
    p->destroy(p);
    ASSERT_TRUE(wait_for([&] { return server.connections() == 1; }));  // the check is stuck inside libcurl
    EXPECT_EQ(thread_names().count("kavo-update"), 1u);
    unload = std::chrono::steady_clock::now();
    // The entry's last deinit already ends the thread, before the host unloads anything.
    bundle.entry->deinit();
    bundle.entry = nullptr;
    EXPECT_EQ(thread_names().count("kavo-update"), 0u);
  }  // dlclose
  EXPECT_LT(std::chrono::steady_clock::now() - unload, std::chrono::seconds(2));
  EXPECT_EQ(thread_names(), before);
}

TEST(EntryDeinitHook, RunsWhenTheLastInitIsUndone) {
  static int calls = 0;
  ctclap::register_plugins(kPlugins, [] { ++calls; });
  ASSERT_TRUE(ctclap::entry_init("a.clap"));
  ASSERT_TRUE(ctclap::entry_init("a.clap"));
  ctclap::entry_deinit();
  EXPECT_EQ(calls, 0);
  ctclap::entry_deinit();
  EXPECT_EQ(calls, 1);
  ctclap::entry_deinit();  // one deinit too many changes nothing
  EXPECT_EQ(calls, 1);
  ctclap::register_plugins(kPlugins);
}

}  // namespace
