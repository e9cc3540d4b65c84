#pragma once
// The channels of the scrolling history frame: the chain sections write their
// taps into them, the analysis side builds and hands over the frames.

#include <cstddef>

namespace kavo::dsp {

// Channels of a history frame. A peak is the largest magnitude since the
// frame began; the state channels keep their value from frame to frame.
namespace hist {
inline constexpr std::size_t kVoicePeak = 0;
inline constexpr std::size_t kCleanupIn = 1;
inline constexpr std::size_t kCleanupOut = 2;
inline constexpr std::size_t kGateGain = 3;  // smallest gain, restarts at 1
inline constexpr std::size_t kBreathCut = 4;
inline constexpr std::size_t kClickRemoved = 5;
inline constexpr std::size_t kDynamicsIn = 6;
inline constexpr std::size_t kComp1Reduction = 7;
inline constexpr std::size_t kComp2Reduction = 8;
inline constexpr std::size_t kDeesserReduction = 9;
inline constexpr std::size_t kMultibandReduction = 10;  // 10, 11, 12
inline constexpr std::size_t kDeesserOut = 13;
inline constexpr std::size_t kLeadNote = 14;
inline constexpr std::size_t kTunedNote = 15;
inline constexpr std::size_t kHarmonyNote1 = 16;  // voices 1..4: 16..19
inline constexpr std::size_t kToneIn = 20;
inline constexpr std::size_t kToneOut = 21;
inline constexpr std::size_t kFxOut = 22;
inline constexpr std::size_t kDoublerWet = 23;
inline constexpr std::size_t kDelayWet = 24;
inline constexpr std::size_t kReverbWet = 25;
inline constexpr std::size_t kReturnDucking = 26;
inline constexpr std::size_t kRiderGain = 27;
inline constexpr std::size_t kLimiterReduction = 28;
inline constexpr std::size_t kOutputPeak = 29;
inline constexpr std::size_t kSidechainPeak = 30;
inline constexpr std::size_t kShortTermLoudness = 31;
inline constexpr std::size_t kHarmonyLevel = 32;
inline constexpr std::size_t kLevelerGain = 33;
inline constexpr std::size_t kOutputBand = 34;    // five bands: 34..38
inline constexpr std::size_t kSectionPeak = 39;   // + section code, codes 0..10
inline constexpr std::size_t kHarmonyNote5 = 50;  // voices 5..7: 50..52
inline constexpr std::size_t kArpPeak = 53;
inline constexpr std::size_t kCount = 54;
}  // namespace hist

}  // namespace kavo::dsp
