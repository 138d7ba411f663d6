// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QRgb>
#include <Qt>

#include <span>

class NeedleOverlay;
class OverlayElement;
class PictureElement;
class SpeedButton;
class TmainForm;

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
    PictureElement *TmainForm::*picturePointer = nullptr;
    OverlayElement *TmainForm::*overlayPointer = nullptr;
    NeedleOverlay *TmainForm::*needlePointer = nullptr;
    SpeedButton *TmainForm::*buttonPointer = nullptr;

    // Binds the row to the member that holds its element; a member of the
    // wrong kind of element does not compile.
    constexpr ElementRow boundTo(PictureElement *TmainForm::*member) const
    {
        ElementRow row = checkedKind(kind == Kind::Picture || kind == Kind::Store);
        row.picturePointer = member;
        return row;
    }
    constexpr ElementRow boundTo(OverlayElement *TmainForm::*member) const
    {
        ElementRow row = checkedKind(kind == Kind::Overlay);
        row.overlayPointer = member;
        return row;
    }
    constexpr ElementRow boundTo(NeedleOverlay *TmainForm::*member) const
    {
        ElementRow row = checkedKind(kind == Kind::Needle);
        row.needlePointer = member;
        return row;
    }
    constexpr ElementRow boundTo(SpeedButton *TmainForm::*member) const
    {
        ElementRow row = checkedKind(kind == Kind::SpeedButton);
        row.buttonPointer = member;
        return row;
    }
    constexpr bool holds(PictureElement *TmainForm::*member) const { return picturePointer == member; }
    constexpr bool holds(OverlayElement *TmainForm::*member) const { return overlayPointer == member; }
    constexpr bool holds(NeedleOverlay *TmainForm::*member) const { return needlePointer == member; }
    constexpr bool holds(SpeedButton *TmainForm::*member) const { return buttonPointer == member; }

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

private:
    // A copy of the row, or no constant at all when the member holds another
    // kind of element than the row makes.
    constexpr ElementRow checkedKind(bool fitsKind) const
    {
        if (!fitsKind)
            throw "the member holds another kind of element than the row makes";
        return *this;
    }
};

// How many rows hold the element of the member; each member the handlers
// work on is held by exactly one (checked at compile time beside each table).
template<typename Member> constexpr int rowsHolding(std::span<const ElementRow> rows, Member member)
{
    int holding = 0;
    for (const ElementRow &row : rows)
        holding += row.holds(member) ? 1 : 0;
    return holding;
}

template<auto... Members> constexpr bool eachHeldOnce(std::span<const ElementRow> rows)
{
    return ((rowsHolding(rows, Members) == 1) && ...);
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

} // namespace Row
