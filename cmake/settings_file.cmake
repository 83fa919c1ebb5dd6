# The settings file a program folder ships with: SI units, because the inputs' defaults are SI
# values (room air 25.0, water 10.0, surface coefficient 9.0), and the folder's language; CR LF
# as the program writes it. A file without the Units key still means inch-pound.
# Included, it gives vorn_write_settings_file(); run as a script it writes one file:
#   cmake -DSETTINGS_FILE=<path> -DLANGUAGE=<n> -P settings_file.cmake
function(vorn_write_settings_file path language)
  string(ASCII 13 cr)
  file(WRITE "${path}" "[VORN2000]${cr}\nUnits=2${cr}\nLanguage=${language}${cr}\n")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vorn_write_settings_file("${SETTINGS_FILE}" "${LANGUAGE}")
endif()
