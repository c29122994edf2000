#pragma once
// The program's failure classes. Commands catch them, show the message and
// leave the composition as it was before the failing step.
#include <stdexcept>
#include <string>

class EVelmorException : public std::runtime_error {
  public:
    explicit EVelmorException(const std::string& meldung) : std::runtime_error(meldung) {}
};

#define VELMOR_AUSNAHME(Name)                                                                      \
    class Name : public EVelmorException {                                                         \
      public:                                                                                      \
        using EVelmorException::EVelmorException;                                                  \
    }

VELMOR_AUSNAHME(EZelmMainException);
VELMOR_AUSNAHME(EMetasatzException);
VELMOR_AUSNAHME(EBriskoFormatException);
VELMOR_AUSNAHME(ESonstigeException);
VELMOR_AUSNAHME(ERegelException);
VELMOR_AUSNAHME(ESpurException);
VELMOR_AUSNAHME(EZuSchnelleEingabeException);
VELMOR_AUSNAHME(EMidifileException);
VELMOR_AUSNAHME(EMidiInputError);
VELMOR_AUSNAHME(EmidioutputError);

#undef VELMOR_AUSNAHME
