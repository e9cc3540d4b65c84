# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_visualiser_space_gui.cmake
# CT KAVO's strip under the DOUBLER, DELAY and REVERB pages in a real window: the doubles'
# message while DOUBLES is at 0, the delay's timeline and rows at the defaults, the reverb's
# layer and its decay, frozen and with shimmer; then with a voice playing, the doubles' rows.
# Every run has its own user folder, on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The chain strip's tabs are 56 wide from x 168, 61 apart, at y 298: DOUBLER (806), DELAY
# (867), REVERB (928).
window("doubler" --frames 8 --click 806,298@3)
has("doubler" "${text}" "DOUBLE VOICES" "DOUBLES is at 0: turn it up (top right) to hear the doubles")
set(plain_state "${state}")

window("delay" --frames 8 --click 867,298@3)
has("delay" "${text}" "DELAY" "YOUR VOICE" "LIVE LEVEL" "Echo every" "1/4" "500 ms" "Ping-pong" "120 BPM")
if(NOT state STREQUAL plain_state)
  message(FATAL_ERROR "delay: opening the strip changed the saved state:\n${plain_state}\n${state}")
endif()

window("reverb" --frames 8 --click 928,298@3)
has("reverb" "${text}" "REVERB TAILS" "A Plate" "~2.0 s")

window("reverb frozen" --frames 8 --set freeze=1 --set shim=0.03 --click 928,298@3)
has("reverb frozen" "${text}" "frozen" "shimmer 3%")

# With a voice playing through the doubles: their rows.
file(MAKE_DIRECTORY "${WORK}")
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 2 --rate 48000)
window("doubler play" --frames 90 --set dbl=0.5 --play "${WORK}/in.wav" --click 806,298@3)
has("doubler play" "${text}" "Voice 1" "-80" "12ms")
