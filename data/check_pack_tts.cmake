# "sentara pack --tts" end to end: a folder with a UTF-8 material and one
# picture becomes a pack whose only gap is the picture nobody supplied; a
# folder without material is refused.
#   cmake -DSENTARA=path/to/sentara -DWORK=scratch/folder -P check_pack_tts.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/own/fot" "${WORK}/empty")
file(WRITE "${WORK}/own/material.txt"
  "# Własny materiał\nPOZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n"
  "CWICZENIE 2 pies / Pies\n1. W budzie mieszka pies.\n2. Dzieci głaszczą psa.\n")
file(WRITE "${WORK}/own/fot/kot.jpg" "picture")

execute_process(COMMAND "${SENTARA}" pack --tts "${WORK}/own" "${WORK}/own.dat"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sentara pack --tts failed (status ${status}):\n${out}\n${err}")
endif()
if(NOT err MATCHES "fot.pies.jpg")
  message(FATAL_ERROR "the missing picture was not reported:\n${err}")
endif()
if(EXISTS "${WORK}/own/orv_Sentaraekst.txt" OR EXISTS "${WORK}/own/wav")
  message(FATAL_ERROR "sentara pack --tts wrote into the source folder")
endif()

execute_process(COMMAND "${SENTARA}" check --log "${WORK}/own.dat"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(STRIP "${out}" out)
if(NOT status EQUAL 1 OR NOT out MATCHES "Lista brakujących zasobów:\nPoziom: 1\t2:\tfot.pies.jpg$")
  message(FATAL_ERROR "the pack should lack exactly fot\\pies.jpg (status ${status}):\n${out}\n${err}")
endif()

# The "picture" the folder brought is no JPEG: the check names it.
execute_process(COMMAND "${SENTARA}" check "${WORK}/own.dat"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1 OR NOT out MATCHES "damaged: fot.kot.jpg: " OR NOT out MATCHES "1 missing, 1 damaged")
  message(FATAL_ERROR "the check should name the damaged fot\\kot.jpg (status ${status}):\n${out}\n${err}")
endif()

execute_process(COMMAND "${SENTARA}" pack --tts "${WORK}/empty" "${WORK}/empty.dat"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 2 OR NOT err MATCHES "no material" OR EXISTS "${WORK}/empty.dat")
  message(FATAL_ERROR "a folder without material was not refused (status ${status}):\n${out}\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")
