// The guided tour on screen: the dimmed editor around the highlight, the card with its buttons,
// and the TOUR AT START button of the settings popup. What a frame shows and what its buttons
// do is decided in tour.h; this only paints it and reads the pointer and keys.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/tour/tour.h"

namespace kavo::editor {

struct TourOverlayInputs {
  StoredRect screen;
  std::optional<StoredRect> target;
  bool chooser = false;
  std::string_view title;
  std::string_view text;
  bool full = false;
  std::uint32_t position = 0;
  std::span<const TourStep> table;
};

// One tour frame over the whole editor; nothing while no tour runs.
void tour_page(const PageCall& c);
// The backdrop, the highlight and the card on a layer of their own above every page; the
// layer takes every click and drag so the controls under it stay still.
TourActions tour_overlay(const TourOverlayInputs& in);
// "TOUR AT START: ON" / "OFF" in the settings popup; a click flips the stored choice.
void tour_at_start_toggle(const PageCall& c);

}  // namespace kavo::editor
