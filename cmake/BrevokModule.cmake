# Modules and the layering between them.
#
# brevok_module(name DEPS module... LIBS library...): a static library from every .cpp under
# src/<name>. DEPS are the brevok modules whose headers it includes; each must be declared before
# it, so there are no cycles and nothing reaches forward. LIBS are outside libraries.
#
# brevok_submodule(module part DEPS part...): declares the folder src/<module>/<part> and the other
# parts of the same module its sources may include. Parts are declared in order, each after the
# parts it uses.
#
# The "layering" test (cmake/CheckLayering.cmake) reads the table these calls write and fails on any
# quoted #include of a module, or of a part, that the includer does not list.
set(BREVOK_MODULES "")
set(BREVOK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${BREVOK_GENERATED_DIR}/BrevokSourceDir.h
     CONTENT "#pragma once\n#define BREVOK_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\"\n")

function(brevok_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

function(brevok_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;LIBS" ${ARGN})
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${name})
    message(FATAL_ERROR "brevok_module(${name}): there is no folder src/${name}")
  endif()
  foreach(dep ${ARG_DEPS})
    if(NOT dep IN_LIST BREVOK_MODULES)
      message(FATAL_ERROR "brevok_module(${name}): '${dep}' is not a module declared before it")
    endif()
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  add_library(${name} STATIC ${sources})
  # The source folder comes from a generated header, not a definition on every command line, so
  # builds of two checkouts share their compiler cache.
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${BREVOK_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
  brevok_warnings(${name})
  set_property(GLOBAL PROPERTY BREVOK_DEPS_${name} ${ARG_DEPS})
  set(BREVOK_MODULES ${BREVOK_MODULES} ${name} PARENT_SCOPE)
endfunction()

function(brevok_submodule module part)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT module IN_LIST BREVOK_MODULES)
    message(FATAL_ERROR "brevok_submodule(${module} ${part}): declare the module ${module} first")
  endif()
  get_property(parts GLOBAL PROPERTY BREVOK_PARTS_${module})
  foreach(dep ${ARG_DEPS})
    if(NOT dep IN_LIST parts)
      message(FATAL_ERROR "brevok_submodule(${module} ${part}): '${dep}' is not a part declared before it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY BREVOK_PARTS_${module} ${part})
  set_property(GLOBAL PROPERTY BREVOK_PART_DEPS_${module}_${part} ${ARG_DEPS})
endfunction()

# Writes the layering table for the check and fails the configure step when a folder of src/ is not
# a declared module, so a new module cannot be left out of the build unnoticed. mainDeps are the
# modules src/main.cpp includes, supportDeps those of the shared test support in tests/support.
function(brevok_write_layering_table path)
  cmake_parse_arguments(ARG "" "" "MAIN_DEPS;SUPPORT_DEPS" ${ARGN})
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*)
  foreach(entry ${entries})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${entry} AND NOT entry IN_LIST BREVOK_MODULES)
      message(FATAL_ERROR "src/${entry} is not a module: declare it with brevok_module(${entry} DEPS ...)")
    endif()
  endforeach()
  set(text "# Written by brevok_write_layering_table; read by cmake/CheckLayering.cmake.\n")
  string(APPEND text "set(LAYERING_MODULES ${BREVOK_MODULES})\n")
  string(APPEND text "set(LAYERING_DEPS_main ${ARG_MAIN_DEPS})\n")
  string(APPEND text "set(LAYERING_DEPS_support ${ARG_SUPPORT_DEPS})\n")
  foreach(module ${BREVOK_MODULES})
    get_property(deps GLOBAL PROPERTY BREVOK_DEPS_${module})
    get_property(parts GLOBAL PROPERTY BREVOK_PARTS_${module})
    string(APPEND text "set(LAYERING_DEPS_${module} ${deps})\n")
    string(APPEND text "set(LAYERING_PARTS_${module} ${parts})\n")
    foreach(part ${parts})
      get_property(partDeps GLOBAL PROPERTY BREVOK_PART_DEPS_${module}_${part})
      string(APPEND text "set(LAYERING_PART_DEPS_${module}_${part} ${partDeps})\n")
    endforeach()
  endforeach()
  file(CONFIGURE OUTPUT ${path} CONTENT "${text}" @ONLY)
endfunction()
