// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class TmainForm;

// Watches the experiment-2 magnet as it happens: it moves only while it is
// dragged or back to its rest place 350; after every click of the switch,
// the reverse button or the pole button it stands at 350, with the switch
// open as with it closed; a click on "задание 2" leaves it where it was.
// Keeps the first break it sees.
class MagnetWatch : public QObject
{
public:
    explicit MagnetWatch(const TmainForm &form);

    const std::optional<QString> &broken() const { return m_broken; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void expectAtRest(const char *clicked);
    void breaks(const QString &detail);

    const TmainForm &m_form;
    int m_leftAtPagePress = 0;
    std::optional<QString> m_broken;
};
