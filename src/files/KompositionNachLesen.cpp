/*
 * Completes a composition after reading. When the chain is empty it is given a 4/4 first bar with
 * a part record and a copy of the template system. A first bar without a system gets one built
 * from the voice groups. Then the bars are linked, the part index is rebuilt, fragments are linked
 * to notes, the cursor is placed and the current voice is fetched. Linking and the cursor walk
 * need the first bar that the opening step guarantees.
 */
#include "files/KompositionNachLesen.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/NotenSystem.h"

namespace {
void ErsterTaktFallsLeer(TKomposition& k) {
    if (k.GetErsterPlatz()) return;
    T_PS* erster = k.NeueTakteAnhaengen(1, MacheTaktart(4, 4));
    erster->TaktInfo->Teil = std::make_unique<TTeilInfo>(false);
    // The first bar gets its own copy: the template system stays the composition's.
    if (k.Vorlagensystem) erster->TaktInfo->System = k.Vorlagensystem->Kopie();
}
} // namespace

void VerknuepfeTakte(T_PS* kopf) {
    TTaktInfo* voriger = nullptr;
    TTaktInfo* teilanfang = nullptr;
    for (T_PS* s = kopf; s; s = s->Nachfolger()) {
        if (!s->TaktInfo) continue;
        // teilanfang carries forward to every later bar until the next bar that holds a part
        // record. Slots without TaktInfo neither get links nor become voriger.
        if (s->TaktInfo->Teil) teilanfang = s->TaktInfo.get();
        s->TaktInfo->VorigerTakt = voriger;
        s->TaktInfo->Teilanfang = teilanfang;
        voriger = s->TaktInfo.get();
    }
}

namespace {
// One block per instrument group of the voices (in voice order), each voice
// on a staff of its own, the block named after the group.
std::unique_ptr<TNotenSystem> SystemAusStimmen(const TKomposition& k) {
    auto system = std::make_unique<TNotenSystem>();
    std::map<std::string, TZeilenBlock*> bloecke;
    for (int stimme = 1; stimme <= Stimmzahl; ++stimme) {
        const TStimmInfo* info = k.GetStimmInfo(stimme);
        if (!info) continue;
        // Voices sharing a group share one block, created the first time the group is seen. For
        // example, voices 1 and 3 in "Strings" and voice 2 in "Wind" give block 1 with tracks 1
        // and 3 and block 2 with track 2.
        TZeilenBlock*& block = bloecke[info->Gruppe];
        if (!block) {
            block = system->FuegeBlockEin(system->GetAnzBloecke() + 1);
            if (!block) continue;
            block->Name = info->Gruppe;
            block->SetMode(TZeilenBlock::ModusEinzeln, false);
        }
        block->FuegeNeueSpurEin(stimme);
    }
    return system;
}
} // namespace

void VerknuepfeFragmente(T_PS* kopf) {
    std::array<TNote*, Stimmzahl + 1> letzteNote{};
    for (T_PS* s = kopf; s; s = s->Nachfolger()) {
        for (int v = 1; v <= Stimmzahl; ++v) {
            TNotenPlatz* platz = s->GetPlatz(v);
            if (!platz) continue;
            // Slots that are notes update the voice's last note. Other slots get linked to it, and
            // a voice with no note yet leaves them unlinked.
            if (TNote* note = platz->AlsNote()) letzteNote[static_cast<size_t>(v)] = note;
            else if (TNote* note = letzteNote[static_cast<size_t>(v)]) platz->SetNotenVerweis(note);
        }
    }
}

namespace {
void SetzeCursor(TKomposition& k) {
    T_PS* s = k.GetErsterPlatz();
    // Takes AktPlatzNr-1 steps but stops at the last slot. A number past the end lands on the last
    // slot, and any number of 1 or less lands on the first.
    for (int32_t nr = 1; nr < k.AktPlatzNr && s && s->Nachfolger(); ++nr) s = s->Nachfolger();
    k.SetAktPlatz(s);
}
} // namespace

void VervollstaendigeGeleseneKomposition(TKomposition& k) {
    ErsterTaktFallsLeer(k);
    if (!k.GetErsterPlatz()->TaktInfo) throw EBriskoFormatException("kein Takt am Anfang");
    TTaktInfo& ersterTakt = *k.GetErsterPlatz()->TaktInfo;
    if (!ersterTakt.System) ersterTakt.System = SystemAusStimmen(k);
    VerknuepfeTakte(k.GetErsterPlatz());
    k.TeilindexAktualisieren();
    VerknuepfeFragmente(k.GetErsterPlatz());
    SetzeCursor(k);
    k.GetAktStimme();
}
