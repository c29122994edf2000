#pragma once
// Texts in score files are single-byte Windows-1252, like the files' own
// tags; the program holds UTF-8. These convert on the way in and out.
#include <string>
#include <string_view>

// Characters Windows-1252 cannot hold (and broken UTF-8) become "?"; each
// one adds to `ersetzt`.
std::string Utf8ZuWin1252(std::string_view utf8, int& ersetzt);
// Every byte has a character: the five bytes 1252 leaves undefined map to
// the control characters of the same number, so that they survive a round trip.
std::string Win1252ZuUtf8(std::string_view win1252);
