# Runs a fuzz target for a short while over a fresh copy of its seed corpus.
# Called by ctest with FUZZER, SEEDS and CORPUS set.
file(REMOVE_RECURSE ${CORPUS})
file(COPY ${SEEDS}/ DESTINATION ${CORPUS})
execute_process(COMMAND ${FUZZER} -max_total_time=15 -rss_limit_mb=2048 -timeout=10 -max_len=8192 ${CORPUS}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result})")
endif()
