# The browser build's libraries: SDL2, SDL2_image, libpng, zlib and Box2D compiled to
# WebAssembly by tools/web.sh into its cache (CMAKE_PREFIX_PATH), and the header-only JSON
# library from the build machine's own package.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Only the JSON headers, not the rest of the machine's include folder, which is not for
# WebAssembly.
set(toyroom_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${toyroom_host_headers})
file(CREATE_LINK /usr/include/nlohmann ${toyroom_host_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${toyroom_host_headers})

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(PNG REQUIRED)
# The static packages name their targets -static only.
if(NOT TARGET SDL2_image::SDL2_image)
  add_library(SDL2_image::SDL2_image INTERFACE IMPORTED)
  set_target_properties(SDL2_image::SDL2_image PROPERTIES
    INTERFACE_LINK_LIBRARIES SDL2_image::SDL2_image-static)
endif()
# Nothing of the command line's own library is built for the page.
add_library(CLI11::CLI11 INTERFACE IMPORTED)
