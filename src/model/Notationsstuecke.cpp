#include "model/Notationsstuecke.h"

#include <map>
#include <memory>

#include "model/Eintragshilfen.h"
#include "model/Navigation.h"
#include "model/Noteneingabe.h"
#include "model/Schnittstuecke.h"

namespace {
const T_PS* NaechsterTaktanfang(const T_PS* s) {
    for (const T_PS* p = s ? s->Nachfolger() : nullptr; p; p = p->Nachfolger())
        if (p->IstTaktanfang()) return p;
    return nullptr;
}

// A copy of voice v over the bar before, the bar itself and the bar after:
// the regrouping reads that far around a bar.
class TStimmkopie {
  public:
    TStimmkopie(const T_PS* taktanfang, int v) : v_(v) {
        const T_PS* voriger =
            taktanfang->Vorgaenger() ? GetTaktanfang(taktanfang->Vorgaenger()) : nullptr;
        const T_PS* bis = NaechsterTaktanfang(NaechsterTaktanfang(taktanfang));
        T_PS* ende = nullptr;
        for (const T_PS* p = voriger ? voriger : taktanfang; p && p != bis; p = p->Nachfolger()) {
            auto neu = Kopiere(*p);
            T_PS* kopie = neu.get();
            if (ende)
                ende->HaengeAn(std::move(neu));
            else
                kopf_ = std::move(neu);
            ende = kopie;
            if (p == taktanfang) takt_ = kopie;
        }
    }
    ~TStimmkopie() { FreigebenIterativ(std::move(kopf_)); }
    TStimmkopie(const TStimmkopie&) = delete;
    TStimmkopie& operator=(const TStimmkopie&) = delete;

    T_PS* Takt() const { return takt_; }
    const TNote* Original(const TNotenPlatz* eintrag) const {
        const auto it = original_.find(NoteVon(eintrag));
        return it == original_.end() ? nullptr : it->second;
    }

  private:
    std::unique_ptr<T_PS> Kopiere(const T_PS& p) {
        auto neu = std::make_unique<T_PS>();
        neu->Dauer = p.Dauer;
        neu->Platzflag = p.Platzflag;
        if (p.TaktInfo) {
            neu->TaktInfo = std::make_unique<TTaktInfo>();
            neu->TaktInfo->Settaktart(p.TaktInfo->GetTaktart(), 0);
            if (const auto& gegen = p.TaktInfo->Gegentaktart[static_cast<size_t>(v_)])
                neu->TaktInfo->Settaktart(gegen->GetTaktart(), v_);
        }
        if (const TNotenPlatz* eintrag = p.GetPlatz(v_)) neu->SetPlatz(v_, Kopiere(*eintrag));
        return neu;
    }

    std::unique_ptr<TNotenPlatz> Kopiere(const TNotenPlatz& eintrag) {
        const TNote* note = NoteVon(&eintrag);
        if (!note) return eintrag.Copy();
        if (const auto it = kopien_.find(note); it != kopien_.end()) {
            auto fragment = eintrag.Copy();
            fragment->SetNotenVerweis(it->second);
            return fragment;
        }
        // A note, or a piece of one that began before the copied bars, which
        // then stands for it.
        std::unique_ptr<TNote> kopie = note->CopyNote();
        if (!eintrag.IstNote()) {
            kopie->FixFragwerte.clear();
            kopie->FuerAkkord([&](TNotenPlatz& ton) {
                ton.Fragmentwert = eintrag.Fragmentwert;
                ton.Zaehler = eintrag.Zaehler;
                ton.Nenner = eintrag.Nenner;
                ton.Teilung = eintrag.Teilung;
            });
        }
        kopien_[note] = kopie.get();
        original_[kopie.get()] = note;
        return kopie;
    }

    int v_;
    std::unique_ptr<T_PS> kopf_;
    T_PS* takt_ = nullptr;
    std::map<const TNote*, TNote*> kopien_;
    std::map<const TNote*, const TNote*> original_;
};
} // namespace

std::vector<TNotationsstueck> Notationsstuecke(const T_PS* taktanfang, int v) {
    if (!taktanfang || !taktanfang->IstTaktanfang() || v < 1 || v > Stimmzahl) return {};
    TStimmkopie kopie(taktanfang, v);
    T_PS* takt = kopie.Takt();
    // The notation follows from the notes alone: every piece that carries
    // nothing of its own is joined first, wherever the slices cut it (a score
    // may hold a piece in every slice a note covers).
    SchnittstueckeVereinen(takt, GetTaktende(takt), v, false);
    Gruppenfragmentieren(takt, v, GetTaktende(takt));
    std::vector<TNotationsstueck> stuecke;
    int32_t versatz = 0;
    for (const T_PS* p = takt; p && (p == takt || !p->IstTaktanfang()); p = p->Nachfolger()) {
        if (const TNotenPlatz* eintrag = p->GetPlatz(v))
            stuecke.push_back({versatz, eintrag->Fragmentwert, eintrag->GetFragmentwert(),
                               kopie.Original(eintrag)});
        versatz += p->Dauer;
    }
    return stuecke;
}
