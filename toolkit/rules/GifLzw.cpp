// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/rules/GifLzw.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int MaxCodeBits = 12;
constexpr int TableSize = 1 << MaxCodeBits;

// The frame's pixels as one stream: position p is row p / width, column
// p % width. Every read is of a span written before, every write is clipped
// to the frame's last pixel.
class FrameStream
{
public:
    FrameStream(std::span<std::uint8_t *const> rows, std::uint32_t width)
        : m_rows(rows)
        , m_width(width)
        , m_total(static_cast<std::uint32_t>(rows.size()) * width)
    { }

    bool full() const { return m_position == m_total; }
    std::uint32_t position() const { return m_position; }
    std::uint8_t at(std::uint32_t p) const { return m_rows[p / m_width][p % m_width]; }

    void put(std::uint8_t pixel)
    {
        m_rows[m_position / m_width][m_position % m_width] = pixel;
        ++m_position;
    }

    // Copies `length` pixels from `from` on to the end; the two spans never
    // overlap, since every string lies wholly before the current position.
    void copy(std::uint32_t from, std::uint32_t length)
    {
        length = std::min(length, m_total - m_position);
        const std::uint32_t fromColumn = from % m_width;
        const std::uint32_t toColumn = m_position % m_width;
        // Most strings lie in one row and go to one row.
        if (fromColumn + length <= m_width && toColumn + length <= m_width) {
            std::memcpy(m_rows[m_position / m_width] + toColumn, m_rows[from / m_width] + fromColumn, length);
            m_position += length;
            return;
        }
        copyAcrossRows(from, length);
    }

private:
    // A string that runs over the end of a row, copied row piece by row piece.
    void copyAcrossRows(std::uint32_t from, std::uint32_t length)
    {
        while (length > 0) {
            const std::uint32_t fromColumn = from % m_width;
            const std::uint32_t toColumn = m_position % m_width;
            const std::uint32_t chunk = std::min({length, m_width - fromColumn, m_width - toColumn});
            std::memcpy(m_rows[m_position / m_width] + toColumn, m_rows[from / m_width] + fromColumn, chunk);
            from += chunk;
            m_position += chunk;
            length -= chunk;
        }
    }

    std::span<std::uint8_t *const> m_rows;
    std::uint32_t m_width;
    std::uint32_t m_total;
    std::uint32_t m_position = 0;
};

// Codes come least significant bit first, packed across byte boundaries.
class CodeReader
{
public:
    explicit CodeReader(std::span<const std::uint8_t> data)
        : m_data(data)
    { }

    bool read(int bits, int &code)
    {
        if (m_count < bits && !refill(bits))
            return false;
        code = static_cast<int>(m_buffer & ((1u << bits) - 1));
        m_buffer >>= bits;
        m_count -= bits;
        return true;
    }

private:
    // Four bytes at a time where there are four, so that most codes need none.
    bool refill(int bits)
    {
        if (m_data.size() - m_next >= 4) {
            std::uint32_t next = 0;
            for (int i = 0; i < 4; ++i)
                next |= std::uint32_t(m_data[m_next + i]) << (8 * i);
            m_buffer |= std::uint64_t(next) << m_count;
            m_next += 4;
            m_count += 32;
            return true;
        }
        while (m_count < bits) {
            if (m_next == m_data.size())
                return false;
            m_buffer |= std::uint64_t(m_data[m_next++]) << m_count;
            m_count += 8;
        }
        return true;
    }

    std::span<const std::uint8_t> m_data;
    std::size_t m_next = 0;
    std::uint64_t m_buffer = 0;
    int m_count = 0;
};

// A code's string: where it was first written and how long it is.
struct Span
{
    std::uint32_t start;
    std::uint32_t length;
};

} // namespace

GifLzw::Outcome GifLzw::decode(
    int codeSize, std::span<const std::uint8_t> data, std::span<std::uint8_t *const> rows, int width)
{
    if (codeSize < 0 || codeSize > 8 || width <= 0)
        return Outcome::BadCode;
    FrameStream out(rows, static_cast<std::uint32_t>(width));
    CodeReader in(data);
    const int clearCode = 1 << codeSize;
    const int endCode = clearCode + 1;

    std::array<Span, TableSize> table;
    int bits = codeSize + 1;
    int nextFree = clearCode + 2;
    bool hasPrevious = false;
    Span previous {0, 0};

    while (!out.full()) {
        int code = 0;
        if (!in.read(bits, code))
            return Outcome::DataEnded;
        if (code == clearCode) {
            bits = codeSize + 1;
            nextFree = clearCode + 2;
            hasPrevious = false;
            continue;
        }
        if (code == endCode)
            return Outcome::EndTooSoon;

        const Span current {out.position(), 0};
        Span written = current;
        if (code < clearCode) {
            out.put(static_cast<std::uint8_t>(code));
            written.length = 1;
        } else if (!hasPrevious || code > nextFree) {
            return Outcome::BadCode;
        } else if (code < nextFree) {
            out.copy(table[code].start, table[code].length);
            written.length = table[code].length;
        } else {
            // The code the encoder has just made: the previous string and
            // its own first pixel.
            out.copy(previous.start, previous.length);
            if (!out.full())
                out.put(out.at(previous.start));
            written.length = previous.length + 1;
        }

        // A full table keeps being used as it is until a clear code comes.
        if (hasPrevious && nextFree < TableSize)
            table[nextFree++] = {previous.start, previous.length + 1};
        if (nextFree >= (1 << bits) && bits < MaxCodeBits)
            ++bits;
        hasPrevious = true;
        previous = written;
    }
    return Outcome::Complete;
}
