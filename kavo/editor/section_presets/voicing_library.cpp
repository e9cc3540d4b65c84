#include "kavo/editor/section_presets/library.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace kavo::section_presets {

namespace {

// One singing voice of a voicing: its interval in scale steps, pan and level in dB.
struct Sung {
  float interval;
  float pan;
  float level;
};

// A voicing in the library's shape: the section on, in scale, at 32 % level, then voices
// 1..7 in order, each switched on with its interval, pan and level or switched off.
SectionPresetDef stack(const char* name, std::initializer_list<Sung> voices) {
  SectionPresetDef d{name, {{"h_on", 1}, {"hmode", 1}, {"hmix", 32}}};
  int n = 1;
  for (const Sung& v : voices) {
    const std::string k = std::to_string(n++);
    d.values.emplace_back("hon_" + k, 1.0f);
    d.values.emplace_back("hint_" + k, v.interval);
    d.values.emplace_back("hpan_" + k, v.pan);
    d.values.emplace_back("hlev_" + k, v.level);
  }
  for (; n <= 7; ++n) d.values.emplace_back("hon_" + std::to_string(n), 0.0f);
  return d;
}

}  // namespace

std::span<const SectionPresetDef> voicing_library() {
  static const std::vector<SectionPresetDef> kVoicings{
      {"Close Above (3rd + 5th)",
       {{"h_on", 1},
        {"hmode", 1},
        {"hmix", 32},
        {"hon_1", 1},
        {"hint_1", 2},
        {"hpan_1", -70},
        {"hlev_1", -10.7f},
        {"hon_2", 1},
        {"hint_2", 4},
        {"hpan_2", 70},
        {"hlev_2", -11.4f},
        {"hon_3", 0},
        {"hon_4", 0},
        {"hon_5", 0},
        {"hon_6", 0},
        {"hon_7", 0}}},
      stack("Add9 Shimmer", {{1, -70, -10.3f}, {4, 0, -11.4f}, {-3, 70, -11.1f}}),
      stack("Close Below (lead on top)", {{-3, -70, -11.1f}, {-5, 70, -11.8f}}),
      stack("Drop 2 (4-part)", {{-4, -70, -11.4f}, {-6, 0, -12.1f}, {-9, 70, -13.2f}}),
      stack("Drop 3 (4-part)", {{-2, -70, -10.7f}, {-6, 0, -12.1f}, {-11, 70, -13.2f}}),
      stack("Gospel 4-Part", {{2, -70, -10.7f}, {-3, 0, -11.1f}, {-7, 70, -12.4f}}),
      stack("Octaves", {{-7, -70, -12.4f}, {7, 70, -12.4f}}),
      stack("Power 5ths", {{-3, -70, -11.1f}, {-7, 70, -12.4f}}),
      stack("R&B 9th Stack", {{1, -70, -10.3f}, {2, -23, -10.7f}, {-2, 23, -10.7f}, {-4, 70, -11.4f}}),
      stack("Spread Open", {{2, -70, -10.7f}, {-3, 0, -11.1f}, {-7, 70, -12.4f}}),
      stack("Sus Float", {{3, -70, -11.1f}, {4, 0, -11.4f}, {-3, 70, -11.1f}}),
      stack("Thirds Both Ways", {{2, -70, -10.7f}, {-2, 70, -10.7f}}),
  };
  return kVoicings;
}

}  // namespace kavo::section_presets
