// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QRgb>
#include <Qt>

#include <span>
#include <tuple>
#include <type_traits>

class NeedleOverlay;
class OverlayElement;
class PictureElement;
class SpeedButton;
class TmainForm;
class QWidget;

// One row of a page's description: an element with its name, kind, place,
// size, picture and settings. A page is a table of such rows in creation
// order, which is also the painting order: each row paints over the ones above.
enum class Kind {
    Picture, // a picture element
    Store, // a hidden picture element that only holds a picture for copies
    Overlay, // a picture element drawn at run time on its own bitmap
    Needle, // an overlay that shows a meter's needle
    Label, // text
    Frame, // rectangle outline, no fill
    Box, // rectangle outline filled white
    SpeedButton, // push button that takes no focus
    Widget, // made by its subsystem: an entry field, a table of them, a graph
};

enum Setting : unsigned {
    AutoSize = 1u << 0,
    Stretch = 1u << 1,
    Transparent = 1u << 2,
    WordWrap = 1u << 3,
    HandCursor = 1u << 4,
    OpaqueText = 1u << 5, // a label that fills its rectangle with the page colour
};
Q_DECLARE_FLAGS(Settings, Setting)
Q_DECLARE_OPERATORS_FOR_FLAGS(Settings)

// Every text is drawn in the one embedded face (toolkit/Fonts.h).
struct TextFont
{
    int pixelHeight = 0; // 0: the page's own font and colour
    QRgb color = 0;
};

struct Handlers
{
    void (TmainForm::*click)() = nullptr;
    void (TmainForm::*mouseDown)(Qt::MouseButton button, int x, int y) = nullptr;
    void (TmainForm::*mouseMove)(int x, int y) = nullptr;
    void (TmainForm::*mouseUp)(Qt::MouseButton button, int x, int y) = nullptr;
};

// The TmainForm member that holds an element, one slot for each type of
// element; a row fills one slot at most.
using PictureHolder = PictureElement *TmainForm::*;
using OverlayHolder = OverlayElement *TmainForm::*;
using NeedleHolder = NeedleOverlay *TmainForm::*;
using ButtonHolder = SpeedButton *TmainForm::*;
using ElementMember = std::tuple<PictureHolder, OverlayHolder, NeedleHolder, ButtonHolder>;

// Whether a row of the kind makes an element that a member of that type holds.
template<typename Element> constexpr bool makes(Kind kind)
{
    if constexpr (std::is_same_v<Element, PictureElement>)
        return kind == Kind::Picture || kind == Kind::Store;
    else if constexpr (std::is_same_v<Element, OverlayElement>)
        return kind == Kind::Overlay;
    else if constexpr (std::is_same_v<Element, NeedleOverlay>)
        return kind == Kind::Needle;
    else
        return std::is_same_v<Element, SpeedButton> && kind == Kind::SpeedButton;
}

// Left, top, width and height in the page's pixels.
struct Place
{
    int left;
    int top;
    int width;
    int height;
};

// A row is written with the maker of its kind below, which takes just what
// that kind has: picture("Img_kr", {420, 128, 98, 21}, "experiment1/Img_kr.gif", AutoSize).
struct ElementRow
{
    const char *name;
    Kind kind;
    Place place;
    const char *picture = nullptr; // path under the embedded pictures folder
    Settings settings = {};
    const char *text = nullptr; // caption of a label or a speed button
    TextFont font = {};
    QRgb pen = 0; // outline colour of a frame or box, pen of an overlay
    QRgb brush = 0; // what an overlay is filled with
    Handlers on = {};
    // The TmainForm member that holds the element, for the elements handlers work on.
    ElementMember member = {};
    // A Widget row: makes the element on its page; the builder places it.
    QWidget *(*make)(TmainForm &form, QWidget *page) = nullptr;

    // Binds the row to the member that holds its element; a member of
    // another kind of element than the row makes does not compile.
    template<typename Element> constexpr ElementRow boundTo(Element *TmainForm::*holder) const
    {
        if (!makes<Element>(kind))
            throw "the member holds another kind of element than the row makes";
        ElementRow row = *this;
        std::get<Element * TmainForm::*>(row.member) = holder;
        return row;
    }

    constexpr ElementRow onClick(void (TmainForm::*click)()) const
    {
        ElementRow row = *this;
        row.on.click = click;
        return row;
    }
    // Press, move and release of a picture that is dragged.
    constexpr ElementRow onDrag(
        decltype(Handlers::mouseDown) down, decltype(Handlers::mouseMove) move, decltype(Handlers::mouseUp) up) const
    {
        ElementRow row = *this;
        row.on.mouseDown = down;
        row.on.mouseMove = move;
        row.on.mouseUp = up;
        return row;
    }
};

// Whether no two rows of a table hold their elements in the same member
// (checked at compile time beside each table that binds members).
constexpr bool eachMemberOnce(std::span<const ElementRow> rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].member != ElementMember() && rows[i].member == rows[j].member)
                return false;
    return true;
}

namespace Row {

constexpr ElementRow picture(const char *name, Place place, const char *file, Settings settings = {})
{
    return {.name = name, .kind = Kind::Picture, .place = place, .picture = file, .settings = settings};
}

constexpr ElementRow store(const char *name, Place place, const char *file, Settings settings = {})
{
    return {.name = name, .kind = Kind::Store, .place = place, .picture = file, .settings = settings};
}

constexpr ElementRow overlay(const char *name, Place place, QRgb pen, QRgb brush, Settings settings = {})
{
    return {.name = name, .kind = Kind::Overlay, .place = place, .settings = settings, .pen = pen, .brush = brush};
}

constexpr ElementRow label(const char *name, Place place, const char *text, TextFont font, Settings settings = {})
{
    return {.name = name, .kind = Kind::Label, .place = place, .settings = settings, .text = text, .font = font};
}

constexpr ElementRow needle(const char *name, Place place, QRgb pen, QRgb brush, Settings settings = {})
{
    return {.name = name, .kind = Kind::Needle, .place = place, .settings = settings, .pen = pen, .brush = brush};
}

constexpr ElementRow frame(const char *name, Place place, QRgb pen)
{
    return {.name = name, .kind = Kind::Frame, .place = place, .pen = pen};
}

constexpr ElementRow box(const char *name, Place place, QRgb pen)
{
    return {.name = name, .kind = Kind::Box, .place = place, .pen = pen};
}

constexpr ElementRow speedButton(
    const char *name, Place place, const char *caption, TextFont font, void (TmainForm::*click)())
{
    return {
        .name = name, .kind = Kind::SpeedButton, .place = place, .text = caption, .font = font, .on = {.click = click}};
}

constexpr ElementRow widget(const char *name, Place place, QWidget *(*make)(TmainForm &form, QWidget *page))
{
    return {.name = name, .kind = Kind::Widget, .place = place, .make = make};
}

} // namespace Row
