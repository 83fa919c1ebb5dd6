# Product screen and product pages.
vorn_add_test(NAME reports_product_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/product_pages_tests.cpp ${CMAKE_CURRENT_LIST_DIR}/product_layout_tests.cpp
  LIBS vorn_test_program vorn_artwork_files Qt6::Test
  GUI)
