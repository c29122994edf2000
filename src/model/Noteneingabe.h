#pragma once
// Note entry at slice level: inserting a note, rest or chord tone at a
// slice, and the operations it is built from — clearing a stretch of a
// voice, splitting a note, merging redundant slices, filling with rests,
// the tuplet placement test and the regrouping pass. The composition-level
// operation that drives them from the cursor is in NoteEinfuegen.h.
#include <cstdint>

#include "model/NoteR.h"
#include "model/Slice.h"

// Insertion modes of the entry.
namespace Eingabemodus {
constexpr int Normal = 0;            // replaces what the voice has over the value
constexpr int Verschieben = 1;       // moves the following music on first
constexpr int Interaktiv = 2;        // letter keys, MIDI step entry
constexpr int Vorschlag = 3;         // grace note
constexpr int Akkordton = 4;         // chord tone, last of the chord
constexpr int AkkordtonWeiter = 5;   // chord tone, more to follow
constexpr int NurTonhoehe = 6;       // only the pitch of the covering note
constexpr int VorschlagAkkordton = 7; // chord tone of the last grace note
} // namespace Eingabemodus

// Answers of the slice insert.
namespace Eingabeergebnis {
constexpr int Fertig = 0;
constexpr int OhneNeuePosition = -1;  // grace note, chord tone, nothing to do, value <= 0
constexpr int WertUngueltig = -2;     // value above 215040 or below -4
constexpr int KeineNoteFuerVorschlag = -3;
constexpr int TuplettAbgelehnt = -11;
constexpr int Platzhalterplatz = -12; // the slice is a spare slice (Platzflag)
} // namespace Eingabeergebnis

inline constexpr int32_t GroessterEingabewert = 215040;

// Value classes of the entry (ticks).
bool IstTriolenwert(int32_t wert);     // 70, 140, 280, 560, 1120, 2240, 4480
bool IstPunktierterWert(int32_t wert); // 630, 1260, 2520, 5040, 10080

// The slice-level insert (modes above; 5 counts as 4). Refusals leave the
// chain as it was.
int NoteAmPlatzEinfuegen(T_PS* s, int v, TNoteR r, int modus);
// The refusal NoteAmPlatzEinfuegen would give for the record at s, without
// changing anything; 0 when it would go ahead. `wert` receives the value it
// would enter (the tuplet test may adjust it).
int EinfuegenVorpruefen(T_PS* s, int v, const TNoteR& r, int modus, int32_t& wert);

// Removes the voice's entries over `laenge` ticks from s (with its local
// symbols of kinds 105, 23 and 142) and merges the emptied slices; answers
// the slice after the cleared stretch (none at the end of the chain).
T_PS* PlatzFreimachen(T_PS* s, int v, int32_t laenge);

// Gives v an entry at s when an entry of v covers s: the covering entry is
// cut at s and the new fragment continues its note. Answers the entry of v
// at s (none when nothing covers s).
TNotenPlatz* FragmentAnlegen(T_PS* s, int v);

// Splits the note of v sounding across s into two notes meeting at s.
void NoteTeilen(T_PS* s, int v);

// Removes the slices strictly between a and b (b none: to the end of the
// chain) that carry nothing: no note data, symbols, remarks or use count,
// off the eighth grid, and not the end of any voice's entry.
void PlaetzeZusammenfassen(T_PS* a, T_PS* b);

// Fills the gaps of v from `von` up to `bis` with rests; answers true when a
// bar without filling was met.
bool FuelleMitPausen(T_PS* von, int v, T_PS* bis, bool ohneAuffuellen, bool flag);

// Removes the automatic rests of v between the two slices.
void AutoPausenEntfernen(T_PS* von, T_PS* bis, int v, bool ohneAuffuellen, bool nurIrregulaer);

// Lengthens the free-length bar of s so that n ticks from s lie before its
// spare slice.
void FreitaktVerlaengern(T_PS* s, int32_t n);

// The tuplet placement test; may adjust `wert` (anpassen) to the previous
// quintuplet or septuplet value. Any failure inside counts as refusal.
bool TuplettPlatzPruefen(T_PS* s, int v, int32_t& wert, bool anpassen, bool streng, bool teilung5);

// Regroups the entries of v from the bar start `start` to `ende` so that they
// are notated on the beat structure of their bars.
void Gruppenfragmentieren(T_PS* start, int v, T_PS* ende);
