/*
 * Holds the decisions behind the take strip: which sections a render includes, where capture
 * records, whether the last WAV is still current, what files are called and which frames the
 * preview plays. Most functions read the editor's stored fields or the shared atomics and return a
 * value, leaving the drawing to the caller. Freshness ties them together: take_content_hash
 * digests the output choice, the take and its edits, and export_fresh compares that with the hash
 * kept beside the exported path. The play functions publish a start, an end and a playing flag,
 * and capture pages are made ahead of the playhead.
 */
#include "kavo/editor/pages/take/take_rules.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <shared_mutex>
#include <system_error>

#include "kavo/analysis/take_pages.h"
#include "kavo/core/snapshot.h"
#include "kavo/editor/chain_edits.h"
#include "kavo/editor/main_view/section_kinds.h"
#include "kavo/editor/pages/pitch_edit/pitch_edit_data.h"
#include "kavo/editor/pages/take/sip_hash.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/section_names.h"
#include "kavo/settings/settings_text.h"
#include "kavo/take/take_render.h"
#include "platform/open_external.h"

namespace kavo::editor {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

// A single-precision product as an unsigned position: negatives and NaN 0, too large saturated.
std::uint64_t position_of(float v) {
  if (!(v > 0.0f)) return 0;
  // As a float this literal is 2 to the power 64, one more than the largest result. Converting a
  // value that large to the integer type would be undefined, so it has to be caught before the
  // cast.
  if (v >= 18446744073709551615.0f) return std::numeric_limits<std::uint64_t>::max();
  return static_cast<std::uint64_t>(v);
}

// The fallback stands in when the parameter list has no such id, so callers get a usable number
// without testing for null.
float param_plain(const EditorState& st, ParamRef id, float fallback) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? static_cast<float>(p->plain()) : fallback;
}

// The fields the settings read, decoded from the editor's text cells, so a render hears the
// section options, placements, pad and arpeggiator setups the live chain does.
std::unique_ptr<settings::SettingsFields> settings_fields_of(const EditorState& st) {
  auto f = std::make_unique<settings::SettingsFields>();
  // A field is written only when its text cell yields a value; otherwise it stays as
  // SettingsFields constructed it.
  if (auto v = st.read_field<std::vector<presets::SectionOpt>>("section-opts")) f->section_opts.write(std::move(*v));
  if (auto v = st.read_field<std::uint32_t>("place-off")) f->place_off.write(*v);
  if (auto v = st.read_field<std::vector<presets::PadConfig>>("pad-cfg")) f->pad_cfg.write(std::move(*v));
  if (auto v = st.read_field<std::vector<modulation::ArpStep>>("arp-grid")) f->arp_grid.write(std::move(*v));
  if (auto v = st.read_field<std::uint8_t>("pe-capture-at")) f->pe_capture_at.write(*v);
  return f;
}

}  // namespace

// ---- OUT ----

TakeOutput output_choice(std::uint64_t stored) {
  // Bits outside kOutAll are dropped before the comparisons, so a stray stored bit can't turn
  // "vocal only" or "full chain" into a custom choice.
  const std::uint64_t m = stored & kOutAll;
  if (m == 0) return {TakeOutKind::vocal_only, 0};
  if (m == kOutAll) return {TakeOutKind::full_chain, kOutAll};
  return {TakeOutKind::custom, m};
}

// A project with no stored choice reads as 0, which output_choice takes as vocal only.
std::uint64_t stored_output_mask(const EditorState& st) { return st.read_field<std::uint64_t>("pe-out").value_or(0); }

TakeOutput take_output_sections(const EditorState& st) { return output_choice(stored_output_mask(st)); }

const std::array<OutputPage, 13>& output_pages() {
  // The section pages in their own order, PITCH EDIT (always in) left out; a page's output
  // bit is its solo bit.
  static const std::array<OutputPage, 13> pages = [] {
    // Filled once, at the first call. The writes aren't bounds-checked, so the number of section
    // kinds without PITCH EDIT must not exceed 13; adding a kind means enlarging the array type
    // and the row count in the OUT menu's height.
    std::array<OutputPage, 13> out{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < kSectionKindCount; ++k) {
      const auto kind = static_cast<SectionKind>(k);
      if (kind == SectionKind::pitch_edit) continue;
      out[n++] = {kind, std::uint64_t{1} << solo_bit_of(kind)};
    }
    return out;
  }();
  return pages;
}

// Returns 0 for a kind without an output page, such as PITCH EDIT, so testing a mask against it
// finds nothing.
std::uint64_t output_bit_of(SectionKind kind) {
  for (const OutputPage& p : output_pages())
    if (p.kind == kind) return p.bit;
  return 0;
}

// Names follow the page order, not the order of the chain, and an empty mask gives an empty text.
std::string output_sections_text(std::uint64_t mask) {
  std::string out;
  for (const OutputPage& p : output_pages()) {
    if ((mask & p.bit) == 0) continue;
    if (!out.empty()) out += " + ";
    out += section_kind_row(p.kind).name;
  }
  return out;
}

std::string out_caption(const TakeOutput& out) {
  if (out.kind == TakeOutKind::vocal_only) return "OUT: VOCAL ONLY";
  if (out.kind == TakeOutKind::full_chain) return "OUT: FULL CHAIN";
  // A single section is named and more are counted, which keeps the caption short: a mask with two
  // bits set reads "OUT: 2 SECTIONS".
  const int bits = std::popcount(out.mask);
  if (bits == 1) return "OUT: " + output_sections_text(out.mask);
  return fmt::format("OUT: {} SECTIONS", bits);
}

std::string out_help(const TakeOutput& out) {
  const std::string part = out.kind == TakeOutKind::vocal_only ? std::string("only your edited vocal, no effects")
                           : out.kind == TakeOutKind::full_chain
                               ? std::string("the whole chain")
                               : "your edited vocal through " + output_sections_text(out.mask);
  return "What PLAY and the WAV contain: " + part +
         ". Click to tick the sections you want (VOCAL ONLY = just your edited vocal, FULL CHAIN = everything you "
         "hear).";
}

// ---- AT ----

std::vector<std::uint8_t> sections_before_tune(const dsp::ChainOrder& order) {
  // A chain of A, B, TUNE, C gives A and B. If TUNE is first or absent the list is empty, which
  // leaves INPUT as the one place to capture.
  const auto tune = std::find(order.begin(), order.end(), kTuneCodeAt);
  if (tune == order.end()) return {};
  return {order.begin(), tune};
}

std::vector<std::uint8_t> sections_before_tune(const EditorState& st) { return sections_before_tune(chain_order(st)); }

// The stored code counts only while its section is ahead of TUNE. With 1 and 3 ahead, a stored 3
// stays 3; once 3 moves behind TUNE the result is INPUT. The stored value isn't rewritten, so
// moving the section back restores the choice.
std::uint8_t effective_capture_point(std::uint8_t stored, const std::vector<std::uint8_t>& before_tune) {
  return std::find(before_tune.begin(), before_tune.end(), stored) != before_tune.end() ? stored : kAtInput;
}

std::uint8_t effective_capture_point(const EditorState& st) {
  const std::uint8_t stored = st.read_field<std::uint8_t>("pe-capture-at").value_or(kAtInput);
  return effective_capture_point(stored, sections_before_tune(st));
}

// Codes above 13 are treated as 13 before the name lookup.
std::string_view capture_code_name(std::uint8_t code) { return chain_code_name(std::min<std::uint8_t>(code, 13)); }

std::string capture_point_text(std::uint32_t code) {
  // Tested at full width, before the code is narrowed to a byte; a value such as 259 would
  // otherwise turn into 3 and name a section.
  if (code >= kAtInput) return "INPUT";
  return "AFTER " + std::string(capture_code_name(static_cast<std::uint8_t>(code)));
}

std::string at_caption(std::uint8_t effective) { return "AT: " + capture_point_text(effective); }

// Collects the sections the vocal passed through up to and including the capture point: for a
// chain A, B, C captured at B, the bits of A and B. The OUT menu tests these bits against
// output_bit_of, so section_mask_bit and the solo bits must number the sections alike.
std::uint64_t sections_in_take(const dsp::ChainOrder& order, std::uint32_t point) {
  if (point >= kAtInput) return 0;
  std::uint64_t m = 0;
  for (const std::uint8_t code : order) {
    m |= take::section_mask_bit(code);
    if (code == point) break;
  }
  return m;
}

// ---- hash, freshness and status ----

settings::Settings take_render_settings_now(const EditorState& st) {
  // Builds the settings for a render from the current parameters. With tmpown on and tmpbpm at 90,
  // both the tempo and fx_tempo are 90; with it off, a take recorded at 128 gives a tempo of 128
  // and leaves fx_tempo at 0. The hash calls this too, so a change here also changes which exports
  // count as fresh.
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  const bool own = param_plain(st, "tmpown", 0.0f) >= 0.5f;
  const float own_bpm = param_plain(st, "tmpbpm", 120.0f);
  const double tempo =
      own ? static_cast<double>(own_bpm) : static_cast<double>(at_least_one(a.take_tempo.load(kRelaxed)));
  const auto fields = settings_fields_of(st);
  settings::Settings s =
      settings::fill_settings(*st.params, fields.get(), st.shared->settings, st.shared->settings.sync_map(0), tempo);
  s.fx_tempo = own ? static_cast<double>(own_bpm) : 0.0;
  // Both switches are forced, so their live state affects neither the render settings nor the hash
  // made from them.
  s.pitch_edit_on = true;
  s.capture_on = false;
  return s;
}

// Equal positions mean no take, which covers the case of both being zero.
bool take_exists(const analysis::SharedAnalysis& a) { return a.take_start.load(kRelaxed) < a.take_end.load(kRelaxed); }

// Digests what a render depends on. Freshness is plain equality with the stored hash, so an input
// left out here could change without marking the WAV as out of date, and a value that affects
// nothing would force needless renders. The order of the writes is part of the result.
std::uint64_t take_content_hash(const EditorState& st) {
  if (!st.shared || !st.shared->analysis || !st.params) return 0;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  const TakeOutput out = take_output_sections(st);
  const std::uint64_t start = a.take_start.load(kRelaxed), end = a.take_end.load(kRelaxed);
  const std::uint32_t point = a.capture_point.load(kRelaxed);
  SipHash13 h;
  h.write_u64(out.mask);
  h.write_u64(start);
  h.write_u64(end);
  h.write_u32(point);
  for (const auto& [slot, seconds] : read_word_shifts(st)) {
    h.write_u32(slot);
    h.write_f32(seconds);
  }
  if (start < end) {
    const float rate = a.take_rate.load(kRelaxed), tempo = a.take_tempo.load(kRelaxed);
    const std::uint32_t first = pitch_slot_of(start, rate, tempo);
    const std::uint32_t last = pitch_slot_of(end, rate, tempo);
    // Covers the slots the take spans, the last one included, so edits elsewhere in the song leave
    // the WAV fresh. Slots 10 to 12 add nine values: pitch offset, level and word effect for each.
    if (last >= first) {
      for (std::uint32_t i = first; i <= last; ++i) {
        h.write_f32(a.take_pitch_offset[i].load(kRelaxed));
        h.write_f32(a.take_level_edit[i].load(kRelaxed));
        h.write_u16(a.take_word_fx[i].load(kRelaxed));
      }
    }
  }
  // Only a render through sections hears the settings; the edited vocal alone does not.
  if (out.kind != TakeOutKind::vocal_only || point != kAtInput) {
    const std::string text = settings::debug_settings(take_render_settings_now(st));
    h.write(text.data(), text.size());
    // This byte can't occur in UTF-8 text, so it marks where the settings text ends.
    h.write_u8(0xFF);
  }
  return h.finish();
}

ExportSeen export_seen(const TakeExport& e) {
  // Locking changes the mutex, which is reached here through a const reference, hence the cast.
  // The lock makes path and hash a pair from the same export, and returning copies lets the caller
  // use them after it is released.
  auto& m = const_cast<std::mutex&>(e.mutex);
  std::lock_guard lock(m);
  return {e.path, e.hash};
}

// The take flag is needed beside the hash, because the page passes 0 as the hash when there is no
// take.
bool export_fresh(const ExportSeen& e, bool take, std::uint64_t hash_now) {
  return take && e.path.has_value() && e.hash == hash_now;
}

std::string_view export_word(const ExportSeen& e, bool fresh) {
  if (fresh) return "WAV ready";
  return e.path ? "edited since last WAV" : "not rendered";
}

std::string take_status_text(const analysis::SharedAnalysis& a, std::uint8_t effective_point, const ExportSeen& e,
                             bool fresh) {
  if (!take_exists(a)) return "no take recorded yet";
  // Larger recorded codes are folded into INPUT, as capture_point_text does, so that they compare
  // equal to an effective point of INPUT.
  const std::uint32_t taken_at = std::min<std::uint32_t>(a.capture_point.load(kRelaxed), kAtInput);
  if (taken_at != effective_point)
    return fmt::format("take recorded at {} \u00b7 CAPTURE again for {}", capture_point_text(taken_at),
                       capture_point_text(effective_point));
  // Frames over rate give seconds, with the rate held at 1 or more to avoid dividing by zero. A
  // take of 9,600,000 frames at 48000 lasts 200 s and reads "take 3:20".
  const float length = static_cast<float>(a.take_end.load(kRelaxed) - a.take_start.load(kRelaxed)) /
                       std::max(a.take_rate.load(kRelaxed), 1.0f);
  const float minutes = std::floor(length / 60.0f);
  const int seconds = static_cast<int>(std::fmod(length, 60.0f));
  return fmt::format("take {:.0f}:{:02} \u00b7 {}", minutes, seconds, export_word(e, fresh));
}

// ---- files ----

std::filesystem::path pitch_edit_dir() {
  std::error_code ec;
  std::filesystem::path base;
  if (const char* profile = std::getenv("USERPROFILE"); profile != nullptr) {
    base = std::filesystem::path(profile) / "Documents";
  } else if (const char* home = std::getenv("HOME"); home != nullptr) {
    base = home;
  } else {
    base = std::filesystem::temp_directory_path(ec);
  }
  // Asking for the path also creates the folder. The error_code overloads report failure through
  // ec instead of throwing, and if the folder can't be made the temporary directory itself is
  // returned, without the two subfolders.
  const std::filesystem::path folder = base / "CT KAVO" / "Pitch Edit";
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    std::error_code tmp_ec;
    std::filesystem::path tmp = std::filesystem::temp_directory_path(tmp_ec);
    return tmp_ec ? std::filesystem::path("/tmp") : tmp;
  }
  return folder;
}

std::optional<std::filesystem::path> next_free_numbered(const std::filesystem::path& folder, std::string_view stem,
                                                        std::string_view ext) {
  // Returns the first gap, not the number after the highest: with 001 and 003 present the result
  // is 002. The file isn't created, so the name stays unclaimed until the caller writes it.
  for (int n = 1; n <= 9999; ++n) {
    std::filesystem::path p = folder / fmt::format("{} {:03}{}", stem, n, ext);
    struct stat sb {};
    if (::stat(p.c_str(), &sb) != 0) return p;
  }
  return std::nullopt;
}

std::string_view take_kind_word(TakeOutKind kind) {
  switch (kind) {
    case TakeOutKind::vocal_only:
      return "Vocal";
    case TakeOutKind::full_chain:
      return "Full Chain";
    default:
      return "Custom";
  }
}

std::filesystem::path next_take_path(TakeOutKind kind) {
  const std::filesystem::path folder = pitch_edit_dir();
  const std::string stem = fmt::format("CT KAVO Pitch Edit - {}", take_kind_word(kind));
  if (auto p = next_free_numbered(folder, stem, ".wav")) return *p;
  // With all 9999 numbers taken the name goes without one, so this path may already exist.
  return folder / (stem + ".wav");
}

// ---- play ----

PreviewSpan play_range_span(float rate, float tempo, float start_beats, float end_beats) {
  // Beats become seconds and then frames, widened by 0.05 s before and 0.15 s after. At 48000 and
  // 120 BPM, beats 4 to 8 are frames 96000 to 192000, and the span becomes 93600 to 199200. The
  // start stops at 0 and the end at the largest value, since unsigned arithmetic would wrap round.
  const float r = at_least_one(rate), t = at_least_one(tempo);
  const std::uint64_t s = position_of(std::max(start_beats * 60.0f / t * r, 0.0f));
  const std::uint64_t e = position_of(std::max(end_beats * 60.0f / t * r, 0.0f));
  const auto lead = static_cast<std::uint64_t>(std::floor(0.05f * r));
  const auto tail = static_cast<std::uint64_t>(std::floor(0.15f * r));
  const std::uint64_t end =
      e > std::numeric_limits<std::uint64_t>::max() - tail ? std::numeric_limits<std::uint64_t>::max() : e + tail;
  return {s > lead ? s - lead : 0, end};
}

PreviewSpan play_from_view_span(std::uint64_t take_start, float take_rate, float view_left_beats, float tempo) {
  // Playback starts at the left edge of the view, but no earlier than half a second before the
  // take, and has no set end. For a take at frame 480000, rate 48000 and 120 BPM, a view from beat
  // 0 starts at 456000 and one from beat 40 at 960000. A missing or NaN rate is read as 48000.
  const float r = std::isfinite(take_rate) && take_rate > 0.0f ? take_rate : 48000.0f;
  const auto half = static_cast<std::uint64_t>(std::floor(0.5f * r));
  const std::uint64_t earliest = take_start > half ? take_start - half : 0;
  const std::uint64_t view = position_of(std::floor(view_left_beats * 60.0f / at_least_one(tempo) * r));
  return {std::max(earliest, view), std::numeric_limits<std::uint64_t>::max()};
}

// The caller must make sure that shared.analysis is set; unlike play_from_view, this doesn't test
// it.
void play_range(core::CoreShared& shared, float start_beats, float end_beats) {
  const analysis::SharedAnalysis& a = *shared.analysis;
  const PreviewSpan s =
      play_range_span(a.take_rate.load(kRelaxed), a.take_tempo.load(kRelaxed), start_beats, end_beats);
  shared.published.preview_position.store(s.start, kRelaxed);
  shared.published.preview_end.store(s.end, kRelaxed);
  shared.published.preview_playing.store(1, kRelaxed);
}

void play_from_view(EditorState& st) {
  if (!st.shared || !st.shared->analysis) return;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  core::Published& pub = st.shared->published;
  // The lock is held just long enough to see whether a rendered take exists. Without one the
  // function leaves the preview state untouched.
  bool held = false;
  {
    std::shared_lock lock(pub.rendered_take.mutex());
    held = pub.rendered_take.take() != nullptr;
  }
  if (!held) return;
  // Played only while the export is fresh, so the take's range and rate are the render's.
  const PreviewSpan span = play_from_view_span(a.take_start.load(kRelaxed), a.take_rate.load(kRelaxed),
                                               page_state<PitchEditState>(st).view_left, a.take_tempo.load(kRelaxed));
  pub.preview_position.store(span.start, kRelaxed);
  pub.preview_end.store(span.end, kRelaxed);
  pub.preview_playing.store(1, kRelaxed);
}

void open_in_file_browser(const std::filesystem::path& path) {
  // Opens the folder that holds the file, not the file itself; a bare name without a parent is
  // passed on as it is.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : path;
  (void)ctplatform::open_external(folder.string());
}

// ---- each frame ----

void prepare_capture_pages(analysis::SharedAnalysis& a, float host_beats, float host_tempo) {
  // Turns the playhead into a frame and looks 12 s beyond it. At beat 16, 120 BPM and 48000, that
  // is frame 384000 and a reach of 960000, each divided by the page size to give a page number.
  // The floors on rate and tempo keep the sums usable before real values arrive.
  const float rate = std::max(a.take_rate.load(kRelaxed), 8000.0f);
  const std::uint64_t p = position_of(60.0f * host_beats / std::max(host_tempo, 1.0f) * rate);
  const std::uint64_t ahead = position_of(12.0f * rate);
  const std::uint64_t first = p / analysis::kTakePageFrames;
  const std::uint64_t reach =
      p > std::numeric_limits<std::uint64_t>::max() - ahead ? std::numeric_limits<std::uint64_t>::max() : p + ahead;
  // The reach is capped at page 2047, but last is kept from falling below first. For a playhead
  // beyond the table, the kTakePages test in the loop is what prevents an access past its end.
  const std::uint64_t last = std::max(first, std::min<std::uint64_t>(reach / analysis::kTakePageFrames, 2047));
  for (std::uint64_t page = first; page <= last && page < analysis::kTakePages; ++page) {
    // Existing pages are skipped, so repeating this in each frame of a capture adds just the pages
    // that have newly come within reach.
    if (a.take_pages[page].load(std::memory_order_acquire) == nullptr) analysis::take_page_made(a, page);
  }
}

}  // namespace kavo::editor
