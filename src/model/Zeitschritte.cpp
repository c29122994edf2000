// Time steps over the slice chain: forward and back by a number
// of ticks, splitting a slice when the target time falls inside it.
#include <cstdlib>
#include <vector>

#include "model/Navigation.h"

T_PS* Vorruecken(T_PS* s, int32_t t) {
    if (!s || t < 0) return nullptr;
    T_PS* p = s;
    int64_t rest = t;
    while (rest > 0) {
        if (p->Dauer > rest) return Teile(p, static_cast<int32_t>(p->Dauer - rest));
        rest -= p->Dauer;
        p = GetNachfolger(p);
        if (!p) return nullptr;
    }
    return p;
}

T_PS* Zurueckgehen(T_PS* s, int32_t t) {
    if (!s || t < 0) return nullptr;
    if (t == 0) return s;
    int64_t weg = 0;
    for (T_PS* p = GetVorgaenger(s); p; p = GetVorgaenger(p)) {
        weg += p->Dauer;
        if (weg == t) return p;
        // The target lies (weg - t) ticks into p: the new slice starts there.
        if (weg > t) return Teile(p, static_cast<int32_t>(p->Dauer - (weg - t)));
    }
    return nullptr;
}

namespace {
// An entry that runs across the split point: it keeps `bisSchnitt` ticks and
// the new slice gets the rest as a fragment of the same note.
struct TGeteilterEintrag {
    int stimme;
    TNotenPlatz* eintrag;
    int32_t bisSchnitt;
};
} // namespace

std::unique_ptr<TNotenPlatz> Fortsetzung(const TNotenPlatz& eintrag, int32_t wert) {
    TNote* note =
        eintrag.AlsNote() ? const_cast<TNote*>(eintrag.AlsNote()) : eintrag.GetNotenVerweis();
    auto fragment = std::make_unique<TNotenPlatz>();
    auto zeitwerte = [&](TNotenPlatz& p) {
        p.Fragmentwert = wert;
        p.Zaehler = eintrag.Zaehler;
        p.Nenner = eintrag.Nenner;
        p.Teilung = eintrag.Teilung;
    };
    zeitwerte(*fragment);
    // One position per tone of the note's chord; SetNotenVerweis links the
    // k-th of them to the k-th chord tone of the note.
    if (note) {
        for (const TNotenPlatz* ton = note->GetAkkordton(); ton; ton = ton->GetAkkordton()) {
            auto position = std::make_unique<TNotenPlatz>();
            zeitwerte(*position);
            if (!fragment->appendAkkordtonVerweis(std::move(position))) break;
        }
    }
    fragment->SetNotenVerweis(note);
    return fragment;
}

T_PS* Teile(T_PS* s, int32_t t) {
    if (!s) return nullptr;
    const int64_t laenge = std::llabs(static_cast<int64_t>(t));
    if (laenge <= 0 || laenge >= s->Dauer) return nullptr;
    const int32_t vorne = static_cast<int32_t>(s->Dauer - laenge);

    // Entries that cover the split point, found before anything changes.
    std::vector<TGeteilterEintrag> geteilt;
    for (int v = 1; v <= Stimmzahl; ++v) {
        int32_t abstand = 0;
        T_PS* anfang = GetPositionsanfang(s, v, &abstand);
        if (!anfang) continue;
        TNotenPlatz* eintrag = anfang->GetPlatz(v);
        const int64_t bisSchnitt = int64_t{abstand} + vorne;
        if (eintrag->Fragmentwert > bisSchnitt)
            geteilt.push_back({v, eintrag, static_cast<int32_t>(bisSchnitt)});
    }

    auto neu = std::make_unique<T_PS>();
    neu->Dauer = static_cast<int32_t>(laenge);
    neu->Platzflag = s->Platzflag;
    T_PS* neuer = neu.get();
    s->HaengeAn(std::move(neu));
    s->Dauer = vorne;

    for (const TGeteilterEintrag& g : geteilt) {
        const int32_t rest = g.eintrag->Fragmentwert - g.bisSchnitt;
        neuer->SetPlatz(g.stimme, Fortsetzung(*g.eintrag, rest));
        g.eintrag->FuerAkkord([&](TNotenPlatz& ton) { ton.Fragmentwert = g.bisSchnitt; });
    }
    return neuer;
}
