# A component is a folder: its sources make one static library, the folder of the same name under
# tests/ makes its test program, and the one under benchmarks/ its benchmark program.

function(zarvo_sources_below result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zarvo_component(<name> [USES <component>...] [LINKS <library>...])
#
# Builds the current folder as zarvo::<name>. USES names the components it calls, LINKS the system
# libraries, which stay private to it.
function(zarvo_component name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
  list(TRANSFORM arg_USES PREPEND zarvo::)
  zarvo_sources_below(sources ${CMAKE_CURRENT_SOURCE_DIR})

  add_library(zarvo_${name} STATIC ${sources} CMakeLists.txt)
  add_library(zarvo::${name} ALIAS zarvo_${name})
  set_property(GLOBAL APPEND PROPERTY ZARVO_COMPONENTS zarvo_${name})
  set_target_properties(zarvo_${name} PROPERTIES LINKER_LANGUAGE CXX)
  # The shared library exports only what the installed headers declare; they open and close
  # with the pragmas that make their declarations visible.
  set_target_properties(zarvo_${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # A section for each function and object, so that the shared library leaves out those that
  # nothing reaches.
  target_compile_options(zarvo_${name} PRIVATE -ffunction-sections -fdata-sections)
  target_include_directories(zarvo_${name} PUBLIC
    ${PROJECT_SOURCE_DIR}/src
    ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/platform/include
    ${PROJECT_SOURCE_DIR}/bridge/include
    ${PROJECT_SOURCE_DIR}/interface/include)
  target_link_libraries(zarvo_${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
endfunction()

# zarvo_tests(<folder> [USES <component>...] [LINKS <library>...])
#
# Builds tests/<folder> as bin/<folder>_tests, whose tests carry the CTest label <folder>.
function(zarvo_tests folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
  list(TRANSFORM arg_USES PREPEND zarvo::)
  zarvo_sources_below(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  if(NOT sources)
    return()
  endif()

  add_executable(${folder}_tests ${sources})
  # Optimising the assertion macros takes far longer than running them.
  target_compile_options(${folder}_tests PRIVATE -O0)
  target_link_libraries(${folder}_tests PRIVATE ${arg_USES} ${arg_LINKS} GTest::gmock_main)
  add_dependencies(${folder}_tests zarvo_bundle)
  gtest_discover_tests(${folder}_tests
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    PROPERTIES LABELS ${folder} TIMEOUT 300)
endfunction()

# zarvo_benchmarks(<folder> [USES <component>...] [LINKS <library>...])
#
# Builds benchmarks/<folder> as bin/<folder>_benchmarks.
function(zarvo_benchmarks folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
  list(TRANSFORM arg_USES PREPEND zarvo::)
  zarvo_sources_below(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  if(NOT sources)
    return()
  endif()

  add_executable(${folder}_benchmarks ${sources})
  target_link_libraries(${folder}_benchmarks
    PRIVATE ${arg_USES} ${arg_LINKS} benchmark::benchmark_main)
  add_dependencies(${folder}_benchmarks zarvo_bundle)
endfunction()
