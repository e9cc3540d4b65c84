// Every parameter name a host sees on the built CT KAVO bundle has a help paragraph.
// The program defines CT_CLAP_HOST and CT_KAVO_BUNDLE.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kavo/analysis/help/help_text.h"

namespace {

std::string run(const std::string& cmd) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  if (p == nullptr) return out;
  char buf[65536];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  EXPECT_EQ(::pclose(p), 0) << cmd;
  return out;
}

TEST(HostHelpNames, EveryDescribedParameterHasHelp) {
  // An empty user folder, so no saved microphone or settings file is read.
  const auto home = std::filesystem::temp_directory_path() / fmt::format("kavo-help-names-{}", ::getpid());
  std::filesystem::create_directories(home);
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("APPDATA");
  const std::string out = run(fmt::format("'{}' describe '{}' --json", CT_CLAP_HOST, CT_KAVO_BUNDLE));
  std::filesystem::remove_all(home);
  const auto j = nlohmann::json::parse(out, nullptr, false);
  ASSERT_FALSE(j.is_discarded());
  ASSERT_TRUE(j.contains("params"));
  const auto& params = j["params"];
  EXPECT_EQ(params.size(), 2179u);
  for (const auto& p : params) {
    const std::string name = p["name"].get<std::string>();
    EXPECT_TRUE(kavo::analysis::help_text(name).has_value()) << name;
  }
}

}  // namespace
