# The pictures that the main window's first frame shows, drawn at build time
# by tools/prerender (the program's own rasterizer) and compiled in
# uncompressed, so that start-up copies them instead of parsing and drawing
# SVG: the map is about 300 kB of SVG and took most of the start-up time.
# core/pictures.cpp takes a prerendered picture when one of the asked device
# size exists and draws the SVG otherwise (other sizes, other ratios).
#   map       the main window's Image1, 575 x 387 at 1x and 2x (opaque)
#   icon:1    the window icon, 16 to 64 pixels (with transparency)
function(zavevu_add_prerendered target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/prerendered)
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  set(files)
  foreach(entry
      "map|map/map.svg|opaque|575x387;1150x774"
      "icon:1|icons/ball.svg|alpha|16x16;24x24;32x32;48x48;64x64")
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 id)
    list(GET parts 1 svg)
    list(GET parts 2 kind)
    list(SUBLIST parts 3 -1 sizes)
    string(REPLACE ":" "-" stem "${id}")
    set(flag)
    set(ext argb32)
    if(kind STREQUAL "opaque")
      set(flag --opaque)
      set(ext rgb32)
    endif()
    set(outputs)
    foreach(size ${sizes})
      list(APPEND outputs ${out}/${stem}@${size}.${ext})
    endforeach()
    string(REPLACE ";" " " shown "${sizes}")
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:prerender> ${flag} ${root}/${svg} ${out} ${id} ${sizes}
      DEPENDS prerender ${root}/${svg}
      COMMENT "Drawing ${id} at ${shown} for the start path"
      VERBATIM)
    list(APPEND files ${outputs})
  endforeach()
  set_source_files_properties(${files} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} zavevu_prerendered PREFIX "/prerendered" BASE ${out}
    BIG_RESOURCES OPTIONS --no-compress FILES ${files})
endfunction()
