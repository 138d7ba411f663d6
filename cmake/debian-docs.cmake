# SPDX-License-Identifier: GPL-3.0-or-later
# The documents every Debian package carries, installed with the program:
# the manual page lab11(1) in English and Russian, the machine-readable
# copyright file and the changelog, whose newest entry is the project's
# version, signed by the package's maintainer on the release date. Manual
# pages and changelog are compressed with gzip -9n (no name, no time stamp),
# as Debian's policy checker expects. Included by install.cmake.

# "Tue, 22 Dec 2026 00:00:00 +0000" for 2026-12-22: the date line of a
# changelog entry. The weekday by Zeller's congruence.
function(lab11_changelog_date iso_date out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso_date}")
    if(NOT matched)
        message(FATAL_ERROR "release date \"${iso_date}\" is not YYYY-MM-DD")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    set(y ${year})
    set(m ${month})
    if(m LESS 3)
        math(EXPR m "${m} + 12")
        math(EXPR y "${y} - 1")
    endif()
    # 0 is Saturday.
    math(EXPR weekday "(${day} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
    set(weekdays Sat Sun Mon Tue Wed Thu Fri)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

set(lab11_docs_dir ${CMAKE_CURRENT_BINARY_DIR}/debian-docs)
set(lab11_doc_install_dir ${CMAKE_INSTALL_DATADIR}/doc/lab11)

# Copies SOURCE to the build tree as NAME and compresses it there into NAME.gz.
function(lab11_gzip source name)
    set(copy ${lab11_docs_dir}/${name})
    add_custom_command(OUTPUT ${copy}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND gzip -9nf ${copy}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    set_property(GLOBAL APPEND PROPERTY LAB11_GZIPPED ${copy}.gz)
endfunction()

if(LAB11_DEBIAN_REVISION)
    set(LAB11_PACKAGE_VERSION ${PROJECT_VERSION}-${LAB11_DEBIAN_REVISION})
    set(lab11_changelog_name changelog.Debian)
else()
    set(LAB11_PACKAGE_VERSION ${PROJECT_VERSION})
    set(lab11_changelog_name changelog)
endif()
lab11_changelog_date(${LAB11_RELEASE_DATE} LAB11_CHANGELOG_DATE)
# The entry names the release the package is built on ("bookworm", "trixie").
set(LAB11_CHANGELOG_DISTRIBUTION unstable)
if(EXISTS /etc/os-release)
    file(STRINGS /etc/os-release lab11_codename REGEX "^VERSION_CODENAME=[a-z]+$")
    if(lab11_codename)
        string(REPLACE "VERSION_CODENAME=" "" LAB11_CHANGELOG_DISTRIBUTION "${lab11_codename}")
    endif()
endif()
configure_file(${lab11_root}/packaging/changelog.in ${lab11_docs_dir}/changelog.in @ONLY)

lab11_gzip(${lab11_root}/man/lab11.1 man1/lab11.1)
lab11_gzip(${lab11_root}/man/ru/lab11.1 ru/man1/lab11.1)
lab11_gzip(${lab11_docs_dir}/changelog.in ${lab11_changelog_name})
get_property(lab11_gzipped GLOBAL PROPERTY LAB11_GZIPPED)
add_custom_target(lab11_debian_docs ALL DEPENDS ${lab11_gzipped})

install(FILES ${lab11_docs_dir}/man1/lab11.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${lab11_docs_dir}/ru/man1/lab11.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
install(FILES ${lab11_root}/packaging/copyright ${lab11_docs_dir}/${lab11_changelog_name}.gz
        DESTINATION ${lab11_doc_install_dir})
