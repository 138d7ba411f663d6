# SPDX-License-Identifier: GPL-3.0-or-later
# Compiler warnings, set on each of the program's targets and chosen by
# compiler; LAB11_WERROR turns them into errors.
option(LAB11_WERROR "Treat compiler warnings as errors" OFF)

function(lab11_warnings)
    foreach(target IN LISTS ARGN)
        if(MSVC)
            target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${LAB11_WERROR}>:/WX>)
        else()
            target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${LAB11_WERROR}>:-Werror>)
        endif()
    endforeach()
endfunction()
