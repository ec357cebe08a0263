# Turns a rendered PPM picture into a GIF of at most 256 colours with netpbm.
# Called with -DPNMCOLORMAP -DPNMREMAP -DPAMTOGIF -DINPUT -DOUTPUT.
set(map ${OUTPUT}.map.ppm)
execute_process(COMMAND ${PNMCOLORMAP} 256 ${INPUT} OUTPUT_FILE ${map} RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pnmcolormap failed on ${INPUT}")
endif()
execute_process(COMMAND ${PNMREMAP} -mapfile=${map} ${INPUT}
                COMMAND ${PAMTOGIF}
                OUTPUT_FILE ${OUTPUT} RESULTS_VARIABLE rcs ERROR_QUIET)
file(REMOVE ${map})
foreach(rc IN LISTS rcs)
  if(NOT rc EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "pnmremap | pamtogif failed on ${INPUT}")
  endif()
endforeach()
