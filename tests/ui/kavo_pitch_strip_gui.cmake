# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_pitch_strip_gui.cmake
# CT KAVO's pitch strip in a real window: the read-out, the menus and the KAVO ASSIST column
# drawn; TEMPO -> OWN -> 2x and VOCAL BUS -> BACKING saved with the project; a typed request
# in the chat; the column's open button showing the KAVO ASSIST page.
# Every run has its own user folder, on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# Here the texts are patterns (the cents and pitch figures vary from run to run).
function(has what haystack)
  foreach(pattern IN LISTS ARGN)
    if(NOT haystack MATCHES "${pattern}")
      message(FATAL_ERROR "${what}: nothing matches \"${pattern}\" in:\n${haystack}")
    endif()
  endforeach()
endfunction()

# The strip spans (144, 86) to (1032, 242) in the 1240 x 954 window; texts on one line read as
# one run.
window("strip" --frames 6)
has("strip" "${text}" "\tPITCH\n" "\tC Minor\n" "\t120\\.0 BPM · DAW\n" "\tBUS: OFF\n" "\t--\n" "\twaiting for voice\n"
    "\t-50 \\+50\n" "\tCONF\n" "\tinput tuned\n" "\tKAVO ASSIST · OPEN\n" "\tHey! Pick a style"
    "\tWhat should I change\\?\n" "\tSEND\n" "\texplain this preset darker airy more autotune wider punchier\n")
if(text MATCHES "sound like Atlanta trap")
  message(FATAL_ERROR "strip: the last chip does not fit a 1240-point window:\n${text}")
endif()

# TEMPO (271, 112), OWN (422, 162), then 2x (414, 195).
window("tempo" --frames 24 --click 271,112@3 --click 422,162@8 --click 414,195@13)
has("tempo" "${text}" "\t240\\.0 BPM · OWN\n")
has("tempo state" "${state}" "\"tmpown\":{\"bool\":true}" "\"tmpbpm\":{\"f32\":240\\.0}")

# VOCAL BUS (367, 112), then BACKING (521, 162).
window("bus" --frames 20 --click 367,112@3 --click 521,162@8)
has("bus" "${text}" "\tBUS: BACK\\?\n")
has("bus state" "${state}" "\"busrole\":{\"i32\":2}")

# The prompt (718, 181): a typed request and Enter.
window("prompt" --frames 24 --click 718,181@3 --type "more air@6" --key enter@10)
has("prompt" "${text}" "› more air" "\tWhat should I change\\?\n")

# The open button (557, 111) shows the KAVO ASSIST page.
window("open" --frames 12 --click 557,111@3)
has("open" "${text}" "\tLISTEN & DIAGNOSE\n")
