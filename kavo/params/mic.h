// Microphone names as the mic-modeler parameters show them, and the user's saved
// recording microphone.
//
// The parameter set's view of the microphone catalogue (mic_catalogue.h). The saved mic is
// handed in by whoever builds the set; nothing here reads a file. Everything here is
// callable from any thread and never fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kavo/params/mic_catalogue.h"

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

// The user's saved recording microphone, as the parameter defaults take it.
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

// The saved pick of the recording microphone as the parameter defaults take it: a catalogue
// row (with its switch setting) or a generic class.
std::optional<SavedMic> saved_mic(const std::optional<mic_data::MicChoice>& choice);

}  // namespace kavo::params
