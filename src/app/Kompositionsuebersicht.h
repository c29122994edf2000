#pragma once
// A plain-text overview of a composition: its voices, its number of bars and
// the time signatures with the bar each one starts in.
#include <string>

class TKomposition;

std::string Kompositionsuebersicht(const TKomposition& komposition);
