/*
 * Builds a WAV file and a Standard MIDI File as byte vectors, and turns the take's cut notes into
 * those the MIDI writer accepts. The put helpers append values byte by byte, so the result does
 * not depend on the machine's byte order: WAV fields go out little-endian, MIDI fields big-endian.
 * Sizes that outgrow 32 bits are held at the maximum instead of wrapping. Nothing is kept between
 * calls.
 */
#include "kavo/take/take_files.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace kavo::take {

namespace {

constexpr std::uint64_t kU32Max = std::numeric_limits<std::uint32_t>::max();

std::uint32_t saturate_u32(std::uint64_t v) noexcept { return static_cast<std::uint32_t>(std::min(v, kU32Max)); }

void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(tag[k]));
}

void put_le(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

void put_be(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int k = bytes - 1; k >= 0; --k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Collects seven bits at a time from the low end, then writes the groups high first, with bit 7
// set on all but the last. 480 splits into 0x60 and 3 and is written 0x83 0x60. The do loop gives
// 0 its one byte, and 32 bits need at most five groups.
void put_vlq(std::vector<std::uint8_t>& out, std::uint32_t v) {
  std::uint8_t groups[5];
  int n = 0;
  do {
    groups[n++] = static_cast<std::uint8_t>(v & 0x7f);
    v >>= 7;
  } while (v != 0);
  while (n > 1) out.push_back(static_cast<std::uint8_t>(groups[--n] | 0x80));
  out.push_back(groups[0]);
}

// Frames to ticks: 30 ticks a frame, nearest, within 32 bits.
std::uint64_t frame_ticks(std::uint64_t frame) noexcept {
  const double t = std::round(static_cast<double>(frame) * 0.0625 * 480.0);
  return t >= static_cast<double>(kU32Max) ? kU32Max : static_cast<std::uint64_t>(t);
}

}  // namespace

std::vector<std::uint8_t> write_wav_float(std::span<const float> samples, float rate) {
  const std::uint64_t n = samples.size();
  const std::uint32_t frames = saturate_u32(n / 2);
  const std::uint32_t data = saturate_u32((n / 2) * 8);
  const double rr = std::round(static_cast<double>(rate));
  // A NaN, zero or negative rate becomes 0. The cap is tested before the cast because converting
  // an out-of-range double to an integer is undefined.
  const std::uint32_t r = !(rr > 0.0) ? 0 : saturate_u32(rr >= 4294967295.0 ? kU32Max : static_cast<std::uint64_t>(rr));
  std::vector<std::uint8_t> out;
  out.reserve(58 + static_cast<std::size_t>(data));
  put_tag(out, "RIFF");
  // The RIFF size leaves out the tag and the size field themselves, so the 58-byte header counts
  // for 50.
  put_le(out, saturate_u32(std::uint64_t{data} + 50), 4);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_le(out, 18, 4);
  put_le(out, 3, 2);  // IEEE float
  put_le(out, 2, 2);
  put_le(out, r, 4);
  put_le(out, saturate_u32(std::uint64_t{r} * 8), 4);
  put_le(out, 8, 2);
  put_le(out, 32, 2);
  put_le(out, 0, 2);
  put_tag(out, "fact");
  put_le(out, 4, 4);
  put_le(out, frames, 4);
  put_tag(out, "data");
  put_le(out, data, 4);
  // Whole frames only; an odd last float has no partner.
  for (std::uint64_t i = 0; i < 2 * std::uint64_t{frames}; ++i)
    put_le(out, std::bit_cast<std::uint32_t>(samples[i]), 4);
  return out;
}

std::vector<std::uint8_t> write_midi_melody(std::span<const MelodyNote> notes, std::string_view name, double bpm) {
  struct Event {
    std::uint64_t tick;
    bool on;
    std::uint8_t note, velocity;
  };
  std::vector<Event> events;
  events.reserve(2 * notes.size());
  for (const MelodyNote& m : notes) {
    const std::uint64_t on = frame_ticks(m.first);
    // m.last is inclusive, so the note ends where the next frame begins: frames 0 to 3 give ticks
    // 0 and 120.
    const std::uint64_t off = std::min(std::max(on + 1, frame_ticks(m.last + 1)), kU32Max);
    events.push_back({on, true, m.note, m.velocity});
    events.push_back({off, false, m.note, 0});
  }
  // The track stores unsigned differences between neighbouring events, so ticks must rise here or
  // the subtraction below would wrap.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    if (a.tick != b.tick) return a.tick < b.tick;
    return !a.on && b.on;  // a note ends before the next one starts on the same tick
  });

  // Built ahead of the header because the MTrk chunk states its length before its data.
  std::vector<std::uint8_t> track;
  track.insert(track.end(), {0x00, 0xff, 0x03});
  put_vlq(track, saturate_u32(name.size()));
  track.insert(track.end(), name.begin(), name.begin() + static_cast<std::ptrdiff_t>(saturate_u32(name.size())));
  const double tempo = std::isfinite(bpm) ? std::clamp(bpm, 20.0, 400.0) : 120.0;
  track.insert(track.end(), {0x00, 0xff, 0x51, 0x03});
  // Microseconds per quarter note: 120 BPM gives 500000. The slowest tempo gives 3000000, which
  // still fits three bytes.
  put_be(track, static_cast<std::uint32_t>(std::round(60000000.0 / tempo)), 3);
  std::uint64_t previous = 0;
  for (const Event& ev : events) {
    put_vlq(track, static_cast<std::uint32_t>(ev.tick - previous));
    previous = ev.tick;
    if (ev.on) {
      // MIDI reads a note-on with velocity 0 as a note-off, hence the floor of 1.
      track.insert(track.end(), {0x90, ev.note, std::max<std::uint8_t>(ev.velocity, 1)});
    } else {
      track.insert(track.end(), {0x80, ev.note, 0x00});
    }
  }
  track.insert(track.end(), {0x00, 0xff, 0x2f, 0x00});

  std::vector<std::uint8_t> out;
  out.reserve(22 + track.size());
  put_tag(out, "MThd");
  put_be(out, 6, 4);
  put_be(out, 0, 2);    // format 0
  put_be(out, 1, 2);    // one track
  put_be(out, 480, 2);  // ticks per quarter note
  put_tag(out, "MTrk");
  put_be(out, saturate_u32(track.size()), 4);
  out.insert(out.end(), track.begin(), track.end());
  return out;
}

std::vector<MelodyNote> notes_to_midi_notes(std::span<const TakeNote> notes, std::span<const float> pitch_offset,
                                            std::span<const float> level_db) {
  std::vector<MelodyNote> out;
  for (const TakeNote& n : notes) {
    const std::size_t mid = (std::size_t{n.first} + n.last) / 2;
    float shift = mid < pitch_offset.size() ? pitch_offset[mid] : 0.0f;
    if (!std::isfinite(shift)) shift = 0.0f;
    const double note = std::round(static_cast<double>(n.mean) + static_cast<double>(shift));
    // Phrased so that a NaN pitch fails the test too, which keeps the cast to a byte in range.
    if (!(note >= 0.0 && note <= 127.0)) continue;
    const float level = mid < level_db.size() ? level_db[mid] : NAN;
    double velocity = 100.0;
    if (std::isfinite(level)) {
      if (level <= -100.0f) continue;  // muted in the take: not part of the melody
      // Dividing by 40 instead of 20 makes velocity follow the square root of the gain: 0 dB gives
      // 100, -12 dB about 50, and from a little over 4 dB it stays at 127.
      velocity = std::clamp(100.0 * std::pow(10.0, static_cast<double>(level) / 40.0), 1.0, 127.0);
    }
    out.push_back({n.first, n.last, static_cast<std::uint8_t>(note), static_cast<std::uint8_t>(std::trunc(velocity))});
  }
  return out;
}

}  // namespace kavo::take
