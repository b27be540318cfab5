# The layer check's own test: cmake/check_layers.cmake, run on tests/fixtures/layers/src (a
# small tree that breaks its order in every way the check knows, beside includes it must let
# pass), fails and reports exactly the lines of tests/fixtures/layers/expected.txt.
#
#   cmake -DCORVALE_SOURCE_DIR=<repository> -P tests/layers/layer_check_test.cmake

cmake_minimum_required(VERSION 3.25)

set(fixture "${CORVALE_SOURCE_DIR}/tests/fixtures/layers")
execute_process(
  COMMAND "${CMAKE_COMMAND}" "-DCORVALE_SOURCES=${fixture}/src"
          -P "${CORVALE_SOURCE_DIR}/cmake/check_layers.cmake"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

string(REPLACE "\n" ";" lines "${output}")
set(reported "")
foreach(line IN LISTS lines)
  if(line MATCHES "^src/")
    list(APPEND reported "${line}")
  endif()
endforeach()
file(STRINGS "${fixture}/expected.txt" expected)

if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree that breaks its order:\n${output}")
endif()
if(NOT reported STREQUAL expected)
  list(JOIN reported "\n" reported_text)
  list(JOIN expected "\n" expected_text)
  message(FATAL_ERROR "The check reported\n${reported_text}\ninstead of\n${expected_text}")
endif()
list(LENGTH expected count)
message(STATUS "The check fails the fixture tree with its ${count} expected problems")
