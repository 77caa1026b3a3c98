# Assembles the content root build/content/ from content/ (hand-written files), the system's
# Noto fonts and, where present, the content generator.
set(CONTENT_ROOT ${CMAKE_BINARY_DIR}/content)
set(CONTENT_OUTPUTS "")

file(GLOB_RECURSE HAND_CONTENT RELATIVE ${CMAKE_SOURCE_DIR}/content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
foreach(rel IN LISTS HAND_CONTENT)
  # content/art holds generator inputs, not game content.
  if(rel MATCHES "^art/")
    continue()
  endif()
  set(out ${CONTENT_ROOT}/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/content/${rel} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/content/${rel}
    COMMENT "" VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${out})
endforeach()

# The four font groups. One CJK face serves Japanese, Chinese and Korean alike.
set(NOTO_DIR /usr/share/fonts/truetype/noto)
set(NOTO_CJK_DIR /usr/share/fonts/opentype/noto)
set(FONT_SOURCES
  "latin.ttf=${NOTO_DIR}/NotoSans-Regular.ttf"
  "cyrillic.ttf=${NOTO_DIR}/NotoSans-Regular.ttf"
  "arabic.ttf=${NOTO_DIR}/NotoSansArabic-Regular.ttf"
  "asia_hangul.ttf=${NOTO_CJK_DIR}/NotoSansCJK-Regular.ttc")
foreach(pair IN LISTS FONT_SOURCES)
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 name)
  list(GET parts 1 src)
  set(out ${CONTENT_ROOT}/assets/fonts/${name})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${out}
    DEPENDS ${src} VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${out})
endforeach()

add_custom_target(content ALL DEPENDS ${CONTENT_OUTPUTS})
include(${CMAKE_SOURCE_DIR}/cmake/soundgen.cmake)
if(EXISTS ${CMAKE_SOURCE_DIR}/cmake/contentgen.cmake)
  include(${CMAKE_SOURCE_DIR}/cmake/contentgen.cmake)
endif()
