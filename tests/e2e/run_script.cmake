# Runs one script with a fresh documents folder and the service out of reach
# (and the command line's OPTIONS, if any), and fails the test when the
# script does.
file(REMOVE_RECURSE "${DOCUMENTS}")
# Port 1 on this machine: nothing listens there, so a stand-in service that
# happens to run locally can never answer (or change) a test.
foreach(variable FRUITBEARS_SERVICE_HOST FRUITBEARS_STAGING_HOST FRUITBEARS_ANALYTICS_HOST)
  set(ENV{${variable}} "127.0.0.1:1")
endforeach()
set(ENV{FRUITBEARS_PROBE_URL} "http://127.0.0.1:1/")
execute_process(
  COMMAND "${GAME}" --script "${SCRIPT}" --documents "${DOCUMENTS}" --seed 7 ${OPTIONS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed")
endif()
