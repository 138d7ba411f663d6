// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Texts of the work that more than one page shows: the title, which the title
// page letters, and the three control questions, which the questions page
// asks and the report answers.
inline constexpr const char *WorkTitle = "Наблюдение действия магнитного поля на ток";

inline constexpr const char *ControlQuestions[3] = {
    "1. Какими способами можно изменить направление движения проводника с током в магнитном поле?",
    // One question on two lines.
    ("2. Как изменится движение проводника с током в магнитном поле, если одновременно изменить и "
     "направление тока в нем, и расположение полюсов магнита?"),
    "3. Направление силы Ампера определяют с помощью правила ...",
};
