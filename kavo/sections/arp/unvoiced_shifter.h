#pragma once
// The arpeggiator's fallback pitch shifter for what the tracker cannot pitch
// (consonants, breaths): a two-tap rotating delay line with a 30 ms window,
// one per voice.  The buffer is sized at construction; `tick` never
// allocates.

#include <cstdint>
#include <vector>

namespace kavo::sections::arp {

// Pitch ratio that moves the reference note (the last sung note, 57 when
// none was sung yet) to `note`, kept within one octave either way.
float shifter_ratio(float note, bool sung, float last_sung) noexcept;

class UnvoicedShifter {
 public:
  static UnvoicedShifter create(float fs);
  void reset() noexcept;
  // Writes d and returns the shifted sample (before the voice's envelope).
  float tick(float d, float ratio) noexcept;

  std::size_t length() const noexcept { return buf_.size(); }
  float window() const noexcept { return window_; }

 private:
  float tap(float delay) const noexcept;

  std::vector<float> buf_;
  std::size_t write_ = 0;
  float phase_ = 0.0f;
  float window_ = 0.0f;
};

}  // namespace kavo::sections::arp
