#pragma once
// A stand-in editor page: the plug-in's name and version on the dark theme background. It proves
// the whole path (GUI extension, window, context, fonts, repaint) before the real pages exist.
#include <clap/host.h>

#include <functional>
#include <memory>
#include <string>

#include "clap/gui_seam.h"
#include "ui/editor.h"
#include "ui/window_state.h"

namespace ctui {

EditorCallbacks placeholder_callbacks(std::string name, std::string version, EditorSize default_size);

// One line for a plug-in's create_editor override. `read_size` and `write_size` connect the
// window size to the plug-in's persisted editor state when given.
std::unique_ptr<ctclap::Editor> make_placeholder_editor(const clap_host_t* host, std::string name, std::string version,
                                                        EditorSize default_size,
                                                        std::function<EditorSize()> read_size = {},
                                                        std::function<void(EditorSize)> write_size = {});

// The same, sized by (and reporting open and closed to) the plug-in's editor window state.
std::unique_ptr<ctclap::Editor> make_placeholder_editor(const clap_host_t* host, std::string name, std::string version,
                                                        EditorSize default_size,
                                                        std::shared_ptr<EditorWindowState> state);

}  // namespace ctui
