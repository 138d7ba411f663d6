// SPDX-License-Identifier: GPL-3.0-or-later
#include "notebook/BenchTable.h"

#include "app/Unit1.h"
#include "notebook/ResultsTable.h"

// The series of direction 1 until the current is reversed (TmainForm::prepareRecord).
QWidget *makeBenchTable(TmainForm &form, QWidget *page)
{
    return new ResultsTable(form.notebook(), ResultsTable::Look::OnTheBench, 0, page);
}
