// SPDX-License-Identifier: GPL-3.0-or-later
// Every embedded picture, cut short and with bytes changed: each decode gives
// a picture or an error text, never a crash, and returns in good time.
#include "toolkit/PictureDecoder.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace {

QStringList embeddedPictures()
{
    QStringList names;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(it.next());
    names.sort();
    return names;
}

QByteArray bytesOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One damaged copy of a picture and what was done to it.
struct Damage
{
    std::string what;
    QByteArray bytes;
};

// Cuts at every length of the first 64 bytes' powers of two and at 24 places
// spread over the file; in the first 48 bytes (the headers) every byte once
// inverted and once zeroed; further on, 64 spread bytes inverted and 64 bits
// flipped.
std::vector<Damage> damagesOf(const QByteArray &original)
{
    std::vector<Damage> damages;
    const qsizetype size = original.size();
    std::set<qsizetype> cuts {0, 1, 2, 3, 5, 8, 13, 16, 32, 64, size / 2, size - 2, size - 1};
    for (int i = 1; i < 24; ++i)
        cuts.insert(size * i / 24);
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
    for (qsizetype at = 0; at < std::min<qsizetype>(48, size); ++at) {
        changed(at, inverted, "byte inverted");
        changed(at, zeroed, "byte zeroed");
    }
    if (size > 48) {
        for (int i = 0; i < 64; ++i) {
            const qsizetype at = 48 + (size - 48) * i / 64;
            const auto flipped = [i](uchar b) { return uchar(b ^ (1u << (i % 8))); };
            changed(at, inverted, "byte inverted");
            changed(at, flipped, "bit flipped");
        }
    }
    return damages;
}

// Ends the process, naming the case, if one decode takes longer than the limit:
// a hang shows as a failure with its case instead of the whole suite's timeout.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_limit(limit)
        , m_thread([this] { watch(); })
    { }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void start(std::string what)
    {
        std::lock_guard lock(m_mutex);
        m_what = std::move(what);
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        m_running = true;
        m_wake.notify_all();
    }
    void stop()
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_running) {
                m_wake.wait(lock);
                continue;
            }
            if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_running
                && std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "decoding %s took longer than %lld s\n", m_what.c_str(),
                    static_cast<long long>(m_limit.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

class DamagedPicture : public testing::TestWithParam<QString>
{
};

TEST_P(DamagedPicture, decodesToAPictureOrAnErrorInGoodTime)
{
    const QByteArray original = bytesOf(GetParam());
    ASSERT_FALSE(original.isEmpty()) << GetParam().toStdString();
    ASSERT_TRUE(decodePicture(original).ok()) << "the picture itself does not decode";

    Watchdog watchdog(std::chrono::seconds(10));
    int pictures = 0;
    for (const Damage &damage : damagesOf(original)) {
        watchdog.start(GetParam().toStdString() + ", " + damage.what);
        const DecodeResult result = decodePicture(damage.bytes);
        watchdog.stop();
        if (result.ok()) {
            ++pictures;
            EXPECT_FALSE(result.picture.isNull()) << damage.what << ": success without a picture";
            EXPECT_LE(std::max(result.picture.size().width(), result.picture.size().height()), MaxPictureSide)
                << damage.what;
        } else {
            EXPECT_FALSE(result.error.trimmed().isEmpty()) << damage.what << ": an error without a text";
            EXPECT_TRUE(result.picture.isNull()) << damage.what << ": an error with half a picture";
        }
    }
    RecordProperty("decoded_despite_damage", pictures);
}

std::string caseName(const testing::TestParamInfo<QString> &info)
{
    QString name = info.param.mid(QStringLiteral(":/pictures/").size());
    for (QChar &c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Embedded, DamagedPicture, testing::ValuesIn(embeddedPictures()), caseName);

// A 10 x 10 GIF whose one frame claims 46000 x 46000 pixels: read whole, as
// giflib's DGifSlurp reads it, it asks for 2 GB before the first pixel.
TEST(DamagedGif, frameFarLargerThanItsScreenIsRefusedAtOnce)
{
    QByteArray gif("GIF89a", 6);
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xff));
        gif.append(char(value >> 8));
    };
    word(10);
    word(10);
    gif.append("\x80\x00\x00", 3); // a colour table of two, background 0
    gif.append("\x00\x00\x00\xff\xff\xff", 6);
    gif.append(',');
    word(0);
    word(0);
    word(46000);
    word(46000);
    gif.append("\x00\x02\x02\x44\x01\x00;", 7); // not interlaced, two bits, one data block
    const DecodeResult result = decodePicture(gif);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error.contains(QLatin1String("46000 x 46000"))) << result.error.toStdString();
}

// An empty list would pass everything above.
TEST(EmbeddedPictures, holdEveryFormatTheDecoderReads)
{
    const QStringList names = embeddedPictures();
    for (const char *suffix : {".gif", ".jpg", ".bmp"})
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [suffix](const QString &name) {
            return name.endsWith(QLatin1String(suffix));
        })) << suffix;
}

} // namespace
