# Checks the generated sample family: it loads, and person 17 is Corvel, as the demo guide
# tells the user.
execute_process(COMMAND ${CLI} persons ${FILE} --format tsv
                OUTPUT_VARIABLE persons RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the sample family ${FILE} does not load")
endif()
if(NOT persons MATCHES "\n17\tCorvel")
    message(FATAL_ERROR "person 17 of the sample family is not Corvel")
endif()
