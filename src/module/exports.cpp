// The library's entry points (load and unload hooks: exports_load.cpp). C++ exceptions are
// not caught here: a failure inside an entry point reaches the host as a std::exception.
#include "module/ModuleFrame.h"

#define QUARO_EXPORT extern "C" __attribute__((visibility("default")))

QUARO_EXPORT void DBSync(void* ignored1, PGconn* handle, void* ignored3)
{
    quaro::module::DBSync(ignored1, handle, ignored3);
}

QUARO_EXPORT void ex_F_Parametros_Materiais(void* ignored1, unsigned char modal)
{
    quaro::module::ex_F_Parametros_Materiais(ignored1, modal != 0);
}

QUARO_EXPORT void LibExit()
{
    quaro::module::LibExit();
}
