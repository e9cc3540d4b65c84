# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_section_presets_gui.cmake
# CT KAVO's section preset picker in a real window: the header's picker reads PRESETS, its ▶
# applies INIT, its popup finds a preset by search and applies it, INIT on DOUBLER sets the
# doubles' front / back, and SAVE with a typed name writes the user's file. Every run has its own
# user folder, on the test's own Xvfb display. The section panel starts at (144, 326): the picker
# spans x 560 to 756 at y 338 to 364 (◀ at 571, the name at 658, ▶ at 745); the popup's
# content starts at (250, 80).
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The strip's tabs: 56 points wide from x 168, 61 apart; EQ's centre (257, 298).
window("picker reads presets" --frames 8 --click 257,298@3)
has("picker reads presets" "${text}" "PRESETS")

window("next applies init" --frames 12 --click 257,298@3 --click 745,351@6)
has("next applies init" "${text}" "INIT")
has("next applies init" "${state}" [=[\"EQ\",\"INIT\"]=])

# The popup: search "de-harsh", then the first cell (530, 157).
window("popup search" --frames 16 --click 257,298@3 --click 658,351@5)
has("popup search" "${text}" "EQ PRESETS" "ALL (" "MY PRESETS (0)" "DYNAMIC EQ (" "INIT (all defaults)" "SAVE"
    "Search every category")
window("popup apply" --frames 22 --click 257,298@3 --click 658,351@5 --click 700,128@8 --type de-harsh@10
       --click 530,157@14)
has("popup apply" "${state}" [=[\"EQ\",\"Dynamic De-Harsh 2.5k\"]=])
has("popup apply" "${text}" "Dynamic De-Harsh 2.5k")

# DOUBLER's tab (806, 298: the eleventh in the shown order), then INIT from its popup (342, 128)
# puts the first double's front / back, set fully back before, where its place says.
window("doubler init" --frames 16 --set vfb_1=0 --click 806,298@3 --click 658,351@6 --click 342,128@9)
has("doubler init" "${state}" [=[\"DOUBLER\",\"INIT\"]=] [=["vfb_1":{"f32":17.0}]=])

# SAVE with a typed name writes the user's file.
window("save" --frames 20 --click 257,298@3 --click 658,351@5 --click 690,97@8 --type "Bright Pair@10"
       --click 854,97@13)
if(NOT EXISTS "${data}/section_presets.json")
  message(FATAL_ERROR "save: no section_presets.json in ${data}")
endif()
file(READ "${data}/section_presets.json" saved_presets)
has("save" "${saved_presets}" [=["section":"EQ"]=] [=["name":"Bright Pair"]=] [=["ver":49]=])
