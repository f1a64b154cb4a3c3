#pragma once

// The decimal separator of the user's locale, shared by reading and writing numbers.
extern char LocaleDecimalSep;

// Sets LocaleDecimalSep from the user's numeric locale; "." when the locale gives no
// separator or one longer than a single byte.
void LoadDecimalSeparator();
