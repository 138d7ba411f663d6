// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For a screen reader a results table is a group of its ten cells, each cell
// named by its row and its column, and the graph a picture described in
// words; once per application, before the first table is made.
void installRecordAccessibility();
