# The browser build's libraries. Box2D and SQLite are compiled from Debian's source packages,
# which tools/web.sh fetches once into the build folder and names here:
#   WD_BOX2D_SOURCE   the unpacked box2d source package (include/ and src/)
#   WD_SQLITE_SOURCE  a folder holding SQLite's amalgamation, sqlite3.c and sqlite3.h
#   WD_STB_INCLUDE    the folder holding Debian's stb/ headers (default /usr/include)
# Emscripten brings WebGL's GLES2 headers, html5.h and the IndexedDB file system itself.
set(WD_BOX2D_SOURCE "" CACHE PATH "box2d source package folder")
set(WD_SQLITE_SOURCE "" CACHE PATH "folder with sqlite3.c and sqlite3.h")
set(WD_STB_INCLUDE "/usr/include" CACHE PATH "folder holding the stb/ headers")
function(wd_require_file variable file)
  if(NOT EXISTS "${${variable}}/${file}")
    message(FATAL_ERROR "no ${file} in ${variable}=\"${${variable}}\"; tools/web.sh sets it up")
  endif()
endfunction()
wd_require_file(WD_BOX2D_SOURCE include/box2d/box2d.h)
wd_require_file(WD_SQLITE_SOURCE sqlite3.c)
wd_require_file(WD_STB_INCLUDE stb/stb_image.h)

file(GLOB_RECURSE box2d_sources ${WD_BOX2D_SOURCE}/src/*.cpp)
add_library(box2d STATIC ${box2d_sources})
target_include_directories(box2d PUBLIC ${WD_BOX2D_SOURCE}/include PRIVATE ${WD_BOX2D_SOURCE}/src)
target_compile_features(box2d PRIVATE cxx_std_17)
add_library(box2d::box2d ALIAS box2d)

add_library(sqlite3 STATIC ${WD_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(sqlite3 PUBLIC ${WD_SQLITE_SOURCE})
# One thread, no extensions: the page has neither.
target_compile_definitions(sqlite3 PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
add_library(SQLite::SQLite3 ALIAS sqlite3)

# Debian's libstb holds stb's implementations for the desktop; the browser compiles its own.
# Only stb's folder goes on the include path: the host's other headers must stay out of it.
set(stb_include ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_include})
file(CREATE_LINK ${WD_STB_INCLUDE}/stb ${stb_include}/stb SYMBOLIC)
add_library(stb STATIC ${CMAKE_SOURCE_DIR}/engine/platform/web/stb/StbLibrary.c)
target_include_directories(stb PUBLIC ${stb_include})

# The desktop's SDL backends (engine/platform/web/ and engine/audio/web/ stand in for them)
# and the save folder's process lock, which means nothing inside one browser tab.
set(WD_DESKTOP_ONLY_SOURCES
  ${CMAKE_SOURCE_DIR}/engine/render/GlContext.cpp
  ${CMAKE_SOURCE_DIR}/engine/audio/SdlMixer.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/SdlEvents.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/SdlDevice.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/SystemLanguage.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/QuitQuestion.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/StartFailureNotice.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/WindowPlacement.cpp
  ${CMAKE_SOURCE_DIR}/engine/platform/SaveFolderLock.cpp
  ${CMAKE_SOURCE_DIR}/app/ComeForward.cpp
  ${CMAKE_SOURCE_DIR}/app/DesktopWindow.cpp
  ${CMAKE_SOURCE_DIR}/app/GameApp.cpp)
set(WD_STB stb)
set(WD_GLES "")
set(WD_SDL "")
set(WD_SDL_MIXER "")

# Start-up errors are exceptions; the browser's own exception handling keeps them cheap.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
