// Putting a range snapshot back. The live slices of the range are brought
// to the copy's slice boundaries: a slice the copy has no boundary for (one
// the edit split off or added) is removed, a boundary the edit removed gets
// a new slice, and every slice takes the copy's content. Slices at the same
// place keep their identity, so that cursors, marks and older snapshots
// pointing at them stay valid.
#include <set>
#include <utility>
#include <vector>

#include "files/KompositionNachLesen.h"
#include "files/Rueckgaengig.h"
#include "files/Sicherung.h"
#include "files/Slicelauf.h"
#include "model/Ausnahmen.h"
#include "model/Komposition.h"

namespace {
struct TStelle {
    int64_t Abstand; // ticks from the range start
    T_PS* Slice;
};

std::vector<TStelle> Stellen(T_PS* anfang, const T_PS* danach) {
    std::vector<TStelle> stellen;
    int64_t abstand = 0;
    for (T_PS* s = anfang; s && s != danach; s = s->Nachfolger()) {
        stellen.push_back({abstand, s});
        abstand += s->Dauer;
    }
    return stellen;
}

std::set<int64_t> Grenzen(const T_PS* kopie) {
    std::set<int64_t> grenzen;
    int64_t abstand = 0;
    for (const T_PS* s = kopie; s; s = s->Nachfolger()) {
        grenzen.insert(abstand);
        abstand += s->Dauer;
    }
    return grenzen;
}

void PruefeBereich(const TKomposition& k, const TSicherung& sicherung) {
    T_PS* anfang = sicherung.GetBereichsanfang();
    T_PS* danach = sicherung.GetBereichsende();
    const bool gueltig = LiegtInKette(k.GetErsterPlatz(), anfang) && anfang->IstTaktanfang() &&
                         (!danach || AbstandInKette(anfang, danach) > 0);
    if (!gueltig) throw EMetasatzException("Rückgängig: der gesicherte Bereich ist nicht mehr in der Partitur");
}

bool LiegtIn(const std::vector<TStelle>& stellen, const T_PS* s) {
    for (const TStelle& stelle : stellen)
        if (stelle.Slice == s) return true;
    return false;
}

// Cursor and mark let go of the slices that may be removed.
void RaeumeBereich(TKomposition& k, const std::vector<TStelle>& stellen) {
    if (LiegtIn(stellen, k.GetCursorPlatz())) k.SetAktPlatz(stellen.front().Slice);
    if (LiegtIn(stellen, k.Markierung)) k.SetMarkierung(nullptr, -1);
}

void EntferneNachfolger(T_PS& vorher) {
    std::unique_ptr<T_PS> weg = vorher.TrenneNachfolger();
    std::unique_ptr<T_PS> rest = weg->TrenneNachfolger();
    weg.reset();
    vorher.HaengeAn(std::move(rest));
}

// Removes the slices without a boundary in the copy and answers the others.
std::vector<TStelle> EntferneUeberzaehlige(const std::vector<TStelle>& stellen, const std::set<int64_t>& grenzen) {
    std::vector<TStelle> bleiben;
    for (const TStelle& stelle : stellen) {
        if (stelle.Abstand != 0 && !grenzen.count(stelle.Abstand) && stelle.Slice->Sperre > 0)
            throw EMetasatzException("DS");
    }
    for (const TStelle& stelle : stellen) {
        if (stelle.Abstand == 0 || grenzen.count(stelle.Abstand)) {
            bleiben.push_back(stelle);
        } else {
            EntferneNachfolger(*bleiben.back().Slice);
        }
    }
    return bleiben;
}

// Every slice of the copy in turn gives its content to the live slice at
// its place, or to a new slice linked in there.
void UebertrageKopie(T_PS& kopie, const std::vector<TStelle>& bleiben) {
    size_t naechste = 0;
    int64_t abstand = 0;
    T_PS* vorher = nullptr;
    for (T_PS* quelle = &kopie; quelle; quelle = quelle->Nachfolger()) {
        const int64_t dauer = quelle->Dauer;
        T_PS* ziel = nullptr;
        if (naechste < bleiben.size() && bleiben[naechste].Abstand == abstand) {
            ziel = bleiben[naechste++].Slice;
        } else {
            vorher->HaengeAn(std::make_unique<T_PS>());
            ziel = vorher->Nachfolger();
        }
        UebernimmInhalt(*ziel, *quelle);
        vorher = ziel;
        abstand += dauer;
    }
}

T_PS* SliceBeiAbstand(T_PS* anfang, int64_t gesucht) {
    int64_t abstand = 0;
    for (T_PS* s = anfang; s; s = s->Nachfolger()) {
        if (abstand == gesucht) return s;
        if (abstand > gesucht) break;
        abstand += s->Dauer;
    }
    return anfang;
}

// Setting the cursor to the slice it is on would step a chord tone.
void SetzeCursor(TKomposition& k, T_PS* s) {
    if (k.GetCursorPlatz() != s) k.SetAktPlatz(s);
}
} // namespace

T_PS* SetzeBereichZurueck(TKomposition& k, TSicherung& sicherung) {
    sicherung.GibFrei();
    PruefeBereich(k, sicherung);
    T_PS* anfang = sicherung.GetBereichsanfang();
    const std::vector<TStelle> stellen = Stellen(anfang, sicherung.GetBereichsende());
    RaeumeBereich(k, stellen);
    const std::vector<TStelle> bleiben = EntferneUeberzaehlige(stellen, Grenzen(sicherung.GetStartS()));

    std::unique_ptr<T_PS> kopie = sicherung.NimmSlices();
    UebertrageKopie(*kopie, bleiben);
    FreigebenIterativ(std::move(kopie));

    VerknuepfeTakte(k.GetErsterPlatz());
    VerknuepfeFragmente(k.GetErsterPlatz());
    k.TeilindexAktualisieren();
    const int64_t cursor = sicherung.GetCursorabstand();
    if (cursor >= 0) SetzeCursor(k, SliceBeiAbstand(anfang, cursor));
    else if (LiegtInKette(k.GetErsterPlatz(), sicherung.GetCursor())) SetzeCursor(k, sicherung.GetCursor());
    return anfang;
}
