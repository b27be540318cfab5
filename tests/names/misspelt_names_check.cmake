# A favour or a trait given to a rule or a test helper by a text does not build:
# tests/fixtures/names/misspelt_names.cpp compiles as it stands, with the game's include paths,
# and each of its cases (the lines between "#ifdef CASE_<name>" and "#endif"), compiled alone,
# fails with an error on one of its own lines. The fixture that compiles without a case keeps
# a case from passing on a broken command line, and the case's own line keeps it from passing
# on an error elsewhere.
#
#   cmake -DCORVALE_CXX=<compiler> -DCORVALE_CXX_STANDARD_OPTION=<-std=c++20>
#         -DCORVALE_SOURCE_DIR=<repository> -P tests/names/misspelt_names_check.cmake

cmake_minimum_required(VERSION 3.25)

set(fixture "${CORVALE_SOURCE_DIR}/tests/fixtures/names/misspelt_names.cpp")
set(compile "${CORVALE_CXX}" ${CORVALE_CXX_STANDARD_OPTION} -fsyntax-only
            "-I${CORVALE_SOURCE_DIR}/src" "-I${CORVALE_SOURCE_DIR}/tests" "${fixture}")

execute_process(COMMAND ${compile} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The fixture does not compile without a case:\n${output}")
endif()

file(READ "${fixture}" source)
string(REGEX MATCHALL "#ifdef CASE_[a-z_]+" openings "${source}")
if(NOT openings)
  message(FATAL_ERROR "The fixture holds no case")
endif()
set(problems "")
foreach(opening IN LISTS openings)
  string(REPLACE "#ifdef CASE_" "" name "${opening}")
  # The case's lines: from the one after its #ifdef up to its #endif.
  string(FIND "${source}" "${opening}\n" at)
  string(SUBSTRING "${source}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks first)
  math(EXPR first "${first} + 2")
  string(SUBSTRING "${source}" ${at} -1 rest)
  string(FIND "${rest}" "#endif" end)
  string(SUBSTRING "${rest}" 0 ${end} body)
  string(REGEX MATCHALL "\n" breaks "${body}")
  list(LENGTH breaks count)
  math(EXPR last "${first} + ${count} - 2")

  execute_process(COMMAND ${compile} "-DCASE_${name}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(result EQUAL 0)
    list(APPEND problems "${name}: compiles")
    continue()
  endif()
  set(at_its_line FALSE)
  foreach(line RANGE ${first} ${last})
    if(output MATCHES "misspelt_names\\.cpp:${line}:[0-9]+: ")
      set(at_its_line TRUE)
    endif()
  endforeach()
  if(NOT at_its_line)
    list(APPEND problems "${name}: no error on lines ${first}-${last}:\n${output}")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n" problems_text)
  message(FATAL_ERROR "${problems_text}")
endif()
list(LENGTH openings count)
message(STATUS "None of the fixture's ${count} cases compiles")
