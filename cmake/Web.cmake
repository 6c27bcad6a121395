# The browser build: the same game compiled by em++ to WebAssembly, with the
# web front end instead of SDL. Configured through the "web" preset, whose
# toolchain file is Emscripten's; scripts/web-build.sh prepares Bullet first.
#
# Out: build/web/site/, the page to serve (index.html, its loading.js, the
# game's .js and .wasm, the manifest, the icons, and sw.js, which keeps them
# for offline starts).

# scripts/web-bullet.sh names the folder after Debian's Bullet version.
file(GLOB KABADDI_WEB_BULLETS "${PROJECT_SOURCE_DIR}/build/web-deps/bullet-*/lib/libLinearMath.a")
set(KABADDI_WEB_BULLET_DEFAULT "")
if(KABADDI_WEB_BULLETS)
  list(SORT KABADDI_WEB_BULLETS)
  list(POP_BACK KABADDI_WEB_BULLETS KABADDI_WEB_BULLET_LIB)
  cmake_path(GET KABADDI_WEB_BULLET_LIB PARENT_PATH KABADDI_WEB_BULLET_DEFAULT)
  cmake_path(GET KABADDI_WEB_BULLET_DEFAULT PARENT_PATH KABADDI_WEB_BULLET_DEFAULT)
endif()
set(KABADDI_WEB_BULLET "${KABADDI_WEB_BULLET_DEFAULT}" CACHE PATH
    "Bullet compiled with em++ (scripts/web-bullet.sh)")
if(NOT EXISTS "${KABADDI_WEB_BULLET}/lib/libLinearMath.a")
  message(FATAL_ERROR "No Bullet for the web in build/web-deps/ ('${KABADDI_WEB_BULLET}'): run scripts/web-bullet.sh")
endif()

# The engine throws and catches its own errors (a missing reference fails
# one step, not the game), so exceptions stay on, as WebAssembly's own
# exceptions: Emscripten's JavaScript ones cost every call that might throw
# a trip through JavaScript, which made the frame several times slower.
# Debian ships Emscripten's libraries built for the JavaScript kind only,
# so em++ builds its libraries once into a cache of ours
# (KABADDI_WEB_EM_CACHE) instead of the read-only one in /usr/share.
# No fused multiply-adds: the simulation must compute what the desktop
# build computes.
set(KABADDI_WEB_EM_CACHE "${PROJECT_SOURCE_DIR}/build/web-deps/emscripten-cache" CACHE PATH
    "Emscripten's libraries built for this build")
set(KABADDI_EM_ENV ${CMAKE_COMMAND} -E env "EM_CACHE=${KABADDI_WEB_EM_CACHE}" "EM_FROZEN_CACHE="
    "NODE_PATH=/usr/share/nodejs")
set(CMAKE_CXX_COMPILER_LAUNCHER ${KABADDI_EM_ENV})
set(CMAKE_CXX_LINKER_LAUNCHER ${KABADDI_EM_ENV})
# Its libc++ has only <experimental/coroutine>, which clang 14 calls deprecated.
add_compile_options(-fwasm-exceptions -ffp-contract=off -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

add_library(kabaddi_bullet INTERFACE)
target_include_directories(kabaddi_bullet SYSTEM INTERFACE "${KABADDI_WEB_BULLET}/include/bullet")
target_link_libraries(kabaddi_bullet INTERFACE
  "${KABADDI_WEB_BULLET}/lib/libBulletDynamics.a"
  "${KABADDI_WEB_BULLET}/lib/libBulletCollision.a"
  "${KABADDI_WEB_BULLET}/lib/libLinearMath.a")

set(KABADDI_PHYSICS_LIBRARY kabaddi_bullet)
include(cmake/GameLibraries.cmake)

# The web front end only: nothing of SDL's.
file(GLOB_RECURSE FRONTEND_SOURCES CONFIGURE_DEPENDS src/frontend/web/*.cpp)
add_library(kabaddi_frontend STATIC ${FRONTEND_SOURCES})
target_link_libraries(kabaddi_frontend PUBLIC kabaddi_platform)

# The program's parts that do not open a window; WebMain.cpp is main() (the
# desktop's, Program.cpp, starts windows).
file(GLOB_RECURSE APP_LIB_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER APP_LIB_SOURCES EXCLUDE REGEX ".*/(main|WebMain|WindowRun|Program)\\.cpp$")
add_library(kabaddi_app STATIC ${APP_LIB_SOURCES})
target_link_libraries(kabaddi_app PUBLIC kabaddi_selfplay kabaddi_frontend PRIVATE kabaddi_version)

set(KABADDI_SITE "${CMAKE_BINARY_DIR}/site")
set(KABADDI_WEB_JS "${PROJECT_SOURCE_DIR}/src/frontend/web/js")
file(GLOB KABADDI_WEB_JS_FILES CONFIGURE_DEPENDS ${KABADDI_WEB_JS}/*.js)

add_executable(kabaddi src/app/WebMain.cpp)
target_link_libraries(kabaddi PRIVATE kabaddi_app)
set_target_properties(kabaddi PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY "${KABADDI_SITE}"
  SUFFIX ".js"
  LINK_DEPENDS "${KABADDI_WEB_JS_FILES}")
target_link_options(kabaddi PRIVATE
  -O3
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sINVOKE_RUN=0
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=callMain,FS
  "SHELL:--pre-js ${KABADDI_WEB_JS}/resolution.js"
  "SHELL:--pre-js ${KABADDI_WEB_JS}/painter.js"
  "SHELL:--pre-js ${KABADDI_WEB_JS}/replays.js"
  "SHELL:--pre-js ${KABADDI_WEB_JS}/page.js")

# The page's own files go beside the program (the templates, *.in, are
# filled in below).
set(KABADDI_WEB "${PROJECT_SOURCE_DIR}/web")
file(GLOB KABADDI_PAGE_FILES CONFIGURE_DEPENDS ${KABADDI_WEB}/*)
list(FILTER KABADDI_PAGE_FILES EXCLUDE REGEX "\\.in$")
add_custom_target(kabaddi_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory "${KABADDI_SITE}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KABADDI_PAGE_FILES} "${KABADDI_SITE}"
  DEPENDS ${KABADDI_PAGE_FILES}
  COMMENT "Copying the page")

# The icons a phone's home screen and an installed game take as pictures:
# 192 and 512 pixels square, and one for launchers that cut their own shape.
find_program(KABADDI_RSVG_CONVERT rsvg-convert REQUIRED)
set(KABADDI_ICONS "${KABADDI_SITE}/icon-192.png" "${KABADDI_SITE}/icon-512.png"
    "${KABADDI_SITE}/icon-maskable-512.png")
add_custom_command(OUTPUT ${KABADDI_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${KABADDI_SITE}"
  COMMAND ${KABADDI_RSVG_CONVERT} -w 192 -h 192 -o "${KABADDI_SITE}/icon-192.png" "${KABADDI_WEB}/icon.svg"
  COMMAND ${KABADDI_RSVG_CONVERT} -w 512 -h 512 -o "${KABADDI_SITE}/icon-512.png" "${KABADDI_WEB}/icon.svg"
  COMMAND ${KABADDI_RSVG_CONVERT} -w 512 -h 512 -o "${KABADDI_SITE}/icon-maskable-512.png"
          "${KABADDI_WEB}/icon-maskable.svg"
  DEPENDS "${KABADDI_WEB}/icon.svg" "${KABADDI_WEB}/icon-maskable.svg"
  COMMENT "Drawing the icons")
add_custom_target(kabaddi_icons ALL DEPENDS ${KABADDI_ICONS})

# Last, with every file in place: the loading bar's sizes and the offline
# cache's version (cmake/WebOffline.cmake).
add_custom_target(kabaddi_offline ALL
  COMMAND ${CMAKE_COMMAND} "-DSITE=${KABADDI_SITE}" "-DTEMPLATES=${KABADDI_WEB}"
          "-DVERSION=${PROJECT_VERSION}" -P "${PROJECT_SOURCE_DIR}/cmake/WebOffline.cmake"
  DEPENDS "${KABADDI_WEB}/sw.js.in" "${KABADDI_WEB}/loading.js.in"
          "${PROJECT_SOURCE_DIR}/cmake/WebOffline.cmake"
  COMMENT "Versioning the offline files")
add_dependencies(kabaddi_offline kabaddi kabaddi_page kabaddi_icons)
