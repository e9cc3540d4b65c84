// Opening CT KAVO's editor: the state, the build and update callbacks on the editor host, the
// per-frame set-up (theme, toolkit visuals, text scale), the guard around each frame and the
// adaptive repaint.
#pragma once

#include <clap/host.h>
#include <imgui.h>

#include <cstdint>
#include <memory>

#include "clap/gui_seam.h"
#include "clap/param_setter.h"
#include "kavo/editor/editor_state.h"
#include "ui/editor.h"
#include "ui/frame.h"

namespace kavo::editor {

inline constexpr ctui::EditorSize kEditorSize{1240, 954};

// The host callbacks for a state (headless tests use them directly); the state rides in
// `state`.
ctui::EditorCallbacks editor_callbacks(std::shared_ptr<EditorState> st, ctclap::ParamSetter& setter);

// Builds a fresh state from the instance and the settings file and the editor window around it.
// Null only when no display can be opened.
std::unique_ptr<ctclap::Editor> new_editor_state(const clap_host_t* host, EditorLinks links,
                                                 ctclap::ParamSetter& setter);

// Once, when the window exists: the project's theme and its toolkit visuals; a solo or a
// held bypass left from an earlier window ends.
void editor_build(ctui::Frame& frame, EditorState& st);
// Every frame: the guarded frame, then the next repaint.
void editor_update(ctui::Frame& frame, ctclap::ParamSetter& setter, EditorState& st);

// The project's stored theme made current: "theme" read under its lock, the custom marker
// installing "theme-custom" (theme 0 when none is stored). Returns the stored value as signed.
std::int64_t apply_project_theme(const EditorState& st);
// Theme, visuals when the stored value changed, text scale, then the frame in a central panel.
void begin_editor_frame(ctui::Frame& frame, ctclap::ParamSetter& setter, EditorState& st);
// The toolkit's dark visuals with the current palette's overrides and 6 x 6 item spacing.
void apply_theme_visuals(ImGuiContext* ctx);

// The body a guarded frame runs; tests hand in their own.
using FrameBody = void (*)(ctui::Frame&, ctclap::ParamSetter&, EditorState&);
// Runs `body` (normally `begin_editor_frame`); when it fails the window goes back to TUNE with
// no copy selected and the failure message on the status line, and the next frame draws as
// usual. Then asks for the next repaint.
void editor_frame_update(ctui::Frame& frame, ctclap::ParamSetter& setter, EditorState& st,
                         FrameBody body = &begin_editor_frame);

// The interval from this frame's input and what the audio side publishes.
std::uint32_t repaint_interval(const ctui::Frame& frame, EditorState& st);

}  // namespace kavo::editor
