// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Shrink.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

namespace {

struct ShrinkCase
{
    const char *name;
    QSize source;
    double scale;
    QSize shrunk;
    const char *fingerprint; // of the pixels of noise shrunk, taken with plain C++
};

void PrintTo(const ShrinkCase &c, std::ostream *out)
{
    *out << c.name;
}

// The window on the screens a school has, and a small picture at odd scales.
const ShrinkCase Cases[] = {
    {"laptop_1366", {1600, 800}, 1366.0 / 1600, {1366, 683}, "0af65fe8a0768b78daad66352411dd4807453dec"},
    {"monitor_1280", {1600, 800}, 0.8, {1280, 640}, "20605ff542fb83d26597abebd3329a8ede16bb89"},
    {"offscreen_800", {1600, 800}, 0.5, {800, 400}, "d73e905de589a48ae1fbe7dadde4568f52c933c0"},
    {"projector_640", {1600, 800}, 0.4, {640, 320}, "85ffff86f0af8396239161a902a213c6bcf347c7"},
    {"small_at_0_93", {61, 37}, 0.93, {56, 34}, "71e2b7fb417612b9d27ef2b65e23db25c920ea48"},
    {"small_at_0_31", {61, 37}, 0.31, {18, 11}, "bb1030a248a3474ef8fefae8ed9c09c3ef25441a"},
};

QImage noise(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

QImage shrunkWhole(const Shrink &shrink, const QImage &source)
{
    QImage result(shrink.size(), source.format());
    result.fill(Qt::magenta);
    shrink.shrink(source, result.rect(), result);
    return result;
}

QRect randomRect(QRandomGenerator &random, QSize within)
{
    const int width = 1 + int(random.bounded(std::min(within.width(), 90)));
    const int height = 1 + int(random.bounded(std::min(within.height(), 90)));
    return QRect(int(random.bounded(within.width() - width + 1)), int(random.bounded(within.height() - height + 1)),
        width, height);
}

class Shrinking : public testing::TestWithParam<ShrinkCase>
{
};

TEST_P(Shrinking, takesTheWholePixelsTheScaledSourceCovers)
{
    const ShrinkCase c = GetParam();
    const Shrink shrink(c.source, c.scale);
    EXPECT_EQ(shrink.size(), c.shrunk);
    EXPECT_EQ(shrink.footprint(QRect(QPoint(0, 0), c.shrunk)).topLeft(), QPoint(0, 0));
    EXPECT_TRUE(QRect(QPoint(0, 0), c.source).contains(shrink.footprint(QRect(QPoint(0, 0), c.shrunk))));
}

// What a window shown scaled does on every frame: the parts reached by what
// changed are shrunk again over the last frame. Any stale pixel (a reach too
// small) or seam (a pixel that depends on the part it was shrunk in) makes
// the result differ from the whole shrunk afresh.
TEST_P(Shrinking, partsShrunkAgainAfterChangesEqualTheWholeShrunkAfresh)
{
    const ShrinkCase c = GetParam();
    const Shrink shrink(c.source, c.scale);
    QImage source = noise(c.source, 1);
    QImage shown = shrunkWhole(shrink, source);
    QRandomGenerator random(2);
    for (int change = 0; change < 40; ++change) {
        const QRect changed = randomRect(random, c.source);
        const QImage patch = noise(changed.size(), 3 + quint32(change));
        for (int y = 0; y < changed.height(); ++y)
            std::copy_n(reinterpret_cast<const QRgb *>(patch.constScanLine(y)), changed.width(),
                reinterpret_cast<QRgb *>(source.scanLine(changed.top() + y)) + changed.left());
        shrink.shrink(source, shrink.reach(changed), shown);
    }
    EXPECT_EQ(shown, shrunkWhole(shrink, source));
}

// A part alone, of any width, at either edge or between, comes out exactly
// as the same pixels of the whole, every one of them, and nothing beside it
// is touched: the narrow and the last pixels of a row are made in other
// ways than the rest.
TEST_P(Shrinking, aPartAloneEqualsTheSamePixelsOfTheWhole)
{
    const ShrinkCase c = GetParam();
    const Shrink shrink(c.source, c.scale);
    const QImage source = noise(c.source, 9);
    const QImage whole = shrunkWhole(shrink, source);
    const int height = std::min(c.shrunk.height(), 3);
    for (int width = 1; width <= std::min(c.shrunk.width(), 19); ++width) {
        for (const int left : {0, (c.shrunk.width() - width) / 2 + 1, c.shrunk.width() - width}) {
            const QRect part(std::min(left, c.shrunk.width() - width), c.shrunk.height() - height, width, height);
            QImage shown(c.shrunk, QImage::Format_RGB32);
            shown.fill(Qt::magenta);
            shrink.shrink(source, part, shown);
            QImage expected(c.shrunk, QImage::Format_RGB32);
            expected.fill(Qt::magenta);
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::copy_n(reinterpret_cast<const QRgb *>(whole.constScanLine(y)) + part.left(), width,
                    reinterpret_cast<QRgb *>(expected.scanLine(y)) + part.left());
            EXPECT_EQ(shown, expected) << width << " pixels from " << part.left();
        }
    }
}

// Where a change cannot reach, nothing is shrunk anew: a one-pixel change
// reaches the result's pixels over it and at most one more on each side.
TEST_P(Shrinking, aChangeReachesOnlyThePixelsNearIt)
{
    const ShrinkCase c = GetParam();
    const Shrink shrink(c.source, c.scale);
    for (const QPoint p : {QPoint(0, 0), QPoint(c.source.width() / 2, c.source.height() / 3),
             QPoint(c.source.width() - 1, c.source.height() - 1)}) {
        const QRect reached = shrink.reach(QRect(p, QSize(1, 1)));
        const QRect over = QRectF(p.x() * c.scale, p.y() * c.scale, c.scale, c.scale).toAlignedRect();
        EXPECT_TRUE(reached.isEmpty() || over.adjusted(-1, -1, 1, 1).contains(reached)) << p.x() << "," << p.y();
    }
}

// The source outside a part's footprint is never read for it.
TEST_P(Shrinking, aPartIsMadeOfItsFootprintAlone)
{
    const ShrinkCase c = GetParam();
    const Shrink shrink(c.source, c.scale);
    QImage source = noise(c.source, 4);
    const QImage before = shrunkWhole(shrink, source);
    QRandomGenerator random(5);
    const QRect area = randomRect(random, c.shrunk);
    const QRect footprint = shrink.footprint(area);
    QImage elsewhere = noise(c.source, 6);
    for (int y = 0; y < c.source.height(); ++y)
        for (int x = 0; x < c.source.width(); ++x)
            if (!footprint.contains(x, y))
                source.setPixel(x, y, elsewhere.pixel(x, y));
    const QImage after = shrunkWhole(shrink, source);
    EXPECT_EQ(after.copy(area), before.copy(area));
}

// A page's white stays pure white, and every colour of a plain area stays
// exactly that colour.
TEST_P(Shrinking, aPlainColourStaysExactlyThatColour)
{
    const ShrinkCase c = GetParam();
    const Shrink shrink(c.source, c.scale);
    for (const QRgb colour : {0xffffffffu, 0xff000000u, 0xff0000ffu, 0xff7f8081u, 0xfffe0102u}) {
        QImage source(c.source, QImage::Format_RGB32);
        source.fill(colour);
        QImage expected(c.shrunk, QImage::Format_RGB32);
        expected.fill(colour);
        EXPECT_EQ(shrunkWhole(shrink, source), expected) << std::hex << colour;
    }
}

// Whatever instructions the processor has (this test runs once with each
// kind the shrink can take), the pixels come out exactly the same.
TEST_P(Shrinking, givesTheSamePixelsWhateverTheInstructions)
{
    const ShrinkCase c = GetParam();
    const QImage shown = shrunkWhole(Shrink(c.source, c.scale), noise(c.source, 11));
    const QByteArray pixels(reinterpret_cast<const char *>(shown.constBits()), shown.sizeInBytes());
    EXPECT_EQ(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex().toStdString(), c.fingerprint);
}

// What each source pixel weighs in a pixel of the result along one side:
// from half size up the two nearest its centre, the nearer the more; below,
// each under it, the more of it the more.
std::vector<std::pair<int, double>> weightsAlong(int pixel, double scale, int sourceLength)
{
    std::vector<std::pair<int, double>> weights;
    if (scale >= 0.5) {
        const double centre = std::clamp((pixel + 0.5) / scale - 0.5, 0.0, sourceLength - 1.0);
        const int left = int(centre);
        weights.emplace_back(left, 1 - (centre - left));
        if (left + 1 < sourceLength)
            weights.emplace_back(left + 1, centre - left);
        return weights;
    }
    const double low = pixel / scale;
    const double high = std::min((pixel + 1) / scale, double(sourceLength));
    for (int source = int(low); source < int(std::ceil(high)); ++source)
        weights.emplace_back(source, (std::min(high, source + 1.0) - std::max(low, double(source))) / (high - low));
    return weights;
}

TEST_P(Shrinking, eachPixelIsMadeOfTheSourceNearIt)
{
    const ShrinkCase c = GetParam();
    const Shrink shrink(c.source, c.scale);
    const QImage source = noise(c.source, 7);
    const QImage shown = shrunkWhole(shrink, source);
    QRandomGenerator random(8);
    int worst = 0;
    for (int sample = 0; sample < 300; ++sample) {
        const int x = int(random.bounded(c.shrunk.width()));
        const int y = int(random.bounded(c.shrunk.height()));
        double sum[3] = {};
        for (const auto &[sx, across] : weightsAlong(x, c.scale, c.source.width())) {
            for (const auto &[sy, down] : weightsAlong(y, c.scale, c.source.height())) {
                const QRgb pixel = source.pixel(sx, sy);
                sum[0] += across * down * qRed(pixel);
                sum[1] += across * down * qGreen(pixel);
                sum[2] += across * down * qBlue(pixel);
            }
        }
        const QRgb pixel = shown.pixel(x, y);
        for (const auto &[expected, got] :
            {std::pair {sum[0], qRed(pixel)}, std::pair {sum[1], qGreen(pixel)}, std::pair {sum[2], qBlue(pixel)}})
            worst = std::max(worst, int(std::lround(std::abs(expected - got))));
    }
    // The weights are kept in whole 256ths and 128ths.
    EXPECT_LE(worst, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, Shrinking, testing::ValuesIn(Cases), [](const auto &info) { return std::string(info.param.name); });

} // namespace
