// The MATCH page's own record: the selected tab, the analysis capture that belongs to it, the
// reference loader's slot, REFERENCE MATCH's switches and message, and LISTEN & SET's heard
// voice, choices, last setup and preview. All forgotten when the editor closes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kavo/analysis/profile.h"

namespace kavo::editor::match {

// What a reference load hands back to the tab.
struct LoadResult {
  enum class Kind : std::uint8_t {
    error,           // `text` is the message; empty leaves the message alone
    loaded,          // `name` and `profile`
    cancelled,       // the user closed the chooser
    chooser_failed,  // `text` says why; the path field is offered
    no_chooser,      // nothing to choose with: the path field is offered
  };
  Kind kind = Kind::error;
  std::string text;
  std::string name;
  analysis::Profile profile{};
};

// Shared between the editor and at most one loader thread; each side holds the mutex only to
// move a value in or out.
struct ReferenceLoadSlot {
  std::mutex mutex;
  std::optional<LoadResult> value;
};

// Starts the loader on its own thread, with a typed path or none (ask the chooser); throws
// what the thread's start throws.
using LoaderLaunch = void (*)(std::shared_ptr<ReferenceLoadSlot> slot, std::optional<std::filesystem::path> typed);

// The base of a setup: a style index 0..16, or one of these two.
inline constexpr int kCleanStart = -1;
inline constexpr int kKeepMySound = -2;

struct MatchPageState {
  int tab = 0;  // 0 LISTEN & SET, 1 REFERENCE MATCH, 2 BEAT POCKET
  std::uint8_t capture_tap = 0;
  std::uint64_t capture_base = 0;

  // ---- REFERENCE MATCH ----
  std::shared_ptr<ReferenceLoadSlot> ref_slot = std::make_shared<ReferenceLoadSlot>();
  LoaderLaunch launch = nullptr;  // null: a detached thread
  bool ref_loading = false;
  bool use_comp = true;
  bool use_reverb = true;
  bool use_width = true;
  std::string status;
  std::optional<std::string> last_matched_ref;
  std::optional<analysis::Profile> your_vocal;
  // The typed path when no chooser could be used; none while the field is hidden.
  std::optional<std::string> path_field;
  bool path_focus = false;

  // ---- LISTEN & SET ----
  std::optional<analysis::Profile> heard_voice;
  int setup_base = kCleanStart;
  int setup_scene = 0;
  std::string listen_message;
  // The values the last setup started from and the undo-history length after it.
  std::optional<std::pair<std::vector<float>, std::size_t>> last_setup;
  std::optional<std::pair<std::uint64_t, std::vector<std::string>>> setup_preview;
};

}  // namespace kavo::editor::match
