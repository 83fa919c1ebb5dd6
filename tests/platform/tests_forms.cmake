# Forms and controls: the form library's event rules on real widgets, offscreen.
vorn_add_test(NAME platform_forms_tests GUI
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_text_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_button_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_window_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_grid_page_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_image_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/forms_number_tests.cpp
  LIBS Qt6::Test)
