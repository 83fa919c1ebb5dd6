# A short libFuzzer run of one fuzz target from a fresh corpus of its seed inputs (files, and
# folders taken whole); fails on a finding. Run by the fuzz_run_ tests of a libFuzzer build:
#   cmake -DFUZZER=<program> -DSEEDS=<seed>|<seed>... -DWORK=<folder> -DSECONDS=<n> -P fuzz_run.cmake
# The corpus and whatever the run finds stay in WORK (corpus/, findings/).
string(REPLACE "|" ";" seeds "${SEEDS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus ${WORK}/findings)
set(count 0)
foreach(seed ${seeds})
  if(IS_DIRECTORY ${seed})
    file(GLOB_RECURSE files LIST_DIRECTORIES false ${seed}/*)
  elseif(EXISTS ${seed})
    set(files ${seed})
  else()
    message(FATAL_ERROR "no seed at ${seed}")
  endif()
  foreach(f ${files})
    # Numbered, since seeds of different folders may share a name.
    math(EXPR count "${count} + 1")
    get_filename_component(name ${f} NAME)
    configure_file(${f} ${WORK}/corpus/${count}-${name} COPYONLY)
  endforeach()
endforeach()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -print_final_stats=1
                        -artifact_prefix=${WORK}/findings/ ${WORK}/corpus
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found an input that fails (${result}): see ${WORK}/findings")
endif()
