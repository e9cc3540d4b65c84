# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DTONE=wav_tone -DWORK=folder
#       -P kavo_visualiser_restore_stereo_gui.cmake
# CT KAVO's strip under CLEANUP (the RESTORE panel and the cleanup events) and under IMAGER (the
# stereo image) in a real window: the panel's captions, clicks on NOISE REMOVER and on FAST 11 ms
# that save "rnoise" and "rfast", and with audio playing an equal-channel sine that is safe in
# mono and a noise remover that reports its latency. Every run has its own user folder, on the
# test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The chain strip's tabs are 56 wide from x 168, 61 apart, at y 298: CLEANUP is the first (196).
# One "▶" (1022, 298) scrolls the strip to its end, where IMAGER is the last tab (803..859).
window("cleanup" --frames 8 --click 196,298@3)
# The strip under CLEANUP's controls is 128 points high in this window: the panel's compact form,
# whose mode buttons and advice stay above the window's edge.
has("cleanup" "${text}" "RESTORE" "off · no latency" "NOISE REMOVER" "ROOM REMOVER" "BEST 21 ms" "FAST 11 ms"
    "HEAR REMOVED" "removing 0.0 dB" "Noisy or roomy" "Rumble cut below" "last 4 seconds")
if(state MATCHES [=["rnoise":{"bool":true}]=])
  message(FATAL_ERROR "cleanup: \"rnoise\" is on before any click:\n${state}")
endif()

# In the compact form the title "RESTORE" is painted 10 right of the panel's left edge, centred
# 8 below its top (its letters start about 3 below it); NOISE REMOVER spans 10..86 and 17..35,
# FAST 11 ms 107..193 and 100..116. From the title's top left: NOISE about (38, 23), FAST about
# (140, 105).
string(REGEX MATCH "\n([0-9]+),([0-9]+),[0-9.]+\tRESTORE\n" title_line "${text}")
if(title_line STREQUAL "")
  message(FATAL_ERROR "cleanup: no \"RESTORE\" title in:\n${text}")
endif()
math(EXPR noise_x "${CMAKE_MATCH_1} + 38")
math(EXPR noise_y "${CMAKE_MATCH_2} + 23")
math(EXPR fast_x "${CMAKE_MATCH_1} + 140")
math(EXPR fast_y "${CMAKE_MATCH_2} + 105")
window("noise" --frames 12 --click 196,298@3 --click ${noise_x},${noise_y}@7)
has("noise" "${state}" [=["rnoise":{"bool":true}]=])
has("noise" "${text}" "on · +21.3 ms latency")
if(state MATCHES [=["rfast":{"bool":true}]=])
  message(FATAL_ERROR "noise: \"rfast\" is on before its click:\n${state}")
endif()
window("fast" --frames 12 --click 196,298@3 --click ${fast_x},${fast_y}@7)
has("fast" "${state}" [=["rfast":{"bool":true}]=])

# With audio playing: a 1 kHz sine at half scale, the same on both channels.
file(MAKE_DIRECTORY "${WORK}")
run_ok("tone" "${TONE}" "${WORK}/tone.wav" 1000 0.5 2)
window("imager play" --frames 60 --play "${WORK}/tone.wav" --click 1022,298@3 --click 831,298@6)
has("imager play" "${text}" "STEREO IMAGE" "Safe in mono" "LOW 100%")

# The noise remover on while the tone plays: the engine's latency in the status line.
window("restore play" --frames 60 --play "${WORK}/tone.wav" --set rnoise=1 --click 196,298@3)
has("restore play" "${text}" "21.3 ms latency")
