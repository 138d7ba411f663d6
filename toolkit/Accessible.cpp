// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Accessible.h"

#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextLabel.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace Accessible {
namespace {

// The description of one element, kept as a child of it, so it lives and
// dies with the element.
class Spoken : public QObject
{
    Q_OBJECT

public:
    Spoken(QWidget *element, Description description)
        : QObject(element)
        , description(std::move(description))
    { }

    QString state() const { return description.state ? description.state() : QString(); }
    int value() const { return static_cast<const QWidget *>(parent())->x(); }

    Description description;
    QString spokenState; // as last announced
    int spokenValue = 0; // a slider's, as last announced
};

// A page's exposed elements in reading order; it also tells a screen reader
// when the page is shown or hidden, which the page switch does by its width.
class ReadingOrder : public QObject
{
    Q_OBJECT

public:
    ReadingOrder(QWidget *page, const QList<QWidget *> &elements)
        : QObject(page)
    {
        for (QWidget *element : elements)
            this->elements.append(element);
        page->installEventFilter(this);
        m_shown = page->width() > 0;
    }

    QList<QPointer<QWidget>> elements;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *page = static_cast<QWidget *>(watched);
            if (const bool shown = page->width() > 0; shown != m_shown) {
                m_shown = shown;
                QAccessibleEvent change(page, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
                QAccessible::updateAccessibility(&change);
            }
        }
        return false;
    }

private:
    bool m_shown = false;
};

// Where a window shown through another one appears on the screen; kept as a
// child of the window.
class ShownThrough : public QObject
{
    Q_OBJECT

public:
    ShownThrough(QWidget *window, std::function<QPoint(QPoint)> toScreen)
        : QObject(window)
        , toScreen(std::move(toScreen))
    { }

    std::function<QPoint(QPoint)> toScreen;
};

Spoken *spokenOf(const QObject *object)
{
    return object ? object->findChild<Spoken *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ReadingOrder *orderOf(const QObject *object)
{
    return object ? object->findChild<ReadingOrder *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Hidden pages have width 0; picture stores are hidden elements.
bool shown(const QWidget *widget)
{
    for (const QWidget *each = widget; each && !each->isWindow(); each = each->parentWidget())
        if (each->isHidden() || each->width() == 0)
            return false;
    return widget->isVisible();
}

ShownThrough *shownThroughOf(const QObject *window)
{
    return window ? window->findChild<ShownThrough *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Where the widget appears on the screen: both corners mapped, so that a
// window shown scaled down gives the scaled size too.
QRect onScreen(const QWidget *widget)
{
    if (!widget->isVisible())
        return QRect();
    const QPoint corners[] = {QPoint(0, 0), QPoint(widget->width(), widget->height())};
    const QWidget *window = widget->window();
    if (const ShownThrough *through = shownThroughOf(window))
        return QRect(
            through->toScreen(widget->mapTo(window, corners[0])), through->toScreen(widget->mapTo(window, corners[1])))
            .adjusted(0, 0, -1, -1);
    return QRect(widget->mapToGlobal(corners[0]), widget->mapToGlobal(corners[1])).adjusted(0, 0, -1, -1);
}

void markShown(QAccessible::State &state, const QWidget *widget)
{
    if (!shown(widget)) {
        state.invisible = true;
        state.offscreen = true;
    }
}

class PageInterface : public QAccessibleWidget
{
public:
    explicit PageInterface(Page *page)
        : QAccessibleWidget(page, QAccessible::Grouping)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Page *>(widget())->title();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        markShown(state, widget());
        return state;
    }

    QRect rect() const override { return onScreen(widget()); }

    int childCount() const override { return static_cast<int>(exposed().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> elements = exposed();
        if (index < 0 || index >= elements.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(elements[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(exposed().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> exposed() const
    {
        QList<QWidget *> elements;
        if (const ReadingOrder *order = orderOf(widget()))
            for (const QPointer<QWidget> &element : order->elements)
                if (element)
                    elements.append(element);
        return elements;
    }
};

QAccessible::Role qtRole(Role role)
{
    switch (role) {
    case Role::Text:
        return QAccessible::StaticText;
    case Role::Button:
    case Role::Switch:
        return QAccessible::Button;
    case Role::Slider:
        return QAccessible::Slider;
    case Role::Decorative:
    case Role::Picture:
    case Role::Meter:
        break;
    }
    return QAccessible::Graphic;
}

// Every element of a page: a text, a picture, a button, the switch, a
// draggable picture or an instrument, as its description says. An element
// that has none yet is an unnamed picture.
class ElementInterface : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleValueInterface
{
public:
    explicit ElementInterface(QWidget *element)
        : QAccessibleWidget(element, QAccessible::Graphic)
    { }

    QAccessible::Role role() const override { return qtRole(description().role); }

    QString text(QAccessible::Text kind) const override
    {
        const Spoken *spoken = spokenOf(object());
        if (!spoken)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return spoken->description.name;
        case QAccessible::Description: {
            const QString state = spoken->state();
            const QString &hint = spoken->description.hint;
            return state.isEmpty() ? hint : hint.isEmpty() ? state : state + QStringLiteral(". ") + hint;
        }
        case QAccessible::Value:
            if (spoken->description.role == Role::Slider)
                return QString::number(widget()->x());
            return spoken->state();
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        markShown(state, widget());
        const Description &d = description();
        if (d.role == Role::Switch) {
            state.checkable = true;
            state.checked = state.pressed = d.checked && d.checked();
        }
        return state;
    }

    QRect rect() const override { return onScreen(widget()); }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        const Role role = description().role;
        if (type == QAccessible::TextInterface && role == Role::Text)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::ValueInterface && role == Role::Slider)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QStringList actionNames() const override
    {
        const Description &d = description();
        if (d.role == Role::Switch)
            return {pressAction(), toggleAction()};
        if (d.role == Role::Button)
            return {pressAction()};
        if (d.role == Role::Slider)
            return {increaseAction(), decreaseAction()};
        return {};
    }

    void doAction(const QString &action) override
    {
        const Description &d = description();
        if (d.role == Role::Slider && action == increaseAction())
            setCurrentValue(widget()->x() + d.step);
        else if (d.role == Role::Slider && action == decreaseAction())
            setCurrentValue(widget()->x() - d.step);
        else if (d.press && actionNames().contains(action))
            d.press();
    }

    // --- the text of a text element: its whole content
    QString text(int start, int end) const override { return whole().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(whole().size()); }
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // --- the value of a slider: its Left
    QVariant currentValue() const override { return widget()->x(); }
    void setCurrentValue(const QVariant &value) override
    {
        const Description &d = description();
        if (d.moveTo)
            d.moveTo(std::clamp(value.toInt(), d.minimum, d.maximum));
    }
    QVariant maximumValue() const override { return description().maximum; }
    QVariant minimumValue() const override { return description().minimum; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Description &description() const
    {
        static const Description none;
        const Spoken *spoken = spokenOf(object());
        return spoken ? spoken->description : none;
    }
    QString whole() const { return description().name; }
};

// A window as Qt describes one, where it appears on the screen.
class WindowInterface : public QAccessibleWidget
{
public:
    explicit WindowInterface(QWidget *window)
        : QAccessibleWidget(window)
    { }

    QRect rect() const override { return onScreen(widget()); }
};

// A push button of the window as Qt describes one (its caption, pressed
// while held, a press action that clicks it a moment later), where it
// appears on the screen.
class ButtonInterface : public QAccessibleWidget
{
public:
    explicit ButtonInterface(QPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        state.defaultButton = button()->isDefault();
        return state;
    }

    QRect rect() const override { return onScreen(widget()); }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QPushButton *button() const { return static_cast<QPushButton *>(widget()); }
};

// Asked for every object the first time a screen reader meets it, which may
// be before the pages are described: the interfaces look their descriptions
// up whenever they are asked.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (auto *page = qobject_cast<Page *>(object))
        return new PageInterface(page);
    if (qobject_cast<PictureElement *>(object) || qobject_cast<TextLabel *>(object)
        || qobject_cast<SpeedButton *>(object))
        return new ElementInterface(static_cast<QWidget *>(object));
    if (auto *button = qobject_cast<QPushButton *>(object))
        return new ButtonInterface(button);
    // The program's windows are plain widgets, which Qt describes alike.
    if (auto *widget = qobject_cast<QWidget *>(object);
        widget && widget->isWindow() && widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new WindowInterface(widget);
    return nullptr;
}

void announce(QWidget *element, const Description &description)
{
    if (description.role == Role::Switch) {
        QAccessible::State changed;
        changed.checked = changed.pressed = true;
        QAccessibleStateChangeEvent change(element, changed);
        QAccessible::updateAccessibility(&change);
    }
    QAccessibleEvent change(element, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&change);
}

} // namespace

void install()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(factory);
    installed = true;
}

void describe(QWidget *element, Description description)
{
    delete spokenOf(element);
    auto *spoken = new Spoken(element, std::move(description));
    spoken->spokenState = spoken->state();
    spoken->spokenValue = spoken->value();
}

void showThrough(QWidget *window, std::function<QPoint(QPoint)> toScreen)
{
    delete shownThroughOf(window);
    if (toScreen)
        new ShownThrough(window, std::move(toScreen));
}

void setReadingOrder(QWidget *page, const QList<QWidget *> &elements)
{
    delete orderOf(page);
    new ReadingOrder(page, elements);
}

void refresh(QWidget *page)
{
    // Without a screen reader listening, a drag step costs nothing more.
    const ReadingOrder *order = orderOf(page);
    if (!order || !QAccessible::isActive())
        return;
    for (const QPointer<QWidget> &element : order->elements) {
        Spoken *spoken = spokenOf(element);
        if (!spoken)
            continue;
        if (spoken->description.role == Role::Slider && spoken->value() != spoken->spokenValue) {
            spoken->spokenValue = spoken->value();
            QAccessibleValueChangeEvent change(element, spoken->spokenValue);
            QAccessible::updateAccessibility(&change);
        }
        if (QString now = spoken->state(); now != spoken->spokenState) {
            spoken->spokenState = std::move(now);
            announce(element, spoken->description);
        }
    }
}

} // namespace Accessible

#include "Accessible.moc"
