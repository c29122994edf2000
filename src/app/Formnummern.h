#pragma once
// Fixed form numbers of the form translation (lines f × 100 … of "names.txt"
// and "hints.txt"). The main window is 100, the last form, so that its many
// components never reach another form's lines.
namespace Formnummer {
inline constexpr int NeueKomposition = 1;
inline constexpr int PartiturZusammenstellen = 2;
inline constexpr int Uebersetzung = 3;
inline constexpr int Notenfenster = 4;
inline constexpr int MidiSchnittstelle = 5;
inline constexpr int Hauptfenster = 100;
} // namespace Formnummer
