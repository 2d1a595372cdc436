# cmake -DPROGRAM=... -DEMULATOR=... -DLOG=... -P RunLoggedQtTest.cmake
# Runs a Qt Test program through the emulator with its log in LOG, prints the log, and
# fails as the program did.
file(REMOVE ${LOG})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} -o ${LOG},txt RESULT_VARIABLE status)
if(EXISTS ${LOG})
  file(READ ${LOG} log)
  message("${log}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
endif()
