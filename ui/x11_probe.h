#pragma once
// Opening the X display, with a few retries for a server that is momentarily busy.
typedef struct _XDisplay Display;

namespace ctui {

// XOpenDisplay(name), tried up to four times over about 150 ms; null when it never answers.
Display* open_display_retrying(const char* name);

}  // namespace ctui
