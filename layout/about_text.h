// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "O programie" shows: the design method in one paragraph.
inline constexpr char kAboutText[] =
    "Projektowanie tłumika PI na podstawie zadanego maksymalnego współczynnika fali stojącej "
    "WFSmax, widzianego na wejściu tłumika (czyli widzianego przez nadajnik), przy najbardziej "
    "niekorzystnej sytuacji panującej na wyjściu tłumika - jego zwarciu lub rozwarciu. Podane "
    "moce rezystorów dotyczą właśnie tych przypadków. Tłumik przenosi na wejście bez zmian "
    "jedynie swoją znamionową rezystancję obciążenia Robc, która powinna być też znamionową dla "
    "nadajnika. Przy obliczaniu przeciążeń U lub I, program nie uwzględnia ograniczeń wydajności "
    "napięciowej i pradowej stopnia mocy, w związku z czym osiągnięte w praktyce wartości "
    "przepięć i przetężeń oraz panujące w tych warunkach wszystkie moce, mogą okazać się "
    "mniejsze (przesterowanie). Wyliczone wartości przeciążeń mogą jednak stanowić podstawę do "
    "głębszej analizy stanu przeciążenia stopnia końcowego danego nadajnika. Wolmerak, 2003.";
