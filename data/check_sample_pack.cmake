# Checks the built sample pack with the sentara tool:
#   cmake -DSENTARA=path/to/sentara -DPACK=path/to/orv_Sentara.dat -P check_sample_pack.cmake
if(NOT EXISTS "${PACK}")
  message(FATAL_ERROR "the sample pack ${PACK} has not been built")
endif()

execute_process(COMMAND "${SENTARA}" check --log "${PACK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${out}" out)
if(NOT status EQUAL 0 OR NOT out MATCHES "Lista brakujących zasobów:$")
  message(FATAL_ERROR "sentara check reports missing resources (status ${status}):\n${out}\n${err}")
endif()

# Nothing missing, nothing that fails to decode or play, no material finding
# (not even a warning), and nothing said on standard error.
execute_process(COMMAND "${SENTARA}" check --json "${PACK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${out}" out)
if(NOT status EQUAL 0 OR NOT out STREQUAL [[{"missing":[],"damaged":[],"material":[]}]] OR NOT err STREQUAL "")
  message(FATAL_ERROR "sentara check finds something in the sample pack (status ${status}):\n${out}\n${err}")
endif()

execute_process(COMMAND "${SENTARA}" material "${PACK}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sentara material failed (status ${status}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "total: 31 levels,")
  message(FATAL_ERROR "the sample material should have 31 levels:\n${out}")
endif()
if(out MATCHES "level [0-9]+: 0 items")
  message(FATAL_ERROR "the sample material has an empty level:\n${out}")
endif()
if(out MATCHES "log: Materiał, wiersz")
  message(FATAL_ERROR "the loader skipped or flagged lines of the sample material:\n${out}")
endif()
