// Microphone names as the mic-modeler parameters show them, and the user's saved
// recording microphone.
//
// The microphone list itself (maker, model, settings per entry) arrives with the mic
// catalogue; until it is compiled in, no list entry has a name and a listed number shows
// as an empty slot. Everything here is callable from any thread and never fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kavo::params {

// Entries of the microphone list are numbered 1..mic_list_size.
inline constexpr std::int32_t mic_list_size = 939;

struct MicEntry {
  std::string_view maker;
  std::string_view model;
  std::int32_t settings = 1;  // how many switch settings the microphone has
};

// Entry `number` (1-based) of the microphone list, when the catalogue holds it.
std::optional<MicEntry> mic_list_entry(std::int32_t number);

// "generic pick" for v <= 0, "<maker> <model>" for a listed microphone, otherwise
// "slot <v> (empty)".
std::string mic_name(std::int32_t v);

// The user's saved recording microphone ("my_mic.txt" in the user data folder).
struct SavedMic {
  enum class Kind : std::uint8_t { Generic, Listed };
  Kind kind = Kind::Generic;
  std::int32_t generic_class = 0;  // 0..7 for Kind::Generic
  std::int32_t list_index = 0;     // 1..939 for Kind::Listed
  std::int32_t setting = 0;        // saved switch setting of a listed microphone
};

// Position (from 0) of the first list entry whose maker and model equal the given texts,
// ASCII letters compared without regard to case; nothing when none does.
std::optional<std::int32_t> find_mic(std::string_view maker, std::string_view model);

// Reads the text of "my_mic.txt": "generic:<g>" with g in 0..7, or
// "mic:<maker>|<model>[|<setting>]" naming an entry of the microphone list. Anything else
// (including text that is not UTF-8) gives nothing. White space around the text is ignored.
std::optional<SavedMic> parse_my_mic(std::string_view text);

// "my_mic.txt" in the user data folder (kavo/library/user_folder.h).
std::string my_mic_path();

// Reads and parses "my_mic.txt" from the user data folder; nothing when there is no such
// file or it cannot be read. Never reports an error.
std::optional<SavedMic> load_my_mic();

}  // namespace kavo::params
