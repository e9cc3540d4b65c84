// The QUICK view: six big move knobs, AUTO THROW, AUTO KEY, BUILD HOOK, LISTEN & SET and the
// controller block on one page; the FULL / QUICK switch; and the per-frame duty that stores
// BUILD HOOK's sound as the HOOK scene. The rules live in quick_rules.h.
#pragma once

#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void quick_view_page(const PageCall& c);
void view_mode_switch(const PageCall& c);
// Every frame, whatever page is shown.
void hook_scene_duty(const PageCall& c);

}  // namespace kavo::editor
