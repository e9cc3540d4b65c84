# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_space_gui.cmake
# CT KAVO's DOUBLER page in a real window: the room plan with its rows and MIRROR, the
# DETUNE · DELAY field, the cut-filter view and the voice table are drawn, and the 3D switch,
# MIRROR, a slope button, the DELAY header and a drag in the field reach the state the host
# saves after the window closes. Every window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The strip's DOUBLER tab (806, 298) opens the page; its panels start at (158, 372).
window("doubler page" --frames 8 --click 806,298@3)
has("doubler page" "${text}" "\tFRONT" "\tBEHIND" "\tL R" "\tDRY" "\t1" "\t2" "\t3 4" "\t3D: OFF" "\tOFF\n"
    "\tSTILL\n" "\tMIRROR" "\tDETUNE ±100c · DELAY ms" "\tbright = kept · dim = cut" "\t62 250 1k 4k" "\tL H"
    "\tON/OFF GAIN PAN" "\tDELAY · MS" "\tDETUNE OCT CHAR DEPTH RATE LOW CUT HIGH CUT" "\t6 dB/oct 6 dB/oct"
    "\t1 ON")

# 3D (193, 387), MIRROR (399, 387), the low cut's slope (856, 638), the DELAY header (421, 586),
# then double 1's dot in the field (498, 476) dragged past the field's top right corner.
window("doubler edits" --frames 36 --click 806,298@3 --click 193,387@6 --click 399,387@9 --click 856,638@12
       --click 421,586@15 --drag 498,476:760,360@18)
has("doubler edits" "${text}" "\t3D: ON" "\tDELAY · SYNC" "\t12 dB/oct 6 dB/oct")
# Double 2 mirrors double 1: the same delay, the opposite detune.
has("doubler edits" "${state}" [=["dbl3d":{"bool":true}]=] [=["dbllcs":{"i32":1}]=] [=["vdel_1":{"f32":100.0}]=]
    [=["vdet_1":{"f32":100.0}]=] [=["vdel_2":{"f32":100.0}]=] [=["vdet_2":{"f32":-100.0}]=]
    [=["dbl-mirror":"true"]=] [=["ms-sync":"[[\"vdel_1\",2],[\"vdel_2\",2],[\"vdel_3\",2],[\"vdel_4\",2]]"]=])
