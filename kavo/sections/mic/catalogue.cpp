/*
 * Turns a microphone choice into a response curve on a fixed frequency grid, a drive amount and a
 * pressure figure. A catalogue row comes first: its measured text is decoded, and when that fails
 * the filters of its type are drawn instead. Without a row, the generic list serves the recorded
 * side and the style list the wanted sound. Curves drawn from filters are shifted to read 0 dB at
 * kIndex1k, while measured ones are passed on as decoded. The tables are compile-time constants
 * and their lookups hold the index inside the table, so a number that is too large picks the last
 * entry.
 */
#include "kavo/sections/mic/catalogue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavo::sections::mic {

namespace {

// These values are tied to filters_curve, which tests for the plain numbers 0 and 2 and treats any
// other kind as a peak.
constexpr std::uint8_t LS = 0, PK = 1, HS = 2;
// The slope of a shelf is fixed inside filters_curve, which reads q for peaks only; changing the
// 0.7 here does not change the drawn curve.
constexpr CurveFilter shelf(std::uint8_t kind, float f, float g) { return {f, g, kind, 0.7f}; }
constexpr CurveFilter peak(float f, float g, float q) { return {f, g, PK, q}; }

// The family responses; several types and classes share one shape.
constexpr CurveFilter kLargeCond[] = {shelf(LS, 150, 1), peak(4000, 0.5f, 0.8f), peak(10000, 2.5f, 0.8f)};
constexpr CurveFilter kTubeCond[] = {shelf(LS, 150, 1.5f), peak(3000, 1, 0.8f), peak(12000, 3.5f, 0.7f)};
constexpr CurveFilter kBudgetCond[] = {shelf(LS, 200, 1), peak(7000, 5, 1.5f), shelf(HS, 13000, 1)};
constexpr CurveFilter kSmallCond[] = {shelf(LS, 120, -1.5f), peak(10000, 1.5f, 0.8f), shelf(HS, 14000, 1)};
constexpr CurveFilter kHandCond[] = {shelf(LS, 150, -1.5f), peak(5000, 3, 1), shelf(HS, 12000, 1.5f)};
constexpr CurveFilter kUsbCond[] = {shelf(LS, 150, -3), peak(5000, 4, 1.2f), shelf(HS, 12000, 2)};
// Shared by the vocal dynamic and SM58 types and by the generic SM58-style entry, so an edit here
// moves all three.
constexpr CurveFilter kVocalDyn[] = {shelf(LS, 150, 2), peak(5000, 4, 1), shelf(HS, 10000, -6)};
constexpr CurveFilter kSuperDyn[] = {shelf(LS, 150, 2.5f), peak(4500, 4, 1), shelf(HS, 10000, -5)};
constexpr CurveFilter kInstDyn[] = {shelf(LS, 150, -3), peak(6000, 5, 1), shelf(HS, 11000, -5)};
// Shared by the broadcast dynamic and SM7B types and by the SM7B style.
constexpr CurveFilter kBroadcast[] = {shelf(LS, 200, 1.5f), peak(4000, 1, 0.8f), shelf(HS, 8000, -4)};
constexpr CurveFilter kKick[] = {shelf(LS, 80, 4), peak(400, -5, 1), peak(4000, 5, 1)};
constexpr CurveFilter kRibbon[] = {shelf(LS, 150, 2), shelf(HS, 6000, -6)};
constexpr CurveFilter kLav[] = {shelf(LS, 150, -3), shelf(HS, 8000, 3)};
constexpr CurveFilter kHeadset[] = {shelf(LS, 200, -3), peak(4000, 3, 1), shelf(HS, 12000, 2)};
constexpr CurveFilter kShotgun[] = {shelf(LS, 150, -4), peak(5000, 3, 1), shelf(HS, 12000, 2)};
constexpr CurveFilter kBoundary[] = {shelf(LS, 150, -2), peak(4000, 2, 1)};
constexpr CurveFilter kU87[] = {shelf(LS, 60, -1), peak(3000, 0.5f, 0.8f), peak(9000, 2.5f, 0.8f)};
constexpr CurveFilter kC12[] = {shelf(LS, 150, 1), peak(3000, 1, 0.8f), peak(12000, 4, 0.7f)};
constexpr CurveFilter kU47[] = {shelf(LS, 120, 2), peak(5000, 1.5f, 0.8f), shelf(HS, 12000, -1.5f)};
constexpr CurveFilter kU47Fet[] = {shelf(LS, 100, 1.5f), peak(5000, 1.5f, 0.8f), shelf(HS, 12000, -1)};
constexpr CurveFilter k251[] = {shelf(LS, 120, -1), peak(4000, 2.5f, 0.8f), peak(12000, 2, 0.7f)};
constexpr CurveFilter kTlm103[] = {peak(8000, 3.5f, 0.9f)};
constexpr CurveFilter kC414[] = {peak(3000, 1, 0.8f), peak(10000, 3, 0.8f)};
constexpr CurveFilter kRe20[] = {shelf(LS, 150, 1), peak(1500, -1, 0.8f), shelf(HS, 7000, -3)};
constexpr CurveFilter kU67[] = {shelf(LS, 150, 1), peak(4000, 1, 0.8f), peak(10000, 2, 0.8f)};
// This and kLaptop serve the generic list only. The headset type uses the milder kHeadset, whose
// low shelf is -3 dB where this one has -6.
constexpr CurveFilter kGamingHeadset[] = {shelf(LS, 200, -6), peak(3000, 4, 1), shelf(HS, 10000, -8)};
constexpr CurveFilter kLaptop[] = {shelf(LS, 220, -10), peak(2500, 4, 1), shelf(HS, 8000, -6)};

// A catalogue row names its type by position in this table, so new entries must not shift the old
// ones: 12 has to stay the ribbon. The last number is the drive, which mic_curve hands out only
// for the sound_like side. An empty filter list draws a flat curve.
constexpr MicType kTypes[] = {
    {"flat measurement mic", "Measurement-style: almost flat, nothing to take out or add", {}, 0},
    {"large condenser", "Studio large condenser: a little low-end warmth up close and an open lift around 10 kHz",
     kLargeCond, 0},
    {"tube condenser", "Tube large condenser: warm lows, a silky airy top and a touch of tube warmth", kTubeCond,
     0.15f},
    {"bright budget condenser", "Affordable large condenser: a sharp, sibilant presence peak near 7 kHz", kBudgetCond,
     0},
    {"small condenser", "Small-diaphragm (pencil) condenser: even and detailed, a light low end, a little top lift",
     kSmallCond, 0},
    {"handheld condenser", "Stage condenser: thin-ish lows, a clear presence lift and some air", kHandCond, 0},
    {"USB condenser", "USB condenser: thin lows and a harsh bump around 5 kHz", kUsbCond, 0},
    {"vocal dynamic", "Handheld vocal dynamic: a presence bump, rolled-off top, boomy up close", kVocalDyn, 0},
    {"supercardioid dynamic", "Tight stage dynamic: more presence bite, a rolled-off top, a big close-up low end",
     kSuperDyn, 0},
    {"instrument dynamic", "Instrument dynamic: mid-forward bite, thin lows, a dull top", kInstDyn, 0},
    {"broadcast dynamic", "Broadcast / podcast dynamic: smooth, rich lows, a tamed top", kBroadcast, 0},
    {"kick / bass mic", "Kick drum mic: big lows, scooped mids, a clicky 4 kHz", kKick, 0},
    {"ribbon", "Ribbon: dark, smooth and vintage, a full low end", kRibbon, 0},
    {"lavalier", "Clip-on mic: thin, with a bright, hissy top", kLav, 0},
    {"headset", "Pro headset mic: light lows, a forward 4 kHz, some air", kHeadset, 0},
    {"shotgun", "Shotgun / camera mic: thin lows, a forward presence, a bright top", kShotgun, 0},
    {"boundary mic", "Boundary / plate mic: light lows, a mid lift", kBoundary, 0},
    {"U87 signature", "The classic studio condenser: even and open, a gentle lift around 9 kHz", kU87, 0},
    {"C12 signature", "Vintage tube condenser: silky, airy top, a warm low end", kC12, 0.15f},
    {"U47 signature", "Vintage tube: big, warm and round, a softer top", kU47, 0.2f},
    {"U47 FET signature", "FET 47: full, punchy lows, a forward upper mid, a softer top", kU47Fet, 0},
    {"251 signature", "Vintage tube: forward mids and a bright, open top", k251, 0.1f},
    {"TLM103 signature", "Modern condenser: clean with a clear presence lift", kTlm103, 0},
    {"C414 signature", "Bright, detailed condenser: open highs, a touch of presence", kC414, 0},
    {"SM7B signature", "Broadcast / rap dynamic: smooth, rich lows, a tamed top", kBroadcast, 0},
    {"RE20 signature", "Radio dynamic: warm, even, a calm top", kRe20, 0},
    {"SM58 signature", "The stage vocal dynamic: a presence bump, rolled-off top, boomy up close", kVocalDyn, 0},
    {"SM57 signature", "The instrument dynamic: mid-forward bite, thin lows, a dull top", kInstDyn, 0},
    {"U67 signature", "Vintage tube: warm and smooth with a gentle open top", kU67, 0.12f},
};
// Ties the table to the count that mic_type clamps with. It catches a missing entry but not a
// changed order.
static_assert(std::size(kTypes) == kTypeCount);

// Picked by choice.generic when there is no catalogue row. The order must match kGenericPressure,
// which is read with the same index.
constexpr GenericMic kGeneric[] = {
    {"Not sure / flat", "Your mic is left as it is; only the TO sound is added", {}},
    {"USB condenser", "Budget USB mics: thin lows and a harsh bump around 5 kHz", kUsbCond},
    {"Budget large condenser", "Cheap big-diaphragm mics: a sharp, sibilant peak near 7 kHz", kBudgetCond},
    {"SM58-style dynamic", "Stage dynamics: a presence bump, rolled-off top, boomy up close", kVocalDyn},
    {"SM57-style dynamic", "Instrument dynamics: mid-forward bite, thin lows, dull top", kInstDyn},
    {"Headset / gaming", "Headsets: no lows, a honky 3 kHz, no top", kGamingHeadset},
    {"Laptop / phone", "Built-in mics: no lows at all, a nasal 2.5 kHz, a dull top", kLaptop},
    {"Lavalier / clip-on", "Clip-on mics: thin, with a bright, hissy top", kLav},
};
static_assert(std::size(kGeneric) == kGenericCount);

// Uses the same choice.generic number as kGeneric, but for the sound_like side, so one number
// means different things on the two sides. The order must match kStylePressure.
constexpr MicStyle kStyles[] = {
    {"None", "No target: only your mic's coloring is taken out", {}, 0},
    {"U87-style", "The classic studio condenser: even and open, a gentle lift around 9 kHz", kU87, 0},
    {"C12-style", "Vintage tube condenser: silky, airy top, a warm low end", kC12, 0.15f},
    {"U47-style", "Vintage tube: big, warm and round, a softer top", kU47, 0.2f},
    {"251-style", "Vintage tube: forward mids and a bright, open top", k251, 0.1f},
    {"TLM103-style", "Modern condenser: clean with a clear presence lift", kTlm103, 0},
    {"C414-style", "Bright, detailed condenser: open highs, a touch of presence", kC414, 0},
    {"SM7B-style", "Broadcast / rap dynamic: smooth, rich lows, a tamed top", kBroadcast, 0},
    {"RE20-style", "Radio dynamic: warm, even, a calm top", kRe20, 0},
    {"Ribbon-style", "Ribbon: dark, smooth and vintage, a full low end", kRibbon, 0.05f},
};
static_assert(std::size(kStyles) == kStyleCount);

// Runs parallel to kGeneric: the two 1.0 values at the end belong to the laptop and lavalier
// entries. An entry left out here would still compile and read as 0, because the array size is
// given.
constexpr float kGenericPressure[kGenericCount] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f};
// Runs parallel to kStyles: 1.0 is for no target, 0.85 for the RE20 style and 0.8 for the ribbon.
constexpr float kStylePressure[kStyleCount] = {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.85f, 0.8f};

// The clamp is done in 64 bits, before any narrowing, so a huge number cannot wrap round to a low
// index; 50 gives the lavalier entry.
const GenericMic& generic_of(std::uint64_t g) { return kGeneric[std::min<std::uint64_t>(g, kGenericCount - 1)]; }
const MicStyle& style_of(std::uint64_t g) { return kStyles[std::min<std::uint64_t>(g, kStyleCount - 1)]; }

// The standard base64 order, giving 0 to 63. Any other character gives -1, which decode_response
// takes as a gap.
int symbol_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and lives only as long as that does. Text that is
// all blanks gives an empty view.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Patterns and variant names are ASCII; comparing case-folded bytes in place keeps the
// design on the audio thread free of allocation.
bool equals_lower(std::string_view s, std::string_view key) {
  // Only s is folded, so key must already be lower case: "Omni" matches the key "omni", but a key
  // written "Omni" would match nothing. The size test has to come first, because std::equal takes
  // the length from s alone and could read past the end of key.
  return s.size() == key.size() &&
         std::equal(s.begin(), s.end(), key.begin(), [](char a, char b) { return lower(a) == b; });
}
bool starts_lower(std::string_view s, std::string_view key) {
  return s.size() >= key.size() && equals_lower(s.substr(0, key.size()), key);
}

// 10*log10 |H(e^jw)|^2 of normalised biquad coefficients (a0 = 1).
double biquad_db(double b0, double b1, double b2, double a1, double a2, double w) {
  // The squared magnitude of each polynomial is written out in cos(w) and cos(2w), which avoids
  // complex numbers.
  const double c1 = std::cos(w), c2 = std::cos(2.0 * w);
  const double num = b0 * b0 + b1 * b1 + b2 * b2 + 2.0 * (b0 * b1 + b1 * b2) * c1 + 2.0 * b0 * b2 * c2;
  const double den = 1.0 + a1 * a1 + a2 * a2 + 2.0 * (a1 + a1 * a2) * c1 + 2.0 * a2 * c2;
  // The two floors keep the division and the logarithm finite; a complete null reads as -200 dB.
  return 10.0 * std::log10(std::max(num / std::max(den, 1e-20), 1e-20));
}

}  // namespace

std::span<const MicType> mic_types() { return kTypes; }
const MicType& mic_type(std::uint8_t type) { return kTypes[std::min<std::size_t>(type, kTypeCount - 1)]; }
std::span<const GenericMic> generic_mics() { return kGeneric; }
std::span<const MicStyle> mic_styles() { return kStyles; }
std::span<const float> generic_pressures() { return kGenericPressure; }
std::span<const float> style_pressures() { return kStylePressure; }

// The text must have exactly one character per grid point. A wrong length or a text without a
// single valid symbol gives nullopt, and mic_curve then falls back on the filters of the type.
std::optional<Curve> decode_response(std::string_view text) {
  if (text.size() != kGridPoints) return std::nullopt;
  Curve out{};
  std::array<bool, kGridPoints> known{};
  int first = -1;
  for (std::size_t i = 0; i < kGridPoints; ++i) {
    const int k = symbol_value(text[i]);
    if (k < 0) continue;
    // Half-decibel steps with 32 as zero: 'A' is -16 dB, 'g' is 0 dB and '/' is +15.5 dB.
    out[i] = static_cast<float>(k - 32) * 0.5f;
    known[i] = true;
    if (first < 0) first = static_cast<int>(i);
  }
  if (first < 0) return std::nullopt;
  // Leading gaps take the first value; every later gap repeats the point before it, which
  // also carries the last value to the end.
  for (int i = 0; i < first; ++i) out[static_cast<std::size_t>(i)] = out[static_cast<std::size_t>(first)];
  // This has to run upwards, since out[i - 1] must be settled before it is copied: g, gap, gap, i
  // becomes 0, 0, 0, 1.
  for (std::size_t i = static_cast<std::size_t>(first) + 1; i < kGridPoints; ++i)
    if (!known[i]) out[i] = out[i - 1];
  return out;
}

// Works out the response of the filters in series by adding their decibels at every grid point.
// The rate is fixed at 48000, so the curve does not depend on the rate the engine runs at.
Curve filters_curve(std::span<const CurveFilter> filters) {
  std::array<double, kGridPoints> acc{};
  constexpr double fs = 48000.0;
  for (const CurveFilter& f : filters) {
    // The upper limit is 0.45 of the rate. Within these bounds w0 stays between 0 and pi, so its
    // sine, and with it the filter width, is above zero.
    const double f0 = std::clamp(static_cast<double>(f.freq), 10.0, 21600.0);
    const double w0 = 2.0 * std::numbers::pi * f0 / fs;
    // Dividing by 40 and not 20 makes A the square root of the amplitude gain: +6 dB gives about
    // 1.41, and the formulas below reach the full gain as A squared.
    const double A = std::pow(10.0, static_cast<double>(f.gain_db) / 40.0);
    const double cw = std::cos(w0), sw = std::sin(w0);
    double b0, b1, b2, a0, a1, a2;
    if (f.kind == 0 || f.kind == 2) {
      // The sqrt2 factor gives both shelves a Q of about 0.707, the steepest slope that does not
      // overshoot.
      const double alpha = sw / 2.0 * std::numbers::sqrt2;
      const double sa = 2.0 * std::sqrt(A) * alpha;
      if (f.kind == 0) {
        b0 = A * ((A + 1) - (A - 1) * cw + sa);
        b1 = 2 * A * ((A - 1) - (A + 1) * cw);
        b2 = A * ((A + 1) - (A - 1) * cw - sa);
        a0 = (A + 1) + (A - 1) * cw + sa;
        a1 = -2 * ((A - 1) + (A + 1) * cw);
        a2 = (A + 1) + (A - 1) * cw - sa;
      } else {
        // The high shelf is the low shelf mirrored in frequency: each cosine term changes sign,
        // and so do b1 and a1 as a whole.
        b0 = A * ((A + 1) + (A - 1) * cw + sa);
        b1 = -2 * A * ((A - 1) + (A + 1) * cw);
        b2 = A * ((A + 1) + (A - 1) * cw - sa);
        a0 = (A + 1) - (A - 1) * cw + sa;
        a1 = 2 * ((A - 1) - (A + 1) * cw);
        a2 = (A + 1) - (A - 1) * cw - sa;
      }
    } else {
      // q divides here, so a peak needs a q above 0. A larger q makes the bump narrower.
      const double alpha = sw / (2.0 * static_cast<double>(f.q));
      b0 = 1 + alpha * A;
      b1 = -2 * cw;
      b2 = 1 - alpha * A;
      a0 = 1 + alpha / A;
      a1 = -2 * cw;
      a2 = 1 - alpha / A;
    }
    for (std::size_t i = 0; i < kGridPoints; ++i) {
      // Grid points above 21000 Hz take the value at 21000, which keeps them clear of half the
      // rate, where the digital filter shapes get squeezed.
      const double w = 2.0 * std::numbers::pi * std::min(static_cast<double>(kGridHz[i]), 21000.0) / fs;
      // biquad_db expects a0 to be 1, hence the divisions. Adding decibels is the same as
      // multiplying the responses.
      acc[i] += biquad_db(b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0, w);
    }
  }
  Curve out{};
  for (std::size_t i = 0; i < kGridPoints; ++i) out[i] = static_cast<float>(acc[i]);
  // Takes out the level the filters add at the reference point, leaving only the tone: a sum of
  // 0.4 dB there and 2.9 dB at a peak becomes 0 and 2.5.
  return shift_curve(out, out[kIndex1k]);
}

Curve shift_curve(const Curve& values, float offset) {
  Curve out{};
  for (std::size_t i = 0; i < kGridPoints; ++i) out[i] = values[i] - offset;
  return out;
}

// A catalogue row wins over choice.generic, which is then not read at all. Without a row, the side
// decides which list the number points into.
MicCurve mic_curve(const MicChoice& choice, Side side) {
  MicCurve out;
  if (const MicEntry* row = catalogue_row(choice.db)) {
    const auto variants = mic_variants(choice.db);
    // A switch position beyond the variants falls back on the row's own response and does not
    // fail.
    const std::string_view text = choice.sw < variants.size() ? variants[choice.sw].response : row->response;
    const MicType& type = mic_type(row->type);
    if (const auto measured = decode_response(text)) {
      out.db = *measured;
    } else {
      out.db = filters_curve(type.filters);
    }
    // Drive belongs to the sound being aimed for, so a row on the recorded_with side gives 0 even
    // when its type has some.
    out.drive = side == Side::sound_like ? type.drive : 0.0f;
    return out;
  }
  if (side == Side::sound_like) {
    const MicStyle& s = style_of(choice.generic);
    out.db = filters_curve(s.filters);
    out.drive = s.drive;
  } else {
    out.db = filters_curve(generic_of(choice.generic).filters);
  }
  return out;
}

// Reads a list such as "Omni / Cardioid" and returns 0 for figure-8 up to 1 for omni. A cardioid
// piece anywhere in the list settles it at 0.5; otherwise the first piece decides, so "Omni /
// Figure-8" gives 1. Empty or unknown text gives 0.5.
float pattern_pressure(std::string_view pattern) {
  constexpr std::string_view sep = " / ";
  std::string_view first;
  bool have_first = false;
  std::string_view rest = pattern;
  for (;;) {
    const auto at = rest.find(sep);
    const std::string_view piece = trimmed(rest.substr(0, at));
    if (!have_first) {
      first = piece;
      have_first = true;
    }
    if (equals_lower(piece, "cardioid") || equals_lower(piece, "half-cardioid")) return 0.5f;
    // The loop must stop before the next line, because npos plus the separator length would wrap
    // round to 2.
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + sep.size());
  }
  while (starts_lower(first, "half-")) first.remove_prefix(5);
  struct Key {
    std::string_view name;
    float p;
  };
  // By now first has lost any "half-" in front, so "Half-Supercardioid" is looked up as
  // supercardioid and gives 0.37. Names must match in full here, so the order of the keys is free.
  static constexpr Key keys[] = {{"omni", 1.0f},          {"lobar", 0.4f},          {"shotgun", 0.4f},
                                 {"figure-8", 0.0f},      {"subcardioid", 0.7f},    {"wide cardioid", 0.7f},
                                 {"open cardioid", 0.7f}, {"supercardioid", 0.37f}, {"hypercardioid", 0.25f},
                                 {"line-cardioid", 0.4f}};
  for (const Key& k : keys)
    if (equals_lower(first, k.name)) return k.p;
  return 0.5f;
}

std::optional<float> variant_pressure(std::string_view name) {
  // Only the part before the first comma counts; with no comma the whole name is taken.
  const std::string_view head = trimmed(name.substr(0, name.find(',')));
  struct Key {
    std::string_view name;
    float p;
  };
  // These are matched as beginnings, so extra words after the pattern do no harm. No key is the
  // beginning of another, which keeps the order free; a longer key that starts with an existing
  // one would have to stand before it.
  static constexpr Key keys[] = {{"figure-8", 0.0f},      {"hypercardioid", 0.25f}, {"supercardioid", 0.37f},
                                 {"wide cardioid", 0.7f}, {"subcardioid", 0.7f},    {"cardioid", 0.5f},
                                 {"omni", 1.0f}};
  for (const Key& k : keys)
    if (starts_lower(head, k.name)) return k.p;
  // Having no answer is kept apart from 0, which is a real figure-8 value, so that mic_pressure
  // can turn to the row's pattern.
  return std::nullopt;
}

// Follows the same path as mic_curve, row first and then the list for the side, so the pressure
// and the curve describe the same choice.
float mic_pressure(const MicChoice& choice, Side side) {
  const MicEntry* row = catalogue_row(choice.db);
  if (!row) {
    return side == Side::recorded_with ? kGenericPressure[std::min<std::uint64_t>(choice.generic, kGenericCount - 1)]
                                       : kStylePressure[std::min<std::uint64_t>(choice.generic, kStyleCount - 1)];
  }
  const auto variants = mic_variants(choice.db);
  // Position 0 skips the variant's name and goes by the row's pattern. So does a position out of
  // range or a name that opens with no known pattern. With position 1 named "Omni" the result is
  // 1, whatever the row's pattern says.
  if (choice.sw >= 1 && choice.sw < variants.size())
    if (const auto p = variant_pressure(variants[choice.sw].name)) return *p;
  return pattern_pressure(row->pattern);
}

}  // namespace kavo::sections::mic
