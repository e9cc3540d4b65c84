# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DTONE=wav_tone -DCHECK=ui_png_check
#       -DWORK=folder -P kavo_mixer_gui.cmake
# CT KAVO's MIXER page in a real window: the strips, the output history and the limiter meters
# show; SPECTRUM is remembered; SOLO on a strip reaches the status line; a name dragged onto
# another moves the section in the saved chain order. Every run has its own user folder, on the
# test's own Xvfb display.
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

# A 1 kHz sine at half scale played with the sections that would change its level switched
# off: INPUT reads -6.0 and OUTPUT within 0.2 dB of it.
file(MAKE_DIRECTORY "${WORK}")
run_ok("tone" "${TONE}" "${WORK}/tone.wav" 1000 0.5 2)
window("mixer play" --frames 60 --play "${WORK}/tone.wav" --set c_on=0 --set d_on=0 --set ds_on=0 --set t_on=0
       --set rev_on=0 --set lon=0 --set lmatch=0 --click 891,262@3 --move 600,880@5)
# Read-outs: INPUT's level is painted from about (173, 362), OUTPUT's from about (983, 362).
string(REGEX MATCH "\n1[67][0-9],36[0-4],[0-9.]+\t-6\\.0\n" input_line "${text}")
string(REGEX MATCH "\n9[78][0-9],36[0-4],[0-9.]+\t-(6\\.[0-2]|5\\.[89])\n" output_line "${text}")
if(input_line STREQUAL "" OR output_line STREQUAL "")
  message(FATAL_ERROR "mixer play: INPUT is not -6.0 or OUTPUT not within 0.2 dB of it in:\n${text}")
endif()

# The same tone in SPECTRUM: the graph (172, 500)-(1004, 892) is dark (4, 4, 10) where no
# spectrum has arrived yet (at x 500, 2.4 s back), and its newest column at the right edge
# is lit in the MIDS colour in the band holding 1 kHz (y 665) and dark at 150 Hz (y 780).
window("mixer spectrum play" --screenshot "${WORK}/spectrum.png" --frames 24 --play "${WORK}/tone.wav"
       --set c_on=0 --set d_on=0 --set ds_on=0 --set t_on=0 --set rev_on=0 --set lon=0 --set lmatch=0
       --click 891,262@3 --click 970,485@8 --move 600,880@11)
run_ok("spectrum colours" "${CHECK}" "${WORK}/spectrum.png" 1240 954 500,560=04040A/3 995,780=04040A/3
       995,665=3CD28C/60)
