/*
 * Turns controller and note options into MIDI messages stamped with a frame and feeds them to a
 * plug-in block by block. read_timed_midi parses both option lists and sorts the messages, an
 * order that MidiSchedule::add_block depends on as it moves through them once. connect_note_input
 * should run before the first block, since it sets the port and decides whether notes travel as
 * MIDI messages or as CLAP note events.
 */
#include "tools/clap-host/timed_midi.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

namespace clihost {
namespace {

// A frame count of at most twelve digits: a year of audio at 384 kHz fits with room.
std::optional<uint64_t> whole(std::string_view s) {
  // The length limit also means that from_chars cannot overflow, so its result needs no check, and
  // that a frame plus a note length stays far below the 64-bit limit.
  if (s.empty() || s.size() > 12) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  uint64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// "WHAT@F": the part before the last '@' and the frame.
struct AtFrame {
  // Both parts are views into the argument and are valid only as long as its text.
  // "60:90@1000+500" splits into "60:90" and "1000+500".
  std::string_view what;
  std::string_view frame;
};
std::optional<AtFrame> split_at(std::string_view arg) {
  const auto at = arg.rfind('@');
  if (at == std::string_view::npos) return std::nullopt;
  return AtFrame{arg.substr(0, at), arg.substr(at + 1)};
}

// Returns the bare unexpected, which converts to the result type of either parser.
std::unexpected<std::string> bad(std::string_view opt, std::string_view arg, std::string_view why) {
  return std::unexpected(fmt::format("--{} \"{}\": {}", opt, arg, why));
}

}  // namespace

std::expected<TimedMidi, std::string> parse_cc(std::string_view arg) {
  constexpr std::string_view form = "want NUM=VALUE@FRAME with whole numbers";
  const auto af = split_at(arg);
  if (!af) return bad("cc", arg, fmt::format("{} (the @FRAME is missing)", form));
  const auto eq = af->what.find('=');
  if (eq == std::string_view::npos) return bad("cc", arg, form);
  const auto num = whole(af->what.substr(0, eq));
  const auto value = whole(af->what.substr(eq + 1));
  const auto frame = whole(af->frame);
  if (!num || !value || !frame) return bad("cc", arg, form);
  if (*num > 127) return bad("cc", arg, "the controller number must be 0..127");
  if (*value > 127) return bad("cc", arg, "the value must be 0..127");
  // "7=100@48000" becomes {48000, 0xB0, 7, 100}; the low four bits of the status are zero, which
  // is the first MIDI channel.
  return TimedMidi{*frame, 0xB0, static_cast<uint8_t>(*num), static_cast<uint8_t>(*value)};
}

std::expected<std::vector<TimedMidi>, std::string> parse_note(std::string_view arg) {
  constexpr std::string_view form = "want NOTE[:VELOCITY]@FRAME[+LENGTH] with whole numbers";
  const auto af = split_at(arg);
  if (!af) return bad("note", arg, fmt::format("{} (the @FRAME is missing)", form));
  const auto colon = af->what.find(':');
  // Without a colon, find gives npos and substr takes the whole text; the frame below is cut at
  // the plus sign in the same way.
  const auto note = whole(af->what.substr(0, colon));
  std::optional<uint64_t> velocity = kDefaultVelocity;
  if (colon != std::string_view::npos) velocity = whole(af->what.substr(colon + 1));
  const auto plus = af->frame.find('+');
  const auto frame = whole(af->frame.substr(0, plus));
  std::optional<uint64_t> length = kDefaultNoteLength;
  if (plus != std::string_view::npos) length = whole(af->frame.substr(plus + 1));
  if (!note || !velocity || !frame || !length) return bad("note", arg, form);
  if (*note > 127) return bad("note", arg, "the note must be 0..127");
  // In MIDI a note-on with velocity 0 means note-off, so 0 is refused.
  if (*velocity < 1 || *velocity > 127) return bad("note", arg, "the velocity must be 1..127");
  // With length 0 the off would share the on's frame, be sorted ahead of it and leave the note
  // sounding.
  if (*length < 1) return bad("note", arg, "the length must be at least 1 sample");
  const auto key = static_cast<uint8_t>(*note);
  return std::vector<TimedMidi>{{*frame, 0x90, key, static_cast<uint8_t>(*velocity)}, {*frame + *length, 0x80, key, 0}};
}

std::expected<std::vector<TimedMidi>, std::string> read_timed_midi(const std::vector<std::string>& ccs,
                                                                   const std::vector<std::string>& notes) {
  std::vector<TimedMidi> out;
  for (const auto& s : ccs) {
    auto m = parse_cc(s);
    if (!m) return std::unexpected(m.error());
    out.push_back(*m);
  }
  for (const auto& s : notes) {
    auto m = parse_note(s);
    if (!m) return std::unexpected(m.error());
    out.insert(out.end(), m->begin(), m->end());
  }
  // On one frame note-offs go first, so a repeated key is released before it is struck again.
  // Otherwise the stable sort keeps the order of insertion, and as controllers were inserted
  // first, they precede a note-on of the same frame.
  std::ranges::stable_sort(out, [](const TimedMidi& x, const TimedMidi& y) {
    if (x.at != y.at) return x.at < y.at;
    return x.status == 0x80 && y.status != 0x80;
  });
  return out;
}

void MidiSchedule::add_block(EventList& events, uint64_t pos, uint32_t n) noexcept {
  // next_ persists between calls, so blocks must be asked for in ascending order. Messages beyond
  // the limit per block are not dropped: they go out in the next block.
  for (std::size_t added = 0; next_ < messages_.size() && added < kMaxPerBlock; ++next_, ++added) {
    const TimedMidi& m = messages_[next_];
    if (m.at >= pos + n) break;
    // For pos 512 and n 512, a message at 700 gets time 188, and one at 1024 waits for the next
    // block. A message held over from an earlier block has m.at below pos and goes out at time 0,
    // as the plain subtraction would wrap.
    const auto time = static_cast<uint32_t>(m.at > pos ? m.at - pos : 0);
    if (m.status == 0xB0 || notes_as_midi) {
      events.midi(time, port, m.status, m.data1, m.data2);
    } else {
      // CLAP expects velocity as 0..1, so 127 becomes 1.0.
      events.note(m.status == 0x90 ? CLAP_EVENT_NOTE_ON : CLAP_EVENT_NOTE_OFF, time, m.data1, m.data2 / 127.0,
                  static_cast<int16_t>(port), 0);
    }
  }
}

std::expected<void, std::string> connect_note_input(const Instance& inst, MidiSchedule& schedule,
                                                    bool has_controllers) {
  const auto ports = inst.notes(true);
  if (ports.empty()) return std::unexpected("the plug-in has no note input");
  const NotePortInfo& np = ports.front();
  const bool midi = (np.supported_dialects & CLAP_NOTE_DIALECT_MIDI) != 0;
  // Controllers are sent as MIDI messages whichever form the notes take, so a port without the
  // MIDI dialect cannot receive them.
  if (has_controllers && !midi)
    return std::unexpected(fmt::format("the note input \"{}\" takes no MIDI messages, so no controller", np.name));
  schedule.port = 0;
  // MIDI is chosen when the port prefers it, or when it is supported and CLAP notes are not. A
  // port that supports both and prefers CLAP gets note events, with controllers still sent as
  // MIDI.
  schedule.notes_as_midi =
      np.preferred_dialect == CLAP_NOTE_DIALECT_MIDI || ((np.supported_dialects & CLAP_NOTE_DIALECT_CLAP) == 0 && midi);
  return {};
}

}  // namespace clihost
