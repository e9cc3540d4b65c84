// Controller messages from the render command line reach CT KAVO at their sample: with a
// project whose MIDI map links CC 74 to Tune Mix, 64 then 0 on CC 74 leave Tune Mix at 0 %
// in the state saved after the render; without the link Tune Mix keeps its value.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "clap/state_block.h"
#include "tests/host/kavo_render.h"
#include "tests/support/signals.h"

namespace {

constexpr int kRate = kavo_test::kRenderRate;

class MidiCcRender : public kavo_test::KavoRender {
 protected:
  // Renders a short tone from a project with the given MIDI map and reads "tmix" back.
  double tmix_after(const std::string& map, const std::string& midi, const std::string& name) {
    ctclap::StateRecord r;
    r.version = "0.57.0";
    r.fields["midi-map"] = map;
    const auto state_in = (dir_ / (name + ".in")).string();
    std::ofstream(state_in, std::ios::binary) << ctclap::encode_state_block(r);
    clihost::Audio a;
    a.rate = kRate;
    const auto tone = ct_test::sine(440.0, 0.25f, kRate / 2, kRate);
    a.channels = {tone, tone};
    const auto state_out = (dir_ / (name + ".out")).string();
    render(write(a, name + "-in.wav"), {}, name + ".wav",
           fmt::format("--tail 0 --state-in '{}' --state-out '{}' {}", state_in, state_out, midi));
    std::ifstream f(state_out, std::ios::binary);
    std::stringstream bytes;
    bytes << f.rdbuf();
    const auto saved = ctclap::decode_state_block(bytes.str());
    EXPECT_TRUE(saved) << (saved ? "" : saved.error());
    if (!saved || !saved->params.contains("tmix")) return std::nan("");
    return saved->params.at("tmix").f32;
  }
};

TEST_F(MidiCcRender, ALinkedControllerMovesItsParameter) {
  struct Case {
    const char* name;
    const char* map;
    const char* midi;
    double tmix;
  };
  const Case cases[] = {
      {"linked", R"([[74,"tmix"]])", "--cc 74=64@1000 --cc 74=0@12000", 0.0},
      {"other controller", R"([[74,"tmix"]])", "--cc 75=64@1000 --cc 75=0@12000", 100.0},
      {"no link", "[]", "--cc 74=64@1000 --cc 74=0@12000", 100.0},
  };
  for (const Case& c : cases) EXPECT_NEAR(tmix_after(c.map, c.midi, c.name), c.tmix, 1e-6) << c.name;
}

}  // namespace
