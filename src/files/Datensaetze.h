#pragma once
// The record of every stored class of the score model, writer and reader
// together. Each works on the current position of the file operation.
#include <memory>

#include "files/Datensatz.h"
#include "model/Komposition.h"

class TNotenlayout;
class TStimmInfo;
class TTonzuordnung;
class TNotenSystem;
class TZeilenBlock;
class TNotenZeile;
class TSystemdaten;
class TASystemSonderInfos;
class TTeilInfo;
class TNotenPlatz;
class TNote;
class TNotenDaten;
class TVerzFragmentListe;
class TSymbolListe;
class TSymboldata;
class TKnotengruppe;
class TLokalList;
class TLokalListOFSymbolList;
class THarmonie;

// Layout settings (L, E, G, and the single-voice view).
void SchreibeLayout(TPartiturSchreiber& s, const TNotenlayout& layout);
void LiesLayout(TPartiturLeser& l, TNotenlayout& layout);

// Voice descriptor with its tone assignment; an empty slot is "N>".
void SchreibeStimme(TPartiturSchreiber& s, const TStimmInfo* info);
std::unique_ptr<TStimmInfo> LiesStimme(TPartiturLeser& l); // none for an empty slot
void SchreibeTonzuordnung(TPartiturSchreiber& s, const TTonzuordnung& t);
void LiesTonzuordnung(TPartiturLeser& l, TTonzuordnung& t);

// System definition with blocks, staff lines, per-printed-system data and
// special settings.
void SchreibeSystem(TPartiturSchreiber& s, const TNotenSystem& system);
std::unique_ptr<TNotenSystem> LiesSystem(TPartiturLeser& l);
void SchreibeBlock(TPartiturSchreiber& s, const TZeilenBlock& block);
void SchreibeZeile(TPartiturSchreiber& s, const TNotenZeile& zeile);
void LiesZeile(TPartiturLeser& l, TNotenZeile& zeile);
void SchreibeSystemdaten(TPartiturSchreiber& s, const TSystemdaten& daten);
void LiesSystemdaten(TPartiturLeser& l, TSystemdaten& daten);
void SchreibeSonderinfos(TPartiturSchreiber& s, const TASystemSonderInfos& infos);
void LiesSonderinfos(TPartiturLeser& l, TASystemSonderInfos& infos);

// Bar information and part record.
void SchreibeTaktInfo(TPartiturSchreiber& s, const TTaktInfo& takt);
std::unique_ptr<TTaktInfo> LiesTaktInfo(TPartiturLeser& l);
void SchreibeTeil(TPartiturSchreiber& s, const TTeilInfo& teil);
void LiesTeil(TPartiturLeser& l, TTeilInfo& teil);

// Positions, notes, note data and ornament fragment lists.
void SchreibeNotenPlatz(TPartiturSchreiber& s, const TNotenPlatz& platz);
void LiesNotenPlatz(TPartiturLeser& l, TNotenPlatz& platz);
void SchreibeNote(TPartiturSchreiber& s, const TNote& note);
void LiesNote(TPartiturLeser& l, TNote& note);
void SchreibeNotenDaten(TPartiturSchreiber& s, const TNotenDaten& daten);
std::unique_ptr<TNotenDaten> LiesNotenDaten(TPartiturLeser& l); // none when nothing was kept
void SchreibeVerzFragmentListe(TPartiturSchreiber& s, const TVerzFragmentListe& liste);
void LiesVerzFragmentListe(TPartiturLeser& l, TVerzFragmentListe& liste);

// Symbols: a list (Y + symbol record for each, ">"), the per-voice lists of
// a slice, and the parts of a symbol record.
void SchreibeSymbolliste(TPartiturSchreiber& s, const TSymbolListe* liste);
std::unique_ptr<TSymbolListe> LiesSymbolliste(TPartiturLeser& l); // none when empty
void SchreibeLokaleSymbollisten(TPartiturSchreiber& s, const TLokalListOFSymbolList& listen);
std::unique_ptr<TLokalListOFSymbolList> LiesLokaleSymbollisten(TPartiturLeser& l); // none when empty
void SchreibeSymboldaten(TPartiturSchreiber& s, const TSymboldata& daten);
std::unique_ptr<TSymboldata> LiesSymboldaten(TPartiturLeser& l);
void SchreibeKnotengruppe(TPartiturSchreiber& s, const TKnotengruppe& gruppe);
void LiesKnotengruppe(TPartiturLeser& l, TKnotengruppe& gruppe);
void SchreibeLokalList(TPartiturSchreiber& s, const TLokalList& liste);
void LiesLokalList(TPartiturLeser& l, TLokalList& liste);

// Page text blocks: lists of text symbols.
void SchreibeTextblock(TPartiturSchreiber& s, const TTextblock& block);
TTextblock LiesTextblock(TPartiturLeser& l);

// The harmony record of a slice: its defined and global chords.
void SchreibeHarmonie(TPartiturSchreiber& s, const THarmonie& h);
std::unique_ptr<THarmonie> LiesHarmonie(TPartiturLeser& l);

// Slices.
void SchreibeSlice(TPartiturSchreiber& s, const T_PS& slice);
void LiesSlice(TPartiturLeser& l, T_PS& slice, const T_PS* vorgaenger);
// A run of slices: "S", then "P" + slice record for each, then ")". The
// reader starts after the "S": a "P" must follow, else EBriskoFormatException
// "kein P nach S"; the first byte that is not "P" ends the run.
void SchreibeSliceKette(TPartiturSchreiber& s, const T_PS* kopf);
std::unique_ptr<T_PS> LiesSliceKette(TPartiturLeser& l);

// The composition record, score form or template form.
void SchreibeKomposition(TPartiturSchreiber& s, const TKomposition& k, bool vorlage);
// Answers false when the file ended before the record did.
bool LiesKomposition(TPartiturLeser& l, TKomposition& k);
