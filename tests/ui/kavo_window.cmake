# Included by the CT KAVO window scripts (cmake -P): the run of one window in a fresh user
# folder on the test's own Xvfb display, with what it painted and what the host saved.
set(ENV{CTUI_CAPTURE_TEXT} "${WORK}/painted.txt")
unset(ENV{APPDATA})
set(ENV{CTKAVO_UPDATE_URL} "")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

# A run in a fresh user folder; leaves the painted text of the last frame in `text`, the
# saved state in `state` and the user data folder in `data`.
function(window what)
  string(MAKE_C_IDENTIFIER "${what}" name)
  set(home "${WORK}/${name}")
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${home}")
  set(ENV{HOME} "${home}")
  # A returning user: the guided tour does not cover the editor.
  file(WRITE "${home}/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
  file(REMOVE "${WORK}/painted.txt")
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" ${ARGN} --state-out "${WORK}/${name}.state")
  file(READ "${WORK}/painted.txt" painted)
  file(READ "${WORK}/${name}.state" saved OFFSET 8)
  set(text "\n${painted}" PARENT_SCOPE)
  set(state "${saved}" PARENT_SCOPE)
  set(data "${home}/.config/Corvane Tide/CT KAVO" PARENT_SCOPE)
endfunction()

# Each text must stand somewhere in the haystack, as it is.
function(has what haystack)
  foreach(pattern IN LISTS ARGN)
    string(FIND "${haystack}" "${pattern}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: \"${pattern}\" is missing from:\n${haystack}")
    endif()
  endforeach()
endfunction()
