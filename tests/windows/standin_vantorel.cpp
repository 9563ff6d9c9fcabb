// Stands in for the main program in the Windows tests: each start appends one
// line, "<argument count>\t<working directory in its long names>" in UTF-8, to
// standin-runs.txt beside the executable, then exits.  While standin-stay.txt
// lies beside it, it stays running instead, as the main program does, with
// standin-running.txt beside it for as long as it runs (two minutes at most).
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

int main()
{
    int argc = 0;
    LocalFree(CommandLineToArgvW(GetCommandLineW(), &argc));

    std::wstring cwd(MAX_PATH * 4, L'\0');
    cwd.resize(GetCurrentDirectoryW(DWORD(cwd.size()), cwd.data()));
    // A folder past the classic path limit is entered by its short names;
    // the record names it in full, so that it compares with the folder given.
    std::wstring full(MAX_PATH * 4, L'\0');
    const DWORD fullSize = GetLongPathNameW(cwd.c_str(), full.data(), DWORD(full.size()));
    if (fullSize > 0 && fullSize < full.size()) {
        full.resize(fullSize);
        cwd = full;
    }

    std::wstring folder(MAX_PATH * 4, L'\0');
    folder.resize(GetModuleFileNameW(nullptr, folder.data(), DWORD(folder.size())));
    folder.erase(folder.find_last_of(L'\\') + 1);
    const std::wstring record = folder + L"standin-runs.txt";

    // Arguments after the program's own name, as the main program would see them.
    const std::string line = std::to_string(argc - 1) + '\t' + utf8(cwd) + "\r\n";
    const HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr);
    CloseHandle(file);

    const std::wstring stay = folder + L"standin-stay.txt";
    if (GetFileAttributesW(stay.c_str()) == INVALID_FILE_ATTRIBUTES)
        return 0;
    const std::wstring running = folder + L"standin-running.txt";
    CloseHandle(CreateFileW(running.c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    for (int waited = 0; waited < 120000 && GetFileAttributesW(stay.c_str()) != INVALID_FILE_ATTRIBUTES;
         waited += 50)
        Sleep(50);
    DeleteFileW(running.c_str());
    return 0;
}
