# Sound effects and music: tools/soundgen synthesises them into the content root. The tool
# carries its recipes, so it runs again only when it is rebuilt.
file(GLOB SOUNDGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
if(NOT SOUNDGEN_SOURCES)
  return()
endif()
# The log alone of the engine, so that engine changes do not rebuild the tool and its output.
add_executable(soundgen ${SOUNDGEN_SOURCES} ${CMAKE_SOURCE_DIR}/engine/core/log.cpp)
target_include_directories(soundgen PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(soundgen PRIVATE ${PATCHWORK_WARNINGS})
target_link_libraries(soundgen PRIVATE PkgConfig::SNDFILE nlohmann_json::nlohmann_json fmt::fmt CLI11::CLI11
  Threads::Threads)

set(SOUND_MANIFEST ${CONTENT_ROOT}/assets/sound_manifest.json)
add_custom_command(OUTPUT ${SOUND_MANIFEST}
  COMMAND soundgen --out ${CONTENT_ROOT}
  DEPENDS soundgen
  COMMENT "Synthesising sound effects and music"
  VERBATIM)
add_custom_target(sounds DEPENDS ${SOUND_MANIFEST})
add_dependencies(content sounds)
