# The browser build of the game: whiskerdrift.js, whiskerdrift.wasm and the assets in two
# packs, whiskerdrift.data (what the boot logo shows, in before the game starts) and
# whiskerdrift-play.data (the rest, fetched while the logo plays), written with the page,
# manifest, icons and service worker of web/ into ${WD_WEB_SITE}, a folder any static file
# server can serve.
set(WD_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "where the playable page is written")
set(web_platform ${CMAKE_SOURCE_DIR}/engine/platform/web)
set(boot_list ${CMAKE_SOURCE_DIR}/content/boot-files.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${boot_list})
file(STRINGS ${boot_list} boot_files REGEX "^[^#]")
set(boot_preloads "")
set(boot_paths "")
foreach(file ${boot_files})
  list(APPEND boot_preloads "SHELL:--preload-file ${CMAKE_BINARY_DIR}/assets/${file}@/assets/${file}")
  list(APPEND boot_paths ${CMAKE_BINARY_DIR}/assets/${file})
endforeach()

add_executable(whiskerdrift ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp)
target_compile_options(whiskerdrift PRIVATE ${WD_WARNINGS})
target_link_libraries(whiskerdrift PRIVATE whiskerdrift_app)
add_dependencies(whiskerdrift assets)
set_target_properties(whiskerdrift PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WD_WEB_SITE})
target_link_options(whiskerdrift PRIVATE
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=_main,_wd_query,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:--pre-js ${web_platform}/WebStrings.js"
  "SHELL:--pre-js ${web_platform}/WebSave.js"
  "SHELL:--pre-js ${web_platform}/WebAssets.js"
  ${boot_preloads})
set_property(TARGET whiskerdrift APPEND PROPERTY LINK_DEPENDS
  ${web_platform}/WebStrings.js ${web_platform}/WebSave.js ${web_platform}/WebAssets.js ${boot_paths})

find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_property(asset_outputs GLOBAL PROPERTY WD_ASSET_OUTPUTS)
set(play_pack ${WD_WEB_SITE}/whiskerdrift-play.data)
add_custom_command(OUTPUT ${play_pack}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web_pack.py ${play_pack} ${CMAKE_BINARY_DIR}/assets ${boot_list}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web_pack.py ${boot_list} ${asset_outputs}
  COMMENT "Packing the files the boot logo does not show into ${play_pack}")
add_custom_target(web_play_pack ALL DEPENDS ${play_pack})
add_dependencies(web_play_pack assets)

# The page and what installs it, beside the build's files, copied at every build (tools/web.sh
# then stamps the service worker's copy).
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${WD_WEB_SITE}
  DEPENDS whiskerdrift
  COMMENT "Writing the page into ${WD_WEB_SITE}")
