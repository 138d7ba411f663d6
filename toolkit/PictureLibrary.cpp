// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/PictureLibrary.h"

#include "toolkit/DecodePool.h"
#include "toolkit/PictureDecoder.h"

#include <QFile>

namespace {

// Hands out decoded pictures by name. picture() looks in its hash first, then takes a result from
// the current DecodePool if there is one, and otherwise reads and decodes the resource itself. A
// missing resource or a decode error throws, and nothing is stored.
DecodeResult decode(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw PictureLoadError(QStringLiteral("picture %1 is missing from the program").arg(name).toStdString());
    return decodePicture(file.readAll());
}

} // namespace

const Picture &PictureLibrary::picture(const QString &name)
{
    const auto found = m_decoded.constFind(name);
    if (found != m_decoded.constEnd())
        return *found;

    std::optional<DecodeResult> early;
    if (DecodePool *pool = DecodePool::current())
        early = pool->take(name);
    const DecodeResult result = early ? *std::move(early) : decode(name);
    if (!result.ok())
        throw PictureLoadError(
            QStringLiteral("picture %1 cannot be decoded: %2").arg(name, result.error).toStdString());
    // QHash may move its entries when it grows, so the reference holds only until another picture
    // is inserted.
    return *m_decoded.insert(name, result.picture);
}
