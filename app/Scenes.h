// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ElementTable.h"

#include <span>

// Each page's elements in creation order; the tables live with their subsystems.
std::span<const ElementRow> TitlePageElements(); // content/TitlePage.cpp
std::span<const ElementRow> ProcedurePageElements(); // content/ProcedurePage.cpp
std::span<const ElementRow> Experiment1Elements(); // experiment1/Scene.cpp
std::span<const ElementRow> Experiment2Elements(); // experiment2/Scene.cpp
std::span<const ElementRow> QuestionsPageElements(); // content/QuestionsPage.cpp
