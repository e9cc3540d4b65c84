// What the editor shows and remembers of mic picks: display names, the sentence and detail
// line of a pick, the catalogue search, tips for the mic the user recorded with, and the
// user's own mic in "my_mic.txt" (which a new instance also starts from).
//
// Everything but the file functions is pure over constant data. The file is written only
// from the editor's thread; it is read there and while the parameter set is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/sections/mic/catalogue.h"

namespace kavo::sections::mic {

// "generic pick" for v <= 0, "<maker> <model>" for 1..939, "slot <v> (empty)" above.
std::string mic_name(std::int32_t v);
std::string recorded_with_name(const MicChoice& choice);
std::string sound_like_name(const MicChoice& choice);
std::string mic_type_text(const MicChoice& choice, Side side);
// "class · pattern · sensitivity · self-noise · max level · impedance", the known values
// only; nothing for a pick that is not a catalogue row.
std::optional<std::string> mic_type_line(const MicChoice& choice);

// Position (from 0) of the first row whose maker and model equal the texts, ASCII letters
// compared without regard to case.
std::optional<std::size_t> find_mic(std::string_view maker, std::string_view model);
// Row positions (from 0), best first: exact names, then names starting with the query,
// then models holding every word, then the rest; catalogue order within each grade.
std::vector<std::size_t> search_mics(std::string_view query, std::size_t limit);

enum class TipAction : std::uint8_t { auto_gain = 0, de_ess = 1, noise_remover = 2, set_distance = 3 };

struct MicTip {
  TipAction action = TipAction::auto_gain;
  float freq = 0.0f;  // Hz, for a de-ess tip
  std::string title;
  std::string text;
};

std::vector<MicTip> mic_advice(const MicChoice& from, float distance_cm);

// "my_mic.txt" in the user data folder.
std::string my_mic_path();
// Reads "generic:<g>" or "mic:<maker>|<model>[|<variant>]"; anything else is nothing.
std::optional<MicChoice> parse_my_mic(std::string_view text);
// The text a pick is saved as.
std::string my_mic_text(const MicChoice& choice);
// Writes the pick (or removes the file for none); the error is the file system's.
std::expected<void, std::string> save_my_mic(const std::optional<MicChoice>& choice);
// What the mic list shows for a failed save.
std::string save_my_mic_message(std::string_view error);
std::optional<MicChoice> load_my_mic();

}  // namespace kavo::sections::mic
