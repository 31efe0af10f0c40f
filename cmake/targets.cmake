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

# Compiles `file` from help/common and the further folders of help/, of which a later overrides an earlier. The product
# is the MakeProduct() of the folder's product.h, in the namespace that has the library's name.
function(kpt_help_file name folder library file)
  add_executable(${name}_help_compiler ${PROJECT_SOURCE_DIR}/tools/help_compiler/main.cpp)
  target_compile_definitions(${name}_help_compiler PRIVATE PRODUCT_HEADER="${folder}/product.h"
                                                           PRODUCT_NAMESPACE=${library})
  target_link_libraries(${name}_help_compiler PRIVATE ${library} help_compiler)
  set_target_properties(${name}_help_compiler PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)

  set(folders common ${ARGN})
  list(TRANSFORM folders PREPEND ${PROJECT_SOURCE_DIR}/help/)
  list(TRANSFORM folders APPEND /*.txt OUTPUT_VARIABLE patterns)
  file(GLOB texts CONFIGURE_DEPENDS ${patterns})
  add_custom_command(OUTPUT ${file} COMMAND ${name}_help_compiler ${file} ${folders}
                     DEPENDS ${name}_help_compiler ${texts} ${folders} VERBATIM)
  add_custom_target(${name}_help DEPENDS ${file})
  add_dependencies(${name} ${name}_help)
endfunction()

include(GNUInstallDirs)
set(KPT_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/kpt)

# A program is the main.cpp of a folder: kpt_program(name folder library [HELP folder...] [PASSWORDS table]). Its
# help comes from folders of help/, by default the one named like the library, and its passwords are one of the tables
# in passwords/, by default the standard one. A program finds its files beside its executable, so they are installed
# together in a directory of their own, and the command is a link.
function(kpt_program name folder library)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "PASSWORDS" "HELP")
  if(NOT arg_HELP)
    set(arg_HELP ${library})
  endif()
  if(NOT arg_PASSWORDS)
    set(arg_PASSWORDS standard)
  endif()
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${library} frame)
  set_property(GLOBAL APPEND PROPERTY KPT_PROGRAMS ${name})

  set(passwords ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.passwords)
  configure_file(${PROJECT_SOURCE_DIR}/passwords/${arg_PASSWORDS}.passwords ${passwords} COPYONLY)
  set(help ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.txt)
  kpt_help_file(${name} ${folder} ${library} ${help} ${arg_HELP})

  file(RELATIVE_PATH installed ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/kpt/${name})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
  file(CREATE_LINK ${installed} ${PROJECT_BINARY_DIR}/links/${name} SYMBOLIC)
  install(TARGETS ${name} DESTINATION ${KPT_PROGRAM_DIR})
  install(FILES ${passwords} ${help} DESTINATION ${KPT_PROGRAM_DIR})
  install(FILES ${PROJECT_BINARY_DIR}/links/${name} DESTINATION ${CMAKE_INSTALL_BINDIR})

  file(CREATE_LINK kpt.1 ${PROJECT_BINARY_DIR}/links/${name}.1 SYMBOLIC)
  install(FILES ${PROJECT_BINARY_DIR}/links/${name}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
