/*
 * Holds the behaviour behind the MATCH page: captures, reference loading and the match itself. A
 * capture goes through atomics shared with the analysis: a tap is chosen, a request counted, and
 * the profile read once enough new publications have arrived. A WAV file is read on its own
 * thread, which hands its result over in a mutex-guarded slot that the page polls. Either way the
 * reference ends up in a stored field, and the match turns the differences between the two
 * profiles into parameter changes.
 */
#include "kavo/editor/pages/match/match_rules.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>
#include <expected>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "kavo/analysis/curves.h"
#include "kavo/analysis/reference_wav.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/page_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "platform/file_chooser.h"

namespace kavo::editor::match {

MatchPageState& page(EditorState& st) { return page_state<MatchPageState>(st); }

namespace {

const MatchPageState& cpage(const EditorState& st) { return page_state<MatchPageState>(st); }

analysis::SharedAnalysis* shared_analysis(const EditorState& st) {
  return st.shared && st.shared->analysis ? st.shared->analysis.get() : nullptr;
}

// A parameter the lookup doesn't find is passed over, so the match can write its list without
// testing each one.
void set_plain(EditorState& st, ctclap::ParamSetter& setter, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id)) {
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
  }
}

std::optional<double> plain_of(const EditorState& st, ParamRef id) {
  const ctclap::Param* p = param_by_id(st, id);
  if (p == nullptr) return std::nullopt;
  return p->plain();
}

void say(EditorState& st, std::string text) { st.assistant_chat.push_back(ChatLine{0, std::move(text)}); }

// Bytes that are not UTF-8 become U+FFFD, one per byte.
std::string repaired_utf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence; 0 marks a byte that can't start one. In
    // "caf" followed by a lone 0xE9 at the end, 0xE9 announces three bytes, the text is too short
    // for them, and that byte is replaced.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool ok = n > 0 && i + n <= s.size();
    for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    // Lead bytes 0xC0 and 0xC1 would spell an ASCII character in two bytes, which UTF-8 forbids.
    if (ok && n == 2 && c < 0xC2) ok = false;
    if (ok) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

std::expected<std::string, std::string> read_whole_file(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::unexpected(std::generic_category().message(errno));
  std::string bytes;
  char buf[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // errno is saved first, because close may overwrite it and the message would then name the
      // wrong error.
      const int err = errno;
      ::close(fd);
      return std::unexpected(std::generic_category().message(err));
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return bytes;
}

// The thread is detached and nobody joins it. Its own shared_ptr keeps the slot alive until the
// result is written, even if the page state is gone by then.
void launch_thread(std::shared_ptr<ReferenceLoadSlot> slot, std::optional<std::filesystem::path> typed) {
  std::thread(reference_wav_thread, std::move(slot), std::move(typed)).detach();
}

std::string seconds_text(float s) { return fmt::format("{:.0f}", std::isfinite(s) ? s : 0.0f); }

std::string captured_line(const analysis::Profile& p) {
  return fmt::format("Reference captured from the sidechain ({} s of voice). Now step 2: play your vocal.",
                     seconds_text(p.active_s));
}

// Step 2's result: the vocal is kept and, with a reference there, the match is due.
bool keep_vocal(EditorState& st, const analysis::Profile& p, const std::optional<analysis::MatchRef>& ref) {
  MatchPageState& m = page(st);
  m.your_vocal = p;
  m.status = std::string(ref ? kGotVocalMatching : kGotVocalNoRef);
  return ref.has_value();
}

}  // namespace

// ---- the page and its capture ----

void start_capture(EditorState& st, std::uint8_t tap) {
  MatchPageState& m = page(st);
  m.capture_tap = tap;
  st.tap_mirror = tap;
  analysis::SharedAnalysis* a = shared_analysis(st);
  if (a == nullptr) return;
  // The tap is stored before the counter is raised with release order, so a reader that sees the
  // new count through an acquire load also sees the new tap. The publication count read last is
  // the mark from which new profiles are counted.
  a->analysis_tap.store(tap, std::memory_order_relaxed);
  a->analysis_requests.fetch_add(1, std::memory_order_release);
  m.capture_base = a->analysis_count.load(std::memory_order_acquire);
}

void stop_capture(EditorState& st) {
  MatchPageState& m = page(st);
  // Without a capture of its own the page sends nothing, so changing tabs or closing can't stop a
  // tap that was set elsewhere.
  if (m.capture_tap == 0) return;
  m.capture_tap = 0;
  st.tap_mirror = 0;
  analysis::SharedAnalysis* a = shared_analysis(st);
  if (a == nullptr) return;
  a->analysis_tap.store(0, std::memory_order_relaxed);
  a->analysis_requests.fetch_add(1, std::memory_order_release);
  m.capture_base = a->analysis_count.load(std::memory_order_acquire);
  st.last_publication = m.capture_base;
}

std::optional<analysis::Profile> capture_snapshot(const EditorState& st) {
  const MatchPageState& m = cpage(st);
  const analysis::SharedAnalysis* a = shared_analysis(st);
  if (m.capture_tap == 0 || a == nullptr) return std::nullopt;
  // Profiles count only from the second publication after the request. With a base of 7 there is
  // no snapshot at 8, and the first comes at 9.
  if (a->analysis_count.load(std::memory_order_acquire) < m.capture_base + 2) return std::nullopt;
  return analysis::read_analysis_snapshot(*a);
}

void forget_ended_capture(EditorState& st) {
  MatchPageState& m = page(st);
  // A differing tap_mirror means the capture was ended or replaced elsewhere. The page just
  // forgets it and sends no request, as a stop here would switch off the newer tap.
  if (m.capture_tap != 0 && st.tap_mirror != m.capture_tap) m.capture_tap = 0;
}

void select_tab(EditorState& st, int tab) {
  MatchPageState& m = page(st);
  if (tab == m.tab) return;
  m.tab = tab;
  stop_capture(st);
}

void close_match(EditorState& st) {
  stop_capture(st);
  close_page(st, Page::match);
}

// ---- BEAT POCKET ----

bool beat_present(const analysis::SharedAnalysis& a) {
  if (a.sidechain_present.load(std::memory_order_relaxed) == 0) return false;
  const std::size_t n = std::min(a.sidechain_ring.size(), kBeatScanSamples);
  // A connected sidechain can still be silent, so a sample above 1e-4 (-80 dB from full scale) is
  // needed too. The slots are scanned in storage order, as one loud sample anywhere is enough.
  for (std::size_t i = 0; i < n; ++i) {
    if (std::fabs(a.sidechain_ring[i].load(std::memory_order_relaxed)) > 1e-4f) return true;
  }
  return false;
}

std::string pocket_band_label(std::size_t band) {
  // Each band is an octave above the last: band 0 gives "200", band 3 gives "1.6k" and band 5
  // gives "6.4k". Higher indices read as band 5.
  const double hz = 200.0 * std::ldexp(1.0, static_cast<int>(std::min<std::size_t>(band, 5)));
  if (hz < 1000.0) return fmt::format("{:.0f}", hz);
  return fmt::format("{}k", hz / 1000.0);
}

std::string lift_text(float lift_db) { return fmt::format("+{:.1f} dB", lift_db > 0.0f ? lift_db : 0.0f); }

float cover_fill(float cover_db) {
  const float f = cover_db / 18.0f;
  return f > 0.0f ? std::min(f, 1.0f) : 0.0f;
}

float lift_fill(float lift_db, float max_lift_db) {
  // The divisor is held at 0.5 dB or more, so a maximum of 0 doesn't divide by zero. A lift of 3
  // dB under a maximum of 6 fills half the bar.
  const float f = lift_db / std::max(max_lift_db, 0.5f);
  return f > 0.0f ? std::min(f, 1.0f) : 0.0f;
}

// ---- REFERENCE MATCH ----

std::optional<analysis::MatchRef> stored_reference(const EditorState& st) {
  auto v = st.read_field<std::optional<analysis::MatchRef>>("match-ref");
  if (!v) return std::nullopt;
  return std::move(*v);
}

void store_reference(EditorState& st, const analysis::MatchRef& ref) {
  FieldCell* cell = st.field("match-ref");
  if (cell == nullptr || cell->poisoned()) return;
  const std::optional<analysis::MatchRef> value{analysis::MatchRef{ref.name, analysis::finite_profile(ref.profile)}};
  // The field is replaced only if the text could be made; otherwise the former reference stays.
  if (auto text = compact_text(value)) cell->edit([&](std::string& t) { t = std::move(*text); });
}

std::string reference_name(const std::filesystem::path& path) {
  const std::string stem = path.stem().string();
  return stem.empty() ? std::string("Reference") : repaired_utf8(stem);
}

void reference_wav_thread(std::shared_ptr<ReferenceLoadSlot> slot, std::optional<std::filesystem::path> typed) {
  LoadResult result;
  std::filesystem::path path;
  bool have_path = false;
  if (typed) {
    path = std::move(*typed);
    have_path = true;
  } else {
    ctplatform::ChooserResult chosen = ctplatform::choose_wav_file(kChooserPrompt);
    switch (chosen.kind) {
      case ctplatform::ChooserResult::Kind::chosen:
        path = std::move(chosen.path);
        have_path = true;
        break;
      case ctplatform::ChooserResult::Kind::cancelled:
        result.kind = LoadResult::Kind::cancelled;
        break;
      case ctplatform::ChooserResult::Kind::failed:
        result.kind = LoadResult::Kind::chooser_failed;
        result.text = std::move(chosen.error);
        break;
      case ctplatform::ChooserResult::Kind::no_chooser:
        result.kind = LoadResult::Kind::no_chooser;
        break;
    }
  }
  if (have_path) {
    const std::string name = reference_name(path);
    auto bytes = read_whole_file(path);
    if (!bytes) {
      result.kind = LoadResult::Kind::error;
      result.text = fmt::format("Couldn't open that file ({}).", bytes.error());
    } else if (auto profile = analysis::analyze_reference_wav(*bytes)) {
      result.kind = LoadResult::Kind::loaded;
      result.name = name;
      result.profile = *profile;
    } else {
      result.kind = LoadResult::Kind::error;
      result.text = std::move(profile.error());
    }
  }
  // The lock is taken just for the handover, after the chooser and the file work, so poll_loader
  // on the page's side doesn't wait for them.
  const std::lock_guard<std::mutex> lock(slot->mutex);
  slot->value = std::move(result);
}

void open_wav_click(EditorState& st, std::optional<std::filesystem::path> typed) {
  MatchPageState& m = page(st);
  if (m.ref_loading) return;
  m.ref_loading = true;
  m.path_focus = false;
  // Starting a thread can throw. No result would then arrive to clear ref_loading, so it is
  // cleared here, or the button would stay blocked.
  try {
    (m.launch != nullptr ? m.launch : &launch_thread)(m.ref_slot, std::move(typed));
  } catch (const std::exception& e) {
    m.ref_loading = false;
    m.status = fmt::format("Couldn't open the file chooser ({}).", e.what());
  }
}

void poll_loader(EditorState& st) {
  MatchPageState& m = page(st);
  std::optional<LoadResult> got;
  {
    const std::lock_guard<std::mutex> lock(m.ref_slot->mutex);
    // The result is moved out of the slot, so it is handled once, and the lock is released before
    // that work begins.
    got = std::exchange(m.ref_slot->value, std::nullopt);
  }
  if (!got) return;
  m.ref_loading = false;
  switch (got->kind) {
    case LoadResult::Kind::error:
      if (!got->text.empty()) m.status = std::move(got->text);
      break;
    case LoadResult::Kind::loaded:
      store_reference(st, analysis::MatchRef{got->name, got->profile});
      m.status = fmt::format("Reference \"{}\" is ready ({} s of voice). Now step 2: play your vocal.", got->name,
                             seconds_text(got->profile.active_s));
      m.path_field.reset();
      break;
    case LoadResult::Kind::cancelled:
      m.status = std::string(kNoFile);
      break;
    case LoadResult::Kind::chooser_failed:
      m.status = fmt::format("The file chooser failed ({}).", got->text);
      // An open field is left alone, so a path the user has typed survives a second failure.
      if (!m.path_field) m.path_field.emplace();
      break;
    case LoadResult::Kind::no_chooser:
      m.status = std::string(kNoChooser);
      if (!m.path_field) m.path_field.emplace();
      m.path_focus = true;
      break;
  }
}

bool poll_reference_capture(EditorState& st, const std::optional<analysis::MatchRef>& ref) {
  MatchPageState& m = page(st);
  const auto snap = capture_snapshot(st);
  if (!snap) return false;
  // The sidechain ends by itself after 30 s of voice and the vocal after 15 s. A new reference
  // returns false here: if a vocal is already kept, auto_trigger starts the match once the page
  // has read the reference back.
  if (m.capture_tap == 2 && snap->active_s >= 30.0f) {
    store_reference(st, analysis::MatchRef{std::string(kSidechainName), *snap});
    m.status = captured_line(*snap);
    stop_capture(st);
  } else if (m.capture_tap == 3 && snap->active_s >= 15.0f) {
    stop_capture(st);
    return keep_vocal(st, *snap, ref);
  }
  return false;
}

void sidechain_click(EditorState& st) {
  MatchPageState& m = page(st);
  if (m.capture_tap != 2) {
    start_capture(st, 2);
    m.status = std::string(kSidechainStart);
    return;
  }
  // The snapshot is taken before stop_capture, because without a running capture there is none to
  // read. A click accepts 3 s of voice, far less than the automatic end asks for.
  const auto snap = capture_snapshot(st);
  if (snap && snap->active_s >= 3.0f) {
    store_reference(st, analysis::MatchRef{std::string(kSidechainName), *snap});
    m.status = captured_line(*snap);
  } else {
    m.status = std::string(kSidechainShort);
  }
  stop_capture(st);
}

bool vocal_click(EditorState& st, const std::optional<analysis::MatchRef>& ref) {
  MatchPageState& m = page(st);
  if (m.capture_tap != 3) {
    start_capture(st, 3);
    m.status = std::string(kVocalStart);
    return false;
  }
  const auto snap = capture_snapshot(st);
  bool trigger = false;
  if (snap && snap->active_s >= 3.0f) {
    trigger = keep_vocal(st, *snap, ref);
  } else {
    m.status = std::string(kVocalShort);
  }
  stop_capture(st);
  return trigger;
}

bool auto_trigger(const MatchPageState& m, const std::optional<analysis::MatchRef>& ref) {
  // References are compared by name, so a match is due when none has run yet or when the reference
  // carries another name than the last one matched.
  return m.your_vocal && ref && (!m.last_matched_ref || *m.last_matched_ref != ref->name);
}

namespace {

std::string tone_phrase(float avg, std::string_view more, std::string_view less) {
  if (avg > 1.0f) return fmt::format("{} {:.1f} dB", more, avg);
  if (avg < -1.0f) return fmt::format("{} {:.1f} dB", less, -avg);
  return {};
}

float mean_of(const std::array<float, analysis::kMatchBands>& g, std::size_t first) {
  return (g[first] + g[first + 1] + g[first + 2] + g[first + 3]) / 4.0f;
}

std::string joined(const std::vector<std::string>& parts, std::string_view sep) {
  std::string out;
  for (const std::string& s : parts) {
    if (!out.empty()) out += sep;
    out += s;
  }
  return out;
}

}  // namespace

void run_match(EditorState& st, ctclap::ParamSetter& setter, const analysis::MatchRef& ref,
               const analysis::Profile& own) {
  MatchPageState& m = page(st);
  // The history step comes before the first write, so undo leads back to the settings the match
  // found.
  frame_entries(st).record_history_step(st);
  name_history_step(st, "Reference Match: " + ref.name);

  const auto g = analysis::match_eq_gains(own, ref.profile);
  for (std::size_t k = 0; k < g.size(); ++k) {
    const float rounded = std::round(g[k] * 10.0f) / 10.0f;
    set_plain(st, setter, ParamRef::element("mtg", static_cast<std::int32_t>(k + 1)), rounded);
  }
  set_plain(st, setter, "mt_on", 1.0);
  // With an amount under 1 the new gains would hardly be heard, so it is set to 100; a higher
  // setting is left as it is.
  if (const auto amt = plain_of(st, "mtamt"); amt && std::fabs(*amt) < 1.0) set_plain(st, setter, "mtamt", 100.0);

  std::vector<std::string> lines;
  std::vector<std::string> tone;
  for (std::string s :
       {tone_phrase(mean_of(g, 0), "more body", "less body"), tone_phrase(mean_of(g, 4), "more mids", "fewer mids"),
        tone_phrase(mean_of(g, 8), "brighter", "darker")}) {
    if (!s.empty()) tone.push_back(std::move(s));
  }
  lines.push_back(tone.empty() ? std::string("Tone: already very close, the Match EQ only fine-tunes it")
                               : "Tone: " + joined(tone, ", "));

  if (m.use_comp) {
    const float d = own.range_db - ref.profile.range_db;
    const auto thr = plain_of(st, "thr");
    if (std::fabs(d) > 1.5f && thr) {
      // A positive d means the singer's level swings more than the reference, so the threshold
      // goes down. With d at 5 dB, delta is 4 and a threshold of -18 becomes -22; with d at -5 it
      // becomes -14.
      const double delta = std::clamp(0.8 * d, -8.0, 10.0);
      set_plain(st, setter, "thr", std::clamp(*thr - delta, -60.0, 0.0));
      set_plain(st, setter, "d_on", 1.0);
      lines.push_back(d > 0.0f
                          ? fmt::format("Compression: the reference is more even, threshold down {:.0f} dB", delta)
                          : fmt::format("Compression: the reference breathes more, threshold up {:.0f} dB", -delta));
    }
  }
  if (m.use_reverb) {
    const float d = ref.profile.tail_db - own.tail_db;
    const auto rev = plain_of(st, "rev");
    if (std::fabs(d) > 2.0f && rev) {
      const double v = *rev;
      // The inner clamp limits the step, the outer one the resulting amount. A tail 5 dB stronger
      // in the reference adds 6, so 10% becomes 16%; moves under 1 are not written.
      const double nw = std::clamp(v + std::clamp(1.2 * d, -12.0, 20.0), 2.0, 60.0);
      if (std::fabs(nw - v) >= 1.0) {
        set_plain(st, setter, "rev", nw);
        set_plain(st, setter, "s_on", 1.0);
        set_plain(st, setter, "rev_on", 1.0);
        lines.push_back(
            fmt::format("Reverb: {} like the reference ({:.0f}% > {:.0f}%)", nw > v ? "wetter" : "drier", v, nw));
      }
    }
  }
  if (m.use_width && ref.profile.side_db > -30.0f) {
    const float d = ref.profile.side_db - own.side_db;
    if (std::fabs(d) > 3.0f) {
      // Each dB of side level counts as 3 points of width: 5 dB more in the reference turns a
      // width of 100 into 115, within 0 to 200.
      const double delta = std::clamp(3.0 * d, -40.0, 60.0);
      for (const ParamRef id : {ParamRef("wmid"), ParamRef("whigh")}) {
        if (const auto w = plain_of(st, id)) set_plain(st, setter, id, std::clamp(*w + delta, 0.0, 200.0));
      }
      lines.push_back(fmt::format("Width: {} {:.0f}%", delta > 0.0 ? "wider by" : "narrower by", std::fabs(delta)));
    }
  }

  m.status = fmt::format("Matched to \"{}\". {}. Turn MATCH AMOUNT down for a lighter touch, or fine-tune the bands.",
                         ref.name, joined(lines, ". "));
  say(st, m.status);
}

void flat_bands(EditorState& st, ctclap::ParamSetter& setter) {
  frame_entries(st).record_history_step(st);
  for (std::int32_t k = 1; k <= 12; ++k) set_plain(st, setter, ParamRef::element("mtg", k), 0.0);
}

std::string match_band_label(std::size_t band) {
  const float hz = kMatchBandHz[std::min<std::size_t>(band, kMatchBandHz.size() - 1)];
  if (hz < 1000.0f) return fmt::format("{:.0f}", hz);
  return fmt::format("{}k", static_cast<double>(hz) / 1000.0);
}

float band_level_at(const analysis::Profile& p, float f) {
  // The profile holds third-octave bands from 50 Hz up, so 100 Hz lands on band 3. 1 kHz gives
  // 12.97, a blend of about 3% of band 12 and 97% of band 13.
  const float b = std::clamp(3.0f * std::log2(std::max(f, 1.0f) / 50.0f), 0.0f, 25.0f);
  // Capped at 24 so that band i + 1 stays within the last index, 25; at the top of the range the
  // whole weight then falls on band 25.
  const float d = std::min(std::floor(b), 24.0f);
  const auto i = static_cast<std::size_t>(d);
  return (1.0f - (b - d)) * p.bands[i] + (b - d) * p.bands[i + 1];
}

float match_curve_at(const std::array<float, 12>& gains, float f) {
  float sum = 0.0f;
  for (std::size_t k = 0; k < gains.size(); ++k) {
    const float o = std::log2(f / kMatchBandHz[k]);
    // Each band is a bell over octaves, with 0.3528 being 2 * 0.42 squared. A gain of 6 dB counts
    // fully at its centre, as about 3 dB half an octave away and 0.35 dB a full octave away;
    // overlapping bands add up.
    sum += gains[k] * std::exp(-(o * o) / 0.3528f);
  }
  return sum;
}

}  // namespace kavo::editor::match
