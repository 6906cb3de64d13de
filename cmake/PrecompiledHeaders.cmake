# Precompiled headers, one set per kind of layer. Qt's headers are most of what one of our files
# compiles (a 40-line file preprocesses to over 100,000 lines of them), so each set is compiled
# once, in a target of its own, and every target of that kind reuses it. The sets hold only
# outside headers that change with the system, never ours: editing a header of ours recompiles
# the files that include it and nothing else.
option(ABE_PRECOMPILE_HEADERS "Precompile the Qt and standard headers, one set per kind of layer" ON)

set(ABE_PCH_CORE_HEADERS
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <vector>
    <QtCore/QByteArray> <QtCore/QDateTime> <QtCore/QDir> <QtCore/QFile> <QtCore/QFileInfo>
    <QtCore/QHash> <QtCore/QList> <QtCore/QMap> <QtCore/QObject> <QtCore/QPointer>
    <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant>)
set(ABE_PCH_WIDGETS_HEADERS ${ABE_PCH_CORE_HEADERS}
    <QtGui/QIcon> <QtWidgets/QBoxLayout> <QtWidgets/QCheckBox> <QtWidgets/QDialog>
    <QtWidgets/QGridLayout> <QtWidgets/QHeaderView> <QtWidgets/QLabel> <QtWidgets/QLineEdit>
    <QtWidgets/QMenu> <QtWidgets/QPushButton> <QtWidgets/QRadioButton> <QtWidgets/QTreeWidget>)
set(ABE_PCH_TESTS_HEADERS ${ABE_PCH_WIDGETS_HEADERS}
    <QtCore/QProcess> <QtCore/QTemporaryDir> <gmock/gmock.h> <gtest/gtest.h>)

# The target that compiles one set, with the flags every target of ours has (those of
# abe_set_warnings among them: a header compiled with other flags is not used).
function(_abe_precompiled_set set)
    set(owner abe_pch_${set})
    if(TARGET ${owner})
        return()
    endif()
    # CMake attaches a precompiled header to a target's sources: the owner compiles an empty one.
    set(source ${CMAKE_BINARY_DIR}/precompiled/${owner}.cpp)
    if(NOT EXISTS ${source})
        file(WRITE ${source} "")
    endif()
    add_library(${owner} OBJECT ${source})
    # Nothing of Qt's to generate for it: moc would only warn about the empty source.
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    # The compiler takes a set only where every macro it was compiled with is defined alike, so
    # the owner defines no more than its users all do: the tests' set sees the widget headers
    # through their folders alone, as some tests link QtCore only.
    if(set STREQUAL "core" OR set STREQUAL "core_hidden")
        target_link_libraries(${owner} PRIVATE Qt6::Core)
        target_precompile_headers(${owner} PRIVATE ${ABE_PCH_CORE_HEADERS})
    elseif(set STREQUAL "widgets")
        target_link_libraries(${owner} PRIVATE Qt6::Widgets)
        target_precompile_headers(${owner} PRIVATE ${ABE_PCH_WIDGETS_HEADERS})
    else()
        target_link_libraries(${owner} PRIVATE Qt6::Core GTest::gtest GTest::gmock)
        target_include_directories(${owner} SYSTEM PRIVATE
            $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
        target_precompile_headers(${owner} PRIVATE ${ABE_PCH_TESTS_HEADERS})
    endif()
    if(set STREQUAL "core_hidden")
        # The interface library's parts export their C API only: clang takes a set only where
        # the default visibility is the same, and GCC would give its inline functions the wrong one.
        set_target_properties(${owner} PROPERTIES
            POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
    abe_set_warnings(${owner})
endfunction()

# abe_precompile_headers(<target> core|core_hidden|widgets|tests): the target's files start from
# that set; core_hidden is the QtCore set for targets built with hidden visibility.
function(abe_precompile_headers target set)
    if(NOT ABE_PRECOMPILE_HEADERS)
        return()
    endif()
    _abe_precompiled_set(${set})
    target_precompile_headers(${target} REUSE_FROM abe_pch_${set})
    # A set the compiler cannot use (built with other flags) is a warning, an error under -Werror:
    # it would otherwise be parsed again, silently, in every file.
    target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()
