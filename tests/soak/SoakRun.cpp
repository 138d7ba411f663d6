// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/SoakRun.h"

#include "notebook/Notebook.h"
#include "tests/soak/PupilEvents.h"

#include <QDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Each window starts with no entries kept: a run cut short by a broken rule
// leaves its entries behind as a crash would, and the next one is not to be
// offered them.
SoakRun::SoakRun()
    : m_log(std::make_shared<RecordingDisplay::Log>())
{
    QDir(Notebook::keptFolder()).removeRecursively();
    m_form = std::make_unique<TmainForm>(std::make_unique<RecordingDisplay>(Screen, m_log));
    m_form->placeOnDesktop();
    m_form->show();
    m_form->activateWindow();
    if (!QTest::qWaitForWindowExposed(m_form.get()) || !QTest::qWaitForWindowActive(m_form.get())) {
        std::fprintf(stderr, "the window is not shown or not active\n");
        std::exit(2);
    }
    m_invariants = std::make_unique<Invariants>(*m_form);
}

SoakRun::~SoakRun()
{
    end();
}

void SoakRun::end()
{
    if (!m_form)
        return;
    releaseHeldButtons(*m_form);
    m_invariants.reset();
    m_form.reset();
}
