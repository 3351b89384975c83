#pragma once

#include <vector>

#include <dlfcn.h>
#include <link.h>

namespace marevane::test {

/// Call it while a GL window is open. SDL unloads the driver with the window, and the leak checker would
/// then count all that the driver's globals held as lost.
inline void keepLibrariesLoaded() {
    std::vector<const char*> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<const char*>*>(list)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const char* name : names) dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace marevane::test
