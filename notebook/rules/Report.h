// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notebook/rules/Record.h"

#include <QFont>
#include <QString>

#include <array>

class QPagedPaintDevice;

// The report a pupil hands in: the work's title, name, class and date, both
// series of readings, the graph, the conclusion, the observations of
// experiment 2 and the three questions with their answers, laid out on A4
// pages (one, or two when the texts are long). The text stays text and the
// graph is drawn in lines, so a PDF of it can be searched and scaled.
namespace Notes {

struct ReportTexts
{
    QString title; // the work's title, as the title page letters it
    std::array<QString, 3> questions; // as the questions page asks them
    QFont font; // the face of the whole report
};

// Sets the device's page to A4 and prints every page of the report on it:
// a PDF writer, or a printer as the print dialog set it up.
void printReport(const Record &record, const ReportTexts &texts, QPagedPaintDevice &device);

} // namespace Notes
