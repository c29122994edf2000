#include "model/Stimmtakt.h"

#include "model/Note.h"

int32_t Taktlaenge(const T_PS* taktanfang) {
    int64_t laenge = 0;
    for (const T_PS* p = taktanfang; p && (p == taktanfang || !p->IstTaktanfang());
         p = p->Nachfolger())
        if (!p->Platzflag) laenge += p->Dauer;
    return static_cast<int32_t>(laenge);
}

namespace {
const T_PS* NaechsterTaktanfang(const T_PS* taktanfang) {
    for (const T_PS* p = taktanfang->Nachfolger(); p; p = p->Nachfolger())
        if (p->IstTaktanfang()) return p;
    return nullptr;
}
} // namespace

TStimmtakt::TStimmtakt(const T_PS* taktanfang, int v)
    : folgetakt_(NaechsterTaktanfang(taktanfang)), v_(v) {
    const TTaktInfo& takt = *taktanfang->TaktInfo;
    dauer_ = Taktlaenge(taktanfang);
    bezug_ = &takt;
    if (v >= 1 && v <= Stimmzahl && takt.Gegentaktart[static_cast<size_t>(v)]) {
        bezug_ = takt.Gegentaktart[static_cast<size_t>(v)].get();
        takt.GetTaktumrechnung(v, p_, q_);
        eigene_ = true;
    }
}

bool TStimmtakt::Gruppenbeginn(int64_t versatz) const {
    if (versatz == dauer_) return true;
    if (versatz < 0) return false;
    // A moment beyond the bar line is tested on the next bar's groups.
    if (versatz > dauer_)
        return folgetakt_ && TStimmtakt(folgetakt_, v_).Gruppenbeginn(versatz - dauer_);
    const int64_t gestreckt = versatz * p_;
    if (gestreckt % q_ != 0) return false;
    // A compound bar without groups of its own (6/8, 9/8, 12/8) is read in
    // its dotted-quarter beats, as the exemptions for bars in threes of
    // eighths assume; a group on every eighth would tie every dotted quarter.
    const Taktart& taktart = bezug_->GetTaktart();
    if (taktart.Gruppe[1] <= 0 && InDreiAchteln()) return gestreckt / q_ % (3 * Ticks::Achtel) == 0;
    return bezug_->Gruppenbeginn(static_cast<int32_t>(gestreckt / q_));
}

int32_t TStimmtakt::InTicks(int64_t nominal) const {
    return static_cast<int32_t>(nominal * q_ / p_);
}

int32_t TStimmtakt::Nominal(int64_t ticks) const {
    return static_cast<int32_t>(ticks * p_ / q_);
}

bool TStimmtakt::IstFreitakt() const {
    return bezug_->GetTaktart().OptionF != 0;
}

bool TStimmtakt::InDreiAchteln() const {
    const Taktart& t = bezug_->GetTaktart();
    if (t.Nenner != 8) return false;
    if (t.Gruppe[1] <= 0) return t.Zaehler % 3 == 0;
    for (size_t g = 1; g < t.Gruppe.size() && t.Gruppe[g] > 0; ++g)
        if (t.Gruppe[g] != 3) return false;
    return true;
}

bool HatGanztaktpause(const T_PS* taktanfang, int v) {
    const TNote* note = taktanfang ? taktanfang->GetNote(v) : nullptr;
    return note && note->Tonhoehe == -1 && taktanfang->TaktInfo &&
           note->Fragmentwert >= Taktlaenge(taktanfang);
}
