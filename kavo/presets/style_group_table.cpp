// The style default lists and the membership of the style groups. This file holds data
// and its accessors only; the lookups over it are in style_groups.cpp.
//
// A group list that is not written yet stays empty: its members then get only what their
// own rows give. Written lists set exactly the group's keys (the shared 48 and its extras).
#include "kavo/presets/style_groups.h"

#include <array>

namespace kavo::presets {
namespace {

constexpr std::string_view kSharedKeys[] = {
    "hpf", "plos", "declick", "breath", "gate", "grange", "lev", "f_3", "g_3", "q_3", "f_9", "q_9", "dyn_9",
    "drng_9", "dthr_9", "knee", "c2_on", "c2kind", "thr2", "ratio2", "dsfreq", "satk2", "satbl", "exc",
    "excf", "dbllc", "dblhc", "dlytone", "dlyduck", "revlc", "revhc", "revduck", "wlow", "wmid", "whigh",
    "spread", "mslc", "deess2", "dsfreq2", "atk2", "rel2", "knee2", "sm_on", "sm_amt", "sm_mode", "sm_lo",
    "sm_mid", "sm_hi",
};
constexpr PresetValue kCommonList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 20.0f}, {"gate", -62.0f},
    {"grange", 30.0f}, {"f_3", 220.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -30.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 7000.0f}, {"revlc", 300.0f}, {"dlyduck", 30.0f},
    {"wlow", 50.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4200.0f}, {"atk2", 20.0f},
    {"rel2", 300.0f}, {"knee2", 8.0f}, {"sm_on", 1.0f}, {"sm_amt", 35.0f}, {"sm_mode", 0.0f},
    {"sm_lo", 100.0f}, {"sm_mid", 100.0f}, {"sm_hi", 100.0f},
};
constexpr PresetValue kClassicRockList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -58.0f},
    {"grange", 30.0f}, {"lev", 30.0f}, {"levt", -17.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f},
    {"f_7", 1100.0f}, {"g_7", 1.0f}, {"q_7", 1.4f}, {"f_9", 3000.0f}, {"q_9", 2.0f}, {"dyn_9", 1.0f},
    {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 5.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 1.0f}, {"satbl", 35.0f}, {"exc", 8.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dblrnd", 10.0f}, {"dlytone", 3000.0f},
    {"dlyduck", 40.0f}, {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 25.0f}, {"wlow", 60.0f},
    {"wmid", 105.0f}, {"whigh", 120.0f}, {"spread", 8.0f}, {"msair", 1.0f}, {"mslc", 150.0f},
    {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f}, {"knee2", 6.0f},
    {"sm_on", 1.0f}, {"sm_amt", 50.0f}, {"sm_mode", 1.0f}, {"sm_lo", 60.0f}, {"sm_mid", 110.0f},
    {"sm_hi", 140.0f},
};

constexpr std::string_view kClassicRockExtra[] = {"levt", "f_7", "g_7", "q_7", "dblrnd", "msair"};
constexpr std::string_view kClassicRockMembers[] = {
    "Aussie Hard Rock Scream",
    "LA Sunset Strip Sneer",
    "70s British Rock Wail",
    "Boston Blues-Rock Rasp",
    "Operatic Arena Rock",
    "60s London Swagger",
    "Pasadena Party Rock",
    "Sheffield Arena Gloss",
    "Jersey Arena Anthem",
    "Bay Area AOR Tenor",
    "NYC Shout-Along Rock",
    "80s LA Glam Metal",
    "Southern Rock Warmth",
    "Texas Boogie Growl",
    "60s Psych Blues",
    "LA Baritone Croon",
    "Spacious 70s Prog",
    "Canadian Prog Tenor",
    "Seattle Rock Belt",
    "80s Rock Belt",
    "60s Raw Blues Rasp",
    "Gravel-Throat Rock'n'Roll",
};
constexpr std::string_view kMetalExtra[] = {"levt", "f_7", "g_7", "q_7", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbup", "mbdep", "dblrnd", "msair"};
constexpr std::string_view kMetalMembers[] = {
    "80s Doubled Metal Lead",
    "Birmingham Doom",
    "NWOBHM Air-Raid Siren",
    "British Metal Scream",
    "Bay Area Thrash Bark",
    "LA Thrash Snarl",
    "Fast Thrash Shout",
    "Texas Groove Metal",
    "Epic Metal Tenor",
    "Theatrical Alt-Metal",
    "Iowa Masked Chaos",
    "Bakersfield Nu-Metal",
    "Sacramento Dream Scream",
    "2000s Hybrid Nu-Metal",
    "90s Rap-Rock Fury",
    "Chicago Staccato Metal",
    "Modern Metal Anthem",
    "Post-Grunge Metal",
    "Doubled Radio Rock",
    "Gothic Metal Soprano",
    "Dark Prog Spaces",
    "Occult Theatrical Rock",
    "French Prog Death Roar",
    "Virginia Groove Scream",
    "Florida Death Growl",
    "Old-School Death Rasp",
    "Viking Death Growl",
    "Swedish Melodic Death",
    "Norwegian Black Metal",
    "Nu-Metal to Arena Rock",
};
constexpr std::string_view kPunkExtra[] = {"levt", "f_7", "g_7", "q_7", "dblrnd", "msair"};
constexpr std::string_view kPunkMembers[] = {
    "Rock'n'Roll Sneer",
    "UK Metalcore to Rock",
    "Welsh Metalcore",
    "SoCal Pop-Punk",
    "East Bay Pop-Punk",
    "Skate-Punk Metal",
    "OC Punk Yelp",
    "NYC 1-2-3-4 Punk",
    "London '77 Punk",
    "Punk Dub Shout",
    "Melodic Hardcore Harmonies",
    "Melodic Hardcore Anthem",
    "Nashville Pop-Punk Belt",
    "Chicago Soul-Punk",
    "Theatrical Emo",
    "Pop-Punk Princess",
    "Modern Punk Chaos",
    "2020s Pop-Punk Revival",
    "Glossy Pop-Punk",
    "Clean Pop-Punk",
};
constexpr std::string_view kAlternativeExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "dblrnd", "msair"};
constexpr std::string_view kAlternativeMembers[] = {
    "Modern Arena Rock",
    "Seattle Grunge Scream",
    "Seattle Grunge Baritone",
    "Seattle Grunge Wail",
    "Grunge Dark Harmonies",
    "Doubled Alt-Rock Scream",
    "LA Funk-Rock Rap-Sing",
    "Chicago 90s Alt Sneer",
    "Oxford Art-Rock Falsetto",
    "UK Falsetto Drama",
    "Sheffield Indie Croon",
    "Vegas Synth-Rock",
    "Stadium Pop-Rock",
    "Ohio Sing-Rap Alt",
    "Detroit Garage Raw",
    "Desert Rock Falsetto",
    "Post-Grunge Baritone",
    "Canadian Radio Rock",
    "Italian Glam Revival",
};
constexpr std::string_view kKoreanPopExtra[] = {"levt", "f_11", "g_11", "q_11", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair", "sm_xhi"};
constexpr std::string_view kKoreanPopMembers[] = {
    "Seoul Boy-Group Gloss",
    "Seoul Girl-Crush Pop",
    "Seoul Y2K Soft Pop",
    "Seoul Sparkle Pop",
    "Seoul Smooth Boy-Group",
    "Seoul Hyper-Gloss Pop",
    "Seoul Big Unison",
    "Seoul Punchy Girl-Group",
    "Seoul Bold Girl-Group",
    "Seoul Pop-R&B Tenor",
    "K-R&B Silk",
    "Alt K-R&B Falsetto",
    "Smooth K-R&B",
};
constexpr std::string_view kKoreanHipHopExtra[] = {"levt", "f_6", "g_6", "q_6", "f_11", "g_11", "q_11", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "dblrnd", "msair", "dmix"};
constexpr std::string_view kKoreanHipHopMembers[] = {
    "Seoul Noise-Pop Rap",
    "Seoul Hip-Hop Pop",
    "Seoul Anthem Rap",
    "Dark K-Trap",
    "Melodic K-Rap",
    "Hard K-Trap",
    "K-Hip-Hop Hooks",
};
constexpr std::string_view kMelodicTrapExtra[] = {"levt", "f_6", "g_6", "q_6", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "msair"};
constexpr std::string_view kMelodicTrapMembers[] = {
    "Atlanta Trap Auto-Tune",
    "Houston Psychedelic Trap",
    "Classic Robot Tune",
    "Cold Robotic Heartbreak",
    "Atlanta Elastic Melodic",
    "Houston Floaty Hooks",
    "Atlanta Silky Trap",
    "Philly Fast-Tune Melodic",
    "Chicago Emo Freestyle",
    "Melodic Pop-Trap Polish",
    "Compton Melodic",
    "Florida Soul-Trap",
    "NY Bouncy Hard-Tune",
    "Bronx Melodic Drill",
    "Emotional R&B-Rap",
    "Pittsburgh Laid-Back Melodic",
    "Bronx Melodic Hooks",
};
constexpr std::string_view kStreetRapExtra[] = {"levt", "f_6", "g_6", "q_6", "ckind", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbup", "mbdep", "satk", "dbl", "dblrnd", "dly", "dlydiv", "dlyfb", "rev", "rsize", "revk", "msair", "dmix"};
constexpr std::string_view kStreetRapMembers[] = {
    "Toronto Dark Melodic",
    "Atlanta Street Melodic",
    "Baton Rouge Raw Melodic",
    "Chicago Melodic Drill",
    "Florida Soulful Melodic",
    "Chicago Clean Melodic",
    "Memphis Laid-Back Flow",
    "Atlanta Trio Hook Voice",
    "Atlanta Trio Punch",
    "Atlanta Trio Smooth Flow",
    "New Orleans Raspy Tune",
    "Atlanta Animated Rap",
    "Atlanta Deep Drawl",
    "Miami Boss Voice",
    "Queens 2000s Sing-Rap",
    "Memphis Crunk to Trap",
    "90s Memphis Raw",
    "Virginia Producer Ad-Libs",
};
constexpr std::string_view kRageExtra[] = {"ckind", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbt3", "mbr3", "mbup", "mbdep", "satk", "msair", "dmix"};
constexpr std::string_view kRageMembers[] = {
    "Atlanta Rage Distortion",
    "Atlanta Rage Clip",
    "Portland Rage Layers",
    "Atlanta Dark Haze",
};
constexpr std::string_view kMoodyRBExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbup", "mbdep", "satk", "dbl", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair"};
constexpr std::string_view kMoodyRBMembers[] = {
    "Louisville Trapsoul",
    "Toronto Moody R&B",
    "Toronto 80s R&B-Pop",
    "Atlanta Smoky R&B",
    "Virginia Polished R&B",
    "Toronto Melodic R&B",
    "Atlanta Silky R&B Lead",
    "Sensual R&B Falsetto",
    "Intimate Dark R&B",
};
constexpr std::string_view kPopExtra[] = {"levt", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair", "sm_xhi"};
constexpr std::string_view kPopMembers[] = {
    "Virginia Falsetto",
    "Canadian Bright Pop",
    "LA Pop-Rap Sheen",
    "Memphis Falsetto Pop",
    "Nashville-to-Pop Polish",
    "Airy Pop Stacks",
    "Barbados Island Pop",
    "Gen-Z Pop-Rock",
    "London Disco-Pop",
    "Raspy Rock-Pop",
    "Dark Alt-Pop",
};
constexpr std::string_view kReggaetonExtra[] = {"levt", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbup", "mbdep", "satk", "dbl", "dblrnd", "msair"};
constexpr std::string_view kReggaetonMembers[] = {
    "Puerto Rico Reggaeton Trap",
};
constexpr std::string_view kFemaleRapExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "dly", "dlydiv", "dlyfb", "msair", "dmix"};
constexpr std::string_view kFemaleRapMembers[] = {
    "Memphis Female Rap",
    "Atlanta Female Rap Lead",
    "St. Louis Raw Rap",
    "Queens Sharp Rap Lead",
    "Bronx Loud Rap",
    "Houston Female Rap",
    "Bronx Soft-Spoken Drill",
};
constexpr std::string_view kSilkyRBExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair"};
constexpr std::string_view kSilkyRBMembers[] = {
    "Silky Alt-R&B Air",
    "Atlanta Laid-Back R&B",
    "Late-90s Silky R&B",
    "LA Breathy Alt-R&B",
    "Bay Area Modern R&B",
    "Organic Soul (No Tune)",
    "Lagos Afro-Soul",
};
constexpr std::string_view kPowerVocalExtra[] = {"levt", "speed", "amt", "human", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbup", "mbdep", "satk", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair"};
constexpr std::string_view kPowerVocalMembers[] = {
    "Houston Power Vocal",
    "London Soul Power",
    "Diva Ballad",
};
constexpr std::string_view kIntimatePopExtra[] = {"levt", "speed", "amt", "human", "f_11", "g_11", "q_11", "ckind", "satk", "tilt", "dblrnd"};
constexpr std::string_view kIntimatePopMembers[] = {
    "Whisper-Close Pop",
    "Cinematic Vintage Pop",
};
constexpr std::string_view kCountryExtra[] = {"levt", "speed", "amt", "human", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "satk", "dblrnd", "msair", "sm_xlo", "sm_xhi"};
constexpr std::string_view kCountryMembers[] = {
    "Country Golden Glow",
};

constexpr std::array<StyleGroup, kStyleGroupCount> kGroups = {{
    {"classic rock", 54, kClassicRockExtra, kClassicRockMembers, kClassicRockList},
    {"metal", 61, kMetalExtra, kMetalMembers, {}},
    {"punk", 54, kPunkExtra, kPunkMembers, {}},
    {"alternative", 57, kAlternativeExtra, kAlternativeMembers, {}},
    {"Korean pop", 66, kKoreanPopExtra, kKoreanPopMembers, {}},
    {"Korean hip-hop", 65, kKoreanHipHopExtra, kKoreanHipHopMembers, {}},
    {"melodic trap", 64, kMelodicTrapExtra, kMelodicTrapMembers, {}},
    {"street rap", 71, kStreetRapExtra, kStreetRapMembers, {}},
    {"rage", 61, kRageExtra, kRageMembers, {}},
    {"moody R&B", 69, kMoodyRBExtra, kMoodyRBMembers, {}},
    {"pop", 69, kPopExtra, kPopMembers, {}},
    {"reggaeton", 62, kReggaetonExtra, kReggaetonMembers, {}},
    {"female rap", 71, kFemaleRapExtra, kFemaleRapMembers, {}},
    {"silky R&B", 71, kSilkyRBExtra, kSilkyRBMembers, {}},
    {"power vocal", 73, kPowerVocalExtra, kPowerVocalMembers, {}},
    {"intimate pop", 59, kIntimatePopExtra, kIntimatePopMembers, {}},
    {"country", 64, kCountryExtra, kCountryMembers, {}},
}};

}  // namespace

std::span<const std::string_view> style_group_shared_keys() { return kSharedKeys; }
std::span<const PresetValue> common_style_defaults() { return kCommonList; }
std::span<const StyleGroup> style_groups() { return kGroups; }

}  // namespace kavo::presets
