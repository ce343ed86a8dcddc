# Assets in the build tree: the hand-written data of assets/ copied as they are,
# plus the pictures, voices and deck templates that tools/ generates from the
# deck lists. Nothing generated lives in the source tree.
set(ZINTRA_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

add_custom_target(zintra_data_assets ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${ZINTRA_ASSET_DIR}
    COMMENT "Copying scenes, templates and clips")

# Debian's interpreter carries python3-pil; a user's own python3 may not.
find_program(ZINTRA_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZINTRA_PYTHON)
    find_program(ZINTRA_PYTHON NAMES python3 REQUIRED)
endif()

set(GENERATED_STAMP ${CMAKE_BINARY_DIR}/generated-assets.stamp)
if(ZINTRA_GENERATED_ASSETS)
    add_custom_command(OUTPUT ${GENERATED_STAMP}
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZINTRA_GENERATED_ASSETS} ${ZINTRA_ASSET_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_STAMP}
        COMMENT "Reusing generated assets from ${ZINTRA_GENERATED_ASSETS}")
else()
    file(GLOB_RECURSE GENERATOR_INPUTS CONFIGURE_DEPENDS tools/*.py assets/decks/*.json)
    add_custom_command(OUTPUT ${GENERATED_STAMP}
        COMMAND ${ZINTRA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/generate_assets.py
                --source ${CMAKE_SOURCE_DIR}/assets --out ${ZINTRA_ASSET_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_STAMP}
        DEPENDS ${GENERATOR_INPUTS}
        COMMENT "Generating pictures, voices and deck templates")
endif()
# The islands' challenges, previews and island pictures come from the
# difficulty table; they are made in either case (a few seconds), after the
# card pictures they show.
set(CURVE_STAMP ${CMAKE_BINARY_DIR}/generated-curve.stamp)
file(GLOB CURVE_INPUTS CONFIGURE_DEPENDS tools/assetgen/*.py tools/generate_curve.py tools/curve/*.json
     assets/decks/*.json assets/templates/Layouts/*.json assets/templates/Challenges/*.json
     assets/templates/Levels/*.json)
add_custom_command(OUTPUT ${CURVE_STAMP}
    COMMAND ${ZINTRA_PYTHON} ${CMAKE_SOURCE_DIR}/tools/generate_curve.py
            --source ${CMAKE_SOURCE_DIR}/assets --table ${CMAKE_SOURCE_DIR}/tools/curve/islands.json
            --out ${ZINTRA_ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${CURVE_STAMP}
    DEPENDS ${CURVE_INPUTS} ${GENERATED_STAMP}
    COMMENT "Generating the islands' challenges, previews and island pictures")
add_custom_target(zintra_generated_assets ALL DEPENDS ${GENERATED_STAMP} ${CURVE_STAMP})
add_dependencies(zintra_generated_assets zintra_data_assets)
add_dependencies(zintra zintra_generated_assets)
