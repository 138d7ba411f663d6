// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the three reading pages, in reading order.
#include "app/AccessibleTable.h"

namespace {

using Accessible::Role;

// Image2 is a picture of lettering, so it has the Text role and its words are written out here;
// Image1 is a drawing and gets a description instead.
const AccessibleRow Title[] = {
    {"Image2", Role::Text, "Наблюдение действия магнитного поля на ток"},
    {"Label1", Role::Text},
    {"Image1", Role::Picture,
        "иллюстрация: батарея, от её полюсов провода идут к катушке с током, вокруг катушки линии магнитного "
        "поля"},
};

// Labels and pictures have rows; the grey frames, which hold no words, have none. Each picture
// comes just before the label that captions it.
const AccessibleRow Procedure[] = {
    {"Label2", Role::Text},
    {"Label5", Role::Text},
    {"Label3", Role::Text},
    {"Label6", Role::Text},
    {"Label4", Role::Text},
    {"Label8", Role::Text},
    {"Label9", Role::Text},
    {"Label13", Role::Text},
    {"Label21", Role::Text},
    {"Label7", Role::Text},
    {"Label10", Role::Text},
    {"Image3", Role::Picture,
        "рисунок установки первого опыта: на штативе висит динамометр, на нём полосовой магнит, под магнитом "
        "катушка; катушка соединена с амперметром, источником тока, реостатом и ключом"},
    {"Label27", Role::Text},
    {"Image4", Role::Picture,
        "рисунок установки второго опыта: на штативе на гибких проводах висит моток проволоки, в него вдвинут "
        "полосовой магнит; моток соединён с измерительным прибором, реостатом и ключом"},
    {"Label28", Role::Text},
};

// Element numbers do not follow the questions: Label44 shows the first, Label25 the second and
// Label26 the third.
const AccessibleRow Questions[] = {
    {"Label44", Role::Text},
    {"Label25", Role::Text},
    {"Label26", Role::Text},
};

} // namespace

// The span refers to the array without copying it; the array has static storage, so the span stays
// valid after the return.
std::span<const AccessibleRow> TitlePageAccess()
{
    return Title;
}

std::span<const AccessibleRow> ProcedurePageAccess()
{
    return Procedure;
}

std::span<const AccessibleRow> QuestionsPageAccess()
{
    return Questions;
}
