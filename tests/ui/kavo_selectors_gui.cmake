# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_selectors_gui.cmake
# CT KAVO's section power button in a real window: on the TUNE page the header's power cell
# switches "t_on", names itself on the status line, and UNDO takes a switch back. Every window
# opens on the test's own Xvfb display.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
# A returning user: the guided tour does not cover the editor.
file(WRITE "${WORK}/home/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
set(ENV{HOME} "${WORK}/home")
unset(ENV{APPDATA})
set(ENV{CTUI_CAPTURE_TEXT} "${WORK}/painted.txt")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

# Runs the editor for 8 frames with the given input, saves the state after the last frame and
# leaves the painted text in `text` and the saved state in `state`.
function(window what)
  file(REMOVE "${WORK}/painted.txt" "${WORK}/out.state")
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --frames 8 --state-out "${WORK}/out.state" ${ARGN})
  file(READ "${WORK}/painted.txt" painted)
  set(text "\n${painted}" PARENT_SCOPE)
  file(READ "${WORK}/out.state" saved OFFSET 8)
  set(state "${saved}" PARENT_SCOPE)
endfunction()

function(tune_on what expected)
  if(NOT state MATCHES "\"t_on\":{\"bool\":${expected}}")
    message(FATAL_ERROR "${what}: \"t_on\" is not saved ${expected}")
  endif()
endfunction()

# The power button's centre: the page's power cell starts at (158, 336), the button is 26 x 26.
set(power 171,349)

window("power click" --click ${power}@2)
tune_on("power click" false)

window("pointer on the power button" --move ${power}@2)
if(NOT text MATCHES "\n1[3-5],9[23][0-9],11\\.5\tTune On")
  message(FATAL_ERROR "the status line does not read \"Tune On\"; painted:\n${text}")
endif()
tune_on("pointer on the power button" true)

window("second click" --click ${power}@2 --click ${power}@4)
tune_on("second click" true)

window("click then UNDO" --click ${power}@2 --click 1020,44@4)
tune_on("click then UNDO" true)
