// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DecodePool.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace {

DecodePool *running = nullptr;

const QString Root = QStringLiteral(":/pictures/");

// A handful of threads is enough: the largest picture alone takes about a
// quarter of the whole decoding time.
constexpr unsigned MostThreads = 6;

} // namespace

DecodePool::DecodePool()
{
    // Read here, on the main thread, which so makes itself known to Qt first.
    for (QDirIterator it(Root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.fileName().endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) || !file.open(QIODevice::ReadOnly))
            continue;
        m_jobs.push_back(Job {file.fileName().mid(Root.size()), file.readAll(), std::nullopt});
    }
    std::sort(m_jobs.begin(), m_jobs.end(), [](const Job &a, const Job &b) { return a.bytes.size() > b.bytes.size(); });

    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const size_t threads = std::min<size_t>({cores - 1, MostThreads, m_jobs.size()});
    for (size_t i = 0; i < threads; ++i)
        m_threads.emplace_back(&DecodePool::work, this);
    running = this;
}

DecodePool::~DecodePool()
{
    running = nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    for (std::thread &thread : m_threads)
        thread.join();
}

DecodePool *DecodePool::current()
{
    return running;
}

void DecodePool::work()
{
    for (;;) {
        size_t index = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping || m_next == m_jobs.size())
                return;
            index = m_next++;
            if (m_jobs[index].taken)
                continue;
        }
        Job &job = m_jobs[index];
        DecodeResult result = decodePicture(job.bytes);
        {
            std::lock_guard lock(m_mutex);
            job.result = std::move(result);
            job.done = true;
        }
        m_finished.notify_all();
    }
}

std::optional<DecodeResult> DecodePool::take(const QString &name)
{
    const auto job = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job &each) { return each.name == name; });
    if (job == m_jobs.end())
        return std::nullopt;
    std::unique_lock lock(m_mutex);
    if (job->taken)
        return std::nullopt;
    job->taken = true;
    // A job no thread has taken up yet is decoded by the caller rather than
    // waited for; the threads pass it by.
    if (static_cast<size_t>(job - m_jobs.begin()) >= m_next)
        return std::nullopt;
    m_finished.wait(lock, [&] { return job->done; });
    return std::move(job->result);
}
