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

// The command line of the host: operation 1 writes the company's parameters to the file, 2 imports
// the file into the company, 3 checks the import without writing. Each message line goes to
// `mensagem` (UTF-8); the result is the exit code (transferencia_parametros::CodigoDeSaida).
QUARO_EXPORT int ex_Parametros_Materiais_Arquivo(int operacao, const char* arquivo, double empresa,
                                                 void (*mensagem)(const char* linha))
{
    return quaro::module::ex_Parametros_Materiais_Arquivo(operacao, arquivo, empresa, mensagem);
}

// The module's version, for the host's --version.
QUARO_EXPORT const char* ex_Versao()
{
    return QUARO_VERSION;
}

QUARO_EXPORT void LibExit()
{
    quaro::module::LibExit();
}
