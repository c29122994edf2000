// The Open command's extension table.
#include <gtest/gtest.h>

#include "app/Dateiart.h"

// Upper and lower case give the same kind, a missing extension counts as a score, only the last
// extension decides (.vlm.vb is a backup), and dots in a folder name are no extension.
TEST(Dateiart, ExtensionDecidesWhatOpenDoesRegardlessOfLetterCase) {
    const struct {
        const char* pfad;
        TDateiart art;
    } faelle[] = {
        {"/a/stueck.vlm", TDateiart::Partitur},    {"/a/STUECK.VLM", TDateiart::Partitur},
        {"/a/stueck", TDateiart::Partitur},        {"/a/stueck.vlm.vb", TDateiart::Sicherung},
        {"lied.MID", TDateiart::Midi},             {"lied.mid", TDateiart::Midi},
        {"lied.XML", TDateiart::MusicXml},         {"alt.bsk", TDateiart::AltePartitur},
        {"bild.png", TDateiart::Unbekannt},        {"", TDateiart::Unbekannt},
        {"/ordner.mit.punkt/stueck", TDateiart::Partitur},
    };
    for (const auto& fall : faelle) EXPECT_EQ(DateiartVon(fall.pfad), fall.art) << fall.pfad;
}

// Only a name with no extension gains .vlm; an empty name stays empty.
TEST(Dateiart, ANameWithoutExtensionGetsTheScoreExtension) {
    EXPECT_EQ(MitPartiturendung("/a/stueck"), "/a/stueck.vlm");
    EXPECT_EQ(MitPartiturendung("/a/stueck.mid"), "/a/stueck.mid");
    EXPECT_EQ(MitPartiturendung(""), "");
}
