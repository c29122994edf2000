#pragma once
// Walking the slice chain: bar, voice and time steps, grid and
// beat tests, system steps. Free functions on slices.
//
// Every function accepts an empty slice and a voice number out of range and
// then answers empty, false or 0 instead of failing. Every step from a slice
// to its neighbour goes through GetNachfolger / GetVorgaenger (Slice.h) and
// so counts against the runaway-walk guard: a walk over a chain that has
// become circular raises EMetasatzException "Loop" instead of hanging.
//
// Time is measured in ticks (Zeit.h). An entry of a voice (note or fragment,
// see NotenPlatz.h) covers `GetFragmentwertReal` ticks from the start of its slice; it
// may span slices in which the voice has no entry of its own. The steps
// that go by time split a slice when the target time falls inside it
// (`Teile`), so every reachable time becomes a slice start.
#include <cstdint>

#include "model/Slice.h"

class TNotenlayout;

// Limits of the backward searches.
namespace Navigationsgrenzen {
constexpr int TaktanfangSuche = 400;         // slices searched back for a bar start
constexpr int32_t Positionsanfang = 268800;  // ticks searched back for an entry
constexpr int32_t Notenanfang = 672000;      // ticks searched back for a note start
constexpr int32_t NaechstePosition = 537600; // largest entry value GetNaechstePosition follows
} // namespace Navigationsgrenzen

// --- bars -------------------------------------------------------------------

bool IstTaktanfang(const T_PS* s);
// The bar start at or before s, searching back at most 400 slices; none
// when there is none within that distance.
T_PS* GetTaktanfang(const T_PS* s);
// The last slice before the next bar start (the last slice of the chain in
// the last bar).
T_PS* GetTaktende(const T_PS* s);
// Ticks from the bar start to s: the durations of the slices from the bar
// start up to (not including) s. A slice without a bar start before it
// counts from the head of the chain.
int32_t GetZeitImTakt(const T_PS* s);
// The nearest bar start: this bar's start while s lies in the first half of
// the bar (offset below GetTaktDauer ÷ 2), else the next bar's start (none
// in the last bar).
T_PS* GetNaechsterTaktanfang(const T_PS* s);
// The number of bar starts from a up to the end of b's bar (up to the end of
// the chain when b is empty or does not follow a).
int AnzTaktanfaenge(const T_PS* a, const T_PS* b);

// --- voices -------------------------------------------------------------------

// Voice v has an entry (note or fragment) at s; false for v outside
// 1..voice count + 1.
bool HatStimme(const T_PS* s, int v);
// Voice v has a note (not a fragment) starting at s.
bool IstStimmanfang(const T_PS* s, int v);
// The slice where the entry of v that covers s begins: back to the first
// slice with an entry of v (at most 268,800 ticks); that slice when the
// distance walked is less than the entry's GetFragmentwertReal, else none.
// `abstand` (optional) receives the distance from that slice to s.
T_PS* GetPositionsanfang(const T_PS* s, int v, int32_t* abstand = nullptr);
// The slice where the note of v sounding at s begins: back to the first
// note start of v (at most 672,000 ticks, or the note's value once one of
// its fragments is met); that slice when s lies within the note's value.
T_PS* GetNotenanfang(const T_PS* s, int v);
// The previous entry of v: GetPositionsanfang of the slice before
// GetPositionsanfang (s, v).
T_PS* GetVorigePosition(const T_PS* s, int v);
// The slice right after the entry of v that covers s: its value b (none
// when b <= 0 or b > 537,600) is walked forward from the entry's start,
// splitting the slice the walk ends in; none when the chain ends first or
// the walk comes back to s.
T_PS* GetNaechstePosition(T_PS* s, int v);

// --- time steps -----------------------------------------------------------------

// The slice t ticks after s (t = 0: s itself; t < 0: none). When the time
// falls inside a slice, that slice is split. None when the chain ends first.
T_PS* Vorruecken(T_PS* s, int32_t t);
// The slice t ticks before s; splits likewise. None before the head.
T_PS* Zurueckgehen(T_PS* s, int32_t t);
// Inserts a new slice after s with duration |t|; s keeps Dauer − |t|; the
// new slice copies s's Platzflag. Refused (none) unless 0 < |t| < Dauer.
// The note data stays consistent: a voice whose entry covers the split
// point gets a fragment in the new slice pointing at its note (with
// chord-tone positions following the note's chord, see
// TNotenPlatz::SetNotenVerweis); the fragment values of the covering entry
// and of the new fragment add up to the entry's old value.
T_PS* Teile(T_PS* s, int32_t t);
// The fragment that continues `eintrag` (a note or a fragment) for `wert`
// ticks: linked to the note, with one chord position per chord tone, and
// the entry's ratio and division.
std::unique_ptr<TNotenPlatz> Fortsetzung(const TNotenPlatz& eintrag, int32_t wert);

// --- grid and beat tests ------------------------------------------------------------

// s lies on a multiple of g ticks from its bar start (false for g <= 0).
bool AufGitter(const T_PS* s, int32_t g);
// The next / previous slice (not s itself) on such a multiple; none at the
// end of the chain.
T_PS* NaechsterAufGitter(const T_PS* s, int32_t g);
T_PS* VorigerAufGitter(const T_PS* s, int32_t g);

// The beat group containing s, in the time of voice v: the bar's own time
// signature, or v's counter time signature when the bar has one, whose
// offsets are converted by the bar's ratio (GetTaktumrechnung).
struct TSchlaggruppe {
    int32_t Anfang = 0;     // offset of the group in the bar
    int32_t Laenge = 0;     // Schlaege × Schlagwert
    int32_t Schlaege = 0;   // number of beats
    int32_t Schlagwert = 0; // ticks of one beat
    int32_t Position = 0;   // offset of s in the bar
};
// Raises EMetasatzException "Keine Taktinformation" when no bar start is
// found before s; an empty s answers an empty group (all 0).
TSchlaggruppe GetAktuelleGruppe(const T_PS* s, int v);
void GetAktuelleGruppe(const T_PS* s, int v, int32_t& schlaege, int32_t& schlagwert);
// s starts a beat group (TTaktInfo::Gruppenbeginn) in the time of voice v;
// false without a bar start.
bool Gruppenbeginn(const T_PS* s, int v);
// The rhythmic grid test of playback and display: with a beat value of at
// least 1680 and g one of 210, 420, 840, 1680, true iff the bar offset is a
// multiple of g; otherwise true when s starts a beat group whose length is
// at least g, or when g plus the offset into the group equals the group's
// length. Any failure counts as false. A bar without beat groups has a group
// on every beat (TTaktInfo); for a g that is a multiple of its beat value the
// test there is the plain multiple of g (see the implementation note).
bool AufRaster(const T_PS* s, int32_t g, int v);

// --- systems ----------------------------------------------------------------------
// Printed systems as the layout numbered them (TTaktInfo::GetSysNr): a
// positive number marks the bar that starts the system. `einzelstimme`
// selects the part view's numbers; the layout overloads take it from the
// layout (IstEinzelstimmenlayout).

bool IstSystemanfang(const T_PS* s, bool einzelstimme);
bool IstSystemanfang(const T_PS* s, const TNotenlayout& layout);
// The bar start at or before s that begins a system, and its number; none
// and 0 when there is none.
T_PS* GetSystemanfang(const T_PS* s, bool einzelstimme, int& nummer);
T_PS* GetSystemanfang(const T_PS* s, const TNotenlayout& layout, int& nummer);
// The first system start after s's bar, and its number; none and 0.
T_PS* GetNaechstenSystemanfang(const T_PS* s, bool einzelstimme, int& nummer);
T_PS* GetNaechstenSystemanfang(const T_PS* s, const TNotenlayout& layout, int& nummer);

// --- use counts -------------------------------------------------------------------

// Raise / lower the use count of s, clamped to 0..255.
void Sperren(T_PS* s);
void Entsperren(T_PS* s);
