# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_chains_gui.cmake
# CT KAVO's chain controls in a real window: the CHAIN PRESETS menu with its chains, SAVE and
# STORE A, SAFE, the chain question's setting, KEEP YOUR CHAIN? after a preset step, the preset
# compare bar and chains built by the assistant. Every run has its own user folder, on the test's
# own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The strip scrolled right by the wheel at (600, 298) puts CHAIN PRESETS at (940, 298) and SAFE
# at (981, 298); the menu then lists "Standard" at (740, 396), each chain 25 lower ("Comp Before
# EQ" at 421, "PRO: NY Parallel Compression" at 695), STORE A at (640, 364), the name box at
# (630, 858) and SAVE at (908, 858). A chain with copies adds tabs: the wheel scrolls again.
set(open_menu --wheel 600,298,-20@2 --click 940,298@5)

window("menu" --frames 12 ${open_menu} --wheel 740,600,-40@8)
has("menu" "${text}" "\tCHAIN PRESETS\n" "\tPRO: Ballad Polish\n" "YOURS (order + copies"
    "\tNone yet: name your chain below and SAVE.\n" "\tEXPORT RESET ORDER SAVE\n" "\tSTORE A STORE B CLEAR\n"
    "\tPRESETS: ASK\n" "\tstore A and B to morph\n")

window("comp before eq" --frames 24 ${open_menu} --click 740,421@8 --click 940,298@11 --click 630,858@14
       --type "Comp@17" --click 908,858@20)
file(READ "${data}/chain_presets.json" saved)
string(REGEX REPLACE "[ \n]" "" saved "${saved}")
has("comp before eq" "${saved}" [=["name":"Comp","desc":"","order":[0,2,1,3,12,4,13,5,6,7,8,9,10],"tabs":[]]=])

window("ny chain" --frames 30 ${open_menu} --click 740,695@8 --wheel 600,298,-20@11 --click 940,298@14
       --click 630,858@17 --type "NY@20" --click 908,858@23 --click 640,364@26)
file(READ "${data}/chain_presets.json" saved)
string(REGEX REPLACE "[ \n]" "" saved "${saved}")
has("ny chain" "${saved}" [=["tabs":[[1,0]]]=] [=["parallel":true,"level":0.39810717]=] [=[[1,0,"thr",-38.0]]=])
has("ny chain state" "${state}" [=["section-copies":"[[1,0]]"]=] [=["x2_thr":{"f32":-38.0}]=]
    [=["chain-morph":"{\"a\":{\"vals\":]=])

window("safe" --frames 10 --wheel 600,298,-20@2 --click 981,298@5 --move 981,298@7)
has("safe" "${text}" "\tSAFE is ON: copies, parallel stages and section options are bypassed.")
has("safe state" "${state}" [=["chain-morph":"{\"a\":null,\"b\":null]=] [=["section-copies":"[]"]=])

# The gear (959, 44) opens SETTINGS with the chain question's button.
window("setting" --frames 8 --click 959,44@3)
has("setting" "${text}" "\tCHAIN QUESTION: ON")

# "Comp Before EQ", then the top bar's next-preset arrow (651, 44).
window("question" --frames 16 ${open_menu} --click 740,421@8 --click 651,44@11)
has("question" "${text}" "\tKEEP YOUR CHAIN?\n" "is made for the standard vocal chain. Your chain still has")

# With "standard" stored the same step puts the standard chain back without asking.
function(window_with_answer what answer)
  set(home "${WORK}/answer")
  file(REMOVE_RECURSE "${home}")
  file(WRITE "${home}/.config/Corvane Tide/CT KAVO/chain_on_preset.txt" "${answer}")
  file(WRITE "${home}/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
  set(ENV{HOME} "${home}")
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" ${ARGN} --state-out "${WORK}/answer.state")
  file(READ "${WORK}/answer.state" saved OFFSET 8)
  set(state "${saved}" PARENT_SCOPE)
endfunction()
window_with_answer("standard" standard --frames 16 ${open_menu} --click 740,421@8 --click 651,44@11)
has("standard" "${state}" [=["chain-order":"[0,1,2,3,12,4,13,5,6,7,8,9,10]"]=] [=["harm-anchor":"3"]=])

# The preset name (520, 44) opens PRESETS; "Alt Rock Lead" (500, 240) starts a compare whose
# BACK TO MINE (944, 888) puts the first sound back.
window("trying" --frames 12 --click 520,44@3 --click 500,240@7)
has("trying" "${text}" "\tTRYING: Alt Rock Lead\n" "\tKEEP BACK TO MINE\n")
window("back to mine" --frames 16 --click 520,44@3 --click 500,240@7 --click 944,888@11)
has("back to mine" "${state}" [=["preset-name":"\"Init\""]=])

# The assistant's prompt (718, 181): a request for a chain, then a second one, which replaces it.
window("assistant" --frames 20 --click 718,181@3 --type "make an aggressive trap chain, comp before EQ@6"
       --key enter@12)
has("assistant" "${text}" "Built your chain: order: Comp Before EQ · NY Parallel Compression · Parallel Grit (Mid).")
has("assistant state" "${state}" [=["section-copies":"[[1,0],[3,0]]"]=])
window("assistant twice" --frames 36 --click 718,181@3 --type "make an aggressive trap chain, comp before EQ@6"
       --key enter@12 --click 718,181@18 --type "build me a warm R&B chain with air@21" --key enter@27)
has("assistant twice" "${text}" "Built your chain: Serial Compression · Parallel Saturation · Wide Air (Side EQ). 3 section")
has("assistant twice state" "${state}" [=["section-copies":"[[1,0],[2,0],[0,0]]"]=])
