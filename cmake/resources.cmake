# Pictures and texts are compiled into the program: nothing is read from disk
# at run time. Files are found by folder so that adding a picture or a text
# needs no change here.
function(zavevu_add_resources target)
  set(root ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB pictures CONFIGURE_DEPENDS RELATIVE ${root}
    ${root}/resources/posters/*.svg ${root}/resources/mascots/*.svg
    ${root}/resources/icons/*.svg ${root}/resources/map/*.svg)
  file(GLOB texts CONFIGURE_DEPENDS RELATIVE ${root}
    ${root}/content/sheets/*.sheets ${root}/content/firstround/*.txt
    ${root}/content/tournaments/*.txt ${root}/content/brackets/*.txt
    ${root}/content/teams.txt)
  if(pictures)
    qt_add_resources(${target} zavevu_pictures PREFIX "/" BASE ${root} FILES ${pictures})
  endif()
  if(texts)
    qt_add_resources(${target} zavevu_texts PREFIX "/" BASE ${root} FILES ${texts})
  endif()
  # The main window's controls, read as it is made at start-up (with the
  # later hosts' window's, which name the captions of the editions on it): a
  # resource of their own, a few kilobytes kept apart from the texts no
  # start-up reads, and uncompressed, so that reading them costs a copy.
  qt_add_resources(${target} zavevu_home_controls PREFIX "/" BASE ${root}
    OPTIONS --no-compress FILES ui/front/homecontrols.txt ui/front/sedescontrols.txt)
endfunction()
