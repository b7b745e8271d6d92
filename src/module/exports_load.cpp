// Load and unload of the library. The host must create its QApplication before loading the
// library: the module creates its forms when it is loaded.
//
// This file is linked after every other part of the library (see src/CMakeLists.txt), so its
// hook runs after their static initialisers and, at unload, before their static destructors.
#include "module/ModuleFrame.h"

__attribute__((constructor)) static void quaro_library_load()
{
    quaro::module::ModuleLoad();
}

__attribute__((destructor)) static void quaro_library_unload()
{
    quaro::module::ModuleUnload();
}
