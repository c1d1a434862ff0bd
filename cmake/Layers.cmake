# The game is built one library per folder, each linking only the folders
# below it (busline_layer). That table is also the rule for includes: a build
# step checks every `#include "folder/..."` of a folder against the folders
# its library may use (cmake/CheckLayerIncludes.cmake), since with the whole
# program linked in at once a call the wrong way would still link.

# What every target of ours is compiled and linked with: the source tree as
# the include root, the warnings, the sanitizers, the browser's exceptions.
add_library(busline_build_options INTERFACE)
target_include_directories(busline_build_options INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(busline_build_options INTERFACE -Wall -Wextra)
# GCC 12, optimising, warns of overlapping or oversized copies inside the
# std::string code it inlined itself (its bugs 105329 and 105651): false
# alarms, which would fail an optimised build with warnings as errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(busline_build_options INTERFACE
    $<$<CONFIG:Release>:-Wno-restrict> $<$<CONFIG:Release>:-Wno-stringop-overread>)
endif()
if(BUSLINE_WERROR)
  target_compile_options(busline_build_options INTERFACE -Werror)
endif()
if(BUSLINE_SANITIZE)
  target_compile_options(busline_build_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(busline_build_options INTERFACE -fsanitize=address,undefined)
endif()
if(BUSLINE_FUZZ)
  target_compile_options(busline_build_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
# The game reports damaged files by exceptions, which the browser must catch
# too; its C++ library keeps coroutines under experimental, which clang 14 still reads.
if(EMSCRIPTEN)
  target_compile_options(busline_build_options INTERFACE -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
  target_link_options(busline_build_options INTERFACE -fwasm-exceptions)
endif()

set(BUSLINE_LAYER_CHECKER ${CMAKE_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake)

# busline_include_rules(<folder> [DEPENDS <folder>...] [SEES <folder>...])
# Records what <folder> may include: itself, its DEPENDS and all they may
# include, and SEES (headers only, nothing linked). Adds the check of its
# includes as target busline_<folder>_includes.
function(busline_include_rules folder)
  cmake_parse_arguments(PARSE_ARGV 1 RULE "" "" "DEPENDS;SEES")
  set(allowed ${folder} ${RULE_SEES})
  foreach(below IN LISTS RULE_DEPENDS)
    get_property(inherited GLOBAL PROPERTY BUSLINE_MAY_INCLUDE_${below})
    list(APPEND allowed ${below} ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY BUSLINE_MAY_INCLUDE_${folder} ${allowed})
  set_property(GLOBAL APPEND PROPERTY BUSLINE_LAYERS ${folder})
  set_property(GLOBAL PROPERTY BUSLINE_LAYER_DEPENDS_${folder} ${RULE_DEPENDS})
  set_property(GLOBAL PROPERTY BUSLINE_LAYER_SEES_${folder} ${RULE_SEES})

  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layers/${folder}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DFOLDER=${folder} "-DALLOWED=${allowed}"
            "-DLAYERS=$<TARGET_PROPERTY:busline_build_options,BUSLINE_LAYER_NAMES>" -DSTAMP=${stamp}
            -P ${BUSLINE_LAYER_CHECKER}
    DEPENDS ${files} ${BUSLINE_LAYER_CHECKER}
    COMMENT "Checking the includes of ${folder}/"
    VERBATIM)
  add_custom_target(busline_${folder}_includes DEPENDS ${stamp})
endfunction()

# busline_layer(<folder> [DEPENDS <folder>...] [SEES <folder>...] [EXCLUDE <regex>...])
# The static library busline_<folder> of every .cpp under <folder> (less
# those matching an EXCLUDE, built elsewhere), linking busline_<dep> for
# each of DEPENDS, and the JSON library for its own files; its includes
# are checked before it compiles.
function(busline_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "DEPENDS;SEES;EXCLUDE")
  busline_include_rules(${folder} DEPENDS ${LAYER_DEPENDS} SEES ${LAYER_SEES})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(pattern IN LISTS LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(busline_${folder} STATIC ${sources})
  if(LAYER_DEPENDS)
    list(TRANSFORM LAYER_DEPENDS PREPEND busline_)
    target_link_libraries(busline_${folder} PUBLIC ${LAYER_DEPENDS})
  else()
    target_link_libraries(busline_${folder} PUBLIC busline_build_options)
  endif()
  target_link_libraries(busline_${folder} PRIVATE nlohmann_json::nlohmann_json)
  add_dependencies(busline_${folder} busline_${folder}_includes)
endfunction()

# Once every rule is in: hands the checks the names of all folders in the
# table and writes the table as a Mermaid diagram to <file> (docs/layers.md is
# a copy of it, which a test keeps current).
function(busline_close_layer_table file)
  get_property(layers GLOBAL PROPERTY BUSLINE_LAYERS)
  set_property(TARGET busline_build_options PROPERTY BUSLINE_LAYER_NAMES "${layers}")
  set(BUSLINE_LAYER_EDGES "")
  foreach(folder IN LISTS layers)
    get_property(below GLOBAL PROPERTY BUSLINE_LAYER_DEPENDS_${folder})
    foreach(dependency IN LISTS below)
      string(APPEND BUSLINE_LAYER_EDGES "    ${folder} --> ${dependency}\n")
    endforeach()
    get_property(seen GLOBAL PROPERTY BUSLINE_LAYER_SEES_${folder})
    foreach(headers IN LISTS seen)
      string(APPEND BUSLINE_LAYER_EDGES "    ${folder} -.-> ${headers}\n")
    endforeach()
  endforeach()
  configure_file(${CMAKE_SOURCE_DIR}/cmake/layers.md.in ${file} @ONLY)
endfunction()

# busline_check_every_source_built(FOLDERS <folder>... ELSEWHERE <file>... OUTSIDE <folder>...)
# Fails the configuration when a .cpp under one of the FOLDERS is in no
# target, or a top-level folder other than those and the OUTSIDE ones holds
# any: a new folder cannot drop out of the build unnoticed. ELSEWHERE lists
# the files of the other platform's build.
function(busline_check_every_source_built)
  cmake_parse_arguments(PARSE_ARGV 0 BUILT "" "" "FOLDERS;ELSEWHERE;OUTSIDE")
  file(GLOB children RELATIVE ${CMAKE_SOURCE_DIR} LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(child IN_LIST BUILT_FOLDERS OR child IN_LIST BUILT_OUTSIDE OR child MATCHES "^\\.")
      continue()
    endif()
    file(GLOB_RECURSE strays ${CMAKE_SOURCE_DIR}/${child}/*.cpp)
    if(strays)
      message(FATAL_ERROR "${child}/ holds sources but is in no layer: give it a busline_layer in CMakeLists.txt")
    endif()
  endforeach()
  get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  set(built "")
  foreach(target IN LISTS targets)
    get_target_property(sources ${target} SOURCES)
    if(NOT sources)
      continue()
    endif()
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_SOURCE_DIR} NORMALIZE)
      list(APPEND built ${source})
    endforeach()
  endforeach()
  list(TRANSFORM BUILT_ELSEWHERE PREPEND ${CMAKE_SOURCE_DIR}/)
  set(missing "")
  foreach(folder IN LISTS BUILT_FOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      if(NOT source IN_LIST built AND NOT source IN_LIST BUILT_ELSEWHERE)
        file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${source})
        string(APPEND missing "\n  ${shown}")
      endif()
    endforeach()
  endforeach()
  if(missing)
    message(FATAL_ERROR "These sources belong to no target; give their folder a library or add them to one:${missing}")
  endif()
endfunction()
