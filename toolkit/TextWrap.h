// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>

// Breaks a text into lines the way the original labels did: explicit line
// breaks first, then at spaces so that each line fits the width. Spaces are
// kept as stored (a doubled space stays two spaces); spaces at a break are
// dropped. A single word wider than the width gets a line of its own.
QStringList wrapText(const QString &text, const QFontMetricsF &metrics, qreal width);
