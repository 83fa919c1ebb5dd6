# Writes the insulation-cost file of one disc edition as UTF-8, for the code-page converter:
# the program folder's file with its remark line replaced by the edition's own.
#   cmake -DCOSTS=<VORNcost.qul> -DREMARK=<one-line UTF-8 file> -DOUT=<file> -P
cmake_minimum_required(VERSION 3.25)
file(READ "${COSTS}" costs)
file(READ "${REMARK}" remark)
string(REGEX REPLACE "[\r\n]+$" "" remark "${remark}")
string(FIND "${costs}" "\n" first_end)
if(first_end LESS 0 OR remark STREQUAL "")
  message(FATAL_ERROR "${COSTS} has no remark line or ${REMARK} no remark")
endif()
math(EXPR rest_start "${first_end} + 1")
string(SUBSTRING "${costs}" ${rest_start} -1 rest)
file(WRITE "${OUT}" "${remark}\n${rest}")
