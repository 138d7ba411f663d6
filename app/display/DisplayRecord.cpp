// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayRecord.h"

#include <X11/Xatom.h>

#include <random>

namespace displayrecord {
namespace {

// Flattens the layouts found and set on a display into 32-bit words and keeps them as a property
// of the root window. write() goes through encode() and read() through decode(), which accepts a
// record only if it is used up to its last word. encodeLayout() and decodeLayout() must keep the
// same fields in the same order, because nothing in the words tells one field from another.
// putBackLeft() joins reading, undoing and removing.
const char PropertyName[] = "_LAB11_DISPLAY";
constexpr std::uint32_t Magic = 0x4c313144; // "L11D"
constexpr std::uint32_t Version = 1;
// A record is a few dozen words; anything far larger is not one of ours.
constexpr long MostWords = 4096;

Atom property(Display *display)
{
    return XInternAtom(display, PropertyName, False);
}

// A layout takes 5 words, then 8 for each CRTC and one for each of its outputs: two CRTCs with one
// output each give 5 + 2 * 9 = 23 words.
void encodeLayout(std::vector<std::uint32_t> &words, const x11layout::Layout &layout)
{
    words.insert(words.end(),
        {std::uint32_t(layout.screenWidth), std::uint32_t(layout.screenHeight), std::uint32_t(layout.primary),
            std::uint32_t(layout.primaryCrtc), std::uint32_t(layout.crtcs.size())});
    for (const x11layout::Crtc &crtc : layout.crtcs) {
        words.insert(words.end(),
            {std::uint32_t(crtc.id), std::uint32_t(crtc.x), std::uint32_t(crtc.y), crtc.width, crtc.height,
                std::uint32_t(crtc.mode), std::uint32_t(crtc.rotation), std::uint32_t(crtc.outputs.size())});
        for (RROutput output : crtc.outputs)
            words.push_back(std::uint32_t(output));
    }
}

// Reads words off the front of a span; fails once it runs short.
class Reader
{
public:
    explicit Reader(std::span<const std::uint32_t> words)
        : m_words(words)
    { }

    bool next(std::uint32_t &word)
    {
        if (m_words.empty())
            return false;
        word = m_words.front();
        m_words = m_words.subspan(1);
        return true;
    }
    std::size_t left() const { return m_words.size(); }

private:
    std::span<const std::uint32_t> m_words;
};

bool decodeLayout(Reader &in, x11layout::Layout &layout)
{
    std::uint32_t w[5];
    for (std::uint32_t &word : w)
        if (!in.next(word))
            return false;
    layout.screenWidth = int(w[0]);
    layout.screenHeight = int(w[1]);
    layout.primary = w[2];
    layout.primaryCrtc = w[3];
    // A CRTC takes at least 8 words, so with 17 words left a count above 2 is refused before the
    // loop starts. Dividing what is left, instead of multiplying the count, cannot overflow.
    if (w[4] > in.left() / 8)
        return false;
    for (std::uint32_t i = 0; i < w[4]; ++i) {
        std::uint32_t c[8];
        for (std::uint32_t &word : c)
            if (!in.next(word))
                return false;
        // Positions may be negative; they were stored as unsigned words and get their sign back
        // through int32_t.
        x11layout::Crtc crtc {
            c[0], int(std::int32_t(c[1])), int(std::int32_t(c[2])), c[3], c[4], c[5], Rotation(c[6]), {}};
        // A CRTC without outputs is refused. The check against what is left is also why the loop
        // below can ignore the result of next().
        if (c[7] == 0 || c[7] > in.left())
            return false;
        for (std::uint32_t o = 0; o < c[7]; ++o) {
            std::uint32_t output = 0;
            in.next(output);
            crtc.outputs.push_back(output);
        }
        layout.crtcs.push_back(std::move(crtc));
    }
    return layout.crtc(layout.primaryCrtc) != nullptr;
}

} // namespace

std::uint64_t ownMark()
{
    // Drawn on the first call and kept until the process ends; two 32-bit draws fill the 64 bits.
    static const std::uint64_t mark = [] {
        std::random_device random;
        return (std::uint64_t(random()) << 32) | random();
    }();
    return mark;
}

std::vector<std::uint32_t> encode(const Record &record)
{
    std::vector<std::uint32_t> words {
        Magic, Version, std::uint32_t(record.owner >> 32), std::uint32_t(record.owner & 0xffffffffU)};
    encodeLayout(words, record.found);
    encodeLayout(words, record.set);
    return words;
}

std::optional<Record> decode(std::span<const std::uint32_t> words)
{
    Reader in(words);
    std::uint32_t head[4];
    for (std::uint32_t &word : head)
        if (!in.next(word))
            return std::nullopt;
    if (head[0] != Magic || head[1] != Version)
        return std::nullopt;
    Record record;
    record.owner = (std::uint64_t(head[2]) << 32) | head[3];
    // The two layouts are read in the order they were written, and words left over after them make
    // the whole record invalid.
    if (!decodeLayout(in, record.found) || !decodeLayout(in, record.set) || in.left() != 0)
        return std::nullopt;
    return record;
}

void write(Display *display, const Record &record)
{
    // Xlib hands 32-bit items over as longs.
    const std::vector<std::uint32_t> words = encode(record);
    const std::vector<long> items(words.begin(), words.end());
    XChangeProperty(display, DefaultRootWindow(display), property(display), XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char *>(items.data()), int(items.size()));
    // Waits until the server has handled the property, so the record is in place before the caller
    // goes on to change the display.
    XSync(display, False);
}

std::optional<Record> read(Display *display)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::optional<Record> record;
    // A property longer than MostWords leaves something remaining and is treated as no record, not
    // read in part.
    if (XGetWindowProperty(display, DefaultRootWindow(display), property(display), 0, MostWords, False, XA_CARDINAL,
            &type, &format, &count, &remaining, &data)
            == Success
        && data && type == XA_CARDINAL && format == 32 && remaining == 0) {
        // Each item sits in a long, which may be 64 bits wide; the cast keeps the low 32 bits that
        // carry the word.
        const auto *items = reinterpret_cast<const long *>(data);
        std::vector<std::uint32_t> words(count);
        for (unsigned long i = 0; i < count; ++i)
            words[i] = std::uint32_t(items[i]);
        record = decode(words);
    }
    if (data)
        XFree(data);
    return record;
}

void remove(Display *display)
{
    XDeleteProperty(display, DefaultRootWindow(display), property(display));
    XSync(display, False);
}

bool putBackLeft(Display *display, std::optional<std::uint64_t> owner)
{
    const std::optional<Record> left = read(display);
    // Without an owner any record counts, as in OneCopyX11::claim(); with one, a record written by
    // another copy stays.
    if (!left || (owner && left->owner != *owner))
        return false;
    x11layout::putBack(display, left->found, left->set);
    remove(display);
    return true;
}

} // namespace displayrecord
