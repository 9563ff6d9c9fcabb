// Prints what Windows reads from an executable's version resource, and how
// many icons it carries, as "Name=value" lines in UTF-8, then the program's
// application manifest as it is stored, after a line "Manifest:":
//   versioninfo.exe <file>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// With a length of -1 the count includes the closing null, so the string is sized one less. The
// second call's null lands on the terminator that std::string keeps past its end. A failed or
// empty conversion gives an empty string.
std::string utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t **argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    // The program's own name counts as the first argument, so exactly one file is wanted. Anything
    // else exits with code 2, apart from the code 1 of a file without a version resource.
    if (argc != 2) {
        std::fputs("usage: versioninfo <file>\n", stderr);
        return 2;
    }
    const wchar_t *file = argv[1];

    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &handle);
    std::vector<char> data(size);
    if (size == 0 || !GetFileVersionInfoW(file, 0, size, data.data())) {
        std::fputs("no version resource\n", stderr);
        return 1;
    }

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    // The root block holds the fixed info, each version packed as four 16-bit parts, two per
    // DWORD. For example, MS 0x00010002 and LS 0x00030004 print as 1.2.3.4.
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &length) && fixed) {
        const auto print = [](const char *name, DWORD high, DWORD low) {
            std::printf("%s=%u.%u.%u.%u\n", name, unsigned(HIWORD(high)), unsigned(LOWORD(high)),
                        unsigned(HIWORD(low)), unsigned(LOWORD(low)));
        };
        print("FixedFileVersion", fixed->dwFileVersionMS, fixed->dwFileVersionLS);
        print("FixedProductVersion", fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    }

    struct Translation
    {
        WORD language;
        WORD codePage;
    } *translation = nullptr;
    // The check on length makes sure that at least one language and code page pair is there. Only
    // the first pair is used.
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation),
                        &length) ||
        length < sizeof(Translation)) {
        std::fputs("no translation\n", stderr);
        return 1;
    }
    std::printf("Language=%04x\n", translation->language);
    for (const wchar_t *name : {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription",
                                L"InternalName", L"OriginalFilename"}) {
        wchar_t query[128];
        // The string table is named by language and code page as eight hex digits. For example,
        // 0x0409 and 0x04b0 give "040904b0".
        swprintf(query, 128, L"\\StringFileInfo\\%04x%04x\\%ls", translation->language, translation->codePage,
                 name);
        wchar_t *value = nullptr;
        if (VerQueryValueW(data.data(), query, reinterpret_cast<void **>(&value), &length) && value)
            std::printf("%s=%s\n", utf8(name).c_str(), utf8(value).c_str());
    }
    // An index of -1 with no arrays makes the call return the number of icons in the file.
    std::printf("Icons=%u\n", ExtractIconExW(file, -1, nullptr, nullptr, 0));

    // The loader reads a program's manifest from resource 1 of type 24.
    if (const HMODULE module =
            LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
        if (const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
            const DWORD bytes = SizeofResource(module, resource);
            if (const HGLOBAL loaded = LoadResource(module, resource)) {
                std::printf("Manifest:\n");
                // The manifest is written byte for byte, so its own encoding passes through
                // unchanged.
                std::fwrite(LockResource(loaded), 1, bytes, stdout);
                std::printf("\n");
            }
        }
        FreeLibrary(module);
    }
    LocalFree(argv);
    return 0;
}
