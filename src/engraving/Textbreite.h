#pragma once
// Text width for placing texts: the canvas cannot measure, so an average
// glyph width of half the text height stands in. Counted in characters, not
// bytes, so that umlauts do not widen a name.
#include <string>

inline int GeschaetzteBreite(const std::string& text, int hoehe) {
    int zeichen = 0;
    for (const unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++zeichen;
    return zeichen * hoehe / 2;
}
