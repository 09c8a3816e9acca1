# The game finds its content in ../share/games/yatzy, seen from its executable, in the build folder as after installing.
set(YATZY_CONTENT_DIR "${PROJECT_BINARY_DIR}/share/games/yatzy")
file(MAKE_DIRECTORY "${YATZY_CONTENT_DIR}")

get_target_property(MOC Qt6::moc LOCATION)
configure_file("${CMAKE_CURRENT_LIST_DIR}/quick-moc.in" "${PROJECT_BINARY_DIR}/quick-moc" @ONLY)

# Makes TARGET the one that yatzy_sources() adds to, in this folder and below. A layer WITHOUT_QUICK has nothing of
# Qt Quick among the headers that every one of its sources sees, cannot include it and must not link it either.
macro(yatzy_layer target)
    cmake_parse_arguments(yatzy_layer "WITHOUT_QUICK" "" "" ${ARGN})
    set(YATZY_LAYER ${target})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE "${PROJECT_BINARY_DIR}/quick-moc")
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <span>
        <stdexcept> <variant> <vector> <QString>)
    if(yatzy_layer_WITHOUT_QUICK)
        # Qt's include folder holds every module, so a path such as <QtQuick/QQuickItem> would otherwise compile. The
        # headers found here first stop the build on any include of Qt Quick, QML or Qt GUI, direct or not.
        target_include_directories(${target} BEFORE PRIVATE "${PROJECT_SOURCE_DIR}/Tools/CMake/WithoutQuick")
    else()
        target_precompile_headers(${target} PRIVATE <QColor> <QImage> <QPointer> <QQmlComponent> <QQuickItem>)
    endif()
endmacro()

# Adds a folder's C++ files and templates to its layer, or to the one named after LAYER.
function(yatzy_sources)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "LAYER" "")
    set(layer ${YATZY_LAYER})
    if(arg_LAYER)
        set(layer ${arg_LAYER})
    endif()
    foreach(file IN LISTS arg_UNPARSED_ARGUMENTS)
        cmake_path(ABSOLUTE_PATH file)
        if(file MATCHES "\\.qml$")
            set_property(TARGET ${layer} APPEND PROPERTY YATZY_TEMPLATES "${file}")
        else()
            target_sources(${layer} PRIVATE "${file}")
        endif()
    endforeach()
endfunction()

# Compiles the layer's templates into it. Call it after the last yatzy_sources().
function(yatzy_embed_templates)
    get_property(templates TARGET ${YATZY_LAYER} PROPERTY YATZY_TEMPLATES)
    if(NOT templates)
        return()
    endif()
    list(REMOVE_DUPLICATES templates)
    foreach(template IN LISTS templates)
        cmake_path(GET template FILENAME name)
        string(APPEND entries "<file alias=\"${name}\">${template}</file>\n")
    endforeach()
    set(list "${CMAKE_CURRENT_BINARY_DIR}/${YATZY_LAYER}Templates.qrc")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/${YATZY_LAYER}Templates.cpp")
    file(CONFIGURE OUTPUT "${list}" CONTENT "<RCC><qresource prefix=\"/Templates\">\n${entries}</qresource></RCC>\n")
    add_custom_command(OUTPUT "${source}"
        COMMAND Qt6::rcc --name ${YATZY_LAYER}Templates --output "${source}" "${list}"
        DEPENDS "${list}" ${templates}
        COMMENT "Embedding the templates of ${YATZY_LAYER}")
    set_source_files_properties("${source}" PROPERTIES SKIP_AUTOGEN ON SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${YATZY_LAYER} PRIVATE "${source}")
endfunction()

# Links the whole app into an executable. The layers are object libraries, so that the linker keeps the types that
# only templates name.
function(yatzy_link_app target)
    target_link_libraries(${target} PRIVATE Platform Runtime)
    add_dependencies(${target} Content)
endfunction()
