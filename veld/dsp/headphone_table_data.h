// Generated data: the CT VELD headphone rows, in the order saved projects rely on.
// Rows without a measured curve at hand keep an all-zero curve (no correction).
// Included once, by headphone_table.cpp.
#pragma once

#include "veld/dsp/headphone_table.h"

namespace veld {

// The extern declaration in the included header gives this constant external linkage, so including
// the data in a second source file would define it twice. The number after each row is its
// Headphones value. Inserting, removing or moving a row shifts the values behind it, and a missing
// row would still compile, leaving an empty one at the end. Curves are in tenths of a dB: a first
// entry of -28 means -2.8 dB at 20 Hz. The lists give 61 entries, and the language sets the
// remaining three to zero.
constexpr std::array<HeadphoneModel, kHeadphoneCount> headphone_table{{
    {"1MORE", "SonoFlow", kSourceCommunity, {-28, -30, -31, -32, -34, -39, -46, -50, -50, -50, -50, -50, -47, -41, -38, -35, -32, -30, -28, -26, -23, -20, -19, -15, -10, -5, 1, 10, 20, 24, 23, 19, 9, -5, -18, -24, -20, -15, -9, -1, 17, 37, 47, 49, 45, 36, 22, 11, 13, 26, 24, 22, 50, 52, 56, 60, 30, 30, 30, 30, 30}},  // 1
    {"1MORE", "Triple Driver Over Ear", kSourceCommunity, {}},  // 2
    {"Abyss", "AB1-266 Phi TC", kSourceStudio, {}},  // 3
    {"Adam", "SP-5", kSourceCommunity, {}},  // 4
    {"Advanced", "GT-R", kSourceCommunity, {}},  // 5
    {"Aiaiai", "TMA-2 DJ", kSourceCommunity, {}},  // 6
    {"Aiaiai", "TMA-2 HD Wireless", kSourceCommunity, {}},  // 7
    {"AKG", "K240 MKII", kSourceLab, {}},  // 8
    {"AKG", "K240 Sextett", kSourceCommunity, {}},  // 9
    {"AKG", "K240 Sextett (Dekoni Choice Leather DT earpads)", kSourceCommunity, {-34, -38, -46, -55, -63, -70, -77, -83, -88, -92, -95, -98, -104, -112, -120, -120, -120, -117, -112, -110, -107, -102, -94, -84, -74, -63, -51, -40, -29, -24, -23, -21, -17, -10, -2, 10, 20, 28, 31, 29, 23, 15, 10, 17, 30, 37, 13, -27, -66, -70, -58, -32, -28, -15, -8, 0, 15, 30, 30, 30, 30}},  // 10
    {"AKG", "K240 Studio", kSourceStudio, {}},  // 11
    {"AKG", "K250", kSourceCommunity, {}},  // 12
    {"AKG", "K267", kSourceCommunity, {}},  // 13
    {"AKG", "K271 MKII", kSourceCommunity, {}},  // 14
    {"AKG", "K280 Parabolic", kSourceCommunity, {}},  // 15
    {"AKG", "K361", kSourceStudio, {}},  // 16
    {"AKG", "K371", kSourceCommunity, {}},  // 17
    {"AKG", "K371 (Brainwavz oval earpads)", kSourceCommunity, {}},  // 18
    {"AKG", "K52", kSourceCommunity, {}},  // 19
    {"AKG", "K553", kSourceCommunity, {}},  // 20
    {"AKG", "K601", kSourceStudio, {}},  // 21
    {"AKG", "K601 (Dekoni sheepskin earpads)", kSourceCommunity, {}},  // 22
    {"AKG", "K601 (K701 earpads)", kSourceCommunity, {}},  // 23
    {"AKG", "K612", kSourceCommunity, {}},  // 24
    {"AKG", "K701", kSourceCommunity, {}},  // 25
    {"AKG", "K702", kSourceStudio, {}},  // 26
    {"AKG", "K702 (Brainwavz XL earpads)", kSourceCommunity, {}},  // 27
    {"AKG", "K702 (Geekria earpads)", kSourceCommunity, {}},  // 28
    {"AKG", "K702 65th Anniversary Edition", kSourceLab, {}},  // 29
    {"AKG", "K712", kSourceCommunity, {}},  // 30
    {"AKG", "K712 (Dekoni sheepskin Earpads)", kSourceCommunity, {}},  // 31
    {"AKG", "K72", kSourceCommunity, {}},  // 32
    {"AKG", "K7XX", kSourceStudio, {}},  // 33
    {"AKG", "K812", kSourceCommunity, {}},  // 34
    {"AKG", "K872", kSourceCommunity, {}},  // 35
    {"AKG", "K92", kSourceCommunity, {}},  // 36
    {"AKG", "N60 NC Wireless", kSourceCommunity, {}},  // 37
    {"AKG", "N700NC M2", kSourceStudio, {}},  // 38
    {"AKG", "Q701", kSourceCommunity, {}},  // 39
    {"AKG", "Y50BT", kSourceCommunity, {}},  // 40
    {"Allen", "& Heath XD-53", kSourceCommunity, {}},  // 41
    {"Andover", "Audio PM-50 (medium squared earpads)", kSourceCommunity, {}},  // 42
    {"Andover", "Audio PM-50 (small rounded earpads)", kSourceStudio, {}},  // 43
    {"Anker Soundcore", "Life Q30", kSourceCommunity, {}},  // 44
    {"Anker Soundcore", "Life Q30 (ANC off)", kSourceCommunity, {}},  // 45
    {"Anker Soundcore", "Life Q30 (ANC on)", kSourceCommunity, {}},  // 46
    {"Anker Soundcore", "Life Q35 (ANC off)", kSourceCommunity, {}},  // 47
    {"Anker Soundcore", "Life Q35 (ANC on)", kSourceLab, {}},  // 48
    {"Anker Soundcore", "Life Q35 (wired, passive)", kSourceCommunity, {}},  // 49
    {"Anker Soundcore", "Space One", kSourceCommunity, {}},  // 50
    {"Anker Soundcore", "Space Q45", kSourceStudio, {}},  // 51
    {"Anker Soundcore", "Space Q45 (ANC on)", kSourceCommunity, {}},  // 52
    {"Anker Soundcore", "Space Q45 (wired, passive)", kSourceCommunity, {}},  // 53
    {"Apple", "Airpods Max", kSourceCommunity, {}},  // 54
    {"Apple", "AirPods Max (3rd party pleather earpads)", kSourceCommunity, {}},  // 55
    {"ASTRO Gaming", "A40 TR", kSourceStudio, {}},  // 56
    {"ASTRO Gaming", "A50 (Gen 4 2019)", kSourceCommunity, {}},  // 57
    {"ASTRO Gaming", "A50 X", kSourceCommunity, {}},  // 58
    {"Audeze", "CRBN", kSourceCommunity, {}},  // 59
    {"Audeze", "LCD-1", kSourceCommunity, {}},  // 60
    {"Audeze", "LCD-2", kSourceStudio, {}},  // 61
    {"Audeze", "LCD-2 (Fazor)", kSourceCommunity, {}},  // 62
    {"Audeze", "LCD-2 (pre-2017)", kSourceCommunity, {}},  // 63
    {"Audeze", "LCD-2 Classic", kSourceCommunity, {}},  // 64
    {"Audeze", "LCD-2 Closed Back", kSourceCommunity, {}},  // 65
    {"Audeze", "LCD-24", kSourceStudio, {}},  // 66
    {"Audeze", "LCD-3", kSourceCommunity, {}},  // 67
    {"Audeze", "LCD-4", kSourceCommunity, {}},  // 68
    {"Audeze", "LCD-4z", kSourceLab, {}},  // 69
    {"Audeze", "LCD-5", kSourceCommunity, {}},  // 70
    {"Audeze", "LCD-GX", kSourceCommunity, {}},  // 71
    {"Audeze", "LCD-MX4", kSourceCommunity, {}},  // 72
    {"Audeze", "LCD-R", kSourceStudio, {}},  // 73
    {"Audeze", "LCD-X (2021)", kSourceCommunity, {}},  // 74
    {"Audeze", "LCD-X (Dekoni sheepskin Earpads)", kSourceCommunity, {}},  // 75
    {"Audeze", "LCD-X (pre-2021)", kSourceCommunity, {}},  // 76
    {"Audeze", "LCD-XC", kSourceCommunity, {}},  // 77
    {"Audeze", "LCD-XC (pre-2021)", kSourceStudio, {}},  // 78
    {"Audeze", "Maxwell", kSourceCommunity, {}},  // 79
    {"Audeze", "MM-100", kSourceCommunity, {}},  // 80
    {"Audeze", "MM-500", kSourceCommunity, {}},  // 81
    {"Audeze", "Mobius (default preset)", kSourceCommunity, {}},  // 82
    {"Audeze", "SINE", kSourceStudio, {}},  // 83
    {"Audeze", "SINE (Cipher cable)", kSourceCommunity, {}},  // 84
    {"Audeze", "SINE (MSR-7 earpads)", kSourceCommunity, {}},  // 85
    {"Audio", "Zenith PMx2 (v1)", kSourceCommunity, {}},  // 86
    {"Audio", "Zenith PMx2 (v2)", kSourceLab, {}},  // 87
    {"Audio-Technica", "ATH-A2000Z", kSourceCommunity, {}},  // 88
    {"Audio-Technica", "ATH-AD500X", kSourceCommunity, {}},  // 89
    {"Audio-Technica", "ATH-AD700X", kSourceCommunity, {}},  // 90
    {"Audio-Technica", "ATH-ADX3000", kSourceStudio, {}},  // 91
    {"Audio-Technica", "ATH-ADX5000", kSourceCommunity, {}},  // 92
    {"Audio-Technica", "ATH-AWKT", kSourceCommunity, {}},  // 93
    {"Audio-Technica", "ATH-M20x", kSourceCommunity, {}},  // 94
    {"Audio-Technica", "ATH-M40x", kSourceCommunity, {}},  // 95
    {"Audio-Technica", "ATH-M50x", kSourceStudio, {-11, -15, -22, -29, -34, -38, -41, -43, -41, -37, -33, -34, -39, -45, -51, -54, -53, -50, -46, -40, -29, -16, -1, 13, 21, 22, 18, 11, 5, 0, -3, -5, -6, -6, -5, -3, -1, 3, 10, 15, 18, 17, 16, 16, 16, 7, -6, -14, -14, -7, -7, -4, 4, 6, -1, -1, -1, -9, -13, -18, -21}},  // 96
    {"Audio-Technica", "ATH-M50x (Dekoni sheepskin earpads)", kSourceCommunity, {}},  // 97
    {"Audio-Technica", "ATH-M50x (Massdrop velours earpads)", kSourceCommunity, {}},  // 98
    {"Audio-Technica", "ATH-M60x", kSourceCommunity, {}},  // 99
    {"Audio-Technica", "ATH-M70x", kSourceCommunity, {}},  // 100
    {"Audio-Technica", "ATH-MSR7b", kSourceStudio, {}},  // 101
    {"Audio-Technica", "ATH-R50x", kSourceCommunity, {}},  // 102
    {"Audio-Technica", "ATH-R70x", kSourceCommunity, {}},  // 103
    {"Audio-Technica", "ATH-R70xa", kSourceCommunity, {}},  // 104
    {"AudioQuest", "NightHawk", kSourceCommunity, {}},  // 105
    {"AudioQuest", "NightOwl", kSourceLab, {}},  // 106
    {"Aune", "AR3000", kSourceCommunity, {}},  // 107
    {"Aune", "AR5000", kSourceStudio, {}},  // 108
    {"Aune", "AR5000 MK2", kSourceCommunity, {}},  // 109
    {"Aune", "SR7000", kSourceCommunity, {}},  // 110
    {"Aurorus", "Borealis", kSourceCommunity, {}},  // 111
    {"Austrian Audio", "Hi-X15", kSourceCommunity, {}},  // 112
    {"Austrian Audio", "Hi-X55", kSourceStudio, {}},  // 113
    {"Austrian Audio", "Hi-X60", kSourceCommunity, {}},  // 114
    {"Austrian Audio", "Hi-X65", kSourceCommunity, {}},  // 115
    {"Austrian Audio", "The Composer (minimal setting)", kSourceCommunity, {}},  // 116
    {"Austrian Audio", "The Composer (standard setting)", kSourceCommunity, {}},  // 117
    {"Avantone", "Planar", kSourceStudio, {}},  // 118
    {"Bang", "& Olufsen Beoplay H9", kSourceCommunity, {}},  // 119
    {"Bang", "& Olufsen Beoplay H95", kSourceCommunity, {}},  // 120
    {"Bang", "& Olufsen Beoplay H9i", kSourceCommunity, {}},  // 121
    {"Beats", "Pro", kSourceCommunity, {}},  // 122
    {"Beats", "Solo 4", kSourceStudio, {}},  // 123
    {"Beats", "Solo Pro", kSourceCommunity, {}},  // 124
    {"Beats", "Studio Pro", kSourceCommunity, {}},  // 125
    {"Beats", "Studio3 Wireless", kSourceCommunity, {}},  // 126
    {"Beyerdynamic", "Amiron Home", kSourceLab, {}},  // 127
    {"Beyerdynamic", "Amiron Wireless (Bluetooth)", kSourceCommunity, {}},  // 128
    {"Beyerdynamic", "Amiron Wireless (wired)", kSourceCommunity, {}},  // 129
    {"Beyerdynamic", "Aventho Wireless", kSourceCommunity, {}},  // 130
    {"Beyerdynamic", "Custom One Pro Plus (step 3)", kSourceStudio, {}},  // 131
    {"Beyerdynamic", "DT 1770 (leatherette earpads)", kSourceCommunity, {}},  // 132
    {"Beyerdynamic", "DT 1770 (velour earpads)", kSourceCommunity, {}},  // 133
    {"Beyerdynamic", "DT 177X Go (leather earpads)", kSourceCommunity, {}},  // 134
    {"Beyerdynamic", "DT 177X Go (velour earpads)", kSourceCommunity, {}},  // 135
    {"Beyerdynamic", "DT 1990 (analytic earpads)", kSourceStudio, {}},  // 136
    {"Beyerdynamic", "DT 1990 (balanced earpads)", kSourceCommunity, {}},  // 137
    {"Beyerdynamic", "DT 1990 Pro MKII", kSourceCommunity, {}},  // 138
    {"Beyerdynamic", "DT 240", kSourceCommunity, {}},  // 139
    {"Beyerdynamic", "DT 250 (250 Ohm)", kSourceCommunity, {}},  // 140
    {"Beyerdynamic", "DT 250 (80 Ohm)", kSourceStudio, {}},  // 141
    {"Beyerdynamic", "DT 700 Pro X", kSourceCommunity, {}},  // 142
    {"Beyerdynamic", "DT 770 (Alpha earpads)", kSourceCommunity, {}},  // 143
    {"Beyerdynamic", "DT 770 M", kSourceCommunity, {}},  // 144
    {"Beyerdynamic", "DT 770 Pro (Dekoni hybrid earpads)", kSourceLab, {}},  // 145
    {"Beyerdynamic", "DT 770 Pro (worn earpads)", kSourceCommunity, {}},  // 146
    {"Beyerdynamic", "DT 880", kSourceCommunity, {}},  // 147
    {"Beyerdynamic", "DT 880 (worn earpads)", kSourceCommunity, {}},  // 148
    {"Beyerdynamic", "DT 880 2003 Edition", kSourceStudio, {}},  // 149
    {"Beyerdynamic", "DT 880 Black Edition", kSourceCommunity, {}},  // 150
    {"Beyerdynamic", "DT 880 Edition (600 Ohm)", kSourceCommunity, {}},  // 151
    {"Beyerdynamic", "DT 900 Pro X", kSourceCommunity, {}},  // 152
    {"Beyerdynamic", "DT 990 (fresh earpads)", kSourceCommunity, {}},  // 153
    {"Beyerdynamic", "DT 990 (worn earpads)", kSourceStudio, {}},  // 154
    {"Beyerdynamic", "DT 990 Pro", kSourceCommunity, {}},  // 155
    {"Beyerdynamic", "DT1990 (Dekoni Elite velour earpads)", kSourceCommunity, {}},  // 156
    {"Beyerdynamic", "DT770 Pro", kSourceCommunity, {}},  // 157
    {"Beyerdynamic", "DT770 Pro X Limited Edition", kSourceCommunity, {}},  // 158
    {"Beyerdynamic", "DTX 350p", kSourceStudio, {}},  // 159
    {"Beyerdynamic", "ET1000", kSourceCommunity, {}},  // 160
    {"Beyerdynamic", "Lagoon", kSourceCommunity, {}},  // 161
    {"Beyerdynamic", "MMX 300", kSourceCommunity, {}},  // 162
    {"Beyerdynamic", "MMX 300 (2nd Generation)", kSourceCommunity, {}},  // 163
    {"Beyerdynamic", "MMX 300 (Dekoni Choice leather earpads)", kSourceStudio, {}},  // 164
    {"Beyerdynamic", "MMX100", kSourceCommunity, {}},  // 165
    {"Beyerdynamic", "MMX150", kSourceCommunity, {}},  // 166
    {"Beyerdynamic", "T1 (2nd Gen)", kSourceLab, {}},  // 167
    {"Beyerdynamic", "T1 (3rd Gen)", kSourceCommunity, {}},  // 168
    {"Beyerdynamic", "T5 (3rd Gen)", kSourceCommunity, {}},  // 169
    {"Beyerdynamic", "T70", kSourceCommunity, {}},  // 170
    {"Beyerdynamic", "TYGR 300", kSourceStudio, {}},  // 171
    {"Bose", "Noise Cancelling Headphones 700", kSourceCommunity, {}},  // 172
    {"Bose", "QuietComfort", kSourceCommunity, {}},  // 173
    {"Bose", "QuietComfort 25", kSourceCommunity, {}},  // 174
    {"Bose", "QuietComfort 45", kSourceCommunity, {}},  // 175
    {"Bose", "QuietComfort Ultra Headphones", kSourceStudio, {}},  // 176
    {"Bowers & Wilkins", "P5", kSourceCommunity, {}},  // 177
    {"Bowers & Wilkins", "Px7 S2", kSourceCommunity, {}},  // 178
    {"Bowers & Wilkins", "Px7 S2e", kSourceCommunity, {}},  // 179
    {"Bowers & Wilkins", "Px8", kSourceCommunity, {}},  // 180
    {"Cambridge Audio", "Melomania P100 SE", kSourceStudio, {}},  // 181
    {"Cleer", "Next", kSourceCommunity, {}},  // 182
    {"Cooler", "Master MH752", kSourceCommunity, {}},  // 183
    {"Corsair", "VIRTUOSO PRO", kSourceCommunity, {}},  // 184
    {"Creative", "Aurvana Live!", kSourceLab, {}},  // 185
    {"Creative", "Aurvana Live! 2", kSourceCommunity, {}},  // 186
    {"Creative", "Sound Blasterx H6 (analog input)", kSourceCommunity, {}},  // 187
    {"Crosszone", "CZ 8A", kSourceCommunity, {}},  // 188
    {"Crosszone", "CZ12", kSourceStudio, {}},  // 189
    {"Dali", "IO-4", kSourceCommunity, {}},  // 190
    {"Dali", "IO-6", kSourceCommunity, {}},  // 191
    {"Dan Clark Audio", "Aeon 2 Closed", kSourceCommunity, {}},  // 192
    {"Dan Clark Audio", "Aeon 2 Closed (perforated earpads)", kSourceCommunity, {}},  // 193
    {"Dan Clark Audio", "Aeon 2 Noire", kSourceStudio, {}},  // 194
    {"Dan Clark Audio", "Aeon 2 Open", kSourceCommunity, {}},  // 195
    {"Dan Clark Audio", "Aeon Closed RT", kSourceCommunity, {}},  // 196
    {"Dan Clark Audio", "Aeon Flow Closed", kSourceCommunity, {}},  // 197
    {"Dan Clark Audio", "Aeon Open", kSourceCommunity, {}},  // 198
    {"Dan Clark Audio", "Aeon X Closed", kSourceStudio, {}},  // 199
    {"Dan Clark Audio", "Aeon X Open", kSourceCommunity, {}},  // 200
    {"Dan Clark Audio", "E3", kSourceCommunity, {}},  // 201
    {"Dan Clark Audio", "Ether 2", kSourceCommunity, {}},  // 202
    {"Dan Clark Audio", "Ether C", kSourceLab, {}},  // 203
    {"Dan Clark Audio", "Ether C Flow", kSourceCommunity, {}},  // 204
    {"Dan Clark Audio", "Ether C Flow 1.1", kSourceCommunity, {}},  // 205
    {"Dan Clark Audio", "Ether CX", kSourceStudio, {}},  // 206
    {"Dan Clark Audio", "Ether Flow", kSourceCommunity, {}},  // 207
    {"Dan Clark Audio", "Ether Flow 1.1", kSourceCommunity, {}},  // 208
    {"Dan Clark Audio", "EXPANSE", kSourceCommunity, {}},  // 209
    {"Dan Clark Audio", "Noire X", kSourceCommunity, {}},  // 210
    {"Dan Clark Audio", "Stealth", kSourceStudio, {}},  // 211
    {"Denon", "AH-D5200", kSourceCommunity, {}},  // 212
    {"Denon", "AH-D7200", kSourceCommunity, {}},  // 213
    {"Denon", "AH-D9200", kSourceCommunity, {}},  // 214
    {"Dyson", "OnTrac", kSourceCommunity, {}},  // 215
    {"Dyson", "Zone", kSourceStudio, {}},  // 216
    {"E-Mu", "Teak", kSourceCommunity, {}},  // 217
    {"Earfun", "Tune Pro", kSourceCommunity, {}},  // 218
    {"Earfun", "Wave", kSourceCommunity, {}},  // 219
    {"Earfun", "Wave Pro", kSourceCommunity, {}},  // 220
    {"Earfun", "Wave Pro X", kSourceStudio, {}},  // 221
    {"Ecoute", "TH1", kSourceCommunity, {}},  // 222
    {"Edifier", "W830NB", kSourceCommunity, {}},  // 223
    {"Edifier", "WH700NB", kSourceCommunity, {}},  // 224
    {"Emotiva", "Airmotiv GR1", kSourceLab, {}},  // 225
    {"ETA", "Mini Closed", kSourceCommunity, {}},  // 226
    {"ETA", "Mini Semi-Closed", kSourceCommunity, {}},  // 227
    {"ETA", "Mini Semi-Closed (with ring dampeners installed)", kSourceCommunity, {}},  // 228
    {"Fairphone", "Fairbuds XL", kSourceStudio, {}},  // 229
    {"FiiO", "EH11", kSourceCommunity, {}},  // 230
    {"FiiO", "EH13", kSourceCommunity, {}},  // 231
    {"FiiO", "FT1", kSourceCommunity, {}},  // 232
    {"FiiO", "FT1 Pro", kSourceCommunity, {}},  // 233
    {"FiiO", "FT13", kSourceStudio, {}},  // 234
    {"FiiO", "FT15", kSourceCommunity, {}},  // 235
    {"FiiO", "FT3 (32 Ohm)", kSourceCommunity, {}},  // 236
    {"FiiO", "FT3 (350 Ohm)", kSourceCommunity, {}},  // 237
    {"FiiO", "FT3 (pleather earpads)", kSourceCommunity, {}},  // 238
    {"FiiO", "FT3 (suede earpads)", kSourceStudio, {}},  // 239
    {"FiiO", "FT5", kSourceCommunity, {}},  // 240
    {"FiiO", "FT5 (pleather earpads)", kSourceCommunity, {}},  // 241
    {"FiiO", "FT5 (suede earpads)", kSourceCommunity, {}},  // 242
    {"FiiO", "FT7", kSourceLab, {}},  // 243
    {"FiiO", "JT3", kSourceCommunity, {}},  // 244
    {"FiiO", "JT7", kSourceCommunity, {}},  // 245
    {"FiiO", "JT9", kSourceStudio, {}},  // 246
    {"Final Audio", "D8000 Pro Edition", kSourceCommunity, {}},  // 247
    {"Final Audio", "DX4000CL", kSourceCommunity, {}},  // 248
    {"Final Audio", "Sonorous IV (A-type earpads)", kSourceCommunity, {}},  // 249
    {"Final Audio", "UX3000", kSourceCommunity, {}},  // 250
    {"Final Audio", "UX3000 (Bluetooth, ANC on)", kSourceStudio, {}},  // 251
    {"Focal", "Azurys", kSourceCommunity, {}},  // 252
    {"Focal", "Bathys", kSourceCommunity, {}},  // 253
    {"Focal", "Celestee", kSourceCommunity, {}},  // 254
    {"Focal", "Clear", kSourceCommunity, {}},  // 255
    {"Focal", "Clear Mg", kSourceStudio, {}},  // 256
    {"Focal", "Elear", kSourceCommunity, {}},  // 257
    {"Focal", "Elegia", kSourceCommunity, {}},  // 258
    {"Focal", "Elex", kSourceCommunity, {}},  // 259
    {"Focal", "Hadenys", kSourceCommunity, {}},  // 260
    {"Focal", "Radiance", kSourceLab, {}},  // 261
    {"Focal", "Spirit Classic", kSourceCommunity, {}},  // 262
    {"Focal", "Stellia", kSourceCommunity, {}},  // 263
    {"Focal", "Utopia", kSourceStudio, {}},  // 264
    {"Focal", "Utopia (Dekoni fenestrated Sheepskin Earpads)", kSourceCommunity, {}},  // 265
    {"Focal", "Utopia (Dekoni sheepskin Earpads)", kSourceCommunity, {}},  // 266
    {"Focal", "Utopia 2022", kSourceCommunity, {}},  // 267
    {"Focusrite", "HP60 (Scarlett Studio)", kSourceCommunity, {}},  // 268
    {"Fosi Audio", "i5", kSourceStudio, {}},  // 269
    {"Fostex", "T-X0", kSourceCommunity, {}},  // 270
    {"Fostex", "T40RP Mk3", kSourceCommunity, {}},  // 271
    {"Fostex", "TH-X00 (ebony)", kSourceCommunity, {}},  // 272
    {"Fostex", "TH-X00 (mahogany)", kSourceCommunity, {}},  // 273
    {"Fostex", "TH-X00 (purpleheart)", kSourceStudio, {}},  // 274
    {"Fostex", "TH500RP", kSourceCommunity, {}},  // 275
    {"Fostex", "TH610 (Dekoni fenestrated Sheepskin Earpads)", kSourceCommunity, {}},  // 276
    {"Fostex", "TH900mk2", kSourceCommunity, {}},  // 277
    {"Fostex", "TH900mk2 (anniversary tuning)", kSourceCommunity, {}},  // 278
    {"Fostex", "TH909", kSourceStudio, {}},  // 279
    {"Gold", "Planar GL2000", kSourceCommunity, {}},  // 280
    {"Grado", "GW100", kSourceCommunity, {}},  // 281
    {"Grado", "Hemp", kSourceCommunity, {}},  // 282
    {"Grado", "SR325x", kSourceLab, {}},  // 283
    {"Grado", "SR60e", kSourceCommunity, {}},  // 284
    {"Grado", "SR60x", kSourceCommunity, {}},  // 285
    {"Grell Audio", "OAE1", kSourceCommunity, {}},  // 286
    {"Grell Audio", "OAE2", kSourceStudio, {}},  // 287
    {"HarmonicDyne", "G200 (velour earpads)", kSourceCommunity, {}},  // 288
    {"HarmonicDyne", "Zeus", kSourceCommunity, {}},  // 289
    {"HEDD", "D1", kSourceCommunity, {}},  // 290
    {"HEDD", "HEDDphone", kSourceCommunity, {}},  // 291
    {"HEDD", "Heddphone 2", kSourceStudio, {}},  // 292
    {"HEDD", "TWO GT", kSourceCommunity, {}},  // 293
    {"Hifiman", "Ananda", kSourceCommunity, {}},  // 294
    {"Hifiman", "Ananda (stealth)", kSourceCommunity, {}},  // 295
    {"Hifiman", "Ananda Nano", kSourceCommunity, {}},  // 296
    {"Hifiman", "Ananda Unveiled", kSourceStudio, {}},  // 297
    {"Hifiman", "Arya", kSourceCommunity, {}},  // 298
    {"Hifiman", "Arya Organic", kSourceCommunity, {}},  // 299
    {"Hifiman", "Arya Stealth Magnet Version", kSourceCommunity, {}},  // 300
    {"Hifiman", "Arya WiFi", kSourceLab, {}},  // 301
    {"Hifiman", "Audivana LE", kSourceCommunity, {}},  // 302
    {"Hifiman", "Audivina", kSourceCommunity, {}},  // 303
    {"Hifiman", "Deva (wired)", kSourceStudio, {}},  // 304
    {"Hifiman", "Deva (wireless)", kSourceCommunity, {}},  // 305
    {"Hifiman", "Deva Pro", kSourceCommunity, {}},  // 306
    {"Hifiman", "Edition S (closed back)", kSourceCommunity, {}},  // 307
    {"Hifiman", "Edition S (open back)", kSourceCommunity, {}},  // 308
    {"Hifiman", "Edition X", kSourceStudio, {}},  // 309
    {"Hifiman", "Edition X V2", kSourceCommunity, {}},  // 310
    {"Hifiman", "Edition XS", kSourceCommunity, {}},  // 311
    {"Hifiman", "Edition XV", kSourceCommunity, {}},  // 312
    {"Hifiman", "Edition XX", kSourceCommunity, {}},  // 313
    {"Hifiman", "HE-R9", kSourceStudio, {}},  // 314
    {"Hifiman", "HE-R9 (Wired)", kSourceCommunity, {}},  // 315
    {"Hifiman", "HE-X4", kSourceCommunity, {}},  // 316
    {"Hifiman", "HE1000 Stealth", kSourceCommunity, {}},  // 317
    {"Hifiman", "HE1000 V2", kSourceCommunity, {}},  // 318
    {"Hifiman", "HE1000 WiFi", kSourceStudio, {}},  // 319
    {"Hifiman", "HE1000se", kSourceCommunity, {}},  // 320
    {"Hifiman", "HE350", kSourceCommunity, {}},  // 321
    {"Hifiman", "HE35X", kSourceCommunity, {}},  // 322
    {"Hifiman", "HE400i (2016)", kSourceLab, {}},  // 323
    {"Hifiman", "HE400i (2020)", kSourceCommunity, {}},  // 324
    {"Hifiman", "HE400SE", kSourceCommunity, {}},  // 325
    {"Hifiman", "HE4XX", kSourceCommunity, {}},  // 326
    {"Hifiman", "HE560", kSourceStudio, {}},  // 327
    {"Hifiman", "HE5XX", kSourceCommunity, {}},  // 328
    {"Hifiman", "HE6", kSourceCommunity, {}},  // 329
    {"Hifiman", "HE600", kSourceCommunity, {}},  // 330
    {"Hifiman", "HE6se", kSourceCommunity, {}},  // 331
    {"Hifiman", "HE6SE V2", kSourceStudio, {}},  // 332
    {"Hifiman", "Jade II", kSourceCommunity, {}},  // 333
    {"Hifiman", "Shangri-La", kSourceCommunity, {}},  // 334
    {"Hifiman", "Shangri-La Jr", kSourceCommunity, {}},  // 335
    {"Hifiman", "Sundara", kSourceCommunity, {}},  // 336
    {"Hifiman", "Sundara (Dekoni sheepskin Earpads)", kSourceStudio, {}},  // 337
    {"Hifiman", "Sundara (post-2020 earpads)", kSourceCommunity, {}},  // 338
    {"Hifiman", "Sundara (pre-2020 earpads)", kSourceCommunity, {}},  // 339
    {"Hifiman", "Sundara Closed-Back", kSourceCommunity, {}},  // 340
    {"House", "of Marley Positive Vibration 2", kSourceLab, {}},  // 341
    {"HyperX", "Cloud Alpha", kSourceCommunity, {}},  // 342
    {"HyperX", "Cloud II", kSourceCommunity, {}},  // 343
    {"Jabra", "Evolve 40", kSourceStudio, {}},  // 344
    {"JBL", "Duet NC (ANC Off)", kSourceCommunity, {}},  // 345
    {"JBL", "Duet NC (ANC On)", kSourceCommunity, {}},  // 346
    {"JBL", "Live 770NC", kSourceCommunity, {}},  // 347
    {"JBL", "T450BT", kSourceCommunity, {}},  // 348
    {"JBL", "Tune 520BT", kSourceStudio, {}},  // 349
    {"JBL", "Tune 760NC", kSourceCommunity, {}},  // 350
    {"JBL", "Tune 770NC", kSourceCommunity, {}},  // 351
    {"JM Audio", "XTC Closed 1.5", kSourceCommunity, {}},  // 352
    {"Kennerton", "Magister", kSourceCommunity, {}},  // 353
    {"Kingsound", "KS-H04", kSourceStudio, {}},  // 354
    {"Kiwi Ears", "Altruva", kSourceCommunity, {}},  // 355
    {"Kiwi Ears", "Ardor", kSourceCommunity, {}},  // 356
    {"Kiwi Ears", "Division", kSourceCommunity, {}},  // 357
    {"Kiwi Ears", "Ellipse", kSourceCommunity, {}},  // 358
    {"Kiwi Ears", "Serene", kSourceLab, {}},  // 359
    {"KLH", "Ultimate One", kSourceCommunity, {}},  // 360
    {"Koss", "ESP95X", kSourceCommunity, {}},  // 361
    {"Koss", "KPH30i", kSourceStudio, {}},  // 362
    {"Koss", "KPH30i (Grado GS1000 earpads)", kSourceCommunity, {}},  // 363
    {"Koss", "KPH40", kSourceCommunity, {}},  // 364
    {"Koss", "KSC75", kSourceCommunity, {}},  // 365
    {"Koss", "KSC75X (Yaxi earpads)", kSourceCommunity, {}},  // 366
    {"Koss", "Porta Pro", kSourceStudio, {}},  // 367
    {"Koss", "Porta Pro (Yaxi earpads)", kSourceCommunity, {}},  // 368
    {"Lily Audio", "Genesis One", kSourceCommunity, {}},  // 369
    {"Lindy", "HF-100", kSourceCommunity, {}},  // 370
    {"Lioncast", "X55", kSourceCommunity, {}},  // 371
    {"Logitech", "G PRO X 2 LIGHTSPEED", kSourceStudio, {}},  // 372
    {"Logitech", "G433", kSourceCommunity, {}},  // 373
    {"Logitech", "G535 LIGHTSPEED", kSourceCommunity, {}},  // 374
    {"Logitech", "G930", kSourceCommunity, {}},  // 375
    {"Mackie", "MC-250", kSourceCommunity, {}},  // 376
    {"Mark", "Levinson No 5909", kSourceStudio, {}},  // 377
    {"Massdrop", "Panda", kSourceCommunity, {}},  // 378
    {"Master", "& Dynamic MH40", kSourceCommunity, {}},  // 379
    {"Meze", "105 AER", kSourceCommunity, {}},  // 380
    {"Meze", "105 SILVA", kSourceLab, {}},  // 381
    {"Meze", "109 Pro", kSourceCommunity, {}},  // 382
    {"Meze", "99 Classics", kSourceCommunity, {}},  // 383
    {"Meze", "99 Classics (Brainwavz memory foam hybrid earpads)", kSourceStudio, {}},  // 384
    {"Meze", "99 Classics V2", kSourceCommunity, {}},  // 385
    {"Meze", "99 Neo", kSourceCommunity, {}},  // 386
    {"Meze", "99 Noir", kSourceCommunity, {}},  // 387
    {"Meze", "Elite (alcantara earpads)", kSourceCommunity, {}},  // 388
    {"Meze", "Elite (hybrid earpads)", kSourceCommunity, {}},  // 389
    {"Meze", "Empyrean (alcantara earpads)", kSourceStudio, {}},  // 390
    {"Meze", "Empyrean (leather earpads)", kSourceCommunity, {}},  // 391
    {"Meze", "Empyrean 2 (Duo earpads)", kSourceCommunity, {}},  // 392
    {"Meze", "Empyrean II", kSourceCommunity, {}},  // 393
    {"Meze", "Liric", kSourceCommunity, {}},  // 394
    {"Meze", "Liric 2", kSourceStudio, {}},  // 395
    {"Meze", "Poet", kSourceCommunity, {}},  // 396
    {"Meze", "Strada", kSourceCommunity, {}},  // 397
    {"Microsoft", "Surface Headphones", kSourceCommunity, {}},  // 398
    {"Mirph Designs", "Mirph1", kSourceLab, {}},  // 399
    {"Mod House", "Tungsten Single Sided", kSourceCommunity, {}},  // 400
    {"Modhouse", "Audio Tungsten (hybrid earpads)", kSourceCommunity, {}},  // 401
    {"Modhouse", "Audio Tungsten (perforated earpads)", kSourceStudio, {}},  // 402
    {"Monoprice", "M1060", kSourceCommunity, {}},  // 403
    {"Monoprice", "M1570 (leather earpads)", kSourceCommunity, {}},  // 404
    {"Monoprice", "M1570 (velour earpads)", kSourceCommunity, {}},  // 405
    {"Monoprice", "M1570C (leather earpads)", kSourceCommunity, {}},  // 406
    {"Monoprice", "M1570C (velours earpads)", kSourceStudio, {}},  // 407
    {"Monoprice", "M650", kSourceCommunity, {}},  // 408
    {"Monoprice", "Modern Retro", kSourceCommunity, {}},  // 409
    {"Monoprice", "Modern Retro (Dekoni elite hybrid earpads)", kSourceCommunity, {}},  // 410
    {"Moondrop", "Edge", kSourceCommunity, {}},  // 411
    {"Moondrop", "GM01 Pro", kSourceStudio, {}},  // 412
    {"Moondrop", "Old Fashioned", kSourceCommunity, {}},  // 413
    {"Moondrop", "Para", kSourceCommunity, {}},  // 414
    {"Moondrop", "Venus", kSourceCommunity, {}},  // 415
    {"NAD", "VISO HP50", kSourceCommunity, {}},  // 416
    {"Nectar", "Hive", kSourceStudio, {}},  // 417
    {"Neumann", "NDH20", kSourceCommunity, {}},  // 418
    {"Neumann", "NDH30", kSourceCommunity, {}},  // 419
    {"Nothing", "CMF Pro", kSourceCommunity, {}},  // 420
    {"Nothing", "Headphone (1)", kSourceLab, {}},  // 421
    {"OKCSC", "M1 Pro", kSourceCommunity, {}},  // 422
    {"OLLO", "S4R", kSourceCommunity, {}},  // 423
    {"OLLO", "S4R 1.1", kSourceCommunity, {}},  // 424
    {"Ollo Audio", "X1", kSourceStudio, {}},  // 425
    {"Onkyo", "A800", kSourceCommunity, {}},  // 426
    {"Oppo", "PM2", kSourceCommunity, {}},  // 427
    {"Oppo", "PM3", kSourceCommunity, {}},  // 428
    {"Oppo", "PM3 (Aliexpress earpads)", kSourceCommunity, {}},  // 429
    {"Oppo", "PM3 (Aliexpress leather earpads)", kSourceStudio, {}},  // 430
    {"ORA", "GrapheneQ", kSourceCommunity, {}},  // 431
    {"Peerless", "MB PMB 85 Double Action", kSourceCommunity, {}},  // 432
    {"Philips", "SHB4405", kSourceCommunity, {}},  // 433
    {"Philips", "SHP9500", kSourceCommunity, {}},  // 434
    {"Philips Fidelio", "L2", kSourceStudio, {}},  // 435
    {"Philips Fidelio", "M1", kSourceCommunity, {}},  // 436
    {"Philips Fidelio", "M2L", kSourceCommunity, {}},  // 437
    {"Philips Fidelio", "NC1", kSourceCommunity, {}},  // 438
    {"Philips Fidelio", "X2HR", kSourceLab, {}},  // 439
    {"Philips Fidelio", "X3", kSourceCommunity, {}},  // 440
    {"Plantronics", "325T", kSourceCommunity, {}},  // 441
    {"Ploopy", "Ploopy Headphones", kSourceStudio, {}},  // 442
    {"PSB", "M4U 8", kSourceCommunity, {}},  // 443
    {"QUAD", "Era-1", kSourceCommunity, {}},  // 444
    {"Raal", "CA1a (open earpads)", kSourceCommunity, {}},  // 445
    {"Raal", "SR1a", kSourceCommunity, {}},  // 446
    {"Ritmix", "RH-508", kSourceStudio, {}},  // 447
    {"Roseselsa", "Cambrian", kSourceCommunity, {}},  // 448
    {"Roseselsa", "Distant Mountain", kSourceCommunity, {}},  // 449
    {"Rosson", "Audio Design RAD-0", kSourceCommunity, {}},  // 450
    {"RØDE", "NTH-100", kSourceCommunity, {}},  // 451
    {"Sash", "Tres 45 (closed back, leather earpads)", kSourceStudio, {}},  // 452
    {"Sash", "Tres 45 (open back, leather earpads)", kSourceCommunity, {}},  // 453
    {"Sash", "Tres 45 (perforated leather earpads)", kSourceCommunity, {}},  // 454
    {"Sash", "Tres 45 (velour earpads)", kSourceCommunity, {}},  // 455
    {"Sendy", "Aiva", kSourceCommunity, {}},  // 456
    {"Sendy", "Peacock", kSourceLab, {}},  // 457
    {"Sendy Audio", "Apollo Pro", kSourceCommunity, {}},  // 458
    {"Sendy Audio", "EGret", kSourceCommunity, {}},  // 459
    {"Sennheiser", "ACCENTUM", kSourceStudio, {}},  // 460
    {"Sennheiser", "ACCENTUM Plus", kSourceCommunity, {}},  // 461
    {"Sennheiser", "GAME ONE", kSourceCommunity, {}},  // 462
    {"Sennheiser", "HD 25", kSourceCommunity, {}},  // 463
    {"Sennheiser", "HD 280 Pro", kSourceCommunity, {}},  // 464
    {"Sennheiser", "HD 4.50 BTNC", kSourceStudio, {}},  // 465
    {"Sennheiser", "HD 450BT", kSourceCommunity, {}},  // 466
    {"Sennheiser", "HD 490 Pro", kSourceCommunity, {}},  // 467
    {"Sennheiser", "HD 490 Pro Plus", kSourceCommunity, {}},  // 468
    {"Sennheiser", "HD 505", kSourceCommunity, {}},  // 469
    {"Sennheiser", "HD 515", kSourceStudio, {}},  // 470
    {"Sennheiser", "HD 518", kSourceCommunity, {}},  // 471
    {"Sennheiser", "HD 540 reference-II", kSourceCommunity, {}},  // 472
    {"Sennheiser", "HD 550", kSourceCommunity, {}},  // 473
    {"Sennheiser", "HD 555", kSourceCommunity, {}},  // 474
    {"Sennheiser", "HD 559", kSourceStudio, {}},  // 475
    {"Sennheiser", "HD 560S", kSourceCommunity, {}},  // 476
    {"Sennheiser", "HD 569", kSourceCommunity, {}},  // 477
    {"Sennheiser", "HD 580 precision", kSourceCommunity, {}},  // 478
    {"Sennheiser", "HD 58X", kSourceLab, {}},  // 479
    {"Sennheiser", "HD 58X (Brainwavz microsuede oval earpads)", kSourceCommunity, {}},  // 480
    {"Sennheiser", "HD 598", kSourceCommunity, {}},  // 481
    {"Sennheiser", "HD 598 CS", kSourceStudio, {}},  // 482
    {"Sennheiser", "HD 599", kSourceCommunity, {}},  // 483
    {"Sennheiser", "HD 620S", kSourceCommunity, {}},  // 484
    {"Sennheiser", "HD 630VB", kSourceCommunity, {}},  // 485
    {"Sennheiser", "HD 650", kSourceCommunity, {}},  // 486
    {"Sennheiser", "HD 660 S", kSourceStudio, {}},  // 487
    {"Sennheiser", "HD 660S (Dekoni Fenestrated Sheepskin Earpads)", kSourceCommunity, {}},  // 488
    {"Sennheiser", "HD 660S2", kSourceCommunity, {}},  // 489
    {"Sennheiser", "HD 6XX", kSourceCommunity, {}},  // 490
    {"Sennheiser", "HD 700", kSourceCommunity, {}},  // 491
    {"Sennheiser", "HD 700 (Dekoni elite velours earpads)", kSourceStudio, {}},  // 492
    {"Sennheiser", "HD 800", kSourceCommunity, {}},  // 493
    {"Sennheiser", "HD 800 (SDR mod)", kSourceCommunity, {}},  // 494
    {"Sennheiser", "HD 800 (SDR mod, Dekoni fenestrated sheepskin earpads)", kSourceCommunity, {}},  // 495
    {"Sennheiser", "HD 800 S", kSourceCommunity, {}},  // 496
    {"Sennheiser", "HD 800 S (Dekoni fenestrated sheepskin earpads)", kSourceLab, {}},  // 497
    {"Sennheiser", "HD 800 S (ZMF sheepskin earpads)", kSourceCommunity, {}},  // 498
    {"Sennheiser", "HD 820", kSourceCommunity, {}},  // 499
    {"Sennheiser", "HD 8XX", kSourceStudio, {}},  // 500
    {"Sennheiser", "HD25-1 II", kSourceCommunity, {}},  // 501
    {"Sennheiser", "HD25-1 II (bad seal)", kSourceCommunity, {}},  // 502
    {"Sennheiser", "HD480 Pro", kSourceCommunity, {}},  // 503
    {"Sennheiser", "HD490 Pro (mixing earpads)", kSourceCommunity, {}},  // 504
    {"Sennheiser", "HD490 Pro (producing earpads)", kSourceStudio, {}},  // 505
    {"Sennheiser", "HD600", kSourceCommunity, {30, 30, 30, 30, 60, 57, 47, 32, 25, 18, 18, 15, 11, 7, 2, -2, -4, -5, -5, -4, -4, -2, -2, 0, 2, 3, 6, 8, 9, 9, 7, 5, 2, -2, -6, -9, -10, -8, -2, 5, 11, 14, 16, 17, 18, 25, 25, 13, -6, -17, -17, -11, -4, -5, 6, 8, 18, 30, 30, 30, 30}},  // 506
    {"Sennheiser", "HD800 S - Dekoni Velour Pads", kSourceCommunity, {}},  // 507
    {"Sennheiser", "HE 1 Orpheus 2", kSourceCommunity, {}},  // 508
    {"Sennheiser", "HE 90 Orpheus", kSourceCommunity, {}},  // 509
    {"Sennheiser", "Momentum 2.0 (wireless)", kSourceStudio, {}},  // 510
    {"Sennheiser", "Momentum 3 Wireless", kSourceCommunity, {}},  // 511
    {"Sennheiser", "Momentum 4 Wireless", kSourceCommunity, {}},  // 512
    {"Sennheiser", "PC 373D", kSourceCommunity, {}},  // 513
    {"Sennheiser", "PC37X", kSourceCommunity, {}},  // 514
    {"Sennheiser", "PC38X", kSourceStudio, {}},  // 515
    {"Sennheiser", "PC38X (velour earpads)", kSourceCommunity, {}},  // 516
    {"Sennheiser", "PX 100 II", kSourceCommunity, {}},  // 517
    {"Sennheiser", "PXC 550-II Wireless", kSourceCommunity, {}},  // 518
    {"Sennheiser Sonova", "Accentum Plus", kSourceLab, {}},  // 519
    {"Shure", "AONIC 50", kSourceCommunity, {}},  // 520
    {"Shure", "SRH1540", kSourceCommunity, {}},  // 521
    {"Shure", "SRH1840", kSourceCommunity, {}},  // 522
    {"Shure", "SRH440", kSourceStudio, {}},  // 523
    {"Shure", "SRH440A", kSourceCommunity, {}},  // 524
    {"Shure", "SRH840", kSourceCommunity, {}},  // 525
    {"Shure", "SRH840A", kSourceCommunity, {}},  // 526
    {"Sineaptic", "SE-1", kSourceCommunity, {}},  // 527
    {"Sivga", "Audio Phoenix", kSourceStudio, {}},  // 528
    {"Sivga", "Audio Robin", kSourceCommunity, {}},  // 529
    {"Sivga", "Luan", kSourceCommunity, {}},  // 530
    {"Sivga", "Oriole", kSourceCommunity, {}},  // 531
    {"Sivga", "Peng", kSourceCommunity, {}},  // 532
    {"Sivga", "Robin (Original)", kSourceStudio, {}},  // 533
    {"Sivga", "SV021 Robin Pro", kSourceCommunity, {}},  // 534
    {"Sivga", "SV021 Robin Pro V2", kSourceCommunity, {}},  // 535
    {"Skullcandy", "Grind Wireless", kSourceCommunity, {}},  // 536
    {"Soncie Meory", "G50", kSourceLab, {}},  // 537
    {"Sonos", "Ace", kSourceCommunity, {}},  // 538
    {"Sony", "MDR-1000X", kSourceCommunity, {}},  // 539
    {"Sony", "MDR-7506", kSourceStudio, {18, 13, 2, -9, -19, -26, -32, -37, -40, -40, -37, -34, -30, -28, -27, -26, -23, -18, -11, -3, 5, 11, 9, 3, -3, -6, -6, -5, -3, -1, 0, 1, 2, 2, 2, 0, -2, -3, -1, 2, 4, 1, -8, -18, -23, -29, -45, -61, -69, -70, -72, -59, -40, -22, 3, 24, 30, 30, 30, 30, 30}},  // 540
    {"Sony", "MDR-CD900ST", kSourceCommunity, {}},  // 541
    {"Sony", "MDR-F1", kSourceCommunity, {}},  // 542
    {"Sony", "MDR-M1", kSourceCommunity, {}},  // 543
    {"Sony", "MDR-MA900", kSourceCommunity, {}},  // 544
    {"Sony", "MDR-MV1", kSourceStudio, {}},  // 545
    {"Sony", "MDR-R10", kSourceCommunity, {}},  // 546
    {"Sony", "MDR-Z1R", kSourceCommunity, {}},  // 547
    {"Sony", "MDR-Z7", kSourceCommunity, {}},  // 548
    {"Sony", "MDR-Z7M2", kSourceCommunity, {}},  // 549
    {"Sony", "MDR-ZX310", kSourceStudio, {}},  // 550
    {"Sony", "PULSE 3D", kSourceCommunity, {}},  // 551
    {"Sony", "Pulse Elite", kSourceCommunity, {}},  // 552
    {"Sony", "ULT WEAR", kSourceCommunity, {}},  // 553
    {"Sony", "WH-1000MX5", kSourceCommunity, {}},  // 554
    {"Sony", "WH-1000XM2", kSourceLab, {}},  // 555
    {"Sony", "WH-1000XM3", kSourceCommunity, {}},  // 556
    {"Sony", "WH-1000XM4", kSourceCommunity, {}},  // 557
    {"Sony", "WH-1000XM5", kSourceStudio, {}},  // 558
    {"Sony", "WH-CH510", kSourceCommunity, {}},  // 559
    {"Sony", "WH-CH720N", kSourceCommunity, {}},  // 560
    {"Sony", "WH-H900N", kSourceCommunity, {}},  // 561
    {"Sony", "WH-XB910N", kSourceCommunity, {}},  // 562
    {"Soundcore", "Q30", kSourceStudio, {}},  // 563
    {"Soundcore", "Space One", kSourceCommunity, {}},  // 564
    {"Sounfi", "Q20s", kSourceCommunity, {}},  // 565
    {"Status Audio", "BT One (wired)", kSourceCommunity, {}},  // 566
    {"Status Audio", "BT One (wireless)", kSourceCommunity, {}},  // 567
    {"Stax", "Lambda Nova Basic", kSourceStudio, {}},  // 568
    {"Stax", "SR Lambda Pro Classic (bad seal)", kSourceCommunity, {}},  // 569
    {"Stax", "SR-007", kSourceCommunity, {}},  // 570
    {"Stax", "SR-007A v2.9", kSourceCommunity, {}},  // 571
    {"Stax", "SR-007A v2.9 (blu-tac mod)", kSourceCommunity, {}},  // 572
    {"Stax", "SR-009", kSourceStudio, {}},  // 573
    {"Stax", "SR-009S", kSourceCommunity, {}},  // 574
    {"Stax", "SR-404", kSourceCommunity, {}},  // 575
    {"Stax", "SR-404 (with perfect seal)", kSourceCommunity, {}},  // 576
    {"Stax", "SR-404LE", kSourceLab, {}},  // 577
    {"Stax", "SR-404LE (with perfect seal)", kSourceCommunity, {}},  // 578
    {"Stax", "SR-5 Gold", kSourceCommunity, {}},  // 579
    {"Stax", "SR-L300 LTD", kSourceStudio, {}},  // 580
    {"Stax", "SR-L300 LTD (L700 earpads)", kSourceCommunity, {}},  // 581
    {"Stax", "SR-L500", kSourceCommunity, {}},  // 582
    {"Stax", "SR-L500 (blu-tac mod)", kSourceCommunity, {}},  // 583
    {"Stax", "SR-L500 (Vesper earpads)", kSourceCommunity, {}},  // 584
    {"Stax", "SR-L700", kSourceStudio, {}},  // 585
    {"Stax", "SR-L700 (blu-tac mod)", kSourceCommunity, {}},  // 586
    {"Stax", "SR-Lambda Pro", kSourceCommunity, {}},  // 587
    {"Stax", "SR-Lambda Pro Classic", kSourceCommunity, {}},  // 588
    {"Stax", "SR-X1", kSourceCommunity, {}},  // 589
    {"Stax", "SR-X9000", kSourceStudio, {}},  // 590
    {"SteelSeries", "Arctis Nova 5", kSourceCommunity, {}},  // 591
    {"SteelSeries", "Arctis Nova 7", kSourceCommunity, {}},  // 592
    {"SteelSeries", "Arctis Nova Pro Wireless", kSourceCommunity, {}},  // 593
    {"SteelSeries", "Arctis Nova Pro Wireless (Bluetooth, ANC off)", kSourceCommunity, {}},  // 594
    {"SteelSeries", "Arctis Nova Pro Wireless (Bluetooth, ANC on)", kSourceLab, {}},  // 595
    {"SteelSeries", "Arctis Nova Pro Wireless (wired)", kSourceCommunity, {}},  // 596
    {"SteelSeries", "Arctis Pro", kSourceCommunity, {}},  // 597
    {"Steven", "Slate Audio VSX (passive plugin inactive))", kSourceStudio, {}},  // 598
    {"Superlux", "HD 651", kSourceCommunity, {}},  // 599
    {"Superlux", "HD 660", kSourceCommunity, {}},  // 600
    {"Superlux", "HD 660 Pro 150 Ohm", kSourceCommunity, {}},  // 601
    {"Superlux", "HD 662F", kSourceCommunity, {}},  // 602
    {"Superlux", "HD 662F (Brainwavz round XL pleather earpads)", kSourceStudio, {}},  // 603
    {"Superlux", "HD 668B", kSourceCommunity, {}},  // 604
    {"Superlux", "HD 668B (velour earpads)", kSourceCommunity, {}},  // 605
    {"Superlux", "HD 681", kSourceCommunity, {}},  // 606
    {"Superlux", "HD 681 (velour earpads)", kSourceCommunity, {}},  // 607
    {"Superlux", "Hd 681B (Brainwavz round hybrid earpads)", kSourceStudio, {}},  // 608
    {"Superlux", "HD 681B (pleather earpads)", kSourceCommunity, {}},  // 609
    {"Superlux", "HD 681B (velour earpads)", kSourceCommunity, {}},  // 610
    {"T+A", "Solitaire P", kSourceCommunity, {}},  // 611
    {"T+A", "Solitaire PSE", kSourceCommunity, {}},  // 612
    {"Takstar", "Pro 82", kSourceStudio, {}},  // 613
    {"Tanchjim", "Rita", kSourceCommunity, {}},  // 614
    {"Teufel", "Real Z", kSourceCommunity, {}},  // 615
    {"Thieaudio", "Ghost", kSourceCommunity, {}},  // 616
    {"Thinksound", "ov21", kSourceLab, {}},  // 617
    {"Tronsmart", "Sounfi q20s", kSourceCommunity, {}},  // 618
    {"Turtle", "Beach Atlas Air", kSourceCommunity, {}},  // 619
    {"Turtle", "Beach Stealth 600 Gen 3", kSourceStudio, {}},  // 620
    {"UGreen", "Max5C", kSourceCommunity, {}},  // 621
    {"Ultrasone", "Tribute 7", kSourceCommunity, {}},  // 622
    {"V-MODA", "Crossfade 3 Wireless", kSourceCommunity, {}},  // 623
    {"V-MODA", "Crossfade LP2", kSourceCommunity, {}},  // 624
    {"V-MODA", "M-200", kSourceStudio, {}},  // 625
    {"Valco", "VMK20", kSourceCommunity, {}},  // 626
    {"Venture Electronics", "Vanguard", kSourceCommunity, {}},  // 627
    {"Verum", "One", kSourceCommunity, {}},  // 628
    {"Verum", "One (leather earpads)", kSourceCommunity, {}},  // 629
    {"Verum", "One (ZMF Ori earpads)", kSourceStudio, {}},  // 630
    {"Verum Audio", "Verum 2", kSourceCommunity, {}},  // 631
    {"Warwick", "Acoustics Aperio", kSourceCommunity, {}},  // 632
    {"Warwick", "Acoustics Bravura", kSourceCommunity, {}},  // 633
    {"Warwick", "Acoustics Sonoma Model One", kSourceCommunity, {}},  // 634
    {"Yamaha", "HPH-200", kSourceLab, {}},  // 635
    {"Yamaha", "RH5Ma", kSourceCommunity, {}},  // 636
    {"Yamaha", "YH-4000", kSourceCommunity, {}},  // 637
    {"Yamaha", "YH-5000SE", kSourceStudio, {}},  // 638
    {"Yamaha", "YH-C3000", kSourceCommunity, {}},  // 639
    {"Yamaha", "YH-E700A (ANC on)", kSourceCommunity, {}},  // 640
    {"Yamaha", "YH-L500A", kSourceCommunity, {}},  // 641
    {"ZMF", "Atticus", kSourceCommunity, {}},  // 642
    {"ZMF", "Bokeh Closed", kSourceStudio, {}},  // 643
    {"ZMF", "Eikon (Protein earpads)", kSourceCommunity, {}},  // 644
    {"ZMF", "Verite", kSourceCommunity, {}},  // 645
}};

}  // namespace veld
