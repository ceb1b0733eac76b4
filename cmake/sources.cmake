# Every C++ source of the program's library. Folders follow the subsystems.
file(GLOB ZAVEVU_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/core/widgets/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/widgets/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/content/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/content/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/content/brackets/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/content/brackets/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/content/search/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/content/search/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/content/tournaments/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/*/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/*/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/ui/*/*/*.cpp)

# The bracket captions of content/brackets/<year>.txt, made into compile-time
# tables whenever a file changes; a line that cannot be read stops the build
# there, naming the file and line.
file(GLOB ZAVEVU_BRACKET_CAPTIONS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/content/brackets/*.txt)
set(ZAVEVU_BRACKET_CAPTIONS_CPP ${CMAKE_CURRENT_BINARY_DIR}/brackets/bracketcaptions.cpp)
add_custom_command(OUTPUT ${ZAVEVU_BRACKET_CAPTIONS_CPP}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR} -DOUTPUT=${ZAVEVU_BRACKET_CAPTIONS_CPP}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/bracketcaptions.cmake
  DEPENDS ${ZAVEVU_BRACKET_CAPTIONS} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/bracketcaptions.cmake
  COMMENT "Reading the bracket captions of content/brackets"
  VERBATIM)
list(APPEND ZAVEVU_SOURCES ${ZAVEVU_BRACKET_CAPTIONS_CPP})
