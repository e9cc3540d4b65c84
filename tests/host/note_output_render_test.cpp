// The note output heard from outside: CT KAVO rendered by clap-host at 48 kHz with the
// plug-in's output notes and MIDI messages written to an events file.
#include "tests/host/kavo_render.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "tools/clap-host/wav.h"

namespace {

using kavo_test::kRenderRate;

constexpr std::uint64_t kBlock = 256;

struct OutEvent {
  std::uint64_t sample = 0;
  std::string kind;
  int channel = 0;
  int number = 0;
  double value = 0.0;
};

clihost::Audio mono(std::vector<float> v) {
  clihost::Audio a;
  a.rate = kRenderRate;
  a.channels = {std::move(v)};
  return a;
}

// A steady sine on MIDI note 60 for one second, then half a second of silence.
clihost::Audio sine_then_silence() {
  std::vector<float> v(static_cast<std::size_t>(kRenderRate * 3 / 2), 0.0f);
  const double hz = 440.0 * std::pow(2.0, (60.0 - 69.0) / 12.0);
  for (std::size_t i = 0; i < static_cast<std::size_t>(kRenderRate); ++i)
    v[i] = static_cast<float>(0.3 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRenderRate));
  return mono(std::move(v));
}

// A steady sung "ah" on 220 Hz, two seconds.
clihost::Audio vowel() {
  std::vector<float> v(static_cast<std::size_t>(2 * kRenderRate), 0.0f);
  const auto formant = [](double f) {
    const auto peak = [f](double c, double bw) { return 1.0 / (1.0 + ((f - c) / bw) * ((f - c) / bw)); };
    return peak(700.0, 130.0) + 0.5 * peak(1200.0, 150.0) + 0.12;
  };
  for (int k = 1; k * 220.0 < 5000.0; ++k)
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] += static_cast<float>(0.06 * formant(k * 220.0) *
                                 std::sin(2.0 * std::numbers::pi * 220.0 * k * static_cast<double>(i) / kRenderRate));
  return mono(std::move(v));
}

class NoteOutputRender : public kavo_test::KavoRender {
 protected:
  // Renders `in` in blocks of kBlock with TUNE on (the harness turns it off) and returns
  // the events file, checked for time order within every block.
  std::vector<OutEvent> render_events(const std::string& in, std::vector<std::string> sets, const std::string& name) {
    sets.insert(sets.begin(), "t_on=1");
    const auto events = (dir_ / (name + ".txt")).string();
    render(in, sets, name + ".wav", fmt::format("--block {} --tail 0.3 --events-out '{}'", kBlock, events));
    std::vector<OutEvent> out;
    std::ifstream f(events);
    EXPECT_TRUE(f) << events;
    std::string line;
    while (std::getline(f, line)) {
      if (line.empty() || line.front() == '#') continue;
      std::istringstream row(line);
      OutEvent e;
      row >> e.sample >> e.kind >> e.channel >> e.number >> e.value;
      EXPECT_TRUE(row) << line;
      if (!out.empty() && out.back().sample / kBlock == e.sample / kBlock) {
        EXPECT_GE(e.sample, out.back().sample) << "out of time order in the block of " << line;
      }
      out.push_back(e);
    }
    return out;
  }
};

TEST_F(NoteOutputRender, TheSungNoteOnTheFirstChannelUntilFortyMillisecondsOfSilence) {
  const auto in = write(sine_then_silence(), "sine.wav");
  const auto ev = render_events(in, {"midiout=1"}, "voice");
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[0].kind, "note-on");
  EXPECT_EQ(ev[0].channel, 0);
  EXPECT_EQ(ev[0].number, 60);
  EXPECT_DOUBLE_EQ(ev[0].value, 0.8);
  EXPECT_EQ(ev[0].sample % kBlock, 1u);
  EXPECT_EQ(ev[1].kind, "note-off");
  EXPECT_EQ(ev[1].channel, 0);
  EXPECT_EQ(ev[1].number, 60);
  // The tracker hears the end of the sine a little late; then 40 ms of silence release it.
  const std::uint64_t stop = kRenderRate, forty_ms = kRenderRate * 40 / 1000;
  EXPECT_GE(ev[1].sample, stop + forty_ms);
  EXPECT_LE(ev[1].sample, stop + 2 * forty_ms);

  EXPECT_TRUE(render_events(in, {"midiout=0"}, "off").empty());
}

TEST_F(NoteOutputRender, TheArpeggiatorsNotesInTurnOnTheSecondChannel) {
  const auto in = write(vowel(), "vowel.wav");
  const auto ev = render_events(in,
                                {"midiout=2", "arp_on=1", "arpfree=1", "tmpown=1", "tmpbpm=text:120", "arpsrc=1",
                                 "arprt=0", "arpoct=3", "arpch=2"},
                                "arp");
  std::vector<int> ons;
  int sounding = -1;  // the key last switched on and not yet off
  for (const auto& e : ev) {
    EXPECT_EQ(e.channel, 1) << e.kind << " " << e.number;
    if (e.kind == "note-on") {
      EXPECT_EQ(sounding, -1) << "note-on " << e.number << " at " << e.sample << " before the note-off of " << sounding;
      EXPECT_GE(e.value, 0.1);
      ons.push_back(e.number);
      sounding = e.number;
    } else {
      ASSERT_EQ(e.kind, "note-off");
      EXPECT_EQ(e.number, sounding);
      sounding = -1;
    }
  }
  // A sixteenth at 120 BPM: about fifteen steps in two seconds, "Up" over C major at 48.
  ASSERT_GE(ons.size(), 12u);
  for (std::size_t k = 0; k < ons.size(); ++k) EXPECT_EQ(ons[k], (std::vector<int>{48, 52, 55})[k % 3]) << k;
}

}  // namespace
