// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevModeRecord.h"
#include "DisplayModeBackends.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstddef>
#include <cstring>

static_assert(sizeof(DEVMODEA) == devmode::kRecordSize);
static_assert(offsetof(DEVMODEA, dmSize) == devmode::kSizeOffset);
static_assert(offsetof(DEVMODEA, dmFields) == devmode::kFieldsOffset);
static_assert(offsetof(DEVMODEA, dmPelsWidth) == devmode::kPelsWidthOffset);
static_assert(offsetof(DEVMODEA, dmPelsHeight) == devmode::kPelsHeightOffset);
static_assert(sizeof(DEVMODEA::dmSize) == 2 && sizeof(DEVMODEA::dmFields) == 4);
static_assert(sizeof(DEVMODEA::dmPelsWidth) == 4 && sizeof(DEVMODEA::dmPelsHeight) == 4);
static_assert(DM_PELSWIDTH == devmode::kPelsWidthBit && DM_PELSHEIGHT == devmode::kPelsHeightBit);

namespace {

class DisplayModeWindows final : public DisplayMode
{
public:
    QSize primarySize() const override { return QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

    QSize desktopSize() const override
    {
        return QSize(GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    }

    // A dynamic change (flags 0): not stored in the user's display settings.
    // The answer is not looked at.
    void request(quint16 width, quint16 height) override
    {
        const devmode::Record record = devmode::displayModeRecord(width, height);
        DEVMODEA mode;
        std::memcpy(&mode, record.data(), sizeof mode);
        ChangeDisplaySettingsA(&mode, 0);
    }
};

} // namespace

std::unique_ptr<DisplayMode> createWindowsDisplayMode()
{
    return std::make_unique<DisplayModeWindows>();
}
