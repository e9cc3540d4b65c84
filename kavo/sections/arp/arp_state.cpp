/*
 * Turns a stereo input, one sample per call, into arpeggio voices pitched from the sung note and
 * mixes them with the dry signal. The state is built once by new_arp_state and then carries
 * everything from sample to sample. Within a call, the clock and the sung note choose the target
 * notes, the pitch tracker or the chop engine renders them, and envelopes, panning, tone and mix
 * follow. The tracker's output lags its input, so the gate, the dry path and the voicing are
 * delayed to match unless compensation is off.
 */
#include "kavo/sections/arp/arp_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/sections/arp/note_pool.h"
#include "kavo/sections/arp/step_clock.h"

namespace kavo::sections::arp {
namespace {

// NaN is caught first because std::clamp would hand it back unchanged.
float unit(float v) noexcept { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

float one_pole(float seconds, float fs) noexcept { return 1.0f - std::exp(-1.0f / (seconds * fs)); }

}  // namespace

ArpState new_arp_state(unsigned quality_mode, float fs) {
  ArpState st;
  st.fs = fs;
  st.tracker = tune::new_pitch_tracker(0, fs);
  st.lookahead = st.tracker.lookahead;
  st.compensate = quality_mode < 3;
  // The ring length is a power of two so that a mask can wrap the indices, and it exceeds the
  // lookahead by at least 16: a lookahead of 1000 gives 1024.
  std::size_t n = 16;
  while (n < st.lookahead + 16) n *= 2;
  for (auto& r : st.rings) r.assign(n, 0.0f);
  st.ring_mask = n - 1;
  for (auto& sh : st.shifters) sh = UnvoicedShifter::create(fs);
  st.chop = ChopWord::create(fs);
  st.sibilance = SibilanceDetector::create(fs);

  // These values stay as set here, while arp_process rewrites the harmony voices' interval,
  // formant, on, level and notes on each sample.
  auto& t = st.tune_record;
  t.enabled = true;
  t.harm_enabled = true;
  t.harm_scale_mode = true;
  t.mask.fill(dsp::kNoteSnap);
  t.speed = 100.0f;
  t.amount = 1.0f;
  t.vib_rate = 5.5f;
  t.vib_delay = 250.0f;
  for (auto& h : t.harm) h.scale = false;

  st.k_follow = one_pole(0.15f, fs);
  st.k_voicing = one_pole(0.015f, fs);
  st.k_fill = one_pole(0.02f, fs);
  return st;
}

namespace {

// Forgetting the last step makes the next one count as a restart. Position, current pitches and
// the last sung note are kept.
void restart_steps(ArpState& st) noexcept {
  st.last_step.reset();
  st.counter = 0;
  st.voicing = 0.0f;
  st.input_peak = 0.0f;
  st.active = 0;
  st.gate_level = 0.0f;
  for (auto& e : st.env) e.level = 0.0f;
}

// 1. The step clock; true while the arpeggio runs.
bool advance_clock(ArpState& st, const settings::ArpSettings& a, bool playing, double beat, double step_len,
                   double advance) noexcept {
  bool running = false;
  if (a.free) {
    // The latch marks entry into free mode, so the position starts from zero once and then runs on
    // by itself, whatever the transport does.
    if (!st.free_latch) {
      st.position = 0.0;
      st.last_step.reset();
      st.free_latch = true;
    }
    st.position += advance;
    running = true;
  } else {
    st.free_latch = false;
    if (playing) {
      // Taken from the beat rather than accumulated, so it follows transport jumps: beat 3 with
      // steps of 0.25 beats is position 12.
      st.position = beat / step_len;
      running = true;
    } else {
      // With no active voices the envelopes get a zero target, and the cleared step makes the next
      // start a restart.
      st.active = 0;
      st.last_step.reset();
      st.position += advance;
    }
  }
  return running;
}

// 2. The sung-note follower, on the tracker's verdict of the previous sample.
void follow_sung(ArpState& st) noexcept {
  if (st.tracker.voiced_or_held) {
    const float m = st.tracker.measured_note;
    st.last_sung = m;
    float& y = st.smoothed_sung;
    // A leap of more than 1.2 is taken at once, and smaller moves are followed slowly. What the
    // slow follower misses becomes expression: singing 60.5 over a smoothed 60 gives nearly 0.5,
    // while a leap gives 0.
    if (std::fabs(m - y) > 1.2f)
      y = m;
    else
      y += (m - y) * st.k_follow;
    st.expression = std::clamp(m - y, -0.6f, 0.6f);
  } else {
    st.expression *= 0.999f;
  }
}

// 3. On a new step, its notes from the pool.
void take_step(ArpState& st, const settings::ArpSettings& a) noexcept {
  const std::int64_t j_now = swung_step(st.position, a.swing).step;
  if (st.last_step == j_now) return;
  // A move to a neighbouring step, in either direction, continues the pattern; a larger jump
  // starts the counter again.
  const bool restart = !st.last_step || std::llabs(j_now - *st.last_step) > 1;
  if (restart) st.counter = 0;
  // Stored before the early return below, so a step that takes no notes is judged once and the
  // previous notes stay in force.
  st.last_step = j_now;
  if (!step_takes_notes(a, j_now, restart)) return;
  std::array<std::int32_t, kPoolMax> pool{};
  const bool sung = st.last_sung.has_value();
  const float sung_note = st.last_sung.value_or(0.0f);
  const int c = arp_note_pool(a, sung, sung_note, pool);
  if (c == 0) {
    st.active = 0;
    return;
  }
  const std::span<const std::int32_t> p(pool.data(), std::size_t(c));
  walk_advance(st.walk, a, p, sung, sung_note, restart);
  const auto pick = pick_voices(a, p, grid_step(a, j_now), st.counter, st.walk.pos);
  for (int k = 0; k < pick.voices; ++k) st.target[std::size_t(k)] = pick.targets[std::size_t(k)];
  st.active = pick.voices;
  st.counter += pick.advance;
  st.gliding = a.glide_ms > 0.5f && grid_step(a, j_now).glide;
  // Without glide the pitch jumps here; with it, current stays behind and arp_process moves it
  // towards the target.
  if (!st.gliding) st.current = st.target;
}

// 7. The envelopes' step and the gate at the position as heard, `behind`
// steps late; returns the gate's level.
float step_gate(ArpState& st, const settings::ArpSettings& a, bool chop, double behind) noexcept {
  // The gate must follow what is heard, not what is being computed. At 120 BPM, 2400 samples of
  // lookahead at 48 kHz last 0.1 beats, or 0.4 of a 0.25-beat step.
  const SwungStep heard = swung_step(st.position - behind, a.swing);
  const auto& h = grid_step(a, heard.step);
  const float gate = std::isnan(a.gate) ? 1.0f : std::clamp(a.gate, 0.02f, 1.0f);
  // A tied step ignores the gate length and stays open to its end.
  const bool open = h.on && (h.tie || heard.phase < gate) && st.active > 0;
  const float level = open ? unit(h.vel) : 0.0f;
  st.gate_level = level;
  if (st.env_last_step != heard.step) {
    const auto prev = st.env_last_step;
    st.env_last_step = heard.step;
    // A tie carries the envelope on only from the step directly before; reached by a jump or as
    // the first step, it retriggers.
    if (h.on && !(h.tie && prev && heard.step == *prev + 1))
      for (auto& e : st.env) e.retrigger();
    if (chop && st.chop.captured() > 0)
      for (int k = 0; k < kMaxVoices; ++k) st.chop.retrigger(k, st.current[std::size_t(k)]);
  }
  return level;
}

}  // namespace

void renew_arp_tracker(ArpState& st) {
  // The lookahead and the rings are not rebuilt here, so the new tracker must keep the old mode
  // and sample rate.
  st.tracker = tune::new_pitch_tracker(unsigned(st.tracker.mode), st.tracker.fs);
  restart_steps(st);
}

void restart_arp_tracker(ArpState& st) noexcept {
  tune::reset_pitch_tracker(st.tracker);
  restart_steps(st);
}

std::pair<float, float> arp_process(ArpState& st, const settings::Settings& s, bool playing, float left, float right,
                                    double beat, double tempo) noexcept {
  const auto& a = s.arp;
  const float fs = st.fs;
  // Non-finite input is replaced before it can reach the recursive filters, where a NaN would
  // stay.
  if (!std::isfinite(left)) left = 0.0f;
  if (!std::isfinite(right)) right = 0.0f;
  if (!std::isfinite(beat)) beat = 0.0;
  if (!std::isfinite(tempo)) tempo = 120.0;

  // 1. Clock.
  const double step_len = step_beats(a.rate);
  const double beats_per_second = std::clamp(tempo, 20.0, 400.0) / 60.0;
  // In steps per sample: 120 BPM, 48 kHz and 0.25-beat steps give 1/6000, so a step lasts 6000
  // samples.
  const double advance = beats_per_second / double(fs) / step_len;
  const bool running = advance_clock(st, a, playing, beat, step_len, advance);

  // 2. Sung-note follower (the tracker's verdict of the previous sample).
  follow_sung(st);

  // 3. A new step.
  const int configured = std::clamp<int>(a.voices, 1, kMaxVoices);
  if (running) take_step(st, a);

  // 4. Glide.
  if (st.gliding) {
    const float k = st.glide_memo.get(
        {a.glide_ms}, [&] { return 1.0f - std::exp(-1.0f / (std::max(a.glide_ms, 1.0f) * 0.001f * fs)); });
    for (std::size_t v = 0; v < kMaxVoices; ++v) st.current[v] += (st.target[v] - st.current[v]) * k;
  }

  // 5. The tracker's harmony voices sing the arpeggio notes.
  auto& t = st.tune_record;
  for (std::size_t k = 0; k < t.harm.size(); ++k) {
    // Voices past the active count are switched off, and the bound on k also guards the reads of
    // current.
    const bool on = int(k) < st.active && k < kMaxVoices;
    t.harm[k].interval = 0;
    t.harm[k].formant = std::isfinite(a.formant) ? a.formant : 0.0f;
    t.harm[k].on = on;
    t.harm[k].level = on ? 1.0f : 0.0f;
    t.arp_notes[k] = on ? st.current[k] + st.expression : 0.0f;
  }
  const float x = 0.5f * (left + right);
  {
    const float level = std::fabs(x);
    // The held peak falls to under 1% in one second at 48 kHz.
    const float held = st.input_peak * 0.9999f;
    st.input_peak = level > held ? level : held;  // a NaN input leaves the held peak alone
  }
  // Only the harmony voices are heard; the lead keeps its schedule alone.
  st.tracker.lead_unread = true;
  tune::tune_process(st.tracker, t, x);
  // Read again after the tracker has run, so this is the verdict on the present sample, unlike the
  // one the follower used.
  const bool voiced = st.tracker.voiced_or_held;

  // 6. Chop capture.
  const bool chop = a.engine == 1;
  if (chop) st.chop.capture(x, voiced, st.tracker.measured_note);

  // 7. Envelope step and gate, at the position as heard.
  const float level =
      step_gate(st, a, chop, st.compensate ? double(st.lookahead) / double(fs) * beats_per_second / step_len : 0.0);

  // 8. Voices.
  const EnvelopeCoeffs coeffs = st.envelope_memo.get({a.atk_ms, a.dec_ms, a.rel_ms},
                                                     [&] { return envelope_coeffs(a.atk_ms, a.dec_ms, a.rel_ms, fs); });
  // Panning depends on the configured voice count, not the active one, so voices keep their places
  // when a step plays fewer notes.
  const std::array<PanGains, kMaxVoices>& pans = st.pan_memo.get({static_cast<float>(configured), a.spread}, [&] {
    std::array<PanGains, kMaxVoices> p{};
    for (int k = 0; k < kMaxVoices; ++k) p[std::size_t(k)] = voice_pan(k, configured, a.spread);
    return p;
  });
  float al = 0.0f, ar = 0.0f;
  for (int k = 0; k < kMaxVoices; ++k) {
    const auto ku = std::size_t(k);
    const bool act = k < st.active;
    // Inactive voices are ticked as well, so that their release can run out.
    const float lvl = st.env[ku].tick(act ? level : 0.0f, a.sus, coeffs);
    const float src = chop ? st.chop.replay(k, act, a.hold) : st.tracker.harmony_outputs[ku];
    al += src * lvl * pans[ku].left;
    ar += src * lvl * pans[ku].right;
  }

  // 9. Dry alignment.
  st.voicing += ((voiced ? 1.0f : 0.0f) - st.voicing) * st.k_voicing;
  float dl = left, dr = right, v = st.voicing;
  if (st.compensate) {
    st.ring_write = (st.ring_write + 1) & st.ring_mask;
    st.rings[0][st.ring_write] = left;
    st.rings[1][st.ring_write] = right;
    st.rings[2][st.ring_write] = st.voicing;
    // Unsigned wrap-around is harmless under the mask: with length 1024, lookahead 1000 and write
    // index 5, the read index is 29, written 1000 samples earlier.
    const std::size_t rd = (st.ring_write - st.lookahead) & st.ring_mask;
    dl = st.rings[0][rd];
    dr = st.rings[1][rd];
    v = st.rings[2][rd];
  }
  const float d = 0.5f * (dl + dr);

  // 10. Unvoiced shifter.
  float ul = 0.0f, ur = 0.0f;
  for (int k = 0; k < st.active && k < kMaxVoices; ++k) {
    const auto ku = std::size_t(k);
    const float lvl = st.env[ku].level;
    // Written as a negation so that a NaN level is skipped too.
    if (!(lvl > 1e-4f)) continue;
    const float rho = shifter_ratio(st.current[ku], st.last_sung.has_value(), st.last_sung.value_or(57.0f));
    const float y = st.shifters[ku].tick(d, rho) * lvl;
    ul += y * pans[ku].left;
    ur += y * pans[ku].right;
  }
  // Crossfades by the aligned voicing: at 0.25, a quarter comes from the tracker's voices and
  // three quarters from the shifters. Chop keeps its own sound throughout.
  if (!chop) {
    al = al * v + ul * (1.0f - v);
    ar = ar * v + ur * (1.0f - v);
  }

  // 11. Tone.
  if (a.tone_hz < 17000.0f) {
    // The cutoff is held at 200 Hz or above; 1000 Hz at 48 kHz gives a coefficient of about 0.12.
    const float hz = std::isnan(a.tone_hz) ? 200.0f : std::max(a.tone_hz, 200.0f);
    const float k =
        st.tone_memo.get({hz}, [&] { return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / fs); });
    st.tone_l += (al - st.tone_l) * k;
    st.tone_r += (ar - st.tone_r) * k;
    al = st.tone_l;
    ar = st.tone_r;
  }

  // 12. Sibilants and breaths pass through dry.
  const float sib = st.sibilance.tick(d, a.sib_pass, v);
  // Each channel blends with its own dry side, so a value of 0.3 leaves 70% arpeggio. With no
  // active voices the blend is skipped.
  if (sib > 1e-4f && st.active > 0) {
    al = al * (1.0f - sib) + dl * sib;
    ar = ar * (1.0f - sib) + dr * sib;
  }

  // 13. Output.
  st.dry_fill += ((st.active == 0 ? 1.0f : 0.0f) - st.dry_fill) * st.k_fill;
  // Both the bar gate and the dry fill approach their goals over about 20 ms instead of switching
  // abruptly.
  const float bar_goal = bar_plays(a.bars, beat, a.free, playing) ? 1.0f : 0.0f;
  st.bar_gate += (bar_goal - st.bar_gate) * st.k_fill;
  const auto mix = mix_levels(a.mix, st.dry_fill, st.bar_gate);
  // The arpeggio's share is also kept on its own, without the dry signal and with non-finite
  // values stored as zero.
  st.wet_l = std::isfinite(al) ? al * mix.arp : 0.0f;
  st.wet_r = std::isfinite(ar) ? ar * mix.arp : 0.0f;
  float ol = dl * mix.dry + al * mix.arp;
  float orr = dr * mix.dry + ar * mix.arp;
  if (!std::isfinite(ol)) ol = 0.0f;
  if (!std::isfinite(orr)) orr = 0.0f;
  return {ol, orr};
}

}  // namespace kavo::sections::arp
