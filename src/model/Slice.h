#pragma once
// A score slice: one rhythmic column shared by all voices. Slices form a
// doubly linked chain in time order; each slice owns its successor, so the
// composition owns the whole chain through its head.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Harmonie.h"
#include "model/NotenDaten.h"
#include "model/SymbolLokaleListen.h"
#include "model/SymbolListe.h"
#include "model/TaktInfo.h"
#include "model/Zeit.h"

class T_PS {
  public:
    T_PS() = default;
    ~T_PS(); // frees the owned successors iteratively
    T_PS(const T_PS&) = delete;
    T_PS& operator=(const T_PS&) = delete;

    bool IstTaktanfang() const { return TaktInfo != nullptr; }

    // Links: the raw neighbours, without counting a walk step.
    T_PS* Nachfolger() const { return nachfolger_.get(); }
    T_PS* Vorgaenger() const { return vorgaenger_; }

    // Links s (and the chain it owns) directly after this slice, in front of
    // the old successor, which is appended to the end of s's chain.
    void HaengeAn(std::unique_ptr<T_PS> s);
    // Cuts the chain after this slice and answers the part that followed.
    std::unique_ptr<T_PS> TrenneNachfolger();

    // Use count: how many cursors and marks point here (0..255).
    void Sperren() { if (Sperre < 255) ++Sperre; }
    void Entsperren() { if (Sperre > 0) --Sperre; }

    // The spacing's room in front of and after the slice; a slice that takes
    // no width (`Platzflag`) has none.
    int32_t GetVorraum() const { return Platzflag ? 0 : Vorraum; }
    int32_t GetZeitplatz() const { return Platzflag ? 0 : Zeitplatz; }

    // What each voice has at this moment: note, fragment or nothing.
    TNotenPlatz* GetPlatz(int stimme) const { return Data ? Data->GetPlatz(stimme) : nullptr; }
    TNote* GetNote(int stimme) const { return Data ? Data->GetNote(stimme) : nullptr; }
    // Puts an entry for the voice, creating the note data on demand.
    bool SetPlatz(int stimme, std::unique_ptr<TNotenPlatz> platz);

    std::unique_ptr<TTaktInfo> TaktInfo;
    std::unique_ptr<TNotenDaten> Data; // none while no voice has anything here
    std::vector<std::string> Anmerkung;
    std::unique_ptr<TSymbolListe> Symbole;                  // global symbols; none while empty
    std::unique_ptr<TLokalListOFSymbolList> LokaleSymbole; // per-voice symbols; none while empty
    std::unique_ptr<THarmonie> Harmonie; // chords at this moment; none until one is stored
    uint8_t Platzflag = 0;
    int32_t Spielmarke = 0; // playback time mark
    int16_t Spielwert = 0;  // playback value
    int32_t WertT = 0;
    int32_t XPos = 0;    // x inside the system's note area (layout units)
    int32_t LayoutY = 0; // top of the slice's system (pixels, page coordinates)
    int32_t LayoutZeile = -1; // system the layout placed the slice in, -1 none
    int16_t Sperre = 0;
    int32_t Dauer = Ticks::Achtel;
    int32_t WertR = 0;
    int32_t Vorraum = 0;       // room in front (accidentals, grace notes, …)
    int32_t Zeitplatz = 0;     // room after, from the shortest duration here
    int32_t Spaltenbreite = 0; // width finally assigned to the slice

  private:
    std::unique_ptr<T_PS> nachfolger_;
    T_PS* vorgaenger_ = nullptr;
};

// Queries that answer for an absent slice as the layout and drawing expect.
inline int32_t GetLayoutX(const T_PS* s) { return s ? s->XPos : 2; }
inline int32_t GetLayoutY(const T_PS* s) { return s ? s->LayoutY : 2; }
inline int32_t GetLayoutZeile(const T_PS* s) { return s ? s->LayoutZeile : -1; }
// Sets the layout position; the row only when it names a system (from 0).
void SetLayout(T_PS* s, int32_t x, int32_t y, int zeile);

// Neighbour steps of a walk; each counts against the runaway-walk guard.
T_PS* GetNachfolger(const T_PS* s);
T_PS* GetVorgaenger(const T_PS* s);

// Frees a chain iteratively (no recursion however long it is).
void FreigebenIterativ(std::unique_ptr<T_PS> kette);
