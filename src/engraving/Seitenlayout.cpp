/*
 * Converts between the composition's current layout and the flat value set the page dialog edits.
 * Zeige copies fields out, turning the minimum system distance from layout units into staff
 * spaces. Uebernimm writes them back, clamping each value into the range its field can hold. The
 * format buttons and the preview work only on the value set, so nothing reaches the layout until
 * Uebernimm runs.
 */
#include "engraving/Seitenlayout.h"

#include <algorithm>
#include <cstdio>

#include "model/Komposition.h"
#include "model/NotenSystem.h"

namespace {
constexpr int A4Kurz = 210;
constexpr int A4Lang = 297;

// Saturates instead of wrapping, so 40000 is stored as 32767.
int16_t AlsShort(int wert) {
    return static_cast<int16_t>(std::clamp(wert, -32768, 32767));
}
// Clamps into 0..bis; for example, a bar count of 12 with bis 8 becomes 8.
uint8_t AlsByte(int wert, int bis) {
    return static_cast<uint8_t>(std::clamp(wert, 0, bis));
}

// A negative value leaves the field as it was.
void SetzeNichtnegativ(int16_t& feld, int mm) {
    if (mm >= 0) feld = AlsShort(mm);
}

// The distance is stored in fifths of a staff space, so 11 spaces become 55. A missing system
// template is created first; a negative input changes nothing.
void SetzeMindestabstand(TNotenlayout& layout, int staffSpaces) {
    if (staffSpaces < 0) return;
    if (!layout.Systemvorlage) layout.Systemvorlage = std::make_unique<TNotenSystem>();
    layout.Systemvorlage->SetMindestAbstandZumUnteren(staffSpaces * 5);
}

void SetzeKopfUndFuss(TNotenlayout& layout, const TSeitenlayoutWerte& w) {
    SetzeNichtnegativ(layout.KopfErste, w.KopfErste);
    SetzeNichtnegativ(layout.TitelErste, w.TitelErste);
    layout.SetFussErste(w.FussErste);
    SetzeNichtnegativ(layout.KopfSonst, w.KopfSonst);
    SetzeNichtnegativ(layout.TitelSonst, w.TitelSonst);
    layout.SetFussSonst(w.FussSonst);
}

void SetzeSchalter(TNotenlayout& layout, const TSeitenlayoutWerte& w) {
    layout.Beidseitig = w.Beidseitig;
    layout.NummerAbErsterSeite = w.NummerAbErsterSeite;
    layout.Instrumentnamen = w.Instrumentnamen;
    layout.InstrumentnamenNurErstes = w.InstrumentnamenNurErstes;
    layout.TitelAufAllenSeiten = w.TitelAufAllenSeiten;
    layout.TaktnummerZeilenanfang = w.TaktnummerZeilenanfang;
    layout.AkkordeImmer = w.AkkordeImmer;
    layout.KastenAbStart = w.KastenAbStart;
}
} // namespace

TSeitenlayoutWerte TSeitenlayout::Zeige(TKomposition& k) {
    const TNotenlayout& l = k.GetAktLayout();
    TSeitenlayoutWerte w;
    w.Schieber = TNotenlayout::SchiebepositionAusNotengroesse(l.Notengroesse);
    w.KeineTaktstriche = l.KeineTaktstriche;
    w.AkkordeOben = l.AkkordeOben;
    w.KopfErste = l.KopfErste, w.TitelErste = l.TitelErste, w.FussErste = l.FussErste;
    w.KopfSonst = l.KopfSonst, w.TitelSonst = l.TitelSonst, w.FussSonst = l.FussSonst;
    w.RandLinks = l.RandLinks, w.RandRechts = l.RandRechts;
    // Without a template, the distance of a default-constructed system is shown.
    const int abstand = l.Systemvorlage ? l.Systemvorlage->GetMindestAbstandZumUnteren()
                                        : TNotenSystem().GetMindestAbstandZumUnteren();
    // Integer division rounds down: 57 units show as 11 spaces.
    w.Mindestsystemabstand = abstand / 5;
    w.Blatthoehe = l.Blatthoehe, w.Blattbreite = l.Blattbreite;
    w.Seitenautomatik = l.Seitenautomatik;
    // The manual flag is not stored but derived from a nonzero bar count; Uebernimm stores 0 when
    // the flag is off.
    w.TaktzahlManuell = l.TaktAnzahl > 0;
    w.TaktAnzahl = l.TaktAnzahl;
    w.Format = l.Format;
    w.AuftaktIstErsterTakt = k.Seitenwert2 != 0;
    w.Teilbeschriftung = l.Teilbeschriftung;
    w.Komponistanzeige = l.Komponistanzeige;
    w.Seitenzahlposition = l.Seitenzahlposition;
    w.Beidseitig = l.Beidseitig, w.NummerAbErsterSeite = l.NummerAbErsterSeite;
    w.Instrumentnamen = l.Instrumentnamen, w.InstrumentnamenNurErstes = l.InstrumentnamenNurErstes;
    w.TitelAufAllenSeiten = l.TitelAufAllenSeiten,
    w.TaktnummerZeilenanfang = l.TaktnummerZeilenanfang;
    w.AkkordeImmer = l.AkkordeImmer, w.KastenAbStart = l.KastenAbStart;
    w.Notenschrift = l.Notenschrift;
    w.NummerAlle = k.Seitenwert1;
    w.ErsteSeitennummer = l.ErsteSeitennummer;
    return w;
}

// The order matters: a margin is checked against the page width in force
// when it is written, which is the old one.
void TSeitenlayout::Uebernimm(TKomposition& k, const TSeitenlayoutWerte& w) {
    TNotenlayout& l = k.GetAktLayout();
    l.SetSchiebeposition(w.Schieber);
    l.KeineTaktstriche = w.KeineTaktstriche;
    l.AkkordeOben = w.AkkordeOben;
    SetzeKopfUndFuss(l, w);
    l.SetRandLinks(w.RandLinks);
    l.SetRandRechts(w.RandRechts);
    SetzeMindestabstand(l, w.Mindestsystemabstand);
    // Non-positive sizes keep the old page size.
    if (w.Blatthoehe > 0) l.Blatthoehe = AlsShort(w.Blatthoehe);
    if (w.Blattbreite > 0) l.Blattbreite = AlsShort(w.Blattbreite);
    l.Seitenautomatik = w.Seitenautomatik;
    l.TaktAnzahl = w.TaktzahlManuell ? AlsByte(w.TaktAnzahl, 8) : 0;
    l.Format = AlsByte(w.Format, 2);
    k.Seitenwert2 = w.AuftaktIstErsterTakt ? 1 : 0;
    l.Teilbeschriftung = AlsByte(w.Teilbeschriftung, 3);
    // The single-part layout gets the same, already clamped labelling, so both layouts agree.
    k.GetEinzelstimmenlayout().Teilbeschriftung = l.Teilbeschriftung;
    l.Komponistanzeige = AlsByte(w.Komponistanzeige, 1);
    l.Seitenzahlposition = AlsByte(w.Seitenzahlposition, 6);
    SetzeSchalter(l, w);
    l.Notenschrift = AlsByte(w.Notenschrift, 2);
    k.Seitenwert1 = static_cast<int16_t>(std::clamp(w.NummerAlle, 0, 255));
    l.ErsteSeitennummer = AlsByte(w.ErsteSeitennummer, 255);
}

void TSeitenlayout::DinA4Hochformat(TSeitenlayoutWerte& w) {
    w.Blatthoehe = A4Lang;
    w.Blattbreite = A4Kurz;
    w.Format = 0;
}

void TSeitenlayout::DinA4Querformat(TSeitenlayoutWerte& w) {
    w.Blatthoehe = A4Kurz;
    w.Blattbreite = A4Lang;
    w.Format = 1;
}

void TSeitenlayout::Druckformat(TSeitenlayoutWerte& w, int breiteMm, int hoeheMm) {
    if (breiteMm <= 0 || hoeheMm <= 0) return;
    w.Blattbreite = breiteMm;
    w.Blatthoehe = hoeheMm;
    w.Format = 2;
}

void TSeitenlayout::Bildschirmformat(TSeitenlayoutWerte& w, const TKomposition& k) {
    // Reads the screen size from the main layout, not the current one. A size of 0 leaves the
    // values untouched because of Druckformat's check.
    const TNotenlayout& l = k.GetHauptlayout();
    Druckformat(w, l.Bildschirmbreite, l.Bildschirmhoehe);
}

std::string TSeitenlayout::Zoll(int mm) {
    char text[32];
    // For example, 12 mm gives 0.4724 and is shown as 0.47".
    std::snprintf(text, sizeof text, "%.2f\"", mm / 25.4);
    return text;
}

TSeitenvorschau TSeitenlayout::Vorschau(const TSeitenlayoutWerte& w, int hoehe) {
    TSeitenvorschau v;
    // Any non-positive size returns the all-zero preview, which also keeps the page height out of
    // the divisor when it is 0.
    if (w.Blatthoehe <= 0 || w.Blattbreite <= 0 || hoehe <= 0) return v;
    // Multiplies before dividing to keep precision: an A4 page 297 mm high in a 150-pixel box is
    // 210 × 150 / 297 = 106 pixels wide, and a 12 mm left margin lands at x 6.
    const auto skaliere = [&](int mm) { return mm * hoehe / w.Blatthoehe; };
    v.Hoehe = hoehe;
    v.Breite = skaliere(w.Blattbreite);
    v.Links = skaliere(w.RandLinks);
    v.Rechts = v.Breite - skaliere(w.RandRechts);
    // Only the first page's header, title and footer heights are drawn.
    v.Kopf = skaliere(w.KopfErste);
    v.Titel = skaliere(w.KopfErste + w.TitelErste);
    v.Fuss = hoehe - skaliere(w.FussErste);
    return v;
}
