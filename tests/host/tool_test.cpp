/*
 * Runs the parts of the clap-host tool in process, without rendering files. The early tests take
 * each part alone: parameter lookup, the event list, the byte streams, the generated vocal and the
 * MIDI file parser. The timed MIDI tests follow a longer path, from option text through
 * read_timed_midi to a MidiSchedule, which fills an EventList block by block. The last test loads
 * a fake plug-in and plays it through Player in real time, so it alone depends on threads and the
 * clock. Tests share no state; each builds its own input, some of it through the small helpers
 * between them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <numeric>
#include <thread>

#include <fmt/format.h>

#include "tools/clap-host/event_list.h"
#include "tools/clap-host/instance.h"
#include "tools/clap-host/library.h"
#include "tools/clap-host/midi_file.h"
#include "tools/clap-host/params_cli.h"
#include "tools/clap-host/player.h"
#include "tools/clap-host/streams.h"
#include "tools/clap-host/timed_midi.h"
#include "tools/clap-host/vocal.h"

namespace clihost {
namespace {

TEST(ParamIds, AreFnv1aOfTheIdentifier) {
  struct Case {
    const char* ident;
    uint32_t id;
  };
  // Reference values of 32-bit FNV-1a.
  for (const auto& c : {Case{"", 2166136261u}, Case{"a", 0xE40C292Cu}, Case{"foobar", 0xBF9CF968u}})
    EXPECT_EQ(param_id_from_identifier(c.ident), c.id) << c.ident;
}

// The records hold an id and a display name but no identifier, so "amount" has to be hashed to be
// found. Id 7 is not the hash of a name here and is reached through the "#" form.
TEST(ParamIds, FindParamTakesIdentifiersAndRawIds) {
  std::vector<ParamInfo> params(2);
  params[0].id = param_id_from_identifier("amount");
  params[0].name = "Amount";
  params[1].id = 7;
  params[1].name = "Seven";
  auto byName = find_param(params, "amount");
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->name, "Amount");
  auto byId = find_param(params, "#7");
  ASSERT_TRUE(byId);
  EXPECT_EQ(byId->name, "Seven");
  // A match must be exact and use the whole argument: a "#" needs digits and nothing after them, a
  // sign is refused, and neither a prefix nor a trailing space finds "amount".
  for (const char* bad : {"", "#", "#7x", "#-1", "amoun", "amount "}) EXPECT_FALSE(find_param(params, bad)) << bad;
}

TEST(EventList, KeepsTimeOrderAndArrivalOrderForEqualTimes) {
  EventList list;
  list.param_value(10, 1, 0.0);
  list.param_value(0, 2, 0.0);
  list.param_value(10, 3, 0.0);
  list.param_value(5, 4, 0.0);
  const auto* in = list.input();
  ASSERT_EQ(in->size(in), 4u);
  std::vector<clap_id> order;
  for (uint32_t i = 0; i < 4; ++i)
    order.push_back(reinterpret_cast<const clap_event_param_value_t*>(in->get(in, i))->param_id);
  // The ids were added as 1, 2, 3, 4 at times 10, 0, 10, 5. Sorting by time gives 2, 4 and then
  // the two at time 10, where 1 stays ahead of 3. An unstable sort could swap those, and with two
  // values for one parameter the wrong one would come last.
  EXPECT_EQ(order, (std::vector<clap_id>{2, 4, 1, 3}));
  EXPECT_EQ(in->get(in, 4), nullptr);
}

TEST(EventList, OutputRefusesMalformedEvents) {
  EventList list;
  const auto* out = list.output();
  EXPECT_FALSE(out->try_push(out, nullptr));
  clap_event_header_t tiny{};
  // Four bytes is less than an event header itself, so an event claiming that size can't be a
  // whole one.
  tiny.size = 4;
  EXPECT_FALSE(out->try_push(out, &tiny));
  clap_event_note_t note{};
  note.header.size = sizeof(note);
  note.header.type = CLAP_EVENT_NOTE_ON;
  note.key = 60;
  EXPECT_TRUE(out->try_push(out, &note.header));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(reinterpret_cast<const clap_event_note_t*>(list.at(0))->key, 60);
}

TEST(Streams, ShortReadsAndWritesDeliverEveryByte) {
  std::vector<std::uint8_t> data(1000);
  // The bytes count up and wrap at 256, so a lost or repeated piece of seven shifts the pattern
  // and shows in the comparison.
  std::iota(data.begin(), data.end(), 0);
  InStream in(data, 7);
  std::vector<std::uint8_t> got;
  std::uint8_t buf[64];
  for (;;) {
    const auto n = in.clap()->read(in.clap(), buf, sizeof buf);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 7);
    // Zero is the end of the stream, not an error. 1000 bytes in sevens make 142 full reads, one
    // of 6 bytes, and then the zero.
    if (n == 0) break;
    got.insert(got.end(), buf, buf + n);
  }
  EXPECT_EQ(got, data);

  // At most 5 bytes a write and 12 in all: the writes take 5, 5 and the remaining 2, and once the
  // stream is full the next one fails with -1 instead of reporting 0.
  OutStream out(5, 12);
  EXPECT_EQ(out.clap()->write(out.clap(), data.data(), 100), 5);
  EXPECT_EQ(out.clap()->write(out.clap(), data.data(), 100), 5);
  EXPECT_EQ(out.clap()->write(out.clap(), data.data(), 100), 2);
  EXPECT_EQ(out.clap()->write(out.clap(), data.data(), 100), -1);
  EXPECT_EQ(out.bytes.size(), 12u);
}

// Fundamental of a stretch of signal: the shortest lag between 1 and 14 ms whose
// autocorrelation peak comes within 10 % of the best one (multiples of the period score
// about as high as the period itself).
double pitch_of(const std::vector<float>& x, std::size_t from, std::size_t len, double rate) {
  const auto lo = static_cast<std::size_t>(rate / 1000.0);
  const auto hi = static_cast<std::size_t>(rate / 70.0);
  // One spare lag is computed on each side of lo..hi so the peak test below can look at both
  // neighbours. At 48 kHz lo is 48 and hi 685, so lags 47 to 686 are filled. The caller must leave
  // at least hi + 1 samples after the stretch, because x[i + lag] isn't bounds-checked.
  std::vector<double> r(hi + 2, 0.0);
  for (std::size_t lag = lo - 1; lag <= hi + 1; ++lag)
    for (std::size_t i = from; i < from + len; ++i) r[lag] += static_cast<double>(x[i]) * x[i + lag];
  const double best =
      *std::max_element(r.begin() + static_cast<std::ptrdiff_t>(lo), r.begin() + static_cast<std::ptrdiff_t>(hi) + 1);
  // Going up from the shortest lag finds the period before its multiples. For 220 Hz at 48 kHz
  // that is lag 218, though 436 scores about as high; simply taking the maximum could land an
  // octave low.
  for (std::size_t lag = lo; lag <= hi; ++lag)
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) return rate / static_cast<double>(lag);
  return 0.0;
}

TEST(Vocal, IsDeterministicBoundedAndSingsTheMelody) {
  const double rate = 48000.0;
  const auto a = generate_vocal(5.0, 48000);
  const auto b = generate_vocal(5.0, 48000);
  ASSERT_EQ(a.size(), 240000u);
  // Equality is sample for sample, so anything random in the generator has to start from the same
  // state on each call.
  EXPECT_EQ(a, b);
  float peak = 0.0f;
  for (float v : a) {
    ASSERT_TRUE(std::isfinite(v));
    peak = std::max(peak, std::abs(v));
  }
  EXPECT_NEAR(peak, 0.5f, 1e-3f);
  // The phrase at 120 BPM: A3 D4 E4 F4 E4 D4 C4 D4, then half a second of breath. Each
  // note is measured 100 ms in, after the glide and before the vibrato.
  struct NoteCase {
    double start;
    double hz;
  };
  // Even the quarter-second notes hold the whole measurement: from 1.35 s, 2048 samples and the
  // longest lag end near 1.41 s, before the next note at 1.5 s. The 3 % tolerance is about half a
  // semitone, so a neighbouring note would fail.
  for (const auto& n : {NoteCase{0.0, 220.0}, NoteCase{0.5, 293.66}, NoteCase{1.25, 329.63}, NoteCase{1.5, 349.23},
                        NoteCase{2.0, 329.63}, NoteCase{2.5, 293.66}, NoteCase{3.25, 261.63}, NoteCase{3.5, 293.66}})
    EXPECT_NEAR(pitch_of(a, static_cast<std::size_t>((n.start + 0.1) * rate), 2048, rate), n.hz, n.hz * 0.03)
        << "note at " << n.start << " s";
  double rest = 0.0;
  for (std::size_t i = static_cast<std::size_t>(4.75 * rate); i < static_cast<std::size_t>(4.95 * rate); ++i)
    rest = std::max(rest, static_cast<double>(std::abs(a[i])));
  EXPECT_LT(rest, 1e-3) << "the breath between phrases is silent";
  EXPECT_TRUE(generate_vocal(0.0, 48000).empty());
  EXPECT_TRUE(generate_vocal(-1.0, 48000).empty());
}

// A Standard MIDI File around the given track bodies (480 ticks a quarter).
std::vector<std::uint8_t> smf(std::vector<std::vector<std::uint8_t>> tracks, std::uint16_t format = 1) {
  // The bodies go in unchecked, which lets the tests below build broken files. Each must bring its
  // own delta times and end-of-track event. The track count gets one byte and the chunk length
  // two, so a body has to stay under 65536 bytes.
  std::vector<std::uint8_t> f = {'M',  'T',
                                 'h',  'd',
                                 0,    0,
                                 0,    6,
                                 0,    static_cast<std::uint8_t>(format),
                                 0,    static_cast<std::uint8_t>(tracks.size()),
                                 0x01, 0xE0};
  for (const auto& t : tracks) {
    f.insert(f.end(),
             {'M', 'T', 'r', 'k', 0, 0, static_cast<std::uint8_t>(t.size() >> 8), static_cast<std::uint8_t>(t.size())});
    f.insert(f.end(), t.begin(), t.end());
  }
  return f;
}

TEST(MidiFile, NotesFollowTheTempoMapAcrossTracks) {
  // Track 0: 120 BPM, then 60 BPM from beat 1. Track 1: a note on at beat 0, off at beat 1
  // (velocity-0 note-on), then on again at beat 2 with running status.
  const auto f = smf({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x83, 0x60, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40, 0x00,
                       0xFF, 0x2F, 0x00},
                      {0x00, 0x91, 60, 100, 0x83, 0x60, 60, 0, 0x83, 0x60, 64, 90, 0x00, 0xFF, 0x2F, 0x00}});
  // The delta 83 60 is 3 * 128 + 96 = 480 ticks, one beat. The tempos are 500000 and 1000000
  // microseconds a beat, so tick 480 falls at 0.5 s and tick 960 at 0.5 + 1.0 = 1.5 s. The tempo
  // events sit in the other track, so timing the note track by itself would give wrong seconds.
  auto notes = parse_midi_file(f);
  ASSERT_TRUE(notes) << notes.error();
  ASSERT_EQ(notes->size(), 3u);
  EXPECT_TRUE((*notes)[0].on);
  EXPECT_EQ((*notes)[0].channel, 1);
  EXPECT_DOUBLE_EQ((*notes)[0].seconds, 0.0);
  EXPECT_FALSE((*notes)[1].on);  // velocity 0
  EXPECT_DOUBLE_EQ((*notes)[1].seconds, 0.5);
  EXPECT_EQ((*notes)[2].key, 64);
  EXPECT_EQ((*notes)[2].velocity, 90);
  EXPECT_DOUBLE_EQ((*notes)[2].seconds, 1.5);  // the second beat at 60 BPM
}

TEST(MidiFile, BrokenFilesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* says;
  };
  // Each file has one defect. The RIFF bytes are as long as a real 14-byte header, so the tag is
  // what fails. The endless length sets the continuation bit in four bytes and needs a fifth. The
  // last chunk claims 256 bytes and holds one.
  const std::vector<Case> cases = {
      {"no header", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "no MThd"},
      {"truncated event", smf({{0x00, 0x90, 60}}), "ends inside an event"},
      {"data without status", smf({{0x00, 60, 100}}), "without a status"},
      {"endless length", smf({{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}), "longer than four bytes"},
      {"missing track", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0}, "announces 2 tracks"},
      {"chunk past the end",
       {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 1, 0, 0x00},
       "runs past the end"},
  };
  for (const Case& c : cases) {
    auto r = parse_midi_file(c.bytes);
    ASSERT_FALSE(r) << c.name;
    EXPECT_NE(r.error().find(c.says), std::string::npos) << c.name << ": " << r.error();
  }
}

TEST(TimedMidi, CommandLineFormsAndTheirMistakes) {
  using M = std::vector<TimedMidi>;
  struct Case {
    const char* opt;  // "cc" or "note"
    const char* arg;
    M want;            // the messages, when the form is good
    const char* says;  // part of the message, when it is not
  };
  // A note becomes two messages, the on at its frame and the off its length later: "127:1@0+1"
  // gives frames 0 and 1. Frames may have twelve digits but not thirteen. Velocity 0 is refused
  // because MIDI reads such a note-on as a release.
  const Case cases[] = {
      {"cc", "74=64@0", M{{0, 0xB0, 74, 64}}, nullptr},
      {"cc", "0=127@123456789012", M{{123456789012, 0xB0, 0, 127}}, nullptr},
      {"note", "60@10", M{{10, 0x90, 60, kDefaultVelocity}, {10 + kDefaultNoteLength, 0x80, 60, 0}}, nullptr},
      {"note", "127:1@0+1", M{{0, 0x90, 127, 1}, {1, 0x80, 127, 0}}, nullptr},
      {"cc", "74=64", {}, "the @FRAME is missing"},
      {"cc", "74@0", {}, "want NUM=VALUE@FRAME"},
      {"cc", "=64@0", {}, "want NUM=VALUE@FRAME"},
      {"cc", "74=64@", {}, "want NUM=VALUE@FRAME"},
      {"cc", "74=6x@0", {}, "want NUM=VALUE@FRAME"},
      {"cc", "74=-1@0", {}, "want NUM=VALUE@FRAME"},
      {"cc", "74=64@1.5", {}, "want NUM=VALUE@FRAME"},
      {"cc", "74=64@1234567890123", {}, "want NUM=VALUE@FRAME"},
      {"cc", "128=0@0", {}, "controller number must be 0..127"},
      {"cc", "74=128@0", {}, "value must be 0..127"},
      {"note", "60", {}, "the @FRAME is missing"},
      {"note", "C4@0", {}, "want NOTE[:VELOCITY]@FRAME[+LENGTH]"},
      {"note", "60:@0", {}, "want NOTE[:VELOCITY]@FRAME[+LENGTH]"},
      {"note", "60@0+", {}, "want NOTE[:VELOCITY]@FRAME[+LENGTH]"},
      {"note", "60@+5", {}, "want NOTE[:VELOCITY]@FRAME[+LENGTH]"},
      {"note", "128@0", {}, "note must be 0..127"},
      {"note", "60:0@0", {}, "velocity must be 1..127"},
      {"note", "60:128@0", {}, "velocity must be 1..127"},
      {"note", "60@0+0", {}, "length must be at least 1 sample"},
  };
  for (const Case& c : cases) {
    const bool cc = std::string_view(c.opt) == "cc";
    // Only the list for the option under test is filled, so a message can't come from the other
    // one.
    auto got = read_timed_midi(cc ? std::vector<std::string>{c.arg} : std::vector<std::string>{},
                               cc ? std::vector<std::string>{} : std::vector<std::string>{c.arg});
    if (c.says == nullptr) {
      ASSERT_TRUE(got) << c.arg << ": " << got.error();
      EXPECT_EQ(*got, c.want) << c.arg;
    } else {
      ASSERT_FALSE(got) << c.arg;
      // The message names the option and the argument as given.
      EXPECT_NE(got.error().find(fmt::format("--{} \"{}\"", c.opt, c.arg)), std::string::npos) << got.error();
      EXPECT_NE(got.error().find(c.says), std::string::npos) << c.arg << ": " << got.error();
    }
  }
}

// What the plug-in is handed, block by block: kind, offset in the block and the three bytes.
std::vector<std::string> blocks_of(MidiSchedule& schedule, uint64_t frames, uint32_t block) {
  std::vector<std::string> out;
  EventList events;
  // The last block is passed at full size even when frames isn't a multiple of it: 400 frames in
  // blocks of 64 run to 448.
  for (uint64_t pos = 0; pos < frames; pos += block) {
    // Without the clear, events from earlier blocks would be listed again at the wrong position.
    events.clear();
    schedule.add_block(events, pos, block);
    for (uint32_t i = 0; i < events.size(); ++i) {
      const auto* e = events.at(i);
      if (e->type == CLAP_EVENT_MIDI) {
        const auto* m = reinterpret_cast<const clap_event_midi_t*>(e);
        out.push_back(fmt::format("{}+{} midi {:02X} {} {}", pos, e->time, m->data[0], m->data[1], m->data[2]));
      } else {
        // Anything that isn't raw MIDI is read as a note event, whose velocity is a fraction of
        // 127: 100 prints as 0.787 and 64 as 0.504.
        const auto* n = reinterpret_cast<const clap_event_note_t*>(e);
        out.push_back(fmt::format("{}+{} {} {} {:.3f}", pos, e->time, e->type == CLAP_EVENT_NOTE_ON ? "on" : "off",
                                  n->key, n->velocity));
      }
    }
  }
  return out;
}

TEST(TimedMidi, EachMessageLandsAtItsFrameInTheBlockThatHoldsIt) {
  // A key released where it is struck again goes off first; otherwise the order given holds.
  auto midi = read_timed_midi({"74=64@99", "74=0@100"}, {"60:127@100+50", "62@0+150", "62:64@150+1"});
  ASSERT_TRUE(midi) << midi.error();
  MidiSchedule as_clap(*midi);
  // Key 62 sounds from 0 for 150 frames and is struck again at 150, which is offset 50 of the
  // block at 100. Its off comes before its new on there; the other way round, the release would
  // cut the new note.
  EXPECT_EQ(blocks_of(as_clap, 400, 100),
            (std::vector<std::string>{"0+0 on 62 0.787", "0+99 midi B0 74 64", "100+0 midi B0 74 0",
                                      "100+0 on 60 1.000", "100+50 off 60 0.000", "100+50 off 62 0.000",
                                      "100+50 on 62 0.504", "100+51 off 62 0.000"}));
  EXPECT_EQ(as_clap.sent(), as_clap.size());
  // A plug-in that prefers MIDI gets the notes as MIDI too.
  MidiSchedule as_midi(*midi);
  as_midi.notes_as_midi = true;
  const auto got = blocks_of(as_midi, 400, 64);
  EXPECT_EQ(got.front(), "0+0 midi 90 62 100");
  EXPECT_EQ(got.back(), "128+23 midi 80 62 0");
}

TEST(TimedMidi, AFloodWaitsForTheNextBlocksStart) {
  std::vector<std::string> ccs(MidiSchedule::kMaxPerBlock + 2, "1=1@5");
  auto midi = read_timed_midi(ccs, {});
  ASSERT_TRUE(midi) << midi.error();
  MidiSchedule schedule(*midi);
  const auto got = blocks_of(schedule, 64, 32);
  // Nothing is dropped: the two messages over the limit move to the next block. Their own frame,
  // 5, has passed by then, so they go out at its offset 0.
  ASSERT_EQ(got.size(), ccs.size());
  EXPECT_EQ(got[MidiSchedule::kMaxPerBlock - 1], "0+5 midi B0 1 1");
  EXPECT_EQ(got[MidiSchedule::kMaxPerBlock], "32+0 midi B0 1 1");
}

// A plug-in that watches its threads plays through the player: start_processing, process and
// stop_processing on the player's own thread, activation on this one, and the restart it asks for
// from its eighth block honoured by stopping the audio, deactivating and activating again.
TEST(Player, KeepsTheAudioDutiesOnItsThreadAndHonoursARestart) {
  auto lib = Library::open(CT_FAKE_CLAP);
  ASSERT_TRUE(lib) << lib.error();
  auto inst = Instance::create(**lib, "test.threaded");
  ASSERT_TRUE(inst) << inst.error();
  Host& host = (*inst)->host();
  host.print_severity = abi::log_fatal + 1;  // the complaints are read from the log below
  Audio audio;
  audio.rate = 48000;
  audio.channels.assign(2, std::vector<float>(1000, 0.25f));  // shorter than a block: it loops
  Player player(**inst, audio, MidiSchedule{});
  ASSERT_TRUE(player.start());
  // Sixteen blocks at real-time pace take a third of a second; the bound only stops a hang.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The restart is carried out by service() on this thread, so the loop has to keep calling it
  // while the audio runs. Sixteen blocks leave room for playback to go on after the request in the
  // eighth.
  while (player.frames() < 16 * Player::kBlock && !player.failed() && std::chrono::steady_clock::now() < give_up) {
    host.pump();
    ASSERT_TRUE(player.service());
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  player.stop();
  EXPECT_FALSE(player.failed());
  // The audio thread runs on between the last check and stop(), so the count may exceed sixteen
  // blocks.
  EXPECT_GE(player.frames(), 16 * Player::kBlock);
  EXPECT_EQ(player.non_finite(), 0u);
  EXPECT_FALSE((*inst)->active());
  std::vector<std::string> complaints;
  int activations = 0;
  for (const LogLine& l : host.log_lines()) {
    if (l.severity == abi::log_host_misbehaving) complaints.push_back(l.text);
    if (l.text == "activated") ++activations;
  }
  // The streamed message is evaluated only when the expectation fails, so front() isn't called on
  // an empty list.
  EXPECT_TRUE(complaints.empty()) << complaints.front();
  // One activation comes from start() and one from the restart.
  EXPECT_EQ(activations, 2);
}

}  // namespace
}  // namespace clihost
