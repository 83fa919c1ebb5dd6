# The settings file a program folder ships with: SI units, because the inputs' defaults are SI
# values (room air 25.0, water 10.0, surface coefficient 9.0), and the folder's language; CR LF
# as the program writes it. A file without the Units key still means inch-pound. The defaults
# given in inches (every thickness maximum 2.0, the R-value screen's typed k 0.2500) are
# written out in SI: 50 mm and 0.0361 W/m.°C.
# Included, it gives vorn_write_settings_file(); run as a script it writes one file:
#   cmake -DSETTINGS_FILE=<path> -DLANGUAGE=<n> -P settings_file.cmake
function(vorn_write_settings_file path language)
  string(ASCII 13 cr)
  set(text "[VORN2000]${cr}\nUnits=2${cr}\nLanguage=${language}${cr}\n")
  set(chill_thickness Tsurface_Thc Tlen_Thc Ttime_Thc EInsTh_Thc ECsInsTh_Thc OvallCst_Thc)
  set(hot_thickness Tsurface_Thc Tlen_Thc Ttime_Thc Elos_Thc ElosCst_Thc OvallCst_Thc)
  foreach(section CHILLED-WATER HOT-WATER)
    string(APPEND text "[${section}]${cr}\n")
    set(keys ${chill_thickness})
    if(section STREQUAL "HOT-WATER")
      set(keys ${hot_thickness})
    endif()
    foreach(key ${keys})
      string(APPEND text "${key}=50${cr}\n")
    endforeach()
  endforeach()
  string(APPEND text "[Rvalue]${cr}\nk=0.0361${cr}\n")
  file(WRITE "${path}" "${text}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vorn_write_settings_file("${SETTINGS_FILE}" "${LANGUAGE}")
endif()
