// The morph pad heard through the built CT KAVO bundle: a project whose four scenes hold
// the output level at -12, -6, 0 and +6 dB plays at their blend when the pad is on, and a
// state saved after the render holds the blended level; with the pad off the output level
// keeps its own value.
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clap/state_block.h"
#include "tests/host/kavo_render.h"
#include "tests/support/signals.h"

namespace {

constexpr int kRate = kavo_test::kRenderRate;

// "out" runs from -24 to +12 dB; the scenes hold normalised values.
float out_norm(float db) { return (db + 24.0f) / 36.0f; }

class ScenesRender : public kavo_test::KavoRender {
 protected:
  void SetUp() override {
    KavoRender::SetUp();
    clihost::Audio a;
    a.rate = kRate;
    const auto tone = ct_test::sine(1000.0, 0.25f, kRate * 2, kRate);
    a.channels = {tone, tone};
    in_ = write(a, "tone.wav");
    plain_ = render(in_, {}, "plain.wav");
    ASSERT_FALSE(plain_.channels.empty());

    ctclap::StateRecord r;
    r.version = "0.57.0";
    r.fields["scenes"] = fmt::format(R"([[["out",{}]],[["out",{}]],[["out",{}]],[["out",{}]]])", out_norm(-12.0f),
                                     out_norm(-6.0f), out_norm(0.0f), out_norm(6.0f));
    state_in_ = (dir_ / "scenes.state").string();
    std::ofstream(state_in_, std::ios::binary) << ctclap::encode_state_block(r);
  }

  // Level of the last second relative to the plain render.
  double gain_db(const clihost::Audio& a) const {
    const std::size_t from = kRate, to = 2 * kRate;
    return 20.0 * std::log10(ct_test::rms(a.channels[0], from, to) / ct_test::rms(plain_.channels[0], from, to));
  }

  // Renders with the four scenes loaded, then reads "out" from the state saved afterwards.
  double render_out_db(const std::vector<std::string>& sets, const std::string& name, double& gain) {
    const auto state_out = (dir_ / (name + ".state")).string();
    const auto out =
        render(in_, sets, name + ".wav", fmt::format("--state-in '{}' --state-out '{}'", state_in_, state_out));
    EXPECT_FALSE(out.channels.empty());
    gain = out.channels.empty() ? 0.0 : gain_db(out);
    std::ifstream f(state_out, std::ios::binary);
    std::stringstream bytes;
    bytes << f.rdbuf();
    const auto saved = ctclap::decode_state_block(bytes.str());
    EXPECT_TRUE(saved) << (saved ? "" : saved.error());
    if (!saved || !saved->params.contains("out")) return std::nan("");
    return saved->params.at("out").f32;
  }

  std::string in_, state_in_;
  clihost::Audio plain_;
};

TEST_F(ScenesRender, ThePadPlaysTheBlendOfItsCornerScenes) {
  struct Case {
    const char* x;
    const char* y;
    double db;  // the corners' blend of "out"
  };
  const Case cases[] = {{"0.5", "0.5", -3.0}, {"0", "0", -12.0}};
  for (const auto& c : cases) {
    double gain = 0.0;
    const double saved = render_out_db({"mphon=1", fmt::format("mphx={}", c.x), fmt::format("mphy={}", c.y)},
                                       fmt::format("pad-{}-{}", c.x, c.y), gain);
    EXPECT_NEAR(gain, c.db, 0.1) << c.x << "," << c.y;
    EXPECT_NEAR(saved, c.db, 0.051) << c.x << "," << c.y;
  }
}

TEST_F(ScenesRender, WithThePadOffTheOutputKeepsItsOwnLevel) {
  double gain = 0.0;
  const double saved = render_out_db({"mphon=0", "mphx=0.5", "mphy=0.5", "out=text:-6.0 dB"}, "pad-off", gain);
  EXPECT_NEAR(gain, -6.0, 0.1);
  EXPECT_NEAR(saved, -6.0, 1e-6);
}

}  // namespace
