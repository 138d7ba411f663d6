// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

// A report as a pupil fills it in: both series of five readings, each
// reading on the meters' scales, and every text field written.
inline Notes::Record knownReport()
{
    Notes::Record r;
    r.pupil = QStringLiteral("Иванова Мария");
    r.schoolClass = QStringLiteral("11 Б");
    r.date = QDate(2027, 3, 15);
    const char *currents[] = {"0,4", "0,8", "1,2", "1,6", "2"};
    const char *pulled[] = {"1,2", "1,4", "1,6", "1,8", "2"};
    const char *pushed[] = {"0,8", "0,6", "0,4", "0,2", "0"};
    for (int m = 0; m < Notes::MeasurementCount; ++m) {
        r.series[0][m] = {QString::fromUtf8(currents[m]), QString::fromUtf8(pulled[m])};
        r.series[1][m] = {QString::fromUtf8(currents[m]), QString::fromUtf8(pushed[m])};
    }
    r.conclusion = QStringLiteral("Сила взаимодействия катушки с магнитом растёт пропорционально силе тока; при "
                                  "обратном токе магнит отталкивается.");
    r.observations = QStringLiteral("Моток проволоки притягивается к магниту или отталкивается от него.");
    r.answers = {QStringLiteral("Изменить направление тока или поменять полюса магнита."),
        QStringLiteral("Направление движения не изменится."), QStringLiteral("левой руки")};
    return r;
}
