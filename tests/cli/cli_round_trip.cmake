# velkaro-cli end to end: import a GEDCOM file, then list the saved document and the GEDCOM
# file; both lists must be the same, and the document must say how many persons it holds.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run_cli)
    execute_process(COMMAND "${CLI}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "velkaro-cli ${ARGN} failed (${status}): ${errors}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

run_cli(import "${INPUT}" -o "${WORK}/family.velk")
if(NOT output MATCHES "Imported 9 persons")
    message(FATAL_ERROR "unexpected import summary: ${output}")
endif()
run_cli(info "${WORK}/family.velk")
if(NOT output MATCHES "\"persons\": 9")
    message(FATAL_ERROR "unexpected info: ${output}")
endif()
run_cli(persons "${WORK}/family.velk" --format json)
set(from_document "${output}")
run_cli(persons "${INPUT}" --format json)
if(NOT from_document STREQUAL output)
    message(FATAL_ERROR "the saved document lists other persons than the GEDCOM file")
endif()
