// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

#ifdef LAB11_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Fonts {

namespace {
QString embeddedFamily = QStringLiteral("Liberation Sans");
}

void useEmbeddedOnly()
{
#ifdef LAB11_FONTCONFIG
    // An empty configuration made current before Qt starts fontconfig: Qt
    // adds the embedded face to it, and nothing else is looked for. Every
    // element is given the embedded face, so nothing falls back.
    if (FcConfig *empty = FcConfigCreate()) {
        FcConfigSetCurrent(empty);
        FcConfigDestroy(empty); // the current configuration holds its own reference
    }
#endif
}

// Registered once, however often it is asked for.
void loadEmbedded()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty())
        embeddedFamily = families.first();
}

QFont font(int pixelHeight)
{
    loadEmbedded();
    QFont f(embeddedFamily);
    f.setPixelSize(pixelHeight);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

int lineHeight(int pixelHeight)
{
    switch (pixelHeight) {
    case 11:
        return 13;
    case 16:
        return 20;
    case 19:
        return 24;
    case 21:
        return 24;
    case 24:
        return 29;
    default:
        return static_cast<int>(std::lround(pixelHeight * 1.22));
    }
}

} // namespace Fonts
