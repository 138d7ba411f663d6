// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DisplayGuardian.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

// The guardian is the program started again with this first argument, then
// the inherited handles of its end of the link and of its "ready" event.
const char GuardianArgument[] = "--display-guardian";

// Alive while a copy runs and its display is in the guardian's care.
const wchar_t RunningMutex[] = L"Local\\lab11-running";
// The running copy's window, for a second copy to raise; in memory only.
const wchar_t WindowMapping[] = L"Local\\lab11-window";

constexpr char Restored = 'D';
constexpr DWORD ReadyTimeoutMs = 10000;

HANDLE handleFromArgument(const char *text)
{
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(std::strtoull(text, nullptr, 10)));
}

bool readFully(HANDLE link, void *bytes, DWORD count)
{
    auto *at = static_cast<char *>(bytes);
    while (count > 0) {
        DWORD got = 0;
        if (!ReadFile(link, at, count, &got, nullptr) || got == 0)
            return false;
        at += got;
        count -= got;
    }
    return true;
}

// A dynamic change (flags 0) outlasts the process that made it: the guardian
// puts back the settings found at start, refresh rate and position included.
// The program reads them and hands them over first.
int guard(HANDLE link, HANDLE ready)
{
    DEVMODEA found = {};
    const bool known = readFully(link, &found, sizeof found) && found.dmSize == sizeof found;
    // Holding the mutex too keeps a second copy out until the display is back.
    HANDLE running = CreateMutexW(nullptr, FALSE, RunningMutex);
    SetEvent(ready);
    CloseHandle(ready);

    char command = 0;
    while (readFully(link, &command, 1)) {
        if (command == Restored)
            return 0;
    }
    // Should the settings found be refused, the ones stored for the user
    // come back: a dynamic change never touched those. CDS_RESET: this
    // process's view of the current mode may still be the one found at start,
    // and a change to an equal mode would then be skipped.
    if (!known || ChangeDisplaySettingsA(&found, CDS_RESET) != DISP_CHANGE_SUCCESSFUL)
        ChangeDisplaySettingsA(nullptr, 0);
    if (running)
        CloseHandle(running);
    return 0;
}

void raiseRunningCopy()
{
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, WindowMapping);
    if (!mapping)
        return;
    if (const void *view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(std::uint64_t))) {
        std::uint64_t id = 0;
        std::memcpy(&id, view, sizeof id);
        UnmapViewOfFile(view);
        if (HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(id)); window && IsWindow(window)) {
            if (IsIconic(window))
                ShowWindow(window, SW_RESTORE);
            SetForegroundWindow(window);
        }
    }
    CloseHandle(mapping);
}

} // namespace

DisplayGuardian::DisplayGuardian() = default;

DisplayGuardian::~DisplayGuardian()
{
    end();
    if (m_windowMapping)
        CloseHandle(m_windowMapping);
    if (m_mutex)
        CloseHandle(m_mutex);
}

DisplayGuardian::Watch DisplayGuardian::watch()
{
    m_mutex = CreateMutexW(nullptr, FALSE, RunningMutex);
    if (m_mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        raiseRunningCopy();
        return Watch::OtherCopyRaised;
    }

    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE guardianEnd = nullptr;
    HANDLE ourEnd = nullptr;
    if (!CreatePipe(&guardianEnd, &ourEnd, &inherited, 0))
        return Watch::Unavailable;
    SetHandleInformation(ourEnd, HANDLE_FLAG_INHERIT, 0);
    HANDLE ready = CreateEventW(&inherited, TRUE, FALSE, nullptr);

    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    wchar_t commandLine[MAX_PATH + 96];
    std::swprintf(commandLine, sizeof commandLine / sizeof *commandLine, L"\"%ls\" %hs %llu %llu", program,
        GuardianArgument, static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(guardianEnd)),
        static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(ready)));
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started = {};
    const bool spawned = length > 0 && length < MAX_PATH && ready
        && CreateProcessW(
            program, commandLine, nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started);
    CloseHandle(guardianEnd);
    if (!spawned) {
        CloseHandle(ourEnd);
        if (ready)
            CloseHandle(ready);
        return Watch::Unavailable;
    }
    CloseHandle(started.hThread);
    m_process = started.hProcess;
    m_link = ourEnd;
    DEVMODEA found = {};
    found.dmSize = sizeof found;
    if (!EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &found))
        found.dmSize = 0;
    // The primary display's place is always the desktop's origin.
    found.dmFields &= DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    send(&found, sizeof found);
    const bool isReady = WaitForSingleObject(ready, ReadyTimeoutMs) == WAIT_OBJECT_0;
    CloseHandle(ready);
    return isReady ? Watch::Guarding : Watch::Unavailable;
}

void DisplayGuardian::publishWindow(std::uint64_t windowId)
{
    if (!m_windowMapping)
        m_windowMapping = CreateFileMappingW(
            INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(std::uint64_t), WindowMapping);
    if (!m_windowMapping)
        return;
    if (void *view = MapViewOfFile(m_windowMapping, FILE_MAP_WRITE, 0, 0, sizeof(std::uint64_t))) {
        const std::uint64_t id = windowId;
        std::memcpy(view, &id, sizeof id);
        UnmapViewOfFile(view);
    }
}

void DisplayGuardian::displayRestored()
{
    send(&Restored, 1);
    end();
}

bool DisplayGuardian::send(const void *bytes, std::size_t count)
{
    DWORD written = 0;
    return m_link && WriteFile(m_link, bytes, DWORD(count), &written, nullptr) && written == count;
}

// Closing the link ends the guardian; waiting for it lets the one-copy mutex
// go before the program is gone.
void DisplayGuardian::end()
{
    if (!m_link)
        return;
    CloseHandle(m_link);
    m_link = nullptr;
    WaitForSingleObject(m_process, ReadyTimeoutMs);
    CloseHandle(m_process);
    m_process = nullptr;
}

std::optional<int> runAsDisplayGuardian(int argc, char **argv)
{
    if (argc != 4 || std::strcmp(argv[1], GuardianArgument) != 0)
        return std::nullopt;
    return guard(handleFromArgument(argv[2]), handleFromArgument(argv[3]));
}
