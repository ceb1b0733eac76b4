# The main window drawn whole at build time by tools/windowpicture, with the
# program's own code, at the common screen scales (see
# core/widgets/wholepicture.h); at other ratios the window is drawn live.
# Embedded uncompressed as a binary object (cmake/bigresources.cmake), so
# that the window shows the pixels where they lie. They make a library of
# their own, linked
# into the program and into the tools, benchmarks and tests that run its
# start-up as it is, never into zavevu_lib: tools/windowpicture links
# zavevu_lib and must draw the live window.
set(ZAVEVU_WINDOW_RATIOS 1 1.25 1.5 1.75 2)
set(pictures_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(pictures_files)
foreach(ratio ${ZAVEVU_WINDOW_RATIOS})
  set(file ${pictures_dir}/frmHome@${ratio}x.rgb24)
  # The tool rewrites a picture only when its pixels change: linked to the
  # program's library, it is run again at any change of the library, and
  # what depends on the pictures is built again only when they differ.
  add_custom_command(OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pictures_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:windowpicture> ${file} ${ratio}
    DEPENDS windowpicture
    COMMENT "Drawing the main window at ${ratio}x"
    VERBATIM)
  list(APPEND pictures_files frmHome@${ratio}x.rgb24=${file})
endforeach()
zavevu_embed(zavevu_windowpictures PREFIX /windows FILES ${pictures_files})
