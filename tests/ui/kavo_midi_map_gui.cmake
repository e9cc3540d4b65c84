# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_midi_map_gui.cmake
# CT KAVO's MIDI MAP mode in a real window on the TUNE page: the listening banner and the empty
# MAPPING BROWSER, a click on the DRY / WET fader ("tmix", track x 860-944 at y 350) learned by
# CC 74 and saved, a render of that state moved by CC 74, the browser's TAKEOVER and MIN saved,
# the link removed by a right-click, the learn popup of the DETECT KEY button and the TRACKING
# button of the top bar. Every window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)
# Every frame 1/60 s long, so a scripted press is never read as part of a double-click.
set(ENV{CTUI_FRAME_STEP} "0.0166667")

# The top bar's MIDI MAP button sits at (856, 25)-(930, 63) in the 1240 x 954 window.
window("map on" --frames 6 --click 893,44@1)
has("map on" "${text}" "LISTENING FOR YOUR CONTROLLER" "MAPPING BROWSER (0)" "No links yet")

# MIDI MAP on, a click on the fader arms it; CC 74 while the host plays links it. The controller
# comes 5 s into the audio, well after the click on a loaded machine.
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 0.5 --rate 48000)
window("learn fader" --frames 14 --play "${WORK}/in.wav" --click 893,44@1 --move 900,350@3
       --click 900,350@4 --cc 74=64@240000)
has("learn fader" "${state}" [=["midi-map":"[[74,\"tmix\"]]"]=] [=["midi-map-opts":"[[74,0.0,1.0,0]]"]=])
file(COPY_FILE "${WORK}/learn_fader.state" "${WORK}/linked.state")

# The saved link works without the window: CC 74 going from the top to 0 takes the fader to 0 %
# (the saved takeover, VALUE SCALING, follows a controller that moves).
run_ok("render" "${HOST}" render "${KAVO}" "${WORK}/in.wav" "${WORK}/out.wav" --state-in "${WORK}/linked.state"
       --cc 74=127@100 --cc 74=0@2000 --state-out "${WORK}/rendered.state")
file(READ "${WORK}/rendered.state" rendered OFFSET 8)
has("render" "${rendered}" [=["tmix":{"f32":0.0}]=])

# With the stored link (taken over by the playing audio side) the browser lists it; TAKEOVER (798, 859) steps from VALUE SCALING to
# NONE and a MIN drag (its cell at 640-710, y 898) far right is saved at the top.
window("browser" --frames 20 --play "${WORK}/in.wav" --state-in "${WORK}/linked.state" --click 893,44@1 --click 798,859@4
       --drag 675,898:1075,898@7)
has("browser" "${text}" "\tCC 74\n" "\tTAKEOVER: NONE\n")
has("browser" "${state}" [=["midi-takeover":"0"]=] [=["midi-map-opts":"[[74,1.0,1.0,0]]"]=])

# A right-click on the linked fader in MIDI MAP mode unlinks it.
window("unlink" --frames 8 --play "${WORK}/in.wav" --state-in "${WORK}/linked.state" --click 893,44@1 --move 900,350@3
       --right-click 900,350@4)
has("unlink" "${state}" [=["midi-map":"[]"]=])

# DETECT KEY, found where the first run painted it, opens the learn popup of a button.
string(REGEX MATCH "([0-9]+),([0-9]+),[0-9.]+\tDETECT KEY" found "${text}")
if(NOT found)
  message(FATAL_ERROR "DETECT KEY is not painted on the TUNE page")
endif()
math(EXPR key_x "${CMAKE_MATCH_1} + 4")
math(EXPR key_y "${CMAKE_MATCH_2} + 4")
window("button popup" --frames 8 --right-click ${key_x},${key_y}@2)
has("button popup" "${text}" "\tMIDI Learn\n" "\tClear MIDI\n" "\tModulate: not for this button\n")

# TRACKING (238, 29)-(362, 59): its hover, and a click saved as "track" on.
window("tracking hover" --frames 6 --move 300,44@2)
has("tracking hover" "${text}" "Tracking mode: near-zero delay")
window("tracking on" --frames 6 --click 300,44@2)
has("tracking on" "${state}" [=["track":{"bool":true}]=])
