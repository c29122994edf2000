#pragma once
// The translatable components of a form in creation order: their position in
// this list is their component number for the form translation.
#include <vector>

class QObject;

class TKomponentenliste {
  public:
    template <class T> T* Merke(T* komponente) {
        liste_.push_back(komponente);
        return komponente;
    }
    const std::vector<QObject*>& Liste() const { return liste_; }

  private:
    std::vector<QObject*> liste_;
};
