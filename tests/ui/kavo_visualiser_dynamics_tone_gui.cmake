# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_visualiser_dynamics_tone_gui.cmake
# CT KAVO's strip under the DYNAMICS and TONE sections in a real window: the transfer box and
# side list with nothing made up before any sound, the TONE view with its three parts, and
# with a voice playing a compressor reading that was measured. Every run has its own user folder,
# on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The chain strip's tabs are 56 wide from x 168, 61 apart, at y 298: DYNAMICS (318), TONE (562).
window("plain" --frames 6)
set(plain_state "${state}")

window("dynamics" --frames 8 --click 318,298@3)
has("dynamics" "${text}" "DYNAMICS" "BEFORE" "AFTER" "COMPRESSION" "DE-ESS" "in > out" "\tCompressor 1\n"
    "\tCompressor 2\n" "\tDe-esser\n" "\tMultiband L/M/H\n" "\tRider\n")
# Before any sound the readings are a dash, never a number.
foreach(label "Compressor 1" "De-esser")
  if(NOT text MATCHES "\t${label}\n[^\n]*\t–\n")
    message(FATAL_ERROR "dynamics: \"${label}\" does not read \"–\" before any sound in:\n${text}")
  endif()
endforeach()
if(NOT state STREQUAL plain_state)
  message(FATAL_ERROR "dynamics: opening the strip changed the saved state:\n${plain_state}\n${state}")
endif()

window("dynamics off" --frames 8 --set d_on=0 --click 318,298@3)
has("dynamics off" "${text}" "Dynamics is off: turn it on to see what it does to the vocal")

window("tone" --frames 8 --set tilt=1 --click 562,298@3)
has("tone" "${text}" "TONE" "SATURATION SHAPE" "HARMONICS ADDED" "TONE CURVE" "TONE EQ ADDS / REMOVES"
    "even = warm" "\tWarm\n" "LOW SHELF" "HIGH SHELF")
# Tilted up: the lows are cut and the highs lifted.
if(NOT text MATCHES "\t-[0-9]+\\.[0-9] dB\n" OR NOT text MATCHES "\t\\+[0-9]+\\.[0-9] dB\n")
  message(FATAL_ERROR "tone: no cut and lift in the region table in:\n${text}")
endif()

window("tone off" --frames 8 --set e_on=0 --click 562,298@3)
has("tone off" "${text}" "Tone is off: turn it on to see what it does to the vocal")

# With a voice playing the compressor's reading is measured.
file(MAKE_DIRECTORY "${WORK}")
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 2 --rate 48000)
window("dynamics play" --frames 90 --play "${WORK}/in.wav" --click 318,298@3)
if(NOT text MATCHES "\tCompressor 1\n[^\n]*\t(-[0-9]+\\.[0-9]|0\\.0) dB\n")
  message(FATAL_ERROR "dynamics play: no measured compressor reading in:\n${text}")
endif()
