// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/soak/PupilEvents.h"

#include "app/Unit1.h"
#include "toolkit/Page.h"
#include "toolkit/PictureElement.h"
#include "toolkit/SpeedButton.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <utility>

namespace {

// Makes up random input for the form, plays it, and turns each event into a line of text and back.
// Pupil::next() hands out events from the queue m_planned and, when that is empty, rolls for a new
// plan: a click, a drag, a page switch, a key or a single mouse event. play() sends an event to
// the form's window, leaving out those that would open a dialog or press "выход" by key. The
// tables here are shared by describe(), parsePupilEvent() and the random choices, so an entry
// added to one reaches all of them.
const std::array<std::pair<Qt::MouseButton, const char *>, 5> Buttons {{
    {Qt::LeftButton, "left"},
    {Qt::RightButton, "right"},
    {Qt::MiddleButton, "middle"},
    {Qt::BackButton, "back"},
    {Qt::ForwardButton, "forward"},
}};

// These names are the first word of a line and decide how the rest is read: a key name for "key",
// a point alone for "move", a button and a point for the others.
const std::array<std::pair<PupilEvent::Kind, const char *>, 6> Kinds {{
    {PupilEvent::Kind::Press, "press"},
    {PupilEvent::Kind::Release, "release"},
    {PupilEvent::Kind::Click, "click"},
    {PupilEvent::Kind::DoubleClick, "double"},
    {PupilEvent::Kind::Move, "move"},
    {PupilEvent::Kind::Key, "key"},
}};

// Every key but Esc, which closes the window.
const std::array<std::pair<Qt::Key, const char *>, 34> Keys {{
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Backtab, "Backtab"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_Return, "Return"},
    {Qt::Key_Enter, "Enter"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Left, "Left"},
    {Qt::Key_Right, "Right"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PageUp"},
    {Qt::Key_PageDown, "PageDown"},
    {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Delete, "Delete"},
    {Qt::Key_Insert, "Insert"},
    {Qt::Key_Menu, "Menu"},
    {Qt::Key_F1, "F1"},
    {Qt::Key_F4, "F4"},
    {Qt::Key_F10, "F10"},
    {Qt::Key_F12, "F12"},
    {Qt::Key_A, "A"},
    {Qt::Key_Q, "Q"},
    {Qt::Key_W, "W"},
    {Qt::Key_X, "X"},
    {Qt::Key_Z, "Z"},
    {Qt::Key_0, "0"},
    {Qt::Key_1, "1"},
    {Qt::Key_9, "9"},
    {Qt::Key_BracketLeft, "BracketLeft"},
    {Qt::Key_Period, "Period"},
    {Qt::Key_Minus, "Minus"},
    {Qt::Key_Shift, "Shift"},
    {Qt::Key_Alt, "Alt"},
}};

// describe() writes the modifiers in this order; parsePupilEvent() takes them in any order.
const std::array<std::pair<Qt::KeyboardModifier, const char *>, 3> Modifiers {{
    {Qt::ShiftModifier, "shift"},
    {Qt::ControlModifier, "ctrl"},
    {Qt::AltModifier, "alt"},
}};

// A value that is not in the table becomes "?", which is in no table, so a line with it is turned
// down by parsePupilEvent().
template<typename Table, typename Value> const char *nameIn(const Table &table, Value value)
{
    for (const auto &[each, name] : table)
        if (each == value)
            return name;
    return "?";
}

// The inverse of nameIn(): the whole word must match, upper and lower case included, so "Tab" is a
// key and "tab" is not.
template<typename Table>
auto valueIn(const Table &table, const QString &name) -> std::optional<typename Table::value_type::first_type>
{
    for (const auto &[each, text] : table)
        if (name == QLatin1String(text))
            return each;
    return std::nullopt;
}

bool isMouse(PupilEvent::Kind kind)
{
    return kind != PupilEvent::Kind::Key;
}

// The page buttons, "выход" left out.
QList<QPushButton *> pageButtons(const TmainForm &form)
{
    // Random clicks on page buttons draw from this list, so a button added here is pressed by the
    // pupil.
    return {form.Btn_tit, form.Btn_teor, form.Btn_exp1, form.Button1, form.Btn_vopr, form.Btn_otch};
}

// The buttons in the order Tab visits them.
QList<QPushButton *> tabOrder(const TmainForm &form)
{
    // planPageSwitch() counts Tab presses by the places in this list, so it has to follow the
    // form's real tab order or the Tabs end on another button.
    return {form.Btn_tit, form.Btn_teor, form.Btn_exp1, form.Btn_vopr, form.Btn_otch, form.Btn_close, form.Button1};
}

// The report's buttons open a file or a print dialog, which would wait for an
// answer that no event of the soak gives: they are not pressed.
bool opensADialog(const TmainForm &form, const PupilEvent &event)
{
    // A button that is absent or not visible cannot be pressed and is passed over. event.at is in
    // window coordinates, so the button's corner is mapped to the form before the two are
    // compared.
    for (const char *name : {"Btn_pdf", "Btn_pech"}) {
        const QWidget *button = form.element(name);
        if (!button || !button->isVisible())
            continue;
        // A key goes to the window's focus widget, active or not.
        if (event.kind == PupilEvent::Kind::Key
                ? form.focusWidget() == button
                : QRect(button->mapTo(&form, QPoint(0, 0)), button->size()).contains(event.at))
            return true;
    }
    return false;
}

// Pages are put away by width, so the first one wider than 0 is the page shown; null if there is
// none, which the callers allow for.
Page *shownPage(const TmainForm &form)
{
    for (Page *page : {form.GB0, form.GB1, form.GB2, form.GB3, form.GB4, form.GB5})
        if (page->width() > 0)
            return page;
    return nullptr;
}

} // namespace

// Gives lines such as "press left 120,45 shift", "move 120,45" or "key Tab ctrl". The order of the
// words is the one parsePupilEvent() expects, so the two must be changed together.
QString describe(const PupilEvent &event)
{
    QString line = QString::fromLatin1(nameIn(Kinds, event.kind));
    if (isMouse(event.kind)) {
        if (event.kind != PupilEvent::Kind::Move)
            line += QLatin1Char(' ') + QLatin1String(nameIn(Buttons, event.button));
        line += QStringLiteral(" %1,%2").arg(event.at.x()).arg(event.at.y());
    } else {
        line += QLatin1Char(' ') + QLatin1String(nameIn(Keys, event.key));
    }
    for (const auto &[modifier, name] : Modifiers)
        if (event.modifiers & modifier)
            line += QLatin1Char(' ') + QLatin1String(name);
    return line;
}

// Strict: a missing or unknown word gives no event instead of a guessed one. In "click left 10,-5
// shift" the kind is word 0, the button word 1, the point word 2, and what follows must be
// modifiers.
std::optional<PupilEvent> parsePupilEvent(const QString &line)
{
    const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    PupilEvent event;
    const auto kind = valueIn(Kinds, words[0]);
    if (!kind)
        return std::nullopt;
    event.kind = *kind;
    // The index of the first word not yet read. Each read below tests the size before it moves on,
    // so a line that is too short ends in nullopt and not past the end of the list.
    int next = 1;
    if (event.kind == PupilEvent::Kind::Key) {
        const auto key = words.size() > next ? valueIn(Keys, words[next++]) : std::nullopt;
        if (!key)
            return std::nullopt;
        event.key = *key;
    } else {
        if (event.kind != PupilEvent::Kind::Move) {
            const auto button = words.size() > next ? valueIn(Buttons, words[next++]) : std::nullopt;
            if (!button)
                return std::nullopt;
            event.button = *button;
        }
        // Signs are allowed because the pupil also moves and lets go outside the window. Being
        // static, the pattern is built only once.
        static const QRegularExpression point(QStringLiteral("^(-?\\d+),(-?\\d+)$"));
        const auto match = words.size() > next ? point.match(words[next++]) : QRegularExpressionMatch();
        if (!match.hasMatch())
            return std::nullopt;
        event.at = QPoint(match.captured(1).toInt(), match.captured(2).toInt());
    }
    for (; next < words.size(); ++next) {
        const auto modifier = valueIn(Modifiers, words[next]);
        if (!modifier)
            return std::nullopt;
        event.modifiers |= *modifier;
    }
    return event;
}

// Events go to the QWindow and not to a widget, so that Qt itself finds the receiver, as with real
// input. The form must have been shown before, since windowHandle() is null until the native
// window exists.
void play(TmainForm &form, const PupilEvent &event)
{
    QWindow *window = form.windowHandle();
    const bool pressing = event.kind == PupilEvent::Kind::Press || event.kind == PupilEvent::Kind::Click
        || event.kind == PupilEvent::Kind::DoubleClick;
    // Only presses are held back. A release over a dialog button needs no check, because a button
    // clicks only if the press was on it as well.
    if (pressing && opensADialog(form, event))
        return;
    switch (event.kind) {
    case PupilEvent::Kind::Press:
        QTest::mousePress(window, event.button, event.modifiers, event.at);
        break;
    case PupilEvent::Kind::Release:
        QTest::mouseRelease(window, event.button, event.modifiers, event.at);
        break;
    case PupilEvent::Kind::Click:
        QTest::mouseClick(window, event.button, event.modifiers, event.at);
        break;
    case PupilEvent::Kind::DoubleClick:
        QTest::mouseDClick(window, event.button, event.modifiers, event.at);
        break;
    case PupilEvent::Kind::Move:
        QTest::mouseMove(window, event.at);
        break;
    case PupilEvent::Kind::Key: {
        // These keys can press the button that has the focus, so they get the same dialog check as
        // a mouse press, and "выход" is guarded too, as it would end the run. Mouse events on
        // "выход" are not stopped here; planClick() and the single presses and releases steer
        // round it with clear().
        const bool clicksFocused = event.key == Qt::Key_Space || event.key == Qt::Key_Return
            || event.key == Qt::Key_Enter || event.key == Qt::Key_Select;
        if (clicksFocused && (form.focusWidget() == form.Btn_close || opensADialog(form, event)))
            break;
        QTest::keyClick(window, event.key, event.modifiers);
        break;
    }
    }
}

// Lets go of whatever a drag without a release has left down, which would otherwise carry over
// into the events that follow. Both Qt's and QTest's records are asked, so a button known to only
// one of them is released too. The point lies outside the window, so the release does not fall on
// an element and click it.
void releaseHeldButtons(TmainForm &form)
{
    const Qt::MouseButtons held = QGuiApplication::mouseButtons() | QTestPrivate::qtestMouseButtons;
    for (const auto &[button, name] : Buttons)
        if (held & button)
            QTest::mouseRelease(form.windowHandle(), button, {}, QPoint(-50, -50));
}

// ---- the pupil ----------------------------------------------------------------

PupilEvent Pupil::next(const TmainForm &form)
{
    // Every branch queues at least one event, so one pass is enough. Of 100 rolls 25 are clicks,
    // 25 drags, 4 page switches, 8 keys, 10 single presses, 10 single releases and 18 moves. A
    // plan is played to its end before the next roll, and its points come from the form as it was
    // when the plan was made.
    while (m_planned.empty()) {
        const int roll = uniform(1, 100);
        if (roll <= 25)
            planClick(form);
        else if (roll <= 50)
            planDrag(form);
        else if (roll <= 54)
            planPageSwitch(form, chance(30));
        else if (roll <= 62)
            planKey();
        else if (roll <= 72)
            m_planned.push_back(PupilEvent::mouse(PupilEvent::Kind::Press, anyButton(), clear(anywhere())));
        else if (roll <= 82)
            m_planned.push_back(PupilEvent::mouse(PupilEvent::Kind::Release, anyButton(), clear(anywhere())));
        else
            m_planned.push_back(PupilEvent::mouse(PupilEvent::Kind::Move, Qt::NoButton, anywhere()));
    }
    PupilEvent event = m_planned.front();
    m_planned.pop_front();
    return event;
}

// Half of the draws are left at once, and the table holds left as one of five, so left comes out
// at about 60 in 100.
Qt::MouseButton Pupil::anyButton()
{
    if (chance(50))
        return Qt::LeftButton;
    return Buttons[uniform(0, int(Buttons.size()) - 1)].first;
}

// A point in the window or up to 150 pixels around it, now and then far off.
QPoint Pupil::anywhere()
{
    if (chance(5))
        return {uniform(-5000, 5000), uniform(-5000, 5000)};
    // The window is taken as 1584 x 762, the size that planClick() uses too.
    return {uniform(-150, 1584 + 150), uniform(-150, 762 + 150)};
}

QPoint Pupil::inside(const TmainForm &form, const QWidget *widget)
{
    // A widget of no width or height, such as a page put away, would give an upper limit of -1;
    // the max keeps the range at 0..0, and the point is then its corner.
    const QPoint local(uniform(0, std::max(0, widget->width() - 1)), uniform(0, std::max(0, widget->height() - 1)));
    return widget->mapTo(&form, local);
}

// "выход" covers 1404..1563 x 678..702; a point on it moves 40 pixels lower,
// onto the empty window below it.
QPoint Pupil::clear(QPoint at) const
{
    // Rows 678..702 become 718..742, which is below the button and still above the window's lower
    // edge at 762.
    if (QRect(1404, 678, 160, 25).contains(at))
        at.ry() += 40;
    return at;
}

// A click on an element of the shown page, on a page button, or on an empty
// place; mostly with the left button, sometimes doubled.
void Pupil::planClick(const TmainForm &form)
{
    QPoint at;
    const int roll = uniform(1, 100);
    Page *page = shownPage(form);
    // The elements that answer clicks, on the page shown and on all pages.
    QList<const QWidget *> working;
    // On the other pages the list stays empty, and rolls up to 55 then all go to the elements of
    // both experiments. Their places are mapped even while their page is put away, so such a click
    // lands on whatever is there now.
    if (page == form.GB2)
        working = {form.Img_vkl, form.SpeedButton1, form.Img_polz};
    else if (page == form.GB3)
        working = {form.Img_k, form.SpeedButton2, form.SpeedButton3, form.Img_mag};
    const QList<const QWidget *> everywhere = {
        form.Img_vkl, form.SpeedButton1, form.Img_polz, form.Img_k, form.SpeedButton2, form.SpeedButton3, form.Img_mag};
    if (roll <= 45 && !working.isEmpty()) {
        at = inside(form, working[uniform(0, int(working.size()) - 1)]);
    } else if (roll <= 55) {
        at = inside(form, everywhere[uniform(0, int(everywhere.size()) - 1)]);
    } else if (roll <= 85 && page) {
        // Only direct children are drawn, so that the parts inside a compound element do not
        // outweigh the rest; a page without children is clicked itself.
        const QList<QWidget *> children = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        at = children.isEmpty() ? inside(form, page) : inside(form, children[uniform(0, int(children.size()) - 1)]);
    } else if (roll <= 90) {
        // Rolls 56..85 also end here when no page is shown.
        const QList<QPushButton *> buttons = pageButtons(form);
        at = inside(form, buttons[uniform(0, int(buttons.size()) - 1)]);
    } else {
        at = {uniform(0, 1583), uniform(0, 761)};
    }
    const Qt::MouseButton button = chance(80) ? Qt::LeftButton : anyButton();
    const auto kind = chance(10) ? PupilEvent::Kind::DoubleClick : PupilEvent::Kind::Click;
    m_planned.push_back(PupilEvent::mouse(kind, button, clear(at)));
}

// Press on the slider or the magnet (the one on the shown page, else either),
// a walk of moves that may leave the window far behind, now and then a page
// switch in the middle, and mostly a release at the end.
void Pupil::planDrag(const TmainForm &form)
{
    // The target follows the page shown at planning time, so a drag mostly grabs something that is
    // really there.
    const PictureElement *target = shownPage(form) == form.GB3 ? form.Img_mag
        : shownPage(form) == form.GB2                          ? form.Img_polz
        : chance(50)                                           ? form.Img_polz
                                                               : form.Img_mag;
    const Qt::MouseButton button = chance(75) ? Qt::LeftButton : anyButton();
    QPoint at = inside(form, target);
    m_planned.push_back(PupilEvent::mouse(PupilEvent::Kind::Press, button, at));
    const int moves = uniform(1, 40);
    // The value -1 matches no step, so the drag then has no page switch. With a switch, its events
    // are queued between two moves while the drag's button is still held.
    const int switchAt = chance(15) ? uniform(0, moves) : -1;
    for (int i = 0; i < moves; ++i) {
        if (i == switchAt)
            planPageSwitch(form, chance(50));
        // The steps add up from the last point, so after a jump far off the walk goes on from
        // there. Moves may pass over "выход", as only a press or a release could work it.
        if (chance(8))
            at = anywhere();
        else if (chance(20))
            at += QPoint(uniform(-150, 150), uniform(-60, 60));
        else
            at += QPoint(uniform(-25, 25), uniform(-10, 10));
        m_planned.push_back(PupilEvent::mouse(PupilEvent::Kind::Move, Qt::NoButton, at));
    }
    // Without this release the button stays down for the plans that follow, and now and then
    // another button is let go than the one pressed; both try the form with a drag that does not
    // end properly.
    if (chance(85))
        m_planned.push_back(PupilEvent::mouse(PupilEvent::Kind::Release, chance(80) ? button : anyButton(), clear(at)));
}

// A page button pressed with the mouse, or reached with Tab and pressed with
// Space or Enter.
void Pupil::planPageSwitch(const TmainForm &form, bool byKeyboard)
{
    // Mostly to one of the experiments.
    const QList<QPushButton *> buttons = pageButtons(form);
    // With the arguments read as percents, 40 go to Btn_exp1, 66 of the remaining 60, about 40, to
    // Button1, and the last 20 to a button drawn from all six, those two included.
    QPushButton *target = chance(40) ? form.Btn_exp1
        : chance(66)                 ? form.Button1
                                     : buttons[uniform(0, int(buttons.size()) - 1)];
    if (!byKeyboard) {
        m_planned.push_back(PupilEvent::mouse(PupilEvent::Kind::Click, Qt::LeftButton, inside(form, target)));
        return;
    }
    // The focus after the events already planned is not known, so the Tabs are
    // counted from the focus now; landing on another button is just as good,
    // and Space on "выход" is left out when it is played.
    const QList<QPushButton *> order = tabOrder(form);
    // If the focus is on no button of the list, or nowhere, indexOf gives -1 and the count starts
    // at the first button.
    const int from = std::max<int>(0, order.indexOf(qobject_cast<QPushButton *>(QApplication::focusWidget())));
    const int to = int(order.indexOf(target));
    // Adding the size keeps the difference from going negative when the target lies before the
    // focus: from place 5 to place 2 of 7 it is (2 - 5 + 7) % 7 = 4 Tabs. If the target has the
    // focus already, there are none.
    const int tabs = (to - from + int(order.size())) % int(order.size());
    for (int i = 0; i < tabs; ++i)
        m_planned.push_back(PupilEvent::keyClick(Qt::Key_Tab));
    m_planned.push_back(PupilEvent::keyClick(chance(50) ? Qt::Key_Space : Qt::Key_Return));
}

void Pupil::planKey()
{
    PupilEvent event = PupilEvent::keyClick(Qt::Key_unknown);
    // Tab and Space get a share of their own, as they walk through the buttons and press them; the
    // unknown key set above is always replaced here.
    event.key = chance(25) ? (chance(60) ? Qt::Key_Tab : Qt::Key_Space) : Keys[uniform(0, int(Keys.size()) - 1)].first;
    // Each modifier is drawn by itself, so a key can come with none, one or several of them.
    for (const auto &[modifier, name] : Modifiers)
        if (chance(8))
            event.modifiers |= modifier;
    m_planned.push_back(event);
}
