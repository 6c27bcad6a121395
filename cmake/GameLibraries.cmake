# The game's libraries below the front ends, one per layer, the same in
# every build: platform -> game -> scenes -> selfplay. Set
# KABADDI_PHYSICS_LIBRARY (the target that brings Bullet) before including.
# Bullet's headers stay private to the platform library, where only
# platform/physics/*.cpp include them.

file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
add_library(kabaddi_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(kabaddi_platform PUBLIC src)
target_link_libraries(kabaddi_platform PRIVATE ${KABADDI_PHYSICS_LIBRARY})

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS
  src/match/*.cpp src/raid/*.cpp src/defence/*.cpp src/setup/*.cpp
  src/presentation/*.cpp src/content/*.cpp)
add_library(kabaddi_game STATIC ${GAME_SOURCES})
target_link_libraries(kabaddi_game PUBLIC kabaddi_platform)

file(GLOB_RECURSE SCENE_SOURCES CONFIGURE_DEPENDS src/scenes/*.cpp)
add_library(kabaddi_scenes STATIC ${SCENE_SOURCES})
target_link_libraries(kabaddi_scenes PUBLIC kabaddi_game)

# Self-play: the scripted player and the match's journal and result, for
# headless runs, tests and benchmarks.
file(GLOB_RECURSE SELFPLAY_SOURCES CONFIGURE_DEPENDS src/selfplay/*.cpp)
add_library(kabaddi_selfplay STATIC ${SELFPLAY_SOURCES})
target_link_libraries(kabaddi_selfplay PUBLIC kabaddi_scenes)

# The game's version (cmake/WriteVersion.cmake), written at every build.
set(KABADDI_VERSION_HEADER "${CMAKE_BINARY_DIR}/generated/app/GameVersion.h")
add_custom_target(kabaddi_version_header
  COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DPROJECT_VERSION=${PROJECT_VERSION}
          -DOUT=${KABADDI_VERSION_HEADER} -P ${PROJECT_SOURCE_DIR}/cmake/WriteVersion.cmake
  BYPRODUCTS ${KABADDI_VERSION_HEADER}
  COMMENT "The game's version")
add_library(kabaddi_version INTERFACE)
target_include_directories(kabaddi_version INTERFACE "${CMAKE_BINARY_DIR}/generated")
add_dependencies(kabaddi_version kabaddi_version_header)
