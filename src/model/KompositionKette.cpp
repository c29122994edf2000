// The composition's slice chain: bars, slice removal and copies, and the
// index of part starts.
#include <algorithm>
#include <unordered_set>

#include "model/Ausnahmen.h"
#include "model/Komposition.h"

T_PS* TKomposition::GetLetzterPlatz() const {
    T_PS* s = ErsterPlatz.get();
    while (s && s->Nachfolger()) s = s->Nachfolger();
    return s;
}

int TKomposition::AnzPlaetze() const {
    int anzahl = 0;
    for (T_PS* s = ErsterPlatz.get(); s; s = s->Nachfolger()) ++anzahl;
    return anzahl;
}

namespace {
T_PS* TaktanfangVon(T_PS* s) {
    while (s && !s->IstTaktanfang()) s = s->Vorgaenger();
    return s;
}

T_PS* NaechsterTaktanfang(T_PS* s) {
    for (s = s ? s->Nachfolger() : nullptr; s; s = s->Nachfolger())
        if (s->IstTaktanfang()) return s;
    return nullptr;
}

// The bar information that owns the part record in force at `takt`.
TTaktInfo* TeilanfangFuer(TTaktInfo* takt) {
    if (!takt) return nullptr;
    return takt->Teil ? takt : takt->Teilanfang;
}

std::unique_ptr<T_PS> NeuerTaktlauf(const Taktart& taktart) {
    auto erster = std::make_unique<T_PS>();
    erster->TaktInfo = std::make_unique<TTaktInfo>(taktart);
    T_PS* ende = erster.get();
    for (int i = 1; i < taktart.AnzahlAchtelplaetze(); ++i) {
        ende->HaengeAn(std::make_unique<T_PS>());
        ende = ende->Nachfolger();
    }
    return erster;
}
} // namespace

T_PS* TKomposition::NeuerTakt(T_PS* nach, const Taktart& taktart) {
    std::unique_ptr<T_PS> lauf = NeuerTaktlauf(taktart);
    T_PS* anfang = lauf.get();
    T_PS* vorher = TaktanfangVon(nach);
    anfang->TaktInfo->VorigerTakt = vorher ? vorher->TaktInfo.get() : nullptr;
    anfang->TaktInfo->Teilanfang = vorher ? TeilanfangFuer(vorher->TaktInfo.get()) : nullptr;
    if (nach) {
        nach->HaengeAn(std::move(lauf));
    } else {
        T_PS* ende = anfang;
        while (ende->Nachfolger()) ende = ende->Nachfolger();
        ende->HaengeAn(std::move(ErsterPlatz));
        ErsterPlatz = std::move(lauf);
        if (Teilanfaenge.size() > 1) Teilanfaenge[1] = ErsterPlatz.get();
    }
    if (T_PS* folgender = NaechsterTaktanfang(anfang))
        folgender->TaktInfo->VorigerTakt = anfang->TaktInfo.get();
    return anfang;
}

T_PS* TKomposition::NeueTakteAnhaengen(int anzahl, const Taktart& taktart) {
    return NeueTakte(GetLetzterPlatz(), anzahl, taktart);
}

T_PS* TKomposition::NeueTakte(T_PS* nach, int anzahl, const Taktart& taktart) {
    T_PS* erster = nullptr;
    T_PS* ende = nach;
    for (int i = 0; i < anzahl; ++i) {
        T_PS* neu = NeuerTakt(ende, taktart);
        if (!erster) erster = neu;
        for (ende = neu; ende->Nachfolger(); ende = ende->Nachfolger()) {}
    }
    return erster;
}

namespace {
// Every bar start after `anfang` up to the next bar that owns a part record.
template <typename F> void FuerTakteDesTeils(T_PS* anfang, F f) {
    for (T_PS* t = NaechsterTaktanfang(anfang); t && !t->TaktInfo->Teil; t = NaechsterTaktanfang(t))
        f(*t->TaktInfo);
}
} // namespace

void TKomposition::SetzeTeil(T_PS* taktanfang, const TTeilInfo& werte, bool hilfsteil) {
    if (!taktanfang || !taktanfang->TaktInfo) return;
    TTaktInfo& takt = *taktanfang->TaktInfo;
    if (!takt.Teil) {
        takt.Teil = std::make_unique<TTeilInfo>();
        FuerTakteDesTeils(taktanfang, [&](TTaktInfo& t) { t.Teilanfang = &takt; });
    }
    *takt.Teil = werte;
    takt.Teil->SetHilfsteil(hilfsteil);
    takt.Teilanfang = &takt;
    if (takt.VorigerTakt && takt.VorigerTakt->Taktflag) takt.Teil->TonartImmer = 1;
    TeilindexAktualisieren();
}

void TKomposition::EntferneTeil(T_PS* taktanfang) {
    if (!taktanfang || !taktanfang->TaktInfo || !taktanfang->TaktInfo->Teil) return;
    TTaktInfo& takt = *taktanfang->TaktInfo;
    TTaktInfo* vorigerTeil = TeilanfangFuer(takt.VorigerTakt);
    takt.Teil.reset();
    takt.Teilanfang = vorigerTeil;
    FuerTakteDesTeils(taktanfang, [&](TTaktInfo& t) { t.Teilanfang = vorigerTeil; });
    TeilindexAktualisieren();
}

void TKomposition::LoescheSlice(T_PS* s) {
    if (!s) return;
    if (s->Sperre > 0) throw EMetasatzException("DS");
    if (s->IstTaktanfang()) {
        TTaktInfo* weg = s->TaktInfo.get();
        for (T_PS* t = NaechsterTaktanfang(s); t; t = NaechsterTaktanfang(t)) {
            if (t->TaktInfo->VorigerTakt == weg) t->TaktInfo->VorigerTakt = weg->VorigerTakt;
            if (t->TaktInfo->Teilanfang == weg) t->TaktInfo->Teilanfang = TeilanfangFuer(weg->VorigerTakt);
        }
    }
    if (AktTaktbeginn == s) AktTaktbeginn = nullptr;
    GibSliceFrei(s);
    TeilindexAktualisieren();
    if (AktPlatz && !AktTaktbeginn) AktTaktbeginn = TaktanfangVon(AktPlatz);
}

void TKomposition::GibSliceFrei(T_PS* s) {
    if (s == ErsterPlatz.get()) {
        std::unique_ptr<T_PS> rest = ErsterPlatz->TrenneNachfolger();
        ErsterPlatz = std::move(rest);
        return;
    }
    T_PS* vorher = s->Vorgaenger();
    std::unique_ptr<T_PS> selbst = vorher->TrenneNachfolger();
    std::unique_ptr<T_PS> rest = selbst->TrenneNachfolger();
    selbst.reset();
    vorher->HaengeAn(std::move(rest));
}

std::unique_ptr<T_PS> TKomposition::KopiereSlice(const T_PS& quelle, bool mitTakt) {
    auto kopie = std::make_unique<T_PS>();
    kopie->Dauer = quelle.Dauer;
    kopie->WertR = quelle.WertR;
    if (quelle.Data) kopie->Data = quelle.Data->Copy();
    if (quelle.Symbole) kopie->Symbole = KopiereSymbolListe(quelle.Symbole.get());
    if (quelle.LokaleSymbole) kopie->LokaleSymbole = quelle.LokaleSymbole->Copy();
    // Of the harmony only the user's chord travels; the analysis redoes the rest.
    if (quelle.Harmonie && quelle.Harmonie->DefinierterAkkord) {
        kopie->Harmonie = std::make_unique<THarmonie>();
        kopie->Harmonie->DefinierterAkkord = quelle.Harmonie->DefinierterAkkord->KopiereAkkord();
    }
    if (mitTakt && quelle.TaktInfo) kopie->TaktInfo = quelle.TaktInfo->Kopie();
    return kopie;
}

void TKomposition::SetzeKette(std::unique_ptr<T_PS> kopf) {
    Rueckgaengig.reset();
    GibCursorFrei();
    Markierung = nullptr;
    for (T_PS* s = ErsterPlatz.get(); s; s = s->Nachfolger()) s->Sperre = 0;
    FreigebenIterativ(std::move(ErsterPlatz));
    ErsterPlatz = std::move(kopf);
    TeilindexAktualisieren();
}

// --- parts ----------------------------------------------------------------

int TKomposition::AnzTeile() const {
    int anzahl = 0;
    for (size_t k = 1; k < Teilanfaenge.size() && Teilanfaenge[k]; ++k) ++anzahl;
    return anzahl;
}

T_PS* TKomposition::GetTeilanfang(int k) const {
    if (k < 1 || k >= static_cast<int>(Teilanfaenge.size())) return nullptr;
    return Teilanfaenge[static_cast<size_t>(k)];
}

void TKomposition::SetTeilanfang(int k, T_PS* s) {
    if (k < 1) return;
    if (k >= static_cast<int>(Teilanfaenge.size())) Teilanfaenge.resize(static_cast<size_t>(k) + 1);
    Teilanfaenge[static_cast<size_t>(k)] = s;
}

// Entry 1 is the head; every later bar start that carries a part record
// takes the next entry. The index grows with the score: the number of parts
// (auxiliary ones for key and tempo changes included) has no fixed limit.
void TKomposition::TeilindexAktualisieren() {
    Teilanfaenge.assign(1, nullptr);
    if (!ErsterPlatz) return;
    Teilanfaenge.push_back(ErsterPlatz.get());
    for (T_PS* s = ErsterPlatz->Nachfolger(); s; s = s->Nachfolger())
        if (s->TaktInfo && s->TaktInfo->Teil) Teilanfaenge.push_back(s);
}

namespace {
// Bar links follow the chain order: each bar points back to the previous bar
// start and to the bar that owns the part record in force.
void TaktverweiseAktualisieren(T_PS* kopf) {
    TTaktInfo* voriger = nullptr;
    for (T_PS* s = kopf; s; s = s->Nachfolger()) {
        if (!s->TaktInfo) continue;
        s->TaktInfo->VorigerTakt = voriger;
        s->TaktInfo->Teilanfang = s->TaktInfo->Teil ? s->TaktInfo.get() : TeilanfangFuer(voriger);
        voriger = s->TaktInfo.get();
    }
}
} // namespace

// Relinks the chain in the order of the part index. Parts whose entry was
// emptied are dropped from the score.
void TKomposition::TeileVerketten() {
    std::unordered_set<T_PS*> anfaenge(Teilanfaenge.begin() + 1, Teilanfaenge.end());
    anfaenge.erase(nullptr);
    if (anfaenge.empty() || !ErsterPlatz) return;

    // Cut the chain into parts, each owned by its own head: at every part
    // start of the chain, whether or not the index still lists it.
    for (T_PS* s = ErsterPlatz->Nachfolger(); s; s = s->Nachfolger())
        if (s->TaktInfo && s->TaktInfo->Teil) anfaenge.insert(s);
    std::vector<std::unique_ptr<T_PS>> stuecke;
    std::unique_ptr<T_PS> rest = std::move(ErsterPlatz);
    while (rest) {
        T_PS* ende = rest.get();
        while (ende->Nachfolger() && !anfaenge.count(ende->Nachfolger())) ende = ende->Nachfolger();
        std::unique_ptr<T_PS> danach = ende->TrenneNachfolger();
        stuecke.push_back(std::move(rest));
        rest = std::move(danach);
    }

    auto nimm = [&](T_PS* anfang) -> std::unique_ptr<T_PS> {
        for (auto& stueck : stuecke)
            if (stueck.get() == anfang) return std::move(stueck);
        return nullptr;
    };
    T_PS* ende = nullptr;
    for (size_t k = 1; k < Teilanfaenge.size(); ++k) {
        std::unique_ptr<T_PS> teil = Teilanfaenge[k] ? nimm(Teilanfaenge[k]) : nullptr;
        if (!teil) continue;
        if (!ende) {
            ErsterPlatz = std::move(teil);
            ende = ErsterPlatz.get();
        } else {
            ende->HaengeAn(std::move(teil));
        }
        while (ende->Nachfolger()) ende = ende->Nachfolger();
    }

    // Whatever is left was dropped: cursor and mark must not point into it.
    for (auto& stueck : stuecke) {
        for (T_PS* s = stueck.get(); s; s = s->Nachfolger()) {
            if (s == AktPlatz) AktPlatz = nullptr;
            if (s == AktTaktbeginn) AktTaktbeginn = nullptr;
            if (s == Markierung) Markierung = nullptr;
        }
        FreigebenIterativ(std::move(stueck));
    }
    TaktverweiseAktualisieren(ErsterPlatz.get());
    TeilindexAktualisieren();
}
