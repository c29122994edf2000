// The bar line between two bars follows their repeat signs.
#include <gtest/gtest.h>

#include "engraving/Wiederholungsstrich.h"
#include "model/Slice.h"
#include "model/SymbolArten.h"
#include "model/SymbolEinfuegen.h"

// The line passed in is kept unless a repeat sign decides: a close on the bar before gives
// WiederholungEnde, an open on the bar after WiederholungAnfang, both give WiederholungBeide.
TEST(Wiederholungsstrich, RepeatSignsOfTheBarsOnEitherSideChooseTheLine) {
    struct Fall {
        bool zuVorher, aufNachher;
        TTaktstrichArt erwartet;
    };
    const Fall faelle[] = {
        {false, false, TTaktstrichArt::Schluss},
        {true, false, TTaktstrichArt::WiederholungEnde},
        {false, true, TTaktstrichArt::WiederholungAnfang},
        {true, true, TTaktstrichArt::WiederholungBeide},
    };
    for (const Fall& f : faelle) {
        T_PS vorher, nachher;
        if (f.zuVorher) ASSERT_TRUE(SymbolAnhaengen(&vorher, Symbolart::WiederholungZu, -1, 0));
        if (f.aufNachher) ASSERT_TRUE(SymbolAnhaengen(&nachher, Symbolart::WiederholungAuf, -1, 0));
        SymbolAnhaengen(&vorher, Symbolart::Fermate, -1, 0); // other signs do not count
        EXPECT_EQ(StrichZwischen(&vorher, &nachher, TTaktstrichArt::Schluss), f.erwartet)
            << f.zuVorher << f.aufNachher;
    }
    T_PS zu;
    SymbolAnhaengen(&zu, Symbolart::WiederholungZu, -1, 0);
    // A missing bar after still lets the close of the bar before replace the line passed in.
    EXPECT_EQ(StrichZwischen(&zu, nullptr, TTaktstrichArt::Schluss),
              TTaktstrichArt::WiederholungEnde)
        << "a repeat close on the last bar replaces the final line";
    // With no bars on either side the line passed in comes back unchanged.
    EXPECT_EQ(StrichZwischen(nullptr, nullptr, TTaktstrichArt::Einfach), TTaktstrichArt::Einfach);
}
