/*
 * Builds the library of preset groups for the FX section. Three makers feed it: fixed_group takes
 * hand-written rows, genre_group works settings out from a genre's traits, and family spins ten
 * moves off one base sound. Each of them ends in preset(), which flattens an Fx into id and value
 * pairs and leaves out whatever the Fx doesn't set. Values that are scaled or derived go through
 * pct, hz or rate, while literals are stored as typed. build_fx_presets pushes the groups in the
 * order the library holds them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kavo/editor/section_presets/genres.h"
#include "kavo/editor/section_presets/library.h"

namespace kavo::section_presets {

namespace {

// Distortion types as "disttype" / "disttype2" number them.
enum Dist : int {
  // These numbers go into the presets as floats, so renumbering a member changes which type a row
  // selects. The enum stays unscoped because rows assign its members straight to Opt fields, which
  // needs the implicit conversion to float.
  DTube = 0,
  DTape = 1,
  DHardClip = 2,
  DFuzz = 3,
  // DCrush and DBitcrush are two separate types, 4 and 10. The CRUSHED BITS family is built on the
  // second.
  DCrush = 4,
  DOverdrive = 5,
  DWavefold = 6,
  DRectifier = 7,
  DDiode = 8,
  DAmpCab = 9,
  DBitcrush = 10
};

// Sync divisions as the chorus, ensemble and phaser lists number them.
enum Div : int { Bars2 = 1, Bar1 = 2, Half = 4, QuarterD = 6, Quarter = 7, EighthD = 9, Eighth = 10, Sixteenth = 13 };

// An FX preset names only what it sets; the rest of the section returns to its defaults
// when the preset is applied.
using Opt = std::optional<float>;
// Rows fill this with designated initialisers, which standard C++ accepts only in declaration
// order. "Lo-Fi Hip-Hop Haze" therefore gives lofi before cho, and moving a field here means
// reordering the rows that use it.
struct Fx {
  Opt dist{}, disttype{}, disttype2{}, distbl{}, distdrv{}, disttone{}, lofi{};
  Opt cho{}, chorate{}, chosync{}, chodiv{}, chodep{};
  Opt ens{}, ensrate{}, enssync{}, ensdiv{}, ensdep{};
  Opt pha{}, pharate{}, phasync{}, phadiv{};
  Opt fmix{}, pnfx{}, wdfx{};
};

// Writes the filled fields in the fixed order of the put calls. A new Fx field needs its own put
// line here, otherwise rows can set it and the preset silently lacks it.
SectionPresetDef preset(std::string name, const Fx& f) {
  SectionPresetDef p{std::move(name), {}};
  const auto put = [&p](std::string_view id, const Opt& v) {
    // Tests presence, not value: DTube is 0 and must still be written, or a tube preset would
    // carry no disttype.
    if (v) p.values.emplace_back(std::string(id), *v);
  };
  put("dist", f.dist);
  put("disttype", f.disttype);
  put("disttype2", f.disttype2);
  put("distbl", f.distbl);
  put("distdrv", f.distdrv);
  put("disttone", f.disttone);
  put("lofi", f.lofi);
  put("cho", f.cho);
  put("chorate", f.chorate);
  put("chosync", f.chosync);
  put("chodiv", f.chodiv);
  put("chodep", f.chodep);
  put("ens", f.ens);
  put("ensrate", f.ensrate);
  put("enssync", f.enssync);
  put("ensdiv", f.ensdiv);
  put("ensdep", f.ensdep);
  put("pha", f.pha);
  put("pharate", f.pharate);
  put("phasync", f.phasync);
  put("phadiv", f.phadiv);
  put("fmix", f.fmix);
  put("pnfx", f.pnfx);
  put("wdfx", f.wdfx);
  return p;
}

struct Named {
  std::string_view name;
  Fx fx;
};

// Keeps the rows in the order given and doesn't clamp them, so each literal has to lie within its
// setting's range already.
SectionPresetGroup fixed_group(std::string title, std::initializer_list<Named> rows) {
  SectionPresetGroup g{std::move(title), {}};
  for (const Named& r : rows) g.presets.push_back(preset(std::string(r.name), r.fx));
  return g;
}

// Halves round away from zero: 65 * 1.5 = 97.5 becomes 98. The clamp holds the result within 0 to
// 100 whatever a move multiplies or adds.
float pct(float x) { return std::clamp(std::round(x), 0.0f, 100.0f); }
// Snaps to steps of 50 before clamping. A brightness of 0.33 gives 4000 + 1980 = 5980, which is
// 119.6 steps and ends as 6000.
float hz(float x) { return std::clamp(std::round(x / 50.0f) * 50.0f, 200.0f, 18000.0f); }
// Keeps two decimals, so 0.7 halved is stored as 0.35. The floor of 0.05 means slowing a rate
// can't bring it to a standstill.
float rate(float x) { return std::clamp(std::round(x * 100.0f) / 100.0f, 0.05f, 5.0f); }

// A family's ten moves on its base sound, each with the word it adds to the name.
struct Move {
  // family calls apply for all ten slots without a check, so a Moves list must fill every one: a
  // shorter initialiser still compiles and leaves null pointers in the rest. The lambdas must
  // capture nothing, since otherwise they don't convert to a function pointer.
  std::string_view word;
  void (*apply)(Fx&);
};

using Moves = std::array<Move, 10>;

// Distortion families: each keeps its type, its drive stays clearly audible.
const Moves kDirtMoves{{
    {"Soft",
     [](Fx& f) {
       // The moves in this list read dist, distdrv, disttone and disttype without testing them, so
       // a base used with it has to set all four. Tube Crunch goes from 40 and 50 to 24 and 35
       // here.
       f.dist = pct(*f.dist * 0.6f);
       f.distdrv = pct(*f.distdrv * 0.7f);
     }},
    {"Hot",
     [](Fx& f) {
       f.dist = pct(*f.dist * 1.4f);
       f.distdrv = pct(*f.distdrv * 1.3f);
     }},
    {"Smoky", [](Fx& f) { f.disttone = hz(*f.disttone * 0.6f); }},
    {"Glassy", [](Fx& f) { f.disttone = hz(*f.disttone * 1.5f); }},
    {"Parallel",
     [](Fx& f) {
       // Raises the amount and sets the mix in the same move: Tube Crunch gets dist 60 at fmix 40.
       f.dist = pct(*f.dist * 1.5f);
       f.fmix = 40;
     }},
    {"Wide",
     [](Fx& f) {
       // Rate and depth of the ensemble stay unset, so the section's defaults apply to them.
       f.ens = 30;
       f.wdfx = 150;
     }},
    {"Chorused",
     [](Fx& f) {
       f.cho = 25;
       f.chodep = 45;
     }},
    {"Blended",
     [](Fx& f) {
       // The second type has to differ from the first for the blend to be heard. Tape Grit
       // therefore blends with tube, and the other families with tape. Comparing floats for
       // equality works because the type numbers are small whole numbers.
       f.disttype2 = *f.disttype == static_cast<float>(DTape) ? DTube : DTape;
       f.distbl = 35;
     }},
    {"Dusty", [](Fx& f) { f.lofi = 25; }},
    {"Phased",
     [](Fx& f) {
       f.pha = 25;
       f.pharate = 0.3f;
     }},
}};

// Modulation families: rate, depth and sync move; the effect itself stays up front. The
// chorus, the ensemble and the phaser share their moves, all but the last.
template <Opt Fx::*kAmount, Opt Fx::*kRate, Opt Fx::*kSync, Opt Fx::*kDiv, Opt Fx::*kDepth>
Moves modulation_moves(Move last) {
  // Nine moves are shared and the caller's last one fills the tenth slot. The fields come in as
  // template arguments rather than captures, which keeps each lambda convertible to a plain
  // function pointer.
  return {{
      {"Slow", [](Fx& f) { f.*kRate = rate(*(f.*kRate) * 0.5f); }},
      {"Fast", [](Fx& f) { f.*kRate = rate(*(f.*kRate) * 2.0f); }},
      {"Deep", [](Fx& f) { f.*kDepth = pct(*(f.*kDepth) + 25); }},
      {"Light", [](Fx& f) { f.*kAmount = pct(*(f.*kAmount) * 0.6f); }},
      {"Quarter-Synced",
       [](Fx& f) {
         // Switches sync on and picks the division, but leaves the base's rate in place, so the
         // preset carries both. The hand-written synced rows give no rate.
         f.*kSync = 1;
         f.*kDiv = Quarter;
       }},
      {"Bar-Synced",
       [](Fx& f) {
         f.*kSync = 1;
         f.*kDiv = Bar1;
       }},
      {"Wide", [](Fx& f) { f.wdfx = 170; }},
      {"Gritty",
       [](Fx& f) {
         f.dist = 15;
         f.disttype = DTape;
       }},
      {"Dusty", [](Fx& f) { f.lofi = 20; }},
      last,
  }};
}

// The arguments are amount, rate, sync, division and depth. They share one type, so swapping two
// of them compiles and moves the wrong setting. The base must set amount, rate and depth, because
// the moves read those three.
const Moves kChorusMoves = modulation_moves<&Fx::cho, &Fx::chorate, &Fx::chosync, &Fx::chodiv, &Fx::chodep>(
    {"Drenched", [](Fx& f) { f.cho = pct(*f.cho * 1.5f); }});
const Moves kEnsembleMoves = modulation_moves<&Fx::ens, &Fx::ensrate, &Fx::enssync, &Fx::ensdiv, &Fx::ensdep>(
    {"Drenched", [](Fx& f) { f.ens = pct(*f.ens * 1.5f); }});
// The phaser has no depth of its own: deeper is more of it.
const Moves kPhaserMoves = modulation_moves<&Fx::pha, &Fx::pharate, &Fx::phasync, &Fx::phadiv, &Fx::pha>(
    {"Chorused", [](Fx& f) { f.cho = 25; }});

// The radio stays band-limited and lo-fi in every move.
const Moves kRadioMoves{{
    {"Soft", [](Fx& f) { f.lofi = pct(*f.lofi * 0.6f); }},
    {"Crushed",
     [](Fx& f) {
       // Needs a base with lofi and dist set. Lo-Fi Radio goes from lofi 45 to 63 and from dist 20
       // to 35.
       f.lofi = pct(*f.lofi * 1.4f);
       f.dist = pct(*f.dist + 15);
     }},
    {"Dark", [](Fx& f) { f.disttone = 2500; }},
    {"Tinny", [](Fx& f) { f.disttone = 5000; }},
    {"AM",
     [](Fx& f) {
       f.disttone = 3000;
       f.lofi = pct(*f.lofi + 15);
     }},
    {"Wide",
     [](Fx& f) {
       f.ens = 25;
       f.wdfx = 140;
     }},
    {"Wobbly",
     [](Fx& f) {
       // The radio base has no chorus of its own, so this move gives amount, rate and depth
       // together.
       f.cho = 30;
       f.chorate = 2.5f;
       f.chodep = 70;
     }},
    {"Parallel", [](Fx& f) { f.fmix = 50; }},
    {"Bitcrushed", [](Fx& f) { f.disttype = DBitcrush; }},
    {"Phased",
     [](Fx& f) {
       f.pha = 25;
       f.pharate = 0.4f;
     }},
}};

// Makes eleven presets: the base under the bare stem, then one per move with its word in front,
// such as "Soft Tube Crunch".
SectionPresetGroup family(std::string title, std::string_view stem, const Fx& base, const Moves& moves) {
  SectionPresetGroup g{std::move(title), {preset(std::string(stem), base)}};
  for (const Move& m : moves) {
    // Each move starts from a fresh copy of the base. Reusing one Fx would pile the moves up, and
    // "Hot" would begin from the already softened values.
    Fx f = base;
    m.apply(f);
    g.presets.push_back(preset(std::string(m.word) + " " + std::string(stem), f));
  }
  return g;
}

// A genre's FX from its traits: grit decides the distortion and its type, width brings the
// chorus, space the ensemble, a dark genre gets the lo-fi haze. The name follows what leads.
Fx genre_fx(const GenreTraits& t) {
  Fx f;
  if (t.grit >= 0.1f) {
    // Grit 0.25 gives 15, 0.5 gives 30 and 0.75 gives 45, which are the steps genre_word tests.
    // Changing the factor 60 shifts the names too.
    f.dist = pct(t.grit * 60);
    // Three bands of grit choose the type, and a second trait decides within each. Grit 0.5 with
    // space 0.6 takes the amp cab, and with space 0.5 the overdrive, because the test is strictly
    // greater.
    if (t.grit < 0.35f)
      f.disttype = t.bright < 0.5f ? DTube : DTape;
    else if (t.grit < 0.7f)
      f.disttype = t.space > 0.5f ? DAmpCab : DOverdrive;
    else
      f.disttype = t.squash > 0.85f ? DHardClip : DFuzz;
    f.distdrv = pct(30 + t.grit * 50);
    f.disttone = hz(4000 + t.bright * 6000);
  }
  // Width 0.5 gives cho 20 and width 1 gives 40. The rate follows the tempo: 140 bpm gives 0.4 +
  // 0.35 = 0.75. Depth is left to the default.
  if (t.width >= 0.5f) {
    f.cho = pct(t.width * 40);
    f.chorate = rate(0.4f + t.bpm / 400.0f);
  }
  if (t.space >= 0.6f) f.ens = pct(t.space * 40);
  // The haze enters at a noticeable level instead of creeping up from zero: brightness 0.35 gives
  // 0.1 * 120 = 12, and 0.3 gives 18.
  if (t.bright <= 0.35f) f.lofi = pct((0.45f - t.bright) * 120);
  // The gentlest genres get a light shimmer of chorus.
  if (f.dist.value_or(0) < 15 && !f.cho && !f.ens && !f.lofi) f.cho = 15;
  // A genre with grit 0.2 and none of the other effects leaves here with dist 12 and cho 15, and
  // genre_word calls it "Shimmer".
  return f;
}

std::string_view genre_word(const Fx& f) {
  // The order of the tests is the ranking. Grit 0.5 with brightness 0.3 sets both dist 30 and lofi
  // 18, and is named "Crunch Drive" because distortion is tested before the haze.
  const float dist = f.dist.value_or(0);
  if (dist >= 45) return "Rip";
  if (dist >= 30) return "Crunch Drive";
  if (f.lofi) return "Haze";
  if (f.ens) return "Ensemble Bloom";
  if (f.cho.value_or(0) >= 24) return "Wide Chorus";
  if (dist >= 15) return "Edge";
  return "Shimmer";
}

SectionPresetGroup genre_group(std::string title, std::span<const GenreTraits> genres) {
  SectionPresetGroup g{std::move(title), {}};
  for (const GenreTraits& t : genres) {
    const Fx f = genre_fx(t);
    g.presets.push_back(preset(std::string(t.name) + " " + std::string(genre_word(f)), f));
  }
  return g;
}

}  // namespace

SectionLibrary build_fx_presets() {
  SectionLibrary lib;
  // clang-format off
  lib.push_back(fixed_group("BLENDED DISTORTION (A + B) & SYNCED MOTION", {
      {"Tape + Fuzz Grit", {.dist = 30, .disttype = DTape, .disttype2 = DFuzz, .distbl = 45, .distdrv = 50, .disttone = 6000}},
      {"Tube + Crush Edge", {.dist = 35, .disttype = DTube, .disttype2 = DCrush, .distbl = 35, .distdrv = 45, .disttone = 7000}},
      {"Overdrive + Amp Cab", {.dist = 40, .disttype = DOverdrive, .disttype2 = DAmpCab, .distbl = 50, .distdrv = 55, .disttone = 5500}},
      {"Diode + Wavefold Buzz", {.dist = 30, .disttype = DDiode, .disttype2 = DWavefold, .distbl = 40, .distdrv = 50, .disttone = 8000}},
      {"Hard Clip + Tape Glue", {.dist = 35, .disttype = DHardClip, .disttype2 = DTape, .distbl = 50, .distdrv = 45, .disttone = 7000}},
      {"Rectifier + Bitcrush Glitch", {.dist = 30, .disttype = DRectifier, .disttype2 = DBitcrush, .distbl = 35, .distdrv = 50, .disttone = 6000}},
      {"Chorus Synced 1/4", {.cho = 35, .chosync = 1, .chodiv = Quarter, .chodep = 50}},
      {"Phaser Synced 1 Bar", {.pha = 40, .phasync = 1, .phadiv = Bar1}},
      {"Ensemble Synced 2 Bars", {.ens = 40, .enssync = 1, .ensdiv = Bars2, .ensdep = 60}},
      {"Phaser Synced 1/8", {.pha = 30, .phasync = 1, .phadiv = Eighth}},
      {"Chorus + Phase Synced", {.cho = 30, .chosync = 1, .chodiv = QuarterD, .pha = 25, .phasync = 1, .phadiv = Bar1}},
  }));
  // The Left and Right rows differ just in the sign of pnfx, negative being left.
  lib.push_back(fixed_group("PLACED LEFT / RIGHT / WIDE", {
      {"Chorus Placed Left", {.cho = 30, .chodep = 45, .pnfx = -50}},
      {"Chorus Placed Right", {.cho = 30, .chodep = 45, .pnfx = 50}},
      {"Ensemble Extra Wide", {.ens = 40, .ensdep = 60, .wdfx = 200}},
  }));
  lib.push_back(fixed_group("PRO TOOLKIT", {
      {"Vocal Thickener", {.cho = 25, .chorate = 0.6f, .chodep = 40}},
      {"Subtle Grit", {.dist = 15, .disttype = DTube, .distdrv = 30}},
      {"Radio Voice", {.dist = 15, .disttype = DAmpCab, .disttone = 4000, .lofi = 45}},
      {"Wide Ensemble", {.ens = 35, .ensdep = 55, .wdfx = 150}},
      {"Slow Phase", {.pha = 30, .pharate = 0.2f}},
      {"Tape Saturation Drive", {.dist = 25, .disttype = DTape, .distdrv = 40}},
      {"Crunch Lead", {.dist = 40, .disttype = DOverdrive, .distdrv = 55, .disttone = 6000}},
      {"Lo-Fi Texture", {.lofi = 35}},
      {"Chorus Double", {.cho = 40, .chorate = 1.2f, .chodep = 35}},
      {"Parallel Distortion", {.dist = 60, .disttype = DHardClip, .distdrv = 70, .fmix = 30}},
  }));
  // The hand-written rows give an effect either its own rate or a sync flag with a division, not
  // both.
  lib.push_back(fixed_group("MOVEMENT", {
      {"Gentle Chorus", {.cho = 25, .chorate = 0.5f}},
      {"Swirl Phaser", {.pha = 50, .pharate = 0.6f}},
      {"Shimmer Ensemble", {.ens = 45, .ensrate = 1.0f}},
      {"Seasick Wobble", {.cho = 60, .chorate = 3.0f, .chodep = 85}},
      {"Synced Swirl", {.pha = 40, .phasync = 1, .phadiv = Quarter}},
  }));
  lib.push_back(fixed_group("DIRT", {
      {"Fuzz Vocal Dirt", {.dist = 50, .disttype = DFuzz, .distdrv = 55}},
      {"Crushed Edge", {.dist = 40, .disttype = DCrush, .distdrv = 50}},
      {"Amp Growl", {.dist = 45, .disttype = DAmpCab, .distdrv = 60, .disttone = 5000}},
      {"Wavefold Grit", {.dist = 35, .disttype = DWavefold, .distdrv = 45}},
      {"Rectified Buzz", {.dist = 40, .disttype = DRectifier, .distdrv = 50}},
  }));
  lib.push_back(fixed_group("GENRES", {
      {"Trap Clip Chorus", {.dist = 20, .disttype = DHardClip, .distdrv = 45, .cho = 20}},
      {"Rock Amp Edge", {.dist = 40, .disttype = DAmpCab, .distdrv = 55, .disttone = 6000}},
      {"Lo-Fi Hip-Hop Haze", {.lofi = 50, .cho = 20, .chorate = 0.3f}},
      {"Synthpop Ensemble", {.ens = 50, .ensdep = 65}},
      {"Psych Phaser", {.pha = 60, .pharate = 0.5f}},
  }));
  lib.push_back(fixed_group("CREATIVE", {
      {"Megaphone", {.dist = 40, .disttype = DAmpCab, .distdrv = 60, .disttone = 3000, .lofi = 30}},
      {"Broken Speaker", {.dist = 60, .disttype = DRectifier, .distdrv = 65, .lofi = 40}},
      {"Underwater Chorus", {.dist = 10, .disttype = DTube, .disttone = 1200, .cho = 70, .chorate = 2.0f, .chodep = 90}},
      {"Robot Crush", {.dist = 50, .disttype = DBitcrush, .distdrv = 60}},
      {"Jet Stream", {.pha = 70, .pharate = 1.5f}},
  }));
  // disttype2 and distbl go together: a row that blends sets both, and a row with one type sets
  // neither. Rows without disttone leave the tone at its default.
  lib.push_back(fixed_group("CATALOGUE · DISTORTION (1000 EFFECTS)", {
      {"Tube Warmth", {.dist = 20, .disttype = DTube, .distdrv = 35, .disttone = 7000}},
      {"Tube Drive", {.dist = 35, .disttype = DTube, .distdrv = 50, .disttone = 7000}},
      {"Tube Scream", {.dist = 60, .disttype = DTube, .distdrv = 75, .disttone = 8000}},
      {"Tube Dark Grind", {.dist = 45, .disttype = DTube, .distdrv = 60, .disttone = 3500}},
      {"Tape Warmth Drive", {.dist = 20, .disttype = DTape, .distdrv = 35, .disttone = 6500}},
      {"Tape Push", {.dist = 35, .disttype = DTape, .distdrv = 50, .disttone = 6500}},
      {"Tape Crush", {.dist = 55, .disttype = DTape, .distdrv = 70, .disttone = 5000}},
      {"Worn Tape Drive", {.dist = 30, .disttype = DTape, .distdrv = 45, .disttone = 4000, .lofi = 20}},
      {"Soft Hard Clip", {.dist = 20, .disttype = DHardClip, .distdrv = 35}},
      {"Hard Clip Crunch", {.dist = 45, .disttype = DHardClip, .distdrv = 60}},
      {"Hard Clip Wall", {.dist = 75, .disttype = DHardClip, .distdrv = 85}},
      {"Bright Clip Edge", {.dist = 40, .disttype = DHardClip, .distdrv = 55, .disttone = 11000}},
      {"Velvet Fuzz", {.dist = 30, .disttype = DFuzz, .distdrv = 40, .disttone = 4500}},
      {"Buzzing Fuzz", {.dist = 50, .disttype = DFuzz, .distdrv = 60, .disttone = 7000}},
      {"Gated Fuzz Roar", {.dist = 75, .disttype = DFuzz, .distdrv = 85, .disttone = 6000}},
      {"Dark Fuzz", {.dist = 50, .disttype = DFuzz, .distdrv = 60, .disttone = 3000}},
      {"Crush Light", {.dist = 20, .disttype = DCrush, .distdrv = 35}},
      {"Crush Mid", {.dist = 40, .disttype = DCrush, .distdrv = 50}},
      {"Crush Heavy", {.dist = 65, .disttype = DCrush, .distdrv = 75}},
      {"Crush Bright", {.dist = 40, .disttype = DCrush, .distdrv = 50, .disttone = 10000}},
      {"Overdrive Warm", {.dist = 25, .disttype = DOverdrive, .distdrv = 40, .disttone = 5500}},
      {"Overdrive Crunch", {.dist = 45, .disttype = DOverdrive, .distdrv = 55, .disttone = 7000}},
      {"Overdrive Scream", {.dist = 70, .disttype = DOverdrive, .distdrv = 80, .disttone = 8000}},
      {"Overdrive Thin", {.dist = 40, .disttype = DOverdrive, .distdrv = 50, .disttone = 9500}},
      {"Wavefold Shimmer", {.dist = 25, .disttype = DWavefold, .distdrv = 35, .disttone = 10000}},
      {"Wavefold Growl", {.dist = 50, .disttype = DWavefold, .distdrv = 65, .disttone = 4000}},
      {"Wavefold Metal", {.dist = 60, .disttype = DWavefold, .distdrv = 70, .disttone = 7000}},
      {"Wavefold Bright", {.dist = 40, .disttype = DWavefold, .distdrv = 50, .disttone = 12000}},
      {"Rectifier Buzz", {.dist = 35, .disttype = DRectifier, .distdrv = 45}},
      {"Rectifier Octave Grit", {.dist = 50, .disttype = DRectifier, .distdrv = 60, .disttone = 6000}},
      {"Rectifier Heavy", {.dist = 70, .disttype = DRectifier, .distdrv = 80}},
      {"Diode Clip", {.dist = 30, .disttype = DDiode, .distdrv = 45}},
      {"Diode Bright Bite", {.dist = 40, .disttype = DDiode, .distdrv = 50, .disttone = 10000}},
      {"Diode Heavy", {.dist = 65, .disttype = DDiode, .distdrv = 75}},
      {"Small Amp", {.dist = 30, .disttype = DAmpCab, .distdrv = 40, .disttone = 4500}},
      {"Combo Amp", {.dist = 45, .disttype = DAmpCab, .distdrv = 55, .disttone = 5500}},
      {"Stack Amp", {.dist = 65, .disttype = DAmpCab, .distdrv = 75, .disttone = 6000}},
      {"Bullhorn Amp", {.dist = 50, .disttype = DAmpCab, .distdrv = 60, .disttone = 2800}},
      {"8-Bit Vocal", {.dist = 55, .disttype = DBitcrush, .distdrv = 60}},
      {"Bitcrush Deep", {.dist = 75, .disttype = DBitcrush, .distdrv = 80, .disttone = 5000}},
      {"Tube + Amp Stack", {.dist = 50, .disttype = DTube, .disttype2 = DAmpCab, .distbl = 50, .distdrv = 60, .disttone = 6000}},
      {"Fuzz + Bitcrush Chaos", {.dist = 65, .disttype = DFuzz, .disttype2 = DBitcrush, .distbl = 40, .distdrv = 75}},
  }));
  // Where a row joins two effects, the order inside the braces follows Fx and not the name, so
  // "Ensemble + Chorus" lists cho first.
  lib.push_back(fixed_group("CATALOGUE · MODULATION (1000 EFFECTS)", {
      {"Classic Chorus", {.cho = 35, .chorate = 0.8f, .chodep = 50}},
      {"Deep Chorus", {.cho = 45, .chorate = 0.6f, .chodep = 85}},
      {"Fast Chorus Shimmer", {.cho = 30, .chorate = 2.5f, .chodep = 35}},
      {"Slow Chorus Drift", {.cho = 35, .chorate = 0.2f, .chodep = 60}},
      {"Synced Chorus 1/8", {.cho = 35, .chosync = 1, .chodiv = Eighth, .chodep = 45}},
      {"Wide Chorus Wash", {.cho = 55, .chorate = 0.7f, .chodep = 70, .wdfx = 170}},
      {"String Ensemble Voice", {.ens = 55, .ensrate = 0.6f, .ensdep = 70}},
      {"Ensemble Light", {.ens = 25, .ensrate = 0.6f, .ensdep = 45}},
      {"Ensemble Deep", {.ens = 50, .ensrate = 0.5f, .ensdep = 90}},
      {"Ensemble Fast", {.ens = 40, .ensrate = 2.0f, .ensdep = 50}},
      {"Synced Ensemble 1 Bar", {.ens = 40, .enssync = 1, .ensdiv = Bar1, .ensdep = 60}},
      {"Ensemble + Chorus", {.cho = 25, .chodep = 45, .ens = 35, .ensdep = 60}},
      {"Classic Phaser", {.pha = 40, .pharate = 0.4f}},
      {"Deep Phaser", {.pha = 70, .pharate = 0.3f}},
      {"Fast Phaser", {.pha = 45, .pharate = 2.5f}},
      {"Slow Phaser Drift", {.pha = 40, .pharate = 0.08f}},
      {"Synced Phaser 1/4", {.pha = 45, .phasync = 1, .phadiv = Quarter}},
      {"Phaser + Chorus", {.cho = 25, .chodep = 45, .pha = 35, .pharate = 0.4f}},
  }));
  // clang-format on

  lib.push_back(genre_group("ROCK, METAL & PUNK", genres_rock_metal()));
  lib.push_back(genre_group("K-POP & K-TRAP", genres_kpop()));
  lib.push_back(genre_group("GENRES A-Z", genres_a_z()));

  // clang-format off
  lib.push_back(family("TUBE CRUNCH", "Tube Crunch", {.dist = 40, .disttype = DTube, .distdrv = 50, .disttone = 7000}, kDirtMoves));
  lib.push_back(family("TAPE GRIT", "Tape Grit", {.dist = 35, .disttype = DTape, .distdrv = 50, .disttone = 6000}, kDirtMoves));
  // The strongest base of the dirt families. "Hot" takes dist to 91 and "Parallel" to 98, so a
  // higher dist here would soon run into the clamp.
  lib.push_back(family("RAGE CLIPPER", "Rage Clipper", {.dist = 65, .disttype = DHardClip, .distdrv = 75, .disttone = 9000}, kDirtMoves));
  lib.push_back(family("FUZZ BOX", "Fuzz Box", {.dist = 55, .disttype = DFuzz, .distdrv = 65, .disttone = 6000}, kDirtMoves));
  lib.push_back(family("CRUSHED BITS", "Crushed Bits", {.dist = 50, .disttype = DBitcrush, .distdrv = 60, .disttone = 8000}, kDirtMoves));
  lib.push_back(family("AMP CAB VOCAL", "Amp Cab Vocal", {.dist = 40, .disttype = DAmpCab, .distdrv = 55, .disttone = 5000}, kDirtMoves));
  // The base already sets wdfx to 130, and "Wide" replaces it with 170.
  lib.push_back(family("LUSH CHORUS", "Lush Chorus", {.cho = 55, .chorate = 0.7f, .chodep = 65, .wdfx = 130}, kChorusMoves));
  lib.push_back(family("80S ENSEMBLE", "80s Ensemble", {.ens = 55, .ensrate = 0.6f, .ensdep = 70}, kEnsembleMoves));
  // With pha standing in for depth, "Deep" raises it from 50 to 75 and "Light" lowers it to 30.
  lib.push_back(family("PHASE SWEEP", "Phase Sweep", {.pha = 50, .pharate = 0.35f}, kPhaserMoves));
  lib.push_back(family("LO-FI RADIO", "Lo-Fi Radio", {.dist = 20, .disttype = DAmpCab, .distdrv = 45, .disttone = 3500, .lofi = 45}, kRadioMoves));
  // clang-format on
  return lib;
}

}  // namespace kavo::section_presets
