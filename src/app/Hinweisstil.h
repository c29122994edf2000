#pragma once
// The program's style: the platform style with hints that appear after 300 ms
// and stay awake for 4 s, so that moving along a tool bar shows each hint
// without a new wait.
#include <QProxyStyle>

class THinweisstil : public QProxyStyle {
  public:
    static constexpr int Anzeigeverzug = 300;
    static constexpr int Wachzeit = 4000;

    int styleHint(StyleHint hinweis, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* rueckgabe = nullptr) const override;
};
