# The faces the windows draw with, compiled into the program from the build
# machine's Debian font packages (fonts-liberation2, fonts-dejavu-core) and
# added to Qt's list of fonts before any window but the main one is made
# (core/fonts.h): a desktop without them, or whose fontconfig maps their
# names to other faces, still draws every caption in the room the windows
# give it. Uncompressed, as a binary object (cmake/bigresources.cmake): Qt
# reads the files where they lie.
function(zavevu_add_fonts target)
  set(faces
    liberation2/LiberationSans-Regular.ttf
    liberation2/LiberationSans-Bold.ttf
    liberation2/LiberationSerif-Italic.ttf
    liberation2/LiberationMono-Regular.ttf
    liberation2/LiberationMono-Bold.ttf
    dejavu/DejaVuSans.ttf)
  set(root /usr/share/fonts/truetype)
  set(files)
  foreach(face ${faces})
    if(NOT EXISTS ${root}/${face})
      message(FATAL_ERROR "${root}/${face} is missing: install fonts-liberation2 and fonts-dejavu-core")
    endif()
    get_filename_component(name ${face} NAME)
    list(APPEND files ${name}=${root}/${face})
  endforeach()
  zavevu_embed(zavevu_fonts PREFIX /fonts FILES ${files})
  target_link_libraries(${target} PUBLIC zavevu_fonts)
endfunction()
