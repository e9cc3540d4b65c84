/*
 * Drives the plug-in the way a CLAP host would, and looks behind the C interface where a value
 * can't be seen from outside. The Veld fixture registers the plug-in, creates it through the
 * factory and initialises it; tests then reach it through its extensions or through impl().
 * Parameter and field tests mostly work on a bare parameter object without any plug-in. The audio
 * tests go through run(), which builds a new instance per call, so no signal history carries over.
 * The last test loads the built bundle instead of the linked-in code.
 */
#include "veld/plugin/correction_params.h"
#include "veld/plugin/correction_plugin.h"

#include "tests/clap/bundle_probe.h"
#include "tests/clap/test_host.h"
#include "tests/support/param_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

const ctclap::PluginInfo kPlugins[] = {{&veld::correction_descriptor, &veld::correction_default}};

// One initialised instance per object. The destructor body runs before the members are torn down,
// so the host is still alive while the plug-in is being destroyed.
struct Veld {
  cttest::TestHost host;
  const clap_plugin_t* plugin = nullptr;
  Veld() {
    ctclap::register_plugins(kPlugins);
    plugin =
        ctclap::plugin_factory()->create_plugin(ctclap::plugin_factory(), host.get(), "com.corvanetiderecords.ctveld");
    plugin->init(plugin);
  }
  ~Veld() { plugin->destroy(plugin); }
  veld::CorrectionPlugin& impl() const {
    // The cast is unchecked and relies on kPlugins listing the correction plug-in alone.
    return static_cast<veld::CorrectionPlugin&>(*ctclap::PluginBase::from(plugin));
  }
  template <class T>
  const T* ext(const char* id) const {
    return static_cast<const T*>(plugin->get_extension(plugin, id));
  }
};

TEST(VeldDescriptor, MatchesTheProduct) {
  const auto d = veld::correction_descriptor();
  EXPECT_EQ(d.id, "com.corvanetiderecords.ctveld");
  EXPECT_EQ(d.name, "CT VELD");
  EXPECT_EQ(d.vendor, "Corvane Tide Kavo");
  EXPECT_EQ(d.version, "1.2.0");
  EXPECT_EQ(d.description, "Headphone correction to neutral: hear what is really in your mix");
  EXPECT_EQ(d.features, (std::vector<std::string>{"audio-effect", "stereo", "equalizer", "utility"}));
}

// Ranges and defaults are in host units, which can differ from what is shown: tilt runs from -15
// to 15 in tenths, so a host value of -7 reads as -0.7 dB/oct.
struct ParamRow {
  const char* id;
  const char* name;
  double min, max, def;
  bool stepped;
  const char* text_at_default;
};

TEST(VeldParams, FiveInHostOrderWithTheirDefaultTexts) {
  Veld v;
  const auto* params = v.ext<clap_plugin_params_t>(CLAP_EXT_PARAMS);
  const ParamRow rows[] = {{"on", "Correction On", 0, 1, 1, true, "On"},
                           {"hp", "Headphones", 0, 4095, 0, true, "none"},
                           {"amount", "Amount", 0, 1, 1, false, "100 %"},
                           // Thirty tenths over the whole travel: shown stepped, in tenths.
                           {"tilt", "Tilt", -15, 15, 0, true, "0.0 dB/oct"},
                           {"out", "Output", 0, 1, 0.5, false, "0.0 dB"}};
  // Asserted rather than expected, because the loop reads by index and compares position by
  // position: the order of the rows is part of the contract.
  ASSERT_EQ(params->count(v.plugin), 5u);
  for (uint32_t i = 0; i < 5; ++i) {
    clap_param_info_t info{};
    ASSERT_TRUE(params->get_info(v.plugin, i, &info));
    EXPECT_EQ(info.id, ctclap::param_clap_id(rows[i].id));
    EXPECT_STREQ(info.name, rows[i].name);
    EXPECT_STREQ(info.module, "");
    EXPECT_EQ(info.min_value, rows[i].min);
    EXPECT_EQ(info.max_value, rows[i].max);
    EXPECT_DOUBLE_EQ(info.default_value, rows[i].def);
    EXPECT_EQ((info.flags & CLAP_PARAM_IS_STEPPED) != 0, rows[i].stepped);
    char text[128];
    ASSERT_TRUE(params->value_to_text(v.plugin, info.id, info.default_value, text, sizeof text));
    EXPECT_STREQ(text, rows[i].text_at_default) << rows[i].id;
  }
  // Numeric ids are derived from the string ids, so two different strings could land on the same
  // number.
  EXPECT_TRUE(ctclap::find_id_collisions(v.impl().params().rows()).empty());
}

TEST(VeldParams, TextsAndSteps) {
  EXPECT_EQ(veld::headphone_label(0), "none");
  EXPECT_EQ(veld::headphone_label(-5), "none");
  EXPECT_EQ(veld::headphone_label(646), "slot 646 (empty)");
  EXPECT_EQ(veld::headphone_label(4095), "slot 4095 (empty)");
  auto p = veld::new_correction_params();
  // The value itself moves to the grid of tenths, 0.26 to 0.3, not just its text.
  p->tilt.set_value(0.26f);
  EXPECT_FLOAT_EQ(p->tilt.value(), 0.3f);
  EXPECT_EQ(p->tilt.text(), "0.3 dB/oct");
  p->out.set_value(-12.04f);
  EXPECT_EQ(p->out.text(), "-12.0 dB");
  // Here the plain unit is percent, while the host sees 0 to 1. The text has no decimals, so 49.5
  // shows as 50.
  p->amount.set_value(49.5f);
  EXPECT_EQ(p->amount.text(), "50 %");
  EXPECT_EQ(p->on.plain_text(0.0), "Off");
  EXPECT_EQ(p->headphones.plain_text(300), "Hifiman Arya Stealth Magnet Version");
  EXPECT_EQ(p->headphones.plain_from_text("Sennheiser HD600"), 506.0);
  // Slot 300 does have a name, yet the empty-slot text still yields its index: the number in the
  // text decides.
  EXPECT_EQ(p->headphones.plain_from_text("slot 300 (empty)"), 300.0);
  EXPECT_EQ(p->headphones.plain_from_text(" none "), 0.0);
  EXPECT_EQ(p->headphones.plain_from_text("12"), 12.0);
  // Too large an index is clamped to the last slot instead of being refused.
  EXPECT_EQ(p->headphones.plain_from_text("99999"), 4095.0);
  // Text that gives neither a usable index nor a full label has no value at all, which is
  // different from index 0.
  EXPECT_FALSE(p->headphones.plain_from_text("slot x (empty)"));
  EXPECT_FALSE(p->headphones.plain_from_text("slot  (empty)"));
  EXPECT_FALSE(p->headphones.plain_from_text("AKG"));
}

TEST(VeldParams, KeepTheHostRules) {
  auto p = veld::new_correction_params();
  const auto map = veld::correction_param_map(*p);
  for (const auto& fault : ct_test::shown_texts_read_back(map)) ADD_FAILURE() << fault;
  for (const auto& fault : ct_test::host_values_read_back(map)) ADD_FAILURE() << fault;
  // Typed as shown, by a host that offers the texts it displays.
  EXPECT_EQ(p->headphones.plain_from_text("Sennheiser HD600"), 506.0);
  EXPECT_EQ(p->tilt.host_from_text("-0.7 dB/oct"), -7.0);
  EXPECT_EQ(p->tilt.host_from_text("-0.7"), -7.0);
}

TEST(VeldFields, EditorSizeRoundTripsAndBadTextIsDropped) {
  auto p = veld::new_correction_params();
  auto fields = veld::correction_serialize_fields(*p);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields["editor-state"], "{\"size\":[760,520]}");
  veld::correction_deserialize_fields(*p, {{"editor-state", "{\"size\":[800,600]}"}, {"other", "1"}});
  EXPECT_EQ(p->editor_state.width.load(), 800u);
  EXPECT_EQ(p->editor_state.height.load(), 600u);
  // Wrong element count, no JSON, a negative size, a fraction and an array in place of an object:
  // the width of 800 loaded above has to outlive each of them.
  for (const char* bad : {"{\"size\":[1]}", "not json", "{\"size\":[-1,5]}", "{\"size\":[1.5,2]}", "[]"}) {
    veld::correction_deserialize_fields(*p, {{"editor-state", bad}});
    EXPECT_EQ(p->editor_state.width.load(), 800u) << bad;
  }
}

TEST(VeldState, HeadphoneIndexSurvivesSaveAndLoad) {
  Veld a;
  a.impl().correction_params()->headphones.set_value(300);
  a.impl().correction_params()->editor_state.width.store(900);
  cttest::MemoryOut out;
  ASSERT_TRUE(a.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->save(a.plugin, &out.stream));
  // A new instance starts at headphone index 0, so the 300 read below can only come from the saved
  // stream.
  Veld b;
  cttest::MemoryIn in(out.data, 2);
  ASSERT_TRUE(b.ext<clap_plugin_state_t>(CLAP_EXT_STATE)->load(b.plugin, &in.stream));
  EXPECT_EQ(b.impl().correction_params()->headphones.value(), 300);
  EXPECT_EQ(b.impl().correction_params()->editor_state.width.load(), 900u);
  double host = 0;
  ASSERT_TRUE(b.ext<clap_plugin_params_t>(CLAP_EXT_PARAMS)->get_value(b.plugin, ctclap::param_clap_id("hp"), &host));
  EXPECT_EQ(host, 300.0);
}

// Feeds the same signal to each channel and returns the output. Layout 0 is stereo, the other
// mono. A block of 333 over 1000 samples gives three full blocks and one of a single frame.
std::vector<std::vector<float>> run(uint32_t layout, const std::vector<float>& input, uint32_t block) {
  Veld v;
  // The layout has to be chosen before activation, as CLAP allows a port configuration to change
  // only while the plug-in is inactive.
  v.ext<clap_plugin_audio_ports_config_t>(CLAP_EXT_AUDIO_PORTS_CONFIG)->select(v.plugin, layout);
  EXPECT_TRUE(v.plugin->activate(v.plugin, 44100, 1, 4096));
  const uint32_t ch = layout == 0 ? 2 : 1;
  const auto n = static_cast<uint32_t>(input.size());
  cttest::Buffers b({ch}, {ch}, n);
  for (auto& c : b.in[0]) c = input;
  for (uint32_t at = 0; at < n; at += block) cttest::run_process(v.plugin, b, at, std::min(block, n - at));
  v.plugin->deactivate(v.plugin);
  return b.out[0];
}

TEST(VeldProcess, PassesThroughInBothLayouts) {
  std::vector<float> input(1000);
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> d(-1, 1);
  for (auto& x : input) x = d(rng);
  // The output at this sample must be finite but is not compared with the input, since NaN equals
  // nothing.
  input[10] = std::nanf("");
  for (uint32_t layout : {0u, 1u}) {
    const auto ref = run(layout, input, 1000);
    for (const auto& ch : ref) {
      for (std::size_t i = 0; i < ch.size(); ++i) {
        ASSERT_TRUE(std::isfinite(ch[i]));
        if (i != 10) { ASSERT_EQ(ch[i], input[i]); }
      }
    }
    // Block size must not change a single bit. Comparing whole vectors works because the reference
    // was just shown to hold no NaN.
    EXPECT_EQ(run(layout, input, 3), ref);
    EXPECT_EQ(run(layout, input, 333), ref);
  }
}

TEST(VeldBundle, ExportsAnEntryThatAnswersOnlyItsId) {
  cttest::Bundle b(CT_VELD_BUNDLE);
  ASSERT_NE(b.handle, nullptr) << dlerror();
  // A null entry has to stop the test here, as the next lines read through it.
  ASSERT_NE(b.entry, nullptr);
  EXPECT_EQ(b.entry->clap_version.major, 1u);
  EXPECT_EQ(b.entry->clap_version.minor, 2u);
  EXPECT_EQ(b.entry->clap_version.revision, 2u);
  ASSERT_EQ(b.factory->get_plugin_count(b.factory), 1u);
  cttest::expect_exact_ids(b, "com.corvanetiderecords.ctveld");
}

}  // namespace
