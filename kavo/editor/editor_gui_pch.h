// What the drawing side of the editor adds to the editor's shared header: the GUI toolkit.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include "kavo/editor/editor_pch.h"
