// A new instance starts with the user's last theme choice from "settings.json" and the mic
// they record with from "my_mic.txt", and no such file, however hostile, stops an instance
// from being created.
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

#include "tests/clap/test_host.h"
#include "tests/support/user_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

using SettingsSeed = kavo_test::UserFolder;

// Runs `look` on a new instance made as a host makes one.
template <class Look>
auto with_fresh_instance(Look look) {
  cttest::TestHost host;
  ctclap::register_plugins(kPlugins);
  const clap_plugin_t* plugin =
      ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
  EXPECT_TRUE(plugin->init(plugin));
  auto out = look(static_cast<kavo::VocalPlugin&>(*ctclap::PluginBase::from(plugin)));
  plugin->destroy(plugin);
  return out;
}

std::map<std::string, std::string> fresh_instance_fields() {
  return with_fresh_instance([](kavo::VocalPlugin& p) { return p.serialize_fields(); });
}

TEST_F(SettingsSeed, ANewInstanceTakesTheSavedTheme) {
  struct Case {
    std::string settings;
    const char* theme;
    const char* custom;
  };
  const Case cases[] = {
      {R"({"theme":7})", "7", "null"},
      {R"({"theme":99})", "12", "null"},
      {R"({"theme":18446744073709551615,"custom":{"slots":[[1,2,3]],"name":"Mine"}})", "18446744073709551615",
       R"({"name":"Mine","slots":[[1,2,3]]})"},
      // A million levels (2 MB): every default, and the file stays as it was.
      {std::string(1000000, '[') + std::string(1000000, ']'), "0", "null"},
  };
  for (const auto& c : cases) {
    write_file("settings.json", c.settings);
    const auto fields = fresh_instance_fields();
    EXPECT_EQ(fields.at("theme"), c.theme) << c.settings.substr(0, 40);
    EXPECT_EQ(fields.at("theme-custom"), c.custom) << c.settings.substr(0, 40);
    EXPECT_EQ(read_file("settings.json"), c.settings);
    EXPECT_TRUE(others("settings.json").empty());
  }
}

TEST_F(SettingsSeed, ANewInstanceStartsFromTheSavedMic) {
  struct Case {
    std::optional<std::string> file;
    std::array<std::int32_t, 3> from;  // recorded-with class, catalogue row, switch setting
  };
  const Case cases[] = {
      {std::nullopt, {0, 0, 0}},
      {"generic:3", {3, 0, 0}},
      {"mic:Advanced Audio|CM47|2", {0, 2, 2}},
      {"generic:12", {0, 0, 0}},
      {std::string(100000, '\xff'), {0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(data_dir() / "my_mic.txt");
    if (c.file) save_mic(*c.file);
    const auto from = with_fresh_instance([](kavo::VocalPlugin& p) {
      const auto& params = *p.vocal_params();
      return std::array<std::int32_t, 3>{params.i(kavo::params::pid("micfrom")).value(),
                                         params.i(kavo::params::pid("micfromdb")).value(),
                                         params.i(kavo::params::pid("micfromsw")).value()};
    });
    EXPECT_EQ(from, c.from) << c.file.value_or("(no file)").substr(0, 40);
    EXPECT_EQ(read_file("my_mic.txt"), c.file);
  }
}

}  // namespace
