/*
 * Turns a measured Profile into proposed parameter changes and into sentences for the user.
 * voice_setup shapes the whole chain toward a genre or a balanced tone and reads the current
 * settings through a lookup; coach_setup works from the profile alone; diagnosis_tips mixes
 * findings with a few fixes. Most steps gather their changes in a Step, which moves them to the
 * output only if all values are finite, so a broken measurement costs one step and not the rest.
 * Changes come out in step order, and within a step the last change usually carries the reason. No
 * state survives a call.
 */
#include "kavo/analysis/voice_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "kavo/analysis/curves.h"
#include "kavo/analysis/key_detect.h"

namespace kavo::analysis {
namespace {

// ---- numbers ----------------------------------------------------------------------------------

// std::round rounds half away from zero, which is what every proposed value uses.
float whole(double v) { return static_cast<float>(std::round(v)); }
// Halves move away from zero on the negative side too: -1.25 becomes -12.5, then -13, then -1.3.
float tenth(double v) { return static_cast<float>(std::round(v * 10.0) / 10.0); }

// Centre of analysis band k.
double band_centre(std::size_t k) { return 50.0 * std::exp2(static_cast<double>(k) / 3.0); }

// Mean of the analysis bands whose centre lies in [lo, hi]; 0 when none does.
double band_mean(const Profile& p, double lo, double hi) {
  // The centres are third octaves, so round limits catch fewer bands than they suggest: 1000..2000
  // Hz holds 1008, 1270 and 1600 Hz but not 2016. A NaN band makes the mean NaN, which later stops
  // the step that uses it.
  double sum = 0.0;
  int n = 0;
  for (std::size_t k = 0; k < kProfileBands; ++k) {
    const double c = band_centre(k);
    if (c >= lo && c <= hi) {
      sum += p.bands[k];
      ++n;
    }
  }
  return n > 0 ? sum / n : 0.0;
}

// Centre of the loudest analysis band in [lo, hi], the first of equals; `none` when no band
// there reads as a number.
double loudest_centre(const Profile& p, double lo, double hi, double none) {
  double best = none;
  float best_db = 0.0f;
  // Levels are often negative, so the 0.0 in best_db cannot serve as a starting maximum; this flag
  // lets the first readable band win whatever its level.
  bool found = false;
  for (std::size_t k = 0; k < kProfileBands; ++k) {
    const double c = band_centre(k);
    const float v = p.bands[k];
    if (c < lo || c > hi || !std::isfinite(v)) continue;
    if (!found || v > best_db) {
      best = c;
      best_db = v;
      found = true;
    }
  }
  return best;
}

// The changes of one step, kept only when every value is a finite number: a step that read
// a broken input proposes nothing rather than half of itself.
struct Step {
  VoiceSetup changes;
  void set(std::string id, double value, std::string reason = {}) {
    // The leading flag tells a replacement (false) from an amount added to the current setting
    // (true).
    changes.push_back({false, static_cast<float>(value), std::move(id), std::move(reason)});
  }
  void add(std::string id, double value, std::string reason = {}) {
    changes.push_back({true, static_cast<float>(value), std::move(id), std::move(reason)});
  }
  // A refused step keeps its changes, so a Step used again after a refusal would be refused again.
  // Code that reuses one, as diagnosis_tips does, has to check its inputs before filling it.
  void commit_to(VoiceSetup& out) {
    for (const auto& c : changes)
      if (!std::isfinite(c.value)) return;
    out.insert(out.end(), std::make_move_iterator(changes.begin()), std::make_move_iterator(changes.end()));
    changes.clear();
  }
};

std::string band_id(std::string_view prefix, int band) { return fmt::format("{}{}", prefix, band); }

// ---- steps both proposals share ----------------------------------------------------------------

void input_gain(const Profile& p, std::string_view who, VoiceSetup& out) {
  // Aims for an average level of -18 dB, at most 12 dB down or 18 dB up. A level of -26.4 dB gives
  // 8.4, proposed as +8 dB on top of the present gain.
  const double h = std::clamp(-18.0 - p.level_db, -12.0, 18.0);
  // The negated test also turns away NaN, which a plain "less than 1.5" would let through. Since
  // 1.5 rounds to 2, the smallest move proposed is 2 dB.
  if (!(std::fabs(h) >= 1.5)) return;
  const float v = whole(h);
  Step s;
  s.add("in", v,
        fmt::format("Input {} {:.0f} dB so the {} get the level they expect", h > 0.0 ? "up" : "down", std::fabs(v),
                    who));
  s.commit_to(out);
}

// 0.65 × the centre of the first band among the lowest nine that carries voice, within
// 60..180 Hz; a voice with nothing down there gets the highest cut.
double low_cut_from_bands(const Profile& p) {
  // Stays at 260 when none of the nine bands (50 to 317 Hz) passes -12 dB, and the clamp then
  // makes it 180. A voice starting in the 100 Hz band gets 65 Hz; one starting at 50 Hz gets 32.5,
  // raised to 60.
  double c = 260.0;
  for (std::size_t k = 0; k <= 8; ++k) {
    if (p.bands[k] > -12.0f) {
      c = 0.65 * band_centre(k);
      break;
    }
  }
  return std::clamp(c, 60.0, 180.0);
}

// Takes S bands 8 dB under the middle of the voice as normal, which gives 30%. Each dB more adds
// 5%, so d = 3 gives 45% and d = 8 reaches the 70% limit, while d = -3 is already at the 15%
// floor. A NaN in either mean or in sib_hz drops the whole step.
void deesser(const Profile& p, double m, double sib_mean, VoiceSetup& out) {
  const double d = sib_mean - m + 8.0;
  const float amount = whole(std::clamp(5.0 * d + 30.0, 15.0, 70.0));
  const float freq = whole(p.sib_hz);
  Step s;
  s.set("ds_on", 1.0);
  s.set("dsfreq", freq);
  s.set("deess", amount,
        fmt::format("De-esser on your S at {:.1f} kHz, {:.0f}% ({})", freq / 1000.0, amount,
                    d > 3.0    ? "your S is strong"
                    : d < -3.0 ? "your S is soft"
                               : "normal S"));
  s.commit_to(out);
}

void gate(const Profile& p, VoiceSetup& out) {
  // Sits 8 dB above the noise: -50 dB gives -42, and -45 gives -37, held at -40. Noise at or under
  // -72 dB leaves the gate at its lowest, -70.
  const double g = p.noise_db > -72.0f ? std::clamp(p.noise_db + 8.0, -70.0, -40.0) : -70.0;
  const float v = whole(g);
  Step s;
  s.set("gate", v,
        p.noise_db > -60.0f ? fmt::format("Noisy room ({:.0f} dB between phrases): gate at {:.0f} dB", p.noise_db, v)
                            : fmt::format("Quiet room: gate at {:.0f} dB", v));
  // A NaN noise level fails the comparison above and yields a finite -70, so the Step's own check
  // would not catch it.
  if (std::isfinite(p.noise_db)) s.commit_to(out);
}

// ---- LISTEN & SET's EQ ----------------------------------------------------------------------

struct EqBand {
  int number;
  double hz;
};
// The number is the suffix of the parameter ids, not the index in this table; tests such as n ==
// 10 or n <= 4 in voice_setup refer to it.
constexpr std::array<EqBand, 11> kEqBands{{{2, 90.0},
                                           {3, 160.0},
                                           {4, 250.0},
                                           {5, 400.0},
                                           {6, 650.0},
                                           {7, 1000.0},
                                           {8, 1600.0},
                                           {9, 2500.0},
                                           {10, 4000.0},
                                           {11, 7000.0},
                                           {12, 12000.0}}};

// The boost wording names what the voice lacks and the cut wording what it has too much of, so
// both describe the voice and not the EQ move.
struct EqWords {
  int up_to_hz;  // whole Hz, inclusive
  std::string_view boost;
  std::string_view cut;
};
// Must stay in rising order, because the first row whose limit is not exceeded wins. The last
// limit is the largest int, so a row is found for whatever frequency comes in.
constexpr std::array<EqWords, 7> kEqWords{{{199, "thin in the low end", "boomy"},
                                           {520, "a little thin", "muddy"},
                                           {900, "hollow", "boxy"},
                                           {2000, "a bit hidden", "honky / nasal"},
                                           {5000, "dull in the presence", "harsh"},
                                           {9000, "lacking clarity", "sharp"},
                                           {std::numeric_limits<int>::max(), "lacking air", "brittle on top"}}};

std::string eq_entry(float hz, float gain) {
  // The conversion needs a finite frequency; voice_setup records a move only after checking that.
  const int whole_hz = static_cast<int>(hz);
  std::string_view word = kEqWords.back().boost;
  for (const auto& w : kEqWords) {
    if (whole_hz <= w.up_to_hz) {
      word = gain >= 0.0f ? w.boost : w.cut;
      break;
    }
  }
  const std::string where = hz < 1000.0f ? fmt::format("{:.0f} Hz", hz) : fmt::format("{:.1f} kHz", hz / 1000.0);
  return fmt::format("{} at {} ({:+.1f} dB)", word, where, gain);
}

}  // namespace

// Works through the chain from input gain to gate. Without a genre key the EQ aims at the balanced
// target and respects bands the user has already shaped; with one it overwrites them. The profile
// and the current settings are only read, and applying the result is up to the caller.
VoiceSetup voice_setup(const Profile& p, std::optional<std::string_view> genre_key, const ParamLookup& lookup) {
  VoiceSetup out;
  const GenreTone g = genre_tone(genre_key);
  // With no lookup the settings read as 0: the ratio falls back to 1.5, no EQ band counts as
  // shaped by the user, and the tuning, reverb and delay steps propose nothing.
  const auto look = [&](std::string_view id) { return lookup ? static_cast<double>(lookup(id)) : 0.0; };
  const bool pitched = p.pitch_hz > 40.0f;

  // 1. input gain
  input_gain(p, "compressor and tuner", out);

  // 2. low cut under the lowest notes, or under the lowest part of the voice
  const bool notes = pitched && p.pitch_lo_hz > 40.0f;
  // A low note of 110 Hz gives 79.2, proposed as 79 Hz. The unrounded value is kept because the
  // boost limit below is derived from it.
  const double c = notes ? std::clamp(0.72 * p.pitch_lo_hz, 50.0, 190.0) : low_cut_from_bands(p);
  {
    const float hpf = whole(c);
    Step s;
    s.set("hpf", hpf,
          notes
              ? fmt::format("Low cut at {:.0f} Hz, just under your lowest notes ({})", hpf, note_name_at(p.pitch_lo_hz))
              : fmt::format("Low cut at {:.0f} Hz, just under the lowest part of your voice", hpf));
    s.commit_to(out);
  }

  // 3. harshness, and the lowest frequency a boost may touch
  double harsh = -3.4e38;
  // Keeps the largest excess over the target among the six probes. NaN probes are skipped; if all
  // are NaN, harsh keeps its huge negative start and band 10 is treated like the other bands.
  for (const double f : {2500.0, 3000.0, 3500.0, 4000.0, 4500.0, 5000.0}) {
    const double d = profile_level_at(p, static_cast<float>(f)) - genre_target_at(genre_key, static_cast<float>(f));
    if (!std::isnan(d)) harsh = std::max(harsh, d);
  }
  // Boosts below this would lift rumble or the region the low cut thins out. With a low note of
  // 110 Hz it is the larger of 126.7 and 154, so the 160 Hz band may still be boosted and the 90
  // Hz band may not.
  const double protect = std::max(1.6 * c, notes ? 1.4 * p.pitch_lo_hz : 0.0);

  // 4. the bands
  struct Moved {
    float hz;
    float gain;
  };
  std::vector<Moved> moves;
  for (const EqBand& band : kEqBands) {
    const int n = band.number;
    const double f = band.hz;
    // Comes before the harshness case, so a band 10 the user has set is left alone too.
    if (!genre_key && (std::fabs(look(band_id("g_", n))) > 0.05 || look(band_id("dyn_", n)) > 0.5)) continue;
    Step s;
    // A harsh voice gets a dynamic band here in place of a fixed cut: the static gain is 0 and the
    // negative range sets how far it may dip, up to 6 dB. The band brings its own reason and stays
    // out of moves, so the EQ summary does not mention it.
    if (n == 10 && harsh > 2.0) {
      const float hf = whole(loudest_centre(p, 2500.0, 5000.0, 2540.0));
      const float range = tenth(std::min(harsh, 6.0));
      s.set("on_10", 1.0);
      s.set("t_10", 0.0);
      s.set("f_10", hf);
      s.set("q_10", 1.4);
      s.set("g_10", 0.0);
      s.set("dyn_10", 1.0);
      s.set("dthr_10", -30.0);
      s.set("drng_10", -range,
            fmt::format("Harsh around {:.1f} kHz: a dynamic EQ band dips it up to {:.1f} dB only when it bites",
                        hf / 1000.0, range));
      s.commit_to(out);
      continue;
    }
    // Band 2 has an upper limit of 0, so it can cut but not boost.
    const double lo = n == 2 ? -6.0 : n == 12 ? -4.0 : -6.0;
    const double hi = n == 2 ? 0.0 : n == 12 ? 5.0 : 4.0;
    // Closes 60% of the gap between target and voice. A voice 3 dB over the target gets -1.8 dB. A
    // NaN reading passes through the clamp and the tests below, and the Step then refuses the
    // band.
    double e = std::clamp(
        0.6 * (genre_target_at(genre_key, static_cast<float>(f)) - profile_level_at(p, static_cast<float>(f))), lo, hi);
    // Boosts are held back more than cuts: none below the protected frequency, and at most 2 dB in
    // bands 2 to 4. A 5 dB gap at 250 Hz would give 3 dB and ends at 2.
    if (e > 0.0) {
      if (protect > f)
        e = 0.0;
      else if (n <= 4)
        e = std::min(e, 2.0);
    }
    // Moves under 1 dB become exactly 0, yet the band is still written, so an earlier gain is
    // replaced.
    const float gain = std::fabs(e) < 1.0 ? 0.0f : tenth(e);
    double used = f;
    // A cut moves to the loudest analysis band within about a third of an octave: for the 400 Hz
    // band the choice is 317, 400 or 504 Hz. Boosts and band 12 stay at their nominal frequency.
    if (gain < 0.0f && n <= 11) used = loudest_centre(p, f / 1.26, 1.26 * f, f);
    const float hz = whole(used);
    const bool shelf = n == 2 || n == 12;
    s.set(band_id("on_", n), 1.0);
    s.set(band_id("t_", n), n == 2 ? 1.0 : n == 12 ? 2.0 : 0.0);
    s.set(band_id("f_", n), hz);
    s.set(band_id("q_", n), shelf ? 0.7 : 1.4);
    // Clears a dynamic mode left from earlier settings, so the gain below acts as a plain fixed
    // one.
    s.set(band_id("dyn_", n), 0.0);
    s.set(band_id("g_", n), gain);
    // The other values of this step are constants, so this matches what commit_to decides, and the
    // summary lists just the bands that were really proposed.
    const bool finite = std::isfinite(gain) && std::isfinite(hz);
    s.commit_to(out);
    if (finite && gain != 0.0f) moves.push_back({hz, gain});
  }

  // 5. what the EQ does, in words
  {
    std::string reason;
    if (moves.empty()) {
      reason = fmt::format("Your tone is already close to a {} sound: the EQ stays nearly flat",
                           genre_key ? g.words : std::string_view("balanced"));
    } else {
      // Largest moves first, since only four are named; the stable sort leaves equal ones in band
      // order.
      std::ranges::stable_sort(moves,
                               [](const Moved& a, const Moved& b) { return std::fabs(a.gain) > std::fabs(b.gain); });
      std::string list;
      for (std::size_t i = 0; i < moves.size() && i < 4; ++i) {
        if (i > 0) list += ", ";
        list += eq_entry(moves[i].hz, moves[i].gain);
      }
      reason = fmt::format("EQ made for your voice{}: {}", genre_key ? fmt::format(" (toward {})", g.words) : "", list);
    }
    // Pushed even when the EQ is nearly flat, because this change carries the explanation for the
    // bands above.
    out.push_back({false, 1.0f, "eq_on", std::move(reason)});
  }

  // 6. de-esser
  deesser(p, band_mean(p, 1000.0, 2000.0), band_mean(p, 5000.0, 10000.0), out);

  // 7. compressor: the ratio the user has is read, not changed
  {
    // The floor of 1.5 keeps 1 - 1/r at a third or more, so the division below cannot blow up at a
    // ratio of 1.
    const double r = std::max(look("ratio"), 1.5);
    // A signal x dB over the threshold is reduced by x × (1 - 1/r), so the wanted reduction is
    // divided by that factor. With a range of 15 dB, a ratio of 4 and an amount of 3, the sum is 6
    // - 18 - 4 = -16 dB.
    const float thr = whole(std::clamp(0.4 * p.range_db - 18.0 - g.amount / (1.0 - 1.0 / r), -40.0, -8.0));
    const double atk = p.crest_db > 15.0f ? 3.0 : p.crest_db < 10.0f ? 15.0 : 8.0;
    const double rel = p.onsets_ps > 4.0f ? 50.0 : p.onsets_ps < 2.0f ? 150.0 : 90.0;
    Step s;
    s.set("dyn_on", 1.0);
    s.set("thr", thr);
    s.set("atk", atk);
    s.set("rel", rel,
          fmt::format("Compressor from your dynamics ({:.0f} dB soft-to-loud): threshold {:.0f} dB at {:.1f}:1 for "
                      "about {:.0f} dB on the loud parts; attack {:.0f} ms ({}), release {:.0f} ms ({})",
                      p.range_db, thr, r, g.amount, atk,
                      atk <= 3.0    ? "your attacks are spiky"
                      : atk >= 15.0 ? "your attacks are soft"
                                    : "normal attacks",
                      rel,
                      rel <= 50.0    ? "fast delivery"
                      : rel >= 150.0 ? "long phrases"
                                     : "medium pace"));
    // NaN crest or onset values fall into the middle choices above and look valid, so they are
    // checked here; a NaN range is caught through the threshold.
    if (std::isfinite(p.crest_db) && std::isfinite(p.onsets_ps)) s.commit_to(out);
  }

  // 8. vocal rider
  if (p.range_db > 18.0f)
    out.push_back({false, 1.0f, "rdmode", "Very uneven take: the Vocal Rider evens it out before the compressor"});

  // 9. tuning
  if (pitched && look("t_on") > 0.5) {
    double sum = 0.0;
    for (const float v : p.chroma) sum += v;
    // analyzer_note_pitch adds 1 per accepted estimate, so this asks for more than 60 of them
    // before a key is trusted.
    if (sum > 60.0) {
      PitchClassProfile chroma{};
      std::ranges::copy(p.chroma, chroma.begin());
      const auto keys = rank_keys(chroma);
      // When the two best keys score nearly the same, the choice would be a coin toss, so neither
      // is proposed.
      if (keys[0].score - keys[1].score > 0.03f) {
        out.push_back({false, static_cast<float>(keys[0].tonic), "key", {}});
        // Scale 2 stands for minor and 1 for major; it goes out together with the key.
        out.push_back({false, keys[0].minor ? 2.0f : 1.0f, "scale",
                       fmt::format("Your melody sits in {}: Tune is set to it (check it matches the beat, or use "
                                   "DETECT KEY)",
                                   key_name(keys[0].tonic, keys[0].minor))});
      }
    }
    const double speed = look("speed");
    if (speed < 85.0) {
      Step s;
      // From 12 to 25 cents neither branch applies, and committing the empty step adds nothing. A
      // speed of 50 becomes 38 for a close singer and 60 for a drifting one.
      if (p.off_cents < 12.0f) {
        s.set("speed", std::max(speed - 12.0, 20.0),
              fmt::format("You sing close to pitch ({:.0f} cents off on average): gentler tuning so it stays natural",
                          p.off_cents));
      } else if (p.off_cents > 25.0f) {
        s.set("speed", std::min(speed + 10.0, 90.0));
        s.set("amt", 100.0, fmt::format("Your notes drift ({:.0f} cents off on average): firmer tuning", p.off_cents));
      }
      s.commit_to(out);
    }
  }

  // 10. reverb
  if (const double v = look("rev"); v > 1.0) {
    Step s;
    // The first matching branch wins, so room sound already in the recording outranks the pace of
    // the delivery. Adding 30% reverb then turns into 18%.
    if (p.tail_db > -25.0f) {
      const float less = whole(0.6 * v);
      s.set("rev", less,
            fmt::format("Your recording already has room sound in it: less reverb added ({:.0f}% instead of {:.0f}%)",
                        less, v));
    } else if (p.onsets_ps > 4.5f) {
      s.set("rev", whole(0.65 * v));
      s.set("rsize", std::max(look("rsize") - 10.0, 20.0),
            fmt::format("Fast, dense delivery ({:.1f} syllables a second): a shorter, lighter reverb so the words "
                        "stay clear",
                        p.onsets_ps));
    } else if (p.onsets_ps < 2.5f && p.sung > 0.65f) {
      // A fifth more up to 60, and a flat 12 more beyond that: 30 becomes 36, 80 becomes 92.
      s.set("rev", whole(std::min(1.2 * v, v + 12.0)));
      // Raises a short pre-delay to 30 and leaves a longer one as the user set it.
      s.set("rpre", std::max(look("rpre"), 30.0),
            "Long held notes: a little more reverb, with a pre-delay so the words stay in front");
    }
    s.commit_to(out);
  }

  // 11. delay
  if (const double d = look("dly"); p.onsets_ps > 4.5f && d > 1.0 && look("dlydiv") > 11.0) {
    // Reached only when the division setting is above 11, the value the reason calls 1/8 notes;
    // otherwise the level is left alone as well.
    Step s;
    s.set("dlydiv", 11.0);
    s.set("dly", whole(0.75 * d), "Fast delivery: echoes on 1/8 notes and a little lower, so they don't pile up");
    s.commit_to(out);
  }

  // 12. gate
  gate(p, out);
  return out;
}

// One line of description. A take without a usable pitch gets the syllable rate alone.
std::string describe_voice(const Profile& p) {
  std::string out;
  // Infinity would pass the first comparison, hence the second.
  if (p.pitch_hz > 40.0f && std::isfinite(p.pitch_hz)) {
    out = fmt::format("voice around {} ({:.0f} Hz, {}) · {} · {:.0f} cents off pitch on average · ",
                      note_name_at(p.pitch_hz), p.pitch_hz,
                      p.pitch_hz < 165.0f ? "lower (male) range" : "higher (female) range",
                      p.sung > 0.6f    ? "mostly sung"
                      : p.sung < 0.35f ? "mostly rapped / spoken"
                                       : "half sung, half rapped",
                      p.off_cents);
  }
  // Onsets per second stand in for syllables.
  out += fmt::format("{:.1f} syllables a second", p.onsets_ps);
  return out;
}

// Judges the voice against its own 1 to 2 kHz level instead of a genre target. It has no access to
// current settings, so input gain, air and compressor threshold are proposed as amounts to add.
VoiceSetup coach_setup(const Profile& p) {
  VoiceSetup out;
  const double m = band_mean(p, 1000.0, 2000.0);

  // 1. input gain, 2. low cut
  input_gain(p, "compressors and tuner", out);
  {
    const float hpf = whole(low_cut_from_bands(p));
    Step s;
    s.set("hpf", hpf, fmt::format("Low cut at {:.0f} Hz, just under the lowest part of your voice", hpf));
    s.commit_to(out);
  }

  // 3. mud
  if (const double mud = band_mean(p, 200.0, 500.0) - m - 4.5; mud > 2.0) {
    // Reached when the 200 to 500 Hz mean lies more than 6.5 dB above the middle. At 8.5 dB above,
    // mud is 4 and the cut is 3.2 dB.
    const float f = whole(loudest_centre(p, 200.0, 500.0, 200.0));
    const float d = tenth(std::min(0.8 * mud, 6.0));
    Step s;
    s.set("on_4", 1.0);
    s.set("t_4", 0.0);
    s.set("f_4", f);
    s.set("q_4", 1.2);
    s.set("g_4", -d, fmt::format("Muddy around {:.0f} Hz: EQ band 4 cuts {:.1f} dB there", f, d));
    s.commit_to(out);
  }

  // 4. harshness
  if (const double x = band_mean(p, 2500.0, 5000.0) - m + 3.0; x > 2.0) {
    // The 2.5 to 5 kHz range is expected 3 dB under the middle, and the step starts once it is
    // less than 1 dB under. Level with the middle gives a range of 3 dB.
    const float hf = whole(loudest_centre(p, 2500.0, 5000.0, 2500.0));
    const float r = tenth(std::min(x, 6.0));
    Step s;
    s.set("on_9", 1.0);
    s.set("t_9", 0.0);
    s.set("f_9", hf);
    s.set("g_9", 0.0);
    s.set("dyn_9", 1.0);
    s.set("dthr_9", -30.0);
    s.set("drng_9", -r,
          fmt::format("Harsh around {:.1f} kHz: a dynamic EQ band dips it up to {:.1f} dB only when it bites",
                      hf / 1000.0, r));
    s.commit_to(out);
  }

  // 5. de-esser, 6. its second band on thick SH and CH
  deesser(p, m, band_mean(p, 5000.0, 10000.0), out);
  // Only the 4032 Hz band lies within these limits, so the test and the proposed frequency both
  // come from it. It triggers when that band is less than 2.5 dB under the middle.
  if (band_mean(p, 3500.0, 5000.0) - m + 5.5 > 3.0) {
    Step s;
    s.set("deess2", 30.0);
    s.set("dsfreq2", whole(loudest_centre(p, 3500.0, 5000.0, 3500.0)), "Thick SH / CH too: de-esser Band B at 30%");
    s.commit_to(out);
  }

  // 7. air
  if (const double a = m - band_mean(p, 10000.0, 14000.0) - 14.0; a > 3.0) {
    // Reached when the top is more than 17 dB under the middle. At 20 dB under, a is 6 and the
    // proposal is 2.4 dB; the limit of 4 dB is met at a = 10.
    const float more = tenth(std::min(0.4 * a, 4.0));
    Step s;
    s.add("air", more, fmt::format("A dull top end: {:.1f} dB more air", more));
    s.commit_to(out);
  }

  // 8. dynamics
  if (p.range_db > 18.0f) {
    // The threshold moves relative to where it stands. A range from 8 to 18 dB, or a NaN one,
    // changes nothing.
    out.push_back(
        {true, -4.0f, "thr",
         fmt::format("Very dynamic ({:.0f} dB between soft and loud): compressor threshold 4 dB lower", p.range_db)});
    out.push_back({false, 1.0f, "rdmode", "The Vocal Rider evens out the rest"});
  } else if (p.range_db < 8.0f) {
    out.push_back({true, 4.0f, "thr",
                   fmt::format("Already very even ({:.0f} dB): compressor threshold 4 dB higher so it isn't squashed",
                               p.range_db)});
  }

  // 9. gate
  gate(p, out);
  return out;
}

// Plosives, breaths and pitch each get a line even when there is nothing to fix; clipping and
// loudness appear only when there is something to report. One Step serves all the fixes, emptied
// by each successful commit, and "c_on" may be proposed twice with the same value.
Diagnosis diagnosis_tips(const Profile& p, std::optional<float> lufs) {
  Diagnosis d;
  Step s;

  const float pops = p.plosives_pm;
  // A rate alone misleads on short takes, so the pops themselves must also come to at least 1.5.
  // One pop in 10 seconds is 6 a minute but counts as 1 and is passed over; two are reported.
  if (pops >= 3.0f && p.active_s * pops / 60.0f >= 1.5f && std::isfinite(pops)) {
    d.lines.push_back(fmt::format("Plosives: about {:.0f} pops a minute (P and B hitting the mic).", pops));
    // Ten pops a minute give 70%; the upper limit of 85 is reached at 15.
    const float plos = whole(std::clamp(3.0 * pops + 40.0, 50.0, 85.0));
    s.set("c_on", 1.0);
    s.set("plos", plos, fmt::format("Plosive remover to {:.0f}% to soften the pops", plos));
    s.commit_to(d.changes);
  } else {
    d.lines.emplace_back("Plosives: none worth fixing.");
  }

  const float breaths = p.breaths_pm;
  // The breath level must be finite as well, since both the sentence and the amount are computed
  // from it.
  if (breaths >= 2.0f && p.active_s * breaths / 60.0f >= 1.5f && std::isfinite(breaths) && std::isfinite(p.breath_db)) {
    const bool loud = p.breath_db > -20.0f;
    d.lines.push_back(fmt::format("Breaths: about {:.0f} a minute, {:.0f} dB under your voice ({}).", breaths,
                                  -p.breath_db, loud ? "loud" : "natural"));
    if (loud) {
      // A breath level of -18 dB relative to the voice gives 48%, and from about -14 dB up the
      // limit of 70 holds.
      const float amount = whole(std::clamp((p.breath_db + 26.0) * 6.0, 30.0, 70.0));
      s.set("c_on", 1.0);
      s.set("breath", amount, fmt::format("Breath control to {:.0f}% so breaths sit under the words", amount));
      s.commit_to(d.changes);
    }
  } else {
    d.lines.emplace_back("Breaths: barely any.");
  }

  if (p.pitch_hz > 40.0f && p.sung > 0.4f && std::isfinite(p.off_cents)) {
    const float off = p.off_cents;
    d.lines.push_back(fmt::format("Pitch: {:.0f} cents off the nearest note on average ({}).", off,
                                  off < 12.0f    ? "tight"
                                  : off <= 25.0f ? "natural"
                                                 : "loose"));
    // Smaller deviations are described in the line above but lead to no change.
    if (off > 25.0f) {
      s.set("t_on", 1.0);
      s.set("amt", 100.0, fmt::format("Tuning on at full amount: your notes drift {:.0f} cents on average", off));
      s.commit_to(d.changes);
    }
  } else {
    d.lines.emplace_back("Pitch: mostly rapped or spoken, so no pitch check.");
  }

  // The analyzer counts 10 ms frames that hold a clipped sample, so several clipped samples within
  // one frame make one place.
  if (p.clip_frames > 0) {
    d.lines.push_back(
        fmt::format("Clipping: the recording itself hits full scale in {} places. Nothing after it can undo that; "
                    "record those parts a little lower if you can.",
                    p.clip_frames));
  }

  // A reading that is absent, not finite, or at or under -70 LUFS gives no line, so silence is not
  // judged as a quiet mix.
  if (lufs && *lufs > -70.0f && std::isfinite(*lufs)) {
    const float l = *lufs;
    d.lines.push_back(fmt::format("Loudness out of CT KAVO: {:.1f} LUFS integrated ({}).", l,
                                  l < -20.0f  ? "quiet next to released songs, about -14; AUTO LOUD can bring it up"
                                  : l > -9.0f ? "very loud; it may sound squashed"
                                              : "in the range of released music"));
  }
  return d;
}

}  // namespace kavo::analysis
