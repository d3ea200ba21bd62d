# The game's sound clips: tools/soundgen synthesizes every effect and the music loops into
# <build>/data/sounds at build time. The game looks there (next to its binary) at run time;
# RB_SOUNDS_DIR overrides the folder.
file(GLOB RB_SOUNDGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
add_executable(soundgen ${RB_SOUNDGEN_SOURCES} ${CMAKE_SOURCE_DIR}/platform/audio/AudioClip.cpp)
target_include_directories(soundgen PRIVATE ${CMAKE_SOURCE_DIR})

set(RB_SOUNDS_DIR ${CMAKE_BINARY_DIR}/data/sounds)
set(RB_SOUNDS_STAMP ${RB_SOUNDS_DIR}/clips.txt)
add_custom_command(
  OUTPUT ${RB_SOUNDS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:soundgen> ${RB_SOUNDS_DIR}
  DEPENDS soundgen
  COMMENT "Synthesizing the game's sounds"
  VERBATIM)
add_custom_target(sounds ALL DEPENDS ${RB_SOUNDS_STAMP})
add_dependencies(rb_core sounds)
target_compile_definitions(rb_core PUBLIC RB_BUILD_SOUNDS_DIR="${RB_SOUNDS_DIR}")
