# Races the autoplay pilot headless over a range of levels for one seed, the bonus level before
# each level that follows a bonus (4, 7, 10 ...) included, and fails on the first race that does
# not finish. Each level runs with the seed SEED * 1000 + level: the random draw of a level
# without a level file does not depend on its number, so one seed for all would race one course.
# Run by CTest: cmake -DGAME=<exe> -DSEED=<n> -DFIRST=<n> -DLAST=<n> -DDATA=<dir> -P <this file>
foreach(level RANGE ${FIRST} ${LAST})
  set(variants "regular")
  math(EXPR after_bonus "(${level} - 1) % 3")
  if(level GREATER 1 AND after_bonus EQUAL 0)
    list(APPEND variants "bonus")
  endif()
  foreach(variant IN LISTS variants)
    math(EXPR run_seed "${SEED} * 1000 + ${level}")
    set(args --headless --autoplay --seed ${run_seed} --level ${level} --data-dir ${DATA}/${level}-${variant})
    if(variant STREQUAL "bonus")
      list(APPEND args --bonus)
    endif()
    file(REMOVE_RECURSE ${DATA}/${level}-${variant})
    execute_process(COMMAND ${GAME} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(REMOVE_RECURSE ${DATA}/${level}-${variant})
    if(NOT code EQUAL 0 OR NOT out MATCHES "\"finished\":true")
      message(FATAL_ERROR "level ${level} (${variant}), seed ${run_seed} did not finish: ${out}\n${err}")
    endif()
    message(STATUS "level ${level} (${variant}), seed ${run_seed}: ${out}")
  endforeach()
endforeach()
