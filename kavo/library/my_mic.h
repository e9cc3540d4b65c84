// The user's own recording microphone, "my_mic.txt" in the user data folder: one line,
// "generic:<g>" for a generic class or "mic:<maker>|<model>|<variant>" for a catalogue row.
// A new instance starts from it; the mic list writes it.
//
// Written only from the editor's thread; read there and while an instance is made.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "kavo/params/mic_catalogue.h"

namespace kavo::library {

using params::mic_data::MicChoice;

// "my_mic.txt" in the user data folder.
std::string my_mic_path();
// Reads "generic:<g>" (g 0..7) or "mic:<maker>|<model>[|<variant>]" naming a catalogue row
// (a variant the row lacks reads as its own curve); white space around the text is
// ignored. Anything else, text that is not UTF-8 included, is nothing.
std::optional<MicChoice> parse_my_mic(std::string_view text);
// The text a pick is saved as.
std::string my_mic_text(const MicChoice& choice);
// Writes the pick (or removes the file for none); the error is the file system's.
std::expected<void, std::string> save_my_mic(const std::optional<MicChoice>& choice);
// Nothing when there is no such file, it cannot be read or it does not parse; never an error.
std::optional<MicChoice> load_my_mic();

}  // namespace kavo::library
