# The browser build's libraries: WebAssembly builds from the Debian source packages, made by
# scripts/web-deps into a cache outside the tree, under the same target names the desktop build
# gets from pkg-config and CMake's package files, so src/ links them alike.
if(DEFINED ENV{SPOTLIGHT_WEB_DEPS})
  set(web_deps_default "$ENV{SPOTLIGHT_WEB_DEPS}")
else()
  set(web_deps_default "$ENV{HOME}/.cache/spotlight-sprint/web-deps")
endif()
set(SPOTLIGHT_WEB_DEPS "${web_deps_default}" CACHE PATH
    "Where scripts/web-deps built the WebAssembly libraries")
if(NOT EXISTS "${SPOTLIGHT_WEB_DEPS}/deps.cmake")
  message(FATAL_ERROR "No WebAssembly libraries in ${SPOTLIGHT_WEB_DEPS}: run scripts/setup --web")
endif()
include("${SPOTLIGHT_WEB_DEPS}/deps.cmake")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${SPOTLIGHT_WEB_DEPS}/deps.cmake")

function(spotlight_web_library target prefix include)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(libraries)
  foreach(name IN LISTS ARGN)
    list(APPEND libraries "${prefix}/lib/${name}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include}"
                        INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

spotlight_web_library(PkgConfig::SDL2 "${SPOTLIGHT_WEB_SDL2}" "${SPOTLIGHT_WEB_SDL2}/include/SDL2"
                      libSDL2.a)
spotlight_web_library(PkgConfig::SDL2_MIXER "${SPOTLIGHT_WEB_SDL2_MIXER}"
                      "${SPOTLIGHT_WEB_SDL2_MIXER}/include/SDL2" libSDL2_mixer.a)
spotlight_web_library(PkgConfig::BULLET "${SPOTLIGHT_WEB_BULLET}"
                      "${SPOTLIGHT_WEB_BULLET}/include/bullet" libBulletDynamics.a
                      libBulletCollision.a libLinearMath.a)
spotlight_web_library(SQLite::SQLite3 "${SPOTLIGHT_WEB_SQLITE3}" "${SPOTLIGHT_WEB_SQLITE3}/include"
                      libsqlite3.a)
spotlight_web_library(pugixml::pugixml "${SPOTLIGHT_WEB_PUGIXML}"
                      "${SPOTLIGHT_WEB_PUGIXML}/include" libpugixml.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES "${SPOTLIGHT_WEB_HEADERS}")
set(STB_INCLUDE_DIR "${SPOTLIGHT_WEB_HEADERS}/stb")
# glm sits beside nlohmann in the headers folder.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)

# libc++ of this toolchain lacks a few C++20 headers' final forms: src/platform/sdl/web/compat
# supplies them. Exceptions are caught (level files report their parse errors).
# Coroutines hand over by tail call.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM "${PROJECT_SOURCE_DIR}/src/platform/sdl/web/compat")
