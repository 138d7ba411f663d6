# SPDX-License-Identifier: GPL-3.0-or-later
# The program needs Qt, giflib, libjpeg and the fonts; the tests, the
# formatting check, the fuzzing run and the benchmarks each need tools of
# their own. A part whose tools are missing is left out with a message that
# names them, or, with LAB11_ALL_CHECKS (./test), stops the configuration, so
# that a suite never goes missing unnoticed.
option(LAB11_ALL_CHECKS "Stop the configuration when a tool of the tests or the benchmarks is missing" OFF)

function(lab11_left_out part missing debian_packages)
    set(text "${missing} not found: ${part} left out (Debian: ${debian_packages})")
    if(LAB11_ALL_CHECKS)
        message(FATAL_ERROR "${text}")
    endif()
    message(STATUS "${text}")
endfunction()
