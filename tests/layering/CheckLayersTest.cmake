# The layering's include check (cmake/CheckLayers.cmake) on small source trees: each case writes
# one file into a tree of three game folders (race on racers on events) and says whether the
# check must pass or which words its refusal must hold.
#   cmake -DCHECKER=<CheckLayers.cmake> -DWORK_DIR=<scratch> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

set(cases
  # file | its include | expected: "pass" or words of the refusal
  "racers/Runner.cpp|#include \"events/Signals.h\"|pass"
  "race/Flow.cpp|#include \"events/Signals.h\"|pass"            # two floors down
  "race/Flow.h|#include <vector>|pass"
  "content/Scene.cpp|#include \"race/Flow.h\"|pass"
  "app/main.cpp|#include <SDL.h>|pass"
  "platform/sdl/Window.cpp|#include <SDL.h>|pass"
  "racers/Runner.cpp|#include \"race/Flow.h\"|racers/Runner.cpp: \"race/Flow.h\": race/ is not below racers/"
  "events/Signals.h|  #  include \"racers/Runner.h\"|racers/ is not below events/"
  "racers/Runner.h|#include \"content/Scene.h\"|a game folder includes only"
  "racers/Runner.h|#include \"app/GameApp.h\"|a game folder includes only"
  "content/Scene.cpp|#include \"app/GameApp.h\"|content builds on the game folders"
  "platform/scene/Engine.cpp|#include \"race/Flow.h\"|the engine layer includes no game code"
  "platform/scene/Engine.cpp|#include \"platform/sdl/Window.h\"|only app/ and platform/sdl/"
  "race/Flow.cpp|#include \"platform/sdl/Window.h\"|only app/ and platform/sdl/"
  "platform/render/Mesh.cpp|#include <epoxy/gl.h>|only platform/sdl/ includes the backends"
  "race/Flow.cpp|#include <btBulletDynamicsCommon.h>|only src/platform includes the engine's"
  "racers/Runner.cpp|#include <SDL2/SDL.h>|only src/platform includes the engine's"
  "newroom/Thing.cpp|#include \"events/Signals.h\"|newroom/ is a folder the layering does not name"
)

set(failures)
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 include_line)
  list(GET fields 2 expected)
  set(tree ${WORK_DIR}/case-${number})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/src/events/Signals.h "#pragma once\n")
  file(WRITE ${tree}/src/racers/Runner.h "#pragma once\n#include \"events/Signals.h\"\n")
  file(WRITE ${tree}/src/race/Flow.h "#pragma once\n#include \"racers/Runner.h\"\n")
  file(APPEND ${tree}/src/${file} "${include_line}\n")
  file(WRITE ${tree}/layers.txt "events: \nracers: events\nrace: racers\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree}/src -DLAYERS_FILE=${tree}/layers.txt
                          -P ${CHECKER}
                  RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
  if(expected STREQUAL "pass")
    if(NOT result EQUAL 0)
      list(APPEND failures "${file} with ${include_line}: refused, should pass:\n${output}")
    endif()
  else()
    string(FIND "${output}" "${expected}" at)
    if(result EQUAL 0)
      list(APPEND failures "${file} with ${include_line}: passed, should be refused")
    elseif(at EQUAL -1)
      list(APPEND failures "${file} with ${include_line}: refusal lacks \"${expected}\":\n${output}")
    endif()
  endif()
endforeach()

# A table whose folders build on one another in a circle is refused as such.
set(tree ${WORK_DIR}/circle)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/src/race/Flow.h "#pragma once\n")
file(WRITE ${tree}/layers.txt "racers: race\nrace: racers\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree}/src -DLAYERS_FILE=${tree}/layers.txt
                        -P ${CHECKER}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(result EQUAL 0 OR NOT output MATCHES "builds on itself")
  list(APPEND failures "a circular table: not refused as such:\n${output}")
endif()

if(failures)
  list(JOIN failures "\n" listed)
  message(FATAL_ERROR "${listed}")
endif()
