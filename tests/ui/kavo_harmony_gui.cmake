# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DCHECK=ui_png_check -DWORK=folder
#       -P kavo_harmony_gui.cmake
# CT KAVO's HARMONY page in a real window: the voice panel with the backing singers, the mode
# strip, the seven voice buttons in their colours, the MIDI CHORD strip and the room; then a
# backing style from the chooser, a chord shape, a double-click on a voice button and a click
# on another reach the state the host saves after the window closes. Every run has its own user
# folder, on the test's own Xvfb display.

# Every frame 1/60 s long: the scripted double-clicks stay double-clicks on a loaded machine.
set(ENV{CTUI_FRAME_STEP} "0.0166667")
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# Each pattern (a regular expression) must match somewhere in the haystack.
function(matches what haystack)
  foreach(pattern IN LISTS ARGN)
    if(NOT haystack MATCHES "${pattern}")
      message(FATAL_ERROR "${what}: nothing matches \"${pattern}\" in:\n${haystack}")
    endif()
  endforeach()
endfunction()

# The HARMONY tab of the chain strip (450, 298).
window("page" --screenshot "${WORK}/page.png" --frames 10 --click 450,298@3)
matches("page" "${text}" "\tVOICE 1" "LOCK" "\tInterval \\(scale\\)" "\tThis voice" "\tLevel" "\tPan" "\tFormant"
    "\tDelay" "\tFront/Back" "\tHeight" "\tBACKING SINGERS" "\t0/30 NONE \\(as set\\)" "\tTone" "\tDistance" "\tGlue"
    "\tIN SCALE" "\tLEVEL" "\tLEAD" "\tHUMANIZE" "\tGENDER" "\tC Min" "MIDI: OFF 1-3-5 3rds 1-4-6" "\tOctaves"
    "\tGospel" "Power VOICINGS" "\tSTORE" "\t3D: OFF" "\tOFF\n" "\tSTILL\n" "\tMIRROR L/R" "\tFRONT" "\tBEHIND"
    "\tL R\n" "\tLEAD\n" "\t1 \\+3rd")
# The voice buttons' colour strips: accent 1, accent 2, highlight, accent 3 and the three means.
run_ok("voice colours" "${CHECK}" "${WORK}/page.png" 1240 954 450,436=2DE2E6/8 536,436=FF3CAC/8 620,436=FFB347/8
       700,436=7B5CFF/8 790,436=968FC9/8 870,436=BD87A3/8 950,436=F491D5/8)

# The chooser (260, 684), then "Soul Trio" in its popup (655, 836); the chord shape "1-3-5"
# (535, 457); a double-click on voice 4's button (713, 425); a click on voice 6's (885, 425).
window("clicks" --screenshot "${WORK}/clicks.png" --frames 26 --click 450,298@3 --click 260,684@6
       --click 655,836@9 --click 535,457@12 --double-click 713,425@15 --click 885,425@21)
has("clicks" "${text}" "\tVOICE 6" "\t28/30 Soul Trio")
has("clicks" "${state}" [=["hbstyle":{"i32":7}]=] [=["hint_1":{"i32":2}]=] [=["hint_2":{"i32":4}]=]
    [=["hon_3":{"bool":false}]=] [=["hon_4":{"bool":true}]=] [=["hmix":{"f32":50]=])
