// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures decoded on the start-up threads are the pictures the library
// decodes by itself, each handed over once, whatever order they are asked in.
#include "toolkit/DecodePool.h"
#include "toolkit/PictureDecoder.h"
#include "toolkit/PictureLibrary.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace {

// Names are relative to :/pictures/, the form in which the library and the pool are asked for
// them. Sorting fixes the order, which QDirIterator does not promise.
QStringList embeddedNames()
{
    QStringList names;
    const QString root = QStringLiteral(":/pictures/");
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        names.append(it.next().mid(root.size()));
    names.sort();
    return names;
}

// The reference result, reached without pool or library. EXPECT stands here because a fatal ASSERT
// can only be used in functions returning void.
DecodeResult decodedDirectly(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return decodePicture(file.readAll());
}

void expectSame(const Picture &got, const Picture &want, const QString &name)
{
    EXPECT_EQ(got.format, want.format) << name.toStdString();
    // Compared separately because equality of the images does not cover this field.
    EXPECT_EQ(got.transparentIndex, want.transparentIndex) << name.toStdString();
    EXPECT_EQ(got.image, want.image) << name.toStdString();
}

struct AskingOrder
{
    const char *name;
    bool reversed; // smallest first, so most are still under way or not yet begun
};

void PrintTo(const AskingOrder &order, std::ostream *out)
{
    *out << order.name;
}

class DecodePoolOrder : public testing::TestWithParam<AskingOrder>
{
};

TEST_P(DecodePoolOrder, handsOverEachPictureOnceAsTheLibraryWouldDecodeIt)
{
    QStringList names = embeddedNames();
    ASSERT_GT(names.size(), 10);
    if (GetParam().reversed)
        std::reverse(names.begin(), names.end());
    DecodePool pool;
    // The library below is handed no pool, so the test first makes sure that current() names this
    // one.
    ASSERT_EQ(DecodePool::current(), &pool);
    PictureLibrary library;
    for (const QString &name : names) {
        const DecodeResult want = decodedDirectly(name);
        ASSERT_TRUE(want.ok()) << name.toStdString();
        expectSame(library.picture(name), want.picture, name);
        // The library's request must have used up the pool's copy, so a further take comes back
        // empty.
        EXPECT_FALSE(pool.take(name).has_value()) << name.toStdString() << " was handed over twice";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, DecodePoolOrder,
    testing::Values(AskingOrder {"LargestFirst", false}, AskingOrder {"SmallestFirst", true}),
    [](const testing::TestParamInfo<AskingOrder> &info) { return std::string(info.param.name); });

TEST(DecodePool, isGoneWithItsOwnerAndLeavesTheLibraryToDecode)
{
    // The inner scope destroys the pool before anything is asked of it; current() must then be
    // null, and the library must still give the picture by itself.
    const QString name = embeddedNames().value(0);
    {
        DecodePool pool;
    }
    EXPECT_EQ(DecodePool::current(), nullptr);
    PictureLibrary library;
    expectSame(library.picture(name), decodedDirectly(name).picture, name);
}

TEST(DecodePool, namesNoPictureThatIsNotEmbedded)
{
    // The pool stays alive throughout, so the unknown name is tried both on it directly, where
    // take gives an empty optional, and through the library, which throws.
    DecodePool pool;
    EXPECT_FALSE(pool.take(QStringLiteral("experiment1/no-such.gif")).has_value());
    PictureLibrary library;
    EXPECT_THROW(library.picture(QStringLiteral("experiment1/no-such.gif")), PictureLoadError);
}

} // namespace
