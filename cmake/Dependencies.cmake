# Every dependency is a Debian package; .ci/run and the README install them.
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake)
  return()
endif()
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(box2d REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(EGL REQUIRED IMPORTED_TARGET egl)
pkg_check_modules(GLES2 REQUIRED IMPORTED_TARGET glesv2)
if(WD_TESTS)
  find_package(GTest REQUIRED)
endif()

# What the engine's modules link for drawing, events and sound (WebDependencies.cmake sets
# the browser's).
set(WD_DESKTOP_ONLY_SOURCES "")
set(WD_STB PkgConfig::STB)
# Sheets decode a row at a time through libpng; the browser build decodes them with stb.
set(WD_PNG PNG::PNG)
set(WD_GLES PkgConfig::EGL PkgConfig::GLES2)
set(WD_SDL SDL2::SDL2)
set(WD_SDL_MIXER SDL2_mixer::SDL2_mixer)
