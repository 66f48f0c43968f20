# Precompiled headers: the standard headers most sources include, parsed once per
# kind of target instead of once per source. The libraries and tools share the platform's header; the
# test binaries share test_support's, which adds GoogleTest. A target reuses another's header only when
# its compile flags match (GCC ignores a header built with other options and parses the text instead).
# Only headers nearly every source includes: a bigger header (json, fmt, glm, <filesystem>...) costs
# more to load into each source than it saves, measured on this code.
set(BREVOK_PCH_LIBRARY_HEADERS
  <algorithm> <cstdint> <functional> <memory> <string> <string_view> <utility> <vector>)
set(BREVOK_PCH_TEST_HEADERS ${BREVOK_PCH_LIBRARY_HEADERS} <gtest/gtest.h>)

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
