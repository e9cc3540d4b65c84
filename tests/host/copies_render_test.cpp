// Section copies heard through the built CT KAVO bundle: a project that places copy 2's
// EQ at the chain input (state fields "section-copies" and "section-copies-at") makes the
// copy's own band 7 act on a 1 kHz tone, its options mix it back in parallel, and without
// the copy listed its parameters change nothing.
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clap/state_block.h"
#include "tests/host/kavo_render.h"
#include "tests/support/signals.h"

namespace {

constexpr int kRate = kavo_test::kRenderRate;

class CopiesRender : public kavo_test::KavoRender {
 protected:
  void SetUp() override {
    KavoRender::SetUp();
    clihost::Audio a;
    a.rate = kRate;
    const auto tone = ct_test::sine(1000.0, 0.5f, kRate * 2, kRate);
    a.channels = {tone, tone};
    in_ = write(a, "tone.wav");
    plain_ = render(in_, {}, "plain.wav");
    ASSERT_FALSE(plain_.channels.empty());
  }

  // A state that holds only the given persisted fields; everything else keeps its default.
  std::string state(const std::map<std::string, std::string>& fields, const std::string& name) {
    ctclap::StateRecord r;
    r.version = "0.57.0";
    r.fields = fields;
    const auto path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << ctclap::encode_state_block(r);
    return "--state-in '" + path + "'";
  }

  // Level of the last second, where every follower has settled, relative to the plain render.
  double gain_db(const clihost::Audio& a) const {
    const std::size_t from = kRate, to = 2 * kRate;
    return 20.0 * std::log10(ct_test::rms(a.channels[0], from, to) / ct_test::rms(plain_.channels[0], from, to));
  }

  std::string in_;
  clihost::Audio plain_;
};

const std::map<std::string, std::string> kCopy2EqAtInput = {{"section-copies", "[[0,0]]"},
                                                            {"section-copies-at", "[[0,0,253]]"}};

TEST_F(CopiesRender, CopysOwnBandActsOnlyWhileItsEqIsOn) {
  const auto placed = state(kCopy2EqAtInput, "placed.state");
  const auto boosted = render(in_, {"x2_g_7=text:6"}, "boosted.wav", placed);
  EXPECT_NEAR(gain_db(boosted), 6.0, 0.1);
  const auto off = render(in_, {"x2_g_7=text:6", "x2_eq_on=0"}, "off.wav", placed);
  EXPECT_EQ(off.channels, plain_.channels);
}

TEST_F(CopiesRender, ParallelOptionsMixTheCopyBack) {
  auto fields = kCopy2EqAtInput;
  fields["section-copies-opts"] = R"([[0,0,{"parallel":true,"level":0.0}]])";
  const auto silent = render(in_, {"x2_g_7=text:6"}, "silent.wav", state(fields, "silent.state"));
  EXPECT_EQ(silent.channels, plain_.channels);

  // Flat and inverted at full level: once the 30 ms gate has opened, nothing is left.
  fields["section-copies-opts"] = R"([[0,0,{"invert":true,"parallel":true,"level":1.0}]])";
  const auto cancelled = render(in_, {}, "cancelled.wav", state(fields, "cancelled.state"));
  EXPECT_LT(gain_db(cancelled), -80.0);
}

TEST_F(CopiesRender, CopyParametersDoNothingWithoutTheCopy) {
  const auto unlisted = state({{"section-copies-at", "[[0,0,253]]"}}, "unlisted.state");
  const auto out = render(in_, {"x2_g_7=text:6"}, "unlisted.wav", unlisted);
  EXPECT_EQ(out.channels, plain_.channels);
}

}  // namespace
