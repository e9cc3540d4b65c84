/*
 * Measures the tonal balance of a reference and of a vocal at the frequencies of EQ bands 2 to 11,
 * then moves those bands' gains by half the difference between the two. capture_click sets an end
 * time in the page state's MatchCapture, capture_magnitudes gives the spectrum of the running
 * kind, and capture_frame sums band levels until that time has passed, then stores or refuses
 * their average. match_sources picks what apply_match compares, with a saved profile standing in
 * for an absent reference. The level lists share one order, entry 0 for band 2, so they can be
 * subtracted index by index.
 */
#include "kavo/editor/pages/eq/eq_match.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "kavo/analysis/profile_json.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pages/eq/eq_graph.h"
#include "kavo/editor/pages/eq/eq_page_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/value_entry.h"
#include "kavo/editor/editor_utils.h"

namespace kavo::editor::eq {

namespace {

void say(EditorState& st, std::string_view text) { st.assistant_chat.push_back(ChatLine{0, std::string(text)}); }

float plain(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? static_cast<float>(p->plain()) : 0.0f;
}

double mean_of(std::span<const float> v) {
  if (v.empty()) return 0.0;
  return std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

void one_gesture(EditorState& st, ctclap::ParamSetter& setter, ctclap::Param& p, double plain_value) {
  set_param_normalized(st, setter, p, static_cast<float>(plain_to_normalized(p, plain_value)));
}

}  // namespace

std::vector<float> band_level_db(std::span<const float> magnitudes, float bin_width, std::span<const float> freqs) {
  std::vector<float> out;
  out.reserve(freqs.size());
  const long n = static_cast<long>(magnitudes.size());
  for (const float f : freqs) {
    if (n < 2 || !(bin_width > 0.0f) || !std::isfinite(f)) {
      out.push_back(kFloorDb);
      continue;
    }
    // 1.26 is close to the cube root of 2, so the window reaches a third of an octave to either
    // side. At a bin width of 23.4375 Hz, 1000 Hz covers 793.7 to 1260 Hz, which is bins 33 to 53.
    const double lo_f = std::floor(f / 1.26 / bin_width);
    const double hi_f = std::floor(f * 1.26 / bin_width);
    // The window held to the spectrum: a band above the top bin has none.
    const long lo = std::max(1L, static_cast<long>(std::min(lo_f, static_cast<double>(n))));
    // Raising the upper end to lo gives a very low band bin 1 instead of an empty window. With
    // 1024 bins, a window that starts above the top gives lo = 1024 and hi = 1023, which the test
    // below turns into the floor level.
    const long hi = std::min(static_cast<long>(std::max(hi_f, static_cast<double>(lo))), n - 1);
    if (lo > hi) {
      out.push_back(kFloorDb);
      continue;
    }
    double p = 0.0;
    for (long b = lo; b <= hi; ++b) {
      const double m = magnitudes[static_cast<std::size_t>(b)];
      p += std::isfinite(m) ? m * m : 0.0;
    }
    p /= static_cast<double>(hi - lo + 1);
    // The mean is taken in power, and its lower limit of 1e-14 is -140 dB, the same value as
    // kFloorDb, so silence does not reach the logarithm as zero.
    out.push_back(static_cast<float>(10.0 * std::log10(std::max(p, 1e-14))));
  }
  return out;
}

std::vector<float> profile_levels(const analysis::Profile& p, std::span<const float> freqs) {
  std::vector<float> out;
  out.reserve(freqs.size());
  for (const float f : freqs) {
    // Index 0 is 50 Hz and three indices make an octave, so index 25 is about 16.1 kHz;
    // frequencies outside take the end levels. 1000 Hz gives x = 12.97: about 3 % of level 12 and
    // 97 % of level 13.
    const float x = std::clamp(3.0f * std::log2(std::max(f, 1.0f) / 50.0f), 0.0f, 25.0f);
    // The cap at 24 keeps i + 1 inside the 26 levels; at x = 25 t becomes 1 and the last level is
    // read alone.
    const auto i = std::min(static_cast<std::size_t>(std::floor(x)), std::size_t{24});
    const float t = x - static_cast<float>(i);
    out.push_back((1.0f - t) * p.bands[i] + t * p.bands[i + 1]);
  }
  return out;
}

std::vector<float> match_band_freqs(const EditorState& st) {
  std::vector<float> out;
  out.reserve(10);
  for (int n = 2; n <= 11; ++n) out.push_back(plain(st, ParamRef::element("f", n)));
  return out;
}

void capture_click(EditorState& st, std::uint8_t kind, double now) {
  MatchCapture& m = page_state<EqPageState>(st).match;
  if (m.running_kind(kind, now)) {
    // capture_frame takes a non-zero end time that has passed for a finished capture, so a stopped
    // one must go back to 0 or it would be stored or refused.
    m.until = 0.0;
    m.sum.clear();
    m.frames = 0;
    say(st, kCaptureStopped);
    return;
  }
  if (m.running(now)) return;
  // Levels stored by an earlier capture of this kind stay in use until the new one succeeds.
  m.kind = kind;
  m.until = now + kCaptureSeconds;
  m.sum.clear();
  m.frames = 0;
}

std::string capture_label(const MatchCapture& m, std::uint8_t kind, std::string_view label, double now) {
  if (!m.running_kind(kind, now)) return std::string(label);
  return fmt::format("\u25a0 STOP {:.0f}", std::ceil(m.until - now));
}

std::vector<float> capture_magnitudes(const EditorState& st, double now) {
  std::vector<float> out;
  if (!page_state<EqPageState>(st).match.running(now)) return out;
  if (page_state<EqPageState>(st).match.kind == kCaptureVocal) {
    out.reserve(st.spectrum_db.size());
    for (const float db : st.spectrum_db) out.push_back(std::pow(10.0f, (std::isfinite(db) ? db : kFloorDb) / 20.0f));
    return out;
  }
  if (!st.shared || !st.shared->analysis) return out;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  std::array<float, kFftSize> re{};
  std::array<float, kFftSize> im{};
  read_ring(a.sidechain_ring, a.sidechain_ring_pos.load(std::memory_order_relaxed), re);
  for (std::size_t k = 0; k < kFftSize; ++k)
    re[k] *= static_cast<float>(0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * static_cast<double>(k) / kFftSize));
  fft_in_place(re, im);
  out.resize(kSpectrumBins);
  // The samples are real, so the upper half of the FFT mirrors the lower and 1024 bins are enough.
  // A constant scale factor does not affect the match, because apply_match subtracts each list's
  // mean level.
  for (std::size_t b = 0; b < kSpectrumBins; ++b) out[b] = std::sqrt(re[b] * re[b] + im[b] * im[b]);
  return out;
}

void capture_frame(EditorState& st, double now, std::span<const float> magnitudes, float sample_rate) {
  MatchCapture& m = page_state<EqPageState>(st).match;
  if (m.running(now)) {
    if (magnitudes.empty()) return;
    const float bin_width = page_rate(sample_rate) / (2.0f * static_cast<float>(magnitudes.size()));
    const auto freqs = match_band_freqs(st);
    const auto levels = band_level_db(magnitudes, bin_width, freqs);
    // The first frame of a capture finds the sum empty and sizes it here.
    if (m.sum.size() != levels.size()) {
      m.sum.assign(levels.size(), 0.0);
      m.frames = 0;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) m.sum[i] += levels[i];
    ++m.frames;
    return;
  }
  // An end time of 0 means that nothing was running. Clearing it next makes the finish happen once
  // per capture.
  if (!(m.until > 0.0)) return;
  m.until = 0.0;
  std::optional<std::vector<float>> average;
  if (m.frames > 0 && !m.sum.empty()) {
    average.emplace();
    for (const double s : m.sum) average->push_back(static_cast<float>(s / m.frames));
  }
  float loudest = -std::numeric_limits<float>::infinity();
  if (average)
    for (const float v : *average)
      if (!std::isnan(v)) loudest = std::max(loudest, v);
  const bool vocal = m.kind == kCaptureVocal;
  // A refused capture leaves the levels stored before it untouched.
  if (average && loudest > -100.0f) {
    (vocal ? m.vocal_levels : m.reference_levels) = std::move(*average);
    say(st, vocal ? kVocalCaptured : kReferenceCaptured);
  } else {
    say(st, vocal ? kNoVocal : kNoReference);
  }
  m.sum.clear();
  m.frames = 0;
}

MatchSources match_sources(const EditorState& st) {
  MatchSources s;
  s.reference = page_state<EqPageState>(st).match.reference_levels;
  s.vocal = page_state<EqPageState>(st).match.vocal_levels;
  if (!s.reference) {
    const FieldCell* cell = st.field("match-ref");
    if (cell != nullptr && !cell->poisoned()) {
      auto ref = cell->with_read([](const std::string& text) { return analysis::deserialize_match_ref(text); });
      // A reference that does not read counts as absent.
      if (ref && ref->has_value()) s.reference = profile_levels((*ref)->profile, match_band_freqs(st));
    }
  }
  return s;
}

std::string_view missing_capture_text(bool have_reference, bool have_vocal) noexcept {
  if (!have_reference && !have_vocal)
    return "First capture a reference (REF (SC), or a WAV in MATCH > REFERENCE MATCH) and your vocal (MY VOCAL).";
  if (!have_reference)
    return "Your vocal is captured. Now a reference: REF (SC) with a song on the sidechain, or a WAV in MATCH > "
           "REFERENCE MATCH.";
  if (!have_vocal) return "The reference is ready. Now press MY VOCAL and play / sing your vocal for 10 seconds.";
  return {};
}

std::size_t apply_match(EditorState& st, ctclap::ParamSetter& setter) {
  const MatchSources s = match_sources(st);
  if (!s.ready()) {
    say(st, missing_capture_text(s.reference.has_value(), s.vocal.has_value()));
    return 0;
  }
  const std::vector<float>& ref = *s.reference;
  const std::vector<float>& voc = *s.vocal;
  const double mean_r = mean_of(ref), mean_v = mean_of(voc);
  // The step is recorded before the first write, so one UNDO brings all the bands back.
  frame_entries(st).record_history_step(st);
  std::size_t moved = 0;
  bool locked = false;
  for (std::size_t i = 0; i < std::min(ref.size(), voc.size()) && i + 2 <= kBands; ++i) {
    const std::size_t n = i + 2;
    // With means of -40 and -30 dB, a reference at -34 and a vocal at -32 lie 6 above and 2 below
    // their means, so d = 0.5 * (6 + 2) = 4 dB.
    const double d = 0.5 * ((ref[i] - mean_r) - (voc[i] - mean_v));
    if (param_is_locked(st, "g_1")) {
      locked = true;
      break;
    }
    ctclap::Param* on = param_by_id(st, ParamRef::element("on", static_cast<std::int32_t>(n)));
    ctclap::Param* gain = param_by_id(st, ParamRef::element("g", static_cast<std::int32_t>(n)));
    if (on == nullptr || gain == nullptr) continue;
    set_param_normalized(st, setter, *on, 1.0f);
    // The limit holds the resulting gain, not the step: a band at +3 dB with d = 4 ends at +6, not
    // +7. A d that is not finite leaves the gain where it is.
    const double target = std::isfinite(d) ? std::clamp(gain->plain() + d, -6.0, 6.0) : gain->plain();
    one_gesture(st, setter, *gain, target);
    ++moved;
  }
  // A lock that stopped the loop before any band moved is no match.
  say(st, locked && moved == 0 ? kMatchLocked : kMatched);
  return moved;
}

void clear_captures(EditorState& st) {
  page_state<EqPageState>(st).match.reference_levels.reset();
  page_state<EqPageState>(st).match.vocal_levels.reset();
  page_state<EqPageState>(st).match.until = 0.0;
}

}  // namespace kavo::editor::eq
