# Canvas, pictures, printing, profile and text files: drawn pixels, written PDFs, file bytes.
vorn_add_test(NAME platform_graphics_tests GUI
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_support.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_canvas_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_picture_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_print_tests.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/graphics_files_tests.cpp
  LIBS JPEG::JPEG)
