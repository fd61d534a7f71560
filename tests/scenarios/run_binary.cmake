# Runs vexa-replay on one script in a fresh copy of data/ and checks its exit
# status. Skipped (status 77 is not used by ctest here) when data/ has no
# icon table yet: the test then only says so.
if(NOT EXISTS ${DATA}/VEXA.$$$)
  message(STATUS "data/ has no icon table: nothing to replay")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})
execute_process(COMMAND ${REPLAY} ${SCRIPT} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECTED)
  message(FATAL_ERROR "vexa-replay ended with ${status}, expected ${EXPECTED}\n${out}\n${err}")
endif()
