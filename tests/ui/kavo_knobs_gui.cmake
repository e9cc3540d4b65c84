# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_knobs_gui.cmake
# CT KAVO's DRY / WET fader on the TUNE page in a real window: a click at its left end, typing
# into its number, the default word, and a drag taken back by UNDO, each read from the state
# the host saves after the window closes. Every window opens on the test's own Xvfb display.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
# A returning user: the guided tour does not cover the editor.
file(WRITE "${WORK}/home/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
set(ENV{HOME} "${WORK}/home")
# Every frame 1/60 s long: the scripted double-clicks stay double-clicks on a loaded machine.
set(ENV{CTUI_FRAME_STEP} "0.0166667")
unset(ENV{APPDATA})
set(ENV{CTUI_CAPTURE_TEXT} "${WORK}/painted.txt")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

# Runs the editor for 24 frames with the given input and checks the saved "tmix".
function(saves what want)
  string(MAKE_C_IDENTIFIER "${what}" name)
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --frames 24 ${ARGN} --state-out "${WORK}/${name}.state")
  file(READ "${WORK}/${name}.state" state OFFSET 8)
  if(NOT state MATCHES "\"tmix\":{\"f32\":${want}}")
    string(REGEX MATCH "\"tmix\":{[^}]*}" got "${state}")
    message(FATAL_ERROR "${what}: the saved state has ${got}, not ${want}")
  endif()
endfunction()

# The fader's track runs from x 860 to 944 at y 350, its number ends at x 1018.
saves("click at the left end" "0\\.0" --click 860,350@2)
saves("typed 50" "50\\.0" --set tmix=0.3 --double-click 1000,350@6 --type 50@13 --key enter@15)
saves("typed d" "100\\.0" --set tmix=0.3 --double-click 1000,350@6 --type d@13 --key enter@15)
saves("drag, then UNDO" "30\\.0" --set tmix=0.3 --drag 880,350:940,350@2 --click 1020,44@15)
