# Canvas, pictures, printing, profile and text files: drawn pixels, written PDFs, file bytes.
vorn_add_test(NAME platform_graphics_tests GUI
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_support.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_canvas_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_picture_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_print_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_files_tests.cpp
  LIBS JPEG::JPEG)

# The tests read the program folder's fontconfig file; without the data folder in this build,
# copy it there ourselves.
if(TARGET vorn_data)
  add_dependencies(platform_graphics_tests vorn_data)
elseif(NOT TARGET vorn_test_fonts_conf)
  add_custom_command(OUTPUT ${VORN_APP_DIR}/fonts/fonts.conf
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/fonts/fonts.conf ${VORN_APP_DIR}/fonts/fonts.conf
    DEPENDS ${CMAKE_SOURCE_DIR}/data/fonts/fonts.conf)
  add_custom_target(vorn_test_fonts_conf DEPENDS ${VORN_APP_DIR}/fonts/fonts.conf)
endif()
if(TARGET vorn_test_fonts_conf)
  add_dependencies(platform_graphics_tests vorn_test_fonts_conf)
endif()
