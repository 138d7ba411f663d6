// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ElementTable.h"

#include <QRgb>

#include <span>

class Page;

// Whether a page shows the window's background or paints its own opaque white.
enum class PageBackground { Window, OwnWhite };

// One of the six pages: its group box member, name, caption, place, stored
// width and font colour, and its elements in creation order.
struct PageRow
{
    Page *TmainForm::*page;
    const char *name;
    const char *caption;
    int left;
    int top;
    int storedWidth;
    QRgb fontColor;
    PageBackground background;
    std::span<const ElementRow> elements;
};

// Each page lives in the file of its subsystem, with its element rows.
extern const PageRow TitlePage; // content/TitlePage.cpp
extern const PageRow ProcedurePage; // content/ProcedurePage.cpp
extern const PageRow Experiment1Page; // experiment1/Scene.cpp
extern const PageRow Experiment2Page; // experiment2/Scene.cpp
extern const PageRow QuestionsPage; // content/QuestionsPage.cpp
extern const PageRow ReportPage; // notebook/ReportPage.cpp
