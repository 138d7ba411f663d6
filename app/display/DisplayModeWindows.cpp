// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/DevModeRecord.h"
#include "app/display/DisplayModeBackends.h"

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

// The settings found when the backend is made are remembered whole: a request
// for the size found then puts them back, refresh rate and position included.
class DisplayModeWindows final : public DisplayMode
{
public:
    DisplayModeWindows()
    {
        m_found.dmSize = sizeof m_found;
        m_foundKnown = EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &m_found) != 0;
        // The primary display's place is always the desktop's origin.
        m_found.dmFields &= DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL | DM_DISPLAYFREQUENCY;
    }

    QSize primarySize() const override { return QSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

    // A dynamic change (flags 0): not stored in the user's display settings.
    // The answer is looked at only to fall back from the settings found to
    // the plain request.
    void request(quint16 width, quint16 height) override
    {
        // The settings found, whole; the plain request below where they are refused.
        if (m_foundKnown && width == m_found.dmPelsWidth && height == m_found.dmPelsHeight) {
            DEVMODEA found = m_found;
            if (ChangeDisplaySettingsA(&found, 0) == DISP_CHANGE_SUCCESSFUL)
                return;
        }
        const devmode::Record record = devmode::displayModeRecord(width, height);
        DEVMODEA mode;
        std::memcpy(&mode, record.data(), sizeof mode);
        ChangeDisplaySettingsA(&mode, 0);
    }

private:
    DEVMODEA m_found = {};
    bool m_foundKnown = false;
};

} // namespace

std::unique_ptr<DisplayMode> createWindowsDisplayMode()
{
    return std::make_unique<DisplayModeWindows>();
}
