# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_visualiser_gui.cmake
# CT KAVO's strip under the section controls in a real window: TUNE's HARMONY NOTES and the
# voices that are on, the EQ's BEFORE / AFTER, FX's WHAT'S MOVING and the RACK's activity, none
# of which changes a saved parameter; then with a voice playing, TUNE's grid names the note and
# a flat EQ changes nothing. Every run has its own user folder, on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The chain strip's tabs are 56 wide from x 168, 61 apart, at y 298: EQ (257), FX (684),
# RACK (745).
window("tune" --frames 6)
has("tune" "${text}" "HARMONY NOTES" "LEAD" "\tVoices\n" "\tall off\n")
set(plain_state "${state}")

window("tune voices" --frames 6 --set h_on=1 --set hon_1=1 --set hon_2=1)
has("tune voices" "${text}" "\tVoice 1\n" "\tVoice 2\n")

window("eq" --frames 8 --click 257,298@3)
has("eq" "${text}" "BEFORE / AFTER EQ" "WHAT CHANGED" "LOW SHELF" "LOWS" "MIDS" "HIGHS" "HIGH SHELF" "BOTH" "BEFORE"
    "AFTER")
if(NOT state STREQUAL plain_state)
  message(FATAL_ERROR "eq: opening the strip changed the saved state:\n${plain_state}\n${state}")
endif()

window("fx" --frames 8 --set f_on=1 --set cho=0.5 --click 684,298@3)
has("fx" "${text}" "FX WAVEFORM" "WHAT'S MOVING" "\tChorus\n" "\t50%\n" "\tPhaser\n" "\toff\n")

window("rack" --frames 8 --click 745,298@3)
has("rack" "${text}" "RACK ACTIVITY" "RACK IN/OUT" "\tempty\n")
string(REGEX MATCHALL "\tempty\n" empties "${text}")
list(LENGTH empties n)
if(NOT n EQUAL 6)
  message(FATAL_ERROR "rack: ${n} empty slots instead of six in:\n${text}")
endif()
if(NOT state STREQUAL plain_state)
  message(FATAL_ERROR "rack: opening the strip changed the saved state:\n${plain_state}\n${state}")
endif()

# With a voice playing: a note name on TUNE's grid, five "same" under a flat EQ.
file(MAKE_DIRECTORY "${WORK}")
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 2 --rate 48000)
window("tune play" --frames 90 --play "${WORK}/in.wav")
if(NOT text MATCHES "\t[A-G]#?[0-9]\n")
  message(FATAL_ERROR "tune play: no note name on the grid in:\n${text}")
endif()
window("eq play" --frames 90 --play "${WORK}/in.wav" --click 257,298@3)
string(REGEX MATCHALL "\tsame\n" same "${text}")
list(LENGTH same n)
if(NOT n EQUAL 5)
  message(FATAL_ERROR "eq play: ${n} regions read \"same\" instead of five in:\n${text}")
endif()
