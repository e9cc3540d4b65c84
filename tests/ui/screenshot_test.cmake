# cmake -DXVFB_RUN=... -DHOST=clap-host -DPLUGIN=X.clap -DCHECK=ui_png_check -DOUT=F.png -DW=.. -DH=..
#       -P screenshot_test.cmake
file(REMOVE "${OUT}")
# xvfb-run -a can race another test for the same display number; one retry covers that.
foreach(attempt 1 2)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1600x1200x24 +extension GLX"
            "${HOST}" gui "${PLUGIN}" --screenshot "${OUT}" --frames 12
    RESULT_VARIABLE rc)
  if(rc EQUAL 0)
    break()
  endif()
endforeach()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "clap-host gui failed (${rc})")
endif()
execute_process(COMMAND "${CHECK}" "${OUT}" ${W} ${H} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot is not right")
endif()
