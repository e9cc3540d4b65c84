// The page on a real CT VELD instance, as a host loads it: what the user does reaches the host as
// CLAP gesture and value events, and what the audio side publishes reaches the page.
#include "veld/editor/correction_editor.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tests/clap/test_host.h"
#include "ui/headless.h"
#include "veld/plugin/correction_plugin.h"

namespace {

const ctclap::PluginInfo kPlugins[] = {{&veld::correction_descriptor, &veld::correction_default}};

// Owns one plug-in instance created through the factory, as a host would do it. Registration has
// to come before creation, and init before any other call. The destructor deactivates only when
// the instance is still active, because CLAP allows destroy only on an inactive plug-in;
// stop_processing is left to the test.
struct Veld {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  Veld() {
    ctclap::register_plugins(kPlugins);
    plugin =
        ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), "com.corvanetiderecords.ctveld");
    plugin->init(plugin);
  }
  ~Veld() {
    if (impl().is_active()) plugin->deactivate(plugin);
    plugin->destroy(plugin);
  }
  veld::CorrectionPlugin& impl() const {
    return static_cast<veld::CorrectionPlugin&>(*ctclap::PluginBase::from(plugin));
  }
  // Sends no input events, so what lands in out comes from the plug-in alone. The caller supplies
  // out and keeps it alive while it reads the returned headers.
  std::vector<const clap_event_header_t*> flush(cttest::EventList& out) const {
    cttest::EventList none;
    auto* params = static_cast<const clap_plugin_params_t*>(plugin->get_extension(plugin, CLAP_EXT_PARAMS));
    params->flush(plugin, &none.in, &out.out);
    std::vector<const clap_event_header_t*> evs;
    for (std::size_t i = 0; i < out.slots.size(); ++i) evs.push_back(out.at(i));
    return evs;
  }
};

TEST(VeldPluginEditor, PickingAModelReachesTheHostAndThePreampReachesThePage) {
  Veld v;
  auto state = veld::new_correction_editor_state(v.impl().correction_params(), v.impl().published());
  ctui::Headless ed(veld::correction_editor_callbacks(state, v.impl().setter()));
  ed.frames(2);

  // Start switched off, so that picking a model also has to switch the correction on. That is why
  // six events are expected below and not three.
  v.impl().correction_params()->on.set_value(false);
  ed.click(150, 101);
  ed.type("HD600");
  ed.frames(1);
  const auto row = ed.find("Sennheiser HD600");
  ASSERT_TRUE(row.has_value());
  ed.click(row->min.x + 20, (row->min.y + row->max.y) * 0.5f);
  // Parameter values are one above the table row, since 0 means no model: row 505 is value 506.
  EXPECT_EQ(v.impl().correction_params()->headphones.value(), 506);

  cttest::EventList out;
  const auto evs = v.flush(out);
  ASSERT_EQ(evs.size(), 6u);
  const clap_id hp = ctclap::param_clap_id("hp");
  const clap_id on = ctclap::param_clap_id("on");
  const auto id_of = [](const clap_event_header_t* e) {
    return e->type == CLAP_EVENT_PARAM_VALUE ? reinterpret_cast<const clap_event_param_value_t*>(e)->param_id
                                             : reinterpret_cast<const clap_event_param_gesture_t*>(e)->param_id;
  };
  // Each change has to be a complete begin, value, end group, and the two groups must not
  // interleave: first the model, then the switch.
  const std::pair<std::uint16_t, clap_id> expected[] = {
      {CLAP_EVENT_PARAM_GESTURE_BEGIN, hp}, {CLAP_EVENT_PARAM_VALUE, hp}, {CLAP_EVENT_PARAM_GESTURE_END, hp},
      {CLAP_EVENT_PARAM_GESTURE_BEGIN, on}, {CLAP_EVENT_PARAM_VALUE, on}, {CLAP_EVENT_PARAM_GESTURE_END, on}};
  for (std::size_t i = 0; i < evs.size(); ++i) {
    EXPECT_EQ(evs[i]->type, expected[i].first) << i;
    EXPECT_EQ(id_of(evs[i]), expected[i].second) << i;
  }
  EXPECT_EQ(reinterpret_cast<const clap_event_param_value_t*>(evs[1])->value, 506.0) << "the host sees the index";

  // A block of audio publishes the design's preamp; the page says how far it turned down.
  ASSERT_TRUE(v.plugin->activate(v.plugin, 48000, 1, 512));
  ASSERT_TRUE(v.plugin->start_processing(v.plugin));
  cttest::Buffers b({2}, {2}, 256);
  cttest::run_process(v.plugin, b, 0, 256);
  // The design only ever has to turn this model down, so the value is below zero; negating it
  // gives the positive figure that the page prints with one decimal.
  const float preamp = v.impl().published()->preamp_db.load();
  ASSERT_LT(preamp, 0.0f);
  ed.move(700, 500);  // off the list, whose hovered row would have the help line
  EXPECT_TRUE(ed.shows(fmt::format("Turned down {:.1f} dB inside", -preamp))) << ed.painted_joined();
  v.plugin->stop_processing(v.plugin);
}

}  // namespace
