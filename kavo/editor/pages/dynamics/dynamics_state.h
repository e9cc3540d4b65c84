// What the DYNAMICS page keeps in the editor state between frames: the watched values of the
// sections it switches on by itself, and the open "Rider Gain" gesture while the rides are
// written to the host's automation. No GUI toolkit here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "clap/param.h"
#include "clap/param_setter.h"

namespace kavo::editor {

inline constexpr std::size_t kWatchedGroups = 4;
// The longest group (MULTIBAND) watches fifteen parameters.
inline constexpr std::size_t kMaxWatched = 15;

// The normalised values of one group's parameters as the knobs show them; a parameter the set
// lacks is left out, so the list may be shorter than the group.
struct WatchList {
  std::array<float, kMaxWatched> values{};
  std::uint8_t size = 0;
};

// One list per group in table order; `count` is 0 until a frame has recorded them. Fixed
// storage, so the per-frame comparison never allocates.
struct WatchLists {
  std::array<WatchList, kWatchedGroups> lists{};
  std::uint8_t count = 0;
};

// WRITE TO DAW AUTOMATION: while on, one gesture on "Rider Gain" stays open. Dropping the
// editor state ends it, so a host is not left touching that lane after the window is gone.
// The setter belongs to the plug-in and outlives every editor state.
class RiderWriting {
 public:
  RiderWriting() = default;
  RiderWriting(const RiderWriting&) = delete;
  RiderWriting& operator=(const RiderWriting&) = delete;
  // A move hands the open gesture over; the state given up ends its own first.
  RiderWriting(RiderWriting&& o) noexcept : setter_(o.setter_), param_(o.param_) {
    o.setter_ = nullptr;
    o.param_ = nullptr;
  }
  RiderWriting& operator=(RiderWriting&& o) noexcept {
    if (this != &o) {
      stop();
      setter_ = o.setter_;
      param_ = o.param_;
      o.setter_ = nullptr;
      o.param_ = nullptr;
    }
    return *this;
  }
  ~RiderWriting() { stop(); }

  bool on() const { return setter_ != nullptr; }
  ctclap::Param* param() const { return param_; }
  // Begins the gesture; nothing when already on.
  void start(ctclap::ParamSetter& setter, ctclap::Param& p) {
    if (on()) return;
    setter_ = &setter;
    param_ = &p;
    setter.begin(p);
  }
  // Ends the gesture; nothing when off.
  void stop() {
    if (setter_ != nullptr && param_ != nullptr) setter_->end(*param_);
    setter_ = nullptr;
    param_ = nullptr;
  }

 private:
  ctclap::ParamSetter* setter_ = nullptr;
  ctclap::Param* param_ = nullptr;
};

// The selected tab (0 COMPRESSORS, 1 MULTIBAND, 2 VOCAL RIDER, 3 SMOOTH; any other shows
// COMPRESSORS), the watched values and the number of the frame the page was last drawn on,
// and WRITE TO DAW AUTOMATION with its open "Rider Gain" gesture.
struct DynamicsPageState {
  std::uint8_t compressor_tab = 0;
  WatchLists compressor_snapshot;
  std::uint64_t compressor_drawn_frame = 0;
  RiderWriting rider_writing;
  // Where the undo history stood on that frame, to tell values UNDO or REDO put back from
  // edits.
  std::optional<std::size_t> history_position;
  std::size_t history_steps = 0;
};

}  // namespace kavo::editor
