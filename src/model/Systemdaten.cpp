/*
 * Keeps two owning singly linked chains: printed-system entries ordered by system number, each of
 * which may own a chain of per-line entries ordered by line number. Copies are built by appending
 * node after node in a loop, and destruction hands the successor chain to FreigebenIterativ, so
 * chain length never turns into recursion depth. Lookups scan from the entry they are called on
 * and fall back to visibility 1 and zero values. Writers run on the head, use −1 to leave a field
 * unchanged, and insert a node only for non-default values.
 */
#include "model/Systemdaten.h"

#include "model/Begrenzung.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Frees a chain iteratively: each node is destroyed with an empty `next`.
template <class T, class Nachfolger>
void FreigebenIterativ(std::unique_ptr<T>& kopf, Nachfolger nf) {
    std::unique_ptr<T> p = std::move(kopf);
    while (p) {
        // The successor is detached before the node is reset, so that node's destructor finds an
        // empty next and frees nothing beyond itself.
        std::unique_ptr<T> rest = std::move(nf(*p));
        p.reset();
        p = std::move(rest);
    }
}
} // namespace

// --- TSpezialZeilenInfo ------------------------------------------------------

TSpezialZeilenInfo::TSpezialZeilenInfo(const TSpezialZeilenInfo& a)
    : Zeile(a.Zeile), Sichtbar(a.Sichtbar), AbstandZurOberen(a.AbstandZurOberen) {
    // ziel is always the last node built, so each copied node is appended in source order without
    // recursion; the head's own fields come from the initializer list.
    TSpezialZeilenInfo* ziel = this;
    for (const TSpezialZeilenInfo* q = a.next.get(); q; q = q->next.get()) {
        auto neu = std::make_unique<TSpezialZeilenInfo>();
        neu->Zeile = q->Zeile;
        neu->Sichtbar = q->Sichtbar;
        neu->AbstandZurOberen = q->AbstandZurOberen;
        ziel->next = std::move(neu);
        ziel = ziel->next.get();
    }
}

TSpezialZeilenInfo& TSpezialZeilenInfo::operator=(const TSpezialZeilenInfo& anderer) {
    if (this != &anderer) {
        // The whole chain is copied before anything changes, so a failed allocation leaves *this
        // untouched; the move then replaces next, which frees the old chain through the iterative
        // destructor.
        TSpezialZeilenInfo kopie(anderer);
        *this = std::move(kopie);
    }
    return *this;
}

TSpezialZeilenInfo::~TSpezialZeilenInfo() {
    FreigebenIterativ(
        next, [](TSpezialZeilenInfo & n) -> auto& { return n.next; });
}

const TSpezialZeilenInfo* TSpezialZeilenInfo::Finde(int zeile) const {
    for (const TSpezialZeilenInfo* p = this; p; p = p->next.get()) {
        if (p->Zeile == zeile) return p;
    }
    return nullptr;
}

int TSpezialZeilenInfo::LeseVisible(int zeile) const {
    const TSpezialZeilenInfo* p = Finde(zeile);
    // A line without an entry counts as shown.
    return p ? p->Sichtbar : 1;
}

int32_t TSpezialZeilenInfo::LeseAbstandZurOberen(int zeile) const {
    const TSpezialZeilenInfo* p = Finde(zeile);
    return p ? p->AbstandZurOberen : 0;
}

int TSpezialZeilenInfo::GetAnzEintraege() const {
    int n = 0;
    for (const TSpezialZeilenInfo* p = this; p; p = p->next.get())
        ++n;
    return n;
}

TSpezialZeilenInfo* TSpezialZeilenInfo::Schreibe(std::unique_ptr<TSpezialZeilenInfo>& kopf,
                                                 int zeile, int32_t abstand, int sichtbar) {
    // The number is later stored in an int16_t, so only 0..32767 is accepted.
    if (zeile < 0 || zeile > std::numeric_limits<int16_t>::max()) return nullptr;
    TSpezialZeilenInfo* vor = nullptr;
    TSpezialZeilenInfo* p = kopf.get();
    // Stops at the first entry numbered >= zeile; vor stays null when the chain is empty or zeile
    // is not above the head's number.
    while (p && p->Zeile < zeile) {
        vor = p;
        p = p->next.get();
    }
    if (p && p->Zeile == zeile) {
        if (abstand != -1) p->AbstandZurOberen = abstand;
        // Any non-zero visibility is stored as 1.
        if (sichtbar != -1) p->Sichtbar = sichtbar != 0 ? 1 : 0;
        return p;
    }
    if (!(abstand > 0 || sichtbar == 0)) return nullptr;

    const int32_t neuerAbstand = std::max<int32_t>(abstand, 0);
    const uint8_t neueSichtbarkeit = sichtbar == 0 ? 0 : 1;
    auto neu = std::make_unique<TSpezialZeilenInfo>();
    if (!kopf) {
        neu->Zeile = static_cast<int16_t>(zeile);
        neu->Sichtbar = neueSichtbarkeit;
        neu->AbstandZurOberen = neuerAbstand;
        kopf = std::move(neu);
        return kopf.get();
    }
    if (!vor) {
        // Below the first entry: the head object stays at the head.
        TSpezialZeilenInfo& h = *kopf;
        neu->Zeile = h.Zeile;
        neu->Sichtbar = h.Sichtbar;
        neu->AbstandZurOberen = h.AbstandZurOberen;
        neu->next = std::move(h.next);
        h.next = std::move(neu);
        h.Zeile = static_cast<int16_t>(zeile);
        h.Sichtbar = neueSichtbarkeit;
        h.AbstandZurOberen = neuerAbstand;
        return &h;
    }
    neu->Zeile = static_cast<int16_t>(zeile);
    neu->Sichtbar = neueSichtbarkeit;
    neu->AbstandZurOberen = neuerAbstand;
    neu->next = std::move(vor->next);
    vor->next = std::move(neu);
    return vor->next.get();
}

// --- TSystemdaten --------------------------------------------------------------

TSystemdaten::TSystemdaten(const TSystemdaten& a)
    : Nummer(a.Nummer), Zusatzplatz(a.Zusatzplatz), TaktZahl(a.TaktZahl),
      EinschubLinks(a.EinschubLinks),
      SpezialZeilenInfo(a.SpezialZeilenInfo ? a.SpezialZeilenInfo->Kopie() : nullptr) {
    TSystemdaten* ziel = this;
    for (const TSystemdaten* q = a.next.get(); q; q = q->next.get()) {
        auto neu = std::make_unique<TSystemdaten>();
        neu->Nummer = q->Nummer;
        neu->Zusatzplatz = q->Zusatzplatz;
        neu->TaktZahl = q->TaktZahl;
        neu->EinschubLinks = q->EinschubLinks;
        // Each per-line chain is copied deeply through Kopie, so the copy shares no nodes with the
        // source.
        if (q->SpezialZeilenInfo) neu->SpezialZeilenInfo = q->SpezialZeilenInfo->Kopie();
        ziel->next = std::move(neu);
        ziel = ziel->next.get();
    }
}

TSystemdaten& TSystemdaten::operator=(const TSystemdaten& anderer) {
    if (this != &anderer) {
        TSystemdaten kopie(anderer);
        *this = std::move(kopie);
    }
    return *this;
}

TSystemdaten::~TSystemdaten() {
    FreigebenIterativ(
        next, [](TSystemdaten & n) -> auto& { return n.next; });
}

const TSystemdaten* TSystemdaten::Finde(int system) const {
    for (const TSystemdaten* p = this; p; p = p->next.get()) {
        if (p->Nummer == system) return p;
    }
    return nullptr;
}

TSystemdaten* TSystemdaten::Finde(int system) {
    // The non-const overload reuses the const search; casting away const is valid here because it
    // is reached only through a non-const object.
    return const_cast<TSystemdaten*>(std::as_const(*this).Finde(system));
}

int32_t TSystemdaten::GetZusatzplatz(int system) const {
    const TSystemdaten* p = Finde(system);
    return p ? p->Zusatzplatz : 0;
}

int TSystemdaten::GetTaktZahl(int system) const {
    const TSystemdaten* p = Finde(system);
    return p ? p->TaktZahl : 0;
}

int TSystemdaten::GetEinschubLinks(int system) const {
    const TSystemdaten* p = Finde(system);
    return p ? p->EinschubLinks : 0;
}

int TSystemdaten::LeseVisible(int system, int zeile) const {
    const TSystemdaten* p = Finde(system);
    // A missing system entry and a system without a per-line chain both answer visibility 1.
    return p && p->SpezialZeilenInfo ? p->SpezialZeilenInfo->LeseVisible(zeile) : 1;
}

int32_t TSystemdaten::LeseAbstandZurOberen(int system, int zeile) const {
    const TSystemdaten* p = Finde(system);
    return p && p->SpezialZeilenInfo ? p->SpezialZeilenInfo->LeseAbstandZurOberen(zeile) : 0;
}

int TSystemdaten::GetAnzEintraege() const {
    int n = 0;
    for (const TSystemdaten* p = this; p; p = p->next.get())
        ++n;
    return n;
}

TSystemdaten* TSystemdaten::EintragEinfuegen(int system, int32_t zusatzplatz, int16_t taktzahl,
                                             int16_t einschub) {
    TSystemdaten* vor = nullptr;
    TSystemdaten* p = this;
    // The search includes this head itself.
    while (p && p->Nummer < system) {
        vor = p;
        p = p->next.get();
    }
    // An existing entry keeps its values; both callers only get here after Finde found nothing for
    // the system.
    if (p && p->Nummer == system) return p;
    auto neu = std::make_unique<TSystemdaten>();
    if (!vor) {
        // Below the first entry: this (the head) stays at the head and its
        // contents move into the new entry directly after it.
        neu->Nummer = Nummer;
        neu->Zusatzplatz = Zusatzplatz;
        neu->TaktZahl = TaktZahl;
        neu->EinschubLinks = EinschubLinks;
        // The per-line chain travels with the old head's content; the head, now holding the new
        // system, is left with an empty one.
        neu->SpezialZeilenInfo = std::move(SpezialZeilenInfo);
        neu->next = std::move(next);
        next = std::move(neu);
        Nummer = system;
        Zusatzplatz = zusatzplatz;
        TaktZahl = taktzahl;
        EinschubLinks = einschub;
        return this;
    }
    neu->Nummer = system;
    neu->Zusatzplatz = zusatzplatz;
    neu->TaktZahl = taktzahl;
    neu->EinschubLinks = einschub;
    neu->next = std::move(vor->next);
    vor->next = std::move(neu);
    return vor->next.get();
}

TSystemdaten* TSystemdaten::SchreibeZusatzDaten(int system, int32_t zusatzplatz, int taktzahl,
                                                int einschub) {
    if (TSystemdaten* p = Finde(system)) {
        if (zusatzplatz != -1) p->Zusatzplatz = zusatzplatz;
        if (taktzahl != -1) p->TaktZahl = Begrenze16(taktzahl);
        if (einschub != -1) p->EinschubLinks = Begrenze16(einschub);
        return p;
    }
    // Example: with no entry for system 4, (4, 0, -1, 0) answers nullptr, while (4, -1, 3, -1)
    // inserts system 4 with extra space 0, bar count from 3 and indent 0.
    if (!(zusatzplatz > 0 || taktzahl > 0 || einschub > 0)) return nullptr;
    return EintragEinfuegen(system, std::max<int32_t>(zusatzplatz, 0),
                            Begrenze16(std::max(taktzahl, 0)), Begrenze16(std::max(einschub, 0)));
}

TSpezialZeilenInfo* TSystemdaten::SchreibeZusatzDatenFuerZeile(int system, int zeile,
                                                               int32_t abstand, int sichtbar) {
    // Checked before any system entry is created, so an out-of-range line never leaves an empty
    // system entry behind.
    if (zeile < 0 || zeile > std::numeric_limits<int16_t>::max()) return nullptr;
    TSystemdaten* p = Finde(system);
    if (!p) {
        // The same condition Schreibe uses for a new line entry, so a system entry is only created
        // when Schreibe will fill its empty per-line chain.
        if (!(abstand > 0 || sichtbar == 0)) return nullptr;
        p = EintragEinfuegen(system, 0, 0, 0);
    }
    return TSpezialZeilenInfo::Schreibe(p->SpezialZeilenInfo, zeile, abstand, sichtbar);
}
