# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_mixer_gui.cmake
# CT KAVO's MIXER page in a real window: the strips, the output history and the limiter meters
# show; SPECTRUM is remembered; SOLO on a strip reaches the status line; a name dragged onto
# another moves the section in the saved chain order. Every run starts its own Xvfb display
# and user folder.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# MIXER in the scene bar is at (891, 262). The page spans (144, 86)-(1032, 920): with the
# fourteen strips in their standard order each is 50 wide, strip k (INPUT = 0) from 158 + 54 k;
# the names sit at y 146, the SOLO buttons at y 444; SPECTRUM is at (970, 485).
window("mixer" --frames 10 --click 891,262@3)
has("mixer" "${text}" "INPUT" "OUTPUT" "CLEANUP" "DYNAMICS" "HARMONY" "REVERB" "KAVO ARP" "PITCH EDIT"
    "OUTPUT · last 4 s" "LEVEL" "BANDS" "COLOR" "LINES" "SPECTRUM" "LIMIT" "PEAK" "LUFS")

window("mixer spectrum" --frames 12 --click 891,262@3 --click 970,485@7)
file(READ "${data}/settings.json" settings)
has("mixer spectrum" "${settings}" [=["out_view":4]=])

window("mixer solo" --frames 12 --click 891,262@3 --click 291,444@7 --move 600,880@9)
has("mixer solo" "${text}" "SOLO EQ" "UNSOLO")

window("mixer move" --frames 20 --click 891,262@3 --drag 345,146:176,146@6)
string(REGEX MATCH [=["chain-order":"\[[0-9,]*\]"]=] order "${state}")
string(FIND "${order}" "2," dyn)
string(FIND "${order}" "1," eq)
if(order STREQUAL "" OR dyn EQUAL -1 OR eq EQUAL -1 OR NOT dyn LESS eq)
  message(FATAL_ERROR "mixer move: DYNAMICS is not before EQ in ${order}\n${state}")
endif()
