// The engine settings record: the one flat value through which the plug-in core tells the
// audio engine and the section processors what to do. It is rebuilt from the parameters for
// every chunk (kavo/core/snapshot.h) and handed to the engine by reference; the engine never reads a
// parameter object itself. Four more, one per section copy, are built the same way.
//
// `Settings` is a plain value: no pointers, no heap storage. Its text form (settings_text.h)
// feeds the content hash of the take page, so field names and their order are fixed: append
// nothing in the middle, rename nothing.
//
// Engine vocabulary the record names lives here too (`Bits128`, `CopyableSection`,
// `apply_section_mask`), so that the engine can take it over without depending on the
// plug-in core. Section codes, chain orders and note masks come from kavo/dsp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "kavo/dsp/chain_order.h"
#include "kavo/dsp/filters.h"
#include "kavo/dsp/scales.h"
#include "kavo/model/arp_step.h"
#include "kavo/model/copy_opt.h"

namespace kavo::settings {

// A choice or list position. The parameter's integer is widened with its sign, so a
// negative value reads as a huge index unless the field says it is replaced by 0.
using Index = std::uint64_t;
using CopyOpt = model::CopyOpt;
using ArpStep = model::ArpStep;
using NoteMask = dsp::NoteMask;

// A set of 128 flags, one per MIDI note number.
struct Bits128 {
  std::uint64_t lo = 0;  // notes 0..63
  std::uint64_t hi = 0;  // notes 64..127
  constexpr void set(unsigned n, bool on = true) {
    std::uint64_t& w = n < 64 ? lo : hi;
    const std::uint64_t bit = std::uint64_t{1} << (n & 63u);
    if (n >= 128) return;
    w = on ? (w | bit) : (w & ~bit);
  }
  constexpr bool test(unsigned n) const {
    if (n >= 128) return false;
    return (((n < 64 ? lo : hi) >> (n & 63u)) & 1u) != 0;
  }
  constexpr bool any() const { return (lo | hi) != 0; }
  friend constexpr bool operator==(const Bits128&, const Bits128&) = default;
};

// The section kinds a section copy can hold, in the order of the copy tables.
enum class CopyableSection : std::uint8_t { Eq = 0, Dynamics = 1, Tone = 2, Fx = 3, Rack = 4, Delay = 5, Reverb = 6 };
inline constexpr std::size_t kCopyableCount = 7;
inline constexpr std::size_t kCopyCount = 4;

// ---- sub-records --------------------------------------------------------------------------

// One EQ band, the same value the EQ section and the editor hold. The record's bands start
// all zero rather than at the neutral bell a fresh dsp::Band is: the snapshot writes every
// field, and a record filled by hand shows only what it was given.
using Band = dsp::Band;
inline constexpr Band kUnsetBand{false, 0, 0.0f, 0.0f, 0.0f, false, 0.0f, 0.0f};

struct HarmVoice {
  bool on{};
  std::int32_t interval{};      // scale steps
  float formant{};              // semitones
  float level{};                // linear gain
  std::optional<bool> scale{};  // absent: follow the harmony mode
};

struct TuneSettings {
  bool enabled{};
  bool harm_enabled{};
  NoteMask mask{};
  float speed{};     // %
  float amount{};    // 0..1
  float humanize{};  // %
  float shift{};     // semitones
  float formant{};   // semitones
  float oct_down{};
  float oct_up{};
  float oct_down_formant{};
  float oct_up_formant{};
  Index key{};
  std::array<HarmVoice, 7> harm{};
  bool harm_scale_mode{};
  float harm_human{};
  Bits128 held{};
  bool midi_tune{};
  bool harm_midi{};
  float vib_depth{};   // cents
  float vib_rate{};    // Hz
  float vib_delay{};   // ms
  float transition{};  // ms
  std::array<float, 7> arp_notes{};
  bool force_voices{};
};

struct ArpSettings {
  bool on{};
  std::uint8_t source{};
  std::uint8_t root{};
  std::uint8_t chord{};
  std::int32_t octave{};
  bool auto_chord{};
  std::uint8_t dir{};
  std::uint8_t rate{};
  float gate{};
  float swing{};
  std::uint8_t range{};
  std::uint8_t voices{};
  float spread{};
  float glide_ms{};
  float mix{};
  float formant{};
  std::uint8_t n_steps{};
  std::array<ArpStep, 32> steps{};
  Bits128 held{};
  std::array<std::uint8_t, 16> played{};
  std::uint8_t played_n{};
  Index key{};
  NoteMask mask{};
  bool free{};
  float sib_pass{};
  std::uint8_t map_style{};
  float guard{};  // semitones
  float atk_ms{};
  float dec_ms{};
  float sus{};
  float rel_ms{};
  float tone_hz{};
  std::uint8_t engine{};
  bool hold{};
  std::uint8_t bars{};
};

struct DblVoice {
  bool on{};
  float gain_db{};
  float pan{};
  float delay_ms{};
  float detune_cents{};
  float depth{};
  float rate{};  // Hz
  std::int32_t octave{};
  float character{};
  float behind{};
  float front{};
  float z{};
};

struct Tap {
  bool on{};
  float sixteenths{};
  float level{};
  float pan{};
  float high_cut{};  // Hz
};

struct RevLayer {
  bool on{};
  Index kind{};
  float level{};
  float size{};
  float pre_ms{};
  float damp{};
  float width{};
  float lc{};  // Hz
  float hc{};  // Hz
  float duck{};
  float shimmer{};
  float reverse{};
};

struct SlotSettings {  // one rack slot
  Index kind{};
  bool on{};
  float mix{};
  float a{}, b{}, c{}, d{}, e{}, f{};  // knob positions 0..1
  float dly_ms{};
};

struct MbBand {
  float thresh{};  // dB
  float ratio{};
  float gain{};  // dB
};

struct SmoothSettings {
  float amount{};
  Index mode{};
  std::array<float, 3> regions{};
  float xlo{};  // Hz
  float xhi{};  // Hz
};

struct RestoreSettings {
  bool noise{};
  float noise_amt{};
  bool room{};
  float room_amt{};
  float room_size{};  // s
  bool fast{};
  bool listen{};
};

struct PadFx {  // the effect of one perform pad
  Index effect{};
  float a{}, b{}, c{};
  float mix{};
};

struct CleanupSettings {  // CLEANUP
  bool clean_on{};
  float hpf{};
  float plosive{};
  float gate_db{};
  float leveler{};
  float lev_target{};
  float clean_mix{};
  float gate_range{};
  float gate_release{};
  float breath{};
  float dehum{};
  float declick{};
};

struct EqSettings {  // EQ
  bool eq_on{};
  bool eq_linear{};
  std::array<Band, 12> bands = [] {
    std::array<Band, 12> b{};
    b.fill(kUnsetBand);
    return b;
  }();
  float eq_mix{};
  bool match_on{};
  float match_amt{};
  std::array<float, 12> match_g{};
};

struct DynamicsSettings {  // DYNAMICS
  bool dyn_on{};
  float comp_thresh{};
  float comp_ratio{};
  float comp_attack{};
  float comp_release{};
  float comp_makeup{};
  bool ds_on{};
  float deess{};
  float comp_mix{};
  float ds_mix{};
  std::uint8_t mb_solo{};
  bool mb_compare{};
  Index comp_kind{};
  float sc_hpf{};
  bool comp2_on{};
  Index comp2_kind{};
  float comp_knee{};
  float comp2_knee{};
  float mb_up{};
  float mb_depth{};
  float comp2_thresh{};
  float comp2_ratio{};
  float comp2_attack{};
  float comp2_release{};
  float comp2_makeup{};
  float ds_freq{};
  float deess2{};
  float ds_freq2{};
  bool ds_listen{};
  bool ds_smart{};
  bool mb_on{};
  std::array<MbBand, 3> mb{};
  bool sm_on{};
  SmoothSettings sm{};
  bool sm_listen{};
  float mb_xlo{};
  float mb_xhi{};
  float mb_attack{};
  float mb_release{};
};

struct ToneSettings {  // TONE
  bool tone_on{};
  float drive{};
  float low_db{};
  float presence_db{};
  float air_db{};
  float tone_mix{};
  std::uint8_t os_tone{};
  Index sat_kind{};
  Index sat_kind2{};
  float sat_blend{};
  float tilt{};
  float exciter{};
  float exc_freq{};
};

struct FxSettings {  // FX
  bool fx_on{};
  float dist_mix{};
  float dist_drive{};
  Index dist_type{};
  Index dist_type2{};
  float dist_blend{};
  float dist_tone{};
  float lofi{};
  float chorus_mix{};
  float chorus_rate{};
  float chorus_depth{};
  float ens_mix{};
  float ens_rate{};
  float ens_depth{};
  float phaser_mix{};
  float phaser_rate{};
  float fx_mix{};
  std::uint8_t os_fx{};
};

struct DoublerSettings {  // DOUBLER
  float amount{};
  Index dbl_room{};
  float dbl_room_m{};
  Index dbl_motion{};
  Index dbl_motion_rate{};
  float dbl_motion_size{};
  std::array<DblVoice, 4> dbl_voices{};
  bool dbl_3d{};
  float dbl_lc{};
  float dbl_hc{};
  Index dbl_lc_slope{};
  Index dbl_hc_slope{};
  float dbl_lc_reso{};
  float dbl_hc_reso{};
  bool dbl_on{};
  float dbl_sec{};
  float dbl_rand{};
};

struct DelaySettings {  // DELAY
  float delay_mix{};
  Index delay_div{};
  float delay_fb{};
  float delay_tone{};
  bool pingpong{};
  std::array<Tap, 6> taps{};
  float taps_mix{};
  float tap_mod_rate{};
  float tap_mod_depth{};
  bool dly_on{};
  float dly_sec{};
  float dly_duck{};
  bool echo_ms_mode{};
  float echo_ms{};
  bool throw_mode{};
  bool throw_{};  // "throw" in the text form (a keyword in C++)
  float echo_drive{};
  float echo_pitch{};
  float sweep_depth{};
  float sweep_rate{};
};

struct ReverbSettings {  // REVERB
  float rev_mix{};
  float rev_size{};
  float rev_damp{};
  float rev_pre{};
  bool rev_on{};
  float rev_sec{};
  float rev_duck{};
  float rev_lc{};
  float rev_hc{};
  float rev_width{};
  Index rev_kind{};
  float shimmer{};
  float rev_reverse{};
  bool freeze{};
  bool freeze_vocal{};
  bool freeze_beat{};
  std::array<RevLayer, 2> rev_layers{};
};

struct ImagerSettings {  // IMAGER
  bool img_on{};
  float low_width{};
  float mid_width{};
  float high_width{};
  float spread{};
  float low_x{};
  float high_x{};
  float img_mix{};
  std::uint8_t img_solo{};
  bool img_compare{};
  float haas{};
  float autopan_depth{};
  float autopan_rate{};
  float ms_side_lc{};
  float ms_side_air{};
  float ms_mid_pres{};
};

struct SpaceSettings {  // the space sections together
  bool space_on{};
  bool duck_from_sc{};
  bool duck_both{};
  bool duck_off{};
};

// ---- the record ---------------------------------------------------------------------------

struct Settings {
  float input_db{};
  float output_db{};
  float out_pan{};
  float mix{};
  bool bypass{};
  CleanupSettings cleanup{};
  EqSettings eq{};
  DynamicsSettings dynamics{};
  TuneSettings tune{};
  ToneSettings tone{};
  FxSettings fx{};
  SpaceSettings space{};
  DoublerSettings doubler{};
  DelaySettings delay{};
  ReverbSettings reverb{};
  ImagerSettings imager{};
  float ceiling{};
  float tune_mix{};
  float harm_mix{};
  std::array<float, 7> harm_pan{};
  std::array<float, 7> harm_behind{};
  bool harm_3d{};
  Index harm_room{};
  float harm_room_m{};
  std::array<float, 7> harm_front{};
  std::array<float, 7> harm_z{};
  Index harm_motion{};
  Index harm_motion_rate{};
  float harm_motion_size{};
  std::array<float, 7> harm_delay_ms{};
  bool lim_on{};
  float lim_drive{};
  float lim_release{};
  bool mic_on{};
  Index mic_from{};
  Index mic_to{};
  float mic_amt{};
  Index mic_from_db{};
  Index mic_to_db{};
  Index mic_from_sw{};
  Index mic_to_sw{};
  float mic_dist{};
  bool clip_on{};
  float clip_push{};
  float clip_soft{};
  Index out_mode{};
  float harm_sec{};
  float harm_lead{};
  float harm_tone{};
  float harm_dist{};
  float harm_glue{};
  bool oversample{};
  bool true_peak{};
  bool lmatch{};
  float cmp_ref{};
  std::array<std::uint8_t, 13> order{};
  std::optional<float> auto_loud{};
  bool auto_center{};
  std::array<SlotSettings, 6> rack{};
  bool rack_on{};
  float rack_mix{};
  float throat{};
  float nasal{};
  Index rider_mode{};
  float rider_target{};
  float rider_range{};
  float rider_speed{};
  float rider_read_db{};
  bool pocket_on{};
  float pocket_amt{};
  float pocket_max{};
  bool pitch_edit_on{};
  bool capture_on{};
  std::uint8_t capture_at{};
  std::array<float, 14> sec_pan{};
  ArpSettings arp{};
  std::array<float, 14> sec_width{};
  std::array<CopyOpt, 14> stage_opts{};
  std::array<bool, 8> pads{};
  std::array<PadFx, 8> pad_fx{};
  std::uint8_t athrow_mode{};
  double fx_tempo{};
  float athrow_level{};
  std::uint32_t athrow_every{};
  RestoreSettings restore{};
  float bus_duck_db{};
  float bus_carve{};
  float bus_lead{};
  float bus_lead_pres{};
  bool cpu_probe{};
};

inline constexpr std::size_t kSettingsFieldCount = 243;

// Switches sections off in place for each clear bit of `keep` (bit = section mask slot:
// 0 CLEANUP .. 10 IMAGER, 11 harmony voices, 12 pitch editor, 13 arpeggiator). With bit 11
// set but bit 3 clear the tuner keeps running for the harmony voices without correcting.
void apply_section_mask(Settings& s, std::uint64_t keep) noexcept;

}  // namespace kavo::settings
