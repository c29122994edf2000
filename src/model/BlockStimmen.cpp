// The block-voice table and its filling from the marked block.
#include "model/BlockStimmen.h"

#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NotenSystem.h"

bool TBlockStimmen::Enthaelt(int spur) const {
    for (int k = 1; k <= Anzahl; ++k)
        if (Eintraege[static_cast<size_t>(k)].Spur == spur) return true;
    return false;
}

bool TBlockStimmen::Anfuegen(int spur, TStimmInfo* info) {
    if (IstVoll() || spur < 1 || spur > Stimmzahl || Enthaelt(spur)) return false;
    ++Anzahl;
    Eintraege[static_cast<size_t>(Anzahl)] = {spur, info};
    return true;
}

TBlockStimme TBlockStimmen::Get(int k) const {
    if (k < 1 || k > Anzahl) return {};
    return Eintraege[static_cast<size_t>(k)];
}

namespace {
// A combined polyphonic line: more than one track, none in the ordinary role.
bool IstPolyphoneZeile(const TNotenZeile& zeile) {
    const int anzahl = zeile.GetAnzSpuren();
    if (anzahl < 2) return false;
    for (int k = 1; k <= anzahl; ++k)
        if (zeile.Rolle[static_cast<size_t>(k)] == TNotenZeile::RolleNormal) return false;
    return true;
}
} // namespace

// Step 1: a block on one combined polyphonic line in which the current voice
// has something acts on the current voice alone. Step 2: otherwise every
// visible line from the cursor's line to the mark's line gives its tracks, in
// order, each track once (a track may be listed on two lines), up to as many
// as there are voices. Tracks without a voice descriptor are left out.
int TKomposition::FuelleBlockStimmen() {
    BlockStimmen.Leeren();
    TNotenSystem* system = GetAktSystem();
    if (!system) return 0;
    int aktZeile = 0;
    GetAktZeile(aktZeile);
    int markZeile = 0;
    T_PS* ende = GetMarkierung(markZeile);
    const int stimme = GetAktStimme();

    if (aktZeile >= 1 && aktZeile == markZeile) {
        const TNotenZeile* zeile = system->WelcheZeile(aktZeile);
        if (zeile && IstPolyphoneZeile(*zeile)) {
            bool hatStimme = false;
            for (const T_PS* s = GetAktPlatz(); s && s != ende && !hatStimme; s = GetNachfolger(s))
                hatStimme = HatStimme(s, stimme);
            if (hatStimme) {
                BlockStimmen.Anfuegen(stimme, GetStimmInfo(stimme));
                return BlockStimmen.GetAnzahl();
            }
        }
    }

    if (aktZeile < 1 || markZeile < 1) return 0;
    const int von = std::min(aktZeile, markZeile);
    const int bis = std::max(aktZeile, markZeile);
    for (int nummer = von; nummer <= bis && !BlockStimmen.IstVoll(); ++nummer) {
        const TNotenZeile* zeile = system->WelcheZeile(nummer);
        if (!zeile || !zeile->Sichtbar) continue;
        const int anzahl = zeile->AnzSpurenGefiltert();
        for (int k = 1; k <= anzahl && !BlockStimmen.IstVoll(); ++k) {
            const int spur = zeile->SpurAnStelle(k);
            if (StimmeExistiert(spur)) BlockStimmen.Anfuegen(spur, GetStimmInfo(spur));
        }
    }
    return BlockStimmen.GetAnzahl();
}
