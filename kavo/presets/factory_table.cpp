// The factory preset table as shipped: every row in table order. This file holds data only;
// the code that reads it is factory.cpp.
//
// Written by tools/kavo-presets/factory_content.py from its authoring tables; change the
// tables there and run it again rather than editing this file by hand.
//
// A row is {name, category, description, values}. Values are (key, plain value) pairs in
// stored order, kept in an array of their own named after the row number and defined above
// the table; a row without values passes {}. Names must stay unique when ASCII case is ignored.
// Values are packed (factory_pack.h): a key has at most packed::kKeyChars - 1 characters.
#include "kavo/presets/factory.h"
#include "kavo/presets/factory_pack.h"

namespace kavo::presets {
namespace {

constexpr std::string_view kHq = "HQ";
constexpr std::string_view kSignature = "Signature Styles";
constexpr std::string_view kMoods = "Moods";
constexpr std::string_view kHooks = "Hooks & Ad-libs";
constexpr std::string_view kCreative = "Creative";
constexpr std::string_view kSynth = "Synth & Vintage";
constexpr std::string_view kModulation = "Modulation";
constexpr std::string_view kMovieFx = "Movie FX";
constexpr std::string_view kUtility = "Utility";

// Aussie Hard Rock Scream
constexpr packed::Value kRow1[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 3.5f}, {"air", 2.5f}, {"drive", 40.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 5.0f}, {"distdrv", 60.0f}, {"disttone", 5500.0f},
};
// LA Sunset Strip Sneer
constexpr packed::Value kRow2[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 12.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 24.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 35.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// 70s British Rock Wail
constexpr packed::Value kRow3[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 27.0f}, {"rsize", 70.0f}, {"revk", 1.0f},
    {"rdamp", 55.0f}, {"rpre", 40.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 1.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Boston Blues-Rock Rasp
constexpr packed::Value kRow4[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 28.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.5f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 38.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 0.0f}, {"distdrv", 50.0f}, {"disttone", 4500.0f},
};
// Operatic Arena Rock
constexpr packed::Value kRow5[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 10.0f},
    {"rdamp", 55.0f}, {"rpre", 35.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 2.0f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// 60s London Swagger
constexpr packed::Value kRow6[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 14.0f}, {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 45.0f}, {"revk", 6.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 28.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Pasadena Party Rock
constexpr packed::Value kRow7[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 20.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 30.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Sheffield Arena Gloss
constexpr packed::Value kRow8[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 10.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 10.0f},
    {"rdamp", 55.0f}, {"rpre", 35.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 4.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"exc", 20.0f},
};
// Jersey Arena Anthem
constexpr packed::Value kRow9[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 10.0f},
    {"rdamp", 55.0f}, {"rpre", 35.0f}, {"width", 140.0f}, {"spread", 20.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Bay Area AOR Tenor
constexpr packed::Value kRow10[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 8.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 2.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// NYC Shout-Along Rock
constexpr packed::Value kRow11[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 32.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 130.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 32.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// 80s LA Glam Metal
constexpr packed::Value kRow12[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 12.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 26.0f}, {"rsize", 60.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"drive", 35.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Southern Rock Warmth
constexpr packed::Value kRow13[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 6.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.0f}, {"drive", 20.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Texas Boogie Growl
constexpr packed::Value kRow14[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", -0.8f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 45.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 8.0f}, {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 0.0f}, {"drive", 45.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 5.0f}, {"distdrv", 55.0f}, {"disttone", 4000.0f},
};
// 60s Psych Blues
constexpr packed::Value kRow15[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 12.0f}, {"ens", 0.0f}, {"pha", 25.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 22.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 26.0f}, {"rsize", 60.0f}, {"revk", 6.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// LA Baritone Croon
constexpr packed::Value kRow16[] = {
    {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", -0.3f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 0.5f}, {"drive", 10.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Spacious 70s Prog
constexpr packed::Value kRow17[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 10.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 20.0f}, {"dlydiv", 7.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 1.0f},
    {"rdamp", 55.0f}, {"rpre", 40.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Canadian Prog Tenor
constexpr packed::Value kRow18[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 18.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 3.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Seattle Rock Belt
constexpr packed::Value kRow19[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 24.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.5f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 34.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// 80s Rock Belt
constexpr packed::Value kRow20[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 6.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 26.0f}, {"rsize", 45.0f}, {"revk", 7.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 2.5f}, {"drive", 30.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Rock'n'Roll Sneer
constexpr packed::Value kRow21[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 25.0f}, {"dly", 16.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 30.0f}, {"revk", 6.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 28.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// 60s Raw Blues Rasp
constexpr packed::Value kRow22[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 28.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 45.0f}, {"revk", 2.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 38.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 1.0f}, {"distdrv", 45.0f}, {"disttone", 4200.0f},
};
// 80s Doubled Metal Lead
constexpr packed::Value kRow23[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 10.0f}, {"lofi", 0.0f},
    {"dbl", 42.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 20.0f}, {"rsize", 40.0f}, {"revk", 0.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 140.0f}, {"spread", 20.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"drive", 35.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Birmingham Doom
constexpr packed::Value kRow24[] = {
    {"t_on", 1.0f}, {"speed", 40.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 10.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 24.0f}, {"rsize", 65.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 2.0f}, {"mid", -2.0f},
    {"pres", 0.5f}, {"air", -3.0f}, {"drive", 35.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// NWOBHM Air-Raid Siren
constexpr packed::Value kRow25[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 10.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 26.0f}, {"rsize", 60.0f}, {"revk", 0.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 3.5f}, {"drive", 35.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// British Metal Scream
constexpr packed::Value kRow26[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.5f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 2.0f}, {"distdrv", 60.0f}, {"disttone", 5000.0f},
};
// Bay Area Thrash Bark
constexpr packed::Value kRow27[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 4.0f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 3.0f}, {"distdrv", 55.0f}, {"disttone", 4800.0f},
};
// LA Thrash Snarl
constexpr packed::Value kRow28[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 4.0f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 5.0f}, {"distdrv", 60.0f}, {"disttone", 5200.0f},
};
// Fast Thrash Shout
constexpr packed::Value kRow29[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 28.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 4.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 8.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 5.0f}, {"distdrv", 50.0f}, {"disttone", 5000.0f},
};
// Texas Groove Metal
constexpr packed::Value kRow30[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 1.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 42.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 9.0f}, {"distdrv", 60.0f}, {"disttone", 4500.0f},
};
// Gravel-Throat Rock'n'Roll
constexpr packed::Value kRow31[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 26.0f}, {"lofi", 0.0f},
    {"dbl", 15.0f}, {"dly", 10.0f}, {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"width", 110.0f}, {"spread", 10.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 1.5f}, {"drive", 35.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -20.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 5.0f}, {"distdrv", 58.0f}, {"disttone", 4200.0f},
};
// Epic Metal Tenor
constexpr packed::Value kRow32[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 10.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 70.0f}, {"revk", 1.0f},
    {"rdamp", 60.0f}, {"rpre", 40.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 35.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Theatrical Alt-Metal
constexpr packed::Value kRow33[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 8.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 12.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 24.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 35.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Iowa Masked Chaos
constexpr packed::Value kRow34[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 40.0f}, {"lofi", 0.0f},
    {"dbl", 38.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.5f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 3.0f}, {"distdrv", 70.0f}, {"disttone", 4500.0f},
};
// Bakersfield Nu-Metal
constexpr packed::Value kRow35[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 14.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 32.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Sacramento Dream Scream
constexpr packed::Value kRow36[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 10.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 28.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 70.0f}, {"revk", 1.0f},
    {"rdamp", 60.0f}, {"rpre", 40.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.5f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 0.0f}, {"distdrv", 50.0f}, {"disttone", 6000.0f},
};
// 2000s Hybrid Nu-Metal
constexpr packed::Value kRow37[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 12.0f}, {"lofi", 0.0f},
    {"dbl", 32.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 30.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// 90s Rap-Rock Fury
constexpr packed::Value kRow38[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 32.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.5f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 2.0f}, {"distdrv", 65.0f}, {"disttone", 5000.0f},
};
// Chicago Staccato Metal
constexpr packed::Value kRow39[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 26.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 38.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 5.0f}, {"distdrv", 50.0f}, {"disttone", 5500.0f},
};
// Modern Metal Anthem
constexpr packed::Value kRow40[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 10.0f}, {"lofi", 0.0f},
    {"dbl", 34.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 10.0f},
    {"rdamp", 60.0f}, {"rpre", 35.0f}, {"width", 135.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 35.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// UK Metalcore to Rock
constexpr packed::Value kRow41[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 14.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 34.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Welsh Metalcore
constexpr packed::Value kRow42[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 16.0f}, {"lofi", 0.0f},
    {"dbl", 32.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 36.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Post-Grunge Metal
constexpr packed::Value kRow43[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 10.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 1.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 34.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Doubled Radio Rock
constexpr packed::Value kRow44[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 42.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 140.0f}, {"spread", 20.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 28.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Modern Arena Rock
constexpr packed::Value kRow45[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 10.0f},
    {"rdamp", 55.0f}, {"rpre", 35.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 2.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Gothic Metal Soprano
constexpr packed::Value kRow46[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 10.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 85.0f}, {"revk", 1.0f},
    {"rdamp", 60.0f}, {"rpre", 40.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"drive", 12.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Dark Prog Spaces
constexpr packed::Value kRow47[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 18.0f}, {"dlydiv", 6.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 70.0f}, {"revk", 1.0f},
    {"rdamp", 60.0f}, {"rpre", 40.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 2.0f}, {"mid", -2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"drive", 18.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Occult Theatrical Rock
constexpr packed::Value kRow48[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 8.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 26.0f}, {"rsize", 40.0f}, {"revk", 4.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 2.0f}, {"mid", -2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"drive", 24.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// French Prog Death Roar
constexpr packed::Value kRow49[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", -0.8f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 45.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 2.0f}, {"mid", -2.0f},
    {"pres", 2.0f}, {"air", 0.0f}, {"drive", 45.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 3.0f}, {"distdrv", 70.0f}, {"disttone", 3800.0f},
};
// Virginia Groove Scream
constexpr packed::Value kRow50[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.5f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 9.0f}, {"distdrv", 65.0f}, {"disttone", 4500.0f},
};
// Florida Death Growl
constexpr packed::Value kRow51[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", -0.8f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 45.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 2.0f}, {"mid", -2.0f},
    {"pres", 2.0f}, {"air", 0.0f}, {"drive", 45.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 3.0f}, {"distdrv", 75.0f}, {"disttone", 3500.0f},
};
// Old-School Death Rasp
constexpr packed::Value kRow52[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 28.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 38.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 5.0f}, {"distdrv", 65.0f}, {"disttone", 4000.0f},
};
// Viking Death Growl
constexpr packed::Value kRow53[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", -0.8f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 45.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 70.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 2.0f}, {"mid", -2.0f},
    {"pres", 2.0f}, {"air", 0.0f}, {"drive", 45.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 2.0f}, {"distdrv", 70.0f}, {"disttone", 3800.0f},
};
// Swedish Melodic Death
constexpr packed::Value kRow54[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 40.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 42.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 5.0f}, {"distdrv", 60.0f}, {"disttone", 4500.0f},
};
// Norwegian Black Metal
constexpr packed::Value kRow55[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 35.0f}, {"lofi", 15.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 28.0f}, {"rsize", 80.0f}, {"revk", 2.0f},
    {"rdamp", 60.0f}, {"rpre", 15.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 2.0f}, {"mid", -2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"drive", 40.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
    {"disttype", 3.0f}, {"distdrv", 70.0f}, {"disttone", 4000.0f},
};
// Seattle Grunge Scream
constexpr packed::Value kRow56[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 26.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 20.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 3.5f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 3.0f}, {"distdrv", 60.0f}, {"disttone", 4200.0f},
};
// Seattle Grunge Baritone
constexpr packed::Value kRow57[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", -0.3f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 0.5f}, {"drive", 30.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Seattle Grunge Wail
constexpr packed::Value kRow58[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 2.0f}, {"drive", 34.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Grunge Dark Harmonies
constexpr packed::Value kRow59[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 42.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 140.0f}, {"spread", 20.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 0.5f}, {"air", -2.5f}, {"drive", 26.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Doubled Alt-Rock Scream
constexpr packed::Value kRow60[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 0.0f},
    {"dbl", 42.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 20.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 140.0f}, {"spread", 20.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 3.5f}, {"air", 1.0f}, {"drive", 40.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 5.0f}, {"distdrv", 55.0f}, {"disttone", 4800.0f},
};
// LA Funk-Rock Rap-Sing
constexpr packed::Value kRow61[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 15.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 28.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Chicago 90s Alt Sneer
constexpr packed::Value kRow62[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 6.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 30.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Oxford Art-Rock Falsetto
constexpr packed::Value kRow63[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 20.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 75.0f}, {"revk", 1.0f},
    {"rdamp", 55.0f}, {"rpre", 40.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 3.0f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// UK Falsetto Drama
constexpr packed::Value kRow64[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 26.0f}, {"rsize", 65.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 3.0f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Sheffield Indie Croon
constexpr packed::Value kRow65[] = {
    {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 10.0f}, {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 1.0f}, {"drive", 10.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Vegas Synth-Rock
constexpr packed::Value kRow66[] = {
    {"t_on", 1.0f}, {"speed", 70.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 14.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 18.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 2.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Stadium Pop-Rock
constexpr packed::Value kRow67[] = {
    {"t_on", 1.0f}, {"speed", 70.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 26.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 10.0f},
    {"rdamp", 55.0f}, {"rpre", 35.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 2.5f}, {"drive", 25.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Ohio Sing-Rap Alt
constexpr packed::Value kRow68[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 1.0f}, {"drive", 20.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Detroit Garage Raw
constexpr packed::Value kRow69[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 26.0f}, {"lofi", 10.0f},
    {"dbl", 20.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 50.0f}, {"revk", 2.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 1.0f}, {"drive", 35.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
    {"disttype", 3.0f}, {"distdrv", 60.0f}, {"disttone", 4000.0f},
};
// Desert Rock Falsetto
constexpr packed::Value kRow70[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 18.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 3.0f}, {"drive", 28.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Post-Grunge Baritone
constexpr packed::Value kRow71[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", -0.3f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 26.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 0.5f}, {"drive", 28.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Canadian Radio Rock
constexpr packed::Value kRow72[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 2.5f}, {"drive", 26.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// Nu-Metal to Arena Rock
constexpr packed::Value kRow73[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 8.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 20.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 30.0f}, {"rsize", 80.0f}, {"revk", 10.0f},
    {"rdamp", 60.0f}, {"rpre", 35.0f}, {"width", 120.0f}, {"spread", 15.0f}, {"low", 0.5f}, {"mid", -2.0f},
    {"pres", 3.0f}, {"air", 1.0f}, {"drive", 35.0f}, {"satk", 2.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 90.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 3000.0f},
};
// Italian Glam Revival
constexpr packed::Value kRow74[] = {
    {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 12.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 24.0f}, {"rsize", 50.0f}, {"revk", 3.0f},
    {"rdamp", 55.0f}, {"rpre", 20.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 1.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 2.5f}, {"drive", 32.0f}, {"satk", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f},
    {"ratio", 3.5f}, {"atk", 5.0f}, {"rel", 120.0f}, {"mkup", 4.0f}, {"deess", 30.0f}, {"dlytone", 3500.0f},
};
// SoCal Pop-Punk
constexpr packed::Value kRow75[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 30.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// East Bay Pop-Punk
constexpr packed::Value kRow76[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 32.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Skate-Punk Metal
constexpr packed::Value kRow77[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 32.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 8.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 34.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// OC Punk Yelp
constexpr packed::Value kRow78[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 25.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 4.0f}, {"air", 1.5f}, {"drive", 30.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// NYC 1-2-3-4 Punk
constexpr packed::Value kRow79[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 25.0f}, {"dly", 8.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 30.0f}, {"revk", 11.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 34.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// London '77 Punk
constexpr packed::Value kRow80[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 25.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 4.0f}, {"air", 1.5f}, {"drive", 36.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Punk Dub Shout
constexpr packed::Value kRow81[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 25.0f}, {"dly", 30.0f}, {"dlydiv", 4.0f}, {"dlyfb", 55.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 30.0f}, {"revk", 6.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 30.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 1800.0f},
};
// Melodic Hardcore Harmonies
constexpr packed::Value kRow82[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 42.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 140.0f}, {"spread", 20.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 32.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Melodic Hardcore Anthem
constexpr packed::Value kRow83[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 34.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 24.0f}, {"rsize", 60.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 34.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Nashville Pop-Punk Belt
constexpr packed::Value kRow84[] = {
    {"t_on", 1.0f}, {"speed", 70.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 30.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Chicago Soul-Punk
constexpr packed::Value kRow85[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 25.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 30.0f}, {"revk", 3.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 1.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 24.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Theatrical Emo
constexpr packed::Value kRow86[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 6.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 18.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 1.5f}, {"drive", 30.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Pop-Punk Princess
constexpr packed::Value kRow87[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 3.0f}, {"drive", 24.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Modern Punk Chaos
constexpr packed::Value kRow88[] = {
    {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 30.0f}, {"lofi", 8.0f},
    {"dbl", 25.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.5f}, {"air", 1.5f}, {"drive", 40.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -24.0f},
    {"ratio", 6.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
    {"disttype", 3.0f}, {"distdrv", 55.0f}, {"disttone", 4500.0f},
};
// 2020s Pop-Punk Revival
constexpr packed::Value kRow89[] = {
    {"t_on", 1.0f}, {"speed", 70.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 3.0f}, {"drive", 30.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Glossy Pop-Punk
constexpr packed::Value kRow90[] = {
    {"t_on", 1.0f}, {"speed", 72.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 10.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 10.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 4.5f}, {"drive", 30.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Clean Pop-Punk
constexpr packed::Value kRow91[] = {
    {"t_on", 1.0f}, {"speed", 70.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 25.0f}, {"dly", 5.0f}, {"dlydiv", 0.0f}, {"dlyfb", 15.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 14.0f}, {"rsize", 30.0f}, {"revk", 2.0f},
    {"rdamp", 50.0f}, {"rpre", 10.0f}, {"width", 115.0f}, {"spread", 10.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 18.0f}, {"satk", 3.0f}, {"ckind", 1.0f}, {"thr", -18.0f},
    {"ratio", 4.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 30.0f}, {"dlytone", 4000.0f},
};
// Seoul Boy-Group Gloss
constexpr packed::Value kRow92[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 10.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 26.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 4.5f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Girl-Crush Pop
constexpr packed::Value kRow93[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 4.0f}, {"drive", 16.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -24.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Y2K Soft Pop
constexpr packed::Value kRow94[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 8.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 20.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 4.5f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Noise-Pop Rap
constexpr packed::Value kRow95[] = {
    {"t_on", 1.0f}, {"speed", 90.0f}, {"amt", 95.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 26.0f}, {"lofi", 0.0f},
    {"dbl", 18.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 35.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 15.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 30.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 4500.0f},
    {"disttype", 10.0f}, {"distdrv", 55.0f}, {"disttone", 6000.0f},
};
// Seoul Sparkle Pop
constexpr packed::Value kRow96[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 10.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 20.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 4.5f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Smooth Boy-Group
constexpr packed::Value kRow97[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 3.5f}, {"drive", 6.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Hip-Hop Pop
constexpr packed::Value kRow98[] = {
    {"t_on", 1.0f}, {"speed", 90.0f}, {"amt", 95.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 20.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 35.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 15.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 3.0f}, {"drive", 15.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 4500.0f},
};
// Seoul Hyper-Gloss Pop
constexpr packed::Value kRow99[] = {
    {"t_on", 1.0f}, {"speed", 90.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 14.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.5f}, {"air", 5.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Big Unison
constexpr packed::Value kRow100[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 45.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 160.0f}, {"spread", 40.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 4.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Punchy Girl-Group
constexpr packed::Value kRow101[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 4.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -25.0f},
    {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Anthem Rap
constexpr packed::Value kRow102[] = {
    {"t_on", 1.0f}, {"speed", 90.0f}, {"amt", 95.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 26.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 35.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 15.0f}, {"width", 130.0f}, {"spread", 12.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 15.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 4500.0f},
};
// Seoul Bold Girl-Group
constexpr packed::Value kRow103[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 28.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 18.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 4.0f}, {"drive", 14.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Seoul Pop-R&B Tenor
constexpr packed::Value kRow104[] = {
    {"t_on", 1.0f}, {"speed", 80.0f}, {"amt", 95.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 4.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// K-R&B Silk
constexpr packed::Value kRow105[] = {
    {"t_on", 1.0f}, {"speed", 78.0f}, {"amt", 95.0f}, {"human", 25.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 24.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"drive", 4.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Alt K-R&B Falsetto
constexpr packed::Value kRow106[] = {
    {"t_on", 1.0f}, {"speed", 80.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 26.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 1.5f}, {"air", 3.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Smooth K-R&B
constexpr packed::Value kRow107[] = {
    {"t_on", 1.0f}, {"speed", 80.0f}, {"amt", 95.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 22.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 45.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 22.0f}, {"rsize", 45.0f}, {"revk", 0.0f},
    {"rdamp", 45.0f}, {"rpre", 25.0f}, {"width", 125.0f}, {"spread", 20.0f}, {"low", 0.0f}, {"mid", -1.5f},
    {"pres", 2.0f}, {"air", 4.0f}, {"drive", 5.0f}, {"satk", 0.0f}, {"ckind", 0.0f}, {"thr", -22.0f},
    {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f}, {"mkup", 4.0f}, {"deess", 40.0f}, {"dlytone", 5000.0f},
};
// Dark K-Trap
constexpr packed::Value kRow108[] = {
    {"t_on", 1.0f}, {"speed", 92.0f}, {"amt", 90.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 18.0f}, {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 35.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 15.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 2.0f}, {"mid", -1.5f},
    {"pres", 0.5f}, {"air", -2.5f}, {"drive", 15.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 4500.0f},
};
// Melodic K-Rap
constexpr packed::Value kRow109[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 95.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 18.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 35.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 15.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 3.0f}, {"drive", 15.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 4500.0f},
};
// Hard K-Trap
constexpr packed::Value kRow110[] = {
    {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 26.0f}, {"lofi", 0.0f},
    {"dbl", 18.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 12.0f}, {"rsize", 35.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 15.0f}, {"width", 115.0f}, {"spread", 12.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 30.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 4500.0f},
    {"disttype", 2.0f}, {"distdrv", 50.0f}, {"disttone", 5500.0f},
};
// K-Hip-Hop Hooks
constexpr packed::Value kRow111[] = {
    {"t_on", 1.0f}, {"speed", 90.0f}, {"amt", 95.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octdn", 0.0f}, {"octup", 0.0f}, {"cho", 0.0f}, {"ens", 0.0f}, {"pha", 0.0f}, {"dist", 0.0f}, {"lofi", 0.0f},
    {"dbl", 30.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"pp", 0.0f}, {"dlyduck", 50.0f},
    {"athrow", 0.0f}, {"athrowlv", 70.0f}, {"athrowev", 0.0f}, {"rev", 16.0f}, {"rsize", 35.0f}, {"revk", 0.0f},
    {"rdamp", 55.0f}, {"rpre", 15.0f}, {"width", 135.0f}, {"spread", 12.0f}, {"low", 0.5f}, {"mid", -1.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"drive", 15.0f}, {"satk", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f},
    {"ratio", 5.0f}, {"atk", 2.0f}, {"rel", 80.0f}, {"mkup", 5.0f}, {"deess", 35.0f}, {"dlytone", 4500.0f},
};
// Classic Rock Lead
constexpr packed::Value kRow112[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 28.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Classic Rock Hook
constexpr packed::Value kRow113[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 28.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 24.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Hard Rock Lead
constexpr packed::Value kRow114[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 55.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 35.0f}, {"satk", 2.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 28.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 16.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Hard Rock Hook
constexpr packed::Value kRow115[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 55.0f}, {"amt", 65.0f}, {"human", 30.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 35.0f}, {"satk", 2.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 28.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 22.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Arena Rock Lead
constexpr packed::Value kRow116[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 25.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 22.0f},
    {"revk", 10.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Arena Rock Hook
constexpr packed::Value kRow117[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 25.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 28.0f},
    {"revk", 10.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Glam Rock Lead
constexpr packed::Value kRow118[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 30.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 12.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 14.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 22.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Glam Rock Hook
constexpr packed::Value kRow119[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 30.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 3.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 12.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 18.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 28.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Southern Rock Lead
constexpr packed::Value kRow120[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 65.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 22.0f}, {"satk", 1.0f}, {"low", 1.5f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 10.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 16.0f},
    {"revk", 6.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Southern Rock Hook
constexpr packed::Value kRow121[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 65.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 22.0f}, {"satk", 1.0f}, {"low", 1.5f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 14.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 22.0f},
    {"revk", 6.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Psychedelic Rock Lead
constexpr packed::Value kRow122[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 45.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 15.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 12.0f}, {"pha", 25.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 22.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 40.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 24.0f},
    {"revk", 6.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Psychedelic Rock Hook
constexpr packed::Value kRow123[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 45.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 15.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 12.0f}, {"pha", 25.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 26.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 40.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 30.0f},
    {"revk", 6.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Prog Rock Lead
constexpr packed::Value kRow124[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 30.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 15.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 26.0f},
    {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Prog Rock Hook
constexpr packed::Value kRow125[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 30.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 15.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 32.0f},
    {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Garage Rock Lead
constexpr packed::Value kRow126[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 60.0f}, {"human", 45.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 35.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 30.0f}, {"disttype", 3.0f}, {"lofi", 12.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 10.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 10.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Garage Rock Hook
constexpr packed::Value kRow127[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 60.0f}, {"human", 45.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 35.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 30.0f}, {"disttype", 3.0f}, {"lofi", 12.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 14.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 16.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Stoner Rock Lead
constexpr packed::Value kRow128[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 55.0f}, {"human", 45.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 35.0f}, {"satk", 1.0f}, {"low", 2.0f},
    {"pres", 1.5f}, {"air", 0.5f}, {"tilt", 0.0f}, {"dist", 32.0f}, {"disttype", 3.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 20.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Stoner Rock Hook
constexpr packed::Value kRow129[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 55.0f}, {"human", 45.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 35.0f}, {"satk", 1.0f}, {"low", 2.0f},
    {"pres", 1.5f}, {"air", 1.0f}, {"tilt", 0.0f}, {"dist", 32.0f}, {"disttype", 3.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 26.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Alt Rock Lead
constexpr packed::Value kRow130[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 26.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Alt Rock Hook
constexpr packed::Value kRow131[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 26.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 24.0f},
    {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Seattle Grunge Lead
constexpr packed::Value kRow132[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 38.0f}, {"satk", 1.0f}, {"low", 1.5f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 28.0f}, {"disttype", 3.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 16.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Seattle Grunge Hook
constexpr packed::Value kRow133[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 38.0f}, {"satk", 1.0f}, {"low", 1.5f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 28.0f}, {"disttype", 3.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 22.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Shoegaze Lead
constexpr packed::Value kRow134[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 22.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 26.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 22.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 45.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 34.0f},
    {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 120.0f}, {"spread", 30.0f},
};
// Shoegaze Hook
constexpr packed::Value kRow135[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 22.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 44.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 26.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 45.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 40.0f},
    {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 160.0f}, {"whigh", 145.0f}, {"spread", 45.0f},
};
// Heavy Metal Lead
constexpr packed::Value kRow136[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 40.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 30.0f}, {"disttype", 2.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 26.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 16.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Heavy Metal Hook
constexpr packed::Value kRow137[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 40.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 30.0f}, {"disttype", 2.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 44.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 22.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Thrash Metal Lead
constexpr packed::Value kRow138[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 42.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 34.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 24.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 10.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Thrash Metal Hook
constexpr packed::Value kRow139[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 42.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 34.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 42.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 16.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Death Metal Lead
constexpr packed::Value kRow140[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 50.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", -0.5f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 45.0f}, {"satk", 1.0f}, {"low", 2.0f},
    {"pres", 1.5f}, {"air", 0.5f}, {"tilt", 0.0f}, {"dist", 40.0f}, {"disttype", 3.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 12.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Death Metal Hook
constexpr packed::Value kRow141[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 50.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", -0.5f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 45.0f}, {"satk", 1.0f}, {"low", 2.0f},
    {"pres", 1.5f}, {"air", 1.0f}, {"tilt", 0.0f}, {"dist", 40.0f}, {"disttype", 3.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Black Metal Lead
constexpr packed::Value kRow142[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 50.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 40.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", -2.0f}, {"tilt", -1.0f}, {"dist", 36.0f}, {"disttype", 3.0f}, {"lofi", 15.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 28.0f},
    {"revk", 12.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Black Metal Hook
constexpr packed::Value kRow143[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 50.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 40.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", -1.5f}, {"tilt", -1.0f}, {"dist", 36.0f}, {"disttype", 3.0f}, {"lofi", 15.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 34.0f},
    {"revk", 12.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Doom Metal Lead
constexpr packed::Value kRow144[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 50.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 30.0f}, {"satk", 1.0f}, {"low", 2.0f},
    {"pres", 1.5f}, {"air", -2.5f}, {"tilt", -1.5f}, {"dist", 16.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 26.0f},
    {"revk", 0.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Doom Metal Hook
constexpr packed::Value kRow145[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 40.0f}, {"amt", 50.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 30.0f}, {"satk", 1.0f}, {"low", 2.0f},
    {"pres", 1.5f}, {"air", -2.0f}, {"tilt", -1.5f}, {"dist", 16.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 32.0f},
    {"revk", 0.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Metalcore Lead
constexpr packed::Value kRow146[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 70.0f}, {"amt", 75.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 36.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 28.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 26.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Metalcore Hook
constexpr packed::Value kRow147[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 70.0f}, {"amt", 75.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 36.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 28.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 44.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 24.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Nu Metal Lead
constexpr packed::Value kRow148[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 68.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 36.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 26.0f}, {"disttype", 2.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 15.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 14.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Nu Metal Hook
constexpr packed::Value kRow149[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 68.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 36.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 26.0f}, {"disttype", 2.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 19.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 20.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Post-Hardcore Lead
constexpr packed::Value kRow150[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 65.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 38.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 27.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 22.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Post-Hardcore Hook
constexpr packed::Value kRow151[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 65.0f}, {"amt", 70.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 38.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 27.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 40.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 24.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Punk Rock Lead
constexpr packed::Value kRow152[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 34.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 10.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Punk Rock Hook
constexpr packed::Value kRow153[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 65.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 34.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 0.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 16.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Pop Punk Lead
constexpr packed::Value kRow154[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 72.0f}, {"amt", 80.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 26.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 26.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 10.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 14.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Pop Punk Hook
constexpr packed::Value kRow155[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 72.0f}, {"amt", 80.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 26.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 44.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 14.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 20.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Hardcore Punk Lead
constexpr packed::Value kRow156[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 42.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 3.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 30.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 22.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 8.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 8.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Hardcore Punk Hook
constexpr packed::Value kRow157[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 50.0f}, {"amt", 60.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 42.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 3.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 30.0f}, {"disttype", 5.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 40.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 12.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 14.0f},
    {"revk", 2.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Ska Punk Lead
constexpr packed::Value kRow158[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 65.0f}, {"amt", 75.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 22.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 14.0f},
    {"revk", 6.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Ska Punk Hook
constexpr packed::Value kRow159[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 65.0f}, {"amt", 75.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 22.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 20.0f},
    {"revk", 6.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Emo Rock Lead
constexpr packed::Value kRow160[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 65.0f}, {"amt", 75.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 24.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 22.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 20.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// Emo Rock Hook
constexpr packed::Value kRow161[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 65.0f}, {"amt", 75.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 24.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 40.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 26.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// J-Rock Lead
constexpr packed::Value kRow162[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 70.0f}, {"amt", 80.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 28.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 26.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 14.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 20.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// J-Rock Hook
constexpr packed::Value kRow163[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 70.0f}, {"amt", 80.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 28.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 3.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 44.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 18.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 26.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// K-Pop Boy Group Lead
constexpr packed::Value kRow164[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 8.0f}, {"dbl", 20.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// K-Pop Boy Group Hook
constexpr packed::Value kRow165[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 4.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 8.0f}, {"dbl", 38.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 24.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// K-Pop Girl Group Lead
constexpr packed::Value kRow166[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 4.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 8.0f}, {"dbl", 20.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 14.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// K-Pop Girl Group Hook
constexpr packed::Value kRow167[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 5.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 8.0f}, {"dbl", 38.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 18.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 24.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// K-Ballad Lead
constexpr packed::Value kRow168[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 80.0f}, {"human", 30.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 28.0f},
    {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// K-Ballad Hook
constexpr packed::Value kRow169[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 60.0f}, {"amt", 80.0f}, {"human", 30.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 34.0f},
    {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// K-R&B Lead
constexpr packed::Value kRow170[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 82.0f}, {"amt", 90.0f}, {"human", 25.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 22.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// K-R&B Hook
constexpr packed::Value kRow171[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 82.0f}, {"amt", 90.0f}, {"human", 25.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 28.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// K-Trap Lead
constexpr packed::Value kRow172[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 98.0f}, {"amt", 100.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 20.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 3.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 18.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 14.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// K-Trap Hook
constexpr packed::Value kRow173[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 98.0f}, {"amt", 100.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 20.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 22.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 20.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// K-Hip-Hop Lead
constexpr packed::Value kRow174[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 88.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 18.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 15.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 0.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 0.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 12.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 110.0f}, {"whigh", 120.0f}, {"spread", 10.0f},
};
// K-Hip-Hop Hook
constexpr packed::Value kRow175[] = {
    {"c_on", 1.0f}, {"eq_on", 1.0f}, {"d_on", 1.0f}, {"t_on", 1.0f}, {"h_on", 0.0f}, {"e_on", 1.0f}, {"f_on", 1.0f},
    {"rk_on", 0.0f}, {"dbl_on", 1.0f}, {"dly_on", 1.0f}, {"rev_on", 1.0f}, {"i_on", 1.0f}, {"arp_on", 0.0f},
    {"hpf", 100.0f}, {"gate", -60.0f}, {"breath", 15.0f}, {"on_1", 1.0f}, {"t_1", 3.0f}, {"f_1", 70.0f},
    {"g_1", 0.0f}, {"q_1", 0.707f}, {"on_2", 0.0f}, {"t_2", 1.0f}, {"f_2", 90.0f}, {"g_2", 0.0f}, {"q_2", 0.707f},
    {"on_3", 0.0f}, {"t_3", 0.0f}, {"f_3", 160.0f}, {"g_3", 0.0f}, {"q_3", 1.0f}, {"on_4", 1.0f}, {"t_4", 0.0f},
    {"f_4", 250.0f}, {"g_4", -2.0f}, {"q_4", 1.0f}, {"on_5", 0.0f}, {"t_5", 0.0f}, {"f_5", 400.0f}, {"g_5", 0.0f},
    {"q_5", 1.0f}, {"on_6", 1.0f}, {"t_6", 0.0f}, {"f_6", 650.0f}, {"g_6", -1.0f}, {"q_6", 1.0f}, {"on_7", 0.0f},
    {"t_7", 0.0f}, {"f_7", 1000.0f}, {"g_7", 0.0f}, {"q_7", 1.0f}, {"on_8", 0.0f}, {"t_8", 0.0f}, {"f_8", 1600.0f},
    {"g_8", 0.0f}, {"q_8", 1.0f}, {"on_9", 1.0f}, {"t_9", 0.0f}, {"f_9", 2500.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_10", 0.0f}, {"t_10", 0.0f}, {"f_10", 4000.0f}, {"g_10", 0.0f}, {"q_10", 1.0f}, {"on_11", 0.0f},
    {"t_11", 0.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"on_12", 1.0f}, {"t_12", 2.0f},
    {"f_12", 12000.0f}, {"g_12", 2.0f}, {"q_12", 0.707f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f},
    {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"atk2", 15.0f}, {"rel2", 250.0f}, {"mkup2", 2.0f}, {"ds_on", 1.0f},
    {"deess", 35.0f}, {"dsfreq", 6500.0f}, {"speed", 88.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"shift", 0.0f},
    {"formant", 0.0f}, {"octdn", 0.0f}, {"octup", 0.0f}, {"drive", 18.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"dist", 0.0f}, {"disttype", 0.0f}, {"lofi", 0.0f},
    {"cho", 0.0f}, {"pha", 0.0f}, {"ens", 0.0f}, {"dbl", 33.0f}, {"von_1", 1.0f}, {"vpan_1", -80.0f},
    {"vdel_1", 12.0f}, {"vdet_1", -8.0f}, {"vdep_1", 20.0f}, {"vgain_1", -3.0f}, {"von_2", 1.0f}, {"vpan_2", 80.0f},
    {"vdel_2", 19.0f}, {"vdet_2", 8.0f}, {"vdep_2", 20.0f}, {"vgain_2", -3.0f}, {"von_3", 1.0f}, {"vpan_3", -40.0f},
    {"vdel_3", 27.0f}, {"vdet_3", -14.0f}, {"vdep_3", 30.0f}, {"vgain_3", -6.0f}, {"von_4", 1.0f},
    {"vpan_4", 40.0f}, {"vdel_4", 34.0f}, {"vdet_4", 14.0f}, {"vdep_4", 30.0f}, {"vgain_4", -6.0f}, {"dly", 20.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 3500.0f}, {"pp", 0.0f}, {"dlyduck", 40.0f}, {"rev", 18.0f},
    {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"revduck", 20.0f}, {"wlow", 80.0f},
    {"wmid", 135.0f}, {"whigh", 145.0f}, {"spread", 25.0f},
};
// Trap Lead
constexpr packed::Value kRow176[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Hook
constexpr packed::Value kRow177[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 32.0f},
    {"dly_on", 1.0f}, {"dly", 19.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Trap Verse
constexpr packed::Value kRow178[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 9.0f},
    {"dly_on", 1.0f}, {"dly", 11.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 11.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Ad-Lib
constexpr packed::Value kRow179[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 4.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 11.2f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Doubles
constexpr packed::Value kRow180[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Trap Choir
constexpr packed::Value kRow181[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Trap Whisper
constexpr packed::Value kRow182[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 1.0f}, {"low", -1.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Anthem
constexpr packed::Value kRow183[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 0.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Trap Late Night
constexpr packed::Value kRow184[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 2.5f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Radio
constexpr packed::Value kRow185[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Trap Dark
constexpr packed::Value kRow186[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 1.5f}, {"pres", 1.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Airy
constexpr packed::Value kRow187[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 3.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Wide
constexpr packed::Value kRow188[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Trap Vintage
constexpr packed::Value kRow189[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Dreamy
constexpr packed::Value kRow190[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 0.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Trap Gritty
constexpr packed::Value kRow191[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Trap Stacked
constexpr packed::Value kRow192[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Trap Intimate
constexpr packed::Value kRow193[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Trap Club
constexpr packed::Value kRow194[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Trap Live
constexpr packed::Value kRow195[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 98.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Lead
constexpr packed::Value kRow196[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Hook
constexpr packed::Value kRow197[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 30.0f},
    {"dly_on", 1.0f}, {"dly", 17.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Drill Verse
constexpr packed::Value kRow198[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 7.0f},
    {"dly_on", 1.0f}, {"dly", 9.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 9.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Ad-Lib
constexpr packed::Value kRow199[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 4.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 9.6f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Doubles
constexpr packed::Value kRow200[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Drill Choir
constexpr packed::Value kRow201[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Drill Whisper
constexpr packed::Value kRow202[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 3.0f}, {"low", -0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Anthem
constexpr packed::Value kRow203[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 2.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Drill Late Night
constexpr packed::Value kRow204[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 1.5f}, {"pres", 3.0f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Radio
constexpr packed::Value kRow205[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Drill Dark
constexpr packed::Value kRow206[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 2.0f}, {"pres", 2.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Airy
constexpr packed::Value kRow207[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 4.0f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Wide
constexpr packed::Value kRow208[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Drill Vintage
constexpr packed::Value kRow209[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Dreamy
constexpr packed::Value kRow210[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 2.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Drill Gritty
constexpr packed::Value kRow211[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Drill Stacked
constexpr packed::Value kRow212[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Drill Intimate
constexpr packed::Value kRow213[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Drill Club
constexpr packed::Value kRow214[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Drill Live
constexpr packed::Value kRow215[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 3.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Lead
constexpr packed::Value kRow216[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Hook
constexpr packed::Value kRow217[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 33.0f},
    {"dly_on", 1.0f}, {"dly", 21.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// R&B Verse
constexpr packed::Value kRow218[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 13.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 19.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Ad-Lib
constexpr packed::Value kRow219[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 3.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 17.6f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Doubles
constexpr packed::Value kRow220[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// R&B Choir
constexpr packed::Value kRow221[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 30.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// R&B Whisper
constexpr packed::Value kRow222[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Anthem
constexpr packed::Value kRow223[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 0.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// R&B Late Night
constexpr packed::Value kRow224[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Radio
constexpr packed::Value kRow225[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// R&B Dark
constexpr packed::Value kRow226[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 2.5f}, {"pres", 0.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Airy
constexpr packed::Value kRow227[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 2.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Wide
constexpr packed::Value kRow228[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// R&B Vintage
constexpr packed::Value kRow229[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Dreamy
constexpr packed::Value kRow230[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 0.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// R&B Gritty
constexpr packed::Value kRow231[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// R&B Stacked
constexpr packed::Value kRow232[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// R&B Intimate
constexpr packed::Value kRow233[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// R&B Club
constexpr packed::Value kRow234[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// R&B Live
constexpr packed::Value kRow235[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f},
    {"human", 25.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 15.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 60.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Lead
constexpr packed::Value kRow236[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Hook
constexpr packed::Value kRow237[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 34.0f},
    {"dly_on", 1.0f}, {"dly", 17.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Pop Verse
constexpr packed::Value kRow238[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 11.0f},
    {"dly_on", 1.0f}, {"dly", 9.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 15.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Ad-Lib
constexpr packed::Value kRow239[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 3.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.4f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Doubles
constexpr packed::Value kRow240[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Pop Choir
constexpr packed::Value kRow241[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Pop Whisper
constexpr packed::Value kRow242[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 0.0f}, {"low", -1.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Anthem
constexpr packed::Value kRow243[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 0.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Pop Late Night
constexpr packed::Value kRow244[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 2.0f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Radio
constexpr packed::Value kRow245[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Pop Dark
constexpr packed::Value kRow246[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 1.5f}, {"pres", 1.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Airy
constexpr packed::Value kRow247[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Wide
constexpr packed::Value kRow248[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Pop Vintage
constexpr packed::Value kRow249[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Dreamy
constexpr packed::Value kRow250[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 0.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Pop Gritty
constexpr packed::Value kRow251[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Pop Stacked
constexpr packed::Value kRow252[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Pop Intimate
constexpr packed::Value kRow253[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Pop Club
constexpr packed::Value kRow254[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Pop Live
constexpr packed::Value kRow255[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Lead
constexpr packed::Value kRow256[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Hook
constexpr packed::Value kRow257[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 32.0f},
    {"dly_on", 1.0f}, {"dly", 21.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Afrobeats Verse
constexpr packed::Value kRow258[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 9.0f},
    {"dly_on", 1.0f}, {"dly", 13.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 13.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Ad-Lib
constexpr packed::Value kRow259[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 3.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.8f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Doubles
constexpr packed::Value kRow260[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Afrobeats Choir
constexpr packed::Value kRow261[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Afrobeats Whisper
constexpr packed::Value kRow262[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 1.0f}, {"low", -1.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Anthem
constexpr packed::Value kRow263[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 0.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Afrobeats Late Night
constexpr packed::Value kRow264[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 2.0f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Radio
constexpr packed::Value kRow265[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Afrobeats Dark
constexpr packed::Value kRow266[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 1.5f}, {"pres", 1.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Airy
constexpr packed::Value kRow267[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Wide
constexpr packed::Value kRow268[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Afrobeats Vintage
constexpr packed::Value kRow269[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Dreamy
constexpr packed::Value kRow270[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 0.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Afrobeats Gritty
constexpr packed::Value kRow271[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Afrobeats Stacked
constexpr packed::Value kRow272[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Afrobeats Intimate
constexpr packed::Value kRow273[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Afrobeats Club
constexpr packed::Value kRow274[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Afrobeats Live
constexpr packed::Value kRow275[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 92.0f},
    {"human", 15.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Lead
constexpr packed::Value kRow276[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Hook
constexpr packed::Value kRow277[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 36.0f},
    {"dly_on", 1.0f}, {"dly", 21.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Rage Verse
constexpr packed::Value kRow278[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 13.0f},
    {"dly_on", 1.0f}, {"dly", 13.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 11.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Ad-Lib
constexpr packed::Value kRow279[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 4.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 11.2f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Doubles
constexpr packed::Value kRow280[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Rage Choir
constexpr packed::Value kRow281[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Rage Whisper
constexpr packed::Value kRow282[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 10.0f}, {"low", -1.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Anthem
constexpr packed::Value kRow283[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 0.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Rage Late Night
constexpr packed::Value kRow284[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 1.0f}, {"pres", 3.0f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 20.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Radio
constexpr packed::Value kRow285[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 20.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Rage Dark
constexpr packed::Value kRow286[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 1.5f}, {"pres", 2.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f},
    {"dist", 35.0f}, {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f},
    {"dbl", 18.0f}, {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f},
    {"rev_on", 1.0f}, {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Airy
constexpr packed::Value kRow287[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 4.0f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Wide
constexpr packed::Value kRow288[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Rage Vintage
constexpr packed::Value kRow289[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Dreamy
constexpr packed::Value kRow290[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 0.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Rage Gritty
constexpr packed::Value kRow291[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Rage Stacked
constexpr packed::Value kRow292[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Rage Intimate
constexpr packed::Value kRow293[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Rage Club
constexpr packed::Value kRow294[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Rage Live
constexpr packed::Value kRow295[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 2.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Lo-Fi Lead
constexpr packed::Value kRow296[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Hook
constexpr packed::Value kRow297[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -0.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 28.0f},
    {"dly_on", 1.0f}, {"dly", 17.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Verse
constexpr packed::Value kRow298[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 5.0f},
    {"dly_on", 1.0f}, {"dly", 9.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 15.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Ad-Lib
constexpr packed::Value kRow299[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 3.0f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.4f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Doubles
constexpr packed::Value kRow300[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f}, {"von_4", 1.0f},
};
// Lo-Fi Choir
constexpr packed::Value kRow301[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hint_1", 2.0f},
    {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f}, {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Lo-Fi Whisper
constexpr packed::Value kRow302[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Anthem
constexpr packed::Value kRow303[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 11.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Late Night
constexpr packed::Value kRow304[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Radio
constexpr packed::Value kRow305[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 25.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"deess2", 25.0f},
};
// Lo-Fi Dark
constexpr packed::Value kRow306[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 2.5f}, {"pres", 0.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Airy
constexpr packed::Value kRow307[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 2.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 30.0f},
};
// Lo-Fi Wide
constexpr packed::Value kRow308[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Vintage
constexpr packed::Value kRow309[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Dreamy
constexpr packed::Value kRow310[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 11.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f}, {"shim", 20.0f},
};
// Lo-Fi Gritty
constexpr packed::Value kRow311[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f}, {"distdrv", 60.0f},
};
// Lo-Fi Stacked
constexpr packed::Value kRow312[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f},
    {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Lo-Fi Intimate
constexpr packed::Value kRow313[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Club
constexpr packed::Value kRow314[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Lo-Fi Live
constexpr packed::Value kRow315[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", -1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 40.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 10.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 11.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f},
};
// Gospel Lead
constexpr packed::Value kRow316[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Hook
constexpr packed::Value kRow317[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 32.0f},
    {"dly_on", 1.0f}, {"dly", 15.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Gospel Verse
constexpr packed::Value kRow318[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 9.0f},
    {"dly_on", 1.0f}, {"dly", 7.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Ad-Lib
constexpr packed::Value kRow319[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.4f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Doubles
constexpr packed::Value kRow320[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Gospel Choir
constexpr packed::Value kRow321[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 36.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Gospel Whisper
constexpr packed::Value kRow322[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 2.0f}, {"low", 0.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Anthem
constexpr packed::Value kRow323[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 4.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Gospel Late Night
constexpr packed::Value kRow324[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Radio
constexpr packed::Value kRow325[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Gospel Dark
constexpr packed::Value kRow326[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 2.5f}, {"pres", 0.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Airy
constexpr packed::Value kRow327[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 2.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Wide
constexpr packed::Value kRow328[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Gospel Vintage
constexpr packed::Value kRow329[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Dreamy
constexpr packed::Value kRow330[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 4.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Gospel Gritty
constexpr packed::Value kRow331[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Gospel Stacked
constexpr packed::Value kRow332[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Gospel Intimate
constexpr packed::Value kRow333[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Gospel Club
constexpr packed::Value kRow334[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Gospel Live
constexpr packed::Value kRow335[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 60.0f}, {"amt", 80.0f},
    {"human", 35.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f},
    {"satk", 2.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 4.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Hyperpop Lead
constexpr packed::Value kRow336[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Hook
constexpr packed::Value kRow337[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 25.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 36.0f},
    {"dly_on", 1.0f}, {"dly", 19.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f}, {"ens", 10.0f},
};
// Hyperpop Verse
constexpr packed::Value kRow338[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 13.0f},
    {"dly_on", 1.0f}, {"dly", 11.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 13.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Ad-Lib
constexpr packed::Value kRow339[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 4.5f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.8f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Doubles
constexpr packed::Value kRow340[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f},
    {"von_3", 1.0f}, {"von_4", 1.0f},
};
// Hyperpop Choir
constexpr packed::Value kRow341[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f},
    {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f},
    {"hlev_2", -8.0f}, {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Hyperpop Whisper
constexpr packed::Value kRow342[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 10.0f}, {"low", -1.0f}, {"pres", 3.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Anthem
constexpr packed::Value kRow343[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 0.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f}, {"ens", 10.0f},
};
// Hyperpop Late Night
constexpr packed::Value kRow344[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 1.0f}, {"pres", 3.0f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Radio
constexpr packed::Value kRow345[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f},
    {"ratio2", 2.0f}, {"deess2", 25.0f},
};
// Hyperpop Dark
constexpr packed::Value kRow346[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 1.5f}, {"pres", 2.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Airy
constexpr packed::Value kRow347[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 4.0f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Wide
constexpr packed::Value kRow348[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f}, {"ens", 10.0f},
};
// Hyperpop Vintage
constexpr packed::Value kRow349[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Dreamy
constexpr packed::Value kRow350[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 0.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f}, {"shim", 20.0f},
};
// Hyperpop Gritty
constexpr packed::Value kRow351[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f}, {"distdrv", 60.0f},
};
// Hyperpop Stacked
constexpr packed::Value kRow352[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"ens", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f},
    {"hon_2", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Hyperpop Intimate
constexpr packed::Value kRow353[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f}, {"ens", 10.0f},
};
// Hyperpop Club
constexpr packed::Value kRow354[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Hyperpop Live
constexpr packed::Value kRow355[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 1.5f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f},
    {"satk", 10.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 18.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"ens", 10.0f},
};
// Reggaeton Lead
constexpr packed::Value kRow356[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Hook
constexpr packed::Value kRow357[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 32.0f},
    {"dly_on", 1.0f}, {"dly", 21.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Reggaeton Verse
constexpr packed::Value kRow358[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 9.0f},
    {"dly_on", 1.0f}, {"dly", 13.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 11.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Ad-Lib
constexpr packed::Value kRow359[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 4.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 11.2f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Doubles
constexpr packed::Value kRow360[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Reggaeton Choir
constexpr packed::Value kRow361[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Reggaeton Whisper
constexpr packed::Value kRow362[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 1.0f}, {"low", -1.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Anthem
constexpr packed::Value kRow363[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 0.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Reggaeton Late Night
constexpr packed::Value kRow364[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 2.5f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Radio
constexpr packed::Value kRow365[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Reggaeton Dark
constexpr packed::Value kRow366[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 1.5f}, {"pres", 1.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Airy
constexpr packed::Value kRow367[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 3.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Wide
constexpr packed::Value kRow368[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Reggaeton Vintage
constexpr packed::Value kRow369[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Dreamy
constexpr packed::Value kRow370[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 0.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Reggaeton Gritty
constexpr packed::Value kRow371[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Reggaeton Stacked
constexpr packed::Value kRow372[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Reggaeton Intimate
constexpr packed::Value kRow373[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Reggaeton Club
constexpr packed::Value kRow374[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Reggaeton Live
constexpr packed::Value kRow375[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Lead
constexpr packed::Value kRow376[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Hook
constexpr packed::Value kRow377[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 34.0f},
    {"dly_on", 1.0f}, {"dly", 17.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 30.0f},
};
// Indie Verse
constexpr packed::Value kRow378[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 11.0f},
    {"dly_on", 1.0f}, {"dly", 9.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 17.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Ad-Lib
constexpr packed::Value kRow379[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 3.0f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Doubles
constexpr packed::Value kRow380[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Indie Choir
constexpr packed::Value kRow381[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Indie Whisper
constexpr packed::Value kRow382[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 1.0f}, {"low", -0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Anthem
constexpr packed::Value kRow383[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 3.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Indie Late Night
constexpr packed::Value kRow384[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 1.5f}, {"pres", 1.5f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Radio
constexpr packed::Value kRow385[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Indie Dark
constexpr packed::Value kRow386[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 0.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Airy
constexpr packed::Value kRow387[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 2.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Wide
constexpr packed::Value kRow388[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Indie Vintage
constexpr packed::Value kRow389[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Dreamy
constexpr packed::Value kRow390[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 3.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Indie Gritty
constexpr packed::Value kRow391[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Indie Stacked
constexpr packed::Value kRow392[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Indie Intimate
constexpr packed::Value kRow393[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Indie Club
constexpr packed::Value kRow394[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Indie Live
constexpr packed::Value kRow395[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 45.0f}, {"amt", 60.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f},
    {"satk", 1.0f}, {"low", 0.5f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Lead
constexpr packed::Value kRow396[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Hook
constexpr packed::Value kRow397[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 34.0f},
    {"dly_on", 1.0f}, {"dly", 19.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// EDM Verse
constexpr packed::Value kRow398[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 11.0f},
    {"dly_on", 1.0f}, {"dly", 11.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 23.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Ad-Lib
constexpr packed::Value kRow399[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 3.5f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.8f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Doubles
constexpr packed::Value kRow400[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// EDM Choir
constexpr packed::Value kRow401[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// EDM Whisper
constexpr packed::Value kRow402[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 0.0f}, {"low", -1.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Anthem
constexpr packed::Value kRow403[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 1.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// EDM Late Night
constexpr packed::Value kRow404[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 2.0f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Radio
constexpr packed::Value kRow405[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// EDM Dark
constexpr packed::Value kRow406[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 1.5f}, {"pres", 1.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Airy
constexpr packed::Value kRow407[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 3.0f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Wide
constexpr packed::Value kRow408[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// EDM Vintage
constexpr packed::Value kRow409[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 30.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Dreamy
constexpr packed::Value kRow410[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// EDM Gritty
constexpr packed::Value kRow411[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// EDM Stacked
constexpr packed::Value kRow412[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// EDM Intimate
constexpr packed::Value kRow413[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// EDM Club
constexpr packed::Value kRow414[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// EDM Live
constexpr packed::Value kRow415[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 100.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 16.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 1.0f}, {"rsize", 70.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Lead
constexpr packed::Value kRow416[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Hook
constexpr packed::Value kRow417[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 30.0f},
    {"dly_on", 1.0f}, {"dly", 17.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 40.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Cinematic Verse
constexpr packed::Value kRow418[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 7.0f},
    {"dly_on", 1.0f}, {"dly", 9.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 31.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Ad-Lib
constexpr packed::Value kRow419[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 27.2f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Doubles
constexpr packed::Value kRow420[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Cinematic Choir
constexpr packed::Value kRow421[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 42.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Cinematic Whisper
constexpr packed::Value kRow422[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 0.0f}, {"low", 0.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Anthem
constexpr packed::Value kRow423[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Cinematic Late Night
constexpr packed::Value kRow424[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Radio
constexpr packed::Value kRow425[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Cinematic Dark
constexpr packed::Value kRow426[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 2.5f}, {"pres", 0.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Airy
constexpr packed::Value kRow427[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 2.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Wide
constexpr packed::Value kRow428[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Cinematic Vintage
constexpr packed::Value kRow429[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Dreamy
constexpr packed::Value kRow430[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Cinematic Gritty
constexpr packed::Value kRow431[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Cinematic Stacked
constexpr packed::Value kRow432[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Cinematic Intimate
constexpr packed::Value kRow433[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Cinematic Club
constexpr packed::Value kRow434[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Cinematic Live
constexpr packed::Value kRow435[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 50.0f}, {"amt", 70.0f},
    {"human", 30.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f},
    {"satk", 0.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 18.0f}, {"revk", 1.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 40.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Lead
constexpr packed::Value kRow436[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Hook
constexpr packed::Value kRow437[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -0.5f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 32.0f},
    {"dly_on", 1.0f}, {"dly", 19.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Phonk Verse
constexpr packed::Value kRow438[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 9.0f},
    {"dly_on", 1.0f}, {"dly", 11.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 13.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Ad-Lib
constexpr packed::Value kRow439[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 2.5f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 12.8f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Doubles
constexpr packed::Value kRow440[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Phonk Choir
constexpr packed::Value kRow441[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Phonk Whisper
constexpr packed::Value kRow442[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Anthem
constexpr packed::Value kRow443[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 15.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Phonk Late Night
constexpr packed::Value kRow444[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 3.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Radio
constexpr packed::Value kRow445[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Phonk Dark
constexpr packed::Value kRow446[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 3.5f}, {"pres", 0.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Airy
constexpr packed::Value kRow447[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 2.0f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Wide
constexpr packed::Value kRow448[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Phonk Vintage
constexpr packed::Value kRow449[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 20.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Dreamy
constexpr packed::Value kRow450[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 15.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Phonk Gritty
constexpr packed::Value kRow451[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Phonk Stacked
constexpr packed::Value kRow452[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 14.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 16.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Phonk Intimate
constexpr packed::Value kRow453[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Phonk Club
constexpr packed::Value kRow454[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Phonk Live
constexpr packed::Value kRow455[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f},
    {"human", 10.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.0f}, {"air", -1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 35.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 14.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 15.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Lead
constexpr packed::Value kRow456[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Hook
constexpr packed::Value kRow457[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 30.0f},
    {"dly_on", 1.0f}, {"dly", 15.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 28.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 135.0f}, {"whigh", 140.0f}, {"spread", 22.0f},
};
// Neo-Soul Verse
constexpr packed::Value kRow458[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 7.0f},
    {"dly_on", 1.0f}, {"dly", 7.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 19.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Ad-Lib
constexpr packed::Value kRow459[] = {
    {"c_on", 1.0f}, {"hpf", 180.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 3.0f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 17.6f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 90.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Doubles
constexpr packed::Value kRow460[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 55.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f},
    {"von_4", 1.0f},
};
// Neo-Soul Choir
constexpr packed::Value kRow461[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 30.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 140.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hint_3", -3.0f}, {"hlev_1", -8.0f}, {"hlev_2", -8.0f},
    {"hlev_3", -10.0f}, {"hmix", 80.0f},
};
// Neo-Soul Whisper
constexpr packed::Value kRow462[] = {
    {"c_on", 1.0f}, {"hpf", 140.0f}, {"gate", -62.0f}, {"breath", 8.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -26.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f},
    {"satk", 1.0f}, {"low", 1.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 8.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Anthem
constexpr packed::Value kRow463[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 32.0f}, {"revk", 3.0f}, {"rsize", 80.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 35.0f},
};
// Neo-Soul Late Night
constexpr packed::Value kRow464[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 3.0f}, {"pres", 1.5f}, {"air", 1.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 24.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Radio
constexpr packed::Value kRow465[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 1.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f},
    {"deess2", 25.0f},
};
// Neo-Soul Dark
constexpr packed::Value kRow466[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 3.5f}, {"pres", 0.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Airy
constexpr packed::Value kRow467[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 18.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 2.5f}, {"air", 5.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Wide
constexpr packed::Value kRow468[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 45.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 160.0f}, {"whigh", 170.0f}, {"spread", 45.0f},
};
// Neo-Soul Vintage
constexpr packed::Value kRow469[] = {
    {"c_on", 1.0f}, {"hpf", 150.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 24.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 32.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Dreamy
constexpr packed::Value kRow470[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 18.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 38.0f}, {"revk", 3.0f}, {"rsize", 85.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"shim", 20.0f},
};
// Neo-Soul Gritty
constexpr packed::Value kRow471[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 40.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 35.0f},
    {"disttype", 5.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f}, {"distdrv", 60.0f},
};
// Neo-Soul Stacked
constexpr packed::Value kRow472[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 40.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 22.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 145.0f}, {"whigh", 115.0f}, {"spread", 30.0f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f},
    {"hint_1", 2.0f}, {"hint_2", 4.0f}, {"hlev_1", -9.0f}, {"hlev_2", -9.0f}, {"hmix", 75.0f},
};
// Neo-Soul Intimate
constexpr packed::Value kRow473[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 12.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 0.0f},
    {"dly_on", 1.0f}, {"dly", 6.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 10.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 100.0f}, {"whigh", 115.0f}, {"spread", 0.0f},
};
// Neo-Soul Club
constexpr packed::Value kRow474[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 35.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 26.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Neo-Soul Live
constexpr packed::Value kRow475[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -58.0f}, {"breath", 15.0f}, {"plos", 40.0f}, {"eq_on", 1.0f},
    {"on_3", 1.0f}, {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f},
    {"q_9", 1.0f}, {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f},
    {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f},
    {"c2_on", 0.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f},
    {"human", 40.0f}, {"formant", 0.0f}, {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f},
    {"satk", 1.0f}, {"low", 2.0f}, {"pres", 1.5f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f},
    {"disttype", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"dbl", 12.0f},
    {"dly_on", 1.0f}, {"dly", 10.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"dlytone", 4000.0f}, {"rev_on", 1.0f},
    {"rev", 14.0f}, {"revk", 3.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f},
    {"wmid", 110.0f}, {"whigh", 115.0f}, {"spread", 10.0f},
};
// Talk Box R&B Lead
constexpr packed::Value kRow476[] = {
    {"speed", 90.0f}, {"amt", 95.0f}, {"rk_on", 1.0f}, {"rkk_1", 13.0f}, {"rko_1", 1.0f}, {"rkm_1", 80.0f},
    {"rka_1", 0.6f}, {"rkb_1", 0.5f}, {"rkc_1", 0.4f}, {"rk_on", 1.0f}, {"rkk_2", 20.0f}, {"rko_2", 1.0f},
    {"rkm_2", 60.0f}, {"rka_2", 0.5f}, {"rkb_2", 0.6f}, {"rev", 16.0f}, {"dly", 10.0f},
};
// Robot Choir Hook
constexpr packed::Value kRow477[] = {
    {"speed", 100.0f}, {"amt", 100.0f}, {"rk_on", 1.0f}, {"rkk_1", 30.0f}, {"rko_1", 1.0f}, {"rkm_1", 85.0f},
    {"rka_1", 0.5f}, {"rkb_1", 0.6f}, {"rk_on", 1.0f}, {"rkk_2", 27.0f}, {"rko_2", 1.0f}, {"rkm_2", 50.0f},
    {"rka_2", 0.4f}, {"rkb_2", 0.5f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f},
    {"rev", 26.0f},
};
// Chrome Robot Vocal
constexpr packed::Value kRow478[] = {
    {"speed", 100.0f}, {"amt", 100.0f}, {"rk_on", 1.0f}, {"rkk_1", 2.0f}, {"rko_1", 1.0f}, {"rkm_1", 45.0f},
    {"rka_1", 0.45f}, {"rkb_1", 0.5f}, {"rk_on", 1.0f}, {"rkk_2", 4.0f}, {"rko_2", 1.0f}, {"rkm_2", 40.0f},
    {"rka_2", 0.5f}, {"rkb_2", 0.4f}, {"air", 3.0f}, {"rev", 14.0f},
};
// Synthwave Vocoder Hook
constexpr packed::Value kRow479[] = {
    {"speed", 95.0f}, {"amt", 100.0f}, {"rk_on", 1.0f}, {"rkk_1", 30.0f}, {"rko_1", 1.0f}, {"rkm_1", 80.0f},
    {"rka_1", 0.5f}, {"rkb_1", 0.5f}, {"rk_on", 1.0f}, {"rkk_2", 27.0f}, {"rko_2", 1.0f}, {"rkm_2", 60.0f},
    {"rka_2", 0.5f}, {"rkb_2", 0.5f}, {"revk", 8.0f}, {"rev", 26.0f}, {"dly", 18.0f}, {"dlydiv", 3.0f},
    {"dlyfb", 35.0f},
};
// Dalek Monotone
constexpr packed::Value kRow480[] = {
    {"speed", 100.0f}, {"amt", 100.0f}, {"rk_on", 1.0f}, {"rkk_1", 2.0f}, {"rko_1", 1.0f}, {"rkm_1", 70.0f},
    {"rka_1", 0.3f}, {"rkb_1", 0.6f}, {"rk_on", 1.0f}, {"rkk_2", 6.0f}, {"rko_2", 1.0f}, {"rkm_2", 30.0f},
    {"rka_2", 0.5f}, {"rkb_2", 0.4f}, {"formant", -1.0f}, {"rev", 10.0f},
};
// Spaceship PA
constexpr packed::Value kRow481[] = {
    {"speed", 70.0f}, {"hpf", 400.0f}, {"lofi", 35.0f}, {"rk_on", 1.0f}, {"rkk_1", 4.0f}, {"rko_1", 1.0f},
    {"rkm_1", 50.0f}, {"rka_1", 0.6f}, {"rkb_1", 0.5f}, {"revk", 11.0f}, {"rev", 22.0f}, {"rsize", 30.0f},
    {"air", -1.0f}, {"low", -3.0f}, {"thr", -20.0f}, {"ratio", 3.5f},
};
// Leslie Soul
constexpr packed::Value kRow482[] = {
    {"speed", 60.0f}, {"amt", 80.0f}, {"rk_on", 1.0f}, {"rkk_1", 29.0f}, {"rko_1", 1.0f}, {"rkm_1", 70.0f},
    {"rka_1", 0.55f}, {"rkb_1", 0.5f}, {"low", 1.5f}, {"drive", 18.0f}, {"satk", 2.0f}, {"rev", 20.0f},
    {"hpf", 120.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"deess", 35.0f},
};
// Gospel Organ Vocal
constexpr packed::Value kRow483[] = {
    {"speed", 60.0f}, {"amt", 80.0f}, {"rk_on", 1.0f}, {"rkk_1", 29.0f}, {"rko_1", 1.0f}, {"rkm_1", 55.0f},
    {"rka_1", 0.4f}, {"rkb_1", 0.5f}, {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f},
    {"revk", 4.0f}, {"rev", 30.0f}, {"rsize", 75.0f}, {"low", 1.0f},
};
// Psychedelic Rotor
constexpr packed::Value kRow484[] = {
    {"speed", 50.0f}, {"amt", 70.0f}, {"rk_on", 1.0f}, {"rkk_1", 29.0f}, {"rko_1", 1.0f}, {"rkm_1", 70.0f},
    {"rka_1", 0.6f}, {"rkb_1", 0.5f}, {"rk_on", 1.0f}, {"rkk_2", 28.0f}, {"rko_2", 1.0f}, {"rkm_2", 60.0f},
    {"rka_2", 0.5f}, {"rkb_2", 0.6f}, {"pha", 15.0f}, {"dly", 20.0f}, {"rev", 24.0f},
};
// Granular Dream
constexpr packed::Value kRow485[] = {
    {"speed", 60.0f}, {"rk_on", 1.0f}, {"rkk_1", 31.0f}, {"rko_1", 1.0f}, {"rkm_1", 55.0f}, {"rka_1", 0.5f},
    {"rkb_1", 0.6f}, {"rkc_1", 0.5f}, {"revk", 1.0f}, {"rev", 36.0f}, {"rsize", 85.0f}, {"shim", 15.0f},
    {"dly", 16.0f}, {"hpf", 120.0f}, {"thr", -20.0f}, {"ratio", 3.5f},
};
// Frozen Ambient Pad
constexpr packed::Value kRow486[] = {
    {"speed", 60.0f}, {"rk_on", 1.0f}, {"rkk_1", 31.0f}, {"rko_1", 1.0f}, {"rkm_1", 70.0f}, {"rka_1", 0.7f},
    {"rkb_1", 0.4f}, {"rkc_1", 0.6f}, {"revk", 13.0f}, {"rev", 45.0f}, {"rsize", 95.0f}, {"shim", 30.0f},
    {"hpf", 150.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"deess", 35.0f},
};
// Hyperpop Granular Glitch
constexpr packed::Value kRow487[] = {
    {"speed", 100.0f}, {"amt", 100.0f}, {"formant", 1.0f}, {"rk_on", 1.0f}, {"rkk_1", 31.0f}, {"rko_1", 1.0f},
    {"rkm_1", 50.0f}, {"rka_1", 0.4f}, {"rkb_1", 0.6f}, {"rk_on", 1.0f}, {"rkk_2", 23.0f}, {"rko_2", 1.0f},
    {"rkm_2", 45.0f}, {"rka_2", 0.3888889f}, {"rkb_2", 0.5f}, {"rk_on", 1.0f}, {"rkk_3", 6.0f}, {"rko_3", 1.0f},
    {"rkm_3", 30.0f}, {"rka_3", 0.5f}, {"rkb_3", 0.5f}, {"air", 4.0f},
};
// Octave Swarm Ad-Lib
constexpr packed::Value kRow488[] = {
    {"speed", 95.0f}, {"octup", 35.0f}, {"octdn", 35.0f}, {"dbl", 50.0f}, {"spread", 45.0f}, {"hpf", 180.0f},
    {"dly", 24.0f}, {"dlydiv", 3.0f}, {"rev", 18.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"deess", 35.0f},
    {"rsize", 55.0f}, {"rdamp", 50.0f}, {"dlyfb", 30.0f}, {"wmid", 115.0f},
};
// Vinyl Crooner
constexpr packed::Value kRow489[] = {
    {"speed", 40.0f}, {"amt", 60.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f}, {"rkm_1", 60.0f},
    {"rka_1", 0.6f}, {"rkb_1", 0.5f}, {"satk", 2.0f}, {"drive", 14.0f}, {"low", 1.5f}, {"air", -1.0f},
    {"rev", 22.0f}, {"hpf", 120.0f}, {"thr", -20.0f}, {"ratio", 3.5f},
};
// Cassette Bedroom Pop
constexpr packed::Value kRow490[] = {
    {"speed", 70.0f}, {"lofi", 40.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f}, {"rkm_1", 50.0f},
    {"rka_1", 0.5f}, {"rkb_1", 0.6f}, {"satk", 1.0f}, {"drive", 16.0f}, {"cho", 12.0f}, {"rev", 18.0f},
    {"air", -0.5f}, {"hpf", 120.0f}, {"thr", -20.0f}, {"ratio", 3.5f},
};
// Lo-Fi Hip-Hop Vocal
constexpr packed::Value kRow491[] = {
    {"speed", 60.0f}, {"lofi", 45.0f}, {"satk", 1.0f}, {"drive", 22.0f}, {"air", -1.5f}, {"tilt", -1.0f},
    {"hpf", 160.0f}, {"rev", 14.0f}, {"dly", 12.0f}, {"dlydiv", 4.0f}, {"thr", -20.0f}, {"ratio", 3.5f},
    {"deess", 35.0f}, {"rsize", 55.0f}, {"rdamp", 50.0f}, {"dlyfb", 30.0f},
};
// Answering Machine Intro
constexpr packed::Value kRow492[] = {
    {"t_on", 0.0f}, {"hpf", 450.0f}, {"lofi", 70.0f}, {"rk_on", 1.0f}, {"rkk_1", 6.0f}, {"rko_1", 1.0f},
    {"rkm_1", 40.0f}, {"rka_1", 0.6f}, {"rkb_1", 0.5f}, {"air", -4.0f}, {"low", -4.0f}, {"rev", 4.0f},
    {"dly", 0.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"deess", 35.0f},
};
// VHS Memory
constexpr packed::Value kRow493[] = {
    {"speed", 60.0f}, {"lofi", 35.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f}, {"rkm_1", 55.0f},
    {"rka_1", 0.5f}, {"rkb_1", 0.5f}, {"cho", 15.0f}, {"rev", 26.0f}, {"air", -1.0f}, {"hpf", 120.0f},
    {"thr", -20.0f}, {"ratio", 3.5f}, {"deess", 35.0f}, {"rsize", 55.0f},
};
// Haunted Record
constexpr packed::Value kRow494[] = {
    {"speed", 45.0f}, {"lofi", 30.0f}, {"rk_on", 1.0f}, {"rkk_1", 32.0f}, {"rko_1", 1.0f}, {"rkm_1", 70.0f},
    {"rka_1", 0.7f}, {"rkb_1", 0.6f}, {"rk_on", 1.0f}, {"rkk_2", 7.0f}, {"rko_2", 1.0f}, {"rkm_2", 35.0f},
    {"rka_2", 0.5f}, {"rkb_2", 0.5f}, {"air", -3.0f}, {"tilt", -1.5f}, {"revk", 12.0f}, {"rev", 34.0f},
    {"rsize", 85.0f}, {"revrev", 25.0f},
};
// Talk Box Funk
constexpr packed::Value kRow495[] = {
    {"speed", 95.0f}, {"amt", 100.0f}, {"rk_on", 1.0f}, {"rkk_1", 13.0f}, {"rko_1", 1.0f}, {"rkm_1", 85.0f},
    {"rka_1", 0.5f}, {"rkb_1", 0.5f}, {"rk_on", 1.0f}, {"rkk_2", 20.0f}, {"rko_2", 1.0f}, {"rkm_2", 70.0f},
    {"rka_2", 0.6f}, {"rkb_2", 0.6f}, {"rk_on", 1.0f}, {"rkk_3", 26.0f}, {"rko_3", 1.0f}, {"rkm_3", 60.0f},
    {"rka_3", 0.5f}, {"rkb_3", 0.5f}, {"dly", 8.0f}, {"dlydiv", 1.0f},
};
// HQ One-Stop Vocal
constexpr packed::Value kRow496[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"eq_on", 1.0f}, {"on_3", 1.0f},
    {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f}, {"ckind", 0.0f},
    {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f},
    {"speed", 82.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f},
    {"low", 0.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl", 15.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// HQ Rap Lead
constexpr packed::Value kRow497[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"eq_on", 1.0f}, {"on_3", 1.0f},
    {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f}, {"ckind", 0.0f},
    {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f},
    {"speed", 82.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"e_on", 1.0f}, {"drive", 18.0f}, {"satk", 1.0f},
    {"low", 0.0f}, {"pres", 3.0f}, {"air", 2.0f}, {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl", 15.0f}, {"dly", 6.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 8.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// HQ R&B Lead
constexpr packed::Value kRow498[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"eq_on", 1.0f}, {"on_3", 1.0f},
    {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f}, {"ckind", 2.0f},
    {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"t_on", 1.0f},
    {"speed", 84.0f}, {"amt", 92.0f}, {"human", 25.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 1.0f},
    {"low", 1.0f}, {"pres", 1.5f}, {"air", 2.5f}, {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl", 15.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// HQ Pop Lead
constexpr packed::Value kRow499[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"eq_on", 1.0f}, {"on_3", 1.0f},
    {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f}, {"ckind", 0.0f},
    {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f},
    {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 1.0f},
    {"low", 0.0f}, {"pres", 2.0f}, {"air", 4.0f}, {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl", 15.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// HQ EDM Lead
constexpr packed::Value kRow500[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"eq_on", 1.0f}, {"on_3", 1.0f},
    {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f}, {"ckind", 0.0f},
    {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f},
    {"speed", 90.0f}, {"amt", 100.0f}, {"human", 10.0f}, {"e_on", 1.0f}, {"drive", 10.0f}, {"satk", 1.0f},
    {"low", 0.0f}, {"pres", 1.5f}, {"air", 4.5f}, {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl", 15.0f}, {"dly", 14.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 26.0f}, {"revk", 1.0f}, {"rsize", 75.0f}, {"rdamp", 50.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// HQ Natural Singer
constexpr packed::Value kRow501[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"eq_on", 1.0f}, {"on_3", 1.0f},
    {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f}, {"ckind", 2.0f},
    {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f},
    {"speed", 45.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 1.0f},
    {"low", 0.0f}, {"pres", 1.5f}, {"air", 2.0f}, {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl", 15.0f}, {"dly", 6.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// HQ Melodic Trap
constexpr packed::Value kRow502[] = {
    {"c_on", 1.0f}, {"hpf", 100.0f}, {"gate", -62.0f}, {"breath", 15.0f}, {"eq_on", 1.0f}, {"on_3", 1.0f},
    {"f_3", 250.0f}, {"g_3", -2.0f}, {"q_3", 1.2f}, {"on_9", 1.0f}, {"f_9", 3000.0f}, {"g_9", 1.5f}, {"q_9", 1.0f},
    {"on_11", 1.0f}, {"f_11", 7000.0f}, {"g_11", 0.0f}, {"q_11", 1.0f}, {"d_on", 1.0f}, {"ckind", 0.0f},
    {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 100.0f}, {"mkup", 4.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"t_on", 1.0f},
    {"speed", 97.0f}, {"amt", 100.0f}, {"human", 10.0f}, {"e_on", 1.0f}, {"drive", 14.0f}, {"satk", 1.0f},
    {"low", 0.0f}, {"pres", 2.5f}, {"air", 4.0f}, {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl", 15.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 14.0f}, {"revk", 0.0f}, {"rsize", 50.0f}, {"rdamp", 50.0f},
    {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// Atlanta Trap Auto-Tune
constexpr packed::Value kRow503[] = {
    {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Houston Psychedelic Trap
constexpr packed::Value kRow504[] = {
    {"t_on", 1.0f}, {"speed", 92.0f}, {"amt", 98.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 10.0f},
    {"pha", 22.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 22.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Toronto Dark Melodic
constexpr packed::Value kRow505[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 14.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 16.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Classic Robot Tune
constexpr packed::Value kRow506[] = {
    {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f}, {"human", 0.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Cold Robotic Heartbreak
constexpr packed::Value kRow507[] = {
    {"t_on", 1.0f}, {"speed", 100.0f}, {"amt", 100.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 24.0f}, {"revk", 7.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Atlanta Rage Distortion
constexpr packed::Value kRow508[] = {
    {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f}, {"human", 0.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 45.0f}, {"satk", 10.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 45.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 1.0f}, {"rel", 70.0f},
    {"mkup", 6.0f}, {"ds_on", 1.0f}, {"deess", 30.0f}, {"s_on", 1.0f}, {"dbl", 20.0f}, {"dly", 12.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"rev", 14.0f}, {"revk", 2.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 125.0f}, {"spread", 15.0f},
};
// Atlanta Elastic Melodic
constexpr packed::Value kRow509[] = {
    {"t_on", 1.0f}, {"speed", 90.0f}, {"amt", 98.0f}, {"human", 15.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Houston Floaty Hooks
constexpr packed::Value kRow510[] = {
    {"t_on", 1.0f}, {"speed", 92.0f}, {"amt", 98.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 28.0f},
    {"dly", 22.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 28.0f}, {"revk", 0.0f}, {"rsize", 65.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 140.0f}, {"spread", 15.0f},
};
// Atlanta Street Melodic
constexpr packed::Value kRow511[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Atlanta Silky Trap
constexpr packed::Value kRow512[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 98.0f}, {"human", 15.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Philly Fast-Tune Melodic
constexpr packed::Value kRow513[] = {
    {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Chicago Emo Freestyle
constexpr packed::Value kRow514[] = {
    {"t_on", 1.0f}, {"speed", 95.0f}, {"amt", 98.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 18.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Melodic Pop-Trap Polish
constexpr packed::Value kRow515[] = {
    {"t_on", 1.0f}, {"speed", 92.0f}, {"amt", 98.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 22.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Louisville Trapsoul
constexpr packed::Value kRow516[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 20.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 28.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Toronto Moody R&B
constexpr packed::Value kRow517[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 18.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 30.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Compton Melodic
constexpr packed::Value kRow518[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 98.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Florida Soul-Trap
constexpr packed::Value kRow519[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 98.0f}, {"human", 15.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 1.0f}, {"low", 1.0f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Baton Rouge Raw Melodic
constexpr packed::Value kRow520[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 35.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 26.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Chicago Melodic Drill
constexpr packed::Value kRow521[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 10.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Atlanta Rage Clip
constexpr packed::Value kRow522[] = {
    {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f}, {"human", 0.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 50.0f}, {"satk", 10.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 40.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 1.0f}, {"rel", 70.0f},
    {"mkup", 6.0f}, {"ds_on", 1.0f}, {"deess", 30.0f}, {"s_on", 1.0f}, {"dbl", 20.0f}, {"dly", 12.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"rev", 14.0f}, {"revk", 2.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 125.0f}, {"spread", 15.0f},
};
// Portland Rage Layers
constexpr packed::Value kRow523[] = {
    {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f}, {"human", 0.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 45.0f}, {"satk", 10.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 38.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 1.0f}, {"rel", 70.0f},
    {"mkup", 6.0f}, {"ds_on", 1.0f}, {"deess", 30.0f}, {"s_on", 1.0f}, {"dbl", 30.0f}, {"dly", 14.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"rev", 14.0f}, {"revk", 2.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 140.0f}, {"spread", 15.0f},
};
// Atlanta Dark Haze
constexpr packed::Value kRow524[] = {
    {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f}, {"human", 0.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 45.0f}, {"satk", 10.0f}, {"low", 2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 38.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 6.0f}, {"atk", 1.0f}, {"rel", 70.0f},
    {"mkup", 6.0f}, {"ds_on", 1.0f}, {"deess", 30.0f}, {"s_on", 1.0f}, {"dbl", 20.0f}, {"dly", 16.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"rev", 24.0f}, {"revk", 2.0f}, {"rsize", 35.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 125.0f}, {"spread", 15.0f},
};
// NY Bouncy Hard-Tune
constexpr packed::Value kRow525[] = {
    {"t_on", 1.0f}, {"speed", 99.0f}, {"amt", 100.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 14.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Bronx Melodic Drill
constexpr packed::Value kRow526[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 98.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 16.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 12.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Emotional R&B-Rap
constexpr packed::Value kRow527[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 98.0f}, {"human", 15.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 12.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Florida Soulful Melodic
constexpr packed::Value kRow528[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f}, {"human", 15.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 1.0f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 16.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Chicago Clean Melodic
constexpr packed::Value kRow529[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Memphis Laid-Back Flow
constexpr packed::Value kRow530[] = {
    {"t_on", 1.0f}, {"speed", 80.0f}, {"amt", 90.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 14.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Atlanta Trio Hook Voice
constexpr packed::Value kRow531[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 30.0f}, {"dly", 18.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 135.0f}, {"spread", 8.0f},
};
// Atlanta Trio Punch
constexpr packed::Value kRow532[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -26.0f}, {"ratio", 6.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Atlanta Trio Smooth Flow
constexpr packed::Value kRow533[] = {
    {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 90.0f}, {"human", 15.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 14.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// New Orleans Raspy Tune
constexpr packed::Value kRow534[] = {
    {"t_on", 1.0f}, {"speed", 92.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 38.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 28.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Atlanta Animated Rap
constexpr packed::Value kRow535[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.5f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 16.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Atlanta Deep Drawl
constexpr packed::Value kRow536[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", -1.5f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 2.0f},
    {"pres", 3.0f}, {"air", 0.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Miami Boss Voice
constexpr packed::Value kRow537[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", -0.5f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 18.0f}, {"satk", 3.0f}, {"low", 2.0f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Queens 2000s Sing-Rap
constexpr packed::Value kRow538[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 14.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Memphis Crunk to Trap
constexpr packed::Value kRow539[] = {
    {"t_on", 1.0f}, {"speed", 88.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 22.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 16.0f},
    {"dlydiv", 1.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// 90s Memphis Raw
constexpr packed::Value kRow540[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 35.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 26.0f}, {"lofi", 20.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 12.0f}, {"dly", 10.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Pittsburgh Laid-Back Melodic
constexpr packed::Value kRow541[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 98.0f}, {"human", 15.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 18.0f},
    {"dly", 18.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Bronx Melodic Hooks
constexpr packed::Value kRow542[] = {
    {"t_on", 1.0f}, {"speed", 92.0f}, {"amt", 98.0f}, {"human", 5.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f},
    {"rel", 100.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 28.0f},
    {"dly", 20.0f}, {"dlydiv", 3.0f}, {"dlyfb", 30.0f}, {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 45.0f},
    {"rdamp", 50.0f}, {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 140.0f}, {"spread", 15.0f},
};
// Virginia Producer Ad-Libs
constexpr packed::Value kRow543[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 16.0f}, {"satk", 3.0f}, {"low", 0.5f},
    {"pres", 3.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 10.0f}, {"dly", 22.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 55.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 105.0f}, {"spread", 8.0f},
};
// Virginia Falsetto
constexpr packed::Value kRow544[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 14.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Toronto 80s R&B-Pop
constexpr packed::Value kRow545[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 2.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 10.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 26.0f}, {"revk", 7.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Atlanta Smoky R&B
constexpr packed::Value kRow546[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f}, {"satk", 1.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 24.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Virginia Polished R&B
constexpr packed::Value kRow547[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 2.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 18.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 22.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Toronto Melodic R&B
constexpr packed::Value kRow548[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 1.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 20.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 24.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Atlanta Silky R&B Lead
constexpr packed::Value kRow549[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 2.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 22.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Canadian Bright Pop
constexpr packed::Value kRow550[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 4.5f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Sensual R&B Falsetto
constexpr packed::Value kRow551[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 6.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 28.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Intimate Dark R&B
constexpr packed::Value kRow552[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 92.0f}, {"human", 20.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 4.0f}, {"satk", 0.0f}, {"low", 2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"tilt", -0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 6.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -22.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 15.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 22.0f}, {"revk", 15.0f}, {"rsize", 65.0f},
    {"rdamp", 60.0f}, {"rpre", 30.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Puerto Rico Reggaeton Trap
constexpr packed::Value kRow553[] = {
    {"t_on", 1.0f}, {"speed", 85.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 0.5f},
    {"pres", 2.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 38.0f}, {"s_on", 1.0f}, {"dbl", 16.0f}, {"dly", 22.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 35.0f}, {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 40.0f}, {"rdamp", 50.0f},
    {"rpre", 20.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// LA Pop-Rap Sheen
constexpr packed::Value kRow554[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 16.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Memphis Falsetto Pop
constexpr packed::Value kRow555[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 1.5f}, {"air", 4.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Memphis Female Rap
constexpr packed::Value kRow556[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 18.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 14.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// Atlanta Female Rap Lead
constexpr packed::Value kRow557[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 3.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 14.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// St. Louis Raw Rap
constexpr packed::Value kRow558[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 35.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 26.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 14.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// Queens Sharp Rap Lead
constexpr packed::Value kRow559[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 4.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -26.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 14.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// Bronx Loud Rap
constexpr packed::Value kRow560[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 20.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -27.0f}, {"ratio", 6.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 14.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// Houston Female Rap
constexpr packed::Value kRow561[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 14.0f}, {"satk", 3.0f}, {"low", 1.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 14.0f}, {"dly", 16.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// Bronx Soft-Spoken Drill
constexpr packed::Value kRow562[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 90.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 1.0f}, {"thr", -22.0f}, {"ratio", 5.0f}, {"atk", 1.5f}, {"rel", 80.0f},
    {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 14.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 10.0f}, {"revk", 2.0f}, {"rsize", 30.0f}, {"rdamp", 50.0f},
    {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 110.0f}, {"spread", 10.0f},
};
// Silky Alt-R&B Air
constexpr packed::Value kRow563[] = {
    {"t_on", 1.0f}, {"speed", 80.0f}, {"amt", 88.0f}, {"human", 25.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 4.0f}, {"tilt", 1.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -21.0f}, {"ratio", 3.0f}, {"atk", 6.0f},
    {"rel", 150.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 30.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 55.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Atlanta Laid-Back R&B
constexpr packed::Value kRow564[] = {
    {"t_on", 1.0f}, {"speed", 78.0f}, {"amt", 88.0f}, {"human", 25.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -21.0f}, {"ratio", 3.0f}, {"atk", 6.0f},
    {"rel", 150.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 30.0f}, {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 55.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Late-90s Silky R&B
constexpr packed::Value kRow565[] = {
    {"t_on", 1.0f}, {"speed", 80.0f}, {"amt", 88.0f}, {"human", 25.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 8.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -21.0f}, {"ratio", 3.0f}, {"atk", 6.0f},
    {"rel", 150.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 30.0f}, {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 55.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// LA Breathy Alt-R&B
constexpr packed::Value kRow566[] = {
    {"t_on", 1.0f}, {"speed", 80.0f}, {"amt", 88.0f}, {"human", 25.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -21.0f}, {"ratio", 3.0f}, {"atk", 6.0f},
    {"rel", 150.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 18.0f}, {"dlydiv", 4.0f}, {"dlyfb", 30.0f}, {"rev", 24.0f}, {"revk", 0.0f}, {"rsize", 55.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Bay Area Modern R&B
constexpr packed::Value kRow567[] = {
    {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 88.0f}, {"human", 25.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -21.0f}, {"ratio", 3.0f}, {"atk", 6.0f},
    {"rel", 150.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 30.0f}, {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 55.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Organic Soul (No Tune)
constexpr packed::Value kRow568[] = {
    {"t_on", 0.0f}, {"speed", 40.0f}, {"amt", 20.0f}, {"human", 50.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 1.0f}, {"low", 1.0f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -21.0f}, {"ratio", 3.0f}, {"atk", 6.0f},
    {"rel", 150.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 30.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 55.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Lagos Afro-Soul
constexpr packed::Value kRow569[] = {
    {"t_on", 1.0f}, {"speed", 82.0f}, {"amt", 88.0f}, {"human", 25.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 5.0f}, {"satk", 0.0f}, {"low", 1.5f},
    {"pres", 1.5f}, {"air", 3.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 5.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -21.0f}, {"ratio", 3.0f}, {"atk", 6.0f},
    {"rel", 150.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 16.0f}, {"dlydiv", 4.0f}, {"dlyfb", 30.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 55.0f},
    {"rdamp", 55.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Nashville-to-Pop Polish
constexpr packed::Value kRow570[] = {
    {"t_on", 1.0f}, {"speed", 84.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f}, {"satk", 1.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Airy Pop Stacks
constexpr packed::Value kRow571[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 3.0f}, {"air", 4.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 32.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 145.0f}, {"spread", 30.0f},
};
// Houston Power Vocal
constexpr packed::Value kRow572[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f}, {"satk", 2.0f}, {"low", 1.0f},
    {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"atk", 6.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 38.0f}, {"s_on", 1.0f}, {"dbl", 14.0f},
    {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 30.0f}, {"rev", 30.0f}, {"revk", 1.0f}, {"rsize", 75.0f},
    {"rdamp", 50.0f}, {"rpre", 35.0f}, {"i_on", 1.0f}, {"wmid", 115.0f}, {"spread", 12.0f},
};
// Barbados Island Pop
constexpr packed::Value kRow573[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 16.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Whisper-Close Pop
constexpr packed::Value kRow574[] = {
    {"t_on", 1.0f}, {"speed", 70.0f}, {"amt", 80.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 4.0f}, {"satk", 0.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -24.0f}, {"ratio", 3.0f}, {"atk", 8.0f},
    {"rel", 160.0f}, {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 8.0f},
    {"dly", 8.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"rev", 12.0f}, {"revk", 14.0f}, {"rsize", 30.0f},
    {"rdamp", 60.0f}, {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 100.0f}, {"spread", 5.0f},
};
// Gen-Z Pop-Rock
constexpr packed::Value kRow575[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 18.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 3.5f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// London Disco-Pop
constexpr packed::Value kRow576[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 4.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 8.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Raspy Rock-Pop
constexpr packed::Value kRow577[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 30.0f}, {"satk", 3.0f}, {"low", 0.0f},
    {"pres", 2.0f}, {"air", 3.0f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 26.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 12.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 18.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Dark Alt-Pop
constexpr packed::Value kRow578[] = {
    {"t_on", 1.0f}, {"speed", 86.0f}, {"amt", 95.0f}, {"human", 10.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 8.0f}, {"satk", 0.0f}, {"low", 2.0f},
    {"pres", 0.5f}, {"air", -2.5f}, {"tilt", 0.5f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 0.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"atk", 3.0f}, {"rel", 90.0f},
    {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 40.0f}, {"s_on", 1.0f}, {"dbl", 18.0f}, {"dly", 16.0f},
    {"dlydiv", 3.0f}, {"dlyfb", 25.0f}, {"rev", 22.0f}, {"revk", 0.0f}, {"rsize", 45.0f}, {"rdamp", 45.0f},
    {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 120.0f}, {"spread", 15.0f},
};
// Country Golden Glow
constexpr packed::Value kRow579[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 75.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 12.0f}, {"satk", 1.0f}, {"low", 1.0f},
    {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"atk", 5.0f},
    {"rel", 120.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 35.0f}, {"s_on", 1.0f}, {"dbl", 16.0f},
    {"dly", 12.0f}, {"dlydiv", 0.0f}, {"dlyfb", 20.0f}, {"rev", 20.0f}, {"revk", 0.0f}, {"rsize", 50.0f},
    {"rdamp", 50.0f}, {"rpre", 25.0f}, {"i_on", 1.0f}, {"wmid", 115.0f}, {"spread", 12.0f},
};
// London Soul Power
constexpr packed::Value kRow580[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f}, {"satk", 1.0f}, {"low", 1.5f},
    {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"atk", 6.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 38.0f}, {"s_on", 1.0f}, {"dbl", 14.0f},
    {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 30.0f}, {"rev", 30.0f}, {"revk", 1.0f}, {"rsize", 75.0f},
    {"rdamp", 50.0f}, {"rpre", 35.0f}, {"i_on", 1.0f}, {"wmid", 115.0f}, {"spread", 12.0f},
};
// Cinematic Vintage Pop
constexpr packed::Value kRow581[] = {
    {"t_on", 1.0f}, {"speed", 70.0f}, {"amt", 80.0f}, {"human", 30.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 15.0f}, {"satk", 1.0f}, {"low", 1.0f},
    {"pres", 1.0f}, {"air", 2.0f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 10.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -24.0f}, {"ratio", 3.0f}, {"atk", 8.0f},
    {"rel", 160.0f}, {"mkup", 5.0f}, {"ds_on", 1.0f}, {"deess", 45.0f}, {"s_on", 1.0f}, {"dbl", 8.0f},
    {"dly", 8.0f}, {"dlydiv", 4.0f}, {"dlyfb", 25.0f}, {"rev", 22.0f}, {"revk", 7.0f}, {"rsize", 30.0f},
    {"rdamp", 60.0f}, {"rpre", 10.0f}, {"i_on", 1.0f}, {"wmid", 100.0f}, {"spread", 5.0f},
};
// Diva Ballad
constexpr packed::Value kRow582[] = {
    {"t_on", 1.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"formant", 0.0f}, {"shift", 0.0f},
    {"octup", 0.0f}, {"octdn", 0.0f}, {"e_on", 1.0f}, {"drive", 10.0f}, {"satk", 2.0f}, {"low", 1.0f},
    {"pres", 2.0f}, {"air", 2.5f}, {"tilt", 0.0f}, {"f_on", 1.0f}, {"dist", 0.0f}, {"lofi", 0.0f}, {"cho", 0.0f},
    {"pha", 0.0f}, {"d_on", 1.0f}, {"ckind", 2.0f}, {"thr", -20.0f}, {"ratio", 3.5f}, {"atk", 6.0f},
    {"rel", 140.0f}, {"mkup", 4.0f}, {"ds_on", 1.0f}, {"deess", 38.0f}, {"s_on", 1.0f}, {"dbl", 14.0f},
    {"dly", 12.0f}, {"dlydiv", 6.0f}, {"dlyfb", 30.0f}, {"rev", 34.0f}, {"revk", 1.0f}, {"rsize", 85.0f},
    {"rdamp", 50.0f}, {"rpre", 35.0f}, {"i_on", 1.0f}, {"wmid", 115.0f}, {"spread", 12.0f},
};
// Dark
constexpr packed::Value kRow583[] = {
    {"low", 2.0f}, {"mid", 1.0f}, {"midhz", 300.0f}, {"pres", -1.5f}, {"air", -3.0f}, {"drive", 15.0f},
    {"dly", 18.0f}, {"dlydiv", 6.0f}, {"dlyfb", 40.0f}, {"dlytone", 2200.0f}, {"rev", 30.0f}, {"rsize", 75.0f},
    {"rdamp", 80.0f},
};
// Light
constexpr packed::Value kRow584[] = {
    {"air", 5.0f}, {"tilt", 3.0f}, {"pres", 3.0f}, {"low", -2.0f}, {"hpf", 140.0f}, {"drive", 4.0f}, {"rev", 16.0f},
    {"rsize", 40.0f}, {"exc", 15.0f},
};
// Soft
constexpr packed::Value kRow585[] = {
    {"speed", 55.0f}, {"amt", 70.0f}, {"human", 30.0f}, {"drive", 4.0f}, {"thr", -22.0f}, {"ratio", 2.5f},
    {"atk", 10.0f}, {"deess", 40.0f}, {"air", 1.0f}, {"rev", 18.0f},
};
// Airy
constexpr packed::Value kRow586[] = {
    {"air", 5.0f}, {"tilt", 1.5f}, {"pres", 1.0f}, {"breath", 5.0f}, {"deess", 40.0f}, {"rev", 22.0f},
    {"rsize", 55.0f},
};
// Warm
constexpr packed::Value kRow587[] = {
    {"low", 2.5f}, {"air", 0.5f}, {"tilt", -0.5f}, {"satk", 1.0f}, {"drive", 20.0f}, {"rev", 16.0f},
};
// Gritty
constexpr packed::Value kRow588[] = {
    {"drive", 45.0f}, {"satk", 3.0f}, {"dist", 30.0f}, {"disttype", 5.0f}, {"distdrv", 60.0f}, {"pres", 3.0f},
    {"rev", 12.0f},
};
// Aggressive
constexpr packed::Value kRow589[] = {
    {"drive", 50.0f}, {"satk", 10.0f}, {"dist", 32.0f}, {"disttype", 2.0f}, {"thr", -26.0f}, {"ratio", 6.0f},
    {"atk", 1.0f}, {"pres", 3.5f}, {"rev", 10.0f},
};
// Intimate / Whisper
constexpr packed::Value kRow590[] = {
    {"drive", 3.0f}, {"thr", -26.0f}, {"ratio", 3.0f}, {"deess", 50.0f}, {"breath", 5.0f}, {"air", 2.0f},
    {"rev", 8.0f}, {"dly", 0.0f}, {"dbl", 0.0f},
};
// Dreamy
constexpr packed::Value kRow591[] = {
    {"rev", 38.0f}, {"rsize", 85.0f}, {"revk", 1.0f}, {"shim", 20.0f}, {"cho", 18.0f}, {"dly", 18.0f},
    {"dlydiv", 6.0f}, {"dlyfb", 40.0f}, {"air", 1.5f},
};
// Haunted
constexpr packed::Value kRow592[] = {
    {"air", -3.0f}, {"tilt", -1.0f}, {"formant", -0.5f}, {"rev", 36.0f}, {"revk", 12.0f}, {"rsize", 85.0f},
    {"revrev", 25.0f}, {"dly", 16.0f}, {"dlydiv", 6.0f}, {"cho", 8.0f},
};
// Robot
constexpr packed::Value kRow593[] = {
    {"speed", 100.0f}, {"amt", 100.0f}, {"human", 0.0f}, {"formant", -0.3f}, {"rev", 12.0f},
};
// Psychedelic
constexpr packed::Value kRow594[] = {
    {"pha", 30.0f}, {"cho", 15.0f}, {"dly", 24.0f}, {"dlyfb", 45.0f}, {"dlydiv", 4.0f}, {"rev", 26.0f},
    {"pp", 1.0f},
};
// Wide
constexpr packed::Value kRow595[] = {
    {"dbl", 60.0f}, {"width", 170.0f}, {"cho", 20.0f},
};
// Radio Ready
constexpr packed::Value kRow596[] = {
    {"c2_on", 1.0f}, {"c2kind", 2.0f}, {"thr2", -16.0f}, {"ratio2", 2.0f}, {"ds_on", 1.0f}, {"deess", 40.0f},
    {"deess2", 25.0f}, {"air", 3.0f}, {"pres", 2.0f}, {"thr", -22.0f}, {"ratio", 4.0f}, {"lofi", 0.0f},
    {"rev", 14.0f},
};
// Natural
constexpr packed::Value kRow597[] = {
    {"speed", 45.0f}, {"amt", 60.0f}, {"human", 40.0f}, {"drive", 5.0f}, {"thr", -18.0f}, {"ratio", 2.5f},
    {"rev", 14.0f}, {"dly", 0.0f},
};
// Distorted
constexpr packed::Value kRow598[] = {
    {"dist", 45.0f}, {"disttype", 3.0f}, {"distdrv", 70.0f}, {"drive", 35.0f}, {"pres", 2.0f}, {"rev", 10.0f},
};
// Ensemble Lush
constexpr packed::Value kRow599[] = {
    {"ens", 35.0f}, {"ensdep", 60.0f}, {"cho", 10.0f}, {"rev", 24.0f}, {"dbl", 20.0f},
};
// Studio Wide
constexpr packed::Value kRow600[] = {
    {"dbl", 40.0f}, {"wmid", 150.0f}, {"whigh", 160.0f}, {"spread", 45.0f}, {"rev", 16.0f},
};
// Telephone
constexpr packed::Value kRow601[] = {
    {"hpf", 300.0f}, {"lofi", 85.0f}, {"rev", 5.0f},
};
// Harmony 3rds Stack
constexpr packed::Value kRow602[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hint_1", 2.0f}, {"hint_2", 4.0f},
    {"hint_3", -2.0f}, {"dbl", 28.0f}, {"rev", 20.0f},
};
// Gospel Stack
constexpr packed::Value kRow603[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hon_4", 1.0f}, {"revk", 4.0f},
    {"rev", 30.0f}, {"rsize", 75.0f}, {"speed", 60.0f}, {"amt", 80.0f},
};
// Choir of One
constexpr packed::Value kRow604[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hon_4", 1.0f}, {"hon_5", 1.0f},
    {"revk", 1.0f}, {"rev", 32.0f}, {"rsize", 80.0f}, {"dbl", 30.0f},
};
// Ghost Harmony
constexpr packed::Value kRow605[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hlev_1", -16.0f}, {"hlev_2", -16.0f}, {"hfor_1", 1.0f},
    {"hfor_2", 1.0f}, {"rev", 30.0f}, {"rsize", 70.0f}, {"air", 2.0f},
};
// Dark Octave Villain
constexpr packed::Value kRow606[] = {
    {"octdn", 55.0f}, {"formant", -1.5f}, {"air", -3.0f}, {"tilt", -1.0f}, {"low", 2.0f}, {"rev", 20.0f},
    {"drive", 20.0f},
};
// Ping-Pong Taps
constexpr packed::Value kRow607[] = {
    {"pp", 1.0f}, {"dly", 30.0f}, {"dlydiv", 3.0f}, {"dlyfb", 40.0f}, {"rev", 14.0f},
};
// Stutter 16ths
constexpr packed::Value kRow608[] = {
    {"rk_on", 1.0f}, {"rkk_1", 23.0f}, {"rko_1", 1.0f}, {"rkm_1", 80.0f}, {"rka_1", 0.3888889f}, {"rkb_1", 0.5f},
    {"dly", 6.0f}, {"rev", 12.0f},
};
// Dub Echo
constexpr packed::Value kRow609[] = {
    {"dly", 65.0f}, {"dlydiv", 7.0f}, {"dlyfb", 85.0f}, {"dlytone", 2200.0f}, {"dlyduck", 0.0f}, {"sm_on", 0.0f},
    {"rev", 28.0f}, {"revk", 6.0f}, {"hpf", 150.0f},
};
// Vintage Tape Slap
constexpr packed::Value kRow610[] = {
    {"dly", 25.0f}, {"dlydiv", 0.0f}, {"dlyfb", 10.0f}, {"satk", 1.0f}, {"drive", 25.0f}, {"lofi", 15.0f},
    {"rev", 12.0f}, {"revk", 6.0f},
};
// Wide Doubles x4
constexpr packed::Value kRow611[] = {
    {"dbl", 60.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f}, {"von_4", 1.0f}, {"wmid", 150.0f},
    {"spread", 35.0f}, {"rev", 18.0f},
};
// Stadium Hook
constexpr packed::Value kRow612[] = {
    {"dbl", 45.0f}, {"wmid", 150.0f}, {"spread", 35.0f}, {"revk", 10.0f}, {"rev", 32.0f}, {"rsize", 85.0f},
    {"dly", 14.0f},
};
// Alien Transmission
constexpr packed::Value kRow613[] = {
    {"rk_on", 1.0f}, {"rkk_1", 3.0f}, {"rko_1", 1.0f}, {"rkm_1", 60.0f}, {"rka_1", 0.6f}, {"rkb_1", 0.5f},
    {"hpf", 350.0f}, {"lofi", 45.0f}, {"formant", 1.0f}, {"rev", 18.0f}, {"dly", 16.0f}, {"dlydiv", 3.0f},
};
// Underwater Dream
constexpr packed::Value kRow614[] = {
    {"air", -4.0f}, {"tilt", -2.0f}, {"cho", 30.0f}, {"chorate", 0.3f}, {"rev", 36.0f}, {"rsize", 85.0f},
    {"revk", 1.0f}, {"dly", 14.0f},
};
// Rage Stack
constexpr packed::Value kRow615[] = {
    {"speed", 100.0f}, {"amt", 100.0f}, {"dist", 35.0f}, {"disttype", 2.0f}, {"drive", 40.0f}, {"dbl", 45.0f},
    {"wmid", 140.0f}, {"spread", 30.0f},
};
// Shimmer Heaven
constexpr packed::Value kRow616[] = {
    {"shim", 45.0f}, {"rev", 42.0f}, {"rsize", 90.0f}, {"revk", 1.0f}, {"air", 2.0f}, {"dly", 12.0f},
};
// Trance Gate Chop
constexpr packed::Value kRow617[] = {
    {"rk_on", 1.0f}, {"rkk_1", 9.0f}, {"rko_1", 1.0f}, {"rkm_1", 90.0f}, {"rka_1", 0.3888889f}, {"rkb_1", 0.6f},
    {"rev", 26.0f}, {"revk", 1.0f},
};
// Tape Stop Drop
constexpr packed::Value kRow618[] = {
    {"rk_on", 1.0f}, {"rkk_1", 8.0f}, {"rko_1", 1.0f}, {"rkm_1", 100.0f}, {"rka_1", 0.5f}, {"rkb_1", 0.5f},
    {"rev", 14.0f},
};
// Robot Ring
constexpr packed::Value kRow619[] = {
    {"rk_on", 1.0f}, {"rkk_1", 2.0f}, {"rko_1", 1.0f}, {"rkm_1", 55.0f}, {"rka_1", 0.4f}, {"rkb_1", 0.5f},
    {"speed", 98.0f}, {"amt", 100.0f}, {"rev", 14.0f},
};
// Radio Sweep
constexpr packed::Value kRow620[] = {
    {"rk_on", 1.0f}, {"rkk_1", 19.0f}, {"rko_1", 1.0f}, {"rkm_1", 80.0f}, {"rka_1", 0.6f}, {"rkb_1", 0.7f},
    {"hpf", 250.0f}, {"lofi", 20.0f}, {"rev", 12.0f},
};
// Reverse Swell
constexpr packed::Value kRow621[] = {
    {"revrev", 45.0f}, {"rev", 34.0f}, {"rsize", 80.0f}, {"revk", 1.0f}, {"dly", 8.0f},
};
// Throw Echo
constexpr packed::Value kRow622[] = {
    {"athrow", 1.0f}, {"athrowlv", 80.0f}, {"dly", 22.0f}, {"dlydiv", 6.0f}, {"dlyfb", 40.0f}, {"rev", 14.0f},
};
// Pro Vocal Chain
constexpr packed::Value kRow623[] = {
    {"speed", 80.0f}, {"ckind", 1.0f}, {"thr", -20.0f}, {"ratio", 4.0f}, {"atk", 2.0f}, {"c2_on", 1.0f},
    {"c2kind", 2.0f}, {"thr2", -18.0f}, {"ratio2", 2.5f}, {"schpf", 120.0f}, {"deess", 40.0f}, {"exc", 20.0f},
    {"air", 2.0f}, {"pres", 1.5f}, {"satk", 1.0f}, {"drive", 15.0f}, {"rev", 15.0f}, {"revduck", 40.0f},
    {"dly", 12.0f}, {"dlyduck", 40.0f},
};
// Big Hook
constexpr packed::Value kRow624[] = {
    {"dbl", 45.0f}, {"wmid", 145.0f}, {"spread", 30.0f}, {"rev", 28.0f}, {"rsize", 70.0f}, {"dly", 16.0f},
    {"air", 2.5f},
};
// Zorvik-Style Ad-Lib Stack
constexpr packed::Value kRow625[] = {
    {"hpf", 200.0f}, {"dbl", 45.0f}, {"wmid", 140.0f}, {"spread", 35.0f}, {"dly", 24.0f}, {"dlydiv", 3.0f},
    {"speed", 98.0f}, {"amt", 100.0f},
};
// Zorvik-Style Monster Ad-Lib
constexpr packed::Value kRow626[] = {
    {"hpf", 150.0f}, {"shift", -5.0f}, {"formant", -2.0f}, {"air", -2.5f}, {"dly", 22.0f}, {"dlydiv", 3.0f},
    {"rev", 16.0f},
};
// Zorvik-Style Ad-Libs (Pitched Up)
constexpr packed::Value kRow627[] = {
    {"hpf", 200.0f}, {"shift", 5.0f}, {"formant", 2.0f}, {"air", 3.0f}, {"dly", 22.0f}, {"dlydiv", 3.0f},
    {"rev", 14.0f},
};
// Ad-Lib Throw
constexpr packed::Value kRow628[] = {
    {"hpf", 200.0f}, {"athrow", 1.0f}, {"athrowlv", 85.0f}, {"dly", 30.0f}, {"dlydiv", 3.0f}, {"dlyfb", 40.0f},
    {"rev", 14.0f},
};
// Octave Ad-Lib
constexpr packed::Value kRow629[] = {
    {"hpf", 180.0f}, {"octup", 40.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f}, {"rev", 14.0f},
};
// Harmony Stack
constexpr packed::Value kRow630[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"dbl", 30.0f}, {"wmid", 135.0f}, {"rev", 20.0f},
};
// Background Kavo
constexpr packed::Value kRow631[] = {
    {"hpf", 200.0f}, {"air", -1.0f}, {"pres", -1.5f}, {"dbl", 40.0f}, {"wmid", 150.0f}, {"spread", 40.0f},
    {"rev", 26.0f}, {"out", -4.0f},
};
// Villain (Pitched Down)
constexpr packed::Value kRow632[] = {
    {"shift", -7.0f}, {"formant", -2.0f}, {"drive", 20.0f}, {"low", 2.0f}, {"rev", 20.0f}, {"dly", 16.0f},
};
// Chipmunk
constexpr packed::Value kRow633[] = {
    {"shift", 12.0f}, {"formant", 4.0f}, {"rev", 10.0f},
};
// Stutter Hold FX
constexpr packed::Value kRow634[] = {
    {"rk_on", 1.0f}, {"rkk_1", 23.0f}, {"rko_1", 1.0f}, {"rkm_1", 80.0f}, {"rka_1", 0.5555556f}, {"rkb_1", 0.7f},
    {"rev", 12.0f},
};
// Deep Chest Voice
constexpr packed::Value kRow635[] = {
    {"formant", -2.0f}, {"low", 2.5f}, {"air", 0.5f}, {"rev", 14.0f},
};
// Gender Flip Harmony
constexpr packed::Value kRow636[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hfor_1", 3.0f}, {"hfor_2", -3.0f}, {"hint_1", 4.0f},
    {"hint_2", -3.0f}, {"rev", 18.0f}, {"dbl", 20.0f},
};
// Layered Heaven
constexpr packed::Value kRow637[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"dbl", 40.0f}, {"wmid", 145.0f}, {"spread", 30.0f},
    {"shim", 30.0f}, {"rev", 38.0f}, {"rsize", 85.0f}, {"revk", 1.0f},
};
// 80s Gated Pop
constexpr packed::Value kRow638[] = {
    {"revk", 8.0f}, {"rev", 30.0f}, {"rsize", 60.0f}, {"cho", 12.0f}, {"air", 2.5f}, {"dly", 10.0f},
};
// Multiband Polish
constexpr packed::Value kRow639[] = {
    {"mb_on", 1.0f}, {"mbt1", -28.0f}, {"mbr1", 3.0f}, {"mbt2", -26.0f}, {"mbr2", 2.0f}, {"mbt3", -30.0f},
    {"mbr3", 3.0f}, {"mbup", 20.0f}, {"mbdep", 100.0f},
};
// Sit In The Beat
constexpr packed::Value kRow640[] = {
    {"ducksc", 1.0f}, {"duckboth", 1.0f}, {"revduck", 30.0f}, {"dlyduck", 30.0f}, {"rev", 18.0f}, {"dly", 16.0f},
};
// Mid/Side Air
constexpr packed::Value kRow641[] = {
    {"msair", 3.0f}, {"mslc", 150.0f}, {"mspres", 1.0f},
};
// Voice Chords Pop Arp
constexpr packed::Value kRow642[] = {
    {"arp_on", 1.0f}, {"arpsrc", 3.0f}, {"arpch", 0.0f}, {"arpdir", 0.0f}, {"arprat", 10.0f}, {"arpmix", 60.0f},
    {"rev", 20.0f}, {"dly", 12.0f},
};
// Gospel Voice Chords
constexpr packed::Value kRow643[] = {
    {"arp_on", 1.0f}, {"arpsrc", 3.0f}, {"arpch", 20.0f}, {"arpdir", 8.0f}, {"arpmix", 65.0f}, {"revk", 4.0f},
    {"rev", 28.0f}, {"rsize", 70.0f},
};
// Vocal Pluck Keys
constexpr packed::Value kRow644[] = {
    {"arp_on", 1.0f}, {"arpsrc", 1.0f}, {"arpeng", 1.0f}, {"arpgat", 25.0f}, {"arpdec", 120.0f}, {"arpsus", 0.0f},
    {"arpmix", 70.0f}, {"rev", 18.0f}, {"dly", 14.0f},
};
// Chop Machine
constexpr packed::Value kRow645[] = {
    {"arp_on", 1.0f}, {"arpsrc", 2.0f}, {"arpeng", 1.0f}, {"arprat", 13.0f}, {"arpgat", 40.0f}, {"arpmix", 80.0f},
    {"rev", 12.0f},
};
// Steer The Arp
constexpr packed::Value kRow646[] = {
    {"arp_on", 1.0f}, {"arpsrc", 2.0f}, {"arpdir", 13.0f}, {"arprat", 10.0f}, {"arpmix", 65.0f}, {"rev", 18.0f},
};
// Climbing Echo Hook
constexpr packed::Value kRow647[] = {
    {"arp_on", 1.0f}, {"arpsrc", 3.0f}, {"arpdir", 0.0f}, {"arpoct", 2.0f}, {"arpmix", 55.0f}, {"dly", 26.0f},
    {"dlydiv", 4.0f}, {"dlyfb", 45.0f}, {"rev", 22.0f},
};
// Octave Rise Ad-Lib
constexpr packed::Value kRow648[] = {
    {"octup", 40.0f}, {"hpf", 180.0f}, {"arp_on", 1.0f}, {"arpsrc", 2.0f}, {"arpch", 13.0f}, {"arpdir", 0.0f},
    {"arpmix", 50.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f},
};
// Drop 2 Choir
constexpr packed::Value kRow649[] = {
    {"arp_on", 1.0f}, {"arpsrc", 3.0f}, {"arpch", 15.0f}, {"arpdir", 8.0f}, {"arpmix", 60.0f}, {"rev", 28.0f},
    {"rsize", 70.0f},
};
// Chipmunk + Monster Lead
constexpr packed::Value kRow650[] = {
    {"octup", 40.0f}, {"octdn", 40.0f}, {"rev", 16.0f}, {"dbl", 20.0f},
};
// Monster Layer Lead
constexpr packed::Value kRow651[] = {
    {"octdn", 50.0f}, {"formant", -1.0f}, {"dbl", 35.0f}, {"wmid", 140.0f}, {"rev", 16.0f},
};
// Chipmunk Hook Stack
constexpr packed::Value kRow652[] = {
    {"octup", 45.0f}, {"formant", 1.5f}, {"dbl", 40.0f}, {"wmid", 145.0f}, {"spread", 30.0f}, {"rev", 20.0f},
};
// Seven-Voice Gospel Wall
constexpr packed::Value kRow653[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hon_4", 1.0f}, {"hon_5", 1.0f},
    {"hon_6", 1.0f}, {"hon_7", 1.0f}, {"dbl", 40.0f}, {"wmid", 150.0f}, {"spread", 35.0f}, {"revk", 4.0f},
    {"rev", 32.0f}, {"rsize", 80.0f},
};
// Light + Dark Doubles
constexpr packed::Value kRow654[] = {
    {"dbl", 45.0f}, {"von_1", 1.0f}, {"von_2", 1.0f}, {"vchar_1", 2.0f}, {"vchar_2", -2.0f}, {"wmid", 140.0f},
    {"rev", 16.0f},
};
// Tape + Fuzz Grit
constexpr packed::Value kRow655[] = {
    {"satk", 1.0f}, {"drive", 40.0f}, {"dist", 35.0f}, {"disttype", 3.0f}, {"distdrv", 60.0f}, {"lofi", 12.0f},
    {"rev", 12.0f},
};
// Two-Band De-Ess (S + SH)
constexpr packed::Value kRow656[] = {
    {"ds_on", 1.0f}, {"deess", 40.0f}, {"dsfreq", 7000.0f}, {"deess2", 35.0f}, {"dsfreq2", 4200.0f},
};
// Space Ducks Vocal + Beat
constexpr packed::Value kRow657[] = {
    {"revduck", 45.0f}, {"dlyduck", 45.0f}, {"duckboth", 1.0f}, {"ducksc", 1.0f}, {"rev", 22.0f}, {"dly", 16.0f},
};
// Giant Robot Villain
constexpr packed::Value kRow658[] = {
    {"shift", -12.0f}, {"formant", -3.0f}, {"rk_on", 1.0f}, {"rkk_1", 2.0f}, {"rko_1", 1.0f}, {"rkm_1", 45.0f},
    {"rka_1", 0.3f}, {"rkb_1", 0.5f}, {"speed", 100.0f}, {"amt", 100.0f}, {"rev", 30.0f}, {"rsize", 85.0f},
    {"revk", 12.0f},
};
// Heroic Robot Leader
constexpr packed::Value kRow659[] = {
    {"speed", 100.0f}, {"amt", 100.0f}, {"rk_on", 1.0f}, {"rkk_1", 30.0f}, {"rko_1", 1.0f}, {"rkm_1", 60.0f},
    {"rka_1", 0.5f}, {"rkb_1", 0.5f}, {"low", 1.5f}, {"rev", 26.0f}, {"revk", 10.0f},
};
// God Mode - Voice From Above
constexpr packed::Value kRow660[] = {
    {"revk", 4.0f}, {"rev", 50.0f}, {"rsize", 95.0f}, {"shim", 25.0f}, {"rpre", 60.0f}, {"low", 1.0f},
    {"air", 2.0f},
};
// God Mode - Thunder Judgment
constexpr packed::Value kRow661[] = {
    {"shift", -5.0f}, {"formant", -2.0f}, {"octdn", 40.0f}, {"low", 3.0f}, {"drive", 20.0f}, {"revk", 1.0f},
    {"rev", 40.0f}, {"rsize", 95.0f},
};
// God Mode - Angelic Choir
constexpr packed::Value kRow662[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hon_4", 1.0f}, {"shim", 35.0f},
    {"revk", 1.0f}, {"rev", 42.0f}, {"rsize", 90.0f}, {"air", 3.0f},
};
// God Mode - Voice Of Many
constexpr packed::Value kRow663[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hon_4", 1.0f}, {"dbl", 55.0f},
    {"von_1", 1.0f}, {"von_2", 1.0f}, {"von_3", 1.0f}, {"von_4", 1.0f}, {"wmid", 150.0f}, {"rev", 30.0f},
};
// Elemental - Fire
constexpr packed::Value kRow664[] = {
    {"dist", 45.0f}, {"disttype", 5.0f}, {"distdrv", 70.0f}, {"drive", 40.0f}, {"pres", 3.0f}, {"rev", 16.0f},
};
// Elemental - Water
constexpr packed::Value kRow665[] = {
    {"cho", 35.0f}, {"chorate", 0.4f}, {"pha", 25.0f}, {"rev", 28.0f}, {"air", -1.0f},
};
// Elemental - Earth
constexpr packed::Value kRow666[] = {
    {"shift", -3.0f}, {"formant", -1.5f}, {"low", 3.5f}, {"air", -1.0f}, {"rev", 18.0f},
};
// Elemental - Wind
constexpr packed::Value kRow667[] = {
    {"air", 5.0f}, {"tilt", 1.5f}, {"breath", 0.0f}, {"pha", 25.0f}, {"pharate", 0.15f}, {"rev", 30.0f},
    {"rsize", 80.0f}, {"spread", 45.0f},
};
// Elemental - Ice
constexpr packed::Value kRow668[] = {
    {"air", 5.0f}, {"tilt", 1.5f}, {"shim", 35.0f}, {"rev", 36.0f}, {"rsize", 85.0f}, {"revk", 1.0f},
};
// Elemental - Lightning
constexpr packed::Value kRow669[] = {
    {"rk_on", 1.0f}, {"rkk_1", 6.0f}, {"rko_1", 1.0f}, {"rkm_1", 55.0f}, {"rka_1", 0.6f}, {"rkb_1", 0.5f},
    {"rkk_2", 23.0f}, {"rko_2", 1.0f}, {"rkm_2", 40.0f}, {"rka_2", 0.3333333f}, {"rkb_2", 0.5f}, {"drive", 30.0f},
    {"rev", 20.0f},
};
// Movie Trailer Narrator
constexpr packed::Value kRow670[] = {
    {"t_on", 0.0f}, {"low", 3.0f}, {"formant", -0.5f}, {"drive", 8.0f}, {"thr", -24.0f}, {"ratio", 3.0f},
    {"rev", 10.0f}, {"dly", 0.0f},
};
// Modern Indie Trailer Narrator
constexpr packed::Value kRow671[] = {
    {"t_on", 0.0f}, {"low", 1.0f}, {"drive", 4.0f}, {"thr", -24.0f}, {"ratio", 2.5f}, {"rev", 8.0f}, {"dly", 0.0f},
    {"air", 1.5f},
};
// Epic Trailer Narrator (Arena)
constexpr packed::Value kRow672[] = {
    {"t_on", 0.0f}, {"low", 2.5f}, {"drive", 8.0f}, {"thr", -22.0f}, {"ratio", 3.0f}, {"revk", 10.0f},
    {"rev", 32.0f}, {"rsize", 85.0f},
};
// Seven-Voice Hook Choir
constexpr packed::Value kRow673[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hon_4", 1.0f}, {"hon_5", 1.0f},
    {"hon_6", 1.0f}, {"hon_7", 1.0f}, {"dbl", 30.0f}, {"wmid", 145.0f}, {"spread", 30.0f}, {"rev", 28.0f},
};
// Stadium Anthem Stack
constexpr packed::Value kRow674[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"dbl", 45.0f}, {"wmid", 150.0f}, {"spread", 35.0f},
    {"revk", 10.0f}, {"rev", 32.0f}, {"rsize", 85.0f},
};
// Dark Minor Choir
constexpr packed::Value kRow675[] = {
    {"h_on", 1.0f}, {"hon_1", 1.0f}, {"hon_2", 1.0f}, {"hon_3", 1.0f}, {"hint_1", -3.0f}, {"hint_2", 4.0f},
    {"hint_3", -7.0f}, {"air", -3.0f}, {"tilt", -1.0f}, {"rev", 30.0f}, {"rsize", 75.0f},
};
// Tune Only
constexpr packed::Value kRow677[] = {
    {"c_on", 0.0f}, {"e_on", 0.0f}, {"d_on", 0.0f}, {"s_on", 0.0f}, {"f_on", 0.0f}, {"speed", 90.0f},
};
// Live Performance
constexpr packed::Value kRow678[] = {
    {"speed", 85.0f}, {"thr", -20.0f}, {"ratio", 3.0f}, {"gate", -55.0f}, {"rev", 10.0f},
};
// Breathing Space Lead
constexpr packed::Value kRow679[] = {
    {"s_on", 1.0f}, {"rev_on", 1.0f}, {"dly_on", 1.0f}, {"rev", 30.0f}, {"rsize", 65.0f}, {"dly", 14.0f},
    {"dlydiv", 3.0f},
};
// Trance Gate Hook
constexpr packed::Value kRow680[] = {
    {"dbl", 35.0f}, {"wmid", 140.0f}, {"rev", 26.0f}, {"rsize", 70.0f}, {"dly", 10.0f},
};
// Tape Wobble Dream
constexpr packed::Value kRow681[] = {
    {"f_on", 1.0f}, {"e_on", 1.0f}, {"lofi", 30.0f}, {"cho", 15.0f}, {"rev", 30.0f}, {"rsize", 75.0f},
    {"revk", 1.0f},
};
// Beat Pump Rap
constexpr packed::Value kRow682[] = {
    {"s_on", 1.0f}, {"rev_on", 1.0f}, {"dly_on", 1.0f}, {"thr", -24.0f}, {"ratio", 5.0f}, {"rev", 20.0f},
    {"dly", 16.0f}, {"dlydiv", 3.0f},
};
// Build to the Drop
constexpr packed::Value kRow683[] = {
    {"s_on", 1.0f}, {"rev_on", 1.0f}, {"dly_on", 1.0f}, {"c_on", 1.0f}, {"hpf", 100.0f}, {"rev", 20.0f},
    {"dly", 12.0f}, {"dlydiv", 3.0f},
};
// Belt Grit
constexpr packed::Value kRow684[] = {
    {"e_on", 1.0f}, {"f_on", 1.0f}, {"drive", 30.0f}, {"dist", 26.0f}, {"disttype", 0.0f}, {"rev", 14.0f},
};
// Bright High Notes
constexpr packed::Value kRow685[] = {
    {"e_on", 1.0f}, {"air", 3.0f}, {"pres", 1.5f}, {"rev", 16.0f},
};
// Stutter Bar Ends
constexpr packed::Value kRow686[] = {
    {"rev", 14.0f}, {"dly", 8.0f},
};
// Circling Echoes
constexpr packed::Value kRow687[] = {
    {"s_on", 1.0f}, {"dly_on", 1.0f}, {"dly", 28.0f}, {"dlydiv", 4.0f}, {"dlyfb", 40.0f}, {"pndl", 0.0f},
    {"rev", 16.0f},
};
// Mod Wheel Performer
constexpr packed::Value kRow688[] = {
    {"s_on", 1.0f}, {"rev_on", 1.0f}, {"dly_on", 1.0f}, {"e_on", 1.0f}, {"rev", 16.0f}, {"dly", 16.0f},
    {"drive", 12.0f}, {"air", 2.0f},
};
// Ad-lib Sweep
constexpr packed::Value kRow689[] = {
    {"c_on", 1.0f}, {"s_on", 1.0f}, {"dly_on", 1.0f}, {"hpf", 180.0f}, {"dly", 20.0f}, {"dlydiv", 3.0f},
    {"rev", 12.0f},
};
// Drifting Chorus Pad
constexpr packed::Value kRow690[] = {
    {"f_on", 1.0f}, {"s_on", 1.0f}, {"dbl_on", 1.0f}, {"cho", 20.0f}, {"dbl", 30.0f}, {"rev", 30.0f},
    {"rsize", 75.0f},
};

constexpr std::array<packed::Row, kFactoryPresetCount> kTable = {{
    {"Aussie Hard Rock Scream", kSignature, "High, ripping hard-rock scream with bite and a dotted slap", kRow1},
    {"LA Sunset Strip Sneer", kSignature, "Sneering glam-era strip rock lead with chorus sheen and echo", kRow2},
    {"70s British Rock Wail", kSignature, "Soaring 70s rock wail in a big plate with a long dotted echo", kRow3},
    {"Boston Blues-Rock Rasp", kSignature, "Raspy blues-rock belt with tube crunch and a short room", kRow4},
    {"Operatic Arena Rock", kSignature, "Operatic rock tenor filling an arena, big tails and clear top", kRow5},
    {"60s London Swagger", kSignature, "60s London swagger: spring reverb, slapback and tape drive", kRow6},
    {"Pasadena Party Rock", kSignature, "Party rock lead with swagger, punchy comp and a lively room", kRow7},
    {"Sheffield Arena Gloss", kSignature, "Glossy 80s arena rock lead with sparkle and exciter shine", kRow8},
    {"Jersey Arena Anthem", kSignature, "Heartland arena anthem vocal, doubled wide in a huge space", kRow9},
    {"Bay Area AOR Tenor", kSignature, "Smooth AOR tenor, polished top and a soft chorus on the tail", kRow10},
    {"NYC Shout-Along Rock", kSignature, "Shout-along street rock with gang doubles and a short room", kRow11},
    {"80s LA Glam Metal", kSignature, "80s glam metal lead: chorus, big plate and a bright edge", kRow12},
    {"Southern Rock Warmth", kSignature, "Warm southern rock vocal with tape drive and a spring tail", kRow13},
    {"Texas Boogie Growl", kSignature, "Low boogie-rock growl with overdrive grit and slapback", kRow14},
    {"60s Psych Blues", kSignature, "60s psych-blues vocal with phaser swirl, spring and echo", kRow15},
    {"LA Baritone Croon", kSignature, "Deep baritone croon, soft drive, warm plate and slow tuning", kRow16},
    {"Spacious 70s Prog", kSignature, "Spacious 70s prog vocal with a hall, chorus and long echoes", kRow17},
    {"Canadian Prog Tenor", kSignature, "High, bright prog tenor with echoes trailing every line", kRow18},
    {"Seattle Rock Belt", kSignature, "Powerful rock belt, thick mids and a heavy room", kRow19},
    {"80s Rock Belt", kSignature, "80s rock belt with a digital plate and polished top", kRow20},
    {"Rock'n'Roll Sneer", kSignature, "Rock'n'roll sneer with slapback echo and spring reverb", kRow21},
    {"60s Raw Blues Rasp", kSignature, "Raw 60s blues rasp, tape-saturated and close in the room", kRow22},
    {"80s Doubled Metal Lead", kSignature, "80s metal lead, doubled wide with a bright plate", kRow23},
    {"Birmingham Doom", kSignature, "Heavy doom vocal, murky top, slow quarter echoes and a big room", kRow24},
    {"NWOBHM Air-Raid Siren", kSignature, "High siren metal tenor with bright air and a big plate", kRow25},
    {"British Metal Scream", kSignature, "Piercing metal scream, hard-clip edge and tight doubles", kRow26},
    {"Bay Area Thrash Bark", kSignature, "Barking thrash vocal, fuzzy edge and a short, tight room", kRow27},
    {"LA Thrash Snarl", kSignature, "Snarling thrash lead with overdrive bite and tight doubles", kRow28},
    {"Fast Thrash Shout", kSignature, "Fast thrash shout with crunch, short room, nearly bone-dry", kRow29},
    {"Texas Groove Metal", kSignature, "Groove metal bark, amp-style drive and a thick low end", kRow30},
    {"Gravel-Throat Rock'n'Roll", kSignature, "Gravelly rock'n'roll throat with overdrive and slapback", kRow31},
    {"Epic Metal Tenor", kSignature, "Epic metal tenor in a large hall with quarter echoes", kRow32},
    {"Theatrical Alt-Metal", kSignature, "Theatrical alt-metal voice: echoes, chorus and a wide plate", kRow33},
    {"Iowa Masked Chaos", kSignature, "Chaotic masked-metal screams, fuzz and stacked doubles", kRow34},
    {"Bakersfield Nu-Metal", kSignature, "Nu-metal verse-to-scream voice, doubled and tight", kRow35},
    {"Sacramento Dream Scream", kSignature, "Ethereal scream-to-croon voice in a dreamy hall", kRow36},
    {"2000s Hybrid Nu-Metal", kSignature, "2000s nu-metal hybrid of rapped verse and sung hook", kRow37},
    {"90s Rap-Rock Fury", kSignature, "Furious rap-rock vocal, clipped edge, tight and loud", kRow38},
    {"Chicago Staccato Metal", kSignature, "Staccato industrial-metal bark with overdrive and short room", kRow39},
    {"Modern Metal Anthem", kSignature, "Modern metal anthem vocal in an arena-sized space", kRow40},
    {"UK Metalcore to Rock", kSignature, "Metalcore turned arena-rock: clean hooks, edge on the belts", kRow41},
    {"Welsh Metalcore", kSignature, "Melodic metalcore voice with doubled choruses and bite", kRow42},
    {"Post-Grunge Metal", kSignature, "Post-grunge metal baritone, thick and doubled", kRow43},
    {"Doubled Radio Rock", kSignature, "Radio rock lead, doubled and polished, firm dynamics", kRow44},
    {"Modern Arena Rock", kSignature, "Modern arena rock vocal with huge tails and a clear top", kRow45},
    {"Gothic Metal Soprano", kSignature, "Gothic soprano in a cathedral-sized hall with soft chorus", kRow46},
    {"Dark Prog Spaces", kSignature, "Dark prog vocal in a murky hall with long quarter echoes", kRow47},
    {"Occult Theatrical Rock", kSignature, "Occult theatrical rock voice, murky church reverb", kRow48},
    {"French Prog Death Roar", kSignature, "Prog death roar with fuzz growl and a tight room", kRow49},
    {"Virginia Groove Scream", kSignature, "Groove metal scream, amp grit and tight doubles", kRow50},
    {"Florida Death Growl", kSignature, "Guttural death growl, fuzz-heavy and close", kRow51},
    {"Old-School Death Rasp", kSignature, "Old-school death rasp with overdrive and a short room", kRow52},
    {"Viking Death Growl", kSignature, "Epic death growl with hard-clip grit and a large room", kRow53},
    {"Swedish Melodic Death", kSignature, "Melodic death scream with overdrive, doubled and tight", kRow54},
    {"Norwegian Black Metal", kSignature, "Cold black-metal shriek, fuzz, murky top and a cavern room", kRow55},
    {"Seattle Grunge Scream", kSignature, "Grunge scream with fuzz grit and a doubled edge", kRow56},
    {"Seattle Grunge Baritone", kSignature, "Brooding grunge baritone, thick low mids and room", kRow57},
    {"Seattle Grunge Wail", kSignature, "Grunge wail with tube drive, a big room and echo", kRow58},
    {"Grunge Dark Harmonies", kSignature, "Dark grunge layers: doubled thirds feel, murky top", kRow59},
    {"Doubled Alt-Rock Scream", kSignature, "Alt-rock scream, doubled wide, overdrive grit", kRow60},
    {"LA Funk-Rock Rap-Sing", kSignature, "Funk-rock rap-singing, punchy and upfront with 1/16 echo", kRow61},
    {"Chicago 90s Alt Sneer", kSignature, "90s alt sneer with tube bite and a small chamber", kRow62},
    {"Oxford Art-Rock Falsetto", kSignature, "Art-rock falsetto floating in a hall with long echoes", kRow63},
    {"UK Falsetto Drama", kSignature, "Dramatic falsetto with a large plate and trailing echo", kRow64},
    {"Sheffield Indie Croon", kSignature, "Indie croon, low and close, with a slapback", kRow65},
    {"Vegas Synth-Rock", kSignature, "Synth-rock lead with chorus shine, echo and polish", kRow66},
    {"Stadium Pop-Rock", kSignature, "Stadium pop-rock vocal, huge space, clean top", kRow67},
    {"Ohio Sing-Rap Alt", kSignature, "Alt sing-rap vocal: tight, upfront, eighth-note echo", kRow68},
    {"Detroit Garage Raw", kSignature, "Raw garage-rock vocal, fuzz, small room and tape hiss", kRow69},
    {"Desert Rock Falsetto", kSignature, "Desert-rock falsetto, tube drive and dotted echo", kRow70},
    {"Post-Grunge Baritone", kSignature, "Post-grunge baritone, doubled, thick and radio-firm", kRow71},
    {"Canadian Radio Rock", kSignature, "Radio rock vocal, polished doubles and a clean top", kRow72},
    {"Nu-Metal to Arena Rock", kSignature, "Nu-metal grit grown into arena-rock hooks in a big space", kRow73},
    {"Italian Glam Revival", kSignature, "Glam revival vocal, swagger, chorus sheen and echo", kRow74},
    {"SoCal Pop-Punk", kSignature, "SoCal pop-punk vocal, nasal edge, doubled and tight", kRow75},
    {"East Bay Pop-Punk", kSignature, "East Bay pop-punk lead, scrappy and upfront", kRow76},
    {"Skate-Punk Metal", kSignature, "Fast skate-punk vocal, crunchy and almost bone-dry", kRow77},
    {"OC Punk Yelp", kSignature, "Yelping punk lead with forward mids and a small room", kRow78},
    {"NYC 1-2-3-4 Punk", kSignature, "Three-chord punk shout, tile room and slapback", kRow79},
    {"London '77 Punk", kSignature, "Snotty '77 punk sneer, crunchy and in your face", kRow80},
    {"Punk Dub Shout", kSignature, "Punk shout over dub echoes and spring reverb", kRow81},
    {"Melodic Hardcore Harmonies", kSignature, "Melodic hardcore gang vocals, doubled wide", kRow82},
    {"Melodic Hardcore Anthem", kSignature, "Melodic hardcore anthem with gang doubles and a big room", kRow83},
    {"Nashville Pop-Punk Belt", kSignature, "Pop-punk belt with a country lilt, polished and doubled", kRow84},
    {"Chicago Soul-Punk", kSignature, "Soulful punk vocal with warm chamber and tube edge", kRow85},
    {"Theatrical Emo", kSignature, "Theatrical emo lead with echoes, doubles and a big plate", kRow86},
    {"Pop-Punk Princess", kSignature, "Pop-punk princess lead, bright edge and doubled hooks", kRow87},
    {"Modern Punk Chaos", kSignature, "Modern punk chaos, fuzzed shouts and a crushed edge", kRow88},
    {"2020s Pop-Punk Revival", kSignature, "2020s pop-punk revival: tuned polish with punk bite", kRow89},
    {"Glossy Pop-Punk", kSignature, "Glossy pop-punk lead with sheen, doubles and a clean top", kRow90},
    {"Clean Pop-Punk", kSignature, "Clean pop-punk vocal, light drive, tight and clear", kRow91},
    {"Seoul Boy-Group Gloss", kSignature, "Boy-group gloss: tight tuning, shiny top and polished echo", kRow92},
    {"Seoul Girl-Crush Pop", kSignature, "Girl-crush pop lead, confident mids and a bright top", kRow93},
    {"Seoul Y2K Soft Pop", kSignature, "Y2K soft pop, breathy and sweet with a bright sheen", kRow94},
    {"Seoul Noise-Pop Rap", kSignature, "Noise-pop rap, bitcrushed grit and tuned snap", kRow95},
    {"Seoul Sparkle Pop", kSignature, "Sparkling idol-pop lead, extra air and eighth echoes", kRow96},
    {"Seoul Smooth Boy-Group", kSignature, "Smooth boy-group vocal, soft tuning and a silky plate", kRow97},
    {"Seoul Hip-Hop Pop", kSignature, "Hip-hop pop hybrid: tuned rap verses, bright hooks", kRow98},
    {"Seoul Hyper-Gloss Pop", kSignature, "Hyper-gloss idol pop, maximum shine and tight tuning", kRow99},
    {"Seoul Big Unison", kSignature, "Big group unison: many voices, wide and glossy", kRow100},
    {"Seoul Punchy Girl-Group", kSignature, "Punchy girl-group lead, firm compression and bright top", kRow101},
    {"Seoul Anthem Rap", kSignature, "Anthem rap vocal, doubled and tuned with a wide spread", kRow102},
    {"Seoul Bold Girl-Group", kSignature, "Bold girl-group vocal, doubled with a shiny top", kRow103},
    {"Seoul Pop-R&B Tenor", kSignature, "Pop-R&B tenor, smooth tuning, silky plate and echoes", kRow104},
    {"K-R&B Silk", kSignature, "Silky K-R&B vocal, gentle tuning and a soft plate", kRow105},
    {"Alt K-R&B Falsetto", kSignature, "Alt K-R&B falsetto floating on echoes and a soft plate", kRow106},
    {"Smooth K-R&B", kSignature, "Smooth K-R&B lead, warm mids and a bright, easy top", kRow107},
    {"Dark K-Trap", kSignature, "Dark K-trap vocal, murky top, tuned and echoing", kRow108},
    {"Melodic K-Rap", kSignature, "Melodic K-rap, tight tuning and a clear, forward top", kRow109},
    {"Hard K-Trap", kSignature, "Hard K-trap vocal: hard-tuned, clipped edge, in your face", kRow110},
    {"K-Hip-Hop Hooks", kSignature, "K-hip-hop hook voice, doubled wide with eighth echoes", kRow111},
    {"Classic Rock Lead", kHq, "Classic Rock lead: tape drive, plate and slapback, loosely tuned", kRow112},
    {"Classic Rock Hook", kHooks, "Classic Rock hook: stacked gang doubles and a bigger plate", kRow113},
    {"Hard Rock Lead", kHq, "Hard Rock lead: gritty overdrive edge, firm compression", kRow114},
    {"Hard Rock Hook", kHooks, "Hard Rock hook: gritty doubles, wider and bigger", kRow115},
    {"Arena Rock Lead", kHq, "Arena Rock lead: arena reverb, polished top and dotted echo", kRow116},
    {"Arena Rock Hook", kHooks, "Arena Rock hook: doubled into a huge arena space", kRow117},
    {"Glam Rock Lead", kHq, "Glam Rock lead: chorus sheen, swagger and a bright-edged plate", kRow118},
    {"Glam Rock Hook", kHooks, "Glam Rock hook: glam gang doubles with extra shine", kRow119},
    {"Southern Rock Lead", kHq, "Southern Rock lead: warm spring reverb and a slapback, natural tuning", kRow120},
    {"Southern Rock Hook", kHooks, "Southern Rock hook: doubled, with a fuller spring", kRow121},
    {"Psychedelic Rock Lead", kHq, "Psychedelic Rock lead: phaser swirl, spring reverb and long echoes", kRow122},
    {"Psychedelic Rock Hook", kHooks, "Psychedelic Rock hook: swirling doubles, deeper echo and space", kRow123},
    {"Prog Rock Lead", kHq, "Prog Rock lead: hall reverb and quarter echoes, clear and open", kRow124},
    {"Prog Rock Hook", kHooks, "Prog Rock hook: doubled, wider, in a larger hall", kRow125},
    {"Garage Rock Lead", kHq, "Garage Rock lead: fuzz, tape hiss and a tiny room", kRow126},
    {"Garage Rock Hook", kHooks, "Garage Rock hook: gang-shouted fuzz doubles", kRow127},
    {"Stoner Rock Lead", kHq, "Stoner Rock lead: fuzzed, heavy and lazy-tuned with slow echo", kRow128},
    {"Stoner Rock Hook", kHooks, "Stoner Rock hook: fuzz doubles and a longer, heavier tail", kRow129},
    {"Alt Rock Lead", kHq, "Alt Rock lead: chamber reverb, tube drive, loose tuning", kRow130},
    {"Alt Rock Hook", kHooks, "Alt Rock hook: doubled and wider with more chamber", kRow131},
    {"Seattle Grunge Lead", kHq, "Seattle Grunge lead: fuzzy, gritty and heavy with a close room", kRow132},
    {"Seattle Grunge Hook", kHooks, "Seattle Grunge hook: gritty doubles, thick and wide", kRow133},
    {"Shoegaze Lead", kHq, "Shoegaze lead: washed in hall reverb, chorus and echo, wide", kRow134},
    {"Shoegaze Hook", kHooks, "Shoegaze hook: an even bigger wall of reverb and doubles", kRow135},
    {"Heavy Metal Lead", kHq, "Heavy Metal lead: gritty hard-clip edge, tight doubles, plate", kRow136},
    {"Heavy Metal Hook", kHooks, "Heavy Metal hook: metal gang doubles, wider", kRow137},
    {"Thrash Metal Lead", kHq, "Thrash Metal lead: barking, gritty and tight", kRow138},
    {"Thrash Metal Hook", kHooks, "Thrash Metal hook: shouted gritty doubles", kRow139},
    {"Death Metal Lead", kHq, "Death Metal lead: guttural fuzz growl, thick lows", kRow140},
    {"Death Metal Hook", kHooks, "Death Metal hook: layered growls", kRow141},
    {"Black Metal Lead", kHq, "Black Metal lead: shrieked fuzz in a cold cave reverb", kRow142},
    {"Black Metal Hook", kHooks, "Black Metal hook: more shriek layers, more cave", kRow143},
    {"Doom Metal Lead", kHq, "Doom Metal lead: slow, heavy and dark with long tails", kRow144},
    {"Doom Metal Hook", kHooks, "Doom Metal hook: dark, doubled and heavier", kRow145},
    {"Metalcore Lead", kHq, "Metalcore lead: gritty screams and clean hooks, tight doubles", kRow146},
    {"Metalcore Hook", kHooks, "Metalcore hook: big gritty doubles for the breakdown", kRow147},
    {"Nu Metal Lead", kHq, "Nu Metal lead: gritty rap-sung edge with 1/16 echo", kRow148},
    {"Nu Metal Hook", kHooks, "Nu Metal hook: gritty doubled chant", kRow149},
    {"Post-Hardcore Lead", kHq, "Post-Hardcore lead: gritty shouted edge, echo and tight room", kRow150},
    {"Post-Hardcore Hook", kHooks, "Post-Hardcore hook: shouted gritty gang doubles", kRow151},
    {"Punk Rock Lead", kHq, "Punk Rock lead: loud, crunchy and close with a slap", kRow152},
    {"Punk Rock Hook", kHooks, "Punk Rock hook: gang doubles, louder", kRow153},
    {"Pop Punk Lead", kHq, "Pop Punk lead: doubled, tight and clear with a bit of crunch", kRow154},
    {"Pop Punk Hook", kHooks, "Pop Punk hook: wide gang doubles", kRow155},
    {"Hardcore Punk Lead", kHq, "Hardcore Punk lead: gritty shouted and bone-dry", kRow156},
    {"Hardcore Punk Hook", kHooks, "Hardcore Punk hook: gang shouts, gritty and wide", kRow157},
    {"Ska Punk Lead", kHq, "Ska Punk lead: spring reverb and eighth echo, bouncy", kRow158},
    {"Ska Punk Hook", kHooks, "Ska Punk hook: echoing doubles on the offbeat", kRow159},
    {"Emo Rock Lead", kHq, "Emo Rock lead: emotive with echo and a plate, light crunch", kRow160},
    {"Emo Rock Hook", kHooks, "Emo Rock hook: doubled and wider with more echo", kRow161},
    {"J-Rock Lead", kHq, "J-Rock lead: bright, fast and clear with tight doubles", kRow162},
    {"J-Rock Hook", kHooks, "J-Rock hook: bright, doubled and wide", kRow163},
    {"K-Pop Boy Group Lead", kHq, "K-Pop Boy Group lead: tight tuning, bright gloss and eighth echoes", kRow164},
    {"K-Pop Boy Group Hook", kHooks, "K-Pop Boy Group hook: glossy group doubles, wide and bright", kRow165},
    {"K-Pop Girl Group Lead", kHq, "K-Pop Girl Group lead: tight tuning, bright sparkle and punch", kRow166},
    {"K-Pop Girl Group Hook", kHooks, "K-Pop Girl Group hook: sparkling group doubles, wide", kRow167},
    {"K-Ballad Lead", kHq, "K-Ballad lead: natural tuning and a soft, big hall", kRow168},
    {"K-Ballad Hook", kHooks, "K-Ballad hook: doubled softly, bigger hall", kRow169},
    {"K-R&B Lead", kHq, "K-R&B lead: tight, smooth tuning and silky echoes", kRow170},
    {"K-R&B Hook", kHooks, "K-R&B hook: silky doubles and more space", kRow171},
    {"K-Trap Lead", kHq, "K-Trap lead: hard-tuned, bright and punchy with echoes", kRow172},
    {"K-Trap Hook", kHooks, "K-Trap hook: hard-tuned doubles, wide", kRow173},
    {"K-Hip-Hop Lead", kHq, "K-Hip-Hop lead: tight tuning, forward and punchy", kRow174},
    {"K-Hip-Hop Hook", kHooks, "K-Hip-Hop hook: doubled hook chant with echoes", kRow175},
    {"Trap Lead", kHq, "Trap: hard-tuned and bright, with tight space, for the main vocal", kRow176},
    {"Trap Hook", kHooks, "Trap: lifted hook, fuller and roomier than the lead", kRow177},
    {"Trap Verse", kHq, "Trap: drier, closer verse vocal that leaves room for the hook", kRow178},
    {"Trap Ad-Lib", kHooks, "Trap: thin, forward ad-libs with eighth-note echo throws", kRow179},
    {"Trap Doubles", kHooks, "Trap: doubled vocal spread left and right", kRow180},
    {"Trap Choir", kHooks, "Trap: three-voice harmony choir around the lead", kRow181},
    {"Trap Whisper", kMoods, "Trap: soft, breathy whisper kept close and clean", kRow182},
    {"Trap Anthem", kHooks, "Trap: big, wide anthem vocal in a large space", kRow183},
    {"Trap Late Night", kMoods, "Trap: mellow late-night tone with a soft top and long tail", kRow184},
    {"Trap Radio", kHq, "Trap: radio-ready polish, two compressors and firm de-essing", kRow185},
    {"Trap Dark", kMoods, "Trap: darker, murky take with a rolled-off top", kRow186},
    {"Trap Airy", kMoods, "Trap: airy, bright top that floats over the beat", kRow187},
    {"Trap Wide", kCreative, "Trap: wide stereo spread from doubler and imager", kRow188},
    {"Trap Vintage", kCreative, "Trap: vintage tape colour, warm and a little worn", kRow189},
    {"Trap Dreamy", kMoods, "Trap: dreamy wash of reverb, chorus and shimmer", kRow190},
    {"Trap Gritty", kCreative, "Trap: gritty, distorted edge for the loud parts", kRow191},
    {"Trap Stacked", kHooks, "Trap: stacked harmonies, doubled and wide", kRow192},
    {"Trap Intimate", kMoods, "Trap: intimate and close, little reverb, no spread", kRow193},
    {"Trap Club", kCreative, "Trap: club version with tempo delay and a roomy tail", kRow194},
    {"Trap Live", kHq, "Trap: stage-safe live chain, gated and firmly compressed", kRow195},
    {"Drill Lead", kHq, "Drill: tight tuning, hard compression and a small room for cold verses", kRow196},
    {"Drill Hook", kHooks, "Drill: lifted hook, fuller and roomier than the lead", kRow197},
    {"Drill Verse", kHq, "Drill: drier, closer verse vocal that leaves room for the hook", kRow198},
    {"Drill Ad-Lib", kHooks, "Drill: thin, forward ad-libs with eighth-note echo throws", kRow199},
    {"Drill Doubles", kHooks, "Drill: doubled vocal spread left and right", kRow200},
    {"Drill Choir", kHooks, "Drill: three-voice harmony choir around the lead", kRow201},
    {"Drill Whisper", kMoods, "Drill: soft, breathy whisper kept close and clean", kRow202},
    {"Drill Anthem", kHooks, "Drill: big, wide anthem vocal in a large space", kRow203},
    {"Drill Late Night", kMoods, "Drill: mellow late-night tone with a soft top and long tail", kRow204},
    {"Drill Radio", kHq, "Drill: radio-ready polish, two compressors and firm de-essing", kRow205},
    {"Drill Dark", kMoods, "Drill: darker, murky take with a rolled-off top", kRow206},
    {"Drill Airy", kMoods, "Drill: airy, bright top that floats over the beat", kRow207},
    {"Drill Wide", kCreative, "Drill: wide stereo spread from doubler and imager", kRow208},
    {"Drill Vintage", kCreative, "Drill: vintage tape colour, warm and a little worn", kRow209},
    {"Drill Dreamy", kMoods, "Drill: dreamy wash of reverb, chorus and shimmer", kRow210},
    {"Drill Gritty", kCreative, "Drill: gritty, distorted edge for the loud parts", kRow211},
    {"Drill Stacked", kHooks, "Drill: stacked harmonies, doubled and wide", kRow212},
    {"Drill Intimate", kMoods, "Drill: intimate and close, little reverb, no spread", kRow213},
    {"Drill Club", kCreative, "Drill: club version with tempo delay and a roomy tail", kRow214},
    {"Drill Live", kHq, "Drill: stage-safe live chain, gated and firmly compressed", kRow215},
    {"R&B Lead", kHq, "R&B: smooth, tight tuning with a silky plate and soft dotted echo", kRow216},
    {"R&B Hook", kHooks, "R&B: lifted hook, fuller and roomier than the lead", kRow217},
    {"R&B Verse", kHq, "R&B: drier, closer verse vocal that leaves room for the hook", kRow218},
    {"R&B Ad-Lib", kHooks, "R&B: thin, forward ad-libs with eighth-note echo throws", kRow219},
    {"R&B Doubles", kHooks, "R&B: doubled vocal spread left and right", kRow220},
    {"R&B Choir", kHooks, "R&B: three-voice harmony choir around the lead", kRow221},
    {"R&B Whisper", kMoods, "R&B: soft, breathy whisper kept close and clean", kRow222},
    {"R&B Anthem", kHooks, "R&B: big, wide anthem vocal in a large space", kRow223},
    {"R&B Late Night", kMoods, "R&B: mellow late-night tone with a soft top and long tail", kRow224},
    {"R&B Radio", kHq, "R&B: radio-ready polish, two compressors and firm de-essing", kRow225},
    {"R&B Dark", kMoods, "R&B: darker, murky take with a rolled-off top", kRow226},
    {"R&B Airy", kMoods, "R&B: airy, bright top that floats over the beat", kRow227},
    {"R&B Wide", kCreative, "R&B: wide stereo spread from doubler and imager", kRow228},
    {"R&B Vintage", kCreative, "R&B: vintage tape colour, warm and a little worn", kRow229},
    {"R&B Dreamy", kMoods, "R&B: dreamy wash of reverb, chorus and shimmer", kRow230},
    {"R&B Gritty", kCreative, "R&B: gritty, distorted edge for the loud parts", kRow231},
    {"R&B Stacked", kHooks, "R&B: stacked harmonies, doubled and wide", kRow232},
    {"R&B Intimate", kMoods, "R&B: intimate and close, little reverb, no spread", kRow233},
    {"R&B Club", kCreative, "R&B: club version with tempo delay and a roomy tail", kRow234},
    {"R&B Live", kHq, "R&B: stage-safe live chain, gated and firmly compressed", kRow235},
    {"Pop Lead", kHq, "Pop: tight and bright, two compressors and a polished plate", kRow236},
    {"Pop Hook", kHooks, "Pop: lifted hook, fuller and roomier than the lead", kRow237},
    {"Pop Verse", kHq, "Pop: drier, closer verse vocal that leaves room for the hook", kRow238},
    {"Pop Ad-Lib", kHooks, "Pop: thin, forward ad-libs with eighth-note echo throws", kRow239},
    {"Pop Doubles", kHooks, "Pop: doubled vocal spread left and right", kRow240},
    {"Pop Choir", kHooks, "Pop: three-voice harmony choir around the lead", kRow241},
    {"Pop Whisper", kMoods, "Pop: soft, breathy whisper kept close and clean", kRow242},
    {"Pop Anthem", kHooks, "Pop: big, wide anthem vocal in a large space", kRow243},
    {"Pop Late Night", kMoods, "Pop: mellow late-night tone with a soft top and long tail", kRow244},
    {"Pop Radio", kHq, "Pop: radio-ready polish, two compressors and firm de-essing", kRow245},
    {"Pop Dark", kMoods, "Pop: darker, murky take with a rolled-off top", kRow246},
    {"Pop Airy", kMoods, "Pop: airy, bright top that floats over the beat", kRow247},
    {"Pop Wide", kCreative, "Pop: wide stereo spread from doubler and imager", kRow248},
    {"Pop Vintage", kCreative, "Pop: vintage tape colour, warm and a little worn", kRow249},
    {"Pop Dreamy", kMoods, "Pop: dreamy wash of reverb, chorus and shimmer", kRow250},
    {"Pop Gritty", kCreative, "Pop: gritty, distorted edge for the loud parts", kRow251},
    {"Pop Stacked", kHooks, "Pop: stacked harmonies, doubled and wide", kRow252},
    {"Pop Intimate", kMoods, "Pop: intimate and close, little reverb, no spread", kRow253},
    {"Pop Club", kCreative, "Pop: club version with tempo delay and a roomy tail", kRow254},
    {"Pop Live", kHq, "Pop: stage-safe live chain, gated and firmly compressed", kRow255},
    {"Afrobeats Lead", kHq, "Afrobeats: warm, tight-tuned lead with a bouncy dotted echo", kRow256},
    {"Afrobeats Hook", kHooks, "Afrobeats: lifted hook, fuller and roomier than the lead", kRow257},
    {"Afrobeats Verse", kHq, "Afrobeats: drier, closer verse vocal that leaves room for the hook", kRow258},
    {"Afrobeats Ad-Lib", kHooks, "Afrobeats: thin, forward ad-libs with eighth-note echo throws", kRow259},
    {"Afrobeats Doubles", kHooks, "Afrobeats: doubled vocal spread left and right", kRow260},
    {"Afrobeats Choir", kHooks, "Afrobeats: three-voice harmony choir around the lead", kRow261},
    {"Afrobeats Whisper", kMoods, "Afrobeats: soft, breathy whisper kept close and clean", kRow262},
    {"Afrobeats Anthem", kHooks, "Afrobeats: big, wide anthem vocal in a large space", kRow263},
    {"Afrobeats Late Night", kMoods, "Afrobeats: mellow late-night tone with a soft top and long tail", kRow264},
    {"Afrobeats Radio", kHq, "Afrobeats: radio-ready polish, two compressors and firm de-essing", kRow265},
    {"Afrobeats Dark", kMoods, "Afrobeats: darker, murky take with a rolled-off top", kRow266},
    {"Afrobeats Airy", kMoods, "Afrobeats: airy, bright top that floats over the beat", kRow267},
    {"Afrobeats Wide", kCreative, "Afrobeats: wide stereo spread from doubler and imager", kRow268},
    {"Afrobeats Vintage", kCreative, "Afrobeats: vintage tape colour, warm and a little worn", kRow269},
    {"Afrobeats Dreamy", kMoods, "Afrobeats: dreamy wash of reverb, chorus and shimmer", kRow270},
    {"Afrobeats Gritty", kCreative, "Afrobeats: gritty, distorted edge for the loud parts", kRow271},
    {"Afrobeats Stacked", kHooks, "Afrobeats: stacked harmonies, doubled and wide", kRow272},
    {"Afrobeats Intimate", kMoods, "Afrobeats: intimate and close, little reverb, no spread", kRow273},
    {"Afrobeats Club", kCreative, "Afrobeats: club version with tempo delay and a roomy tail", kRow274},
    {"Afrobeats Live", kHq, "Afrobeats: stage-safe live chain, gated and firmly compressed", kRow275},
    {"Rage Lead", kHq, "Rage: hard-tuned, gritty and distorted lead with 1/16 echo", kRow276},
    {"Rage Hook", kHooks, "Rage: lifted hook, fuller and roomier than the lead", kRow277},
    {"Rage Verse", kHq, "Rage: drier, closer verse vocal that leaves room for the hook", kRow278},
    {"Rage Ad-Lib", kHooks, "Rage: thin, forward ad-libs with eighth-note echo throws", kRow279},
    {"Rage Doubles", kHooks, "Rage: doubled vocal spread left and right", kRow280},
    {"Rage Choir", kHooks, "Rage: three-voice harmony choir around the lead", kRow281},
    {"Rage Whisper", kMoods, "Rage: soft, breathy whisper kept close and clean", kRow282},
    {"Rage Anthem", kHooks, "Rage: big, wide anthem vocal in a large space", kRow283},
    {"Rage Late Night", kMoods, "Rage: mellow late-night tone with a soft top and long tail", kRow284},
    {"Rage Radio", kHq, "Rage: radio-ready polish, two compressors and firm de-essing", kRow285},
    {"Rage Dark", kMoods, "Rage: darker, murky take with a rolled-off top", kRow286},
    {"Rage Airy", kMoods, "Rage: airy, bright top that floats over the beat", kRow287},
    {"Rage Wide", kCreative, "Rage: wide stereo spread from doubler and imager", kRow288},
    {"Rage Vintage", kCreative, "Rage: vintage tape colour, warm and a little worn", kRow289},
    {"Rage Dreamy", kMoods, "Rage: dreamy wash of reverb, chorus and shimmer", kRow290},
    {"Rage Gritty", kCreative, "Rage: gritty, distorted edge for the loud parts", kRow291},
    {"Rage Stacked", kHooks, "Rage: stacked harmonies, doubled and wide", kRow292},
    {"Rage Intimate", kMoods, "Rage: intimate and close, little reverb, no spread", kRow293},
    {"Rage Club", kCreative, "Rage: club version with tempo delay and a roomy tail", kRow294},
    {"Rage Live", kHq, "Rage: stage-safe live chain, gated and firmly compressed", kRow295},
    {"Lo-Fi Lead", kHq, "Lo-Fi: dusty tape lead, soft top, natural tuning", kRow296},
    {"Lo-Fi Hook", kHooks, "Lo-Fi: lifted hook, fuller and roomier than the lead", kRow297},
    {"Lo-Fi Verse", kHq, "Lo-Fi: drier, closer verse vocal that leaves room for the hook", kRow298},
    {"Lo-Fi Ad-Lib", kHooks, "Lo-Fi: thin, forward ad-libs with eighth-note echo throws", kRow299},
    {"Lo-Fi Doubles", kHooks, "Lo-Fi: doubled vocal spread left and right", kRow300},
    {"Lo-Fi Choir", kHooks, "Lo-Fi: three-voice harmony choir around the lead", kRow301},
    {"Lo-Fi Whisper", kMoods, "Lo-Fi: soft, breathy whisper kept close and clean", kRow302},
    {"Lo-Fi Anthem", kHooks, "Lo-Fi: big, wide anthem vocal in a large space", kRow303},
    {"Lo-Fi Late Night", kMoods, "Lo-Fi: mellow late-night tone with a soft top and long tail", kRow304},
    {"Lo-Fi Radio", kHq, "Lo-Fi: radio-ready polish, two compressors and firm de-essing", kRow305},
    {"Lo-Fi Dark", kMoods, "Lo-Fi: darker, murky take with a rolled-off top", kRow306},
    {"Lo-Fi Airy", kMoods, "Lo-Fi: airy, bright top that floats over the beat", kRow307},
    {"Lo-Fi Wide", kCreative, "Lo-Fi: wide stereo spread from doubler and imager", kRow308},
    {"Lo-Fi Vintage", kCreative, "Lo-Fi: vintage tape colour, warm and a little worn", kRow309},
    {"Lo-Fi Dreamy", kMoods, "Lo-Fi: dreamy wash of reverb, chorus and shimmer", kRow310},
    {"Lo-Fi Gritty", kCreative, "Lo-Fi: gritty, distorted edge for the loud parts", kRow311},
    {"Lo-Fi Stacked", kHooks, "Lo-Fi: stacked harmonies, doubled and wide", kRow312},
    {"Lo-Fi Intimate", kMoods, "Lo-Fi: intimate and close, little reverb, no spread", kRow313},
    {"Lo-Fi Club", kCreative, "Lo-Fi: club version with tempo delay and a roomy tail", kRow314},
    {"Lo-Fi Live", kHq, "Lo-Fi: stage-safe live chain, gated and firmly compressed", kRow315},
    {"Gospel Lead", kHq, "Gospel: natural, soulful lead in a church reverb", kRow316},
    {"Gospel Hook", kHooks, "Gospel: lifted hook, fuller and roomier than the lead", kRow317},
    {"Gospel Verse", kHq, "Gospel: drier, closer verse vocal that leaves room for the hook", kRow318},
    {"Gospel Ad-Lib", kHooks, "Gospel: thin, forward ad-libs with eighth-note echo throws", kRow319},
    {"Gospel Doubles", kHooks, "Gospel: doubled vocal spread left and right", kRow320},
    {"Gospel Choir", kHooks, "Gospel: three-voice harmony choir around the lead", kRow321},
    {"Gospel Whisper", kMoods, "Gospel: soft, breathy whisper kept close and clean", kRow322},
    {"Gospel Anthem", kHooks, "Gospel: big, wide anthem vocal in a large space", kRow323},
    {"Gospel Late Night", kMoods, "Gospel: mellow late-night tone with a soft top and long tail", kRow324},
    {"Gospel Radio", kHq, "Gospel: radio-ready polish, two compressors and firm de-essing", kRow325},
    {"Gospel Dark", kMoods, "Gospel: darker, murky take with a rolled-off top", kRow326},
    {"Gospel Airy", kMoods, "Gospel: airy, bright top that floats over the beat", kRow327},
    {"Gospel Wide", kCreative, "Gospel: wide stereo spread from doubler and imager", kRow328},
    {"Gospel Vintage", kCreative, "Gospel: vintage tape colour, warm and a little worn", kRow329},
    {"Gospel Dreamy", kMoods, "Gospel: dreamy wash of reverb, chorus and shimmer", kRow330},
    {"Gospel Gritty", kCreative, "Gospel: gritty, distorted edge for the loud parts", kRow331},
    {"Gospel Stacked", kHooks, "Gospel: stacked harmonies, doubled and wide", kRow332},
    {"Gospel Intimate", kMoods, "Gospel: intimate and close, little reverb, no spread", kRow333},
    {"Gospel Club", kCreative, "Gospel: club version with tempo delay and a roomy tail", kRow334},
    {"Gospel Live", kHq, "Gospel: stage-safe live chain, gated and firmly compressed", kRow335},
    {"Hyperpop Lead", kHq, "Hyperpop: hard-tuned, pitched-up and bright, glossy and loud", kRow336},
    {"Hyperpop Hook", kHooks, "Hyperpop: lifted hook, fuller and roomier than the lead", kRow337},
    {"Hyperpop Verse", kHq, "Hyperpop: drier, closer verse vocal that leaves room for the hook", kRow338},
    {"Hyperpop Ad-Lib", kHooks, "Hyperpop: thin, forward ad-libs with eighth-note echo throws", kRow339},
    {"Hyperpop Doubles", kHooks, "Hyperpop: doubled vocal spread left and right", kRow340},
    {"Hyperpop Choir", kHooks, "Hyperpop: three-voice harmony choir around the lead", kRow341},
    {"Hyperpop Whisper", kMoods, "Hyperpop: soft, breathy whisper kept close and clean", kRow342},
    {"Hyperpop Anthem", kHooks, "Hyperpop: big, wide anthem vocal in a large space", kRow343},
    {"Hyperpop Late Night", kMoods, "Hyperpop: mellow late-night tone with a soft top and long tail", kRow344},
    {"Hyperpop Radio", kHq, "Hyperpop: radio-ready polish, two compressors and firm de-essing", kRow345},
    {"Hyperpop Dark", kMoods, "Hyperpop: darker, murky take with a rolled-off top", kRow346},
    {"Hyperpop Airy", kMoods, "Hyperpop: airy, bright top that floats over the beat", kRow347},
    {"Hyperpop Wide", kCreative, "Hyperpop: wide stereo spread from doubler and imager", kRow348},
    {"Hyperpop Vintage", kCreative, "Hyperpop: vintage tape colour, warm and a little worn", kRow349},
    {"Hyperpop Dreamy", kMoods, "Hyperpop: dreamy wash of reverb, chorus and shimmer", kRow350},
    {"Hyperpop Gritty", kCreative, "Hyperpop: gritty, distorted edge for the loud parts", kRow351},
    {"Hyperpop Stacked", kHooks, "Hyperpop: stacked harmonies, doubled and wide", kRow352},
    {"Hyperpop Intimate", kMoods, "Hyperpop: intimate and close, little reverb, no spread", kRow353},
    {"Hyperpop Club", kCreative, "Hyperpop: club version with tempo delay and a roomy tail", kRow354},
    {"Hyperpop Live", kHq, "Hyperpop: stage-safe live chain, gated and firmly compressed", kRow355},
    {"Reggaeton Lead", kHq, "Reggaeton: tight-tuned lead with a dotted echo and a clear top", kRow356},
    {"Reggaeton Hook", kHooks, "Reggaeton: lifted hook, fuller and roomier than the lead", kRow357},
    {"Reggaeton Verse", kHq, "Reggaeton: drier, closer verse vocal that leaves room for the hook", kRow358},
    {"Reggaeton Ad-Lib", kHooks, "Reggaeton: thin, forward ad-libs with eighth-note echo throws", kRow359},
    {"Reggaeton Doubles", kHooks, "Reggaeton: doubled vocal spread left and right", kRow360},
    {"Reggaeton Choir", kHooks, "Reggaeton: three-voice harmony choir around the lead", kRow361},
    {"Reggaeton Whisper", kMoods, "Reggaeton: soft, breathy whisper kept close and clean", kRow362},
    {"Reggaeton Anthem", kHooks, "Reggaeton: big, wide anthem vocal in a large space", kRow363},
    {"Reggaeton Late Night", kMoods, "Reggaeton: mellow late-night tone with a soft top and long tail", kRow364},
    {"Reggaeton Radio", kHq, "Reggaeton: radio-ready polish, two compressors and firm de-essing", kRow365},
    {"Reggaeton Dark", kMoods, "Reggaeton: darker, murky take with a rolled-off top", kRow366},
    {"Reggaeton Airy", kMoods, "Reggaeton: airy, bright top that floats over the beat", kRow367},
    {"Reggaeton Wide", kCreative, "Reggaeton: wide stereo spread from doubler and imager", kRow368},
    {"Reggaeton Vintage", kCreative, "Reggaeton: vintage tape colour, warm and a little worn", kRow369},
    {"Reggaeton Dreamy", kMoods, "Reggaeton: dreamy wash of reverb, chorus and shimmer", kRow370},
    {"Reggaeton Gritty", kCreative, "Reggaeton: gritty, distorted edge for the loud parts", kRow371},
    {"Reggaeton Stacked", kHooks, "Reggaeton: stacked harmonies, doubled and wide", kRow372},
    {"Reggaeton Intimate", kMoods, "Reggaeton: intimate and close, little reverb, no spread", kRow373},
    {"Reggaeton Club", kCreative, "Reggaeton: club version with tempo delay and a roomy tail", kRow374},
    {"Reggaeton Live", kHq, "Reggaeton: stage-safe live chain, gated and firmly compressed", kRow375},
    {"Indie Lead", kHq, "Indie: natural, loose lead with a chamber and a little tape", kRow376},
    {"Indie Hook", kHooks, "Indie: lifted hook, fuller and roomier than the lead", kRow377},
    {"Indie Verse", kHq, "Indie: drier, closer verse vocal that leaves room for the hook", kRow378},
    {"Indie Ad-Lib", kHooks, "Indie: thin, forward ad-libs with eighth-note echo throws", kRow379},
    {"Indie Doubles", kHooks, "Indie: doubled vocal spread left and right", kRow380},
    {"Indie Choir", kHooks, "Indie: three-voice harmony choir around the lead", kRow381},
    {"Indie Whisper", kMoods, "Indie: soft, breathy whisper kept close and clean", kRow382},
    {"Indie Anthem", kHooks, "Indie: big, wide anthem vocal in a large space", kRow383},
    {"Indie Late Night", kMoods, "Indie: mellow late-night tone with a soft top and long tail", kRow384},
    {"Indie Radio", kHq, "Indie: radio-ready polish, two compressors and firm de-essing", kRow385},
    {"Indie Dark", kMoods, "Indie: darker, murky take with a rolled-off top", kRow386},
    {"Indie Airy", kMoods, "Indie: airy, bright top that floats over the beat", kRow387},
    {"Indie Wide", kCreative, "Indie: wide stereo spread from doubler and imager", kRow388},
    {"Indie Vintage", kCreative, "Indie: vintage tape colour, warm and a little worn", kRow389},
    {"Indie Dreamy", kMoods, "Indie: dreamy wash of reverb, chorus and shimmer", kRow390},
    {"Indie Gritty", kCreative, "Indie: gritty, distorted edge for the loud parts", kRow391},
    {"Indie Stacked", kHooks, "Indie: stacked harmonies, doubled and wide", kRow392},
    {"Indie Intimate", kMoods, "Indie: intimate and close, little reverb, no spread", kRow393},
    {"Indie Club", kCreative, "Indie: club version with tempo delay and a roomy tail", kRow394},
    {"Indie Live", kHq, "Indie: stage-safe live chain, gated and firmly compressed", kRow395},
    {"EDM Lead", kHq, "EDM: fast-tuned, bright lead in a big hall for the drop", kRow396},
    {"EDM Hook", kHooks, "EDM: lifted hook, fuller and roomier than the lead", kRow397},
    {"EDM Verse", kHq, "EDM: drier, closer verse vocal that leaves room for the hook", kRow398},
    {"EDM Ad-Lib", kHooks, "EDM: thin, forward ad-libs with eighth-note echo throws", kRow399},
    {"EDM Doubles", kHooks, "EDM: doubled vocal spread left and right", kRow400},
    {"EDM Choir", kHooks, "EDM: three-voice harmony choir around the lead", kRow401},
    {"EDM Whisper", kMoods, "EDM: soft, breathy whisper kept close and clean", kRow402},
    {"EDM Anthem", kHooks, "EDM: big, wide anthem vocal in a large space", kRow403},
    {"EDM Late Night", kMoods, "EDM: mellow late-night tone with a soft top and long tail", kRow404},
    {"EDM Radio", kHq, "EDM: radio-ready polish, two compressors and firm de-essing", kRow405},
    {"EDM Dark", kMoods, "EDM: darker, murky take with a rolled-off top", kRow406},
    {"EDM Airy", kMoods, "EDM: airy, bright top that floats over the beat", kRow407},
    {"EDM Wide", kCreative, "EDM: wide stereo spread from doubler and imager", kRow408},
    {"EDM Vintage", kCreative, "EDM: vintage tape colour, warm and a little worn", kRow409},
    {"EDM Dreamy", kMoods, "EDM: dreamy wash of reverb, chorus and shimmer", kRow410},
    {"EDM Gritty", kCreative, "EDM: gritty, distorted edge for the loud parts", kRow411},
    {"EDM Stacked", kHooks, "EDM: stacked harmonies, doubled and wide", kRow412},
    {"EDM Intimate", kMoods, "EDM: intimate and close, little reverb, no spread", kRow413},
    {"EDM Club", kCreative, "EDM: club version with tempo delay and a roomy tail", kRow414},
    {"EDM Live", kHq, "EDM: stage-safe live chain, gated and firmly compressed", kRow415},
    {"Cinematic Lead", kHq, "Cinematic: natural voice in a long, spacious hall", kRow416},
    {"Cinematic Hook", kHooks, "Cinematic: lifted hook, fuller and roomier than the lead", kRow417},
    {"Cinematic Verse", kHq, "Cinematic: drier, closer verse vocal that leaves room for the hook", kRow418},
    {"Cinematic Ad-Lib", kHooks, "Cinematic: thin, forward ad-libs with eighth-note echo throws", kRow419},
    {"Cinematic Doubles", kHooks, "Cinematic: doubled vocal spread left and right", kRow420},
    {"Cinematic Choir", kHooks, "Cinematic: three-voice harmony choir around the lead", kRow421},
    {"Cinematic Whisper", kMoods, "Cinematic: soft, breathy whisper kept close and clean", kRow422},
    {"Cinematic Anthem", kHooks, "Cinematic: big, wide anthem vocal in a large space", kRow423},
    {"Cinematic Late Night", kMoods, "Cinematic: mellow late-night tone with a soft top and long tail", kRow424},
    {"Cinematic Radio", kHq, "Cinematic: radio-ready polish, two compressors and firm de-essing", kRow425},
    {"Cinematic Dark", kMoods, "Cinematic: darker, murky take with a rolled-off top", kRow426},
    {"Cinematic Airy", kMoods, "Cinematic: airy, bright top that floats over the beat", kRow427},
    {"Cinematic Wide", kCreative, "Cinematic: wide stereo spread from doubler and imager", kRow428},
    {"Cinematic Vintage", kCreative, "Cinematic: vintage tape colour, warm and a little worn", kRow429},
    {"Cinematic Dreamy", kMoods, "Cinematic: dreamy wash of reverb, chorus and shimmer", kRow430},
    {"Cinematic Gritty", kCreative, "Cinematic: gritty, distorted edge for the loud parts", kRow431},
    {"Cinematic Stacked", kHooks, "Cinematic: stacked harmonies, doubled and wide", kRow432},
    {"Cinematic Intimate", kMoods, "Cinematic: intimate and close, little reverb, no spread", kRow433},
    {"Cinematic Club", kCreative, "Cinematic: club version with tempo delay and a roomy tail", kRow434},
    {"Cinematic Live", kHq, "Cinematic: stage-safe live chain, gated and firmly compressed", kRow435},
    {"Phonk Lead", kHq, "Phonk: tight-tuned, dusty and saturated lead with a soft top", kRow436},
    {"Phonk Hook", kHooks, "Phonk: lifted hook, fuller and roomier than the lead", kRow437},
    {"Phonk Verse", kHq, "Phonk: drier, closer verse vocal that leaves room for the hook", kRow438},
    {"Phonk Ad-Lib", kHooks, "Phonk: thin, forward ad-libs with eighth-note echo throws", kRow439},
    {"Phonk Doubles", kHooks, "Phonk: doubled vocal spread left and right", kRow440},
    {"Phonk Choir", kHooks, "Phonk: three-voice harmony choir around the lead", kRow441},
    {"Phonk Whisper", kMoods, "Phonk: soft, breathy whisper kept close and clean", kRow442},
    {"Phonk Anthem", kHooks, "Phonk: big, wide anthem vocal in a large space", kRow443},
    {"Phonk Late Night", kMoods, "Phonk: mellow late-night tone with a soft top and long tail", kRow444},
    {"Phonk Radio", kHq, "Phonk: radio-ready polish, two compressors and firm de-essing", kRow445},
    {"Phonk Dark", kMoods, "Phonk: darker, murky take with a rolled-off top", kRow446},
    {"Phonk Airy", kMoods, "Phonk: airy, bright top that floats over the beat", kRow447},
    {"Phonk Wide", kCreative, "Phonk: wide stereo spread from doubler and imager", kRow448},
    {"Phonk Vintage", kCreative, "Phonk: vintage tape colour, warm and a little worn", kRow449},
    {"Phonk Dreamy", kMoods, "Phonk: dreamy wash of reverb, chorus and shimmer", kRow450},
    {"Phonk Gritty", kCreative, "Phonk: gritty, distorted edge for the loud parts", kRow451},
    {"Phonk Stacked", kHooks, "Phonk: stacked harmonies, doubled and wide", kRow452},
    {"Phonk Intimate", kMoods, "Phonk: intimate and close, little reverb, no spread", kRow453},
    {"Phonk Club", kCreative, "Phonk: club version with tempo delay and a roomy tail", kRow454},
    {"Phonk Live", kHq, "Phonk: stage-safe live chain, gated and firmly compressed", kRow455},
    {"Neo-Soul Lead", kHq, "Neo-Soul: natural, warm lead with a chamber and tape warmth", kRow456},
    {"Neo-Soul Hook", kHooks, "Neo-Soul: lifted hook, fuller and roomier than the lead", kRow457},
    {"Neo-Soul Verse", kHq, "Neo-Soul: drier, closer verse vocal that leaves room for the hook", kRow458},
    {"Neo-Soul Ad-Lib", kHooks, "Neo-Soul: thin, forward ad-libs with eighth-note echo throws", kRow459},
    {"Neo-Soul Doubles", kHooks, "Neo-Soul: doubled vocal spread left and right", kRow460},
    {"Neo-Soul Choir", kHooks, "Neo-Soul: three-voice harmony choir around the lead", kRow461},
    {"Neo-Soul Whisper", kMoods, "Neo-Soul: soft, breathy whisper kept close and clean", kRow462},
    {"Neo-Soul Anthem", kHooks, "Neo-Soul: big, wide anthem vocal in a large space", kRow463},
    {"Neo-Soul Late Night", kMoods, "Neo-Soul: mellow late-night tone with a soft top and long tail", kRow464},
    {"Neo-Soul Radio", kHq, "Neo-Soul: radio-ready polish, two compressors and firm de-essing", kRow465},
    {"Neo-Soul Dark", kMoods, "Neo-Soul: darker, murky take with a rolled-off top", kRow466},
    {"Neo-Soul Airy", kMoods, "Neo-Soul: airy, bright top that floats over the beat", kRow467},
    {"Neo-Soul Wide", kCreative, "Neo-Soul: wide stereo spread from doubler and imager", kRow468},
    {"Neo-Soul Vintage", kCreative, "Neo-Soul: vintage tape colour, warm and a little worn", kRow469},
    {"Neo-Soul Dreamy", kMoods, "Neo-Soul: dreamy wash of reverb, chorus and shimmer", kRow470},
    {"Neo-Soul Gritty", kCreative, "Neo-Soul: gritty, distorted edge for the loud parts", kRow471},
    {"Neo-Soul Stacked", kHooks, "Neo-Soul: stacked harmonies, doubled and wide", kRow472},
    {"Neo-Soul Intimate", kMoods, "Neo-Soul: intimate and close, little reverb, no spread", kRow473},
    {"Neo-Soul Club", kCreative, "Neo-Soul: club version with tempo delay and a roomy tail", kRow474},
    {"Neo-Soul Live", kHq, "Neo-Soul: stage-safe live chain, gated and firmly compressed", kRow475},
    {"Talk Box R&B Lead", kSynth, "Talk-box R&B lead: formant filter and auto-wah on a tuned voice", kRow476},
    {"Robot Choir Hook", kSynth, "Vocoder choir hook, hard-tuned, with chorus and three harmony voices", kRow477},
    {"Chrome Robot Vocal", kSynth, "Shiny hard-tuned robot voice from a ring modulator and comb filter", kRow478},
    {"Synthwave Vocoder Hook", kSynth, "80s synthwave vocoder hook with chorus, gated reverb and echo", kRow479},
    {"Dalek Monotone", kSynth, "Flat, metallic sci-fi monotone: ring mod and a touch of bitcrush", kRow480},
    {"Spaceship PA", kSynth, "Tinny onboard announcement: band-limited, comb-filtered, metal room", kRow481},
    {"Leslie Soul", kSynth, "Soul vocal through a spinning rotary speaker, warm and round", kRow482},
    {"Gospel Organ Vocal", kSynth, "Organ-like gospel voice: rotary speaker, harmonies and a church", kRow483},
    {"Psychedelic Rotor", kSynth, "Psychedelic swirl from rotary speaker and phaser with echo", kRow484},
    {"Granular Dream", kSynth, "Granular cloud around the voice in a long, dreamy hall", kRow485},
    {"Frozen Ambient Pad", kSynth, "Voice frozen into an ambient pad: granular hold and shimmer hall", kRow486},
    {"Hyperpop Granular Glitch", kSynth, "Hard-tuned hyperpop glitch: granular, stutter and bitcrush", kRow487},
    {"Octave Swarm Ad-Lib", kSynth, "Ad-lib swarm: octave up and down layers spread wide with echo", kRow488},
    {"Vinyl Crooner", kSynth, "Old-record crooner: vinyl crackle, warm tube and a soft plate", kRow489},
    {"Cassette Bedroom Pop", kSynth, "Bedroom pop off a worn cassette: wobble, hiss and soft tape", kRow490},
    {"Lo-Fi Hip-Hop Vocal", kSynth, "Dusty lo-fi hip-hop vocal, tape crunch and a soft top", kRow491},
    {"Answering Machine Intro", kSynth, "Answering-machine message: narrow, crushed and a bit wobbly", kRow492},
    {"VHS Memory", kSynth, "Faded VHS soundtrack voice: tape age, chorus wobble, soft hall", kRow493},
    {"Haunted Record", kSynth, "Ghostly old record: dark vinyl, reversed swells and a cave", kRow494},
    {"Talk Box Funk", kSynth, "Funky talk-box voice: formant filter, auto-wah and compression", kRow495},
    {"HQ One-Stop Vocal", kHq, "Balanced all-round chain: tight tune, clean dynamics, plate and echo", kRow496},
    {"HQ Rap Lead", kHq, "Upfront rap lead: hard-hitting compression, bone-dry and present", kRow497},
    {"HQ R&B Lead", kHq, "Silky R&B lead: tight tuning, smooth de-essing, plate and dotted echo", kRow498},
    {"HQ Pop Lead", kHq, "Polished pop lead: tight tuning, bright top and two compressors", kRow499},
    {"HQ EDM Lead", kHq, "Festival lead: fast tune, bright top and a big hall for drops", kRow500},
    {"HQ Natural Singer", kHq, "Natural singer: light tuning, gentle compression and a soft room", kRow501},
    {"HQ Melodic Trap", kHq, "Melodic trap lead: hard-tuned, bright, a short room and echoes", kRow502},
    {"Atlanta Trap Auto-Tune", kSignature, "Hard-tuned trap lead, bright top, tight room and eighth echoes", kRow503},
    {"Houston Psychedelic Trap", kSignature, "Swirling psychedelic trap voice, phaser, long echoes", kRow504},
    {"Toronto Dark Melodic", kSignature, "Moody melodic rap, murky top, tight-tuned, short room", kRow505},
    {"Classic Robot Tune", kSignature, "The classic hard-tuned robotic effect on a sung lead", kRow506},
    {"Cold Robotic Heartbreak", kSignature, "Cold, robotic heartbreak tone: hard-tuned, 80s digital plate", kRow507},
    {"Atlanta Rage Distortion", kSignature, "Hard-tuned rage vocal slammed through hard-clip distortion", kRow508},
    {"Atlanta Elastic Melodic", kSignature, "Elastic melodic trap flow, tight tuning with echo trails", kRow509},
    {"Houston Floaty Hooks", kSignature, "Floaty hooks in a wide plate with long echo throws", kRow510},
    {"Atlanta Street Melodic", kSignature, "Street melodic rap, tight-tuned, punchy and close", kRow511},
    {"Atlanta Silky Trap", kSignature, "Silky melodic trap, smooth tuning and a soft plate", kRow512},
    {"Philly Fast-Tune Melodic", kSignature, "Fast, hard-tuned melodic rap with forward presence", kRow513},
    {"Chicago Emo Freestyle", kSignature, "Emo freestyle voice: tuned, slightly raw, echo trails", kRow514},
    {"Melodic Pop-Trap Polish", kSignature, "Polished pop-trap lead, bright top and tight tuning", kRow515},
    {"Louisville Trapsoul", kSignature, "Trapsoul lead, smooth tuning, long plate and soft echoes", kRow516},
    {"Toronto Moody R&B", kSignature, "Moody R&B in a dark plate with soft, long echoes", kRow517},
    {"Compton Melodic", kSignature, "West-coast melodic rap, tuned, smooth and punchy", kRow518},
    {"Florida Soul-Trap", kSignature, "Soulful trap singing, tight tuning and a warm plate", kRow519},
    {"Baton Rouge Raw Melodic", kSignature, "Raw melodic rap: gritty edge, tight tuning, close room", kRow520},
    {"Chicago Melodic Drill", kSignature, "Melodic drill flow, tuned and cold, tight room", kRow521},
    {"Atlanta Rage Clip", kSignature, "Clipped rage vocal: hard-tuned, gritty and loud", kRow522},
    {"Portland Rage Layers", kSignature, "Layered rage vocal, distorted and hard-tuned", kRow523},
    {"Atlanta Dark Haze", kSignature, "Hazy, murky rage vocal: hard-tuned and distorted", kRow524},
    {"NY Bouncy Hard-Tune", kSignature, "Bouncy hard-tuned rap vocal, bright and punchy", kRow525},
    {"Bronx Melodic Drill", kSignature, "Melodic drill singing: tight tuning, cold and echoing", kRow526},
    {"Emotional R&B-Rap", kSignature, "Emotional R&B-rap, tuned and tight, upfront", kRow527},
    {"Florida Soulful Melodic", kSignature, "Soulful melodic rap, warm, tuned and close", kRow528},
    {"Chicago Clean Melodic", kSignature, "Clean melodic rap: tuned, clear and compact", kRow529},
    {"Memphis Laid-Back Flow", kSignature, "Laid-back flow with loose tuning and a short room", kRow530},
    {"Atlanta Trio Hook Voice", kSignature, "Trio hook voice, doubled wide with eighth echoes", kRow531},
    {"Atlanta Trio Punch", kSignature, "Punchy trio verse voice, hard compression, upfront", kRow532},
    {"Atlanta Trio Smooth Flow", kSignature, "Smooth trio flow, tuned lightly, close and warm", kRow533},
    {"New Orleans Raspy Tune", kSignature, "Raspy tuned rap voice with a gritty edge", kRow534},
    {"Atlanta Animated Rap", kSignature, "Animated rap voice, bouncy 1/16 echo and forward mids", kRow535},
    {"Atlanta Deep Drawl", kSignature, "Deep southern drawl, heavy lows, slow and close", kRow536},
    {"Miami Boss Voice", kSignature, "Big boss rap voice, thick lows and hard compression", kRow537},
    {"Queens 2000s Sing-Rap", kSignature, "2000s sing-rap: tuned hooks, punchy verses", kRow538},
    {"Memphis Crunk to Trap", kSignature, "Crunk energy into trap: loud, tuned, 1/16 echo", kRow539},
    {"90s Memphis Raw", kSignature, "Raw 90s Memphis tape voice, gritty and dusty", kRow540},
    {"Pittsburgh Laid-Back Melodic", kSignature, "Laid-back melodic rap, tuned, plate and echo", kRow541},
    {"Bronx Melodic Hooks", kSignature, "Melodic hook voice doubled wide with echoes", kRow542},
    {"Virginia Producer Ad-Libs", kSignature, "Producer-tag ad-libs: thin, forward, with eighth echoes", kRow543},
    {"Virginia Falsetto", kSignature, "Pop falsetto, bright, tight-tuned with a soft plate", kRow544},
    {"Toronto 80s R&B-Pop", kSignature, "80s-style R&B-pop: digital plate, chorus, soft echoes", kRow545},
    {"Atlanta Smoky R&B", kSignature, "Smoky R&B lead, warm tape and a long plate", kRow546},
    {"Virginia Polished R&B", kSignature, "Polished R&B vocal, tight tuning and echoing plate", kRow547},
    {"Toronto Melodic R&B", kSignature, "Melodic R&B lead, long plate and soft dotted echoes", kRow548},
    {"Atlanta Silky R&B Lead", kSignature, "Silky R&B lead, smooth de-essing and a soft plate", kRow549},
    {"Canadian Bright Pop", kSignature, "Bright pop lead, tight tuning and an airy top", kRow550},
    {"Sensual R&B Falsetto", kSignature, "Sensual falsetto in a warm plate with long echoes", kRow551},
    {"Intimate Dark R&B", kSignature, "Intimate, murky R&B, soft and close with echoes", kRow552},
    {"Puerto Rico Reggaeton Trap", kSignature, "Reggaeton-trap lead, tight tuning and dotted echo", kRow553},
    {"LA Pop-Rap Sheen", kSignature, "Pop-rap sheen: bright, tuned and upfront", kRow554},
    {"Memphis Falsetto Pop", kSignature, "Falsetto pop, bright and tight-tuned with a plate", kRow555},
    {"Memphis Female Rap", kSignature, "Confident rap lead, punchy and upfront", kRow556},
    {"Atlanta Female Rap Lead", kSignature, "Glossy rap lead, bright top and eighth echoes", kRow557},
    {"St. Louis Raw Rap", kSignature, "Raw rap voice with gritty edge and hard compression", kRow558},
    {"Queens Sharp Rap Lead", kSignature, "Sharp, cutting rap lead, bright mids, tight room", kRow559},
    {"Bronx Loud Rap", kSignature, "Loud rap lead, slammed compression, in your face", kRow560},
    {"Houston Female Rap", kSignature, "Rap lead with thick lows and dotted echo", kRow561},
    {"Bronx Soft-Spoken Drill", kSignature, "Soft-spoken drill voice, cold and close", kRow562},
    {"Silky Alt-R&B Air", kSignature, "Silky alt-R&B with an airy, breathy top", kRow563},
    {"Atlanta Laid-Back R&B", kSignature, "Laid-back R&B lead, smooth tuning and a soft plate", kRow564},
    {"Late-90s Silky R&B", kSignature, "Late-90s silky R&B, chorus sheen and a soft plate", kRow565},
    {"LA Breathy Alt-R&B", kSignature, "Breathy alt-R&B floating on echoes and a plate", kRow566},
    {"Bay Area Modern R&B", kSignature, "Modern R&B lead, tight tuning, clean and smooth", kRow567},
    {"Organic Soul (No Tune)", kSignature, "Untuned soul lead, warm tape, soft plate and echo", kRow568},
    {"Lagos Afro-Soul", kSignature, "Afro-soul lead, warm lows, dotted echo and plate", kRow569},
    {"Nashville-to-Pop Polish", kSignature, "Country-born pop polish, bright and tight", kRow570},
    {"Airy Pop Stacks", kSignature, "Airy pop lead stacked wide, bright and tight", kRow571},
    {"Houston Power Vocal", kSignature, "Power vocal in a big hall, natural tuning", kRow572},
    {"Barbados Island Pop", kSignature, "Island pop lead with dotted echo and a bright top", kRow573},
    {"Whisper-Close Pop", kSignature, "Whisper-close pop vocal, breathy and soft", kRow574},
    {"Gen-Z Pop-Rock", kSignature, "Pop-rock lead, tight tuning with a crunchy edge", kRow575},
    {"London Disco-Pop", kSignature, "Disco-pop lead, bright, with echo and shine", kRow576},
    {"Raspy Rock-Pop", kSignature, "Raspy rock-pop lead, gritty edge, bright top", kRow577},
    {"Dark Alt-Pop", kSignature, "Dark alt-pop, murky top, tight tuning and echoes", kRow578},
    {"Country Golden Glow", kSignature, "Golden country lead, natural tuning, slapback and plate", kRow579},
    {"London Soul Power", kSignature, "Soul power vocal, warm tape and a big hall", kRow580},
    {"Cinematic Vintage Pop", kSignature, "Cinematic vintage pop, warm tape and a soft plate", kRow581},
    {"Diva Ballad", kSignature, "Diva ballad voice in a huge hall, natural tuning", kRow582},
    {"Dark", kMoods, "Rolled-off top, heavier lows, murky tails", kRow583},
    {"Light", kMoods, "Bright, lifted top and a light touch of shine and room", kRow584},
    {"Soft", kMoods, "Gentle, rounded vocal with slow tuning and a soft room", kRow585},
    {"Airy", kMoods, "Breathy, airy top with an open plate", kRow586},
    {"Warm", kMoods, "Rounded lows, soft top and gentle tape saturation", kRow587},
    {"Gritty", kMoods, "Gritty edge: saturation and distortion on the lead", kRow588},
    {"Aggressive", kMoods, "Loud and aggressive: hard compression and distorted bite", kRow589},
    {"Intimate / Whisper", kMoods, "Close, breathy whisper with soft dynamics and a tiny room", kRow590},
    {"Dreamy", kMoods, "Dreamy hall with chorus and shimmer, soft echoes", kRow591},
    {"Haunted", kMoods, "Murky, ghostly voice with reversed tails in a cave", kRow592},
    {"Robot", kMoods, "Hard-tuned robotic voice, fast and flat", kRow593},
    {"Psychedelic", kMoods, "Swirling phaser, chorus and long echoes", kRow594},
    {"Wide", kMoods, "Huge stereo spread", kRow595},
    {"Radio Ready", kMoods, "Radio-ready: two compressors, firm de-essing, bright and clean", kRow596},
    {"Natural", kMoods, "Natural, light tuning, gentle compression, small room", kRow597},
    {"Distorted", kMoods, "Distorted, fuzz-driven vocal with a short room", kRow598},
    {"Ensemble Lush", kMoods, "Lush ensemble shimmer around the voice, soft plate", kRow599},
    {"Studio Wide", kMoods, "Studio doubles and imager spread for a wide lead", kRow600},
    {"Telephone", kMoods, "Band-limited lo-fi phone vocal", kRow601},
    {"Harmony 3rds Stack", kHooks, "Lead with third harmonies above and below, doubled", kRow602},
    {"Gospel Stack", kHooks, "Gospel choir stack of four voices in a church reverb", kRow603},
    {"Choir of One", kHooks, "One singer becomes a choir: five harmony voices and a hall", kRow604},
    {"Ghost Harmony", kHooks, "Faint, breathy harmony behind the lead with a long tail", kRow605},
    {"Dark Octave Villain", kHooks, "Octave-down villain layer, murky and menacing", kRow606},
    {"Ping-Pong Taps", kHooks, "Ping-pong echo taps bouncing left and right", kRow607},
    {"Stutter 16ths", kHooks, "Sixteenth-note stutter on the vocal from the rack", kRow608},
    {"Dub Echo", kHooks, "Dub delay: long, filtered feedback echoes that keep ringing", kRow609},
    {"Vintage Tape Slap", kHooks, "Vintage tape slapback with warm saturation", kRow610},
    {"Wide Doubles x4", kHooks, "Four doubler voices spread wide around the lead", kRow611},
    {"Stadium Hook", kHooks, "Stadium-sized hook: doubles, wide imager and arena reverb", kRow612},
    {"Alien Transmission", kHooks, "Sci-fi transmission: frequency shifter, narrow band, crushed", kRow613},
    {"Underwater Dream", kHooks, "Submerged dream: dull top, chorus wobble and a deep hall", kRow614},
    {"Rage Stack", kHooks, "Distorted rage stack: hard-tuned doubles and grit", kRow615},
    {"Shimmer Heaven", kHooks, "Shimmer reverb that rises an octave into a heavenly wash", kRow616},
    {"Trance Gate Chop", kHooks, "Trance-gate chop in sixteenths from the rack, with a hall", kRow617},
    {"Tape Stop Drop", kHooks, "Tape-stop drop: the vocal slows to a halt for transitions", kRow618},
    {"Robot Ring", kHooks, "Robotic ring-modulated hook voice", kRow619},
    {"Radio Sweep", kHooks, "Band-pass sweep like a radio being tuned in", kRow620},
    {"Reverse Swell", kHooks, "Reversed reverb that swells into each phrase", kRow621},
    {"Throw Echo", kHooks, "Echo throws on the ends of phrases, quarter notes", kRow622},
    {"Pro Vocal Chain", kUtility, "Polished modern chain: dual comp, de-ess, exciter, true-peak limit", kRow623},
    {"Big Hook", kHooks, "Big hook: doubles, wide imager, plate and echo", kRow624},
    {"Zorvik-Style Ad-Lib Stack", kHooks, "Stacked ad-libs: thin, doubled wide with echoes", kRow625},
    {"Zorvik-Style Monster Ad-Lib", kHooks, "Monster ad-lib: pitched down, dark and echoing", kRow626},
    {"Zorvik-Style Ad-Libs (Pitched Up)", kHooks, "Pitched-up ad-libs, thin and bright with echoes", kRow627},
    {"Ad-Lib Throw", kHooks, "Ad-lib echo throws: thin voice sent into long echoes", kRow628},
    {"Octave Ad-Lib", kHooks, "Ad-libs with an octave-up layer and eighth echoes", kRow629},
    {"Harmony Stack", kHooks, "Two-part harmony stack, doubled and spread", kRow630},
    {"Background Kavo", kHooks, "Backing-vocal version: low-cut, softer top, wide, tucked back", kRow631},
    {"Villain (Pitched Down)", kHooks, "Villain voice: a fifth down, heavy formants and echo", kRow632},
    {"Chipmunk", kHooks, "Chipmunk voice: pitched up an octave with small formants", kRow633},
    {"Stutter Hold FX", kHooks, "Stutter hold on the vocal, eighth-note repeats from the rack", kRow634},
    {"Deep Chest Voice", kHooks, "Deeper chest voice: lowered formants and fuller lows", kRow635},
    {"Gender Flip Harmony", kHooks, "Harmony voices with flipped formants against the lead", kRow636},
    {"Layered Heaven", kHooks, "Layered doubles and harmonies rising into a shimmer hall", kRow637},
    {"80s Gated Pop", kHooks, "80s pop with a gated reverb and chorus", kRow638},
    {"Multiband Polish", kUtility, "Multiband compression that evens out the whole voice", kRow639},
    {"Sit In The Beat", kUtility, "The reverb and echo duck under the beat from the sidechain", kRow640},
    {"Mid/Side Air", kUtility, "Mid/side air: extra shine on the sides only", kRow641},
    {"Voice Chords Pop Arp", kCreative, "Pop arpeggio of chords built from the voice", kRow642},
    {"Gospel Voice Chords", kHooks, "Gospel ninth chords played from the voice", kRow643},
    {"Vocal Pluck Keys", kCreative, "Short plucked vocal notes like a keyboard arpeggio", kRow644},
    {"Chop Machine", kCreative, "Chopped vocal arpeggio for rhythmic hooks", kRow645},
    {"Steer The Arp", kCreative, "Arpeggio that follows the voice you sing", kRow646},
    {"Climbing Echo Hook", kCreative, "Rising arpeggio with climbing echoes for hooks", kRow647},
    {"Octave Rise Ad-Lib", kCreative, "Ad-lib that climbs octaves with echoes", kRow648},
    {"Drop 2 Choir", kHooks, "Drop-2 seventh chords sung by a voice choir", kRow649},
    {"Chipmunk + Monster Lead", kCreative, "Lead with an octave-up chipmunk and octave-down monster", kRow650},
    {"Monster Layer Lead", kCreative, "Lead layered with a monster octave below, wide", kRow651},
    {"Chipmunk Hook Stack", kCreative, "Chipmunk layer stacked over the hook, wide", kRow652},
    {"Seven-Voice Gospel Wall", kCreative, "All seven harmony voices as a gospel wall", kRow653},
    {"Light + Dark Doubles", kCreative, "Doubles on both sides, one with a lifted top, one rolled off", kRow654},
    {"Tape + Fuzz Grit", kCreative, "Tape saturation into fuzz for a gritty lead", kRow655},
    {"Two-Band De-Ess (S + SH)", kUtility, "Two de-esser bands: the sharp S and the thicker SH", kRow656},
    {"Space Ducks Vocal + Beat", kUtility, "Reverb and echo step back for the voice and the beat", kRow657},
    {"Giant Robot Villain", kMovieFx, "Giant robot villain: an octave down, ring-modulated, huge", kRow658},
    {"Heroic Robot Leader", kMovieFx, "Heroic robot leader: hard-tuned, vocoded and proud", kRow659},
    {"God Mode - Voice From Above", kMovieFx, "A voice from above: huge cathedral reverb and shimmer", kRow660},
    {"God Mode - Thunder Judgment", kMovieFx, "Thundering judgment: pitched down, in a vast hall", kRow661},
    {"God Mode - Angelic Choir", kMovieFx, "Angelic choir of harmonies in a shimmering hall", kRow662},
    {"God Mode - Voice Of Many", kMovieFx, "The voice of many: harmonies and four doubles", kRow663},
    {"Elemental - Fire", kMovieFx, "Fire: crackling distortion and heat", kRow664},
    {"Elemental - Water", kMovieFx, "Water: liquid chorus and phaser movement", kRow665},
    {"Elemental - Earth", kMovieFx, "Earth: deep, heavy and grounded", kRow666},
    {"Elemental - Wind", kMovieFx, "Wind: breathy, airy voice swept by a slow phaser", kRow667},
    {"Elemental - Ice", kMovieFx, "Ice: crystal-bright top and a frozen shimmer hall", kRow668},
    {"Elemental - Lightning", kMovieFx, "Lightning: crackling bitcrush bursts and a stutter", kRow669},
    {"Movie Trailer Narrator", kMovieFx, "Deep trailer narrator: natural, heavy lows, close", kRow670},
    {"Modern Indie Trailer Narrator", kMovieFx, "Intimate modern narrator: natural, close and soft", kRow671},
    {"Epic Trailer Narrator (Arena)", kMovieFx, "Epic narrator voice in an arena reverb", kRow672},
    {"Seven-Voice Hook Choir", kHooks, "Seven-voice harmony choir for the hook, wide", kRow673},
    {"Stadium Anthem Stack", kHooks, "Stadium anthem: harmonies, doubles and an arena reverb", kRow674},
    {"Dark Minor Choir", kCreative, "Minor-key choir with a murky, dark top", kRow675},
    {"Init", kUtility, "Clean starting point", {}},
    {"Tune Only", kUtility, "Pitch correction with everything else off", kRow677},
    {"Live Performance", kUtility, "Fast, stable tune and safe dynamics for tracking", kRow678},
    {"Breathing Space Lead", kModulation, "Reverb that breathes: it pulls back while you sing", kRow679},
    {"Trance Gate Hook", kModulation, "Sixteenth-note trance gate on the output, wide hook", kRow680},
    {"Tape Wobble Dream", kModulation, "Tape wobble: lo-fi and chorus drift in a dream hall", kRow681},
    {"Beat Pump Rap", kModulation, "Rap lead whose reverb and echo pump with the kick", kRow682},
    {"Build to the Drop", kModulation, "Four-bar build: thinner and roomier into the drop", kRow683},
    {"Belt Grit", kModulation, "Grit that comes in only on loud, belted notes", kRow684},
    {"Bright High Notes", kModulation, "High notes get more air and presence", kRow685},
    {"Stutter Bar Ends", kModulation, "The last beat of every bar stutters on the output", kRow686},
    {"Circling Echoes", kModulation, "Echoes that circle slowly around the stereo field", kRow687},
    {"Mod Wheel Performer", kModulation, "Mod wheel adds reverb and echo, aftertouch adds drive", kRow688},
    {"Ad-lib Sweep", kModulation, "Ad-libs swept by a moving low cut with word echoes", kRow689},
    {"Drifting Chorus Pad", kModulation, "Chorus and doubles that drift in and out at random", kRow690},
}};

}  // namespace

std::span<const FactoryPreset> factory_presets() {
  static const packed::Unpacked table(kTable);
  return table.rows();
}

// No alias rows ship: the product carries no names of real singers or bands, and no older
// version saved names that would need rescuing.
std::span<const StyleAlias> style_aliases() { return {}; }

}  // namespace kavo::presets
