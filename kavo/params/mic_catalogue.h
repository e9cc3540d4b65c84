// The microphone catalogue as data: the outside makers' microphones the mic modeller can
// be told about, their switch variants, and a pick of the catalogue. The parameters name
// their list entries from it, the saved "my mic" file names its rows by it and the mic
// section models them; none of those needs the others to read it.
//
// Constant data and pure functions, callable from any thread; only `mic_name` allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kavo::params::mic_data {

inline constexpr std::uint64_t kCatalogueSize = 939;

// One pick of either mic list. `db` 1..939 names a catalogue row; anything else means the
// generic class (recorded-with) or the style (sound-like) in `generic`.
struct MicChoice {
  std::uint64_t generic = 0;
  std::uint64_t db = 0;
  std::uint64_t sw = 0;
  friend bool operator==(const MicChoice&, const MicChoice&) = default;
};

struct MicSheet {
  float sensitivity;  // dBV/Pa
  float self_noise;   // dBA
  float max_spl;      // dB SPL
  float impedance;    // ohm
};

struct MicEntry {
  std::string_view maker;
  std::string_view model;
  std::string_view pattern;
  std::uint8_t mic_class;  // 0 condenser, 1 dynamic, 2 ribbon
  std::uint8_t type;       // index into the mic section's mic types
  std::string_view response;
  MicSheet sheet;
};

struct MicVariant {
  std::string_view name;
  std::string_view response;
};

std::span<const MicEntry> catalogue();
// Row `db` (1..939) of the catalogue, when it is one.
const MicEntry* catalogue_row(std::uint64_t db);
// The selectable variants of row `db`; empty for most mics.
std::span<const MicVariant> mic_variants(std::uint64_t db);

// Position (from 0) of the first row whose maker and model equal the texts, ASCII letters
// compared without regard to case.
std::optional<std::size_t> find_mic(std::string_view maker, std::string_view model);

// "generic pick" for v <= 0, "<maker> <model>" for 1..939, "slot <v> (empty)" above.
std::string mic_name(std::int32_t v);

}  // namespace kavo::params::mic_data
