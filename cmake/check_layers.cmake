# The layer check: every #include of a core file points at its own folder or at a folder
# below it in the order of <sources>/layers.txt (one folder a line, from the ground up; "#"
# starts a comment).
#
#   cmake -DCORVALE_SOURCES=<folder> -P cmake/check_layers.cmake
#
# Core files are the .cpp and .h files in the folders of <sources>, except <sources>/platform/
# and any folder named ui/ (the same split as corvale_core in CMakeLists.txt); a sub-folder
# counts with its top folder, and a file directly in <sources> (main.cpp) is in no layer. An
# include is read from its path: "folder/..." from <sources>, "./" and "../" from the file's own
# folder, a bare name from the file's own folder when the file is there; anything else is a
# library's header. A core file that includes a folder above its own, a screen or the platform
# layer, or anything outside <sources> is reported, as is a folder missing from the order or
# listed but absent. Each problem is one line; any problem fails the run.

cmake_minimum_required(VERSION 3.25)

if(NOT CORVALE_SOURCES)
  message(FATAL_ERROR "Give the sources folder: cmake -DCORVALE_SOURCES=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
cmake_path(ABSOLUTE_PATH CORVALE_SOURCES NORMALIZE OUTPUT_VARIABLE sources)
string(REGEX REPLACE "/$" "" sources "${sources}")
cmake_path(GET sources FILENAME sources_name)
set(order_file "${sources}/layers.txt")
if(NOT EXISTS "${order_file}")
  message(FATAL_ERROR "${sources_name}/layers.txt is missing: it lists the order of the core folders.")
endif()

set(problems "")

# The order: one folder a line, ground first.
file(STRINGS "${order_file}" order_lines)
set(order "")
foreach(line IN LISTS order_lines)
  string(REGEX REPLACE "#.*$" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(line IN_LIST order)
    list(APPEND problems "${sources_name}/layers.txt: lists ${line} twice")
  elseif(NOT IS_DIRECTORY "${sources}/${line}" OR line MATCHES "/")
    list(APPEND problems "${sources_name}/layers.txt: lists ${line}, which is no folder of ${sources_name}/")
  else()
    list(APPEND order "${line}")
  endif()
endforeach()

# Whether a path inside the sources is outside the core: the platform layer or a screen.
function(corvale_outside_core path result)
  if(path MATCHES "^platform/" OR path MATCHES "(^|/)ui/")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${sources}" "${sources}/*.cpp" "${sources}/*.h")
list(SORT files)
set(core_files 0)
set(unlisted "")
foreach(file IN LISTS files)
  corvale_outside_core("${file}" outside)
  if(outside OR NOT file MATCHES "/")
    continue()
  endif()
  math(EXPR core_files "${core_files} + 1")
  string(REGEX REPLACE "/.*$" "" folder "${file}")
  list(FIND order "${folder}" level)
  if(level EQUAL -1)
    if(NOT folder IN_LIST unlisted)
      list(APPEND unlisted "${folder}")
      list(APPEND problems
        "${sources_name}/${folder}/: holds core files but is not in ${sources_name}/layers.txt")
    endif()
    continue()
  endif()
  cmake_path(GET file PARENT_PATH file_folder)

  file(STRINGS "${sources}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" path "${include}")
    set(target "")
    string(REGEX REPLACE "/.*$" "" first "${path}")
    if(path MATCHES "^\\.\\.?/")
      cmake_path(SET target NORMALIZE "${file_folder}/${path}")
    elseif(path MATCHES "/" AND IS_DIRECTORY "${sources}/${first}")
      set(target "${path}")
    elseif(EXISTS "${sources}/${file_folder}/${path}")
      cmake_path(SET target NORMALIZE "${file_folder}/${path}")
    endif()
    if(target STREQUAL "")
      continue()  # a library's header
    endif()
    set(where "${sources_name}/${file}: includes \"${path}\"")
    corvale_outside_core("${target}" outside)
    string(REGEX REPLACE "/.*$" "" target_folder "${target}")
    if(target MATCHES "^\\.\\./" OR NOT target MATCHES "/")
      list(APPEND problems "${where}, which is outside the folders of ${sources_name}/")
    elseif(outside)
      list(APPEND problems "${where}: the core includes no screen and no platform code")
    elseif(target_folder STREQUAL folder)
      continue()
    else()
      list(FIND order "${target_folder}" target_level)
      if(target_level EQUAL -1)
        list(APPEND problems "${where}: ${target_folder} is not in ${sources_name}/layers.txt")
      elseif(target_level GREATER level)
        list(APPEND problems "${where}: ${target_folder} sits above ${folder}")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH order folders)
list(LENGTH problems count)
if(count GREATER 0)
  foreach(problem IN LISTS problems)
    message("${problem}")
  endforeach()
  message(FATAL_ERROR "${count} problem(s) with the order of ${sources_name}/layers.txt")
endif()
message(STATUS "${core_files} core files in ${folders} folders: every include points down the order of ${sources_name}/layers.txt")
