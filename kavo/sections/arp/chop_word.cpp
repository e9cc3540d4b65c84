/*
 * Cuts the incoming signal into words and plays the latest one back through four independent read
 * heads. Capture takes each sample into a ring, follows its level and, once a word has ended,
 * copies it to a second buffer with its average pitch. After that, retrigger puts a head at the
 * start of the copy and sets its speed, while replay reads the head and moves it on. All heads
 * share that one copy and one silence counter.
 */
#include "kavo/sections/arp/chop_word.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::sections::arp {

ChopWord ChopWord::create(float fs) {
  ChopWord c;
  c.fs_ = fs;
  // Fresh buffers read zero already; they cost nothing until a word is sung.
  c.ring_ = dsp::ZeroedVector<float>(std::size_t(1.5f * fs) + 4);
  c.word_ = dsp::ZeroedVector<float>(std::size_t(fs) + 4);
  c.attack_ = 1.0f - std::exp(-1.0f / (0.002f * fs));
  c.release_ = 1.0f - std::exp(-1.0f / (0.03f * fs));
  c.pre_roll_ = std::size_t(0.01f * fs);
  c.min_word_ = std::size_t(0.06f * fs);
  c.hold_off_ = std::size_t(0.5f * fs);
  c.fade_ = 0.005f * fs;
  c.restart();
  return c;
}

void ChopWord::reset() noexcept {
  std::fill(ring_.begin(), ring_.end(), 0.0f);
  std::fill(word_.begin(), word_.end(), 0.0f);
  restart();
}

void ChopWord::restart() noexcept {
  write_ = 0;
  captured_ = 0;
  in_word_ = false;
  word_start_ = 0;
  silence_run_ = 0;
  // Starts long silent, so a replay without a voice stays quiet.
  silence_count_ = std::uint64_t(std::numeric_limits<std::int64_t>::max());
  env_ = peak_ = 0.0f;
  note_sum_ = 0.0;
  note_count_ = 0;
  pitch_ = 57.0f;
  pitch_known_ = false;
  // The largest float lies past the end of any word, so a head stays mute until retrigger sets it
  // to 0.
  read_.fill(std::numeric_limits<float>::max());
  rate_.fill(1.0f);
}

void ChopWord::capture(float x, bool voiced, float note) noexcept {
  // A NaN let through here would stay in the level follower for good.
  if (!std::isfinite(x)) x = 0.0f;
  const std::size_t len = ring_.size();
  ring_[write_] = x;
  write_ = (write_ + 1) % len;

  const float mag = std::min(std::fabs(x), 1e6f);
  env_ += (mag - env_) * (mag > env_ ? attack_ : release_);
  // The peak sinks slowly, so the threshold adapts to the singer: a peak of 0.5 gives 0.06.
  peak_ = std::max(peak_ * 0.99999f, env_);
  const float threshold = std::max(0.12f * peak_, 0.004f);

  if (env_ > threshold) {
    silence_count_ = 0;
    if (!in_word_) {
      in_word_ = true;
      word_start_ = (write_ + len - pre_roll_ % len) % len;
      note_sum_ = 0.0;
      note_count_ = 0;
    }
    silence_run_ = 0;
    if (voiced && std::isfinite(note)) {
      note_sum_ += note;
      ++note_count_;
    }
    return;
  }
  if (silence_count_ < std::numeric_limits<std::uint64_t>::max()) ++silence_count_;
  if (!in_word_) return;
  // Gaps of up to 60 ms, 2880 samples at 48 kHz, stay inside the word.
  if (++silence_run_ <= min_word_) return;
  in_word_ = false;
  const std::size_t n = std::min((write_ + len - word_start_) % len, word_.size() - 1);
  if (n <= min_word_) return;  // too short: the previous word stays
  const std::size_t from = (write_ + len - n) % len;
  for (std::size_t i = 0; i < n; ++i) word_[i] = ring_[(from + i) % len];
  captured_ = n;
  pitch_ = note_count_ > 0 ? float(note_sum_ / double(note_count_)) : 57.0f;
  pitch_known_ = note_count_ >= 21;
}

void ChopWord::retrigger(int k, float note) noexcept {
  if (captured_ == 0 || k < 0 || k >= kVoices) return;
  const float ref = pitch_known_ ? pitch_ : 57.0f;
  // A note 12 semitones above the reference doubles the speed; the clamp allows two octaves either
  // way.
  const float r = std::exp2((note - ref) / 12.0f);
  read_[std::size_t(k)] = 0.0f;
  rate_[std::size_t(k)] = std::isnan(r) ? 1.0f : std::clamp(r, 0.25f, 4.0f);
}

float ChopWord::replay(int k, bool active, bool hold) noexcept {
  if (k < 0 || k >= kVoices || !active || captured_ == 0) return 0.0f;
  if (!hold && silence_count_ >= hold_off_) return 0.0f;
  float& r = read_[std::size_t(k)];
  const float n = float(captured_);
  if (!(r < n)) return 0.0f;
  const auto i = std::size_t(r);
  const float frac = r - float(i);
  const float a = word_[i];
  const float b = word_[std::min(i + 1, captured_ - 1)];
  // Both fades count in word samples, so a head at double speed passes them in half the time.
  const float gain = std::min(std::clamp((n - r) / fade_, 0.0f, 1.0f), std::min(r / fade_, 1.0f));
  r += rate_[std::size_t(k)];
  return (a + (b - a) * frac) * gain;
}

}  // namespace kavo::sections::arp
