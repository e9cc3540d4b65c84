/*
 * Turns pitch, tempo, throw and vocal-bus values into the texts, sizes, positions and choices that
 * a display needs. Pitches are in semitones, and usable_pitch decides for the cleaning, the view
 * range and the trace alike which values count. clean_pitch_track_into removes slips from a trail,
 * pitch_view_range finds a steady centre and half span, and pitch_trace_runs uses such a span to
 * place points. What has to last between calls, such as the view's state and the tap times,
 * belongs to the caller.
 */
#include "kavo/editor/pitch_strip/pitch_rules.h"

#include "kavo/editor/pages/tune/tune_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kavo::editor {

// ---- the read-out ----------------------------------------------------------------------------

std::string note_text(float tuned) {
  const double r = std::isfinite(tuned) ? std::round(static_cast<double>(tuned)) : 0.0;
  // Far outside any sung note the name is still a name, not an overflow.
  const auto n = static_cast<std::int64_t>(std::clamp(r, -1.0e6, 1.0e6));
  // The remainder takes the sign of n in C++, so 12 is added before the second one: -1 gives 11, a
  // valid index into the names.
  const std::int64_t pc = ((n % 12) + 12) % 12;
  // Division truncates towards zero, so negative notes are lowered by 11 first to round down. 60
  // gives octave 4 and -1 gives octave -2.
  const std::int64_t octave = (n >= 0 ? n / 12 : (n - 11) / 12) - 1;
  return fmt::format("{}{}", kNoteNames[static_cast<std::size_t>(pc)], octave);
}

PitchReadout pitch_readout(bool voiced, float input, float tuned) {
  PitchReadout r;
  // Both values must be finite for the cents and the needle; the note name also needs an input
  // above 0, so "--" can stand beside a moving needle.
  const bool sound = voiced && std::isfinite(input) && std::isfinite(tuned);
  r.note = sound && input > 0.0f ? note_text(tuned) : "--";
  if (!sound) {
    r.cents_line = "waiting for voice";
    return r;
  }
  // The difference is in semitones, so an input of 60.2 against 60 reads about +20 cents; anything
  // beyond half a semitone stays at the end of the scale.
  r.cents = std::clamp((input - tuned) * 100.0f, -50.0f, 50.0f);
  r.needle = true;
  // "+0" for anything that rounds to nothing, never "-0".
  const long c = std::lround(r.cents);
  r.cents_line = fmt::format("input {:+} cents", c);
  return r;
}

ConfidenceBar confidence_bar(float confidence) {
  const float c = std::isfinite(confidence) ? std::clamp(confidence, 0.0f, 1.0f) : 0.0f;
  ConfidenceBar b;
  b.width = 118.0f * c;
  // The limits are exclusive: a confidence of 0.5 gives a bar 59 wide in the highlight colour, and
  // exactly 0.4 is still red.
  b.colour = c > 0.7f ? ConfidenceColour::accent1 : c > 0.4f ? ConfidenceColour::highlight : ConfidenceColour::red;
  return b;
}

// ---- the cleaned track and the view ----------------------------------------------------------

bool usable_pitch(float v) { return std::isfinite(v) && v > 20.0f && v < 110.0f; }

namespace {

constexpr std::size_t kLongestFixedRun = 24;

// Step one on `out` (a copy of the input): octave slips shifted back, short spikes blanked.
void fix_short_runs(std::span<const float> in, std::vector<float>& out) {
  // Every decision reads `in` and just the results go to `out`, so a corrected run does not alter
  // how the next one is judged.
  const std::size_t n = in.size();
  std::size_t i = 0;
  while (i < n) {
    if (!usable_pitch(in[i])) {
      ++i;
      continue;
    }
    // A run goes on while neighbouring values differ by at most 1.5 semitones; a larger step or an
    // unusable value ends it.
    std::size_t end = i + 1;
    while (end < n && usable_pitch(in[end]) && std::fabs(in[end] - in[end - 1]) <= 1.5f) ++end;
    const std::size_t len = end - i;
    // A run can be judged only against usable pitches directly on both sides. One that touches
    // either end of the track or a gap stays as it is.
    const bool neighbours = i > 0 && end < n && usable_pitch(in[i - 1]) && usable_pitch(in[end]);
    // The two sides must also agree within 2 semitones; otherwise the run may be a real passage
    // between two notes, and there is no single pitch to compare it with.
    if (len <= kLongestFixedRun && neighbours && std::fabs(in[i - 1] - in[end]) <= 2.0f) {
      const float around = 0.5f * (in[i - 1] + in[end]);
      float sum = 0.0f;
      for (std::size_t k = i; k < end; ++k) sum += in[k];
      const float d = sum / static_cast<float>(len) - around;
      const float octaves = std::round(d / 12.0f);
      // Between neighbours at 60, a run averaging 72.3 lies 12.3 above: one octave with 0.3 left
      // over, so the whole run moves down by 12 and keeps its inner shape.
      if (octaves != 0.0f && std::fabs(d - 12.0f * octaves) <= 1.5f) {
        for (std::size_t k = i; k < end; ++k) out[k] = in[k] - 12.0f * octaves;
      } else if (len <= 2 && std::fabs(d) > 4.0f) {
        // Only one or two values that fit no octave shift get here: a lone 67 between 60s is 7
        // away, too far from 12 to be a slip, and becomes a gap.
        for (std::size_t k = i; k < end; ++k) out[k] = std::numeric_limits<float>::quiet_NaN();
      }
    }
    // The value at `end` was not taken into this run, so it starts the next one or is skipped
    // there as unusable.
    i = end;
  }
}

}  // namespace

// `in` must not view the storage of `out`: assign replaces that storage while `in` is still needed
// for step one.
void clean_pitch_track_into(std::span<const float> in, std::vector<float>& out) {
  const std::size_t n = in.size();
  // Step one writes into `out`; the median reads it back through a window copied first, so
  // each value sees its neighbours as step one left them.
  out.assign(in.begin(), in.end());
  fix_short_runs(in, out);
  // Five places are enough because value i + 2 overwrites value i - 3, which has just left the
  // window. This keeps step-one values readable after their places in `out` hold medians.
  std::array<float, 5> prev{};  // step-one values of the window, by index modulo 5
  std::array<float, 5> window{};
  for (std::size_t k = 0; k < std::min<std::size_t>(n, 3); ++k) prev[k % 5] = out[k];
  for (std::size_t i = 0; i < n; ++i) {
    if (i + 2 < n) prev[(i + 2) % 5] = out[i + 2];
    const float here = prev[i % 5];
    // Gaps stay gaps: the median smooths usable values and never fills an unusable one.
    if (!usable_pitch(here)) continue;
    std::size_t m = 0;
    for (std::size_t j = (i >= 2 ? i - 2 : 0); j <= i + 2 && j < n; ++j)
      if (usable_pitch(prev[j % 5])) window[m++] = prev[j % 5];
    // With fewer than three usable values in the window a median says little, so the step-one
    // value is kept.
    if (m < 3) continue;
    // At most five values: an insertion sort.
    for (std::size_t a = 1; a < m; ++a)
      for (std::size_t b = a; b > 0 && window[b] < window[b - 1]; --b) std::swap(window[b], window[b - 1]);
    // An even count averages the middle pair: 60, 61, 63, 70 gives 62.
    out[i] = m % 2 == 1 ? window[m / 2] : 0.5f * (window[m / 2 - 1] + window[m / 2]);
  }
}

std::vector<float> clean_pitch_track(std::span<const float> in) {
  std::vector<float> out;
  clean_pitch_track_into(in, out);
  return out;
}

// Works in two stages: the values choose a target centre and half span, and the shown pair eases
// towards it. `held` adds up how long a different range has been wanted, so brief changes do not
// move the view. The scratch buffer is overwritten on each call and lets a caller reuse its
// memory.
PitchViewRange pitch_view_range(PitchViewState& s, std::span<const float> values, float dt, float min_half,
                                float max_half, float margin, std::vector<float>& scratch) {
  scratch.clear();
  for (const float v : values)
    if (usable_pitch(v)) scratch.push_back(v);
  // A time step that is negative or not a number counts as none: the easing stands still and
  // `held` does not grow.
  if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
  if (scratch.empty()) {
    // Silence before any pitch sets a default view around 61. Later silence returns the shown view
    // unchanged, so the picture does not drift in a pause.
    if (!s.set) {
      s.set = true;
      s.shown_centre = s.target_centre = 61.0f;
      s.shown_half = s.target_half = std::min(std::max(min_half, 7.0f), max_half);
      s.held = 0.0f;
    }
    return {s.shown_centre, s.shown_half};
  }
  std::sort(scratch.begin(), scratch.end());
  const auto at = [&](double q) {
    // Ranks between the 2nd and 98th percentile set the range: of 101 sorted values, numbers 2 and
    // 98 are used, so a few strays do not stretch the view.
    const auto i = static_cast<std::size_t>(std::lround(q * static_cast<double>(scratch.size() - 1)));
    return scratch[i];
  };
  const float lo = at(0.02), hi = at(0.98);
  const float centre = std::round(0.5f * (lo + hi));
  // With lo 57, hi 66 and a margin of 2 the centre is 62 and the half span 5 + 2 = 7. The clamp
  // requires min_half not to exceed max_half.
  const float half = std::clamp(std::ceil(0.5f * (hi - lo)) + margin, min_half, max_half);
  if (!s.set) {
    // The first usable range is shown at once, with nothing to ease from.
    s = {true, centre, half, centre, half, 0.0f};
    return {centre, half};
  }
  // A wider range becomes the target immediately, so that new notes come into view; a narrower or
  // shifted one has to wait below.
  if (half > s.target_half) {
    s.target_centre = centre;
    s.target_half = half;
    s.held = 0.0f;
  } else if (centre != s.target_centre || half != s.target_half) {
    s.held += dt;
    const float guard = std::min(0.15f * s.shown_half, 1.5f);
    const float reach = s.shown_half - guard;
    // This test uses the outermost values, not the percentiles. At a shown half span of 7 the
    // guard is 1.05, so a value more than 5.95 from the centre ends the wait early.
    const bool left = scratch.front() < s.shown_centre - reach || scratch.back() > s.shown_centre + reach;
    if (s.held > 2.0f || left) {
      s.target_centre = centre;
      s.target_half = half;
      s.held = 0.0f;
    }
  } else {
    // The wanted range is the target again, so the wait starts from zero the next time it differs.
    s.held = 0.0f;
  }
  // The exponential makes the easing depend on elapsed time and not on the frame rate. Widening
  // uses this rate too, while narrowing runs at half of it.
  const float move = 1.0f - std::exp(-4.0f * dt);
  s.shown_centre += (s.target_centre - s.shown_centre) * move;
  const float resize = s.target_half > s.shown_half ? move : 1.0f - std::exp(-2.0f * dt);
  s.shown_half += (s.target_half - s.shown_half) * resize;
  // Easing alone would only creep closer, so the last hundredth is skipped and the view comes to
  // rest exactly on its target.
  if (std::fabs(s.shown_centre - s.target_centre) <= 0.01f) s.shown_centre = s.target_centre;
  if (std::fabs(s.shown_half - s.target_half) <= 0.01f) s.shown_half = s.target_half;
  return {s.shown_centre, s.shown_half};
}

PitchViewRange pitch_view_range(PitchViewState& state, std::span<const float> values, float dt, float min_half,
                                float max_half, float margin) {
  std::vector<float> scratch;
  return pitch_view_range(state, values, dt, min_half, max_half, margin, scratch);
}

// Writes all runs into one point list; each entry of `run_ends` is one past a run's last point,
// and the next run starts there.
void pitch_trace_runs(const TraceView& v, std::span<const float> values, TraceRuns& out) {
  out.clear();
  // Written as a negation so that a NaN span is refused along with zero and negative ones, before
  // anything is divided by it.
  if (!(v.half_span > 0.0f)) return;
  const float mid = v.top + 0.5f * v.height;
  const auto n = static_cast<float>(v.trail_length);
  std::size_t run_start = 0;
  bool prev_usable = false;
  float prev = 0.0f;
  const auto close_run = [&] {
    if (out.points.size() - run_start >= 2) {
      out.run_ends.push_back(out.points.size());
    } else {
      out.points.resize(run_start);  // a single point draws nothing
    }
    run_start = out.points.size();
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float val = values[i];
    // Values up to half a semitone outside the view are kept and drawn on its edge by the clamp
    // below; farther ones break the line.
    const bool use = usable_pitch(val) && std::fabs(val - v.centre) <= v.half_span + 0.5f;
    if (!use) {
      close_run();
      prev_usable = false;
      continue;
    }
    // A jump of more than 5 semitones starts a new run, so no steep line joins two separate notes.
    if (prev_usable && std::fabs(val - prev) > 5.0f) close_run();
    // The trail is aligned to the right: when it is half as long as kPitchTrailLength, its first
    // value lands in the middle of the width.
    const float x = v.left + v.width * (static_cast<float>(kPitchTrailLength) - n + static_cast<float>(i)) /
                                 static_cast<float>(kPitchTrailLength);
    // The half span covers 45 % of the height on each side of the middle, which leaves 5 % free at
    // the top and bottom.
    const float y = mid - 0.45f * v.height * std::clamp((val - v.centre) / v.half_span, -1.0f, 1.0f);
    out.points.push_back({x, y});
    prev = val;
    prev_usable = true;
  }
  // The last run has no gap behind it to end it, so it is closed here.
  close_run();
}

// ---- the key line ----------------------------------------------------------------------------

std::string key_line_text(const ctclap::Param& key, const ctclap::Param& scale, int role, bool follow_key,
                          std::int64_t lead_number, const core::PeerSummary& lead) {
  // The lead's key and scale replace the own ones only when all four conditions hold; the lead's
  // scale number is put into words by this instance's own scale parameter.
  if (role == 2 && follow_key && lead_number > 0 && lead.found) {
    return fmt::format("{} {} \u00b7 LEAD", kNoteNames[lead.key % 12], scale.plain_text(lead.scale, false));
  }
  return fmt::format("{} {}", key.text(false), scale.text(false));
}

// ---- TEMPO -----------------------------------------------------------------------------------

float clamp_tempo(float bpm) { return std::isfinite(bpm) ? std::clamp(bpm, kTempoMin, kTempoMax) : 120.0f; }

float shown_tempo(bool own, float own_bpm, float host_bpm) { return own ? own_bpm : host_bpm; }

std::string tempo_caption(float shown, bool own) {
  return fmt::format("{:.1f} BPM \u00b7 {}", shown, own ? "OWN" : "DAW");
}

std::string tempo_help(bool own, float own_bpm, float host_bpm) {
  if (own) {
    return fmt::format(
        "TEMPO: OWN at {:.1f} BPM. Every synced echo, LFO, rack effect and Auto Throw follows this tempo (your DAW is "
        "at {:.1f}). Click to change.",
        own_bpm, host_bpm);
  }
  return fmt::format(
      "TEMPO: following your DAW ({:.1f} BPM), tempo changes included. Click to set CT KAVO's own tempo instead.",
      host_bpm);
}

std::optional<float> tempo_tap(std::vector<double>& taps, double t) {
  // Old taps go first, so a pause of kTapWindow or more begins a new count.
  std::erase_if(taps, [t](double tap) { return t - tap >= kTapWindow; });
  taps.push_back(t);
  if (taps.size() < 3) return std::nullopt;
  // Averages over the gaps, one fewer than the taps: taps at 0, 0.5 and 1 second give a beat of
  // 0.5 and so 120 BPM.
  const double beat = (taps.back() - taps.front()) / static_cast<double>(taps.size() - 1);
  // Taps with the same time, or with times that run backwards, have no positive beat to divide by.
  if (!(beat > 0.0)) return kTempoMax;
  return clamp_tempo(static_cast<float>(60.0 / beat));
}

std::optional<float> own_switch_tempo(bool own, float own_bpm, float host_bpm) {
  // The host's tempo is offered only while the own tempo is off and still at exactly 120; a tempo
  // set to another value is kept. A host tempo of 1 or less, or NaN, offers nothing.
  if (own || own_bpm != 120.0f || !(host_bpm > 1.0f)) return std::nullopt;
  return clamp_tempo(host_bpm);
}

// ---- THROW -----------------------------------------------------------------------------------

const std::array<ThrowModeRow, 5> kThrowModeRows = {{
    {"OFF", 0, false, "No throws: the echoes get the whole vocal (as set by the Delay section)."},
    {"HOLD (THROW button)", 0, true,
     "The echoes only get your vocal while THROW is held, or where you automate Throw in your DAW."},
    {"AUTO: ECHO", 1, false,
     "CT KAVO finds the last word of each phrase and throws it into an echo that lands on the beat (the Delay's note "
     "value)."},
    {"AUTO: WASH", 2, false, "The last word of each phrase blooms into a huge reverb wash in the pause."},
    {"AUTO: ECHO + WASH", 3, false, "Both: the last word echoes on the beat and washes out."},
}};

const std::array<ThrowPhraseRow, 3> kThrowPhraseRows = {{
    {"Every phrase", 0, "every phrase"},
    {"Every 2nd", 1, "every 2nd phrase (e.g. the end of each couplet)"},
    {"Every 4th", 2, "every 4th phrase (e.g. the end of a verse section)"},
}};

std::string throw_caption(std::int32_t athrow, bool thrmode) {
  if (athrow >= 1) return fmt::format("AUTO: {}", athrow == 1 ? "ECHO" : athrow == 2 ? "WASH" : "BOTH");
  return thrmode ? "THROW: HOLD" : "THROW: OFF";
}

std::string throw_help(std::int32_t athrow, bool thrmode, std::string_view every_text, float level) {
  if (athrow >= 1) {
    const std::string_view into = athrow == 1 ? "an echo" : athrow == 2 ? "a big wash" : "an echo and a wash";
    return fmt::format(
        "AUTO THROW is on ({}): CT KAVO hears where each phrase ends and throws its last word into {}, on the beat. "
        "Level at {:.0f}%. Click to change.",
        every_text, into, std::isfinite(level) ? level : 0.0f);
  }
  if (thrmode) {
    return "THROW: HOLD. The echoes only get your vocal while THROW is held (or automated in your DAW). Click for "
           "AUTO THROW: the last word of each phrase, done for you.";
  }
  return "Throws: echo the last word of a line. HOLD = only while you hold THROW (or automate it); AUTO = CT KAVO "
         "finds the last word of each phrase for you, live.";
}

bool throw_row_lit(const ThrowModeRow& row, std::int32_t athrow, bool thrmode) {
  // Values above 3 light the last row, in line with throw_caption, which calls them BOTH.
  const std::int32_t kind = std::min(athrow, 3);
  if (kind != row.athrow) return false;
  // Two rows share athrow 0 and are told apart by thrmode; the automatic rows ignore it.
  return row.athrow != 0 || thrmode == row.thrmode;
}

float throw_menu_top(float rect_top, float rect_bottom, float screen_bottom) {
  if (rect_bottom + 4.0f + kThrowMenuHeight > screen_bottom - 6.0f) return rect_top - 4.0f - kThrowMenuHeight;
  return rect_bottom + 4.0f;
}

// ---- VOCAL BUS -------------------------------------------------------------------------------

int bus_role(double plain) {
  // The negated test sends NaN to role 0 together with everything below 0.5.
  if (!(plain >= 0.5)) return 0;
  return plain >= 1.5 ? 2 : 1;
}

std::string_view bus_caption(int role, std::int64_t lead_number) {
  switch (role) {
    case 1:
      return "BUS: LEAD";
    case 2:
      return lead_number > 0 ? "BUS: BACK" : "BUS: BACK?";
    default:
      return "BUS: OFF";
  }
}

std::string bus_help(int role, std::int64_t own_number, std::int64_t lead_number) {
  switch (role) {
    case 1:
      return fmt::format(
          "VOCAL BUS: this CT KAVO (#{}) is the LEAD. Backing CT KAVO instances follow its key and tempo and step back "
          "while it sings. Click to change.",
          own_number);
    case 2:
      if (lead_number > 0) {
        return fmt::format(
            "VOCAL BUS: BACKING, following lead #{}: same key/tempo, and it steps back while the lead sings. Click to "
            "change.",
            lead_number);
      }
      return "VOCAL BUS: BACKING, but no LEAD is playing yet. Set your lead vocal's CT KAVO to LEAD.";
    default:
      return "VOCAL BUS: link your CT KAVO instances (lead, backing vocals, ad-libs) so they share the key and tempo "
             "and the backing makes room for the lead. 0 ms. Click to set up.";
  }
}

std::string bus_corner_text(std::int64_t own_number) {
  return own_number > 0 ? fmt::format("this is #{} \u00b7 0 ms", own_number) : "0 ms";
}

float bus_menu_height(int role) { return role == 2 ? 282.0f : 150.0f; }

std::string_view bus_role_name(std::uint8_t role) {
  switch (role) {
    case 0:
      return "off";
    case 1:
      return "lead";
    default:
      return "back";
  }
}

LinkedInstances linked_instances(const core::InstanceRegistry& registry, std::uint64_t now_ms) {
  LinkedInstances out;
  // Relaxed loads are free of data races but do not tie the fields together: a slot's number, role
  // and level may come from different moments.
  constexpr auto relaxed = std::memory_order_relaxed;
  for (std::size_t i = 0; i < core::kRegistrySlots; ++i) {
    const core::InstanceStatus& s = registry.slot(i);
    if (s.in_use.load(relaxed) == 0) continue;
    const std::uint64_t stamp = s.stamp.load(relaxed);
    // A stamp later than now_ms counts as age 0; the plain unsigned difference would wrap to a
    // huge age and drop a live instance.
    const std::uint64_t age = now_ms > stamp ? now_ms - stamp : 0;
    if (stamp == 0 || age >= core::kLiveMs) continue;
    // The count includes every live instance, even those beyond the kLinkedShown entries that are
    // listed.
    ++out.count;
    if (out.shown_count < kLinkedShown)
      out.shown[out.shown_count++] = {s.number.load(relaxed), s.role.load(relaxed), s.level.load(relaxed)};
  }
  return out;
}

bool linked_silent(float level) {
  // The floor keeps log10 away from zero and reads as -120 dB, so a level that is not a number
  // counts as silent.
  const float l = std::isfinite(level) ? std::max(level, 1e-6f) : 1e-6f;
  return 20.0f * std::log10(l) <= -50.0f;
}

float step_back_fill(float db) {
  const float d = std::isfinite(db) ? std::max(db, 0.0f) : 0.0f;
  // 12 dB fills the bar, so a step back of 6 dB fills half of it.
  return std::clamp(d / 12.0f, 0.0f, 1.0f);
}

std::string step_back_text(float db) {
  const float d = std::isfinite(db) ? std::max(db, 0.0f) : 0.0f;
  return fmt::format("stepping back {:.1f} dB for the lead", d);
}

// ---- the assistant column --------------------------------------------------------------------

float chip_width(std::string_view text) { return 6.6f * static_cast<float>(text.size()) + 18.0f; }

std::size_t chips_that_fit(float x, float right) {
  std::size_t n = 0;
  for (const std::string_view chip : kStripChips) {
    const float w = chip_width(chip);
    // The row ends at the first chip that does not fit, even if a later one is narrower, so the
    // result counts chips from the start of the list.
    if (x + w > right) break;
    ++n;
    x += w + 6.0f;
  }
  return n;
}

float chat_scroll_after_change(std::span<const float> tops, std::span<const std::uint8_t> kinds, float largest) {
  std::size_t at = kinds.empty() ? 0 : kinds.size() - 1;
  // Searches backwards for the newest user line, whose top becomes the scroll position; without
  // one the last line is used. The test comes before the decrement, so the unsigned index is not
  // used after passing 0.
  for (std::size_t i = kinds.size(); i-- > 0;) {
    if (kinds[i] == kUserLine) {
      at = i;
      break;
    }
  }
  // An index without a measured top, as with empty lists, scrolls to the end.
  return at < tops.size() ? tops[at] : largest;
}

float clamp_chat_scroll(float scroll, float largest) {
  if (!std::isfinite(scroll)) return 0.0f;
  // When the content is shorter than its area `largest` can be negative; raising it to 0 keeps the
  // clamp's bounds in order.
  return std::clamp(scroll, 0.0f, std::max(largest, 0.0f));
}

}  // namespace kavo::editor
