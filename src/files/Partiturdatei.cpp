#include "files/Partiturdatei.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "files/Datensaetze.h"
#include "files/KompositionNachLesen.h"
#include "model/Konsistenz.h"
#include "model/Sprachtexte.h"

namespace {
constexpr std::string_view Partiturkennung = "Bris";
constexpr std::string_view Vorlagenkennung = "Vorlage";
constexpr char AktuelleVersion = '9';
constexpr std::array<uint8_t, 2> FremdeKopfbytes{'r', 'o'};
constexpr size_t Kopflaenge = 7;
constexpr std::string_view Partiturendung = ".vlm";
constexpr std::string_view Sicherungsendung = ".vb";
constexpr std::string_view Zwischendateiendung = ".neu~";
constexpr int TextNichtLesbar = 38;
constexpr int TextZeichenErsetzt = 374;
constexpr int TextWiderspruechlich = 375;
constexpr int TextNichtGeschrieben = 376;
constexpr int TextNichtGeschriebenOhneVorige = 385;
constexpr int TextUnvollstaendig = 386;
// Notes tied over more bars than this at the cut are not looked for further.
constexpr int MaxWegzulassendeTakte = 64;
constexpr int TextZielIstOrdner = 387;

void SchreibeKopf(TSchreibpuffer& aus, const TKomposition& k) {
    aus.Daten() += Partiturkennung;
    aus.Byte(AktuelleVersion);
    const bool eigene = k.Kopfkennung[0] != 0;
    aus.Byte(eigene ? k.Kopfkennung[1] : FremdeKopfbytes[0]);
    aus.Byte(eigene ? k.Kopfkennung[2] : FremdeKopfbytes[1]);
}

// The heading: magic, version and two header bytes (the seven bytes of a
// template stand in their place). Files with any other magic are refused.
void LiesKopf(TPartiturLeser& l, TKomposition& k, std::span<const uint8_t> daten) {
    auto beginntMit = [&](std::string_view kennung) {
        return daten.size() >= kennung.size() && std::equal(kennung.begin(), kennung.end(), daten.begin());
    };
    if (daten.size() < Kopflaenge || !(beginntMit(Partiturkennung) || beginntMit(Vorlagenkennung)))
        throw EBriskoFormatException("keine Partitur- oder Vorlagendatei");
    l.Ein.Ueberspringe(Partiturkennung.size());
    l.AlteVersion = l.Ein.Byte() != AktuelleVersion;
    const uint8_t erstes = l.Ein.Byte();
    const uint8_t zweites = l.Ein.Byte();
    if (erstes == FremdeKopfbytes[0] || erstes == FremdeKopfbytes[1]) {
        k.Kopfkennung[0] = 0;
    } else {
        k.Kopfkennung = {1, erstes, zweites};
    }
}

bool EndetMitOhneGross(const std::string& text, std::string_view ende) {
    if (text.size() < ende.size()) return false;
    return std::equal(ende.begin(), ende.end(), text.end() - static_cast<std::ptrdiff_t>(ende.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

std::filesystem::path OhneDoppelteErweiterung(std::filesystem::path pfad) {
    const std::string text = pfad.string();
    const std::string doppelt = std::string(Partiturendung) + std::string(Partiturendung);
    if (EndetMitOhneGross(text, doppelt)) pfad = text.substr(0, text.size() - Partiturendung.size());
    return pfad;
}

std::filesystem::path MitEndung(const std::filesystem::path& pfad, std::string_view endung) {
    return std::filesystem::path(pfad.string() + std::string(endung));
}

// The message says that the previous version is kept only when there was one.
[[noreturn]] void Schreibfehler(const std::filesystem::path& pfad, const std::string& grund,
                                bool vorigeErhalten) {
    const int text = vorigeErhalten ? TextNichtGeschrieben : TextNichtGeschriebenOhneVorige;
    throw ESonstigeException(Text(text) + " " + pfad.string() + ": " + grund);
}

void SchreibeDatei(const std::filesystem::path& pfad, const std::string& bytes, bool vorige) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    if (!datei) Schreibfehler(pfad, "nicht anzulegen", vorige);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    if (!datei) Schreibfehler(pfad, "Schreiben abgebrochen", vorige);
}

// The new content goes to a file of its own first; only when it is complete
// does the previous file become the ".vb" copy and the new one take its name.
// A folder at the path is never taken for a previous version.
void ErsetzeDatei(const std::filesystem::path& pfad, const std::string& bytes) {
    std::error_code fehler;
    if (std::filesystem::is_directory(pfad, fehler))
        throw ESonstigeException(Text(TextZielIstOrdner) + " " + pfad.string());
    const bool vorige = std::filesystem::exists(pfad, fehler);
    const auto neu = MitEndung(pfad, Zwischendateiendung);
    try {
        SchreibeDatei(neu, bytes, vorige);
    } catch (...) {
        std::error_code egal;
        std::filesystem::remove(neu, egal);
        throw;
    }
    if (vorige) {
        const auto sicherung = MitEndung(pfad, Sicherungsendung);
        std::filesystem::remove(sicherung, fehler);
        std::filesystem::rename(pfad, sicherung, fehler);
        if (fehler) {
            std::filesystem::remove(neu, fehler);
            Schreibfehler(pfad, "die vorige Fassung lässt sich nicht sichern", true);
        }
    }
    std::filesystem::rename(neu, pfad, fehler);
    if (fehler) Schreibfehler(pfad, fehler.message(), vorige);
}

TSpeicherergebnis Speichere(std::filesystem::path pfad, const TKomposition& k, bool vorlage,
                            const TSpeicheroptionen& optionen) {
    TSpeicherergebnis ergebnis;
    const std::string bytes = Partiturbytes(k, vorlage, optionen, ergebnis.ErsetzteZeichen);
    ErsetzeDatei(OhneDoppelteErweiterung(std::move(pfad)), bytes);
    if (ergebnis.ErsetzteZeichen > 0) ergebnis.Hinweis = Text(TextZeichenErsetzt);
    return ergebnis;
}

std::string Fehlermeldung(const std::string& grund) { return Text(TextNichtLesbar) + " (" + grund + ")"; }
} // namespace

bool HatPartiturendung(const std::filesystem::path& pfad) {
    return EndetMitOhneGross(pfad.string(), Partiturendung);
}

std::string Partiturbytes(const TKomposition& k, bool vorlage, const TSpeicheroptionen& optionen,
                          int& ersetzteZeichen) {
    TPartiturSchreiber s(optionen);
    if (vorlage) s.Aus.Daten() += Vorlagenkennung;
    else SchreibeKopf(s.Aus, k);
    SchreibeKomposition(s, k, vorlage);
    ersetzteZeichen = s.Aus.ErsetzteZeichen();
    return std::move(s.Aus.Daten());
}

TSpeicherergebnis SpeichereKomposition(std::filesystem::path pfad, const TKomposition& k,
                                       const TSpeicheroptionen& optionen) {
    return Speichere(std::move(pfad), k, false, optionen);
}

TSpeicherergebnis SpeichereVorlage(std::filesystem::path pfad, const TKomposition& k) {
    return Speichere(std::move(pfad), k, true, {});
}

namespace {
// Reads the composition leaving `wegzulassendeTakte` bars off the end of music
// that the file's end cut short. The end of the file ends every open record:
// a file cut short gives what it holds, which must still pass the check.
std::unique_ptr<TKomposition> LiesGeprueft(std::span<const uint8_t> daten, int wegzulassendeTakte,
                                           bool& unvollstaendig, bool& slicesAbgeschnitten) {
    unvollstaendig = slicesAbgeschnitten = false;
    auto k = std::make_unique<TKomposition>();
    TPartiturLeser l(daten);
    l.WegzulassendeTakte = wegzulassendeTakte;
    LiesKopf(l, *k, daten);
    unvollstaendig = !LiesKomposition(l, *k);
    slicesAbgeschnitten = l.SlicesAbgeschnitten;
    VervollstaendigeGeleseneKomposition(*k);
    if (const auto widerspruch = PruefeKonsistenz(*k))
        throw EBriskoFormatException(Text(TextWiderspruechlich) + " " + *widerspruch);
    return k;
}

// A file cut inside its music usually ends inside a note; the bars from the
// one where that note begins are left off, one more at each try, so that the
// user gets every bar before the cut.
std::unique_ptr<TKomposition> LiesBisZumLetztenGanzenTakt(std::span<const uint8_t> daten,
                                                         bool& unvollstaendig) {
    for (int weg = 0;; ++weg) {
        bool abgeschnitten = false;
        try {
            return LiesGeprueft(daten, weg, unvollstaendig, abgeschnitten);
        } catch (const EBriskoFormatException&) {
            if (!unvollstaendig || !abgeschnitten || weg >= MaxWegzulassendeTakte) throw;
        }
    }
}
} // namespace

TLadeergebnis LadeKomposition(std::span<const uint8_t> daten, const std::string& pfad) {
    TLadeergebnis ergebnis;
    try {
        std::unique_ptr<TKomposition> k = LiesBisZumLetztenGanzenTakt(daten, ergebnis.Unvollstaendig);
        k->SetDateiname(pfad);
        ergebnis.Komposition = std::move(k);
        if (ergebnis.Unvollstaendig) ergebnis.Warnung = Text(TextUnvollstaendig);
    } catch (const std::exception& e) {
        ergebnis = {};
        ergebnis.Fehler = Fehlermeldung(e.what());
    }
    return ergebnis;
}

TLadeergebnis LadeKomposition(const std::filesystem::path& pfad) {
    TLadeergebnis ergebnis;
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) {
        ergebnis.DateiFehlt = !std::filesystem::exists(pfad, fehler);
        if (!ergebnis.DateiFehlt) ergebnis.Fehler = Fehlermeldung("keine Datei");
        return ergebnis;
    }
    std::ifstream datei(pfad, std::ios::binary);
    std::vector<uint8_t> daten((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    if (!datei.eof() && datei.fail()) {
        ergebnis.Fehler = Fehlermeldung("Lesefehler");
        return ergebnis;
    }
    return LadeKomposition(daten, pfad.string());
}
