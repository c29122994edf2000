#pragma once
// Written-out notes of ornament symbols: an ornament inserted from the tool
// bar takes the notes of its realisation pattern file, which playback sounds.
#include <filesystem>
#include <functional>

#include "model/SymbolListe.h"

// Reads the pattern file into a clipboard of its own (the music clipboard
// keeps what the user copied) and puts the starts of its first track, at
// most 35, into the symbol's ornament fragments. Answers false and leaves
// the symbol alone when the file cannot be read or holds no notes.
bool RealisiereVerzierung(TSymbolListe& symbol, const std::filesystem::path& musterdatei);

// The realisation hook of symbol insertion: `musterdatei` names the pattern
// file of an ornament index (empty when none is set).
std::function<void(TSymbolListe&, int)>
Verzierungsrealisierung(std::function<std::filesystem::path(int index)> musterdatei);
