/*
 * Turns the arpeggiator settings and the sung note into a list of playable notes, and a running
 * position into an index into that list. The pool is built in stages: the source fills a small
 * base list, which is sorted unless pressing order matters, repeated over octaves and clamped to
 * the playable range. The voice sources first pull the sung note onto the scale and then build a
 * chord on it or around it. Nothing is remembered between calls, so equal arguments give equal
 * notes.
 */
#include "kavo/sections/arp/note_pool.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::sections::arp {
namespace {

using Shape = std::array<std::int8_t, kChordMax>;
// Only the first count entries of semis belong to the chord; the zeros after them are filler, not
// extra roots.
struct FixedChord {
  std::uint8_t count;
  Shape semis;
};

// Semitones above the root, per chord type; the in-key rows are built from
// the scale instead and stay empty here.
constexpr std::array<FixedChord, 22> kFixed{{
    {0, {}},                     // In Key
    {0, {}},                     // In Key 7th
    {3, {0, 4, 7}},              // Major
    {3, {0, 3, 7}},              // Minor
    {4, {0, 4, 7, 10}},          // 7th
    {4, {0, 4, 7, 11}},          // Maj7
    {4, {0, 3, 7, 10}},          // Min7
    {3, {0, 2, 7}},              // Sus2
    {3, {0, 5, 7}},              // Sus4
    {3, {0, 7, 12}},             // Power
    {3, {0, 3, 6}},              // Dim
    {3, {0, 4, 8}},              // Aug
    {4, {0, 4, 7, 14}},          // Add9
    {2, {0, 12}},                // Octaves
    {0, {}},                     // In Key 9th
    {4, {0, 7, 11, 16}},         // Drop 2 Maj7
    {4, {0, 7, 10, 15}},         // Drop 2 Min7
    {3, {0, 7, 16}},             // Spread Triad
    {5, {0, 3, 7, 10, 14}},      // Min9
    {5, {0, 4, 7, 11, 14}},      // Maj9
    {5, {0, 10, 14, 16, 19}},    // Gospel 9
    {6, {0, 3, 7, 10, 14, 17}},  // R&B Min11
}};

// Degrees count scale steps from 0, so 4 stands for V, and their order decides which chord wins
// when several fit. A count of 0 puts the chord on the sung note itself.
struct Style {
  std::uint8_t chord;
  std::uint8_t count;
  std::array<std::uint8_t, 5> degrees;
};
constexpr std::array<Style, 6> kStyles{{
    {kChordInKey, 0, {}},                  // On Your Note
    {kChordInKey, 4, {0, 4, 5, 3}},        // Pop I-V-vi-IV
    {kChordInKey, 4, {0, 5, 2, 6}},        // Minor i-VI-III-VII
    {kChordInKey7th, 4, {1, 4, 0, 5}},     // R&B ii-V-I-vi 7ths
    {kChordInKey9th, 5, {0, 3, 4, 5, 1}},  // Gospel 9ths
    {kChordInKey, 3, {0, 3, 4}},           // Trap i-iv-v
}};
// This is a row number in kStyles and must move with the row if the table is reordered.
constexpr std::uint8_t kStyleRnb7 = 3;

// Notes are kept in 64 bits while summing so a wild octave or root never
// overflows; the pool clamps them into the playable range at the end.
std::int32_t saturate(std::int64_t v) noexcept {
  return std::int32_t(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The second modulo brings negative notes into 0..11: -1 gives 11.
std::size_t pitch_class(std::int64_t n) noexcept { return std::size_t(((n % 12) + 12) % 12); }

bool is_snap(const dsp::NoteMask& mask, std::int64_t n) noexcept { return mask[pitch_class(n)] == dsp::kNoteSnap; }

bool has_snap(const dsp::NoteMask& mask) noexcept {
  return std::any_of(mask.begin(), mask.end(), [](std::uint8_t s) { return s == dsp::kNoteSnap; });
}

std::int32_t step_up(std::int32_t note, std::int32_t steps, const dsp::NoteMask& mask, unsigned key) noexcept {
  return saturate(std::int64_t(note) + dsp::scale_degree_offset(note, steps, mask, key));
}

}  // namespace

std::int32_t round_sung_note(float note) noexcept {
  if (std::isnan(note)) return 0;
  // The limits are tested in double before the cast, because converting an out-of-range value to
  // an integer is undefined.
  const double r = std::round(double(note));
  if (r >= double(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (r <= double(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return std::int32_t(r);
}

std::int32_t nearest_scale_note(std::int32_t note, const dsp::NoteMask& mask) noexcept {
  if (!has_snap(mask) || is_snap(mask, note)) return note;
  const std::int64_t a = note;
  // Six semitones each way reach every pitch class. The lower side is tested first, so 61 between
  // snap notes 60 and 62 becomes 60.
  for (std::int64_t d = 1; d <= 6; ++d) {
    if (is_snap(mask, a - d)) return saturate(a - d);
    if (d < 6 && is_snap(mask, a + d)) return saturate(a + d);
  }
  return is_snap(mask, a + 6) ? saturate(a + 6) : note;
}

int chord_notes(std::int32_t root, std::uint8_t type, unsigned key, const dsp::NoteMask& mask,
                std::span<std::int32_t, kChordMax> out) noexcept {
  key %= 12;
  int scale_steps = 0;
  if (type == kChordInKey)
    scale_steps = 3;
  else if (type == kChordInKey7th)
    scale_steps = 4;
  else if (type == kChordInKey9th)
    scale_steps = 5;
  // In-key chords stack thirds by taking every second scale step above the root: 0, 2, 4, then 6
  // for the 7th and 8 for the 9th.
  if (scale_steps > 0) {
    out[0] = root;
    for (int i = 1; i < scale_steps; ++i) out[std::size_t(i)] = step_up(root, 2 * i, mask, key);
    return scale_steps;
  }
  const FixedChord& c = kFixed[type <= kChordLast ? type : kChordOctaves];
  for (std::size_t i = 0; i < c.count; ++i) out[i] = saturate(std::int64_t(root) + c.semis[i]);
  return c.count;
}

namespace {

// Appends a chord to the base notes (room for kBaseMax is always there: the
// chord sources start from an empty base).
int append_chord(std::int32_t root, std::uint8_t type, unsigned key, const dsp::NoteMask& mask,
                 std::span<std::int32_t, kBaseMax> base) noexcept {
  std::array<std::int32_t, kChordMax> c{};
  const int n = chord_notes(root, type, key, mask, c);
  std::copy_n(c.begin(), n, base.begin());
  return n;
}

int midi_base(const settings::ArpSettings& arp, std::span<std::int32_t, kBaseMax> base) noexcept {
  int n = 0;
  // The pressing list may name notes that are no longer held, so each entry is checked against the
  // held set. With an empty list the held notes are taken from low to high.
  if (arp.dir == kOrderAsPlayed && arp.played_n > 0) {
    const int listed = std::min<int>(arp.played_n, kBaseMax);
    for (int i = 0; i < listed && n < kBaseMax; ++i) {
      const std::uint8_t note = arp.played[std::size_t(i)];
      if (arp.held.test(note)) base[std::size_t(n++)] = note;
    }
  } else {
    for (unsigned note = 0; note < 128 && n < kBaseMax; ++note)
      if (arp.held.test(note)) base[std::size_t(n++)] = std::int32_t(note);
  }
  // The chord overwrites the single held note at the front of the list; its root was passed by
  // value, so it survives.
  if (n == 1 && arp.auto_chord) n = append_chord(base[0], arp.chord, unsigned(arp.key % 12), arp.mask, base);
  return n;
}

// Picks the chord of the chosen progression that contains the sung note and places its root at or
// below that note, then an octave lower. In C major with the Pop style, a sung 64 is degree 2, the
// third of the chord on degree 0, so the root goes two scale steps down to 60 and ends at 48.
int voice_chords_base(const settings::ArpSettings& arp, std::int32_t sung,
                      std::span<std::int32_t, kBaseMax> base) noexcept {
  const unsigned key = unsigned(arp.key % 12);
  const Style& style = kStyles[arp.map_style < kStyles.size() ? arp.map_style : 0];
  const std::int32_t h = nearest_scale_note(sung, arp.mask);
  const std::size_t hc = pitch_class(h);

  // Counts the snap classes from the key up to the sung note, which gives its scale degree; it
  // stays -1 if the note's own class is not a snap class.
  int d = -1;
  int count = 0;
  for (unsigned i = 0; i < 12; ++i) {
    const std::size_t pc = (key + i) % 12;
    if (pc == hc) {
      if (arp.mask[pc] == dsp::kNoteSnap) d = count;
      break;
    }
    if (arp.mask[pc] == dsp::kNoteSnap) ++count;
  }

  // With no snap class in the mask there is no degree to match, so thirds are stacked directly on
  // the note an octave down, with a fourth note for the 7ths style.
  if (d < 0) {
    const std::int32_t v = saturate(std::int64_t(h) - 12);
    int n = 0;
    base[std::size_t(n++)] = v;
    base[std::size_t(n++)] = step_up(v, 2, arp.mask, key);
    base[std::size_t(n++)] = step_up(v, 4, arp.mask, key);
    if (arp.map_style == kStyleRnb7) base[std::size_t(n++)] = step_up(v, 6, arp.mask, key);
    return n;
  }

  int w = d;
  if (style.count > 0) {
    const int g = d % 7;
    // Returns the first style degree whose chord has the sung degree `add` scale steps above its
    // root, or -1.
    const auto find = [&](int add) {
      for (std::size_t i = 0; i < style.count; ++i)
        if ((style.degrees[i] + add) % 7 == g) return int(style.degrees[i]);
      return -1;
    };
    w = find(2);             // sung note as the chord's third
    if (w < 0) w = find(4);  // ... as its fifth
    if (w < 0) w = find(0);  // ... as its root
    if (w < 0) w = style.degrees[0];
  }
  // Wraps the distance into 0..6 steps down: degree 0 with a chord on degree 5 gives 2, not -5.
  const int back = (((d - w) % 7) + 7) % 7;
  const std::int32_t root = saturate(std::int64_t(step_up(h, -back, arp.mask, key)) - 12);
  return append_chord(root, style.chord, key, arp.mask, base);
}

}  // namespace

int arp_note_pool(const settings::ArpSettings& arp, bool sung, float sung_note,
                  std::span<std::int32_t, kPoolMax> out) noexcept {
  std::array<std::int32_t, kBaseMax> base{};
  const unsigned key = unsigned(arp.key % 12);
  int n = 0;
  // Other sources have no pressing order, so with As Played they are sorted like the rest.
  const bool keep_pressing_order = arp.source == kSourceMidi && arp.dir == kOrderAsPlayed;
  switch (arp.source) {
    case kSourceMidi:
      n = midi_base(arp, base);
      break;
    case kSourceFollowVoice:
      if (sung)
        n = append_chord(nearest_scale_note(round_sung_note(sung_note), arp.mask), arp.chord, key, arp.mask, base);
      break;
    case kSourceVoiceChords:
      if (sung) n = voice_chords_base(arp, round_sung_note(sung_note), base);
      break;
    default:
      // Root 0 in octave 4 gives 0 + 48 + 12 = 60.
      n = append_chord(saturate(std::int64_t(arp.root % 12) + 12 * std::int64_t(arp.octave) + 12), arp.chord, key,
                       arp.mask, base);
      break;
  }
  if (n == 0) return 0;

  if (!keep_pressing_order) {
    // Insertion sort suits a list of at most 16 notes and needs no allocation.
    for (int i = 1; i < n; ++i) {
      const std::int32_t v = base[std::size_t(i)];
      int j = i;
      for (; j > 0 && base[std::size_t(j - 1)] > v; --j) base[std::size_t(j)] = base[std::size_t(j - 1)];
      base[std::size_t(j)] = v;
    }
  }

  // Sixteen base notes over four octaves fill the 64 places exactly. Notes beyond the range are
  // clamped, not dropped, so the pool keeps its length but may hold duplicates.
  const int octaves = std::clamp<int>(arp.range, 1, 4);
  int count = 0;
  for (int o = 0; o < octaves; ++o)
    for (int i = 0; i < n && count < kPoolMax; ++i)
      out[std::size_t(count++)] =
          std::int32_t(std::clamp<std::int64_t>(std::int64_t(base[std::size_t(i)]) + 12 * o, 12, 108));
  return count;
}

std::uint64_t pattern_index(std::uint8_t order, std::uint64_t a, std::uint64_t n, std::uint32_t seed) noexcept {
  // Also keeps an empty pool away from the modulo below.
  if (n < 2) return 0;
  const std::uint64_t m = a % n;
  // Orders that bounce need a cycle of 2n - 2 positions; a pool can never be
  // that large, but a zero cycle must not divide.
  const std::uint64_t cycle = 2 * n - 2;
  // The end notes are not repeated at the turn: four notes play as 0, 1, 2, 3, 2, 1.
  const auto up_down = [&]() -> std::uint64_t {
    if (cycle == 0) return m;
    const std::uint64_t k = a % cycle;
    return k < n ? k : cycle - k;
  };
  switch (order) {
    case kOrderDown:
      return n - 1 - m;
    case kOrderUpDown:
      return up_down();
    case kOrderDownUp:
      return n - 1 - up_down();
    case kOrderRandom: {
      // A hash of position and seed replaces a running generator, so the same position picks the
      // same entry again.
      std::uint32_t h = std::uint32_t(a * 0x9E3779B1u) ^ seed;
      h = ((h >> 15) ^ h) * 0x2C1B3C6Du;
      h ^= h >> 12;
      return h % n;
    }
    case kOrderConverge:
      // Alternates between the two ends moving inwards: five notes play as 0, 4, 1, 3, 2.
      return (m % 2 == 0) ? m / 2 : n - 1 - (m - 1) / 2;
    case kOrderDiverge: {
      // Starts in the middle and alternates above and below: five notes play as 2, 3, 1, 4, 0.
      const std::uint64_t mid = (n - 1) / 2;
      if (m == 0) return mid;
      if (m % 2 == 1) return std::min(mid + (m - 1) / 2 + 1, n - 1);
      return m / 2 > mid ? 0 : mid - m / 2;
    }
    case kOrderSine: {
      if (cycle == 0) return m;
      const std::uint64_t k = a % cycle;
      // The cosine lingers at both ends and hurries through the middle: eight notes rise as 0, 0,
      // 1, 3, 4, 6, 7, 7.
      const float phase = 6.28318530718f * float(k) / float(cycle);
      const float v = (0.5f - 0.5f * std::cos(phase)) * float(n - 1);
      return std::min<std::uint64_t>(std::uint64_t(std::round(v)), n - 1);
    }
    case kOrderRuns:
      // Runs of three, each starting one entry higher: 0, 1, 2, 1, 2, 3, 2, 3, 4, wrapped to the
      // pool.
      return (a / 3 + a % 3) % n;
    case kOrderShuffle: {
      // Only the first 64 entries take part in the shuffle; larger pools
      // (which the arpeggiator never builds) play the rest in order.
      if (m >= 64) return m;
      std::array<std::uint8_t, 64> perm{};
      for (std::size_t i = 0; i < perm.size(); ++i) perm[i] = std::uint8_t(i);
      // The seed changes with each pass through the pool, while within a pass the same order is
      // rebuilt on every call, so no note repeats before the pass ends.
      std::uint32_t s = seed ^ std::uint32_t((a / n) * 0x9E3779B9u);
      for (std::uint64_t k = std::min<std::uint64_t>(n, 64); k >= 2; --k) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        const std::uint64_t j = s % k;
        std::swap(perm[std::size_t(k - 1)], perm[std::size_t(j)]);
      }
      return perm[std::size_t(m)];
    }
    default:
      // As Played lands here too, since its MIDI pool is already in pressing order.
      return m;
  }
}

}  // namespace kavo::sections::arp
