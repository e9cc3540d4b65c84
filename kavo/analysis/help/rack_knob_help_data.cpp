// What each knob of each rack effect does, by kind 1..32 and knob 0..5 (A..F).
#include "kavo/analysis/help/help_tables.h"
#include "kavo/analysis/help/help_text.h"

namespace kavo::analysis::help {

// This and the two constants below are visible to other files only because help_tables.h, included
// above, declares them extern; a const at namespace scope is otherwise local to its file. The same
// wording stands again in T, which the table uses, so a change to one must be made to the other,
// or the shared paragraph and the rack's own entries will differ.
const std::string_view kKnobToneHelp = "TONE: darker (left) or brighter (right) effect sound. Middle = unchanged.";
// Twin of W below, to be edited together with it. The wording fits a width knob whose middle
// leaves the image at 100%. The width knobs of Chorus and Granular do something else, spreading
// the copies' movement or the grains, and so have their own paragraphs in the table.
const std::string_view kKnobWidthHelp = "WIDTH: from mono (left) through 100% (middle) to 200% wide (right).";
// Twin of O below, to be edited together with it. It describes the level of the whole effect. Haas
// has a knob with the same -12 to +12 dB range, but that one sets the delayed side alone, so it
// has its own paragraph.
const std::string_view kKnobOutputHelp = "OUTPUT: the effect's level, -12 to +12 dB.";

namespace {
// Being constexpr, T, W and O can be read while the table is built at compile time, as can the
// literals and kKnobNotUsed. The table is therefore complete before any run-time initializer could
// ask for it, and an entry computed at run time would lose that. Use T only where the middle of
// the knob leaves the sound unchanged. The tone knobs of Haas, Bitcrush and Phase Distortion run
// from dark to fully open at the right end, so they spell out their own text.
constexpr std::string_view T = "TONE: darker (left) or brighter (right) effect sound. Middle = unchanged.";
// Its place in a row follows the effect's knob order and is not fixed: it is knob 4 for Freq
// Shifter, knob 5 for Comb Filter and knob 0 for Stereo, where width is the effect's first
// control.
constexpr std::string_view W = "WIDTH: from mono (left) through 100% (middle) to 200% wide (right).";
// Also without a fixed place: knob 5 for Bitcrush, but knob 3 for Transient Shaper, where W and T
// follow it. Moving it within a row gives two knobs each other's help.
constexpr std::string_view O = "OUTPUT: the effect's level, -12 to +12 dB.";
}  // namespace

// Position alone ties a text to its knob; the numbered notes are not checked. rack_knob_help(7, 2)
// reads row 6, entry 2, which is the explicit "not used" text: it holds the place so that T, W and
// FEEDBACK stay at knobs 3 to 5. A row with too few entries still compiles and ends in empty
// texts, and a comma lost between two literals joins them and shifts the rest. A row inserted in
// the middle renumbers all kinds after it. The doubled outer braces are for std::array and the
// plain array inside it.
const std::array<std::array<std::string_view, kRackKnobsPerKind>, kRackKnobKinds> kRackKnobHelp = {{
    // 1 Flanger
    {"How fast the flanger sweeps, from a slow 0.05 Hz glide to a fast 5 Hz wobble. Slow (0.1-0.5 Hz) gives the classic jet whoosh.",
     "DEPTH: how far the sweep travels. Left = a still, hollow tone; middle = a clear sweep; right = the deepest jet swoosh.",
     "FEEDBACK: middle = none. Right feeds the sweep back for a ringing, metallic flange (up to 95%); left does the same with inverted feedback for a hollower sound.",
     "STEREO: left = both sides sweep together; right = the right side sweeps half a cycle later, so the whoosh moves across the speakers.",
     "MANUAL: the center of the sweep, 0.2 ms (left, high and metallic) to 3.2 ms (right, lower and more like a short doubling).",
     T},
    // 2 Ring Mod
    {"FREQ: the tone your voice is multiplied with, 20 Hz (left, a rough warble) through 200 Hz (middle, robotic) to 2 kHz (right, metallic bells).",
     "LFO DEPTH: how much the tone's frequency wobbles. Left = a steady tone; right = it swings up and down by up to an octave.",
     "LFO RATE: how fast the wobble runs, 0.1 Hz (left) to 5 Hz (right). Slow rates give a drifting sci-fi voice; fast ones a bubbling one.",
     "SHAPE: the tone's wave shape. Left = triangle (softer), middle = sine (smooth), right = square (harsher, buzzier).",
     "STEREO: shifts the right side's tone against the left, -90 to +90 degrees. Middle = the same on both sides; away from it the robot voice gets wider.",
     T},
    // 3 Freq Shifter
    {"SHIFT: moves every frequency by the same number of Hz, -600 (left) to +600 (right), finer near the middle (0 = no shift). A few Hz gives a swirling detune; large shifts sound alien.",
     "FEEDBACK: feeds the shifted sound back into itself. Left = none; right = each pass shifts further, for climbing or falling spirals.",
     "SPREAD: left = both sides shift alike; middle = the right side stays unshifted; right = the right side shifts the opposite way, for a wide, phasey sound.",
     T, W,
     "ECHO: middle = no echo. Right adds an echo of up to 0.3 s to the feedback loop, so the shift spirals in time; left does the same with the echo inverted."},
    // 4 Comb Filter
    {"FREQ: the pitch the comb rings at, 50 Hz (left) through 500 Hz (middle) to 5 kHz (right). Low settings sound like a tube, high ones metallic.",
     "FEEDBACK: middle = no ringing. Right makes the comb ring longer and louder (up to 95%); left rings with inverted feedback, an octave-lower, hollower sound.",
     "DAMPING: left = bright, metallic ringing; right = the highs die away fast, for a softer, woodier ring.",
     "STEREO: detunes the right side against the left, by up to a semitone either way. Middle = both alike; away from it the ring gets wider and shimmers.",
     T, W},
    // 5 Haas
    {"DELAY: how late the delayed side comes, 0 (left) to 40 ms (right). 10-25 ms gives the widest sound that still feels like one voice.",
     "SIDE: which side carries the delayed copy: left half = the left side, right half = the right side.",
     "TONE: a filter on the delayed side only. Left = dark (1.5 kHz), right = fully open (18 kHz). A darker side keeps the width soft and less obvious.",
     "SIDE LEVEL: the level of the delayed side, -12 dB (left) to +12 dB (right). Middle = as loud as the dry side.",
     "PAN: balances the result. Middle = centered; left turns the right side down, right turns the left side down.",
     "FEEDBACK: middle = off. Right feeds the delayed side back for a short, ringing echo; left does the same with inverted feedback."},
    // 6 Bitcrush
    {"BITS: the bit depth, 16 bits (left, clean) down to 2 bits (right, harsh and noisy). 8-10 bits gives the classic video-game grit.",
     "DOWNSAMPLE: holds each sample for 1 (left, clean) up to 40 samples (right), for aliasing and metallic whine.",
     "TONE: smooths the crushed sound with a filter, from dark (left, 1 kHz) to fully open (right, 18 kHz).",
     "DRIVE: the level going into the crusher, -18 dB (left) to +18 dB (right). More drive uses more of the bits and sounds cleaner; less sounds grittier.",
     W, O},
    // 7 Reverser
    {"LENGTH: how long each reversed chunk is, in song time: 1/16 (left) through 1/4 (middle) to 1 Bar (right). Short chunks stutter backwards; long ones sound like reversed tape.",
     "SMOOTH: the fades at each chunk's ends. Left = short fades, choppy; right = long fades, each chunk swells in and out smoothly.",
     kKnobNotUsed, T, W,
     "FEEDBACK: middle = off. Right feeds the reversed sound back for layered backward echoes; left does the same with inverted feedback."},
    // 8 Tape Stop
    {"STOP TIME: how long the tape takes to slow to a stop, 0.1 s (left) to 3 s (right). 0.5-1 s is the classic end-of-phrase stop.",
     "START TIME: how long it takes to get back up to speed after you start it again, 0.05 s (left) to 2 s (right).",
     "STOP / PLAY: click (or automate this control) to slow the vocal to a stop; click again to start it again.",
     "CURVE: the shape of the slow-down. Left = quick at first, then slow; middle = even; right = slow at first, then quick.",
     W, T},
    // 9 Trance Gate
    {"RATE: the length of one gate step, as a note value of the song (1/16 is the classic trance chop).",
     "LENGTH: how long the gate stays open in each step, 10% (left, short blips) to 90% (right, only short gaps).",
     "DEPTH: how far the gate closes. Left = not at all (no effect); right = fully closed, true silence between the chops.",
     "SMOOTH: the fades of each chop, 0.2 ms (left, hard clicks) to 20 ms (right, soft pulses).",
     "STEREO: shifts the right side's pattern against the left. Middle = both sides chop together; away from it the chops bounce between the speakers.",
     "SWING: moves every second step later (right) or earlier (left). Middle = straight; a little right gives a shuffled groove."},
    // 10 Transient Shaper
    {"ATTACK: the start of each word. Left = softer, smoother starts; middle = unchanged; right = punchier, more biting consonants.",
     "SUSTAIN: the body and tail of each word. Left = drier and tighter; middle = unchanged; right = fuller, with more room and breath.",
     "SPEED: how fast the shaper follows your voice. Left = slower and smoother; right = faster, reacting to every consonant.",
     O, W, T},
    // 11 Resonator
    {"NOTE: the note the resonator rings at, C2 (left) through C4 (middle) to C6 (right). Set it to the song's key note for a musical drone.",
     "DECAY: how long the ringing lasts. Left = a short, subtle ring; right = a long, singing resonance like a piano with the pedal down.",
     "BRIGHTNESS: left = a dark, soft ring; right = a bright, metallic one.",
     "STEREO: detunes the right side against the left, by up to a semitone either way. Middle = both alike; away from it the ring beats and widens.",
     W,
     "HARMONIC: middle = off. Left adds a ring an octave below (full at the left end); right adds a ring a fifth above (full at the right end), for a chord-like resonance."},
    // 12 Ladder Filter
    {"CUTOFF: where the filter starts cutting the highs, 20 Hz (left) to 20 kHz (right). Turn it down to make your vocal darker and more distant.",
     "RESONANCE: a peak at the cutoff. Left = smooth; right = a strong, squelchy synth peak close to self-oscillation.",
     "DRIVE: pushes the filter into warm saturation. Left = clean; right = thick and gritty.",
     "LFO DEPTH: how far the cutoff is swept by the LFO, up to 3 octaves. Middle = no sweep; right and left sweep in opposite directions.",
     "LFO RATE: how fast the cutoff sweeps, 0.05 Hz (left) to 10 Hz (right).",
     "ENV FOLLOW: lets your singing move the cutoff, up to 4 octaves. Middle = off; right opens the filter as you sing louder (a wah); left closes it."},
    // 13 Formant Filter
    {"VOWEL: the vowel your voice is shaped into, A (left) through E, I and O to U (right). Automate it for talking, talk-box effects.",
     "RESONANCE: left = soft, wide vowels; right = sharp, whistling vowel peaks.",
     "SHIFT: moves the vowel shapes down (left, x0.7: bigger, deeper) or up (right, x1.4: smaller, brighter). Middle = about natural.",
     "LFO DEPTH: how much the LFO moves the vowel. Middle = no movement; left and right move it in opposite directions, for a yoi-yoi talking effect.",
     "LFO RATE: how fast the vowel moves, 0.05 Hz (left) to 10 Hz (right).",
     W},
    // 14 Pitch Shifter
    {"SEMITONES: the pitch shift, -24 (left) through 0 (middle) to +24 semitones (right). +12 or -12 makes an octave; +7 a fifth.",
     "FINE: fine tuning, -50 (left) to +50 cents (right). Middle = no change; 5-15 cents off makes a thicker, doubled sound.",
     "SPREAD: detunes the left side up and the right side down (up to a quarter semitone each), for a wide, chorus-like pitch.",
     "WINDOW: the shifter's grain size, 22 ms (left) to 90 ms (right). Short windows track fast singing tightly; long ones sound smoother on held notes.",
     W,
     "FEEDBACK: middle = off. Right feeds the shifted sound back for echoes that keep climbing (or falling) in pitch; left does the same inverted."},
    // 15 Dual Delay
    {"TIME L: the left echo time, as a note value of the song. Set left and right to different values (for example 1/8 and 1/4) for a wide pattern.",
     "TIME R: the right echo time, as a note value of the song.",
     "FEEDBACK: how many times the echoes repeat. Left = one echo; right = long, almost endless repeats.",
     T,
     "CROSS: middle = each side echoes on its own. Right sends the echoes across, bouncing ping-pong between the speakers; left narrows them toward mono.",
     W},
    // 16 Phase Distortion
    {"AMOUNT: how much your voice bends its own timing. Left = clean; right = a buzzy, metallic, synth-like grit.",
     "TONE: a filter on the result, from dark (left, 800 Hz) to fully open (right, 16 kHz).",
     "BIAS: tilts the bending so loud and quiet parts bend differently. Middle = even; left and right give different, more uneven buzz.",
     "DRIVE: the level going into the distortion, -12 dB (left) to +12 dB (right). More drive makes the bending react stronger.",
     W, O},
    // 17 Shaper
    {"DRIVE: how hard your voice is pushed into the curve. Left = gentle warmth; right = heavy saturation or folding.",
     "SHAPE: left = smooth soft clipping (warm); right = wavefolding (buzzy, synth-like). In between blends the two.",
     "BIAS: makes the curve uneven. Middle = even; away from it adds warmer, tube-like even harmonics.",
     T, W, O},
    // 18 Stereo
    {W,
     "PAN: where the effect's sound sits, from left through the center (middle) to right, keeping its power the same.",
     "MONO BASS: keeps the lows in the center below a frequency from 40 Hz to 300 Hz. Left end = off; 100-150 Hz keeps your vocal's body solid in mono.",
     "SIDE TONE: makes the sides brighter (right) or darker (left) above 2 kHz. Middle = unchanged.",
     "SIDE DELAY: delays one side by up to 10 ms for extra width. Middle = off; right delays the right side, left the left side.",
     "ROTATE: turns the stereo image, up to 45 degrees either way. Middle = unchanged; small moves shift the vocal left or right without a plain pan."},
    // 19 Filter
    {"CUTOFF: the filter frequency, 20 Hz (left) to 20 kHz (right). Turn it down with LP for a darker, muffled vocal; up with HP for a thin, radio-like one.",
     "RESONANCE: a peak at the cutoff. Left = smooth; right = a sharp, whistling peak.",
     "LP>BP>HP: the filter type. Left = low-pass (dark); middle = band-pass (thin, telephone-like); right = high-pass (no bass). In between morphs smoothly.",
     "LFO DEPTH: how far the cutoff is swept by the LFO, up to 3 octaves. Middle = no sweep; left and right sweep in opposite directions.",
     "LFO RATE: how fast the cutoff sweeps, 0.05 Hz (left) to 10 Hz (right).",
     "ENV FOLLOW: lets your singing move the cutoff, up to 4 octaves. Middle = off; right opens the filter as you sing louder; left closes it."},
    // 20 Auto-Wah
    {"SENSITIVITY: how easily your voice opens the wah. Left = only loud notes open it; right = even soft singing sweeps it fully.",
     "RANGE: how far the wah sweeps above 300 Hz, from one octave (left) to five octaves (right).",
     "RESONANCE: left = a soft, wide wah; right = a sharp, quacky one.",
     "ATTACK: how fast the wah opens when you sing, 0.3 ms (left) to 30 ms (right).",
     "RELEASE: how fast it closes again, 12 ms (left) to 1.2 s (right). 100-300 ms follows the words.",
     "MODE: the filter type. Left = low-pass (classic wah); middle = band-pass (vocal, quacky); right = high-pass (thin)."},
    // 21 Gain
    {"GAIN: a clean volume change, -24 dB (left) through 0 dB (middle) to +24 dB (right).",
     "PAN: from left through the center (middle) to right, keeping the power the same.",
     "POLARITY: left half = normal; right half = inverted (flips the wave upside down). Use it to fix a double that cancels your lead.",
     W, T,
     "MONO / SWAP: left third = mono (both sides the same); middle = normal; right third = swaps the left and right sides."},
    // 22 Tremolo
    {"RATE: the length of one tremolo cycle, as a note value of the song (1/8 or 1/16 pulses with the beat).",
     "DEPTH: how far the volume dips. Left = no effect; right = fully down to silence on each pulse.",
     "STEREO: left = both sides pulse together; right = the sides pulse in turn, so the sound moves from side to side.",
     "SHAPE: the pulse shape. Left = triangle (smooth ramps); middle = sine (soft); right = square (hard on and off).",
     "OFFSET: moves the pulses against the beat, up to half a cycle either way. Middle = on the beat.",
     T},
    // 23 Stutter
    {"LENGTH: the slice that repeats, as a note value of the song. 1/16 is the classic glitch; 1/4 and longer repeat whole words.",
     "DECAY: how fast the repeats fade. Left = every repeat as loud as the first; right = each one much quieter.",
     "HOLD: click (or automate this control) to repeat the last slice; click again to let your voice through.",
     "PITCH: shifts each repeat a little more, up to 3 semitones per repeat. Middle = no change; right climbs up, left falls down.",
     T, W},
    // 24 Sidechain
    {"AMOUNT: how deep the dip goes, 0 dB (left) to -36 dB (right). 6-12 dB is a gentle pump; more is the full EDM breathing effect.",
     "RELEASE: how fast the vocal comes back after the dip, 10 ms (left) to 810 ms (right). Set it so the vocal is back before the next kick.",
     "What triggers the dip. Beat (SC) = the signal on CT KAVO's sidechain input (route your kick or beat there in your DAW); Pump (note) = an even pump in time with the song, no routing needed: PUMP NOTE sets how often.",
     "ATTACK: how fast the dip reacts to the sidechain, 0.1 ms (left) to 10 ms (right). Used with Beat (SC).",
     "PUMP NOTE: how often the pump hits with Pump (note), from 1/16 (left) through 1/4 to 1 Bar (right). 1/4 pumps on every beat.",
     W},
    // 25 OTT Multiband
    {"DEPTH: how strongly the three bands are squeezed and lifted. Left = no effect; right = the dense, bright, in-your-face sound. 20-40% is often enough on a vocal.",
     "TIME: how fast the compression moves, 40 ms (left) to 440 ms (right) release. Short is aggressive and pumping; long is smoother.",
     "UPWARD: how much the quiet details (breaths, tails) are lifted. Left = none; right = every breath comes up.",
     "LOW SPLIT: where the low band ends, 40 Hz (left) to 360 Hz (right).",
     "HIGH SPLIT: where the high band starts, 790 Hz (left) to 7.9 kHz (right).",
     O},
    // 26 Compressor
    {"AMOUNT: how much the vocal is compressed. Left = gentle (2:1); right = heavy (6:1, with the level made up). 30-60% gives a solid, even vocal.",
     "RELEASE: how fast the compressor lets go, 30 ms (left) to 630 ms (right). 100-200 ms follows the words.",
     "STYLE: the compressor character. Left to right: Punch (fast, aggressive), Clean, Smooth (optical), Warm (tube-like).",
     "ATTACK: how fast it grabs, a quarter (left) to four times (right) the style's own time. Middle = the style's natural attack; slower keeps more punch.",
     "KNEE: how gently it starts, 1.5 dB (left, hard) to 24 dB (right, very soft).",
     O},
    // 27 Chorus
    {"RATE: how fast the chorus moves, 0.1 Hz (left) to 5 Hz (right). 0.3-1 Hz is smooth; faster sounds like vibrato.",
     "DEPTH: how much the copies move. Left = still (just thicker); right = a deep, wobbling chorus.",
     "WIDTH: how differently the two sides move. Left = both sides alike (narrow); right = the widest chorus.",
     "VOICES: how many moving copies, 1 (left) to 5 (right). More voices = a thicker, more ensemble-like sound.",
     T,
     "DELAY: the base delay of the copies, 1.75 ms (left, flanger-like) to 28 ms (right, a loose doubling)."},
    // 28 Phaser
    {"RATE: how fast the phaser sweeps, 0.05 Hz (left) to 5 Hz (right). 0.1-0.5 Hz is the slow, classic swirl.",
     "DEPTH: how far the sweep travels, up to 4 octaves. Left = a still, colored tone; right = the widest sweep.",
     "FEEDBACK: middle = none. Right makes the notches sharper and more resonant; left gives a different, hollower color.",
     "STAGES: how many notches, 2 (left) up to 12 (right). Few stages are subtle; many give a deep, dramatic swirl.",
     "STEREO: left = both sides sweep together; right = the right side runs a quarter cycle ahead, for a wide, swirling sweep.",
     "CENTER: where the sweep sits, 75 Hz (left) to 1.2 kHz (right) at its lowest point. Higher values sweep through the brighter part of your voice."},
    // 29 Rotary Speaker
    {"SPEED: how fast the rotors spin. Left third = slow chorale; right third = fast tremolo. Move it and hear the rotors speed up or slow down.",
     "DEPTH: how strong the swirl and the volume wobble are. Left = subtle; right = the full spinning sound.",
     "DRIVE: drives the cabinet's amplifier. Left = clean; right = warm, growling overdrive.",
     "HORN / DRUM: the balance of the two rotors. Middle = both; right = only the horn (highs); left = only the drum (lows).",
     "MIC DISTANCE: where the mics pick up the cabinet. Left = a soft, blended swirl; right = a stronger pitch wobble and volume tremolo.",
     "RAMP: how fast the rotors change speed, from quick (left, a quarter of the normal time) through normal (middle) to slow (right, four times)."},
    // 30 Vocoder
    {"CARRIER: the note the synth plays. Fully left = it follows the note you sing; otherwise a fixed note from C2 up to C5 (right).",
     "CHORD: what the synth plays on that note, left to right: Single, Octaves, Power 5th, Major, Minor, Sus Pad.",
     "TONE: left = a darker, smoother vocoder with slower bands; right = brighter, with the bands reaching up to 10 kHz for clearer words.",
     "BANDS: how many bands, 8 (left) to 32 (right). Few bands = the classic robot; many = clearer, more understandable words.",
     "FORMANT: moves the vocoder's voice down (left, up to -12 st: bigger, deeper) or up (right, up to +12 st: smaller). Middle = natural.",
     "SIBILANCE: mixes noise into the top bands so your esses and t's come through. Left = none (softer words); right = crisp, clear consonants."},
    // 31 Granular
    {"GRAIN SIZE: how long each grain is, 20 ms (left) to 400 ms (right). Short grains glitter and stutter; long ones make smooth, frozen pads.",
     "SPRAY: how far back in time and across the speakers the grains are scattered. Left = tight, close to your voice; right = a wide, loose cloud.",
     "PITCH: the grains' pitch, -12 (left) through 0 (middle) to +12 semitones (right). +12 gives a shimmering octave cloud.",
     "DENSITY: how many grains play at once. Left = sparse, separate grains; right = a thick, continuous cloud.",
     "DIRECTION: left = grains play backwards; middle = forwards; right = a random mix of forwards and backwards.",
     "WIDTH: how far the grains scatter across the speakers (together with SPRAY). Left = mono; middle = normal; right = twice as wide."},
    // 32 Vinyl & Tape Age
    {"CRACKLE: how much record crackle and dust you hear. Left = none; right = a worn old record.",
     "WOW & FLUTTER: how much the pitch wobbles like an old tape or turntable. Left = steady; right = seasick and warped.",
     "AGE: narrows the sound and adds hiss as the media gets older. Left = clean and full; right = thin and muffled, like an old answering machine.",
     "SPEED: plays the tape slightly slow (left, up to a semitone down) or fast (right, up to a semitone up). Middle = true speed.",
     W,
     "HISS: the level of tape hiss, which grows with AGE. Left = none; middle = normal; right = twice as much."},
}};

}  // namespace kavo::analysis::help
