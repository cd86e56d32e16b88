# sentara-packgen empties its staging folder before filling it, so it must
# refuse a folder it did not make, before any work, and leave it as it was.
#   cmake -DPACKGEN=path/to/sentara-packgen -DSAMPLE=data/sample -DWORK=scratch -P check_packgen_stage.cmake
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/someone/precious.txt" "keep me")
execute_process(COMMAND "${PACKGEN}" --material "${SAMPLE}/material.txt" --pictures "${SAMPLE}/pictures.txt"
                        --stage "${WORK}/someone" --cache "${WORK}/cache" --out "${WORK}/out.dat"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "did not make")
  message(FATAL_ERROR "a foreign staging folder was not refused (status ${status}):\n${out}\n${err}")
endif()
if(NOT EXISTS "${WORK}/someone/precious.txt" OR EXISTS "${WORK}/out.dat" OR EXISTS "${WORK}/cache")
  message(FATAL_ERROR "the refused run still touched files")
endif()
file(REMOVE_RECURSE "${WORK}")
