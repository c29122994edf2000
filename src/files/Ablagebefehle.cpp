// Cut, copy and paste of whole bars. Pasting clears each target voice over
// the copied stretch and puts the copied entries back at the same offsets,
// splitting target slices where an entry starts or ends, so that chords,
// ties and the other voices keep their values.
#include "files/Ablagebefehle.h"

#include <string>
#include <utility>
#include <vector>

#include "files/Bindungsschnitt.h"
#include "files/KompositionNachLesen.h"
#include "files/Rueckgaengig.h"
#include "files/Slicelauf.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"
#include "model/Navigation.h"
#include "model/Note.h"
#include "model/Noteneingabe.h"

namespace {
// Whole bars of the score: first slice, last slice, the slice after (none
// at the end of the chain) and their length in ticks.
struct TBereich {
    T_PS* Anfang = nullptr;
    T_PS* Letzter = nullptr;
    T_PS* Danach = nullptr;
    int64_t Laenge = 0;
};

// A bar's metre and its length in ticks (a free bar may differ from its
// metre).
struct TTaktmass {
    Taktart Art;
    int64_t Laenge = 0;
};

T_PS* NaechsterTakt(const T_PS* taktanfang) {
    const T_PS* ende = GetTaktende(taktanfang);
    return ende ? ende->Nachfolger() : nullptr;
}

TTaktmass Mass(const T_PS* taktanfang) {
    TTaktmass mass{taktanfang->TaktInfo->getTaktArt(0), taktanfang->Dauer};
    for (const T_PS* s = taktanfang->Nachfolger(); s && !s->IstTaktanfang(); s = s->Nachfolger())
        mass.Laenge += s->Dauer;
    return mass;
}

std::vector<TTaktmass> Taktmasse(const T_PS* kopf) {
    std::vector<TTaktmass> masse;
    for (const T_PS* s = kopf; s; s = s->Nachfolger())
        if (s->IstTaktanfang()) masse.push_back(Mass(s));
    return masse;
}

TBereich GanzeTakte(T_PS* von, T_PS* bis) {
    if (!von || !bis) throw EMetasatzException("Ablage: kein Bereich gewählt");
    if (AbstandInKette(von, bis) < 0) std::swap(von, bis);
    TBereich b;
    b.Anfang = GetTaktanfang(von);
    b.Letzter = GetTaktende(bis);
    if (!b.Anfang || !b.Letzter) throw EMetasatzException("Ablage: der Bereich hat keinen Takt");
    b.Danach = b.Letzter->Nachfolger();
    b.Laenge = AbstandInKette(b.Anfang, b.Letzter) + b.Letzter->Dauer;
    return b;
}

TBereich CursorBisMarkierung(TKomposition& k) {
    T_PS* cursor = k.GetAktPlatz();
    int zeile = 0;
    T_PS* markierung = k.GetMarkierung(zeile);
    return GanzeTakte(cursor, markierung ? markierung : cursor);
}

bool IstStimme(const TKomposition& k, int v) {
    return v >= 1 && v <= Stimmzahl && k.StimmeExistiert(v);
}

void PruefeSpuren(const TKomposition& k, std::span<const int> spuren) {
    if (spuren.empty() || spuren.size() > static_cast<size_t>(TAblage::MaxSpuren))
        throw EMetasatzException("Ablage: ein bis vier Spuren wählen");
    for (int spur : spuren)
        if (!IstStimme(k, spur))
            throw EMetasatzException("Ablage: Stimme " + std::to_string(spur) + " gibt es nicht");
}

void SichereTakte(TKomposition& k, T_PS* anfang, T_PS* bis) {
    int zeile = 0;
    k.GetAktZeile(zeile);
    SichereBereichVon(k, anfang, bis, zeile, zeile);
}

void Nachverknuepfen(TKomposition& k) {
    VerknuepfeTakte(k.GetErsterPlatz());
    VerknuepfeFragmente(k.GetErsterPlatz());
    k.TeilindexAktualisieren();
}

// Pairs of (copied voice, target voice): the first track into the current
// voice, each further one into the voice after.
std::vector<std::pair<int, int>> Zielstimmen(TKomposition& k, TAblage& ablage) {
    std::vector<std::pair<int, int>> paare;
    int ziel = k.GetAktStimme();
    for (int spur = ablage.GetErsteSpur(); spur != TAblage::KeineSpur;
         spur = ablage.GetNaechsteSpur(), ++ziel) {
        if (!IstStimme(k, ziel)) {
            ablage.EndPaste();
            throw EMetasatzException("Einfügen: Stimme " + std::to_string(ziel) + " gibt es nicht");
        }
        paare.emplace_back(spur, ziel);
    }
    ablage.EndPaste();
    if (paare.empty()) throw EMetasatzException("Einfügen: die Ablage nennt keine Spur");
    return paare;
}

// How many bars from `anfang` on are there to take the copied bars; raises
// when one of them differs in metre or length.
size_t PassendeZieltakte(const T_PS* anfang, const std::vector<TTaktmass>& kopiert) {
    const T_PS* takt = anfang;
    size_t i = 0;
    for (; i < kopiert.size() && takt; ++i, takt = NaechsterTakt(takt)) {
        const TTaktmass ziel = Mass(takt);
        if (!(ziel.Art == kopiert[i].Art) || ziel.Laenge != kopiert[i].Laenge)
            throw EMetasatzException("Einfügen: Takt " + std::to_string(i + 1) +
                                     " des Ziels passt in Taktart oder Länge nicht zur Ablage");
    }
    return i;
}

T_PS* TaktNr(T_PS* anfang, size_t n) {
    T_PS* takt = anfang;
    for (size_t i = 0; i < n && takt; ++i)
        takt = NaechsterTakt(takt);
    return takt;
}

// Puts the copied entries of voice `quelle` into voice `ziel` from `anfang`
// on, which is empty there. A fragment continuing a note from before the
// copy has nothing to continue and stays out.
void SetzeStimmeEin(T_PS* anfang, int ziel, const T_PS* kopie, int quelle) {
    T_PS* ort = anfang;
    int64_t ortAbstand = 0;
    int64_t abstand = 0;
    TNote* letzteNote = nullptr;
    for (const T_PS* q = kopie; q; abstand += q->Dauer, q = q->Nachfolger()) {
        const TNotenPlatz* eintrag = q->GetPlatz(quelle);
        if (!eintrag || (!eintrag->IstNote() && !letzteNote)) continue;
        ort = Vorruecken(ort, static_cast<int32_t>(abstand - ortAbstand));
        if (!ort) throw EMetasatzException("Einfügen: die Partitur endet vor der Ablage");
        ortAbstand = abstand;
        Vorruecken(ort, eintrag->GetFragmentwertReal()); // the entry ends on a slice start
        std::unique_ptr<TNotenPlatz> neu = eintrag->Copy();
        if (TNote* note = neu->AlsNote())
            letzteNote = note;
        else
            neu->SetNotenVerweis(letzteNote);
        ort->SetPlatz(ziel, std::move(neu));
    }
}

// Runs an edit after its range snapshot; when the edit fails, the snapshot
// is put back so that the score stays as it was, and the failure goes on.
template <typename Aenderung> void MitRueckfall(TKomposition& k, Aenderung aenderung) {
    try {
        aenderung();
    } catch (const EVelmorException&) {
        MacheRueckgaengig(k);
        throw;
    }
}

// Replaces each target voice over the copied stretch by its copied voice.
void UeberschreibeStimmen(T_PS* anfang, const TAblage& ablage,
                          const std::vector<std::pair<int, int>>& stimmen) {
    const T_PS* kopie = ablage.GetStartS();
    const int64_t laenge = AbstandInKette(kopie, ablage.GetEndS()) + ablage.GetEndS()->Dauer;
    for (const auto& [quelle, ziel] : stimmen) {
        PlatzFreimachen(anfang, ziel, static_cast<int32_t>(laenge));
        SetzeStimmeEin(anfang, ziel, kopie, quelle);
    }
}

void LeereStimme(const TBereich& b, int v) {
    PlatzFreimachen(b.Anfang, v, static_cast<int32_t>(b.Laenge));
    FuelleMitPausen(b.Anfang, v, b.Danach, false, false);
}
} // namespace

void Kopiere(TKomposition& k, TAblage& ablage, T_PS* von, T_PS* bis, std::span<const int> spuren) {
    const TBereich b = GanzeTakte(von, bis);
    PruefeSpuren(k, spuren);
    ablage.LegeAb(b.Anfang, b.Letzter, TAblage::ArtSlices, static_cast<int>(spuren.size()));
    SchneideGebundeneNoten(b.Anfang, ablage.GetStartS());
    for (int spur : spuren)
        ablage.SetSpur(spur, k.GetStimmInfo(spur));
}

void Kopiere(TKomposition& k, TAblage& ablage, std::span<const int> spuren) {
    const TBereich b = CursorBisMarkierung(k);
    Kopiere(k, ablage, b.Anfang, b.Letzter, spuren);
}

void Ausschneiden(TKomposition& k, TAblage& ablage, T_PS* von, T_PS* bis,
                  std::span<const int> spuren) {
    const TBereich b = GanzeTakte(von, bis);
    Kopiere(k, ablage, b.Anfang, b.Letzter, spuren);
    SichereTakte(k, b.Anfang, b.Letzter);
    MitRueckfall(k, [&] {
        for (int spur : spuren)
            LeereStimme(b, spur);
        Nachverknuepfen(k);
    });
}

void Ausschneiden(TKomposition& k, TAblage& ablage, std::span<const int> spuren) {
    const TBereich b = CursorBisMarkierung(k);
    Ausschneiden(k, ablage, b.Anfang, b.Letzter, spuren);
}

void Einfuegen(TKomposition& k, TAblage& ablage) {
    const T_PS* kopie = ablage.GetStartS();
    if (ablage.GetArt() != TAblage::ArtSlices || !kopie)
        throw EMetasatzException("Einfügen: die Ablage ist leer");
    if (!kopie->IstTaktanfang())
        throw EMetasatzException("Einfügen: die Ablage beginnt nicht mit einem Takt");
    const std::vector<std::pair<int, int>> stimmen = Zielstimmen(k, ablage);
    T_PS* anfang = GetTaktanfang(k.GetAktPlatz());
    if (!anfang) throw EMetasatzException("Einfügen: der Cursor steht in keinem Takt");
    const std::vector<TTaktmass> kopiert = Taktmasse(kopie);
    const size_t vorhanden = PassendeZieltakte(anfang, kopiert);

    // Bars still to be appended lie after the range: the snapshot then
    // reaches the end of the chain, so undo removes them again.
    const bool anhaengen = vorhanden < kopiert.size();
    SichereTakte(k, anfang, anhaengen ? k.GetLetzterPlatz() : TaktNr(anfang, kopiert.size() - 1));
    MitRueckfall(k, [&] {
        for (size_t i = vorhanden; i < kopiert.size(); ++i)
            k.NeuerTakt(k.GetLetzterPlatz(), kopiert[i].Art);
        if (anhaengen)
            PassendeZieltakte(anfang, kopiert); // an appended bar may be shorter than a free one
        UeberschreibeStimmen(anfang, ablage, stimmen);
        Nachverknuepfen(k);
    });
}
