include(GoogleTest)

# The Qt and standard headers that nearly every file needs are compiled once. A file must not rely on them: every
# source and header includes what it uses, which the build without them (TARNIX_PRECOMPILE OFF) shows.
if(TARNIX_PRECOMPILE)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
    add_library(tarnix_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(tarnix_precompiled PRIVATE Qt6::Core)
    target_precompile_headers(tarnix_precompiled PRIVATE
        <QCoreApplication> <QDebug> <QDir> <QHash> <QLoggingCategory> <QObject> <QTimer> <QUrl> <QVariant>
        <algorithm> <array> <chrono> <coroutine> <functional> <map> <memory> <optional> <ranges> <span> <vector>)
endif()

# USES names the project's own folders (by their last path segment), LIBRARIES everything else.
function(_tarnix_link target visibility uses libraries)
    if(TARNIX_PRECOMPILE)
        target_precompile_headers(${target} REUSE_FROM tarnix_precompiled)
    endif()
    target_link_libraries(${target} ${visibility} Qt6::Core ${libraries})
    foreach(used IN LISTS uses)
        if(NOT TARGET tarnix_${used})
            message(FATAL_ERROR "${target} may not use ${used}: that folder does not come before it")
        endif()
        target_link_libraries(${target} ${visibility} tarnix_${used} $<TARGET_NAME_IF_EXISTS:tarnix_${used}plugin>)
    endforeach()
endfunction()

function(_tarnix_automoc target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # A new header makes CMake configure again, but would not make it look for that header's classes.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

function(_tarnix_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(_tarnix_add_qml target uri sources uses imports typed)
    _tarnix_glob(qmlFiles qml/*.qml)
    foreach(file IN LISTS qmlFiles)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
        # A piece in an internal/ folder is for the module's own files alone.
        if(file MATCHES "/internal/")
            set_source_files_properties(${file} PROPERTIES QT_QML_INTERNAL_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    foreach(file IN LISTS sources)
        cmake_path(GET file PARENT_PATH directory)
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${directory})
    endforeach()

    _tarnix_of_used(usedUris "${uses}" QT_QML_MODULE_URI)
    set(dependencies QtQuick ${imports} ${usedUris})
    if(NOT TARNIX_COMPILE_QML)
        set(options NO_CACHEGEN)
    endif()
    string(REPLACE . / path ${uri})
    set(outputDirectory ${PROJECT_BINARY_DIR}/qml/${path})
    if(typed)
        list(APPEND options IMPORT_PATH ${PROJECT_BINARY_DIR}/qml)
    endif()
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_LINT ${options}
        OUTPUT_DIRECTORY ${outputDirectory} DEPENDENCIES ${dependencies} QML_FILES ${qmlFiles})
    target_link_libraries(${target} PUBLIC Qt6::Quick)

    # Qt makes a compiled file depend on its own module's type files alone; typed, it also reads those of the modules
    # below, so a change to one of their types must compile it again.
    if(typed AND TARNIX_COMPILE_QML)
        _tarnix_of_used(usedTypes "${uses}" TARNIX_QML_TYPES)
        get_target_property(compiled ${target} SOURCES)
        list(FILTER compiled INCLUDE REGEX "/\\.rcc/qmlcache/.*_(qml|js|mjs)\\.cpp$")
        foreach(file IN LISTS compiled)
            add_custom_command(OUTPUT ${file} APPEND DEPENDS ${usedTypes})
        endforeach()
    endif()
    get_target_property(typeInfo ${target} QT_QML_MODULE_TYPEINFO)
    set(ownTypes ${outputDirectory}/qmldir ${outputDirectory}/${typeInfo})
    foreach(file IN LISTS qmlFiles)
        cmake_path(GET file FILENAME alias)
        list(APPEND ownTypes ${outputDirectory}/${alias})
    endforeach()
    set_property(TARGET ${target} APPEND PROPERTY TARNIX_QML_TYPES ${ownTypes})
endfunction()

# The values of `property` of the libraries of the folders in `uses`, once each, where they have it: their QML modules'
# URIs (QT_QML_MODULE_URI), or the type files (qmldir, qmltypes and the QML copied beside them) of the QML modules that
# they are or build on (TARNIX_QML_TYPES).
function(_tarnix_of_used result uses property)
    set(values)
    foreach(used IN LISTS uses)
        get_target_property(value tarnix_${used} ${property})
        if(value)
            list(APPEND values ${value})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES values)
    set(${result} ${values} PARENT_SCOPE)
endfunction()

# Makes the current folder the library tarnix_<name>: its C++ sources, qml/ as the module URI, assets/ as
# :/<name>/assets, translations/ as :/translations, and tests/ as the program <name>_tests, which TEST_VIRTUAL_DISPLAY
# runs on a virtual display for what only draws with GL. IMPORTS names the Qt QML modules whose C++ types the module's
# own types build on, such as QtQuick3D. With TYPED_QML the compiler of the module's QML reads the other modules' types
# where the build puts them, and so turns into C++ the bindings that use them, which the script engine would otherwise
# run and which leave it garbage; a module takes it once its QML runs clean compiled so.
function(tarnix_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "TEST_VIRTUAL_DISPLAY;TYPED_QML" "URI" "USES;LIBRARIES;IMPORTS;TEST_USES;TEST_LIBRARIES")
    set(target tarnix_${name})
    _tarnix_glob(sources *.h *.cpp)
    list(FILTER sources EXCLUDE REGEX "^tests/|^main\\.cpp$")
    add_library(${target} STATIC ${sources})
    _tarnix_automoc(${target})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    _tarnix_link(${target} PUBLIC "${arg_USES}" "${arg_LIBRARIES}")
    _tarnix_of_used(usedTypes "${arg_USES}" TARNIX_QML_TYPES)
    set_target_properties(${target} PROPERTIES TARNIX_QML_TYPES "${usedTypes}")

    if(arg_URI)
        _tarnix_add_qml(${target} ${arg_URI} "${sources}" "${arg_USES}" "${arg_IMPORTS}" ${arg_TYPED_QML})
    endif()
    _tarnix_glob(assets assets/*)
    if(assets)
        qt_add_resources(${target} ${name}_assets PREFIX /${name} FILES ${assets})
    endif()
    _tarnix_glob(translations translations/*.ts)
    if(translations)
        qt_add_translation(compiled ${translations} OPTIONS -silent)
        qt_add_resources(${target} ${name}_translations PREFIX /translations BASE ${CMAKE_CURRENT_BINARY_DIR}
            FILES ${compiled})
    endif()
    _tarnix_glob(tests tests/*.cpp)
    if(tests)
        if(arg_TEST_VIRTUAL_DISPLAY)
            set(display VIRTUAL_DISPLAY)
        endif()
        tarnix_tests(${name}_tests tests ${display} USES ${name} ${arg_TEST_USES} LIBRARIES ${arg_TEST_LIBRARIES})
    endif()
endfunction()

# A program made of the current folder's main.cpp.
function(tarnix_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
    add_executable(${name} main.cpp)
    _tarnix_link(${name} PRIVATE "${arg_USES}" "${arg_LIBRARIES}")
endfunction()

# A test program made of the C++ files in `directory`; its other files become resources under :/<directory>.
# CTest runs it without a display, or each of its tests on a VIRTUAL_DISPLAY of its own.
function(tarnix_tests name directory)
    cmake_parse_arguments(PARSE_ARGV 2 arg "VIRTUAL_DISPLAY" "" "USES;LIBRARIES")
    _tarnix_glob(sources ${directory}/*.h ${directory}/*.cpp)
    add_executable(${name} ${sources})
    _tarnix_automoc(${name})
    _tarnix_link(${name} PRIVATE "${arg_USES}" "tarnix_testing;${arg_LIBRARIES}")
    _tarnix_glob(fixtures ${directory}/*)
    list(REMOVE_ITEM fixtures ${sources})
    if(fixtures)
        qt_add_resources(${name} ${name}_fixtures PREFIX / FILES ${fixtures})
    endif()
    if(arg_VIRTUAL_DISPLAY)
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/virtual-display)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 LABELS ${name})
endfunction()
