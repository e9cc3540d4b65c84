# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_output_auto_gui.cmake
# CT KAVO's OUTPUT panel in a real window: AUTO CENTER and AUTO LOUD switch their parameters in
# the state the host saves; with a vocal playing, a preset step starts a same-loudness compare
# whose SAME LOUDNESS badge shows by MONITOR, and a click on the badge ends it. Every run has its
# own user folder, on the test's own Xvfb display. The panel's auto row is at y 444..466: AUTO
# LOUD from
# x 1052, AUTO CENTER from 1158 to 1218; the badge at y 475..493; the preset box's next arrow
# at (653, 44).
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

window("auto row" --frames 8 --click 1188,455@3 --click 1082,455@5)
has("auto row" "${text}" "\tAUTO CENTER" "\tAUTO LOUD" "\tMONITOR")
has("auto row" "${state}" [=["aut_ctr":{"bool":true}]=] [=["aut_on":{"bool":true}]=])
string(FIND "${text}" "AUTO CENTER · AUTO LOUD" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "auto row: the stub still shows:\n${text}")
endif()

# The compare needs the level the output had before the step: a vocal plays from the start.
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 1 --rate 48000)
window("compare" --frames 40 --play "${WORK}/in.wav" --click 653,44@25)
has("compare" "${text}" "\tSAME LOUDNESS ")
string(FIND "${text}" "\tMONITOR" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "compare: the badge does not take the MONITOR title's place:\n${text}")
endif()

window("compare ended" --frames 40 --play "${WORK}/in.wav" --click 653,44@20 --click 1135,484@30)
has("compare ended" "${text}" "\tMONITOR")
string(FIND "${text}" "SAME LOUDNESS" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "compare ended: the badge stayed after its click:\n${text}")
endif()
