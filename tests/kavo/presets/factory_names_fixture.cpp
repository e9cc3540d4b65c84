/*
 * Builds the expected name and category of 690 preset rows, so that a test can compare a table
 * with them row by row. Three sources feed one result: runs of names spelled out in full, a list
 * of genres that each give a Lead and a Hook row, and a grid of genres by variants. The runs carry
 * their own row numbers and leave rows 112 to 475 open; the two genre loops fill that gap with one
 * running counter. Row numbers count from one everywhere in the data and are turned into vector
 * indexes at the moment of writing.
 */
#include "tests/kavo/presets/factory_names_fixture.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace kavo_test {
namespace {

// A run of rows the list names one by one: first row number, category, names.
struct Run {
  // Counts from one, as the list does. Within the runs, first plus the number of names gives the
  // first of the next run: 476 with 20 names leads to 496, and 496 with 7 names leads to 503. The
  // one exception is the opening run, whose 111 names end just before the generated rows. A name
  // added or removed in the middle therefore shifts the start of each run after it.
  std::size_t first;
  // One category covers the whole run, so a category change in the list starts a new run even when
  // the row numbers go on without a break.
  std::string_view category;
  // The views point at string literals, which live as long as the program, so a run owns no text
  // of its own.
  std::vector<std::string_view> names;
};

// The vectors inside keep this table from being a compile-time constant, unlike the arrays further
// down; it is filled during static initialisation. Code that needs the rows should ask for them
// from a running test and not from the initialiser of another global, which could run before this
// one. The same category can head several runs, because the order of the rows decides the
// grouping, not the category.
const Run kRuns[] = {
    {1, "Signature Styles", {
        "Aussie Hard Rock Scream", "LA Sunset Strip Sneer", "70s British Rock Wail", "Boston Blues-Rock Rasp",
        "Operatic Arena Rock", "60s London Swagger", "Pasadena Party Rock", "Sheffield Arena Gloss",
        "Jersey Arena Anthem", "Bay Area AOR Tenor", "NYC Shout-Along Rock", "80s LA Glam Metal",
        "Southern Rock Warmth", "Texas Boogie Growl", "60s Psych Blues", "LA Baritone Croon",
        "Spacious 70s Prog", "Canadian Prog Tenor", "Seattle Rock Belt", "80s Rock Belt", "Rock'n'Roll Sneer",
        "60s Raw Blues Rasp", "80s Doubled Metal Lead", "Birmingham Doom", "NWOBHM Air-Raid Siren",
        "British Metal Scream", "Bay Area Thrash Bark", "LA Thrash Snarl", "Fast Thrash Shout",
        "Texas Groove Metal", "Gravel-Throat Rock'n'Roll", "Epic Metal Tenor", "Theatrical Alt-Metal",
        "Iowa Masked Chaos", "Bakersfield Nu-Metal", "Sacramento Dream Scream", "2000s Hybrid Nu-Metal",
        "90s Rap-Rock Fury", "Chicago Staccato Metal", "Modern Metal Anthem", "UK Metalcore to Rock",
        "Welsh Metalcore", "Post-Grunge Metal", "Doubled Radio Rock", "Modern Arena Rock",
        "Gothic Metal Soprano", "Dark Prog Spaces", "Occult Theatrical Rock", "French Prog Death Roar",
        "Virginia Groove Scream", "Florida Death Growl", "Old-School Death Rasp", "Viking Death Growl",
        "Swedish Melodic Death", "Norwegian Black Metal", "Seattle Grunge Scream", "Seattle Grunge Baritone",
        "Seattle Grunge Wail", "Grunge Dark Harmonies", "Doubled Alt-Rock Scream", "LA Funk-Rock Rap-Sing",
        "Chicago 90s Alt Sneer", "Oxford Art-Rock Falsetto", "UK Falsetto Drama", "Sheffield Indie Croon",
        "Vegas Synth-Rock", "Stadium Pop-Rock", "Ohio Sing-Rap Alt", "Detroit Garage Raw",
        "Desert Rock Falsetto", "Post-Grunge Baritone", "Canadian Radio Rock", "Nu-Metal to Arena Rock",
        "Italian Glam Revival", "SoCal Pop-Punk", "East Bay Pop-Punk", "Skate-Punk Metal", "OC Punk Yelp",
        "NYC 1-2-3-4 Punk", "London '77 Punk", "Punk Dub Shout", "Melodic Hardcore Harmonies",
        "Melodic Hardcore Anthem", "Nashville Pop-Punk Belt", "Chicago Soul-Punk", "Theatrical Emo",
        "Pop-Punk Princess", "Modern Punk Chaos", "2020s Pop-Punk Revival", "Glossy Pop-Punk",
        "Clean Pop-Punk", "Seoul Boy-Group Gloss", "Seoul Girl-Crush Pop", "Seoul Y2K Soft Pop",
        "Seoul Noise-Pop Rap", "Seoul Sparkle Pop", "Seoul Smooth Boy-Group", "Seoul Hip-Hop Pop",
        "Seoul Hyper-Gloss Pop", "Seoul Big Unison", "Seoul Punchy Girl-Group", "Seoul Anthem Rap",
        "Seoul Bold Girl-Group", "Seoul Pop-R&B Tenor", "K-R&B Silk", "Alt K-R&B Falsetto", "Smooth K-R&B",
        "Dark K-Trap", "Melodic K-Rap", "Hard K-Trap", "K-Hip-Hop Hooks",
    }},
    {476, "Synth & Vintage", {
        "Talk Box R&B Lead", "Robot Choir Hook", "Chrome Robot Vocal", "Synthwave Vocoder Hook",
        "Dalek Monotone", "Spaceship PA", "Leslie Soul", "Gospel Organ Vocal", "Psychedelic Rotor",
        "Granular Dream", "Frozen Ambient Pad", "Hyperpop Granular Glitch", "Octave Swarm Ad-Lib",
        "Vinyl Crooner", "Cassette Bedroom Pop", "Lo-Fi Hip-Hop Vocal", "Answering Machine Intro",
        "VHS Memory", "Haunted Record", "Talk Box Funk",
    }},
    {496, "HQ", {
        "HQ One-Stop Vocal", "HQ Rap Lead", "HQ R&B Lead", "HQ Pop Lead", "HQ EDM Lead", "HQ Natural Singer",
        "HQ Melodic Trap",
    }},
    {503, "Signature Styles", {
        "Atlanta Trap Auto-Tune", "Houston Psychedelic Trap", "Toronto Dark Melodic", "Classic Robot Tune",
        "Cold Robotic Heartbreak", "Atlanta Rage Distortion", "Atlanta Elastic Melodic",
        "Houston Floaty Hooks", "Atlanta Street Melodic", "Atlanta Silky Trap", "Philly Fast-Tune Melodic",
        "Chicago Emo Freestyle", "Melodic Pop-Trap Polish", "Louisville Trapsoul", "Toronto Moody R&B",
        "Compton Melodic", "Florida Soul-Trap", "Baton Rouge Raw Melodic", "Chicago Melodic Drill",
        "Atlanta Rage Clip", "Portland Rage Layers", "Atlanta Dark Haze", "NY Bouncy Hard-Tune",
        "Bronx Melodic Drill", "Emotional R&B-Rap", "Florida Soulful Melodic", "Chicago Clean Melodic",
        "Memphis Laid-Back Flow", "Atlanta Trio Hook Voice", "Atlanta Trio Punch", "Atlanta Trio Smooth Flow",
        "New Orleans Raspy Tune", "Atlanta Animated Rap", "Atlanta Deep Drawl", "Miami Boss Voice",
        "Queens 2000s Sing-Rap", "Memphis Crunk to Trap", "90s Memphis Raw", "Pittsburgh Laid-Back Melodic",
        "Bronx Melodic Hooks", "Virginia Producer Ad-Libs", "Virginia Falsetto", "Toronto 80s R&B-Pop",
        "Atlanta Smoky R&B", "Virginia Polished R&B", "Toronto Melodic R&B", "Atlanta Silky R&B Lead",
        "Canadian Bright Pop", "Sensual R&B Falsetto", "Intimate Dark R&B", "Puerto Rico Reggaeton Trap",
        "LA Pop-Rap Sheen", "Memphis Falsetto Pop", "Memphis Female Rap", "Atlanta Female Rap Lead",
        "St. Louis Raw Rap", "Queens Sharp Rap Lead", "Bronx Loud Rap", "Houston Female Rap",
        "Bronx Soft-Spoken Drill", "Silky Alt-R&B Air", "Atlanta Laid-Back R&B", "Late-90s Silky R&B",
        "LA Breathy Alt-R&B", "Bay Area Modern R&B", "Organic Soul (No Tune)", "Lagos Afro-Soul",
        "Nashville-to-Pop Polish", "Airy Pop Stacks", "Houston Power Vocal", "Barbados Island Pop",
        "Whisper-Close Pop", "Gen-Z Pop-Rock", "London Disco-Pop", "Raspy Rock-Pop", "Dark Alt-Pop",
        "Country Golden Glow", "London Soul Power", "Cinematic Vintage Pop", "Diva Ballad",
    }},
    {583, "Moods", {
        "Dark", "Light", "Soft", "Airy", "Warm", "Gritty", "Aggressive", "Intimate / Whisper", "Dreamy",
        "Haunted", "Robot", "Psychedelic", "Wide", "Radio Ready", "Natural", "Distorted", "Ensemble Lush",
        "Studio Wide", "Telephone",
    }},
    {602, "Hooks & Ad-libs", {
        "Harmony 3rds Stack", "Gospel Stack", "Choir of One", "Ghost Harmony", "Dark Octave Villain",
        "Ping-Pong Taps", "Stutter 16ths", "Dub Echo", "Vintage Tape Slap", "Wide Doubles x4", "Stadium Hook",
        "Alien Transmission", "Underwater Dream", "Rage Stack", "Shimmer Heaven", "Trance Gate Chop",
        "Tape Stop Drop", "Robot Ring", "Radio Sweep", "Reverse Swell", "Throw Echo",
    }},
    {623, "Utility", {
        "Pro Vocal Chain",
    }},
    {624, "Hooks & Ad-libs", {
        "Big Hook", "Zorvik-Style Ad-Lib Stack", "Zorvik-Style Monster Ad-Lib",
        "Zorvik-Style Ad-Libs (Pitched Up)", "Ad-Lib Throw", "Octave Ad-Lib", "Harmony Stack",
        "Background Kavo", "Villain (Pitched Down)", "Chipmunk", "Stutter Hold FX", "Deep Chest Voice",
        "Gender Flip Harmony", "Layered Heaven", "80s Gated Pop",
    }},
    {639, "Utility", {
        "Multiband Polish", "Sit In The Beat", "Mid/Side Air",
    }},
    {642, "Creative", {
        "Voice Chords Pop Arp",
    }},
    {643, "Hooks & Ad-libs", {
        "Gospel Voice Chords",
    }},
    {644, "Creative", {
        "Vocal Pluck Keys", "Chop Machine", "Steer The Arp", "Climbing Echo Hook", "Octave Rise Ad-Lib",
    }},
    {649, "Hooks & Ad-libs", {
        "Drop 2 Choir",
    }},
    {650, "Creative", {
        "Chipmunk + Monster Lead", "Monster Layer Lead", "Chipmunk Hook Stack", "Seven-Voice Gospel Wall",
        "Light + Dark Doubles", "Tape + Fuzz Grit",
    }},
    {656, "Utility", {
        "Two-Band De-Ess (S + SH)", "Space Ducks Vocal + Beat",
    }},
    {658, "Movie FX", {
        "Giant Robot Villain", "Heroic Robot Leader", "God Mode - Voice From Above",
        "God Mode - Thunder Judgment", "God Mode - Angelic Choir", "God Mode - Voice Of Many",
        "Elemental - Fire", "Elemental - Water", "Elemental - Earth", "Elemental - Wind", "Elemental - Ice",
        "Elemental - Lightning", "Movie Trailer Narrator", "Modern Indie Trailer Narrator",
        "Epic Trailer Narrator (Arena)",
    }},
    {673, "Hooks & Ad-libs", {
        "Seven-Voice Hook Choir", "Stadium Anthem Stack",
    }},
    {675, "Creative", {
        "Dark Minor Choir",
    }},
    {676, "Utility", {
        "Init", "Tune Only", "Live Performance",
    }},
    {679, "Modulation", {
        "Breathing Space Lead", "Trance Gate Hook", "Tape Wobble Dream", "Beat Pump Rap", "Build to the Drop",
        "Belt Grit", "Bright High Notes", "Stutter Bar Ends", "Circling Echoes", "Mod Wheel Performer",
        "Ad-lib Sweep", "Drifting Chorus Pad",
    }},
};

// Rows 112 to 175: G + " Lead" (HQ), then G + " Hook" (Hooks & Ad-libs).
constexpr std::array<std::string_view, 32> kLeadHookGenres = {
    "Classic Rock", "Hard Rock", "Arena Rock", "Glam Rock", "Southern Rock", "Psychedelic Rock", "Prog Rock",
    "Garage Rock", "Stoner Rock", "Alt Rock", "Seattle Grunge", "Shoegaze", "Heavy Metal", "Thrash Metal",
    "Death Metal", "Black Metal", "Doom Metal", "Metalcore", "Nu Metal", "Post-Hardcore", "Punk Rock", "Pop Punk",
    "Hardcore Punk", "Ska Punk", "Emo Rock", "J-Rock", "K-Pop Boy Group", "K-Pop Girl Group", "K-Ballad", "K-R&B",
    "K-Trap", "K-Hip-Hop"};

// Rows 176 to 475: for each genre, G + " " + V for the 20 variants.
constexpr std::array<std::string_view, 15> kBlockGenres = {"Trap",  "Drill", "R&B",    "Pop",   "Afrobeats",
                                                          "Rage",  "Lo-Fi", "Gospel", "Hyperpop", "Reggaeton",
                                                          "Indie", "EDM",   "Cinematic", "Phonk", "Neo-Soul"};
// The variant decides the category, whatever the genre: "Trap Whisper" and "EDM Whisper" both land
// in Moods. That is why the category sits here and not beside the genre.
struct Variant {
  std::string_view name;
  std::string_view category;
};
// The order is part of the expected result, since a variant's place gives its offset inside a
// genre's block of 20: Lead is offset 0 and Live is offset 19. The doubled braces are needed
// because std::array wraps a plain array and the elements are themselves braced.
constexpr std::array<Variant, 20> kBlockVariants = {{
    {"Lead", "HQ"},
    {"Hook", "Hooks & Ad-libs"},
    {"Verse", "HQ"},
    {"Ad-Lib", "Hooks & Ad-libs"},
    {"Doubles", "Hooks & Ad-libs"},
    {"Choir", "Hooks & Ad-libs"},
    {"Whisper", "Moods"},
    {"Anthem", "Hooks & Ad-libs"},
    {"Late Night", "Moods"},
    {"Radio", "HQ"},
    {"Dark", "Moods"},
    {"Airy", "Moods"},
    {"Wide", "Creative"},
    {"Vintage", "Creative"},
    {"Dreamy", "Moods"},
    {"Gritty", "Creative"},
    {"Stacked", "Hooks & Ad-libs"},
    {"Intimate", "Moods"},
    {"Club", "Creative"},
    {"Live", "HQ"},
}};

}  // namespace

// Places the spelled-out runs first by their own numbers, then fills the gap between them by
// counting. The two steps write to separate rows, so their order does not matter, but the
// Lead/Hook loop has to come before the block loop because they share a counter.
std::vector<NamedRow> part_factory_rows() {
  // Sized up front so that rows can be written by number in whatever order they come. A row that
  // nothing writes keeps an empty name and category and shows up as a mismatch when compared.
  // Writes are not bounds-checked, so the last run must end at row 690: 12 names from row 679 do
  // so exactly.
  std::vector<NamedRow> rows(690);
  for (const Run& run : kRuns) {
    // Works on a copy, as the run itself is constant and its first row has to stay as the list
    // gives it.
    std::size_t row = run.first;
    // The old value of row picks the slot before it steps on, and the subtraction turns the row
    // number into an index: the first name of the run at 476 goes to index 475. The text is copied
    // into strings, because NamedRow owns its name and category.
    for (std::string_view name : run.names) rows[row++ - 1] = {std::string(name), std::string(run.category)};
  }
  // Declared outside both loops because the second carries on where the first stops: 32 genres
  // with two rows each take 112 to 175, which leaves the counter at 176 for the first block.
  // Adding a genre here would push all the blocks along.
  std::size_t row = 112;
  for (std::string_view g : kLeadHookGenres) {
    // Lead and Hook of one genre are neighbours, not two separate lists: "Classic Rock Lead" is
    // row 112, "Classic Rock Hook" is row 113 and "Hard Rock Lead" is row 114.
    rows[row++ - 1] = {std::string(g) + " Lead", "HQ"};
    rows[row++ - 1] = {std::string(g) + " Hook", "Hooks & Ad-libs"};
  }
  // Genres form the outer loop, so a genre's 20 variants stay together. Counting both from zero,
  // genre g with variant v is row 176 + 20 * g + v: "Drill Lead" is 196, and "Neo-Soul Live" is
  // 176 + 280 + 19 = 475.
  for (std::string_view g : kBlockGenres) {
    for (const Variant& v : kBlockVariants) {
      // The views are turned into strings first, since joining with + needs a std::string to start
      // from.
      rows[row++ - 1] = {std::string(g) + " " + std::string(v.name), std::string(v.category)};
    }
  }
  // The counter has reached 476 here, the first row of the second run, so the gap is closed with
  // no row left empty and none written twice.
  return rows;
}

}  // namespace kavo_test
