# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_ab_history_gui.cmake
# CT KAVO's A / B strip and HISTORY page in a real window: an edit made on B leaves A as it was
# and comes back with B; HISTORY lists the edit as the current sound. Every run has its own user
# folder, on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The top bar's A and B cells are centred at (701, 45) and (743, 45); EQ's power dot in the
# chain strip is at (236, 298); HISTORY in the scene bar at (983, 262).
window("edit on b, back to a" --frames 14 --click 743,45@3 --click 236,298@6 --click 701,45@10)
has("edit on b, back to a" "${state}" [=["eq_on":{"bool":true}]=])

window("edit on b, back to b" --frames 18 --click 743,45@3 --click 236,298@6 --click 701,45@10 --click 743,45@14)
has("edit on b, back to b" "${state}" [=["eq_on":{"bool":false}]=])

window("history" --frames 12 --click 236,298@3 --click 983,262@7)
has("history" "${text}" "NOW · EQ off · 1 change ◀ you are here")
