// The options of a placed section or section copy: parallel path, channel, when it acts,
// level trim. Plain vocabulary shared by the settings record, the engine and the stored
// chain records (kavo/presets/chain_records.h reads and writes it).
#pragma once

#include <cstdint>

namespace kavo::model {

struct CopyOpt {
  bool parallel = false;
  float level = 0.5f;       // linear gain of the parallel path
  std::uint8_t chan = 0;    // 0 STEREO, 1 MID, 2 SIDE, 3 LEFT, 4 RIGHT; see copy_chan_index
  std::uint8_t follow = 0;  // 0 ALWAYS .. 6 BETWEEN BEATS; see copy_follow_index
  float thresh = -24.0f;    // dB, or a MIDI note for HIGH/LOW NOTES
  bool auto_match = false;
  float trim_db = 0.0f;
  bool invert = false;
  bool operator==(const CopyOpt&) const = default;
};

}  // namespace kavo::model
