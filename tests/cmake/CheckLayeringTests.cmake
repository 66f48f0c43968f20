# Runs cmake/CheckLayering.cmake on a small tree written here: every include the rules allow passes,
# every one they forbid is reported with its file and line, and the tree without them passes.
#
#   cmake -DCHECK=<cmake/CheckLayering.cmake> -DWORK=<scratch folder> -P CheckLayeringTests.cmake
cmake_minimum_required(VERSION 3.25)

set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})

# Files of the tree: a path, then its lines ("|" stands for a line break).
set(allowed
  "src/platform/core/Log.h" "#pragma once"
  "src/platform/loop/Loop.h" "#pragma once|#include \"platform/core/Log.h\""
  "src/platform/loop/Loop.cpp" "#include \"platform/loop/Loop.h\"|#include <vector>|#include \"Generated.h\""
  "src/app/A.h" "#pragma once|#include \"platform/loop/Loop.h\""
  "src/services/S.h" "#include \"app/A.h\"|#include \"platform/core/Log.h\""
  "src/main.cpp" "#include \"services/S.h\""
  "tests/support/Fixture.h" "#include \"platform/core/Log.h\""
  "tests/app/support/AppFixture.h" "#include \"support/Fixture.h\""
  "tests/app/ATests.cpp" "#include \"app/A.h\"|#include \"app/support/AppFixture.h\"|#include \"support/Fixture.h\""
  "tests/services/STests.cpp" "#include \"app/support/AppFixture.h\"|#include \"../app/support/AppFixture.h\""
  "tests/platform/core/LogTests.cpp" "#include \"platform/loop/Loop.h\""
  "src/battle/levels/Stage.h" "#include \"services/S.h\""
  "src/battle/tutorials/LevelTutorialSystem.h" "#include \"battle/levels/Stage.h\""
  "tests/battle/levels/StageTests.cpp" "#include \"battle/levels/Stage.h\"|#include \"battle/tutorials/LevelTutorialSystem.h\""
  "tests/cmake/Notes.txt" "not a source")
# Each forbidden file, its lines, and the report expected for it.
set(forbidden
  "src/platform/core/Bad.cpp" "#include \"platform/core/Log.h\"||#include \"platform/loop/Loop.h\""
  "src/platform/core/Bad.cpp:3: #include \"platform/loop/Loop.h\": platform/core does not list loop (it lists: none)"
  "src/app/B.cpp" "#include \"app/A.h\"|  #  include \"services/S.h\" // later"
  "src/app/B.cpp:2: #include \"services/S.h\": app may not include services (DEPS: platform)"
  "src/app/C.cpp" "#include \"support/Fixture.h\""
  "src/app/C.cpp:1: #include \"support/Fixture.h\": sources never include tests"
  "src/app/D.cpp" "#include \"services/NotWrittenYet.h\""
  "src/app/D.cpp:1: #include \"services/NotWrittenYet.h\": app may not include services"
  "tests/app/BTests.cpp" "#include \"../services/STests.cpp\""
  "tests/app/BTests.cpp:1: #include \"../services/STests.cpp\": the tests of app may not include the tests of services"
  "tests/support/Bad.h" "#include \"app/A.h\""
  "tests/support/Bad.h:1: #include \"app/A.h\": support may not include app (DEPS: platform)"
  "src/battle/levels/Stage.cpp" "#include \"battle/levels/Stage.h\"|#include \"battle/tutorials/LevelTutorialSystem.h\""
  "src/battle/levels/Stage.cpp:2: #include \"battle/tutorials/LevelTutorialSystem.h\": battle/levels does not list tutorials (it lists: none)"
  "src/battle/Step.h" "#include \"battle/levels/Stage.h\""
  "src/battle/Step.h:0: battle has parts: put this file in one of them"
  "src/menu/Window.h" "#include \"services/S.h\""
  "src/menu:0: no module declares this folder: add brevok_module(menu DEPS ...)"
  "src/platform/physics/Grid.h" "#include \"platform/core/Log.h\""
  "src/platform/physics:0: no part declares this folder: add brevok_submodule(platform physics DEPS ...)"
  "tests/bots/BotTests.cpp" "#include \"platform/core/Log.h\""
  "tests/bots:0: these tests mirror no module of src/")

set(table [=[
set(LAYERING_MODULES platform app services battle)
set(LAYERING_DEPS_main platform app services)
set(LAYERING_DEPS_support platform)
set(LAYERING_DEPS_platform)
set(LAYERING_PARTS_platform core loop)
set(LAYERING_PART_DEPS_platform_core)
set(LAYERING_PART_DEPS_platform_loop core)
set(LAYERING_DEPS_app platform)
set(LAYERING_DEPS_services platform app)
set(LAYERING_DEPS_battle platform app services)
set(LAYERING_PARTS_battle levels tutorials)
set(LAYERING_PART_DEPS_battle_levels)
set(LAYERING_PART_DEPS_battle_tutorials levels)
]=])
file(WRITE ${WORK}/Layering.cmake "${table}")

function(write_files)
  set(files ${ARGN})
  list(LENGTH files count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET files ${i} path)
    list(GET files ${j} text)
    string(REPLACE "|" "\n" text "${text}")
    file(WRITE ${tree}/${path} "${text}\n")
  endforeach()
endfunction()

function(run_check resultOut outputOut)
  execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${WORK}/Layering.cmake -DROOT=${tree} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${resultOut} ${result} PARENT_SCOPE)
  set(${outputOut} "${output}" PARENT_SCOPE)
endfunction()

set(failures 0)
macro(fail text)
  message(NOTICE "FAILED: ${text}")
  math(EXPR failures "${failures} + 1")
endmacro()

# The allowed tree alone passes.
write_files(${allowed})
run_check(result output)
if(NOT result EQUAL 0)
  fail("the allowed tree fails the check:\n${output}")
endif()

# With the forbidden files every one of them is reported, and nothing else.
set(forbiddenFiles "")
list(LENGTH forbidden count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 3)
  math(EXPR j "${i} + 1")
  list(GET forbidden ${i} path)
  list(GET forbidden ${j} text)
  list(APPEND forbiddenFiles "${path}" "${text}")
endforeach()
write_files(${forbiddenFiles})
run_check(result output)
if(result EQUAL 0)
  fail("the check passes a tree that breaks the layering")
endif()
foreach(i RANGE 2 ${last} 3)
  list(GET forbidden ${i} expected)
  string(FIND "${output}" "${expected}" at)
  if(at EQUAL -1)
    fail("missing report: ${expected}\n--- output:\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "\n[^\n:]+:[0-9]+: " reports "\n${output}")
list(LENGTH reports reportCount)
math(EXPR expectedCount "${count} / 3")
if(NOT reportCount EQUAL expectedCount)
  fail("${reportCount} reports, expected ${expectedCount}:\n${output}")
endif()

# Removing them makes the tree pass again.
foreach(i RANGE 0 ${last} 3)
  list(GET forbidden ${i} path)
  file(REMOVE ${tree}/${path})
endforeach()
file(REMOVE_RECURSE ${tree}/src/menu ${tree}/src/platform/physics ${tree}/tests/bots)
run_check(result output)
if(NOT result EQUAL 0)
  fail("the repaired tree fails the check:\n${output}")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} expectation(s) failed")
endif()
