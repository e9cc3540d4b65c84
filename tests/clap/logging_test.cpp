/*
 * Runs the logger against a real file in the temp folder through one sequence: switched on,
 * switched off, then pointed at an unusable path. Each change of the environment is followed by
 * log_reconfigure before anything is checked. The file is read back between writes, so a line has
 * to reach it by the time the call returns.
 */
#include "clap/logging.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

std::string read_all(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Logging, WritesTimestampedLinesToTheFileNamedByTheEnvironment) {
  const auto path = std::filesystem::temp_directory_path() / "ctkavo-log-test.txt";
  std::filesystem::remove(path);
  setenv("CTKAVO_LOG", path.c_str(), 1);
  ctclap::log_reconfigure();
  ASSERT_TRUE(ctclap::log_enabled());
  ctclap::log_info("hello {}", 42);
  ctclap::log_error("second");
  const std::string text = read_all(path);
  EXPECT_TRUE(std::regex_search(text, std::regex(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z \[INFO\] hello 42\n)")))
      << text;
  EXPECT_NE(text.find("[ERROR] second\n"), std::string::npos);
  ctclap::log_fatal_with_trace("gave up");
  const std::string with_trace = read_all(path);
  EXPECT_NE(with_trace.find("[FATAL] gave up\n"), std::string::npos);
  // The text "gave up" and its line break take 8 characters, so at least 13 more must follow for
  // this to hold.
  EXPECT_GT(with_trace.size(), with_trace.find("gave up") + 20);  // the stack frames follow

  unsetenv("CTKAVO_LOG");
  ctclap::log_reconfigure();
  EXPECT_FALSE(ctclap::log_enabled());
  ctclap::log_info("not written");
  // Comparing with the earlier full text shows that switching off neither adds to the file nor
  // truncates it.
  EXPECT_EQ(read_all(path), with_trace);

  setenv("CTKAVO_LOG", "/nonexistent-folder/x/log.txt", 1);
  ctclap::log_reconfigure();
  EXPECT_FALSE(ctclap::log_enabled());  // unusable target: logging stays off, nothing breaks
  unsetenv("CTKAVO_LOG");
  ctclap::log_reconfigure();
  std::filesystem::remove(path);
}

}  // namespace
