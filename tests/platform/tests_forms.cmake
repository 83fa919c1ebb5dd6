# Forms and controls: the form library's event rules on real widgets, offscreen.
vorn_add_test(NAME platform_forms_tests GUI
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_text_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_button_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_window_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_grid_page_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_image_tests.cpp
  LIBS Qt6::Test)

# The tests read the program folder's fontconfig file; without the data folder in this build,
# copy it there ourselves.
if(TARGET vorn_data)
  add_dependencies(platform_forms_tests vorn_data)
else()
  if(NOT TARGET vorn_test_fonts_conf)
    add_custom_command(OUTPUT ${VORN_APP_DIR}/fonts/fonts.conf
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/fonts/fonts.conf ${VORN_APP_DIR}/fonts/fonts.conf
      DEPENDS ${CMAKE_SOURCE_DIR}/data/fonts/fonts.conf)
    add_custom_target(vorn_test_fonts_conf DEPENDS ${VORN_APP_DIR}/fonts/fonts.conf)
  endif()
  add_dependencies(platform_forms_tests vorn_test_fonts_conf)
endif()
