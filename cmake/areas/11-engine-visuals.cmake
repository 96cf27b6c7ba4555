# engine/: the visual half of the engine layer (pictures, text, nodes that draw, audio, rendering).
# Placeholder pictures for every picture path, written into the build's asset folder.
set(QUINTARA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
add_library(q_placeholders STATIC tools/PlaceholderWriter.cpp tools/PlaceholderSizes.cpp)
target_include_directories(q_placeholders PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(q_placeholders PUBLIC PkgConfig::SDL2)
# The picture and sound lists are written from the resource tables, so that the two cannot drift.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUINTARA_PICTURE_PATHS ${CMAKE_BINARY_DIR}/generated/PicturePaths.cpp)
add_custom_command(
  OUTPUT ${QUINTARA_PICTURE_PATHS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/picture_paths.py
          ${CMAKE_SOURCE_DIR}/Classes/resources/TextureConstants.h ${QUINTARA_PICTURE_PATHS}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/picture_paths.py ${CMAKE_SOURCE_DIR}/Classes/resources/TextureConstants.h
          ${CMAKE_SOURCE_DIR}/Classes/resources/TextureImagesEn.h ${CMAKE_SOURCE_DIR}/Classes/resources/TextureImagesTw.h
  COMMENT "Writing the picture path list")
add_executable(placeholder_assets tools/PlaceholderAssets.cpp ${QUINTARA_PICTURE_PATHS})
target_include_directories(placeholder_assets PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes
                           ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(placeholder_assets PRIVATE q_placeholders)
add_custom_command(
  OUTPUT ${QUINTARA_ASSET_DIR}/.placeholders
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:placeholder_assets> ${QUINTARA_ASSET_DIR}
  DEPENDS placeholder_assets
  COMMENT "Writing placeholder pictures")
add_custom_target(placeholder_pictures ALL DEPENDS ${QUINTARA_ASSET_DIR}/.placeholders)

# Tests that load placeholders link this: QUINTARA_ASSET_DIR names the folder.
add_library(q_test_assets INTERFACE)
target_compile_definitions(q_test_assets INTERFACE QUINTARA_ASSET_DIR="${QUINTARA_ASSET_DIR}")
add_dependencies(q_test_assets placeholder_pictures)

quintara_test(engine_visuals
  SOURCES
    tests/engine_visuals/AudioEngineTest.cpp
    tests/engine_visuals/PictureTest.cpp
    tests/engine_visuals/RendererTest.cpp
    tests/engine_visuals/SpriteTest.cpp
    tests/engine_visuals/LabelTest.cpp
    tests/engine_visuals/SceneRenderTest.cpp
    tests/engine_visuals/TableViewTest.cpp
    tests/engine_visuals/EditBoxTest.cpp
    tests/engine_visuals/ArmatureTest.cpp
    ${QUINTARA_PICTURE_PATHS}
  LIBS q_engine q_placeholders q_test_assets)
add_dependencies(test_engine_visuals placeholder_pictures)

quintara_bench(engine_visuals
  SOURCES
    bench/RenderBench.cpp
  LIBS q_engine)

quintara_fuzz(armature_description
  SOURCES fuzz/ArmatureDescriptionFuzz.cpp
  LIBS q_engine
  RUNS 5000)
