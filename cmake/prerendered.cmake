# The pictures that the windows show, drawn at build time by tools/prerender
# (the program's own rasterizer) at the sizes the windows show them, and
# compiled in uncompressed, so that a window copies them instead of parsing
# and drawing SVG: a poster and a mascot took a third of a bracket window's
# first opening. core/pictures.cpp takes a prerendered picture when one of
# the asked device size exists and draws the SVG otherwise (other sizes,
# other ratios), so a size missing here costs time, never a picture.
# tst_pictures' shownSizesWereDrawnAtBuildTime checks that the sizes still
# match the windows.
#   icon:1    the window icon, 16 to 64 pixels; 24 is also the ball button
#   bitmap:N  each poster and mascot at the size of its bracket window's
#             Image1 and Image2 (ui/bracket/layouts), 1x and 2x
#   icon:2    the globe of the champion button, 37 x 31
#   lens      the main window's search (imgBuscar), 24 x 24 at 1x and 2x
#   sedes-button  the main window's way to the later World Cups (imgSedes),
#             105 x 23 at 1x and 2x, as the lens
#   sedes     the later hosts' window's map (frmSedes' Image1), 420 x 240
#             at 1x and 2x: drawn from its SVG it took that window's first
#             frame some 50 ms at 1x and 200 ms at 2x
# A size written "WxH and 2x" is drawn at that size and at twice each side:
# the 1x size is the one the windows give, the 2x follows.
# The main window itself, map and captions, is one picture per common ratio
# (cmake/windowpictures.cmake). All are embedded as binary objects
# (cmake/bigresources.cmake). What start-up reads of these, the window
# icon, goes in a resource of its own with the lens, so that their bytes lie
# together. Mapped pages come into memory a whole page-cache folio at a time
# (up to 512 kB here), and a few small icons scattered among the posters
# brought in a megabyte of pictures that start-up never shows. For the same
# reason the start resource is linked after the other: every start-up reads
# its lookup tables, which follow its data, and placed before the posters
# they brought the first half megabyte of posters with them.
function(zavevu_add_prerendered target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/prerendered)
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/resources)
  set(start_files)
  set(files)
  foreach(entry
      "start|icon:1|icons/ball.svg|16x16;24x24;32x32;48x48;64x64"
      "start|lens|icons/lens.svg|24x24"
      "start|sedes-button|map/sedes-button.svg|105x23"
      "later|bitmap:1930|posters/1930.svg|81x79 and 2x"
      "later|bitmap:1934|posters/1934.svg|79x71 and 2x"
      "later|bitmap:1938|posters/1938.svg|79x71 and 2x"
      "later|bitmap:1950|posters/1950.svg|87x81 and 2x"
      "later|bitmap:1954|posters/1954.svg|83x75 and 2x"
      "later|bitmap:1958|posters/1958.svg|83x75 and 2x"
      "later|bitmap:1962|posters/1962.svg|83x75 and 2x"
      "later|bitmap:1966|posters/1966.svg|83x75 and 2x"
      "later|bitmap:1970|posters/1970.svg|83x75 and 2x"
      "later|bitmap:1974|posters/1974.svg|87x79 and 2x"
      "later|bitmap:1978|posters/1978.svg|87x79 and 2x"
      "later|bitmap:1982|posters/1982.svg|79x69 and 2x"
      "later|bitmap:1986|posters/1986.svg|79x71 and 2x"
      "later|bitmap:1990|posters/1990.svg|79x71 and 2x"
      "later|bitmap:1994|posters/1994.svg|79x71 and 2x"
      "later|bitmap:1998|posters/1998.svg|79x71 and 2x"
      "later|bitmap:2002|posters/2002.svg|79x71 and 2x"
      "later|bitmap:2006|posters/2006.svg|79x71 and 2x"
      "later|bitmap:2010|posters/2010.svg|79x71 and 2x"
      "later|bitmap:2014|posters/2014.svg|79x71 and 2x"
      "later|bitmap:2018|posters/2018.svg|79x71 and 2x"
      "later|bitmap:2022|posters/2022.svg|79x71 and 2x"
      "later|bitmap:2026|posters/2026.svg|79x71 and 2x"
      "later|bitmap:2|mascots/2.svg|65x59 and 2x"
      "later|bitmap:6|mascots/6.svg|65x59 and 2x"
      "later|bitmap:10|mascots/10.svg|65x59 and 2x"
      "later|bitmap:14|mascots/14.svg|65x59 and 2x"
      "later|bitmap:18|mascots/18.svg|65x59 and 2x"
      "later|bitmap:22|mascots/22.svg|65x59 and 2x"
      "later|bitmap:26|mascots/26.svg|65x59 and 2x"
      "later|bitmap:66|mascots/66.svg|71x67 and 2x"
      "later|bitmap:70|mascots/70.svg|71x67 and 2x"
      "later|bitmap:74|mascots/74.svg|89x83 and 2x"
      "later|bitmap:78|mascots/78.svg|89x83 and 2x"
      "later|bitmap:82|mascots/82.svg|71x63 and 2x"
      "later|bitmap:86|mascots/86.svg|65x59 and 2x"
      "later|bitmap:90|mascots/90.svg|65x59 and 2x"
      "later|bitmap:94|mascots/94.svg|65x59 and 2x"
      "later|bitmap:98|mascots/98.svg|65x59 and 2x"
      "later|icon:2|icons/globe.svg|37x31 and 2x"
      "later|lens|icons/lens.svg|48x48"
      "later|sedes-button|map/sedes-button.svg|210x46"
      "later|sedes|map/sedes.svg|420x240 and 2x")
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 group)
    list(GET fields 1 id)
    list(GET fields 2 svg)
    list(SUBLIST fields 3 -1 written)
    set(sizes)
    foreach(size ${written})
      if(size MATCHES "^([0-9]+)x([0-9]+) and 2x$")
        math(EXPR width2 "${CMAKE_MATCH_1} * 2")
        math(EXPR height2 "${CMAKE_MATCH_2} * 2")
        list(APPEND sizes ${CMAKE_MATCH_1}x${CMAKE_MATCH_2} ${width2}x${height2})
      else()
        list(APPEND sizes ${size})
      endif()
    endforeach()
    string(REPLACE ":" "-" stem "${id}")
    set(outputs)
    set(entries)
    foreach(size ${sizes})
      list(APPEND outputs ${out}/${stem}@${size}.argb32)
      list(APPEND entries ${stem}@${size}.argb32=${out}/${stem}@${size}.argb32)
    endforeach()
    string(REPLACE ";" " " shown "${sizes}")
    add_custom_command(OUTPUT ${outputs}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:prerender> ${root}/${svg} ${out} ${id} ${sizes}
      DEPENDS prerender ${root}/${svg}
      COMMENT "Drawing ${id} at ${shown}"
      VERBATIM)
    if(group STREQUAL "start")
      list(APPEND start_files ${entries})
    else()
      list(APPEND files ${entries})
    endif()
  endforeach()
  zavevu_embed(zavevu_prerendered PREFIX /prerendered FILES ${files})
  zavevu_embed(zavevu_prerendered_start PREFIX /prerendered FILES ${start_files})
  target_link_libraries(${target} PUBLIC zavevu_prerendered zavevu_prerendered_start)
endfunction()
