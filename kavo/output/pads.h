#pragma once
// The perform pads: momentary effects on the whole output, faded in while a
// pad is held and out when it is let go (echo and reverb tails ring on).
// Nine built-in effects (THROW, WASH, STUTTER, TAPE STOP, FILTER, PHONE,
// OCT DOWN, ROBOT, OCT UP) run as a fixed chain of rack slots, an echo line
// and a reverb; a pad may instead hold any rack kind.  The word effects of
// an edited take trigger the same nine built-in effects.
//
//   PadBank b = new_pad_bank(fs);                    // allocates; off the audio thread
//   pair = pad_step(b, pair, settings, bpm, beat, word_code);   // per sample
//
// pad_step allocates nothing except what a rack slot of a custom pad
// allocates when its kind changes (as in the rack).  With nothing held,
// ringing, sweeping or stopping, the built-in chain costs a few comparisons.

#include <array>
#include <cstdint>
#include <string>

#include "kavo/dsp/stereo_pair.h"
#include "kavo/sections/delay/echo_line.h"
#include "kavo/sections/rack/rack_slot.h"
#include "kavo/sections/reverb/reverb_net.h"
#include "kavo/settings/settings.h"

namespace kavo::output {

// The built-in effects, by code (also the bit of a word-effect code).
enum PadEffect : unsigned {
  kPadThrow = 0,
  kPadWash = 1,
  kPadStutter = 2,
  kPadTapeStop = 3,
  kPadFilter = 4,
  kPadPhone = 5,
  kPadOctDown = 6,
  kPadRobot = 7,
  kPadOctUp = 8,
};
inline constexpr unsigned kPadBuiltins = 9;
// Effect codes from here on are rack kinds (code - 8).
inline constexpr unsigned kPadFirstRackCode = 9;

// The knob values an effect plays with: a, b, c and mix.
struct PadParams {
  float a = 0.0f, b = 0.0f, c = 0.0f, mix = 1.0f;
};

struct PadBank {
  float fs = 48000.0f;
  sections::delay::EchoLine throw_echo;
  sections::reverb::ReverbNet wash;  // never re-voiced
  // STUTTER, TAPE STOP, FILTER, PHONE, OCT DOWN, ROBOT, OCT UP.
  std::array<sections::rack::RackSlot, 7> slots;
  std::array<sections::rack::RackSlot, 8> custom;  // one per pad slot
  std::array<float, kPadBuiltins> gates{};
  std::array<float, 8> custom_gates{};
  std::array<std::uint32_t, 2> tails{2147483647u, 2147483647u};  // THROW, WASH: samples since the gate closed
  float sweep = 1.0f;                                            // FILTER: 1 open
  bool tape_running = false;
  // The last knobs each effect played with, so a ringing tail keeps them.
  std::array<PadParams, kPadBuiltins> params{};
  std::array<float, 4> phone_pole{}, phone_state{};
  float gate_c = 0.0f;
};

// Needs 0.49 fs of at least 1 Hz, as the engine.
PadBank new_pad_bank(float fs);

// One sample.  Reads `pads`, `pad_fx` and `pitch_edit_on`; `word_code` is
// the word-effect code of the take frame under this sample (0 for none or
// when the engine has no take to read).
dsp::StereoPair pad_step(PadBank& b, dsp::StereoPair x, const settings::Settings& s, float tempo, double beat,
                         std::uint16_t word_code) noexcept;

// True when a block would pass through the bank untouched: no pad down, no
// word effect possible (`words` false), every effect died away.  Such a block
// needs only pads_rest_block, which moves the custom pads' gates on as n
// samples of pad_step would.
bool pads_at_rest(const PadBank& b, const settings::Settings& s, bool words) noexcept;
void pads_rest_block(PadBank& b, const settings::Settings& s, std::size_t n) noexcept;

// The editor's text of knob `knob` (0 to 2) of a pad playing `effect` at v.
std::string pad_division_label(std::uint64_t effect, std::uint64_t knob, float v);

}  // namespace kavo::output
