# SPDX-License-Identifier: GPL-3.0-or-later
# Installation and packaging of the program `lab11`, included by the top-level
# CMakeLists.txt once the target exists (and by the Windows compile check in
# tests/package/windows, which defines a stand-in `lab11`).
#
#   cmake --install <build> [--prefix /usr/local]   the program, its desktop
#       entry, icons and AppStream metainfo (GNUInstallDirs layout)
#   cpack --config <build>/CPackConfig.cmake        a Debian package
#
# On Windows the executable carries the icon, its version and the manifest
# that asks for version 6 of the common controls.
include(GNUInstallDirs)

get_filename_component(lab11_root "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)
set(LAB11_APP_ID ru.fizlab.lab11)

# Every library the program needs lies in the system's own folders: no
# run-time search path (qt_standard_project_setup would add $ORIGIN/../lib).
set_target_properties(lab11 PROPERTIES INSTALL_RPATH "")
install(TARGETS lab11 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(WIN32)
    enable_language(RC)
    set(lab11_rc ${lab11_root}/packaging/lab11.rc)
    set_source_files_properties(${lab11_rc} PROPERTIES
        INCLUDE_DIRECTORIES "${lab11_root}/packaging;${lab11_root}/assets/icon")
    if(MSVC)
        # The MSVC linker writes a manifest of its own and merges this one into it.
        target_sources(lab11 PRIVATE ${lab11_rc} ${lab11_root}/packaging/lab11.manifest)
    else()
        # MinGW's linker embeds none: the resource script carries it.
        set_property(SOURCE ${lab11_rc} APPEND PROPERTY COMPILE_DEFINITIONS LAB11_RC_MANIFEST)
        target_sources(lab11 PRIVATE ${lab11_rc})
    endif()
elseif(UNIX AND NOT APPLE)
    install(FILES ${lab11_root}/packaging/${LAB11_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${lab11_root}/packaging/${LAB11_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${lab11_root}/assets/icon/lab11.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${LAB11_APP_ID}.svg)
    foreach(size 16 22 24 32 48 64 128 256)
        install(FILES ${lab11_root}/assets/icon/hicolor/${size}x${size}/apps/lab11.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME ${LAB11_APP_ID}.png)
    endforeach()
endif()

# The Debian package: the same files under /usr, its dependencies computed
# from the binary by dpkg-shlibdeps (Debian package dpkg-dev).
set(CPACK_PACKAGE_NAME lab11)
set(CPACK_PACKAGE_VENDOR "lab11")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Лабораторные работы, 11 класс: действие магнитного поля на ток")
set(CPACK_PACKAGE_DESCRIPTION
    "Виртуальная лабораторная работа по физике для 11 класса «Наблюдение действия магнитного поля на ток»: титульный лист, ход работы, два опыта с магнитом и током и контрольные вопросы в одном окне.")
set(CPACK_PACKAGE_CONTACT "lab11 <lab11@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lab11)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(WIN32)
    set(CPACK_GENERATOR ZIP)
endif()
include(CPack)
