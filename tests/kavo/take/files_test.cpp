// The bytes of the take's WAV file and of its MIDI melody.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "kavo/take/take_files.h"

namespace kavo::take {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t le(const Bytes& b, std::size_t at, int width) {
  std::uint32_t v = 0;
  for (int k = width - 1; k >= 0; --k) v = (v << 8) | b[at + static_cast<std::size_t>(k)];
  return v;
}

std::string tag(const Bytes& b, std::size_t at) {
  return {b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4};
}

TEST(WriteWavFloat, TheHeaderOfAnEmptyTakeAndOfTwoFrames) {
  struct Field {
    std::size_t at;
    int width;
    std::uint32_t empty, two_frames;
  };
  const Field fields[] = {
      {4, 4, 50, 66}, {16, 4, 18, 18}, {20, 2, 3, 3}, {22, 2, 2, 2}, {24, 4, 44100, 44100}, {28, 4, 352800, 352800},
      {32, 2, 8, 8},  {34, 2, 32, 32}, {36, 2, 0, 0}, {42, 4, 4, 4}, {46, 4, 0, 2},         {54, 4, 0, 16},
  };
  const Bytes empty = write_wav_float({}, 44100.4f);
  const std::vector<float> samples = {0.5f, -0.25f, 1.0f, -1.0f};
  const Bytes two = write_wav_float(samples, 44099.5f);  // halves away from zero
  ASSERT_EQ(empty.size(), 58u);
  ASSERT_EQ(two.size(), 58u + 16u);
  for (const Bytes* b : {&empty, &two}) {
    EXPECT_EQ(tag(*b, 0), "RIFF");
    EXPECT_EQ(tag(*b, 8), "WAVE");
    EXPECT_EQ(tag(*b, 12), "fmt ");
    EXPECT_EQ(tag(*b, 38), "fact");
    EXPECT_EQ(tag(*b, 50), "data");
  }
  for (const Field& f : fields) {
    EXPECT_EQ(le(empty, f.at, f.width), f.empty) << f.at;
    EXPECT_EQ(le(two, f.at, f.width), f.two_frames) << f.at;
  }
  for (std::size_t k = 0; k < samples.size(); ++k)
    EXPECT_EQ(le(two, 58 + 4 * k, 4), std::bit_cast<std::uint32_t>(samples[k]));
}

// The track's events after the name and the tempo.
Bytes events_of(const Bytes& file, std::size_t name_length) {
  const std::size_t from = 22 + 4 + name_length + 7;  // header, name event, tempo event
  return {file.begin() + static_cast<long>(from), file.end()};
}

TEST(WriteMidiMelody, NoNotesIsTheNameTheTempoAndTheEnd) {
  const Bytes f = write_midi_melody({}, "CT KAVO melody", 120.0);
  const Bytes want_header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 29};
  ASSERT_EQ(f.size(), 22u + 29u);
  EXPECT_EQ(Bytes(f.begin(), f.begin() + 22), want_header);
  const Bytes want_track = {0x00, 0xFF, 0x03, 14,   'C',  'T',  ' ',  'K',  'A',  'V',  'O',  ' ',  'm',  'e', 'l',
                            'o',  'd',  'y',  0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
  EXPECT_EQ(Bytes(f.begin() + 22, f.end()), want_track);
}

TEST(WriteMidiMelody, TempoIsHeldTo20To400Bpm) {
  struct Case {
    double bpm;
    std::uint32_t micros;
  };
  const Case cases[] = {{120.0, 500000}, {10.0, 3000000}, {20.0, 3000000}, {500.0, 150000}, {90.0, 666667}};
  for (const Case& c : cases) {
    const Bytes f = write_midi_melody({}, "", c.bpm);
    EXPECT_EQ((std::uint32_t{f[22 + 4 + 4]} << 16) | (std::uint32_t{f[22 + 4 + 5]} << 8) | f[22 + 4 + 6], c.micros)
        << c.bpm;
  }
}

TEST(WriteMidiMelody, NotesOnTheirTicksEndingBeforeTheNextStarts) {
  const MelodyNote notes[] = {
      {10, 19, 64, 0},      // starts where the second one ends (tick 300); velocity 0 is written as 1
      {6, 9, 60, 100},      // ticks 180 .. 300
      {4, 4, 62, 80},       // one frame: ticks 120 .. 150
      {1000, 999, 67, 90},  // ends before it starts: one tick long, at a delta that needs three bytes
  };
  const Bytes f = write_midi_melody(notes, "x", 120.0);
  const Bytes want = {
      120,  0x90, 62,   80,            // on at 120
      30,   0x80, 62,   0,             // off at 150
      30,   0x90, 60,   100,           // on at 180
      120,  0x80, 60,   0,             // off at 300 first,
      0,    0x90, 64,   1,             // then the next note on, delta 0
      0x82, 0x2C, 0x80, 64,   0,       // off at 600: delta 300
      0x81, 0xE5, 0x58, 0x90, 67, 90,  // on at 30000: delta 29400
      1,    0x80, 67,   0,             // one tick later
      0x00, 0xFF, 0x2F, 0x00,
  };
  EXPECT_EQ(events_of(f, 1), want);
  EXPECT_EQ(le(Bytes{f[21], f[20], f[19], f[18]}, 0, 4), f.size() - 22);
}

TEST(NotesToMidiNotes, PitchFromTheEditsAtTheMiddleAndVelocityFromTheLevel) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> shift(64, kNaN), level(64, kNaN);
  shift[5] = 0.2f;      // note 0's middle: 60.4 + 0.2
  shift[15] = kNaN;     // note 1: no edit
  level[15] = -40.0f;   // velocity 10
  level[25] = 40.0f;    // 1000, held to 127
  level[35] = -100.0f;  // muted: dropped
  shift[45] = 70.0f;    // 130: not a MIDI note
  const TakeNote notes[] = {
      {4, 6, 60.4f}, {14, 16, 60.5f}, {24, 26, 62.0f}, {34, 36, 63.0f}, {44, 46, 60.0f}, {60, 70, 59.6f},
  };
  const auto got = notes_to_midi_notes(notes, shift, level);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].note, 61);
  EXPECT_EQ(got[0].velocity, 100);  // no level edit
  EXPECT_EQ(got[1].note, 61);       // a half rounds away from zero
  EXPECT_EQ(got[1].velocity, 10);
  EXPECT_EQ(got[2].note, 62);
  EXPECT_EQ(got[2].velocity, 127);
  EXPECT_EQ(got[3].first, 60u);  // its middle (65) lies past the tracks: no edits
  EXPECT_EQ(got[3].last, 70u);
  EXPECT_EQ(got[3].note, 60);
  EXPECT_EQ(got[3].velocity, 100);
}

}  // namespace
}  // namespace kavo::take
