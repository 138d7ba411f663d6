// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/Picture.h"

#include <QHash>
#include <QString>

#include <stdexcept>

// A picture of the window description that cannot be decoded; the start stops
// with this message.
class PictureLoadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The embedded pictures, each decoded once, on first use, and then shared.
class PictureLibrary
{
public:
    // name is the path under the embedded ":/pictures/" folder.
    const Picture &picture(const QString &name);

private:
    QHash<QString, Picture> m_decoded;
};
