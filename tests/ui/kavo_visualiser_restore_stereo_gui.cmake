# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DTONE=wav_tone -DWORK=folder
#       -P kavo_visualiser_restore_stereo_gui.cmake
# CT KAVO's strip under CLEANUP (the RESTORE panel and the cleanup events) and under IMAGER (the
# stereo image) in a real window: the panel's captions, a click on NOISE REMOVER that saves
# "rnoise" and reports the latency, and with audio playing an equal-channel sine that is safe in
# mono and a noise remover that reports its latency. Every run starts its own Xvfb display and
# user folder.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The chain strip's tabs are 56 wide from x 168, 61 apart, at y 298: CLEANUP is the first (196).
# One "▶" (1022, 298) scrolls the strip to its end, where IMAGER is the last tab (803..859).
window("cleanup" --frames 8 --click 196,298@3)
# The strip under CLEANUP's controls is about 170 points high in this window, so the panel's
# row of mode buttons (168..192 below its top) lies below the window's edge.
has("cleanup" "${text}" "RESTORE" "off · no latency" "NOISE REMOVER" "ROOM REMOVER" "Rumble cut below"
    "last 4 seconds")
if(state MATCHES [=["rnoise":{"bool":true}]=])
  message(FATAL_ERROR "cleanup: \"rnoise\" is on before any click:\n${state}")
endif()

# NOISE REMOVER spans 10..145 right of the panel's left edge and 24..50 below its top: about
# (67, 26) from the top left of the panel's title "RESTORE" (painted at 10 right, 11 down,
# centred on its line).
string(REGEX MATCH "\n([0-9]+),([0-9]+),[0-9.]+\tRESTORE\n" title_line "${text}")
if(title_line STREQUAL "")
  message(FATAL_ERROR "cleanup: no \"RESTORE\" title in:\n${text}")
endif()
math(EXPR noise_x "${CMAKE_MATCH_1} + 67")
math(EXPR noise_y "${CMAKE_MATCH_2} + 26")
window("noise" --frames 12 --click 196,298@3 --click ${noise_x},${noise_y}@7)
has("noise" "${state}" [=["rnoise":{"bool":true}]=])
has("noise" "${text}" "on · +21.3 ms latency")

# With audio playing: a 1 kHz sine at half scale, the same on both channels.
file(MAKE_DIRECTORY "${WORK}")
run_ok("tone" "${TONE}" "${WORK}/tone.wav" 1000 0.5 2)
window("imager play" --frames 60 --play "${WORK}/tone.wav" --click 1022,298@3 --click 831,298@6)
has("imager play" "${text}" "STEREO IMAGE" "Safe in mono" "LOW 100%")

# The noise remover on while the tone plays: the engine's latency in the status line.
window("restore play" --frames 60 --play "${WORK}/tone.wav" --set rnoise=1 --click 196,298@3)
has("restore play" "${text}" "21.3 ms latency")
