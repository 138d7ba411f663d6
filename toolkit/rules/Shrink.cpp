// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/Shrink.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

using ShrinkKernels::AcrossUnit;
using ShrinkKernels::BlendUnit;
using ShrinkKernels::DownUnit;

// From half size up a pixel of the result is two pixels blended each way.
bool blends(double scale)
{
    return scale >= 0.5;
}

int shrunkLength(int length, double scale)
{
    return std::max(0, int(std::floor(length * scale + 1e-9)));
}

} // namespace

// What a pixel of the result is made of along one side, before the weights
// are made whole numbers: from half size up, the two source pixels nearest
// its centre, the nearer the more; below it, every one under it, the more of
// it the more, so that none is passed over.
std::vector<double> Shrink::Axis::madeOf(int pixel, double scale, int &from) const
{
    std::vector<double> weights;
    if (blends(scale)) {
        const double centre = (pixel + 0.5) / scale - 0.5;
        from = std::clamp(int(std::floor(centre)), 0, sourceLength - 1);
        const double next = std::clamp(centre - from, 0.0, 1.0);
        weights.push_back(1 - next);
        if (from + 1 < sourceLength)
            weights.push_back(next);
        return weights;
    }
    const double low = pixel / scale;
    const double high = std::min((pixel + 1) / scale, double(sourceLength));
    from = int(std::floor(low));
    const int to = std::min(sourceLength - 1, int(std::ceil(high)) - 1);
    for (int source = from; source <= to; ++source)
        weights.push_back((std::min(high, source + 1.0) - std::max(low, double(source))) / (high - low));
    return weights;
}

Shrink::Axis::Axis(int sourceLength, int length, double scale, int unit)
    : sourceLength(sourceLength)
    , first(size_t(length))
    , taps(size_t(length))
    , lowestReached(size_t(sourceLength), INT_MAX)
    , highestReached(size_t(sourceLength), -1)
{
    std::vector<std::vector<int16_t>> each {size_t(length)};
    for (int pixel = 0; pixel < length; ++pixel) {
        int from = 0;
        std::vector<int16_t> &weights = each[size_t(pixel)];
        for (const double weight : madeOf(pixel, scale, from))
            weights.push_back(int16_t(std::lround(weight * unit)));
        // A pixel that weighs nothing is no part of it.
        while (weights.size() > 1 && weights.back() == 0)
            weights.pop_back();
        while (weights.size() > 1 && weights.front() == 0) {
            weights.erase(weights.begin());
            ++from;
        }
        int sum = 0;
        for (const int16_t weight : weights)
            sum += weight;
        *std::max_element(weights.begin(), weights.end()) += int16_t(unit - sum);
        first[size_t(pixel)] = from;
        taps[size_t(pixel)] = int(weights.size());
        stride = std::max(stride, int(weights.size() + 1) / 2 * 2);
        for (int source = from; source < from + int(weights.size()); ++source) {
            lowestReached[size_t(source)] = std::min(lowestReached[size_t(source)], pixel);
            highestReached[size_t(source)] = std::max(highestReached[size_t(source)], pixel);
        }
    }
    weights.assign(size_t(length) * size_t(stride), 0);
    for (int pixel = 0; pixel < length; ++pixel)
        std::copy(each[size_t(pixel)].begin(), each[size_t(pixel)].end(), weights.begin() + pixel * stride);
}

Shrink::Shrink(QSize source, double scale)
    : m_blends(blends(scale))
    , m_across(source.width(), shrunkLength(source.width(), scale), scale, m_blends ? BlendUnit : AcrossUnit)
    , m_down(source.height(), shrunkLength(source.height(), scale), scale, m_blends ? BlendUnit : DownUnit)
    , m_pairWeights(size_t(m_across.length()) * size_t(m_across.stride / 2) * (m_blends ? 1 : 4))
    , m_sums(size_t(source.width() + 2) * 4, 0)
    , m_blended(size_t(source.width() + 8) * 4, 0)
    , m_lines(size_t(m_down.stride))
    , m_sumDown(ShrinkKernels::sumDown())
    , m_sumAcross(ShrinkKernels::sumAcross())
{
    const auto word
        = [](const int16_t *two) { return int32_t(uint32_t(uint16_t(two[0])) | (uint32_t(uint16_t(two[1])) << 16)); };
    if (m_blends) {
        for (int pixel = 0; pixel < m_across.length(); ++pixel)
            m_pairWeights[size_t(pixel)] = word(m_across.weightsOf(pixel));
        if (ShrinkKernels::blendsEightAtATime())
            takeEightAtATime();
        m_blend = ShrinkKernels::blend(!m_twoPicks.empty());
        return;
    }
    for (int pixel = 0; pixel < m_across.length(); ++pixel) {
        const int16_t *weights = m_across.weightsOf(pixel);
        for (int pair = 0; pair < m_across.stride / 2; ++pair)
            std::fill_n(m_pairWeights.begin() + (pair * m_across.length() + pixel) * 4, 4, word(weights + 2 * pair));
    }
}

// For each pixel, where it and the next are in the four columns from its
// first on, and the same four pixels further on: none if any two take more
// than four. Those four are read straight from the source's rows, so they are
// taken only where the row has four columns from the pixel's first on.
void Shrink::takeEightAtATime()
{
    const int length = m_across.length();
    for (int pixel = 0; pixel + 1 < length; ++pixel)
        if (m_across.last(pixel + 1) - m_across.first[size_t(pixel)] > 3)
            return;
    while (m_twoEnd < length && m_across.first[size_t(m_twoEnd)] + 4 <= m_across.sourceLength)
        ++m_twoEnd;
    m_twoPicks.assign(size_t(length) * 32, 0);
    m_twoWeights.assign(size_t(length) * 32, 0);
    for (int pixel = 0; pixel < length; ++pixel) {
        for (int half = 0; half < 2; ++half) {
            const int from = pixel + half * 4;
            for (int each = 0; each < 2 && from + each < length; ++each) {
                const int at = from + each;
                const int column = m_across.first[size_t(at)] - m_across.first[size_t(from)];
                const int16_t *weights = m_across.weightsOf(at);
                for (int channel = 0; channel < 4; ++channel) {
                    const size_t byte = size_t(pixel * 32 + half * 16 + each * 8 + channel * 2);
                    m_twoPicks[byte] = int8_t(column * 4 + channel);
                    // The column after the last of a row weighs nothing.
                    m_twoPicks[byte + 1] = int8_t(std::min(column + 1, 3) * 4 + channel);
                    m_twoWeights[byte] = int8_t(weights[0]);
                    m_twoWeights[byte + 1] = int8_t(weights[1]);
                }
            }
        }
    }
}

QRect Shrink::reach(const QRect &source) const
{
    const QRect within = source & QRect(QPoint(0, 0), sourceSize());
    int left, right, top, bottom;
    if (within.isEmpty() || !columnsReached(within.left(), within.right(), left, right))
        return {};
    top = m_down.lowestReached[size_t(within.top())];
    bottom = m_down.highestReached[size_t(within.bottom())];
    for (int row = within.bottom(); bottom < 0 && row > within.top(); --row)
        bottom = m_down.highestReached[size_t(row - 1)];
    if (top > bottom)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Along a side, the first and last pixels that the source pixels reach go on
// growing from one source pixel to the next; past the last whole pixel of
// the result, source pixels reach none.
bool Shrink::columnsReached(int left, int right, int &first, int &last) const
{
    left = std::max(left, 0);
    right = std::min(right, m_across.sourceLength - 1);
    if (left > right)
        return false;
    first = m_across.lowestReached[size_t(left)];
    last = m_across.highestReached[size_t(right)];
    for (int column = right; last < 0 && column > left; --column)
        last = m_across.highestReached[size_t(column - 1)];
    return first <= last;
}

QRect Shrink::footprint(const QRect &area) const
{
    const QRect within = area & QRect(QPoint(0, 0), size());
    if (within.isEmpty())
        return {};
    return QRect(QPoint(m_across.first[size_t(within.left())], m_down.first[size_t(within.top())]),
        QPoint(m_across.last(within.right()), m_down.last(within.bottom())));
}

void Shrink::shrink(const QImage &source, const QRect &area, QImage &target) const
{
    const QRect within = area & QRect(QPoint(0, 0), size());
    if (within.isEmpty() || source.size() != sourceSize() || target.size() != size() || source.depth() != 32
        || target.depth() != 32)
        return;
    if (m_blends)
        return blend(source, within, target);
    const Source pixels {source.constBits(), source.bytesPerLine()};
    uchar *rows = target.bits();
    const int from = m_across.first[size_t(within.left())];
    const int bytes = (m_across.last(within.right()) - from + 1) * 4;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        sumDown(pixels, y, from, bytes);
        sumAcross(
            within.left(), within.right(), reinterpret_cast<uint32_t *>(rows + qsizetype(y) * target.bytesPerLine()));
    }
}

// The whole area at once: a call for each row would cost more than the
// narrow areas a drag paints anew take to blend.
void Shrink::blend(const QImage &source, const QRect &area, QImage &target) const
{
    const ShrinkKernels::BlendArea blended {source.constBits(), source.bytesPerLine(), m_across.sourceLength,
        m_down.first.data(), m_down.weights.data(),
        {m_across.first.data(), m_across.weights.data(), m_pairWeights.data(),
            m_twoPicks.empty() ? nullptr : m_twoPicks.data(), m_twoWeights.data(), m_twoEnd},
        area.left(), area.top(), area.width(), area.height(), target.bits(), target.bytesPerLine(), m_blended.data()};
    m_blend(blended);
}

void Shrink::sumDown(Source source, int y, int from, int bytes) const
{
    const int rows = m_down.taps[size_t(y)];
    for (int row = 0; row < rows; ++row)
        m_lines[size_t(row)] = source.bits + qsizetype(m_down.first[size_t(y)] + row) * source.bytesPerLine + from * 4;
    m_sumDown(m_lines.data(), m_down.weightsOf(y), rows, bytes, m_sums.data() + from * 4);
}

void Shrink::sumAcross(int left, int right, uint32_t *out) const
{
    const ShrinkKernels::Across across {m_across.first.data(), m_across.taps.data(), m_across.weights.data(),
        m_across.stride, m_pairWeights.data(), m_across.stride / 2, m_across.length()};
    m_sumAcross(m_sums.data(), across, left, right - left + 1, out);
}
