# The headers nearly every file of ours includes, nlohmann/json above all,
# parsed once into a precompiled header that the targets share instead of
# once in each of their files. The test suites' one adds GoogleTest. A
# target whose flags differ from these falls back to the plain headers.
# The engine's app header (which brings in most of the engine) is in too:
# half the files include it.
set(FRUITBEARS_PCH_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <string>
  <string_view> <utility> <vector> <nlohmann/json.hpp> "${CMAKE_SOURCE_DIR}/engine/app/app.h"
  "${CMAKE_SOURCE_DIR}/engine/core/log.h")

add_library(fruitbears_pch OBJECT "${CMAKE_CURRENT_LIST_DIR}/pch.cpp")
target_include_directories(fruitbears_pch PRIVATE "${CMAKE_SOURCE_DIR}")
target_compile_options(fruitbears_pch PRIVATE ${FRUITBEARS_WARNINGS})
target_link_libraries(fruitbears_pch PRIVATE nlohmann_json::nlohmann_json)
target_precompile_headers(fruitbears_pch PRIVATE ${FRUITBEARS_PCH_HEADERS})
# The precompiled headers themselves are made without ccache. CMake's list of
# them names our headers by absolute path, and ccache, which compares paths
# below the tree's top relative to it, handed one clone the header made in
# another work tree from that tree's (older) engine headers.
set_target_properties(fruitbears_pch PROPERTIES CXX_COMPILER_LAUNCHER "")

# GCC 12 forgets, in a precompiled header, that libstdc++'s headers are
# system headers, and reports its known false -Warray-bounds and
# -Wstringop-overflow/-overread about the memcpy inlined from std::string
# (the same files build clean without the header). Out-of-bounds accesses of
# our own are the sanitizer build's to find.
function(fruitbears_reuse_pch target pch)
  target_precompile_headers(${target} REUSE_FROM ${pch})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

# Call once every target exists.
function(fruitbears_share_precompiled_headers)
  foreach(target engine fruitbears_lib fruitbears_game bench_suite)
    if(TARGET ${target})
      fruitbears_reuse_pch(${target} fruitbears_pch)
    endif()
  endforeach()
  if(TARGET GTest::gtest)
    add_library(fruitbears_test_pch OBJECT "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch.cpp")
    target_include_directories(fruitbears_test_pch PRIVATE "${CMAKE_SOURCE_DIR}")
    target_compile_options(fruitbears_test_pch PRIVATE ${FRUITBEARS_WARNINGS})
    target_link_libraries(fruitbears_test_pch PRIVATE nlohmann_json::nlohmann_json GTest::gmock GTest::gtest)
    target_precompile_headers(fruitbears_test_pch PRIVATE ${FRUITBEARS_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
    set_target_properties(fruitbears_test_pch PROPERTIES CXX_COMPILER_LAUNCHER "")
    foreach(target engine_tests lib_tests game_tests server_tests asset_tests soak_tests fault_tests)
      if(TARGET ${target})
        fruitbears_reuse_pch(${target} fruitbears_test_pch)
      endif()
    endforeach()
  endif()
endfunction()
