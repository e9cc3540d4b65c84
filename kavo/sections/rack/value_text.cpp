/*
 * Turns a rack knob's normalised value into its display text. rack_value_text clamps the value and
 * picks the source: a role on knobs d to f wins, otherwise the constant table gives a KnobText for
 * that kind and knob. knob_text then branches on the entry's Form; the numeric forms pass the
 * value through mapped, number_text and fill in that order, while the others compare thresholds or
 * look up a name. Nothing is kept between calls, so they can come in any order.
 */
#include "kavo/sections/rack/value_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

#include <fmt/format.h>

#include "clap/param.h"
#include "kavo/dsp/timing.h"
#include "kavo/sections/rack/kind_tables.h"

namespace kavo::sections::rack {

namespace {

// How a knob's value becomes the number its text shows (v the knob, m its
// bipolar form 2v - 1).
enum class Map : std::uint8_t {
  kLinear,   // p0 + p1 v
  kLinearM,  // p0 + p1 m
  // p0 is not read here. Squaring with the sign kept gives fine steps near the centre: with p1 =
  // 600, v = 0.75 gives m = 0.5 and 150, v = 0.25 gives -150.
  kSquareM,  // |m| m p1
  // p0 sits inside the scaling, so p0 and p1 share one unit and p2 converts both.
  kSquare,   // (p1 v^2 + p0) p2
  // p1 is the ratio between the two ends, not the top value: 20 and 100 run from 20 to 2000.
  kPow,      // p0 p1^v
  kExp2,     // p0 2^(p1 v)
  kExp2M,    // p0 2^(p1 m)
};

// How that number is written.
enum class Num : std::uint8_t {
  kShortest,      // fewest digits that read back, never an exponent
  kSigned,        // the same with a sign always
  kFixed1,        // one decimal
  kFixed2,        // two decimals
  kSignedFixed1,  // one decimal with a sign
  kSignedFixed2,  // two decimals with a sign
  kInt,           // rounded half away from zero
  kSignedInt,     // the same with a sign
  // This one writes its own unit, so its template is a bare "{}".
  kFrequency,     // frequency_text
};

enum class Form : std::uint8_t {
  kPercent,         // "{}%" of 100 v
  kNumber,          // t0 with the number
  // The threshold sits in p2 because the map already uses p0 and p1.
  kOffBelow,        // "Off" below p2, else the number
  kDivision,        // the tempo division's name
  kNote,            // the note name of the number, rounded
  kPan,             // "C", "L{}", "R{}"
  kAmount,          // "Off" near the centre, else a signed percent of |m|
  kBelow,           // t0 below p0, else t1
  kAbove,           // t0 above p0, else t1
  kThree,           // t0 below p0, t1 to p1, else t2
  kCentre,          // t0 within p0 of the centre, else t1 of (v - 0.5) 200 at or above it, t2 of (0.5 - v) 200
  kBounds,          // t2 of (0.5 - v) 200 below p0, t0 to p1, else t1 of (v - 0.5) p2
  kList,            // entry min(round(p0 v), last) of a list, written into t0
  kReverserLength,  // the name of the nearest Reverser length
  kCarrier,         // "Follows voice", else the carrier's note
  kRotarySpeed,     // "Slow", plain or "Fast" with the horn's speed
};

// Picks the table that list_text reads. kNone is the default for entries whose form is not kList,
// and yields empty text there.
enum class List : std::uint8_t { kNone, kVowels, kFilterModes, kStyles, kChords, kStages, kBands, kPumpNotes };

// One knob's recipe. The defaults make an empty initialiser a plain percent. Several helpers below
// fill it by position, so reordering the fields would silently put values in the wrong place.
struct KnobText {
  Form form = Form::kPercent;
  Map map = Map::kLinear;
  Num num = Num::kShortest;
  List list = List::kNone;
  // Their meaning depends on the form: map coefficients for the numeric forms, thresholds or
  // scales for the rest.
  float p0 = 0.0f, p1 = 0.0f, p2 = 0.0f;
  // Views, not copies: whatever they point at must outlive the table, as string literals do.
  std::string_view t0{}, t1{}, t2{};
};

constexpr KnobText pct() { return {}; }
constexpr KnobText of(Form f) { return {.form = f}; }
// p2 defaults to 1 because kSquare multiplies by it; the struct's own default of 0 would turn
// every such value into 0.
constexpr KnobText num(Map m, float p0, float p1, Num n, std::string_view tmpl, float p2 = 1.0f) {
  return {Form::kNumber, m, n, List::kNone, p0, p1, p2, tmpl};
}
constexpr KnobText hz(float p0, float p1) { return num(Map::kPow, p0, p1, Num::kFrequency, "{}"); }
constexpr KnobText division() { return of(Form::kDivision); }
// kNote rounds by itself and never reads the Num given here. With 36 and 48, v = 0.5 maps to 60
// and shows "C4".
constexpr KnobText note(float p0, float p1) { return {Form::kNote, Map::kLinear, Num::kInt, List::kNone, p0, p1}; }
constexpr KnobText pan() { return of(Form::kPan); }
constexpr KnobText amount() { return of(Form::kAmount); }
// The test is strict, so a value exactly at t shows `no`: below(0.5, "Left", "Right") reads
// "Right" at 0.5.
constexpr KnobText below(float t, std::string_view yes, std::string_view no) {
  return {.form = Form::kBelow, .p0 = t, .t0 = yes, .t1 = no};
}
// Also strict, so a switch resting exactly on t shows `no`.
constexpr KnobText above(float t, std::string_view yes, std::string_view no) {
  return {.form = Form::kAbove, .p0 = t, .t0 = yes, .t1 = no};
}
// Both lo and hi belong to the middle text.
constexpr KnobText three(float lo, float hi, std::string_view a, std::string_view b, std::string_view c) {
  return {.form = Form::kThree, .p0 = lo, .p1 = hi, .t0 = a, .t1 = b, .t2 = c};
}
// The middle text covers v less than 0.02 from 0.5. `up` and `down` may be plain words without
// "{}", since fill returns those unchanged.
constexpr KnobText centre(std::string_view mid, std::string_view up, std::string_view down) {
  return {.form = Form::kCentre, .p0 = 0.02f, .t0 = mid, .t1 = up, .t2 = down};
}
// `scale` should be the list's length less one, so that v = 1 lands on the last entry: 8 for the
// nine vowels, 4 for the five filter modes.
constexpr KnobText list(List l, float scale, std::string_view tmpl = "{}") {
  return {.form = Form::kList, .list = l, .p0 = scale, .t0 = tmpl};
}
// t is compared with the knob position, not with the frequency. With 0.02, 40 and 260, the first
// value shown above "Off" is 40 + 260 * 0.02 = 45.2 Hz.
constexpr KnobText off_below(float t, float p0, float p1) {
  return {Form::kOffBelow, Map::kLinear, Num::kFrequency, List::kNone, p0, p1, t, "{}"};
}
// up_scale affects the upper side alone; the lower side uses a fixed 200. With up_scale 100, v = 1
// shows 50 while v = 0 shows 100.
constexpr KnobText bounds(float lo, float hi, float up_scale, std::string_view mid, std::string_view up,
                          std::string_view down) {
  return {.form = Form::kBounds, .p0 = lo, .p1 = hi, .p2 = up_scale, .t0 = mid, .t1 = up, .t2 = down};
}
// The speed is p0 p1^v, so 0.8 and 8.5 run from 0.8 to 6.8 Hz.
constexpr KnobText rotary_speed(float p0, float p1) { return {.form = Form::kRotarySpeed, .p0 = p0, .p1 = p1}; }
// Knobs the output stage takes: their text comes from the role.
constexpr KnobText role() { return {}; }

using M = Map;
using N = Num;

// Knobs a to f of kinds 1 to 32.
const std::array<std::array<KnobText, 6>, 32> kKnobTexts = {{
    // 1 Flanger
    {num(M::kPow, 0.05f, 100.0f, N::kFixed2, "{} Hz"), pct(), num(M::kLinearM, 0.0f, 95.0f, N::kSigned, "{}%"),
     num(M::kLinear, 0.0f, 180.0f, N::kShortest, "{}°"), num(M::kExp2, 0.2f, 4.0f, N::kFixed2, "{} ms"), role()},
    // 2 Ring Mod
    {hz(20.0f, 100.0f), pct(), num(M::kLinear, 0.1f, 4.9f, N::kFixed1, "{} Hz"),
     three(0.45f, 0.55f, "Triangle", "Sine", "Square"), num(M::kLinearM, 0.0f, 90.0f, N::kSigned, "{}°"), role()},
    // 3 Freq Shifter
    {num(M::kSquareM, 0.0f, 600.0f, N::kSigned, "{} Hz"), pct(), pct(), role(), role(), amount()},
    // 4 Comb Filter
    {hz(50.0f, 100.0f), num(M::kLinearM, 0.0f, 95.0f, N::kSigned, "{}%"), pct(),
     num(M::kLinearM, 0.0f, 100.0f, N::kSigned, "{} ct"), role(), role()},
    // 5 Haas
    {num(M::kLinear, 0.0f, 40.0f, N::kFixed1, "{} ms"), below(0.5f, "Left", "Right"), pct(),
     num(M::kLinearM, 0.0f, 12.0f, N::kSignedFixed1, "{} dB"), pan(), amount()},
    // 6 Bitcrush
    {num(M::kLinear, 16.0f, -14.0f, N::kFixed1, "{} bits"), num(M::kLinear, 1.0f, 39.0f, N::kShortest, "x{}"), pct(),
     num(M::kLinearM, 0.0f, 18.0f, N::kSigned, "{} dB"), role(), role()},
    // 7 Reverser
    {of(Form::kReverserLength), pct(), pct(), role(), role(), amount()},
    // 8 Tape Stop
    {num(M::kLinear, 0.1f, 2.9f, N::kFixed2, "{} s"), num(M::kLinear, 0.05f, 1.95f, N::kFixed2, "{} s"),
     above(0.5f, "STOPPED", "PLAY"), centre("Even", "Slow, then quick", "Quick, then slow"), role(), role()},
    // 9 Trance Gate
    {division(), pct(), pct(), num(M::kPow, 0.2f, 100.0f, N::kFixed1, "{} ms"),
     num(M::kLinearM, 0.0f, 90.0f, N::kSigned, "{}°"), num(M::kLinearM, 0.0f, 50.0f, N::kSigned, "{}%")},
    // 10 Transient Shaper
    {num(M::kLinearM, 0.0f, 100.0f, N::kSigned, "{}%"), num(M::kLinearM, 0.0f, 100.0f, N::kSigned, "{}%"), pct(),
     role(), role(), role()},
    // 11 Resonator
    {note(36.0f, 48.0f), pct(), pct(), num(M::kLinearM, 0.0f, 100.0f, N::kSigned, "{} ct"), role(),
     centre("Off", "Fifth above {}%", "Octave below {}%")},
    // 12 Ladder Filter
    {hz(20.0f, 1000.0f), pct(), pct(), num(M::kLinearM, 0.0f, 3.0f, N::kSignedFixed1, "{} oct"),
     num(M::kPow, 0.05f, 200.0f, N::kFixed2, "{} Hz"), num(M::kLinearM, 0.0f, 4.0f, N::kSignedFixed1, "{} oct")},
    // 13 Formant Filter
    {list(List::kVowels, 8.0f), pct(), num(M::kLinear, 0.7f, 0.7f, N::kFixed2, "x{}"),
     num(M::kLinearM, 0.0f, 1.0f, N::kSignedFixed1, "{} oct"), num(M::kPow, 0.05f, 200.0f, N::kFixed2, "{} Hz"),
     role()},
    // 14 Pitch Shifter
    {num(M::kLinear, -24.0f, 48.0f, N::kSignedInt, "{} st"), num(M::kLinear, -50.0f, 100.0f, N::kSigned, "{} ct"),
     pct(), num(M::kExp2M, 45.0f, 1.0f, N::kShortest, "{} ms"), role(), amount()},
    // 15 Dual Delay
    {division(), division(), pct(), role(), centre("Straight", "Ping-pong {}%", "Mono {}%"), role()},
    // 16 Phase Distortion
    {pct(), pct(), pct(), num(M::kLinearM, 0.0f, 12.0f, N::kSigned, "{} dB"), role(), role()},
    // 17 Shaper
    {pct(), pct(), pct(), role(), role(), role()},
    // 18 Stereo
    {num(M::kLinear, 0.0f, 200.0f, N::kShortest, "{}%"), pan(), off_below(0.02f, 40.0f, 260.0f),
     num(M::kLinearM, 0.0f, 9.0f, N::kSignedFixed1, "{} dB"), pan(), num(M::kLinearM, 0.0f, 45.0f, N::kSigned, "{}°")},
    // 19 Filter
    {hz(20.0f, 1000.0f), pct(), list(List::kFilterModes, 4.0f),
     num(M::kLinearM, 0.0f, 3.0f, N::kSignedFixed1, "{} oct"), num(M::kPow, 0.05f, 200.0f, N::kFixed2, "{} Hz"),
     num(M::kLinearM, 0.0f, 4.0f, N::kSignedFixed1, "{} oct")},
    // 20 Auto-Wah
    {pct(), pct(), pct(), num(M::kPow, 0.3f, 100.0f, N::kFixed1, "{} ms"),
     num(M::kPow, 12.0f, 100.0f, N::kShortest, "{} ms"), list(List::kFilterModes, 4.0f)},
    // 21 Gain
    {num(M::kLinear, -24.0f, 48.0f, N::kSignedFixed1, "{} dB"), pan(), above(0.5f, "Inverted", "Normal"), role(),
     role(), three(0.33f, 0.67f, "Mono", "Normal", "Swap L/R")},
    // 22 Tremolo
    {division(), pct(), pct(), three(0.45f, 0.55f, "Triangle", "Sine", "Square"),
     num(M::kLinearM, 0.0f, 180.0f, N::kSigned, "{}°"), role()},
    // 23 Stutter
    {division(), pct(), above(0.5f, "HOLDING", "OFF"), num(M::kLinearM, 0.0f, 3.0f, N::kSignedFixed1, "{} st / repeat"),
     role(), role()},
    // 24 Sidechain
    {num(M::kLinear, 0.0f, 36.0f, N::kShortest, "-{} dB"), num(M::kSquare, 0.01f, 0.8f, N::kShortest, "{} ms", 1000.0f),
     below(0.5f, "Beat (SC)", "Pump (note)"), num(M::kPow, 0.1f, 100.0f, N::kFixed1, "{} ms"),
     list(List::kPumpNotes, 12.0f), role()},
    // 25 OTT Multiband
    {pct(), num(M::kLinear, 40.0f, 400.0f, N::kShortest, "{} ms"), pct(),
     num(M::kPow, 40.0f, 9.0f, N::kShortest, "{} Hz"), hz(790.0f, 10.0f), role()},
    // 26 Compressor
    {pct(), num(M::kSquare, 30.0f, 600.0f, N::kShortest, "{} ms"), list(List::kStyles, 3.0f),
     num(M::kExp2M, 1.0f, 2.0f, N::kFixed2, "x{}"), num(M::kExp2, 1.5f, 4.0f, N::kFixed1, "{} dB"), role()},
    // 27 Chorus
    {num(M::kPow, 0.1f, 50.0f, N::kFixed2, "{} Hz"), pct(), pct(), num(M::kLinear, 1.0f, 4.0f, N::kInt, "{}"), role(),
     num(M::kExp2, 1.75f, 4.0f, N::kFixed1, "{} ms")},
    // 28 Phaser
    {num(M::kPow, 0.05f, 100.0f, N::kFixed2, "{} Hz"), pct(), num(M::kLinearM, 0.0f, 85.0f, N::kSigned, "{}%"),
     list(List::kStages, 4.0f), num(M::kLinear, 0.0f, 180.0f * 0.48f, N::kShortest, "{}°"),
     num(M::kExp2, 75.0f, 4.0f, N::kShortest, "{} Hz")},
    // 29 Rotary Speaker
    {rotary_speed(0.8f, 8.5f), pct(), pct(), centre("Both", "Horn {}%", "Drum {}%"),
     num(M::kLinear, 0.0f, 2.0f, N::kFixed2, "x{}"), num(M::kExp2M, 1.0f, 2.0f, N::kFixed2, "x{}")},
    // 30 Vocoder
    {of(Form::kCarrier), list(List::kChords, 5.0f), pct(), list(List::kBands, 4.0f, "{} bands"),
     num(M::kLinearM, 0.0f, 12.0f, N::kSignedInt, "{} st"), pct()},
    // 31 Granular
    {num(M::kPow, 20.0f, 20.0f, N::kShortest, "{} ms"), pct(), num(M::kLinear, -12.0f, 24.0f, N::kSignedInt, "{} st"),
     num(M::kExp2M, 1.0f, 2.0f, N::kFixed2, "x{}"), bounds(0.48f, 0.52f, 100.0f, "Forward", "Mixed {}%", "Reverse {}%"),
     num(M::kLinear, 0.0f, 2.0f, N::kFixed2, "x{}")},
    // 32 Vinyl & Tape Age
    {pct(), pct(), pct(), num(M::kLinearM, 0.0f, 1.0f, N::kSignedFixed2, "{} st"), role(),
     num(M::kLinear, 0.0f, 2.0f, N::kFixed2, "x{}")},
}};

// Indexed by note number modulo 12, so C has to stay first.
constexpr std::array<std::string_view, 12> kNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                         "F#", "G",  "G#", "A",  "A#", "B"};
// The pairs are the stops halfway between two vowels: v = 0.125 times 8 gives entry 1, "A-E".
constexpr std::array<std::string_view, 9> kVowelNames = {"A", "A-E", "E", "E-I", "I", "I-O", "O", "O-U", "U"};
constexpr std::array<std::string_view, 5> kFilterModes = {"LP", "LP/BP", "BP", "BP/HP", "HP"};

std::string shortest(float x) { return ctclap::shortest_text(x); }
// Works on finished text, after any rounding. Text without a sign gets a plus, so "0" becomes
// "+0", which matches what kSignedInt prints.
std::string with_sign(std::string s) {
  if (s.empty() || (s.front() != '-' && s.front() != '+')) s.insert(s.begin(), '+');
  return s;
}
long rounded(float x) { return std::lround(x); }  // half away from zero

// The template with its "{}" replaced by `text`.
std::string fill(std::string_view tmpl, std::string_view text) {
  // Replaces the first "{}" and copies all else as it stands, so a "%" or "°" in a template needs
  // no escaping.
  const std::size_t at = tmpl.find("{}");
  if (at == std::string_view::npos) return std::string(tmpl);
  std::string out(tmpl.substr(0, at));
  out += text;
  out += tmpl.substr(at + 2);
  return out;
}

// Gives the number in display units. At v = 0.5 m is 0, so kLinearM and kExp2M both return p0
// there.
float mapped(const KnobText& t, float v) {
  const float m = 2.0f * v - 1.0f;
  switch (t.map) {
    case Map::kLinear:
      // A negative p1 makes the number fall as the knob rises: 16 and -14 go from 16 through 9 to
      // 2.
      return t.p0 + t.p1 * v;
    case Map::kLinearM:
      return t.p0 + t.p1 * m;
    case Map::kSquareM:
      return std::fabs(m) * m * t.p1;
    case Map::kSquare:
      // With p0 = 0.01, p1 = 0.8 and p2 = 1000, v = 0.5 gives (0.2 + 0.01) * 1000 = 210.
      return (t.p1 * (v * v) + t.p0) * t.p2;
    case Map::kPow:
      return t.p0 * std::pow(t.p1, v);
    case Map::kExp2:
      return t.p0 * std::exp2(t.p1 * v);
    case Map::kExp2M:
      // p0 is the centre value and p1 the octaves to either side: 45 and 1 span 22.5 to 90.
      return t.p0 * std::exp2(t.p1 * m);
  }
  // Reached for a value that is no Map enumerator. With no default in the switch, compilers that
  // warn about unhandled enumerators can point out a new one.
  return v;
}

// The signed variants round first and add the sign afterwards, so the text has the same digits
// with or without it.
std::string number_text(Num n, float x) {
  switch (n) {
    case Num::kShortest:
      return shortest(x);
    case Num::kSigned:
      return with_sign(shortest(x));
    case Num::kFixed1:
      return ctclap::fixed_text(x, 1);
    case Num::kFixed2:
      return ctclap::fixed_text(x, 2);
    case Num::kSignedFixed1:
      return with_sign(ctclap::fixed_text(x, 1));
    case Num::kSignedFixed2:
      return with_sign(ctclap::fixed_text(x, 2));
    case Num::kInt:
      return fmt::format("{}", rounded(x));
    case Num::kSignedInt:
      return fmt::format("{:+}", rounded(x));
    case Num::kFrequency:
      return frequency_text(x);
  }
  return shortest(x);
}

// Note 60 is C4: 60 % 12 is 0 and 60 / 12 - 1 is 4. Likewise 54 gives "F#3".
std::string note_name(long n) {
  // A negative remainder cast to size_t would index far outside kNoteNames.
  if (n < 0) n = 0;  // the knobs reach notes 36 to 84 only
  return fmt::format("{}{}", kNoteNames[static_cast<std::size_t>(n % 12)], n / 12 - 1);
}

// Rounds to the nearest entry and holds it within the list: scale 4 and v = 0.4 give 1.6, hence
// entry 2. count must be at least 1, or count - 1 wraps round.
std::size_t list_index(float scale, float v, std::size_t count) {
  const long i = rounded(scale * v);
  return i <= 0 ? 0 : std::min(static_cast<std::size_t>(i), count - 1);
}

// The scales 5 for chords and 4 for bands are the ones vocoder passes to knob_index, so a change
// to one side has to be made on the other for text and sound to agree.
std::string list_text(const KnobText& t, float v) {
  switch (t.list) {
    case List::kVowels:
      return fill(t.t0, kVowelNames[list_index(t.p0, v, kVowelNames.size())]);
    case List::kFilterModes:
      return fill(t.t0, kFilterModes[list_index(t.p0, v, kFilterModes.size())]);
    case List::kStyles:
      return fill(t.t0, kCompressorStyles[list_index(t.p0, v, kCompressorStyles.size())].name);
    case List::kChords:
      return fill(t.t0, kVocoderChords[list_index(t.p0, v, kVocoderChords.size())].name);
    case List::kStages:
      // Stage and band entries are numbers rather than names, so they are formatted before they go
      // into the template.
      return fill(t.t0, fmt::format("{}", kPhaserStages[list_index(t.p0, v, kPhaserStages.size())]));
    case List::kBands:
      return fill(t.t0, fmt::format("{}", kVocoderBands[list_index(t.p0, v, kVocoderBands.size())]));
    case List::kPumpNotes:
      return fill(t.t0, kSidechainNotes[list_index(t.p0, v, kSidechainNotes.size())].name);
    case List::kNone:
      break;
  }
  return {};
}

std::string percent_text(float v) { return shortest(100.0f * v) + "%"; }

// Text for a knob taken by the output stage. The table entry plays no part here, and a role
// without a case of its own shows the percent.
std::string role_text(std::uint8_t role, float v) {
  switch (role) {
    case kRoleTone:
      if (std::fabs(v - 0.5f) < 0.01f) return "Flat";
      // Half the knob's travel counts as 100, so v = 0.75 reads "Bright 50" and v = 0.25 "Dark
      // 50".
      return v >= 0.5f ? "Bright " + shortest((v - 0.5f) * 200.0f) : "Dark " + shortest((0.5f - v) * 200.0f);
    case kRoleWidth:
      return shortest(200.0f * v) + "%";
    case kRoleOutput:
      // Spans 12 dB to either side of the centre: v = 0.25 gives -6.
      return with_sign(ctclap::fixed_text(12.0f * (2.0f * v - 1.0f), 1)) + " dB";
    default:
      return percent_text(v);
  }
}

// Expects v already clamped to 0..1, as rack_value_text passes it; the thresholds and percents
// assume that range.
std::string knob_text(const KnobText& t, float v) {
  const float m = 2.0f * v - 1.0f;
  switch (t.form) {
    case Form::kPercent:
      return percent_text(v);
    case Form::kNumber:
      return fill(t.t0, number_text(t.num, mapped(t, v)));
    case Form::kOffBelow:
      // The cut-off looks at the raw knob, before any mapping.
      return v < t.p2 ? std::string("Off") : fill(t.t0, number_text(t.num, mapped(t, v)));
    case Form::kDivision:
      return std::string(dsp::kNoteDivisions[dsp::division_at(v).index].name);
    case Form::kNote:
      return note_name(rounded(mapped(t, v)));
    case Form::kPan:
      // The test is on m, so "C" covers less than 0.01 of knob travel to either side, half the
      // width of centre()'s zone.
      if (std::fabs(m) < 0.02f) return "C";
      // The letter carries the side, so the left branch negates m to keep a minus out: v = 0.25
      // gives "L50".
      return m < 0.0f ? "L" + shortest(-100.0f * m) : "R" + shortest(100.0f * m);
    case Form::kAmount:
      if (std::fabs(v - 0.5f) < 0.01f) return "Off";
      // The sign comes from v and the digits from |m|: v = 0.25 gives "-50%".
      return (v >= 0.5f ? "+" : "-") + shortest(std::fabs(m) * 100.0f) + "%";
    case Form::kBelow:
      return std::string(v < t.p0 ? t.t0 : t.t1);
    case Form::kAbove:
      return std::string(v > t.p0 ? t.t0 : t.t1);
    case Form::kThree:
      return std::string(v < t.p0 ? t.t0 : (v <= t.p1 ? t.t1 : t.t2));
    case Form::kCentre:
      if (std::fabs(v - 0.5f) < t.p0) return std::string(t.t0);
      return v >= 0.5f ? fill(t.t1, shortest((v - 0.5f) * 200.0f)) : fill(t.t2, shortest((0.5f - v) * 200.0f));
    case Form::kBounds:
      // The order matters: the last return relies on both lower ranges having been ruled out.
      if (v < t.p0) return fill(t.t2, shortest((0.5f - v) * 200.0f));
      if (v <= t.p1) return std::string(t.t0);
      return fill(t.t1, shortest((v - 0.5f) * t.p2));
    case Form::kList:
      return list_text(t, v);
    case Form::kReverserLength:
      return std::string(kReverserLengths[dsp::nearest_step_index(kReverserLengths, v).index].name);
    case Form::kCarrier:
      // The same 0.04 at which vocoder stops following the sung pitch.
      if (v < 0.04f) return "Follows voice";
      // Repeats vocoder's formula, spreading the remaining 0.96 of travel over notes 36 to 72: v =
      // 0.52 gives 54, "F#3".
      return note_name(rounded(36.0f + 36.0f * std::max(v - 0.04f, 0.0f) / 0.96f));
    case Form::kRotarySpeed: {
      // At v = 0.5 this is 0.8 * sqrt(8.5), about 2.3. The words below depend on the knob's
      // thirds, not on the speed.
      const std::string speed = ctclap::fixed_text(t.p0 * std::pow(t.p1, v), 1);
      if (v < 0.34f) return "Slow " + speed + " Hz";
      if (v < 0.67f) return speed + " Hz";
      return "Fast " + speed + " Hz";
    }
  }
  return percent_text(v);
}

}  // namespace

std::string frequency_text(float hz) {
  // Compares before rounding, so 999.9 stays in Hz. The "k" form leaves out "Hz": 1500 reads
  // "1.5k".
  if (hz >= 1000.0f) return ctclap::fixed_text(hz / 1000.0f, 1) + "k";
  return shortest(hz) + " Hz";
}

std::string rack_value_text(RackKind kind, std::uint64_t knob, float value) {
  // Not-a-number fails both tests and reads as 0.
  const float v = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
  // Must come before the lookups: kinds count from 1, so kind 0 would wrap in kind - 1, and a knob
  // past 5 would overrun both the table and the role list.
  if (kind < 1 || kind > 32 || knob > 5) return percent_text(v);
  const std::size_t row = static_cast<std::size_t>(kind - 1);
  if (knob >= 3) {
    // Pointers avoid copying the three role tables on each call.
    const std::array<const std::array<std::uint8_t, 32>*, 3> roles = {&kRackRoleD, &kRackRoleE, &kRackRoleF};
    const std::uint8_t r = (*roles[knob - 3])[row];
    // A role wins over whatever the table holds. An entry marked role() whose role is kRoleNone
    // falls through and shows the percent.
    if (r != kRoleNone) return role_text(r, v);
  }
  return knob_text(kKnobTexts[row][static_cast<std::size_t>(knob)], v);
}

}  // namespace kavo::sections::rack
