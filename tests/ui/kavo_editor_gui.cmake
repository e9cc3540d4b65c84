# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DVELD=CT_VELD.clap -DCHECK=ui_png_check
#       -DWORK=folder -P kavo_editor_gui.cmake
# CT KAVO's editor opens in the project's theme, whatever the settings file says once a project
# is loaded; clap-host's scripted input reaches an editor and is found in the saved state; bad
# scripts and refused states stop before a window opens.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
# A returning user: the guided tour does not cover the editor.
file(WRITE "${WORK}/home/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
set(ENV{HOME} "${WORK}/home")
# Every frame 1/60 s long: the scripted double-clicks stay double-clicks on a loaded machine.
set(ENV{CTUI_FRAME_STEP} "0.0166667")
unset(ENV{APPDATA})
set(data "${WORK}/home/.config/Corvane Tide/CT KAVO")
file(MAKE_DIRECTORY "${data}")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

function(shot what png)
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --screenshot "${WORK}/${png}" --frames 6 ${ARGN})
endfunction()

function(pixels what png)
  run_ok("${what}" "${CHECK}" "${WORK}/${png}" 1240 954 ${ARGN})
endfunction()

# No settings: theme 0, "Background top" at the top, "Background bottom" towards the bottom.
shot("theme 0" default.png)
pixels("theme 0" default.png 5,5=0A081E 5,945=1E0E3A/3 1200,945=1E0E3A/3)

# The settings file's theme seeds a new project.
file(WRITE "${data}/settings.json" "{\"theme\":1}")
shot("theme 1 from the settings" settings.png)
pixels("theme 1 from the settings" settings.png 5,5=061234)

# A project saved with theme 12 keeps it, whatever the settings file says now.
file(WRITE "${data}/settings.json" "{\"theme\":12}")
run_ok("save a theme-12 project" "${HOST}" save-state "${KAVO}" "${WORK}/theme12.state")
file(WRITE "${data}/settings.json" "{\"theme\":1}")
shot("project theme" project.png --state-in "${WORK}/theme12.state")
pixels("project theme" project.png 5,5=0E0E10)

# A click on CT VELD's correction switch reaches the plug-in and is saved.
run_ok("click" sh "${XVFB_RUN}" "${HOST}" gui "${VELD}" --frames 8 --click 569,33@3 --state-out "${WORK}/veld.state")
file(READ "${WORK}/veld.state" veld_state OFFSET 8)
if(NOT veld_state MATCHES "\"on\":{\"bool\":false}")
  message(FATAL_ERROR "the click on the correction switch is not in the saved state: ${veld_state}")
endif()

# Bad scripts and refused states: exit status and message, and no window (so no picture).
file(WRITE "${WORK}/garbage.state" "not a state")
set(cases
  "--key|bogus@1" 2 "--key \"bogus@1\": want NAME@FRAME"
  "--click|5,x@2" 2 "--click \"5,x@2\": want X,Y@FRAME"
  "--drag|1,1:2@2" 2 "--drag \"1,1:2@2\""
  "--wheel|5,5,0@1" 2 "--wheel \"5,5,0@1\""
  "--click|5,5@20" 2 "beyond the last frame 5"
  "--type|héllo@1" 2 "printable ASCII"
  "--state-in|${WORK}/garbage.state" 1 "garbage.state")
list(LENGTH cases n)
math(EXPR last "${n} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR i1 "${i} + 1")
  math(EXPR i2 "${i} + 2")
  list(GET cases ${i} args)
  list(GET cases ${i1} want_rc)
  list(GET cases ${i2} want_msg)
  string(REPLACE "|" ";" args "${args}")
  file(REMOVE "${WORK}/bad.png")
  execute_process(COMMAND sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --screenshot "${WORK}/bad.png" --frames 6 ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL want_rc OR NOT "${out}${err}" MATCHES "${want_msg}" OR EXISTS "${WORK}/bad.png")
    message(FATAL_ERROR "gui ${args}: exit ${rc} (want ${want_rc}), output:\n${out}${err}")
  endif()
endforeach()
