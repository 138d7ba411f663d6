// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Uncovered.h"

// Edits the list in place, putting the non-empty remains of each rectangle the cover meets where
// that rectangle stood.
void cutAway(QList<QRect> &parts, const QRect &cover)
{
    for (qsizetype i = 0; i < parts.size();) {
        const QRect part = parts[i];
        const QRect hidden = part & cover;
        if (hidden.isEmpty()) {
            ++i;
            continue;
        }
        parts.removeAt(i);
        // The bands take the part's full width and the side pieces only the hidden rows, so none
        // overlap.
        const QRect pieces[] = {
            QRect(QPoint(part.left(), part.top()), QPoint(part.right(), hidden.top() - 1)),
            QRect(QPoint(part.left(), hidden.bottom() + 1), QPoint(part.right(), part.bottom())),
            QRect(QPoint(part.left(), hidden.top()), QPoint(hidden.left() - 1, hidden.bottom())),
            QRect(QPoint(hidden.right() + 1, hidden.top()), QPoint(part.right(), hidden.bottom())),
        };
        for (const QRect &piece : pieces) {
            // Stepping past each insertion leaves i at the next original part, even when nothing
            // remains.
            if (!piece.isEmpty())
                parts.insert(i++, piece);
        }
    }
}
