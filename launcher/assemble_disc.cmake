# Fills the disc's language folders from the program folder:
#   cmake -DAPP_DIR=.. -DDISC_DIR=.. -DCOST_DIR=.. [-DSTAMP=.. -DDEPFILE=.. -DRULES=..] -P
# Each is a real copy (the calculator finds its own folder and settings file through its own
# path), with the settings file of its language in SI units and, where COST_DIR/<folder> has
# one, its own insulation-cost file in place of the program folder's. A settings file a run of
# the calculator wrote keeps its other choices while it still names the right language and a
# unit system. With STAMP, the stamp is touched at the end and DEPFILE names for it what the
# copies came from and what they are (a copy gone from the disc asks for the step again), and
# RULES, the build's rules, which change where the program folder gains or loses a file.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/settings_file.cmake)
if(NOT IS_DIRECTORY "${APP_DIR}" OR NOT EXISTS "${APP_DIR}/VORN2001")
  message(FATAL_ERROR "The program folder ${APP_DIR} is not built")
endif()

set(languages English German Chinese Japanese Thai)
# What a run of the calculator leaves in its folder is no part of the program.
file(GLOB_RECURSE app_files LIST_DIRECTORIES false RELATIVE "${APP_DIR}" "${APP_DIR}/*")
list(FILTER app_files EXCLUDE REGEX "^(VORN2000\\.ini|fonts/cache/.*)$")

set(made "")
set(number 0)
foreach(language ${languages})
  math(EXPR number "${number} + 1")
  set(dest "${DISC_DIR}/${language}")
  file(MAKE_DIRECTORY "${dest}")
  set(own_costs "${COST_DIR}/${language}/VORNcost.qul")
  foreach(f ${app_files})
    get_filename_component(sub "${f}" DIRECTORY)
    if(f STREQUAL "VORNcost.qul" AND EXISTS "${own_costs}")
      file(COPY "${own_costs}" DESTINATION "${dest}")
    else()
      file(COPY "${APP_DIR}/${f}" DESTINATION "${dest}/${sub}")
    endif()
    list(APPEND made "${dest}/${f}")
  endforeach()

  # Files the program folder no longer has.
  file(GLOB_RECURSE disc_files LIST_DIRECTORIES false RELATIVE "${dest}" "${dest}/*")
  list(FILTER disc_files EXCLUDE REGEX "^(VORN2000\\.ini|fonts/cache/.*)$")
  list(REMOVE_ITEM disc_files ${app_files})
  foreach(f ${disc_files})
    file(REMOVE "${dest}/${f}")
  endforeach()

  set(ini "${dest}/VORN2000.ini")
  set(keep FALSE)
  if(EXISTS "${ini}")
    file(STRINGS "${ini}" language_lines REGEX "^Language=")
    file(STRINGS "${ini}" units_lines REGEX "^Units=")
    if(language_lines MATCHES "^Language=${number}\r?$" AND units_lines)
      set(keep TRUE)
    endif()
  endif()
  if(NOT keep)
    vorn_write_settings_file("${ini}" "${number}")
  endif()
  list(APPEND made "${ini}")
endforeach()

if(STAMP)
  # A depfile line of paths, each with its blanks and number signs escaped.
  set(deps "")
  foreach(path IN LISTS app_files made)
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${APP_DIR}/${path}")
    endif()
    string(REPLACE " " "\\ " path "${path}")
    string(REPLACE "#" "\\#" path "${path}")
    string(APPEND deps " \\\n  ${path}")
  endforeach()
  if(RULES AND EXISTS "${RULES}")
    string(APPEND deps " \\\n  ${RULES}")
  endif()
  string(REPLACE " " "\\ " target "${STAMP}")
  file(WRITE "${DEPFILE}" "${target}:${deps}\n")
  file(TOUCH "${STAMP}")
endif()
