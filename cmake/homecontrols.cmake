# The main window's controls (ui/front/homecontrols.txt) as rows of C++, for
# the table in ui/front/homecontrols.h: written at configure time, so that
# the window reads a table compiled in and the build needs nothing but CMake.
# resources/map/map_layout.py reads the same file.
set(homecontrols_source ${CMAKE_CURRENT_SOURCE_DIR}/ui/front/homecontrols.txt)
set(ZAVEVU_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${homecontrols_source})

# name, kind, left, top, width and height, then for a caption its edition
# and words; a name is an array's with its element in parentheses, or bare.
set(homecontrols_row
  "^([^ \t]+)[ \t]+([a-z]+)[ \t]+(-?[0-9]+)[ \t]+(-?[0-9]+)[ \t]+([0-9]+)[ \t]+([0-9]+)(.*)$")
set(homecontrols_name "^([A-Za-z0-9]+)(\\(([0-9]+)\\))?$")
set(homecontrols_caption "^([0-9]+)[ \t]+(.+)$")

file(STRINGS ${homecontrols_source} homecontrols_lines ENCODING UTF-8)
set(homecontrols_rows "")
foreach(line IN LISTS homecontrols_lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "${homecontrols_row}")
    message(FATAL_ERROR "${homecontrols_source}: not a control: ${line}")
  endif()
  set(kind ${CMAKE_MATCH_2})
  set(rect "${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5}, ${CMAKE_MATCH_6}")
  string(STRIP "${CMAKE_MATCH_7}" tail)
  set(name ${CMAKE_MATCH_1})
  if(NOT name MATCHES "${homecontrols_name}")
    message(FATAL_ERROR "${homecontrols_source}: not a control name: ${line}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(element -1)
  if(NOT CMAKE_MATCH_3 STREQUAL "")
    set(element ${CMAKE_MATCH_3})
  endif()
  set(edition 0)
  set(words "")
  if(NOT tail STREQUAL "")
    if(NOT tail MATCHES "${homecontrols_caption}")
      message(FATAL_ERROR "${homecontrols_source}: a caption's edition and words expected: ${line}")
    endif()
    set(edition ${CMAKE_MATCH_1})
    set(words "${CMAKE_MATCH_2}")
  endif()
  string(REPLACE "\\" "\\\\" words "${words}")
  string(REPLACE "\"" "\\\"" words "${words}")
  # "tournaments" becomes HomeControl::Kind::Tournaments; a kind the
  # enumeration lacks fails the compilation.
  string(SUBSTRING "${kind}" 0 1 initial)
  string(SUBSTRING "${kind}" 1 -1 rest)
  string(TOUPPER "${initial}" initial)
  string(APPEND homecontrols_rows
    "    {\"${name}\", ${element}, HomeControl::Kind::${initial}${rest}, {${rect}}, ${edition}, \"${words}\"},\n")
endforeach()

# Written only when it changes, so that a new configure rebuilds nothing.
file(CONFIGURE OUTPUT ${ZAVEVU_GENERATED_DIR}/ui/front/homecontrols.inc
  CONTENT "// Made by cmake/homecontrols.cmake from ui/front/homecontrols.txt; edit that.\n${homecontrols_rows}"
  @ONLY)
