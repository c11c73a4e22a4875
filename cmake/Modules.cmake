# One static library per folder: every .cpp in the folder is part of it. Folders are
# libraries of their own so that each subsystem builds and tests on its own.
set(WD_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
# g++ 12 at -O3 reports a false -Wrestrict inside std::string's operator+ (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND WD_WARNINGS -Wno-restrict)
endif()
if(WD_WERROR)
  list(APPEND WD_WARNINGS -Werror)
endif()
if(WD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# wd_module(TARGET DIR [DEPS ...]): a library of DIR/*.cpp that exposes the source root.
function(wd_module target dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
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
function(wd_tests target dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE ${WD_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    WD_SOURCE_DIR="${CMAKE_SOURCE_DIR}" WD_ASSET_DIR="${CMAKE_BINARY_DIR}/assets")
  if(TARGET assets)
    add_dependencies(${target} assets)
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${target}."
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen\\;SDL_AUDIODRIVER=dummy\\;WD_ASSETS=${CMAKE_BINARY_DIR}/assets")
endfunction()
include(GoogleTest)
