# A module is one folder of src/ with its own CMakeLists.txt calling zelko_module().
# Its sources are every .cpp below the folder (sub-modules excluded); its tests are
# every .cpp in the mirrored folder under tests/, built into one test program.
#   zelko_module(DEPS <libraries> [TEST_DEPS <libraries>] [TESTS_NEED_ASSETS])
# TESTS_NEED_ASSETS makes the test program wait for the built assets under ${ZELKO_ASSET_ROOT}.

define_property(GLOBAL PROPERTY ZELKO_MODULES BRIEF_DOCS "modules" FULL_DOCS "every zelko module")

# The module's name is its path below src/ with "/" as "_": src/platform/display is
# zk_platform_display, tested by test_platform_display.
function(zelko_module)
  cmake_parse_arguments(M "TESTS_NEED_ASSETS" "" "DEPS;TEST_DEPS" ${ARGN})
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" "_" name "${rel}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  # Leave out files of nested modules.
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(n ${nested})
    get_filename_component(ndir "${n}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${ndir}/")
  endforeach()
  set(target zk_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${M_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${M_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZELKO_MODULES ${name})

  set(tdir "${PROJECT_SOURCE_DIR}/tests/${rel}")
  file(GLOB tests CONFIGURE_DEPENDS "${tdir}/*.cpp")
  if(tests)
    add_executable(test_${name} ${tests})
    target_link_libraries(test_${name} PRIVATE ${target} zk_test_support ${M_TEST_DEPS}
                          GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(test_${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    # Tests compile without optimisation: a cold build costs far less and the suite still runs
    # in seconds. The code under test keeps the build type's flags.
    target_compile_options(test_${name} PRIVATE -O0)
    if(M_TESTS_NEED_ASSETS)
      add_dependencies(test_${name} zelko_assets)
    endif()
    # Parameterised cases are named by their suites' name generators, not by a dump of their values.
    gtest_discover_tests(test_${name} WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endif()
endfunction()

# Adds every folder below `dir` that has a CMakeLists.txt, shallowest first.
function(zelko_add_modules dir)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*/CMakeLists.txt")
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(d "${l}" DIRECTORY)
    file(RELATIVE_PATH r "${PROJECT_SOURCE_DIR}/src" "${d}")
    get_property(done GLOBAL PROPERTY ZELKO_ADDED_${r})
    if(NOT done)
      set_property(GLOBAL PROPERTY ZELKO_ADDED_${r} TRUE)
      add_subdirectory("${d}")
    endif()
  endforeach()
endfunction()

# The three libraries of the design: the runtime layer, its desktop backend and the game.
function(zelko_finish_modules)
  get_property(mods GLOBAL PROPERTY ZELKO_MODULES)
  add_library(zelko_platform INTERFACE)
  add_library(zelko_sdl INTERFACE)
  add_library(zelko_game INTERFACE)
  foreach(m ${mods})
    if(m STREQUAL "platform_sdl")
      target_link_libraries(zelko_sdl INTERFACE zk_${m})
    elseif(m MATCHES "^platform_")
      target_link_libraries(zelko_platform INTERFACE zk_${m})
    else()
      target_link_libraries(zelko_game INTERFACE zk_${m})
    endif()
  endforeach()
endfunction()
