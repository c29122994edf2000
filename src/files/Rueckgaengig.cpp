// Taking range snapshots and undoing them.
//
// The range of a snapshot runs from the cursor's bar to the mark, or, when
// no block is marked or extra bars are asked for, to the bar start that lies
// that many bars plus one after the cursor's bar; it is widened to whole
// bars and over the notes tied across its edges (Sicherung.h). The tracks
// recorded are those of every staff line of the current system (whole-system
// flag) or of the lines from the current line to the mark's line.
#include "files/Rueckgaengig.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "files/Rueckgaengigstapel.h"
#include "files/Sicherung.h"
#include "files/Slicelauf.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/NotenSystem.h"
#include "model/NotenZeile.h"
#include "model/Sprachtexte.h"

namespace {
constexpr int TextStandardaktion = 24;

std::string Aktion(const TKomposition& k) {
    return k.Aktionsname.empty() ? Text(TextStandardaktion) : k.Aktionsname;
}

// The bar start `anzahl` bars after the bar of s; the last slice of the
// chain when the score ends before.
T_PS* TaktanfangNach(T_PS* s, int anzahl) {
    T_PS* takt = GetTaktanfang(s);
    for (int i = 0; takt && i < anzahl; ++i) {
        T_PS* naechster = GetTaktende(takt);
        naechster = naechster ? naechster->Nachfolger() : nullptr;
        if (!naechster) return GetTaktende(takt);
        takt = naechster;
    }
    return takt;
}

// The tracks of the staff lines from..to of the current system, each once.
std::vector<int> SpurenDerZeilen(TKomposition& k, int vonZeile, int bisZeile) {
    std::vector<int> spuren;
    TNotenSystem* system = k.GetAktSystem();
    if (system) {
        for (int n = std::max(1, std::min(vonZeile, bisZeile)); n <= std::max(vonZeile, bisZeile);
             ++n) {
            const TNotenZeile* zeile = system->GetZeile(n);
            for (int j = 1; j <= TNotenZeile::AnzSpurenGefiltert(zeile); ++j) {
                const int spur = zeile->SpurAnStelle(j);
                if (spur >= 1 && std::find(spuren.begin(), spuren.end(), spur) == spuren.end())
                    spuren.push_back(spur);
            }
        }
    }
    if (spuren.empty()) spuren.push_back(k.GetAktStimme());
    return spuren;
}

void Einfuegen(TKomposition& k, std::unique_ptr<TSicherung> sicherung, int typ) {
    GetRueckgaengigStapel(k).Einfuegen(std::move(sicherung), Aktion(k), &k, typ);
}

// The earlier and the later of two slices of the chain.
void Ordne(T_PS*& von, T_PS*& bis) {
    if (von && bis && AbstandInKette(von, bis) < 0) std::swap(von, bis);
}
} // namespace

void SichereBereichVon(TKomposition& k, T_PS* von, T_PS* bis, int vonZeile, int bisZeile) {
    Ordne(von, bis);
    const std::vector<int> spuren = SpurenDerZeilen(k, vonZeile, bisZeile);
    auto sicherung = std::make_unique<TSicherung>(k);
    sicherung->LegeAb(von, bis, TAblage::ArtSlices, static_cast<int>(spuren.size()),
                      k.GetAktPlatz());
    if (sicherung->istNotenablageLeer()) return;
    for (int spur : spuren)
        sicherung->SetSpur(spur, nullptr);
    Einfuegen(k, std::move(sicherung), TStack::TypBereich);
}

namespace {
// SichereBereich with the range reaching back to `von` (at or before the
// cursor).
void SichereBereichAb(TKomposition& k, T_PS* von, bool ganzesSystem, int zusatzTakte) {
    T_PS* cursor = k.GetAktPlatz();
    if (k.Rueckgaengigart >= TStack::TypModusAb) {
        auto sicherung = std::make_unique<TSicherung>(k);
        sicherung->LegeModusAb(k.Rueckgaengigart, cursor);
        Einfuegen(k, std::move(sicherung), k.Rueckgaengigart);
        return;
    }
    int zeile = 0;
    k.GetAktZeile(zeile);
    int markZeile = zeile;
    T_PS* markierung = k.GetMarkierung(markZeile);
    T_PS* bis =
        !markierung || zusatzTakte > 0 ? TaktanfangNach(cursor, zusatzTakte + 1) : markierung;
    if (ganzesSystem) {
        TNotenSystem* system = k.GetAktSystem();
        zeile = 1;
        markZeile = system ? system->GetAnzZeilen() : 1;
    }
    SichereBereichVon(k, von, bis, zeile, markZeile);
}
} // namespace

void SichereBereich(TKomposition& k, bool ganzesSystem, int zusatzTakte) {
    if (T_PS* cursor = k.GetAktPlatz()) SichereBereichAb(k, cursor, ganzesSystem, zusatzTakte);
}

void SichereEingabebereich(TKomposition& k, int zusatzTakte) {
    T_PS* cursor = k.GetAktPlatz();
    if (!cursor) return;
    T_PS* von = cursor->IstTaktanfang() && cursor->Vorgaenger()
                    ? GetTaktanfang(cursor->Vorgaenger())
                    : cursor;
    SichereBereichAb(k, von ? von : cursor, false, zusatzTakte);
}

std::function<void(T_PS*, int, int)> SymbolSicherung(TKomposition& k) {
    return [&k](T_PS* taktanfang, int zeile, int anzahlTakte) {
        int markZeile = zeile;
        T_PS* markierung = k.GetMarkierung(markZeile);
        T_PS* bis = TaktanfangNach(taktanfang, std::max(anzahlTakte - 1, 0));
        // A span reaching beyond those bars is covered up to the mark's bar.
        if (markierung && AbstandInKette(bis, markierung) > 0) bis = markierung;
        SichereBereichVon(k, taktanfang, bis, zeile, markierung ? markZeile : zeile);
    };
}

int MacheRueckgaengig(TKomposition& k, const TNeuberechnung& neuberechnung) {
    auto* stapel = dynamic_cast<TStack*>(k.Rueckgaengig.get());
    if (!stapel || stapel->GetAnzahl() == 0) return Rueckgaengigergebnis::NichtsRueckgaengig;
    const int typ = stapel->GetAktTyp();
    std::unique_ptr<TSicherung> sicherung = stapel->Holen();
    if (typ >= TStack::TypModusAb) {
        T_PS* cursor = sicherung->GetCursor();
        if (LiegtInKette(k.GetErsterPlatz(), cursor)) k.SetAktPlatz(cursor);
        return sicherung->GetModuswert();
    }
    if (sicherung->istNotenablageLeer()) return Rueckgaengigergebnis::Bereich;
    T_PS* anfang = SetzeBereichZurueck(k, *sicherung);
    if (neuberechnung.Neuberechnen) neuberechnung.Neuberechnen(k, anfang);
    return Rueckgaengigergebnis::Bereich;
}
