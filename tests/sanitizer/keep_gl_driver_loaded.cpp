// Linked into every program of the sanitizer build. The windowing library opens the GL driver and closes it
// again before the leak check at exit, which then cannot name one frame of what the driver allocated for
// itself. Opened here once more and never closed, the driver stays, so its frames read as its own and the
// suppression file can name it.
#include <dlfcn.h>

#include <string>

namespace {

struct KeepGlDriverLoaded {
    KeepGlDriverLoaded() {
        for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0"})
            dlopen(library, RTLD_LAZY | RTLD_NODELETE);
        // The drivers lie in dri/ beside the vendor library; the software one is what a machine without a
        // GPU (and every test) draws with.
        void* vendor = dlopen("libEGL_mesa.so.0", RTLD_LAZY | RTLD_NOLOAD);
        void* symbol = vendor ? dlsym(vendor, "__egl_Main") : nullptr;
        Dl_info info{};
        if (symbol == nullptr || dladdr(symbol, &info) == 0 || info.dli_fname == nullptr) return;
        std::string folder = info.dli_fname;
        folder.erase(folder.find_last_of('/') + 1);
        dlopen((folder + "dri/swrast_dri.so").c_str(), RTLD_LAZY | RTLD_NODELETE);
    }
};

const KeepGlDriverLoaded keep;

}  // namespace
