# Precompiled headers: the standard and outside-library headers most sources include, parsed once per
# kind of target instead of once per source. The libraries and tools share the platform's header; the
# test binaries share test_support's, which adds GoogleTest. A target reuses another's header only when
# its compile flags match (GCC ignores a header built with other options and parses the text instead).
set(BREVOK_PCH_LIBRARY_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstddef> <cstdint> <cstdlib> <exception>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <mutex> <optional> <span> <sstream>
  <stdexcept> <string> <string_view> <system_error> <type_traits> <typeindex> <unordered_map>
  <utility> <variant> <vector>
  <fmt/core.h> <fmt/format.h> <nlohmann/json.hpp>
  <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)
set(BREVOK_PCH_TEST_HEADERS ${BREVOK_PCH_LIBRARY_HEADERS} <thread> <gtest/gtest.h> <gmock/gmock.h>)

option(BREVOK_PCH "Use precompiled headers" ON)

# brevok_pch(target HEADERS header...) builds the target's own precompiled header;
# brevok_pch(target FROM other) uses other's.
function(brevok_pch target)
  cmake_parse_arguments(ARG "" "FROM" "HEADERS" ${ARGN})
  if(NOT BREVOK_PCH)
    return()
  endif()
  if(ARG_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  endif()
endfunction()
