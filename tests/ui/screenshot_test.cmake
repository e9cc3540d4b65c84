# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DPLUGIN=X.clap -DCHECK=ui_png_check -DOUT=F.png -DW=.. -DH=..
#       -P screenshot_test.cmake
file(REMOVE "${OUT}")
execute_process(
  COMMAND sh "${XVFB_RUN}" "${HOST}" gui "${PLUGIN}" --screenshot "${OUT}" --frames 12
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "clap-host gui failed (${rc})")
endif()
execute_process(COMMAND "${CHECK}" "${OUT}" ${W} ${H} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the screenshot is not right")
endif()
