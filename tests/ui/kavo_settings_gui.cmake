# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DCHECK=ui_png_check -DWORK=folder
#       -P kavo_settings_gui.cmake
# CT KAVO's SETTINGS popup and CUSTOM COLORS page in a real window: a theme card stored in the
# project and settings.json and drawn at once, the popup's texts, CLOSE, and the custom card
# opening the page where a click on the wheel and SAVE THEME reach the project and the files.
# Every run has its own user folder, on the test's own Xvfb display.
set(ENV{CTUI_CAPTURE_TEXT} "${WORK}/painted.txt")
unset(ENV{APPDATA})
set(ENV{CTKAVO_UPDATE_URL} "")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

# A run in a fresh user folder; leaves the painted text of the last frame in `text`, the saved
# state in `state` and the user data folder in `data`.
function(window what png)
  string(MAKE_C_IDENTIFIER "${what}" name)
  file(REMOVE_RECURSE "${WORK}/${name}")
  file(MAKE_DIRECTORY "${WORK}/${name}")
  set(ENV{HOME} "${WORK}/${name}")
  # A returning user: the guided tour does not cover the editor.
  file(WRITE "${WORK}/${name}/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
  file(REMOVE "${WORK}/painted.txt")
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --screenshot "${WORK}/${png}" ${ARGN}
         --state-out "${WORK}/${name}.state")
  file(READ "${WORK}/painted.txt" painted)
  file(READ "${WORK}/${name}.state" saved OFFSET 8)
  set(text "\n${painted}" PARENT_SCOPE)
  set(state "${saved}" PARENT_SCOPE)
  set(data "${WORK}/${name}/.config/Corvane Tide/CT KAVO" PARENT_SCOPE)
endfunction()

# The saved state as plain substrings (it is binary and may hold list separators).
function(state_holds what)
  foreach(part IN LISTS ARGN)
    string(FIND "${state}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: the saved state lacks ${part}")
    endif()
  endforeach()
endfunction()

function(has what haystack)
  foreach(pattern IN LISTS ARGN)
    if(NOT haystack MATCHES "${pattern}")
      message(FATAL_ERROR "${what}: nothing matches \"${pattern}\" in:\n${haystack}")
    endif()
  endforeach()
endfunction()

# The gear (959, 44), then theme card 5 ("Gold & Black") at (480, 426).
window("theme card" card.png --frames 16 --click 959,44@3 --click 480,426@8)
has("theme card" "${text}" "\tSETTINGS" "\tCOLOR THEME" "\tCorvane Neon" "\tCarbon Pro" "\tACTIVE"
    "\tCPU \\(share of real time, one core\\)")
state_holds("theme card" [=["theme":"5"]=])
file(READ "${data}/settings.json" settings)
if(NOT settings STREQUAL [=[{"theme":5}]=])
  message(FATAL_ERROR "theme card: settings.json holds ${settings}")
endif()
run_ok("theme card colours" "${CHECK}" "${WORK}/card.png" 1240 954 0,0=060502)

# CLOSE (989, 110) shuts the popup: the main view's stubs come back.
window("close" close.png --frames 12 --click 959,44@3 --click 989,110@8)
has("close" "${text}" "\tPITCH" "\tTUNE")
if(text MATCHES "\tSETTINGS")
  message(FATAL_ERROR "close: the popup is still drawn:\n${text}")
endif()

# The custom card (480, 612), the wheel's centre (570, 300), then SAVE THEME (906, 212).
window("custom colors" custom.png --frames 36 --click 959,44@3 --click 480,612@8 --click 570,300@16
       --click 906,212@24)
has("custom colors" "${text}" "\tSIMPLE ADVANCED START FROM A THEME... RANDOM" "\tDONE" "\tMy Theme 1")
# "Accent 1" (slot 13) grey, before theme 0's "Accent 2".
state_holds("custom colors" [=["theme":"18446744073709551615"]=] [=["theme-custom":"{\"name\":\"My Theme 1\"]=]
            [=[[42,24,75],[25,11,49],[230,230,230],[255,60,172],]=])
file(READ "${data}/themes.json" themes)
has("custom colors library" "${themes}" "\"name\": \"My Theme 1\"")
