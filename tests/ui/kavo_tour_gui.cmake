# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DCHECK=ui_png_check -DWORK=folder
#       -P kavo_tour_gui.cmake
# A first-time user of CT KAVO meets the tour's chooser over a dimmed editor; a user who
# switched the tour off does not. Neither run marks the tour as done.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
set(ENV{HOME} "${WORK}/home")
unset(ENV{APPDATA})
set(ENV{CTUI_CAPTURE_TEXT} "${WORK}/painted.txt")
set(data "${WORK}/home/.config/Corvane Tide/CT KAVO")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

function(window what png)
  file(REMOVE "${WORK}/painted.txt")
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --screenshot "${WORK}/${png}" --frames 30)
  file(READ "${WORK}/painted.txt" painted)
  set(text "\n${painted}" PARENT_SCOPE)
endfunction()

set(chooser "WELCOME TO CT KAVO" "1 / 10" "QUICK TOUR · 1 min" "FULL TOUR · everything" "SKIP"
            "Show this tour when CT KAVO opens")

window("fresh user" fresh.png)
foreach(t IN LISTS chooser)
  string(FIND "${text}" "${t}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "fresh user: \"${t}\" is not painted; painted:\n${text}")
  endif()
endforeach()
# Theme 0's "Background top" (0A081E) under black at alpha 170.
run_ok("dimmed" "${CHECK}" "${WORK}/fresh.png" 1240 954 5,5=03030A/3)
if(EXISTS "${data}/tour_done")
  message(FATAL_ERROR "fresh user: the chooser alone wrote tour_done")
endif()

file(WRITE "${data}/tour_at_start.txt" "off")
window("tour off" off.png)
foreach(t IN LISTS chooser)
  string(FIND "${text}" "${t}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "tour off: \"${t}\" is painted; painted:\n${text}")
  endif()
endforeach()
run_ok("not dimmed" "${CHECK}" "${WORK}/off.png" 1240 954 5,5=0A081E/3)
if(EXISTS "${data}/tour_done")
  message(FATAL_ERROR "tour off: tour_done was written")
endif()
