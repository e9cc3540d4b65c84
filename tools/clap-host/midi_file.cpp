/*
 * Turns the bytes of a Standard MIDI File into one list of note-ons and note-offs stamped in
 * seconds. parse_midi_file checks the header and walks the chunks; read_track decodes each track
 * through a bounds-checked Reader and appends to two vectors shared by all tracks, one of notes
 * and one of tempo changes, both stamped in ticks. Ticks become seconds only after the last track
 * is read, because a tempo change in one track also governs the notes of the others. The first
 * error ends the parse, and no partial list is returned.
 */
#include "tools/clap-host/midi_file.h"

#include <algorithm>
#include <fmt/format.h>

#include "tools/clap-host/files.h"

namespace clihost {

namespace {

struct TickEvent {
  uint64_t tick = 0;
  std::size_t order = 0;  // file order, for a stable sort
  MidiNote note;
};

struct TempoChange {
  uint64_t tick = 0;
  uint32_t usec_per_quarter = 500000;
};

// at_ never passes the end of b_: byte() and take() check before they move it, and the subtraction
// in take() relies on that. base is where the span starts in the whole file, so messages can give
// file offsets.
class Reader {
 public:
  Reader(std::span<const std::uint8_t> bytes, std::size_t base) : b_(bytes), base_(base) {}
  bool done() const { return at_ >= b_.size(); }
  std::size_t offset() const { return base_ + at_; }
  std::expected<uint8_t, std::string> byte() {
    if (at_ >= b_.size()) return std::unexpected(fmt::format("the track ends inside an event at byte {}", offset()));
    return b_[at_++];
  }
  uint8_t peek() const { return b_[at_]; }
  // A variable-length quantity: at most four bytes, seven bits each.
  std::expected<uint32_t, std::string> vlq() {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      auto c = byte();
      if (!c) return std::unexpected(c.error());
      // The bytes 0x81 0x48 give 1 and then (1 << 7) | 0x48 = 200; the clear top bit of 0x48 ends
      // the number.
      v = (v << 7) | (*c & 0x7Fu);
      if ((*c & 0x80u) == 0) return v;
    }
    return std::unexpected(fmt::format("a length or delta longer than four bytes at byte {}", offset()));
  }
  std::expected<std::span<const std::uint8_t>, std::string> take(std::size_t n) {
    // Compared with what is left, not as at_ + n, so a huge n cannot wrap past the check.
    if (n > b_.size() - at_) return std::unexpected(fmt::format("the track ends inside an event at byte {}", offset()));
    auto s = b_.subspan(at_, n);
    at_ += n;
    return s;
  }

 private:
  std::span<const std::uint8_t> b_;
  std::size_t base_ = 0;
  std::size_t at_ = 0;
};

// Reads n bytes, most significant first. n may be at most 4 for the result to hold them, and the
// caller must already know that at + n lies inside b.
uint32_t be(std::span<const std::uint8_t> b, std::size_t at, std::size_t n) {
  uint32_t v = 0;
  for (std::size_t k = 0; k < n; ++k) v = (v << 8) | b[at + k];
  return v;
}

std::expected<void, std::string> read_track(std::span<const std::uint8_t> body, std::size_t base, std::size_t track,
                                            std::vector<TickEvent>& notes, std::vector<TempoChange>& tempi) {
  Reader r(body, base);
  uint64_t tick = 0;
  uint8_t running = 0;
  while (!r.done()) {
    auto delta = r.vlq();
    if (!delta) return std::unexpected(delta.error());
    tick += *delta;
    auto first = r.byte();
    if (!first) return std::unexpected(first.error());
    uint8_t status = *first;
    bool have_first_data = false;
    // Running status: an event may leave out its status byte when it equals the previous one.
    // After 90 3C 64, the bytes 10 3E 64 mean delta 16 and another 0x90 event; 0x3E has then been
    // read already and must serve as data[0].
    if (status < 0x80) {
      if (running == 0)
        return std::unexpected(fmt::format("track {}: a data byte without a status at byte {}", track, r.offset() - 1));
      have_first_data = true;
      status = running;
    }
    if (status == 0xFF) {  // meta event
      auto type = r.byte();
      if (!type) return std::unexpected(type.error());
      auto len = r.vlq();
      if (!len) return std::unexpected(len.error());
      auto data = r.take(*len);
      if (!data) return std::unexpected(data.error());
      if (*type == 0x51 && data->size() == 3) {
        const uint32_t usec = be(*data, 0, 3);
        if (usec == 0) return std::unexpected(fmt::format("track {}: a tempo of zero microseconds", track));
        tempi.push_back({tick, usec});
      }
      // Leaves the rest of the chunk unread, which does no harm because the caller advances by the
      // chunk length, not by how far this loop came.
      if (*type == 0x2F) break;  // end of track
      // A meta or system exclusive event cancels running status, so the next event has to bring
      // its own status byte.
      running = 0;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {  // system exclusive
      auto len = r.vlq();
      if (!len) return std::unexpected(len.error());
      if (auto d = r.take(*len); !d) return std::unexpected(d.error());
      running = 0;
      continue;
    }
    if (status >= 0xF0)
      return std::unexpected(fmt::format("track {}: status byte {:#04x} has no place in a file", track, status));
    running = status;
    const uint8_t kind = status & 0xF0u;
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other channel
    // messages two. A wrong count here would put every later event of the track out of step.
    const std::size_t data_len = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    uint8_t data[2] = {0, 0};
    for (std::size_t k = 0; k < data_len; ++k) {
      if (k == 0 && have_first_data) {
        data[0] = *first;
        continue;
      }
      auto d = r.byte();
      if (!d) return std::unexpected(d.error());
      if (*d >= 0x80)
        return std::unexpected(
            fmt::format("track {}: a status byte where data belongs at byte {}", track, r.offset() - 1));
      data[k] = *d;
    }
    if (kind == 0x80 || kind == 0x90) {
      MidiNote n;
      n.on = kind == 0x90 && data[1] > 0;
      n.channel = status & 0x0Fu;
      n.key = data[0];
      n.velocity = data[1];
      // The vector is shared by the tracks, so its size numbers the events across the whole file
      // and ties fall back to track order.
      notes.push_back({tick, notes.size(), n});
    }
  }
  return {};
}

}  // namespace

std::expected<std::vector<MidiNote>, std::string> parse_midi_file(std::span<const std::uint8_t> b) {
  if (b.size() < 14 || be(b, 0, 4) != 0x4D546864u)  // "MThd"
    return std::unexpected("not a Standard MIDI File (no MThd header)");
  const uint32_t header_len = be(b, 4, 4);
  // At least 14 bytes are present, so the subtraction cannot wrap. The minimum of 6 covers the
  // three fields read below; a longer header is accepted and its extra bytes are stepped over.
  if (header_len < 6 || header_len > b.size() - 8) return std::unexpected("the MThd header has a bad length");
  const uint32_t format = be(b, 8, 2);
  const uint32_t track_count = be(b, 10, 2);
  const uint32_t division = be(b, 12, 2);
  if (format > 2) return std::unexpected(fmt::format("MIDI file format {} is not known", format));
  if (division == 0) return std::unexpected("the MIDI file gives zero ticks per quarter note");

  std::vector<TickEvent> notes;
  std::vector<TempoChange> tempi;
  std::size_t at = 8 + header_len;
  std::size_t tracks = 0;
  while (at + 8 <= b.size() && tracks < track_count) {
    const uint32_t id = be(b, at, 4);
    const uint32_t len = be(b, at + 4, 4);
    // The loop condition guarantees eight bytes at `at`, which keeps this subtraction from
    // wrapping.
    if (len > b.size() - at - 8)
      return std::unexpected(fmt::format("chunk at byte {} runs past the end of the file", at));
    if (id == 0x4D54726Bu) {  // "MTrk"
      if (auto r = read_track(b.subspan(at + 8, len), at + 8, tracks, notes, tempi); !r)
        return std::unexpected(r.error());
      ++tracks;
    }
    at += 8 + len;  // chunks of other kinds are skipped, as the format asks
  }
  if (tracks < track_count)
    return std::unexpected(fmt::format("the MIDI file announces {} tracks but holds {}", track_count, tracks));

  // Ticks to seconds: a frame-based division has a fixed tick length; otherwise the tempo
  // map (from any track; 120 BPM until the first change) decides.
  std::stable_sort(tempi.begin(), tempi.end(),
                   [](const TempoChange& x, const TempoChange& y) { return x.tick < y.tick; });
  std::stable_sort(notes.begin(), notes.end(), [](const TickEvent& x, const TickEvent& y) {
    if (x.tick != y.tick) return x.tick < y.tick;
    if (x.note.on != y.note.on) return !x.note.on;
    return x.order < y.order;
  });
  // The notes come in tick order, so one walk along the tempo map serves them all: a file with
  // many tempo changes and many notes still loads in time proportional to its size.
  const bool frame_based = (division & 0x8000u) != 0;
  double per_tick_frames = 0.0;
  if (frame_based) {
    // The high byte is the negated frame rate and the low byte the ticks per frame: 0xE728 gives
    // 25 and 40, so 1000 ticks a second. Tempo changes play no part in this mode.
    const int fps = -static_cast<int8_t>(static_cast<uint8_t>(division >> 8));
    const double per_frame = static_cast<double>(division & 0xFFu);
    const double frame_rate = fps == 29 ? 29.97 : static_cast<double>(fps);
    per_tick_frames = frame_rate > 0.0 && per_frame > 0.0 ? frame_rate * per_frame : 0.0;
  }
  const double tpq = static_cast<double>(division);
  std::size_t next_tempo = 0;
  double seconds_at_from = 0.0;  // seconds at tick `from`, where the tempo `usec` starts
  uint64_t from = 0;
  uint32_t usec = 500000;
  std::vector<MidiNote> out;
  out.reserve(notes.size());
  for (const TickEvent& e : notes) {
    MidiNote n = e.note;
    if (frame_based) {
      n.seconds = per_tick_frames > 0.0 ? static_cast<double>(e.tick) / per_tick_frames : 0.0;
    } else {
      // With 480 ticks per quarter and a change to 250000 at tick 480, a note at tick 960 first
      // banks 0.5 s for the old tempo and then adds 0.25 s, giving 0.75 s. A change on the note's
      // own tick can wait for a later note, since it would add no time yet.
      for (; next_tempo < tempi.size() && tempi[next_tempo].tick < e.tick; ++next_tempo) {
        const TempoChange& t = tempi[next_tempo];
        seconds_at_from += static_cast<double>(t.tick - from) * usec / 1e6 / tpq;
        from = t.tick;
        usec = t.usec_per_quarter;
      }
      n.seconds = seconds_at_from + static_cast<double>(e.tick - from) * usec / 1e6 / tpq;
    }
    out.push_back(n);
  }
  return out;
}

std::expected<std::vector<MidiNote>, std::string> read_midi_file(const std::string& path) {
  auto bytes = read_file(path);
  if (!bytes) return std::unexpected(bytes.error());
  auto notes = parse_midi_file(*bytes);
  if (!notes) return std::unexpected(fmt::format("{}: {}", path, notes.error()));
  return notes;
}

}  // namespace clihost
