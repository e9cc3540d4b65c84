# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_perform_gui.cmake
# CT KAVO's PERFORM page in a real window, opened from the scene bar: what it shows, a pad
# latched, the morph pad clicked, a kit loaded, a pad set saved and the page closed. Every run has
# its own user folder, on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# PERFORM in the scene bar is at (725, 261). The page fills (144, 128)-(1032, 920): the morph
# pad's centre is at (375, 425); MODE at (752, 191); pad 1 at (710, 272); the KIT picker's next
# arrow at (896, 888); EDIT PADS at (959, 191), then SAVE SET at (872, 810); CLOSE at (975, 152).
window("page" --frames 6 --click 725,261@2)
has("page" "${text}" "PERFORM" "CLOSE" "MORPH" "Verse (empty)" "Hook (empty)" "Bridge (empty)" "Ad-Lib (empty)"
    "Fill at least two scenes first" "SCENE GLIDE" "MOTION" "RECORD PATH" "FX PADS" "MODE: HOLD" "EDIT PADS"
    "THROW" "WASH" "STUTTER" "TAPE STOP" "FILTER" "PHONE" "OCT DOWN" "ROBOT" "time 1/4 · feedback 60%"
    "CATEGORY" "Classic Kits" "Classic")

window("latch" --frames 12 --click 725,261@2 --click 752,191@5 --click 710,272@8)
has("latch" "${state}" [=["pad1":{"bool":true}]=])
file(READ "${data}/settings.json" settings)
has("latch" "${settings}" [=["pad_latch":true]=])

window("morph" --frames 10 --click 725,261@2 --click 375,425@5)
has("morph" "${state}" [=["mphon":{"bool":true}]=] [=["mphx":{"f32":0.5}]=] [=["mphy":{"f32":0.5}]=])
has("morph" "${text}" "Verse 25%" "Hook 25%" "Bridge 25%" "Ad-Lib 25%" "Hook (empty)")
# Switching MORPH on stored the sound into Verse.
string(FIND "${text}" "Verse (empty)" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "morph: Verse is still empty")
endif()

window("kit" --frames 10 --click 725,261@2 --click 896,888@5)
has("kit" "${state}" "Pitch Up" "Throw 1/8D")
has("kit" "${text}" "Ad-Lib Kit")

window("save set" --frames 12 --click 725,261@2 --click 959,191@5 --click 872,810@8)
file(READ "${data}/pad_sets.json" sets)
has("save set" "${sets}" "[\n  [\n    \"My Pads 1\",\n    [\n      {\n        \"effect\": 0,\n        \"a\": 0.7222222,")

window("close" --frames 10 --click 725,261@2 --click 975,152@5)
string(FIND "${text}" "FX PADS" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "close: the page is still drawn:\n${text}")
endif()
