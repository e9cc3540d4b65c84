/*
 * Keeps one binding per thread; a scope saves the whole binding and puts it back, so nested scopes
 * must end in reverse order.
 */
#include "kavo/editor/widget_context.h"

namespace kavo::editor {
namespace {

WidgetContext& current() {
  thread_local WidgetContext ctx;
  return ctx;
}

}  // namespace

const WidgetContext& widget_context() { return current(); }

WidgetScope::WidgetScope(FitState* fit, HelpRegistry* help) : saved_(current()) { current() = {fit, help}; }

WidgetScope::~WidgetScope() { current() = saved_; }

}  // namespace kavo::editor
