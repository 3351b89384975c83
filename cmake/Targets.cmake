# Sets <out> to the C++ files below the current folder, less those whose path matches <except>.
function(marevane_sources out except)
  file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.cpp *.h)
  if(except)
    list(FILTER sources EXCLUDE REGEX ${except})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# marevane_library(<name> [EXCEPT <regex>] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
# A static library of the current folder.
function(marevane_library name)
  cmake_parse_arguments(arg "" "EXCEPT" "PUBLIC;PRIVATE" ${ARGN})
  marevane_sources(sources "${arg_EXCEPT}")
  add_library(${name} STATIC CMakeLists.txt ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# marevane_test(<name> [EXCEPT <regex>] LINK <libraries>...)
# A GoogleTest program of the current folder. Its tests carry <name> as their CTest label.
function(marevane_test name)
  cmake_parse_arguments(arg "" "EXCEPT" "LINK" ${ARGN})
  marevane_sources(sources "${arg_EXCEPT}")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gmock GTest::gtest_main)
  add_dependencies(${name} resources)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${name})
endfunction()
