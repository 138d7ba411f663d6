// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/display/X11Layout.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What the program found on the display and what it set there, left with the
// X server itself as a property of the root window. It outlives every client
// and touches no disk: should the program and its guardian both be killed,
// the next start finds the display still changed by a copy that no longer
// runs, and puts it back first.
namespace displayrecord {

struct Record
{
    std::uint64_t owner = 0; // the copy that wrote it
    x11layout::Layout found;
    x11layout::Layout set;
};

// This process's own mark, the same for every call; its guardian is given it.
std::uint64_t ownMark();

std::vector<std::uint32_t> encode(const Record &record);
// Empty for anything that is not a whole record.
std::optional<Record> decode(std::span<const std::uint32_t> words);

void write(Display *display, const Record &record);
std::optional<Record> read(Display *display);
void remove(Display *display);

// Under a grab of the server: undoes the change of the record left on the
// display and removes it, if there is one and (with owner given) that copy
// wrote it. Returns whether a record was put back.
bool putBackLeft(Display *display, std::optional<std::uint64_t> owner = std::nullopt);

} // namespace displayrecord
