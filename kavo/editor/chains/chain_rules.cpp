/*
 * Captures the section order, the section copies and their parameters as a record, and puts such
 * records back on the instance. capture_chain stores plain values and apply_chain turns them into
 * normalised ones, so saving, exporting and loading share one form. The state lives in EditorState
 * fields under string keys; the four "section-copies" lists describe the same copies and are
 * replaced together. chain_question_apply either follows the remembered answer or leaves a
 * question in ChainsState, which answer_chain_question later ends. begin_preset_trial has to run
 * before the preset changes the sound, because back_to_mine returns to the snapshot it took.
 * Messages for the user are appended to st.notices.
 */
#include "kavo/editor/chains/chain_rules.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/chains/chains_state.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/preset_apply.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "kavo/params/vocal_params.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/text/char_class.h"
#include "records/record.h"

namespace kavo::editor {

namespace {

namespace fs = std::filesystem;

using Tabs = std::vector<presets::CopyTab>;
using Places = std::vector<presets::CopyAt>;
using Opts = std::vector<presets::CopyOptEntry>;
using Names = std::vector<presets::CopyName>;
using SectionOpts = std::vector<presets::SectionOpt>;
using Frozen = std::vector<std::tuple<std::uint8_t, std::uint8_t, presets::ValueList>>;

// The section switch of each copy kind.
constexpr std::array<std::string_view, 7> kCopySwitches = {"eq_on", "d_on",   "e_on",  "f_on",
                                                           "rk_on", "dly_on", "rev_on"};
// Slots count from 0, so 3 is the fourth copy of a kind.
constexpr std::uint8_t kMaxCopySlot = 3;
// Also the last index of kCopySwitches; a kind has to be held to this before it indexes that
// array.
constexpr std::uint8_t kMaxCopyKind = 6;
// The section code both resets to the standard order write into "harm-anchor".
constexpr std::uint8_t kTuneCode = 3;

void notice(EditorState& st, std::string text) { st.notices.push_back(std::move(text)); }

// A field that gives no value reads as an empty list, so callers need no separate case for it.
template <class T>
T read_list(const EditorState& st, std::string_view key) {
  return st.read_field<T>(key).value_or(T{});
}

// Copy numbers in parameter ids start at 2: slot 0 asks for the prefix of number 2, slot 3 for
// that of number 5.
std::string copy_prefix_of(std::uint8_t slot) { return params::copy_prefix(static_cast<int>(slot) + 2); }

// Joins the slot's prefix and a bare id such as "eq_on" to find the copy's own parameter. Callers
// test the result for null and pass over ids that are not found, so a record may hold ids this
// build does not know.
ctclap::Param* copy_param(const EditorState& st, std::uint8_t slot, std::string_view id) {
  const ParamRef ref = ParamRef::parse(copy_prefix_of(slot) + std::string(id));
  return param_by_id(st, ref);
}

// The normalised value of a plain one by the parameter's own range: an integer is cut toward
// zero first, a switch takes the number as it is.
float normalised_of_plain(const ctclap::Param& p, float plain) {
  switch (p.kind()) {
    case ctclap::ParamKind::Bool:
      return plain;
    case ctclap::ParamKind::Int:
      // The cut comes before the range conversion, so 2.9 is set as 2 and -2.9 as -2; rounding
      // would give 3 and -3.
      return static_cast<float>(plain_to_normalized(p, std::trunc(plain)));
    case ctclap::ParamKind::Float:
      break;
  }
  return static_cast<float>(plain_to_normalized(p, plain));
}

// The name shown in the undo history. Leading "PRO: " marks are stripped however often they
// repeat, so "PRO: Warm" gives "Chain: Warm"; a chain built from words has its own fixed label.
std::string chain_undo_label(std::string_view name) {
  if (name == kWordsChainName) return "ASSIST built a chain";
  while (name.starts_with("PRO: ")) name.remove_prefix(5);
  return fmt::format("Chain: {}", name);
}

template <class T>
void replace_list(EditorState& st, std::string_view key, const T& value) {
  st.edit_field<T>(key, [&](T& v) { v = value; });
}

// Kind and slot must both match, since copies of different kinds can have the same slot number.
bool tabs_hold(const Tabs& tabs, const CopyRef& c) {
  return std::any_of(tabs.begin(), tabs.end(),
                     [&](const presets::CopyTab& t) { return t.kind == c.copy_kind && t.slot == c.copy_number; });
}

// True when a section departs from the neutral options. A trim within 0.01 dB of zero counts as
// none, so tiny float remainders do not make a section look changed.
bool has_options(const presets::CopyOpt& o) {
  return o.chan != 0 || o.follow != 0 || o.parallel || o.auto_match || std::fabs(o.trim_db) > 0.01f || o.invert;
}

fs::path chain_presets_file() { return library::user_data_file(kChainPresetsFile); }

std::string_view chain_name(std::string_view typed) { return text::trim_white_space(typed); }

}  // namespace

// ---- applying and capturing ----------------------------------------------------------------

void apply_chain(EditorState& st, ctclap::ParamSetter& setter, const ChainPreset& chain) {
  // The loudness compare and the history step come before the first edit, so that both start from
  // the sound as it was. The step is recorded first and then named.
  start_loudness_compare_if_matching(st);
  record_history_step(st);
  name_history_step(st, chain_undo_label(chain.name));
  set_chain_order(st, dsp::normalize_chain_order(chain.order.data(), chain.order.size()));
  // An order-only chain ends here: the copies and their settings stay as they are, and so does the
  // copy being edited.
  if (!chain.order_only) {
    replace_list<Tabs>(st, "section-copies", chain.tabs);
    replace_list<Places>(st, "section-copies-at", chain.at);
    replace_list<Opts>(st, "section-copies-opts", chain.opts);
    replace_list<Names>(st, "section-copies-names", chain.names);
    // A record without values still replaces the lists above, but leaves the copies' parameters,
    // their switches included, as they stand.
    if (!chain.vals.empty()) {
      for (const presets::CopyTab& t : chain.tabs) {
        // Records come from files too, so the numbers are checked here. The kind check must stay
        // ahead of kCopySwitches[t.kind], which has seven entries.
        if (t.slot > kMaxCopySlot || t.kind > kMaxCopyKind) continue;
        // Reset, switch on, then write the recorded values: this order matters. A reset after the
        // values would wipe them, and a recorded value for the switch itself has to win over the 1
        // set here.
        reset_section_copy(setter, st, t.kind, t.slot);
        if (ctclap::Param* sw = copy_param(st, t.slot, kCopySwitches[t.kind]))
          set_param_normalized(st, setter, *sw, 1.0f);
      }
      // The slot and the id alone find the parameter; the kind stored with a value is not
      // consulted. This loop runs after the resets of all tabs, so no reset can undo a value.
      for (const presets::ChainPresetValue& v : chain.vals) {
        if (v.slot > kMaxCopySlot) continue;
        if (ctclap::Param* p = copy_param(st, v.slot, v.id))
          set_param_normalized(st, setter, *p, normalised_of_plain(*p, v.value));
      }
    }
    // The editor may be showing a copy the new chain does not have. The three fields describe that
    // one selection and are cleared together; if the chain has a copy of the same kind and slot,
    // editing goes on with that one.
    if (st.editing_copy && !tabs_hold(chain.tabs, *st.editing_copy)) {
      st.editing_copy.reset();
      st.copy_prefix.clear();
      st.copy_slot.reset();
    }
  }
  // A chain built from words is applied without a message from here.
  if (chain.name != kWordsChainName) notice(st, fmt::format("Chain \"{}\" loaded.", chain.name));
}

// Reads the instance without changing it.
ChainPreset capture_chain(const EditorState& st, std::string_view name) {
  ChainPreset p;
  p.name = std::string(name);
  const dsp::ChainOrder order = chain_order(st);
  p.order.assign(order.begin(), order.end());
  p.tabs = read_list<Tabs>(st, "section-copies");
  p.at = read_list<Places>(st, "section-copies-at");
  p.opts = read_list<Opts>(st, "section-copies-opts");
  p.names = read_list<Names>(st, "section-copies-names");
  for (const presets::CopyTab& t : p.tabs) {
    // The limits keep both lookups in range for a tab with odd numbers; the record still gets the
    // tab's own kind and slot.
    const std::string prefix = copy_prefix_of(std::min(t.slot, kMaxCopySlot));
    const std::string_view section = kCopyableNames[std::min(t.kind, kMaxCopyKind)];
    for (const auto& [id, param] : st.param_list) {
      if (param == nullptr || id.size() < 3 || !id.starts_with(prefix)) continue;
      const std::string_view rest = std::string_view(id).substr(prefix.size());
      // Copies of different kinds in one slot share a prefix, so the prefix alone would also take
      // in the settings of other sections. The rest of the id, for instance "eq_on", tells which
      // section a setting belongs to.
      if (section_of_param(rest) != section) continue;
      // The id is stored without its prefix, the form copy_param expects, and the value is plain,
      // the form normalised_of_plain converts back.
      p.vals.push_back({t.kind, t.slot, std::string(rest), static_cast<float>(param->plain())});
    }
  }
  return p;
}

// Besides the order this puts "harm-anchor" back, which is kept outside the order list.
void reset_chain_order(EditorState& st) {
  record_history_step(st);
  name_history_step(st, "Chain order reset");
  set_chain_order(st, dsp::kStandardChainOrder);
  st.edit_field<std::uint8_t>("harm-anchor", [](std::uint8_t& a) { a = kTuneCode; });
  notice(st, "Section order reset to the standard chain.");
}

bool order_is_standard(const EditorState& st) { return chain_order(st) == dsp::kStandardChainOrder; }

// ---- the user's own chains -------------------------------------------------------------------

std::vector<ChainPreset> load_chain_presets() {
  const auto text = library::read_whole_file(chain_presets_file());
  if (!text) return {};
  auto list = ct::records::read_json<std::vector<ChainPreset>>(*text);
  return list ? std::move(*list) : std::vector<ChainPreset>{};
}

library::SaveResult save_chain_presets(const std::vector<ChainPreset>& list) {
  std::string out;
  ct::records::write_pretty(list, out);
  // The check passed along is typed as the same list that load_chain_presets reads, so the two
  // must change together.
  return library::safe_write(chain_presets_file(), out, &library::stored_records<std::vector<ChainPreset>>);
}

void sort_chain_presets(std::vector<ChainPreset>& list) {
  // Lowers A to Z only and does not depend on the locale; the bytes of other UTF-8 letters pass
  // through unchanged.
  const auto lower = [](std::string_view s) {
    std::string out(s);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  };
  std::stable_sort(list.begin(), list.end(), [&](const ChainPreset& a, const ChainPreset& b) {
    const std::string la = lower(a.name);
    const std::string lb = lower(b.name);
    // "Air" and "air" are equal in lower case, so the bytes decide and "Air" comes first.
    return la != lb ? la < lb : a.name < b.name;
  });
}

// The list is read from disk afresh, changed and written back whole. Names compare with case, so
// saving "Warm" replaces "Warm" and leaves "warm" alone. A failed write also returns false, after
// a notice, and the typed name then stays in the box.
bool save_own_chain(EditorState& st, std::string_view typed_name) {
  const std::string name(chain_name(typed_name));
  if (name.empty()) return false;
  std::vector<ChainPreset> list = load_chain_presets();
  std::erase_if(list, [&](const ChainPreset& p) { return p.name == name; });
  list.push_back(capture_chain(st, name));
  sort_chain_presets(list);
  if (const auto saved = save_chain_presets(list); !saved) {
    notice(st, library::write_failed_text(saved.error()));
    return false;
  }
  notice(st, fmt::format("Chain \"{}\" saved.", name));
  return true;
}

// The index counts in the list as the file holds it now, so it has to come from a list in that
// same order.
void delete_own_chain(EditorState& st, std::size_t index) {
  std::vector<ChainPreset> list = load_chain_presets();
  if (index >= list.size()) return;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
  if (const auto saved = save_chain_presets(list); !saved) notice(st, library::write_failed_text(saved.error()));
}

void export_current_chain(EditorState& st, std::string_view typed_name) {
  std::string name(chain_name(typed_name));
  // Unlike saving, exporting accepts a blank name and falls back to this one.
  if (name.empty()) name = "My Chain";
  presets::UserPresetData sound{fmt::format("{} (sound)", name), {}};
  for (const auto& [id, p] : st.param_list) {
    // The sound goes out as an ordinary preset, so keys that do not belong in a preset and
    // performance keys are left out.
    if (p == nullptr || presets::is_non_preset_key(id) || presets::is_performance_key(id)) continue;
    sound.values.insert_or_assign(id, static_cast<float>(p->plain()));
  }
  std::optional<presets::ChainMorph> morph;
  if (auto m = st.read_field<presets::ChainMorph>("chain-morph"); m && m->a && m->b) morph = std::move(*m);
  const auto written =
      library::export_chain_file(name, {std::move(sound)}, {capture_chain(st, name)}, std::move(morph));
  if (!written) {
    notice(st, library::write_failed_text(written.error()));
    return;
  }
  notice(st, fmt::format("Exported the chain \"{}\" to {}", name, *written));
}

// Applying comes last so that saving and exporting still capture the present chain rather than the
// one about to load. The requests are not cleared here, apart from the name box after a good save;
// the caller must do that, or they are carried out again.
bool act_on_chain_menu(EditorState& st, ctclap::ParamSetter& setter, ChainMenuRequests& req, std::string& name_box) {
  if (req.save && save_own_chain(st, name_box)) name_box.clear();
  if (req.remove) delete_own_chain(st, *req.remove);
  if (req.reset_order && !order_is_standard(st)) reset_chain_order(st);
  if (req.export_chain) export_current_chain(st, name_box);
  if (!req.apply) return false;
  apply_chain(st, setter, *req.apply);
  return true;
}

// ---- chain morph and SAFE ----------------------------------------------------------------------

MorphSides read_morph_sides(const EditorState& st) {
  const auto m = st.read_field<presets::ChainMorph>("chain-morph");
  if (!m) return {};
  return {m->a.has_value(), m->b.has_value()};
}

// Stores the present sound as one end of the morph. Values are kept normalised here, unlike the
// plain ones of capture_chain, and section options are stored as well. Performance and match keys
// stay out.
void store_chain_side(EditorState& st, ctclap::ParamSetter& setter, std::uint8_t side) {
  const MorphSides before = read_morph_sides(st);
  presets::ChainSide s;
  for (const auto& [id, p] : st.param_list) {
    if (p == nullptr || presets::is_performance_key(id) || presets::is_match_key(id)) continue;
    s.vals.push_back({id, current_normalized(*p)});
  }
  const dsp::ChainOrder order = chain_order(st);
  s.order.assign(order.begin(), order.end());
  s.tabs = read_list<Tabs>(st, "section-copies");
  s.at = read_list<Places>(st, "section-copies-at");
  s.opts = read_list<Opts>(st, "section-copies-opts");
  s.names = read_list<Names>(st, "section-copies-names");
  s.sec_opts = read_list<SectionOpts>(st, "section-opts");
  st.edit_field<presets::ChainMorph>("chain-morph", [&](presets::ChainMorph& m) {
    (side == 0 ? m.a : m.b) = std::move(s);
    // Raised on each store and clear, so a changed morph can be told from the earlier one by its
    // number.
    m.gen += 1;
  });
  // The knob moves to the end just stored, plain 0 for A and 1 for B, so its position agrees with
  // the sound being heard.
  if (ctclap::Param* knob = param_by_id(st, "chmorph"))
    set_param_normalized(st, setter, *knob, static_cast<float>(plain_to_normalized(*knob, side == 0 ? 0.0 : 1.0)));
  const bool other = side == 0 ? before.b : before.a;
  notice(st, fmt::format("Chain {} stored. {}", side == 0 ? "A" : "B",
                         other ? "Turn MORPH to blend A into B." : "Now build the other chain and store it too."));
}

// Empties both sides but keeps counting gen instead of starting over, so the cleared state does
// not reuse an earlier number.
void clear_chain_morph(EditorState& st) {
  st.edit_field<presets::ChainMorph>("chain-morph", [](presets::ChainMorph& m) {
    m.a.reset();
    m.b.reset();
    m.gen += 1;
  });
}

std::string morph_bar_label(float value, bool both) {
  if (!both) return "store A and B to morph";
  // NaN is caught first because std::clamp would hand it back unchanged. std::round below takes
  // halves away from zero: 12.5 shows as 13, where formatting alone would give 12.
  const float v = std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f);
  return fmt::format("A {:.0f}%  \u00b7  B {:.0f}%", std::round((1.0f - v) * 100.0f), std::round(v * 100.0f));
}

float morph_position(float pointer_x, float left, float width) {
  // Written as a negated test so that a NaN width is caught along with zero and negative ones.
  // Otherwise a pointer at 150 on a bar from 100 with width 200 gives 0.25.
  if (!(width > 0.0f)) return 0.0f;
  return std::clamp((pointer_x - left) / width, 0.0f, 1.0f);
}

// Without shared state SAFE counts as off. Relaxed order is enough for reading a lone flag, but it
// does not order other memory around it.
bool safe_on(const EditorState& st) { return st.shared && st.shared->safe.load(std::memory_order_relaxed) != 0; }

// The read and the write are two separate steps, so this relies on nobody else changing the flag
// in between.
void toggle_safe(EditorState& st) {
  if (!st.shared) return;
  const bool was = safe_on(st);
  st.shared->safe.store(was ? 0 : 1, std::memory_order_relaxed);
  notice(st, was ? "SAFE off: copies and options are back."
                 : "SAFE on: copies, parallel stages and section options are bypassed.");
}

// ---- the keep-your-chain question ----------------------------------------------------------------

ChainAnswer read_chain_answer() {
  // A missing file, an empty one or any other word means ask, so only an exact "keep" or
  // "standard" silences the question. White space around the word is allowed.
  const auto text = library::read_whole_file(library::user_data_file(kChainAnswerFile), 4096);
  if (!text) return ChainAnswer::ask;
  const std::string_view word = text::trim_white_space(*text);
  if (word == "keep") return ChainAnswer::keep;
  if (word == "standard") return ChainAnswer::standard;
  return ChainAnswer::ask;
}

library::SaveResult write_chain_answer(ChainAnswer a) {
  const std::string_view word = a == ChainAnswer::keep ? "keep" : a == ChainAnswer::standard ? "standard" : "ask";
  return library::safe_write(library::user_data_file(kChainAnswerFile), word,
                             library::ParseCheck([](std::string_view bytes) { return library::valid_utf8(bytes); }));
}

// Steps ask, keep, standard and back to ask. The last case leaves the switch, so a value outside
// the enum also ends at ask.
ChainAnswer next_chain_answer(ChainAnswer a) {
  switch (a) {
    case ChainAnswer::ask:
      return ChainAnswer::keep;
    case ChainAnswer::keep:
      return ChainAnswer::standard;
    case ChainAnswer::standard:
      break;
  }
  return ChainAnswer::ask;
}

std::string_view chain_answer_label(ChainAnswer a) {
  switch (a) {
    case ChainAnswer::keep:
      return "KEEP MINE";
    case ChainAnswer::standard:
      return "STANDARD";
    case ChainAnswer::ask:
      break;
  }
  return "ASK";
}

// Builds text such as "your own section order, 2 section copies, options on 1 section".
// chain_question_apply takes an empty result as the sign that there is nothing to ask about, so a
// new kind of difference has to add a part here.
std::string chain_reasons(const EditorState& st) {
  std::vector<std::string> parts;
  if (!order_is_standard(st)) parts.emplace_back("your own section order");
  const std::size_t copies = read_list<Tabs>(st, "section-copies").size();
  if (copies > 0) parts.push_back(fmt::format("{} section cop{}", copies, copies == 1 ? "y" : "ies"));
  const SectionOpts opts = read_list<SectionOpts>(st, "section-opts");
  // Entries whose options are all neutral are not counted, so a leftover entry does not raise the
  // question by itself.
  const auto with_options = static_cast<std::size_t>(
      std::count_if(opts.begin(), opts.end(), [](const auto& o) { return has_options(o.opt); }));
  if (with_options > 0)
    parts.push_back(fmt::format("options on {} section{}", with_options, with_options == 1 ? "" : "s"));
  return fmt::format("{}", fmt::join(parts, ", "));
}

// Goes further than reset_chain_order: copies, section options and "copy-frozen" are emptied as
// well, in an undo step of its own. The parameters are not touched here.
void apply_standard_chain(EditorState& st) {
  record_history_step(st);
  name_history_step(st, "Standard chain");
  set_chain_order(st, dsp::kStandardChainOrder);
  st.edit_field<std::uint8_t>("harm-anchor", [](std::uint8_t& a) { a = kTuneCode; });
  replace_list<Tabs>(st, "section-copies", {});
  replace_list<Places>(st, "section-copies-at", {});
  replace_list<Opts>(st, "section-copies-opts", {});
  replace_list<Names>(st, "section-copies-names", {});
  replace_list<SectionOpts>(st, "section-opts", {});
  replace_list<Frozen>(st, "copy-frozen", {});
  // No copies are left at this point, so the selection is dropped without looking for a matching
  // tab.
  if (st.editing_copy) {
    st.editing_copy.reset();
    st.copy_prefix.clear();
    st.copy_slot.reset();
  }
}

// The answer file is read only when the chain differs from the standard one. KEEP changes nothing
// and says nothing; ASK only leaves the question for the dialog, with the chain still in place.
void chain_question_apply(EditorState& st, ctclap::ParamSetter&, std::string_view preset_name) {
  std::string reasons = chain_reasons(st);
  if (reasons.empty()) return;
  switch (read_chain_answer()) {
    case ChainAnswer::standard:
      apply_standard_chain(st);
      notice(st,
             fmt::format("\"{}\" loaded on the standard chain (your setting: STANDARD; change it in CHAIN PRESETS).",
                         preset_name));
      return;
    case ChainAnswer::keep:
      return;
    case ChainAnswer::ask:
      break;
  }
  ChainsState& cs = page_state<ChainsState>(st);
  // A newer preset load replaces a question still open, and the check box starts empty again.
  cs.question = ChainQuestion{std::string(preset_name), std::move(reasons)};
  cs.dont_ask = false;
}

void answer_chain_question(EditorState& st, ChainChoice choice) {
  ChainsState& cs = page_state<ChainsState>(st);
  // No choice yet leaves the question open for a later call.
  if (choice == ChainChoice::none || !cs.question) return;
  const ChainQuestion q = std::move(*cs.question);
  // Moving the content out does not empty the optional, so it is reset here to end the question.
  cs.question.reset();
  const bool remember = cs.dont_ask;
  bool stored = false;
  if (remember) {
    const auto saved = write_chain_answer(choice == ChainChoice::keep ? ChainAnswer::keep : ChainAnswer::standard);
    // If the answer cannot be written the choice still applies this time, but the message does not
    // promise that the question will stay away.
    stored = saved.has_value();
  }
  if (choice == ChainChoice::standard) {
    apply_standard_chain(st);
    notice(st, fmt::format("\"{}\" on the standard chain: standard order, no copies.{}", q.preset,
                           stored ? " (I won't ask again; change it in CHAIN PRESETS.)" : ""));
  } else if (stored) {
    notice(st, "I'll keep your chain when you load presets (change it in CHAIN PRESETS).");
  }
}

// Two-way, unlike next_chain_answer: ask becomes keep, while keep and standard both go back to
// ask. Standard can therefore not be reached from here.
void toggle_chain_question(EditorState& st) {
  const bool asking = read_chain_answer() == ChainAnswer::ask;
  const auto saved = write_chain_answer(asking ? ChainAnswer::keep : ChainAnswer::ask);
  if (!saved) {
    notice(st, library::write_failed_text(saved.error()));
    return;
  }
  notice(st, asking ? "OK, I'll keep your chain when you load presets (no question)."
                    : "OK: KEEP YOUR CHAIN? will pop up again each time you load a preset.");
}

std::string chain_question_setting_hover(ChainAnswer a) {
  if (a == ChainAnswer::ask)
    return "KEEP YOUR CHAIN? pops up each time you load a preset while your chain has its own order or copies. "
           "Click to stop asking (your chain is kept)";
  return fmt::format(
      "You chose \"{}\" for presets. Click to have KEEP YOUR CHAIN? pop up again every time you load a preset",
      chain_answer_label(a));
}

// ---- the preset compare ------------------------------------------------------------------------

void begin_preset_trial(EditorState& st, std::string_view preset_name) {
  ChainsState& cs = page_state<ChainsState>(st);
  // The snapshot is taken on the first trial only. After trying presets A, B and C in a row, going
  // back restores the sound from before A, not B.
  if (!cs.compare) {
    cs.compare = PresetCompare{snapshot_values(st), snapshot_plains(st),
                               st.read_field<std::string>("preset-name").value_or(std::string())};
  }
  cs.name_on_trial = std::string(preset_name);
}

// Forgets the snapshot without changing the sound; going back is not possible after this.
void discard_preset_compare(EditorState& st) { page_state<ChainsState>(st).compare.reset(); }

bool compare_running(const EditorState& st) { return page_state<ChainsState>(st).compare.has_value(); }

// The tried preset is already applied, so ending the compare is enough.
void keep_tried_preset(EditorState& st) { discard_preset_compare(st); }

void back_to_mine(EditorState& st, ctclap::ParamSetter& setter) {
  ChainsState& cs = page_state<ChainsState>(st);
  if (!cs.compare) return;
  // The snapshot is taken out and the compare ended before anything is restored, so a second call
  // finds no compare and does nothing.
  const PresetCompare mine = std::move(*cs.compare);
  cs.compare.reset();
  // The snapshot takes both forms recorded by begin_preset_trial; the preset's name is a field of
  // its own and is put back separately.
  apply_snapshot(st, setter, mine.values, mine.plains);
  st.edit_field<std::string>("preset-name", [&](std::string& n) { n = mine.preset_name; });
}

}  // namespace kavo::editor
