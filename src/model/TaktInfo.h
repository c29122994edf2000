#pragma once
// Bar information: carried by the first slice of every bar. Holds the time
// signature, per-voice bar status and density, optional counter time
// signatures, the system definition taking effect here and, when a part
// begins here, the part record.
#include <array>
#include <cstdint>
#include <memory>

#include "model/Taktart.h"
#include "model/TeilInfo.h"
#include "model/Zeit.h"

class TNotenSystem;

class TTaktInfo {
  public:
    TTaktInfo();
    explicit TTaktInfo(const Taktart& taktart);
    ~TTaktInfo();
    TTaktInfo(const TTaktInfo&) = delete;
    TTaktInfo& operator=(const TTaktInfo&) = delete;

    // Takes over the metre: numerator, denominator, groups, display mode and
    // texts, with the layout words, system numbers, key count and display
    // flag. Not the options (free length, OptionS), the bar's own stored
    // values, density and status, nor the part record, the system or the
    // counter time signatures. A bar written as a marker in a score file is
    // read back as a Copy of the bar written before it.
    void Copy(const TTaktInfo& von);

    // --- time signatures ------------------------------------------------------
    // Voice 0 is the bar itself; voices 1..4 get a counter time signature.
    void Settaktart(const Taktart& taktart, int stimme);
    Taktart getTaktArt(int stimme) const;
    bool hatGegentaktart() const;
    bool TaktartAngezeigtFuer(int stimme) const;
    void TaktartAnzeigen(bool an, int stimme);
    void SetAnzeige(int modus, bool vonStimme, int stimme);
    // Ratio p/q between the bar's metre and the voice's counter metre:
    // p = bar denominator * voice numerator, q = bar numerator * voice
    // denominator. A nominal value of the voice lasts nominal * q / p ticks.
    void GetTaktumrechnung(int stimme, int& p, int& q) const;
    int32_t NominalInTicks(int32_t nominal, int stimme) const;
    int32_t TicksInNominal(int32_t ticks, int stimme) const;

    // --- status and comparison ------------------------------------------------
    bool HatSondertaktstatus() const;
    int GetAnzTaktePause_OderNormal(int stimme) const;
    // Comparisons for the score file's bar compression (none counts as
    // different). The first compares the metre, the stored options and
    // values and the whole bar's density; the second the density switch,
    // the special status and, for voices 1..4, density and multi-bar rests.
    bool unterscheidetSichVon(const TTaktInfo* andere) const;
    bool Dichte_und_Status_Verschiedenvon(const TTaktInfo* andere) const;

    // --- beat groups ----------------------------------------------------------
    // Position in ticks from the bar start. A bar without groups has a group
    // on every beat of its denominator.
    bool Gruppenbeginn(int32_t position) const;
    void GetAktuelleGruppe(int32_t position, int32_t& start, int32_t& laenge) const;

    // --- layout queries -------------------------------------------------------
    int GetSysNr(bool einzelstimme) const { return einzelstimme ? SysNr2 : SysNr; }
    void SetSysNr(int n, bool einzelstimme) { (einzelstimme ? SysNr2 : SysNr) = n; }
    int GetAnzVorzeichenReal() const { return AnzVorzeichenReal; }
    void SetAnzVorzeichenReal(int n);
    // The bar starts a real part (not one that only carries a key or tempo).
    bool Ist_TeilAllesneu() const { return Teil && !Teil->isBehilfsteil(); }
    int GetUeberbreite() const;
    int GetZeilenendPlatz_fallsZeilenwechsel() const;

    // A full copy of the bar's own data (with part record, system and counter
    // time signatures); the links to other bars are not copied.
    std::unique_ptr<TTaktInfo> Kopie() const;

    int32_t GetTaktDauer() const { return Taktart_.GetTaktDauer(); }
    const Taktart& GetTaktart() const { return Taktart_; }
    Taktart& GetTaktart() { return Taktart_; }

    // The system definition of this bar or of the nearest earlier bar that has one.
    TNotenSystem* Get_AktSystem() const;

    // The part record in force at this bar (of this bar or of its part start).
    TTeilInfo* GetTeilInForce() const;

    // --- layout reading of the stored bar options ------------------------------
    // The invisible bar ("Unsichtbare(r) Takt(e) / Zeilenunterbrechung") is
    // the stored `Taktflag`, the added bar-number offset the stored `Einzug`,
    // and multi-bar rests are switched on for the bar by `Sonderstatus`.
    bool GetUnsichtbar() const { return Taktflag != 0; }
    void SetUnsichtbar(bool an) { Taktflag = an ? 1 : 0; }
    int32_t GetNummerZusatz() const { return Einzug; }
    bool GetMehrtaktpausenAktiv() const { return Sonderstatus != 0; }
    // Per voice: 1 ordinary bar, n > 1 first bar of an n-bar rest, 0 a bar
    // absorbed into the rest before it (derived from `Status` by the layout).
    int GetMehrtaktzahl(int stimme) const;

    int32_t Einzug = 0;
    std::unique_ptr<TTeilInfo> Teil;
    // The three 16-bit layout words: head width, extra room at the bar end
    // and the bar's last width in the working view (layout units / staff
    // spaces, written by the spacing, copied with the bar).
    int16_t Kopfbreite = 0;
    int16_t Endzugabe = 0;
    int16_t Arbeitsbreite = 0;
    uint8_t NummerZeigen = 0; // the bar number is shown at this bar
    uint8_t Dichteaktiv = 1;
    uint8_t Taktflag = 0;
    uint8_t Layoutflag = 0;
    uint8_t Sonderstatus = 0;
    int32_t XImSystem = 0; // x of the bar start inside its system (layout units)
    TTaktInfo* Teilanfang = nullptr;  // bar information owning the part record in force
    TTaktInfo* VorigerTakt = nullptr; // bar information of the previous bar
    std::unique_ptr<TNotenSystem> System;
    std::array<std::unique_ptr<TTaktInfo>, Stimmzahl + 1> Gegentaktart; // [1..4]
    std::array<int16_t, Stimmzahl + 1> Dichte{27, 27, 27, 27, 27};   // [0] whole bar
    std::array<int8_t, Stimmzahl + 1> Status{1, 1, 1, 1, 1};         // 1 normal, -n multi-bar rest
    Taktart Taktart_;
    int8_t AnzVorzeichenReal = 0;
    uint8_t TaktartAngezeigt = 0;
    int32_t SysNr = -1;
    int32_t SysNr2 = -1;
    // Layout caches, not stored and not copied.
    int32_t Taktnummer = 0;  // displayed bar number
    int32_t Positionen = 0;  // slices of the bar, counted by the bar measuring
    std::array<int8_t, Stimmzahl + 1> Mehrtaktzahl{1, 1, 1, 1, 1};
};
