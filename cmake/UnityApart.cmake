# Batched (unity) compilation of the libraries, and precompiled standard headers.
#
# A batch is one translation unit: the names a source keeps to itself (an anonymous namespace, a
# static function, a file-wide alias) would meet those of the other sources of its batch, and the
# helpers of neighbouring sources share names often (Show, Registered, kFile, State ...). So a source
# with such names is compiled on its own, found by reading it, and no list needs keeping. Each source
# still gets the precompiled standard headers.

set(ZELTA_UNITY_BATCH_SIZE 10)
set(ZELTA_LIBRARY_PRECOMPILED
  <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <unordered_map> <utility> <variant> <vector>)

# Turns batched compilation on for a library target made from the given sources (called in the
# folder that made the target: source properties belong to a folder).
function(zelta_unity target)
  if(ZELTA_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${ZELTA_LIBRARY_PRECOMPILED})
  endif()
  if(NOT ZELTA_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZELTA_UNITY_BATCH_SIZE})
  set(apart)
  foreach(src ${ARGN})
    file(STRINGS ${src} private REGEX "^[ \t]*namespace[ \t]*{|^static[ \t]|^using[ \t]+[A-Za-z_0-9]+[ \t]*=" LIMIT_COUNT 1)
    if(private)
      list(APPEND apart ${src})
    endif()
  endforeach()
  if(apart)
    set_source_files_properties(${apart} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()
