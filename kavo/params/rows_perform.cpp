#include "kavo/params/rows.h"

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

// Used with a step of 0.1 by the macros, the quick knobs and the other rows that store 0 to 100.
constexpr RowRange percent = RowRange::linear(0.0f, 100.0f);
// For positions stored as 0 to 1 and shown through percent_of_one_text. These rows pass a step of
// 0, as the 0.1 used for percent would leave just eleven positions here.
constexpr RowRange unit_range = RowRange::linear(0.0f, 1.0f);

// Macros start at 0 but quick knobs at 50, the middle of their range. The morph motion has two
// speeds, mphrate in Hz and mphdiv as a choice from sync_rate_text, with mphsync as the switch
// between free and synced, on by default. busduck is stored as a positive amount, 4 by default,
// and minus_db_text writes it out. sglide goes up to 8000 and passes an empty unit, so
// glide_time_text has to supply any unit itself.
constexpr Row table[] = {
    /*  56 */ F("mac1", "Macro 1", percent, 0.0f, 0.1f, "%", whole_text),
    /*  57 */ F("mac2", "Macro 2", percent, 0.0f, 0.1f, "%", whole_text),
    /*  58 */ F("mac3", "Macro 3", percent, 0.0f, 0.1f, "%", whole_text),
    /*  59 */ F("mac4", "Macro 4", percent, 0.0f, 0.1f, "%", whole_text),
    /*  60 */ F("mac5", "Macro 5", percent, 0.0f, 0.1f, "%", whole_text),
    /*  61 */ F("mac6", "Macro 6", percent, 0.0f, 0.1f, "%", whole_text),
    /*  62 */ F("mac7", "Macro 7", percent, 0.0f, 0.1f, "%", whole_text),
    /*  63 */ F("mac8", "Macro 8", percent, 0.0f, 0.1f, "%", whole_text),
    /*  64 */ F("qk1", "Quick Tune", percent, 50.0f, 0.1f, "%", whole_text),
    /*  65 */ F("qk2", "Quick Clean", percent, 50.0f, 0.1f, "%", whole_text),
    /*  66 */ F("qk3", "Quick Space", percent, 50.0f, 0.1f, "%", whole_text),
    /*  67 */ F("qk4", "Quick Width", percent, 50.0f, 0.1f, "%", whole_text),
    /*  68 */ F("qk5", "Quick Stack", percent, 50.0f, 0.1f, "%", whole_text),
    /*  69 */ F("qk6", "Quick Arp", percent, 50.0f, 0.1f, "%", whole_text),
    /*  70 */ B("midiinst", "Instant Controller Layout", true),
    /*  71 */ B("midifb", "MIDI Feedback", false),
    /*  92 */ F("chmorph", "Chain Morph", unit_range, 0.0f, 0.0f, "", percent_of_one_text),
    /*  93 */ B("scnchain", "Scenes Carry The Chain", false),
    /* 277 */ B("pad1", "Pad 1 Throw", false),
    /* 278 */ B("pad2", "Pad 2 Wash", false),
    /* 279 */ B("pad3", "Pad 3 Stutter", false),
    /* 280 */ B("pad4", "Pad 4 Tape Stop", false),
    /* 281 */ B("pad5", "Pad 5 Filter", false),
    /* 282 */ B("pad6", "Pad 6 Phone", false),
    /* 283 */ B("pad7", "Pad 7 Oct Down", false),
    /* 284 */ B("pad8", "Pad 8 Robot", false),
    /* 285 */ B("mphon", "Morph On", false),
    /* 286 */ F("mphx", "Morph X", unit_range, 0.0f, 0.0f, "", percent_of_one_text),
    /* 287 */ F("mphy", "Morph Y", unit_range, 0.0f, 0.0f, "", percent_of_one_text),
    /* 288 */ I("mphmot", "Morph Motion", 0, 6, 0, morph_motion_text),
    /* 289 */ F("mphrate", "Morph Motion Rate", RowRange::skewed(0.02f, 8.0f, skew_freq), 0.25f, 0.0f, " Hz", morph_rate_text),
    /* 290 */ B("mphsync", "Morph Motion Sync", true),
    /* 291 */ I("mphdiv", "Morph Motion Sync Rate", 0, 15, 1, sync_rate_text),
    /* 292 */ F("mphsize", "Morph Motion Size", percent, 30.0f, 0.1f, "%", whole_text),
    /* 293 */ F("sglide", "Scene Glide", RowRange::skewed(0.0f, 8000.0f, skew_time), 0.0f, 0.0f, "", glide_time_text),
    /* 311 */ I("busrole", "Vocal Bus Role", 0, 2, 0, bus_role_text),
    /* 312 */ F("busduck", "Bus Duck Under Lead", RowRange::linear(0.0f, 12.0f), 4.0f, 0.1f, " dB", minus_db_text),
    /* 313 */ F("buscarve", "Bus Carve For Lead", percent, 50.0f, 0.1f, "%", whole_text),
    /* 314 */ B("buskey", "Bus Follow Lead Key", true),
    /* 315 */ B("bustempo", "Bus Follow Lead Tempo", true),
    /* 316 */ F("busfollow", "Bus Follow Lead Sound", percent, 0.0f, 0.1f, "%", whole_text),
    /* 319 */ I("scene", "Scene", 0, 3, 0, scene_text),
    /* 320 */ B("scn_on", "Scenes Follow Automation", false),
};
}  // namespace

// The array is called table in the other row files as well; the unnamed namespace keeps each one
// private, and this function is the way to reach it.
std::span<const Row> perform_rows() { return table; }

}  // namespace kavo::params
