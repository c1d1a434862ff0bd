# The browser build's libraries, made by scripts/web from Debian's source
# packages into the prefix the `web` preset searches. The header-only ones
# sit in the same prefix, copied from the machine's own headers.
find_package(SQLite3 REQUIRED)
find_path(BUSLINE_WEB_INCLUDE_DIR nlohmann/json.hpp REQUIRED)

add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE ${BUSLINE_WEB_INCLUDE_DIR})
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${BUSLINE_WEB_INCLUDE_DIR})

find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
