// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

class MagnetWatch;
class TmainForm;

// A broken rule: which one (the same rule is looked for while a failing list
// is reduced) and what was seen.
struct Violation
{
    QString rule;
    QString detail;
};

// What must hold after every event, whatever the pupil did: one page shown,
// every position within its range and where the state tables put it, every
// overlay drawn for the state, every picture the one that the state names,
// and the stores untouched and hidden.
class Invariants
{
public:
    // Takes the store pictures and the fixed places from a form just built.
    explicit Invariants(const TmainForm &fresh);
    ~Invariants();

    std::optional<Violation> check(const TmainForm &form);

private:
    const QImage &needleAt(int degrees);
    const QImage &leadsAt(int offset);

    QHash<QString, QImage> m_stores;
    int m_sliderTop = 0;
    int m_magnetTop = 0;
    QHash<int, QImage> m_needles;
    QHash<int, QImage> m_leads;
    std::unique_ptr<MagnetWatch> m_magnet;
};
