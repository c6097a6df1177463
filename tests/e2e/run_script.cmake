# Runs one script with a fresh documents folder and the service out of reach,
# and fails the test when the script does.
file(REMOVE_RECURSE "${DOCUMENTS}")
execute_process(
  COMMAND "${GAME}" --script "${SCRIPT}" --documents "${DOCUMENTS}" --seed 7
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "script ${SCRIPT} failed")
endif()
