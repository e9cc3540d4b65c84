// What the editor shows of mic picks: display names, the sentence and detail line of a
// pick, the catalogue search, tips for the mic the user recorded with, and the message of
// a failed save of the user's own mic (the file itself is kavo/library/my_mic.h).
//
// Pure over constant data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/sections/mic/catalogue.h"

namespace kavo::sections::mic {

using params::mic_data::find_mic;
using params::mic_data::mic_name;

std::string recorded_with_name(const MicChoice& choice);
std::string sound_like_name(const MicChoice& choice);
std::string mic_type_text(const MicChoice& choice, Side side);
// "class · pattern · sensitivity · self-noise · max level · impedance", the known values
// only; nothing for a pick that is not a catalogue row.
std::optional<std::string> mic_type_line(const MicChoice& choice);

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

// What the mic list shows for a failed save of the user's own mic.
std::string save_my_mic_message(std::string_view error);

}  // namespace kavo::sections::mic
