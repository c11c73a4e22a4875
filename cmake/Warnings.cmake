# The one warning list of every target the project compiles (its libraries, programs, tests,
# benchmarks, fuzz targets and the browser build), for g++ and clang alike.
# -Woverloaded-virtual: a member that hides a base class's virtual of the same name is
# nearly always an override with the wrong signature.
set(WD_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 at -O3 reports a false -Wrestrict inside std::string's operator+ (GCC bug 105329).
  list(APPEND WD_WARNINGS -Wshadow=local -Wno-restrict)
else()
  list(APPEND WD_WARNINGS -Wshadow)
endif()
if(WD_WERROR)
  list(APPEND WD_WARNINGS -Werror)
endif()
