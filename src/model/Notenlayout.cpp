/*
 * Implements the layout settings declared in the header: construction with the single-voice
 * defaults, deep copying of the owned template system, setters that check values against the page
 * size, millimetre/pixel conversion in the current view, per-page geometry and repair of values
 * after loading. All page-geometry queries end in MmZuPixel, which reads the staff space, note
 * size and resolution only through the Wirksame… helpers. Those helpers swap unusable stored
 * values for defaults, so no conversion divides by zero. PruefeNachLaden and the constructor share
 * the single-voice defaults below, so a repaired single-voice layout matches a new one.
 */
#include "model/Notenlayout.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "model/NotenSystem.h"
#include "model/Vorgaben.h"

namespace {
// Used by both the constructor and PruefeNachLaden, so the single-voice defaults live in one
// place.
constexpr int16_t RandLinksEinzelstimme = 10;
constexpr int16_t TitelErsteEinzelstimme = 43;

// Conversions work in 64 bits; large millimetre, pixel or resolution values saturate at the int
// limits instead of wrapping.
int AufIntBegrenzt(int64_t wert) {
    return static_cast<int>(std::clamp<int64_t>(wert, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// Puts `wert` back to `standard` when `gueltig` is false; notes the change.
template <typename T> void Korrigiere(T& wert, bool gueltig, T standard, bool& geaendert) {
    if (!gueltig) {
        wert = standard;
        geaendert = true;
    }
}
} // namespace

TNotenlayout::TNotenlayout(bool einzelstimmenlayout) {
    FEinzelstimmenlayout = einzelstimmenlayout;
    if (einzelstimmenlayout) {
        RandLinks = RandLinksEinzelstimme;
        TitelErste = TitelErsteEinzelstimme;
    }
    // Replaces the member default (true) with the configured preset; copies keep the value of the
    // layout they copy.
    Seitenautomatik = Vorgaben().LayoutautomatikVoreingestellt;
}

// The base copy takes every plain value; the template system gets its own copy, so two layouts
// never share one, and a null template stays null.
TNotenlayout::TNotenlayout(const TNotenlayout& andere)
    : TNotenlayoutWerte(andere),
      Systemvorlage(andere.Systemvorlage ? andere.Systemvorlage->Kopie() : nullptr) {}

TNotenlayout& TNotenlayout::operator=(const TNotenlayout& andere) {
    if (this != &andere) {
        // The full copy is built before *this is touched, so if building it throws, this layout
        // stays as it was; the move then takes over the fresh template system.
        TNotenlayout kopie(andere);
        *this = std::move(kopie);
    }
    return *this;
}

// A moved-from layout is left with no template system.
TNotenlayout::TNotenlayout(TNotenlayout&&) noexcept = default;
TNotenlayout& TNotenlayout::operator=(TNotenlayout&&) noexcept = default;
TNotenlayout::~TNotenlayout() = default;

std::unique_ptr<TNotenlayout> TNotenlayout::Kopie() const {
    return std::make_unique<TNotenlayout>(*this);
}

// ---- Setters ---------------------------------------------------------------

bool TNotenlayout::SetRandLinks(int mm) {
    // 0 < mm <= Blattbreite / 2; for integers mm * 2 <= Blattbreite says the same.
    if (mm <= 0 || 2 * static_cast<int64_t>(mm) > Blattbreite) return false;
    // The cast cannot lose bits: mm is at most half of Blattbreite, itself an int16_t. With
    // Blattbreite 210, 1..105 is accepted and 106 is refused (212 > 210); the 64-bit product keeps
    // 2 * mm from overflowing for huge inputs.
    RandLinks = static_cast<int16_t>(mm);
    return true;
}

bool TNotenlayout::SetRandRechts(int mm) {
    if (mm <= 0 || 2 * static_cast<int64_t>(mm) > Blattbreite) return false;
    RandRechts = static_cast<int16_t>(mm);
    return true;
}

bool TNotenlayout::SetFussErste(int mm) {
    // Unlike the margins, a footer of 0 is allowed; with Blatthoehe 297 the accepted range is
    // 0..148.
    if (mm < 0 || 2 * static_cast<int64_t>(mm) > Blatthoehe) return false;
    FussErste = static_cast<int16_t>(mm);
    return true;
}

bool TNotenlayout::SetFussSonst(int mm) {
    if (mm < 0 || 2 * static_cast<int64_t>(mm) > Blatthoehe) return false;
    FussSonst = static_cast<int16_t>(mm);
    return true;
}

// Steps of 25 units from -300 up to -100, each giving one pixel more; for example -160 gives 8,
// because it is not <= -175 but is <= -150.
int TNotenlayout::NotenlinienabstandFuerNotengroesse(int notengroesse) {
    if (notengroesse <= -275) return 3; // -300..-275 (and anything smaller)
    if (notengroesse <= -250) return 4;
    if (notengroesse <= -225) return 5;
    if (notengroesse <= -200) return 6;
    if (notengroesse <= -175) return 7;
    if (notengroesse <= -150) return 8;
    if (notengroesse <= -125) return 9;
    if (notengroesse <= -100) return 10;
    return 4; // above -100
}

bool TNotenlayout::SetNotengroesse(int wert) {
    if (wert < KleinsteNotengroesse || wert > GroessteNotengroesse) return false;
    const int alt = Notengroesse;
    const int tabelle = NotenlinienabstandFuerNotengroesse(wert);
    // One step per full 20 units of change; the branches below move the space by steps + 1.
    const int schritte = std::abs(wert - alt) / 20;
    int abstand = Notenlinienabstand;
    // Shrinking lowers the space (never below 3) and growing raises it, both capped by the table
    // value. A space of 3 or less when shrinking, or 9 or more when growing, is left alone, and an
    // unchanged size skips both branches.
    if (wert < alt) {
        if (abstand > 3) abstand = std::min(tabelle, std::max(3, abstand - schritte - 1));
    } else if (wert > alt) {
        if (abstand < 9) abstand = std::min(tabelle, abstand + schritte + 1);
    }
    // Applied in every case, an unchanged size included. Example: size -150 to -100 with space 7
    // gives table 10 and steps 2, so min(10, 7 + 3) = 10, which this switch lowers to 9.
    switch (abstand) {
    case 8:
        abstand = 7;
        break;
    case 10:
        abstand = 9;
        break;
    case 12:
    case 13:
        abstand = 11;
        break;
    default:
        break;
    }
    Notenlinienabstand = static_cast<uint8_t>(abstand);
    Notengroesse = static_cast<int16_t>(wert);
    return true;
}

bool TNotenlayout::SetNotenlinienabstand(int wert) {
    if (wert < 0 || wert > 255) return false;
    // Storing 5 for 0 keeps the divisor in PixelZuMm nonzero without waiting for PruefeNachLaden.
    Notenlinienabstand = static_cast<uint8_t>(wert == 0 ? NotenlinienabstandStattNull : wert);
    return true;
}

void TNotenlayout::SetArbeitsansicht(bool an) {
    // The cap applies only on a switch from the working view to the print view; turning the view
    // on, or setting it to its current value, leaves the staff space unchanged.
    if (Arbeitsansicht && !an && Notenlinienabstand > GroessterNotenlinienabstandDruckansicht)
        Notenlinienabstand = GroessterNotenlinienabstandDruckansicht;
    Arbeitsansicht = an;
}

bool TNotenlayout::SetPixelProZoll(int dpi) {
    if (dpi <= 0 || dpi > GroesstePixelProZoll) return false;
    FPixelProZoll = dpi;
    return true;
}

// ---- Conversions -----------------------------------------------------------

int TNotenlayout::WirksamerNotenlinienabstand() const {
    return Notenlinienabstand == 0 ? NotenlinienabstandStattNull : Notenlinienabstand;
}

int TNotenlayout::WirksameNotengroesse() const {
    return (Notengroesse < KleinsteNotengroesse || Notengroesse > GroessteNotengroesse)
               ? StandardNotengroesse
               : Notengroesse;
}

int TNotenlayout::WirksamePixelProZoll() const {
    return FPixelProZoll > 0 && FPixelProZoll <= GroesstePixelProZoll ? FPixelProZoll
                                                                      : StandardPixelProZoll;
}

int TNotenlayout::MmZuPixel(int mm) const {
    // Example: 210 mm at 96 dpi gives 201600 / 254 = 793. With space 7, the working view gives 793
    // * 7 / 5 = 1110; the print view at note size -150 gives 793 * 7 * 150 / 1000 = 832.
    const int64_t pixel = static_cast<int64_t>(mm) * 10 * WirksamePixelProZoll() / 254;
    const int64_t abstand = WirksamerNotenlinienabstand();
    // pixel * abstand / 5 [* -Notengroesse / 200] as one exact fraction,
    // truncated once: the same as computing the fraction step by step and
    // truncating at the end, without floating-point error.
    if (Arbeitsansicht) return AufIntBegrenzt(pixel * abstand / 5);
    return AufIntBegrenzt(pixel * abstand * -static_cast<int64_t>(WirksameNotengroesse()) / 1000);
}

int TNotenlayout::PixelZuMm(int pixel) const {
    // Each of the up to three divisions truncates, so this is not an exact inverse of MmZuPixel.
    // Example: 832 px, space 7, 96 dpi, size -150 gives 4160 / 7 = 594, then 150876 / 960 = 157,
    // then -31400 / -150 = 209 mm, where 210 mm went in.
    int64_t wert = static_cast<int64_t>(pixel) * 5 / WirksamerNotenlinienabstand();
    wert = wert * 254 / (static_cast<int64_t>(WirksamePixelProZoll()) * 10);
    // Multiplying by -200 and dividing by a negative size keeps the result positive.
    if (!Arbeitsansicht) wert = wert * -200 / WirksameNotengroesse();
    return AufIntBegrenzt(wert);
}

// ---- Page geometry ---------------------------------------------------------

// The working view's page is the window's area; until a window has given
// one (a score laid out without a window) it is the sheet's.
int TNotenlayout::GetSeitenbreite() const {
    return MmZuPixel(Arbeitsansicht && ArbeitsBreite > 0 ? ArbeitsBreite : Blattbreite);
}

int TNotenlayout::GetSeitenhoehe() const {
    return MmZuPixel(Arbeitsansicht && ArbeitsHoehe > 0 ? ArbeitsHoehe : Blatthoehe);
}

int TNotenlayout::GetLinkerRand(int seite) const {
    if (Arbeitsansicht) return MmZuPixel(ArbeitsRandLinks);
    // Pages below 1 count as page 1, which is odd, so only pages 2, 4, … of a double-sided layout
    // swap; there page 2 takes RandRechts as its left margin.
    const bool getauscht = Beidseitig && std::max(seite, 1) % 2 == 0;
    return MmZuPixel(getauscht ? RandRechts : RandLinks);
}

int TNotenlayout::GetRechterRand(int seite) const {
    if (Arbeitsansicht) return MmZuPixel(ArbeitsRandRechts);
    const bool getauscht = Beidseitig && std::max(seite, 1) % 2 == 0;
    return MmZuPixel(getauscht ? RandLinks : RandRechts);
}

int TNotenlayout::GetOberrand(int seite) const {
    if (Arbeitsansicht) return MmZuPixel(ArbeitsOben);
    if (seite <= 1) return MmZuPixel(KopfErste + TitelErste);
    return MmZuPixel(KopfSonst + TitelSonst);
}

int TNotenlayout::GetUnterrand(int seite) const {
    if (Arbeitsansicht) return MmZuPixel(ArbeitsUnten);
    return MmZuPixel(seite <= 1 ? FussErste : FussSonst);
}

// ---- Validation ------------------------------------------------------------

bool TNotenlayout::PruefeNachLaden() {
    // A default-constructed value set supplies the repair values; only the left margin and first
    // title area are replaced for the single-voice layout.
    const TNotenlayoutWerte standard;
    const int16_t standardRandLinks =
        FEinzelstimmenlayout ? RandLinksEinzelstimme : standard.RandLinks;
    const int16_t standardTitelErste =
        FEinzelstimmenlayout ? TitelErsteEinzelstimme : standard.TitelErste;
    bool geaendert = false;

    Korrigiere(Notengroesse,
               Notengroesse >= KleinsteNotengroesse && Notengroesse <= GroessteNotengroesse,
               standard.Notengroesse, geaendert);
    Korrigiere(Notenlinienabstand, Notenlinienabstand != 0,
               static_cast<uint8_t>(NotenlinienabstandStattNull), geaendert);
    // The same range that SetPixelProZoll accepts.
    if (FPixelProZoll <= 0 || FPixelProZoll > GroesstePixelProZoll) {
        FPixelProZoll = StandardPixelProZoll;
        geaendert = true;
    }

    // Page size first: the margin and footer limits depend on it.
    Korrigiere(Blattbreite, Blattbreite > 0, standard.Blattbreite, geaendert);
    Korrigiere(Blatthoehe, Blatthoehe > 0, standard.Blatthoehe, geaendert);
    // 2 * rand is computed in int, so a large int16_t margin cannot overflow. Example: Blattbreite
    // 210 and RandLinks 120 gives 240 > 210, so the margin goes back to its default.
    auto randGueltig = [this](int16_t rand) { return rand > 0 && 2 * rand <= Blattbreite; };
    Korrigiere(RandLinks, randGueltig(RandLinks), standardRandLinks, geaendert);
    Korrigiere(RandRechts, randGueltig(RandRechts), standard.RandRechts, geaendert);
    auto fussGueltig = [this](int16_t fuss) { return fuss >= 0 && 2 * fuss <= Blatthoehe; };
    Korrigiere(FussErste, fussGueltig(FussErste), standard.FussErste, geaendert);
    Korrigiere(FussSonst, fussGueltig(FussSonst), standard.FussSonst, geaendert);
    Korrigiere(KopfErste, KopfErste >= 0, standard.KopfErste, geaendert);
    Korrigiere(TitelErste, TitelErste >= 0, standardTitelErste, geaendert);
    Korrigiere(KopfSonst, KopfSonst >= 0, standard.KopfSonst, geaendert);
    Korrigiere(TitelSonst, TitelSonst >= 0, standard.TitelSonst, geaendert);

    Korrigiere(ArbeitsBreite, ArbeitsBreite >= 0, standard.ArbeitsBreite, geaendert);
    Korrigiere(ArbeitsHoehe, ArbeitsHoehe >= 0, standard.ArbeitsHoehe, geaendert);
    Korrigiere(ArbeitsRandLinks, ArbeitsRandLinks >= 0, standard.ArbeitsRandLinks, geaendert);
    Korrigiere(ArbeitsRandRechts, ArbeitsRandRechts >= 0, standard.ArbeitsRandRechts, geaendert);
    Korrigiere(ArbeitsOben, ArbeitsOben >= 0, standard.ArbeitsOben, geaendert);
    Korrigiere(ArbeitsUnten, ArbeitsUnten >= 0, standard.ArbeitsUnten, geaendert);
    Korrigiere(Bildschirmbreite, Bildschirmbreite >= 0, standard.Bildschirmbreite, geaendert);
    Korrigiere(Bildschirmhoehe, Bildschirmhoehe >= 0, standard.Bildschirmhoehe, geaendert);

    // Selector bytes that drawing code uses as indices.
    Korrigiere(TaktAnzahl, TaktAnzahl <= 8, standard.TaktAnzahl, geaendert);
    Korrigiere(Seitenzahlposition, Seitenzahlposition <= 6, standard.Seitenzahlposition, geaendert);
    Korrigiere(Format, Format <= 2, standard.Format, geaendert);
    Korrigiere(Notenschrift, Notenschrift <= 2, standard.Notenschrift, geaendert);
    Korrigiere(Teilbeschriftung, Teilbeschriftung <= 3, standard.Teilbeschriftung, geaendert);
    Korrigiere(Komponistanzeige, Komponistanzeige <= 1, standard.Komponistanzeige, geaendert);
    return geaendert;
}
