// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

// The pictures embedded in the program, and damaged copies of them, for the
// suites that decode them.
namespace EmbeddedPictures {

// The names under :/pictures that end so ("content/Image1.gif"), every
// picture without a suffix given, in order.
inline std::vector<std::string> names(std::initializer_list<const char *> suffixes = {})
{
    std::vector<std::string> found;
    const QString root = QStringLiteral(":/pictures/");
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString name = it.next().mid(root.size());
        if (suffixes.size() == 0
            || std::any_of(suffixes.begin(), suffixes.end(), [&](const char *s) { return name.endsWith(s); }))
            found.push_back(name.toStdString());
    }
    std::sort(found.begin(), found.end());
    return found;
}

inline QByteArray bytesOf(const std::string &name)
{
    QFile file(QStringLiteral(":/pictures/") + QString::fromStdString(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "content/Image1.gif" as a test's name: content_Image1_gif.
inline std::string caseName(const testing::TestParamInfo<std::string> &info)
{
    std::string name = info.param;
    const auto punctuation = [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); };
    std::replace_if(name.begin(), name.end(), punctuation, '_');
    return name;
}

// One damaged copy of a picture and what was done to it.
struct Damage
{
    std::string what;
    QByteArray bytes;
};

// Cuts at the first bytes' lengths, at 24 places spread over the file and at
// 16 in its last quarter; in the first 48 bytes (the headers) every byte once
// inverted and once zeroed; further on, 64 spread bytes inverted and 64 bits
// flipped; and 48 bits flipped spread over all but the signature.
inline std::vector<Damage> damagesOf(const QByteArray &original)
{
    std::vector<Damage> damages;
    const qsizetype size = original.size();
    std::set<qsizetype> cuts {0, 1, 2, 3, 5, 8, 13, 16, 32, 64, size / 2, size - 2, size - 1};
    for (int i = 1; i < 24; ++i)
        cuts.insert(size * i / 24);
    for (int i = 1; i <= 16; ++i)
        cuts.insert(size - size * i / 17 / 4 - 1);
    for (qsizetype cut : cuts)
        if (cut >= 0 && cut < size)
            damages.push_back({"cut to " + std::to_string(cut) + " bytes", original.left(cut)});

    const auto changed = [&](qsizetype at, auto change, const char *how) {
        QByteArray bytes = original;
        bytes[at] = static_cast<char>(change(static_cast<uchar>(bytes[at])));
        damages.push_back({std::string(how) + " at " + std::to_string(at), bytes});
    };
    const auto inverted = [](uchar b) { return uchar(~b); };
    const auto zeroed = [](uchar) { return uchar(0); };
    const auto flipped = [](int bit) { return [bit](uchar b) { return uchar(b ^ (1u << (bit % 8))); }; };
    for (qsizetype at = 0; at < std::min<qsizetype>(48, size); ++at) {
        changed(at, inverted, "byte inverted");
        changed(at, zeroed, "byte zeroed");
    }
    if (size > 48) {
        for (int i = 0; i < 64; ++i) {
            const qsizetype at = 48 + (size - 48) * i / 64;
            changed(at, inverted, "byte inverted");
            changed(at, flipped(i), "bit flipped");
        }
    }
    if (size > 14)
        for (int i = 0; i < 48; ++i)
            changed(13 + (size - 14) * i / 48, flipped(i), "bit flipped");
    return damages;
}

} // namespace EmbeddedPictures
