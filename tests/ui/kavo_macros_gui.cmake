# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_macros_gui.cmake
# CT KAVO's macros in a real window: the INPUT panel's strip shows the eight macro knobs with
# EDIT and MOD, EDIT opens the MACROS page with its cards, and dragging the first knob up
# reaches the saved state. Every window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The strip sits in the INPUT panel from (22, 276) to (124, 534): EDIT at its top right corner.
window("macro strip" --frames 3)
has("macro strip" "${text}" "\tMACROS" "\tEDIT" "\tMOD" "\tSPACE" "\tGRIT" "\tLO-FI")

window("macros page" --frames 6 --click 109,283@3)
has("macros page" "${text}" "LINK A CONTROL" "\tDEFAULTS" "\tCLOSE" "\tFROM " " TO "
    "Each macro moves several controls together")

# The first knob's centre is at (47, 314): up 50 points is +30 %.
window("macro drag" --frames 16 --drag 47,314:47,264@3)
if(NOT state MATCHES "\"mac1\":{\"f32\":(30\\.0|29\\.9[0-9]*|30\\.0[0-9]*)}")
  message(FATAL_ERROR "macro drag: mac1 is not at 30 % in:\n${state}")
endif()
