# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The vortena developers

# What makes a fresh build cheaper: ccache where it is installed, and the Qt
# headers that nearly every file includes parsed once a build rather than once a file.

# ccache's hits must survive a second clone in another folder: paths are taken
# relative to the sources, the working folder is left out of the hash, and the
# precompiled headers' own time stamps do not count.
find_program(VORTENA_CCACHE ccache)
if(VORTENA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${VORTENA_CCACHE})
endif()

option(VORTENA_PRECOMPILED_HEADERS "Precompile the Qt headers the targets share" ON)

# A precompiled header is shared only by targets compiled alike, so there is one
# for each pair of kind (a library's position-independent code, an executable's)
# and Qt modules (Core alone, or the widgets too); an executable's carries Qt Test,
# which every test includes.
set(vortena_pch_core <vector> <memory> <functional> <QString> <QStringList> <QList> <QHash> <QByteArray>
    <QFile> <QDir> <QFileInfo> <QObject> <QPointer> <QTimer> <QElapsedTimer>)
set(vortena_pch_widgets <QApplication> <QWidget> <QPainter> <QImage> <QFontMetrics> <QKeyEvent> <QMouseEvent>)
set(vortena_pch_test <QTest> <QSignalSpy> <QTemporaryDir>)

# Qt Test names each executable's own folders in its definitions, which would
# make every test's compilation differ from the shared header's, and from the
# same test's in another clone, whose ccache hash takes the definitions as
# written; no test looks for its data through them (QFINDTESTDATA: the tests
# are given their paths at run time), so Qt Test is linked without them.
if(TARGET Qt6::Test)
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
endif()

function(vortena_add_pch_producer name kind modules)
    if(kind STREQUAL "executable")
        file(WRITE ${PROJECT_BINARY_DIR}/pch/${name}.cpp "int main() { return 0; }\n")
        add_executable(${name} EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    else()
        file(WRITE ${PROJECT_BINARY_DIR}/pch/${name}.cpp "")
        add_library(${name} STATIC EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${modules})
    target_precompile_headers(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
endfunction()

if(VORTENA_PRECOMPILED_HEADERS)
    vortena_add_pch_producer(vortena_pch_library_core library Qt6::Core ${vortena_pch_core})
    vortena_add_pch_producer(vortena_pch_library_widgets library Qt6::Widgets ${vortena_pch_core} ${vortena_pch_widgets})
    vortena_add_pch_producer(vortena_pch_executable_core executable "Qt6::Core;Qt6::Test"
        ${vortena_pch_core} ${vortena_pch_test})
    vortena_add_pch_producer(vortena_pch_executable_widgets executable "Qt6::Widgets;Qt6::Test"
        ${vortena_pch_core} ${vortena_pch_widgets} ${vortena_pch_test})
endif()

# Whether TARGET is compiled with the Qt module (Widgets, Test), through any library it links.
function(vortena_links target module result)
    set(found OFF)
    set(seen "")
    set(queue ${target})
    while(queue AND NOT found)
        list(POP_FRONT queue current)
        if(current IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${current})
        if(current STREQUAL "Qt6::${module}")
            set(found ON)
        elseif(TARGET ${current} AND NOT current MATCHES "^Qt6::")
            get_target_property(direct ${current} LINK_LIBRARIES)
            get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
            foreach(library IN LISTS direct interface)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
                if(library)
                    list(APPEND queue ${library})
                endif()
            endforeach()
        endif()
    endwhile()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Gives every C++ target under DIRECTORY (recursively) the shared precompiled header
# of its kind; an executable that is not a test (the program's, a benchmark's) has
# too few files to gain from one.
function(vortena_share_precompiled_headers directory)
    if(NOT VORTENA_PRECOMPILED_HEADERS)
        return()
    endif()
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(sources ${target} SOURCES)
        if(NOT sources MATCHES "\\.cpp" OR target MATCHES "^vortena_pch_")
            continue()
        endif()
        # Qt Network's definitions would make every shared header unusable.
        get_target_property(direct ${target} LINK_LIBRARIES)
        if(direct MATCHES "Qt6::(Network|WebSockets)")
            continue()
        endif()
        vortena_links(${target} Widgets gui)
        vortena_links(${target} Gui paints)
        vortena_links(${target} Test test)
        # Qt Gui without the widgets has definitions neither shared header was made with.
        if(paints AND NOT gui)
            continue()
        endif()
        if(gui)
            set(modules widgets)
        else()
            set(modules core)
        endif()
        if(type STREQUAL "STATIC_LIBRARY")
            target_precompile_headers(${target} REUSE_FROM vortena_pch_library_${modules})
        elseif(type STREQUAL "EXECUTABLE" AND test)
            target_precompile_headers(${target} REUSE_FROM vortena_pch_executable_${modules})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        vortena_share_precompiled_headers(${subdirectory})
    endforeach()
endfunction()
