#pragma once
// A Qt key event as the score window's key handler reads it.
#include <optional>

#include "app/fenster/Taste.h"

class QKeyEvent;

// None for keys the handler does not know (modifier keys alone, for instance).
std::optional<TTaste> TasteAusEreignis(const QKeyEvent& ereignis);
