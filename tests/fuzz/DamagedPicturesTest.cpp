// SPDX-License-Identifier: GPL-3.0-or-later
// Every embedded picture, cut short and with bytes changed: each decode gives
// a picture or an error text, never a crash, and returns in good time.
#include "tests/pictures/EmbeddedPictures.h"
#include "toolkit/PictureDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

using namespace EmbeddedPictures;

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

class DamagedPicture : public testing::TestWithParam<std::string>
{
};

TEST_P(DamagedPicture, decodesToAPictureOrAnErrorInGoodTime)
{
    const QByteArray original = bytesOf(GetParam());
    ASSERT_FALSE(original.isEmpty()) << GetParam();
    ASSERT_TRUE(decodePicture(original).ok()) << "the picture itself does not decode";

    Watchdog watchdog(std::chrono::seconds(10));
    int pictures = 0;
    for (const Damage &damage : damagesOf(original)) {
        watchdog.start(GetParam() + ", " + damage.what);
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

INSTANTIATE_TEST_SUITE_P(Embedded, DamagedPicture, testing::ValuesIn(names()), caseName);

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
    for (const char *suffix : {".gif", ".jpg", ".bmp"})
        EXPECT_FALSE(names({suffix}).empty()) << suffix;
}

} // namespace
