/*
 * Gives the line numbers of the language list names, so the shell asks for a text by name rather
 * than by a bare number.
 */
#pragma once
// Lines of the main language list that the program shell shows.
namespace Textnr {
// Lines not named here, such as 1 or 3 to 130, are not used through this header.
inline constexpr int Programmname = 0;
inline constexpr int Stimme = 2;
inline constexpr int OeffnenTitel = 131;
inline constexpr int Takte = 160;
inline constexpr int TaktartAbTakt = 161;
inline constexpr int UebersichtHinweis = 162;
inline constexpr int VierFensterOffen = 163;
inline constexpr int NurEineKomposition = 164;
inline constexpr int SchonGeoeffnet = 165;
inline constexpr int SicherungLaden = 166;
inline constexpr int NichtLesbar = 167;
inline constexpr int NochNichtVerfuegbar = 168;
inline constexpr int UebergabeFehlgeschlagen = 169;
inline constexpr int DateitypUnbekannt = 170;
inline constexpr int MusicXmlFehlt = 171;
inline constexpr int MidiImportFehlt = 172;
inline constexpr int FilterPartitur = 173;
inline constexpr int MidiNichtSpeicherbar = 174;
inline constexpr int FilterMidi = 175;
inline constexpr int FilterSicherung = 176;
inline constexpr int FilterMusicXml = 177;
inline constexpr int Tonartvorgabe = 179;
inline constexpr int Programmbeschreibung = 180;
inline constexpr int PartiturLesenFehlt = 181;
inline constexpr int Stimmen = 182;
inline constexpr int FensterFehler = 183;
inline constexpr int Uebergeben = 184;
inline constexpr int MusicXmlAusgabeFehlt = 185;
inline constexpr int NichtGespeichert = 186;
inline constexpr int SpeichernUnterTitel = 187;
// These two lines stand apart from the shell block, at 242 and 243.
inline constexpr int LeereZeilenAus = 242;
inline constexpr int AlleZeilenAn = 243;
} // namespace Textnr
