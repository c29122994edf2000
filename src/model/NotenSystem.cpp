/*
 * Keeps a system's line blocks in a 1-based array, with `AnzBloecke` as the stored count and `Anz`
 * as the number of leading occupied slots up to it. Lines are reached through their blocks:
 * `JedeAngezeigteZeile` walks blocks and then lines in order, and most lookups and the distance
 * measure `Vermesse` build on it. `Zeilenzuordnung` maps a track number to a separate line by raw
 * pointer, so operations that add, drop or free blocks or tracks call `LeereZuordnung`, and
 * `InitSystemMitSonderinfos` rebuilds the map. Special settings in `Sonderinfos` are applied for
 * the current system `AktSysnr`; setters that touch that system restore the blocks' saved modes
 * and run the pass again. Values per printed system are passed through to `Systemdaten`.
 */
#include "model/NotenSystem.h"

#include "model/Begrenzung.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Null pointers are skipped because `LoescheSonderinfos` passes every line slot of a block,
// occupied or not.
void SetzeZurueck(TNotenZeile* z) {
    if (!z) return;
    z->Sichtbar = 1;
    z->Zusatzabstand = 0;
}
} // namespace

// --- Construction and copying ----------------------------------------------------

TNotenSystem::TNotenSystem(const TNotenSystem& a)
    : Sonderinfos(a.Sonderinfos ? a.Sonderinfos->Kopie() : nullptr), AktSysnr(a.AktSysnr),
      AnzBloecke(a.AnzBloecke), MindestAbstandZumUnteren(a.MindestAbstandZumUnteren),
      AbstandZumUnteren(a.AbstandZumUnteren), Attributflag(a.Attributflag),
      Systemdaten(a.Systemdaten) {
    // Each occupied block slot is deep-copied through `Kopie`, and empty slots stay empty, so gaps
    // in the original are kept.
    for (int b = 1; b <= MaxBloecke; ++b) {
        if (a.Bloecke[b]) Bloecke[b] = a.Bloecke[b]->Kopie();
    }
    // Map the line assignment onto the copied lines.
    for (int t = 1; t <= MaxZuordnung; ++t) {
        const TNotenZeile* ziel = a.Zeilenzuordnung[t];
        if (!ziel) continue;
        // Searches the original blocks for the line that `ziel` points to and takes the line in
        // the same block and slot of the copy; if the line is not found in any block, the copy's
        // entry stays empty.
        for (int b = 1; b <= MaxBloecke && !Zeilenzuordnung[t]; ++b) {
            if (!a.Bloecke[b]) continue;
            for (int i = 1; i <= TZeilenBlock::MaxZeilen; ++i) {
                if (a.Bloecke[b]->Zeilen[i].get() == ziel) {
                    Zeilenzuordnung[t] = Bloecke[b]->Zeilen[i].get();
                    break;
                }
            }
        }
    }
}

TNotenSystem& TNotenSystem::operator=(const TNotenSystem& anderes) {
    if (this != &anderes) {
        // Builds the whole copy first and then move-assigns it, so a copy that throws leaves this
        // object unchanged.
        TNotenSystem kopie(anderes);
        *this = std::move(kopie);
    }
    return *this;
}

// --- Blocks ------------------------------------------------------------------------

int TNotenSystem::Anz() const {
    // Counts occupied slots from slot 1 and stops at the first gap. For example, with `AnzBloecke`
    // 5 and slot 3 empty, the answer is 2.
    const int grenze = std::clamp<int>(AnzBloecke, 0, MaxBloecke);
    int n = 0;
    while (n < grenze && Bloecke[n + 1])
        ++n;
    return n;
}

int TNotenSystem::GetAnzBloecke() const {
    return Anz();
}

TZeilenBlock* TNotenSystem::GetBlock(int k) const {
    if (k < 1 || k > Anz()) return nullptr;
    return Bloecke[k].get();
}

TZeilenBlock* TNotenSystem::FuegeBlockEin(int k) {
    const int n = Anz();
    // Both k 0 and k 1 insert at the top, k n+1 appends, and the insert is refused when the array
    // is full. For example, with n 3 and k 2, block 3 moves to slot 4, block 2 moves to slot 3,
    // and the new block fills slot 2.
    if (n >= MaxBloecke || k < 0 || k > n + 1) return nullptr;
    const int p = std::max(k, 1);
    for (int i = n; i >= p; --i)
        Bloecke[i + 1] = std::move(Bloecke[i]);
    Bloecke[p] = std::make_unique<TZeilenBlock>();
    // Only a block below the top gets the default distance to the block above it.
    if (p > 1) Bloecke[p]->AbstandZumOberenBlock = AbstandNeuerBlock;
    AnzBloecke = static_cast<int16_t>(n + 1);
    LeereZuordnung();
    return Bloecke[p].get();
}

bool TNotenSystem::EntferneBlock(int k) {
    const int n = Anz();
    if (k < 1 || k > n) return false;
    // The block is freed and the blocks after it move down by one, so slot n ends up empty.
    LeereZuordnung();
    Bloecke[k].reset();
    for (int i = k; i < n; ++i)
        Bloecke[i] = std::move(Bloecke[i + 1]);
    AnzBloecke = static_cast<int16_t>(n - 1);
    return true;
}

bool TNotenSystem::VerschiebeBloeck(int von, int nach) {
    const int n = Anz();
    if (von < 1 || von > n || nach < 1 || nach > n) return false;
    // Rotates slots von..nach by one place so that block von lands at nach. For example, with von
    // 2 and nach 4, slots 2..4 holding B2 B3 B4 become B3 B4 B2. The block objects are not
    // reallocated, so pointers to their lines stay valid.
    if (von < nach) {
        std::rotate(Bloecke.begin() + von, Bloecke.begin() + von + 1, Bloecke.begin() + nach + 1);
    } else if (von > nach) {
        std::rotate(Bloecke.begin() + nach, Bloecke.begin() + von, Bloecke.begin() + von + 1);
    }
    return true;
}

int TNotenSystem::EntferneLeereBloecke() {
    const int n = Anz();
    LeereZuordnung();
    // Blocks without tracks are freed and the others move down to close the gaps. For example,
    // with 4 blocks where block 2 is empty, block 3 moves to slot 2 and block 4 to slot 3, and the
    // answer is 1, the number of blocks removed.
    int ziel = 1;
    for (int i = 1; i <= n; ++i) {
        if (Bloecke[i]->HatSpuren()) {
            if (i != ziel) Bloecke[ziel] = std::move(Bloecke[i]);
            ++ziel;
        } else {
            Bloecke[i].reset();
        }
    }
    AnzBloecke = static_cast<int16_t>(ziel - 1);
    return n - (ziel - 1);
}

void TNotenSystem::ExpandBloecke() {
    const int n = Anz();
    for (int b = 1; b <= n; ++b)
        Bloecke[b]->SetMode(TZeilenBlock::ModusEinzeln, false);
}

// --- Lines ---------------------------------------------------------------------------

template <class F> void TNotenSystem::JedeAngezeigteZeile(F&& f) const {
    // The callback receives the block number, the block, the line number within the block and the
    // line. Null lines are skipped, and an answer of true stops the walk.
    const int n = Anz();
    for (int b = 1; b <= n; ++b) {
        TZeilenBlock* blk = Bloecke[b].get();
        const int anz = blk->GetAnzZeilen();
        for (int j = 1; j <= anz; ++j) {
            TNotenZeile* z = blk->GetNotenzeile(j);
            if (z && f(b, blk, j, z)) return;
        }
    }
}

TNotenZeile* TNotenSystem::GetAktzeile(int spur, int& nummer) const {
    nummer = 0;
    const int n = Anz();
    if (n == 0) return nullptr;
    int vorher = 0;
    for (int b = 1; b <= n; ++b) {
        const TZeilenBlock* blk = Bloecke[b].get();
        const int j = blk->GetZeilenNrImBlock(spur);
        if (j > 0) {
            nummer = vorher + j;
            return blk->GetNotenzeile(j);
        }
        vorher += blk->GetAnzZeilen();
    }
    TNotenZeile* erste = Bloecke[1]->GetAnzZeilen() > 0 ? Bloecke[1]->GetNotenzeile(1) : nullptr;
    nummer = erste ? 1 : 0;
    return erste;
}

TNotenZeile* TNotenSystem::GetAktzeile(int spur) const {
    int nummer = 0;
    return GetAktzeile(spur, nummer);
}

TNotenZeile* TNotenSystem::GetAktzeileFallsSichtbar(int spur, int& nummer) const {
    TNotenZeile* z = GetAktzeile(spur, nummer);
    return z && z->Sichtbar != 0 ? z : nullptr;
}

TNotenZeile* TNotenSystem::GetHauptZeile(int spur, int& position) const {
    position = 0;
    const int n = Anz();
    for (int b = 1; b <= n; ++b) {
        // Only the whole line (`GetGesamtzeile`) of each block is searched; `position` is the
        // track's place within that line.
        TNotenZeile* z = Bloecke[b]->GetGesamtzeile();
        if (z && z->HatSpur(spur)) {
            position = z->PositionVon(spur);
            return z;
        }
    }
    return nullptr;
}

int TNotenSystem::GetAktBlockNr(int spur) const {
    const int n = Anz();
    for (int b = 1; b <= n; ++b) {
        if (Bloecke[b]->GetZeilenNrImBlock(spur) > 0) return b;
    }
    return 0;
}

TZeilenBlock* TNotenSystem::GetAktBlock(int spur) const {
    return GetBlock(GetAktBlockNr(spur));
}

TNotenZeile* TNotenSystem::WelcheZeile(int nummer) const {
    if (nummer < 1) return nullptr;
    TNotenZeile* ergebnis = nullptr;
    JedeAngezeigteZeile([&](int, TZeilenBlock*, int, TNotenZeile* z) {
        // Counts every non-null line from 1 across all blocks, whether it is visible or not.
        if (--nummer == 0) ergebnis = z;
        return ergebnis != nullptr;
    });
    return ergebnis;
}

int TNotenSystem::GetAnzZeilen() const {
    const int n = Anz();
    int summe = 0;
    for (int b = 1; b <= n; ++b)
        summe += Bloecke[b]->GetAnzZeilen();
    return summe;
}

int TNotenSystem::GetAnzZeilenVisible() const {
    const int n = Anz();
    int summe = 0;
    for (int b = 1; b <= n; ++b)
        summe += Bloecke[b]->GetAnzZeilenVisible();
    return summe;
}

TNotenZeile* TNotenSystem::GetZeileVisible(int k) const {
    if (k < 1) return nullptr;
    TNotenZeile* ergebnis = nullptr;
    JedeAngezeigteZeile([&](int, TZeilenBlock*, int, TNotenZeile* z) {
        // Only visible lines are counted here, unlike `WelcheZeile`.
        if (z->Sichtbar != 0 && --k == 0) ergebnis = z;
        return ergebnis != nullptr;
    });
    return ergebnis;
}

int TNotenSystem::GetErsteSichtbareSpur() const {
    int spur = 0;
    JedeAngezeigteZeile([&](int, TZeilenBlock*, int, TNotenZeile* z) {
        // `Spuren` is 1-based, and lines without tracks are passed over.
        if (z->Sichtbar != 0 && z->GetAnzSpuren() > 0) spur = z->Spuren[1];
        return spur != 0;
    });
    return spur;
}

TNotenZeile* TNotenSystem::getletzteZeile() const {
    TNotenZeile* letzte = nullptr;
    JedeAngezeigteZeile([&](int, TZeilenBlock*, int, TNotenZeile* z) {
        letzte = z;
        return false;
    });
    return letzte;
}

bool TNotenSystem::isErsteZeile(const TNotenZeile* zeile) const {
    if (!zeile || Anz() == 0) return false;
    // Compares against slots 1 and 2 of the first block, read through `GetNZeile` rather than
    // `GetNotenzeile`.
    return zeile == Bloecke[1]->GetNZeile(1) || zeile == Bloecke[1]->GetNZeile(2);
}

// --- Tracks ------------------------------------------------------------------------

int TNotenSystem::GetAnzSpurenGesamt() {
    // This method also re-applies the special settings of the current system, or clears them when
    // there are none or `AktSysnr` is out of range, before it sums the tracks.
    if (Sonderinfos && AktSysnr >= 1 && AktSysnr <= MaxSysteme) {
        InitSystemMitSonderinfos();
    } else {
        LoescheSonderinfos();
    }
    const int n = Anz();
    int summe = 0;
    for (int b = 1; b <= n; ++b)
        summe += Bloecke[b]->GetAnzSpur();
    return summe;
}

bool TNotenSystem::SpurExistiert(int spur) const {
    const int n = Anz();
    for (int b = 1; b <= n; ++b) {
        if (Bloecke[b]->EnthaeltSpur(spur)) return true;
    }
    return false;
}

bool TNotenSystem::SpurExist2Mal(int spur) const {
    const int n = Anz();
    int summe = 0;
    for (int b = 1; b <= n; ++b)
        summe += Bloecke[b]->GetAnzVonSpur(spur);
    return summe >= 2;
}

bool TNotenSystem::EntferneStimme(int spur) {
    const int n = Anz();
    LeereZuordnung();
    bool geaendert = false;
    for (int b = 1; b <= n; ++b)
        geaendert = Bloecke[b]->EntferneSpur(spur) || geaendert;
    return geaendert;
}

int TNotenSystem::GetNextEigenstaendigSpur(int spur) const {
    const TNotenZeile* eigene = nullptr;
    int ergebnis = 0;
    // The answer is 0 when the track is in no block. Otherwise it is the first track of the next
    // line that holds tracks after the track's own line, or 0 when no such line follows.
    if (GetAktBlockNr(spur) == 0) return 0;
    JedeAngezeigteZeile([&](int, TZeilenBlock*, int, TNotenZeile* z) {
        if (!eigene) {
            if (z->HatSpur(spur)) eigene = z;
            return false;
        }
        if (z->GetAnzSpuren() > 0) ergebnis = z->Spuren[1];
        return ergebnis != 0;
    });
    return ergebnis;
}

int TNotenSystem::GetVorEigenstaendigSpur(int spur) const {
    int letzte = 0;
    int ergebnis = 0;
    bool gefunden = false;
    JedeAngezeigteZeile([&](int, TZeilenBlock*, int, TNotenZeile* z) {
        if (z->HatSpur(spur)) {
            // The answer is the first track of the last line with tracks above the track's line;
            // it stays 0 when the track's line is the first one.
            ergebnis = letzte;
            gefunden = true;
            return true;
        }
        if (z->GetAnzSpuren() > 0) letzte = z->Spuren[1];
        return false;
    });
    return gefunden ? ergebnis : 0;
}

// --- Distances ---------------------------------------------------------------------

int32_t TNotenSystem::Vermesse(const TNotenZeile* ziel, bool nurSichtbare, bool mitZusatz) const {
    const int n = Anz();
    int64_t y = 0;
    for (int b = 1; b <= n; ++b) {
        const TZeilenBlock* blk = Bloecke[b].get();
        // The first block gets no distance to a block above it. The block's extra distance counts
        // only with `mitZusatz`.
        const int64_t blockAbstand = (b > 1 ? int64_t{blk->AbstandZumOberenBlock} : 0) +
                                     (mitZusatz ? blk->Zusatzabstand : 0);
        bool erste = true;
        const int anz = blk->GetAnzZeilen();
        for (int j = 1; j <= anz; ++j) {
            const TNotenZeile* z = blk->GetNotenzeile(j);
            if (!z) continue;
            // A hidden line adds nothing to the total; when the target itself is hidden, the
            // answer is the height reached so far.
            if (nurSichtbare && z->Sichtbar == 0) {
                if (z == ziel) return Begrenze32(y);
                continue;
            }
            // The first line drawn in a block takes the block distance, which may fall on a later
            // line when the earlier ones are hidden; every other line takes its own distance to
            // the line above.
            int64_t abstand = erste ? blockAbstand : int64_t{z->AbstandZurOberen};
            if (mitZusatz) abstand += z->Zusatzabstand;
            erste = false;
            y += abstand;
            if (z == ziel) return Begrenze32(y);
            // After a line, its height in units is added. For example, a line with extent 2 adds 2
            // × `EinheitenProLinienabstand`.
            y += int64_t{TNotenZeile::EinheitenProLinienabstand} * z->GetAusdehnung();
        }
    }
    // With a null target the answer is the total height. A target that is not found gives 0.
    return ziel ? 0 : Begrenze32(y);
}

int32_t TNotenSystem::GetAbstandZurSpur(int spur) const {
    const TNotenZeile* z = GetAktzeile(spur);
    return z ? Vermesse(z, false, true) : 0;
}

int32_t TNotenSystem::GetAbstandZurStimmeX(int spur) const {
    const TNotenZeile* z = GetAktzeile(spur);
    return z ? Vermesse(z, false, false) : 0;
}

int32_t TNotenSystem::GetAbstandZurStimme_NurSichtbare(int spur) const {
    const TNotenZeile* z = GetAktzeile(spur);
    return z ? Vermesse(z, true, true) : 0;
}

int32_t TNotenSystem::GetSystembreite() const {
    return Vermesse(nullptr, true, true);
}

bool TNotenSystem::SetAbstandZumSystem(int nummer, int32_t wert) {
    if (nummer < 1) return false;
    bool gefunden = false;
    JedeAngezeigteZeile([&](int, TZeilenBlock* blk, int j, TNotenZeile* z) {
        if (--nummer != 0) return false;
        // The value is clamped to 16 bits. `nummer` counts every displayed line, hidden ones
        // included, and for the first line of a block the block's transfer adjustment is also run.
        z->AbstandZurOberen = Begrenze16(wert);
        if (j == 1) blk->Abstanduebertrag_AnpassungBlock();
        gefunden = true;
        return true;
    });
    return gefunden;
}

// --- Per printed system ---------------------------------------------------------

int32_t TNotenSystem::GetZusatzplatzvonSystem(int system) const {
    return Systemdaten.GetZusatzplatz(system);
}

int TNotenSystem::GetTaktzahlvonSystem(int system) const {
    return Systemdaten.GetTaktZahl(system);
}

int TNotenSystem::GetEinschubLinksvonSystem(int system) const {
    return Systemdaten.GetEinschubLinks(system);
}

void TNotenSystem::SetZusatzplatzvonSystem(int system, int32_t wert) {
    // Each setter passes −1 for the two values it does not set.
    SchreibeZusatzDaten(system, wert, -1, -1);
}

void TNotenSystem::SetTaktzahlvonSystem(int system, int wert) {
    SchreibeZusatzDaten(system, -1, wert, -1);
}

void TNotenSystem::SetEinschubLinksvonSystem(int system, int wert) {
    SchreibeZusatzDaten(system, -1, -1, wert);
}

TSystemdaten* TNotenSystem::SchreibeZusatzDaten(int system, int32_t zusatzplatz, int taktzahl,
                                                int einschub) {
    return Systemdaten.SchreibeZusatzDaten(system, zusatzplatz, taktzahl, einschub);
}

TSpezialZeilenInfo* TNotenSystem::SchreibeZusatzDatenFuerZeile(int system, int zeile,
                                                               int32_t abstand, int sichtbar) {
    return Systemdaten.SchreibeZusatzDatenFuerZeile(system, zeile, abstand, sichtbar);
}

int TNotenSystem::LeseVisible(int system, int zeile) const {
    return Systemdaten.LeseVisible(system, zeile);
}

int32_t TNotenSystem::LeseAbstandZurOberen(int system, int zeile) const {
    return Systemdaten.LeseAbstandZurOberen(system, zeile);
}

// --- Special settings ---------------------------------------------------------------

int TNotenSystem::SonderSchluessel(int zeile) const {
    // A number above `BlockNummernBasis` that names a combined block is turned into that block's
    // number; every other number is kept as it is.
    if (zeile > BlockNummernBasis) {
        const TZeilenBlock* blk = GetBlock(zeile - BlockNummernBasis);
        if (blk && blk->IstZusammengefasst()) return zeile - BlockNummernBasis;
    }
    return zeile;
}

void TNotenSystem::ModiZuruecksetzen() {
    const int n = Anz();
    for (int b = 1; b <= n; ++b)
        Bloecke[b]->Modus = Bloecke[b]->GespeicherterModus;
}

void TNotenSystem::SetAktSysnr(int n) {
    // When the system number does not change, the current modes and settings are kept and nothing
    // is re-applied.
    if (n == AktSysnr) return;
    ModiZuruecksetzen();
    AktSysnr = n;
    InitSystemMitSonderinfos();
}

void TNotenSystem::SetSonderverschiebung(int system, int zeile, int32_t verschiebung) {
    if (system < 1 || system > MaxSysteme) return;
    // The container is created on first use. Settings for another system are only stored and take
    // effect when that system becomes current.
    if (!Sonderinfos) Sonderinfos = std::make_unique<TASystemSonderInfos>();
    Sonderinfos->SetVerschiebung(system, SonderSchluessel(zeile), verschiebung);
    if (system == AktSysnr) {
        ModiZuruecksetzen();
        InitSystemMitSonderinfos();
    }
}

int32_t TNotenSystem::getSonderverschiebung(int zeile) const {
    if (!Sonderinfos) return 0;
    const TSystemSonderInfos* e = Sonderinfos->Finde(AktSysnr, SonderSchluessel(zeile));
    return e ? e->Verschiebung : 0;
}

void TNotenSystem::SetAttribut(int zeile, int attribut, bool alleSysteme) {
    if (!alleSysteme && (AktSysnr < 1 || AktSysnr > MaxSysteme)) return;
    if (!Sonderinfos) Sonderinfos = std::make_unique<TASystemSonderInfos>();
    const int schluessel = SonderSchluessel(zeile);
    bool gesetzt = false;
    if (alleSysteme) {
        // The call comes before `||` so that every system is set even after one has already
        // answered true.
        for (int s = 1; s <= MaxSysteme; ++s)
            gesetzt = Sonderinfos->SetAttribut(s, schluessel, attribut) || gesetzt;
    } else {
        gesetzt = Sonderinfos->SetAttribut(AktSysnr, schluessel, attribut);
    }
    // `Attributflag` is set only when some attribute actually changed.
    if (!gesetzt) return;
    Attributflag = 1;
    if (AktSysnr >= 1 && AktSysnr <= MaxSysteme) {
        ModiZuruecksetzen();
        InitSystemMitSonderinfos();
    }
}

void TNotenSystem::LoescheSonderinfos() {
    const int n = Anz();
    for (int b = 1; b <= n; ++b) {
        TZeilenBlock* blk = Bloecke[b].get();
        // The extra distance of each block and every line slot is reset before any entries are
        // applied.
        blk->Zusatzabstand = 0;
        for (int i = 1; i <= TZeilenBlock::MaxZeilen; ++i)
            SetzeZurueck(blk->Zeilen[i].get());
    }
}

void TNotenSystem::InitSystemMitSonderinfos() {
    LoescheSonderinfos();
    LeereZuordnung();
    const TSystemSonderInfos* kette = Sonderinfos ? Sonderinfos->GetKette(AktSysnr) : nullptr;
    const int n = Anz();

    // Block entries, then the assignment of the separate lines.
    for (int b = 1; b <= n; ++b) {
        TZeilenBlock* blk = Bloecke[b].get();
        for (const TSystemSonderInfos* e = kette; e; e = e->nextInfo.get()) {
            // When several entries name the same block, the last one's distance wins. Hiding
            // applies only to combined blocks, where it hides the whole line.
            if (e->Zeile != b) continue;
            blk->Zusatzabstand = e->Verschiebung;
            if (e->Attribut == TSystemSonderInfos::AttributVerbergen && blk->IstZusammengefasst()) {
                if (TNotenZeile* g = blk->GetGesamtzeile()) g->Sichtbar = 0;
            } else if (e->Attribut == TSystemSonderInfos::AttributZusammen) {
                blk->SetMode(TZeilenBlock::ModusZusammen, true);
            } else if (e->Attribut == TSystemSonderInfos::AttributEinzeln) {
                blk->SetMode(TZeilenBlock::ModusEinzeln, true);
            }
        }
        const int anz = blk->GetAnzSpur();
        for (int k = 1; k <= anz; ++k) {
            // The separate line for the k-th track of a block sits in slot k+1. It is assigned to
            // the first track it holds.
            TNotenZeile* z = blk->GetNZeile(k + 1);
            if (!z || z->GetAnzSpuren() == 0) continue;
            const int spur = z->Spuren[1];
            if (spur >= 1 && spur <= MaxZuordnung) Zeilenzuordnung[spur] = z;
        }
    }

    // Line entries: numbers beyond the blocks, through the assignment. The
    // number indexes an array by track, so it is checked first.
    for (const TSystemSonderInfos* e = kette; e; e = e->nextInfo.get()) {
        if (e->Zeile <= n) continue;
        if (e->Zeile < 1 || e->Zeile > MaxZuordnung) continue;
        TNotenZeile* z = Zeilenzuordnung[e->Zeile];
        if (!z) continue;
        // Only the hide attribute acts on a single line, while the extra distance is always
        // applied.
        if (e->Attribut == TSystemSonderInfos::AttributVerbergen) z->Sichtbar = 0;
        z->Zusatzabstand = e->Verschiebung;
    }
}

// --- File clean-up ---------------------------------------------------------------------

int TNotenSystem::EntferneUngueltigeSpuren(int anzStimmen) {
    LeereZuordnung();
    // Works from the stored count rather than `Anz`, so gaps in the array are passed over. Blocks
    // that report true are kept and moved down, and all other slots up to `MaxBloecke` are freed.
    // For example, with `AnzBloecke` 3 and slot 2 empty, block 3 moves to slot 2 and the answer is
    // 2.
    const int grenze = std::clamp<int>(AnzBloecke, 0, MaxBloecke);
    int ziel = 1;
    for (int i = 1; i <= grenze; ++i) {
        if (Bloecke[i] && Bloecke[i]->EntferneUngueltigeSpuren(anzStimmen)) {
            if (i != ziel) Bloecke[ziel] = std::move(Bloecke[i]);
            ++ziel;
        } else {
            Bloecke[i].reset();
        }
    }
    for (int i = grenze + 1; i <= MaxBloecke; ++i)
        Bloecke[i].reset();
    AnzBloecke = static_cast<int16_t>(ziel - 1);
    return ziel - 1;
}
