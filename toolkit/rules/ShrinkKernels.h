// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <cstdint>

// The two steps that make a shrunk image, down and then across, for the
// instructions at hand: plain C++, SSE2 (every x86-64 processor),
// AVX2 where the processor has it. Every one gives the same pixels.
namespace ShrinkKernels {

// Blending two pixels each way (from half size up): the weights add up to 64,
// and the blend of two rows is kept to bytes.
constexpr int BlendUnit = 64;

// What makes each pixel of the result across: its first column and the
// weights of it and the next (two for each pixel), the same as one word
// (the first in the low half), and where the processor takes eight pixels at
// a time, for each pixel how it and the next are picked from the four
// columns from its first on, then the same for the two four pixels further
// on (32 bytes for each pixel), and their weights likewise, byte by byte.
struct BlendTaps
{
    const int *first;
    const int16_t *weights;
    const int32_t *pairs;
    const int8_t *twoPicks; // none where two pixels take more than four columns
    const int8_t *twoWeights;
    int twoEnd; // the pixels before it have their four columns within the source's row
};

// A rectangle of the result, blended: each row from the two source rows
// nearest its centre (the first of them and the weights of it and the next,
// two for each row), then each pixel from the two columns nearest its centre
// in that.
struct BlendArea
{
    const uchar *source;
    qsizetype sourceBytesPerLine;
    int sourceLength; // pixels of a source row
    const int *firstRow;
    const int16_t *rowWeights;
    BlendTaps across;
    int left, top, width, height;
    uchar *target;
    qsizetype targetBytesPerLine;
    uchar *blended; // room for one row's blend down, with eight columns to spare
};
using Blend = void (*)(const BlendArea &area);

// Those for eight pixels at a time need twoPicks; without them, those for
// one at a time.
Blend blend(bool eightAtATime);
bool blendsEightAtATime();

// Averaging all the pixels under each pixel (below half size): the weights
// across add up to 256 and those down to 128, so that the sums down stay
// within 16 bits with a sign, as the multiplications across need.
constexpr int DownUnit = 128;
constexpr int AcrossUnit = 256;
constexpr int Shift = 15; // log2(DownUnit * AcrossUnit)

// Sums the bytes of the source rows, each row weighted, into sums.
using SumDown = void (*)(const uchar *const *lines, const int16_t *weights, int rows, int bytes, int16_t *sums);

// What makes each of count pixels of the result across: its first column,
// its taps and their weights (taps weights kept for each pixel), and the
// same weights paired for SIMD: for each pair of taps and then each pixel,
// the pair as one word four times over.
struct Across
{
    const int *first;
    const int *taps;
    const int16_t *weights;
    int stride;
    const int32_t *pairs;
    int pairCount;
    int length; // pixels of the whole row, between one pair's weights and the next
};

// Each pixel from left on, count of them, from the sums of its columns
// (indexed by column), into out.
using SumAcross = void (*)(const int16_t *sums, const Across &across, int left, int count, uint32_t *out);

SumDown sumDown();
SumAcross sumAcross();

} // namespace ShrinkKernels
