#pragma once
// The solfège key layout: with it, the letter keys follow the syllables do,
// re, mi, (fa,) sol, la, si — D, R, M, S, L and I enter C, D, E, G, A and H;
// F stays fa. Every other key is left as it is.
#include <filesystem>

#include "app/fenster/Taste.h"

TTaste SolfegeTaste(const TTaste& taste);

// The language setting selects the solfège layout by naming its language
// folder "do3".
bool IstSolfegeSprache(const std::filesystem::path& sprachverzeichnis);
