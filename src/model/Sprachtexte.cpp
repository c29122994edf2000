/*
 * Loads the user-interface texts. The main list texte.txt comes from the Texte folder of the
 * program directory. Main text 192 may then send the named lists to another folder. Each list name
 * in NamenDerListen gets an entry in listen_, in that order. Files that cannot be read are noted
 * in fehler_, except Notenschrift.txt. Lookups by number or name answer shared empty values when
 * nothing matches. Sprachtexte() loads once, on first use, from Ressourcenverzeichnis.
 */
#include "model/Sprachtexte.h"

#include <cstdlib>
#include <fstream>

namespace {
// Shared empty values, so lookups can return references that stay valid.
const std::string leererText;
const std::vector<std::string> leereListe;

std::string OhneZeilenende(std::string zeile) {
    // Removes the carriage return that getline leaves at the end of CRLF lines.
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == '\n'))
        zeile.pop_back();
    return zeile;
}

// Language-list paths are written with Windows separators in older folders.
std::filesystem::path Relativpfad(std::string text) {
    for (char& c : text)
        if (c == '\\') c = '/';
    return std::filesystem::path(text);
}
} // namespace

const std::vector<std::string_view>& TSprachtexte::NamenDerListen() {
    static const std::vector<std::string_view> namen = {
        "Kopfform.txt", "GtonBK.txt", "GtonB.txt", "GtonK.txt", "GtDoppel.txt", "Skalen.txt",
        "Interval.txt", "Intervab.txt", "TonBedeu.txt", "NKlang.txt", "Lage.txt", "cbLage.txt",
        "Bezugton.txt", "Termart.txt", "Vergltyp.txt", "Operatyp.txt", "moperato.txt",
        "Interpre.txt", "cbTonhoe.txt", "undoder.txt", "bezmuste.txt", "nwerte.txt",
        "nwerte2.txt", "notehals.txt", "instgrup.txt", "bank1.txt", "bank2.txt", "bank3.txt",
        "bank4.txt", "bank5.txt", "bank6.txt", "bank7.txt", "bank8.txt", "bank9.txt",
        "bank10.txt", "bank11.txt", "bank12.txt", "bank13.txt", "bank14.txt", "bank15.txt",
        "bank16.txt", "notation.txt", "unterueb.txt", "neu.txt", "copver.txt", "schlue.txt",
        "rgschlue.txt", "durmoll.txt", "stimdef.txt", "PartForm.txt", "diacrom.txt",
        "MainTabs.txt", "TabBlock.txt", "EinfEntf.txt", "Taktabku.txt", "TaktAnze.txt",
        "TabTemp.txt", "SchriTyp.txt", "ZeileTyp.txt", "Laytabs.txt", "ZeilTakt.txt",
        "Format.txt", "SeitenNr.txt", "KompAnz.txt", "TeilBes.txt", "ausricht.txt",
        "balken.txt", "Stil.txt", "Farbe.txt", "Controler.txt", "Instrumentgruppen.txt",
        "Holz.txt", "Blech.txt", "gesang.txt", "Perc.txt", "Tast.txt", "Streicher.txt",
        "HolzP.txt", "BlechP.txt", "gesangP.txt", "StreicherP.txt", "PercP.txt", "TastP.txt",
        "Vorzeichen.txt", "Blattformate.txt", "Blattformate_mm.txt", "Stufen1.txt",
        "Stufen2.txt", "Stufen3.txt", "Stufen4.txt", "StufenK1.txt", "StufenK2.txt",
        "MStufen1.txt", "MStufen2.txt", "MStufen3.txt", "MStufen4.txt", "MStufenK1.txt",
        "MStufenK2.txt", "ZSym.txt", "PSym.txt", "TSym.txt", "NSym.txt", "KSym.txt",
        "BmpList.txt", "VorBmpList.txt", "Notenschrift.txt", "iniTexte.txt", "FehlerTx.txt",
        "names.txt", "hints.txt"};
    return namen;
}

bool TSprachtexte::LiesListe(const std::filesystem::path& datei, std::vector<std::string>& ziel) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return false;
    // The target is cleared only once the file has opened, so a failed read leaves it as it was.
    ziel.clear();
    std::string zeile;
    while (std::getline(ein, zeile))
        ziel.push_back(OhneZeilenende(zeile));
    // A UTF-8 byte-order mark is not part of line 0.
    if (!ziel.empty() && ziel.front().rfind("\xEF\xBB\xBF", 0) == 0) ziel.front().erase(0, 3);
    return true;
}

void TSprachtexte::Laden(const std::filesystem::path& programmVerzeichnis) {
    programmverzeichnis_ = programmVerzeichnis;
    hauptliste_.clear();
    listen_.clear();
    fehler_.clear();
    // Set regardless of whether the files below can be read.
    geladen_ = true;

    const std::string fehlerText = "Dateifehler bei Zugriff auf ";
    sprachverzeichnis_ = programmverzeichnis_ / "Texte";
    if (!LiesListe(sprachverzeichnis_ / "texte.txt", hauptliste_))
        fehler_.push_back(fehlerText + sprachverzeichnis_.string());

    // Runs after the main list is read. When that list failed or has fewer than 193 lines, Text
    // answers empty and the Texte folder stays.
    if (!Text(192).empty()) sprachverzeichnis_ = Arbeitsverzeichnis(192);

    for (std::string_view name : NamenDerListen()) {
        BenannteListe liste{std::string(name), {}};
        // An unreadable list still gets an entry, with no lines, so every name in NamenDerListen
        // is present.
        const bool gelesen = LiesListe(sprachverzeichnis_ / liste.name, liste.zeilen);
        if (!gelesen && name != "Notenschrift.txt")
            fehler_.push_back(fehlerText + (sprachverzeichnis_ / liste.name).string());
        listen_.push_back(std::move(liste));
    }
    standardErweiterung_ = "vlm";
}

const std::string& TSprachtexte::Text(int nr) const {
    // Negative or past-the-end numbers get the shared empty string.
    if (nr < 0 || nr >= static_cast<int>(hauptliste_.size())) return leererText;
    return hauptliste_[static_cast<size_t>(nr)];
}

const std::vector<std::string>& TSprachtexte::Liste(std::string_view name) const {
    // Linear search; the first list with that name wins.
    for (const BenannteListe& liste : listen_)
        if (liste.name == name) return liste.zeilen;
    return leereListe;
}

std::filesystem::path TSprachtexte::Arbeitsverzeichnis(int zeile) const {
    // Backslashes are turned into slashes first. An absolute path in the text replaces the program
    // directory, as std::filesystem's operator/ does.
    return programmverzeichnis_ / Relativpfad(Text(zeile));
}

std::filesystem::path Ressourcenverzeichnis() {
    // A non-empty environment variable takes priority over everything else.
    if (const char* env = std::getenv("VELMOR_RESOURCES"); env && *env) return env;
    std::error_code fehler;
    // Reads the executable's path through the Linux /proc link. The installed layout is two levels
    // up, under share. It is used only if its texte.txt exists.
    const auto programm = std::filesystem::read_symlink("/proc/self/exe", fehler);
    if (!fehler) {
        const auto installiert = programm.parent_path().parent_path() / "share" / "velmor";
        if (std::filesystem::exists(installiert / "Texte" / "texte.txt")) return installiert;
    }
    // The last fallback is the resource path fixed at build time.
    return VELMOR_SOURCE_RESOURCES;
}

TSprachtexte& Sprachtexte() {
    // A function-local static, so it is built once and loaded on first use.
    static TSprachtexte texte;
    if (!texte.Geladen()) texte.Laden(Ressourcenverzeichnis());
    return texte;
}

const std::string& Text(int nr) { return Sprachtexte().Text(nr); }
