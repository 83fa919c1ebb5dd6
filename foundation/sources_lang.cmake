# Language texts: the message-file loader with its caption tables, and the page-text readers.
set(VORN_FOUNDATION_LANG_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/lang_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lang_captions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/page_texts.cpp
)
