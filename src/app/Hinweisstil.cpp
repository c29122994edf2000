/*
 * Answers the two tooltip timing hints with the class constants and passes every other hint to the
 * wrapped style.
 */
#include "app/Hinweisstil.h"

int THinweisstil::styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* rueckgabe) const {
    switch (hinweis) {
    case SH_ToolTip_WakeUpDelay: return Anzeigeverzug;
    case SH_ToolTip_FallAsleepDelay: return Wachzeit;
    default: return QProxyStyle::styleHint(hinweis, option, widget, rueckgabe);
    }
}
