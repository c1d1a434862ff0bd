# The browser build: one program, game.js and game.wasm, with the window
# front-end linked in and the game's data packed beside it (game.data), laid
# out with the page in build/web/site.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# SDL2_image's package asks for libpng even when, as here, it reads PNGs with
# its own stb_image and writes them with its own miniz.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)

file(GLOB_RECURSE WEB_FRONTEND_SOURCES CONFIGURE_DEPENDS frontend/*.cpp)
# A page has no windowless GL: its stand-in says so.
list(REMOVE_ITEM WEB_FRONTEND_SOURCES ${CMAKE_SOURCE_DIR}/frontend/HeadlessGlContext.cpp)

# The data is packed at the top of the page's file system, beside the program.
target_compile_definitions(busline_engine PRIVATE BUSLINE_DATA_FROM_BIN=".")

set(BUSLINE_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(BUSLINE_FONTS /usr/share/fonts/truetype/dejavu)
add_executable(busline_web app/web/WebMain.cpp app/web/BrowserStorage.cpp app/window/WindowFrontEnd.cpp
  ${WEB_FRONTEND_SOURCES})
add_dependencies(busline_web busline_frontend_includes)
target_link_libraries(busline_web PRIVATE busline_app
  SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static)
set_target_properties(busline_web PROPERTIES OUTPUT_NAME game SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${BUSLINE_WEB_SITE})
# The data is packed at the paths the desktop game reads: assets/ and config/
# under the working folder, the fonts where Debian keeps them; the scenarios
# so that the browser plays the same scripts as the native runner.
target_link_options(busline_web PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=8388608
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # What SDL's own browser code calls, which only emscripten's SDL port asks
  # for; in a file, since CMake cannot pass a "$" through to the linker.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebLibraryFunctions.json
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/config@/config"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/tests/scenarios@/tests/scenarios"
  "SHELL:--preload-file ${BUSLINE_FONTS}/DejaVuSans.ttf@${BUSLINE_FONTS}/DejaVuSans.ttf"
  "SHELL:--preload-file ${BUSLINE_FONTS}/DejaVuSans-Bold.ttf@${BUSLINE_FONTS}/DejaVuSans-Bold.ttf")

add_custom_command(TARGET busline_web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/web ${BUSLINE_WEB_SITE})
