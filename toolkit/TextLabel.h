// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

// A text element. With word wrap it keeps its width and takes the height of
// its lines; without, it sizes itself to its one line of text. An opaque
// label fills its rectangle with the page colour before drawing the text.
class TextLabel : public QWidget
{
    Q_OBJECT

public:
    enum class Wrap { OneLine, AtSpaces };
    enum class Background { Transparent, Opaque };

    explicit TextLabel(QWidget *page);

    void setup(const QString &text, const QFont &font, QColor color, Wrap wrap, Background background);
    const QStringList &lines() const { return m_lines; }
    int lineHeight() const { return m_lineHeight; }
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QStringList m_lines;
    QColor m_color;
    int m_lineHeight = 0;
    Background m_background = Background::Transparent;
};
