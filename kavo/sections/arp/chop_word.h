#pragma once
// The "Chop" engine's word catcher: it follows the voice's level, keeps the
// last word that was sung (longer than 60 ms, up to one second, starting
// 10 ms before its onset) with its average pitch, and replays it re-pitched
// per voice on every new step.  Buffers are sized at construction; the
// per-sample calls never allocate.

#include <array>
#include <cstdint>
#include <vector>

#include "kavo/dsp/zeroed_buffer.h"

namespace kavo::sections::arp {

class ChopWord {
 public:
  static constexpr int kVoices = 4;

  static ChopWord create(float fs);
  void reset() noexcept;

  // One input sample; `voiced` and `note` are the tracker's verdict for it.
  void capture(float x, bool voiced, float note) noexcept;
  // A new step: voice k restarts the word, re-pitched to `note`.  Without a
  // captured word nothing changes.
  void retrigger(int k, float note) noexcept;
  // Voice k's replay sample (0 when it may not sound).  `hold` keeps the
  // word going after the voice has been silent for half a second.
  float replay(int k, bool active, bool hold) noexcept;

  std::size_t captured() const noexcept { return captured_; }
  float pitch() const noexcept { return pitch_; }
  bool pitch_known() const noexcept { return pitch_known_; }

 private:
  // Everything but the buffers back to its start value.
  void restart() noexcept;

  float fs_ = 48000.0f;
  dsp::ZeroedVector<float> ring_;
  std::size_t write_ = 0;
  dsp::ZeroedVector<float> word_;
  std::size_t captured_ = 0;

  bool in_word_ = false;
  std::size_t word_start_ = 0;
  std::uint64_t silence_run_ = 0;
  std::uint64_t silence_count_ = 0;
  float env_ = 0.0f, peak_ = 0.0f;
  double note_sum_ = 0.0;
  std::uint64_t note_count_ = 0;
  float pitch_ = 57.0f;
  bool pitch_known_ = false;

  float attack_ = 0.0f, release_ = 0.0f;
  std::size_t pre_roll_ = 0, min_word_ = 0, hold_off_ = 0;
  float fade_ = 1.0f;

  std::array<float, kVoices> read_{};
  std::array<float, kVoices> rate_{};
};

}  // namespace kavo::sections::arp
