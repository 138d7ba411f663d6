// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A results table is a group of its ten cells for a screen reader, each cell
// named by its row and its column; once per application.
void installRecordAccessibility();
