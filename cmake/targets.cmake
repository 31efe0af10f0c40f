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

include(GNUInstallDirs)
set(KPT_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/kpt)

# A program is the main.cpp of a folder: kpt_program(name folder library [PASSWORDS table]). Its passwords are one of
# the tables in passwords/, by default the standard one. A program finds its files beside its executable, so they are
# installed together in a directory of their own, and the command is a link.
function(kpt_program name folder library)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "PASSWORDS" "")
  if(NOT arg_PASSWORDS)
    set(arg_PASSWORDS standard)
  endif()
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library} frame)

  set(passwords ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.passwords)
  configure_file(${PROJECT_SOURCE_DIR}/passwords/${arg_PASSWORDS}.passwords ${passwords} COPYONLY)

  file(RELATIVE_PATH installed ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/kpt/${name})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
  file(CREATE_LINK ${installed} ${PROJECT_BINARY_DIR}/links/${name} SYMBOLIC)
  install(TARGETS ${name} DESTINATION ${KPT_PROGRAM_DIR})
  install(FILES ${passwords} DESTINATION ${KPT_PROGRAM_DIR})
  install(FILES ${PROJECT_BINARY_DIR}/links/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
