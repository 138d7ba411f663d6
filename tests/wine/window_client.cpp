// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests under Wine: where the program's window has its client area,
// as a Windows tool would read it. Prints "X Y WIDTH HEIGHT" in screen pixels
// for the window titled "Лабораторные работы, 11 класс"; status 1 without it.
#include <windows.h>

#include <cstdio>

int main()
{
    const HWND window = FindWindowW(nullptr, L"Лабораторные работы, 11 класс");
    if (!window)
        return 1;
    RECT client = {};
    POINT origin = {0, 0};
    if (!GetClientRect(window, &client) || !ClientToScreen(window, &origin))
        return 1;
    std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
    return 0;
}
