# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_arp_gui.cmake
# CT KAVO's KAVO ARP page in a real window: its panels and status; a pattern button, PLAY IN
# DAW, PLAY and a NOTE FEEL preset reach the state the host saves after the window closes; and
# with a sung vocal playing through the arp on its own clock the status follows the voice.
# Every run has its own user folder, on the test's own Xvfb display. The page starts at (158, 372)
# and
# ends at x 1017: STEPS at y 610, NOTE FEEL's buttons from (228, 838).
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The KAVO ARP tab: the eighth of the strip (623, 298).
window("page" --frames 8 --click 623,298@3)
has("page" "${text}" "\tNOTES PLAY" "\tFEEL" "\tSHAPE" "\tSTEPS" "\tNOTE FEEL"
    "\tOFF: switch it on (top left) or pick a preset" "\tVOCAL IN: nothing")
string(FIND "${text}" "coming" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "page: the stub still shows:\n${text}")
endif()

# "Octave Bounce", the eighth pattern button (930, 623), then "Tight Staccato" (431, 849).
window("pattern and feel" --frames 12 --set arpsn=5 --click 623,298@3 --click 930,623@6 --click 431,849@9)
has("pattern and feel" "${state}" [=["arpsn":{"i32":16}]=] [=["arpgat":{"f32":22.0}]=] [=["arpgli":{"f32":1.0}]=]
    [=["arpatk":{"f32":1.0}]=] [=["arpsus":{"f32":60.0}]=] [=["arprel":{"f32":8.0}]=])
if(NOT state MATCHES "\"arpdec\":{\"f32\":(80|79\\.99|80\\.0)")
  message(FATAL_ERROR "pattern and feel: decay is not 80 ms in:\n${state}")
endif()
string(JSON grid GET "${state}" fields arp-grid)
string(JSON steps LENGTH "${grid}")
string(JSON up GET "${grid}" 1 oct)
string(JSON down GET "${grid}" 3 oct)
if(NOT steps EQUAL 32 OR NOT up EQUAL 1 OR NOT down EQUAL -1)
  message(FATAL_ERROR "pattern and feel: ${steps} steps, step 2 octave ${up}, step 4 octave ${down}:\n${grid}")
endif()

# PLAY IN DAW (955, 490) and PLAY (845, 490) with the arp off.
window("play in daw" --frames 10 --click 623,298@3 --click 955,490@6)
has("play in daw" "${state}" [=["arp_on":{"bool":true}]=] [=["arpfree":{"bool":false}]=])
window("play" --frames 10 --click 623,298@3 --click 845,490@6)
has("play" "${state}" [=["arp_on":{"bool":true}]=] [=["arpfree":{"bool":true}]=])

# A sung vocal through the arp running on its own clock.
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 1 --rate 48000)
window("playing" --frames 30 --set arp_on=1 --set arpfree=1 --play "${WORK}/in.wav" --click 623,298@3)
has("playing" "${text}" "\tVOCAL IN: ")
string(FIND "${text}" "No vocal is reaching the arp" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "playing: the arp hears no vocal:\n${text}")
endif()
