add_custom_target(lint_qml)

# Every file below the current folder that matches one of the patterns. Only a development build has developer/.
function(kickvale_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    if(NOT KICKVALE_DEVELOPMENT)
        list(FILTER files EXCLUDE REGEX "^developer/")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# The static library of the current folder: all its sources but main.cpp.
function(kickvale_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    kickvale_glob(sources *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)

    # moc looks for new headers only when a CMake file has changed, so the list of sources is made into one.
    file(CONFIGURE OUTPUT ${target}_sources.cmake CONTENT "# ${sources}\n")
    include(${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake)

    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
    target_include_directories(${target} PUBLIC ${include_root})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
endfunction()

# A folder with screens: its library, and a QML module of its classes, QML files, pictures and data files.
# Topic folders don't exist at run time: all files of a module lie side by side under qrc:/Kickvale/<Name>/.
function(kickvale_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "LINKS;DEPENDENCIES")
    kickvale_add_library(${target} LINKS Qt6::Quick ${arg_LINKS})

    kickvale_glob(qml_files *.qml)
    kickvale_glob(resources *.svg *.json)
    foreach(file IN LISTS qml_files resources)
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()

    foreach(file IN LISTS qml_files)
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    kickvale_glob(headers *.h)
    list(TRANSFORM headers REPLACE "[^/]+$" "." OUTPUT_VARIABLE topics)
    list(REMOVE_DUPLICATES topics)
    target_include_directories(${target} PRIVATE ${topics})

    # qmlcachegen compiles the bindings that it can to C++ in every build, so the tests run the code that the game runs.
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        QML_FILES ${qml_files}
        RESOURCES ${resources}
        NO_LINT
    )

    # Reads the module's copy in the build folder, where the files lie as they do at run time.
    if(qml_files)
        string(REPLACE "." "/" module_path ${arg_URI})
        list(TRANSFORM qml_files REPLACE ".*/" "")
        add_custom_target(${target}_lint
            COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} ${qml_files}
            WORKING_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${module_path}
        )
        add_dependencies(${target}_lint ${target})
        add_dependencies(lint_qml ${target}_lint)
    endif()
endfunction()

# The test executable of one folder below tests/.
function(kickvale_add_tests folder)
    kickvale_glob(sources ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}_tests ${sources})
    target_link_libraries(${folder}_tests PRIVATE ${ARGN})
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
