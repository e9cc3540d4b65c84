// The editor a thread is drawing: the frame binds its editor's text-fit state and help
// registry for the length of the frame, so painters and buttons reach the right window's
// records without every call carrying the editor state. Outside a frame nothing is bound:
// text keeps its size and buttons register nowhere.
#pragma once

#include "kavo/editor/help_registry.h"
#include "kavo/editor/text_fit.h"

namespace kavo::editor {

struct WidgetContext {
  FitState* fit = nullptr;
  HelpRegistry* help = nullptr;
};

// This thread's binding.
const WidgetContext& widget_context();

// Binds for its lifetime and restores the binding it found.
class WidgetScope {
 public:
  WidgetScope(FitState* fit, HelpRegistry* help);
  ~WidgetScope();
  WidgetScope(const WidgetScope&) = delete;
  WidgetScope& operator=(const WidgetScope&) = delete;

 private:
  WidgetContext saved_;
};

}  // namespace kavo::editor
