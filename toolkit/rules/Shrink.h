// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/rules/ShrinkKernels.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

// An image shrunk uniformly by a scale below 1, as a window is shown on a
// screen too small for it, smoothly: from half size up each pixel of the
// result blends the two source pixels nearest its centre across and the two
// down (bilinear, as Qt's smooth painting), and below half size it averages
// every source pixel under it, each weighted by how much of it it covers.
// A result pixel depends on its own place alone, never on the rectangle
// being shrunk: a part shrunk again after the source changed there joins
// the rest without a seam, exactly as if the whole had been shrunk.
// Images are 32 bits a pixel, every channel shrunk alike. One Shrink is for
// one thread at a time.
class Shrink
{
public:
    Shrink() = default;
    Shrink(QSize source, double scale);

    // Each side the whole pixels that the scaled source covers.
    QSize size() const { return {m_across.length(), m_down.length()}; }
    QSize sourceSize() const { return {m_across.sourceLength, m_down.sourceLength}; }

    // The pixels of the result that the source rectangle is part of: all
    // that a change there can change.
    QRect reach(const QRect &source) const;
    // The source pixels that the result's rectangle is made of.
    QRect footprint(const QRect &area) const;

    // Shrinks the source (of sourceSize()) into the same rectangle area of
    // the target (of size()).
    void shrink(const QImage &source, const QRect &area, QImage &target) const;

private:
    // The pixels of the source, a row of bytesPerLine bytes after another.
    struct Source
    {
        const uchar *bits;
        qsizetype bytesPerLine;
    };
    // Which source pixels make each pixel of the result along one side, and
    // with what weights, which add up to the side's unit.
    struct Axis
    {
        Axis() = default;
        Axis(int sourceLength, int length, double scale, int unit);

        std::vector<double> madeOf(int pixel, double scale, int &from) const;
        int length() const { return int(first.size()); }
        int last(int pixel) const { return first[size_t(pixel)] + taps[size_t(pixel)] - 1; }
        const int16_t *weightsOf(int pixel) const { return weights.data() + size_t(pixel) * size_t(stride); }

        int sourceLength = 0;
        int stride = 0; // weights kept for each pixel: the most taps of any, made even
        std::vector<int> first;
        std::vector<int> taps;
        std::vector<int16_t> weights;
        std::vector<int> lowestReached; // for each source pixel, the result's pixels it is part of
        std::vector<int> highestReached;
    };

    bool columnsReached(int left, int right, int &first, int &last) const;
    void blend(const QImage &source, const QRect &area, QImage &target) const;
    void takeEightAtATime();
    void sumDown(Source source, int y, int from, int bytes) const;
    void sumAcross(int left, int right, uint32_t *out) const;

    bool m_blends = false;
    Axis m_across;
    Axis m_down;
    // Each pair of weights across as one word: blending, one for each pixel;
    // averaging, four times over (once for each channel), pixel after pixel,
    // pair after pair.
    std::vector<int32_t> m_pairWeights;
    std::vector<int8_t> m_twoPicks; // blending eight pixels at a time (ShrinkKernels::BlendTaps)
    std::vector<int8_t> m_twoWeights;
    int m_twoEnd = 0;
    mutable std::vector<int16_t> m_sums; // one row's columns summed down, column by column
    mutable std::vector<uchar> m_blended; // or blended, with eight columns to spare
    mutable std::vector<const uchar *> m_lines; // the source rows under it
    ShrinkKernels::SumDown m_sumDown = nullptr;
    ShrinkKernels::SumAcross m_sumAcross = nullptr;
    ShrinkKernels::Blend m_blend = nullptr;
};
