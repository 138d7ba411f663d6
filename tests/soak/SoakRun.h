// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Unit1.h"
#include "tests/soak/Invariants.h"
#include "tests/window/RecordingDisplay.h"

#include <memory>

// One run of the soak: the real main window on the offscreen platform, built
// and shown as the window tests build it, with a display that only records
// what it is asked.
class SoakRun
{
public:
    static constexpr QSize Screen {1920, 1080};

    SoakRun();
    ~SoakRun();
    SoakRun(const SoakRun &) = delete;
    SoakRun &operator=(const SoakRun &) = delete;

    TmainForm &form() { return *m_form; }
    Invariants &invariants() { return *m_invariants; }
    const RecordingDisplay::Log &display() const { return *m_log; }
    // Lets go of the mouse and destroys the window, which puts the display back.
    void end();

private:
    std::shared_ptr<RecordingDisplay::Log> m_log;
    std::unique_ptr<TmainForm> m_form;
    std::unique_ptr<Invariants> m_invariants;
};
