# Script mode (cmake -P): turns the bracket captions of content/brackets/
# into compile-time tables, so that the windows read no file and parse
# nothing at run time. Reads every <year>.txt of SOURCE_DIR/content/brackets
# and writes OUTPUT. A line it cannot read stops the build with the file and
# line at fault; which labels each edition needs is the layouts' business,
# checked by tst_bracket_captions.
#
#   cmake -DSOURCE_DIR=<tree> -DOUTPUT=<file.cpp> -P cmake/bracketcaptions.cmake
cmake_minimum_required(VERSION 3.19)

file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/content/brackets/*.txt)
list(SORT files)

set(errors "")
set(tables "")
set(rows "")
foreach(file IN LISTS files)
  get_filename_component(year ${file} NAME_WE)
  if(NOT year MATCHES "^[0-9][0-9][0-9][0-9]$")
    string(APPEND errors "${file}: the name of a caption file is the year of its edition, as in 1998.txt\n")
    continue()
  endif()
  # Read line by line without CMake lists, which would split a caption at a
  # semicolon and treat its square brackets as quoting.
  file(READ ${SOURCE_DIR}/${file} text)
  string(REPLACE "\r" "" text "${text}")
  set(number 0)
  set(seen "")
  string(APPEND tables "constexpr BracketCaption k${year}[] = {\n")
  while(NOT text STREQUAL "")
    math(EXPR number "${number} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR next "${end} + 1")
      string(SUBSTRING "${text}" ${next} -1 text)
    endif()
    if(line MATCHES "^[ \t]*(#.*)?$")
      continue()
    endif()
    if(NOT line MATCHES "^Label1\\(([0-9]+)\\)[ \t]+\"([^\"\\\\]+)\"[ \t]*$")
      string(APPEND errors "${file}:${number}: expected a label and its caption in double quotes, as in Label1(12) \"ALEMANIA - 5\"\n")
      continue()
    endif()
    set(label ${CMAKE_MATCH_1})
    set(caption "${CMAKE_MATCH_2}")
    if(DEFINED seen_${label})
      string(APPEND errors "${file}:${number}: Label1(${label}) already has its caption on line ${seen_${label}}\n")
    endif()
    set(seen_${label} ${number})
    list(APPEND seen ${label})
    string(APPEND tables "    {${label}, \"${caption}\", ${number}},\n")
  endwhile()
  foreach(label IN LISTS seen)
    unset(seen_${label})
  endforeach()
  if(seen STREQUAL "")
    string(APPEND errors "${file}: no caption in it\n")
  endif()
  string(APPEND tables "};\n")
  string(APPEND rows "    {${year}, \"${file}\", k${year}},\n")
endforeach()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "The bracket captions cannot be read:\n${errors}")
endif()

set(code "// Made at build time from content/brackets/*.txt by cmake/bracketcaptions.cmake.
#include \"content/brackets/captions.h\"

namespace zavevu {

namespace {
${tables}
constexpr BracketCaptions kFiles[] = {
${rows}};
} // namespace

std::span<const BracketCaptions> allBracketCaptions() { return kFiles; }

} // namespace zavevu
")
file(WRITE ${OUTPUT} "${code}")
