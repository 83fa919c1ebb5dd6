# Language texts: the message-file loader, its tables, the page-text readers, and the
# shipped files of every edition (once the program folder holds them).
vorn_add_test(NAME foundation_lang_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/lang_support.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lang_loader_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lang_table_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lang_page_tests.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lang_edition_tests.cpp
  LIBS vorn_foundation
  GUI)

# The same loader on the program's real forms, once the main window's library is part of the
# build.
if(TARGET vorn_test_program)
  vorn_add_test(NAME foundation_lang_forms_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/lang_forms_tests.cpp ${CMAKE_CURRENT_LIST_DIR}/lang_support.cpp
    LIBS vorn_test_program
    GUI)
endif()
