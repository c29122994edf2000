/*
 * Turns a Qt key event into the handler's key by its portable key name, with Shift, Ctrl and Alt
 * taken from the event.
 */
#include "app/Qttaste.h"

#include <QKeyEvent>
#include <QKeySequence>

std::optional<TTaste> TasteAusEreignis(const QKeyEvent& ereignis) {
    int taste = ereignis.key();
    const Qt::KeyboardModifiers mod = ereignis.modifiers();
    bool shift = mod.testFlag(Qt::ShiftModifier);
    // Shift+2 and Shift+4 arrive as the signs on those keys.
    if (taste == Qt::Key_At) taste = Qt::Key_2, shift = true;
    if (taste == Qt::Key_Dollar) taste = Qt::Key_4, shift = true;
    if (taste == Qt::Key_Greater) taste = Qt::Key_Period, shift = true;
    // Key_Period, for example, becomes "." for LiesTaste; a name it does not know gives none.
    const QString name = QKeySequence(taste).toString(QKeySequence::PortableText);
    auto gelesen = LiesTaste(name.toStdString());
    if (!gelesen) return std::nullopt;
    // Set after the lookup, so a Shift forced by the remapping above is kept.
    gelesen->Shift = shift;
    gelesen->Strg = mod.testFlag(Qt::ControlModifier);
    gelesen->Alt = mod.testFlag(Qt::AltModifier);
    return gelesen;
}
