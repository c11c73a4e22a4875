# The shipped assets beside the binaries, so that the game and the tests find them: every file
# of assets/ and the two M+ fonts, each copied again only when its source is newer.

# A font of Debian's fonts-mplus, found where the package put it (dpkg lists its files), so
# that a package that moves its fonts still builds. Set VARIABLE to use another copy.
function(wd_find_package_font variable file)
  if(${variable} AND EXISTS "${${variable}}")
    return()
  endif()
  execute_process(COMMAND dpkg -L fonts-mplus OUTPUT_VARIABLE listed ERROR_QUIET)
  string(REGEX MATCH "[^\n]*/${file}" found "${listed}")
  if(NOT found OR NOT EXISTS "${found}")
    message(FATAL_ERROR "The game's font ${file} is not among the files of the Debian package fonts-mplus: "
                        "apt-get install fonts-mplus (or set ${variable} to the font file)")
  endif()
  set(${variable} "${found}" CACHE FILEPATH "the M+ font ${file}" FORCE)
endfunction()

wd_find_package_font(WD_FONT_REGULAR Mplus1-Regular.otf)
wd_find_package_font(WD_FONT_BOLD Mplus1-Bold.otf)

set(wd_asset_outputs "")
# wd_copy_asset(SOURCE RELATIVE): SOURCE to RELATIVE under the build's assets folder.
function(wd_copy_asset source relative)
  set(target_file ${CMAKE_BINARY_DIR}/assets/${relative})
  add_custom_command(OUTPUT ${target_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${target_file}
    DEPENDS ${source}
    COMMENT "Copying asset ${relative}")
  set(wd_asset_outputs ${wd_asset_outputs} ${target_file} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE wd_asset_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*)
foreach(relative ${wd_asset_sources})
  wd_copy_asset(${CMAKE_SOURCE_DIR}/assets/${relative} ${relative})
endforeach()
wd_copy_asset(${WD_FONT_REGULAR} fonts/Mplus1-Regular.otf)
wd_copy_asset(${WD_FONT_BOLD} fonts/Mplus1-Bold.otf)

add_custom_target(assets ALL DEPENDS ${wd_asset_outputs})
