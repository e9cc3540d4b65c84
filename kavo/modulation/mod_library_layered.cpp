// The hand-written categories of the modulation preset library: "LAYERED
// MOTION" layers routes over one shared setup in which LFOs 9 to 16 and step
// sequencers 5 to 8 are prepared, "GENRE MOTION" makes one preset per music
// style by a single rule. Both are data plus a short builder.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_library.h"
#include "kavo/modulation/mod_sources.h"

namespace kavo::modulation {

namespace {

constexpr std::string_view kLayeredCategory = "LAYERED MOTION";
constexpr std::string_view kGenreCategory = "GENRE MOTION";

// Sources by the number their name carries ("LFO 9", "Step Seq 5").
constexpr std::uint8_t lfo(std::size_t n) { return lfo_source(n - 1); }
// seq(5) is the source of slot 4. Passing 0 would wrap around, so n starts at 1.
constexpr std::uint8_t seq(std::size_t n) { return seq_source(n - 1); }

// The fields are given by position, so the order of members in LfoDef matters here. Sync is on, so
// the division sets the rate and the 1.0 for hz is only a placeholder.
LfoDef synced_lfo(std::uint8_t shape, std::uint8_t div_pos, float phase) {
  return LfoDef{shape, true, div_pos, 1.0f, phase, shape_points(shape), false};
}

// ---- LAYERED MOTION ---------------------------------------------------------

struct PreparedLfo {
  // Wave number; synced_lfo also uses it to fetch the shape's points.
  std::uint8_t shape;
  // Cycle length as a modulation division, taken from the named constants.
  std::uint8_t div;
};
// LFO slots 8 to 15, each a cycle length of its own and an eighth of a cycle
// further on than the one before, so layered routes never move in lockstep.
constexpr std::size_t kFirstPreparedLfo = 8;
// Entry i fills slot 8 + i, so the first row is "LFO 9". Slots 8 and 12 both run over a bar and
// slots 9 and 13 over a quarter, but each such pair has different waves and phases half a cycle
// apart.
constexpr std::array<PreparedLfo, 8> kPreparedLfos = {{
    {wave::ball_bounce, division::bar},
    {wave::exp_fall, division::quarter},
    {wave::ramp_up, division::bars2},
    {wave::ramp_down, division::half},
    {wave::stairs, division::bar},
    {wave::pulse, division::quarter},
    {wave::square, division::eighth},
    {wave::sine, division::bars4},
}};
// In cycles. Eight steps run from 0 to 0.875, so the prepared LFOs spread over one full cycle
// without two starting at the same phase.
constexpr float kPreparedPhaseStep = 0.125f;

// Sequencer slots 4 to 7.
constexpr std::size_t kFirstPreparedSeq = 4;
// Entry i fills slot 4 + i, heard as "Step Seq 5" to "Step Seq 8". Each row has 16 characters, so
// it plays 16 steps; the letters are read by parse_step_pattern.
constexpr std::array<std::string_view, 4> kPreparedRows = {"x..xx..xx..x.x.x", "xxxx....xx..x...", "x.o.x.o.xxoox.o.",
                                                           "o-x-o-x-o-x-xoxo"};
constexpr float kPreparedGlide = 0.1f;
// Replaces the default of 0, so the random source glides between its values in every layered
// preset.
constexpr float kLayeredRandSmooth = 0.6f;

// Used both in the table and in the builder's comparison, so the special case still finds its row
// if the name changes.
constexpr std::string_view kHeartbeat = "Heartbeat";
// Two full steps with a rest between them, then 13 rests. It takes the place of the first prepared
// row in this one preset.
constexpr std::string_view kHeartbeatRow = "x.x.............";
constexpr float kHeartbeatGlide = 0.05f;

// Unfilled places of a row's route array are value-initialized, so their target is empty and marks
// the end.
struct LayeredRoute {
  std::string_view target;  // empty: no more routes
  std::uint8_t src = 0;
  float depth = 0.0f;
};

// The arrays have fixed sizes so that the whole table can be constexpr. A row may fill an array
// completely, in which case no end marker is present and the loop stops at the array's end.
struct LayeredRow {
  std::string_view name;
  std::string_view desc;
  // Twelve places are exactly what "Everything Moves" uses; a longer row needs a larger array.
  std::array<LayeredRoute, 12> routes;
  // Since they are not derived, a changed route target calls for a look at this list as well.
  std::array<std::string_view, 6> needs;  // as written, not derived from the targets; empty ends the list
};

// Short names that keep the table rows below on one line.
constexpr std::uint8_t kEnv = src::envelope, kPitch = src::pitch, kOnset = src::onset, kBeat = src::beat,
                       kRandom = src::random, kMorphX = src::morph_x;

// A row's routes use the numbers of the prepared LFOs and sequencers, so a change to those tables
// is felt in all presets that route them. The descriptions repeat those numbers as plain text and
// must be kept in step by hand. A negative depth moves the target down as its source rises: in
// "Club Vocal" the beat lowers reverb and echo by 0.2 while LFO 13 raises the air.
constexpr LayeredRow kLayered[] = {
    {"Living Room",
     "Reverb breathes on LFO 9, the echo follows each word and the air rises with your high notes.",
     {{{"rev", lfo(9), 0.2f}, {"dly", kOnset, 0.25f}, {"air", kPitch, 0.1f}}},
     {"s_on", "rev_on", "dly_on", "e_on"}},
    {"Galaxy Drift",
     "LFO 10 and 11 move width and shimmer out of step; random drifts the chorus.",
     {{{"wmid", lfo(10), 0.18f}, {"shim", lfo(11), 0.3f}, {"cho", kRandom, 0.2f}}},
     {"i_on", "s_on", "rev_on", "f_on"}},
    {"Pulse Machine",
     "Step Seq 5 gates the level while LFO 12 pumps the echo.",
     {{{"out", seq(5), -0.5f}, {"dly", lfo(12), -0.25f}}},
     {"s_on", "dly_on"}},
    {"Club Vocal",
     "The kick ducks the space and LFO 13 opens the air on every beat.",
     {{{"rev", kBeat, -0.2f}, {"dly", kBeat, -0.2f}, {"air", lfo(13), 0.1f}}},
     {"s_on", "rev_on", "dly_on", "e_on"}},
    {"Haunted Hall",
     "LFO 14 wanders the formant, LFO 15 rolls the room and the reverb grows on soft parts.",
     {{{"formant", lfo(14), 0.06f}, {"rsize", lfo(15), 0.3f}, {"rev", kEnv, -0.2f}}},
     {"t_on", "s_on", "rev_on"}},
    {"Robot Talk",
     "Step Seq 6 steps the formant and LFO 16 crunches the lo-fi in sample-and-hold.",
     {{{"formant", seq(6), 0.1f}, {"lofi", lfo(16), 0.25f}}},
     {"t_on", "f_on"}},
    {"Wide Awake",
     "Doubles open on loud notes while LFO 9 and 10 sway the width and top width.",
     {{{"dbl", kEnv, 0.3f}, {"wmid", lfo(9), 0.15f}, {"whigh", lfo(10), 0.18f}}},
     {"dbl_on", "i_on"}},
    {"Neon Shimmer",
     "Shimmer follows the high notes, the phaser rides LFO 11, echo feedback steps on Seq 7.",
     {{{"shim", kPitch, 0.3f}, {"pha", lfo(11), 0.25f}, {"dlyfb", seq(7), 0.2f}}},
     {"s_on", "rev_on", "f_on", "dly_on"}},
    {"Tape Machine",
     "Random tape wobble on lo-fi, a slow drift on the tone tilt and saturation on every word.",
     {{{"lofi", kRandom, 0.2f}, {"tilt", lfo(12), 0.1f}, {"drive", kOnset, 0.2f}}},
     {"f_on", "e_on"}},
    {"Rain Echo",
     "Echo pan jumps on LFO 12 (sample & hold) while Seq 8 steps the echo tone.",
     {{{"pndl", lfo(12), 0.45f}, {"dlytone", seq(8), 0.3f}}},
     {"s_on", "dly_on"}},
    {"Big Hook Stack",
     "Morph to the right for doubles, harmony and width all together.",
     {{{"dbl", kMorphX, 0.35f}, {"hmix", kMorphX, 0.3f}, {"wmid", kMorphX, 0.2f}}},
     {"dbl_on", "h_on", "i_on"}},
    {"Under Water",
     "LFO 13 sweeps the tone dark and light, the chorus deepens on LFO 14, reverb damps on LFO 15.",
     {{{"tilt", lfo(13), 0.14f}, {"chodep", lfo(14), 0.3f}, {"rdamp", lfo(15), 0.3f}}},
     {"e_on", "f_on", "s_on", "rev_on"}},
    {kHeartbeat,
     "A double-thump pattern on Seq 5 pumps the level; LFO 16 breathes the reverb.",
     {{{"out", seq(5), -0.35f}, {"rev", lfo(16), 0.2f}}},
     {"s_on", "rev_on"}},
    {"Storm Front",
     "Random jumps on distortion, LFO 9 on pan and the beat on feedback.",
     {{{"dist", kRandom, 0.2f}, {"outpan", lfo(9), 0.3f}, {"dlyfb", kBeat, 0.2f}}},
     {"f_on", "s_on", "dly_on"}},
    {"Choir Swell",
     "Harmony and shimmer swell over a bar on LFO 10 (exp rise) and grow on loud notes.",
     {{{"hmix", lfo(10), 0.3f}, {"shim", lfo(10), 0.25f}, {"rev", kEnv, 0.15f}}},
     {"h_on", "s_on", "rev_on"}},
    {"Glass Air",
     "Air on Seq 6, sparkle on LFO 11 and presence on the pitch follower.",
     {{{"air", seq(6), 0.14f}, {"exc", lfo(11), 0.25f}, {"pres", kPitch, 0.08f}}},
     {"e_on"}},
    {"Cosmic Echo",
     "Echo level on Seq 7, feedback on LFO 12 and the sweep on LFO 13.",
     {{{"dly", seq(7), 0.3f}, {"dlyfb", lfo(12), 0.15f}, {"sweepd", lfo(13), 0.3f}}},
     {"s_on", "dly_on"}},
    {"Gritty Bounce",
     "LFO 14 bounces the drive and Seq 8 gates the distortion.",
     {{{"drive", lfo(14), 0.25f}, {"dist", seq(8), 0.2f}}},
     {"e_on", "f_on"}},
    {"Dream Pad",
     "Slow LFO 15 and 16 move chorus and ensemble; reverb blooms between lines.",
     {{{"cho", lfo(15), 0.25f}, {"ens", lfo(16), 0.25f}, {"rev", kEnv, -0.22f}}},
     {"f_on", "s_on", "rev_on"}},
    {"Talk Box",
     "The formant follows your loudness; the phaser follows the pitch.",
     {{{"formant", kEnv, 0.08f}, {"pha", kPitch, 0.3f}}},
     {"t_on", "f_on"}},
    {"Ping Pong Life",
     "The echo pans on LFO 9 while its level steps on Seq 5 and fades with each word.",
     {{{"pndl", lfo(9), 0.45f}, {"dly", seq(5), 0.25f}, {"dlyfb", kOnset, 0.15f}}},
     {"s_on", "dly_on"}},
    {"Siren",
     "LFO 10 rises the formant and the air together, a half-note siren.",
     {{{"formant", lfo(10), 0.06f}, {"air", lfo(10), 0.12f}}},
     {"t_on", "e_on"}},
    {"Kaleidoscope",
     "Four LFOs (11-14) move pan, width, phaser and chorus each at their own pace.",
     {{{"outpan", lfo(11), 0.3f}, {"wmid", lfo(12), 0.15f}, {"pha", lfo(13), 0.25f}, {"cho", lfo(14), 0.25f}}},
     {"i_on", "f_on"}},
    {"Vocal Ride",
     "Gentle level riding on the envelope plus air on high notes and warmth on low ones.",
     {{{"out", kEnv, -0.08f}, {"air", kPitch, 0.08f}, {"low", kPitch, -0.08f}}},
     {"e_on"}},
    {"Everything Moves",
     "LFO 9-16 and Step Seq 5-8 all working at once: a showcase of the whole MOD system.",
     {{{"rev", lfo(9), 0.15f},
       {"dly", lfo(10), 0.15f},
       {"air", lfo(11), 0.08f},
       {"cho", lfo(12), 0.15f},
       {"wmid", lfo(13), 0.1f},
       {"drive", lfo(14), 0.15f},
       {"pndl", lfo(15), 0.3f},
       {"shim", lfo(16), 0.2f},
       {"pha", seq(5), 0.2f},
       {"lofi", seq(6), 0.1f},
       {"dlyfb", seq(7), 0.1f},
       {"tilt", seq(8), 0.08f}}},
     {"s_on", "rev_on", "dly_on", "e_on", "f_on", "i_on"}},
};
// Fixes the row count, so a row lost or added by accident stops the build.
static_assert(std::size(kLayered) == 25);

// ---- GENRE MOTION -----------------------------------------------------------

struct GenreRow {
  // Opens the description and, followed by "Motion", makes the preset name.
  std::string_view genre;
  std::string_view phrase;  // lower case
  // Also the index into lfo_wave_names for the description, so it must be a valid wave number.
  std::uint8_t shape;
  std::uint8_t div;
  // Held as whole targets, so the identifier, depth and switches come from the shared target
  // definitions and are not repeated here.
  ModTarget first;
  ModTarget second;
};

namespace t = targets;
namespace w = wave;
namespace d = division;

// A row's position decides more than its place in the list: it selects the LFO slot, the sequencer
// slot, the sequencer row and the third route. "Country" at position 20 gets LFO slot 4, sequencer
// slot 4, row 2 and third route 0. A row inserted in the middle therefore changes the presets of
// all genres behind it, while one added at the end leaves the others alone.
constexpr GenreRow kGenres[] = {
    {"Trap", "hi-hat-fast echo and pumping air", w::sample_hold, d::sixteenth, t::dly, t::air},
    {"Drill", "a sliding, dark echo and gliding pan", w::random_smooth, d::eighth_t, t::dlytone, t::outpan},
    {"EDM", "a big riser on width and shimmer", w::exp_rise, d::bars2, t::wmid, t::shim},
    {"House", "a four-on-the-floor reverb pump", w::exp_fall, d::quarter, t::rev, t::cho},
    {"Pop", "a polished, gently breathing air and doubles", w::sine, d::bar, t::air, t::dbl},
    {"R&B", "silky chorus drift and warm tone", w::random_smooth, d::bars2, t::cho, t::low},
    {"Lo-Fi", "tape wobble and dusty lo-fi", w::random_smooth, d::half, t::lofi, t::tilt},
    {"Hyperpop", "glitchy formant and crunchy distortion", w::sample_hold, d::sixteenth, t::formant, t::dist},
    {"Rock", "drive that pushes on the beat and a lifting presence", w::pulse, d::quarter, t::drive, t::pres},
    {"Gospel", "a swelling hall and harmony", w::exp_rise, d::bar, t::rev, t::hmix},
    {"Reggaeton", "a dembow-timed echo and width", w::triplet_steps, d::half, t::dly, t::wmid},
    {"Afrobeats", "a bouncing echo pan and chorus", w::ball_bounce, d::half, t::pndl, t::cho},
    {"Ambient", "a slow tidal shimmer and room", w::trapezoid, d::bars4, t::shim, t::rsize},
    {"Phonk", "a cowbell-fast crunch and lo-fi", w::square, d::eighth, t::dist, t::lofi},
    {"Synthwave", "an 80s chorus sweep and gated reverb", w::triangle, d::bar, t::chodep, t::rev},
    {"Dancehall", "an off-beat echo skank and haas", w::square, d::eighth, t::dly, t::haas},
    {"K-Pop", "bright, stepping air and spread", w::stairs, d::half, t::air, t::spread},
    {"Jazz", "a soft, breathing room and warmth", w::half_sine, d::bars2, t::rsize, t::low},
    {"Funk", "a wah-like phaser and drive", w::ramp_up, d::eighth, t::pha, t::drive},
    {"Disco", "a lush ensemble and swirling top width", w::sine, d::half, t::ens, t::whigh},
    {"Country", "a slapback-feel echo and warm presence", w::ramp_down, d::quarter, t::dly, t::pres},
    {"Emo", "a crying shimmer and loose doubles", w::exp_fall, d::bar, t::shim, t::dblrnd},
    {"Cinematic", "a 4-bar rise of reverb and width", w::exp_rise, d::bars4, t::rev, t::wmid},
    {"Dub", "long echo feedback throws and sweep", w::trapezoid, d::bar, t::dlyfb, t::sweepd},
    {"Garage", "a skippy 2-step echo and air", w::triplet_steps, d::quarter, t::dly, t::air},
    {"Metal", "a chugging drive pump and tight doubles", w::square, d::sixteenth, t::drive, t::dbl},
    {"Punk", "a pogo-bouncing presence and doubles", w::pulse, d::eighth_t, t::pres, t::dbl},
    {"Grunge", "a lazy, drifting tone tilt and room", w::random_smooth, d::bar, t::tilt, t::rsize},
    {"K-Trap", "a dark, stepping echo tone and top width", w::stairs, d::sixteenth, t::dlytone, t::whigh},
};
// A deliberate change to the list must change this number too.
static_assert(std::size(kGenres) == 29);

// The rows the genres' sequencers play, by genre position mod 3.
constexpr std::array<std::string_view, 3> kGenreRows = {"x.xx.xx.x.xx.x.x", "x..x..x.x..x..x.", "xxxx....xx..x..."};
// Lower than the 0.1 of the layered rows, and the same for all genres.
constexpr float kGenreGlide = 0.08f;

// The voice-driven third route, by genre position mod 4; the last follows the
// genre's own sequencer. `target` lends its identifier and its switches.
struct ThirdRoute {
  // Points at a constant of the targets namespace, which lives for the whole program, so nothing
  // is owned here.
  const ModTarget* target;
  std::uint8_t src;  // unused for the sequencer-driven one
  // Used in place of the target's own depth.
  float depth;
  // The sequencer slot changes from genre to genre, so its source number cannot stand in this
  // table and is worked out in the builder.
  bool from_sequencer;
};
// Four routes against three sequencer rows: the combination of the two repeats only after 12
// genres.
constexpr std::array<ThirdRoute, 4> kThirdRoutes = {{
    {&t::rev, src::envelope, -0.15f, false},
    {&t::dly, src::onset, 0.2f, false},
    {&t::air, src::pitch, 0.08f, false},
    {&t::dly, 0, 0.2f, true},
}};

}  // namespace

// Prepares one setup and gives each table row a copy of it, so presets differ only in their
// routes, apart from Heartbeat's own row. Appends to the library without checking names.
void build_layered_presets(std::vector<ModPreset>& library) {
  ModConfig base = default_mod_config();
  // Must come before the slots are written: the loops below skip any slot the lists do not hold,
  // so an uncompleted setup could silently lose prepared LFOs or rows.
  fill_mod_config(base);
  for (std::size_t i = 0; i < kPreparedLfos.size(); ++i) {
    const std::size_t slot = kFirstPreparedLfo + i;
    // Entry 3 goes to slot 11 with phase 0.375.
    if (slot < base.lfo.size())
      base.lfo[slot] =
          synced_lfo(kPreparedLfos[i].shape, kPreparedLfos[i].div, kPreparedPhaseStep * static_cast<float>(i));
  }
  for (std::size_t i = 0; i < kPreparedRows.size(); ++i)
    apply_step_pattern(base, kFirstPreparedSeq + i, kPreparedRows[i], division::sixteenth, kPreparedGlide);
  // Set on the base, before the copies are taken, so it reaches every preset.
  base.rand_smooth = kLayeredRandSmooth;

  for (const LayeredRow& row : kLayered) {
    ModPreset p;
    // A full copy, as the records own their lists; what follows cannot leak into the next preset.
    p.cfg = base;
    for (const LayeredRoute& r : row.routes) {
      // Stops at the first empty place. "Talk Box" has two routes, so the third of its twelve
      // places ends the loop.
      if (r.target.empty()) break;
      // Bipolar sources receive their one-way curve here, which is why the table holds no curves.
      p.cfg.routes.push_back(make_library_route(r.target, r.src, r.depth));
    }
    // Replaces slot 4 in this preset's copy only. That is the slot its seq(5) route reads, so the
    // level follows the double thump and not the prepared row.
    if (row.name == kHeartbeat)
      apply_step_pattern(p.cfg, kFirstPreparedSeq, kHeartbeatRow, division::sixteenth, kHeartbeatGlide);
    p.name = std::string(row.name);
    p.desc = std::string(row.desc);
    for (std::string_view need : row.needs) {
      // As with the routes, a full list of six has no end marker and simply runs out.
      if (need.empty()) break;
      p.needs.emplace_back(need);
    }
    p.category = std::string(kLayeredCategory);
    library.push_back(std::move(p));
  }
}

// Makes one preset per genre: an LFO of the genre's wave moves two targets, a sequencer row is
// loaded, and a third route is added unless its target is already in use. Everything not in the
// table follows from the position k.
void build_genre_presets(std::vector<ModPreset>& library) {
  ModConfig base = default_mod_config();
  fill_mod_config(base);
  // k must run over the table in order, since the choices below are all remainders of it.
  for (std::size_t k = 0; k < std::size(kGenres); ++k) {
    const GenreRow& row = kGenres[k];
    ModPreset p;
    p.cfg = base;

    // Position 16 starts again at slot 0. Each genre has its own setup, so nothing is overwritten;
    // the spread only varies which LFO is used.
    const std::size_t lfo_slot = k % kLfoSlots;
    // Phase 0 starts all genre waves at the beginning of their cycle, unlike the staggered layered
    // ones.
    if (lfo_slot < p.cfg.lfo.size()) p.cfg.lfo[lfo_slot] = synced_lfo(row.shape, row.div, 0.0f);
    const std::uint8_t lfo_src = lfo_source(lfo_slot);
    // Both routes share one source, so the two targets move together, each with the depth its
    // target definition gives.
    p.cfg.routes.push_back(make_library_route(row.first.id, lfo_src, row.first.depth));
    p.cfg.routes.push_back(make_library_route(row.second.id, lfo_src, row.second.depth));

    const std::size_t seq_slot = k % kSeqSlots;
    // The row is loaded for each genre, though only positions with remainder 3 by 4 can route it,
    // such as "House" at position 3. Elsewhere it stands ready in the setup without driving
    // anything.
    apply_step_pattern(p.cfg, seq_slot, kGenreRows[k % kGenreRows.size()], division::sixteenth, kGenreGlide);

    // Position 9, "Gospel", takes entry 1: the onset source on the echo at 0.2.
    const ThirdRoute& third = kThirdRoutes[k % kThirdRoutes.size()];
    const ModTarget both[] = {row.first, row.second};
    // Gives the switches of the two main targets without repeats; the loop below adds the third
    // target's under the same rule.
    p.needs = merge_needs(both);
    // The third route's switches count even when the route itself is dropped below.
    for (std::string_view need : third.target->needs)
      if (std::find(p.needs.begin(), p.needs.end(), need) == p.needs.end()) p.needs.emplace_back(need);
    // Tested after the two main routes are in, so that no target is routed twice. "Dancehall" at
    // position 15 draws the echo as its third target but already moves it, so it keeps two routes.
    const bool routed = std::any_of(p.cfg.routes.begin(), p.cfg.routes.end(),
                                    [&](const ModRoute& r) { return r.target == third.target->id; });
    // The sequencer-driven entry takes the slot filled above for this same k; the others use the
    // source number in the table.
    if (!routed)
      p.cfg.routes.push_back(
          make_library_route(third.target->id, third.from_sequencer ? seq_source(seq_slot) : third.src, third.depth));

    p.name = fmt::format("{} Motion", row.genre);
    // Names the LFO and its wave from the shared tables, so the text matches the route made above
    // even when rows move.
    p.desc = fmt::format("{}: {}, on {} ({}).", row.genre, row.phrase, mod_source_table[lfo_src].name,
                         lfo_wave_names[row.shape]);
    p.category = std::string(kGenreCategory);
    library.push_back(std::move(p));
  }
}

}  // namespace kavo::modulation
