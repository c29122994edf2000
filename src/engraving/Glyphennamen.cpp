/*
 * Reads the language folder's name list line by line, keeping the lines in file order.
 */
#include "engraving/Glyphennamen.h"

#include <fstream>

std::vector<std::string> LiesGlyphennamen(const std::filesystem::path& sprachverzeichnis) {
    std::vector<std::string> namen;
    std::ifstream ein(sprachverzeichnis / "Glyphennamen.txt");
    for (std::string zeile; std::getline(ein, zeile);) {
        // A trailing carriage return is stripped, so a file with CRLF line ends gives the same
        // names.
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        namen.push_back(zeile);
    }
    return namen;
}
