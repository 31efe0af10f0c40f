# The kinds of target that the tree is made of.

# Tables are written with designated initialisers and name only the members that matter.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wformat=2 -Werror
                    -Wno-missing-field-initializers)

# Every source below `folder`, less the programs' entry points and the folders named after EXCLUDE.
function(kpt_sources result folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  foreach(excluded IN LISTS arg_EXCLUDE ITEMS main.cpp)
    list(FILTER sources EXCLUDE REGEX "/${folder}/${excluded}(/|$)")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# One folder is one library: kpt_library(name folder [USES library...] [EXCLUDE subfolder...]).
function(kpt_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;EXCLUDE")
  kpt_sources(sources ${folder} EXCLUDE ${arg_EXCLUDE})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# One folder of tests is one executable: kpt_tests(name folder [USES library...] [EXCLUDE subfolder...]).
function(kpt_tests name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;EXCLUDE")
  kpt_sources(sources ${folder} EXCLUDE ${arg_EXCLUDE})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${arg_USES} GTest::gmock_main)
  gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600)
endfunction()
