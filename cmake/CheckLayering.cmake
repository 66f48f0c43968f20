# The layering check: every quoted #include under src/ and tests/ must reach a header the includer
# may use, by the table brevok_module and brevok_submodule write (see cmake/BrevokModule.cmake).
#
#   cmake -DTABLE=<build>/generated/Layering.cmake -DROOT=<source tree> -P cmake/CheckLayering.cmake
#
# Who may include what:
# - src/<module>/: its own headers and those of the modules in its DEPS. In a module with parts
#   (src/platform/<part>/, src/battle/<part>/), a part sees only itself and the parts it lists, and
#   every source lies in a part.
# - tests/<module>/: what src/<module> may, its own tests' headers and those of its DEPS' tests, and
#   tests/support. Tests may use any part of their module.
# - tests/support/: the modules in the table's support list; src/main.cpp: those in its main list.
# Every folder of src/, of a module with parts, and of tests/ must be declared. An include that
# resolves to no file under src/ or tests/ and names no module (a generated or system header) is
# not checked. Problems are printed as "path:line: ..." relative to ROOT; the check fails on any.
cmake_minimum_required(VERSION 3.25)

if(NOT TABLE OR NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DTABLE=<layering table> -DROOT=<source tree> -P CheckLayering.cmake")
endif()
include(${TABLE})
set(problemCount 0)

macro(report file line text)
  message(NOTICE "${file}:${line}: ${text}")
  math(EXPR problemCount "${problemCount} + 1")
endmacro()

# The 1-based line of the first line of file equal to text.
function(line_of file text out)
  file(READ "${ROOT}/${file}" content)
  string(FIND "${content}" "${text}" at)
  set(line 1)
  if(at GREATER 0)
    string(SUBSTRING "${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${count} + 1")
  endif()
  set(${out} ${line} PARENT_SCOPE)
endfunction()

# Who owns a path relative to ROOT: kind (src, tests or empty when neither), module ("main" for a
# file directly in src/, "support" for tests/support) and part (the folder under a module with parts).
function(classify path kindOut moduleOut partOut)
  set(kind "")
  set(module "")
  set(part "")
  if(path MATCHES "^(src|tests)/([^/]+)(/(.*))?$")
    set(kind ${CMAKE_MATCH_1})
    set(rest ${CMAKE_MATCH_4})
    if("${CMAKE_MATCH_3}" STREQUAL "")
      set(module main)
    else()
      set(module ${CMAKE_MATCH_2})
    endif()
    if(kind STREQUAL "src" AND LAYERING_PARTS_${module} AND rest MATCHES "^([^/]+)/")
      set(part ${CMAKE_MATCH_1})
    endif()
  endif()
  set(${kindOut} ${kind} PARENT_SCOPE)
  set(${moduleOut} ${module} PARENT_SCOPE)
  set(${partOut} ${part} PARENT_SCOPE)
endfunction()

# Where the compiler finds a quoted include: beside the includer, then under src/, then tests/.
# Unresolved, an include that starts with a module's name (or "support/") still counts as that
# module's; anything else comes back empty.
function(resolve file include out)
  get_filename_component(folder "${file}" DIRECTORY)
  foreach(base "${folder}" src tests)
    if(EXISTS "${ROOT}/${base}/${include}" AND NOT IS_DIRECTORY "${ROOT}/${base}/${include}")
      cmake_path(SET target NORMALIZE "${base}/${include}")
      set(${out} "${target}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(target "")
  if(include MATCHES "^([^/]+)/")
    if(CMAKE_MATCH_1 IN_LIST LAYERING_MODULES)
      set(target "src/${include}")
    elseif(CMAKE_MATCH_1 STREQUAL "support")
      set(target "tests/${include}")
    endif()
  endif()
  set(${out} "${target}" PARENT_SCOPE)
endfunction()

# A list as words, or "none".
function(words list out)
  string(REPLACE ";" " " text "${list}")
  if(text STREQUAL "")
    set(text none)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Why file (owned by kind/module/part) may not include target, or empty when it may.
function(judge kind module part target out)
  classify("${target}" toKind toModule toPart)
  set(why "")
  set(deps ${LAYERING_DEPS_${module}})
  if(toKind STREQUAL "")
    # Outside src/ and tests/: nothing of ours.
  elseif(kind STREQUAL "src" AND toKind STREQUAL "tests")
    set(why "sources never include tests")
  elseif(toKind STREQUAL "src" AND toModule STREQUAL module)
    if(kind STREQUAL "src" AND part AND toPart AND NOT toPart STREQUAL part
       AND NOT toPart IN_LIST LAYERING_PART_DEPS_${module}_${part})
      words("${LAYERING_PART_DEPS_${module}_${part}}" list)
      set(why "${module}/${part} does not list ${toPart} (it lists: ${list})")
    endif()
  elseif(toKind STREQUAL "src" AND toModule IN_LIST deps)
  elseif(toKind STREQUAL "tests" AND (toModule STREQUAL "support" OR toModule STREQUAL module
                                      OR toModule IN_LIST deps))
  else()
    words("${deps}" list)
    if(toKind STREQUAL "tests")
      set(what "the tests of ${toModule}")
    else()
      set(what "${toModule}")
    endif()
    if(kind STREQUAL "tests" AND NOT module STREQUAL "support")
      set(who "the tests of ${module}")
    else()
      set(who "${module}")
    endif()
    set(why "${who} may not include ${what} (DEPS: ${list})")
  endif()
  set(${out} "${why}" PARENT_SCOPE)
endfunction()

# Every folder must be declared before its files are judged.
set(undeclared "")
file(GLOB srcFolders LIST_DIRECTORIES true RELATIVE ${ROOT}/src ${ROOT}/src/*)
foreach(folder ${srcFolders})
  if(IS_DIRECTORY ${ROOT}/src/${folder})
    if(NOT folder IN_LIST LAYERING_MODULES)
      report("src/${folder}" 0 "no module declares this folder: add brevok_module(${folder} DEPS ...)")
      list(APPEND undeclared "src/${folder}")
    elseif(LAYERING_PARTS_${folder})
      file(GLOB partFolders LIST_DIRECTORIES true RELATIVE ${ROOT}/src/${folder} ${ROOT}/src/${folder}/*)
      foreach(part ${partFolders})
        if(IS_DIRECTORY ${ROOT}/src/${folder}/${part} AND NOT part IN_LIST LAYERING_PARTS_${folder})
          report("src/${folder}/${part}" 0
                 "no part declares this folder: add brevok_submodule(${folder} ${part} DEPS ...)")
          list(APPEND undeclared "src/${folder}/${part}")
        endif()
      endforeach()
    endif()
  endif()
endforeach()
file(GLOB testFolders LIST_DIRECTORIES true RELATIVE ${ROOT}/tests ${ROOT}/tests/*)
foreach(folder ${testFolders})
  file(GLOB_RECURSE testSources ${ROOT}/tests/${folder}/*.h ${ROOT}/tests/${folder}/*.cpp)
  if(IS_DIRECTORY ${ROOT}/tests/${folder} AND testSources AND NOT folder STREQUAL "support"
     AND NOT folder IN_LIST LAYERING_MODULES)
    report("tests/${folder}" 0 "these tests mirror no module of src/")
    list(APPEND undeclared "tests/${folder}")
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${ROOT}
     ${ROOT}/src/*.h ${ROOT}/src/*.hpp ${ROOT}/src/*.cpp ${ROOT}/src/*.inl
     ${ROOT}/tests/*.h ${ROOT}/tests/*.hpp ${ROOT}/tests/*.cpp ${ROOT}/tests/*.inl)
list(SORT files)
foreach(file ${files})
  set(skip FALSE)
  foreach(folder ${undeclared})
    string(FIND "${file}" "${folder}/" at)
    if(at EQUAL 0)
      set(skip TRUE)
    endif()
  endforeach()
  if(skip)
    continue()
  endif()
  classify("${file}" kind module part)
  if(kind STREQUAL "src" AND LAYERING_PARTS_${module} AND NOT part)
    report("${file}" 0 "${module} has parts: put this file in one of them")
    continue()
  endif()
  file(STRINGS "${ROOT}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(text ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" include "${text}")
    resolve("${file}" "${include}" target)
    if(target STREQUAL "")
      continue()
    endif()
    judge(${kind} ${module} "${part}" "${target}" why)
    if(why)
      line_of("${file}" "${text}" line)
      report("${file}" ${line} "#include \"${include}\": ${why}")
    endif()
  endforeach()
endforeach()

if(problemCount GREATER 0)
  message(FATAL_ERROR "${problemCount} problem(s) with the layering; "
                      "a module declares what it uses in CMakeLists.txt (brevok_module DEPS, "
                      "brevok_submodule DEPS for a part)")
endif()
list(LENGTH files fileCount)
message(STATUS "layering: ${fileCount} files keep to their modules")
