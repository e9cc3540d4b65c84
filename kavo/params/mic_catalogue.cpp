// The catalogue rows, in catalogue order (the number of a row is its position from 1).
//
// Maker and model are the catalogue's own. Pattern, class and type are authored from what
// is publicly known of each model. Measured responses and data-sheet values are only
// those the catalogue publishes for its example rows: every other row has an empty
// response (it is modelled with its type's family curve) and unknown (NaN) data-sheet
// values until measured data is added. Nothing here is invented.
#include "kavo/params/mic_catalogue.h"

#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "kavo/text/caseless.h"

namespace kavo::params::mic_data {

namespace {

// Marks a data-sheet value as unknown, which a 0 could not do because it would read as a real
// figure. NaN compares unequal to everything, itself included, so code that reads these values has
// to test with std::isnan; a comparison with == kNaN is false even for an unknown value.
// Arithmetic with it gives NaN again, so an unknown must be filtered out before it enters a
// calculation.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each row lists maker, model, pattern text, class, type, response and four data-sheet values.
// Order is part of the data: row numbers are positions, and saved picks store them, so inserting,
// removing or sorting rows makes an existing number name another microphone. Such a change also
// moves the rows that mic_variants picks by fixed number. The number at the end of a row is just a
// comment and has to be kept in step by hand. Data-sheet fields are independent: row 2 has two
// known values next to two unknown ones, and row 3 has none.
constexpr MicEntry kRows[] = {
    {"Advanced Audio", "CM28", "omni / cardioid / wide cardioid / hypercardioid", 0, 1, "....oqmkihhijihhfggffghhjmooom.", {-37.0f, 14.0f, 124.0f, 200.0f}},  // 1
    {"Advanced Audio", "CM47", "omni / cardioid / figure-8", 0, 19, "....cfeeddeeffffeggfghihgfkonk.", {kNaN, 15.0f, kNaN, 200.0f}},  // 2
    {"Advanced Audio", "CM47fet", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 3
    {"Advanced Audio", "CM67se", "omni / cardioid / figure-8", 0, 28, "", {kNaN, kNaN, kNaN, kNaN}},  // 4
    {"Advanced Audio", "CM87", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 5
    {"AEA", "A440", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 6
    {"AEA", "A840 (R84A)", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 7
    {"AEA", "KU4", "supercardioid", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 8
    {"AEA", "KU5A", "supercardioid", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 9
    {"AEA", "N13", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 10
    {"AEA", "N22", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 11
    {"AEA", "N28", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 12
    {"AEA", "N8", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 13
    {"AEA", "R44", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 14
    {"AEA", "R84", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 15
    {"AEA", "R88", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 16
    {"AEA", "R88A", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 17
    {"AEA", "R92", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 18
    {"AKG", "C 1000 S", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 19
    {"AKG", "C 12", "omni / cardioid / figure-8", 0, 18, "", {kNaN, kNaN, kNaN, kNaN}},  // 20
    {"AKG", "C 12 VR", "omni / cardioid / figure-8", 0, 18, "", {kNaN, kNaN, kNaN, kNaN}},  // 21
    {"AKG", "C 391 B", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 22
    {"AKG", "C 400 BL", "hypercardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 23
    {"AKG", "C 4000 B", "omni / cardioid / hypercardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 24
    {"AKG", "C 414 LTD", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 23, "", {kNaN, kNaN, kNaN, kNaN}},  // 25
    {"AKG", "C 416", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 26
    {"AKG", "C 426 B", "omni / cardioid / figure-8", 0, 23, "", {kNaN, kNaN, kNaN, kNaN}},  // 27
    {"AKG", "C 444 L", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 28
    {"AKG", "C 4500 B-BC", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 29
    {"AKG", "C 451 E", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 30
    {"AKG", "C 451 EB", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 31
    {"AKG", "C 452 EB", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 32
    {"AKG", "C 480 B ULS", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 33
    {"AKG", "C 535 EB", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 34
    {"AKG", "C 900", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 35
    {"AKG", "C104", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 36
    {"AKG", "C114", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 37
    {"AKG", "C151", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 38
    {"AKG", "C2000 B", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 39
    {"AKG", "C214", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 40
    {"AKG", "C3000", "cardioid / hypercardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 41
    {"AKG", "C314", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 42
    {"AKG", "C411 PP", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 43
    {"AKG", "C414 B-TL II", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 23, "", {kNaN, kNaN, kNaN, kNaN}},  // 44
    {"AKG", "C414 B-ULS", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 23, "", {kNaN, kNaN, kNaN, kNaN}},  // 45
    {"AKG", "C414 XLII", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 23, "", {kNaN, kNaN, kNaN, kNaN}},  // 46
    {"AKG", "C414 XLS", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 23, "", {kNaN, kNaN, kNaN, kNaN}},  // 47
    {"AKG", "C417 PP", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 48
    {"AKG", "C418 III", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 49
    {"AKG", "C419 III", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 50
    {"AKG", "C430", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 51
    {"AKG", "C451 B", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 52
    {"AKG", "C460 B", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 53
    {"AKG", "C516 ML", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 54
    {"AKG", "C518 ML", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 55
    {"AKG", "C519 M", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 56
    {"AKG", "C520 L", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 57
    {"AKG", "C544 L", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 58
    {"AKG", "C555 L", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 59
    {"AKG", "C562 CM", "half-omni", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 60
    {"AKG", "C636", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 61
    {"AKG", "C7", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 62
    {"AKG", "C747 V11", "hypercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 63
    {"AKG", "CGN 99 C/L", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 64
    {"AKG", "CGN 99 C/S", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 65
    {"AKG", "CGN 99 H/L", "hypercardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 66
    {"AKG", "CGN 99 H/S", "hypercardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 67
    {"AKG", "CHM 99", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 68
    {"AKG", "CK 31", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 69
    {"AKG", "CK 33", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 70
    {"AKG", "CK 80", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 71
    {"AKG", "CK 99 L", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 72
    {"AKG", "CK97 CL", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 73
    {"AKG", "D 12", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 74
    {"AKG", "D 20 B", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 75
    {"AKG", "D 230", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 76
    {"AKG", "D 3700M", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 77
    {"AKG", "D 3800M", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 78
    {"AKG", "D 880", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 79
    {"AKG", "D112", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 80
    {"AKG", "D112 MKII", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 81
    {"AKG", "D40", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 82
    {"AKG", "D5", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 83
    {"AKG", "D7", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 84
    {"AKG", "DST 99 S", "cardioid", 1, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 85
    {"AKG", "HSC 271", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 86
    {"AKG", "HSD 271", "hypercardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 87
    {"AKG", "P120", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 88
    {"AKG", "P170", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 89
    {"AKG", "P220", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 90
    {"AKG", "P420", "omni / cardioid / figure-8", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 91
    {"AKG", "P820 Tube", "omni / cardioid / figure-8", 0, 18, "", {kNaN, kNaN, kNaN, kNaN}},  // 92
    {"AKG", "Perception 120 USB", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 93
    {"AKG", "Perception 170", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 94
    {"AKG", "Perception 420", "omni / cardioid / figure-8", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 95
    {"AKG", "SolidTube", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 96
    {"Apex", "430", "omni / cardioid / figure-8", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 97
    {"Apex", "460", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 98
    {"Apex", "520", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 99
    {"Apex", "530", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 100
    {"Aston", "Origin", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 101
    {"Aston", "Spirit", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 102
    {"Aston", "Starlight", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 103
    {"Aston", "Stealth", "cardioid", 1, 24, "", {kNaN, kNaN, kNaN, kNaN}},  // 104
    {"Audio-Technica", "AE2500", "cardioid", 0, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 105
    {"Audio-Technica", "AE3000", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 106
    {"Audio-Technica", "AE3300", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 107
    {"Audio-Technica", "AE4100", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 108
    {"Audio-Technica", "AE5100", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 109
    {"Audio-Technica", "AE5400", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 110
    {"Audio-Technica", "AE6100", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 111
    {"Audio-Technica", "AT2005USB", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 112
    {"Audio-Technica", "AT2010", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 113
    {"Audio-Technica", "AT2020", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 114
    {"Audio-Technica", "AT2020USB", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 115
    {"Audio-Technica", "AT2020USB-X", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 116
    {"Audio-Technica", "AT2021", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 117
    {"Audio-Technica", "AT2022", "X/Y", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 118
    {"Audio-Technica", "AT2031", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 119
    {"Audio-Technica", "AT2035", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 120
    {"Audio-Technica", "AT2040", "hypercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 121
    {"Audio-Technica", "AT2040USB", "hypercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 122
    {"Audio-Technica", "AT2050", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 123
    {"Audio-Technica", "AT3031", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 124
    {"Audio-Technica", "AT3032", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 125
    {"Audio-Technica", "AT3035", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 126
    {"Audio-Technica", "AT3060", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 127
    {"Audio-Technica", "AT3525", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 128
    {"Audio-Technica", "AT4021", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 129
    {"Audio-Technica", "AT4022", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 130
    {"Audio-Technica", "AT4033/CL", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 131
    {"Audio-Technica", "AT4040", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 132
    {"Audio-Technica", "AT4041", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 133
    {"Audio-Technica", "AT4047/SV", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 134
    {"Audio-Technica", "AT4047MP", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 135
    {"Audio-Technica", "AT4049a", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 136
    {"Audio-Technica", "AT4049b", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 137
    {"Audio-Technica", "AT4050", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 138
    {"Audio-Technica", "AT4051b", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 139
    {"Audio-Technica", "AT4053a", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 140
    {"Audio-Technica", "AT4053b", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 141
    {"Audio-Technica", "AT4060", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 142
    {"Audio-Technica", "AT4071a", "line-cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 143
    {"Audio-Technica", "AT4073a", "line-cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 144
    {"Audio-Technica", "AT4080", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 145
    {"Audio-Technica", "AT4081", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 146
    {"Audio-Technica", "AT5040", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 147
    {"Audio-Technica", "AT5045", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 148
    {"Audio-Technica", "AT5047", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 149
    {"Audio-Technica", "AT8010", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 150
    {"Audio-Technica", "AT8022", "X/Y", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 151
    {"Audio-Technica", "AT8024", "X/Y", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 152
    {"Audio-Technica", "AT8033", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 153
    {"Audio-Technica", "AT803b", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 154
    {"Audio-Technica", "AT804", "omni", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 155
    {"Audio-Technica", "AT808G", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 156
    {"Audio-Technica", "AT813a", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 157
    {"Audio-Technica", "AT815b", "line-cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 158
    {"Audio-Technica", "AT815ST", "X/Y", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 159
    {"Audio-Technica", "AT822", "X/Y", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 160
    {"Audio-Technica", "AT825", "X/Y", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 161
    {"Audio-Technica", "AT831b", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 162
    {"Audio-Technica", "AT831R", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 163
    {"Audio-Technica", "AT835b", "line-cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 164
    {"Audio-Technica", "AT835ST", "X/Y", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 165
    {"Audio-Technica", "AT849", "half-cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 166
    {"Audio-Technica", "AT875R", "line-cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 167
    {"Audio-Technica", "ATM10a", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 168
    {"Audio-Technica", "ATM230", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 169
    {"Audio-Technica", "ATM23HE", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 170
    {"Audio-Technica", "ATM25", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 171
    {"Audio-Technica", "ATM250", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 172
    {"Audio-Technica", "ATM250DE", "hypercardioid / cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 173
    {"Audio-Technica", "ATM27HE", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 174
    {"Audio-Technica", "ATM29HE", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 175
    {"Audio-Technica", "ATM31a", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 176
    {"Audio-Technica", "ATM33a", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 177
    {"Audio-Technica", "ATM350", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 178
    {"Audio-Technica", "ATM350a", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 179
    {"Audio-Technica", "ATM41a", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 180
    {"Audio-Technica", "ATM450", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 181
    {"Audio-Technica", "ATM510", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 182
    {"Audio-Technica", "ATM610", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 183
    {"Audio-Technica", "ATM610a", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 184
    {"Audio-Technica", "ATM61HE", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 185
    {"Audio-Technica", "ATM63HE", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 186
    {"Audio-Technica", "ATM650", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 187
    {"Audio-Technica", "ATM710", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 188
    {"Audio-Technica", "ATM73a", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 189
    {"Audio-Technica", "ATM75", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 190
    {"Audio-Technica", "ATM89R", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 191
    {"Audio-Technica", "ATR2100-USB", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 192
    {"Audio-Technica", "ATR2500-USB", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 193
    {"Audio-Technica", "ATV-SG1", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 194
    {"Audio-Technica", "BP40", "hypercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 195
    {"Audio-Technica", "BP4002", "omni", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 196
    {"Audio-Technica", "BP4025", "X/Y", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 197
    {"Audio-Technica", "BP4029", "X/Y", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 198
    {"Audio-Technica", "BPHS1", "cardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 199
    {"Audio-Technica", "BPHS2a", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 200
    {"Audio-Technica", "ES933", "cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 201
    {"Audio-Technica", "ES961", "omni", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 202
    {"Audio-Technica", "ES973", "half-omni", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 203
    {"Audio-Technica", "ES991", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 204
    {"Audio-Technica", "MT830R", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 205
    {"Audio-Technica", "PRO 24", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 206
    {"Audio-Technica", "PRO 25ax", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 207
    {"Audio-Technica", "PRO 31", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 208
    {"Audio-Technica", "PRO 35", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 209
    {"Audio-Technica", "PRO 35x", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 210
    {"Audio-Technica", "PRO 37", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 211
    {"Audio-Technica", "PRO 41", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 212
    {"Audio-Technica", "PRO 42", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 213
    {"Audio-Technica", "PRO 44", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 214
    {"Audio-Technica", "PRO 45", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 215
    {"Audio-Technica", "PRO 49QL", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 216
    {"Audio-Technica", "PRO 61", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 217
    {"Audio-Technica", "PRO 63", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 218
    {"Audio-Technica", "PRO 70", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 219
    {"Audio-Technica", "PRO 8HEx", "hypercardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 220
    {"Audio-Technica", "U841A", "omni", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 221
    {"Audio-Technica", "U851A", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 222
    {"Audio-Technica", "U851Rb", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 223
    {"Audio-Technica", "U853", "cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 224
    {"Audio-Technica", "U857Q", "cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 225
    {"Audio-Technica", "U873R", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 226
    {"Audio-Technica", "U891RC", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 227
    {"Audix", "A231", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 228
    {"Audix", "ADX10", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 229
    {"Audix", "ADX20i", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 230
    {"Audix", "ADX40", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 231
    {"Audix", "ADX51", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 232
    {"Audix", "CX-111", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 233
    {"Audix", "CX-112", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 234
    {"Audix", "CX-112B", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 235
    {"Audix", "CX-212", "omni / cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 236
    {"Audix", "CX-212B", "omni / cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 237
    {"Audix", "D1", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 238
    {"Audix", "D2", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 239
    {"Audix", "D3", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 240
    {"Audix", "D4", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 241
    {"Audix", "D6", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 242
    {"Audix", "D6X", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 243
    {"Audix", "F10", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 244
    {"Audix", "F12", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 245
    {"Audix", "f2", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 246
    {"Audix", "f5", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 247
    {"Audix", "f50", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 248
    {"Audix", "f6", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 249
    {"Audix", "f9", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 250
    {"Audix", "F90", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 251
    {"Audix", "FireBall", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 252
    {"Audix", "FireBall V", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 253
    {"Audix", "i5", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 254
    {"Audix", "M1280B", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 255
    {"Audix", "M3", "half-cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 256
    {"Audix", "M44", "half-cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 257
    {"Audix", "M60", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 258
    {"Audix", "MB5050", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 259
    {"Audix", "MB5055", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 260
    {"Audix", "MB8450", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 261
    {"Audix", "MicroD", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 262
    {"Audix", "OM11", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 263
    {"Audix", "OM2", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 264
    {"Audix", "OM3", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 265
    {"Audix", "OM5", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 266
    {"Audix", "OM6", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 267
    {"Audix", "OM7", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 268
    {"Audix", "OMX-E", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 269
    {"Audix", "OMX-M", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 270
    {"Audix", "OMX-T", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 271
    {"Audix", "PDX520", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 272
    {"Audix", "SCX25A", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 273
    {"Audix", "TM1 Plus", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 274
    {"Austrian Audio", "CC8", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 275
    {"Austrian Audio", "OC16", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 276
    {"Austrian Audio", "OC18", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 277
    {"Austrian Audio", "OC7", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 278
    {"Austrian Audio", "OC707", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 279
    {"Austrian Audio", "OC818", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 280
    {"Austrian Audio", "OD303", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 281
    {"Austrian Audio", "OD5", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 282
    {"Austrian Audio", "OD505", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 283
    {"Avantone", "CK-1", "omni / cardioid / hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 284
    {"Avantone", "CR-14", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 285
    {"Avantone", "CV-28", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 286
    {"Behringer", "B 906", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 287
    {"Behringer", "B-5", "cardioid / omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 288
    {"Behringer", "BA 19A", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 289
    {"Behringer", "BA 85A", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 290
    {"Behringer", "BC LAV GO", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 291
    {"Behringer", "BC1200", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 292
    {"Behringer", "C-1", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 293
    {"Behringer", "C-2", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 294
    {"Behringer", "ECM8000", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 295
    {"Behringer", "SL 75C", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 296
    {"Behringer", "SL 84C", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 297
    {"Behringer", "SL 85S", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 298
    {"Behringer", "XM8500", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 299
    {"beyerdynamic", "DT 108", "hypercardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 300
    {"beyerdynamic", "DT 280 MK II", "hypercardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 301
    {"beyerdynamic", "DT 290 MK II", "hypercardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 302
    {"beyerdynamic", "M 130", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 303
    {"beyerdynamic", "M 160", "hypercardioid", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 304
    {"beyerdynamic", "M 201", "hypercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 305
    {"beyerdynamic", "M 260", "hypercardioid", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 306
    {"beyerdynamic", "M 380", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 307
    {"beyerdynamic", "M 422", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 308
    {"beyerdynamic", "M 69 TG", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 309
    {"beyerdynamic", "M 88 TG", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 310
    {"beyerdynamic", "M 99", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 311
    {"beyerdynamic", "MC 740", "omni / cardioid / figure-8 / wide cardioid / hypercardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 312
    {"beyerdynamic", "MC 834", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 313
    {"beyerdynamic", "MC 930", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 314
    {"beyerdynamic", "MC 950", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 315
    {"beyerdynamic", "MM 1", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 316
    {"beyerdynamic", "Opus 51", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 317
    {"beyerdynamic", "Opus 65", "hypercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 318
    {"beyerdynamic", "Opus 87", "hypercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 319
    {"beyerdynamic", "TG D35", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 320
    {"beyerdynamic", "TG D57", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 321
    {"beyerdynamic", "TG D58", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 322
    {"beyerdynamic", "TG D70 MKII", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 323
    {"beyerdynamic", "TG D71", "hypercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 324
    {"beyerdynamic", "TG I53", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 325
    {"beyerdynamic", "TG V35 s", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 326
    {"beyerdynamic", "TG V50", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 327
    {"beyerdynamic", "TG V70d", "hypercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 328
    {"Blue", "Baby Bottle", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 329
    {"Blue", "Bluebird", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 330
    {"Blue", "Cactus", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 331
    {"Blue", "Hummingbird", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 332
    {"Blue", "Kiwi", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 333
    {"Blue", "Yeti", "omni / cardioid / figure-8", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 334
    {"CAD", "D80", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 335
    {"CAD", "Equitek E100S", "supercardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 336
    {"CAD", "Equitek E100Sx", "supercardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 337
    {"CAD", "M179", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 338
    {"Cascade", "Fat Head II", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 339
    {"Cloud", "44-A", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 340
    {"Coles", "4038", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 341
    {"Countryman", "B3", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 342
    {"Countryman", "E6", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 343
    {"Crown", "GLM-100", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 344
    {"Crown", "PCC-160", "half-supercardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 345
    {"dbx", "RTA-M", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 346
    {"DPA", "2006", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 347
    {"DPA", "2011", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 348
    {"DPA", "2012", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 349
    {"DPA", "2015", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 350
    {"DPA", "2017", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 351
    {"DPA", "2028", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 352
    {"DPA", "4006", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 353
    {"DPA", "4006-TL", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 354
    {"DPA", "4006A", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 355
    {"DPA", "4007", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 356
    {"DPA", "4011A", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 357
    {"DPA", "4011C", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 358
    {"DPA", "4015A", "wide cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 359
    {"DPA", "4017B", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 360
    {"DPA", "4018A", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 361
    {"DPA", "4018C", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 362
    {"DPA", "4023", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 363
    {"DPA", "4041-SP", "omni", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 364
    {"DPA", "4055", "cardioid", 0, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 365
    {"DPA", "4060", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 366
    {"DPA", "4061", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 367
    {"DPA", "4063", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 368
    {"DPA", "4066", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 369
    {"DPA", "4088", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 370
    {"DPA", "4090", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 371
    {"DPA", "4097", "supercardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 372
    {"DPA", "4098", "supercardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 373
    {"DPA", "4099", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 374
    {"DPA", "4266", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 375
    {"DPA", "4466", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 376
    {"DPA", "4488", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 377
    {"DPA", "4560", "omni / omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 378
    {"DPA", "6000 series", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 379
    {"DPA", "6060", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 380
    {"DPA", "6061", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 381
    {"DPA", "6066", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 382
    {"DPA", "d:facto 4018V", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 383
    {"Earthworks", "DM20", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 384
    {"Earthworks", "DM20 Gen 2", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 385
    {"Earthworks", "DM6 SeisMic", "cardioid", 0, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 386
    {"Earthworks", "ETHOS", "supercardioid", 0, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 387
    {"Earthworks", "ICON Pro", "supercardioid", 0, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 388
    {"Earthworks", "M30", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 389
    {"Earthworks", "M30 Gen 2", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 390
    {"Earthworks", "QTC1", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 391
    {"Earthworks", "QTC40", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 392
    {"Earthworks", "SR117", "hypercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 393
    {"Earthworks", "SR20 Gen 2", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 394
    {"Earthworks", "SR25", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 395
    {"Earthworks", "SR25 Gen 2", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 396
    {"Earthworks", "SR30", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 397
    {"Earthworks", "SR40V", "hypercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 398
    {"Earthworks", "SR69", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 399
    {"Earthworks", "TC20", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 400
    {"Electro-Voice", "635A", "omni", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 401
    {"Electro-Voice", "664", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 402
    {"Electro-Voice", "666", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 403
    {"Electro-Voice", "N/D468", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 404
    {"Electro-Voice", "N/D767a", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 405
    {"Electro-Voice", "N/D868", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 406
    {"Electro-Voice", "ND44", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 407
    {"Electro-Voice", "ND46", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 408
    {"Electro-Voice", "ND66", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 409
    {"Electro-Voice", "ND68", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 410
    {"Electro-Voice", "ND76", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 411
    {"Electro-Voice", "ND76S", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 412
    {"Electro-Voice", "ND86", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 413
    {"Electro-Voice", "ND96", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 414
    {"Electro-Voice", "PL33", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 415
    {"Electro-Voice", "PL35", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 416
    {"Electro-Voice", "PL37", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 417
    {"Electro-Voice", "PL80a", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 418
    {"Electro-Voice", "PL80c", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 419
    {"Electro-Voice", "RE15", "supercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 420
    {"Electro-Voice", "RE16", "supercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 421
    {"Electro-Voice", "RE20", "cardioid", 1, 25, "", {kNaN, kNaN, kNaN, kNaN}},  // 422
    {"Electro-Voice", "RE27N/D", "cardioid", 1, 25, "", {kNaN, kNaN, kNaN, kNaN}},  // 423
    {"Electro-Voice", "RE320", "cardioid", 1, 25, "", {kNaN, kNaN, kNaN, kNaN}},  // 424
    {"Electro-Voice", "RE410", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 425
    {"Electro-Voice", "RE50/B", "omni", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 426
    {"Electro-Voice", "RE500", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 427
    {"Electro-Voice", "RE510", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 428
    {"Electro-Voice", "RE520", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 429
    {"Electro-Voice", "RE90H", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 430
    {"Electro-Voice", "RE92H", "half-cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 431
    {"Extinct Audio", "Active BM9", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 432
    {"FLEA47", "FLEA47", "omni / cardioid / figure-8", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 433
    {"Focusrite", "Vocaster DM1", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 434
    {"Galaxy Audio", "CBM-5", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 435
    {"Haun", "MBC 660 L", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 436
    {"Heil", "PR 20", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 437
    {"Heil", "PR 22", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 438
    {"Heil", "PR 30", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 439
    {"Heil", "PR 31 BW", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 440
    {"Heil", "PR 35", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 441
    {"Heil", "PR 37", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 442
    {"Heil", "PR 40", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 443
    {"Josephson", "C42", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 444
    {"Josephson", "e22S", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 445
    {"JTS", "CX-508", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 446
    {"Kel Audio", "HM-7U", "cardioid", 1, 24, "", {kNaN, kNaN, kNaN, kNaN}},  // 447
    {"Lauten Audio", "Atlantis FC-387", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 448
    {"Lauten Audio", "Eden LT-386", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 449
    {"Lauten Audio", "Kick Mic", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 450
    {"Lauten Audio", "LS-208", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 451
    {"Lauten Audio", "LS-308", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 452
    {"Lauten Audio", "Snare Mic", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 453
    {"Lauten Audio", "Tom Mic", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 454
    {"Lawson", "L47MP Mk II", "omni / cardioid / figure-8", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 455
    {"LEWITT", "DTP 340 REX", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 456
    {"LEWITT", "DTP 340 TT", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 457
    {"LEWITT", "DTP 640 REX", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 458
    {"LEWITT", "LCT 1040", "omni / wide cardioid / cardioid / supercardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 459
    {"LEWITT", "LCT 140 AIR", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 460
    {"LEWITT", "LCT 240 PRO", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 461
    {"LEWITT", "LCT 440 PURE", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 462
    {"LEWITT", "LCT 441 FLEX", "omni / wide cardioid / cardioid / supercardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 463
    {"LEWITT", "LCT 540 S", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 464
    {"LEWITT", "LCT 940", "omni / wide cardioid / cardioid / supercardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 465
    {"LEWITT", "MTP 5", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 466
    {"LEWITT", "MTP 840 DM", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 467
    {"LEWITT", "MTP W950", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 468
    {"Line Audio", "CM3", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 469
    {"Line Audio", "CM4", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 470
    {"Maono", "PD100 Gen2", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 471
    {"Maono", "PD400X", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 472
    {"Mesanovic", "Model 2", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 473
    {"Microtech Gefell", "M 221", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 474
    {"Microtech Gefell", "M 296", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 475
    {"Microtech Gefell", "M 300", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 476
    {"Microtech Gefell", "M 330", "line-cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 477
    {"Microtech Gefell", "M 930", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 478
    {"Microtech Gefell", "M 940", "supercardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 479
    {"Microtech Gefell", "M 990", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 480
    {"Microtech Gefell", "MT 71 S", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 481
    {"MIPRO", "MU-53HN", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 482
    {"MIPRO", "MU-55HN", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 483
    {"Mojave", "MA-200", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 484
    {"Mojave", "MA-201fet", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 485
    {"Mojave", "MA-300", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 486
    {"Mojave", "MA-50", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 487
    {"MXL", "603S", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 488
    {"MXL", "770", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 489
    {"MXL", "990", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 490
    {"MXL", "991", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 491
    {"MXL", "993", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 492
    {"MXL", "CR77", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 493
    {"MXL", "R144", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 494
    {"MXL", "R77", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 495
    {"MXL", "V67G", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 496
    {"MXL", "V67i", "cardioid / figure-8", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 497
    {"MXL", "V87", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 498
    {"Neumann", "BCM 104", "hypercardioid", 0, 22, "", {kNaN, kNaN, kNaN, kNaN}},  // 499
    {"Neumann", "BCM 705", "hypercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 500
    {"Neumann", "KM 131", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 501
    {"Neumann", "KM 140", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 502
    {"Neumann", "KM 183", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 503
    {"Neumann", "KM 184", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 504
    {"Neumann", "KM 184 D", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 505
    {"Neumann", "KM 185", "hypercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 506
    {"Neumann", "KM 84", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 507
    {"Neumann", "KM 85", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 508
    {"Neumann", "KM 86", "omni / cardioid / figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 509
    {"Neumann", "KMR 81 i", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 510
    {"Neumann", "KMS 104", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 511
    {"Neumann", "KMS 104 plus", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 512
    {"Neumann", "KMS 105", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 513
    {"Neumann", "KU 100", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 514
    {"Neumann", "M 147 Tube", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 515
    {"Neumann", "M 149 Tube", "omni / cardioid / figure-8", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 516
    {"Neumann", "M 150 Tube", "omni", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 517
    {"Neumann", "M 49", "omni / cardioid / figure-8", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 518
    {"Neumann", "M 49 V", "omni / cardioid / figure-8", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 519
    {"Neumann", "M 50", "omni", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 520
    {"Neumann", "MA 1", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 521
    {"Neumann", "MCM KK 14", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 522
    {"Neumann", "TLM 102", "cardioid", 0, 22, "", {kNaN, kNaN, kNaN, kNaN}},  // 523
    {"Neumann", "TLM 103", "cardioid", 0, 22, "", {kNaN, kNaN, kNaN, kNaN}},  // 524
    {"Neumann", "TLM 107", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 22, "", {kNaN, kNaN, kNaN, kNaN}},  // 525
    {"Neumann", "TLM 127", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 22, "", {kNaN, kNaN, kNaN, kNaN}},  // 526
    {"Neumann", "TLM 170", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 527
    {"Neumann", "TLM 170 R", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 528
    {"Neumann", "TLM 193", "cardioid", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 529
    {"Neumann", "TLM 49", "cardioid", 0, 22, "", {kNaN, kNaN, kNaN, kNaN}},  // 530
    {"Neumann", "TLM 50", "omni", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 531
    {"Neumann", "TLM 67", "omni / cardioid / figure-8", 0, 28, "", {kNaN, kNaN, kNaN, kNaN}},  // 532
    {"Neumann", "U 47", "omni / cardioid", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 533
    {"Neumann", "U 47 fet", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 534
    {"Neumann", "U 67", "omni / cardioid / figure-8", 0, 28, "", {kNaN, kNaN, kNaN, kNaN}},  // 535
    {"Neumann", "U 87 (U 87 i)", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 536
    {"Neumann", "U 87 Ai", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 537
    {"Neumann", "U 89 i", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 538
    {"Neumann", "USM 69 i", "omni / wide cardioid / cardioid / hypercardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 539
    {"Oktava", "MK-012", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 540
    {"Oktava", "ML-52", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 541
    {"Pearl", "TL 44", "figure-8 / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 542
    {"Peluso", "22 251", "omni / cardioid / figure-8", 0, 21, "", {kNaN, kNaN, kNaN, kNaN}},  // 543
    {"Peluso", "22 47 LE", "omni / cardioid / figure-8", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 544
    {"Peluso", "P-280", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 545
    {"Peluso", "P12", "omni / cardioid / figure-8", 0, 18, "", {kNaN, kNaN, kNaN, kNaN}},  // 546
    {"Peluso", "P87", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 547
    {"PreSonus", "BD-1", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 548
    {"PreSonus", "OH-2", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 549
    {"PreSonus", "PRM1", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 550
    {"PreSonus", "ST-4", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 551
    {"RCA", "44-BX", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 552
    {"RCA", "77-DX", "omni / cardioid / figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 553
    {"RØDE", "Broadcaster", "cardioid", 0, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 554
    {"RØDE", "HS2", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 555
    {"RØDE", "Interview PRO", "omni", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 556
    {"RØDE", "K2", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 557
    {"RØDE", "Lavalier II", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 558
    {"RØDE", "M1", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 559
    {"RØDE", "M2", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 560
    {"RØDE", "M3", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 561
    {"RØDE", "M5", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 562
    {"RØDE", "NT-USB", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 563
    {"RØDE", "NT-USB Mini", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 564
    {"RØDE", "NT1", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 565
    {"RØDE", "NT1 Signature Series", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 566
    {"RØDE", "NT1-A", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 567
    {"RØDE", "NT1000", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 568
    {"RØDE", "NT2-A", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 569
    {"RØDE", "NT2000", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 570
    {"RØDE", "NT3", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 571
    {"RØDE", "NT4", "X/Y", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 572
    {"RØDE", "NT5", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 573
    {"RØDE", "NT55", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 574
    {"RØDE", "NT6", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 575
    {"RØDE", "NTG1", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 576
    {"RØDE", "NTG2", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 577
    {"RØDE", "NTG3", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 578
    {"RØDE", "NTG4+", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 579
    {"RØDE", "NTG5", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 580
    {"RØDE", "NTG8", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 581
    {"RØDE", "NTK", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 582
    {"RØDE", "NTR", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 583
    {"RØDE", "Podcaster", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 584
    {"RØDE", "PodMic", "cardioid", 1, 24, "", {kNaN, kNaN, kNaN, kNaN}},  // 585
    {"RØDE", "PodMic USB", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 586
    {"RØDE", "Procaster", "cardioid", 1, 24, "", {kNaN, kNaN, kNaN, kNaN}},  // 587
    {"RØDE", "Reporter", "omni", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 588
    {"RØDE", "smartLav", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 589
    {"RØDE", "TF-5", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 590
    {"RØDE", "VideoMic (Rycote)", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 591
    {"RØDE", "VideoMic GO II", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 592
    {"RØDE", "VideoMic Me", "cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 593
    {"RØDE", "VideoMic Me-C", "cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 594
    {"RØDE", "VideoMic NTG", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 595
    {"RØDE", "VideoMic Pro (Rycote)", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 596
    {"RØDE", "VideoMicro II", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 597
    {"RØDE", "XCM-50", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 598
    {"RØDE", "XDM-100", "cardioid", 1, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 599
    {"Royer", "R-10", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 600
    {"Royer", "R-101", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 601
    {"Royer", "R-12", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 602
    {"Royer", "R-121", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 603
    {"Royer", "R-122", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 604
    {"Royer", "R-122 MKII", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 605
    {"Royer", "R-122V", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 606
    {"Royer", "SF-1", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 607
    {"Royer", "SF-12", "figure-8 / figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 608
    {"Royer", "SF-2", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 609
    {"Royer", "SF-24", "figure-8 / figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 610
    {"Rumberger", "TA3000eco", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 611
    {"Rumberger", "TA3000X", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 612
    {"Samson", "C02", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 613
    {"Sanken", "CO-100K", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 614
    {"Sanken", "COS-11D", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 615
    {"Sanken", "CS-M1", "line-cardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 616
    {"Sanken", "CSS-50", "omni / cardioid / figure-8", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 617
    {"Schoeps", "BLM 03 C", "half-omni", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 618
    {"Schoeps", "CCM 21", "wide cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 619
    {"Schoeps", "CCM 4", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 620
    {"Schoeps", "CCM 41", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 621
    {"Schoeps", "CCM 8", "figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 622
    {"Schoeps", "CMIT 5", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 623
    {"Schoeps", "CMXY 4V", "X/Y", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 624
    {"Schoeps", "MiniCMIT", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 625
    {"Schoeps", "MK 2", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 626
    {"Schoeps", "MK 21", "wide cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 627
    {"Schoeps", "MK 22", "open cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 628
    {"Schoeps", "MK 2H", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 629
    {"Schoeps", "MK 2S", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 630
    {"Schoeps", "MK 4", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 631
    {"Schoeps", "MK 41", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 632
    {"Schoeps", "MK 4V", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 633
    {"Schoeps", "MK 5", "omni / cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 634
    {"Schoeps", "MK 8", "figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 635
    {"Schoeps", "SuperCMIT", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 636
    {"Schoeps", "V4 U", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 637
    {"SD Systems", "LCM 83", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 638
    {"SD Systems", "LCM 85", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 639
    {"SD Systems", "SDS MD", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 640
    {"sE", "BL8", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 641
    {"sE", "BL8 omni", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 642
    {"sE", "DynaCaster DCM6", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 643
    {"sE", "DynaCaster DCM8", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 644
    {"sE", "Harp Blaster HB52", "omni", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 645
    {"sE", "NEOM USB", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 646
    {"sE", "RNR1", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 647
    {"sE", "sE4100", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 648
    {"sE", "sE4400", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 649
    {"sE", "sE7", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 650
    {"sE", "sE7 sideFire", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 651
    {"sE", "sE8", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 652
    {"sE", "sE8 omni", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 653
    {"sE", "T2", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 654
    {"sE", "V Beat", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 655
    {"sE", "V Kick", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 656
    {"sE", "V2 SWITCH", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 657
    {"sE", "V3", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 658
    {"sE", "V7", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 659
    {"sE", "V7 X", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 660
    {"sE", "V8", "supercardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 661
    {"sE", "VR1", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 662
    {"sE", "VR2", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 663
    {"sE", "X1 A", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 664
    {"sE", "X1 S", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 665
    {"sE", "Z5600a II", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 666
    {"Sennheiser", "e 602-II", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 667
    {"Sennheiser", "e 604", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 668
    {"Sennheiser", "e 608", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 669
    {"Sennheiser", "e 609 silver", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 670
    {"Sennheiser", "e 614", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 671
    {"Sennheiser", "e 835", "cardioid", 1, 26, "", {kNaN, kNaN, kNaN, kNaN}},  // 672
    {"Sennheiser", "e 840", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 673
    {"Sennheiser", "e 845", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 674
    {"Sennheiser", "e 865", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 675
    {"Sennheiser", "e 901", "half-cardioid", 0, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 676
    {"Sennheiser", "e 902", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 677
    {"Sennheiser", "e 904", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 678
    {"Sennheiser", "e 906", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 679
    {"Sennheiser", "e 908 B", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 680
    {"Sennheiser", "e 914", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 681
    {"Sennheiser", "e 935", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 682
    {"Sennheiser", "e 945", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 683
    {"Sennheiser", "e 965", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 684
    {"Sennheiser", "Headmic 1", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 685
    {"Sennheiser", "HS 2", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 686
    {"Sennheiser", "HSP 2", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 687
    {"Sennheiser", "HSP 4", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 688
    {"Sennheiser", "HSP Essential", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 689
    {"Sennheiser", "MD 21-U", "omni", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 690
    {"Sennheiser", "MD 409", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 691
    {"Sennheiser", "MD 421", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 692
    {"Sennheiser", "MD 421 Kompakt", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 693
    {"Sennheiser", "MD 421-II", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 694
    {"Sennheiser", "MD 431 II", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 695
    {"Sennheiser", "MD 435", "cardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 696
    {"Sennheiser", "MD 441 U", "supercardioid", 1, 25, "", {kNaN, kNaN, kNaN, kNaN}},  // 697
    {"Sennheiser", "MD 445", "cardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 698
    {"Sennheiser", "MD 46", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 699
    {"Sennheiser", "ME 3", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 700
    {"Sennheiser", "ME 34", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 701
    {"Sennheiser", "ME 35", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 702
    {"Sennheiser", "ME 36", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 703
    {"Sennheiser", "ME 66", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 704
    {"Sennheiser", "MEB 102", "half-cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 705
    {"Sennheiser", "MEB 114", "supercardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 706
    {"Sennheiser", "MEG 14-40 B", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 707
    {"Sennheiser", "MK 4", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 708
    {"Sennheiser", "MK 8", "omni / wide cardioid / cardioid / supercardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 709
    {"Sennheiser", "MKE 1", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 710
    {"Sennheiser", "MKE 2", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 711
    {"Sennheiser", "MKE 40", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 712
    {"Sennheiser", "MKE 400 (2nd generation)", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 713
    {"Sennheiser", "MKE 600", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 714
    {"Sennheiser", "MKE Essential", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 715
    {"Sennheiser", "MKH 20 P48", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 716
    {"Sennheiser", "MKH 30 P48", "figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 717
    {"Sennheiser", "MKH 40 P48", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 718
    {"Sennheiser", "MKH 416", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 719
    {"Sennheiser", "MKH 50 P48", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 720
    {"Sennheiser", "MKH 60", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 721
    {"Sennheiser", "MKH 70", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 722
    {"Sennheiser", "MKH 800", "omni / wide cardioid / cardioid / supercardioid / figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 723
    {"Sennheiser", "MKH 800 TWIN", "omni / wide cardioid / cardioid / supercardioid / figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 724
    {"Sennheiser", "MKH 8018", "omni / cardioid / figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 725
    {"Sennheiser", "MKH 8020", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 726
    {"Sennheiser", "MKH 8030", "figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 727
    {"Sennheiser", "MKH 8040", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 728
    {"Sennheiser", "MKH 8050", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 729
    {"Sennheiser", "MKH 8060", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 730
    {"Sennheiser", "MKH 8070", "lobar", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 731
    {"Sennheiser", "MKH 8090", "wide cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 732
    {"Sennheiser", "Profile USB", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 733
    {"Shure", "520DX Green Bullet", "omni", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 734
    {"Shure", "55SH Series II", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 735
    {"Shure", "Beta 181", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 736
    {"Shure", "Beta 27", "supercardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 737
    {"Shure", "Beta 52A", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 738
    {"Shure", "Beta 53", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 739
    {"Shure", "Beta 54", "supercardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 740
    {"Shure", "Beta 56A", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 741
    {"Shure", "Beta 57A", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 742
    {"Shure", "Beta 58A", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 743
    {"Shure", "Beta 87A", "supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 744
    {"Shure", "Beta 87C", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 745
    {"Shure", "Beta 91A", "half-cardioid", 0, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 746
    {"Shure", "Beta 98/S", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 747
    {"Shure", "Beta 98AD/C", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 748
    {"Shure", "Beta 98AMP", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 749
    {"Shure", "Beta 98D/S", "supercardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 750
    {"Shure", "Beta 98H/C", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 751
    {"Shure", "BRH441M", "cardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 752
    {"Shure", "CVL", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 753
    {"Shure", "CVO-B/C", "omni", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 754
    {"Shure", "DH5", "omni", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 755
    {"Shure", "DL4 DuraPlex", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 756
    {"Shure", "KSM109", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 757
    {"Shure", "KSM11", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 758
    {"Shure", "KSM137", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 759
    {"Shure", "KSM141", "omni / cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 760
    {"Shure", "KSM27", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 761
    {"Shure", "KSM313", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 762
    {"Shure", "KSM32", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 763
    {"Shure", "KSM353", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 764
    {"Shure", "KSM40C", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 765
    {"Shure", "KSM42", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 766
    {"Shure", "KSM44", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 767
    {"Shure", "KSM44A", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 768
    {"Shure", "KSM8 Dualdyne", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 769
    {"Shure", "KSM9", "cardioid / supercardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 770
    {"Shure", "KSM9HS", "hypercardioid / subcardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 771
    {"Shure", "MV7", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 772
    {"Shure", "MV7+", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 773
    {"Shure", "MV7i", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 774
    {"Shure", "MV7X", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 775
    {"Shure", "MV88", "omni / cardioid / figure-8", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 776
    {"Shure", "MV88 USB-C", "omni / cardioid / figure-8", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 777
    {"Shure", "MV88+", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 778
    {"Shure", "MVL", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 779
    {"Shure", "MX153", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 780
    {"Shure", "MX183", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 781
    {"Shure", "MX185", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 782
    {"Shure", "MX202", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 783
    {"Shure", "MX393", "half-cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 784
    {"Shure", "MX412", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 785
    {"Shure", "MX418", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 786
    {"Shure", "Nexadyne 2", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 787
    {"Shure", "Nexadyne 5", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 788
    {"Shure", "Nexadyne 6", "supercardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 789
    {"Shure", "Nexadyne 8/C", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 790
    {"Shure", "Nexadyne 8/S", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 791
    {"Shure", "PG52", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 792
    {"Shure", "PG57", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 793
    {"Shure", "PG81", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 794
    {"Shure", "PGA181", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 795
    {"Shure", "PGA27", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 796
    {"Shure", "PGA31", "supercardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 797
    {"Shure", "PGA48", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 798
    {"Shure", "PGA52", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 799
    {"Shure", "PGA56", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 800
    {"Shure", "PGA58", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 801
    {"Shure", "PGA81", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 802
    {"Shure", "PGA98D", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 803
    {"Shure", "PGA98H", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 804
    {"Shure", "SM11", "omni", 1, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 805
    {"Shure", "SM137", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 806
    {"Shure", "SM27", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 807
    {"Shure", "SM31FH", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 808
    {"Shure", "SM35", "supercardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 809
    {"Shure", "SM39", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 810
    {"Shure", "SM4", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 811
    {"Shure", "SM48", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 812
    {"Shure", "SM57", "cardioid", 1, 27, "", {kNaN, kNaN, kNaN, kNaN}},  // 813
    {"Shure", "SM58", "cardioid", 1, 26, "", {kNaN, kNaN, kNaN, kNaN}},  // 814
    {"Shure", "SM63", "omni", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 815
    {"Shure", "SM7", "cardioid", 1, 24, "", {kNaN, kNaN, kNaN, kNaN}},  // 816
    {"Shure", "SM7B", "cardioid", 1, 24, "", {kNaN, kNaN, kNaN, kNaN}},  // 817
    {"Shure", "SM7dB", "cardioid", 1, 24, "", {kNaN, kNaN, kNaN, kNaN}},  // 818
    {"Shure", "SM81", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 819
    {"Shure", "SM84", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 820
    {"Shure", "SM86", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 821
    {"Shure", "SM89", "supercardioid", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 822
    {"Shure", "SM94", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 823
    {"Shure", "SM98", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 824
    {"Shure", "Super 55", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 825
    {"Shure", "TwinPlex TL46", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 826
    {"Shure", "VP88", "omni / cardioid / figure-8", 0, 15, "", {kNaN, kNaN, kNaN, kNaN}},  // 827
    {"Shure", "WB98H/C", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 828
    {"Shure", "WH20", "cardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 829
    {"Shure", "WL184m", "supercardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 830
    {"Shure", "WL185m", "cardioid", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 831
    {"Shure", "WL93", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 832
    {"Sontronics", "APOLLO 2", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 833
    {"Sontronics", "CORONA", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 834
    {"Sontronics", "DELTA 2", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 835
    {"Sontronics", "DM-1B", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 836
    {"Sontronics", "DM-1T", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 837
    {"Sontronics", "HALO", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 838
    {"Sontronics", "ORPHEUS", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 839
    {"Sontronics", "Podcast Pro", "supercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 840
    {"Sontronics", "SIGMA 2", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 841
    {"Sontronics", "SOLO", "supercardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 842
    {"Sontronics", "STC-1", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 843
    {"Sontronics", "STC-2", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 844
    {"Sony", "C-100", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 845
    {"Sony", "C-37A", "omni / cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 846
    {"Sony", "C-38B", "omni / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 847
    {"Sony", "C-80", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 848
    {"Sony", "C-800G", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 849
    {"Soyuz", "011 FET", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 850
    {"Soyuz", "013 FET", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 851
    {"Soyuz", "013 TUBE", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 852
    {"Soyuz", "017 FET", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 853
    {"Soyuz", "017 TUBE", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 854
    {"Soyuz", "023 Bomblet", "cardioid", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 855
    {"Soyuz", "1973", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 856
    {"STC", "4033-A", "omni / cardioid / figure-8", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 857
    {"Studio Projects", "B3", "omni / cardioid / figure-8", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 858
    {"Studio Projects", "C4", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 859
    {"Superlux", "CMH8AMKII", "omni / cardioid / figure-8", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 860
    {"Superlux", "D108A", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 861
    {"Superlux", "D108MKII", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 862
    {"Superlux", "D10B", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 863
    {"Superlux", "D10C", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 864
    {"Superlux", "D10D", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 865
    {"Superlux", "D112C", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 866
    {"Superlux", "E100", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 867
    {"Superlux", "E102", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 868
    {"Superlux", "E205U", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 869
    {"Superlux", "E205UMKII", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 870
    {"Superlux", "E303B", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 871
    {"Superlux", "E304", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 872
    {"Superlux", "E431U", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 873
    {"Superlux", "E523D", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 874
    {"Superlux", "E524D", "X/Y", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 875
    {"Superlux", "E531B", "omni", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 876
    {"Superlux", "ECM888B", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 877
    {"Superlux", "ECM999", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 878
    {"Superlux", "ECO88S", "omni", 0, 0, "", {kNaN, kNaN, kNaN, kNaN}},  // 879
    {"Superlux", "HI10", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 880
    {"Superlux", "HMC660X", "cardioid", 0, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 881
    {"Superlux", "HMD660E", "cardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 882
    {"Superlux", "HMD660X", "cardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 883
    {"Superlux", "PRA218A", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 884
    {"Superlux", "PRA218B", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 885
    {"Superlux", "PRA383", "cardioid", 0, 3, "", {kNaN, kNaN, kNaN, kNaN}},  // 886
    {"Superlux", "PRA518AM", "cardioid", 0, 16, "", {kNaN, kNaN, kNaN, kNaN}},  // 887
    {"Superlux", "PRA628 MKII", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 888
    {"Superlux", "PRAC1", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 889
    {"Superlux", "PRAD1", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 890
    {"Superlux", "PRO218A", "supercardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 891
    {"Superlux", "R102", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 892
    {"Superlux", "S241", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 893
    {"Superlux", "S502", "omni / cardioid / figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 894
    {"Superlux", "S502MKII", "omni / cardioid / figure-8", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 895
    {"Superlux", "TM58", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 896
    {"Superlux", "TOP258", "cardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 897
    {"Superlux", "WH5", "cardioid", 1, 14, "", {kNaN, kNaN, kNaN, kNaN}},  // 898
    {"t.bone", "Ovid System CC 100", "cardioid", 0, 5, "", {kNaN, kNaN, kNaN, kNaN}},  // 899
    {"TASCAM", "TM-10L", "omni", 0, 13, "", {kNaN, kNaN, kNaN, kNaN}},  // 900
    {"TC Helicon", "MP-85", "supercardioid", 1, 7, "", {kNaN, kNaN, kNaN, kNaN}},  // 901
    {"teenage engineering", "CM-15", "cardioid", 0, 6, "", {kNaN, kNaN, kNaN, kNaN}},  // 902
    {"Telefunken", "C12", "omni / cardioid / figure-8", 0, 18, "", {kNaN, kNaN, kNaN, kNaN}},  // 903
    {"Telefunken", "ELA M 251E", "omni / cardioid / figure-8", 0, 21, "", {kNaN, kNaN, kNaN, kNaN}},  // 904
    {"Telefunken", "ELA M 260", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 905
    {"Telefunken", "M60 FET", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 906
    {"Telefunken", "M80", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 907
    {"Telefunken", "M81", "supercardioid", 1, 8, "", {kNaN, kNaN, kNaN, kNaN}},  // 908
    {"Telefunken", "M82", "cardioid", 1, 11, "", {kNaN, kNaN, kNaN, kNaN}},  // 909
    {"Telefunken", "TF11", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 910
    {"Telefunken", "TF17", "cardioid", 0, 28, "", {kNaN, kNaN, kNaN, kNaN}},  // 911
    {"Telefunken", "TF29 Copperhead", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 912
    {"Telefunken", "TF39 Copperhead Deluxe", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 913
    {"Telefunken", "TF47", "omni / cardioid", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 914
    {"Telefunken", "TF51", "omni / cardioid / figure-8", 0, 18, "", {kNaN, kNaN, kNaN, kNaN}},  // 915
    {"Telefunken", "U47", "omni / cardioid", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 916
    {"United", "UT FET47", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 917
    {"United", "UT Twin87", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 918
    {"United", "UT Vintage87", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 919
    {"Warm Audio", "Retro 64", "cardioid", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 920
    {"Warm Audio", "WA-14", "omni / cardioid / figure-8", 0, 1, "", {kNaN, kNaN, kNaN, kNaN}},  // 921
    {"Warm Audio", "WA-19", "cardioid", 1, 9, "", {kNaN, kNaN, kNaN, kNaN}},  // 922
    {"Warm Audio", "WA-251", "omni / cardioid / figure-8", 0, 21, "", {kNaN, kNaN, kNaN, kNaN}},  // 923
    {"Warm Audio", "WA-44", "figure-8", 2, 12, "", {kNaN, kNaN, kNaN, kNaN}},  // 924
    {"Warm Audio", "WA-47", "omni / cardioid / figure-8", 0, 19, "", {kNaN, kNaN, kNaN, kNaN}},  // 925
    {"Warm Audio", "WA-47F", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 926
    {"Warm Audio", "WA-47jr", "omni / cardioid / figure-8", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 927
    {"Warm Audio", "WA-47jr SE", "omni / cardioid / figure-8", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 928
    {"Warm Audio", "WA-67", "omni / cardioid / figure-8", 0, 28, "", {kNaN, kNaN, kNaN, kNaN}},  // 929
    {"Warm Audio", "WA-8000", "omni / cardioid / figure-8", 0, 2, "", {kNaN, kNaN, kNaN, kNaN}},  // 930
    {"Warm Audio", "WA-84", "cardioid", 0, 4, "", {kNaN, kNaN, kNaN, kNaN}},  // 931
    {"Warm Audio", "WA-87 R2", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 932
    {"Warm Audio", "WA-87jr", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 933
    {"Warm Audio", "WA-87jr SE", "omni / cardioid / figure-8", 0, 17, "", {kNaN, kNaN, kNaN, kNaN}},  // 934
    {"Warm Audio", "WA-CX12", "omni / cardioid / figure-8", 0, 18, "", {kNaN, kNaN, kNaN, kNaN}},  // 935
    {"Warm Audio", "WA-FT Fen-tone", "cardioid", 0, 20, "", {kNaN, kNaN, kNaN, kNaN}},  // 936
    {"Yamaha", "YDM505", "cardioid", 1, 10, ".ADIMQUYcffggggggghjlnpqqpnjfXN", {-52.0f, kNaN, kNaN, 600.0f}},  // 937
    {"Yamaha", "YDM707", "cardioid", 1, 10, "", {kNaN, kNaN, kNaN, kNaN}},  // 938
    {"Zoom", "ZSG-1", "supercardioid", 0, 15, ".....YacefggggggggfeddcbbaXURS.", {-31.0f, 24.0f, 118.0f, 2200.0f}},  // 939
};
// The array takes its length from the rows, while catalogue_row checks its argument against
// kCatalogueSize, so the two must agree. With fewer rows than the constant, a number that passes
// the check would index past the end of the array; with more, the last rows could be found by
// find_mic but not fetched by number. The build stops in both cases. The check sees the count
// alone, so swapped or misnumbered rows still compile. The literal mic_list_size in mic.h states
// the same count and has to change along with the table.
static_assert(std::size(kRows) == kCatalogueSize);

// Variant 0 is the mic's own curve; the other variants have no published curve yet.
constexpr MicVariant kCm47[] = {{"cardioid", "....cfeeddeeffffeggfghihgfkonk."}, {"omni", ""}, {"figure-8", ""}};
// Belongs to row 8 through the fixed number in mic_variants. Both curves are empty, yet the
// entries still matter: mic_list_entry counts them, so this microphone reports 2 settings instead
// of the 1 that a row without variants gets.
constexpr MicVariant kKu4[] = {{"on axis (2010 one-sheet)", ""}, {"on axis (2022 manual)", ""}};

}  // namespace

// Hands out a view of the static table, so nothing is copied and the view stays valid for the
// whole run. Indexes into the span count from 0, whereas row numbers count from 1: row 814 is
// catalogue()[813]. Callers that hold a row number can use catalogue_row, which does this shift
// and checks the range.
std::span<const MicEntry> catalogue() { return kRows; }

// Looks up a row by its number, counted from 1, in constant time. A number without a row gives
// nullptr, so the result must be tested before use, as mic_name and mic_list_entry do. The pointer
// refers to the static table: it never has to be freed and does not expire.
const MicEntry* catalogue_row(std::uint64_t db) {
  // Both ends need a test. For db = 0 the subtraction below would wrap round to the largest
  // unsigned value and index far outside the array. The upper test uses > and not >= because
  // numbering starts at 1, which makes kCatalogueSize itself the last valid number: 939 passes and
  // 940 does not. A negative 32-bit number cast to this unsigned type becomes huge, so it is
  // refused by the upper test.
  if (db < 1 || db > kCatalogueSize) return nullptr;
  // Shifts from the count of 1 to the array's count of 0: db = 1 gives kRows[0] and db = 939 gives
  // kRows[938].
  return &kRows[db - 1];
}

// Selects the variant list by row number, with the numbers written out as literals. They are tied
// to the position of the two microphones in kRows, and the compiler does not check that link: a
// row inserted above one of them would attach its variants to a different microphone unless the
// literal is changed as well. A microphone that gains variants needs its own array and its own
// line here. The spans refer to static arrays and stay valid for the whole run.
std::span<const MicVariant> mic_variants(std::uint64_t db) {
  // Row 2 is the Advanced Audio CM47. Its variants start with cardioid, while the pattern text in
  // its row starts with omni, so a position in that text is not a variant index.
  if (db == 2) return kCm47;
  // Row 8 is the AEA KU4.
  if (db == 8) return kKu4;
  // An empty span is the normal answer for a row without variants, and also what a number outside
  // the catalogue gets. It therefore says nothing about whether the row exists; mic_list_entry
  // settles that with catalogue_row first and then reads an empty span as one setting.
  return {};
}

// Searches the table from the top and returns the array position of the first row on which both
// texts match. The result counts from 0, unlike the numbers that catalogue_row and mic_name take:
// "Shure" with "SM58" gives 813, and catalogue_row(814) returns that row. Both texts are needed
// because model names repeat between makers: "MK 4" is row 631 for Schoeps and row 708 for
// Sennheiser. Apart from letter case the texts must be equal, so "C12" does not find the AKG row
// written "C 12".
std::optional<std::size_t> find_mic(std::string_view maker, std::string_view model) {
  // The scan is linear and does not rely on the rows being sorted, so its cost grows with the
  // table; a miss visits all the rows. The maker is compared first, and the model is compared just
  // on rows where the maker matched. Case is ignored for ASCII letters alone, as mic.h states, so
  // the Ø in "RØDE" has to be given exactly as it stands in the table.
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (text::eq_ignore_case(kRows[i].maker, maker) && text::eq_ignore_case(kRows[i].model, model)) return i;
  // Reached when no row matched, which includes an empty maker or model, since no row leaves
  // either of them blank. An empty optional is needed here because 0 is a valid position, that of
  // the first row.
  return std::nullopt;
}

// Gives a text for every 32-bit value, so a caller can show a parameter without checking it first.
// The three outcomes are tested in order: 0 gives "generic pick", 814 gives "Shure SM58" and 940
// gives "slot 940 (empty)". The value is a row number counted from 1, so a position from find_mic
// needs 1 added; passing 813 as it stands would name the row before, "Shure SM57".
std::string mic_name(std::int32_t v) {
  // This has to come before the lookup. Zero and negative values have no row either, so without
  // this line they would fall through to the last return and read as an empty slot, for example
  // "slot -1 (empty)".
  if (v <= 0) return "generic pick";
  // The value is at least 1 here, so the cast to the unsigned type keeps it unchanged. The row
  // pointer exists just inside this statement, which keeps the null case away from the formatting
  // below.
  if (const MicEntry* row = catalogue_row(static_cast<std::uint64_t>(v)))
    return fmt::format("{} {}", row->maker, row->model);
  // Reached for values above the last row number. Putting the number in the text keeps such values
  // distinguishable, for example when a stored value refers to a row that this table does not
  // hold.
  return fmt::format("slot {} (empty)", v);
}

}  // namespace kavo::params::mic_data
