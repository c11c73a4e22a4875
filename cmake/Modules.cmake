# One static library per folder: every .cpp in the folder is part of it. Folders are
# libraries of their own so that each subsystem builds and tests on its own.
include(${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake)
if(WD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# wd_module(TARGET DIR [DEPS ...]): a library of DIR/*.cpp that exposes the source root.
function(wd_module target dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources AND WD_DESKTOP_ONLY_SOURCES)
    list(REMOVE_ITEM sources ${WD_DESKTOP_ONLY_SOURCES})
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_compile_options(${target} PRIVATE ${WD_WARNINGS})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# wd_tests(TARGET DIR [DEPS ...]): one GoogleTest program of DIR/*.cpp, registered with CTest.
# wd_tests(target dir libraries... [SERIAL]): SERIAL runs each test alone, for tests that time
# a real window and must not share the machine with the rest.
function(wd_tests target dir)
  cmake_parse_arguments(PARSE_ARGV 2 WD_TESTS "SERIAL" "" "")
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${WD_WARNINGS})
  target_link_libraries(${target} PRIVATE ${WD_TESTS_UNPARSED_ARGUMENTS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    WD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" WD_ASSET_DIR="${CMAKE_BINARY_DIR}/assets")
  if(TARGET assets)
    add_dependencies(${target} assets)
  endif()
  set(serial FALSE)
  if(WD_TESTS_SERIAL)
    set(serial TRUE)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${target}."
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen\\;SDL_AUDIODRIVER=dummy\\;WD_ASSETS=${CMAKE_BINARY_DIR}/assets"
               RUN_SERIAL ${serial})
endfunction()
include(GoogleTest)
