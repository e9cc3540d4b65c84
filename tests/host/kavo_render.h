// Renders through the built CT KAVO bundle with clap-host at 48 kHz in Studio mode, with
// the sections that would colour a test tone switched off (CLEANUP, DYNAMICS, the de-esser,
// TUNE, REVERB, the limiter and the loudness-matched dry), in an empty user folder.
// The program defines CT_CLAP_HOST and CT_KAVO_BUNDLE.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/clap-host/wav.h"

namespace kavo_test {

inline constexpr int kRenderRate = 48000;

class KavoRender : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / fmt::format("kavo-render-{}", ::getpid());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "home");
    // An empty user folder: no saved mic or settings change the defaults.
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::unsetenv("APPDATA");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // `sets` are identifier=value pairs for --set; `extra` further clap-host arguments.
  clihost::Audio render(const std::string& in, const std::vector<std::string>& sets, const std::string& name,
                        const std::string& extra = {}) {
    std::string cmd = fmt::format("'{}' render '{}' '{}' '{}' --rate {}", CT_CLAP_HOST, CT_KAVO_BUNDLE, in,
                                  (dir_ / name).string(), kRenderRate);
    for (const char* off : {"c_on", "d_on", "ds_on", "t_on", "rev_on", "lon", "lmatch"})
      cmd += fmt::format(" --set {}=0", off);
    for (const auto& s : sets) cmd += " --set '" + s + "'";
    if (!extra.empty()) cmd += " " + extra;
    cmd += " > /dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    auto out = clihost::read_wav((dir_ / name).string());
    EXPECT_TRUE(out) << (out ? "" : out.error());
    return out ? *out : clihost::Audio{};
  }

  std::string write(const clihost::Audio& a, const std::string& name) {
    const auto path = (dir_ / name).string();
    EXPECT_TRUE(clihost::write_wav(path, a, clihost::SampleFormat::float32));
    return path;
  }

  std::filesystem::path dir_;
};

}  // namespace kavo_test
