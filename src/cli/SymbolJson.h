#pragma once
// Symbols and harmony records of a slice as JSON (keys in English).
#include <nlohmann/json.hpp>

class T_PS;
class TSymbolListe;
class THarmonie;

namespace velmor::cli {
nlohmann::json SymbollisteAlsJson(const TSymbolListe* liste);
nlohmann::json HarmonieAlsJson(const THarmonie& harmonie);
// Adds "symbols", "voice_symbols" and "harmony" to a slice's JSON where the
// slice has them.
void SymboleEintragen(const T_PS& slice, nlohmann::json& platz);
} // namespace velmor::cli
