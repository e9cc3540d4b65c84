/*
 * Builds the library of harmony preset groups. A harmony starts as a list of HV voices, which
 * stack and add_voice turn into settings numbered by voice; with and at then add the settings for
 * room, motion, backing style or position. Some groups are plain tables, some loop over shapes and
 * stacks, and the rest come from genre traits or from a base sound with ten variants. Voice
 * numbers follow list order from 1, so settings that address a voice by number depend on how its
 * list is arranged.
 */
#include <array>

#include "kavo/editor/section_presets/preset_rows.h"

namespace kavo::section_presets {

namespace {

using namespace rows;

// Intervals count scale steps (the presets keep the in-scale mode): 2 is a third, 4 a fifth,
// 7 an octave; negative steps go below the lead.
struct HV {
  // Rows fill these by position, so a voice that needs a formant has to spell out its delay, as in
  // {7, 0, -12, 0, 1.5f}. Negative pan is left and positive is right.
  float interval;
  float pan;
  float level;
  float delay = 0;
  float formant = 0;
};

// Writes one voice under its number, counted from 1. The delay is written even when it is 0, while
// a formant of 0 leaves no hfor_ entry.
void add_voice(Values& v, int n, const HV& x) {
  put(v, numbered("hon_", n), 1);
  put(v, numbered("hint_", n), x.interval);
  put(v, numbered("hpan_", n), x.pan);
  put(v, numbered("hlev_", n), x.level);
  put(v, numbered("hdel_", n), x.delay);
  if (x.formant != 0) put(v, numbered("hfor_", n), x.formant);
}

// Braced voice lists in the tables pick this overload, and voices computed in a loop use the
// vector one below. The two bodies are the same and have to change together.
Values stack(float mix, std::initializer_list<HV> voices) {
  Values v{{"h_on", 1}, {"hmode", 1}, {"hmix", mix}};
  int n = 1;
  for (const HV& x : voices) add_voice(v, n++, x);
  return v;
}

Values stack(float mix, const std::vector<HV>& voices) {
  Values v{{"h_on", 1}, {"hmode", 1}, {"hmix", mix}};
  int n = 1;
  for (const HV& x : voices) add_voice(v, n++, x);
  return v;
}

// Places voice n in the headphone field.
Values at(Values v, int n, float front_back, float height) {
  // Takes the values by copy and returns them, so calls can be nested, one per voice, without
  // touching the shared stack they start from. Positive front_back is in front and negative
  // behind; positive height is above. Voice n should exist in the stack.
  put(v, "harm3d", 1);
  put(v, numbered("hfb_", n), front_back);
  put(v, numbered("hz_", n), height);
  return v;
}

// The voices of a stack placed in one room shape, at a size that suits it.
SectionPresetGroup room_shapes() {
  // The model number is what goes into hroom. The "In A Circle" variants in placements use the
  // same pair as the Circle row, model 2 at size 10.
  struct Shape {
    int model;
    std::string_view name;
    float size;
  };
  constexpr std::array<Shape, 6> kShapes{{{1, "Open Space", 25},
                                          {2, "Circle", 10},
                                          {3, "Square", 12},
                                          {4, "Rectangle", 16},
                                          {5, "Triangle", 9},
                                          {6, "Star", 14}}};
  struct S {
    std::string_view name;
    Values v;
  };
  const std::array<S, 4> stacks{{
      {"Thirds", stack(30, {{2, -50, -9}, {-2, 50, -10, 8}})},
      {"Triad", stack(32, {{2, -60, -9}, {4, 60, -10, 10}, {-3, 0, -12, 16}})},
      {"Four-Part", stack(34, {{2, -70, -9}, {4, 70, -10, 8}, {-3, -30, -12, 14}, {7, 30, -14, 20}})},
      {"Octaves", stack(30, {{7, -60, -12}, {-7, 60, -11, 10}})},
  }};
  // Six shapes times four stacks give 24 presets, grouped by shape, with names such as "Circle
  // Thirds".
  SectionPresetGroup g{"ROOM SHAPES (v0.44) · voices placed to fit each shape", {}};
  for (const Shape& sh : kShapes)
    for (const S& s : stacks)
      g.presets.push_back({std::string(sh.name) + " " + std::string(s.name),
                           with(s.v, {{"hroom", static_cast<float>(sh.model)}, {"hrsize", sh.size}})});
  return g;
}

SectionPresetGroup around_you() {
  // Steps 4 and -3 lie seven steps apart, so the second and third voices sing the same scale note
  // an octave from each other. The triad is a third and a fifth with the fifth doubled below.
  const Values triad = stack(30, {{2, -60, -9}, {4, 60, -10, 10}, {-3, 0, -12, 16}});
  const Values four = stack(32, {{2, -70, -9}, {4, 70, -10, 8}, {-3, -30, -12, 14}, {7, 30, -14, 20}});
  // Position in this list decides the motion: entry 0 names hmotion 1 and entry 7 names hmotion 8,
  // so reordering the names would mislabel the presets. All eight use the triad, also those called
  // choir or stack.
  constexpr std::array<std::string_view, 8> kMotions{"Orbiting Triad",   "Triad Orbit Behind",  "Sweeping Triad",
                                                     "Front-Back Choir", "Rising Choir",        "Figure Eight Stack",
                                                     "Spiral Angels",    "Drifting Ghost Triad"};
  SectionPresetGroup g{"3D AROUND YOU (HEADPHONES)", {}};
  // The rate cycles through three values as m % 3 + 1: motions 1, 2 and 3 get rates 2, 3 and 1,
  // and motion 4 starts again at 2.
  for (int m = 1; m <= 8; ++m)
    g.presets.push_back(
        {std::string(kMotions[static_cast<std::size_t>(m - 1)]), with(triad, {{"harm3d", 1},
                                                                              {"hmotion", static_cast<float>(m)},
                                                                              {"hmrate", static_cast<float>(m % 3 + 1)},
                                                                              {"hmsize", 80}})});
  g.presets.push_back({"Choir Above", at(at(at(triad, 1, 30, 80), 2, 30, 80), 3, 20, 60)});
  g.presets.push_back({"Choir Below", at(at(at(triad, 1, 30, -60), 2, 30, -60), 3, 20, -70)});
  // Each voice gets a negative hfb_ and its own hback_ flag as well. The flags are numbered, so a
  // stack with another voice would need a fourth one.
  g.presets.push_back({"Stack Behind", with(at(at(at(triad, 1, -80, 0), 2, -80, 0), 3, -90, 0),
                                            {{"hback_1", 1}, {"hback_2", 1}, {"hback_3", 1}})});
  // Voices 1 and 2 stand in front and 3 and 4 behind. Together with their pans of -70, 70, -30 and
  // 30 this puts one voice in each corner around the listener.
  g.presets.push_back({"Voices All Around", at(at(at(at(four, 1, 90, 0), 2, 90, 0), 3, -90, 0), 4, -90, 0)});
  g.presets.push_back({"Angel Overhead", at(stack(24, {{7, 0, -12, 0, 1.5f}}), 1, 0, 100)});
  g.presets.push_back({"Low Voice Below", at(stack(26, {{-7, 0, -10, 0, -1.5f}}), 1, 20, -90)});
  // With front_back at 0 the pan of 90 alone places the voice, directly to one side and slightly
  // raised.
  g.presets.push_back({"Left Shoulder Third", at(stack(28, {{2, -90, -9}}), 1, 0, 20)});
  g.presets.push_back({"Right Shoulder Third", at(stack(28, {{2, 90, -9}}), 1, 0, 20)});
  g.presets.push_back({"Surround Four", at(at(at(at(four, 1, 60, 0), 2, 60, 0), 3, -60, 0), 4, -60, 0)});
  g.presets.push_back({"Back Row Choir", at(at(at(at(four, 1, -70, 30), 2, -70, 30), 3, -80, 40), 4, -80, 40)});
  g.presets.push_back({"Front Row Duet", at(at(stack(30, {{2, -40, -8}, {-2, 40, -9, 6}}), 1, 95, 0), 2, 95, 0)});
  g.presets.push_back({"Halo Ring", at(at(at(triad, 1, 0, 70), 2, 0, 70), 3, -60, 70)});
  g.presets.push_back({"Wide Arc In Front", at(at(at(triad, 1, 70, 10), 2, 70, 10), 3, 100, 0)});
  g.presets.push_back({"Voices Close In", at(at(stack(34, {{2, -25, -7}, {4, 25, -8, 5}}), 1, 80, 0), 2, 80, 0)});
  return g;
}

SectionPresetGroup backing_and_modes() {
  // The six backing styles share this triad and differ in their hb settings. The three mixed rows
  // build their own stacks, because hsm_ has to match the number of the voice that leaves the
  // scale.
  const Values triad = stack(30, {{2, -60, -9}, {4, 60, -10, 10}, {-3, 0, -12, 16}});
  return {"BACKING SINGERS & MIXED MODES",
          {{"Gospel Choir At The Back", with(triad, {{"hbstyle", 1}, {"hbdist", 60}, {"hbglue", 50}})},
           {"R&B Group Stack", with(triad, {{"hbstyle", 2}, {"hbglue", 60}, {"hbtone", 10}})},
           {"Airy Backing Girls", with(triad, {{"hbstyle", 3}, {"hbtone", 40}, {"hbdist", 30}})},
           {"Dark Trap Backing", with(triad, {{"hbstyle", 5}, {"hbtone", -40}, {"hbglue", 40}})},
           {"Motown Backing Trio", with(triad, {{"hbstyle", 8}, {"hbdist", 40}, {"hbglue", 55}})},
           {"Cinematic Backing Choir", with(triad, {{"hbstyle", 29}, {"hbdist", 75}, {"hbglue", 65}})},
           {"Scale Third + Fixed Fifth", with(stack(30, {{2, -50, -9}, {7, 50, -10, 8}}), {{"hsm_2", 2}})},
           {"Fixed Octave + Scale Sixth", with(stack(30, {{12, -40, -12}, {5, 40, -10, 8}}), {{"hsm_1", 2}})},
           {"Scale Thirds + Fixed Fourth Below",
            with(stack(32, {{2, -60, -9}, {-2, 60, -10, 8}, {-5, 0, -13, 14}}), {{"hsm_3", 2}})}}};
}

SectionPresetGroup seven_voices() {
  struct R {
    std::string_view name;
    std::array<float, 7> steps;
    float mix;
  };
  // The order of the steps matters beyond pitch: the loop below places the first entry widest,
  // loudest and earliest, and the last one nearest the centre, quietest and latest.
  constexpr std::array<R, 9> kRows{{{"Seven Voice Gospel", {2, 4, -3, 7, -7, 6, 9}, 34},
                                    {"Seven Voice Pop Wall", {2, 4, 7, -3, -5, 9, 11}, 32},
                                    {"Seven Voice Low Hum", {-2, -3, -5, -7, -9, -10, -14}, 30},
                                    {"Seven Voice Sky", {2, 4, 6, 7, 9, 11, 14}, 28},
                                    {"Seven Voice Cluster", {1, 2, 3, -1, -2, 4, -3}, 26},
                                    {"Seven Voice Octave Frame", {7, -7, 14, -14, 2, 4, 9}, 30},
                                    {"Seven Voice Fourths", {3, 6, 9, -3, -6, 12, -9}, 28},
                                    {"Seven Voice Ballad Bed", {2, -3, 4, -5, 7, -7, 9}, 30},
                                    {"Seven Voice Anthem", {2, 4, 7, 9, 11, -7, -3}, 36}}};
  SectionPresetGroup g{"7 VOICES", {}};
  for (const R& r : kRows) {
    // Pans alternate sides while closing in: -90, 78, -66, 54, -42, 30, -18. Levels fall from -9
    // to -15 and delays grow from 0 to 24 in steps of 4.
    std::vector<HV> vs;
    for (int i = 0; i < 7; ++i)
      vs.push_back({r.steps[static_cast<std::size_t>(i)], (i % 2 == 0 ? -1.0f : 1.0f) * (90.0f - 12.0f * i),
                    -9.0f - static_cast<float>(i), 4.0f * static_cast<float>(i)});
    g.presets.push_back({std::string(r.name), stack(r.mix, vs)});
  }
  return g;
}

// The same octave-wide pair stands in the toolkit and among the octaves.
Values octave_up_down() { return stack(28, {{7, -45, -12}, {-7, 45, -11, 8}}); }

SectionPresetGroup pro_toolkit() {
  // Single voices sit in the centre at pan 0, and pairs spread to both sides with the second voice
  // a little later, so the two don't land together.
  return {"PRO TOOLKIT",
          {{"Third Above", stack(28, {{2, 0, -9}})},
           {"Third Below", stack(28, {{-2, 0, -9}})},
           {"Thirds Either Side", stack(30, {{2, -50, -9}, {-2, 50, -10, 8}})},
           {"Octave Up & Down", octave_up_down()},
           {"Fifth Above", stack(26, {{4, 0, -10}})},
           {"Sixth Above", stack(26, {{5, 0, -10}})},
           {"Hook Triad", stack(32, {{2, -60, -9}, {4, 60, -10, 10}, {-3, 0, -12, 16}})},
           {"Low Support", stack(26, {{-3, -30, -12}, {-7, 30, -13, 8}})},
           {"Airy Top Line", with(stack(24, {{7, 0, -14, 0, 1.5f}}), {{"hhum", 40}})},
           {"Humanized Thirds", with(stack(30, {{2, -50, -9, 12}, {-2, 50, -10, 20}}), {{"hhum", 70}})}}};
}

SectionPresetGroup small_groups_a() {
  // Step 9 is an octave plus a third, 7 + 2. The open triad uses it in place of step 2, which
  // leaves more room between its voices than the close one.
  return {"STACKS",
          {{"Close Triad Stack", stack(30, {{2, -35, -9}, {4, 35, -10, 6}})},
           {"Open Triad Stack", stack(30, {{4, -60, -10}, {9, 60, -12, 8}})},
           {"Four Voice Stack", stack(32, {{2, -60, -9}, {4, 60, -10, 8}, {-3, -30, -12, 14}, {7, 30, -14, 20}})},
           {"Low Triad Stack", stack(30, {{-3, -40, -10}, {-5, 40, -11, 8}})}}};
}

SectionPresetGroup octaves() {
  return {"OCTAVES",
          {{"Octave Up & Down", octave_up_down()},
           {"Octave Up Only", stack(24, {{7, 0, -12}})},
           {"Two Octaves Down", stack(26, {{-7, -30, -10}, {-14, 30, -12, 6}})}}};
}

SectionPresetGroup character() {
  // Formant shifts each voice by itself, and hgender adds a shift for the section. Both point the
  // same way in each row, up for the female one and down for the male.
  return {"CHARACTER",
          {{"Female Backing Thirds", with(stack(30, {{2, -50, -9, 0, 2}, {4, 50, -10, 8, 2}}), {{"hgender", 60}})},
           {"Male Low Harmonies", with(stack(30, {{-3, -50, -9, 0, -2}, {-5, 50, -10, 8, -2}}), {{"hgender", -60}})}}};
}

SectionPresetGroup pop_rnb() {
  // In "R&B Sixths" steps 5 and -2 are seven apart, so the two voices sing one scale note in two
  // octaves.
  return {"POP & R&B",
          {{"Pop Chorus Thirds", stack(32, {{2, -60, -9}, {-2, 60, -10, 8}})},
           {"Pop Anthem Triad", stack(34, {{2, -70, -8}, {4, 70, -9, 8}, {7, 0, -13, 14}})},
           {"R&B Sixths", stack(28, {{5, -40, -10}, {-2, 40, -11, 10}})},
           {"R&B Silky Stack", with(stack(30, {{2, -50, -10, 10}, {4, 50, -11, 16}, {6, 0, -14, 22}}), {{"hhum", 50}})},
           {"Neo-Soul Cluster", stack(26, {{1, -40, -12}, {3, 40, -12, 8}, {6, 0, -14, 14}})}}};
}

SectionPresetGroup trap_rap() {
  // The gang's first voice has interval 0, the lead's own note. Its delay of 12, the hard pan and
  // hhum 80 set it apart from the lead as a second singer.
  return {"TRAP & RAP",
          {{"Trap Octave Shadow", stack(28, {{-7, 0, -8}})},
           {"Trap Dark Fifths", with(stack(28, {{-3, -50, -10}, {4, 50, -12, 6}}), {{"hgender", -30}})},
           {"Rap Hook Gang", with(stack(36, {{0, -80, -8, 12}, {-7, 80, -10, 18}, {7, 0, -14, 24}}), {{"hhum", 80}})},
           {"Melodic Rap Thirds", stack(28, {{2, -40, -10}, {-5, 40, -11, 8}})}}};
}

SectionPresetGroup full_choirs() {
  // Both choirs stagger their voices by 6: the church choir runs from 10 to 34 over five voices,
  // the mass choir from 8 to 44 over seven.
  return {
      "FULL CHOIRS",
      {{"Church Choir",
        with(stack(36, {{2, -80, -9, 10}, {4, 80, -10, 16}, {-3, -40, -11, 22}, {-7, 40, -12, 28}, {7, 0, -14, 34}}),
             {{"hhum", 75}, {"hroom", 1}, {"hrsize", 30}})},
       {"Mass Choir Wall", with(stack(38, {{2, -90, -9, 8},
                                           {4, 90, -10, 14},
                                           {-3, -60, -11, 20},
                                           {-7, 60, -12, 26},
                                           {7, -30, -13, 32},
                                           {9, 30, -14, 38},
                                           {-5, 0, -13, 44}}),
                                {{"hhum", 85}, {"hbstyle", 11}})}}};
}

// Sixteen chord shapes, each as a six-voice and a seven-voice stack.
SectionPresetGroup six_seven() {
  struct Shape {
    std::string_view name;
    std::array<float, 7> steps;
  };
  // The six-voice version takes the first six steps, so the last entry of a row is heard just in
  // the seven-voice version. Keep the step that a shape can spare at the end.
  constexpr std::array<Shape, 16> kShapes{{
      {"Wide Major", {2, 4, 7, -3, -5, 9, -7}},
      {"Close Cluster", {1, 2, -1, 3, -2, 4, -3}},
      {"Gospel Spread", {2, 4, 6, -3, -7, 9, 11}},
      {"Airy Open", {4, 7, 9, 11, 14, 2, 6}},
      {"Low Foundation", {-2, -3, -5, -7, -10, -14, 2}},
      {"Octave Frame", {7, -7, 14, -14, 2, 4, 9}},
      {"Drop Voicing", {-3, 2, 4, 6, -5, 9, -7}},
      {"Fourths Tower", {3, 6, 9, 12, -3, -6, 15}},
      {"Sus Cloud", {1, 3, 4, 8, -3, 10, -6}},
      {"Ninth Shimmer", {2, 4, 6, 8, 9, 11, -3}},
      {"Dark Minor Wall", {-2, -4, -5, 2, -7, -9, 5}},
      {"Bright Pad", {2, 4, 7, 9, 11, 14, 6}},
      {"Mid Choir", {2, -2, 4, -3, 5, -5, 7}},
      {"Falsetto Tower", {7, 9, 11, 14, 16, 18, 4}},
      {"Bass To Sky", {-14, -7, -3, 2, 4, 7, 14}},
      {"Ballad Bed", {2, -3, 4, -5, 7, -7, 9}},
  }};
  SectionPresetGroup g{"SIX & SEVEN VOICE STACKS", {}};
  for (const Shape& s : kShapes)
    for (int count : {6, 7}) {
      // Pans alternate from -85 inwards by 10, levels drop by 0.8 and delays grow by 5 per voice.
      // The seventh voice ends at pan -25, level -13.8 and delay 30.
      std::vector<HV> vs;
      for (int i = 0; i < count; ++i)
        vs.push_back({s.steps[static_cast<std::size_t>(i)], (i % 2 == 0 ? -1.0f : 1.0f) * (85.0f - 10.0f * i),
                      -9.0f - 0.8f * static_cast<float>(i), 5.0f * static_cast<float>(i)});
      g.presets.push_back({std::string(count == 6 ? "Six-Voice " : "Seven-Voice ") + std::string(s.name),
                           with(stack(count == 6 ? 32.0f : 34.0f, vs), {{"hhum", 45}})});
    }
  return g;
}

// Fourteen interval sets, each placed tight, wide and distant.
SectionPresetGroup catalogue() {
  struct Set {
    std::string_view name;
    std::vector<float> steps;
  };
  // Steps are listed left voice first. 14 sets in three places give 42 presets.
  const std::array<Set, 14> sets{{{"3rd Up", {2}},
                                  {"3rd Down", {-2}},
                                  {"5th Up", {4}},
                                  {"5th Down", {-4}},
                                  {"6th Up", {5}},
                                  {"4th Up", {3}},
                                  {"Octave Up", {7}},
                                  {"Octave Down", {-7}},
                                  {"3rd + 5th Up", {2, 4}},
                                  {"3rd + Octave Up", {2, 7}},
                                  {"3rds Around", {-2, 2}},
                                  {"5th + Octave Up", {4, 7}},
                                  {"Triad Below", {-3, -5}},
                                  {"Octave Frame", {-7, 7}}}};
  struct Place {
    std::string_view name;
    float pan;
    float level;
    float delay;
  };
  constexpr std::array<Place, 3> kPlaces{{{"Tight", 25, -9, 0}, {"Wide", 85, -9, 10}, {"Distant", 60, -15, 45}}};
  SectionPresetGroup g{"CATALOGUE · HARMONY & STACKING (1000 EFFECTS)", {}};
  for (const Set& s : sets)
    for (const Place& p : kPlaces) {
      // A lone voice stays in the centre whatever the place's pan, since a harmony of one has no
      // partner on the other side. For a pair, "Wide 3rds Around" puts step -2 at pan -85 with
      // delay 10 and step 2 at pan 85 with delay 16.
      std::vector<HV> vs;
      for (std::size_t i = 0; i < s.steps.size(); ++i)
        vs.push_back({s.steps[i], s.steps.size() == 1 ? 0.0f : (i % 2 == 0 ? -p.pan : p.pan), p.level,
                      p.delay + 6.0f * static_cast<float>(i)});
      Values v = stack(28, vs);
      // Matched by name, so renaming that place in kPlaces would drop the loose timing from its
      // presets.
      if (p.name == "Distant") put(v, "hhum", 50);
      g.presets.push_back({std::string(p.name) + " " + std::string(s.name), v});
    }
  return g;
}

// A genre's harmony: the intervals from its colour (power fifths for the gritty ones, high
// thirds for the bright, low ones for the dark), more voices the wider it is, the spread from
// its width, loose timing for the natural ones and tight timing for the hard-tuned.
SectionPresetDef genre_harmony(const GenreTraits& t) {
  std::vector<HV> vs;
  // Width 0.5 gives pan 60, halfway from 30 to 90. The space trait sets how late the second voice
  // comes, from 4 to 20.
  const float pan = whole(lerp(30, 90, t.width));
  const float late = whole(lerp(4, 20, t.space));
  std::string noun;
  // Grit is tested before brightness, so a genre that is both gritty and bright gets the fifths.
  // Brightness between 0.45 and 0.65 falls through to one third on each side.
  if (t.grit >= 0.7f) {
    vs = {{4, -pan, -10}, {-3, pan, -11, late}};
    noun = "Power Fifths";
  } else if (t.bright >= 0.65f) {
    vs = {{2, -pan, -9}, {4, pan, -10, late}};
    noun = "High Thirds";
  } else if (t.bright <= 0.45f) {
    vs = {{-2, -pan, -9}, {-5, pan, -10, late}};
    noun = "Low Harmonies";
  } else {
    vs = {{2, -pan, -9}, {-2, pan, -10, late}};
    noun = "Thirds Around";
  }
  // The wider genres gain an octave below and one above, both in the centre. They come after the
  // pair: with late at 12 they are delayed by 18 and 24.
  if (t.width >= 0.6f) {
    vs.push_back({-7, 0, -13, late * 1.5f});
    vs.push_back({7, 0, -16, late * 2});
    noun += " Choir";
  }
  Values v = stack(whole(lerp(20, 36, t.width)), vs);
  // The range runs downwards, so a tune of 0 gives the loosest timing, 70, and a tune of 1 the
  // tightest, 10.
  put(v, "hhum", whole(lerp(70, 10, t.tune)));
  // Uses the same limit of 0.7 as the choice of fifths above. Moving one without the other would
  // separate the darker voice from the power chord.
  if (t.grit >= 0.7f) put(v, "hgender", -30);
  return {std::string(t.name) + " " + noun, v};
}

std::vector<Variant> placements(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                                std::string_view e, std::string_view f, std::string_view g, std::string_view h,
                                std::string_view i, std::string_view j) {
  // The ten names pair with the ten settings by position and share one type, so a swapped argument
  // compiles and mislabels two presets. The pan variants address voices 1 and 2 alone, so a base
  // needs at least two voices, with its outer pair listed first.
  return {{a, {{"hmix", 20}}},
          {b, {{"hmix", 40}}},
          {c, {{"hpan_1", -90}, {"hpan_2", 90}}},
          {d, {{"hpan_1", -15}, {"hpan_2", 15}}},
          {e, {{"hhum", 80}}},
          {f, {{"hgender", 50}}},
          {g, {{"hgender", -50}}},
          {h, {{"hroom", 2}, {"hrsize", 10}}},
          {i, {{"harm3d", 1}, {"hmotion", 1}, {"hmrate", 2}}},
          {j, {{"wdhm", 200}}}};
}

}  // namespace

SectionLibrary build_harmony_presets() {
  SectionLibrary lib;
  // Held in a named variable because begin and end must come from the same object; two separate
  // calls to voicing_library() might not give that.
  const auto voicings = voicing_library();
  lib.push_back({"VOICING LIBRARY (v0.40)", {voicings.begin(), voicings.end()}});
  lib.push_back(room_shapes());
  lib.push_back(around_you());
  lib.push_back(backing_and_modes());
  lib.push_back(seven_voices());
  // Left and Right share one stack and shift it as a whole through pnhm, leaving the voices' own
  // pans as they are. The third row widens through wdhm instead.
  lib.push_back({"PLACED LEFT / RIGHT / WIDE",
                 {{"Harmonies To The Left", with(stack(30, {{2, -30, -9}, {-2, 30, -10, 8}}), {{"pnhm", -60}})},
                  {"Harmonies To The Right", with(stack(30, {{2, -30, -9}, {-2, 30, -10, 8}}), {{"pnhm", 60}})},
                  {"Extra-Wide Harmonies", with(stack(30, {{2, -90, -9}, {-2, 90, -10, 8}}), {{"wdhm", 250}})}}});
  lib.push_back(pro_toolkit());
  lib.push_back(small_groups_a());
  lib.push_back(octaves());
  lib.push_back(character());
  lib.push_back(pop_rnb());
  lib.push_back(trap_rap());
  lib.push_back(full_choirs());
  lib.push_back(six_seven());
  lib.push_back(catalogue());
  // The traits come from the same genre functions the FX library uses, with genre_harmony handed
  // over as the function that turns each genre into a preset.
  lib.push_back(genre_group("ROCK, METAL & PUNK", genres_rock_metal(), genre_harmony));
  lib.push_back(genre_group("K-POP & K-TRAP", genres_kpop(), genre_harmony));
  lib.push_back(genre_group("GENRES A-Z", genres_a_z(), genre_harmony));

  // Both voices sing step 2, the second one later and on the other side. The doubling gives the
  // pan variants a pair to spread or pull together.
  lib.push_back(family("3RD UP", "Third Up Lift", stack(28, {{2, -40, -9}, {2, 40, -11, 12}}),
                       placements("Third Up Whisper", "Third Up Loud", "Third Up Wide", "Third Up Centred",
                                  "Third Up Loose", "Third Up Bright Girl", "Third Up Deep Guy", "Third Up In A Circle",
                                  "Third Up Orbit", "Third Up Extra Wide")));
  lib.push_back(
      family("3RD + 5TH", "Third & Fifth", stack(30, {{2, -55, -9}, {4, 55, -10, 8}}),
             placements("Third & Fifth Soft", "Third & Fifth Loud", "Third & Fifth Wide", "Third & Fifth Centred",
                        "Third & Fifth Loose", "Third & Fifth Bright", "Third & Fifth Dark",
                        "Third & Fifth In A Circle", "Third & Fifth Orbit", "Third & Fifth Extra Wide")));
  // These voices repeat the values of octave_up_down() rather than calling it, so a change to one
  // doesn't reach the other.
  lib.push_back(family("OCTAVE PAIR", "Octave Pair", stack(28, {{7, -45, -12}, {-7, 45, -11, 8}}),
                       placements("Octave Pair Faint", "Octave Pair Strong", "Octave Pair Wide", "Octave Pair Centred",
                                  "Octave Pair Loose", "Octave Pair Bright", "Octave Pair Dark",
                                  "Octave Pair In A Circle", "Octave Pair Orbit", "Octave Pair Extra Wide")));
  lib.push_back(family(
      "FOUR-PART CHOIR", "Four-Part Choir",
      with(stack(34, {{2, -70, -9, 6}, {4, 70, -10, 12}, {-3, -30, -11, 18}, {-7, 30, -12, 24}}), {{"hhum", 60}}),
      placements("Four-Part Hush", "Four-Part Full", "Four-Part Wide", "Four-Part Centred", "Four-Part Loose",
                 "Four-Part Sopranos", "Four-Part Basses", "Four-Part In A Circle", "Four-Part Orbit",
                 "Four-Part Extra Wide")));
  // The base already carries hgender -30, and the Lighter and Deepest variants bring 50 and -50 of
  // their own.
  lib.push_back(family("LOW DOUBLES", "Low Doubles",
                       with(stack(28, {{-7, -40, -10, 6}, {-3, 40, -11, 10}}), {{"hgender", -30}}),
                       placements("Low Doubles Rumble", "Low Doubles Heavy", "Low Doubles Wide", "Low Doubles Centred",
                                  "Low Doubles Loose", "Low Doubles Lighter", "Low Doubles Deepest",
                                  "Low Doubles In A Circle", "Low Doubles Orbit", "Low Doubles Extra Wide")));
  lib.push_back(family("HIGH ANGELS", "High Angels",
                       with(stack(26, {{7, -50, -12, 10, 2}, {9, 50, -13, 16, 2}}), {{"hgender", 40}}),
                       placements("High Angels Faint", "High Angels Bright", "High Angels Wide", "High Angels Centred",
                                  "High Angels Loose", "High Angels Girls", "High Angels Boys",
                                  "High Angels In A Circle", "High Angels Orbit", "High Angels Extra Wide")));
  // With every hsm_ at 2 these intervals count semitones, not scale steps: 7 is a fifth, 12 an
  // octave, and -5 is the same fifth an octave lower, 7 - 12. Dropping an hsm_ entry would turn
  // its 7 into an octave.
  lib.push_back(family(
      "FIXED 5THS POWER STACK", "Power Fifths Fixed",
      with(stack(30, {{7, -50, -9}, {-5, 50, -10, 6}, {12, 0, -14, 10}}), {{"hsm_1", 2}, {"hsm_2", 2}, {"hsm_3", 2}}),
      placements("Power Fifths Soft", "Power Fifths Loud", "Power Fifths Wide", "Power Fifths Centred",
                 "Power Fifths Loose", "Power Fifths Bright", "Power Fifths Growl", "Power Fifths In A Circle",
                 "Power Fifths Orbit", "Power Fifths Extra Wide")));
  // The last three stacks grow from the same start: third and fifth on the outside as voices 1 and
  // 2, then the lower voices, then the octave above. Keeping that pair first is what lets the Wide
  // and Centred variants move the outer edge of the stack.
  const Values five =
      stack(32, {{2, -80, -9}, {4, 80, -10, 6}, {-3, -40, -11, 12}, {-7, 40, -12, 18}, {7, 0, -14, 24}});
  lib.push_back(family("FIVE VOICE STACK", "Five Voice Stack", five,
                       placements("Five Voice Hush", "Five Voice Full", "Five Voice Wide", "Five Voice Centred",
                                  "Five Voice Loose", "Five Voice Bright", "Five Voice Dark", "Five Voice In A Circle",
                                  "Five Voice Orbit", "Five Voice Extra Wide")));
  const Values six = stack(
      34, {{2, -85, -9}, {4, 85, -10, 6}, {-3, -55, -11, 12}, {-7, 55, -12, 18}, {7, -25, -14, 24}, {9, 25, -15, 30}});
  lib.push_back(family("SIX VOICE WALL", "Six Voice Wall", six,
                       placements("Six Voice Hush", "Six Voice Full", "Six Voice Wide", "Six Voice Centred",
                                  "Six Voice Loose", "Six Voice Bright", "Six Voice Dark", "Six Voice In A Circle",
                                  "Six Voice Orbit", "Six Voice Extra Wide")));
  // Unlike the five and six voice bases, this one delays its first voice too and adds hhum 60, so
  // no voice is locked to the lead.
  const Values seven = with(stack(36, {{2, -90, -9, 4},
                                       {4, 90, -10, 8},
                                       {-3, -60, -11, 12},
                                       {-7, 60, -12, 16},
                                       {7, -30, -14, 20},
                                       {9, 30, -15, 24},
                                       {-5, 0, -13, 28}}),
                            {{"hhum", 60}});
  lib.push_back(family("SEVEN VOICE CHOIR", "Seven Voice Choir", seven,
                       placements("Seven Voice Hush", "Seven Voice Full", "Seven Voice Wide", "Seven Voice Centred",
                                  "Seven Voice Loose", "Seven Voice Bright", "Seven Voice Dark",
                                  "Seven Voice In A Circle", "Seven Voice Orbit", "Seven Voice Extra Wide")));
  return lib;
}

}  // namespace kavo::section_presets
