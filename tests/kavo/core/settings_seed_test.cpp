// A new instance starts with the user's last theme choice from "settings.json", and no
// settings file, however hostile, stops an instance from being created.
#include "kavo/core/descriptor.h"
#include "kavo/core/vocal_plugin.h"

#include "tests/clap/test_host.h"
#include "tests/support/user_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&kavo::plugin_descriptor, &kavo::default_plugin}};

using SettingsSeed = kavo_test::UserFolder;

std::map<std::string, std::string> fresh_instance_fields() {
  cttest::TestHost host;
  ctclap::register_plugins(kPlugins);
  const clap_plugin_t* plugin =
      ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), kavo::kPluginId);
  EXPECT_TRUE(plugin->init(plugin));
  auto fields = static_cast<kavo::VocalPlugin&>(*ctclap::PluginBase::from(plugin)).serialize_fields();
  plugin->destroy(plugin);
  return fields;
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

}  // namespace
