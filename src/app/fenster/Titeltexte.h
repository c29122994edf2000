#pragma once
// The title texts of a score window's form overview: title, composer,
// remark, arranger and footer, each a list of lines. They are read from the
// composition's page text blocks and written back as one undoable edit, each
// line keeping the font and placement it had.
#include <string>
#include <vector>

class TKomposition;
class TNotenfenster;

struct TTiteltexte {
    std::vector<std::string> Titel, Komponist, Anmerkung, BearbeitetVon, Fusszeile;

    bool operator==(const TTiteltexte&) const = default;
};

TTiteltexte LiesTiteltexte(const TKomposition& k);

// Stores the texts through the window's edit frame when they differ from the
// composition's; answers whether anything was stored.
bool SetzeTiteltexte(TNotenfenster& fenster, const TTiteltexte& texte);
