/*
 * Loads the Bravura font and its SMuFL metadata, and turns glyph numbers from the glyph table into
 * SMuFL code points placed in staff spaces. The constructor reads the font, then the boxes and
 * anchors from metadata.json; any failure leaves one message and geladen_ false. Platzierung uses
 * boxes and anchors to put each glyph's reference point where the painter expects it, Zeichen
 * turns a character code and cell height into a glyph and staff space, and Umriss scales outlines
 * to that staff space.
 */
#include "platform/qt/Musikschrift.h"

#include <cmath>
#include <fstream>

#include <QFile>
#include <QFontDatabase>
#include <nlohmann/json.hpp>

#include "engraving/Glyphbezug.h"
#include "engraving/UrsprungsSymbole.h"
#include "platform/qt/SmuflGlyphen.h"

namespace {
// SMuFL fonts are designed with four staff spaces to the em.
constexpr double LinienabstaendeProEm = 4.0;
// The raw font is loaded at 400 px per em, so one staff space is 100 units; Umriss divides by
// this, e.g. a 25 px staff space scales outlines by 0.25.
constexpr double RohgroesseProLinienabstand = 100.0;

QPointF LiesPunkt(const nlohmann::json& wert) {
    return {wert.at(0).get<double>(), wert.at(1).get<double>()};
}
} // namespace

QString Musikschriftordner() {
    // The environment variable wins over the build-time folder; with neither, the constructor
    // looks for "/bravura.otf".
    const QByteArray umgebung = qgetenv("VELMOR_FONT_DIR");
    if (!umgebung.isEmpty()) return QString::fromLocal8Bit(umgebung);
#ifdef VELMOR_FONT_DIR
    return QStringLiteral(VELMOR_FONT_DIR);
#else
    return {};
#endif
}

TMusikschrift::TMusikschrift(const TUrsprungsSymbole& tabelle, const QString& ordner) : tabelle_(tabelle) {
    const QString datei = ordner + "/bravura.otf";
    QFile font(datei);
    if (!font.open(QIODevice::ReadOnly)) {
        fehlermeldung_ = QStringLiteral("Musikschrift %1 nicht gefunden; Symbole werden als Bitmaps gezeichnet")
                             .arg(datei);
        return;
    }
    const QByteArray daten = font.readAll();
    // The same bytes are loaded twice: as a raw font for outlines and as an application font whose
    // family name text drawing uses.
    schrift_.loadFromData(daten, RohgroesseProLinienabstand * LinienabstaendeProEm, QFont::PreferNoHinting);
    const int id = QFontDatabase::addApplicationFontFromData(daten);
    const QStringList familien = QFontDatabase::applicationFontFamilies(id);
    if (!schrift_.isValid() || familien.isEmpty()) {
        fehlermeldung_ = QStringLiteral("Musikschrift %1 ist beschädigt; Symbole werden als Bitmaps gezeichnet")
                             .arg(datei);
        return;
    }
    familie_ = familien.front();
    LiesMetadaten(ordner + "/metadata.json");
    // LiesMetadaten reports failure only through fehlermeldung_, so the font counts as loaded only
    // when the metadata left no message.
    geladen_ = fehlermeldung_.isEmpty();
}

void TMusikschrift::LiesMetadaten(const QString& datei) {
    std::ifstream ein(datei.toStdString());
    // Parsing without exceptions: a missing file or bad JSON gives a discarded value instead of
    // throwing.
    const nlohmann::json metadaten = nlohmann::json::parse(ein, nullptr, false);
    if (metadaten.is_discarded() || !metadaten.is_object()) {
        fehlermeldung_ = QStringLiteral("Metadaten der Musikschrift %1 fehlen oder sind beschädigt; Symbole werden "
                                        "als Bitmaps gezeichnet")
                             .arg(datei);
        return;
    }
    try {
        // Missing keys read as empty objects, so Box and Anker then answer nothing.
        const nlohmann::json boxen = metadaten.value("glyphBBoxes", nlohmann::json::object());
        const nlohmann::json anker = metadaten.value("glyphsWithAnchors", nlohmann::json::object());
        for (const auto& [name, box] : boxen.items()) {
            const QPointF sw = LiesPunkt(box.at("bBoxSW"));
            const QPointF ne = LiesPunkt(box.at("bBoxNE"));
            boxen_[name] = {sw.x(), sw.y(), ne.x(), ne.y()};
        }
        for (const auto& [name, glyphanker] : anker.items())
            for (const auto& [ankername, punkt] : glyphanker.items()) anker_[name][ankername] = LiesPunkt(punkt);
    } catch (const nlohmann::json::exception&) {
        fehlermeldung_ = QStringLiteral("Metadaten der Musikschrift %1 sind beschädigt").arg(datei);
    }
}

bool TMusikschrift::IstMusikschriftName(std::string_view name) {
    return name == TUrsprungsSymbole::SchriftKlassisch || name == TUrsprungsSymbole::SchriftJazz ||
           name == TUrsprungsSymbole::SchriftErsatz || name == TUrsprungsSymbole::SchriftProfessionell;
}

std::optional<TMusikschrift::TBox> TMusikschrift::Box(const std::string& name) const {
    const auto it = boxen_.find(name);
    if (it == boxen_.end()) return std::nullopt;
    return it->second;
}

std::optional<QPointF> TMusikschrift::Anker(const std::string& name, const std::string& anker) const {
    const auto glyphe = anker_.find(name);
    if (glyphe == anker_.end()) return std::nullopt;
    const auto punkt = glyphe->second.find(anker);
    if (punkt == glyphe->second.end()) return std::nullopt;
    return punkt->second;
}

// The reference point of the glyph (engraving/Glyphbezug.h) is matched to the
// SMuFL glyph: on a line, the glyph's origin (or, for flags, the stem anchor)
// goes there; centred glyphs put the middle of their bounding box there.
std::vector<TMusikschrift::TTeil> TMusikschrift::Platzierung(int glyphe, const TGlyphMasse& m) const {
    const auto smufl = SmuflFuerGlyphe(glyphe);
    if (!smufl) return {};
    double bx = 0;
    double by = 0;
    BezugInLinienabstaenden(glyphe, m, tabelle_, bx, by);
    const bool aufLinie = GlyphBezug(glyphe).art == TGlyphBezug::Art::Linie;
    const double xf = smufl->breitenfaktor;

    // A pair is placed as one: its box spans from the first part to the last.
    const TSmuflTeil& erster = smufl->teile.front();
    // A glyph with no metadata box is placed as if its box were the point 0,0.
    const TBox box = Box(erster.name).value_or(TBox{0, 0, 0, 0});
    // E.g. a first box 1.2 wide and a last part 1.5 after the first give a span of 2.7 staff
    // spaces.
    const double gesamtbreite = (box.rechts - box.links) + smufl->teile.back().abstand;
    QPointF ursprung;
    if (aufLinie) {
        QPointF anker(0, 0);
        // The upward stem anchor is preferred, then the downward one; a glyph with neither uses
        // its own origin.
        if (auto a = Anker(erster.name, "stemUpNW")) anker = *a;
        else if (auto b = Anker(erster.name, "stemDownSW")) anker = *b;
        // SMuFL y points up while placement y points down, so the anchor's y is added; only x is
        // stretched by the width factor.
        ursprung = {bx - anker.x() * xf, by + anker.y()};
    } else {
        // E.g. a single part with box 0 to 2 wide and -0.5 to 1.5 high, width factor 1, puts the
        // origin at bx - 1, by + 0.5.
        ursprung = {bx - (box.links + gesamtbreite / 2) * xf, by + (box.unten + box.oben) / 2};
    }
    std::vector<TTeil> teile;
    for (const TSmuflTeil& teil : smufl->teile)
        teile.push_back({teil.codepoint, ursprung + QPointF(teil.abstand * xf, 0), xf, 1});
    return teile;
}

std::optional<TMusikschrift::TZeichen> TMusikschrift::Zeichen(std::string_view schrift, uint8_t code, int hoehe,
                                                              QPointF zelle) const {
    if (!geladen_ || !IstMusikschriftName(schrift) || hoehe <= 0) return std::nullopt;
    const bool professionell = schrift == TUrsprungsSymbole::SchriftProfessionell;
    const auto glyphe = tabelle_.GlypheZuZeichen(code, professionell);
    if (!glyphe) return std::nullopt;
    const int groesse = tabelle_.GetGroesse(*glyphe);
    // The cell height is (size x s + 1) div 5, so s follows from the height.
    const double linienabstand = hoehe * 5.0 / groesse;
    // The offset is in tenths of a staff space: offset 10 at a 2 px staff space lifts the box
    // corner 2 px above the cell.
    const double versatz = tabelle_.GetVersatz(*glyphe) / 10.0 * linienabstand;
    return TZeichen{*glyphe, linienabstand, zelle - QPointF(0, versatz)};
}

QPainterPath TMusikschrift::Umriss(char32_t codepoint, double linienabstand) const {
    if (!geladen_) return {};
    const QString text = QString::fromUcs4(&codepoint, 1);
    const QList<quint32> indizes = schrift_.glyphIndexesForString(text);
    // Index 0 is the font's missing-glyph entry, so a code point Bravura lacks yields an empty
    // outline.
    if (indizes.isEmpty() || indizes.front() == 0) return {};
    QPainterPath pfad = schrift_.pathForGlyph(indizes.front());
    QTransform skalierung;
    skalierung.scale(linienabstand / RohgroesseProLinienabstand, linienabstand / RohgroesseProLinienabstand);
    return skalierung.map(pfad);
}
