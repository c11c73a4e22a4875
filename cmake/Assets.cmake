# The shipped assets beside the binaries, so that the game and the tests find them: every file
# of assets/, each copied again only when its source is newer, and the two M+ fonts cut down to
# the characters the game shows (tools/subset_font.py), made again when a table changes.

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

# A python3 that has Debian's fontTools: the one on PATH, else the system's (a python of
# one's own, earlier on PATH, seldom has it).
function(wd_find_font_tools)
  if(WD_FONT_PYTHON)
    return()
  endif()
  find_program(path_python python3)
  foreach(candidate ${path_python} /usr/bin/python3)
    execute_process(COMMAND ${candidate} -c "import fontTools.subset"
                    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
    if(NOT failed)
      set(WD_FONT_PYTHON ${candidate} CACHE FILEPATH "a python3 with fontTools, to cut the fonts down")
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "Cutting the game's fonts down needs fontTools: apt-get install python3-fonttools "
                      "(or set WD_FONT_PYTHON to a python3 that has it)")
endfunction()
wd_find_font_tools()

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

set(wd_shown_tables ${CMAKE_SOURCE_DIR}/assets/tables/catalogue.csv ${CMAKE_SOURCE_DIR}/assets/tables/messages.csv)
# wd_subset_font(SOURCE RELATIVE): SOURCE, holding only what the game shows, to RELATIVE.
function(wd_subset_font source relative)
  set(target_file ${CMAKE_BINARY_DIR}/assets/${relative})
  set(script ${CMAKE_SOURCE_DIR}/tools/subset_font.py)
  add_custom_command(OUTPUT ${target_file}
    COMMAND ${WD_FONT_PYTHON} ${script} ${source} ${target_file} ${wd_shown_tables}
    DEPENDS ${script} ${source} ${wd_shown_tables}
    COMMENT "Cutting the font ${relative} down to the characters the game shows")
  set(wd_asset_outputs ${wd_asset_outputs} ${target_file} PARENT_SCOPE)
endfunction()
wd_subset_font(${WD_FONT_REGULAR} fonts/Mplus1-Regular.otf)
wd_subset_font(${WD_FONT_BOLD} fonts/Mplus1-Bold.otf)

add_custom_target(assets ALL DEPENDS ${wd_asset_outputs})
# For what packs them elsewhere (the browser build).
set_property(GLOBAL PROPERTY WD_ASSET_OUTPUTS ${wd_asset_outputs})
