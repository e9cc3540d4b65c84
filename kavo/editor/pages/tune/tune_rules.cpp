/*
 * Turns the TUNE page's clicks and the sidechain's sound into parameter writes, texts and chat
 * lines. Note edits copy the pattern in force, change it and write it back as a custom scale. Both
 * key finders rank pitch-class profiles and end in set_key: key_detect_step sums spectra over a
 * timed listen, while auto_key_step keeps a fading sum and waits for repeated agreement. Their
 * progress lives in TunePageState between frames, so both steps need regular calls with a clock
 * that runs forward. Where an undo step is taken, it is recorded before the writes it covers.
 */
#include "kavo/editor/pages/tune/tune_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/core/snapshot.h"
#include "kavo/dsp/history_channels.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_utils.h"
#include "kavo/editor/pages/tune/key_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;
// The transform spans the whole ring. Indices are wrapped with & (kChromaFft - 1), which is
// correct just for a power of two.
constexpr std::size_t kChromaFft = analysis::kSidechainRingSize;

// Reads a parameter as a rounded integer. The fallback covers both a missing parameter and a
// non-finite value; callers pass -1 where 0 would be mistaken for a real key or scale.
std::int32_t int_of(const EditorState& st, ParamRef id, std::int32_t fallback = 0) {
  const ctclap::Param* p = param_by_id(st, id);
  const double v = p != nullptr ? p->plain() : std::nan("");
  return std::isfinite(v) ? static_cast<std::int32_t>(std::lround(v)) : fallback;
}

// A missing parameter reads as off, and so does NaN, since the comparison fails.
bool on(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr && p->plain() >= 0.5;
}

// One gesture to a plain value; a missing parameter is skipped.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, double plain) {
  ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return;
  set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

void say(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

analysis::SharedAnalysis* analysis_of(const EditorState& st) {
  return st.shared != nullptr ? st.shared->analysis.get() : nullptr;
}

// Records one undo step ahead of both writes, so a single undo brings back key and scale together.
// Scale 2 is minor and 1 is major.
void set_key(ctclap::ParamSetter& setter, EditorState& st, std::uint32_t tonic, bool minor) {
  record_history_step(st);
  set_plain(setter, st, "key", static_cast<double>(tonic % 12));
  set_plain(setter, st, "scale", minor ? 2.0 : 1.0);
}

float profile_sum(const analysis::PitchClassProfile& p) {
  float s = 0.0f;
  for (const float v : p) s += v;
  return s;
}

}  // namespace

// ---- NOTE MAP ----

std::string_view note_state_short(NoteState s) {
  // Snap leaves the switch and shares the final return, so a value outside the enum also gets a
  // valid text. The two functions below do the same.
  switch (s) {
    case NoteState::off:
      return "Off";
    case NoteState::bypass:
      return "Bypass";
    case NoteState::snap:
      break;
  }
  return "Snap";
}

std::string_view note_state_key_label(NoteState s) {
  switch (s) {
    case NoteState::off:
      return "OFF";
    case NoteState::bypass:
      return "BYP";
    case NoteState::snap:
      break;
  }
  return "SNAP";
}

std::string_view note_state_legend(NoteState s) {
  switch (s) {
    case NoteState::off:
      return "OFF \u2014 never land here";
    case NoteState::bypass:
      return "BYPASS \u2014 leave untouched";
    case NoteState::snap:
      break;
  }
  return "SNAP \u2014 tune to this note";
}

NotePattern current_note_pattern(const EditorState& st) {
  NotePattern out{};
  if (st.params == nullptr) return out;
  const auto mask = settings::scale_notes(*st.params);
  // Values above 2 become Bypass, which keeps the cast inside NoteState.
  for (std::size_t k = 0; k < 12; ++k) out[k] = static_cast<NoteState>(std::min<std::uint8_t>(mask[k], 2));
  return out;
}

bool custom_scale(const EditorState& st) { return int_of(st, "scale", -1) == kCustomScale; }

// A primary click walks Snap, Off, Bypass and back to Snap. A bypass request toggles instead: Off
// goes straight to Bypass, and Bypass returns to Snap, not to the state it had before.
NoteState next_note_state(NoteState s, bool bypass) {
  if (bypass) return s == NoteState::bypass ? NoteState::snap : NoteState::bypass;
  switch (s) {
    case NoteState::snap:
      return NoteState::off;
    case NoteState::off:
      return NoteState::bypass;
    case NoteState::bypass:
      break;
  }
  return NoteState::snap;
}

// The undo step comes first so that it holds the old notes and the old scale. Array index k maps
// to parameter element k + 1.
void apply_note_pattern(ctclap::ParamSetter& setter, EditorState& st, const NotePattern& pattern) {
  record_history_step(st);
  for (std::size_t k = 0; k < 12; ++k)
    set_plain(setter, st, ParamRef::element("n", static_cast<std::int32_t>(k + 1)), static_cast<double>(pattern[k]));
  set_plain(setter, st, "scale", kCustomScale);
  st.edit_field<std::string>("preset-name", [](std::string& name) {
    if (!name.ends_with('*')) name += '*';
  });
}

void apply_note_map_clicks(ctclap::ParamSetter& setter, EditorState& st, const NoteMapClicks& clicks) {
  if (clicks.key && clicks.key->pitch_class < 12) {
    // Starting from the pattern in force matters when a named scale is active: its twelve states
    // are carried into the custom pattern, and just the clicked note differs.
    NotePattern p = current_note_pattern(st);
    NoteState& s = p[clicks.key->pitch_class];
    s = next_note_state(s, clicks.key->bypass);
    apply_note_pattern(setter, st, p);
  }
  // A value-initialised pattern is all zeros, which is Snap for the twelve notes.
  if (clicks.all_notes) apply_note_pattern(setter, st, NotePattern{});
  if (clicks.clear_bypass) {
    NotePattern p = current_note_pattern(st);
    for (NoteState& s : p)
      if (s == NoteState::bypass) s = NoteState::snap;
    apply_note_pattern(setter, st, p);
  }
  // Leaves the custom scale for minor on the current key. The "n" values stay as they are, and
  // nothing happens when a named scale is already active.
  if (clicks.back_to_key && custom_scale(st)) {
    record_history_step(st);
    set_plain(setter, st, "scale", kMinorScale);
  }
}

std::string note_hover_line(std::size_t pitch_class, NoteState s) {
  return fmt::format("{}: {} \u00b7 click = cycle Snap > Off > Bypass \u00b7 right-click = Bypass",
                     kNoteNames[pitch_class % 12], note_state_short(s));
}

TunedMarks tuned_marks(float input_note, float tuned_note) {
  TunedMarks m;
  // The tracker writes 0 while it hears no pitch.
  if (!(std::isfinite(input_note) && input_note > 0.0f)) return m;
  // Rounds to the nearest semitone and folds it into 0..11. The remainder of a negative number is
  // negative in C++, hence the extra 12: 60.4 gives 60 and class 0 (C), while -1 gives -1 and then
  // 11 (B).
  const auto pc = [](float note) -> std::optional<std::size_t> {
    if (!std::isfinite(note)) return std::nullopt;
    const long r = std::lround(note) % 12;
    return static_cast<std::size_t>(r < 0 ? r + 12 : r);
  };
  m.sung = pc(input_note);
  m.tuned = pc(tuned_note);
  return m;
}

TunedMarks read_tuned_marks(const EditorState& st) {
  const analysis::SharedAnalysis* sa = analysis_of(st);
  if (sa == nullptr) return {};
  return tuned_marks(analysis::history_value(*sa, dsp::hist::kLeadNote, 0),
                     analysis::history_value(*sa, dsp::hist::kTunedNote, 0));
}

// ---- MIDI column ----

std::string held_notes_text(std::uint64_t low, std::uint64_t high) {
  std::string out;
  for (int n = 0; n < 128; ++n) {
    const std::uint64_t word = n < 64 ? low : high;
    if (((word >> (n % 64)) & 1u) == 0) continue;
    fmt::format_to(std::back_inserter(out), "{}{}{}", out.empty() ? "held: " : " ", kNoteNames[n % 12], n / 12 - 1);
  }
  return out.empty() ? std::string("no MIDI notes held") : out;
}

std::string_view midi_out_label(std::int32_t mode) {
  static constexpr std::array<std::string_view, 4> kLabels = {"MIDI OUT: OFF", "MIDI OUT: VOICE", "MIDI OUT: ARP",
                                                              "MIDI OUT: BOTH"};
  return kLabels[static_cast<std::size_t>(std::clamp(mode, 0, 3))];
}

std::string midi_out_help(bool in_key) {
  return fmt::format(
      "MIDI OUT (click to change): sends the note you sing (channel 1) and/or the arp's notes (channel 2) as MIDI, "
      "to play any instrument with your voice. In your DAW, route CT KAVO's MIDI output to the instrument's track "
      "(in FL Studio: CT KAVO's wrapper settings > MIDI output port, and the same port on the instrument). "
      "Shift+click: notes snap to your key or stay free (now {}). Right-click: menu.",
      in_key ? "in key" : "free");
}

void midi_tune_click(ctclap::ParamSetter& setter, EditorState& st) {
  ctclap::Param* p = param_by_id(st, "tmidi");
  // Checked before the history step, so a missing parameter leaves no empty undo entry.
  if (p == nullptr) return;
  record_history_step(st);
  set_param_normalized(st, setter, *p, p->plain() >= 0.5 ? 0.0f : 1.0f);
}

// The shift branch flips "midikey" without an undo step and returns, so the mode stays put.
void midi_out_click(ctclap::ParamSetter& setter, EditorState& st, bool shift) {
  if (shift) {
    ctclap::Param* k = param_by_id(st, "midikey");
    if (k != nullptr) set_param_normalized(st, setter, *k, k->plain() >= 0.5 ? 0.0f : 1.0f);
    return;
  }
  if (param_by_id(st, "midiout") == nullptr) return;
  record_history_step(st);
  // The clamp keeps a stray value inside the four modes before stepping; mode 3 wraps to 0.
  set_plain(setter, st, "midiout", (std::clamp(int_of(st, "midiout"), 0, 3) + 1) % 4);
}

// ---- DETECT KEY ----

KeyRanking default_rank_keys(const analysis::PitchClassProfile& profile) { return analysis::rank_keys(profile); }

// Takes a windowed spectrum of the ring and folds it into twelve pitch classes. The work buffers
// live in the page state and are sized on first use, so later calls reuse them. This overwrites
// them, but it leaves the running sums to the callers.
analysis::PitchClassProfile sidechain_chroma(EditorState& st) {
  const analysis::SharedAnalysis* sa = analysis_of(st);
  if (sa == nullptr) return {};
  KeyDetectState& k = page_state<TunePageState>(st).key_detect;
  if (k.fft_re.size() != kChromaFft) {
    k.fft_re.assign(kChromaFft, 0.0f);
    k.fft_im.assign(kChromaFft, 0.0f);
    k.magnitudes.assign(kChromaFft / 2, 0.0f);
  }
  // Reading begins at the ring position and wraps, so each slot is used once.
  const std::size_t start = sa->sidechain_ring_pos.load(kRelaxed) & (kChromaFft - 1);
  for (std::size_t i = 0; i < kChromaFft; ++i) {
    const float x = finite_or_zero(sa->sidechain_ring[(start + i) & (kChromaFft - 1)].load(kRelaxed));
    // A Hann window: 0 at i = 0, rising to 1 at the middle. Fading the ends keeps the cut at the
    // block's edges from smearing energy over neighbouring bins.
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kChromaFft);
    k.fft_re[i] = static_cast<float>(x * w);
    // The transform works in place and leaves its last result here, so the imaginary part must be
    // cleared for each block.
    k.fft_im[i] = 0.0f;
  }
  fft_in_place(k.fft_re, k.fft_im);
  for (std::size_t i = 0; i < k.magnitudes.size(); ++i)
    k.magnitudes[i] = std::sqrt(k.fft_re[i] * k.fft_re[i] + k.fft_im[i] * k.fft_im[i]);
  const float sr = sa->sample_rate.load(kRelaxed);
  // A non-finite or too small rate becomes 8000 Hz, so the bin-to-pitch mapping never divides by
  // or scales with a useless rate.
  const float rate = std::isfinite(sr) ? std::max(sr, 8000.0f) : 8000.0f;
  return analysis::accumulate_chroma(k.magnitudes, kChromaFft, rate);
}

std::optional<analysis::PitchClassProfile> combined_key_profile(const EditorState& st) {
  analysis::PitchClassProfile shared{};
  if (const analysis::SharedAnalysis* sa = analysis_of(st))
    for (std::size_t i = 0; i < 12; ++i)
      shared[i] = std::max(0.0f, finite_or_zero(sa->pitch_classes[i].load(kRelaxed)));
  const analysis::PitchClassProfile& side = page_state<TunePageState>(st).key_detect.sidechain_sum;
  // Mind the names: sa_sum totals the sidechain's profile and sb_sum the shared one.
  const float sa_sum = profile_sum(side), sb_sum = profile_sum(shared);
  if (!(sa_sum + sb_sum > 0.0f)) return std::nullopt;
  analysis::PitchClassProfile out{};
  // Dividing by its own total stops the louder or longer source from drowning the other. With
  // shared C at 4 of 8 and sidechain C at 50 of 200, C becomes 0.5 + 0.25 = 0.75. An empty source
  // is skipped, which avoids a division by zero.
  for (std::size_t i = 0; i < 12; ++i) {
    if (sb_sum > 0.0f) out[i] += shared[i] / sb_sum;
    if (sa_sum > 0.0f) out[i] += side[i] / sa_sum;
  }
  return out;
}

bool key_detect_listening(const EditorState& st, double now) {
  return page_state<TunePageState>(st).key_detect.listen_until > now;
}

std::string key_candidate_label(const analysis::KeyCandidate& k) {
  return fmt::format("{}{}", analysis::pitch_class_name(k.tonic), k.minor ? "m" : "");
}

std::string key_detect_label(const EditorState& st, double now, KeyRanker rank) {
  if (!key_detect_listening(st, now)) return "DETECT KEY";
  std::string suffix;
  if (const auto profile = combined_key_profile(st))
    suffix = fmt::format(" \u00b7 {}", key_candidate_label(rank(*profile)[0]));
  // Rounding up keeps the countdown from showing 0 while it still listens: 3.2 seconds left reads
  // 4, and 0.4 reads 1.
  return fmt::format("LISTENING {:.0f}{}", std::ceil(page_state<TunePageState>(st).key_detect.listen_until - now),
                     suffix);
}

// listen_until carries the state: later than now means listening, positive but past means a result
// is due, and 0 means idle. A cancel sets 0, so the same call falls through to the idle return
// without touching the key.
void key_detect_step(ctclap::ParamSetter& setter, EditorState& st, bool clicked, double now, KeyRanker rank) {
  KeyDetectState& k = page_state<TunePageState>(st).key_detect;
  analysis::SharedAnalysis* sa = analysis_of(st);
  if (clicked) {
    if (key_detect_listening(st, now)) {
      k.listen_until = 0.0;
      say(st, std::string(kKeyDetectCancelled));
    } else {
      k.listen_until = now + 10.0;
      // Both sources are emptied so that sound from before the click has no say in the result.
      k.sidechain_sum.fill(0.0f);
      if (sa != nullptr)
        for (auto& v : sa->pitch_classes) v.store(0.0f, kRelaxed);
    }
  }
  if (key_detect_listening(st, now)) {
    if (sa != nullptr && sa->sidechain_present.load(kRelaxed) != 0) {
      const analysis::PitchClassProfile c = sidechain_chroma(st);
      for (std::size_t i = 0; i < 12; ++i) k.sidechain_sum[i] += c[i];
    }
    return;
  }
  if (!(k.listen_until > 0.0)) return;
  // Cleared before the result is worked out, so it is delivered once, even when nothing was heard.
  k.listen_until = 0.0;
  const auto profile = combined_key_profile(st);
  if (!profile) {
    say(st, std::string(kKeyDetectNothing));
    return;
  }
  const KeyRanking ranked = rank(*profile);
  const analysis::KeyCandidate best = ranked[0];
  k.alternatives.clear();
  // The second and third places are offered if they score within 0.2 of the winner. With a best of
  // 0.80, a 0.65 is kept and a 0.55 is dropped.
  for (std::size_t i = 1; i < 3; ++i)
    if (ranked[i].score > best.score - 0.2f) k.alternatives.push_back(ranked[i]);
  k.alternatives_until = now + 30.0;
  set_key(setter, st, best.tonic, best.minor);
  say(st, fmt::format("Key detected: {} {} ({:.0f}% confidence).", analysis::pitch_class_name(best.tonic),
                      best.minor ? "minor" : "major", std::max(best.score, 0.0f) * 100.0f));
}

bool key_alternatives_shown(const EditorState& st, double now) {
  return !key_detect_listening(st, now) && now < page_state<TunePageState>(st).key_detect.alternatives_until &&
         !page_state<TunePageState>(st).key_detect.alternatives.empty();
}

std::string key_alternative_help(const analysis::KeyCandidate& k) {
  return fmt::format("Also a close match: {}. Click to use it instead.", analysis::key_name(k.tonic, k.minor));
}

void pick_key_alternative(ctclap::ParamSetter& setter, EditorState& st, std::size_t index) {
  auto& alts = page_state<TunePageState>(st).key_detect.alternatives;
  if (index >= alts.size()) return;
  // Taken by value, because the list is emptied below. An index past the end, as after an earlier
  // pick, has already returned.
  const analysis::KeyCandidate k = alts[index];
  set_key(setter, st, k.tonic, k.minor);
  say(st, fmt::format("Key set to {}.", analysis::key_name(k.tonic, k.minor)));
  alts.clear();
}

// ---- AUTO KEY ----

bool auto_key_on(const EditorState& st) { return on(st, "autokey"); }

std::string_view auto_key_label(bool on) { return on ? "AUTO KEY: ON" : "AUTO KEY"; }

std::string auto_key_help(const EditorState& st) {
  if (auto_key_on(st) && !page_state<TunePageState>(st).auto_key.status.empty())
    return fmt::format("{} \u00b7 click to turn AUTO KEY off", page_state<TunePageState>(st).auto_key.status);
  return "AUTO KEY: keeps listening to the beat in CT KAVO's sidechain, sets KEY and SCALE once it's sure, and "
         "follows key changes. Route the beat into the sidechain first (it listens while this window is open).";
}

// Does nothing costly until next_check, then adds one spectrum to the fading sum and now and then
// ranks it. It returns true whenever AUTO KEY is on, including while it waits for a signal.
bool auto_key_step(ctclap::ParamSetter& setter, EditorState& st, double now, KeyRanker rank) {
  AutoKeyState& a = page_state<TunePageState>(st).auto_key;
  if (!auto_key_on(st)) {
    a.status.clear();
    return false;
  }
  if (now < a.next_check) return true;
  const analysis::SharedAnalysis* sa = analysis_of(st);
  if (sa == nullptr || sa->sidechain_present.load(kRelaxed) == 0) {
    a.status = "AUTO KEY: waiting for the beat in the sidechain";
    a.next_check = now + 0.5;
    return true;
  }
  const analysis::PitchClassProfile c = sidechain_chroma(st);
  a.next_check = now + 0.25;
  const float s = profile_sum(c);
  // Silence adds nothing and also avoids dividing by a vanishing total; the sum and the count so
  // far are kept.
  if (!(s > 1e-6f)) {
    a.status = "AUTO KEY: the beat is quiet";
    return true;
  }
  // Each block is scaled to a total of 1, so loudness does not matter. Keeping 97% per check
  // halves old material in about 23 checks, roughly 6 seconds at four checks a second, which lets
  // the follower notice a key change.
  for (std::size_t i = 0; i < 12; ++i) a.smoothed[i] = a.smoothed[i] * 0.97f + c[i] / s;
  // Ranks just in quarter-second slots whose number divides by 8: at 10.0 s the slot is 40 and it
  // ranks, at 10.25 s it is 41 and it returns.
  if (std::llround(4.0 * now) % 8 != 0) return true;
  const KeyRanking ranked = rank(a.smoothed);
  const analysis::KeyCandidate best = ranked[0];
  const auto tonic = static_cast<std::uint8_t>(best.tonic % 12);
  const std::uint8_t mode = best.minor ? 1 : 0;
  // The winner must be strong and also clear of the runner-up: 0.62 against 0.60 is not enough, as
  // the lead is 0.02.
  const bool confident = best.score > 0.45f && best.score - ranked[1].score > 0.03f;
  // Counts confident rankings in a row for one key. Doubt resets it to 0, another key starts at 1,
  // and it stops at 255 because the byte would otherwise wrap to 0 and lose the confirmation.
  if (!confident)
    a.count = 0;
  else if (a.last_tonic == tonic && a.last_mode == mode)
    a.count = a.count == 255 ? a.count : static_cast<std::uint8_t>(a.count + 1);
  else
    a.count = 1;
  a.last_tonic = tonic;
  a.last_mode = mode;
  a.status = confident ? fmt::format("AUTO KEY: hearing {}", analysis::key_name(tonic, best.minor))
                       : std::string("AUTO KEY: listening...");
  // The third agreeing ranking is the first that may write.
  if (a.count <= 2) return true;
  // Without this test each later ranking would add an undo step and a chat line. Every scale other
  // than minor counts as major here, so a custom scale on the right tonic is left alone. A key
  // changed by hand is set back at a later ranking while the count holds.
  if (int_of(st, "key", -1) == tonic && (int_of(st, "scale", -1) == kMinorScale) == best.minor) return true;
  set_key(setter, st, tonic, best.minor);
  say(st, fmt::format("AUTO KEY: the beat is in {} ({:.0f}% sure). Key and scale set.",
                      analysis::key_name(tonic, best.minor), std::max(best.score, 0.0f) * 100.0f));
  return true;
}

void auto_key_toggle(ctclap::ParamSetter& setter, EditorState& st) {
  ctclap::Param* p = param_by_id(st, "autokey");
  if (p == nullptr) return;
  record_history_step(st);
  set_param_normalized(st, setter, *p, p->plain() >= 0.5 ? 0.0f : 1.0f);
  // Drops what was heard before the switch, and marks the last mode as none so the next confident
  // ranking begins a new count.
  page_state<TunePageState>(st).auto_key.smoothed.fill(0.0f);
  page_state<TunePageState>(st).auto_key.last_mode = kNoKeyMode;
}

}  // namespace kavo::editor
