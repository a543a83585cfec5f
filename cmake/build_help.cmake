# Compiles the help file: the pages and pictures in WORK, chmcmd run there, and the result
# checked (chmcmd can fail leaving an empty file) before it is copied to OUTPUT.
execute_process(COMMAND ${CHMCMD} Velkaro.hhp WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmcmd failed (${result}):\n${output}")
endif()
file(SIZE ${WORK}/Velkaro.chm size)
if(size EQUAL 0)
    message(FATAL_ERROR "chmcmd left an empty help file:\n${output}")
endif()
file(COPY_FILE ${WORK}/Velkaro.chm ${OUTPUT})
