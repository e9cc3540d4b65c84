#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kavo/dsp/scales.h"
#include "kavo/sections/arp/note_pool.h"

namespace kavo::sections::arp {
namespace {

const dsp::NoteMask kCMajor = dsp::scale_mask(0, dsp::kScaleMajor);

dsp::NoteMask filled(std::uint8_t state) {
  dsp::NoteMask m{};
  m.fill(state);
  return m;
}

std::vector<std::int32_t> chord(std::int32_t root, std::uint8_t type, const dsp::NoteMask& mask = kCMajor,
                                unsigned key = 0) {
  std::array<std::int32_t, kChordMax> out{};
  const int n = chord_notes(root, type, key, mask, out);
  return {out.begin(), out.begin() + n};
}

std::vector<std::int32_t> pool(const settings::ArpSettings& arp, bool sung = false, float note = 0.0f) {
  std::array<std::int32_t, kPoolMax> out{};
  const int n = arp_note_pool(arp, sung, note, out);
  EXPECT_GE(n, 0);
  EXPECT_LE(n, kPoolMax);
  return {out.begin(), out.begin() + n};
}

settings::ArpSettings c_major(std::uint8_t source) {
  settings::ArpSettings a{};
  a.source = source;
  a.mask = kCMajor;
  a.key = 0;
  a.range = 1;
  a.chord = 2;  // Major
  return a;
}

TEST(ArpSungNote, RoundsHalvesAwayFromZeroAndSaturates) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float in;
    std::int32_t want;
  } cases[] = {
      {60.4f, 60},
      {60.5f, 61},
      {-0.5f, -1},
      {-2.4f, -2},
      {std::nanf(""), 0},
      {1e12f, std::numeric_limits<std::int32_t>::max()},
      {inf, std::numeric_limits<std::int32_t>::max()},
      {-inf, std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& c : cases) EXPECT_EQ(round_sung_note(c.in), c.want) << c.in;
}

TEST(ArpNearestScaleNote, SnapsToTheNearestSnapClassLowerOnTies) {
  dsp::NoteMask only_c = filled(dsp::kNoteBypass);
  only_c[0] = dsp::kNoteSnap;
  const struct {
    std::int32_t note;
    dsp::NoteMask mask;
    std::int32_t want;
  } cases[] = {
      {61, kCMajor, 60},  // 60 and 62 are one away: lower wins
      {66, kCMajor, 65},
      {64, kCMajor, 64},
      {-1, kCMajor, -1},  // B below C0 is in the scale
      {61, filled(dsp::kNoteOff), 61},
      {61, filled(dsp::kNoteBypass), 61},
      {66, only_c, 60},  // bypass classes are not targets; a six-away tie goes down
      {65, only_c, 60},
      {67, only_c, 72},
      {std::numeric_limits<std::int32_t>::max(), only_c,  // saturates, never wraps
       std::numeric_limits<std::int32_t>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(nearest_scale_note(c.note, c.mask), c.want) << c.note;
}

TEST(ArpChordNotes, ShapesByType) {
  const struct {
    std::int32_t root;
    std::uint8_t type;
    std::vector<std::int32_t> want;
  } cases[] = {
      {62, 0, {62, 65, 69}},  // D minor in C major
      {62, 1, {62, 65, 69, 72}},
      {60, 14, {60, 64, 67, 71, 74}},
      {60, 2, {60, 64, 67}},
      {60, 3, {60, 63, 67}},
      {60, 9, {60, 67, 72}},
      {48, 20, {48, 58, 62, 64, 67}},  // Gospel 9
      {48, 21, {48, 51, 55, 58, 62, 65}},
      {48, 15, {48, 55, 59, 64}},
      {50, 13, {50, 62}},
      {50, 40, {50, 62}},  // unknown types act as Octaves
      {50, 255, {50, 62}},
  };
  for (const auto& c : cases) EXPECT_EQ(chord(c.root, c.type), c.want) << int(c.type);
}

TEST(ArpChordNotes, InKeyFallsBackToTheMajorScaleOfTheKey) {
  // A chromatic mask is no usable scale: thirds count in D major.
  EXPECT_EQ(chord(62, 0, filled(dsp::kNoteSnap), 2), (std::vector<std::int32_t>{62, 66, 69}));
  EXPECT_EQ(chord(62, 0, filled(dsp::kNoteOff), 2), (std::vector<std::int32_t>{62, 66, 69}));
}

TEST(ArpNotePool, ChordSourceSpreadsOverOctaves) {
  const struct {
    std::uint8_t source;
    std::uint8_t range;
    std::vector<std::int32_t> want;
  } cases[] = {
      {1, 1, {48, 52, 55}},
      {1, 0, {48, 52, 55}},
      {1, 2, {48, 52, 55, 60, 64, 67}},
      {1, 9, {48, 52, 55, 60, 64, 67, 72, 76, 79, 84, 88, 91}},
      {7, 1, {48, 52, 55}},  // unknown sources act as Chord
  };
  for (const auto& c : cases) {
    auto a = c_major(c.source);
    a.root = 0;
    a.octave = 3;
    a.range = c.range;
    EXPECT_EQ(pool(a), c.want) << int(c.source) << " " << int(c.range);
  }
}

TEST(ArpNotePool, NotesStayInThePlayableRange) {
  auto a = c_major(kSourceChord);
  a.octave = 7;  // root 96: 96, 100, 103 then an octave up clamps at 108
  a.range = 2;
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{96, 100, 103, 108, 108, 108}));
  for (std::int32_t oct : {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), -5}) {
    a.octave = oct;
    a.range = 4;
    for (auto n : pool(a)) {
      EXPECT_GE(n, 12);
      EXPECT_LE(n, 108);
    }
  }
  auto m = c_major(kSourceMidi);
  m.held.set(100);
  m.range = 2;
  EXPECT_EQ(pool(m), (std::vector<std::int32_t>{100, 108}));
}

TEST(ArpNotePool, MidiHeldNotesInPitchOrPressingOrder) {
  auto a = c_major(kSourceMidi);
  for (std::uint8_t n : {64, 60, 67}) {
    a.held.set(n);
    a.played[a.played_n++] = n;
  }
  a.dir = kOrderUp;
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{60, 64, 67}));
  a.dir = kOrderAsPlayed;
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{64, 60, 67}));
  a.range = 2;
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{64, 60, 67, 76, 72, 79}));
  // A released note leaves the pressing order.
  a.range = 1;
  a.held.set(60, false);
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{64, 67}));
  // Nothing in the pressing list: the held notes in pitch order.
  a.played_n = 0;
  a.held.set(60);
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{60, 64, 67}));
}

TEST(ArpNotePool, MidiAutoChordAndLimits) {
  auto a = c_major(kSourceMidi);
  EXPECT_TRUE(pool(a).empty());

  a.held.set(60);
  a.auto_chord = true;
  a.chord = 6;  // Min7
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{60, 63, 67, 70}));
  a.auto_chord = false;
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{60}));

  a.auto_chord = true;  // two notes: no chord
  a.held.set(62);
  EXPECT_EQ(pool(a), (std::vector<std::int32_t>{60, 62}));

  settings::ArpSettings many = c_major(kSourceMidi);
  for (unsigned n = 40; n < 57; ++n) many.held.set(n);  // 17 notes
  std::vector<std::int32_t> lowest16;
  for (std::int32_t n = 40; n < 56; ++n) lowest16.push_back(n);
  EXPECT_EQ(pool(many), lowest16);
  many.range = 4;
  EXPECT_EQ(pool(many).size(), std::size_t(kPoolMax));
}

TEST(ArpNotePool, FollowVoiceBuildsOnTheNearestScaleNote) {
  auto a = c_major(kSourceFollowVoice);
  EXPECT_TRUE(pool(a, false, 61.0f).empty());
  EXPECT_EQ(pool(a, true, 61.3f), (std::vector<std::int32_t>{60, 64, 67}));
  a.chord = kChordInKey;
  EXPECT_EQ(pool(a, true, 62.2f), (std::vector<std::int32_t>{62, 65, 69}));
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -1e30f})
    for (auto n : pool(a, true, bad)) {
      EXPECT_GE(n, 12);
      EXPECT_LE(n, 108);
    }
}

TEST(ArpNotePool, VoiceChordsPicksAProgressionChordHoldingTheSungNote) {
  const struct {
    std::uint8_t style;
    float sung;
    std::vector<std::int32_t> want;
  } cases[] = {
      {1, 64.0f, {48, 52, 55}},                                    // E is the third of I
      {1, 60.0f, {45, 48, 52}},                                    // C is the third of vi
      {1, 61.0f, {45, 48, 52}},                                    // C# snaps down to C
      {1, 67.0f, {48, 52, 55}},                                    // G: third of iii is absent, fifth of I
      {0, 62.0f, {50, 53, 57}},                                    // On Your Note: the chord on the sung degree
      {9, 62.0f, {50, 53, 57}},                                    // unknown styles act as On Your Note
      {3, 65.0f, {50, 53, 57, 60}},                                // F is the third of ii7
      {4, 64.0f, {48, 52, 55, 59, 62}}, {5, 69.0f, {53, 57, 60}},  // A is the third of iv
  };
  for (const auto& c : cases) {
    auto a = c_major(kSourceVoiceChords);
    a.map_style = c.style;
    EXPECT_EQ(pool(a, true, c.sung), c.want) << int(c.style) << " " << c.sung;
  }
  auto a = c_major(kSourceVoiceChords);
  a.map_style = 1;
  EXPECT_TRUE(pool(a, false, 64.0f).empty());
}

TEST(ArpNotePool, VoiceChordsWithoutScaleStacksThirdsAnOctaveDown) {
  auto a = c_major(kSourceVoiceChords);
  a.mask = filled(dsp::kNoteBypass);  // no snap class: thirds in the key's major scale
  a.map_style = 1;
  EXPECT_EQ(pool(a, true, 64.0f), (std::vector<std::int32_t>{52, 55, 59}));
  a.map_style = 3;
  EXPECT_EQ(pool(a, true, 64.0f), (std::vector<std::int32_t>{52, 55, 59, 62}));
}

}  // namespace
}  // namespace kavo::sections::arp
