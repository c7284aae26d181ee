# The vocabulary in which the other build files are written.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# What every target of the project is compiled with.
add_library(Common INTERFACE)
target_include_directories(Common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(Common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(Common INTERFACE fmt::fmt glm::glm)

set(STANDARD_HEADERS <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility>
    <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>)

# add_precompiled_header(NAME HEADER...) makes a header that add_folder() can share among targets.
function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    target_link_libraries(${name} PRIVATE Common)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_header(StandardHeader ${STANDARD_HEADERS})

# add_folder(TARGET FOLDER [EXCLUDE REGEX] [HEADER NAME]) compiles every source below FOLDER into TARGET.
function(add_folder target folder)
    cmake_parse_arguments(arg "" "EXCLUDE;HEADER" "" ${ARGN})
    file(GLOB_RECURSE sources RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE Common)
    if(NOT UNITY)
        return()
    endif()

    if(NOT arg_HEADER)
        set(arg_HEADER StandardHeader)
    endif()
    target_precompile_headers(${target} REUSE_FROM ${arg_HEADER})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH group)
        string(REPLACE ${PROJECT_BINARY_DIR} "" group "${group}")
        string(MAKE_C_IDENTIFIER "In_${group}" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
endfunction()

# use_headers(TARGET NAME...) lets them include these packages' headers, for a library that they open themselves.
function(use_headers target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} QUIET REQUIRED ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
    endforeach()
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()

# use_packages(TARGET NAME...) lets the sources of TARGET, but not its users, call these pkg-config packages.
function(use_packages target)
    foreach(package IN LISTS ARGN)
        pkg_check_modules(${package} QUIET REQUIRED IMPORTED_TARGET ${package})
        # Only folders and libraries: a package's own compiler options would not match the precompiled header.
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${package}_LINK_LIBRARIES})
    endforeach()
endfunction()
