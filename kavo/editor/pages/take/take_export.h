// The take export's worker: its job record, the thread body, the seam tests use to run it in
// place or to refuse it, and the one way the take strip writes its files.
#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/core/core_shared.h"
#include "kavo/editor/pages/take/take_rules.h"
#include "kavo/editor/pages/take/take_state.h"
#include "kavo/engine/engine.h"
#include "kavo/take/take_notes.h"

namespace kavo::editor {

// Everything the worker needs, copied on the editor thread; the shared record and the export
// record are held by reference count, so the worker never outlives what it writes to.
struct TakeRenderJob {
  TakeOutput output;
  settings::Settings settings{};
  std::vector<take::NoteShift> shifts;
  std::shared_ptr<core::CoreShared> shared;
  std::shared_ptr<TakeExport> take_export;
  engine::EngineMode mode = engine::EngineMode::studio;
  std::uint64_t hash = 0;
};

// The worker: render, write the WAV, then the export record and the preview slot, and only
// then clear `rendering`.
void take_render_thread(std::unique_ptr<TakeRenderJob> job);

// How `start_take_render` starts the worker: a detached thread unless a test puts its own in
// (an empty function puts the thread back). A launcher that throws is a thread that could
// not start.
void set_take_render_launcher(std::function<void(std::unique_ptr<TakeRenderJob>)> f);

// Writes a take file through the user-file save path; an existing target that does not begin
// with `magic` is kept aside first.
std::expected<void, std::string> write_take_file(const std::filesystem::path& path, std::string_view bytes,
                                                 std::string_view magic);

}  // namespace kavo::editor
