#include "engraving/SystemInhalt.h"

#include <algorithm>
#include <optional>

#include "engraving/Kopfseiten.h"
#include "engraving/Layoutsicht.h"
#include "engraving/Notenposition.h"
#include "engraving/Stimmennamen.h"
#include "engraving/Systemtabelle.h"
#include "engraving/Taktanteil.h"
#include "engraving/Taktvorzeichen.h"
#include "engraving/Verzierungsfolge.h"
#include "engraving/Wiederholungsstrich.h"
#include "model/Komposition.h"
#include "model/Note.h"
#include "model/NotenSystem.h"
#include "model/NotenZeile.h"
#include "model/TaktInfo.h"
#include "model/TeilInfo.h"
#include "model/ZeilenBlock.h"
#include "theory/Tonart.h"

int TSeitenmassstab::S() const {
    return std::max(1, X(Notenlinienabstand));
}

int TSeitenmassstab::X(long long layoutpixel) const {
    constexpr double Grenze = 1 << 30;
    return static_cast<int>(std::clamp(Zoom * static_cast<double>(layoutpixel), -Grenze, Grenze));
}

namespace {
constexpr int StandardZeilenabstand = 50; // units between staves without a system definition

struct TZeilenplan {
    std::vector<int> Stimmen;
    long long Abstand = 0; // units from the system's top
    int Block = 0;
    const TNotenZeile* Zeile = nullptr;
    bool Akkolade = false;
    bool StricheDurch = false; // the block's bar lines run through its staves
};

// A shown line with the voices that exist, or none when it shows none.
std::optional<TZeilenplan> Zeilenplan(TKomposition& komposition, const TNotenSystem& system,
                                      const TNotenZeile* zeile) {
    if (!zeile || zeile->GetAnzSpuren() == 0) return std::nullopt;
    TZeilenplan plan;
    plan.Zeile = zeile;
    for (int k = 1; k <= zeile->GetAnzSpuren(); ++k)
        if (komposition.StimmeExistiert(zeile->Spuren[k])) plan.Stimmen.push_back(zeile->Spuren[k]);
    if (plan.Stimmen.empty()) return std::nullopt;
    plan.Abstand = system.GetAbstandZurStimme_NurSichtbare(plan.Stimmen.front());
    return plan;
}

// The block's `Klammer` option on its first shown line asks for a brace,
// as for the two staves of a keyboard instrument.
std::vector<TZeilenplan> Zeilenplaene(TKomposition& komposition, const TNotenSystem* system) {
    std::vector<TZeilenplan> plaene;
    if (system) {
        for (int b = 1; b <= system->GetAnzBloecke(); ++b) {
            const TZeilenBlock* block = system->GetBlock(b);
            if (!block) continue;
            const TNotenZeile* erste = block->GetNotenZeileVisible(1);
            for (int k = 1; k <= block->GetAnzZeilenVisible(); ++k) {
                auto plan = Zeilenplan(komposition, *system, block->GetNotenZeileVisible(k));
                if (!plan) continue;
                plan->Block = b;
                plan->Akkolade = erste && erste->Klammer;
                plan->StricheDurch = block->TaktstricheDurch;
                plaene.push_back(std::move(*plan));
            }
        }
        if (!plaene.empty()) return plaene;
    }
    long long abstand = 0;
    for (int v = 1; v <= Stimmzahl; ++v) {
        if (!komposition.StimmeExistiert(v)) continue;
        plaene.push_back({{v}, abstand});
        abstand += StandardZeilenabstand;
    }
    return plaene;
}

TStimmrolle Rolle(size_t index, size_t anzahl) {
    if (anzahl < 2) return TStimmrolle::Allein;
    return index == 0 ? TStimmrolle::Oben : TStimmrolle::Unten;
}

// The heads of a chord in ascending order, with the accidentals the bar so
// far makes them show.
std::vector<TSatzKopf> LiesKoepfe(const TNotenPlatz& erster, const TZeilenInhalt& zeile, int tonart,
                                  TTaktvorzeichen& vorzeichen, bool laeuftWeiter) {
    std::vector<TSatzKopf> koepfe;
    for (const TNotenPlatz* ton = &erster; ton; ton = ton->GetAkkordton()) {
        if (ton->GetTonhoehe() < 0) continue;
        // a transposing voice is written at its own pitch
        const int tonhoehe = std::clamp(ton->GetTonhoehe() + zeile.Transposition, 0, 127);
        const TNotenschreibung n =
            Notenschreibung(tonhoehe, ton->Vorzeichen, tonart, zeile.Schluessel);
        const int gezeigt = vorzeichen.Zeige(n.Position, n.Stufe, n.Alteration);
        koepfe.push_back({n.Position, gezeigt, static_cast<int>(koepfe.size()),
                          ton->Haltebogen1 != 0 || laeuftWeiter, ton->GetKopfform(),
                          KopfSeitenschritt(ton->Kopfverschiebung)});
    }
    std::sort(koepfe.begin(), koepfe.end(),
              [](const TSatzKopf& a, const TSatzKopf& b) { return a.Position < b.Position; });
    return koepfe;
}

TSatzVorschlag LiesVorschlag(const TVerziehrNote& g, const TZeilenInhalt& zeile, int tonart,
                             TTaktvorzeichen& vorzeichen) {
    TSatzVorschlag vorschlag;
    vorschlag.Notenwert = g.Notenwert;
    vorschlag.Koepfe = LiesKoepfe(g, zeile, tonart, vorzeichen, false);
    for (TSatzKopf& kopf : vorschlag.Koepfe)
        kopf.Gebunden = false;
    vorschlag.Raum = g.GetPlatzbedarf() + 1;
    return vorschlag;
}

// The chord a voice shows at the slice: the one it starts there, or a tied
// piece of one begun before (Taktanteil.h); nothing for other continuations.
bool LiesAkkord(const T_PS& slice, int stimme, const TZeilenInhalt& zeile, int tonart,
                TTaktvorzeichen& vorzeichen, TTaktanteilLeser& anteile, TSatzAkkord& akkord) {
    const TTaktanteil anteil = anteile.Bei(slice);
    const TNote* note = anteil.Note;
    if (!note || note->Tonhoehe == -2) return false;
    akkord.Notenwert = anteil.Wert;
    akkord.Pause = note->Tonhoehe < 0;
    if (const TNotenPlatz* eintrag = slice.GetPlatz(stimme))
        akkord.Tuplettklammer = eintrag->Triolenklammer;
    if (slice.GetNote(stimme) == note) akkord.Artikulation = note->Artikulation;
    if (akkord.Pause) return true;
    if (note->IstVorgabe(Vorgabe::Hals)) akkord.Halsrichtung = HalsrichtungAusCode(note->Notenhals);
    akkord.HalsVersatz = note->HalsOffset;
    // grace notes before the note take their accidentals into the bar first
    const bool eigeneNote = slice.GetNote(stimme) == note;
    if (eigeneNote)
        for (const TVerziehrNote* g : VorschlaegeVon(*note))
            akkord.Vorschlaege.push_back(LiesVorschlag(*g, zeile, tonart, vorzeichen));
    akkord.Koepfe = LiesKoepfe(*note, zeile, tonart, vorzeichen, anteil.LaeuftWeiter);
    if (eigeneNote)
        for (const TVerziehrNote* g : NachschlaegeVon(*note))
            akkord.Nachschlaege.push_back(LiesVorschlag(*g, zeile, tonart, vorzeichen));
    return !akkord.Koepfe.empty();
}

struct TSystemrahmen {
    const Systemzeile* zeile;
    T_PS* anfang;
    T_PS* ende; // first slice of the next system, or none
    int nummer;
};

// Page pixels a layout can produce (pages are at most a few thousand wide).
bool IstSeitenmass(int32_t wert) {
    return wert >= 0 && wert <= (1 << 16);
}

bool GehoertZumSystem(const T_PS* s, int system) {
    return system >= 1 && s->LayoutZeile == system;
}

TSchluesselart SchluesselVon(TKomposition& komposition, int stimme, int kontext) {
    const TStimmInfo* info = komposition.GetStimmInfo(stimme);
    if (!info || kontext < 0 || kontext > 2) return TSchluesselart::Violin;
    return SchluesselAusCode(info->Schluessel[kontext]);
}

// The key the row writes at the bar: transposed with the staff, none on a
// staff set to do without key signatures (always C major).
int VorzeichenVon(const TZeilenInhalt& inhalt, const T_PS* taktanfang) {
    const TTeilInfo* teil =
        taktanfang && taktanfang->TaktInfo ? taktanfang->TaktInfo->GetTeilInForce() : nullptr;
    if (!teil || inhalt.OhneTonart) return 0;
    return TransponiereVorzeichenzahl(std::clamp<int>(teil->Vorzeichen, -7, 7),
                                      inhalt.Transposition);
}

const TStimmInfo* StimmInfoIm(TKomposition& komposition, int stimme, int kontext) {
    return kontext >= 0 && kontext <= 2 ? komposition.GetStimmInfo(stimme) : nullptr;
}

int AufDerZeile(const TZeilenInhalt& inhalt, int x) {
    return std::clamp(x, inhalt.XAnfang, inhalt.XEnde);
}

// The time signature a bar start shows, if it shows one.
std::optional<Taktart> GezeigteTaktart(const T_PS* taktanfang) {
    if (!taktanfang || !taktanfang->TaktInfo || !taktanfang->TaktInfo->TaktartAngezeigtFuer(0))
        return std::nullopt;
    return taktanfang->TaktInfo->GetTaktart();
}

// A change at the next system's start is announced after this row's last
// bar line, in the room the spacing kept at the row's end; answers where
// that bar line stands (the staff's end when nothing is announced).
int Vorschau(TZeilenInhalt& inhalt, const TSystemrahmen& rahmen, int tonart,
             const TSeitenmassstab& m) {
    const int platz = rahmen.zeile->Zeilenendplatz;
    if (!rahmen.ende || platz <= 0) return inhalt.XEnde;
    const TTeilInfo* teil = rahmen.ende->TaktInfo->Teil.get();
    const int neu =
        teil && teil->KeinZeilenendvorzeichen ? tonart : VorzeichenVon(inhalt, rahmen.ende);
    const auto zeit = GezeigteTaktart(rahmen.ende);
    if (neu == tonart && !zeit) return inhalt.XEnde;
    const int strichX = AufDerZeile(
        inhalt, inhalt.XEnde - m.X(static_cast<long long>(platz) * m.Notenlinienabstand));
    inhalt.Vorschau = TKopfwechsel{strichX + m.S() / 2, neu, tonart, zeit};
    return strichX;
}

// A change of key is marked off by a double bar line.
TTaktstrichArt GewoehnlicherStrich(bool tonartwechsel) {
    return tonartwechsel ? TTaktstrichArt::Doppelt : TTaktstrichArt::Einfach;
}

void FuelleZeile(TZeilenInhalt& inhalt, const TSystemrahmen& rahmen,
                 const std::vector<int>& stimmen, TKomposition& komposition,
                 const TSeitenmassstab& m) {
    const Systemzeile& sz = *rahmen.zeile;
    const long long ursprung = sz.XUrsprung;
    int tonart = inhalt.Vorzeichen;
    std::vector<TTaktvorzeichen> vorzeichen(stimmen.size(), TTaktvorzeichen(tonart));
    std::vector<TTaktanteilLeser> anteile;
    for (const int stimme : stimmen)
        anteile.emplace_back(stimme);
    int takt = -1;
    int32_t beginn = 0;
    const T_PS* letzterTakt = nullptr;
    const TLayoutsicht sicht = TLayoutsicht::Von(komposition);
    bool ohneNoten = false; // the bar is a multi-bar rest or absorbed by one
    for (T_PS* s = rahmen.anfang; s && s != rahmen.ende; s = s->Nachfolger()) {
        if (!GehoertZumSystem(s, rahmen.nummer)) continue;
        if (s->IstTaktanfang()) {
            ++takt;
            beginn = 0;
            inhalt.Taktarten.push_back(s->TaktInfo->GetTaktart());
            for (auto& v : vorzeichen)
                v.NeuerTakt();
            // an absorbed bar takes no room: no bar line of its own
            ohneNoten = sicht.IstAufgesogen(*s->TaktInfo);
            if (ohneNoten) continue;
            const int strichX =
                AufDerZeile(inhalt, m.X(ursprung + m.Einheiten(s->TaktInfo->XImSystem))) -
                m.S() / 2;
            const int neu = VorzeichenVon(inhalt, s);
            if (s != rahmen.anfang) {
                inhalt.Taktstriche.push_back(
                    {strichX, StrichZwischen(letzterTakt, s, GewoehnlicherStrich(neu != tonart))});
                if (s->TaktInfo->NummerZeigen)
                    inhalt.Taktnummern.push_back({strichX, s->TaktInfo->Taktnummer});
            }
            letzterTakt = s;
            // A key or time change inside the row: its signatures follow the
            // bar line and the bar's notes are spelt in the new key.
            const auto zeit = GezeigteTaktart(s);
            if (s != rahmen.anfang && (neu != tonart || zeit)) {
                inhalt.Kopfwechsel.push_back({strichX + m.S() / 2, neu, tonart, zeit});
                tonart = neu;
                std::fill(vorzeichen.begin(), vorzeichen.end(), TTaktvorzeichen(tonart));
            }
            if (const int takte = s->TaktInfo->GetMehrtaktzahl(sicht.Stimmindex());
                takte > 1 && sicht.MehrtaktpausenGelten(*s->TaktInfo)) {
                ohneNoten = true;
                inhalt.Mehrtaktpausen.push_back(
                    {AufDerZeile(inhalt, m.X(ursprung + m.Einheiten(s->XPos))), 0, takte});
            }
        }
        if (ohneNoten) continue;
        const int x = AufDerZeile(inhalt, m.X(ursprung + m.Einheiten(s->XPos)));
        for (size_t i = 0; i < stimmen.size(); ++i) {
            TSatzAkkord akkord;
            if (!LiesAkkord(*s, stimmen[i], inhalt, tonart, vorzeichen[i], anteile[i], akkord))
                continue;
            akkord.X = x;
            akkord.Rolle = Rolle(i, stimmen.size());
            akkord.Takt = std::max(0, takt);
            akkord.Beginn = beginn;
            akkord.Slice = s;
            akkord.Stimme = stimmen[i];
            inhalt.Akkorde.push_back(std::move(akkord));
        }
        beginn += s->Dauer;
    }
    const bool stueckende = !rahmen.ende;
    const int schlussX = Vorschau(inhalt, rahmen, tonart, m);
    const bool tonartAngekuendigt =
        inhalt.Vorschau && inhalt.Vorschau->Vorzeichen != inhalt.Vorschau->Vorher;
    inhalt.Taktstriche.push_back(
        {schlussX, StrichZwischen(letzterTakt, nullptr,
                                  stueckende ? TTaktstrichArt::Schluss
                                             : GewoehnlicherStrich(tonartAngekuendigt))});
    // a multi-bar rest reaches the next bar line drawn
    for (TMehrtaktpause& pause : inhalt.Mehrtaktpausen) {
        pause.X2 = schlussX;
        for (const TSatzTaktstrich& strich : inhalt.Taktstriche)
            if (strich.X > pause.X1) pause.X2 = std::min(pause.X2, strich.X);
    }
}
// A short last system's staves end with its music instead of running on
// empty to the right margin.
long long Notenlinienlaenge(const Systemzeile& sz, const TSeitenmassstab& m) {
    const long long leer = std::clamp<long long>(sz.Restraum, 0, 1 << 16) * m.Notenlinienabstand;
    return std::max<long long>(0, sz.Breite - leer);
}
} // namespace

std::vector<TZeilenInhalt> Systemzeilen(TKomposition& komposition, const TSystemtabelle& tabelle,
                                        int system, const TSeitenmassstab& m) {
    std::vector<TZeilenInhalt> zeilen;
    if (system < 1 || system > tabelle.GetAnzSysteme()) return zeilen;
    const Systemzeile& sz = tabelle.GetSystem(system);
    T_PS* anfang = sz.ErstePosition;
    if (!anfang || !anfang->TaktInfo || !IstSeitenmass(sz.XUrsprung) || !IstSeitenmass(sz.YPos) ||
        !IstSeitenmass(sz.Breite))
        return zeilen;
    T_PS* ende =
        system < tabelle.GetAnzSysteme() ? tabelle.GetSystem(system + 1).ErstePosition : nullptr;
    const TSystemrahmen rahmen{&sz, anfang, ende, system};
    const bool erstesSystem = sz.ErsterTakt <= 1;

    int nummer = 0;
    std::vector<bool> durch; // per row: its bar lines reach the next row
    for (const TZeilenplan& plan : Zeilenplaene(komposition, anfang->TaktInfo->Get_AktSystem())) {
        TZeilenInhalt inhalt;
        inhalt.Lage = {m.X(sz.YPos + m.Einheiten(plan.Abstand)), m.S()};
        inhalt.XAnfang = m.X(sz.XUrsprung);
        inhalt.XEnde = m.X(static_cast<long long>(sz.XUrsprung) + Notenlinienlaenge(sz, m));
        inhalt.Schluessel = SchluesselVon(komposition, plan.Stimmen.front(), m.Kontext);
        if (const TStimmInfo* info = StimmInfoIm(komposition, plan.Stimmen.front(), m.Kontext)) {
            inhalt.OhneTonart = info->KeineTonart[static_cast<size_t>(m.Kontext)] != 0;
            inhalt.Transposition = info->Transposition[static_cast<size_t>(m.Kontext)];
        }
        inhalt.Vorzeichen = VorzeichenVon(inhalt, anfang);
        if (erstesSystem)
            inhalt.Taktangabe = anfang->TaktInfo->GetTaktart();
        else
            inhalt.Taktangabe = GezeigteTaktart(anfang);
        inhalt.Block = plan.Block;
        inhalt.Stimmen = plan.Stimmen;
        inhalt.Akkolade = plan.Akkolade;
        inhalt.Beschriftung =
            Zeilenbeschriftung(komposition, plan.Zeile, plan.Stimmen, system == 1);
        inhalt.WiederholungAmAnfang = StrichZwischen(nullptr, anfang, TTaktstrichArt::Einfach) ==
                                      TTaktstrichArt::WiederholungAnfang;
        // every system but the piece's first opens with its bar number
        if (system > 1 && komposition.GetAktLayout().TaktnummerZeilenanfang)
            inhalt.Taktnummern.push_back({inhalt.XAnfang, anfang->TaktInfo->Taktnummer});
        FuelleZeile(inhalt, rahmen, plan.Stimmen, komposition, m);
        ++nummer;
        for (auto& akkord : inhalt.Akkorde)
            akkord.Zeile = nummer;
        zeilen.push_back(std::move(inhalt));
        durch.push_back(plan.StricheDurch);
    }
    // Through a block the bar lines run on across the gap to the next staff.
    for (size_t i = 0; i + 1 < zeilen.size(); ++i)
        if (durch[i] && zeilen[i].Block > 0 && zeilen[i + 1].Block == zeilen[i].Block)
            zeilen[i].TaktstrichUnten = zeilen[i + 1].Lage.YOben;
    return zeilen;
}
