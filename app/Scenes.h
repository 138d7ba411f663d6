// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/AccessibleTable.h"
#include "app/ElementTable.h"

#include <QRgb>

#include <span>

class Page;
class QPushButton;

// Whether a page shows the window's background or paints its own opaque white.
enum class PageBackground { Window, OwnWhite };

// A button of the column at the right: its member, name, caption, top and
// handler. Each page's row holds the button that shows the page.
struct ButtonRow
{
    QPushButton *TmainForm::*member;
    const char *name;
    const char *caption;
    int top;
    void (TmainForm::*click)();
};

// How far one key moves a page's draggable picture, in pixels of its Left.
struct Track
{
    int minimum;
    int maximum;
    int step;
    int largeStep;
};

// What the keys work on an experiment page: the arrows, Page Up and Down,
// Home and End move its draggable picture along its track (a screen reader's
// increase and decrease take the same step); the letters К, Н and П click its
// switch, its reverse button and, where there is one, the button that turns
// the magnet round.
struct PageKeys
{
    PictureHolder draggable;
    Track track;
    PictureHolder circuitSwitch;
    ButtonHolder reverse;
    ButtonHolder poles = nullptr;
};

// One page, with everything about it: its group box member, name, caption,
// place, stored width and font colour, its elements in creation order, what
// a screen reader says of them in reading order, the button that shows it,
// on an experiment page what the keys work, and the picture stores of pages
// built before it that its handlers copy from.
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
    std::span<const AccessibleRow> readers;
    ButtonRow button;
    const PageKeys *keys = nullptr;
    std::span<const PictureHolder> borrowedStores = {};
};

// Each page lives in the file of its subsystem, with its element rows.
extern const PageRow TitlePage; // content/TitlePage.cpp
extern const PageRow ProcedurePage; // content/ProcedurePage.cpp
extern const PageRow Experiment1Page; // experiment1/Scene.cpp
extern const PageRow Experiment2Page; // experiment2/Scene.cpp
extern const PageRow QuestionsPage; // content/QuestionsPage.cpp
extern const PageRow ReportPage; // notebook/ReportPage.cpp
