// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>
#include <Qt>

class TmainForm;

// One row of a page's description: an element with its name, kind, place,
// size, picture and settings. A page is a table of such rows in creation
// order, which is also the painting order: each row paints over the ones above.
enum class Kind {
    Picture, // a picture element
    Store, // a hidden picture element that only holds a picture for copies
    Overlay, // a picture element drawn at run time on its own bitmap
    Label, // text
    Frame, // rectangle outline, no fill
    Box, // rectangle outline filled white
    SpeedButton, // push button that takes no focus
};

enum Setting : unsigned {
    NoSettings = 0,
    AutoSize = 1u << 0,
    Stretch = 1u << 1,
    Transparent = 1u << 2,
    WordWrap = 1u << 3,
    HandCursor = 1u << 4,
    OpaqueText = 1u << 5, // a label that fills its rectangle with the page colour
    Bold = 1u << 6,
};

struct FontSpec
{
    const char *face = nullptr; // nullptr: the page's own font
    int pixelHeight = 0;
    QRgb color = 0;
};

struct Handlers
{
    void (TmainForm::*click)() = nullptr;
    void (TmainForm::*mouseDown)(Qt::MouseButton button, int x, int y) = nullptr;
    void (TmainForm::*mouseMove)(int x, int y) = nullptr;
    void (TmainForm::*mouseUp)(Qt::MouseButton button, int x, int y) = nullptr;
};

struct ElementRow
{
    const char *name;
    Kind kind;
    int left;
    int top;
    int width;
    int height;
    const char *picture = nullptr; // path under the embedded pictures folder
    unsigned settings = NoSettings;
    const char *text = nullptr; // caption of a label or a speed button
    FontSpec font = {};
    QRgb pen = 0; // outline colour of a frame or box
    Handlers on = {};
};
