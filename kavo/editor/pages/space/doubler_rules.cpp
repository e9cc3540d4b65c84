/*
 * Holds the logic behind the doubler page: the rules that let one parameter move another, the
 * conversions between values and screen positions, and the help texts. The follow and the mirror
 * compare the present values with those remembered in the page state. They write only while the
 * user acts but renew the remembered values either way, so a change made by automation is not
 * taken for an edit later. Voices count from 0 here and from 1 in the parameter ids. The value
 * readers turn a missing parameter or a number that is not finite into 0.
 */
#include "kavo/editor/pages/space/doubler_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "kavo/core/core_shared.h"
#include "kavo/core/publication.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/space/doubler_state.h"
#include "kavo/editor/pages/space/space_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/tempo_sync.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"

namespace kavo::editor {

namespace {

// The order is the layout of a snapshot, with eight values per voice: vdel of voice index 2 is at
// 2 * 8 + 6 = 22. read_doubler_snapshot relies on vback being entry 3 and mirror_doubler_voice on
// all eight positions, so the three must change together.
constexpr std::array<ElementRef, 8> kSnapshotIds{"vpan", "vdet", "vgain", "vback", "vfb", "vz", "vdel", "vdep"};

ctclap::Param* voice_param(const EditorState& st, ElementRef base, std::size_t voice) {
  return param_by_id(st, ParamRef::element(base, static_cast<std::int32_t>(voice + 1)));
}

double finite(double v) { return std::isfinite(v) ? v : 0.0; }

void set_plain(ctclap::ParamSetter& setter, EditorState& st, ctclap::Param* p, double plain) {
  // Null is ignored, so callers can pass a lookup straight in.
  if (p != nullptr) set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

bool locked(const EditorState& st, std::size_t voice) {
  const ctclap::Param* p = voice_param(st, "vlock", voice);
  // A voice without a lock parameter counts as unlocked.
  return p != nullptr && p->plain() >= 0.5;
}

}  // namespace

DoublerSnapshot read_doubler_snapshot(const EditorState& st) {
  DoublerSnapshot s{};
  for (std::size_t v = 0; v < 4; ++v) {
    for (std::size_t i = 0; i < kSnapshotIds.size(); ++i) {
      const ctclap::Param* p = voice_param(st, kSnapshotIds[i], v);
      // This takes the modulated value, unlike the other readers here, which use plain().
      double x = p != nullptr ? finite(p->modulated_plain()) : 0.0;
      // vback is reduced to 0 or 1, so that the exact comparison in the mirror reacts only when
      // the switch flips.
      if (i == 3) x = x > 0.5 ? 1.0 : 0.0;
      s[v * 8 + i] = x;
    }
  }
  return s;
}

void follow_doubler_front_back(ctclap::ParamSetter& setter, EditorState& st, bool user_acting) {
  for (std::size_t v = 0; v < 4; ++v) {
    ctclap::Param* del = voice_param(st, "vdel", v);
    ctclap::Param* fb = voice_param(st, "vfb", v);
    ctclap::Param* pan = voice_param(st, "vpan", v);
    if (del == nullptr || fb == nullptr || pan == nullptr) continue;
    const double d = finite(del->plain());
    const double b = finite(fb->plain());
    auto& seen = page_state<DoublerPageState>(st).doubler_follow[v];
    // Nothing has been remembered in the first frame, so nothing moves then. If front/back changed
    // as well, it was set on its own account and is left alone.
    const bool moved = seen && std::fabs(d - (*seen)[0]) > 0.001 && std::fabs(b - (*seen)[1]) < 0.001;
    // Stored before the test for the user, so a delay moved by automation is used up here and does
    // not trigger the follow at the next click.
    seen = std::array<double, 2>{d, b};
    if (!moved || !user_acting) continue;
    // A longer delay pushes the voice further out. At 10 ms and centre pan the distance is 3.43 +
    // 1.5 = 4.93, the scale 0.493 and the result 49. No delay gives the lower limit of 15, and
    // from about 24.8 ms on the scale stays at 1.
    const double distance = std::max(d, 0.0) * 0.343 + 1.5;
    const double scale = std::clamp(distance / 10.0, 0.15, 1.0);
    const double x = std::clamp(finite(pan->plain()) / 100.0, -1.0, 1.0);
    // The cosine takes the depth away towards the sides: at full pan, left or right, the result is
    // 0.
    double y = std::clamp(scale * std::cos(x * std::numbers::pi / 2.0), -1.0, 1.0);
    // A voice that was behind the listener stays there: with -30 before, the example above ends at
    // -49.
    if (b < -0.5) y = -y;
    const double next = std::round(y * 100.0);
    // Differences of less than one whole step are not written, which spares the parameter needless
    // writes.
    if (std::fabs(next - b) >= 1.0) {
      set_plain(setter, st, fb, next);
      // The written value is remembered in place of the old one. Otherwise the next frame would
      // see front/back as moved by itself and the follow would pause in the middle of a drag.
      seen = std::array<double, 2>{d, next};
    }
  }
}

void mirror_doubler_voice(ctclap::ParamSetter& setter, EditorState& st, const DoublerSnapshot& s, std::size_t source,
                          std::size_t target) {
  // The source is read from the snapshot and not from live parameters, so the writes below cannot
  // affect one another.
  const auto at = [&](std::size_t i) { return s[source * 8 + i]; };
  // Pan and detune change sign and the rest is copied: a source at pan 30 and detune -8 gives -30
  // and 8. The on switch, octave and lock of the target are not touched.
  set_plain(setter, st, voice_param(st, "vpan", target), -at(0));
  set_plain(setter, st, voice_param(st, "vdet", target), -at(1));
  set_plain(setter, st, voice_param(st, "vgain", target), at(2));
  set_plain(setter, st, voice_param(st, "vfb", target), at(4));
  set_plain(setter, st, voice_param(st, "vz", target), at(5));
  set_plain(setter, st, voice_param(st, "vdel", target), at(6));
  set_plain(setter, st, voice_param(st, "vdep", target), at(7));
  set_plain(setter, st, voice_param(st, "vback", target), at(3) > 0.5 ? 1.0 : 0.0);
}

bool doubler_mirror_on(const EditorState& st) {
  // The switch's text is read in place: the record reader would allocate once a frame.
  const FieldCell* cell = st.field("dbl-mirror");
  bool on = false;
  if (cell != nullptr) {
    // The view points into the cell's text and is used only within the visit. Blanks around the
    // word are ignored but the case counts: " true" is on, "True" is off, and so is a missing
    // field.
    cell->visit([&](const std::string& text) {
      std::string_view t(text);
      const auto first = t.find_first_not_of(" \t\r\n");
      const auto last = t.find_last_not_of(" \t\r\n");
      on = first != std::string_view::npos && t.substr(first, last - first + 1) == "true";
    });
  }
  return on;
}

void mirror_doubler_pairs(ctclap::ParamSetter& setter, EditorState& st, bool user_acting) {
  const DoublerSnapshot now = read_doubler_snapshot(st);
  const bool on = doubler_mirror_on(st);
  // Without a valid snapshot there is nothing to compare with, so the first pass only records one.
  if (on && user_acting && page_state<DoublerPageState>(st).doubler_mirror_valid) {
    const auto changed = [&](std::size_t v) {
      for (std::size_t i = 0; i < 8; ++i) {
        // Compared exactly, so even the smallest change of one of the eight values counts.
        if (now[v * 8 + i] != page_state<DoublerPageState>(st).doubler_mirror_snapshot[v * 8 + i]) return true;
      }
      return false;
    };
    // The pairs are voices 0 and 1, and 2 and 3.
    for (const std::size_t a : {std::size_t{0}, std::size_t{2}}) {
      const std::size_t b = a + 1;
      if (locked(st, a) || locked(st, b)) continue;
      // If both partners changed in the same frame, the lower one wins and overwrites the other.
      if (changed(a)) {
        mirror_doubler_voice(setter, st, now, a, b);
      } else if (changed(b)) {
        mirror_doubler_voice(setter, st, now, b, a);
      }
    }
  }
  // Read again instead of keeping now, because the writes above changed the partners. With the old
  // values, the next frame would take the copied ones for a new edit. This also runs while the
  // mirror is off or the user is idle.
  page_state<DoublerPageState>(st).doubler_mirror_snapshot = read_doubler_snapshot(st);
  page_state<DoublerPageState>(st).doubler_mirror_valid = true;
}

// ---- what the page shows ----

namespace {

double plain_of(const EditorState& st, ElementRef base, std::size_t voice) {
  const ctclap::Param* p = voice_param(st, base, voice);
  return p != nullptr ? finite(p->plain()) : 0.0;
}

double plain_of(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? finite(p->plain()) : 0.0;
}

constexpr std::array<std::string_view, 4> kDotLabels{"1", "2", "3", "4"};
const float kLnThousand = std::log(1000.0f);

}  // namespace

Colour doubler_voice_colour(std::size_t voice) {
  constexpr std::array<Slot, 4> kSlots{Slot::accent1, Slot::accent2, Slot::highlight, Slot::accent3};
  // The index is limited to the last voice, so a larger one takes the colour of voice 3.
  return theme_palette().slots[static_cast<std::size_t>(kSlots[std::min<std::size_t>(voice, 3)])];
}

std::array<PlacementDot, 4> doubler_dots(const EditorState& st) {
  std::array<PlacementDot, 4> dots{};
  const bool moving = plain_of(st, "dmotion") > 0.0;
  for (std::size_t v = 0; v < dots.size(); ++v) {
    PlacementDot& d = dots[v];
    d.label = kDotLabels[v];
    d.x = static_cast<float>(plain_of(st, "vpan", v) / 100.0);
    // Maps -24 dB to 0 and +6 dB to 1, so a gain of 0 dB gives 24 / 30 = 0.8.
    d.level = static_cast<float>(std::clamp((plain_of(st, "vgain", v) + 24.0) / 30.0, 0.0, 1.0));
    d.colour = doubler_voice_colour(v);
    // The back switch overrides the front/back value and puts the dot right at the back.
    d.y = plain_of(st, "vback", v) >= 0.5 ? -1.0f : static_cast<float>(plain_of(st, "vfb", v) / 100.0);
    d.z = static_cast<float>(plain_of(st, "vz", v) / 100.0);
    d.on = plain_of(st, "von", v) >= 0.5;
    if (moving && st.shared) {
      // While the voices move, the published positions replace the ones set by the knobs. The
      // doubles are stored after the harmony voices, hence the offset.
      const auto& at = st.shared->published.voice_positions[core::kHarmonyVoices + v];
      const auto read = [](const std::atomic<float>& a) {
        const float x = a.load(std::memory_order_relaxed);
        return std::isfinite(x) ? x : 0.0f;
      };
      d.x = read(at[0]);
      d.y = read(at[1]);
      d.z = read(at[2]);
    }
  }
  return dots;
}

ViewPoint DetuneDelayField::point(double delay_ms, double detune_cents) const {
  // Delay runs from 0 to 100 across the width, detune from -100 to 100 around the middle line. A
  // delay of 25 with a detune of -50 lies a quarter in from the left and half of the lower half
  // down, as screen y grows downwards.
  const double dx = std::clamp(finite(delay_ms) / 100.0, 0.0, 1.0);
  const double dy = std::clamp(finite(detune_cents) / 100.0, -1.0, 1.0);
  return {x0 + static_cast<float>(dx) * width(), ym() - static_cast<float>(dy) * half_height()};
}

std::pair<double, double> DetuneDelayField::values_at(ViewPoint pointer) const {
  // The inverse of point. A field without size is treated as 1 wide or high, which avoids a
  // division by 0.
  const double w = width() > 0.0f ? width() : 1.0f;
  const double h = half_height() > 0.0f ? half_height() : 1.0f;
  const double delay = std::clamp((finite(pointer.x) - x0) / w * 100.0, 0.0, 100.0);
  const double detune = std::clamp((finite(pointer.y) - ym()) / h * -100.0, -100.0, 100.0);
  return {delay, detune};
}

DetuneDelayField detune_delay_field(const StoredRect& panel) {
  // Only the width follows the panel; the height is fixed at 160.
  return {panel.min_x + 22.0f, panel.max_x - 22.0f, panel.min_y + 18.0f, panel.min_y + 178.0f};
}

// Logarithmic, with 20 Hz at the left edge and 20 kHz at the right. hz must be above 0, and values
// outside that range land outside the view, as nothing is limited here.
float CutFilterView::x_of(float hz) const { return x0 + std::log(hz / 20.0f) / kLnThousand * width(); }

float CutFilterView::y_of(float db) const {
  // The scale spans 60 dB, from +12 at the top to -48, which is also where a value that is not
  // finite goes.
  const float l = std::isfinite(db) ? std::clamp(db, -48.0f, 12.0f) : -48.0f;
  return std::min(yt + (12.0f - l) / 60.0f * hc, y1);
}

float CutFilterView::freq_at(float x) const {
  // The inverse of x_of, but limited to the view. A view without width or an x that is not finite
  // gives 20 Hz.
  const float t = width() > 0.0f && std::isfinite(x) ? std::clamp((x - x0) / width(), 0.0f, 1.0f) : 0.0f;
  return 20.0f * std::pow(1000.0f, t);
}

CutFilterView cut_filter_view(const StoredRect& panel) {
  // The fourth number is a height, the others are positions. The -48 dB level thus lies at 38 +
  // 136 = 174, 4 above the bottom edge at 178.
  return {panel.min_x + 14.0f, panel.max_x - 14.0f, panel.min_y + 38.0f, 136.0f, panel.min_y + 178.0f};
}

dsp::CutFilterShape doubler_cut_shape(const EditorState& st) {
  dsp::CutFilterShape s;
  // The slopes are limited to the four choices, and the two resonances are turned from percent
  // into fractions.
  s.lc_slope = static_cast<unsigned>(clamped_slope(plain_of(st, "dbllcs")));
  s.hc_slope = static_cast<unsigned>(clamped_slope(plain_of(st, "dblhcs")));
  s.lc_freq = static_cast<float>(plain_of(st, "dbllc"));
  s.hc_freq = static_cast<float>(plain_of(st, "dblhc"));
  s.lc_reso = static_cast<float>(plain_of(st, "dbllcr") / 100.0);
  s.hc_reso = static_cast<float>(plain_of(st, "dblhcr") / 100.0);
  return s;
}

float cut_gain_db(const dsp::CutFilterShape& shape, float hz) {
  const float m = dsp::cut_filter_magnitude(shape, hz);
  // The floor of 0.00001 stands for -100 dB and keeps the logarithm away from 0.
  return 20.0f * std::log10(std::isfinite(m) ? std::max(m, 0.00001f) : 0.00001f);
}

std::array<float, kSpectrumPoints> spectrum_frequencies() {
  std::array<float, kSpectrumPoints> f{};
  // Equal steps in x on the logarithmic scale, with 72 steps for the whole range: point 24 is 200
  // Hz.
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = 20.0f * std::pow(1000.0f, static_cast<float>(i) / 72.0f);
  return f;
}

std::vector<SpectrumColumn> cut_spectrum(const CutFilterView& v, std::span<const float> levels_db,
                                         const dsp::CutFilterShape& shape) {
  std::vector<SpectrumColumn> out;
  const std::array<float, kSpectrumPoints> freqs = spectrum_frequencies();
  const std::size_t n = std::min(levels_db.size(), freqs.size());
  float highest = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < n; ++i) {
    if (std::isfinite(levels_db[i])) highest = std::max(highest, levels_db[i]);
  }
  // Written as a negated test so that it also catches the start value of minus infinity, when no
  // level was finite. An empty result makes the page draw no spectrum.
  if (!(highest > -90.0f)) return out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const float f = freqs[i];
    // Leaves out a point that rounding has put just past either end of the scale.
    if (f < 20.0f || f > 20000.0f) continue;
    const float level = std::isfinite(levels_db[i]) ? levels_db[i] : highest - 48.0f;
    // The loudest point becomes 0 dB, so the picture shows the shape and not the loudness. With a
    // peak of -20, a level of -35 is drawn at -15, and a cut of 10 dB puts its kept part at -25.
    const float rel = std::max(level - highest, -48.0f);
    out.push_back({v.x_of(f), v.y_of(rel), v.y_of(rel + cut_gain_db(shape, f))});
  }
  return out;
}

std::size_t clamped_slope(double value) { return clamped_choice(value, 4); }

std::string slope_caption(std::size_t slope) {
  constexpr std::array<int, 4> kDb{6, 12, 24, 48};
  return fmt::format("{} dB/oct", kDb[std::min<std::size_t>(slope, 3)]);
}

// Only the first delay knob is asked and stands for the four, which switch_doubler_delay_mode sets
// together.
bool doubler_delays_synced(const EditorState& st) { return sync_slot(st, kFirstDoublerDelayKnob) >= 0; }

void switch_doubler_delay_mode(EditorState& st) {
  // The mode is worked out once before the loop. Asking inside it would give another answer as
  // soon as the first knob had switched.
  const std::int32_t mode = doubler_delays_synced(st) ? -1 : 2;
  record_history_step(st);
  for (std::size_t k = kFirstDoublerDelayKnob; k < kFirstDoublerDelayKnob + 4; ++k) set_sync_mode(st, k, mode);
}

std::string mirror_help(bool on) {
  return fmt::format(
      "Mirror {}: doubles 1 & 2 and 3 & 4 move as mirror images. Turning it on moves nothing; when you move one "
      "double, its partner follows: pan and detune opposite; same gain, delay, depth, front / back and height.",
      on ? "ON" : "OFF");
}

std::string detune_delay_help(std::size_t voice) {
  return fmt::format(
      "Double {} \u00b7 drag: left/right = delay, up/down = detune \u00b7 double-click = back to the preset's spot",
      voice + 1);
}

std::string voice_switch_help(std::size_t voice, bool on) {
  // on is the present state, so the text names the opposite as the effect of the next click.
  return fmt::format("Double voice {}: click to turn {}", voice + 1, on ? "off" : "on");
}

std::string voice_lock_help(std::size_t voice, bool locked) {
  return fmt::format("Lock double {}: MIRROR L/R leaves it alone and it does not move its partner ({})", voice + 1,
                     locked ? "locked" : "unlocked");
}

std::string slope_help(std::string_view cut, std::size_t slope) {
  return fmt::format(
      "{} slope of all doubles: {} \u00b7 click = steeper (6 \u2192 12 \u2192 24 \u2192 48 dB/oct, "
      "then back to 6)",
      cut, slope_caption(slope));
}

}  // namespace kavo::editor
