# Build facts generated at configure time: version, build number, time and commit.
string(TIMESTAMP BREVOK_BUILD_TIME "%Y-%m-%dT%H:%M:%SZ" UTC)
execute_process(COMMAND git rev-parse --short=12 HEAD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE BREVOK_COMMIT OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                OUTPUT_VARIABLE BREVOK_BUILD_NUMBER OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT BREVOK_COMMIT)
  set(BREVOK_COMMIT "unknown")
endif()
if(NOT BREVOK_BUILD_NUMBER)
  set(BREVOK_BUILD_NUMBER 0)
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/BuildInfoValues.h.in ${CMAKE_BINARY_DIR}/generated/BuildInfoValues.h @ONLY)
add_library(brevok_build_info INTERFACE)
target_include_directories(brevok_build_info INTERFACE ${CMAKE_BINARY_DIR}/generated)
