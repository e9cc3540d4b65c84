/*
 * Turns what the audio side publishes, and the times and clicks of a frame, into the numbers,
 * looks and texts the panels show. `read_panel_levels` copies the published values and cleans them
 * through `sanitized`. The meter functions then map linear levels to dB and to a fraction of the
 * bar height. AUTO GAIN and LEARN NOISE run as small state machines over `ListenWindows`, stepped
 * with the caller's clock, and a finished window goes to its result function for a value and a
 * chat line. Nothing is drawn here, and the state that lasts between frames belongs to the caller.
 */
#include "kavo/editor/panels/panel_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "kavo/core/core_shared.h"
#include "kavo/params/mic.h"

namespace kavo::editor {

float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }
// Loudness has its own fallback because 0 would read as very loud, while -70 falls under the limit
// where `lufs_text` shows "--".
float finite_lufs(float v) { return std::isfinite(v) ? v : kSilentLufs; }

// Works on its own copy. The loops cover the three arrays only, so a new scalar field needs its
// own line here.
PanelLevels sanitized(PanelLevels v) {
  for (float& x : v.input) x = finite_or_zero(x);
  for (float& x : v.output) x = finite_or_zero(x);
  for (float& x : v.lufs) x = finite_lufs(x);
  v.gain_reduction_db = finite_or_zero(v.gain_reduction_db);
  v.clip_reduction_db = finite_or_zero(v.clip_reduction_db);
  v.latency_samples = finite_or_zero(v.latency_samples);
  v.sample_rate = finite_or_zero(v.sample_rate);
  v.compare_gain_db = finite_or_zero(v.compare_gain_db);
  v.auto_loud_db = finite_or_zero(v.auto_loud_db);
  v.center_lean_db = finite_or_zero(v.center_lean_db);
  v.center_correction_db = finite_or_zero(v.center_correction_db);
  v.peak_hold = finite_or_zero(v.peak_hold);
  v.level = finite_or_zero(v.level);
  return v;
}

PanelLevels read_panel_levels(const core::CoreShared* shared) {
  PanelLevels v;
  if (shared == nullptr) return v;
  // Each load is atomic by itself but unordered against the others, so the values may stem from
  // different audio blocks. That is enough for a display.
  constexpr auto r = std::memory_order_relaxed;
  // Read before the latency, which is published in milliseconds and needs the rate to become
  // samples: 10 ms at 48000 Hz gives 480. Without an analysis object both stay 0.
  if (shared->analysis) v.sample_rate = shared->analysis->sample_rate.load(r);
  const core::DisplayValues& d = shared->published.display;
  v.input = {d.in_peak_l.load(r), d.in_peak_r.load(r)};
  v.output = {d.out_peak_l.load(r), d.out_peak_r.load(r)};
  v.gain_reduction_db = d.limiter_gr.load(r);
  v.clip_reduction_db = d.clip_gr.load(r);
  v.lufs = {d.lufs_momentary.load(r), d.lufs_short.load(r), d.lufs_integrated.load(r)};
  v.latency_samples = shared->published.latency_ms.load(r) * 0.001f * v.sample_rate;
  v.peak_hold = d.held_peak.load(r);
  const core::Published& pub = shared->published;
  // The badge's floor: a gain of nothing reads as -80 dB; a gain that is not a number reads as 0.
  const float gain = pub.same_loudness_gain.load(r);
  // A gain of 0.5 gives about -6.0 dB. An infinite gain stays infinite here and becomes 0 in
  // `sanitized`.
  v.compare_gain_db = std::isnan(gain) ? 0.0f : 20.0f * std::log10(std::max(gain, 0.0001f));
  v.auto_loud_db = pub.auto_loud_db.load(r);
  v.center_lean_db = pub.center_lean_db.load(r);
  v.center_correction_db = pub.center_correction_db.load(r);
  // LEARN NOISE averages what comes in: the louder channel's peak of the last block.
  v.level = std::max(finite_or_zero(v.input[0]), finite_or_zero(v.input[1]));
  return sanitized(v);
}

// ---- peak meter ----

float meter_db(float level) { return 20.0f * std::log10(std::max(finite_or_zero(level), 1e-6f)); }
// Linear in dB: -60 gives 0, -12 gives 0.8, -6 gives 0.9, and values beyond the scale stick to its
// ends.
float db_fraction(float db) { return std::clamp((db + 60.0f) / 60.0f, 0.0f, 1.0f); }
float meter_fraction(float level) { return db_fraction(meter_db(level)); }

// Index 0 is the bottom segment, and a segment lights once the fraction passes its lower edge. At
// -12 dB the fraction is 0.8, so segments 0 to 19 light. By position, 0 to 18 take accent1, 19 to
// 22 highlight and 23 accent2.
SegmentLook segment_look(int index, float fraction) {
  const float at = static_cast<float>(index) / static_cast<float>(kMeterSegments);
  // Written as a negated test so that a fraction that is not a number also reads as off.
  if (!(fraction > at)) return SegmentLook::off;
  if (at > 0.92f) return SegmentLook::accent2;
  if (at > 0.75f) return SegmentLook::highlight;
  return SegmentLook::accent1;
}

// An equal or higher level replaces the hold and renews its time. A lower one has to wait until
// the hold is older than 1.6 s, then replaces it in one step without a slope: 0.8 taken at 10.0 s
// survives a 0.5 at 11.0 s but not at 11.7 s.
void update_peak_hold(PeakHold& h, std::size_t ch, float level, double now) {
  level = finite_or_zero(level);
  if (ch > 1) return;
  if (level >= h.held[ch] || now - h.time[ch] > kPeakHoldSeconds) {
    h.held[ch] = level;
    h.time[ch] = now;
  }
}

void reset_peak_hold(PeakHold& h, double now) {
  h.held = {0.0f, 0.0f};
  h.time = {now, now};
}

// Strictly above the floor, so an empty hold, which reads as -120 dB, draws no line at the bottom
// edge.
bool has_hold_line(float held) { return meter_db(held) > -60.0f; }
// The same -0.1 dB limit as `readout_clipping`, about 0.989 linear, so a red line and a red
// readout agree.
bool hold_line_red(float held) { return meter_db(held) > -0.1f; }

// The louder channel decides: holds of 0.5 and 0.25 read about -6.0 dB.
float readout_db(const PeakHold& h) {
  const float l = finite_or_zero(h.held[0]);
  const float r = std::isnan(h.held[1]) ? l : finite_or_zero(h.held[1]);
  return meter_db(std::max(l, r));
}

bool readout_clipping(float db) { return db > -0.1f; }

// The view points into `buf` unless it is the literal, so `buf` must outlive it. `format_to_n`
// reports the length the full text would have had, hence the cap at the buffer size.
std::string_view readout_text(float db, std::array<char, 16>& buf) {
  if (!(db > -60.0f)) return "-inf";
  const auto r = fmt::format_to_n(buf.data(), buf.size(), "{:.1f}", db);
  return {buf.data(), std::min(r.size, buf.size())};
}

// ---- INPUT panel ----

namespace {

// Both tables are indexed by the generic type number, so their order is part of the meaning.
constexpr std::array<std::string_view, 8> kSourceTypes{
    "Not sure / flat",    "USB condenser",    "Budget large condenser", "SM58-style dynamic",
    "SM57-style dynamic", "Headset / gaming", "Laptop / phone",         "Lavalier / clip-on"};
constexpr std::array<std::string_view, 10> kTargetTypes{"None",       "U87-style",    "C12-style",  "U47-style",
                                                        "251-style",  "TLM103-style", "C414-style", "SM7B-style",
                                                        "RE20-style", "Ribbon-style"};

// "SM58-style dynamic" becomes "SM58". A name without a separator stays whole, because `substr`
// accepts the not-found position as a length.
std::string_view cut_short(std::string_view name) { return name.substr(0, name.find_first_of(" -/")); }

}  // namespace

// A list id in range wins if the list has an entry for it; otherwise the generic type decides.
// Negative types use the first name and types past the table the last, so the index stays in
// bounds.
std::string mic_short_name(std::int32_t type, std::int32_t db_id, bool target) {
  if (db_id >= 1 && db_id <= params::mic_list_size) {
    if (const auto e = params::mic_list_entry(db_id)) return std::string(e->model);
  }
  const auto t = static_cast<std::size_t>(std::max(type, 0));
  if (target) return std::string(cut_short(kTargetTypes[std::min<std::size_t>(t, kTargetTypes.size() - 1)]));
  return std::string(cut_short(kSourceTypes[std::min<std::size_t>(t, kSourceTypes.size() - 1)]));
}

// While the modeler is off, the highlight follows the open page; while it is on, the button is
// always lit. A chosen target beats the source: target type 1 gives "MIC: U87", while source type
// 3 without a target gives "MIC: SM58 fixed".
MicButton mic_button(bool mic_on, bool page_open, std::int32_t from, std::int32_t from_db, std::int32_t to,
                     std::int32_t to_db) {
  if (!mic_on) return {"MIC MODELER", page_open};
  from = std::max(from, 0);
  from_db = std::max(from_db, 0);
  to = std::max(to, 0);
  to_db = std::max(to_db, 0);
  if (to > 0 || to_db > 0) return {"MIC: " + mic_short_name(to, to_db, true), true};
  return {"MIC: " + mic_short_name(from, from_db, false) + " fixed", true};
}

// ---- OUTPUT panel ----

float balance_of(float left, float right) {
  // The floor keeps the divisor above zero. Negative means left: 0.5 left and 0.25 right give
  // -0.25 / 0.75, about -0.33.
  const float a = std::max(finite_or_zero(left), 1e-6f);
  const float b = std::max(finite_or_zero(right), 1e-6f);
  // With both sides at or below -80 dB, the ratio would only show the balance of near silence, so
  // the dot goes to the centre.
  if (!(std::max(a, b) > 1e-4f)) return 0.0f;
  return std::clamp((b - a) / (a + b), -1.0f, 1.0f);
}

// Each call closes 15% of the gap, so the speed follows the frame rate; ten calls leave about a
// fifth of it. A previous value that is not finite would otherwise stay in the average forever.
float smooth_balance(float previous, float balance) {
  if (!std::isfinite(previous)) previous = 0.0f;
  return previous + 0.15f * (balance - previous);
}

// A balance of -0.33 reads "L33"; anything within 0.03 of the middle reads "center".
std::string balance_hover(float s) {
  std::string where;
  if (std::fabs(s) < 0.03f) {
    where = "center";
  } else {
    where = fmt::format("{}{}", s < 0.0f ? "L" : "R", static_cast<int>(std::lround(100.0f * std::fabs(s))));
  }
  return fmt::format("Pan meter: where your output sits right now ({}). The dot in the middle = centered.", where);
}

float gr_fill(float gr_db) { return std::clamp(finite_or_zero(gr_db) / 12.0f, 0.0f, 1.0f); }

std::string gr_readout(float gr_db) {
  gr_db = finite_or_zero(gr_db);
  // Smaller values would round to "-0.0", as the reduction arrives positive and gets its minus
  // sign in the format.
  if (std::fabs(gr_db) < 0.05f) return "0.0";
  return fmt::format("-{:.1f}", gr_db);
}

std::string monitor_hover(const MonitorMode& m) { return fmt::format("Monitor {}: {}", m.name, m.description); }

bool clip_label_lit(bool clip_on, float reduction_db) { return clip_on && finite_or_zero(reduction_db) > 0.1f; }

std::string clip_hover(bool clip_on, float reduction_db) {
  std::string s =
      "CLIPPER (before the limiter): shaves the sharpest peaks so the limiter works less, for a louder, punchier "
      "vocal. PUSH = how hard you drive into it (dB). It clips at your CEILING.";
  if (clip_on) {
    s += fmt::format(" Cutting up to {:.1f} dB right now.", finite_or_zero(reduction_db));
  } else {
    s += " Click the power button to turn it on.";
  }
  return s;
}

// ---- loudness ----

std::string lufs_text(float lufs) {
  lufs = finite_lufs(lufs);
  // Compared at the shown precision, so -69.9 in single precision reads "--" as it is shown.
  if (lufs <= -69.9f) return "--";
  return fmt::format("{:.1f}", lufs);
}

// ---- AUTO GAIN and LEARN NOISE ----

ListenStep auto_gain_step(ListenWindows& w, bool clicked, double now) {
  // A click is handled before expiry, so one that arrives after the end time but before `finished`
  // was returned starts a new window and drops the old result.
  if (clicked) {
    if (w.auto_gain_end > now) {
      w.auto_gain_end = 0.0;
      return ListenStep::cancelled;
    }
    w.auto_gain_end = now + kAutoGainSeconds;
    return ListenStep::started;
  }
  // Clearing the end time makes `finished` come exactly once, on the first call at or after the
  // end. A click at 12.0 s ends the window at 17.0 s.
  if (w.auto_gain_end > 0.0 && !(w.auto_gain_end > now)) {
    w.auto_gain_end = 0.0;
    return ListenStep::finished;
  }
  return w.auto_gain_end > 0.0 ? ListenStep::listening : ListenStep::idle;
}

ListenStep learn_noise_step(ListenWindows& w, bool clicked, double now, float level) {
  if (clicked) {
    if (w.learn_noise_end > now) {
      w.learn_noise_end = 0.0;
      return ListenStep::cancelled;
    }
    w.learn_noise_end = now + kLearnNoiseSeconds;
    w.learn_noise_sum = 0.0f;
    w.learn_noise_count = 0;
    return ListenStep::started;
  }
  // One sample per call, so the mean is taken over frames. The sum and count survive the end of
  // the window for the caller to read; only a new start clears them.
  if (w.learn_noise_end > now) {
    w.learn_noise_sum += finite_or_zero(level);
    ++w.learn_noise_count;
    return ListenStep::listening;
  }
  if (w.learn_noise_end > 0.0) {
    w.learn_noise_end = 0.0;
    return ListenStep::finished;
  }
  return ListenStep::idle;
}

ListenResult auto_gain_result(float peak_hold) {
  peak_hold = finite_or_zero(peak_hold);
  if (!(peak_hold > 1e-4f))
    return {std::nullopt, "Auto gain: I didn't hear any signal. Check your input and try again."};
  const float peak = 20.0f * std::log10(peak_hold);
  // The value is the Input setting itself, not a change to the present one. A peak of 0.25 is
  // about -12.0 dBFS and gives +3.0 dB; a peak at -40 would need +31 and stops at +24.
  const float gain = std::clamp(-9.0f - peak, -24.0f, 24.0f);
  return {gain, fmt::format("Auto gain: your peaks hit {:.1f} dBFS, so I set Input to {:+.1f} dB.", peak, gain)};
}

ListenResult learn_noise_result(float sum, std::uint64_t count) {
  // The mean is over linear levels and turned into dB afterwards. The count is tested first to
  // avoid dividing by zero.
  const float mean = count == 0 ? 0.0f : finite_or_zero(sum) / static_cast<float>(count);
  if (count == 0 || !(mean > 1e-6f)) {
    return {std::nullopt,
            "Learn Noise: no audio came through. Make sure the DAW is sending audio (record-arm the track or play "
            "the silent part) and try again."};
  }
  const float noise = 20.0f * std::log10(std::max(mean, 1e-6f));
  // The gate goes 8 dB above the noise: a mean of 0.001 is -60 dBFS and gives -52. Noise at -100
  // would give -92 and is held at -79.
  const float threshold = std::clamp(noise + 8.0f, -79.0f, -20.0f);
  return {threshold, fmt::format("Noise learned: room noise is about {:.0f} dBFS, so I set the gate to {:.0f} dB.",
                                 noise, threshold)};
}

namespace {
// Rounded up, so 2.1 s left shows 3. The labels call this only while time remains, so a running
// count never shows 0.
int seconds_left(double end, double now) { return static_cast<int>(std::ceil(std::max(end - now, 0.0))); }
}  // namespace

std::string auto_gain_label(const ListenWindows& w, double now) {
  if (!(w.auto_gain_end > now)) return "AUTO GAIN";
  return fmt::format("SING... {}", seconds_left(w.auto_gain_end, now));
}

std::string learn_noise_label(const ListenWindows& w, double now) {
  if (!(w.learn_noise_end > now)) return "LEARN NOISE";
  return fmt::format("QUIET... {}", seconds_left(w.learn_noise_end, now));
}

// ---- settings body ----

std::string latency_readout(std::int64_t mode, float latency_samples, float sample_rate) {
  const auto m = static_cast<std::size_t>(std::clamp<std::int64_t>(mode, 0, 2));
  // Turns samples back into milliseconds: 480 at 48000 Hz reads 10.0. The lower bound of 1 avoids
  // a division by zero while the rate is unknown.
  const float ms = finite_or_zero(latency_samples) / std::max(finite_or_zero(sample_rate), 1.0f) * 1000.0f;
  return fmt::format("{} \u00b7 current {:.1f} ms", kLatencyDescriptions[m], ms);
}

std::string latency_hover(std::size_t mode) {
  mode = std::min<std::size_t>(mode, 2);
  return fmt::format("{}: {}", kLatencyModeNames[mode], kLatencyDescriptions[mode]);
}

// The tolerance absorbs the difference between a stored decimal and its single-precision value.
// The scales lie 0.1 apart, so no two buttons light together.
bool text_scale_lit(float scale, float button_scale) { return std::fabs(scale - button_scale) < 0.01f; }

std::string text_size_hover(float button_scale) {
  return fmt::format(
      "Text size {}%: makes every label and readout in CT KAVO bigger or smaller. Saved for all your projects.",
      static_cast<int>(std::lround(button_scale * 100.0f)));
}

}  // namespace kavo::editor
