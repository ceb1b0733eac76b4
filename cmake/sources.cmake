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

