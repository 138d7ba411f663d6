# SPDX-License-Identifier: GPL-3.0-or-later
# The display-mode backends as one static library, lab11_display:
# Windows display settings on Windows, XRandR on other Unix systems (chosen at
# run time when Qt runs on xcb), and a backend that changes nothing elsewhere.
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_library(lab11_display STATIC
    ${CMAKE_CURRENT_LIST_DIR}/DisplayMode.h
    ${CMAKE_CURRENT_LIST_DIR}/DisplayModeBackends.h
    ${CMAKE_CURRENT_LIST_DIR}/DevModeRecord.h
    ${CMAKE_CURRENT_LIST_DIR}/DisplayModeFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DisplayModeNull.cpp
)
target_include_directories(lab11_display PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(lab11_display PUBLIC cxx_std_20)
target_link_libraries(lab11_display PUBLIC Qt6::Gui)

if(WIN32)
    target_sources(lab11_display PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DisplayModeWindows.cpp)
    target_link_libraries(lab11_display PRIVATE user32)

    # The guardian that puts the display back after a crash, and keeps a
    # second copy from starting: the program started again as its guardian.
    add_library(lab11_display_guardian STATIC
        ${CMAKE_CURRENT_LIST_DIR}/DisplayGuardian.h
        ${CMAKE_CURRENT_LIST_DIR}/DisplayGuardianWindows.cpp
    )
    target_include_directories(lab11_display_guardian PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_compile_features(lab11_display_guardian PUBLIC cxx_std_20)
    target_compile_definitions(lab11_display_guardian INTERFACE LAB11_DISPLAY_GUARDIAN)
    target_link_libraries(lab11_display_guardian PRIVATE user32)
elseif(UNIX AND NOT APPLE)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(LAB11_XRANDR REQUIRED IMPORTED_TARGET GLOBAL x11 xrandr)
    # The layout of the X screen's outputs, read and set through XRandR; no Qt.
    add_library(lab11_x11layout STATIC ${CMAKE_CURRENT_LIST_DIR}/X11Layout.h ${CMAKE_CURRENT_LIST_DIR}/X11Layout.cpp)
    target_compile_features(lab11_x11layout PUBLIC cxx_std_20)
    target_link_libraries(lab11_x11layout PUBLIC PkgConfig::LAB11_XRANDR)

    target_sources(lab11_display PRIVATE ${CMAKE_CURRENT_LIST_DIR}/DisplayModeX11.cpp)
    target_compile_definitions(lab11_display PRIVATE LAB11_DISPLAY_X11)
    target_link_libraries(lab11_display PRIVATE lab11_x11layout)

    # The guardian that puts the display back after a crash, and keeps a
    # second copy from starting.
    add_library(lab11_display_guardian STATIC
        ${CMAKE_CURRENT_LIST_DIR}/DisplayGuardian.h
        ${CMAKE_CURRENT_LIST_DIR}/DisplayGuardian.cpp
    )
    target_include_directories(lab11_display_guardian PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_compile_definitions(lab11_display_guardian INTERFACE LAB11_DISPLAY_GUARDIAN)
    target_link_libraries(lab11_display_guardian PRIVATE lab11_x11layout)
endif()
