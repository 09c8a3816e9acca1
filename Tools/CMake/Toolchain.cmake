if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 destroys temporaries in co_await expressions twice. "
                        "Configure with a preset, which uses clang: cmake --preset dev")
endif()

option(YATZY_FUZZ "Instrument the code that the fuzzers test" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror)
# Clang 19 reports the insides of libstdc++ 12 as deprecated wherever std::stable_sort is used.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(QT_NO_KEYWORDS $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
if(YATZY_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link "-fsanitize-coverage-allowlist=${PROJECT_SOURCE_DIR}/Tests/Fuzz/covered.txt")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these ccache gives up on every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
endif()
