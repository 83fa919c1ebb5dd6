# Forms and controls of the platform layer.
list(APPEND VORN_PLATFORM_FORMS_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/application.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/forms.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls_base.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls_edit.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls_grid.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls_pages.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls_buttons.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls_image.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/controls_number.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/control_impl.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/control_paint.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/control_keys.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/control_buttons.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/forms_internal.h
)
