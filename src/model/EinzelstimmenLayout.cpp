/*
 * Creates the voice's own system with one block carrying only its track; if no block is added, the
 * system stays empty.
 */
#include "model/EinzelstimmenLayout.h"

#include "model/NotenSystem.h"

TEinzelstimmenLayout::TEinzelstimmenLayout(int spur)
    : System(std::make_unique<TNotenSystem>()), spur_(spur) {
    if (TZeilenBlock* block = System->FuegeBlockEin(1)) {
        block->FuegeNeueSpurEin(spur);
        block->SetMode(1, false);
    }
}

TEinzelstimmenLayout::~TEinzelstimmenLayout() = default;
