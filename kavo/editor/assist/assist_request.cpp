/*
 * Turns one request text into chat lines, parameter moves and history steps.
 * handle_assistant_request tries the tour first, then a chain built from words, and splits what is
 * left into clauses. run_command answers a clause directly in the reply or fills a ClauseOut with
 * moves, which go to apply_live for the sound being heard or to apply_to_scene for another song
 * part. The clauses share one Request, which gathers the reply and remembers whether the undo step
 * is already recorded. Fixes offered by a problem answer or a listening pass wait in the
 * EditorState until a later "fix it".
 */
#include "kavo/editor/assist/assist_request.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

#include "kavo/editor/chains/chain_rules.h"
#include "kavo/analysis/assistant/chain_description.h"
#include "kavo/analysis/assistant/control_phrases.h"
#include "kavo/analysis/assistant/problem_fixes.h"
#include "kavo/analysis/assistant/request_parse.h"
#include "kavo/analysis/assistant/request_text.h"
#include "kavo/editor/assist/coach.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/frame_rules.h"
#include "kavo/editor/hover_help.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/text/caseless.h"
#include "kavo/text/char_class.h"

namespace kavo::editor {

// The extern declaration in the header gives this const external linkage; without it the name
// would be private to this source file.
const std::string_view kAssistHelp =
    "Here's what I can do:\n\u2022 Change the sound: \"darker\", \"more air and less reverb\", \"punchier, then "
    "wider\".\n\u2022 Studio words: \"pro compression\", \"glue it\", \"LA-2A\", \"1176\", \"tame the low mids\", "
    "\"slapback\", \"tape saturation\", \"pre-delay\", \"radio ready vocal\".\n\u2022 Exact values: \"reverb to "
    "25%\", \"threshold -22\", \"delay 1/8 dotted\", \"raise the air by 2\".\n\u2022 Tour: \"show me around\" walks "
    "you through the screen.\n\u2022 Build a chain: \"build me a warm R&B chain with air\", \"make an aggressive "
    "trap chain, comp before EQ\" (order + section copies).\n\u2022 Sections: \"turn off the delay\", \"harmony "
    "on\", \"bypass the doubler\".\n\u2022 Scenes: \"more echo on the hook\", \"less reverb for the verse\".\n\u2022 "
    "Explain: \"what does upward do?\", \"explain the de-esser\", \"explain this preset\".\n\u2022 Problems: \"why "
    "is it muddy?\", \"my vocal sounds thin\" (I'll explain and offer a fix: say \"fix it\").\n\u2022 LISTEN: sing "
    "for about 8 seconds and I'll diagnose your vocal (tone, level, noise, room, plosives, breaths, pitch, "
    "clipping, loudness) and offer fixes.\n\u2022 COACH: I walk you through building a chain step by step (say "
    "\"stop coaching\" any time).\n\u2022 \"undo\", \"redo\", \"what did you change?\". Styles: \"sound like "
    "Atlanta trap\", \"thrash metal vibe\".";

namespace {

using assistant::ChangeMode;
using assistant::SongPart;
namespace cmd = assistant::command;

// Dropped from an explain request before matching. Left in, they would lower the score, which
// divides by the number of query words.
constexpr std::array<std::string_view, 17> kStopWords = {"the",  "a",      "an",      "of",   "this", "that",
                                                         "knob", "button", "control", "on",   "in",   "my",
                                                         "it",   "for",    "do",      "does", "is"};

// Compared with the lowered request, so entries must be lower case.
constexpr std::array<std::string_view, 4> kTourWords = {"tour", "show me around", "walk me through",
                                                        "where is everything"};

// The first placeholder takes the joined notes, the second the sentence about section copies. That
// sentence brings its own leading space, so nothing is left over when it is empty.
constexpr std::string_view kChainBuiltText =
    "Built your chain: {}.{} Every copy is its own tab, so tweak anything. Say \"undo\" to go back, or save it in "
    "CHAIN PRESETS (the three-line button by the tabs).";

std::optional<WordsChain> words_chain(std::string_view lowered) {
  auto built = chain_from_words(lowered);
  if (!built) return std::nullopt;
  return WordsChain{std::move(built->chain), std::move(built->notes)};
}
// Has static storage, so default_chain_builder can hand out a reference to it.
constexpr ChainBuilder kWordChains{&words_chain, &apply_chain};

// Drops from the front, where the oldest lines are. A chat already at or below the limit is left
// alone.
void trim_chat(EditorState& st, std::size_t keep) {
  while (st.assistant_chat.size() > keep) st.assistant_chat.pop_front();
}

void say(EditorState& st, std::string text) { st.assistant_chat.push_back({kFromAssistant, std::move(text)}); }

SongPart current_song_part(const EditorState& st) {
  const ctclap::Param* p = param_by_id(st, "scene");
  const double v = p != nullptr ? p->plain() : 0.0;
  // Rounds to the nearest scene and keeps it within 0..3, so the result can index kSongPartNames:
  // 1.6 gives 2 (Bridge), 7 gives 3 (Ad-Lib). A missing parameter or a value that is not finite
  // counts as 0 (Verse).
  return static_cast<SongPart>(std::clamp(std::isfinite(v) ? static_cast<int>(std::lround(v)) : 0, 0, 3));
}

std::string_view part_name(SongPart part) { return kSongPartNames[static_cast<std::size_t>(part)]; }

std::string display_name(const EditorState& st, std::string_view key) {
  const ctclap::Param* p = param_by_id(st, ParamRef::parse(key));
  // A key with no parameter is shown as it stands, so the reply still names something.
  return p != nullptr ? p->name() : std::string(key);
}

// Copies the keys into strings because pending fixes are kept in the editor state after the
// request has ended.
std::vector<ChangeRecord> owned(std::span<const assistant::ParamChange> moves) {
  std::vector<ChangeRecord> out;
  out.reserve(moves.size());
  for (const auto& m : moves) out.push_back({std::string(m.key), m.mode, m.value});
  return out;
}

// The reply of a `Changes` clause as the finishing line reuses it: "Done — added more air."
// becomes "added more air".
std::string cleaned_reply(std::string_view reply) {
  // Must match the opening of the parser's replies character for character, long dash included, or
  // the prefix stays in the reply.
  static constexpr std::string_view kDone = "Done \u2014 ";
  while (reply.starts_with(kDone)) reply.remove_prefix(kDone.size());
  while (reply.ends_with('.')) reply.remove_suffix(1);
  return std::string(reply);
}

// The row doubles as the index into a saved value list, as apply_live uses it, so those lists must
// keep the order of st.param_list.
std::optional<std::size_t> param_list_row(const EditorState& st, std::string_view key) {
  for (std::size_t i = 0; i < st.param_list.size(); ++i) {
    if (st.param_list[i].first == key) return i;
  }
  return std::nullopt;
}

// Finds the control whose name fits the term best and returns its hover help. Names are scored by
// shared words, and a control without help text is passed over even if its name fits perfectly.
std::string explain_term(const EditorState& st, const std::string& term) {
  std::vector<std::string_view> query;
  // The query words are views into this string, so it has to outlive them.
  const std::string lowered = text::lower_case(term);
  for (std::string_view w : text::white_space_tokens(lowered)) {
    if (is_not_stop_word(w)) query.push_back(w);
  }
  const ctclap::Param* best = nullptr;
  std::string_view best_help;
  double best_score = 0.0;
  if (!query.empty()) {
    for (const auto& [id, p] : st.param_list) {
      if (p == nullptr) continue;
      const std::string& name = p->name();
      const std::string lowered_name = text::lower_case(name);
      const std::vector<std::string_view> words = text::white_space_tokens(lowered_name);
      if (words.empty()) continue;
      std::size_t m = 0;
      for (std::string_view q : query) {
        // Words of up to three letters must match in full, so "air" does not hit "airy"; longer
        // ones may be a beginning, so "comp" hits "compressor".
        const bool hit = std::any_of(words.begin(), words.end(),
                                     [q](std::string_view w) { return q.size() > 3 ? w.starts_with(q) : w == q; });
        if (hit) ++m;
      }
      if (m == 0) continue;
      const auto help = hover_help_text(st, name);
      if (!help) continue;
      // Rewards covering the query first, then covering the name, with a small penalty for length.
      // For the query "air", a control named "Air" gets 1 + 0.5 - 0.003 = 1.497 and one named "Air
      // Band" gets 1 + 0.25 - 0.008 = 1.242.
      const double score = static_cast<double>(m) / static_cast<double>(query.size()) +
                           0.5 * static_cast<double>(m) / static_cast<double>(words.size()) -
                           0.001 * static_cast<double>(name.size());
      // On a tie the earlier control in the list stays.
      if (best == nullptr || score > best_score) {
        best = p;
        best_help = *help;
        best_score = score;
      }
    }
  }
  if (best == nullptr) {
    return fmt::format(
        "I couldn't find a control called \"{}\". Hover any knob or button and its explanation shows up in the small "
        "Kavo Assist box.",
        term);
  }
  return fmt::format("{}: {}", best->name(), best_help);
}

// What one clause leaves behind.
struct ClauseOut {
  // Left empty when the command answered by itself; the caller then skips both the applying and
  // the finishing line.
  std::vector<ChangeRecord> changes;
  std::string reply;
};

// Lives for one call of handle_assistant_request and is passed through all its clauses. The
// references must stay valid for that call.
struct Request {
  EditorState& st;
  ctclap::ParamSetter& setter;
  std::vector<std::string> lines;         // the reply's lines
  std::vector<std::string> descriptions;  // "{name}: {old} -> {new}" of the whole request
  bool step_taken = false;                // the request's undo step is recorded
};

// Dispatches on the command's type at compile time. A branch either adds lines to r.lines, or
// fills out.changes and out.reply and leaves the applying to the caller, which knows the song
// part.
void run_command(Request& r, const assistant::AssistantCommand& command, ClauseOut& out) {
  EditorState& st = r.st;
  std::visit(
      [&](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, cmd::Undo>) {
          // With no position set, the current state counts as lying just past the last snapshot:
          // with three snapshots the first undo goes to index 2, the next to 1. Index 0 is the end
          // of the line.
          const std::size_t target = st.history.position.value_or(st.history.snapshots.size());
          if (target > 0) {
            undo_redo(st, r.setter, target - 1);
            r.lines.emplace_back(kUndone);
          } else {
            r.lines.emplace_back(kNothingToUndo);
          }
        } else if constexpr (std::is_same_v<C, cmd::Redo>) {
          // A position exists only after stepping back, so without one there is nothing ahead to
          // return to.
          if (st.history.position) {
            undo_redo(st, r.setter, *st.history.position + 1);
            r.lines.emplace_back(kRedone);
          } else {
            r.lines.emplace_back(kNothingToRedo);
          }
        } else if constexpr (std::is_same_v<C, cmd::Help>) {
          r.lines.emplace_back(kAssistHelp);
        } else if constexpr (std::is_same_v<C, cmd::WhatChanged>) {
          r.lines.push_back(st.last_changes.empty()
                                ? std::string("I haven't changed anything yet.")
                                : fmt::format("My last changes:\n{}", fmt::join(st.last_changes, "\n")));
        } else if constexpr (std::is_same_v<C, cmd::CoachMe>) {
          st.coach_step = 0;
          open_page(st, Page::assist);
          r.lines.push_back(coach_step_prompt(0));
        } else if constexpr (std::is_same_v<C, cmd::StopCoaching>) {
          st.coach_step.reset();
          r.lines.emplace_back(kCoachStopped);
        } else if constexpr (std::is_same_v<C, cmd::Next> || std::is_same_v<C, cmd::Back>) {
          if (!st.coach_step) {
            r.lines.emplace_back(kNotCoaching);
            // Leaves the visitor, not the request: later clauses still run.
            return;
          }
          const int s = *st.coach_step;
          // Computed as int so that going back from step 0 gives -1 and is held at 0; the stored
          // step is an unsigned byte and would wrap.
          const int next = std::is_same_v<C, cmd::Next> ? s + 1 : std::max(s - 1, 0);
          // Moving past the last step ends the coaching instead of staying on it.
          if (next >= static_cast<int>(kCoachStepCount)) {
            st.coach_step.reset();
            r.lines.emplace_back(kCoachFinished);
          } else {
            st.coach_step = static_cast<std::uint8_t>(next);
            r.lines.push_back(coach_step_prompt(static_cast<std::size_t>(next)));
          }
        } else if constexpr (std::is_same_v<C, cmd::Listen>) {
          start_listening(st);
          r.lines.push_back(
              fmt::format("Listening\u2026 sing normally for about {:.0f} seconds (your raw voice, before the chain). "
                          "I'll tell you what I hear and what I'd fix.",
                          kListenSeconds));
        } else if constexpr (std::is_same_v<C, cmd::FixIt>) {
          // Waiting fixes come before the coach step, so during coaching a diagnosis is applied
          // first and the step's own settings need another "fix it".
          if (!st.pending_fixes.empty()) {
            // Taking the list empties it, so the same relative moves are not applied again by a
            // second "fix it".
            out.changes = std::exchange(st.pending_fixes, {});
            out.reply = std::exchange(st.pending_fix_reply, {});
          } else if (st.coach_step) {
            const CoachStep& step = COACH_STEPS[std::min<std::size_t>(*st.coach_step, kCoachStepCount - 1)];
            for (const CoachSetting& s : step.settings) out.changes.push_back({std::string(s.key), s.mode, s.value});
            // apply_live recognises a coach step by the opening "did the", so the two wordings
            // must change together.
            out.reply = fmt::format("did the \"{}\" step", step.title);
          } else {
            r.lines.emplace_back(kNothingWaiting);
          }
        } else if constexpr (std::is_same_v<C, cmd::ExplainPreset>) {
          const FactoryCatalogue& f = factory_catalogue(st);
          r.lines.push_back(
              st.params ? assistant::describe_chain_settings(*st.params, st.field("preset-name"), f.table, f.aliases)
                        : std::string(assistant::kCleanChainDescription));
        } else if constexpr (std::is_same_v<C, cmd::ExplainTerm>) {
          r.lines.push_back(explain_term(st, c.term));
        } else if constexpr (std::is_same_v<C, cmd::Problem>) {
          const assistant::ProblemEntry& e = assistant::problem_entry(c.problem);
          // Nothing is applied yet. The new fix replaces whatever was waiting, including the
          // result of a listening pass.
          st.pending_fixes = owned(e.fix);
          st.pending_fix_reply = fmt::format("fixed it ({})", e.fixed_word);
          r.lines.push_back(fmt::format(
              "{} Say \"fix it\" (or press FIX IT) and I'll do that. For a full check, press LISTEN and sing.",
              e.explanation));
        } else if constexpr (std::is_same_v<C, cmd::Switch>) {
          const float v = c.on ? 1.0f : 0.0f;
          out.changes.push_back({std::string(c.key), ChangeMode::Set, v});
          // The two removers are one job to the user.
          if (c.key == "rnoise") out.changes.push_back({"rroom", ChangeMode::Set, v});
          out.reply = fmt::format("switched {} {}", display_name(st, c.key), c.on ? "on" : "off");
        } else if constexpr (std::is_same_v<C, cmd::SetValue>) {
          ChangeRecord rec{std::string(c.key), ChangeMode::Set, c.value};
          if (c.mode == assistant::SetMode::By) {
            rec.mode = ChangeMode::Add;
          } else if (c.mode == assistant::SetMode::Percent) {
            const ctclap::Param* p = param_by_id(st, ParamRef::parse(c.key));
            // The fallback of 10 just keeps the arithmetic defined: a key without a parameter is
            // skipped when the moves are applied.
            const double span = p != nullptr ? param_span(*p) : 10.0;
            rec.mode = ChangeMode::Add;
            // A percentage is a share of the whole travel in plain units, not of the current
            // value. On a control running from -60 to 0, "25 percent" adds 15.
            rec.value = static_cast<float>(c.value * span / 100.0);
          }
          // Setting a control is pointless while its section is off.
          if (const auto sw = assistant::section_switch_of(c.key))
            out.changes.push_back({std::string(*sw), ChangeMode::Set, 1.0f});
          out.changes.push_back(std::move(rec));
          out.reply = fmt::format("set {}", display_name(st, c.key));
        } else if constexpr (std::is_same_v<C, cmd::Changes>) {
          if (c.style) {
            const FactoryCatalogue& f = factory_catalogue(st);
            if (const presets::FactoryPreset* preset = presets::find_factory_preset(*c.style, f.table, f.aliases)) {
              // Makes apply_live record no further step for moves that follow the style in this
              // request.
              r.step_taken = true;
              apply_factory_preset(st, r.setter, *preset);
            }
          }
          out.changes = owned(c.changes);
          // A style with no extra moves, or a clause the parser could only answer, passes the
          // parser's reply on unchanged.
          if (out.changes.empty()) {
            r.lines.push_back(c.reply);
          } else {
            out.reply = cleaned_reply(c.reply);
          }
        }
      },
      command);
}

// The normalised value to store for a plain one, kept on the travel.
float stored_normalized(const ctclap::Param& p, double plain) {
  // A plain value beyond the range ends at the nearer end of the travel, and one that converts to
  // no number ends at the bottom.
  const double n = plain_to_normalized(p, plain);
  return static_cast<float>(std::clamp(std::isnan(n) ? 0.0 : n, 0.0, 1.0));
}

// Song-part path: the changes go into that part's stored scene, not into the sound.
std::vector<std::string> apply_to_scene(Request& r, const std::vector<ChangeRecord>& changes, SongPart target) {
  EditorState& st = r.st;
  std::vector<std::string> descriptions;
  const bool stored = st.edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& scenes) {
    // Starts from an empty list, so a repeated run of this edit would not list a change twice.
    descriptions.clear();
    const auto slot = static_cast<std::size_t>(target);
    // Makes room for the four song parts; new slots stay empty until a change is meant for them.
    if (scenes.size() < 4) scenes.resize(4);
    std::optional<presets::ValueList>& scene = scenes[slot];
    if (!scene) {
      // A scene the user never stored starts as the sound playing now.
      scene.emplace();
      scene->reserve(st.param_list.size());
      for (const auto& [id, p] : st.param_list) {
        if (p != nullptr) scene->push_back({id, static_cast<float>(p->normalized())});
      }
    }
    for (const ChangeRecord& rec : changes) {
      const ctclap::Param* p = param_by_id(st, ParamRef::parse(rec.key));
      // Unknown keys and values that are not finite are passed over without stopping the remaining
      // moves.
      if (p == nullptr || !std::isfinite(rec.value)) continue;
      auto it = std::find_if(scene->begin(), scene->end(), [&](const auto& v) { return v.id == rec.key; });
      // A stored scene may lack this parameter. It then starts from the live value, which gives a
      // relative move something to add to.
      if (it == scene->end()) {
        scene->push_back({rec.key, static_cast<float>(p->normalized())});
        // Taken again after the push, since growing the list can invalidate iterators.
        it = scene->end() - 1;
      }
      const double old_plain = plain_at_normalized(*p, it->value);
      const double new_plain = rec.mode == ChangeMode::Set ? rec.value : old_plain + rec.value;
      it->value = stored_normalized(*p, new_plain);
      const std::string old_text = p->plain_text(old_plain);
      // Reads the text back from the stored value, after clamping. A push beyond the end of the
      // travel therefore shows the value really kept, or no description if it was already there.
      const std::string new_text = p->plain_text(plain_at_normalized(*p, it->value));
      if (old_text != new_text) descriptions.push_back(fmt::format("{}: {} -> {}", p->name(), old_text, new_text));
    }
  });
  // If the edit was not stored, the reply must not list changes.
  if (!stored) descriptions.clear();
  return descriptions;
}

// Live path: the changes go into the sound under the request's one undo step.
std::vector<std::string> apply_live(Request& r, std::vector<ChangeRecord> changes, const std::string& reply) {
  EditorState& st = r.st;
  // The reply text is the signal here: coach_listen_step queues its fixes with this same constant,
  // and "fix it" hands it on unchanged.
  const bool listen_fix = reply == kListenFixReply;
  std::optional<std::vector<float>> base = listen_fix ? take_listen_fix_base(st, r.setter) : std::nullopt;
  std::vector<float> before;
  if (base) {
    // Repeated fixes start again from the values before the first, so they never pile up.
    for (ChangeRecord& rec : changes) {
      // Absolute moves need no base. A relative one becomes absolute: if the value was 0 before
      // the first fix and that fix made it 2, a second fix of +3 sets 3, not 5.
      if (rec.mode != ChangeMode::Add) continue;
      const auto row = param_list_row(st, rec.key);
      // The saved list may be shorter than the row or the row may hold no parameter; the move then
      // stays relative.
      if (!row || *row >= base->size() || st.param_list[*row].second == nullptr) continue;
      rec.mode = ChangeMode::Set;
      rec.value = static_cast<float>(plain_at_normalized(*st.param_list[*row].second, (*base)[*row]) + rec.value);
    }
    // Carries the oldest values forward, so a third fix also starts from before the first.
    before = std::move(*base);
  } else {
    // Has to come before the first change, or the snapshot would already contain it. Later clauses
    // of the same request share the step.
    if (!r.step_taken) record_history_step(st);
    before = st.history.snapshots.empty() ? snapshot_values(st) : st.history.snapshots.back();
  }
  // The label depends on the reply's wording as well as on an open coach step; other fixes made
  // during coaching get the general label.
  if (st.coach_step && reply.starts_with("did the")) {
    const CoachStep& step = COACH_STEPS[std::min<std::size_t>(*st.coach_step, kCoachStepCount - 1)];
    name_history_step(st, fmt::format("Coach: {}", step.title));
  } else {
    name_history_step(st, fmt::format("Kavo Assist: {}", reply));
  }

  std::vector<std::string> descriptions;
  for (const ChangeRecord& rec : changes) {
    ctclap::Param* p = param_by_id(st, ParamRef::parse(rec.key));
    if (p == nullptr || !std::isfinite(rec.value)) continue;
    // Read inside the loop, so a second move on the same key builds on the first.
    const double old_plain = p->plain();
    const std::string old_text = p->text();
    const double new_plain = rec.mode == ChangeMode::Set ? rec.value : old_plain + rec.value;
    set_param_normalized(st, r.setter, *p, stored_normalized(*p, new_plain));
    const std::string new_text = p->text();
    if (old_text != new_text) descriptions.push_back(fmt::format("{}: {} -> {}", p->name(), old_text, new_text));
  }
  // The length is taken after this fix's own step, so take_listen_fix_base can tell whether
  // anything was recorded since.
  if (listen_fix) st.listen_fix_base = ListenFixBase{std::move(before), st.history.snapshots.size()};
  // Set even when no value moved, because the step exists by now.
  r.step_taken = true;
  return descriptions;
}

// Compares nothing itself: an empty list means no displayed text changed. Descriptions are
// collected for the end of the reply, after the sentences of all clauses.
void finish_clause(Request& r, const std::string& reply, std::vector<std::string> descriptions) {
  const std::string said = text::capitalize_first(reply);
  if (descriptions.empty()) {
    r.lines.push_back(fmt::format("{} (it was already set that way).", said));
    return;
  }
  r.lines.push_back(fmt::format("{}.", said));
  for (std::string& d : descriptions) r.descriptions.push_back(std::move(d));
}

// A hit ends the request there, so in "show me around and add air" the second half is not carried
// out.
bool asks_for_tour(std::string_view lowered) {
  return std::any_of(kTourWords.begin(), kTourWords.end(),
                     [lowered](std::string_view w) { return assistant::contains(lowered, w); });
}

}  // namespace

const ChainBuilder& default_chain_builder() { return kWordChains; }

std::pair<bool, SongPart> scene_only_clause(std::string_view clause) {
  const auto part = assistant::detect_song_part(clause);
  if (!part) return {false, SongPart::Verse};
  std::string rest(clause);
  for (std::string_view p : {"on the", "for the", "in the"}) rest = remove_all(rest, p);
  // Counts the words left once the linking phrases are gone. "on the hook" leaves one word and is
  // a bare mention; "more echo on the hook" leaves three and is a request of its own.
  return {text::white_space_tokens(rest).size() < 3, *part};
}

std::string remove_all(std::string_view text, std::string_view pattern) {
  // An empty pattern is found at every position without moving on, so the loop below would never
  // end.
  if (pattern.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  // Makes a single pass and does not look again at text joined by a removal: taking "ab" out of
  // "aabb" leaves "ab".
  while (true) {
    const std::size_t hit = text.find(pattern, at);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(at, hit - at));
    at = hit + pattern.size();
  }
  out.append(text.substr(at));
  return out;
}

double plain_at_normalized(const ctclap::Param& p, double normalized) {
  const double n = std::clamp(std::isnan(normalized) ? 0.0 : normalized, 0.0, 1.0);
  // The casts below rely on kind() naming the parameter's real type.
  switch (p.kind()) {
    case ctclap::ParamKind::Float:
      return static_cast<const ctclap::FloatParam&>(p).range().unnormalize(static_cast<float>(n));
    case ctclap::ParamKind::Int: {
      const auto& i = static_cast<const ctclap::IntParam&>(p);
      // Rounds to a whole option: with a range of 0 to 3, position 0.5 gives 1.5 and so 2. The
      // subtraction is done in double, so a wide range cannot overflow.
      return i.min() + std::round(n * (static_cast<double>(i.max()) - i.min()));
    }
    case ctclap::ParamKind::Bool:
      return n >= 0.5 ? 1.0 : 0.0;
  }
  return n;
}

double param_span(const ctclap::Param& p) { return plain_at_normalized(p, 1.0) - plain_at_normalized(p, 0.0); }

// Compares exactly, so the word must already be lower case.
bool is_not_stop_word(std::string_view word) {
  return std::find(kStopWords.begin(), kStopWords.end(), word) == kStopWords.end();
}

void handle_assistant_request(EditorState& st, ctclap::ParamSetter& setter, std::string_view request,
                              const ChainBuilder& chains) {
  const std::string_view trimmed = text::trim_white_space(request);
  // A blank request leaves no line in the chat and changes nothing.
  if (trimmed.empty()) return;
  st.assistant_chat.push_back({kFromUser, std::string(trimmed)});
  const std::string lowered = assistant::lower_trimmed(request);

  if (asks_for_tour(lowered)) {
    say(st, std::string(kTourReply));
    start_tour(st);
    return;
  }

  // Tried on the whole request before it is split, because a chain description may contain commas
  // or "and" that would cut it into clauses.
  if (auto built = chains.from_words(lowered)) {
    built->chain.desc = std::string(trimmed);  // the request as typed
    chains.apply(st, setter, built->chain);
    const std::size_t copies = built->chain.tabs.size();
    // Gives nothing for 0, " 1 section copy added." for 1 and " 2 section copies added." for 2.
    const std::string added =
        copies == 0 ? std::string() : fmt::format(" {} section cop{} added.", copies, copies == 1 ? "y" : "ies");
    // fmt::runtime turns off the compile-time check, so the text's placeholders must be kept in
    // step with these two arguments by hand. The notes are read here before the next line moves
    // them away.
    say(st, fmt::format(fmt::runtime(kChainBuiltText), fmt::join(built->notes, " \u00b7 "), added));
    st.last_changes = std::move(built->notes);
    trim_chat(st, kChatKeepAfterChain);
    return;
  }

  // Read once before the first clause runs, so all clauses are compared with the same part.
  const SongPart current = current_song_part(st);
  const std::vector<std::string> clauses = assistant::split_request_clauses(lowered);
  // The empty check guards front(), which needs at least one clause.
  const auto [scene_only, first_part] =
      clauses.empty() ? std::pair{false, SongPart::Verse} : scene_only_clause(clauses.front());
  Request r{st, setter, {}, {}, false};
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    // A bare mention holds no command; it just sets the part for the clauses after it.
    if (i == 0 && scene_only) continue;
    const auto own_part = assistant::detect_song_part(clauses[i]);
    // A clause's own part wins. With "on the hook", "more echo" and "less reverb for the verse",
    // the echo goes to Hook and the reverb to Verse.
    const SongPart part = own_part.value_or(first_part);
    // A part named inside a fuller first clause does not carry over: after "more echo on the
    // hook", a plain "less reverb" changes the live sound.
    const bool part_applies = own_part.has_value() || scene_only;

    ClauseOut out;
    run_command(r, assistant::parse_assistant_request(clauses[i]), out);
    if (out.changes.empty()) continue;
    // Naming the part that is already playing changes the live sound, not its stored scene.
    if (part_applies && part != current) {
      std::vector<std::string> descriptions = apply_to_scene(r, out.changes, part);
      const std::string reply = fmt::format("{} on the {} scene (you're on {}: click {} to hear it)", out.reply,
                                            part_name(part), part_name(current), part_name(part));
      finish_clause(r, reply, std::move(descriptions));
    } else {
      std::vector<std::string> descriptions = apply_live(r, std::move(out.changes), out.reply);
      finish_clause(r, out.reply, std::move(descriptions));
    }
  }

  // Skipped when nothing moved, so the answer to "what did you change?" keeps the previous list.
  if (!r.descriptions.empty()) {
    st.edit_field<std::string>("preset-name", [](std::string& name) {
      // Marks the preset as edited once: "Warm" becomes "Warm*" and stays so on later requests. An
      // empty name gets no mark.
      if (!name.empty() && !name.ends_with('*')) name += '*';
    });
    // Joined before the next line moves the descriptions out.
    r.lines.push_back(fmt::format("{}", fmt::join(r.descriptions, "\n")));
    st.last_changes = std::move(r.descriptions);
  }
  say(st, r.lines.empty() ? std::string("Done.") : fmt::format("{}", fmt::join(r.lines, "\n")));
  trim_chat(st, kChatKeep);
}

}  // namespace kavo::editor
