# The drawn pictures of the program folder (QULgraph/, forms/) and of the disc (forms/),
# copied from the build folder VORN_PICTURES_FROM instead of drawn: a build for checking
# the program (the sanitizer build) needs the pictures, not its own build of their drawing
# programs. Included by tools/artwork in place of its drawing steps; the targets keep the
# names that the folders and tests depend on.
get_filename_component(from ${VORN_PICTURES_FROM} ABSOLUTE BASE_DIR ${CMAKE_BINARY_DIR})
if(from STREQUAL CMAKE_BINARY_DIR)
  message(FATAL_ERROR "VORN_PICTURES_FROM names this build folder; give the build that draws the pictures")
endif()

# vorn_copy_pictures(<target> <folder> ...): one copy step per picture of each folder.
function(vorn_copy_pictures target)
  set(outputs "")
  foreach(folder ${ARGN})
    file(GLOB pictures CONFIGURE_DEPENDS RELATIVE ${from} ${from}/${folder}/*)
    if(NOT pictures)
      message(FATAL_ERROR "VORN_PICTURES_FROM: no pictures in ${from}/${folder}; build that folder first")
    endif()
    foreach(picture ${pictures})
      add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${picture}
        COMMAND ${CMAKE_COMMAND} -E copy ${from}/${picture} ${CMAKE_BINARY_DIR}/${picture}
        DEPENDS ${from}/${picture})
      list(APPEND outputs ${CMAKE_BINARY_DIR}/${picture})
    endforeach()
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

vorn_copy_pictures(vorn_artwork_pictures app/QULgraph app/forms)
vorn_copy_pictures(vorn_launcher_pictures disc/forms)
