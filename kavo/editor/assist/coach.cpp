/*
 * Holds the guided chain-building steps and runs the listening pass that diagnoses a voice.
 * start_listening asks the shared analysis for a fresh look at the raw input, and
 * coach_listen_step is called repeatedly until enough singing has come in. It then writes the
 * findings to the chat and queues the suggested moves as pending fixes. When those are applied,
 * take_listen_fix_base lets a repeated fix start from the values before the first one. The
 * analysis is shared through atomics, so the order of loads and stores matters.
 */
#include "kavo/editor/assist/coach.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "kavo/analysis/shared_analysis.h"
#include "kavo/analysis/voice_setup.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/undo_history.h"

namespace kavo::editor {
namespace {

using assistant::ChangeMode;

// Coach settings are absolute, so doing a step twice gives the same result as doing it once.
constexpr CoachSetting set(std::string_view key, float v) { return {key, ChangeMode::Set, v}; }

// The switch comes first, then the values of its section. Keys are looked up when the step is
// applied, and one that matches no parameter is skipped without a message, so check the spelling.
constexpr CoachSetting kCleanup[] = {set("c_on", 1.0f), set("plos", 30.0f), set("breath", 25.0f),
                                     set("declick", 20.0f)};
constexpr CoachSetting kCompression[] = {set("d_on", 1.0f), set("ckind", 2.0f), set("thr", -22.0f), set("ratio", 3.5f),
                                         set("atk", 10.0f), set("rel", 120.0f), set("mkup", 4.0f)};
// The speed of 78 lies in the 70-85 band that the step's text calls modern and tight; keep the two
// in agreement.
constexpr CoachSetting kTuning[] = {set("t_on", 1.0f), set("speed", 78.0f), set("amt", 100.0f), set("human", 15.0f)};
constexpr CoachSetting kTone[] = {set("e_on", 1.0f), set("drive", 10.0f), set("air", 2.0f), set("pres", 1.0f)};
// Delay division 14 is the quarter note.
constexpr CoachSetting kSpace[] = {set("dly_on", 1.0f),   set("dly", 10.0f),   set("dlydiv", 14.0f),
                                   set("dlyduck", 50.0f), set("rev_on", 1.0f), set("rev", 12.0f),
                                   set("revk", 0.0f),     set("rsize", 45.0f), set("rpre", 20.0f)};
// Switches on two sections, since the step promises both doubles and spread.
constexpr CoachSetting kWidth[] = {set("dbl_on", 1.0f), set("dbl", 15.0f), set("i_on", 1.0f), set("spread", 15.0f)};
// The ceiling of -1 is also quoted in the step's text.
constexpr CoachSetting kLoudness[] = {set("lon", 1.0f), set("ceil", -1.0f)};

// Used for the listening step, which has no settings of its own to offer.
constexpr std::string_view kListenFooter = "(NEXT moves on \u00b7 STOP COACHING ends it)";
constexpr std::string_view kDoItFooter =
    "Say \"fix it\" or press DO IT FOR ME \u00b7 NEXT moves on \u00b7 STOP COACHING ends it.";

std::uint64_t publications(const analysis::SharedAnalysis& a) {
  // Acquire ordering keeps the snapshot read that follows from moving ahead of this count.
  return a.analysis_count.load(std::memory_order_acquire);
}

// Both limits belong to the middle: -26 and -12 are "good", -27 is "low" and -11 is "hot".
std::string level_word(float level_db) {
  if (level_db < -26.0f) return "low";
  if (level_db > -12.0f) return "hot";
  return "good";
}

}  // namespace

// st.coach_step is an index into this table, so the order here is the order of the walk. Each "Do
// it for me" sentence describes the settings beside it and must change with them.
const std::array<CoachStep, kCoachStepCount> COACH_STEPS = {{
    {"Your voice and your level",
     "Sing a normal verse for about 8 seconds. I'll listen to your raw voice and set the input level, the low cut, "
     "any mud or harshness, and the de-esser for YOUR voice. Press LISTEN (or say \"listen\"), then sing.",
     {},
     0,
     true},
    {"Cleanup",
     "Cleanup removes what you never want to hear: pops on P and B, loud breaths, mouth clicks, rumble. Listen to "
     "the gaps between lines: if you hear pops, clicks or noise, this is where they go. Do it for me = gentle "
     "plosive, breath and click control.",
     kCleanup, 0, false},
    {"Compression",
     "Compression keeps your loud and soft words closer together so the vocal sits steady over the beat. Aim for "
     "3-6 dB of gain reduction on the loud lines (watch the GR meter). Do it for me = an opto-style compressor "
     "that's smooth on vocals.",
     kCompression, 2, false},
    {"Tuning",
     "Set the KEY and SCALE of the song first (DETECT KEY listens to the beat or your voice). Then pick how it "
     "should feel: Retune Speed 40-60 = natural, 70-85 = modern and tight, 95-100 = the hard robotic sound. Do it "
     "for me = a modern, tight tune.",
     kTuning, 3, false},
    {"Tone",
     "Tone is the color: a little saturation for warmth and density, presence (3-5 kHz) to come forward, air "
     "(10 kHz+) to sound expensive. Small moves go a long way. Do it for me = light warmth with some air.",
     kTone, 5, false},
    {"Space: delay and reverb",
     "Space puts the vocal in a room. Keep it lower than you think: a quarter-note echo you barely notice and a "
     "short plate with some pre-delay keep the words clear. Duck them from your vocal so they open up in the gaps. "
     "Do it for me = that setup.",
     kSpace, 10, false},
    {"Width",
     "Width makes the vocal feel bigger: doubles on the sides for hooks, or a little SPREAD in the Imager. Keep the "
     "lead itself in the center. Do it for me = soft doubles and a little spread.",
     kWidth, 8, false},
    {"Loudness and safety",
     "Last: the output. The limiter with a -1 dB ceiling keeps peaks safe, and AUTO LOUD (right side) sets the "
     "level so it sits at streaming loudness. Play your loudest part and check the meters stay out of the red. Do "
     "it for me = limiter on at -1 dB.",
     kLoudness, 255, false},
}};

std::string coach_step_prompt(std::size_t s) {
  // An index past the end shows the last step, in the number as well as the text. Index 0 is shown
  // as step 1.
  const CoachStep& step = COACH_STEPS[std::min(s, kCoachStepCount - 1)];
  return fmt::format("COACH \u00b7 step {} of {}: {}\n{}\n{}", std::min(s, kCoachStepCount - 1) + 1, kCoachStepCount,
                     step.title, step.text, step.listens ? kListenFooter : kDoItFooter);
}

void start_listening(EditorState& st) {
  // Set before the check below, so the request to listen is remembered even if no analysis is
  // attached yet.
  st.listen_pending = true;
  st.coach_listening = true;
  if (!st.shared || !st.shared->analysis) return;
  analysis::SharedAnalysis& a = *st.shared->analysis;
  a.analysis_tap.store(static_cast<std::uint8_t>(analysis::AnalysisTap::main_input), std::memory_order_relaxed);
  st.tap_mirror = static_cast<std::uint8_t>(analysis::AnalysisTap::main_input);
  // The release increment comes after the input choice is stored, so a reader that acquires the
  // new request count also sees which input to use.
  a.analysis_requests.fetch_add(1, std::memory_order_release);
  // The baseline that coach_listen_step counts from.
  st.listen_start_count = publications(a);
}

void coach_listen_step(EditorState& st) {
  if (!st.coach_listening || !st.listen_pending || !st.shared || !st.shared->analysis) return;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  // Waits for two new results: with a count of 10 at the start, it goes on at 12. The first could
  // come from a pass already under way when the request was made.
  if (publications(a) < st.listen_start_count + 2) return;
  const analysis::Profile p = analysis::read_analysis_snapshot(a);
  // Not yet enough singing (or a value that is no number): the analysis keeps accumulating.
  if (!(p.active_s >= kListenSeconds)) return;

  // Clearing the flags makes later calls return at once, so a listening pass is reported once.
  st.coach_listening = false;
  switch_tap_off(st);
  st.listen_pending = false;
  st.listen_start_count = publications(a);

  analysis::VoiceSetup changes = analysis::coach_setup(p);
  std::vector<std::string> heard;
  heard.push_back(
      fmt::format("Your level while singing: {:.0f} dBFS average ({}).", p.level_db, level_word(p.level_db)));
  // The comparison is strict: -55 adds the advice, exactly -60 does not.
  if (p.noise_db > -60.0f) {
    heard.push_back(fmt::format(
        "Background noise between lines is high ({:.0f} dBFS): try the Noise Remover (say \"why is it noisy\").",
        p.noise_db));
  }
  if (p.tail_db > -16.0f)
    heard.emplace_back("Your recording has a lot of room sound after each line: the Room Remover can shorten it.");
  if (p.range_db > 18.0f) {
    heard.push_back(fmt::format(
        "Big jumps between loud and soft moments ({:.0f} dB): compression and the leveler will even it out.",
        p.range_db));
  }
  const float lufs = st.shared->published.display.lufs_integrated.load(std::memory_order_relaxed);
  analysis::Diagnosis tips = analysis::diagnosis_tips(p, lufs);
  for (std::string& line : tips.lines) heard.push_back(std::move(line));
  // The tips go after the setup changes and moves are applied in list order, so where both set the
  // same control the tip has the last word.
  for (analysis::SetupChange& c : tips.changes) changes.push_back(std::move(c));

  std::vector<std::string> set_lines;
  // Fixes still waiting from an earlier question are replaced, not added to.
  st.pending_fixes.clear();
  for (const analysis::SetupChange& c : changes) {
    // A change without a reason is still queued below, so "fix it" may apply more than the chat
    // lists.
    if (!c.reason.empty()) set_lines.push_back(c.reason);
    st.pending_fixes.push_back({c.id, c.relative ? ChangeMode::Add : ChangeMode::Set, c.value});
  }
  // This exact text is how apply_live recognises a listen fix and remembers the values before it.
  st.pending_fix_reply = std::string(kListenFixReply);

  st.assistant_chat.push_back(
      {0, fmt::format("Here's what I heard ({:.0f} s of singing):\n{}\nWhat I'd set for your voice:\n{}\nSay \"fix "
                      "it\" or press FIX IT to apply all of it (UNDO takes it back).",
                      p.active_s, fmt::join(heard, "\n"), fmt::join(set_lines, "\n"))});
  st.last_listen_result = p;
}

std::optional<std::vector<float>> take_listen_fix_base(EditorState& st, ctclap::ParamSetter& setter) {
  // The base is taken out whatever happens next; apply_live stores a new one after the fix.
  std::optional<ListenFixBase> base = std::exchange(st.listen_fix_base, std::nullopt);
  // Usable only if the user has not stepped back and nothing was recorded since. If the fix left 5
  // snapshots and a later edit made it 6, the new fix builds on the current sound.
  if (!base || st.history.position || st.history.snapshots.size() != base->length) return std::nullopt;
  // Puts the old values back first, so controls that the earlier fix moved and the new one leaves
  // out also return.
  apply_snapshot(st, setter, base->values);
  // The base restores what the fix's own step already holds: no second step on this frame.
  st.history.last_recorded_frame = st.frame_counter;
  return std::move(base->values);
}

}  // namespace kavo::editor
