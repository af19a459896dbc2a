# The game's areas (services, progression, liveops, minigames, flow) each have a CMakeLists.txt that
# calls zelta_game_area(). The areas call each other directly by the game's own class names, in both
# directions (the result flow and the mini-games, the analytics and the ranks), so their objects are
# linked as one library, zelta_game, that zelta_game_link_unit() assembles after the last area.

# Sources of developer-only pieces (the developer panels and their scene content): built into a
# developer build only.
set(ZELTA_DEVELOPER_SOURCES_REGEX "/services/cheat/|/flow/scenes/DeveloperPanels[^/]*\\.cpp$")

# An object library zelta_<area> of every source under the area's folder (new files are found
# wherever they land), linked to the layers the area builds on.
function(zelta_game_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)

  set(developer ${sources})
  list(FILTER developer INCLUDE REGEX "${ZELTA_DEVELOPER_SOURCES_REGEX}")
  if(developer)
    list(REMOVE_ITEM sources ${developer})
  endif()

  # Sources that test the ZELTA_DEVELOPER_BUILD switch are compiled apart from the rest, so that a
  # switch-off test library can reuse every other object (re-run cmake after adding the switch to a source).
  set(switched)
  foreach(src ${sources})
    file(STRINGS ${src} mentions REGEX "ZELTA_DEVELOPER_BUILD" LIMIT_COUNT 1)
    if(mentions)
      list(APPEND switched ${src})
    endif()
  endforeach()
  if(switched)
    list(REMOVE_ITEM sources ${switched})
  endif()

  add_library(zelta_${area} OBJECT ${sources})
  target_link_libraries(zelta_${area} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY ZELTA_GAME_AREAS zelta_${area})
  set_property(GLOBAL APPEND PROPERTY ZELTA_GAME_SWITCHED_SOURCES ${switched})
  set_property(GLOBAL APPEND PROPERTY ZELTA_GAME_DEVELOPER_SOURCES ${developer})
  set_property(GLOBAL APPEND PROPERTY ZELTA_GAME_DEPS ${ARG_DEPS})
endfunction()

# One library (and, in a developer build with tests, the same without the developer switch) from the
# areas' objects.
function(zelta_game_link_unit)
  get_property(areas GLOBAL PROPERTY ZELTA_GAME_AREAS)
  get_property(switched GLOBAL PROPERTY ZELTA_GAME_SWITCHED_SOURCES)
  get_property(developer GLOBAL PROPERTY ZELTA_GAME_DEVELOPER_SOURCES)
  get_property(deps GLOBAL PROPERTY ZELTA_GAME_DEPS)
  list(REMOVE_DUPLICATES deps)
  set(objects)
  foreach(area ${areas})
    list(APPEND objects $<TARGET_OBJECTS:${area}>)
  endforeach()

  add_library(zelta_game STATIC ${objects} ${switched})
  target_link_libraries(zelta_game PUBLIC ${deps})
  if(ZELTA_DEVELOPER_BUILD)
    target_sources(zelta_game PRIVATE ${developer})
    target_compile_definitions(zelta_game PUBLIC ZELTA_DEVELOPER_BUILD)
    if(ZELTA_BUILD_TESTS)
      # The same game with the switch off, for the test that a release carries no developer piece:
      # only the switched sources are compiled again.
      add_library(zelta_game_nodev STATIC ${objects} ${switched})
      target_link_libraries(zelta_game_nodev PUBLIC ${deps})
    endif()
  endif()
endfunction()
