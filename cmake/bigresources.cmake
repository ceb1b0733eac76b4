# Resources of megabytes (the main window's pictures, the posters, the fonts)
# go into the program as binary objects: rcc writes an object file that holds
# the bytes as they are, instead of a C++ array of them for the compiler to
# read. Compiling the window pictures' 40 MB of generated C++ took a minute
# and a gigabyte of memory at every change of the library; now a change
# costs copying the bytes, and only when a picture changed.
#
#   zavevu_embed(NAME PREFIX prefix FILES alias=path ...)
#
# makes NAME, an interface library whose consumers link the object, built
# before them. The object is linked whole into each program that links NAME,
# directly or through a library: its static initializer registers the files
# under PREFIX. Objects are linked in the order their libraries are linked.
function(zavevu_embed name)
  cmake_parse_arguments(arg "" "PREFIX" "FILES" ${ARGN})
  set(entries "")
  foreach(pair ${arg_FILES})
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${pair}")
    string(APPEND entries "    <file alias=\"${CMAKE_MATCH_1}\">${CMAKE_MATCH_2}</file>\n")
  endforeach()
  # Written only when the list changes, so that configuring again rebuilds
  # nothing.
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/embedded/${name}.qrc)
  file(WRITE ${qrc}.new
    "<RCC>\n  <qresource prefix=\"${arg_PREFIX}\">\n${entries}  </qresource>\n</RCC>\n")
  configure_file(${qrc}.new ${qrc} COPYONLY)
  qt_add_big_resources(object ${qrc} OPTIONS --no-compress)
  add_library(${name} INTERFACE ${object})
  target_link_libraries(${name} INTERFACE ${object})
endfunction()
