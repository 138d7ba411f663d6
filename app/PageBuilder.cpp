// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a page's table of element rows into the page's elements.
#include "app/Unit1.h"

#include "overlays/NeedleOverlay.h"
#include "toolkit/Fonts.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/Shape.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextLabel.h"
#include "toolkit/rules/Colours.h"

#include <tuple>
#include <type_traits>

namespace {

// Creates one widget for each row, in table order, and records it twice: by name in m_elements,
// where describePage looks it up, and in the form's member if the row names one. buildElements
// drives this: createElement picks the widget from the row's kind, applies place and settings and
// connects the handlers, then bindElement stores the pointer. Fonts and colours a row leaves at
// zero come from the page, so the page's own font and palette must be set before its elements are
// built.
QFont fontOf(const TextFont &wanted, const Page *page)
{
    if (!wanted.pixelHeight)
        return page->font();
    return Fonts::font(wanted.pixelHeight);
}

// Black is 0 too, so the height decides: {16, 0} gives black text, while {0, 0} gives the page's
// text colour. A nonzero colour counts even without a height.
QColor colorOf(const TextFont &wanted, const Page *page)
{
    return wanted.pixelHeight || wanted.color ? QColor(wanted.color) : page->palette().color(QPalette::WindowText);
}

// The picture element of a picture, store or overlay row.
PictureElement *newPicture(Page *page, const ElementRow &row)
{
    switch (row.kind) {
    case Kind::Needle:
        return new NeedleOverlay(page, row.pen, row.brush);
    case Kind::Overlay:
        return new OverlayElement(page, row.pen, row.brush);
    // Picture and Store rows both come here; createElement hides the store afterwards.
    default:
        return new PictureElement(page);
    }
}

} // namespace

void TmainForm::buildElements(Page *page, std::span<const ElementRow> rows)
{
    for (const ElementRow &row : rows) {
        QWidget *widget = createElement(page, row);
        widget->setObjectName(QString::fromLatin1(row.name));
        m_elements.insert(widget->objectName(), widget);
        bindElement(row, widget);
    }
}

// The row's kind decides the widget, so the cast below cannot miss. Each
// table is checked at compile time to use a member once; a member that two
// pages hold stops the start.
void TmainForm::bindElement(const ElementRow &row, QWidget *widget)
{
    // The lambda is generic because each slot of the tuple is a pointer to member of a different
    // type.
    const auto bind = [this, widget, &row](auto holder) {
        // A row fills one slot at most, so the other slots are null, and all four are null in a
        // row bound to no member.
        if (!holder)
            return;
        // This test relies on the form's members being null before their page is built; building a
        // page a second time would also stop here.
        if (this->*holder)
            qFatal("lab11: element %s is held in a member that another page holds already", row.name);
        // The target type is taken from the member itself. boundTo has already refused a member
        // whose type does not fit the row's kind.
        this->*holder = static_cast<std::remove_reference_t<decltype(this->*holder)>>(widget);
    };
    std::apply([&bind](auto... holders) { (bind(holders), ...); }, row.member);
}

QWidget *TmainForm::createElement(Page *page, const ElementRow &row)
{
    const QRect place(row.place.left, row.place.top, row.place.width, row.place.height);
    switch (row.kind) {
    case Kind::Picture:
    case Kind::Store:
    case Kind::Overlay:
    case Kind::Needle: {
        PictureElement *picture = newPicture(page, row);
        picture->setGeometry(place);
        picture->setAutoSize(row.settings.testFlag(AutoSize));
        picture->setStretch(row.settings.testFlag(Stretch));
        picture->setTransparent(row.settings.testFlag(Transparent));
        if (row.picture)
            picture->setPicture(m_pictures.picture(QString::fromLatin1(row.picture)));
        if (row.settings.testFlag(HandCursor))
            picture->setCursor(Qt::PointingHandCursor);
        // An explicit hide() keeps the store hidden when its page is shown; Qt would otherwise
        // show it along with the other children.
        if (row.kind == Kind::Store)
            picture->hide();
        // Qt calls slots in the order they were connected, so handlers connected here run before
        // the refresh that followWithTheScreenReader connects later to the same signals.
        connectHandlers(picture, row.on);
        return picture;
    }
    case Kind::Label: {
        auto *label = new TextLabel(page);
        label->setGeometry(place);
        label->setup(QString::fromUtf8(row.text), fontOf(row.font, page), colorOf(row.font, page),
            row.settings.testFlag(WordWrap) ? TextLabel::Wrap::AtSpaces : TextLabel::Wrap::OneLine,
            row.settings.testFlag(OpaqueText) ? TextLabel::Background::Opaque : TextLabel::Background::Transparent);
        return label;
    }
    case Kind::Frame:
    case Kind::Box: {
        auto *shape = new Shape(
            page, QColor(row.pen), row.kind == Kind::Box ? Shape::Fill::Brush : Shape::Fill::None, Colours::clWhite);
        shape->setGeometry(place);
        return shape;
    }
    case Kind::SpeedButton: {
        auto *button = new SpeedButton(QString::fromUtf8(row.text), page);
        button->setGeometry(place);
        button->setFont(fontOf(row.font, page));
        // A speed button is no PictureElement, so connectHandlers cannot take it; click is the
        // only handler its row maker accepts.
        if (row.on.click)
            connect(button, &QPushButton::clicked, this, row.on.click);
        return button;
    }
    case Kind::Widget: {
        // The maker must return a widget, since its result is used unchecked; the row's place
        // overrides any geometry the maker set.
        QWidget *made = row.make(*this, page);
        made->setGeometry(place);
        return made;
    }
    }
    // Each kind returns from its own case, so only a value outside the enum gets here.
    return nullptr;
}

void TmainForm::connectHandlers(PictureElement *picture, const Handlers &on)
{
    if (on.click)
        connect(picture, &PictureElement::clicked, this, on.click);
    if (on.mouseDown)
        connect(picture, &PictureElement::mousePressed, this, on.mouseDown);
    if (on.mouseUp)
        connect(picture, &PictureElement::mouseReleased, this, on.mouseUp);
    // Without tracking, Qt delivers moves only while a button is held. The handler receives just x
    // and y, so it must tell a drag from plain hovering by its own state.
    if (on.mouseMove) {
        picture->setMouseTracking(true);
        connect(picture, &PictureElement::mouseMoved, this, on.mouseMove);
    }
}
