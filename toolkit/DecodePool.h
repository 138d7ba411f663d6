// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/PictureDecoder.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Decodes every embedded picture on a few threads of its own while the
// program starts, the largest first. Created at the top of main, before the
// application object, so that decoding overlaps the set-up of the display
// and the fonts; PictureLibrary takes each result from it, waiting for one
// still under way. The threads touch no QObject: the thread that makes the
// first QObject counts as Qt's main thread.
class DecodePool
{
public:
    DecodePool();
    ~DecodePool();
    DecodePool(const DecodePool &) = delete;
    DecodePool &operator=(const DecodePool &) = delete;

    // The pool of this process, or nullptr when none was started.
    static DecodePool *current();

    // The result for the picture at name under ":/pictures/", once; nullopt
    // when the pool does not decode it.
    std::optional<DecodeResult> take(const QString &name);

private:
    struct Job
    {
        QString name;
        QByteArray bytes;
        std::optional<DecodeResult> result;
        bool done = false;
        bool taken = false;
    };

    void startAndWork(size_t others);
    void work();

    std::vector<Job> m_jobs; // largest first; the list itself never changes
    size_t m_next = 0; // the next job a thread takes up
    bool m_stopping = false;
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::thread m_first; // it starts the others and waits for them
};
