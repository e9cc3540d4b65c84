# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_mic_modeler_gui.cmake
# CT KAVO's MIC MODELER in a real window: the INPUT panel's button opens it beside the panel
# with both lists, the curve and the counted catalogue; a search and a pick reach the saved
# state, SET AS MY MIC writes the user's file, CLOSE and Escape close it, and the INPUT button
# names a catalogued mic by its model. Every window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The INPUT panel's MIC MODELER button (70, 258) opens the window at (142, 86).
window("mic modeler" --frames 6 --click 70,258@3)
has("mic modeler" "${text}" "\tMIC MODELER" "RECORDED WITH (your mic)" "SOUND LIKE (the mic you want)"
    "\tPOPULAR MICS" "\tPOPULAR TARGETS" "\tMORPH" "\tDISTANCE" "\tWHAT CHANGES" "\tTIPS FOR YOUR MIC"
    "\tOff. Search or pick the mic you recorded with" "\t939 mics · 4 with a curve of their own, 935 by"
    "\tOf the 939 mics, 4 carry a curve of their own")
string(FIND "${text}" "MEASURED curve from the maker" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "mic modeler: the help names a source of curves:\n${text}")
endif()

# Below the popular mics, each list offers its types: scrolled into view.
window("mic types" --frames 12 --click 70,258@3 --wheel 200,300,-2@6 --wheel 500,300,-2@9)
has("mic types" "${text}" "\tNOT ON THE LIST? PICK A TYPE" "\tGENERIC STYLES")

# Typing the model word of type 3 in RECORDED WITH lists the type first (197..218); a click on
# it picks it and switches the modeler on.
window("mic pick" --frames 14 --click 70,258@3 --click 200,152@6 --type sm58@8 --click 200,208@11)
has("mic pick" "${text}" "\tSM58-style dynamic")
has("mic pick" "${state}" [=["micfrom":{"i32":3}]=] [=["micfromdb":{"i32":0}]=] [=["micon":{"bool":true}]=])

# SET AS MY MIC (358, 176) saves the generic pick; CLOSE (718, 109) closes the window.
window("my mic" --frames 10 --click 70,258@3 --click 358,176@5 --click 718,109@7)
file(READ "${data}/my_mic.txt" my_mic)
has("my mic" "${my_mic}" "generic:0")
string(FIND "${text}" "\tWHAT CHANGES" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "my mic: CLOSE left the window open")
endif()

# Escape with no field focused closes it too.
window("mic escape" --frames 8 --click 70,258@3 --key escape@5)
string(FIND "${text}" "\tWHAT CHANGES" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "mic escape: Escape left the window open")
endif()

# With the modeler on and catalogue row 1 as RECORDED WITH, the button names its model.
window("mic short name" --frames 3 --set micon=1 --set micfromdb=1)
has("mic short name" "${text}" "\tMIC: CM28 fixed")
