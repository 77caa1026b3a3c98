# Runs the content generator into the content root whenever it or one of its inputs changes.
target_link_libraries(contentgen PRIVATE CLI11::CLI11)

set(CONTENTGEN_NODE_MODULES ${CMAKE_SOURCE_DIR}/build/sources/node_modules)
set(CONTENTGEN_SEED 5 CACHE STRING "Seed of the content generator's random choices")
set(CONTENTGEN_STAMP ${CMAKE_BINARY_DIR}/contentgen.stamp)
file(GLOB CONTENTGEN_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/*.svg
  ${CMAKE_SOURCE_DIR}/content/art/ui/*.svg ${CMAKE_SOURCE_DIR}/content/art/ui/achievements/*.svg)
set(CONTENTGEN_INPUTS
  ${CMAKE_SOURCE_DIR}/tools/contentgen/objects.txt
  ${CMAKE_SOURCE_DIR}/content/data/zandrel/patchwork_unlock_order_zandrel
  ${CMAKE_SOURCE_DIR}/scripts/content-sources.txt
  ${CONTENTGEN_ART})
# The packages are pinned, so their package.json files stand for all of their files.
foreach(package @twemoji/svg cldr-annotations-full)
  if(EXISTS ${CONTENTGEN_NODE_MODULES}/${package}/package.json)
    list(APPEND CONTENTGEN_INPUTS ${CONTENTGEN_NODE_MODULES}/${package}/package.json)
  endif()
endforeach()

add_custom_command(OUTPUT ${CONTENTGEN_STAMP}
  COMMAND contentgen
    --sources ${CONTENTGEN_NODE_MODULES}
    --art ${CMAKE_SOURCE_DIR}/content/art
    --objects ${CMAKE_SOURCE_DIR}/tools/contentgen/objects.txt
    --unlock-order ${CMAKE_SOURCE_DIR}/content/data/zandrel/patchwork_unlock_order_zandrel
    --out ${CONTENT_ROOT}
    --seed ${CONTENTGEN_SEED}
    --jobs 8
    --stamp ${CONTENTGEN_STAMP}
  DEPENDS contentgen ${CONTENTGEN_INPUTS}
  COMMENT "Generating the patchworks into ${CONTENT_ROOT}"
  VERBATIM)
add_custom_target(contentgen_run DEPENDS ${CONTENTGEN_STAMP})
add_dependencies(content contentgen_run)
