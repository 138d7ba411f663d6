// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// First the oldest events go, as many as a bisection finds can go while the
// list still fails: a broken rule mostly needs only the last few. Then delta
// debugging (Zeller's ddmin): cuts the list into n parts and keeps any
// part, or any list without one part, that still fails; with nothing to cut
// it doubles n. The result fails, and no single part at the finest cut can be
// left out of it. Stops early, with the shortest list found so far, when the
// time is up.
template<typename T, typename Fails>
std::vector<T> shrink(std::vector<T> list, Fails fails, qint64 milliseconds, bool *finished = nullptr)
{
    QElapsedTimer clock;
    clock.start();
    size_t keep = 1, failing = list.size(); // the last `failing` events fail
    while (keep < failing && !clock.hasExpired(milliseconds)) {
        const size_t tried = keep + (failing - keep) / 2;
        if (fails(std::vector<T>(list.end() - tried, list.end())))
            failing = tried;
        else
            keep = tried + 1;
    }
    list.erase(list.begin(), list.end() - failing);

    size_t parts = 2;
    while (list.size() >= 2 && !clock.hasExpired(milliseconds)) {
        const size_t chunk = (list.size() + parts - 1) / parts;
        bool cut = false;
        for (size_t start = 0; start < list.size() && !cut; start += chunk) {
            const auto from = list.begin() + start;
            const auto to = list.begin() + std::min(list.size(), start + chunk);
            std::vector<T> part(from, to);
            if (part.size() < list.size() && fails(part)) {
                list = std::move(part);
                parts = 2;
                cut = true;
            }
        }
        for (size_t start = 0; start < list.size() && !cut && parts > 2; start += chunk) {
            std::vector<T> rest(list.begin(), list.begin() + start);
            rest.insert(rest.end(), list.begin() + std::min(list.size(), start + chunk), list.end());
            if (fails(rest)) {
                list = std::move(rest);
                parts = std::max<size_t>(parts - 1, 2);
                cut = true;
            }
        }
        if (cut)
            continue;
        if (parts >= list.size())
            break;
        parts = std::min(parts * 2, list.size());
    }
    if (finished)
        *finished = !clock.hasExpired(milliseconds);
    return list;
}
