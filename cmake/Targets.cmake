# Helpers for declaring targets.

# keltra_sources(<target> [<folder>...]) adds every source below the folders (default: the current one),
# so that a new file needs no edit of any list.
function(keltra_sources target)
    set(folders ${ARGN})
    if(NOT folders)
        set(folders .)
    endif()
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    target_sources(${target} PRIVATE ${sources})
endfunction()

# keltra_shared_pch(<name> <header>...) declares a precompiled header that other targets reuse with
# target_precompile_headers(<target> REUSE_FROM <name>).
function(keltra_shared_pch name)
    set(empty ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${empty} CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${empty})
    target_link_libraries(${name} PRIVATE PkgConfig::JSONCPP)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(KELTRA_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional> <list>
    <map> <memory> <mutex> <optional> <set> <source_location> <span> <sstream> <stop_token> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> <json/json.h>)
keltra_shared_pch(keltra-pch ${KELTRA_COMMON_HEADERS})
