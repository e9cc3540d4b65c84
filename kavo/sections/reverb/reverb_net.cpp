#include "kavo/sections/reverb/reverb_net.h"
#include "kavo/sections/reverb/reverb_tail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kavo::sections::reverb {

namespace {

constexpr float kPi = 3.14159265f;

constexpr std::array<ReverbType, kReverbKinds> kTypes{{
    {1.0f, 0.7f, 0.28f, 0.75f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},        // Plate
    {1.55f, 0.7f, 0.28f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},        // Hall
    {0.55f, 0.7f, 0.28f, 1.0f, 0.0f, 0.0f, 0.25f, 1.0f, 1.0f},       // Room
    {0.8f, 0.7f, 0.28f, 1.0f, 0.0f, 0.0f, 0.15f, 1.0f, 1.0f},        // Chamber
    {2.1f, 0.8f, 0.19f, 1.35f, 35.0f, 7000.0f, 0.2f, 1.0f, 1.35f},   // Church
    {0.7f, 0.45f, 0.3f, 1.6f, 0.0f, 6000.0f, 1.0f, 0.35f, 2.6f},     // Forest
    {0.6f, 0.5f, 0.2f, 1.0f, 0.0f, 4500.0f, 0.0f, 0.0f, 1.0f},       // Spring
    {1.15f, 0.74f, 0.25f, 0.6f, 0.0f, 11000.0f, 0.0f, 1.0f, 1.05f},  // Vintage Digital
    {1.2f, 0.9f, 0.08f, 0.8f, 0.0f, 0.0f, 0.3f, 1.0f, 0.85f},        // Gated 80s
    {0.32f, 0.42f, 0.3f, 1.2f, 0.0f, 12000.0f, 0.7f, 0.55f, 1.7f},   // Ambience
    {2.0f, 0.82f, 0.15f, 1.15f, 45.0f, 8500.0f, 0.35f, 1.0f, 1.2f},  // Arena
    {0.45f, 0.72f, 0.2f, 0.25f, 0.0f, 0.0f, 0.75f, 0.9f, 1.2f},      // Tile Room
    {1.85f, 0.8f, 0.17f, 1.55f, 20.0f, 4800.0f, 0.6f, 1.0f, 1.5f},   // Cave
    {1.6f, 0.8f, 0.18f, 0.9f, 10.0f, 10000.0f, 0.0f, 1.0f, 1.25f},   // Bloom
    {0.28f, 0.3f, 0.25f, 1.8f, 0.0f, 9000.0f, 0.85f, 0.3f, 2.0f},    // Vocal Booth
    {1.0f, 0.72f, 0.26f, 1.45f, 0.0f, 5500.0f, 0.0f, 1.0f, 1.15f},   // Dark Plate
}};

constexpr std::array<const char*, kReverbKinds> kNames{
    "Plate",     "Hall",     "Room",  "Chamber",   "Church", "Forest", "Spring",      "Vintage Digital",
    "Gated 80s", "Ambience", "Arena", "Tile Room", "Cave",   "Bloom",  "Vocal Booth", "Dark Plate"};

constexpr std::array<int, 8> kCombTunings{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassTunings{556, 441, 341, 225};
constexpr int kSpread = 23;

struct EarlyTap {
  float ms, gain, wl, wr;
};
constexpr std::array<EarlyTap, 12> kEarly{{
    {11.0f, 0.9f, 1.6f, 0.4f},
    {19.0f, 0.8f, 0.3f, 1.7f},
    {27.0f, 0.7f, 1.2f, 0.8f},
    {38.0f, 0.62f, 0.5f, 1.5f},
    {47.0f, 0.55f, 1.8f, 0.2f},
    {61.0f, 0.5f, 0.7f, 1.3f},
    {73.0f, 0.42f, 1.4f, 0.6f},
    {89.0f, 0.36f, 0.1f, 1.9f},
    {104.0f, 0.3f, 1.7f, 0.3f},
    {127.0f, 0.25f, 0.8f, 1.2f},
    {151.0f, 0.2f, 1.3f, 0.7f},
    {178.0f, 0.16f, 0.4f, 1.6f},
}};

// Saturating float to sample count: negative and NaN give 0.
std::size_t to_count(double v) noexcept {
  if (!(v > 0.0)) return 0;
  if (v >= 1.8e19) return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(v);
}

float finite_or_zero(float v) noexcept { return std::isfinite(v) ? v : 0.0f; }

// Sets a line's lengths for its tuning; its storage is placed by the caller.
void size_line(CombLine& line, int tuning, int spread, float fs) noexcept {
  const std::size_t n = to_count(std::trunc(double(tuning + spread) * double(fs) / 44100.0));
  line.base = line.len = std::max<std::size_t>(n, 1);
  line.alloc = to_count(std::trunc(2.2 * double(n))) + 2;
}

void revoice_line(CombLine& line, float scale) noexcept {
  const std::size_t n = to_count(std::trunc(double(line.base) * double(scale)));
  line.len = std::clamp<std::size_t>(n, 1, line.alloc);
}

template <typename F>
void for_each_line(ReverbNet& net, F f) {
  for (std::size_t i = 0; i < 8; ++i) {
    f(net.comb_l[i], comb_lane(0, i));
    f(net.comb_r[i], comb_lane(1, i));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    f(net.ap_l[i], allpass_lane(0, i));
    f(net.ap_r[i], allpass_lane(1, i));
  }
}

// Every line at position 0, every comb's damping state 0.
void rewind_lines(ReverbNet& net) noexcept {
  TailLanes& z = net.tail;
  z.damp.fill(0.0f);
  z.t = 0;
  z.run = std::numeric_limits<std::size_t>::max();
  for_each_line(net, [&](const CombLine& line, std::size_t lane) {
    z.at[lane] = line.start;
    z.run = std::min(z.run, line.len);
  });
}

// The pre-delay age as DelayRing::read_cubic splits it; the age holds for
// a block, so the split is made once.
void split_age(ReverbNet& net, float age) noexcept {
  const float hi = float(net.predelay.size() - 4);
  float d = age >= 1.0f ? age : 1.0f;
  if (d > hi) d = hi;
  net.pd_age = age;
  net.pd_whole = static_cast<std::size_t>(d);
  net.pd_frac = d - float(net.pd_whole);
}

ReverseBuffer new_reverse_buffer(float fs) {
  ReverseBuffer b;
  b.buf = dsp::ZeroedVector<float>(2 * to_count(std::trunc(0.6 * double(fs))) + 4);
  return b;
}

bool is_early_kind(const ReverbType& r) noexcept { return r.early != 0.0f; }
bool is_tone_kind(const ReverbType& r) noexcept { return r.tone_hz != 0.0f; }

dsp::StereoPair tail_pair(ReverbNet& net, float in_l, float in_r, float g, float f) noexcept {
  return tail_pair(net, in_l, in_r, g, f, 1.0f - f);
}

// Samples a lean stretch takes through the network at once (its buffers live on the stack).
constexpr std::size_t kLeanChunk = 64;
using dsp::lanes::F4;

// The input high-pass and the pre-delay of a lean chunk: what enters the
// tails, as {left, right, left, right} (the held shimmer share added).
void lean_inputs(ReverbNet& net, const float* x, F4* in, std::size_t n, const NetStretch& k) noexcept {
  float state = net.in_state;
  const float coeff = net.in_coeff;
  const std::size_t whole = net.pd_whole;
  const float frac = net.pd_frac;
  const F4 shim = {k.shim_l, k.shim_r, k.shim_l, k.shim_r};
  dsp::DelayRing& ring = net.predelay;
  if (whole >= n + 2 && whole + n + 4 < ring.size()) {
    // No read of the chunk reaches a sample it pushes, so its taps are read
    // as one run before the pushes, and the pushes go in as one run after:
    // sample j's taps, ages whole - 1 .. whole + 2 after its own push, are
    // taps[j + 3] .. taps[j].
    std::array<float, kLeanChunk + 3> taps;
    std::array<float, kLeanChunk> u;
    ring.read_run(whole + 1, taps.data(), n + 3);
    for (std::size_t j = 0; j < n; ++j) {
      const float v = net_input(x[j]);
      state = coeff * state + k.in_rest * v;
      u[j] = v - state;
    }
    ring.push_run(u.data(), n);
    // The reads depend on the taps alone: four samples' reads to a register.
    const float* const p = taps.data();
    const F4 scale = dsp::lanes::splat4(0.015f);
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4) {
      using dsp::lanes::load4;
      const F4 y = scale * cubic_of(load4(p + j + 3), load4(p + j + 2), load4(p + j + 1), load4(p + j), frac);
      in[j] = dsp::lanes::splat4(y[0]) + shim;
      in[j + 1] = dsp::lanes::splat4(y[1]) + shim;
      in[j + 2] = dsp::lanes::splat4(y[2]) + shim;
      in[j + 3] = dsp::lanes::splat4(y[3]) + shim;
    }
    for (; j < n; ++j) in[j] = dsp::lanes::splat4(0.015f * cubic_of(p[j + 3], p[j + 2], p[j + 1], p[j], frac)) + shim;
  } else {
    for (std::size_t j = 0; j < n; ++j) {
      const float v = net_input(x[j]);
      state = coeff * state + k.in_rest * v;
      dsp::delay_push(ring, v - state);
      in[j] = dsp::lanes::splat4(0.015f * cubic_at(ring, whole, frac)) + shim;
    }
  }
  net.in_state = state;
}

// One value, or four in a row.
inline float load_n(const float* p, float /*as*/) noexcept { return *p; }
inline F4 load_n(const float* p, F4 /*as*/) noexcept { return dsp::lanes::load4(p); }
inline void store_n(float* p, float v) noexcept { *p = v; }
inline void store_n(float* p, F4 v) noexcept { dsp::lanes::store4(p, v); }

// Where a lean run's lines are, and the comb outputs it keeps, each line's
// samples in a row.
struct LeanLines {
  std::array<float*, TailLanes::kLines> at;
  std::array<std::array<float, kLeanChunk>, TailLanes::kCombs> out;
};

// Four samples of comb group q: each line's four come in as a row, the
// damping runs sample by sample across the group's lines, and the rows go back.
inline F4 comb_group4(LeanLines& z, std::size_t q, std::size_t j, F4 d, const F4* in, const NetStretch& k) noexcept {
  const F4 vf = dsp::lanes::splat4(k.f), vh = dsp::lanes::splat4(k.f_rest), vg = dsp::lanes::splat4(k.g);
  F4 v[4];  // NOLINT(modernize-avoid-c-arrays): std::array drops the vector attribute
  // Unrolled, so that the four rows stay in registers.
#pragma GCC unroll 4
  for (std::size_t i = 0; i < 4; ++i) {
    v[i] = dsp::lanes::load4(z.at[4 * q + i] + j);
    dsp::lanes::store4(z.out[4 * q + i].data() + j, v[i]);
  }
  dsp::lanes::transpose4(v[0], v[1], v[2], v[3]);
#pragma GCC unroll 4
  for (std::size_t i = 0; i < 4; ++i) {
    d = d * vf + vh * v[i];
    v[i] = d * vg + in[j + i];
  }
  dsp::lanes::transpose4(v[0], v[1], v[2], v[3]);
#pragma GCC unroll 4
  for (std::size_t i = 0; i < 4; ++i) dsp::lanes::store4(z.at[4 * q + i] + j, v[i]);
  return d;
}

// One sample of comb group q.
inline F4 comb_group1(LeanLines& z, std::size_t q, std::size_t j, F4 d, const F4* in, const NetStretch& k) noexcept {
  float* const* p = z.at.data() + 4 * q;
  const F4 v = {p[0][j], p[1][j], p[2][j], p[3][j]};
  d = d * dsp::lanes::splat4(k.f) + dsp::lanes::splat4(k.f_rest) * v;
  const F4 w = d * dsp::lanes::splat4(k.g) + in[j];
#pragma GCC unroll 4
  for (std::size_t i = 0; i < 4; ++i) {
    p[i][j] = w[i];
    z.out[4 * q + i][j] = v[i];
  }
  return d;
}

// The comb sums in comb order and the allpasses of one sample or four (V):
// an allpass reads only what it wrote a whole line ago, so a run's samples
// of one line are independent and go four to a register.
template <typename V>
inline void sum_and_allpass(const LeanLines& z, std::size_t j, float* out_l, float* out_r) noexcept {
  V a = load_n(z.out[comb_lane(0, 0)].data() + j, V{});
  V b = load_n(z.out[comb_lane(1, 0)].data() + j, V{});
#pragma GCC unroll 8
  for (std::size_t i = 1; i < 8; ++i) {
    a += load_n(z.out[comb_lane(0, i)].data() + j, V{});
    b += load_n(z.out[comb_lane(1, i)].data() + j, V{});
  }
#pragma GCC unroll 4
  for (std::size_t i = 0; i < 4; ++i) {
    float* const pl = z.at[allpass_lane(0, i)] + j;
    float* const pr = z.at[allpass_lane(1, i)] + j;
    const V dl = load_n(pl, V{}), dr = load_n(pr, V{});
    store_n(pl, 0.5f * dl + a);
    store_n(pr, 0.5f * dr + b);
    a = dl - a;
    b = dr - b;
  }
  store_n(out_l + j, a);
  store_n(out_r + j, b);
}

// n samples of the tails (as tail_pair, sample for sample) while no line
// reaches its end.  Within such a run each position of a line is touched by
// one sample only and a line's samples depend only on its own earlier ones
// and its input, so each comb group, then the sums and the allpasses, runs
// the samples in a row, four at a time where it can.
void lean_tail_run(ReverbNet& net, const F4* in, float* out_l, float* out_r, std::size_t n,
                   const NetStretch& k) noexcept {
  TailLanes& t = net.tail;
  LeanLines z;
  for (std::size_t i = 0; i < TailLanes::kLines; ++i) z.at[i] = net.lines.data() + t.at[i] + t.t;
  const std::size_t n4 = n - n % 4;
  for (std::size_t q = 0; q < 4; ++q) {
    F4 d = dsp::lanes::load4(t.damp.data() + 4 * q);
    for (std::size_t j = 0; j < n4; j += 4) d = comb_group4(z, q, j, d, in, k);
    for (std::size_t j = n4; j < n; ++j) d = comb_group1(z, q, j, d, in, k);
    dsp::lanes::store4(t.damp.data() + 4 * q, d);
  }
  for (std::size_t j = 0; j < n4; j += 4) sum_and_allpass<F4>(z, j, out_l, out_r);
  for (std::size_t j = n4; j < n; ++j) sum_and_allpass<float>(z, j, out_l, out_r);
}

// The tails of a lean chunk, split where some line reaches its end.
void lean_tails(ReverbNet& net, const F4* in, float* out_l, float* out_r, std::size_t n, const NetStretch& k) noexcept {
  TailLanes& z = net.tail;
  for (std::size_t j = 0; j < n;) {
    const std::size_t m = std::min(n - j, z.run - z.t);
    lean_tail_run(net, in + j, out_l + j, out_r + j, m, k);
    j += m;
    z.t += m;
    if (z.t == z.run) wrap_lines(net);
  }
}

// The tails' pair to the network's output: tone and level (no early reflections, gate nor swell).
void lean_outputs(ReverbNet& net, float* out_l, float* out_r, std::size_t n, const NetStretch& k) noexcept {
  if (!k.tone) {
    // No state to carry: four samples to a register, each lane as the loop below.
    const F4 zero = dsp::lanes::splat4(0.0f), tail = dsp::lanes::splat4(k.tail), gain = dsp::lanes::splat4(k.out_gain);
    std::size_t j = 0;
    for (; j + 4 <= n; j += 4) {
      dsp::lanes::store4(out_l + j, gain * (zero + tail * dsp::lanes::load4(out_l + j)));
      dsp::lanes::store4(out_r + j, gain * (zero + tail * dsp::lanes::load4(out_r + j)));
    }
    for (; j < n; ++j) {
      out_l[j] = k.out_gain * (0.0f + k.tail * out_l[j]);
      out_r[j] = k.out_gain * (0.0f + k.tail * out_r[j]);
    }
    return;
  }
  float tone_l = net.tone_l, tone_r = net.tone_r;
  const float cl = net.tone_coeff_l, cr = net.tone_coeff_r;
  for (std::size_t j = 0; j < n; ++j) {
    float wl = 0.0f + k.tail * out_l[j];
    float wr = 0.0f + k.tail * out_r[j];
    if (k.tone) {
      tone_l = cl * tone_l + k.tone_rest_l * wl;
      tone_r = cr * tone_r + k.tone_rest_r * wr;
      wl = tone_l;
      wr = tone_r;
    }
    out_l[j] = k.out_gain * wl;
    out_r[j] = k.out_gain * wr;
  }
  net.tone_l = tone_l;
  net.tone_r = tone_r;
}

float spring_tick(SpringLine& s, float pd, float fb) noexcept {
  float v = 0.5f * pd + fb * s.last;
  for (std::size_t i = 0; i < s.prev_in.size(); ++i) {
    const float y = s.prev_in[i] - 0.62f * v + 0.62f * s.prev_out[i];
    s.prev_in[i] = v;
    s.prev_out[i] = y;
    v = y;
  }
  dsp::delay_push(s.ring, v);
  float o = dsp::delay_read(s.ring, s.delay);
  s.hp_state = s.hp_coeff * s.hp_state + (1.0f - s.hp_coeff) * o;
  o -= s.hp_state;
  s.lp_state = s.lp_coeff * s.lp_state + (1.0f - s.lp_coeff) * o;
  s.last = s.lp_state;
  return s.last;
}

float reverse_tick(ReverseBuffer& b, float y, float amount, float fs) noexcept {
  const std::size_t m = b.buf.size();
  b.buf[b.wp] = y;
  if (b.q == 0) {
    const std::size_t half = m / 2 >= 2 ? m / 2 - 2 : 0;
    b.seg_len = std::max<std::size_t>(64, std::min(to_count(std::trunc(0.45 * double(fs))), half));
    b.seg_start = b.wp;
  }
  float v = b.buf[(b.seg_start + m - (b.q % m)) % m];
  const float t = float(b.q) / float(b.seg_len);
  v *= std::sin(std::min(1.0f, 2.0f * std::min(t, 1.0f - t)) * (kPi / 2.0f));
  if (++b.q >= b.seg_len) b.q = 0;
  b.wp = b.wp + 1 == m ? 0 : b.wp + 1;
  return (1.0f - amount) * y + 1.4f * amount * v;
}

}  // namespace

void wrap_lines(ReverbNet& net) noexcept {
  TailLanes& z = net.tail;
  std::size_t run = std::numeric_limits<std::size_t>::max();
  for_each_line(net, [&](const CombLine& line, std::size_t lane) {
    std::size_t pos = z.at[lane] - line.start + z.t;
    if (pos >= line.len) pos = 0;
    z.at[lane] = line.start + pos;
    run = std::min(run, line.len - pos);
  });
  z.t = 0;
  z.run = run;
}

const char* reverb_type_name(unsigned kind) noexcept { return kNames[std::min(kind, kReverbKinds - 1)]; }

const ReverbType& reverb_type(unsigned kind) noexcept { return kTypes[std::min(kind, kReverbKinds - 1)]; }

SpringLine new_spring_line(float fs, float ms) {
  SpringLine s;
  s.ring = dsp::DelayRing(to_count(std::trunc(0.1 * double(fs))));
  s.delay = to_count(std::trunc(double(ms) * double(fs) / 1000.0));
  dsp::one_pole_coeff(s.hp_coeff, fs, 180.0f);
  dsp::one_pole_coeff(s.lp_coeff, fs, 4200.0f);
  return s;
}

ReverbNet new_reverb_net(float fs) {
  // No host gives a rate this low; a damaged one must not divide by zero.
  if (!(fs >= 8.0f) || !std::isfinite(fs)) fs = 48000.0f;
  ReverbNet n;
  n.fs = fs;
  for (std::size_t i = 0; i < 8; ++i) {
    size_line(n.comb_l[i], kCombTunings[i], 0, fs);
    size_line(n.comb_r[i], kCombTunings[i], kSpread, fs);
  }
  for (std::size_t i = 0; i < 4; ++i) {
    size_line(n.ap_l[i], kAllpassTunings[i], 0, fs);
    size_line(n.ap_r[i], kAllpassTunings[i], kSpread, fs);
  }
  std::size_t total = 0;
  for_each_line(n, [&](CombLine& line, std::size_t /*lane*/) {
    line.start = total;
    total += line.alloc;
  });
  n.lines = dsp::ZeroedVector<float>(total);
  rewind_lines(n);
  const std::size_t quarter = to_count(std::trunc(0.25 * double(fs)));
  n.predelay = dsp::DelayRing(quarter);
  n.early = dsp::DelayRing(quarter);
  n.shim_l = dsp::new_pitch_shifter(fs, 60.0f);
  n.shim_r = dsp::new_pitch_shifter(fs, 71.0f);
  n.rev_l = new_reverse_buffer(fs);
  n.rev_r = new_reverse_buffer(fs);
  n.spring_a = new_spring_line(fs, 33.0f);
  n.spring_b = new_spring_line(fs, 41.0f);
  dsp::one_pole_coeff(n.in_coeff, fs, 200.0f);
  return n;
}

void clear_lines(ReverbNet& net) noexcept {
  // Between two clears a line writes only below its active length.
  if (net.lines_dirty)
    for_each_line(net, [&](const CombLine& line, std::size_t /*lane*/) {
      std::fill_n(net.lines.begin() + static_cast<std::ptrdiff_t>(line.start), line.len, 0.0f);
    });
  net.lines_dirty = false;
  rewind_lines(net);
}

void set_reverb_type(ReverbNet& net, unsigned kind) noexcept {
  const unsigned k = std::min(kind, kReverbKinds - 1);
  if (k == net.kind) return;
  net.kind = k;
  const ReverbType& r = kTypes[k];
  clear_lines(net);
  const float ap_scale = std::min(r.length_scale, 1.2f);
  for (CombLine& c : net.comb_l) revoice_line(c, r.length_scale);
  for (CombLine& c : net.comb_r) revoice_line(c, r.length_scale);
  for (AllpassLine& a : net.ap_l) revoice_line(a, ap_scale);
  for (AllpassLine& a : net.ap_r) revoice_line(a, ap_scale);
  rewind_lines(net);
  const float f = is_tone_kind(r) ? r.tone_hz : std::min(0.45f * net.fs, 20000.0f);
  float c = 0.0f;
  dsp::one_pole_coeff(c, net.fs, std::max(f, 1.0f));
  net.tone_coeff_l = net.tone_coeff_r = c;
}

NetControls net_controls(float size, float damp, float pre_ms, float shimmer, float reverse) noexcept {
  return {std::clamp(finite_or_zero(size), 0.0f, 1.0f), std::clamp(finite_or_zero(damp), 0.0f, 1.0f),
          finite_or_zero(pre_ms), finite_or_zero(shimmer), finite_or_zero(reverse)};
}

dsp::StereoPair space_process(ReverbNet& net, bool frozen, float x, float size, float damp, float pre_ms, float shimmer,
                              float reverse) noexcept {
  return space_process(net, frozen, x, net_controls(size, damp, pre_ms, shimmer, reverse));
}

dsp::StereoPair space_process(ReverbNet& net, bool frozen, float x, const NetControls& c) noexcept {
  const float fs = net.fs;
  const ReverbType& r = kTypes[net.kind];
  const float s = c.size;
  const float dm = c.damp;
  x = net_input(x);
  const float pre_ms = c.pre_ms;
  const float shimmer = c.shimmer;
  const float reverse = c.reverse;

  // 1. Input high-pass.
  net.in_state = net.in_coeff * net.in_state + (1.0f - net.in_coeff) * x;
  const float u = x - net.in_state;
  const float au = std::fabs(u);

  // 2. Gate envelope ("Gated 80s"), running while frozen too.
  if (net.kind == kKindGated) {
    const float e = net.gate_env < au ? au : 0.9995f * net.gate_env;
    net.gate_env = e;
    float target = 0.0f;
    if (e > 0.02f) {
      const std::size_t h = to_count(std::trunc((0.12 + 0.45 * double(s)) * double(fs)));
      target = h > 0 ? 1.0f : 0.0f;
      net.gate_hold = h > 0 ? h - 1 : 0;
    } else {
      target = net.gate_hold > 0 ? 1.0f : 0.0f;
      if (net.gate_hold > 0) --net.gate_hold;
    }
    net.gate_gain += (target - net.gate_gain) * (target > net.gate_gain ? 0.02f : 0.004f);
  }

  // 3. Bloom swell.
  if (net.kind == kKindBloom) {
    if (au > 0.01f) {
      net.bloom_quiet = 0;
      net.swell += (1.0f - net.swell) / ((0.4f + 0.8f * s) * fs);
    } else {
      ++net.bloom_quiet;
      if (net.bloom_quiet > to_count(std::trunc(0.6 * double(fs)))) net.swell *= 0.99997f;
    }
  }

  // 4. Pre-delay.
  dsp::delay_push(net.predelay, u);
  const float pd_age = std::min(0.249f * fs, std::max(1.0f, (pre_ms + r.extra_pre_ms) * 0.001f * fs));
  if (pd_age != net.pd_age) split_age(net, pd_age);
  const float pd = cubic_at(net.predelay, net.pd_whole, net.pd_frac);

  // 5. Tail controls.
  float inject = 0.015f * pd, g = 1.0f, f = 0.0f;
  if (!frozen) {
    g = std::min(r.fb_base + r.fb_per_size * s, 0.985f);
    f = std::min(dm * 0.4f * r.damp_scale, 0.95f);
  } else if (!net.capture) {
    inject = 0.0f;
  }

  // 6. Early reflections.
  dsp::StereoPair e{};
  if (is_early_kind(r)) {
    dsp::delay_push(net.early, pd);
    const float k = (0.6f + 0.8f * s) * 0.001f * fs;
    float el = 0.0f, er = 0.0f;
    for (const EarlyTap& t : kEarly) {
      const float v = t.gain * dsp::delay_read_cubic(net.early, std::max(1.0f, t.ms * k));
      el += v * t.wl;
      er += v * t.wr;
    }
    e.l = 0.25f * r.early * el;
    e.r = 0.25f * r.early * er;
  }

  // 7. Spring path.
  if (net.kind == kKindSpring) {
    const float fb = frozen ? 0.97f : 0.55f + 0.38f * s;
    const float a = spring_tick(net.spring_a, pd, fb);
    const float b = spring_tick(net.spring_b, pd, fb);
    net.tone_l = net.tone_coeff_l * net.tone_l + (1.0f - net.tone_coeff_l) * a;
    net.tone_r = net.tone_coeff_r * net.tone_r + (1.0f - net.tone_coeff_r) * b;
    return {4.4f * net.tone_l, 4.4f * net.tone_r};
  }

  // 8, 9. Tails with shimmer feedback.
  net.lines_dirty = true;
  const dsp::StereoPair t =
      tail_pair(net, inject + net.shim_fb_l * shimmer * 0.012f, inject + net.shim_fb_r * shimmer * 0.012f, g, f);
  const float tl = t.l, tr = t.r;
  if (shimmer > 0.001f) {
    net.shim_fb_l = dsp::pitch_shift_tick(net.shim_l, tl, 2.0f);
    net.shim_fb_r = dsp::pitch_shift_tick(net.shim_r, tr, 2.0f);
  }

  // 10, 11. Mix of early and late, tone.
  float wl = e.l + 3.0f * r.tail * tl;
  float wr = e.r + 3.0f * r.tail * tr;
  if (is_tone_kind(r)) {
    net.tone_l = net.tone_coeff_l * net.tone_l + (1.0f - net.tone_coeff_l) * wl;
    net.tone_r = net.tone_coeff_r * net.tone_r + (1.0f - net.tone_coeff_r) * wr;
    wl = net.tone_l;
    wr = net.tone_r;
  }

  // 12. Level, gate and swell.
  float gain = r.out_gain;
  if (!frozen) {
    if (net.kind == kKindGated) gain *= net.gate_gain;
    if (net.kind == kKindBloom) gain *= net.swell * net.swell * (3.0f - 2.0f * net.swell);
  }
  float yl = gain * wl, yr = gain * wr;

  // 13. Reversed segments.
  if (reverse > 0.001f) {
    yl = reverse_tick(net.rev_l, yl, reverse, fs);
    yr = reverse_tick(net.rev_r, yr, reverse, fs);
  }
  return {yl, yr};
}

NetStretch net_stretch(ReverbNet& net, const NetControls& c) noexcept {
  const ReverbType& r = kTypes[net.kind];
  NetStretch k;
  k.lean = !is_early_kind(r) && net.kind != kKindSpring && net.kind != kKindGated && net.kind != kKindBloom &&
           !(c.shimmer > 0.001f) && !(c.reverse > 0.001f);
  k.tone = is_tone_kind(r);
  k.in_rest = 1.0f - net.in_coeff;
  k.g = std::min(r.fb_base + r.fb_per_size * c.size, 0.985f);
  k.f = std::min(c.damp * 0.4f * r.damp_scale, 0.95f);
  k.f_rest = 1.0f - k.f;
  // Shimmer off leaves the feedback where it was, so its share holds too.
  k.shim_l = net.shim_fb_l * c.shimmer * 0.012f;
  k.shim_r = net.shim_fb_r * c.shimmer * 0.012f;
  k.tail = 3.0f * r.tail;
  k.tone_rest_l = 1.0f - net.tone_coeff_l;
  k.tone_rest_r = 1.0f - net.tone_coeff_r;
  k.out_gain = r.out_gain;
  const float fs = net.fs;
  const float pd_age = std::min(0.249f * fs, std::max(1.0f, (c.pre_ms + r.extra_pre_ms) * 0.001f * fs));
  if (pd_age != net.pd_age) split_age(net, pd_age);
  return k;
}

void space_process_lean(ReverbNet& net, const float* x, float* out_l, float* out_r, std::size_t n,
                        const NetStretch& k) noexcept {
  if (n == 0) return;
  net.lines_dirty = true;
  F4 in[kLeanChunk];  // NOLINT(modernize-avoid-c-arrays): std::array drops the vector attribute
  for (std::size_t j = 0; j < n; j += kLeanChunk) {
    const std::size_t m = std::min(kLeanChunk, n - j);
    lean_inputs(net, x + j, in, m, k);
    lean_tails(net, in, out_l + j, out_r + j, m, k);
    lean_outputs(net, out_l + j, out_r + j, m, k);
  }
}

}  // namespace kavo::sections::reverb
