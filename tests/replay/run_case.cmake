# One run of vexa-replay in a fresh folder, with its exit status, its error
# text and the files it must leave checked.
#
#   cmake -DREPLAY=... -DWORK=... [-DSEED=dir] [-DSEED_FILES=a;b] [-DSCRIPT=file]
#         -DEXPECT_STATUS=n [-DEXPECT_ERROR=text] [-DEXPECT_OUTPUT=text]
#         [-DEXPECT_FILE=name] -P run_case.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(SEED)
  get_filename_component(SEED ${SEED} REALPATH)
  file(COPY ${SEED}/ DESTINATION ${WORK})
endif()
foreach(seed_file ${SEED_FILES})
  file(COPY ${seed_file} DESTINATION ${WORK})
endforeach()
set(arguments)
if(SCRIPT)
  list(APPEND arguments ${SCRIPT})
endif()
execute_process(COMMAND ${REPLAY} ${arguments} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "status ${status}\nstdout: ${output}\nstderr: ${errors}")
if(NOT status STREQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}")
endif()
if(EXPECT_ERROR)
  string(FIND "${errors}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error does not say \"${EXPECT_ERROR}\"")
  endif()
endif()
if(EXPECT_OUTPUT AND NOT output STREQUAL EXPECT_OUTPUT)
  message(FATAL_ERROR "standard output is not \"${EXPECT_OUTPUT}\"")
endif()
if(EXPECT_FILE AND NOT EXISTS ${WORK}/${EXPECT_FILE})
  message(FATAL_ERROR "${EXPECT_FILE} was not written")
endif()
