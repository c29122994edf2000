/*
 * Function-local static: one settings instance, created on its first call.
 */
#include "model/Vorgaben.h"

TVorgaben& Vorgaben() {
    static TVorgaben vorgaben;
    return vorgaben;
}
