/*
 * Builds a new composition from a TNeueKompositionsVorgabe. ErzeugeNeueKomposition registers each
 * chosen voice and appends the bars, adding one extra bar when the upbeat is valid and then
 * shortening the first bar to it. It gives the first bar a part record with key, tonic and tempo,
 * plus a system definition from BaueSystem, and points every bar's part link at that bar.
 * StandardVorgabe supplies a plain voice choice, and IstAuftakt decides whether the upbeat is
 * used.
 */
#include "model/NeueKomposition.h"

#include <algorithm>

#include "model/NotenSystem.h"
#include "model/Sprachtexte.h"
#include "model/Vorgaben.h"

TNeueKompositionsVorgabe StandardVorgabe(int anzahlStimmen) {
    TNeueKompositionsVorgabe vorgabe;
    // The count is clamped to 1..Stimmzahl: StandardVorgabe(0) gives one voice. Voice n gets MIDI
    // channel n.
    for (int n = 1; n <= std::clamp(anzahlStimmen, 1, Stimmzahl); ++n) {
        TStimmenwahl wahl;
        wahl.Info.Name = Text(2) + " " + std::to_string(n);
        wahl.Info.MidiKanal = static_cast<int16_t>(n);
        vorgabe.Stimmen.push_back(std::move(wahl));
    }
    return vorgabe;
}

namespace {
// Places the voices on blocks: the first voice opens block 1 with bar lines
// drawn through; later voices get their own staff in the current block, or a
// block of their own; a polyphonic group shares one staff of its block.
std::unique_ptr<TNotenSystem> BaueSystem(const std::vector<std::pair<int, const TStimmenwahl*>>& stimmen) {
    auto system = std::make_unique<TNotenSystem>();
    std::vector<bool> polyphon; // per block, from block 1
    for (const auto& [spur, wahl] : stimmen) {
        // A block opens for the first voice, for a voice that asks for its own block, or when the
        // current block is polyphonic and this voice does not join it. Example: A opens block 1, B
        // (polyphonic with A) joins and marks it, and C opens block 2.
        const bool imPolyphonenBlock = !polyphon.empty() && polyphon.back();
        const bool neuerBlock = polyphon.empty() || wahl->EigenerBlock ||
                                (imPolyphonenBlock && !wahl->PolyphonMitVoriger);
        if (neuerBlock) {
            TZeilenBlock* neu = system->FuegeBlockEin(system->GetAnzBloecke() + 1);
            // When no block can be inserted, the remaining voices get no staff.
            if (!neu) break;
            neu->AllesDurchziehen();
            if (wahl->Gesang) neu->SetGesangslayout();
            polyphon.push_back(false);
        }
        system->GetBlock(system->GetAnzBloecke())->FuegeNeueSpurEin(spur);
        // A voice that opens a block never marks that block polyphonic, even with
        // PolyphonMitVoriger set.
        if (wahl->PolyphonMitVoriger && !neuerBlock) polyphon.back() = true;
    }
    for (int k = 1; k <= system->GetAnzBloecke(); ++k) {
        TZeilenBlock* block = system->GetBlock(k);
        // polyphon gets one entry per block actually inserted, in block order, so k − 1 indexes
        // it.
        const bool gemeinsam = polyphon[static_cast<size_t>(k - 1)];
        block->SetMode(gemeinsam ? 1 : 0, false);
        if (gemeinsam) block->SetAufteilungPolyphon();
    }
    return system;
}
} // namespace

bool IstAuftakt(const Taktart& taktart, int32_t ticks) {
    // Example for a bar of 13440 ticks: 3360 is an upbeat; 3000 is not, since 3000 % 210 = 60;
    // 13440 is not, since it is not shorter than the bar.
    return ticks > 0 && ticks < taktart.GetTaktDauer() && ticks % Ticks::Vierundsechzigstel == 0;
}

namespace {
// The first bar ends after `auftakt` ticks: the slice holding that point is
// cut there and the slices after it in the bar are removed.
void KuerzeZumAuftakt(T_PS* erster, int32_t auftakt) {
    int32_t bisher = 0;
    T_PS* s = erster;
    // Stops at the slice holding or ending at the upbeat point. Example: slices of 3360 and upbeat
    // 5040: the first slice ends at 3360 < 5040, the second at 6720, so s.Dauer = 5040 − 3360 =
    // 1680.
    while (bisher + s->Dauer < auftakt) {
        bisher += s->Dauer;
        s = s->Nachfolger();
    }
    s->Dauer = auftakt - bisher;
    // Each pass detaches the next slice of the first bar and reattaches its successor to s. The
    // detached slice is freed when weg leaves scope, and the loop stops at the next slice with bar
    // info.
    while (s->Nachfolger() && !s->Nachfolger()->TaktInfo) {
        std::unique_ptr<T_PS> weg = s->TrenneNachfolger();
        s->HaengeAn(weg->TrenneNachfolger());
    }
}
} // namespace

std::unique_ptr<TKomposition> ErzeugeNeueKomposition(const TNeueKompositionsVorgabe& vorgabe) {
    auto komposition = std::make_unique<TKomposition>();
    std::vector<std::pair<int, const TStimmenwahl*>> stimmen;
    for (const TStimmenwahl& wahl : vorgabe.Stimmen) {
        auto info = std::make_unique<TStimmInfo>(wahl.Info);
        // Without the settings' rest-filling preset, each voice is marked not to be filled with
        // rests.
        if (!Vorgaben().PausenautomatikVoreingestellt) info->KeinePausenAuffuellen = true;
        const int spur = komposition->NeueStimme(std::move(info));
        // A negative track ends the registration, and later choices are dropped.
        if (spur < 0) break;
        stimmen.emplace_back(spur, &wahl);
    }

    const bool auftakt = IstAuftakt(vorgabe.Taktart_, vorgabe.Auftakt);
    // At least one full bar; the extra bar is the one shortened into the upbeat.
    T_PS* erster = komposition->NeueTakteAnhaengen(std::max(1, vorgabe.Takte) + (auftakt ? 1 : 0),
                                                   vorgabe.Taktart_);
    if (auftakt) KuerzeZumAuftakt(erster, vorgabe.Auftakt);
    TTaktInfo& takt = *erster->TaktInfo;
    takt.Teil = std::make_unique<TTeilInfo>(false);
    takt.Teil->Vorzeichen = std::clamp(vorgabe.Vorzeichen, -7, 7);
    // Must follow the Vorzeichen assignment, since the tonic is derived from it.
    takt.Teil->Grundton = static_cast<uint8_t>(takt.Teil->GetTonartGrundton());
    takt.Teil->Tempo = vorgabe.Tempo;
    takt.AnzVorzeichenReal = static_cast<int8_t>(takt.Teil->Vorzeichen);
    takt.TaktartAngezeigt = 1;
    takt.System = BaueSystem(stimmen);
    for (T_PS* s = erster; s; s = s->Nachfolger())
        if (s->TaktInfo) s->TaktInfo->Teilanfang = &takt;
    komposition->TeilindexAktualisieren();
    komposition->SetAktPlatz(erster);
    return komposition;
}
