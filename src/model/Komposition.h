#pragma once
// The document: one score of up to four voices with its header texts, the
// slice chain that carries the music, voice descriptors, layouts, MIDI mixer
// tables and the editing state of the window that shows it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/BlockStimmen.h"
#include "model/EinzelstimmenLayout.h"
#include "model/MidiTabellen.h"
#include "model/Notenlayout.h"
#include "model/Rueckgaengigspeicher.h"
#include "model/Slice.h"
#include "model/StimmInfo.h"
#include "model/Taktart.h"
#include "model/Textblock.h"
#include "model/Zeit.h"

class TNotenSystem;
class TNotenZeile;


class TKomposition {
  public:
    static constexpr int MaxLayoutgruppen = 20;

    TKomposition();
    ~TKomposition();
    TKomposition(const TKomposition&) = delete;
    TKomposition& operator=(const TKomposition&) = delete;

    // --- voices -------------------------------------------------------------
    int LetzteStimme() const;
    int ErsteStimme() const;
    int AnzStimmen() const;
    bool StimmeExistiert(int n) const;
    TStimmInfo* GetStimmInfo(int n) const;
    // Puts the descriptor into the lowest empty slot; -1 when all are used.
    int NeueStimme(std::unique_ptr<TStimmInfo> info);
    int GetMidiKanal(int n) const;
    int GetProgramm(int n) const;
    int GetAktStimme();
    void SetAktStimmeRoh(int n) { AktStimme = n; }

    // --- cursor (navigation) ---
    // The cursor, the current voice and line and the mark; the
    // bodies are in KompositionCursor.cpp, the block-voice table is filled
    // in BlockStimmen.cpp.
    // The cursor slice; set to the head of the chain when none is set.
    T_PS* GetAktPlatz();
    // The cursor slice as stored, without that default (none when unset).
    T_PS* GetCursorPlatz() const { return AktPlatz; }
    // Moves the cursor: the old slice loses its
    // use count, s gains one, the bar start of s is remembered, a marked
    // chord tone at the old cursor is unmarked; with chord-tone input mode on,
    // setting the cursor to the slice it is on steps the chord-tone mark of
    // the note there instead. Nothing happens while recording runs. Answers
    // whether a chord tone was stepped or unmarked. An empty s changes
    // nothing: the cursor stays where it is.
    bool SetAktPlatz(T_PS* s);
    T_PS* GetAktTaktbeginn() const { return AktTaktbeginn; }
    // Makes v current; refused (false, nothing changes) while recording
    // runs, for v outside 1..4 and for a voice without descriptor. A marked
    // chord tone of the entry at the cursor is unmarked first.
    bool SetAktStimme(int v);
    // The voice that was current before the last voice change (0: none yet).
    int GetVorigeStimme() const { return VorigeStimme; }
    // Moves input to staff line n of the current system (1..number of
    // lines; not while recording): when line n does not carry the current
    // voice, its first voice becomes current. Refused (false) for a line
    // without tracks, a voice without descriptor or when there is no system.
    bool SetAktZeile(int n);
    // Absolute system number of the cursor's bar in the layout in force.
    int GetAktSystemNr();
    // The system definition in force at the cursor's bar; in single-voice
    // mode the current voice's part-extract system. None without bars.
    TNotenSystem* GetAktSystem();
    // The staff line of the current system carrying the current voice, and
    // its line number; none and 0 without a system or without blocks.
    TNotenZeile* GetAktZeile(int& nummer);
    // The mark: the old mark slice loses its use count, s gains one, n is
    // stored as the mark's staff line. An empty s clears the mark.
    void SetMarkierung(T_PS* s, int zeile);
    // The mark slice (may be none) and its line; without a marked slice the
    // line reads as the current line.
    T_PS* GetMarkierung(int& zeile);
    // Fills the block-voice table from the marked block (cursor to mark) and
    // answers its count (each track listed once).
    int FuelleBlockStimmen();
    const TBlockStimmen& GetBlockStimmen() const { return BlockStimmen; }
    // Window state of the score editor kept in the document, not
    // stored; only their effect on the cursor matters here.
    bool Akkordtonmodus = false; // chord-tone input mode: re-setting the cursor steps the chord
    bool Aufnahme = false;       // recording runs: cursor, voice and line stay as they are
    bool Neuzeichnen = false;    // redraw request, set whenever the cursor is set
    int32_t VorigeStimme = 0;    // the voice current before the last voice change
    TBlockStimmen BlockStimmen;  // the block-voice table

    // --- layouts ------------------------------------------------------------
    TNotenlayout& GetAktLayout();
    TNotenlayout& GetHauptlayout() { return *Hauptlayout; }
    TNotenlayout& GetEinzelstimmenlayout() { return *Layouts[0]; }
    TNotenlayout* GetLayoutgruppe(int k) const;
    int GetAnzLayouts() const { return AnzLayouts; }
    void SetEinzelstimmenmodus(bool an);
    bool GetEinzelstimmenmodus() const { return Einzelstimmenmodus != 0; }
    // Appends a layout group and makes it current; 0 when refused.
    int NeueLayoutgruppe();
    void LoescheLayoutgruppe(int k);
    int GetAktLayoutNr() const { return AktLayoutNr; }
    void SetAktLayoutNr(int k) { AktLayoutNr = static_cast<int16_t>(k); }
    TEinzelstimmenLayout& GetEinzelstimmenLayout(int stimme) const;

    // --- MIDI mixer ---------------------------------------------------------
    TMidiTabellen& Midi() { return midi_; }
    const TMidiTabellen& Midi() const { return midi_; }

    // --- slice chain, bars and parts ---------------------------------------
    T_PS* GetErsterPlatz() const { return ErsterPlatz.get(); }
    T_PS* GetLetzterPlatz() const;
    int AnzPlaetze() const;
    // Links a new bar of the given metre after slice `nach` (at the head of
    // an empty chain when `nach` is none); answers the bar's first slice.
    T_PS* NeuerTakt(T_PS* nach, const Taktart& taktart);
    // Inserts `anzahl` bars of the given metre one after the other after
    // slice `nach`; answers the first new bar's first slice.
    T_PS* NeueTakte(T_PS* nach, int anzahl, const Taktart& taktart);
    // Appends `anzahl` bars of the given metre at the end of the chain.
    T_PS* NeueTakteAnhaengen(int anzahl, const Taktart& taktart);
    // Starts a part at the bar (or changes the one there) with the values
    // of `werte`; the following bars up to the next part start refer to it.
    void SetzeTeil(T_PS* taktanfang, const TTeilInfo& werte, bool hilfsteil);
    // Removes the part record of the bar; its bars join the part before.
    void EntferneTeil(T_PS* taktanfang);
    // Frees one slice; refused with "DS" while a cursor or mark points at it.
    void LoescheSlice(T_PS* s);
    static std::unique_ptr<T_PS> KopiereSlice(const T_PS& quelle, bool mitTakt);
    // Replaces the whole chain (for readers). The undo snapshots point into
    // the old chain, so the undo stack is emptied with it.
    void SetzeKette(std::unique_ptr<T_PS> kopf);

    int AnzTeile() const;
    T_PS* GetTeilanfang(int k) const;
    void SetTeilanfang(int k, T_PS* s);
    void TeileVerketten();
    void TeilindexAktualisieren();

    // --- document name and identity ----------------------------------------
    std::string Dokumentname() const;
    void SetDateiname(const std::string& pfad);
    const std::string& GetDateiname() const { return Dateiname; }
    int32_t GetWerknummer() const { return Werknummer; }
    void SetWerknummer(int32_t n);

    // --- stored fields --------------------------------------------------------
    std::string Dateiname;
    std::vector<std::string> ZumWerk;
    TTextblock Titel, Komponist, Anmerkung, BearbeitetVon, TextlisteJ, Fusszeile,
        Stimmnamenstil, TextlisteI;
    uint8_t Einzelstimmenmodus = 0;
    uint8_t Einzelstimmenstart = 0;
    std::array<uint8_t, 3> Kopfkennung{1, 0, 8};
    int16_t Seitenwert1 = 0;
    int16_t Seitenwert2 = 0;
    int32_t Taktzaehler = 0;
    std::unique_ptr<TNotenSystem> Vorlagensystem;
    uint8_t Blocksatz = 0;
    bool Sondertakte = false;
    std::array<int32_t, 4> Rand{0, 0, 0, -70};
    std::array<uint8_t, Stimmzahl + 2> StimmeAktiv{1, 1, 1, 1, 1, 1}; // [1..5]
    int16_t GespeicherteLayoutNr = 0;
    int32_t AktPlatzNr = 1;
    T_PS* Markierung = nullptr;
    int16_t MarkierungZeile = -1;

    // --- undo ---
    // The range-undo stack; created by the score-file layer on first use,
    // emptied with the chain and freed before it.
    std::unique_ptr<TRueckgaengigSpeicher> Rueckgaengig;
    // Pending undo kind and action name, set by the edit frame before an
    // edit: kinds below 3 take a range snapshot, 3 and above a mode record.
    int32_t Rueckgaengigart = 0;
    std::string Aktionsname;

    // --- file reader access ---
    // Puts a descriptor into slot n (1..4, others ignored), keeping empty
    // slots between used ones where the file has them.
    void SetzeStimmInfo(int n, std::unique_ptr<TStimmInfo> info) {
        if (n >= 1 && n <= Stimmzahl) StimmInfos[static_cast<size_t>(n)] = std::move(info);
    }
    // The cursor slice and the current voice as they are, for the writer,
    // which must not change the composition.
    T_PS* GetAktPlatzRoh() const { return AktPlatz; }
    int GetAktStimmeRoh() const { return AktStimme; }
    const TNotenlayout& GetHauptlayout() const { return *Hauptlayout; }
    const TNotenlayout& GetEinzelstimmenlayout() const { return *Layouts[0]; }
    // Appends a layout group read from a file; false when all 20 are held.
    bool HaengeLayoutgruppeAn(std::unique_ptr<TNotenlayout> gruppe) {
        if (!gruppe || AnzLayouts >= MaxLayoutgruppen) return false;
        Layouts[static_cast<size_t>(++AnzLayouts)] = std::move(gruppe);
        return true;
    }
    // Score-window options stored with the composition.
    uint8_t Akkordvorgabe = 0; // chord input mode
    uint8_t Seitenoption = 0;  // page layout option
    uint8_t Seitenflag = 0;    // page drawing option

  private:
    void GibSliceFrei(T_PS* s);
    // Lets go of the cursor slice and its use count before the chain it
    // points into is replaced.
    void GibCursorFrei();

    std::unique_ptr<T_PS> ErsterPlatz;
    std::vector<T_PS*> Teilanfaenge; // [0] unused; entry 1 is the head
    std::array<std::unique_ptr<TStimmInfo>, Stimmzahl + 1> StimmInfos; // [1..4]
    int32_t Werknummer = 0;
    std::unique_ptr<TNotenlayout> Hauptlayout;
    std::array<std::unique_ptr<TNotenlayout>, MaxLayoutgruppen + 1> Layouts; // [0] single voice
    int16_t AnzLayouts = 0;
    int16_t AktLayoutNr = 0;
    std::array<std::unique_ptr<TEinzelstimmenLayout>, Stimmzahl + 1> Einzelstimmenlayouts;
    TMidiTabellen midi_;
    T_PS* AktPlatz = nullptr;
    T_PS* AktTaktbeginn = nullptr;
    int32_t AktStimme = 0;
};
