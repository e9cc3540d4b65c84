# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_main_view_gui.cmake
# CT KAVO's main view in a real window: it opens on TUNE with the strip scrolling, a click on
# the EQ tab opens EQ's page, and a click on DYNAMICS' dot and on TUNE's padlock reach the
# state the host saves after the window closes. Every window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The strip runs from (144, 280) to (1032, 316): 56-point tabs from x 168, 61 apart.
window("opens on tune" --frames 8)
has("opens on tune" "${text}" "◀" "▶" "CLEANUP" "SOLO" "PRESETS" "NOTE MAP")

# The EQ tab's centre (257, 298).
window("eq tab" --frames 12 --click 257,298@3)
has("eq tab" "${text}" "REFERENCE MATCH" "FLATTEN ALL BANDS")

# DYNAMICS' dot (297, 298), then TUNE's padlock (774, 351).
window("dot and lock" --frames 16 --click 297,298@3 --click 774,351@8)
has("dot and lock" "${state}" [=["d_on":{"bool":false}]=] [=[\"TUNE\"]=])

# One "▶" (1022, 298) scrolls the strip to its end: "+" then spans x 864..894, and ADD A
# SECTION opens 200 wide with its left edge at 694 under the strip.
window("add menu" --frames 10 --click 1022,298@3 --click 879,298@6)
has("add menu" "${text}" "ADD A SECTION" "+ EQ 2" "+ DYNAMICS 2" "+ TONE 2" "+ FX 2" "+ RACK 2" "+ DELAY 2"
    "+ REVERB 2")

# "+ EQ 2" is the menu's first row (794, 366). The new copy is the strip's last tab (803..859)
# once the strip scrolls to the end again; its right-click menu is open in the last frame.
window("add a copy" --frames 22 --click 1022,298@3 --click 879,298@6 --click 794,366@10
       --right-click 831,298@15)
has("add a copy" "${text}" "EQ 2" "Duplicate EQ 2" "Reset EQ 2 to INIT" "Freeze EQ 2" "Delete EQ 2")
has("add a copy" "${state}" [=["section-copies":"[[0,0]]"]=] [=["x2_eq_on":{"bool":true}]=])
