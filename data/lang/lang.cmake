# Language folders. Each edition's texts are kept as UTF-8 in data/lang/<CODE>/ and
# written into ${VORN_APP_DIR}/<CODE>/ in the edition's Windows ANSI code page with
# CR LF line ends, which is what the program reads. A character the code page cannot
# hold fails the build with the file, line and column.

if(NOT TARGET vorn_cpconv)
  # the data folder configured without tools/: build the converter here
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/cpconv ${CMAKE_BINARY_DIR}/tools/cpconv)
endif()

# code : code page (an iconv name)
set(VORN_LANG_EDITIONS EN:CP1252 EU:CP1252 CN:CP936 JP:CP932 THAI:CP874 SIMBREX:CP1252)

set(VORN_LANG_OUTPUTS "")
foreach(edition ${VORN_LANG_EDITIONS})
  string(REPLACE ":" ";" edition ${edition})
  list(GET edition 0 code)
  list(GET edition 1 codepage)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${code}/*.qul)
  list(SORT sources)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME)
    set(out ${VORN_APP_DIR}/${code}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND vorn_cpconv ${codepage} ${src} ${out}
      DEPENDS ${src} vorn_cpconv
      COMMENT "Writing ${code}/${name} in ${codepage}"
      VERBATIM)
    list(APPEND VORN_LANG_OUTPUTS ${out})
  endforeach()
endforeach()

add_custom_target(vorn_lang ALL DEPENDS ${VORN_LANG_OUTPUTS})
