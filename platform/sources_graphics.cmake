# Canvas, pictures, printer, text and profile files, code pages, process start.
set(VORN_PLATFORM_GRAPHICS_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/canvas.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/picture.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/picture_jpeg.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/picture_wmf.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/wmf_writer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/textfile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/inifile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/process.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/canvas_qt.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/gfx_canvas.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/gfx_picture.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/gfx_files.h
  ${CMAKE_CURRENT_SOURCE_DIR}/qt/gfx_wmf_records.h
  ${CMAKE_CURRENT_SOURCE_DIR}/wmf_writer.h)
