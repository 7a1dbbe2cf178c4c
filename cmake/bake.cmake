# The target `assets` bakes assets/ into the build folder. It always runs: the bake itself knows what has changed.
find_program(PYTHON python3 REQUIRED)
pkg_check_modules(RASTER REQUIRED IMPORTED_TARGET librsvg-2.0 libpng)

file(GLOB rasteriser_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/rasteriser/*.cpp)
add_executable(rasteriser ${rasteriser_sources})
target_link_libraries(rasteriser PRIVATE PkgConfig::RASTER Threads::Threads)
# A build tool: the same in every preset.
target_compile_options(rasteriser PRIVATE -O2 -fno-sanitize=all)
target_link_options(rasteriser PRIVATE -fno-sanitize=all)

# The sanitizer build shares the release build's bake.
set(bake_root ${PROJECT_BINARY_DIR})
if(PUPCAST_SANITIZE)
    set(bake_root ${PROJECT_SOURCE_DIR}/build)
endif()
if(NOT bake_root STREQUAL PROJECT_BINARY_DIR)
    file(RELATIVE_PATH shared_assets ${PROJECT_BINARY_DIR} ${bake_root}/assets)
    file(CREATE_LINK ${shared_assets} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
endif()

add_custom_target(assets ALL
    COMMAND ${PYTHON} -B -m bake --assets ${PROJECT_SOURCE_DIR}/assets --output ${bake_root}/assets
            --work ${bake_root}/bake --rasteriser $<TARGET_FILE:rasteriser>
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
    COMMENT "Baking the assets"
    VERBATIM)
add_dependencies(assets rasteriser)
