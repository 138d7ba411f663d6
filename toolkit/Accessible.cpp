// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Accessible.h"

#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/TextLabel.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QKeySequence>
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

    QString name() const
    {
        const QString state = description.state ? description.state() : QString();
        return state.isEmpty() ? description.name : description.name + QStringLiteral(", ") + state;
    }
    QString place() const { return description.place ? description.place() : QString(); }

    Description description;
    QString toldName; // as a screen reader was last told them
    QString toldPlace;
};

Spoken *spokenOf(const QObject *object)
{
    return object ? object->findChild<Spoken *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Marks the window whose pages are described.
class DescribedWindow : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

bool isDescribedWindow(const QObject *object)
{
    return object && object->findChild<DescribedWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

bool pageShown(const QWidget *page)
{
    return page->width() > 0;
}

// A page's exposed elements in reading order. When the page switch shows or
// hides the page, by its width, it tells a screen reader that the page came
// into the window or left it.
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
        m_shown = pageShown(page);
    }

    QList<QPointer<QWidget>> elements;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            auto *page = static_cast<QWidget *>(watched);
            if (const bool shown = pageShown(page); shown != m_shown) {
                m_shown = shown;
                // A page that comes and goes: a reader that remembers the
                // window's children drops them and asks again.
                QAccessibleEvent inWindow(page, shown ? QAccessible::ObjectCreated : QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&inWindow);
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

ReadingOrder *orderOf(const QObject *object)
{
    return object ? object->findChild<ReadingOrder *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QList<QWidget *> exposedElements(const QWidget *page)
{
    QList<QWidget *> elements;
    if (const ReadingOrder *order = orderOf(page))
        for (const QPointer<QWidget> &element : order->elements)
            if (element)
                elements.append(element);
    return elements;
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

// The window: a frame, so that a screen reader's title command finds it,
// whose children are the shown page and the other elements of the window.
class WindowInterface : public QAccessibleWidget
{
public:
    explicit WindowInterface(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }

    QRect rect() const override { return onScreen(widget()); }

    int childCount() const override { return static_cast<int>(exposed().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = exposed();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(exposed().indexOf(child->object())) : -1;
    }

private:
    QList<QWidget *> exposed() const
    {
        QList<QWidget *> children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (!child || child->isWindow() || child->isHidden())
                continue;
            if (qobject_cast<Page *>(child) && !pageShown(child))
                continue;
            children.append(child);
        }
        return children;
    }
};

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

    QRect rect() const override { return onScreen(widget()); }

    int childCount() const override { return static_cast<int>(exposedElements(widget()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> elements = exposedElements(widget());
        if (index < 0 || index >= elements.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(elements[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(exposedElements(widget()).indexOf(child->object())) : -1;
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
        return QAccessible::SpinBox;
    case Role::Standard:
        return QAccessible::EditableText;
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
            return spoken->name();
        case QAccessible::Description:
            return spoken->description.hint;
        case QAccessible::Value:
            return spoken->place();
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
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
        if (type == QAccessible::TextInterface && (role == Role::Text || role == Role::Slider))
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

    // --- the text: a text element's whole content, where a slider stands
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
    QString whole() const
    {
        const Spoken *spoken = spokenOf(object());
        if (!spoken)
            return {};
        return spoken->description.role == Role::Slider ? spoken->place() : spoken->description.name;
    }
};

// "&&" stands for an ampersand, "&" before a letter underlines it.
QString withoutMnemonicMarks(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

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

    // The caption without the marks of its underlined letter ("&Сохранить"
    // is said "Сохранить"), that letter told as the button's key.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return withoutMnemonicMarks(button()->text());
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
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

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt had announcements: a status line of the window that is never
// painted, whose one message is shown anew for each announcement. A screen
// reader speaks a message as it shows, and one in a status line without the
// word "notification" in front of it.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
};

class StatusMessage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    QString text;
};

class StatusLineInterface : public QAccessibleObject
{
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(message()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == message() ? 0 : -1;
    }

private:
    StatusMessage *message() const { return object()->findChild<StatusMessage *>(); }
};

class StatusMessageInterface : public QAccessibleObject
{
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<const StatusMessage *>(object())->text : QString();
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
};

StatusMessage *statusMessageOf(QWidget *window)
{
    auto *line = window->findChild<StatusLine *>(QString(), Qt::FindDirectChildrenOnly);
    if (!line) {
        line = new StatusLine(window);
        new StatusMessage(line);
    }
    return line->findChild<StatusMessage *>();
}
#endif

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
    if (isDescribedWindow(object))
        return new WindowInterface(static_cast<QWidget *>(object));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (qobject_cast<StatusLine *>(object))
        return new StatusLineInterface(object);
    if (qobject_cast<StatusMessage *>(object))
        return new StatusMessageInterface(object);
#endif
    return nullptr;
}

} // namespace

void install()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(factory);
    installed = true;
}

void describeWindow(QWidget *window)
{
    if (!isDescribedWindow(window))
        new DescribedWindow(window);
}

void describe(QWidget *element, Description description)
{
    delete spokenOf(element);
    auto *spoken = new Spoken(element, std::move(description));
    spoken->toldName = spoken->name();
    spoken->toldPlace = spoken->place();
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

void refresh(QWidget *page, Changes changes)
{
    // Without accessibility on, an event of an experiment costs nothing more.
    if (!QAccessible::isActive())
        return;
    QStringList told;
    QString movedTo;
    for (QWidget *element : exposedElements(page)) {
        Spoken *spoken = spokenOf(element);
        if (!spoken)
            continue;
        if (QString name = spoken->name(); name != spoken->toldName) {
            told.append(name);
            spoken->toldName = std::move(name);
            // Readers that keep names read the new one.
            QAccessibleEvent renamed(element, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        if (QString place = spoken->place(); place != spoken->toldPlace) {
            movedTo = place;
            spoken->toldPlace = std::move(place);
        }
    }
    if (changes == Changes::Quiet)
        return;
    if (told.isEmpty() && !movedTo.isEmpty())
        told.append(movedTo);
    if (!told.isEmpty())
        announce(page, told.join(QStringLiteral(". ")));
}

void announce(QWidget *from, const QString &message)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(from, message);
    QAccessible::updateAccessibility(&announcement);
#else
    StatusMessage *status = statusMessageOf(from->window());
    status->text = message;
    QAccessibleEvent shown(status, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace Accessible

#include "Accessible.moc"
