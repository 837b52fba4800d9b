// OpenCV's image codecs bring some hundred and forty libraries with them, whose loading and relocation would cost
// every start of the host and its module several times what a short script takes. These stand in for the two entry
// points that the host and the module call, and load the codecs the first time that a picture is read or written.
// The library is linked into each of them with its symbols hidden, so that no other program sees these.

#include <dlfcn.h>

#include <opencv2/imgcodecs.hpp>

namespace {

void* Codecs() {
    static void* const library = dlopen(IMAGE_CODECS_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    return library;
}

/// Nil when the codecs cannot be loaded or lack the function.
template <class Function>
Function* Find(const char* mangledName) {
    void* library = Codecs();
    return library ? reinterpret_cast<Function*>(dlsym(library, mangledName)) : nullptr;
}

}  // namespace

namespace cv {

// An empty picture is what the codecs answer for bytes that they cannot decode.
Mat imdecode(InputArray buf, int flags) {
    static auto* const decode = Find<Mat(InputArray, int)>("_ZN2cv8imdecodeERKNS_11_InputArrayEi");
    return decode ? decode(buf, flags) : Mat();
}

bool imwrite(const String& filename, InputArray img, const std::vector<int>& params) {
    static auto* const write = Find<bool(const String&, InputArray, const std::vector<int>&)>(
        "_ZN2cv7imwriteERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERKNS_11_InputArrayERKSt6vectorIiSaIiEE");
    return write && write(filename, img, params);
}

}  // namespace cv
