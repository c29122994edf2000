/*
 * Implements bar information: the bar's metre and per-voice counter metres, tick conversion
 * between them, comparisons, beat-group lookup and spacing queries. Counter metres are whole
 * TTaktInfo objects of which only the metre and the display flag are used here. Voice numbers
 * outside 1..Stimmzahl fall back to the bar's own values. Get_AktSystem and GetTeilInForce follow
 * the VorigerTakt and Teilanfang links to the system definition and part record in force.
 */
#include "model/TaktInfo.h"

#include "model/NotenSystem.h"

TTaktInfo::TTaktInfo() = default;
TTaktInfo::TTaktInfo(const Taktart& taktart) : Taktart_(taktart) {}
TTaktInfo::~TTaktInfo() = default;

void TTaktInfo::Copy(const TTaktInfo& von) {
    Taktart_.Zaehler = von.Taktart_.Zaehler;
    Taktart_.Nenner = von.Taktart_.Nenner;
    Taktart_.Gruppe = von.Taktart_.Gruppe;
    Taktart_.Anzeige = von.Taktart_.Anzeige;
    Taktart_.Text = von.Taktart_.Text;
    Kopfbreite = von.Kopfbreite;
    Endzugabe = von.Endzugabe;
    Arbeitsbreite = von.Arbeitsbreite;
    SysNr = von.SysNr;
    SysNr2 = von.SysNr2;
    AnzVorzeichenReal = von.AnzVorzeichenReal;
    TaktartAngezeigt = von.TaktartAngezeigt;
}

std::unique_ptr<TTaktInfo> TTaktInfo::Kopie() const {
    // Building the copy from the whole Taktart also carries the options that Copy leaves out.
    auto kopie = std::make_unique<TTaktInfo>(Taktart_);
    kopie->Einzug = Einzug;
    if (Teil) kopie->Teil = Teil->Copy();
    kopie->Kopfbreite = Kopfbreite;
    kopie->Endzugabe = Endzugabe;
    kopie->Arbeitsbreite = Arbeitsbreite;
    kopie->NummerZeigen = NummerZeigen;
    kopie->Dichteaktiv = Dichteaktiv;
    kopie->Taktflag = Taktflag;
    kopie->Layoutflag = Layoutflag;
    kopie->Sonderstatus = Sonderstatus;
    kopie->XImSystem = XImSystem;
    // System and counter metres are copied deeply; the links to other bars and the layout caches
    // keep their defaults.
    if (System) kopie->System = System->Kopie();
    for (size_t v = 0; v < Gegentaktart.size(); ++v)
        if (Gegentaktart[v]) kopie->Gegentaktart[v] = Gegentaktart[v]->Kopie();
    kopie->Dichte = Dichte;
    kopie->Status = Status;
    kopie->AnzVorzeichenReal = AnzVorzeichenReal;
    kopie->TaktartAngezeigt = TaktartAngezeigt;
    kopie->SysNr = SysNr;
    kopie->SysNr2 = SysNr2;
    return kopie;
}

TNotenSystem* TTaktInfo::Get_AktSystem() const {
    // Walks back from this bar itself; answers nullptr when no bar up to the start of the chain
    // has a system.
    for (const TTaktInfo* takt = this; takt; takt = takt->VorigerTakt)
        if (takt->System) return takt->System.get();
    return nullptr;
}

TTeilInfo* TTaktInfo::GetTeilInForce() const {
    if (Teil) return Teil.get();
    return Teilanfang ? Teilanfang->Teil.get() : nullptr;
}

// --- time signatures ---------------------------------------------------------

namespace {
bool IstStimme(int stimme) { return stimme >= 1 && stimme <= Stimmzahl; }

int32_t Summe(const Taktart& t, int bisGruppe) {
    int32_t summe = 0;
    // Cumulative beat count of groups 1..bisGruppe, e.g. groups 3, 2 give Summe(t, 2) = 5.
    for (int g = 1; g <= bisGruppe; ++g) summe += t.Gruppe[static_cast<size_t>(g)];
    return summe;
}

int AnzGruppen(const Taktart& t) {
    int n = 0;
    while (n < 5 && t.Gruppe[static_cast<size_t>(n + 1)] > 0) ++n;
    return n;
}
} // namespace

void TTaktInfo::Settaktart(const Taktart& taktart, int stimme) {
    // Voice 0 sets the bar's own metre; invalid voices are ignored.
    if (stimme == 0) {
        Taktart_ = taktart;
        return;
    }
    if (!IstStimme(stimme)) return;
    auto& gegen = Gegentaktart[static_cast<size_t>(stimme)];
    // The counter metre is created on first use; afterwards only its metre is replaced.
    if (!gegen) gegen = std::make_unique<TTaktInfo>();
    gegen->Taktart_ = taktart;
}

Taktart TTaktInfo::getTaktArt(int stimme) const {
    if (IstStimme(stimme) && Gegentaktart[static_cast<size_t>(stimme)])
        return Gegentaktart[static_cast<size_t>(stimme)]->Taktart_;
    return Taktart_;
}

bool TTaktInfo::hatGegentaktart() const {
    for (int v = 1; v <= Stimmzahl; ++v)
        if (Gegentaktart[static_cast<size_t>(v)]) return true;
    return false;
}

bool TTaktInfo::TaktartAngezeigtFuer(int stimme) const {
    if (IstStimme(stimme) && Gegentaktart[static_cast<size_t>(stimme)])
        return Gegentaktart[static_cast<size_t>(stimme)]->TaktartAngezeigt != 0;
    return TaktartAngezeigt != 0;
}

void TTaktInfo::TaktartAnzeigen(bool an, int stimme) {
    if (IstStimme(stimme) && Gegentaktart[static_cast<size_t>(stimme)])
        Gegentaktart[static_cast<size_t>(stimme)]->TaktartAngezeigt = an ? 1 : 0;
    else
        TaktartAngezeigt = an ? 1 : 0;
}

void TTaktInfo::SetAnzeige(int modus, bool vonStimme, int stimme) {
    // With vonStimme set but no counter metre for the voice nothing changes; unlike
    // TaktartAnzeigen there is no fallback to the bar.
    if (vonStimme && IstStimme(stimme) && Gegentaktart[static_cast<size_t>(stimme)])
        Gegentaktart[static_cast<size_t>(stimme)]->Taktart_.Anzeige = static_cast<uint8_t>(modus);
    else if (!vonStimme)
        Taktart_.Anzeige = static_cast<uint8_t>(modus);
}

void TTaktInfo::GetTaktumrechnung(int stimme, int& p, int& q) const {
    p = q = 1;
    if (!IstStimme(stimme) || !Gegentaktart[static_cast<size_t>(stimme)]) return;
    const Taktart& gegen = Gegentaktart[static_cast<size_t>(stimme)]->Taktart_;
    const int zaehlerP = Taktart_.Nenner * gegen.Zaehler;
    const int nennerQ = Taktart_.Zaehler * gegen.Nenner;
    // A zero numerator or denominator keeps 1/1, so the later divisions by p and q never divide by
    // zero. Example: bar 4/4, voice 3/4 gives p = 12 and q = 16, so nominal 12 lasts 16 ticks.
    if (zaehlerP == 0 || nennerQ == 0) return;
    p = zaehlerP;
    q = nennerQ;
}

int32_t TTaktInfo::NominalInTicks(int32_t nominal, int stimme) const {
    int p, q;
    GetTaktumrechnung(stimme, p, q);
    // The 64-bit product avoids overflow; the quotient is truncated toward zero.
    return static_cast<int32_t>(static_cast<int64_t>(nominal) * q / p);
}

int32_t TTaktInfo::TicksInNominal(int32_t ticks, int stimme) const {
    int p, q;
    GetTaktumrechnung(stimme, p, q);
    return static_cast<int32_t>(static_cast<int64_t>(ticks) * p / q);
}

// --- status and comparison ----------------------------------------------------

bool TTaktInfo::HatSondertaktstatus() const {
    // Entry 0 is checked too; every status other than 1 counts as special.
    for (int8_t status : Status)
        if (status != 1) return true;
    return false;
}

int TTaktInfo::GetAnzTaktePause_OderNormal(int stimme) const {
    if (stimme < 0 || stimme > Stimmzahl) return 1;
    const int status = Status[static_cast<size_t>(stimme)];
    // Example: status −3 answers 3; positive statuses and statuses below −99 answer 1.
    return (status < 0 && status >= -99) ? -status : 1;
}

int TTaktInfo::GetMehrtaktzahl(int stimme) const {
    if (stimme < 0 || stimme > Stimmzahl) return 1;
    return Mehrtaktzahl[static_cast<size_t>(stimme)];
}

bool TTaktInfo::unterscheidetSichVon(const TTaktInfo* andere) const {
    // A bar with a part record, a system or any counter metre always counts as different, whatever
    // andere holds.
    if (!andere || Teil || System || hatGegentaktart()) return true;
    const Taktart& a = Taktart_;
    const Taktart& b = andere->Taktart_;
    return Taktflag != andere->Taktflag || Dichte[0] != andere->Dichte[0] ||
           a.Nenner != b.Nenner || a.Zaehler != b.Zaehler || a.Gruppe != b.Gruppe ||
           Sonderstatus != andere->Sonderstatus || AnzVorzeichenReal != andere->AnzVorzeichenReal ||
           a.Anzeige != b.Anzeige || TaktartAngezeigt != andere->TaktartAngezeigt ||
           a.Text != b.Text || a.OptionF != b.OptionF || a.OptionS != b.OptionS ||
           Einzug != andere->Einzug;
}

bool TTaktInfo::Dichte_und_Status_Verschiedenvon(const TTaktInfo* andere) const {
    if (!andere || Dichteaktiv == 0 || Sonderstatus != 0) return true;
    for (int v = 1; v <= Stimmzahl; ++v) {
        const auto i = static_cast<size_t>(v);
        if (Dichte[i] != andere->Dichte[i] || Status[i] < 0) return true;
    }
    return false;
}

// --- beat groups -----------------------------------------------------------

bool TTaktInfo::Gruppenbeginn(int32_t position) const {
    if (position == 0) return true;
    const int32_t schlag = Taktart_.Schlagwert();
    const int gruppen = AnzGruppen(Taktart_);
    // Without groups every positive multiple of the beat value starts one; with beat value s and
    // groups 3, 2 the starts are 0, 3s and 5s.
    if (gruppen == 0) return position > 0 && position % schlag == 0;
    for (int g = 1; g <= gruppen; ++g)
        if (position == Summe(Taktart_, g) * schlag) return true;
    return false;
}

void TTaktInfo::GetAktuelleGruppe(int32_t position, int32_t& start, int32_t& laenge) const {
    const int32_t schlag = Taktart_.Schlagwert();
    const int gruppen = AnzGruppen(Taktart_);
    int32_t anfang = 0;
    for (int g = 1; g <= gruppen; ++g) {
        const int32_t ende = Summe(Taktart_, g) * schlag;
        if (position < ende) {
            start = anfang;
            laenge = ende - anfang;
            return;
        }
        anfang = ende;
    }
    // Without groups, or past the last group: one group per beat.
    const int32_t rest = position > anfang ? position - anfang : 0;
    // Past the last group the beat grid continues: position 7s with groups 3, 2 gives start 7s and
    // length s; a position before anfang snaps to anfang.
    start = anfang + rest / schlag * schlag;
    laenge = schlag;
}

// --- layout queries ----------------------------------------------------------

void TTaktInfo::SetAnzVorzeichenReal(int n) {
    // Clamped to −7..7, e.g. 9 is stored as 7.
    AnzVorzeichenReal = static_cast<int8_t>(n < -7 ? -7 : (n > 7 ? 7 : n));
}

int TTaktInfo::GetUeberbreite() const {
    // Each non-empty text in slot 2 or 3 adds 2.
    return (Taktart_.Text[2].empty() ? 0 : 2) + (Taktart_.Text[3].empty() ? 0 : 2);
}

int TTaktInfo::GetZeilenendPlatz_fallsZeilenwechsel() const {
    if (!VorigerTakt) return 0;
    int platz = 0;
    if (TaktartAngezeigt && !Ist_TeilAllesneu()) platz += 3 + GetUeberbreite();
    if (Teil && !Ist_TeilAllesneu()) platz += Teil->GetMaxVorz(false);
    // Any non-zero room gets one more unit, e.g. a shown metre with one extra text gives 3 + 2 + 1
    // = 6; the first bar, having no previous bar, answers 0.
    return platz > 0 ? platz + 1 : 0;
}
