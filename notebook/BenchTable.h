// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class TmainForm;

// The results table on the bench of experiment 1, over the table's picture:
// it shows the series of the current's present direction.
QWidget *makeBenchTable(TmainForm &form, QWidget *page);
