#pragma once
// What every output back end does with a long message: it refuses a header
// that was not prepared, and once the bytes are out it marks the header done
// and tells the owner's window.
#include <cstdint>

struct TMidiHeader;
class TNachrichtenfenster;

uint16_t LangeAusgabePruefen(const TMidiHeader& header);
void LangeAusgabeFertig(TNachrichtenfenster* fenster, TMidiHeader& header);
