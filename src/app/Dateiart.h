#pragma once
// What the Open command does with a file, decided by its extension (letter
// case does not matter). A name without extension means a score file.
#include <string>

enum class TDateiart { Partitur, Sicherung, Midi, MusicXml, AltePartitur, Unbekannt };

TDateiart DateiartVon(const std::string& pfad);
// The path with the score extension ".vlm" added when it has none.
std::string MitPartiturendung(const std::string& pfad);
