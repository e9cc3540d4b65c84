// The export worker and what starts it, the plays that wait for it, and the melody export.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "kavo/editor/pages/pitch_edit/pitch_edit_data.h"
#include "kavo/editor/pages/take/take_export.h"
#include "kavo/editor/pages/take/take_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/library/safe_file.h"
#include "kavo/take/take_files.h"
#include "kavo/take/take_notes.h"
#include "kavo/take/take_render.h"

namespace kavo::editor {

namespace {

constexpr auto kRelaxed = std::memory_order_relaxed;

// The records whose export is running, so the editor refuses a second one and the bundle
// can stop them before the host unloads it. A worker holds its record alive while listed.
struct RunningRenders {
  std::mutex mutex;
  std::condition_variable done;
  std::vector<analysis::SharedAnalysis*> records;
};
RunningRenders& running() {
  static RunningRenders* r = new RunningRenders();  // never destroyed: workers may outlive statics
  return *r;
}

void finish_rendering(analysis::SharedAnalysis* a) {
  {
    std::lock_guard lock(running().mutex);
    auto& list = running().records;
    list.erase(std::remove(list.begin(), list.end(), a), list.end());
  }
  running().done.notify_all();
}

std::string_view bytes_text(const std::vector<std::uint8_t>& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

void launch_thread(std::unique_ptr<TakeRenderJob> job) {
  std::thread([j = std::move(job)]() mutable { take_render_thread(std::move(j)); }).detach();
}

std::function<void(std::unique_ptr<TakeRenderJob>)>& launcher() {
  static std::function<void(std::unique_ptr<TakeRenderJob>)> f = launch_thread;
  return f;
}

}  // namespace

void set_take_render_launcher(std::function<void(std::unique_ptr<TakeRenderJob>)> f) {
  launcher() = f ? std::move(f) : std::function<void(std::unique_ptr<TakeRenderJob>)>(launch_thread);
}

std::expected<void, std::string> write_take_file(const std::filesystem::path& path, std::string_view bytes,
                                                 std::string_view magic) {
  return library::safe_write(path, bytes, [magic](std::string_view old) { return old.starts_with(magic); });
}

void take_render_thread(std::unique_ptr<TakeRenderJob> job) {
  analysis::SharedAnalysis& a = *job->shared->analysis;
  analysis::TakeRenderProgress& progress = a.take_render;
  try {
    const auto pitch = take::track_copy(a.take_pitch);
    const auto breaks = take::track_copy(a.take_breaks);
    const auto offsets = take::track_copy(a.take_pitch_offset);
    const auto levels = take::track_copy(a.take_level_edit);
    const auto fx = take::track_copy(a.take_word_fx);
    const take::TakePlan plan = take::plan_take_notes(a, pitch, breaks, job->shifts);
    const take::TakeEdits edits{offsets, levels, fx, pitch};
    auto result = take::render_take(a, edits, plan, static_cast<unsigned>(job->output.kind), job->output.mask,
                                    job->settings, job->mode, progress);
    if (result) {
      const std::filesystem::path path = next_take_path(job->output.kind);
      const auto bytes = take::write_wav_float(result->samples, result->rate);
      if (write_take_file(path, bytes_text(bytes), "RIFF")) {
        std::lock_guard lock(job->take_export->mutex);
        job->take_export->path = path;
        job->take_export->hash = job->hash;
      }
      job->shared->published.preview_playing.store(0, kRelaxed);
      auto take = std::make_shared<core::RenderedTake>();
      take->samples = std::move(result->samples);
      job->shared->published.rendered_take.set(std::move(take));
    }
  } catch (const std::exception&) {
    // Out of memory or a file system surprise: the export simply did not happen.
  }
  // The job's hold on the records goes first, so nothing of them is left to free once the
  // bundle has seen the worker end.
  analysis::SharedAnalysis* const key = &a;
  job.reset();
  // Last, once the slot and the export record are settled: a fresh export seen while
  // `rendering` is clear proves the slot holds its render.
  finish_rendering(key);
}

bool take_rendering(const analysis::SharedAnalysis& a) {
  std::lock_guard lock(running().mutex);
  const auto& list = running().records;
  return std::find(list.begin(), list.end(), &a) != list.end();
}

void stop_take_renders() {
  RunningRenders& r = running();
  std::unique_lock lock(r.mutex);
  for (analysis::SharedAnalysis* a : r.records) a->take_render.cancel.store(1, kRelaxed);
  r.done.wait(lock, [&] { return r.records.empty(); });
}

void start_take_render(EditorState& st, bool play_when_done) {
  if (!st.shared || !st.shared->analysis || !st.params) return;
  analysis::SharedAnalysis& a = *st.shared->analysis;
  if (take_rendering(a)) return;
  TakeStripState& ts = page_state<TakeStripState>(st);
  auto job = std::make_unique<TakeRenderJob>();
  job->output = take_output_sections(st);
  job->settings = take_render_settings_now(st);
  const ctclap::Param* lat = param_by_id(st, "latmode");
  const long latmode = lat != nullptr ? std::lround(lat->plain()) : 0;
  job->mode = static_cast<engine::EngineMode>(std::clamp<long>(latmode, 0, 2));
  job->hash = take_content_hash(st);
  a.take_render.cancel.store(0, kRelaxed);
  a.take_render.progress.store(0, kRelaxed);
  {
    std::lock_guard lock(running().mutex);
    running().records.push_back(&a);
  }
  ts.play_when_rendered = play_when_done ? 1 : 0;
  for (const auto& [slot, seconds] : read_word_shifts(st)) job->shifts.emplace_back(slot, seconds);
  job->shared = st.shared;
  job->take_export = ts.take_export;
  try {
    launcher()(std::move(job));
  } catch (const std::system_error& e) {
    finish_rendering(&a);
    ts.play_when_rendered = 0;
    st.notices.push_back(fmt::format("Couldn't start the render ({}).", e.code().message()));
  } catch (const std::exception& e) {
    finish_rendering(&a);
    ts.play_when_rendered = 0;
    st.notices.push_back(fmt::format("Couldn't start the render ({}).", e.what()));
  }
}

void play_edited_take(EditorState& st, float start_beats, float end_beats) {
  if (!st.shared || !st.shared->analysis) return;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  if (!take_exists(a)) {
    st.notices.push_back("Nothing to listen to yet: press CAPTURE and play the song in your DAW first.");
    return;
  }
  TakeStripState& ts = page_state<TakeStripState>(st);
  const std::uint64_t hash = take_content_hash(st);
  const ExportSeen seen = export_seen(*ts.take_export);
  bool held = false;
  {
    std::shared_lock lock(st.shared->published.rendered_take.mutex());
    held = st.shared->published.rendered_take.take() != nullptr;
  }
  if (seen.path && seen.hash == hash && held) {
    play_range(*st.shared, start_beats, end_beats);
    return;
  }
  // While a render for PLAY runs, the range still wins when it ends.
  ts.play_request = {1, start_beats, end_beats};
  start_take_render(st, true);
}

void play_after_render(EditorState& st, bool fresh) {
  TakeStripState& ts = page_state<TakeStripState>(st);
  ts.play_when_rendered = 0;
  const TakePlayRequest req = std::exchange(ts.play_request, TakePlayRequest{});
  if (!fresh || !st.shared || !st.shared->analysis) return;
  if (req.flag != 0) {
    play_range(*st.shared, req.start, req.end);
  } else {
    play_from_view(st);
  }
}

std::optional<std::filesystem::path> export_melody(EditorState& st, MelodyTrigger trigger) {
  static constexpr std::string_view kNoNotes = "No sung notes in this take yet (capture a take with singing first).";
  if (!st.shared || !st.shared->analysis) return std::nullopt;
  const analysis::SharedAnalysis& a = *st.shared->analysis;
  if (!take_exists(a)) {
    st.notices.emplace_back(kNoNotes);
    return std::nullopt;
  }
  const float rate = a.take_rate.load(kRelaxed), tempo = a.take_tempo.load(kRelaxed);
  const std::uint32_t first = pitch_slot_of(a.take_start.load(kRelaxed), rate, tempo);
  const std::uint32_t last = pitch_slot_of(a.take_end.load(kRelaxed), rate, tempo);
  const auto pitch = take::track_copy(a.take_pitch);
  const auto breaks = take::track_copy(a.take_breaks);
  const auto notes = take::segment_notes_for_midi(pitch, breaks, first, last);
  const auto melody =
      take::notes_to_midi_notes(notes, take::track_copy(a.take_pitch_offset), take::track_copy(a.take_level_edit));
  if (melody.empty()) {
    st.notices.emplace_back(kNoNotes);
    return std::nullopt;
  }
  const auto bytes = take::write_midi_melody(melody, "CT KAVO melody", static_cast<double>(at_least_one(tempo)));
  const std::filesystem::path folder = pitch_edit_dir();
  const auto path = next_free_numbered(folder, "CT KAVO Melody", ".mid");
  if (!path) {
    st.notices.push_back(fmt::format("Couldn't write the MIDI file ({}).",
                                     "every name from 001 to 9999 is taken in " + folder.string()));
    return std::nullopt;
  }
  if (auto w = write_take_file(*path, bytes_text(bytes), "MThd"); !w) {
    st.notices.push_back(fmt::format("Couldn't write the MIDI file ({}).", w.error()));
    return std::nullopt;
  }
  if (trigger == MelodyTrigger::click) {
    open_in_file_browser(*path);
    st.notices.push_back("Melody saved as MIDI:\n" + path->string());
  } else {
    st.notices.push_back("Couldn't start the drag here. The MIDI file is saved at:\n" + path->string());
  }
  return path;
}

}  // namespace kavo::editor
