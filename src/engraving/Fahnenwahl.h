#pragma once
// Which flags a note value gets. A tuplet value takes the flags of the plain
// value it stands for (the eighth quintuplet 1344 flags like an eighth), a
// dotted value those of its undotted value.
#include <cstdint>

// The plain value (105, 210, ..., 26880) a note value is notated with.
int32_t SchlichterNotenwert(int32_t wert);

// Number of flags: 0 for quarters and longer, 1 for eighths ... 5 for 128ths.
int AnzahlFahnen(int32_t wert);
