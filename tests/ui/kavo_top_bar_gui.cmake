# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DCHECK=ui_png_check -DWORK=folder
#       -P kavo_top_bar_gui.cmake
# CT KAVO's editor frame in a real window: the top bar's captions and places, the side panels,
# the main view and the status line, read back from the text each frame paints
# (CTUI_CAPTURE_TEXT); clicks on BYPASS, the gear and the preset name. Every window opens on the
# test's own Xvfb display.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
# A returning user: the guided tour does not cover the editor.
file(WRITE "${WORK}/home/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
set(ENV{HOME} "${WORK}/home")
unset(ENV{APPDATA})
set(ENV{CTUI_CAPTURE_TEXT} "${WORK}/painted.txt")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

# Runs the editor for 8 frames with the given input; leaves the painted text in `text`.
function(window what png)
  file(REMOVE "${WORK}/painted.txt")
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --screenshot "${WORK}/${png}" --frames 8 ${ARGN})
  file(READ "${WORK}/painted.txt" painted)
  set(text "\n${painted}" PARENT_SCOPE)
endfunction()

# Each PATTERN must match a line "X,Y,SIZE<tab>TEXT" of the painted text.
function(shows what)
  foreach(pattern IN LISTS ARGN)
    if(NOT text MATCHES "${pattern}")
      message(FATAL_ERROR "${what}: nothing painted matches \"${pattern}\"; painted:\n${text}")
    endif()
  endforeach()
endfunction()

function(lacks what)
  foreach(pattern IN LISTS ARGN)
    if(text MATCHES "${pattern}")
      message(FATAL_ERROR "${what}: \"${pattern}\" is painted; painted:\n${text}")
    endif()
  endforeach()
endfunction()

# The default window. Runs on one line read as one text, so the right-hand group reads
# "MIDI MAP UNDO REDO BYPASS" (the gear has no caption). The title at 26 points right of the
# emblem, the subtitle under it, ◀ and ▶ left of the centre around the name; the stubs at the
# sides and in the middle; the product line at the bottom.
window("default window" default.png)
shows("default window"
  "\n(8[89]|9[0-3]),2[0-9],26\\.0\tCT KAVO\n"
  "\n9[0-9],5[0-9],10\\.0\tCORVANE TIDE · VOCAL CHAIN\n"
  "\n3[89][0-9],[34][0-9],[0-9.]+\t◀ ▶\n"
  "\n(4[2-9][0-9]|5[0-9][0-9]),[34][0-9],15\\.0\tInit\n"
  "\n8[5-9][0-9],[34][0-9],12\\.5\tMIDI MAP UNDO REDO BYPASS\n"
  "\n[0-9]+,9[0-9],12\\.0\tINPUT\n"
  "\n[0-9]+,9[0-9],12\\.0\tOUTPUT\n"
  "\n[0-9]+,1[0-9][0-9],[0-9.]+\tPITCH\n"
  "\tVerse Hook Bridge Ad-Lib"
  "\tCLEANUP\n"
  "\n[0-9]+,[0-9]+,[0-9.]+\tTUNE\n"
  "\n1[45],9[23][0-9],11\\.5\tCT KAVO v0\\.57\\.0 · Corvane Tide Kavo · chain:")
# Theme 0: the emblem's bright centre, the bar (under the TRACKING button), the INPUT and OUTPUT panels (clear
# of their meters) and the middle in "Panels", the name area in "Screens", the background outside them.
run_ok("default window pixels" "${CHECK}" "${WORK}/default.png" 1240 954
  55,44=FFEBFF/40 300,68=130E2C 70,300=130E2C 1026,200=130E2C 150,700=130E2C 520,30=060A18 5,5=0A081E)

# The pointer on the gear names it on the status line.
window("pointer on the gear" gear_hover.png --move 959,44@2)
shows("pointer on the gear" "\n1[45],9[23][0-9],11\\.5\tSettings: color themes\n")

# The gear opens SETTINGS in the middle, the preset name PRESETS.
window("gear click" gear.png --click 959,44@2)
shows("gear click" "\tTUNER LATENCY")
lacks("gear click" "\tTUNE\n")
window("name click" name.png --click 520,44@2)
shows("name click" "\tPRESETS\n")
lacks("name click" "\tTUNE\n")

# BYPASS is saved on.
window("bypass click" bypass.png --click 1172,44@2 --state-out "${WORK}/bypass.state")
file(READ "${WORK}/bypass.state" state OFFSET 8)
if(NOT state MATCHES "\"byp\":{\"bool\":true}")
  message(FATAL_ERROR "the click on BYPASS is not in the saved state")
endif()

# UNDO takes BYPASS back: the click recorded an undo step before it switched, so the saved
# state has the plug-in running again; REDO then brings BYPASS back.
window("bypass then undo" bypass_undo.png --click 1172,44@2 --click 1020,44@4 --state-out "${WORK}/undo.state")
file(READ "${WORK}/undo.state" state OFFSET 8)
if(NOT state MATCHES "\"byp\":{\"bool\":false}")
  message(FATAL_ERROR "UNDO after BYPASS did not switch the bypass off again")
endif()
window("bypass, undo, redo" bypass_redo.png --click 1172,44@2 --click 1020,44@4 --click 1090,44@6
       --state-out "${WORK}/redo.state")
file(READ "${WORK}/redo.state" state OFFSET 8)
if(NOT state MATCHES "\"byp\":{\"bool\":true}")
  message(FATAL_ERROR "REDO after UNDO did not bring BYPASS back")
endif()
