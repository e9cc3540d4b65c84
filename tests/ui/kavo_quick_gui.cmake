# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_quick_gui.cmake
# CT KAVO's QUICK view in a real window: the scene bar's QUICK switch opens it with its six
# move knobs and the controller block, AUTO THROW steps the throw and switches the delay on,
# and BUILD HOOK moves to the HOOK scene with the hook's values and fills the VERSE and HOOK
# slots. Every window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The switch sits at (148..202, 250..272) at the left of the scene bar; the page fills the
# section area from y 326, its action row at y 588..622 with buttons 204 wide from x 162.
window("quick opens" --frames 6 --click 175,261@3)
has("quick opens" "${text}" "\tQUICK" "\tFULL VIEW" "\tTUNE" "\tCLEAN" "\tSPACE" "\tWIDTH" "\tSTACK" "\tARP"
    "\tYOUR CONTROLLER" "(CC 21-26 or 70-75)" "AUTO THROW: OFF AUTO KEY BUILD HOOK LISTEN & SET"
    "INSTANT LAYOUT: ON" "\tFULL\n")

window("auto throw" --frames 9 --click 175,261@3 --click 264,605@6)
has("auto throw" "${state}" [=["athrow":{"i32":1}]=] [=["dly_on":{"bool":true}]=])
has("auto throw" "${text}" "AUTO THROW: ECHO")

# Six frames after the click the HOOK slot is written; the run goes on well past them.
window("build hook" --frames 20 --click 175,261@3 --click 696,605@6)
has("build hook" "${state}" [=["scene":{"i32":1}]=] [=["dbl":{"f32":35.0}]=] [=["vpan_1":{"f32":-80.0}]=]
    [=["octdn":{"f32":25.0}]=] [=["athrowlv":{"f32":60.0}]=] [=["arpmix":{"f32":40.0}]=] [=["arpbars":{"i32":2}]=]
    [=["arp_on":{"bool":true}]=])
# VERSE (slot 0) keeps the sound before the hook, HOOK (slot 1) holds the hook's doubles at
# 35 %, and BRIDGE and AD-LIB stay empty.
if(NOT state MATCHES "\"scenes\":\"\\[\\[\\[")
  message(FATAL_ERROR "build hook: the VERSE slot is empty:\n${state}")
endif()
has("build hook" "${state}" [=[[\"dbl\",0.0]]=] [=[[\"dbl\",0.35]]=] [=[,null,null]"]=])
