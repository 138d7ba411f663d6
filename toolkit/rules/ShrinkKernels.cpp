// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/ShrinkKernels.h"

#include <algorithm>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(LAB11_PLAIN_SHRINK)
#define LAB11_SHRINK_SSE2
#include <emmintrin.h>
#if defined(__GNUC__) && defined(__x86_64__) && !defined(LAB11_SHRINK_NO_AVX2)
#define LAB11_SHRINK_AVX2
#include <immintrin.h>
#endif
#endif

namespace ShrinkKernels {
namespace {

constexpr int BlendHalf = BlendUnit / 2;
constexpr int BlendShift = 6; // log2(BlendUnit)

[[maybe_unused]] void blendDownPlain(
    const uchar *top, const uchar *bottom, int topWeight, int bottomWeight, int bytes, uchar *out)
{
    for (int byte = 0; byte < bytes; ++byte)
        out[byte] = uchar((top[byte] * topWeight + bottom[byte] * bottomWeight + BlendHalf) >> BlendShift);
}

// Channel by channel in the order of the bytes in memory.
[[maybe_unused]] void blendAcrossPlain(const uchar *blended, const BlendTaps &across, int x, int end, uint32_t *out)
{
    for (; x < end; ++x) {
        const uchar *columns = blended + across.first[x] * 4;
        const int16_t *weights = across.weights + x * 2;
        auto *bytes = reinterpret_cast<uchar *>(out + x);
        for (int channel = 0; channel < 4; ++channel)
            bytes[channel]
                = uchar((columns[channel] * weights[0] + columns[4 + channel] * weights[1] + BlendHalf) >> BlendShift);
    }
}

// A rectangle a row at a time: the row's two source rows blended into
// area.blended, then its pixels across from that.
template<void (*blendDown)(const uchar *, const uchar *, int, int, int, uchar *),
    void (*blendAcross)(const uchar *, const BlendTaps &, int, int, uint32_t *)>
void blendInTwoSteps(const BlendArea &area)
{
    const int from = area.across.first[area.left];
    // Blended on to the next whole 32 bytes where the row goes on so far, into
    // the columns to spare: a blend of whole blocks costs less than one with
    // a tail.
    const int columns = area.across.first[area.left + area.width - 1] + 2 - from;
    const int bytes = std::min((columns * 4 + 31) / 32 * 32, (area.sourceLength - from) * 4);
    for (int y = area.top; y < area.top + area.height; ++y) {
        const int16_t *weights = area.rowWeights + y * 2;
        const uchar *top = area.source + qsizetype(area.firstRow[y]) * area.sourceBytesPerLine + from * 4;
        blendDown(top, weights[1] ? top + area.sourceBytesPerLine : top, weights[0], weights[1], bytes,
            area.blended + from * 4);
        blendAcross(area.blended, area.across, area.left, area.left + area.width,
            reinterpret_cast<uint32_t *>(area.target + qsizetype(y) * area.targetBytesPerLine));
    }
}

// Pixel x of a row straight from the two source rows it is made of: the two
// columns blended down, each rounded, then across, as in two steps.
[[maybe_unused]] uint32_t blendPixel(
    const uchar *top, const uchar *bottom, const int16_t *rowWeights, const BlendTaps &across, int x)
{
    const uchar *upper = top + across.first[x] * 4;
    const uchar *lower = bottom + across.first[x] * 4;
    const int16_t *weights = across.weights + x * 2;
    const auto down = [&](int byte) {
        return (upper[byte] * rowWeights[0] + lower[byte] * rowWeights[1] + BlendHalf) >> BlendShift;
    };
    uint32_t pixel = 0;
    auto *bytes = reinterpret_cast<uchar *>(&pixel);
    // The column after the last of a row weighs nothing and is not there.
    for (int channel = 0; channel < 4; ++channel)
        bytes[channel] = uchar(
            (down(channel) * weights[0] + (weights[1] ? down(4 + channel) * weights[1] : 0) + BlendHalf) >> BlendShift);
    return pixel;
}

[[maybe_unused]] void sumDownPlain(
    const uchar *const *lines, const int16_t *weights, int rows, int bytes, int16_t *sums)
{
    for (int byte = 0; byte < bytes; ++byte) {
        int sum = 0;
        for (int row = 0; row < rows; ++row)
            sum += weights[row] * lines[row][byte];
        sums[byte] = int16_t(sum);
    }
}

// Channel by channel in the order of the bytes in memory.
[[maybe_unused]] void sumAcrossPlain(const int16_t *sums, const Across &across, int left, int count, uint32_t *out)
{
    for (int x = left; x < left + count; ++x) {
        const int16_t *columns = sums + across.first[x] * 4;
        const int16_t *weights = across.weights + x * across.stride;
        auto *bytes = reinterpret_cast<uchar *>(out + x);
        for (int channel = 0; channel < 4; ++channel) {
            int sum = 1 << (Shift - 1);
            for (int tap = 0; tap < across.taps[x]; ++tap)
                sum += weights[tap] * columns[tap * 4 + channel];
            bytes[channel] = uchar(std::clamp(sum >> Shift, 0, 255));
        }
    }
}

#ifdef LAB11_SHRINK_SSE2
template<int Rows> void sumRows(const uchar *const *lines, const int16_t *weights, int rows, int bytes, int16_t *sums)
{
    const int count = Rows > 0 ? Rows : rows;
    const __m128i zero = _mm_setzero_si128();
    int byte = 0;
    for (; byte + 16 <= bytes; byte += 16) {
        __m128i low = zero;
        __m128i high = zero;
        for (int row = 0; row < count; ++row) {
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lines[row] + byte));
            const __m128i weight = _mm_set1_epi16(weights[row]);
            low = _mm_add_epi16(low, _mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), weight));
            high = _mm_add_epi16(high, _mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), weight));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(sums + byte), low);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(sums + byte + 8), high);
    }
    for (; byte < bytes; ++byte) {
        int sum = 0;
        for (int row = 0; row < count; ++row)
            sum += weights[row] * lines[row][byte];
        sums[byte] = int16_t(sum);
    }
}

void sumDownSse2(const uchar *const *lines, const int16_t *weights, int rows, int bytes, int16_t *sums)
{
    switch (rows) {
    case 1:
        return sumRows<1>(lines, weights, rows, bytes, sums);
    case 2:
        return sumRows<2>(lines, weights, rows, bytes, sums);
    case 3:
        return sumRows<3>(lines, weights, rows, bytes, sums);
    default:
        return sumRows<0>(lines, weights, rows, bytes, sums);
    }
}

// One pixel of the result from the sums of its columns: two neighbouring
// columns at a time, their channels interleaved, weighted and added in one
// step.
template<int Pairs> inline __m128i onePixel(const int16_t *sums, const Across &across, int x)
{
    const int count = Pairs > 0 ? Pairs : across.pairCount;
    const int16_t *columns = sums + across.first[x] * 4;
    __m128i total = _mm_set1_epi32(1 << (Shift - 1));
    for (int pair = 0; pair < count; ++pair) {
        const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i *>(columns + pair * 8));
        const __m128i interleaved = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
        const __m128i weight
            = _mm_loadu_si128(reinterpret_cast<const __m128i *>(across.pairs + (pair * across.length + x) * 4));
        total = _mm_add_epi32(total, _mm_madd_epi16(interleaved, weight));
    }
    return _mm_srai_epi32(total, Shift);
}

template<int Pairs> void sumColumns(const int16_t *sums, const Across &across, int x, int end, uint32_t *out)
{
    for (; x + 4 <= end; x += 4) {
        const __m128i low = _mm_packs_epi32(onePixel<Pairs>(sums, across, x), onePixel<Pairs>(sums, across, x + 1));
        const __m128i high
            = _mm_packs_epi32(onePixel<Pairs>(sums, across, x + 2), onePixel<Pairs>(sums, across, x + 3));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(low, high));
    }
    for (; x < end; ++x) {
        const __m128i one = _mm_packs_epi32(onePixel<Pairs>(sums, across, x), _mm_setzero_si128());
        out[x] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(one, one)));
    }
}

void sumAcrossSse2(const int16_t *sums, const Across &across, int left, int count, uint32_t *out)
{
    switch (across.pairCount) {
    case 1:
        return sumColumns<1>(sums, across, left, left + count, out);
    case 2:
        return sumColumns<2>(sums, across, left, left + count, out);
    default:
        return sumColumns<0>(sums, across, left, left + count, out);
    }
}
#endif

#ifdef LAB11_SHRINK_SSE2
void blendDownSse2(const uchar *top, const uchar *bottom, int topWeight, int bottomWeight, int bytes, uchar *out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_set1_epi16(short(topWeight));
    const __m128i lower = _mm_set1_epi16(short(bottomWeight));
    const __m128i half = _mm_set1_epi16(BlendHalf);
    const auto blend = [&](__m128i a, __m128i b) {
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, upper), _mm_mullo_epi16(b, lower)), half), BlendShift);
    };
    int byte = 0;
    for (; byte + 16 <= bytes; byte += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(top + byte));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bottom + byte));
        const __m128i low = blend(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + byte), _mm_packus_epi16(low, high));
    }
    blendDownPlain(top + byte, bottom + byte, topWeight, bottomWeight, bytes - byte, out + byte);
}

// One pixel: it and the next column as sixteen-bit channels, interleaved,
// weighted and added in one step.
inline __m128i blendOne(const uchar *blended, const BlendTaps &across, int x)
{
    const __m128i two = _mm_unpacklo_epi8(
        _mm_loadl_epi64(reinterpret_cast<const __m128i *>(blended + across.first[x] * 4)), _mm_setzero_si128());
    const __m128i interleaved = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
    const __m128i summed = _mm_madd_epi16(interleaved, _mm_set1_epi32(across.pairs[x]));
    return _mm_srli_epi32(_mm_add_epi32(summed, _mm_set1_epi32(BlendHalf)), BlendShift);
}

void blendAcrossSse2(const uchar *blended, const BlendTaps &across, int x, int end, uint32_t *out)
{
    for (; x + 4 <= end; x += 4) {
        const __m128i low = _mm_packs_epi32(blendOne(blended, across, x), blendOne(blended, across, x + 1));
        const __m128i high = _mm_packs_epi32(blendOne(blended, across, x + 2), blendOne(blended, across, x + 3));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(low, high));
    }
    for (; x < end; ++x) {
        const __m128i one = _mm_packs_epi32(blendOne(blended, across, x), _mm_setzero_si128());
        out[x] = uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(one, one)));
    }
}
#endif

#ifdef LAB11_SHRINK_AVX2
// Sums of weighted bytes, each divided by the unit and rounded: multiplied
// by it and halved with rounding, a sum is divided by 64, rounded.
__attribute__((target("avx2"))) inline __m256i divideRounded(__m256i sums)
{
    return _mm256_mulhrs_epi16(sums, _mm256_set1_epi16(1 << (15 - BlendShift)));
}

__attribute__((target("avx2"))) inline __m128i divideRounded(__m128i sums)
{
    return _mm_mulhrs_epi16(sums, _mm_set1_epi16(1 << (15 - BlendShift)));
}

// Columns of two source rows blended down: the bytes of the two interleaved,
// multiplied by the weights of their rows (a pair of bytes in every word)
// and added in one step.
__attribute__((target("avx2"))) inline __m256i blendDown(__m256i top, __m256i bottom, __m256i weights)
{
    const __m256i low = divideRounded(_mm256_maddubs_epi16(_mm256_unpacklo_epi8(top, bottom), weights));
    const __m256i high = divideRounded(_mm256_maddubs_epi16(_mm256_unpackhi_epi8(top, bottom), weights));
    return _mm256_packus_epi16(low, high);
}

__attribute__((target("avx2"))) inline __m128i blendDown(__m128i top, __m128i bottom, __m128i weights)
{
    const __m128i low = divideRounded(_mm_maddubs_epi16(_mm_unpacklo_epi8(top, bottom), weights));
    const __m128i high = divideRounded(_mm_maddubs_epi16(_mm_unpackhi_epi8(top, bottom), weights));
    return _mm_packus_epi16(low, high);
}

__attribute__((target("avx2"))) inline __m128i load(const void *bytes)
{
    return _mm_loadu_si128(static_cast<const __m128i *>(bytes));
}

__attribute__((target("avx2"))) inline __m256i load(const void *low, const void *high)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(load(low)), load(high), 1);
}

// Two pixels of the result, x and x + 1, straight from the source rows: the
// four columns they are made of blended down, then picked in pairs, the
// bytes of each pair interleaved, weighted and added in one step.
__attribute__((target("avx2"))) inline __m128i blendTwo(
    const uchar *top, const uchar *bottom, __m128i rowWeights, const BlendTaps &across, int x)
{
    const int at = across.first[x] * 4;
    const __m128i picked
        = _mm_shuffle_epi8(blendDown(load(top + at), load(bottom + at), rowWeights), load(across.twoPicks + x * 32));
    return divideRounded(_mm_maddubs_epi16(picked, load(across.twoWeights + x * 32)));
}

// What makes pixels x and x + 1 in the low half and x + 4 and x + 5 in the
// high one: where their four columns begin in a row, and how they are picked
// from those and weighted.
struct TwoAndTwo
{
    __attribute__((target("avx2"))) TwoAndTwo(const BlendTaps &across, int x)
        : low(across.first[x] * 4)
        , high(across.first[x + 4] * 4)
        , picks(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(across.twoPicks + x * 32)))
        , weights(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(across.twoWeights + x * 32)))
    { }

    int low, high;
    __m256i picks, weights;
};

// Those pixels straight from the source rows: the four columns of each half
// blended down, then picked in pairs, the bytes of each pair interleaved,
// weighted and added in one step, each step within its half, as the
// processor takes them quickest.
__attribute__((target("avx2"))) inline __m256i blendTwoAndTwo(
    const uchar *top, const uchar *bottom, __m256i rowWeights, const TwoAndTwo &taps)
{
    const __m256i down
        = blendDown(load(top + taps.low, top + taps.high), load(bottom + taps.low, bottom + taps.high), rowWeights);
    return divideRounded(_mm256_maddubs_epi16(_mm256_shuffle_epi8(down, taps.picks), taps.weights));
}

// The source rows a row of the result is made of, and their weights.
struct RowTaps
{
    RowTaps() = default;
    __attribute__((target("avx2"))) RowTaps(const BlendArea &area, int y)
        : weights(area.rowWeights + y * 2)
        , top(area.source + qsizetype(area.firstRow[y]) * area.sourceBytesPerLine)
        , bottom(weights[1] ? top + area.sourceBytesPerLine : top)
        , both(_mm256_set1_epi16(short(weights[0] | (weights[1] << 8))))
    { }

    const int16_t *weights = nullptr;
    const uchar *top = nullptr;
    const uchar *bottom = nullptr;
    __m256i both;
};

// Pixels x to x + 7 of the rows of a band, one row after another: the rows
// are short, and each is made apart from the others, so that the processor
// works on several at once. x, x + 1, x + 4, x + 5 and x + 2, x + 3, x + 6,
// x + 7 packed together lie in order.
__attribute__((target("avx2"))) void blendEightDown(
    const BlendArea &area, int x, const RowTaps *rows, int count, uchar *out)
{
    const TwoAndTwo first(area.across, x);
    const TwoAndTwo second(area.across, x + 2);
    out += x * 4;
    for (int row = 0; row < count; ++row, out += area.targetBytesPerLine) {
        const RowTaps &taps = rows[row];
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out),
            _mm256_packus_epi16(blendTwoAndTwo(taps.top, taps.bottom, taps.both, first),
                blendTwoAndTwo(taps.top, taps.bottom, taps.both, second)));
    }
}

// The area's pixels up to end, band after band of rows, column after column
// of eight in each, the last few made again with some before them (a pixel
// comes out the same however often it is made): the rows of a band, found
// once, stay at hand from one column to the next.
__attribute__((target("avx2"))) void blendEights(const BlendArea &area, int end)
{
    constexpr int Band = 16;
    const int bottom = area.top + area.height;
    for (int band = area.top; band < bottom; band += Band) {
        const int count = std::min(Band, bottom - band);
        RowTaps rows[Band];
        for (int row = 0; row < count; ++row)
            rows[row] = RowTaps(area, band + row);
        uchar *out = area.target + qsizetype(band) * area.targetBytesPerLine;
        for (int x = area.left; x < end; x += 8)
            blendEightDown(area, std::min(x, end - 8), rows, count, out);
    }
}

__attribute__((target("avx2"))) inline void storeTwo(const RowTaps &row, const BlendTaps &across, int x, uint32_t *out)
{
    const __m128i two = blendTwo(row.top, row.bottom, _mm256_castsi256_si128(row.both), across, x);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(two, two));
}

// The area's pixels from from on, row by row: two at a time where they can
// be, the last two made again with one before them, and one at a time where
// not.
__attribute__((target("avx2"))) void blendRowByRow(const BlendArea &area, int from)
{
    const BlendTaps &across = area.across;
    const int end = area.left + area.width;
    for (int y = area.top; y < area.top + area.height; ++y) {
        const RowTaps row(area, y);
        auto *out = reinterpret_cast<uint32_t *>(area.target + qsizetype(y) * area.targetBytesPerLine);
        int x = from;
        for (; x + 2 <= end && x < across.twoEnd; x += 2)
            storeTwo(row, across, x, out);
        if (x < end && end - 2 >= area.left && end - 2 < across.twoEnd) {
            storeTwo(row, across, end - 2, out);
            x = end;
        }
        for (; x < end; ++x)
            out[x] = blendPixel(row.top, row.bottom, row.weights, across, x);
    }
}

// Eight pixels at a time as far as eight have their columns within the row,
// the rest row by row.
__attribute__((target("avx2"))) void blendAvx2(const BlendArea &area)
{
    const int end = area.left + area.width;
    const int eightsEnd = std::min(end, area.across.twoEnd + 1);
    int from = area.left;
    if (eightsEnd - area.left >= 8) {
        blendEights(area, eightsEnd);
        from = eightsEnd;
    }
    if (from < end)
        blendRowByRow(area, from);
    _mm256_zeroupper();
}

// The same, sixteen bytes of a row and two pixels of the result at a time.
template<int Rows>
__attribute__((target("avx2"))) void sumRowsWide(
    const uchar *const *lines, const int16_t *weights, int rows, int bytes, int16_t *sums)
{
    const int count = Rows > 0 ? Rows : rows;
    int byte = 0;
    for (; byte + 16 <= bytes; byte += 16) {
        __m256i total = _mm256_setzero_si256();
        for (int row = 0; row < count; ++row) {
            const __m256i pixels
                = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(lines[row] + byte)));
            total = _mm256_add_epi16(total, _mm256_mullo_epi16(pixels, _mm256_set1_epi16(weights[row])));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(sums + byte), total);
    }
    for (; byte < bytes; ++byte) {
        int sum = 0;
        for (int row = 0; row < count; ++row)
            sum += weights[row] * lines[row][byte];
        sums[byte] = int16_t(sum);
    }
}

__attribute__((target("avx2"))) void sumDownAvx2(
    const uchar *const *lines, const int16_t *weights, int rows, int bytes, int16_t *sums)
{
    switch (rows) {
    case 1:
        return sumRowsWide<1>(lines, weights, rows, bytes, sums);
    case 2:
        return sumRowsWide<2>(lines, weights, rows, bytes, sums);
    case 3:
        return sumRowsWide<3>(lines, weights, rows, bytes, sums);
    default:
        return sumRowsWide<0>(lines, weights, rows, bytes, sums);
    }
}

// Pixels x and x + 1, one in each half of the register.
template<int Pairs>
__attribute__((target("avx2"))) inline __m256i twoPixels(const int16_t *sums, const Across &across, int x)
{
    const int count = Pairs > 0 ? Pairs : across.pairCount;
    const int16_t *first = sums + across.first[x] * 4;
    const int16_t *second = sums + across.first[x + 1] * 4;
    __m256i total = _mm256_set1_epi32(1 << (Shift - 1));
    for (int pair = 0; pair < count; ++pair) {
        __m256i two = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(first + pair * 8))),
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(second + pair * 8)), 1);
        two = _mm256_unpacklo_epi16(two, _mm256_srli_si256(two, 8));
        const __m256i weight
            = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(across.pairs + (pair * across.length + x) * 4));
        total = _mm256_add_epi32(total, _mm256_madd_epi16(two, weight));
    }
    return _mm256_srai_epi32(total, Shift);
}

template<int Pairs>
__attribute__((target("avx2"))) void sumColumnsWide(
    const int16_t *sums, const Across &across, int x, int end, uint32_t *out)
{
    // Packed, the pixels come out as x, x + 2, x + 4, x + 6 in the low half
    // and x + 1, x + 3, x + 5, x + 7 in the high one.
    const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (; x + 8 <= end; x += 8) {
        const __m256i low
            = _mm256_packs_epi32(twoPixels<Pairs>(sums, across, x), twoPixels<Pairs>(sums, across, x + 2));
        const __m256i high
            = _mm256_packs_epi32(twoPixels<Pairs>(sums, across, x + 4), twoPixels<Pairs>(sums, across, x + 6));
        _mm256_storeu_si256(
            reinterpret_cast<__m256i *>(out + x), _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high), inOrder));
    }
    sumColumns<Pairs>(sums, across, x, end, out);
}

__attribute__((target("avx2"))) void sumAcrossAvx2(
    const int16_t *sums, const Across &across, int left, int count, uint32_t *out)
{
    switch (across.pairCount) {
    case 1:
        return sumColumnsWide<1>(sums, across, left, left + count, out);
    case 2:
        return sumColumnsWide<2>(sums, across, left, left + count, out);
    default:
        return sumColumnsWide<0>(sums, across, left, left + count, out);
    }
}

bool hasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

} // namespace

bool blendsEightAtATime()
{
#ifdef LAB11_SHRINK_AVX2
    return hasAvx2();
#else
    return false;
#endif
}

Blend blend(bool eightAtATime)
{
#ifdef LAB11_SHRINK_AVX2
    if (eightAtATime && hasAvx2())
        return blendAvx2;
#endif
    (void)eightAtATime;
#ifdef LAB11_SHRINK_SSE2
    return blendInTwoSteps<blendDownSse2, blendAcrossSse2>;
#else
    return blendInTwoSteps<blendDownPlain, blendAcrossPlain>;
#endif
}

SumDown sumDown()
{
#ifdef LAB11_SHRINK_AVX2
    if (hasAvx2())
        return sumDownAvx2;
#endif
#ifdef LAB11_SHRINK_SSE2
    return sumDownSse2;
#else
    return sumDownPlain;
#endif
}

SumAcross sumAcross()
{
#ifdef LAB11_SHRINK_AVX2
    if (hasAvx2())
        return sumAcrossAvx2;
#endif
#ifdef LAB11_SHRINK_SSE2
    return sumAcrossSse2;
#else
    return sumAcrossPlain;
#endif
}

} // namespace ShrinkKernels
