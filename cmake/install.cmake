# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and packaging of the program `lab11`, included by the top-level
# CMakeLists.txt once the target exists (and by the Windows compile check in
# tests/package/windows, which defines a stand-in `lab11`).
#
#   cmake --install <build> [--prefix /usr/local]   the program, its desktop
#       entry, icons, AppStream metainfo, manual pages, copyright and
#       changelog (GNUInstallDirs layout)
#   cpack --config <build>/CPackConfig.cmake        a Debian package
#
# The version is the project's (project(VERSION)); the desktop entry, the
# metainfo, the changelog, the package and the Windows executable's version
# resource all take it from there.
#
# On Windows the executable carries the icon, its version and the manifest
# that asks for version 6 of the common controls.
include(GNUInstallDirs)

get_filename_component(lab11_root "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
set(LAB11_APP_ID ru.fizlab.lab11)

# Whoever publishes the package names themselves here, with an address that
# reaches them; the default names the project with a reserved domain.
set(LAB11_PACKAGE_MAINTAINER "lab11 developers <lab11@fizlab.example>"
    CACHE STRING "The package's Maintainer and the signature of its changelog entry")
set(LAB11_HOMEPAGE "https://fizlab.example/lab11" CACHE STRING "The program's home page, named in its metainfo")
# Empty for a package built from this tree as it stands (a native package,
# version = project version); a publisher who rebuilds it sets a Debian
# revision, and the changelog becomes changelog.Debian.gz.
set(LAB11_DEBIAN_REVISION "" CACHE STRING "Debian revision of the package (empty: none)")

# Every library the program needs lies in the system's own folders: no
# run-time search path (qt_standard_project_setup would add $ORIGIN/../lib).
set_target_properties(lab11 PROPERTIES INSTALL_RPATH "")
install(TARGETS lab11 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
    enable_language(RC)
    set(lab11_rc ${CMAKE_CURRENT_BINARY_DIR}/packaging/lab11.rc)
    configure_file(${lab11_root}/packaging/lab11.rc.in ${lab11_rc} @ONLY)
    # Source properties belong to a folder: set them where lab11 is made.
    set_source_files_properties(${lab11_rc} TARGET_DIRECTORY lab11 PROPERTIES
        INCLUDE_DIRECTORIES "${lab11_root}/packaging;${lab11_root}/assets/icon")
    if(MSVC)
        # The MSVC linker writes a manifest of its own and merges this one into it.
        target_sources(lab11 PRIVATE ${lab11_rc} ${lab11_root}/packaging/lab11.manifest)
    else()
        # MinGW's linker embeds none: the resource script carries it.
        set_property(SOURCE ${lab11_rc} TARGET_DIRECTORY lab11 APPEND PROPERTY COMPILE_DEFINITIONS
            LAB11_RC_MANIFEST)
        target_sources(lab11 PRIVATE ${lab11_rc})
    endif()
elseif(UNIX AND NOT APPLE)
    configure_file(${lab11_root}/packaging/${LAB11_APP_ID}.desktop.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${LAB11_APP_ID}.desktop @ONLY)
    configure_file(${lab11_root}/packaging/${LAB11_APP_ID}.metainfo.xml.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/${LAB11_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${LAB11_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/${LAB11_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${lab11_root}/assets/icon/lab11.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${LAB11_APP_ID}.svg)
    foreach(size 16 22 24 32 48 64 128 256)
        install(FILES ${lab11_root}/assets/icon/hicolor/${size}x${size}/apps/lab11.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${LAB11_APP_ID}.png)
    endforeach()
    include(${CMAKE_CURRENT_LIST_DIR}/debian-docs.cmake)
endif()

# The Debian package: the same files under /usr. Its dependencies are the
# packages of the libraries dpkg-shlibdeps (Debian package dpkg-dev, which
# needs `file`) finds in the binary. Among them libqt6gui6 also holds the X11
# platform plugin that Qt loads at run time (qt6-qpa-plugins only adds VNC and
# TUIO touch input, which the program does not use); the native Wayland
# plugin is recommended.
set(CPACK_PACKAGE_NAME lab11)
set(CPACK_PACKAGE_VENDOR "lab11")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual physics laboratory on a magnetic field acting on a current")
# The extended description, shown after the summary: paragraphs apart by "."
# lines, no line longer than 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Лабораторные работы, 11 класс: a grade-11 physics laboratory work for school,
all in Russian, in one window. The pupil reads the title page and the
procedure, performs two simulated experiments by clicking and dragging
pictures of laboratory equipment, and answers the control questions.
.
Experiment 1 moves a bar magnet hanging from a spring balance above a coil
fed through a switch and a rheostat; in experiment 2 a ring of wire on two
flexible leads swings when a magnet is pushed into it.
.
While it runs the program switches the display to 1600x900 and puts the
previous mode back when it ends.")
set(CPACK_PACKAGE_CONTACT "${LAB11_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lab11)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LAB11_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
endif()
include(CPack)
