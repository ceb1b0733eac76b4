# The main window's captions, drawn at build time by tools/captions with the
# program's own code at 1x and 2x (see core/drawncaptions.h), compiled in
# uncompressed so that a label shows its pixels where they lie. They make an
# object library of their own, linked into the program and into the tools,
# benchmarks and tests that draw its main window, never into zavevu_lib:
# tools/captions links zavevu_lib and must draw live text.
set(captions_dir ${CMAKE_CURRENT_BINARY_DIR}/captions)
set(captions_files)
foreach(ratio 1 2)
  set(file ${captions_dir}/frmHome@${ratio}x.bin)
  add_custom_command(OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${captions_dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:captions> ${file} ${ratio}
    DEPENDS captions
    COMMENT "Drawing the main window's captions at ${ratio}x"
    VERBATIM)
  list(APPEND captions_files ${file})
endforeach()
add_library(zavevu_captions OBJECT)
target_link_libraries(zavevu_captions PRIVATE Qt6::Core)
qt_add_resources(zavevu_captions zavevu_captions PREFIX "/captions" BASE ${captions_dir}
  OPTIONS --no-compress FILES ${captions_files})
