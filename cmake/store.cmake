# The record store's built-in constants: the readable default state under data/store is
# enciphered with the configured key at build time into a generated header.
add_executable(store_pack ${CMAKE_SOURCE_DIR}/tools/store_pack.cpp
  ${CMAKE_SOURCE_DIR}/platform/text/Base64.cpp ${CMAKE_SOURCE_DIR}/platform/text/XorCoding.cpp)
target_include_directories(store_pack PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(store_pack PRIVATE nlohmann_json::nlohmann_json)

set(RB_STORE_INPUTS
  ${CMAKE_SOURCE_DIR}/data/config/game.json
  ${CMAKE_SOURCE_DIR}/data/store/default_state.txt
  ${CMAKE_SOURCE_DIR}/data/store/race_record.txt
  ${CMAKE_SOURCE_DIR}/data/store/levels.txt)
set(RB_STORE_HEADER ${CMAKE_BINARY_DIR}/generated/store/DefaultStateData.h)
add_custom_command(
  OUTPUT ${RB_STORE_HEADER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/store
  COMMAND store_pack ${RB_STORE_INPUTS} ${RB_STORE_HEADER}
  DEPENDS store_pack ${RB_STORE_INPUTS}
  COMMENT "Enciphering the default stored state"
  VERBATIM)
add_custom_target(store_data DEPENDS ${RB_STORE_HEADER})
target_sources(rb_services PRIVATE ${RB_STORE_HEADER})
add_dependencies(rb_services store_data)
