/*
 * Cuts the take's pitch track into notes and turns the user's time shifts into moves of audio and
 * of track frames. plan_take_notes runs the chain: take range, notes, sample spans, offsets,
 * regions. Notes, spans and offsets are matched by index, so a step that dropped or reordered
 * entries would move the wrong note. apply_audio_moves and warp_track carry out such moves on
 * copies, leaving the take and the source track as they were. The onset search and the snap and
 * grid helpers stand outside that chain.
 */
#include "kavo/take/take_notes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <unordered_map>

namespace kavo::take {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

// A frame of the take as a stereo pair; positions below 0 read position 0.
std::pair<float, float> read_at(const analysis::SharedAnalysis& s, std::int64_t x) noexcept {
  return analysis::take_read_frame(s, static_cast<std::uint64_t>(std::max<std::int64_t>(x, 0)));
}

// Seconds to whole samples, halves away from zero; far beyond any take
// saturates rather than wraps.
std::int64_t to_samples(double v) noexcept {
  // Well inside the 64-bit range, so the cast after rounding is defined. Infinities and NaN do not
  // reach the clamp; they give 0.
  constexpr double kFar = 4.0e18;
  if (!std::isfinite(v)) return 0;
  return static_cast<std::int64_t>(std::round(std::clamp(v, -kFar, kFar)));
}

// Raised cosine over the distance to the nearer edge: 0 on the first and last sample, 0.5 halfway
// up the fade, 1 from f samples inward. f must be above 0.
double fade_weight(double i, double f, double end_distance) noexcept {
  return 0.5 - 0.5 * std::cos(std::numbers::pi * std::min({i / f, end_distance / f, 1.0}));
}

}  // namespace

// Relaxed loads make each field whole on its own but promise no order between fields. Callers work
// from the returned copy, so later steps agree on one set of values.
TakeRange take_range(const analysis::SharedAnalysis& s) noexcept {
  TakeRange r;
  r.start = s.take_start.load(kRelaxed);
  r.end = s.take_end.load(kRelaxed);
  r.rate = s.take_rate.load(kRelaxed);
  r.tempo = s.take_tempo.load(kRelaxed);
  r.capture_point = s.capture_point.load(kRelaxed);
  return r;
}

// One second at 120 BPM is 2 beats, so position 48000 at rate 48000 is frame 32. The negated test
// also sends NaN to 0, and the cap is applied before the cast so a huge value stays in range.
std::uint32_t frame_of(std::uint64_t position, double rate, double bpm) noexcept {
  const double f = std::trunc(static_cast<double>(position) / rate * bpm / 60.0 * 16.0);
  if (!(f > 0.0)) return 0;
  return static_cast<std::uint32_t>(std::min(f, static_cast<double>(kLastFrame)));
}

// Truncates like frame_of, so the two are not exact inverses: at 44100 and 120 BPM frame 1 starts
// at 1378.125, cut to 1378, which frame_of places in frame 0. bpm must be above 0;
// notes_to_samples and plan_take_notes raise it to at least 1 first.
std::uint64_t frame_position(std::uint64_t frame, double rate, double bpm) noexcept {
  const double p = std::trunc(static_cast<double>(frame) * 0.0625 * 60.0 / bpm * rate);
  return p > 0.0 ? static_cast<std::uint64_t>(p) : 0;
}

std::int64_t find_onset(const analysis::SharedAnalysis& s, std::int64_t p, std::int64_t w, float fs) noexcept {
  const double rate = static_cast<double>(fs);
  const std::int64_t step = std::max<std::int64_t>(static_cast<std::int64_t>(std::trunc(0.001 * rate)), 1);
  const std::int64_t span = std::max<std::int64_t>(static_cast<std::int64_t>(std::trunc(0.003 * rate)), 2);
  const std::int64_t reads = (span + 1) / 2;
  // The window ends at x and reaches back about 3 ms, reading every second sample of the two
  // channels' average. At 48000 that is 72 reads, from x down to x - 142.
  const auto window_peak = [&](std::int64_t x) {
    float peak = 0.0f;
    for (std::int64_t j = 0; j < reads; ++j) {
      const auto [l, r] = read_at(s, x - 2 * j);
      peak = std::max(peak, std::fabs((l + r) * 0.5f));
    }
    return peak;
  };
  float top = 0.0f;
  std::int64_t at = p;
  for (std::int64_t x = p; x + step < p + 2 * w; x += step) {
    const float v = window_peak(x);
    // The strict comparison keeps the earliest of equally loud windows.
    if (v > top) {
      top = v;
      at = x;
    }
  }
  if (top <= 1e-6f) return p;
  // Adding one step here keeps at - step, the next place tried, from falling below p - w or 0. The
  // factor 0.316 is -10 dB as an amplitude ratio.
  const std::int64_t floor = std::max<std::int64_t>(p - w, 0) + step;
  while (at >= floor && window_peak(at - step) >= 0.316f * top) at -= step;
  return at;
}

// Walks the frames once, keeping the open note's start, sum and count. Pitches 60, 60, 62, 62 give
// two notes: the first 62 lies 2 from the mean of 60, so it closes frames 0 to 1 and opens the
// next note. A NaN pitch counts as unvoiced, and a missing breaks entry as no break.
std::vector<TakeNote> segment_notes(std::span<const float> pitch, std::span<const std::uint8_t> breaks,
                                    std::uint32_t first, std::uint32_t last) {
  std::vector<TakeNote> notes;
  if (pitch.empty()) return notes;
  // The walk never reads past either track.
  const std::uint64_t n = std::min<std::uint64_t>(last, pitch.size() - 1);
  const std::uint64_t s = first;
  if (s > n + 1) return notes;
  bool open = false;
  std::uint64_t start = 0;
  std::uint32_t count = 0;
  double sum = 0.0;
  const auto emit = [&](std::uint64_t f) {
    notes.push_back(
        {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(f - 1), static_cast<float>(sum / count)});
  };
  // One extra round past the last frame acts as an unvoiced frame and closes a note still open
  // there. It must not index pitch, which may end at n.
  for (std::uint64_t f = s; f <= n + 1; ++f) {
    const bool extra = f == n + 1;
    const float v = extra ? 0.0f : pitch[f];
    const bool brk = !extra && f < breaks.size() && breaks[f] != 0;
    const bool voiced = !extra && v > 0.0f;
    if (voiced && !brk) {
      if (!open || count == 0) {
        open = true;
        start = f;
        count = 0;
        sum = 0.0;
      } else if (std::fabs(static_cast<double>(v) - sum / count) > 0.75) {
        // A lone frame before a pitch jump is dropped as a glitch between notes; the current frame
        // starts the new note either way.
        if (count >= 2) emit(f);
        start = f;
        count = 0;
        sum = 0.0;
      }
      sum += v;
      ++count;
      continue;
    }
    // f is the first frame outside the note, which is why emit stores f - 1 as the last.
    if (open && (count >= 2 || (count == 1 && brk))) emit(f);
    open = false;
    count = 0;
    sum = 0.0;
    if (voiced) {  // a break flag on a sung frame starts the next note there
      open = true;
      start = f;
      count = 1;
      sum = v;
    }
  }
  return notes;
}

// Shifts are looked up by a note's exact start frame, so this cut has to agree with the one in
// plan_take_notes, or a shift would find no note.
std::vector<TakeNote> segment_notes_for_edit(std::span<const float> pitch, std::span<const std::uint8_t> breaks,
                                             std::uint32_t first, std::uint32_t last) {
  return segment_notes(pitch, breaks, first, last);
}

std::vector<TakeNote> segment_notes_for_midi(std::span<const float> pitch, std::span<const std::uint8_t> breaks,
                                             std::uint32_t first, std::uint32_t last) {
  return segment_notes(pitch, breaks, first, last);
}

std::vector<NoteOnset> notes_to_samples(std::span<const TakeNote> notes, const analysis::SharedAnalysis& s, double bpm,
                                        float fs) {
  const double tempo = std::isfinite(bpm) ? std::max(bpm, 1.0) : 120.0;
  const double rate = static_cast<double>(fs);
  // 50 ms. find_onset looks 2 * w ahead and w back, which gives the 100 ms and 50 ms limits.
  const auto w = static_cast<std::int64_t>(std::trunc(0.05 * rate));
  std::vector<NoteOnset> out;
  out.reserve(notes.size());
  for (const TakeNote& n : notes) {
    const auto p = static_cast<std::int64_t>(frame_position(n.first, rate, tempo));
    const std::int64_t onset = find_onset(s, p, w, fs);
    out.push_back({n.first, n.last, static_cast<double>(onset) / rate});
  }
  return out;
}

// The end is the start of frame last + 1, so notes on adjoining frames share one boundary, with no
// gap or overlap from rounding.
std::vector<NoteSpan> note_spans(std::span<const TakeNote> notes, double rate, double bpm) {
  std::vector<NoteSpan> out;
  out.reserve(notes.size());
  for (const TakeNote& n : notes)
    out.push_back({static_cast<std::int64_t>(frame_position(n.first, rate, bpm)),
                   static_cast<std::int64_t>(frame_position(std::uint64_t{n.last} + 1, rate, bpm))});
  return out;
}

// Returns one offset per note, in note order, as edit_regions expects. A shift of 0.01 s at 48000
// becomes 480; one that rounds to 0 samples counts as no move.
std::vector<std::int64_t> note_offsets_samples(std::span<const TakeNote> notes, std::span<const NoteShift> shifts,
                                               double rate) {
  std::unordered_map<std::uint32_t, float> by_start;
  for (const auto& [frame, seconds] : shifts) by_start[frame] = seconds;
  std::vector<std::int64_t> out;
  out.reserve(notes.size());
  for (const TakeNote& n : notes) {
    const auto it = by_start.find(n.first);
    out.push_back(it == by_start.end() ? 0 : to_samples(static_cast<double>(it->second) * rate));
  }
  return out;
}

std::vector<AudioMove> edit_regions(std::span<const NoteSpan> spans, std::span<const std::int64_t> offsets,
                                    double rate) {
  const auto pre = static_cast<std::int64_t>(std::trunc(0.06 * rate));
  const auto post = static_cast<std::int64_t>(std::trunc(0.03 * rate));
  std::vector<AudioMove> out;
  const std::size_t count = std::min(spans.size(), offsets.size());
  for (std::size_t k = 0; k < count; ++k) {
    if (offsets[k] == 0) continue;
    const NoteSpan& note = spans[k];
    std::int64_t start = std::max<std::int64_t>(note.start - pre, 0);
    // The inner min and max keep the whole note in its region even if a neighbour's span overlaps
    // it. With notes at [10000, 20000) and [21000, 30000) and rate 48000, moving the first ends
    // its region at 21000 instead of 21440.
    if (k > 0) start = std::max(start, std::min(spans[k - 1].end, note.start));
    std::int64_t end = note.end + post;
    if (k + 1 < spans.size()) end = std::min(end, std::max(note.end, spans[k + 1].start));
    if (start < end) out.push_back({start, end, offsets[k]});
  }
  return out;
}

TakePlan plan_take_notes(const analysis::SharedAnalysis& s, std::span<const float> pitch,
                         std::span<const std::uint8_t> breaks, std::span<const NoteShift> shifts) {
  TakePlan plan;
  const bool any = std::any_of(shifts.begin(), shifts.end(), [](const NoteShift& x) {
    // 10 microseconds is about half a sample at 48000, so smaller shifts would round to nothing
    // there.
    return std::fabs(x.second) >= 1e-5f;  // not-a-number moves nothing
  });
  const TakeRange take = take_range(s);
  if (!any || take.empty()) return plan;
  const double rate = std::isfinite(take.rate) ? std::max(static_cast<double>(take.rate), 1.0) : 48000.0;
  const double bpm = std::isfinite(take.tempo) ? std::max(static_cast<double>(take.tempo), 1.0) : 120.0;
  const std::vector<TakeNote> notes =
      segment_notes(pitch, breaks, frame_of(take.start, rate, bpm), frame_of(take.end, rate, bpm));
  const std::vector<NoteSpan> spans = note_spans(notes, rate, bpm);
  const std::vector<std::int64_t> offsets = note_offsets_samples(notes, shifts, rate);
  plan.audio = edit_regions(spans, offsets, rate);
  for (std::size_t k = 0; k < notes.size(); ++k) {
    if (offsets[k] == 0) continue;
    // Taken from the rounded sample offset so the tracks follow the audio: 12000 samples at 48000
    // and 120 BPM are 0.25 s, or 8 frames. A shift of 480 samples is 0.32 frames and rounds to 0,
    // so the audio moves while warp_track leaves the frames alone.
    const double frames = std::round(bpm * (static_cast<double>(offsets[k]) / rate) / 60.0 * 16.0);
    plan.frames.push_back(
        {notes[k].first, notes[k].last, static_cast<std::int32_t>(std::clamp(frames, -65536.0, 65536.0))});
  }
  return plan;
}

std::vector<float> apply_audio_moves(std::uint64_t captured_end, const analysis::SharedAnalysis& s, std::int64_t a,
                                     std::int64_t z, std::span<const AudioMove> moves, std::int64_t fade) {
  if (z <= a) return {};
  // Positions from here on read as silence, as do those below 0.
  const auto end = static_cast<std::int64_t>(std::min<std::uint64_t>(captured_end, analysis::kTakeLastPosition + 1));
  const auto take_at = [&](std::int64_t x) -> std::pair<float, float> {
    if (x < 0 || x >= end) return {0.0f, 0.0f};
    return analysis::take_read_frame(s, static_cast<std::uint64_t>(x));
  };
  std::vector<float> buf(2 * static_cast<std::size_t>(z - a), 0.0f);
  for (std::int64_t x = a; x < z; ++x) {
    const auto [l, r] = take_at(x);
    buf[2 * static_cast<std::size_t>(x - a)] = l;
    buf[2 * static_cast<std::size_t>(x - a) + 1] = r;
  }
  const std::int64_t F = std::max<std::int64_t>(fade, 1);
  // The fade takes at most half the region, so the two edges do not cross: 100 samples with a fade
  // of 480 get edges of 50. The floor of 1 keeps fade_weight from dividing by 0.
  const auto edge = [F](const AudioMove& m) {
    return static_cast<double>(std::max<std::int64_t>(std::min(F, (m.end - m.start) / 2), 1));
  };
  // Every region leaves first, so a region may land where another one left.
  for (const AudioMove& m : moves) {
    const double f = edge(m);
    for (std::int64_t i = std::max(a, m.start); i < std::min(m.end, z); ++i) {
      // The weight depends on the place within the region, not within [a, z), so a region cut by
      // the window's edge keeps its shape. Both passes read the take and not buf, so no move picks
      // up audio another has changed.
      const double h = fade_weight(static_cast<double>(i - m.start), f, static_cast<double>(m.end - 1 - i));
      const auto [l, r] = take_at(i);
      const auto k = 2 * static_cast<std::size_t>(i - a);
      buf[k] -= static_cast<float>(h * l);
      buf[k + 1] -= static_cast<float>(h * r);
    }
  }
  for (const AudioMove& m : moves) {
    const double f = edge(m);
    // i counts from the region's start, and these limits keep the landing place inside [a, z):
    // with a at 1000, a start of 900 and an offset of 50, the first 50 samples are skipped.
    const std::int64_t from = std::max<std::int64_t>(0, a - (m.start + m.offset));
    const std::int64_t to = std::min(m.end - m.start, z - (m.start + m.offset));
    for (std::int64_t i = from; i < to; ++i) {
      if (m.start + i >= end) break;
      const double h = fade_weight(static_cast<double>(i), f, static_cast<double>(m.end - m.start - 1 - i));
      const auto [l, r] = take_at(m.start + i);
      const auto k = 2 * static_cast<std::size_t>(m.start + m.offset + i - a);
      buf[k] += static_cast<float>(h * l);
      buf[k + 1] += static_cast<float>(h * r);
    }
  }
  return buf;
}

// Blanks the old places of all moves before writing any new ones; in a single pass, a later note's
// blanking could wipe frames just landed. Track 1, 2, 3, 4 with frames 0 and 1 each moved by +1
// becomes fill, 1, 2, 4. Values come from the untouched track, frames landing outside it are lost,
// and the later move wins a shared place.
template <typename T>
std::vector<T> warp_track(std::span<const T> track, std::span<const FrameMove> moves, T fill) {
  std::vector<T> out(track.begin(), track.end());
  const auto n = static_cast<std::int64_t>(track.size());
  for (const FrameMove& m : moves) {
    if (m.offset == 0) continue;
    for (std::int64_t c = m.first; c <= std::min<std::int64_t>(m.last, n - 1); ++c)
      out[static_cast<std::size_t>(c)] = fill;
  }
  for (const FrameMove& m : moves) {
    if (m.offset == 0) continue;
    for (std::int64_t c = m.first; c <= std::min<std::int64_t>(m.last, n - 1); ++c) {
      const std::int64_t t = c + m.offset;
      if (t >= 0 && t < n) out[static_cast<std::size_t>(t)] = track[static_cast<std::size_t>(c)];
    }
  }
  return out;
}

// The template's body is only in this source file, so another element type needs its own line here
// to link.
template std::vector<float> warp_track(std::span<const float>, std::span<const FrameMove>, float);
template std::vector<std::uint16_t> warp_track(std::span<const std::uint16_t>, std::span<const FrameMove>,
                                               std::uint16_t);

// Scans all points for each onset, so they need no order; on a tie the earlier entry stays. A NaN
// onset fails the distance test and keeps 0.
std::vector<double> snap_to_points(std::span<const double> onsets, std::span<const double> points,
                                   double max_distance) {
  std::vector<double> out(onsets.size(), 0.0);
  if (points.empty()) return out;
  for (std::size_t k = 0; k < onsets.size(); ++k) {
    const double t = onsets[k];
    double best = points[0];
    for (double g : points)
      if (std::fabs(g - t) < std::fabs(best - t)) best = g;
    if (std::fabs(best - t) <= max_distance) out[k] = best - t;
  }
  return out;
}

std::vector<double> quantize_to_grid(std::span<const double> onsets, double scale, double step, double strength) {
  std::vector<double> out(onsets.size(), 0.0);
  // A grid without size, or a scale of nothing, moves no onset.
  if (!std::isfinite(scale) || !std::isfinite(step) || scale == 0.0 || step == 0.0) return out;
  const double k = std::isfinite(strength) ? std::clamp(strength, 0.0, 1.0) : 0.0;
  // Half a step in the onsets' own unit. The absolute value keeps the clamp's bounds in order when
  // step or scale is negative.
  const double half = std::fabs(0.5 * step / scale);
  for (std::size_t i = 0; i < onsets.size(); ++i) {
    const double x = onsets[i] * scale;
    // With scale 2, step 0.25 and strength 1, onset 0.3 becomes 0.6, its nearest line is 0.5, and
    // the shift is -0.05, within the limit of 0.0625.
    const double d = k * (std::round(x / step) * step - x) / scale;
    out[i] = std::isfinite(d) ? std::clamp(d, -half, half) : 0.0;
  }
  return out;
}

}  // namespace kavo::take
