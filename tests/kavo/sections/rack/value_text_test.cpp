// The texts beside the rack knobs: the output-stage roles before the kind's
// own texts, each form of number, the names chosen by a knob, and the percent
// every other knob (and every knob of an unknown kind) shows.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "kavo/dsp/timing.h"
#include "kavo/sections/rack/value_text.h"

namespace kavo::sections::rack {
namespace {

// One row of the table below: the exact text expected for one knob of one kind at one position.
// The comparison is character for character, so sign, number of decimals, spaces and unit are all
// part of the expectation.
struct TextCase {
  RackKind kind;
  // The last row of the table passes 6, one past f, and expects the plain percent, so an index
  // with no knob behind it has to be accepted.
  std::uint64_t knob;  // 0 to 5 for a to f
  // Normally a position from 0 to 1. The shaper rows also pass 7 and NaN and expect 100% and 0%,
  // so a value above the range acts as its top and NaN as its bottom.
  float value;
  std::string text;
};

// Most rows sit at an end, the centre or just beside a switching point, where a changed curve or
// comparison shows first. Bipolar texts double the distance from the centre: 0.75 gives (0.75 -
// 0.5) * 2, shown as Bright 50, while 0.505 is only 1% off and still reads Flat or Off. The
// frequency shifter squares that distance: 0.5 * 0.5 * 600 gives +150 Hz at 0.75. Granular knob 4
// is lopsided, reaching Reverse 100% at 0 but only Mixed 50% at 1.
TEST(RackValueText, KnobTexts) {
  // The position is looked up by name rather than written as a number, so the trance gate row
  // checks a round trip: the name gives a position, and that position must show the same name
  // again.
  const float sixteenth = dsp::division_from_name("1/16");
  for (const TextCase& c : {
           // Output-stage roles take precedence.
           TextCase{kKindFlanger, 5, 0.505f, "Flat"},
           TextCase{kKindFlanger, 5, 0.75f, "Bright 50"},
           TextCase{kKindFlanger, 5, 0.25f, "Dark 50"},
           TextCase{kKindGain, 3, 0.5f, "100%"},
           TextCase{kKindGain, 3, 1.0f, "200%"},
           TextCase{kKindCompressor, 5, 1.0f, "+12.0 dB"},
           TextCase{kKindCompressor, 5, 0.5f, "+0.0 dB"},
           TextCase{kKindCompressor, 5, 0.0f, "-12.0 dB"},
           // Frequencies, plain and in kHz.
           TextCase{kKindRingMod, 0, 1.0f, "2.0k"},
           TextCase{kKindRingMod, 0, 0.5f, "200 Hz"},
           TextCase{kKindLadderFilter, 0, 0.0f, "20 Hz"},
           TextCase{kKindFilter, 0, 1.0f, "20.0k"},
           TextCase{kKindOttMultiband, 4, 1.0f, "7.9k"},
           TextCase{kKindOttMultiband, 3, 0.0f, "40 Hz"},
           TextCase{kKindStereo, 2, 0.01f, "Off"},
           TextCase{kKindStereo, 2, 1.0f, "300 Hz"},
           // Notes.
           TextCase{kKindResonator, 0, 0.5f, "C4"},
           TextCase{kKindResonator, 0, 0.0f, "C2"},
           TextCase{kKindVocoder, 0, 0.03f, "Follows voice"},
           TextCase{kKindVocoder, 0, 1.0f, "C5"},
           TextCase{kKindVocoder, 0, 0.04f, "C2"},
           // Signed numbers, whole and fractional.
           TextCase{kKindPitchShifter, 0, 0.5f, "+0 st"},
           TextCase{kKindPitchShifter, 0, 1.0f, "+24 st"},
           TextCase{kKindPitchShifter, 1, 0.0f, "-50 ct"},
           TextCase{kKindPitchShifter, 3, 0.5f, "45 ms"},
           TextCase{kKindFreqShifter, 0, 0.0f, "-600 Hz"},
           TextCase{kKindFreqShifter, 0, 0.75f, "+150 Hz"},
           TextCase{kKindVocoder, 4, 0.0f, "-12 st"},
           TextCase{kKindGranular, 2, 0.5f, "+0 st"},
           TextCase{kKindGain, 0, 1.0f, "+24.0 dB"},
           TextCase{kKindStutter, 3, 1.0f, "+3.0 st / repeat"},
           TextCase{kKindVinylTapeAge, 3, 0.0f, "-1.00 st"},
           TextCase{kKindFlanger, 3, 1.0f, "180°"},
           TextCase{kKindBitcrush, 0, 0.0f, "16.0 bits"},
           TextCase{kKindBitcrush, 1, 1.0f, "x40"},
           TextCase{kKindSidechain, 0, 1.0f, "-36 dB"},
           TextCase{kKindCompressor, 1, 1.0f, "630 ms"},
           TextCase{kKindChorus, 3, 1.0f, "5"},
           TextCase{kKindRotarySpeaker, 0, 0.0f, "Slow 0.8 Hz"},
           TextCase{kKindRotarySpeaker, 0, 1.0f, "Fast 6.8 Hz"},
           // Pan and the bipolar amount.
           TextCase{kKindGain, 1, 0.5f, "C"},
           TextCase{kKindGain, 1, 0.25f, "L50"},
           TextCase{kKindGain, 1, 1.0f, "R100"},
           TextCase{kKindHaas, 5, 0.505f, "Off"},
           TextCase{kKindHaas, 5, 0.25f, "-50%"},
           TextCase{kKindHaas, 5, 1.0f, "+100%"},
           // Names chosen by the knob.
           TextCase{kKindPhaser, 3, 1.0f, "12"},
           TextCase{kKindVocoder, 3, 0.6f, "16 bands"},
           TextCase{kKindVocoder, 1, 1.0f, "Sus Pad"},
           TextCase{kKindFilter, 2, 0.5f, "BP"},
           TextCase{kKindAutoWah, 5, 0.25f, "LP/BP"},
           TextCase{kKindFormantFilter, 0, 0.5f, "I"},
           TextCase{kKindCompressor, 2, 1.0f, "Warm"},
           TextCase{kKindSidechain, 4, 0.5f, "1/4"},
           TextCase{kKindSidechain, 4, 1.0f, "1 Bar"},
           TextCase{kKindReverser, 0, 0.5f, "1/4"},
           TextCase{kKindTranceGate, 0, sixteenth, "1/16"},
           TextCase{kKindDualDelay, 1, 1.0f, "1 Bar"},
           // Switches and three-way knobs.
           TextCase{kKindTapeStop, 2, 0.5f, "PLAY"},
           TextCase{kKindTapeStop, 2, 0.51f, "STOPPED"},
           TextCase{kKindTapeStop, 3, 0.2f, "Quick, then slow"},
           TextCase{kKindGain, 2, 0.5f, "Normal"},
           TextCase{kKindGain, 2, 0.51f, "Inverted"},
           TextCase{kKindGain, 5, 0.2f, "Mono"},
           TextCase{kKindGain, 5, 0.67f, "Normal"},
           TextCase{kKindGain, 5, 0.9f, "Swap L/R"},
           TextCase{kKindSidechain, 2, 0.5f, "Pump (note)"},
           TextCase{kKindHaas, 1, 0.49f, "Left"},
           TextCase{kKindTremolo, 3, 0.5f, "Sine"},
           TextCase{kKindRingMod, 3, 0.0f, "Triangle"},
           TextCase{kKindResonator, 5, 0.5f, "Off"},
           TextCase{kKindResonator, 5, 1.0f, "Fifth above 100%"},
           TextCase{kKindResonator, 5, 0.25f, "Octave below 50%"},
           TextCase{kKindDualDelay, 4, 1.0f, "Ping-pong 100%"},
           TextCase{kKindRotarySpeaker, 3, 0.0f, "Drum 100%"},
           TextCase{kKindGranular, 4, 0.5f, "Forward"},
           TextCase{kKindGranular, 4, 0.0f, "Reverse 100%"},
           TextCase{kKindGranular, 4, 1.0f, "Mixed 50%"},
           // Percent, and values outside the knob's range.
           TextCase{kKindShaper, 0, 0.25f, "25%"},
           TextCase{kKindShaper, 0, 7.0f, "100%"},
           TextCase{kKindShaper, 0, std::numeric_limits<float>::quiet_NaN(), "0%"},
           TextCase{kKindGain, 6, 0.5f, "50%"},
       }) {
    // A mismatch does not end the loop, so one run reports every wrong row. The failure message
    // indexes kRackKinds directly, so a row added here needs a kind that has an entry in that
    // table; kinds without one belong in the next test.
    EXPECT_EQ(rack_value_text(c.kind, c.knob, c.value), c.text)
        << kRackKinds[static_cast<std::size_t>(c.kind)].name << " knob " << c.knob << " at " << c.value;
  }
}

// 0 and 33 lie just outside the kinds 1 to 32, and the third value has all its bits set, which
// would expose a table lookup made before the range check. 0.375 is exact in binary and gives
// 37.5%, so the percent keeps a fraction when there is one, while whole values such as 25% show
// none.
TEST(RackValueText, UnknownKindsShowThePercent) {
  for (RackKind kind : {RackKind{0}, RackKind{33}, ~RackKind{0}})
    for (std::uint64_t knob = 0; knob < 6; ++knob) EXPECT_EQ(rack_value_text(kind, knob, 0.375f), "37.5%") << kind;
}

// Below 1000 the number keeps its own digits and gets Hz; from 1000 on it is divided by 1000, cut
// to one decimal and marked with k alone.
TEST(RackValueText, FrequencyText) {
  EXPECT_EQ(frequency_text(999.5f), "999.5 Hz");
  // Exactly 1000 already belongs to the k form, and the single decimal stays even when it is zero.
  EXPECT_EQ(frequency_text(1000.0f), "1.0k");
  EXPECT_EQ(frequency_text(12345.0f), "12.3k");
  // Small values must stay in plain decimals: a general float format would switch to an exponent
  // here and print 1e-05.
  EXPECT_EQ(frequency_text(0.00001f), "0.00001 Hz");
}

}  // namespace
}  // namespace kavo::sections::rack
