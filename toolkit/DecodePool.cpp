// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DecodePool.h"

#include <QDirIterator>
#include <QResource>

#include <algorithm>

namespace {

DecodePool *running = nullptr;

const QString Root = QStringLiteral(":/pictures/");

// All the pictures take about 3 ms to decode on one thread. Beyond three
// threads the start gets slower, not faster: every thread's memory work
// holds up the main thread setting up the application beside it.
constexpr unsigned MostThreads = 3;

} // namespace

DecodePool::DecodePool()
{
    // Each job points at its picture's bytes in the program, which stores them
    // uncompressed: nothing is copied.
    for (QDirIterator it(Root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QResource resource(it.next());
        const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
            : resource.uncompressedData();
        m_jobs.push_back(Job {resource.fileName().mid(Root.size()), bytes, std::nullopt});
    }
    std::sort(m_jobs.begin(), m_jobs.end(), [](const Job &a, const Job &b) { return a.bytes.size() > b.bytes.size(); });

    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const size_t threads = std::min<size_t>({cores - 1, MostThreads, m_jobs.size()});
    // One thread is started here and starts the others, so that the main
    // thread pays for one.
    if (threads > 0)
        m_first = std::thread(&DecodePool::startAndWork, this, threads - 1);
    running = this;
}

void DecodePool::startAndWork(size_t others)
{
    std::vector<std::thread> helpers;
    for (size_t i = 0; i < others; ++i)
        helpers.emplace_back(&DecodePool::work, this);
    work();
    for (std::thread &helper : helpers)
        helper.join();
}

DecodePool::~DecodePool()
{
    running = nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    if (m_first.joinable())
        m_first.join();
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
